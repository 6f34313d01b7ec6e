// The time-varying dispersion window and its new-model dialog, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <memory>
#include <vector>

#include "base/basic.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/tedisform_report.h"
#include "phrea/ui/timeVaryingNewForm.h"
#include "phrea/ui/uistate.h"
#include "platform/library.h"
#include "platform/printer.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

const std::string kSup2 = "\xc2\xb2";
const std::string kSup3 = "\xc2\xb3";

class TedisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    State() = ProgramState{};
    Windows() = WindowState{};
    frame::App() = frame::FrameState{};
    frame::App().TemporaryDataPath = Temp("");
    frame::App().GroundWaterDataPath = Temp("");
    RegisterTimeVaryingSections();
    timevarying::Results() = timevarying::TimeVaryingArrays{};
  }
  void TearDown() override {
    window_.reset();
    EXPECT_EQ(messages.PendingAnswers(), 0);
  }
  std::string Temp(const std::string& name) const {
    return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString();
  }
  tedisform& Open(const std::string& source, const std::string& law) {
    ModelData& m = State().ModelData;
    m.ModelName = "Time Varying";
    m.SourceKind = source;
    m.AquiferKind = law;
    State().ModelLoaded = true;
    window_.reset();
    window_ = std::make_unique<tedisform>();
    return *window_;
  }
  // Fills the boxes of a valid point or line model.
  void Fill(tedisform& w, bool point) {
    auto set = [&](int i, const char* text) { w.Text2(i)->setText(text); };
    set(0, "10:50:20");
    if (point) set(1, "0:4:2:2");
    set(3, "20:40:10:25");
    set(11, "1000");
    set(2, "0.09");
    if (point) set(4, "0.006");
    set(5, "0.05");
    set(8, "1.2");
    set(6, "1.5");
    set(9, "0.001");
    set(7, "2");
    set(16, "0.3");
    if (w.Text2(10)->isEnabled()) set(10, "15");
  }
  static std::string S(const QString& q) { return q.toStdString(); }

  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  QTemporaryDir temp_;
  std::unique_ptr<tedisform> window_;
};

// ---- New-model dialog ------------------------------------------------------------------------------

TEST_F(TedisTest, NewModelDialogPreselectsTheStoredKindsAndStoresTheChoice) {
  struct Case {
    const char* source;
    const char* law;
    int geometry, type, function;
  } cases[] = {
      {"", "", 0, 0, 0},
      {"Point (continuous)", "Linear", 0, 1, 1},
      {"Line (with initial distribution)", "Asymptotic", 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    State().ModelData.SourceKind = c.source;
    State().ModelData.AquiferKind = c.law;
    State().ModelData.ModelName = "Time Varying";
    timeVaryingNewForm dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "New Ground Water Model (Time Varying Dispersion Coefficients)");
    EXPECT_TRUE(dialog.contaminantSourceO[c.geometry]->isChecked());
    EXPECT_TRUE(dialog.sourceTypeO[c.type]->isChecked());
    EXPECT_TRUE(dialog.DispersionCoefficientFunctionO[c.function]->isChecked());
    EXPECT_EQ(dialog.HelpContextId(), 3200);
  }
  State() = ProgramState{};
  State().ModelData.ModelName = "Time Varying";
  State().DataState = 2;
  {
    timeVaryingNewForm dialog;
    dialog.okCB->click();
    EXPECT_EQ(State().ModelData.SourceKind, "Point (instantaneous)");
    EXPECT_EQ(State().ModelData.AquiferKind, "Constant");
    EXPECT_TRUE(State().NewModelAccepted);
    EXPECT_TRUE(State().ModelLoaded);
    EXPECT_EQ(State().DataState, 0);
  }
  {
    timeVaryingNewForm dialog;
    dialog.contaminantSourceO[1]->click();
    dialog.sourceTypeO[2]->click();
    dialog.DispersionCoefficientFunctionO[3]->click();
    dialog.okCB->click();
    EXPECT_EQ(State().ModelData.SourceKind, "Line (with initial distribution)");
    EXPECT_EQ(State().ModelData.AquiferKind, "Exponential");
    EXPECT_EQ(timevarying::SourceKindCode(State().ModelData.SourceKind), 6);
  }
  {
    timeVaryingNewForm dialog;
    dialog.contaminantSourceO[0]->click();
    dialog.cancelCB->click();
    EXPECT_EQ(State().ModelData.SourceKind, "Line (with initial distribution)");
    EXPECT_FALSE(State().NewModelAccepted);
  }
}

