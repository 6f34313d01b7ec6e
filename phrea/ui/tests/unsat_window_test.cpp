// The unsaturated-zone windows offscreen: the new-model dialog, the display and units, the
// validation messages, Calculate! against the solution, Save / Close / Open and the decay chain.
#include <tuple>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "base/basic.h"
#include "frame/MonteCarloForm.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/tests/column_reference.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/unsatForm.h"
#include "phrea/ui/unsaturatedNewFile.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/tests/grid_layout_support.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/library.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

// The refusal of a text that is not a number.
std::string NotCorrect(const std::string& caption, const std::string& text) {
  return "The input data give for " + caption + " = " + text + " is not correct.\r\rPlease give a proper input value.\r";
}

class UnsatWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    State() = ProgramState{};
    Drivers() = DriverState{};
    Unsat() = UnsatState{};
    Windows() = WindowState{};
    RegisterDriverSections();
    RegisterUnsaturatedSections();
    montecarlo::InstallMonteCarloSupport(State());
    frame::App().TemporaryDataPath = Temp("");
    frame::App().GroundWaterDataPath = Temp("");
    frame::App().StopRequested = false;
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  }
  void TearDown() override { EXPECT_EQ(messages_.PendingAnswers(), 0); }

  std::string Temp(const std::string& name) const {
    return QDir(temp_.path()).filePath(QString::fromStdString(name)).toStdString();
  }

  // A new model as the new-model dialog leaves it.
  template <typename Window>
  std::unique_ptr<Window> Open(const std::string& source = "Dirichlet") {
    ProgramState& s = State();
    s.ModelData.ModelName = "Unsaturated One Dimensional";
    s.ModelData.AquiferKind = "Infinite";
    s.ModelData.SourceKind = source;
    s.ModelLoaded = true;
    s.NewModelAccepted = true;
    return std::make_unique<Window>();
  }

  // The single-chemical or the chain window on a new model.
  std::unique_ptr<UnsatWindow> OpenWindow(bool multi, const std::string& source = "Dirichlet") {
    if (multi) return Open<MCUnsatForm>(source);
    return Open<unsatForm>(source);
  }

  // The test model: depths 0:10:2.5:5, times 0:8:2:6, C0 10 (R = 3).
  static void Fill(UnsatWindow& w) {
    const std::map<int, const char*> boxes = {{3, "0:10:2.5:5"}, {4, "0:8:2:6"}, {0, "0.5"},  {1, "3"},
                                              {2, "20"},         {8, "1.6"},     {9, "0.25"}, {10, "0.4"},
                                              {11, "0.35"},      {12, "0.05"}};
    for (const auto& [i, text] : boxes) w.Text1(i)->setText(text);
    if (!w.IsMulti()) {
      w.Text1(5)->setText("1");
      SourceTDBData().Set(1, 1, "0");
      SourceTDBData().Set(1, 2, "10");
    }
  }

  // The test model in the chain window with two chemicals: a parent (rate 0.1, source 10 from t 0)
  // and its daughter (rate 0.02, yield 0.8, no source, from daughterTime).
  static void FillChain(UnsatWindow& w, const char* daughterTime) {
    Fill(w);
    w.Text1(14)->setText("2");
    State().ChemicalCount = 2;
    w.SendGWDataToTGData();
    const char* rows[2][5] = {{"Parent", "0.1", "0", "0", "10"}, {"Daughter", "0.02", "0.8", daughterTime, "0"}};
    for (int k = 1; k <= 2; ++k) {
      for (int col = 2; col <= 4; ++col) ChemicalTDBData().Set(k, col, rows[k - 1][col - 2]);
      SourceTDBData().Set(k, 2, rows[k - 1][3]);
      SourceTDBData().Set(k, 3, rows[k - 1][4]);
    }
  }

  static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

  QTemporaryDir temp_;
  platform::testing::ScriptedMessages messages_;
};

template <size_t N>
int Chosen(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

TEST_F(UnsatWindowTest, NewModelDialogStoresTheChoice) {
  State().ModelData.ModelName = "Unsaturated One Dimensional";
  {
    unsaturatedNewFile dialog;
    EXPECT_EQ(dialog.windowTitle(), "New Ground Water Model (Unsaturated)");
    EXPECT_EQ(dialog.HelpContextId(), 3300);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Chosen(dialog.optChemicals), 0);
    EXPECT_EQ(dialog.optChemicals[1]->text(), "Multiple Chemicals");
    EXPECT_TRUE(dialog.Model_Type[1]->isHidden());
    EXPECT_FALSE(dialog.Model_Type[2]->isEnabled());
    EXPECT_TRUE(dialog.Aquifer_Type[1]->isHidden());
    EXPECT_EQ(dialog.Highlighted(dialog.Contaminant), 0);
    State().DataState = 2;
    State().SourceIsStochastic = true;
    dialog.okCB->click();
  }
  ProgramState& s = State();
  EXPECT_TRUE(s.NewModelAccepted);
  EXPECT_TRUE(s.ModelLoaded);
  EXPECT_FALSE(s.IsMultiChemical);
  EXPECT_FALSE(s.SourceIsStochastic);
  EXPECT_EQ(s.DataState, 0);
  EXPECT_EQ(s.ModelData.ModelName, "Unsaturated One Dimensional");
  EXPECT_EQ(s.ModelData.AquiferKind, "Infinite");
  EXPECT_EQ(s.ModelData.SourceKind, "Dirichlet");

  {
    unsaturatedNewFile dialog;
    dialog.optChemicals[1]->click();
    dialog.Contaminant[1]->click();
    dialog.okCB->click();
  }
  EXPECT_TRUE(s.IsMultiChemical);
  EXPECT_EQ(s.ModelData.SourceKind, "Dirichlet/Exp. Decay");

  s.ModelData.XRange = "kept";
  {
    unsaturatedNewFile dialog;
    dialog.cancelCB->click();
  }
  EXPECT_FALSE(s.NewModelAccepted);
  EXPECT_EQ(s.ModelData.XRange, "kept");
}

// The source and chemical tables use the panel's width and show every heading whole.
TEST_F(UnsatWindowTest, TablesShowTheirHeadingsWhole) {
  for (const bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "chain" : "single");
    State().IsMultiChemical = multi;
    std::unique_ptr<UnsatWindow> w = OpenWindow(multi);
    w->show();
    for (int page = 0; page < w->OneDimTab()->count(); ++page) {
      w->OneDimTab()->setCurrentIndex(page);
      QApplication::processEvents();
    }
    testing::ExpectHeadingsWhole(w->Input1TG(), "source table");
    if (multi) testing::ExpectHeadingsWhole(w->ChemicalInput1TG(), "chemical table");
    w->hide();
  }
}