// ---- Layout and display ----------------------------------------------------------------------------

TEST_F(TedisTest, NewModelsAreLaidOutBySourceAndLaw) {
  tedisform& point = Open("Point (instantaneous)", "Constant");
  EXPECT_EQ(S(point.windowTitle()), "Ground Water Model with Variable Dispersion Coefficients");
  EXPECT_EQ(S(point.MonteCarloElastic->text()), "Regular");
  EXPECT_TRUE(point.menuLength(30)->isChecked());
  EXPECT_TRUE(point.menuTime(20)->isChecked());
  EXPECT_FALSE(point.menuLength(20)->isChecked());
  EXPECT_EQ(S(point.Text2Units(0)->text()), "m");
  EXPECT_EQ(S(point.Text2Units(2)->text()), "m/day");
  EXPECT_EQ(S(point.Text2Units(5)->text()), "m" + kSup2 + "/day");
  EXPECT_EQ(S(point.Text2Units(9)->text()), "1/day");
  EXPECT_EQ(S(point.Text2Units(15)->text()), "mg/m" + kSup3);
  EXPECT_EQ(S(point.Text2Panel(11)->title()), " Mass Injected at x=0, y=0 and at time t=0 (M)");
  EXPECT_EQ(S(point.Text2Units(11)->text()), "mg/m");
  EXPECT_FALSE(point.Text2Panel(10)->isEnabled());
  EXPECT_EQ(S(point.Text2(10)->text()), "Not Used");
  EXPECT_FALSE(point.Text2Panel(1)->isHidden());
  EXPECT_TRUE(point.Text2(4)->isEnabled());
  EXPECT_EQ(S(point.Text2(0)->text()), "");
  // No range, no point yet: the point boxes stay empty.
  for (int i : {12, 13, 14}) {
    EXPECT_EQ(S(point.Text2(i)->text()), "");
    EXPECT_FALSE(point.Text2(i)->isEnabled());
  }
  EXPECT_EQ(S(point.ContaminantSourceL()->text()), "Point (instantaneous)");
  EXPECT_FALSE(State().ModelLoaded);
  // The point group: time beside x, y under x, the result beside y.
  auto at = [](tedisform& w, int index) {
    w.show();
    QApplication::processEvents();
    return w.Text2Panel(index)->geometry();
  };
  EXPECT_EQ(at(point, 14).top(), at(point, 13).top());
  EXPECT_GT(at(point, 14).left(), at(point, 13).left());
  EXPECT_EQ(at(point, 12).left(), at(point, 13).left());
  EXPECT_EQ(at(point, 15).top(), at(point, 12).top());
  point.hide();

  tedisform& line = Open("Line (continuous)", "Linear");
  EXPECT_TRUE(line.Text2Panel(1)->isHidden());
  EXPECT_TRUE(line.Text2Panel(12)->isHidden());
  EXPECT_FALSE(line.Text2Panel(4)->isEnabled());
  EXPECT_EQ(S(line.Text2(4)->text()), "Not Used");
  EXPECT_TRUE(line.Text2Panel(10)->isEnabled());
  EXPECT_EQ(S(line.Text2(10)->text()), "");
  EXPECT_EQ(S(line.Text2Panel(11)->title()), " Mass Injection Rate at x=0 (M)");
  EXPECT_EQ(S(line.Text2Units(11)->text()), "mg/m" + kSup2 + "/day");
  EXPECT_EQ(at(line, 14).left(), at(line, 13).left());  // time under x
  EXPECT_GT(at(line, 14).top(), at(line, 13).top());
  EXPECT_EQ(at(line, 15).top(), at(line, 14).top());
  line.hide();
}