TEST_F(UnsatWindowTest, DisplayStartsInMetersAndHoursAndShowsTheModel) {
  ProgramState& s = State();
  s.ModelData.Velocity = "0.5";
  s.ModelData.DispersionX = "Monte Carlo |3:1";
  s.ModelData.TimeUnit = "&Days";
  s.ModelData.DataFilePath = "/data/site.u1d";
  auto w = Open<unsatForm>();
  EXPECT_EQ(w->windowTitle(), "Ground Water Model (Unsaturated) -- FileName: site.u1d");
  EXPECT_EQ(w->ModelE()->text(), "Unsaturated One Dimensional");
  EXPECT_EQ(w->AquiferE()->text(), "Aquifer: Infinite");
  EXPECT_EQ(w->ContaminantE()->text(), "Contaminant: Dirichlet");
  EXPECT_EQ(w->OneDimTab()->tabText(2), "Fi&eld and Chemical Constants");
  EXPECT_EQ(w->Text1Units(0)->text(), "m/day");
  EXPECT_EQ(w->Text1Units(1)->text(), "m\xC2\xB2/day");
  EXPECT_EQ(w->Text1Units(3)->text(), "m");
  EXPECT_EQ(w->Text1Units(8)->text(), "g/cc");
  EXPECT_EQ(w->Text1Units(9)->text(), "cc/g");
  EXPECT_EQ(w->Input1TG()->Column(0).caption, "Time (day)");
  EXPECT_EQ(w->Input1TG()->Column(1).caption, "Contaminant Conc. at Inflow Boundary (mg/l)");
  EXPECT_TRUE(w->Text1Panel(12)->isHidden());
  EXPECT_EQ(w->MonteCarloElastic->text(), "Monte Carlo");
  EXPECT_EQ(Text(w->Text1(1)), "Monte Carlo |3:1");
  EXPECT_EQ(Text(w->Text1(5)), " 1");
  EXPECT_TRUE(w->menuTime(20)->isChecked());
  EXPECT_EQ(s.DataState, 0);  // the start-up unit clicks do not mark the model
  // A unit change by the user marks a model that is not just loaded.
  w->MenuLengthClick(10);
  EXPECT_EQ(w->Text1Units(0)->text(), "ft/day");
  EXPECT_EQ(s.DataState, 2);

  s.ModelData.TimeUnit.clear();
  auto decaying = Open<unsatForm>("Dirichlet/Exp. Decay");
  EXPECT_FALSE(decaying->Text1Panel(12)->isHidden());
  EXPECT_EQ(decaying->Text1Units(12)->text(), "1/hr");
}

TEST_F(UnsatWindowTest, ValidationReportsTheFirstBadInput) {
  struct Case {
    int box;  // -1: the source table's concentration of row 1, -2 its time
    const char* text;
    const char* title;
    std::string message;
    int page;
  };
  const std::string cr = "\r";
  const std::vector<Case> cases = {
      {0, "", "No input data",
       "No input value has been given for Steady-State Percolation Rate (Q)." + cr + cr + "Please give a proper input value.", 2},
      {3, "0:10", "Invalid input format",
       "The input data give for Z Coordinates (z) = 0:10 is not in the proper format." + cr + cr +
           "Please use the two format: " + cr + "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1).",
       0},
      {3, "0:10:2.5:", "Invalid input format",
       "The input data give for Z Coordinates (z) = 0:10:2.5: is not in the proper format." + cr + cr +
           "Please use the two format: " + cr + "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1).",
       0},
      {4, "1:8:2", "Invalid input format", "Time Range (t) should start zero." + cr + cr + "Please set Tmin as zero!" + cr, 0},
      {-1, "0", "Improper input data",
       "The value of initial concentration must be greater than zero." + cr + cr + "Please give a proper value in first row.", 1},
      {1, "0", "Improper input data",
       "Zero input value has been given for Dispersion Coefficient (Dv)." + cr + cr + "Please give a proper input value.", 2},
      {10, "1.5", "Improper input data",
       "Larger than one input value has been given for Aquifer Porosity (n)." + cr + cr + "Please give a proper input value.", 2},
      {11, "0.45", "Improper input data",
       "Saturation (Sw) is larger than Aquifer Porosity (n)." + cr + cr + "Please give a proper input value.", 2},
      // The first concentration is judged empty, then numeric, before its sign.
      {-1, "", "No input data",
       "Not all values have been given for Contaminant Conc. at Inflow Boundary (mg/l)." + cr + cr +
           "Please give a proper value in row number  1.",
       1},
      {-1, "10x", "No input data",
       "Contaminant Conc. at Inflow Boundary (mg/l) given is not a numeric value." + cr + cr +
           "Please give a proper value in row number  1.",
       1},
      // A source cell is checked as a box is, naming its column and row.
      {-2, "0x", "No input data",
       "Time (hr) given is not a numeric value." + cr + cr + "Please give a proper value in row number  1.", 1},
      {-2, "0,0", "No input data",
       "Time (hr) given is not a numeric value." + cr + cr + "Please give a proper value in row number  1.", 1},
      {-2, "1e999", "Overflow",
       "The input data give for Time (hr) in row number  1 = 1e999 holds a number beyond the range of numbers the "
       "program computes with." + cr + cr + "Please give a proper input value.",
       1},
      {-1, "1e999", "Overflow",
       "The input data give for Contaminant Conc. at Inflow Boundary (mg/l) in row number  1 = 1e999 holds a number "
       "beyond the range of numbers the program computes with." + cr + cr + "Please give a proper input value.",
       1},
      // A text that is not wholly a number is refused naming its box, ranges included.
      {0, "0.5x", "Invalid input format", NotCorrect("Steady-State Percolation Rate (Q)", "0.5x"), 2},
      {1, "3x", "Invalid input format", NotCorrect("Dispersion Coefficient (Dv)", "3x"), 2},
      {2, "20x", "Invalid input format", NotCorrect("Contaminant Halflife", "20x"), 2},
      {8, "1.6x", "Invalid input format", NotCorrect("Bulk Density of Unsaturated Zone", "1.6x"), 2},
      {9, "0.25x", "Invalid input format", NotCorrect("Contaminant Distribution Coefficient (Kd)", "0.25x"), 2},
      {10, "0,4", "Invalid input format", NotCorrect("Aquifer Porosity (n)", "0,4"), 2},
      {11, "0.35x", "Invalid input format", NotCorrect("Saturation (Sw)", "0.35x"), 2},
      {5, "abc", "Invalid input format", NotCorrect("Superposition Index", "abc"), 1},
      {3, "0:abc:2.5", "Invalid input format", NotCorrect("Z Coordinates (z)", "0:abc:2.5"), 0},
      {3, "0:10:2.5:5o", "Invalid input format", NotCorrect("Z Coordinates (z)", "0:10:2.5:5o"), 0},
      {4, "0:8O:2", "Invalid input format", NotCorrect("Time Range (t)", "0:8O:2"), 0},
      {0, "1e999", "Overflow",
       "The input data give for Steady-State Percolation Rate (Q) = 1e999 holds a number beyond the range of numbers "
       "the program computes with." + cr + cr + "Please give a proper input value.",
       2},
      {3, "0:100000:1", "Overflow",
       "The input data give for Z Coordinates (z) = 0:100000:1 gives more than 32767 points, more than a grid holds." +
           cr + cr + "Please give a proper input value.",
       0},
      {8, "-1", "Improper input data",
       "Less than zero input value has been given for Bulk Density of Unsaturated Zone." + cr + cr +
           "Please give a proper input value.",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto w = Open<unsatForm>();
    Fill(*w);
    if (c.box < 0) SourceTDBData().Set(1, c.box == -1 ? 2 : 1, c.text);
    else w->Text1(c.box)->setText(c.text);
    messages_.Clear();
    messages_.Answer(platform::vbOK);
    EXPECT_FALSE(w->ValidateInput());
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, c.title);
    EXPECT_EQ(messages_.Last().prompt, c.message);
    EXPECT_EQ(messages_.Last().Icon(), platform::vbExclamation);
    EXPECT_EQ(w->OneDimTab()->currentIndex(), c.page);
  }
  auto w = Open<unsatForm>();
  Fill(*w);
  messages_.Clear();
  EXPECT_TRUE(w->ValidateInput());
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(Text(w->Text1(6)), " 5");
  EXPECT_EQ(Text(w->Text1(7)), " 6");
  EXPECT_EQ(State().ModelData.XCount, 5);
}

TEST_F(UnsatWindowTest, ChainValidationChecksTheCountThenTheBoxesThenTheGrids) {
  struct Case {
    const char* name;
    std::function<void(UnsatWindow&)> change;
    const char* title;  // "": passes
    std::string message;
    int icon;
    int page;
    int focusBox;  // -1: no box focused
  };
  const std::string cr = "\r";
  const std::string grid = "Improper input data";
  const std::vector<Case> cases = {
      {"valid", [](UnsatWindow&) {}, "", "", 0, 1, -1},
      {"count empty", [](UnsatWindow& w) { w.Text1(14)->setText(""); }, "No input data",
       "No input value has been given for Number of Chemicals." + cr + cr + "Please give a proper input value.",
       platform::vbExclamation, 1, 14},
      {"count not a number", [](UnsatWindow& w) { w.Text1(14)->setText("two"); }, "No input data",
       "The input value for Number of Chemicalsis not a integer." + cr + cr + "Please give a proper input value.",
       platform::vbExclamation, 1, 14},
      {"count below one", [](UnsatWindow& w) { w.Text1(14)->setText("0.5"); }, "No input data",
       "The input value for Number of Chemicalsis less than one." + cr + cr + "Please give a proper input value.",
       platform::vbExclamation, 1, 14},
      {"empty box before the count", [](UnsatWindow& w) { w.Text1(12)->setText(""); w.Text1(14)->setText(""); },
       "No input data",
       "No input value has been given for Source Conc. Decay Rate." + cr + cr + "Please give a proper input value.",
       platform::vbExclamation, 2, 12},
      {"box checks before the grids", [](UnsatWindow& w) { w.Text1(10)->setText("1.5"); ChemicalTDBData().Set(2, 3, "0.1"); },
       "Improper input data",
       "Larger than one input value has been given for Aquifer Porosity (n)." + cr + cr + "Please give a proper input value.",
       platform::vbExclamation, 3, 10},
      {"equal decay rates", [](UnsatWindow&) { ChemicalTDBData().Set(2, 3, "0.1"); }, "Improper input data",
       "The decay rate of chemical  1 is the same as that of chemical  2." + cr +
           "This will result in incorrect solution. Please give the proper values" + cr + "for the decay rates." + cr + cr,
       platform::vbCritical, 0, -1},
      {"source time past the range", [](UnsatWindow&) { SourceTDBData().Set(2, 2, "9"); }, "Improper input data",
       "Input value given for the time must be between  0 and 8" + cr + cr + "Please give a proper input value for it.",
       platform::vbCritical, 2, -1},
      {"value not a number", [](UnsatWindow& w) { w.Text1(0)->setText("0.5x"); }, "Invalid input format",
       NotCorrect("Steady-State Percolation Rate (Q)", "0.5x"), platform::vbExclamation, 3, 0},
      {"range not a number", [](UnsatWindow& w) { w.Text1(4)->setText("0:8O:2"); }, "Invalid input format",
       NotCorrect("Time Range (t)", "0:8O:2"), platform::vbExclamation, 0, 4},
      // A decay rate that is no number is named by the grid check, not met by the root test.
      {"decay rate not a number", [](UnsatWindow&) { ChemicalTDBData().Set(2, 3, "0.005x"); }, "Improper input data",
       "The destruction rates must be numeric values." + cr + cr + "Please give a proper value in row number  2.",
       platform::vbCritical, 0, -1},
      {"yield factor beyond the range", [](UnsatWindow&) { ChemicalTDBData().Set(2, 4, "1e999"); }, "Overflow",
       "The input data give for Effective yield factor in row number  2 = 1e999 holds a number beyond the range of "
       "numbers the program computes with." + cr + cr + "Please give a proper input value.",
       platform::vbCritical, 0, -1},
      {"source time beyond the range", [](UnsatWindow&) { SourceTDBData().Set(2, 2, "1e999"); }, "Overflow",
       "The input data give for Time in row number  2 = 1e999 holds a number beyond the range of numbers the program "
       "computes with." + cr + cr + "Please give a proper input value.",
       platform::vbCritical, 2, -1},
      {"source concentration beyond the range", [](UnsatWindow&) { SourceTDBData().Set(1, 3, "1e999"); }, "Overflow",
       "The input data give for Contaminant Conc. at Inflow Boundary in row number  1 = 1e999 holds a number beyond the "
       "range of numbers the program computes with." + cr + cr + "Please give a proper input value.",
       platform::vbCritical, 2, -1},
      // 2.5 rounds to 2 chemicals: the missing third is never looked at.
      {"count rounds half to even", [](UnsatWindow& w) { w.Text1(14)->setText("2.5"); }, "", "", 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Open<MCUnsatForm>("Dirichlet/Exp. Decay");
    FillChain(*w, "2");
    c.change(*w);
    w->show();
    messages_.Clear();
    if (*c.title) messages_.Answer(platform::vbOK);
    EXPECT_EQ(w->ValidateInput(), *c.title == '\0');
    EXPECT_EQ(w->OneDimTab()->currentIndex(), c.page);
    if (*c.title == '\0') {
      EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
      continue;
    }
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, c.title);
    EXPECT_EQ(messages_.Last().prompt, c.message);
    EXPECT_EQ(messages_.Last().Icon(), c.icon);
    if (c.focusBox >= 0) {
      EXPECT_EQ(w->focusWidget(), w->Text1(c.focusBox));
    }
  }
}

TEST_F(UnsatWindowTest, CalculateShowsTheSolutionAtThePointAndSaveCloseOpenRoundTrips) {
  auto w = Open<unsatForm>("Dirichlet/Exp. Decay");
  Fill(*w);
  State().DataState = 1;
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(State().DataState, 2);
  EXPECT_TRUE(w->mnuFile(30)->isEnabled());

  // The same model through the solution directly.
  ProgramState direct = State();
  UnsatParams p;
  ConvertUnsatInputs(direct, p, false, 1);
  DriverState ds;
  SolveUnsat1D(direct, ds, p, false);
  EXPECT_EQ(w->LabelResult()->text().toStdString(), frame::FormatByMagnitude(direct.ModelData.ValueAtPoint));
  EXPECT_DOUBLE_EQ(State().ModelData.ValueAtPoint, direct.ModelData.ValueAtPoint);
  EXPECT_EQ(Drivers().ResultsUnsat(5, 5), ds.ResultsUnsat(5, 5));
  EXPECT_EQ(w->Text1Panel(13)->title(), " Concentration (C/Co):");
  const std::string label = w->LabelResult()->text().toStdString();

  platform::testing::ScriptedDialogs dialogs;
  const std::string path = Temp("site.u1d");
  dialogs.ChooseFile(path);
  w->MenuFileClick(40);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_EQ(State().DataState, 0);
  EXPECT_EQ(w->windowTitle(), "Ground Water Model (Unsaturated) -- FileName: site.u1d");

  w->MenuFileClick(45);
  EXPECT_EQ(Text(w->Text1(0)), "");
  EXPECT_FALSE(w->menuFile(30)->isEnabled());
  EXPECT_EQ(w->windowTitle(), "Ground Water Model (Unsaturated)");

  dialogs.ChooseFile(path);
  w->MenuFileClick(20);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(Text(w->Text1(3)), "0:10:2.5:5");
  EXPECT_EQ(Text(w->Text1(0)), "0.5");
  EXPECT_EQ(Text(w->Text1(12)), "0.05");
  EXPECT_EQ(w->LabelResult()->text().toStdString(), frame::Trim(State().ModelData.ResultKind));
  EXPECT_DOUBLE_EQ(frame::Val(label), State().ModelData.ValueAtPoint);
  EXPECT_EQ(SourceTDBData().Get(1, 2), "10");
  EXPECT_TRUE(w->menuFile(30)->isEnabled());
  EXPECT_EQ(Drivers().ResultsUnsat.UBound(1), 5);
  EXPECT_TRUE(w->ResultsMatchInputs());
}