TEST_F(TedisTest, StoredUnitsAndValuesAreShownAndUnitChangesOnlyRelabel) {
  ModelData& m = State().ModelData;
  m.LengthUnit = "&Feet";
  m.TimeUnit = "&Years";
  m.XRange = "0:100:10:50";
  m.YRange = "0:10:5:Inf";
  m.TimeRange = "5";
  m.ResultKind = "0.000123456";
  m.DataFilePath = "/data/site.var";
  tedisform& w = Open("Point (continuous)", "Exponential");
  EXPECT_EQ(S(w.windowTitle()), "Ground Water Model  -- FileName: site.var");
  EXPECT_EQ(S(w.Text2Units(0)->text()), "ft");
  EXPECT_EQ(S(w.Text2Units(2)->text()), "ft/yr");
  EXPECT_EQ(S(w.Text2Units(11)->text()), "mg/ft/yr");
  EXPECT_EQ(S(w.Text2Units(15)->text()), "mg/ft" + kSup3);
  EXPECT_EQ(S(w.Text2(13)->text()), "50");
  EXPECT_EQ(S(w.Text2(12)->text()), "0");  // a Y range with "Inf"
  EXPECT_EQ(S(w.Text2(14)->text()), "5");
  EXPECT_EQ(S(w.LabelResult()->text()), frame::FormatByMagnitude(std::string("0.000123456")));
  EXPECT_EQ(State().DataState, 0);

  w.MenuLengthClick(10);  // the checked item: nothing changes
  EXPECT_EQ(State().DataState, 0);
  w.MenuLengthClick(30);
  EXPECT_EQ(S(w.Text2Units(11)->text()), "mg/m/yr");
  EXPECT_EQ(S(w.Text2(0)->text()), "0:100:10:50");
  EXPECT_EQ(State().DataState, 2);
  w.MenuLengthClick(10);
  EXPECT_EQ(S(w.Text2Units(15)->text()), "mg/ft" + kSup3);
  EXPECT_EQ(S(w.Text2Units(5)->text()), "ft" + kSup2 + "/yr");
}

// ---- Validation --------------------------------------------------------------------------------------

TEST_F(TedisTest, ValidationReportsTheFirstFaultOnItsPage) {
  struct Case {
    int box;
    const char* text;
    const char* title;
    const char* prompt;  // start of the message
    int page;
  } cases[] = {
      {11, "", "No input data", "No input value has been given for Mass Injected at x=0, y=0 and at time t=0 (M).", 1},
      {0, "5", "Invalid input format", "The input data give for X Coordinates (x) = 5 is not in the proper format.", 0},
      {0, "1:2:3:4:5", "Invalid input format", "The input data give for X Coordinates (x) = 1:2:3:4:5 is not", 0},
      {3, "10", "Invalid input format", "The input data give for Time Range (t) = 10 is not in the proper format.", 0},
      {0, "0:100:10", "Improper input data", "The minimum value of X Coordinates (x) must be greater than zero.", 0},
      {3, "10:1:1", "Improper input data", "The maximum value of Time Range (t) must be greater than its minimum value.", 0},
      {6, "0.5", "Improper input data", "Retardation Coefficient (R) must be greater than or equal to 1.", 2},
      {16, "1.2", "Improper input data", "Aquifer Porosity (n) must be greater than 0 and less than or equal to 1.", 2},
      {9, "-1", "Improper input data", "First-Order Decay Coefficient (mu) must be greater than or equal to 0.", 2},
      // A text that is not wholly a number is refused naming its box, ranges included.
      {2, "0.09x", "Invalid input format", "The input data give for Steady-state Darcy Velocity in X-Direction (u) = 0.09x is not correct.", 2},
      {4, "0,006", "Invalid input format", "The input data give for Steady-state Darcy Velocity in Y-Direction (v) = 0,006 is not correct.", 2},
      {5, "0.05x", "Invalid input format", "The input data give for Molecular Diffusion (Dm) = 0.05x is not correct.", 2},
      {6, "1.5x", "Invalid input format", "The input data give for Retardation Coefficient (R) = 1.5x is not correct.", 2},
      {7, "2x", "Invalid input format", "The input data give for Dispersion Ratio Coefficient (a) = 2x is not correct.", 2},
      {8, "1.2x", "Invalid input format", "The input data give for Maximum Diffusion Coefficient (Do) = 1.2x is not correct.", 2},
      {9, "0.001x", "Invalid input format", "The input data give for First-Order Decay Coefficient (mu) = 0.001x is not correct.", 2},
      {10, "abc", "Invalid input format", "The input data give for Mean Travel Time (k) = abc is not correct.", 2},
      {11, "1000x", "Invalid input format", "The input data give for Mass Injected at x=0, y=0 and at time t=0 (M) = 1000x is not correct.", 1},
      {16, "0.3x", "Invalid input format", "The input data give for Aquifer Porosity (n) = 0.3x is not correct.", 2},
      {0, "10:5O:20", "Invalid input format", "The input data give for X Coordinates (x) = 10:5O:20 is not correct.", 0},
      {1, "0:4:2:2o", "Invalid input format", "The input data give for Y Coordinates (y) = 0:4:2:2o is not correct.", 0},
      {3, "20:abc:10", "Invalid input format", "The input data give for Time Range (t) = 20:abc:10 is not correct.", 0},
      {11, "1e999", "Overflow", "The input data give for Mass Injected at x=0, y=0 and at time t=0 (M) = 1e999 holds a number beyond", 1},
      {0, "1:100000:1", "Overflow", "The input data give for X Coordinates (x) = 1:100000:1 gives more than 32767 points", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("box ") + std::to_string(c.box) + " " + c.text);
    tedisform& w = Open("Point (instantaneous)", "Linear");
    Fill(w, true);
    w.Text2(c.box)->setText(c.text);
    messages.Answer(platform::vbOK);
    EXPECT_FALSE(w.ValidateInput());
    ASSERT_FALSE(messages.Boxes().empty());
    const auto& box = messages.Boxes().back();
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.prompt.rfind(c.prompt, 0), 0u) << box.prompt;
    EXPECT_EQ(box.Icon(), platform::vbExclamation);
    EXPECT_EQ(w.TwoDimTab()->currentIndex(), c.page);
  }
  // What passes: a four-part range (its constant in the point box), a marker, R 1 and n 1, a line
  // source's "Not Used" rows.
  tedisform& w = Open("Line (instantaneous)", "Constant");
  Fill(w, false);
  w.Text2(1)->setText("Not Used");  // as a stored line model holds it
  w.Text2(0)->setText("1:100:1:50");
  w.Text2(6)->setText("Monte Carlo |0.5:1");
  w.Text2(16)->setText("1");
  EXPECT_TRUE(w.ValidateInput());
  EXPECT_EQ(S(w.Text2(13)->text()), "50");
  EXPECT_EQ(S(w.Text2(12)->text()), "Not Used");
  EXPECT_EQ(State().ModelData.YCount, 1);
  EXPECT_EQ(State().ModelData.XCount, 100);
}