// The half-life box takes typing where the model holds a half-life (one chemical): what is typed is
// saved and opened again. The chain takes each chemical's decay from its rate: there the box only
// shows the file's value, typing does not reach it, and nothing typed can be lost at Save.
TEST_F(UnsatWindowTest, TheHalfLifeBoxTakesTypingOnlyWhereTheModelHoldsIt) {
  for (const bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "chain" : "one chemical");
    State() = ProgramState{};
    std::unique_ptr<UnsatWindow> w = OpenWindow(multi);
    if (multi) {
      FillChain(*w, "0");
      w->Text1(2)->setText("");  // what the new chain model shows
    } else {
      Fill(*w);
    }
    w->Text1(6)->setText("5");
    w->Text1(7)->setText("6");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QLineEdit* box = w->Text1(2);
    const std::string shown = Text(box);
    State().DataState = 0;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "77");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->isEnabled(), !multi);
    EXPECT_EQ(Text(box), multi ? shown : "77");
    EXPECT_EQ(State().DataState != 0, !multi) << "an edit marks the model changed, no edit does not";

    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp(multi ? "halflife.mcu" : "halflife.u1d");
    QFile::remove(QString::fromStdString(path));
    dialogs.ChooseFile(path);
    w->MenuFileClick(40);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    const std::string saved = frame::ReadFileBytes(path);
    w->MenuFileClick(45);
    dialogs.ChooseFile(path);
    w->MenuFileClick(20);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(Text(w->Text1(2)), multi ? shown : "77");
    EXPECT_EQ(w->Text1(2)->isEnabled(), !multi);
    // Save after the Open with no edit writes the same bytes.
    w->MenuFileClick(30);
    EXPECT_EQ(frame::ReadFileBytes(path), saved);
    messages_.Clear();
    w->hide();
  }
}

TEST_F(UnsatWindowTest, MarkedInputRunsOncePerDrawAtThePoint) {
  auto w = Open<unsatForm>();
  Fill(*w);
  MonteCarloStore& store = State().MonteCarloStoreOf(ModelKind::Unsaturated);
  store.Counts[0] = store.Counts[1] = 1;
  store.Iterations = 4;
  store.InputRows.ReDim(1, 1);
  store.StatisticsRows.ReDim(1, 1);
  store.Samples.ReDim(1, 3, 1);
  for (int d = 1; d <= 3; ++d) store.Samples(1, d, 1) = d;
  w->Text1(1)->setText("Monte Carlo |3:1");
  EXPECT_EQ(w->Text1(1)->styleSheet(), "color: red;");
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(w->LabelResult()->text(), "Monte Carlo");
  EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
  const std::vector<double>& draws = Unsat().MonteCarloResults;
  ASSERT_EQ(draws.size(), 4u);
  // A larger dispersion spreads more of the inflow to the point ahead of the front.
  EXPECT_GT(draws[1], 0.0);
  EXPECT_NE(draws[1], draws[3]);
  EXPECT_TRUE(w->ResultsMatchInputs());
}

// A draw whose root expression is negative ends the run: its message is one box, the window shows
// the field page and the model is not calculated.
TEST_F(UnsatWindowTest, ADrawWithANegativeRootExpressionEndsTheRunWithItsMessage) {
  auto w = Open<unsatForm>("Dirichlet/Exp. Decay");
  Fill(*w);
  MonteCarloStore& store = State().MonteCarloStoreOf(ModelKind::Unsaturated);
  store.Counts[0] = store.Counts[1] = 1;
  store.Iterations = 4;
  store.InputRows.ReDim(1, 1);
  store.StatisticsRows.ReDim(1, 1);
  store.Samples.ReDim(1, 3, 1);
  for (int d = 1; d <= 3; ++d) store.Samples(1, d, 1) = 1.3 + 0.1 * d;
  w->Text1(12)->setText("1");
  w->Text1(1)->setText("Monte Carlo |3:1");
  State().DataState = 1;
  messages_.Answer(platform::vbOK);
  w->Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Improper input data");
  EXPECT_EQ(messages_.Last().Icon(), platform::vbExclamation);
  EXPECT_NE(messages_.Last().prompt.find("[ Vv \xC2\xB2 + 4 * Dv"), std::string::npos) << messages_.Last().prompt;
  EXPECT_EQ(w->OneDimTab()->currentIndex(), w->FieldPage());
  EXPECT_EQ(Unsat().MonteCarloResults, std::vector<double>(4, 0.0));  // refused by the run, before any draw
  EXPECT_EQ(State().DataState, 1);
}

TEST_F(UnsatWindowTest, ChainWindowComputesEveryChemicalAtThePoint) {
  auto w = Open<MCUnsatForm>();
  EXPECT_EQ(w->OneDimTab()->count(), 4);
  EXPECT_EQ(w->OneDimTab()->tabText(1), "&Chemical Properties");
  EXPECT_TRUE(w->Text1Panel(13)->isHidden());
  EXPECT_EQ(w->grd1DResults()->TextMatrix(0, 1), "Conc. (mg/l)");
  Fill(*w);
  w->Text1(14)->setText("2");
  State().ChemicalCount = 2;
  w->SendGWDataToTGData();
  platform::ArrayStore& chem = ChemicalTDBData();
  platform::ArrayStore& sources = SourceTDBData();
  const char* rows[2][5] = {{"Parent", "0.1", "0", "0", "10"}, {"Daughter", "0.02", "0.8", "0", "0"}};
  for (int k = 1; k <= 2; ++k) {
    chem.Set(k, 2, rows[k - 1][0]);
    chem.Set(k, 3, rows[k - 1][1]);
    chem.Set(k, 4, rows[k - 1][2]);
    sources.Set(k, 2, rows[k - 1][3]);
    sources.Set(k, 3, rows[k - 1][4]);
  }
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;

  // Both chemicals against the inversion of the Laplace transform of the chain's equations
  // R C_t = D C'' - v C' - k_i C_i + y_i k_(i-1) C_(i-1) with v = q / (n Sw), R = 1 + rho Kd / (n Sw), at
  // the point (z 5, t 6), which is grid point (3, 4).
  using ::phrea::testing::Quad;
  ::phrea::testing::QuadChain chain;
  const Quad theta = Quad(0.4) * Quad(0.35);
  chain.v = Quad(0.5) / theta;
  chain.D = 3;
  chain.R = 1 + Quad(1.6) * Quad(0.25) / theta;
  chain.k = {Quad(0.1), Quad(0.02)};
  chain.y = {0, Quad(0.8)};
  chain.c0 = {10, 0};
  const char* const names[] = {"Parent", "Daughter"};
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(names[k - 1]);
    const double expected = static_cast<double>(::phrea::testing::ChainMember(chain, static_cast<size_t>(k - 1), 5, 6));
    EXPECT_NEAR(Drivers().ChainResultsUnsat(k, 3, 4), expected, 1e-10 * expected);
    EXPECT_EQ(w->grd1DResults()->TextMatrix(k, 0), names[k - 1]);
    // The point value is the engine's mapping of the rounded point texts, so it agrees to their digits.
    EXPECT_NEAR(frame::Val(w->grd1DResults()->TextMatrix(k, 1)), expected, 1e-4 * expected);
  }
  EXPECT_TRUE(State().IsMultiChemical);
  const std::string daughter = w->grd1DResults()->TextMatrix(2, 1);

  platform::testing::ScriptedDialogs dialogs;
  const std::string path = Temp("chain.mcu");
  dialogs.ChooseFile(path);
  w->MenuFileClick(40);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
  w->MenuFileClick(45);
  EXPECT_EQ(State().ChemicalCount, 1);
  EXPECT_EQ(ChemicalTDBData().Get(1, 2), "");
  dialogs.ChooseFile(path);
  w->MenuFileClick(20);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(Text(w->Text1(14)), "2");
  EXPECT_EQ(ChemicalTDBData().Get(2, 2), "Daughter");
  EXPECT_EQ(ChemicalTDBData().Get(2, 3), "0.02");
  EXPECT_EQ(SourceTDBData().Get(1, 3), "10");
  EXPECT_EQ(w->grd1DResults()->TextMatrix(2, 0), "Daughter");
  EXPECT_EQ(w->grd1DResults()->TextMatrix(2, 1), daughter);
}

}  // namespace
}  // namespace phrea::ui

namespace phrea::ui {
namespace {

// A text a box cannot take, typed and left with Tab: a range beyond the numbers or of more points
// than a grid holds is "Overflow", a count beyond 32767 an improper value; the message names the box,
// the box keeps the focus and the count stays as it was.
TEST_F(UnsatWindowTest, LongRangesOnLeavingAreOverflowAndTheBoxKeepsTheFocus) {
  struct Case {
    int only;  // -1 both windows, 0 single, 1 chain
    int index;
    const char* typed;
    const char* title;
    const char* message;
  };
  const char* const kOverflow = "Overflow";
  const char* const kImproper = "Improper input value";
  const std::vector<Case> cases = {
      {-1, 3, "0:1000000:1", kOverflow,
       "The input data give for Z Coordinates (z) = 0:1000000:1 gives more than 32767 points, more than a grid holds."
       "\r\rPlease give a proper input value."},
      {-1, 4, "0:100:0.001", kOverflow,
       "The input data give for Time Range (t) = 0:100:0.001 gives more than 32767 points, more than a grid holds."
       "\r\rPlease give a proper input value."},
      {-1, 3, "0:1e999:1", kOverflow,
       "The input data give for Z Coordinates (z) = 0:1e999:1 holds a number beyond the range of numbers the program "
       "computes with.\r\rPlease give a proper input value."},
      {-1, 4, "0:360:20:1e400", kOverflow,
       "The input data give for Time Range (t) = 0:360:20:1e400 holds a number beyond the range of numbers the "
       "program computes with.\r\rPlease give a proper input value."},
      // A text that is no range, and a trailing colon.
      {-1, 3, "abc", "Input Error",
       "The input data give for  Z Coordinates (z) = abc is not in the proper format.\r\rPlease use the following two "
       "formats: \r    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant."},
      {-1, 4, "0:8:", "Input Error",
       "The input data give for  Time Range (t) = 0:8: is not in the proper format.\r\rPlease use the following two "
       "formats: \r    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant."},
      {0, 5, "1e999", kImproper,
       "'1e999' is not a valid input value.\r\rThe value of Superposition Index must be between 1 and 32767."},
      {0, 5, "40000", kImproper,
       "'40000' is not a valid input value.\r\rThe value of Superposition Index must be between 1 and 32767."},
      {1, 14, "1e999", kImproper,
       "'1e999' is not a valid input value.\r\rThe number of chemicals must be between 1 and 32767."},
      {1, 14, "-1e999", kImproper,
       "'-1e999' is not a valid input value.\r\rThe number of chemicals must be greater than or equal to 1."},
  };
  for (bool multi : {false, true}) {
    for (const Case& c : cases) {
      if (c.only >= 0 && c.only != static_cast<int>(multi)) continue;
      SCOPED_TRACE(std::string(multi ? "chain " : "single ") + c.typed);
      State() = ProgramState{};
      std::unique_ptr<UnsatWindow> w = OpenWindow(multi);
      Fill(*w);
      w->show();
      QApplication::setActiveWindow(w.get());
      QLineEdit* box = w->Text1(c.index);
      for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page)
          if (tabs->widget(page)->isAncestorOf(box)) tabs->setCurrentIndex(page);
      box->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      ASSERT_TRUE(box->hasFocus());
      const int16_t counts[2] = {State().ModelData.SuperpositionCount, State().ChemicalCount};
      const QString point = w->Text1(c.index == 4 ? 7 : 6)->text();
      box->setText(c.typed);
      messages_.Answer(platform::vbOK);
      QTest::keyClick(box, Qt::Key_Tab);
      QApplication::processEvents();
      QApplication::processEvents();
      ASSERT_EQ(messages_.Boxes().size(), 1u);
      EXPECT_EQ(messages_.Last().title, c.title);
      EXPECT_EQ(messages_.Last().prompt, c.message);
      EXPECT_TRUE(box->hasFocus());
      EXPECT_EQ(w->Text1(c.index == 4 ? 7 : 6)->text(), point);
      EXPECT_EQ(State().ModelData.SuperpositionCount, counts[0]);
      EXPECT_EQ(State().ChemicalCount, counts[1]);
      messages_.Clear();
      box->setText(c.index == 3 ? "0:10:2.5:5" : c.index == 4 ? "0:8:2:6" : "1");
      w->hide();
    }
  }
}

// A range saved while still being typed reopens as typed, without a message; Exit with unsaved
// edits and such a range in the box asks the save question and, answered to stay, keeps the window.
template <typename Window>
void SaveReopenAndExitWithUnfinishedRanges(UnsatWindowTest& t, platform::testing::ScriptedMessages& messages) {
  auto w = t.template Open<Window>();
  t.Fill(*w);
  w->show();
  for (const char* range : {"0:100", "0:100000:1", "0:1e400:1"}) {
    SCOPED_TRACE(range);
    w->Text1(3)->setFocus(Qt::OtherFocusReason);
    w->Text1(3)->setText(range);
    platform::testing::ScriptedDialogs dialogs;
    const std::string path = t.Temp(w->IsMulti() ? "unfinished.mcu" : "unfinished.u1d");
    QFile::remove(QString::fromStdString(path));
    dialogs.ChooseFile(path);
    w->MenuFileClick(40);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));

    dialogs.ChooseFile(path);
    w->MenuFileClick(20);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    EXPECT_EQ(w->Text1(3)->text().toStdString(), range);
    EXPECT_TRUE(w->menuFile(30)->isEnabled());
    EXPECT_TRUE(w->menuFile(40)->isEnabled());

    for (int state : {1, 2}) {
      SCOPED_TRACE(state);
      w->Text1(3)->setFocus(Qt::OtherFocusReason);
      State().DataState = state;
      messages.Answer(state == 1 ? platform::vbYes : platform::vbCancel);  // stay
      w->MenuFileClick(70);
      ASSERT_EQ(messages.Boxes().size(), 1u) << messages.Last().prompt;
      EXPECT_EQ(messages.Last().title, state == 1 ? "Data Changed" : "Data Not Saved");
      EXPECT_TRUE(w->isVisible());
      messages.Clear();
    }
    State().DataState = 0;
  }
}