// ---- Input boxes -------------------------------------------------------------------------------------

TEST_F(TedisTest, RangeBoxesAreCheckedOnLeavingAndKeysMarkTheModel) {
  tedisform& w = Open("Point (instantaneous)", "Linear");
  Fill(w, true);
  w.show();
  QApplication::setActiveWindow(&w);
  ProgramState& state = State();
  auto leave = [&](int from, const char* text, int to) {
    w.TwoDimTab()->setCurrentIndex(0);
    w.Text2(from)->setFocus(Qt::OtherFocusReason);
    w.Text2(from)->setText(text);
    w.Text2(to)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  };
  leave(0, "0:100:10:50", 3);
  EXPECT_EQ(S(w.Text2(13)->text()), "50");
  EXPECT_TRUE(state.ModelChangedFlags[ChangedTimeVarying]);
  state.ModelChangedFlags[ChangedTimeVarying] = false;
  leave(3, "20:40:10:25 ", 0);  // only a trailing blank more
  EXPECT_FALSE(state.ModelChangedFlags[ChangedTimeVarying]);

  messages.Answer(platform::vbOK);
  w.Text2(0)->setFocus(Qt::OtherFocusReason);
  w.Text2(0)->setText("0:100");
  w.TwoDimTab()->setCurrentIndex(2);
  w.Text2(2)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].title, "Input Error");
  EXPECT_EQ(w.TwoDimTab()->currentIndex(), 0);
  EXPECT_TRUE(w.Text2(0)->hasFocus());
  EXPECT_EQ(S(w.Text2(13)->text()), "50");
  w.Text2(0)->setText("25");

  // A rejected letter and Enter edit nothing and mark nothing; a typed digit marks the model.
  state.DataState = 0;
  QTest::keyClick(w.Text2(2), Qt::Key_Return);
  EXPECT_EQ(state.DataState, 0);
  QTest::keyClick(w.Text2(2), Qt::Key_Q);
  EXPECT_EQ(S(w.Text2(2)->text()), "0.09");
  EXPECT_EQ(state.DataState, 0);
  QTest::keyClick(w.Text2(2), Qt::Key_5);
  EXPECT_EQ(state.DataState, 1);
  EXPECT_FALSE(w.menuFile(20)->isEnabled());
  EXPECT_FALSE(w.menuMain(30)->isEnabled());
  w.hide();
}

// ---- Calculate!, files and report --------------------------------------------------------------------