TEST_F(UnsatWindowTest, UnfinishedRangeIsSavedReopensAsTypedAndExitAsks) {
  SaveReopenAndExitWithUnfinishedRanges<unsatForm>(*this, messages_);
  SaveReopenAndExitWithUnfinishedRanges<MCUnsatForm>(*this, messages_);
}

// A run ended by Stop is no calculation: no value shown, Save and Results off, the results
// outdated; a later complete run counts.
TEST_F(UnsatWindowTest, StoppedRunIsNotCalculated) {
  auto w = Open<unsatForm>();
  Fill(*w);
  w->Text1(3)->setText("0:10:0.01:5");
  w->Text1(4)->setText("0:8:0.1:6");
  w->show();
  State().DataState = 1;
  messages_.Answer(platform::vbYes);  // the stop question
  QTimer::singleShot(0, w.get(), [&] { w->StopClick(); });
  w->Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Stop Calculation");
  EXPECT_EQ(w->LabelResult()->text().toStdString(), "Result");
  EXPECT_EQ(State().DataState, 1);
  EXPECT_TRUE(UnsatResultsOutdated());
  EXPECT_FALSE(w->menuFile(30)->isEnabled());
  EXPECT_FALSE(w->mnuFile(30)->isEnabled());

  w->Calculate();
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(State().DataState, 2);
  EXPECT_FALSE(UnsatResultsOutdated());
  EXPECT_TRUE(w->mnuFile(30)->isEnabled());
  EXPECT_NE(w->LabelResult()->text().toStdString(), "Result");
}

// F7 from the count box takes the typed count: the chemicals past those held have no names.
// A run stopped after a complete one leaves no grid to graph: Graph and View refuse, never showing
// the stopped run's partial grid nor the earlier one as the new inputs' results.
TEST_F(UnsatWindowTest, GraphAndViewRefuseAfterAStopThatFollowsACompleteRun) {
  auto w = Open<unsatForm>();
  Fill(*w);
  w->show();
  State().DataState = 1;
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  ASSERT_NE(w->LabelResult()->text().toStdString(), "Result");
  w->Text1(3)->setText("0:10:0.01:5");
  w->Text1(4)->setText("0:8:0.1:6");
  State().DataState = 1;
  messages_.Answer(platform::vbYes);  // the stop question
  QTimer::singleShot(0, w.get(), [&] { w->StopClick(); });
  w->Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Stop Calculation");
  EXPECT_EQ(w->LabelResult()->text().toStdString(), "Result");
  platform::testing::ScriptedProcesses processes;
  for (int item : {10, 20}) {
    SCOPED_TRACE(item);
    messages_.Clear();
    messages_.Answer(platform::vbYes);  // "Results Not Updated": go on
    messages_.Answer(platform::vbOK);
    w->MenuResultsClick(item);
    ASSERT_EQ(messages_.Boxes().size(), 2u) << messages_.Last().prompt;
    EXPECT_EQ(messages_.Last().title, "Error Information");
    EXPECT_NE(messages_.Last().prompt.find("Output Data are not correct!"), std::string::npos);
  }
  EXPECT_TRUE(processes.Starts().empty());
  messages_.Clear();
}

// Results > View writes the plot file where the user's temporary folder says: with that folder
// missing, the message names the plot file there (no side file of the program's own); with it
// present, the viewer opens the file and nothing else is left in the folder.
TEST_F(UnsatWindowTest, ViewIntoAMissingPlotFolderNamesThePlotFileChosen) {
  auto w = Open<unsatForm>();
  Fill(*w);
  State().DataState = 1;
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  platform::testing::ScriptedProcesses processes;
  frame::App().TextEditorPath = "/bin/true";  // any program that exists: the scripted processes start none
  const std::string missing = Temp("No Such Dir");
  frame::App().TemporaryDataPath = missing;
  messages_.Answer(platform::vbOK);
  w->MenuResultsClick(20);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  const std::string prompt = messages_.Last().prompt;
  EXPECT_NE(prompt.find("Path not found: " + missing + "/phrea.plt"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find(".part"), std::string::npos) << prompt;
  EXPECT_TRUE(processes.Starts().empty());
  messages_.Clear();

  frame::App().TemporaryDataPath = Temp("");
  w->MenuResultsClick(20);
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(processes.Starts().size(), 1u);
  QStringList left = QDir(temp_.path()).entryList(QDir::Files);
  left.sort();
  EXPECT_EQ(left.join(",").toStdString(), "phrea.plt");
}

TEST_F(UnsatWindowTest, ChainCheckTakesACountTypedButNotCommitted) {
  auto w = Open<MCUnsatForm>();
  Fill(*w);
  w->Text1(14)->setText("2");
  State().ChemicalCount = 2;
  w->SendGWDataToTGData();
  const char* rows[2][5] = {{"Parent", "0.1", "0", "0", "10"}, {"Daughter", "0.02", "0.8", "0", "0"}};
  for (int k = 1; k <= 2; ++k) {
    ChemicalTDBData().Set(k, 2, rows[k - 1][0]);
    ChemicalTDBData().Set(k, 3, rows[k - 1][1]);
    ChemicalTDBData().Set(k, 4, rows[k - 1][2]);
    SourceTDBData().Set(k, 2, rows[k - 1][3]);
    SourceTDBData().Set(k, 3, rows[k - 1][4]);
  }
  State().DataState = 1;
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  ASSERT_EQ(State().DataState, 2);
  w->Text1(14)->setText("4");  // typed, the box not left
  State().DataState = 1;
  messages_.Answer(platform::vbOK);
  w->Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "No input data");
  EXPECT_EQ(messages_.Last().prompt, "Not all values have been given for chemical names.\r\rPlease give proper chemical names.");
  EXPECT_EQ(State().DataState, 1);
}

// The indicator, its hint and the heading of the point boxes come from the model a window opens: a
// Monte Carlo marker saved in any input reopens as "Monte Carlo", a model without one as "Regular".
void IndicatorOfAReopenedModel(UnsatWindowTest& t, bool multi, platform::testing::ScriptedMessages& messages) {
  const std::string marker = "Monte Carlo" + std::string(500, ' ') + "|0.5:1";
  struct Case {
    const char* source;
    int box;  // -1: no marker
  };
  std::vector<Case> cases = {{"Dirichlet", -1}};
  // The half-life box is an input of the single-chemical window only (a chain takes its chemicals' rates).
  for (int box : {0, 1, 2, 8, 9, 10, 11})
    if (box != 2 || !multi) cases.push_back({"Dirichlet", box});
  cases.push_back({"Dirichlet/Exp. Decay", 12});
  platform::testing::ScriptedDialogs dialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " box " + std::to_string(c.box));
    State() = ProgramState{};
    const std::string path = t.Temp(multi ? "marked.mcu" : "marked.u1d");
    {
      auto w = t.OpenWindow(multi, c.source);
      t.Fill(*w);
      if (c.box >= 0) w->Text1(c.box)->setText(QString::fromStdString(marker));
      QFile::remove(QString::fromStdString(path));
      dialogs.ChooseFile(path);
      w->MenuFileClick(40);
      ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    }
    State() = ProgramState{};
    auto w = t.OpenWindow(multi);
    EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), "Regular");
    dialogs.ChooseFile(path);
    w->MenuFileClick(20);
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    const bool marked = c.box >= 0;
    EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), marked ? "Monte Carlo" : "Regular");
    EXPECT_EQ(w->Label5(1)->text().toStdString(), marked ? "Monte Carlo Computed at" : "Computed at");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w->MonteCarloElastic, &enter);
    EXPECT_EQ(w->HelpPanel->text().toStdString(),
              marked ? " Atleast one of the variables is using values from the Monte Carlo simulation."
                     : " No variable is using values from the Monte Carlo simulation. Click to run Monte Carlo "
                       "simulation.");
    State().DataState = 0;
  }
}

// A marker the put-back left in a chain cell (decay rate, yield factor, source concentration) counts
// as one in a box: the reopened chain shows "Monte Carlo", and Calculate! runs the saved draws.
TEST_F(UnsatWindowTest, ChainCellMarkerReopensAsMonteCarloAndRunsTheSavedDraws) {
  struct Cell {
    const char* name;
    bool source;  // the source grid, else the chemical grid
    int row, col;
    const char* base;
  };
  const Cell cells[] = {{"decay rate", false, 1, 3, "0.1"},
                        {"yield factor", false, 2, 4, "0.8"},
                        {"source concentration", true, 1, 3, "10"}};
  platform::testing::ScriptedDialogs dialogs;
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    const std::string path = Temp("cell.mcu");
    {
      auto w = Open<MCUnsatForm>();
      FillChain(*w, "0");
      MonteCarloStore& store = State().MonteCarloStoreOf(ModelKind::MultiUnsaturated);
      store.Counts[0] = store.Counts[1] = 1;
      store.Iterations = 4;
      store.InputRows.ReDim(1, 1);
      store.StatisticsRows.ReDim(1, 1);
      store.Samples.ReDim(1, 3, 1);
      const double base = frame::Val(c.base);
      for (int d = 1; d <= 3; ++d) store.Samples(1, d, 1) = base * (0.8 + 0.2 * d);
      (c.source ? SourceTDBData() : ChemicalTDBData()).Set(c.row, c.col, montecarlo::MonteCarloMarker(0, 3, c.base, 1));
      QFile::remove(QString::fromStdString(path));
      dialogs.ChooseFile(path);
      w->MenuFileClick(40);
      ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    }
    State() = ProgramState{};
    auto w = Open<MCUnsatForm>();
    EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), "Regular");
    dialogs.ChooseFile(path);
    w->MenuFileClick(20);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), "Monte Carlo");
    EXPECT_EQ(w->Label5(1)->text().toStdString(), "Monte Carlo Computed at");
    EXPECT_EQ(drivers::StoredIterations(State(), ModelKind::MultiUnsaturated), 4);
    w->Calculate();
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
    // Each chemical holds one value per draw, and the drawn input moves them.
    const DoubleArray2& draws = Drivers().ChainMonteCarloResultsUnsat;
    ASSERT_EQ(draws.UBound(2), 3);
    const int moved = c.source || c.row == 1 ? 1 : 2;
    EXPECT_NE(draws.At(moved, 1), draws.At(moved, 3));
    // The results saved with it read back whole: every chemical's value of every draw.
    const DoubleArray2 computed = draws;
    w->MenuFileClick(30);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    Drivers() = DriverState{};
    dialogs.ChooseFile(path);
    w->MenuFileClick(20);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    ASSERT_EQ(Drivers().ChainMonteCarloResultsUnsat.UBound(2), 3);
    for (int k = 1; k <= 2; ++k)
      for (int d = 1; d <= 3; ++d)  // as the file's number form keeps them
        EXPECT_NEAR(Drivers().ChainMonteCarloResultsUnsat.At(k, d), computed.At(k, d), 1e-13 * std::fabs(computed.At(k, d)));
    State().DataState = 0;
  }
}

TEST_F(UnsatWindowTest, MonteCarloIndicatorExplainsItself) {
  IndicatorOfAReopenedModel(*this, false, messages_);
  IndicatorOfAReopenedModel(*this, true, messages_);
}

// Monte Carlo > Generate in both unsaturated windows: the percolation rate drawn in the Monte Carlo
// window comes back as its marker, the indicator says "Monte Carlo" and the point boxes are headed
// "Monte Carlo Computed at".
TEST_F(UnsatWindowTest, GenerateHeadsThePointBoxesMonteCarloComputedAt) {
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "chain" : "single");
    State() = ProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    std::unique_ptr<UnsatWindow> w = OpenWindow(multi);
    Fill(*w);
    if (multi) {
      w->Text1(14)->setText("1");
      State().ChemicalCount = 1;
      w->SendGWDataToTGData();
      ChemicalTDBData().Set(1, 2, "Parent");
      ChemicalTDBData().Set(1, 3, "0.1");
      ChemicalTDBData().Set(1, 4, "0");
      SourceTDBData().Set(1, 2, "0");
      SourceTDBData().Set(1, 3, "10");
    }
    w->show();
    EXPECT_EQ(w->Label5(1)->text().toStdString(), "Computed at");
    bool driven = false;
    platform::testing::WhenModal([&](QWidget* modal) {
      auto* form = qobject_cast<frame::MonteCarloForm*>(modal);
      if (!form) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        return;
      }
      driven = true;
      ASSERT_GT(form->VariantLB1()->count(), 0);
      const QString rate = form->VariantLB1()->item(0)->text();
      EXPECT_EQ(rate.toStdString(), "Steady-State Percolation Rate (Q)");
      form->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(form));  // F7 is the form's shortcut
      platform::DataGrid* inputs = form->InputTG();
      auto enter = [inputs](int col, const QString& text) {
        inputs->SetCurrentCell(1, col);
        inputs->model()->setData(inputs->model()->index(0, col), text, Qt::EditRole);
      };
      enter(0, rate);
      enter(2, "0.4");
      enter(3, "0.6");
      enter(4, "0.0004");
      enter(5, "20");
      enter(6, "Normal");
      QTest::keyClick(form, Qt::Key_F7);
      EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 21);
      platform::DataGrid* results = form->ResultTG();
      results->SetCurrentCell(1, 0);
      QTest::mouseDClick(results->viewport(), Qt::LeftButton, {},
                         results->visualRect(results->model()->index(0, 0)).center());
      form->Exit();
    });
    w->menuMonteCarlo(10)->trigger();
    ASSERT_TRUE(driven);
    EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(Text(w->Text1(0)).substr(0, 11), "Monte Carlo");
    EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), "Monte Carlo");
    EXPECT_EQ(w->Label5(1)->text().toStdString(), "Monte Carlo Computed at");
    State().DataState = 0;
    w->hide();
  }
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
}