TEST_F(TedisTest, CalculateShowsTheSolversValueAtThePoint) {
  tedisform& w = Open("Point (continuous)", "Asymptotic");
  Fill(w, true);
  w.Calculate();
  ProgramState& state = State();
  ProgramState copy = state;
  timevarying::RunTimeVaryingModel(copy, false);
  EXPECT_GT(copy.ModelData.ValueAtPoint, 0);
  EXPECT_EQ(state.ModelData.ValueAtPoint, copy.ModelData.ValueAtPoint);
  EXPECT_EQ(state.ModelData.ResultKind, frame::Format(copy.ModelData.ValueAtPoint, "General Number"));
  EXPECT_EQ(S(w.LabelResult()->text()), frame::FormatByMagnitude(state.ModelData.ResultKind));
  EXPECT_TRUE(w.menuMain(30)->isEnabled());
  EXPECT_TRUE(w.mainElastic()->isEnabled());
  EXPECT_TRUE(w.stopCB->isHidden());
  EXPECT_EQ(state.ModelData.XCount, 3);
  EXPECT_EQ(timevarying::UpperBound(timevarying::Results().TimeVaryingResults), 3 * 3 * 3);

  // Results > Graph writes the point file of the grid and hands it to the graphing program.
  platform::testing::ScriptedProcesses processes;
  frame::App().GraphProgramPath = Temp("charvo1");
  frame::App().GraphProgramCommand = Temp("charvo1");
  QFile(QString::fromStdString(Temp("charvo1"))).open(QIODevice::WriteOnly);
  w.MenuResultsClick(10);
  const std::string plot = Temp("phrea.plt");
  EXPECT_TRUE(frame::FileExists(plot));
}

TEST_F(TedisTest, MonteCarloMarkersAreReadOnlyAndCalculateRunsPerDraw) {
  tedisform& w = Open("Point (instantaneous)", "Constant");
  Fill(w, true);
  MonteCarloStore& store = State().MonteCarloStoreOf(ModelKind::TimeVarying);
  store.Iterations = 6;
  store.Samples.ReDim(1, 5, 1);
  for (int d = 1; d <= 5; ++d) store.Samples(1, d, 1) = 100.0 * d;
  w.SetBoxText(2, 11, "Monte Carlo" + std::string(500, ' ') + "|1000:1");
  w.SetMonteCarloIndicator("Monte Carlo");
  EXPECT_TRUE(w.Text2(11)->isReadOnly());
  messages.Answer(platform::vbOK);
  w.PanelClick(11);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].title, "Read Only");
  EXPECT_EQ(messages.Boxes()[0].prompt.rfind("Monte Carlo selected values for  Mass Injected", 0), 0u);

  w.Calculate();
  EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
  EXPECT_EQ(S(w.LabelResult()->text()), "Monte Carlo");
  const std::vector<float>& draws = timevarying::Results().TimeVaryingMonteCarloResults;
  ASSERT_EQ(timevarying::UpperBound(draws), 5);
  EXPECT_GT(draws[1], 0.0f);
  EXPECT_NEAR(draws[5] / draws[1], 5.0, 1e-5);  // linear in the sampled mass
  EXPECT_TRUE(w.ResultsAvailable());

  // Generate... puts the plain values back before the Monte Carlo window lists them.
  w.RestoreBaseValues("Time Varying");
  EXPECT_EQ(S(w.Text2(11)->text()), "1000");
}