// The chain's Monte Carlo through the user's path: Generate draws the parent's decay rate (21
// entries), Calculate! runs them, Save As writes them with the marker; a fresh window opens the file
// as Monte Carlo with the 21 entries, its Calculate! gives the values of before, a Save with no edit
// writes the same bytes, and the file read again is the same model.
TEST_F(UnsatWindowTest, GeneratedChainDrawsSaveOpenAndRunAgain) {
  State() = ProgramState{};
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  platform::testing::ScriptedDialogs dialogs;
  const std::string path = Temp("generated.mcu");
  DoubleArray2 computed;
  std::string marker;
  ProgramState savedState;
  // The inputs as the window shows them: every box of the layout (a hidden one is no input of the
  // model), the source and chemical tables.
  const auto shownInputs = [](const UnsatWindow& w) {
    std::vector<std::string> shown;
    // Not the half-life box: the chain reads each chemical's rate, and neither runs nor saves it.
    for (int i = 0; i <= 14; ++i)
      if (i != 2 && i != 13 && !w.Text1Panel(i)->isHidden()) shown.push_back(Text(w.Text1(i)));
    for (const platform::ArrayStore* store : {&SourceTDBData(), &ChemicalTDBData()})
      for (int r = store->RowLow(); r <= store->RowHigh(); ++r)
        for (int c = store->ColLow(); c <= store->ColHigh(); ++c) shown.push_back(store->Get(r, c));
    return shown;
  };
  std::vector<std::string> inputsSaved;
  {
    std::unique_ptr<UnsatWindow> w = OpenWindow(true);
    FillChain(*w, "0");
    w->show();
    bool driven = false;
    platform::testing::WhenModal([&](QWidget* modal) {
      auto* form = qobject_cast<frame::MonteCarloForm*>(modal);
      if (!form) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        return;
      }
      driven = true;
      QString rate;
      for (int i = 0; i < form->VariantLB1()->count(); ++i)
        if (form->VariantLB1()->item(i)->text() == "Parent's Decay Rate") rate = form->VariantLB1()->item(i)->text();
      ASSERT_FALSE(rate.isEmpty());
      form->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(form));  // F7 is the form's shortcut
      platform::DataGrid* inputs = form->InputTG();
      auto enter = [inputs](int col, const QString& text) {
        inputs->SetCurrentCell(1, col);
        inputs->model()->setData(inputs->model()->index(0, col), text, Qt::EditRole);
      };
      enter(0, rate);
      enter(2, "0.08");
      enter(3, "0.12");
      enter(4, "0.0004");
      enter(5, "20");
      enter(6, "Uniform");
      QTest::keyClick(form, Qt::Key_F7);
      EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 21);
      platform::DataGrid* results = form->ResultTG();
      results->SetCurrentCell(1, 0);
      QTest::mouseDClick(results->viewport(), Qt::LeftButton, {},
                         results->visualRect(results->model()->index(0, 0)).center());
      form->Exit();
    });
    w->menuMonteCarlo(10)->trigger();
    ASSERT_TRUE(driven);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    marker = ChemicalTDBData().Get(1, 3);
    ASSERT_TRUE(frame::Contains(marker, "Monte Carlo")) << marker;
    EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), "Monte Carlo");
    w->Calculate();
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
    computed = Drivers().ChainMonteCarloResultsUnsat;
    ASSERT_EQ(computed.UBound(2), 20);
    EXPECT_NE(computed.At(1, 1), computed.At(1, 20));  // the drawn rate reaches the run
    dialogs.ChooseFile(path);
    w->MenuFileClick(40);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    savedState = State();
    inputsSaved = shownInputs(*w);
    State().DataState = 0;
    w->hide();
  }
  const std::string saved = frame::ReadFileBytes(path);

  State() = ProgramState{};
  Drivers() = DriverState{};
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  std::unique_ptr<UnsatWindow> w = OpenWindow(true);
  dialogs.ChooseFile(path);
  w->MenuFileClick(20);
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(w->MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(w->Label5(1)->text().toStdString(), "Monte Carlo Computed at");
  EXPECT_EQ(drivers::StoredIterations(State(), ModelKind::MultiUnsaturated), 21);
  EXPECT_EQ(ChemicalTDBData().Get(1, 3), marker);
  // The fresh window holds the model the first one saved: boxes, tables, chain cells and draws
  // (these as the file's 15 digits keep them).
  EXPECT_EQ(shownInputs(*w), inputsSaved);
  const ProgramState opened = State();
  const ChemicalArrays& read = opened.ChemicalArrays;
  const ChemicalArrays& shown = savedState.ChemicalArrays;
  EXPECT_EQ(read.ChemicalNames, shown.ChemicalNames);
  EXPECT_EQ(read.ChemicalDecayRates, shown.ChemicalDecayRates);
  EXPECT_EQ(read.ChemicalYieldFactors, shown.ChemicalYieldFactors);
  EXPECT_EQ(read.ChemicalSourceTimes, shown.ChemicalSourceTimes);
  EXPECT_EQ(read.ChemicalSourceConcentrations, shown.ChemicalSourceConcentrations);
  const int kind = static_cast<int>(ModelKind::MultiUnsaturated);
  const MonteCarloStore& draws = opened.MonteCarloStores[kind];
  ASSERT_EQ(draws.Iterations, 21);
  for (int d = 1; d <= 20; ++d) {
    const double drawn = savedState.MonteCarloStores[kind].Samples(1, d, 1);
    EXPECT_NEAR(draws.Samples(1, d, 1), drawn, 1e-14 * drawn) << d;
  }
  // Save with no edit writes what was opened.
  w->MenuFileClick(30);
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(frame::ReadFileBytes(path), saved);
  State() = opened;
  Drivers() = DriverState{};
  w->Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  const DoubleArray2& again = Drivers().ChainMonteCarloResultsUnsat;
  ASSERT_EQ(again.UBound(2), 20);
  for (int k = 1; k <= 2; ++k)
    for (int d = 1; d <= 20; ++d)  // the saved draws are the file's numbers
      EXPECT_NEAR(again.At(k, d), computed.At(k, d), 1e-12 * std::fabs(computed.At(k, d))) << k << " " << d;
  State().DataState = 0;
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
}

// The panel of an input grid: idle an inset bevel with a black caption, while the grid has the focus
// a raised bevel with a blue one; in both windows and for each of their grids.
TEST_F(UnsatWindowTest, InputGridPanelsShowWhichGridHasTheFocus) {
  for (bool multi : {false, true}) {
    State() = ProgramState{};
    std::unique_ptr<UnsatWindow> w = OpenWindow(multi);
    Fill(*w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    std::vector<platform::DataGrid*> grids = {w->Input1TG()};
    if (multi) grids.push_back(w->ChemicalInput1TG());
    for (platform::DataGrid* grid : grids) {
      SCOPED_TRACE(std::string(multi ? "chain " : "single ") + grid->objectName().toStdString());
      auto* panel = qobject_cast<QGroupBox*>(grid->parentWidget());
      ASSERT_NE(panel, nullptr);
      auto idle = [panel] {
        return panel->styleSheet().contains("inset") && panel->styleSheet().contains("color: rgb(0,0,0)");
      };
      EXPECT_TRUE(idle()) << panel->styleSheet().toStdString();
      for (int page = 0; page < w->OneDimTab()->count(); ++page)
        if (w->OneDimTab()->widget(page)->isAncestorOf(grid)) w->OneDimTab()->setCurrentIndex(page);
      grid->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      EXPECT_TRUE(panel->styleSheet().contains("outset") && panel->styleSheet().contains("color: rgb(0,0,255)"))
          << panel->styleSheet().toStdString();
      w->OneDimTab()->setCurrentIndex(0);
      w->Text1(3)->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      EXPECT_TRUE(idle()) << panel->styleSheet().toStdString();
    }
    w->hide();
  }
}

TEST_F(UnsatWindowTest, SourceRowCountBeyondATableIsOverflow) {
  auto w = Open<unsatForm>();
  Fill(*w);
  w->Text1(5)->setText("70000");
  messages_.Answer(platform::vbOK);
  w->Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Overflow");
  EXPECT_NE(State().DataState, 2);
}

}  // namespace
}  // namespace phrea::ui