TEST_F(TedisTest, CommandsFollowTheResultsAndTheDataState) {
  tedisform& w = Open("Point (instantaneous)", "Linear");
  Fill(w, true);
  // An invalid Calculate! computes nothing and restores the window.
  State().DataState = 1;
  w.Text2(6)->setText("0");
  messages.Answer(platform::vbOK);
  w.Calculate();
  EXPECT_EQ(State().DataState, 1);
  EXPECT_TRUE(timevarying::Results().TimeVaryingResults.empty());
  EXPECT_TRUE(w.mainElastic()->isEnabled());
  EXPECT_TRUE(w.menuMain(10)->isEnabled());

  // One x and one time: viewed as text, not graphed.
  w.Text2(6)->setText("1.5");
  w.Text2(0)->setText("5:5:1");
  w.Text2(1)->setText("2:2:1");
  w.Text2(3)->setText("7:7:1");
  w.Calculate();
  EXPECT_EQ(State().DataState, 2);
  EXPECT_FALSE(w.ResultsAvailable());
  messages.Clear();
  messages.Answer(platform::vbOK);
  w.MenuResultsClick(10);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].prompt, " Only single value is computed! \r\r");
  EXPECT_EQ(messages.Boxes()[0].title, "Error Information");
  EXPECT_EQ(messages.Boxes()[0].Icon(), platform::vbCritical);
  platform::testing::ScriptedProcesses processes;
  frame::App().TextEditorPath = Temp("editor");
  QFile(QString::fromStdString(Temp("editor"))).open(QIODevice::WriteOnly);
  w.MenuResultsClick(20);
  EXPECT_EQ(processes.Starts().size(), 1u);
  EXPECT_TRUE(frame::FileExists(Temp("phrea.plt")));

  // The Monte Carlo output of a regular run does not exist.
  messages.Answer(platform::vbOK);
  w.MenuMonteCarloClick(20);
  EXPECT_EQ(messages.Boxes().back().title, "No Monte Carlo Simulation");

  // Unloading with inputs changed since the last calculation: Yes (calculate first) keeps it open.
  w.show();
  State().DataState = 1;
  messages.Clear();
  messages.Answer(platform::vbYes);
  w.close();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].title, "Data Changed");
  State().DataState = 0;
  w.close();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TedisTest, SaveCloseAndOpenRoundTrip) {
  const std::string path = Temp("model.var");
  {
    tedisform& w = Open("Line (with initial distribution)", "Exponential");
    Fill(w, false);
    w.TitleTB()->setPlainText("Site A");
    w.Calculate();
    dialogs.ChooseFile(path);
    w.MenuFileClick(20);
    EXPECT_EQ(State().DataState, 0);
    EXPECT_EQ(S(w.windowTitle()), "Ground Water Model  -- FileName: model.var");
    w.close();
    EXPECT_FALSE(w.isVisible());
  }
  const timevarying::TimeVaryingArrays saved = timevarying::Results();
  const ModelData before = State().ModelData;
  State() = ProgramState{};
  timevarying::Results() = timevarying::TimeVaryingArrays{};
  tedisform& w = Open("Point (instantaneous)", "Constant");
  dialogs.ChooseFile(path);
  w.MenuFileClick(10);
  EXPECT_EQ(S(w.ContaminantSourceL()->text()), "Line (with initial distribution)");
  EXPECT_EQ(S(w.dispersionCoefficientL()->text()), "Exponential");
  EXPECT_EQ(S(w.Text2(10)->text()), "15");
  EXPECT_EQ(S(w.Text2(4)->text()), "Not Used");
  EXPECT_TRUE(w.Text2Panel(1)->isHidden());
  EXPECT_EQ(S(w.TitleTB()->toPlainText()), "Site A");
  EXPECT_EQ(S(w.LabelResult()->text()), frame::FormatByMagnitude(before.ResultKind));
  EXPECT_EQ(timevarying::Results().TimeVaryingResults, saved.TimeVaryingResults);
  EXPECT_EQ(State().ModelData.XRange, before.XRange);
  EXPECT_EQ(State().ModelData.Porosity, "0.3");
}

TEST(TedisReport, HeaderTextsBreakByTheLastAndThirdLastCharacterOfTheHead) {
  auto tenWide = [](const std::string& piece) { return piece.size() < 10; };
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"   short", {"   short"}},
      {"   abcde fghij", {"   abcde ", "fghij"}},     // the head "   abcde " ends in a blank
      {"   abc defgh", {"   abc d", "efgh"}},         // the third-last character of "   abc de" is one
      {"   abcd efghij", {"   abcd -", "efghij"}},    // in "   abcd e" neither is
      {"   abcdefghijkl", {"   abcde-", "fghijkl"}},  // a cut word
      {"   ab c", {"   ab c"}},
      {"one\r\ntwo", {"one", "two"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapTimeVaryingText(c.text, tenWide), c.lines) << c.text;
}

TEST_F(TedisTest, PrintedReportListsTheInputs) {
  tedisform& w = Open("Line (instantaneous)", "Constant");
  Fill(w, false);
  w.Text2(11)->setText("Monte Carlo |1000:1");
  w.Text2(1)->setText("Not Used");
  w.CommentsTB()->setPlainText(QString("word ").repeated(60));
  ASSERT_TRUE(w.ValidateInput());
  w.holdDataSet();
  platform::Printer printer;
  const QString pdf = QString::fromStdString(Temp("report.pdf"));
  printer.SetOutputFile(pdf.toStdString());
  ASSERT_TRUE(PrintTimeVaryingReport(State().ModelData, [&w](int k) { return w.UnitCaption(2, k); }, printer));
  const QStringList lines = platform::testing::PdfLayoutLines(pdf.toStdString());
  const QString text = lines.join('\n');
  // The whole title on the page: its lines, a word broken at the edge joined again (the "-" stands
  // in place of the character that starts the next line), give it back, and no word of the page
  // reaches beyond the page's edge.
  const QString title = "Saturated Ground Water Model with Time Dependent Dispersion Coefficients";
  QString printedTitle;
  for (qsizetype i = lines.indexOf(QRegularExpression("^\\s*Saturated Ground Water.*")); i >= 0 && i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty()) break;
    if (printedTitle.endsWith('-')) printedTitle.chop(1);
    else if (!printedTitle.isEmpty()) printedTitle += ' ';
    printedTitle += line;
  }
  EXPECT_EQ(printedTitle, title);
  double pageWidth = 0;
  const std::vector<platform::testing::PdfWord> words = platform::testing::PdfWords(pdf.toStdString(), &pageWidth);
  ASSERT_GT(pageWidth, 0);
  ASSERT_FALSE(words.empty());
  for (const platform::testing::PdfWord& word : words) {
    EXPECT_GE(word.x, 0.0) << word.text.toStdString();
    EXPECT_LE(word.right, pageWidth) << word.text.toStdString();
  }
  EXPECT_TRUE(text.contains("Input Data file name:"));
  EXPECT_TRUE(text.contains(QRegularExpression("Contaminant Source: +Line \\(instantaneous\\)")));
  EXPECT_TRUE(text.contains(QRegularExpression("Length: +Meters")));
  EXPECT_TRUE(text.contains(QRegularExpression("X Axis +10 +50 +20")));
  EXPECT_TRUE(text.contains(QRegularExpression("Y Axis +Not Used")));
  EXPECT_TRUE(text.contains("Monte Carlo simulation at x: 50 m"));
  EXPECT_TRUE(text.contains("Magnitude of Source: Monte Carlo mg/m"));
  EXPECT_TRUE(text.contains("Steady-state velocity in Y-direction: Not Used"));
  EXPECT_TRUE(text.contains("Mean Travel Time: Not Used day"));
  EXPECT_FALSE(text.contains("Porosity"));
  int commentLines = 0;
  for (const QString& line : lines) commentLines += line.contains("word word");
  EXPECT_GT(commentLines, 1);
}

}  // namespace
}  // namespace phrea::ui

namespace phrea::ui {
namespace {

TEST_F(TedisTest, GridAboveTheFileLimitIsRefusedAtSaveTime) {
  tedisform& w = Open("Point (instantaneous)", "Constant");
  Fill(w, true);
  w.Text2(0)->setText("1:200:1");
  w.Text2(1)->setText("0:200:1:2");
  w.Text2(3)->setText("10:10:1");
  State().DataState = 1;
  w.Calculate();
  ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  ASSERT_EQ(timevarying::UpperBound(timevarying::Results().TimeVaryingResults), 200 * 201);
  const std::string path = Temp("big.var");
  QFile earlier(QString::fromStdString(path));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier\r\n");
  earlier.close();
  messages.Answer(platform::vbOK);
  w.MenuFileClick(30);  // Save As: refused before the dialog
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Data File Not Saved");
  EXPECT_NE(messages.Last().prompt.find("40200 grid values; a data file holds at most 32767."), std::string::npos);
  EXPECT_TRUE(dialogs.Calls().empty());
  EXPECT_EQ(frame::ReadFileBytes(path), "earlier\r\n");
  EXPECT_EQ(State().DataState, 2);
}

TEST_F(TedisTest, MonteCarloBlockWithoutDrawsSavesAndOpens) {
  const std::string path = Temp("nodraws.var");
  {
    tedisform& w = Open("Point (instantaneous)", "Constant");
    Fill(w, true);
    w.LabelResult()->setText("Monte Carlo");
    dialogs.ChooseFile(path);
    w.MenuFileClick(30);
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    EXPECT_NE(frame::ReadFileBytes(path).find("Number of Monte Carlo Iterations:  0\r\n"), std::string::npos);
  }
  State() = ProgramState{};
  tedisform& w = Open("Point (instantaneous)", "Constant");
  w.Text2(0)->setText("1:2:1");
  State().DataState = 0;
  dialogs.ChooseFile(path);
  w.MenuFileClick(10);
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  EXPECT_EQ(S(w.Text2(0)->text()), "10:50:20");
  EXPECT_EQ(State().ModelData.DataFilePath, path);
}

TEST_F(TedisTest, FileOfAnotherModelKindIsRefusedAndTheModelKept) {
  const std::string path = Temp("other.u1d");
  QFile other(QString::fromStdString(path));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("Version 9.1\r\n[Begin Input Data]\r\nAuthor: \r\n\r\n[Begin Title]\r\nTitle: \r\n[End Title]\r\n\r\n"
              "[Begin Comments]\r\nComments: \r\n[End Comments]\r\n\r\nModel: Unsaturated One Dimensional\r\n"
              "Aquifer: Semi-Infinite\r\nContaminant: Dirichlet\r\n");
  other.close();
  tedisform& w = Open("Point (instantaneous)", "Constant");
  Fill(w, true);
  State().DataState = 0;
  const QString caption = w.windowTitle();
  dialogs.ChooseFile(path);
  messages.Answer(platform::vbOK);
  w.MenuFileClick(10);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_NE(messages.Last().prompt.find(" holds an Unsaturated One Dimensional model."), std::string::npos)
      << messages.Last().prompt;
  EXPECT_EQ(State().ModelData.ModelName, "Time Varying");
  EXPECT_EQ(S(w.Text2(0)->text()), "10:50:20");
  EXPECT_EQ(w.windowTitle(), caption);
}

TEST_F(TedisTest, StoppedRunIsNotCalculated) {
  tedisform& w = Open("Point (continuous)", "Constant");
  Fill(w, true);
  // A complete run first: the stopped one must not leave its partial grid behind it.
  State().DataState = 1;
  w.Calculate();
  ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  ASSERT_NE(S(w.LabelResult()->text()), "Result");
  w.Text2(0)->setText("1:60:1");
  w.Text2(1)->setText("0:60:1:2");
  w.show();
  State().DataState = 1;
  messages.Answer(platform::vbYes);  // the stop question
  QTimer::singleShot(0, &w, [&] { w.StopClick(); });
  w.Calculate();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Stop Calculation");
  EXPECT_EQ(State().DataState, 1);
  EXPECT_TRUE(State().ModelChangedFlags[ChangedTimeVarying]);
  EXPECT_FALSE(w.menuFile(20)->isEnabled());
  EXPECT_FALSE(w.menuMain(30)->isEnabled());
  EXPECT_TRUE(w.mainElastic()->isEnabled());
  EXPECT_EQ(S(w.LabelResult()->text()), "Result");

  // Opening the File menu leaves the Results menu off; Graph and View refuse.
  emit w.menuMain(10)->menu()->aboutToShow();
  EXPECT_FALSE(w.menuMain(30)->isEnabled());
  platform::testing::ScriptedProcesses processes;
  for (int item : {10, 20}) {
    SCOPED_TRACE(item);
    messages.Clear();
    messages.Answer(platform::vbYes);  // "Results Not Updated": go on
    messages.Answer(platform::vbOK);
    w.MenuResultsClick(item);
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Last().title, "Error Information");
    EXPECT_NE(messages.Last().prompt.find("Output Data are not correct!"), std::string::npos);
  }
  EXPECT_TRUE(processes.Starts().empty());
}

// A value of the solution that is not finite is reported with the point it came from, and the
// model stays uncalculated.
TEST_F(TedisTest, NonFiniteValueIsAnErrorNamingThePoint) {
  tedisform& w = Open("Point (instantaneous)", "Constant");
  Fill(w, true);
  w.Text2(11)->setText("3E+38");
  w.Text2(5)->setText("1E-30");
  w.Text2(8)->setText("1E-30");
  State().DataState = 1;
  messages.Answer(platform::vbOK);
  w.Calculate();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  const std::string& prompt = messages.Last().prompt;
  EXPECT_EQ(messages.Last().title, "Overflow");
  EXPECT_NE(prompt.find("resulted in an overflow during analytical computations"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("\r\rThe Time Varying model gives no finite value at x = 10, y = 0, t = 20."), std::string::npos)
      << prompt;
  EXPECT_EQ(S(w.LabelResult()->text()), "Result");
  EXPECT_EQ(State().DataState, 1);
  EXPECT_TRUE(State().ModelData.ResultKind.empty());
  EXPECT_FALSE(w.menuMain(30)->isEnabled());
}

}  // namespace
}  // namespace phrea::ui
