// The sediment window: the layouts and what each mode shows, the count row and the grid,
// Calculate! into the results, the Results checks, Monte Carlo set-up and put-back, and a save /
// close / open round trip.
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <cstring>
#include <filesystem>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment.h"
#include "surface/ui/sedimentForm.h"
#include "surface_ui_test.h"

namespace surface::ui::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kOnishiRows{"2", "1", "0.5", "0:10:2:5", "3", "0.2", "3", "0.01"};
const std::vector<std::string> kEstuaryRows{"1000", "500", "0.3", "0.01", "1e-4", "1e-3", "0.5",
                                        "20",   "0.1", "5",   "0.2",  "50",   "1:5:1:2"};
const std::vector<std::string> kFletcherRows{"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "1"};

class SedimentFormTest : public SurfaceUiTest {
 protected:
  void SetUp() override {
    SurfaceUiTest::SetUp();
    RegisterSedimentFamily();
    for (int m = 0; m < 4; ++m) {
      ResetSedimentModel(SedimentModelKey(static_cast<SedimentModel>(m)));
      Sediment(static_cast<SedimentModel>(m)).Results = {};
    }
    SedimentArrays() = {};
  }
  std::unique_ptr<sedimentForm> Window(SedimentModel model, const std::vector<std::string>& rows = {}) {
    State().CurrentSedimentModel = SedimentModelKey(model);
    auto form = std::make_unique<sedimentForm>();
    form->show();
    for (size_t k = 0; k < rows.size(); ++k) form->riverDataTextBox[k]->setText(QString::fromStdString(rows[k]));
    return form;
  }
  static void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &out);
  }
  static int Shown(const sedimentForm& f) {
    int n = 0;
    for (int k = 0; k < sedimentForm::kRows; ++k) n += f.Visible(k);
    return n;
  }
  void Graph() {
    frame::App().GraphProgramPath = frame::App().GraphProgramCommand = (root / "charvo1").string();
    frame::WriteFileAtomically(frame::App().GraphProgramPath, "");
  }
  std::vector<std::string> PlotLines() const { return frame::TextFileReader((root / "surface.plt").string()).Lines(); }
};

TEST_F(SedimentFormTest, LayoutsAndDisplayPerModel) {
  struct Case {
    int menu;  // rivers 10/20, water body 20/30
    SedimentModel model;
    const char* caption;
    const char* frame;
    int rows;
    bool grid;
    bool secondResult;
    int help;
  } cases[] = {
      {10, SedimentModel::Fletcher, "Sediment Mixing (Fletcher-Dotson Model)", "Fletcher-Dotson Model", 8, true, false, 4310},
      {20, SedimentModel::Onishi, "Sediment Mixing (Onishi Model)", "Onishi Mixing-Tank Model", 8, true, false, 4310},
      {20, SedimentModel::Estuaries, "Sediment Mixing (Estuaries)", "NRC Estuaries Model", 13, false, true, 4320},
      {30, SedimentModel::Lakes, "Sediment Mixing (Lakes)", "NRC Lake Model", 10, false, false, 4340},
  };
  auto form = Window(SedimentModel::Fletcher);
  EXPECT_EQ(State().CurrentModelState, 0);  // the load's layout is no change
  for (const Case& c : cases) {
    const bool river = c.model == SedimentModel::Fletcher || c.model == SedimentModel::Onishi;
    (river ? form->menuRivers(c.menu) : form->menuWB(c.menu))->trigger();
    EXPECT_EQ(State().CurrentSedimentModel, SedimentModelKey(c.model));
    EXPECT_EQ(form->sedimentModelLB->text().toStdString(), SedimentModelKey(c.model));
    EXPECT_EQ(form->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(form->riverFrame->title().toStdString(), c.frame);
    EXPECT_EQ(Shown(*form), c.rows) << c.frame;
    EXPECT_EQ(!form->TG->isHidden(), c.grid) << c.frame;
    EXPECT_EQ(!form->ResultPanel[1]->isHidden(), c.secondResult) << c.frame;
    EXPECT_EQ(form->HelpContextId(), c.help);
    EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("  ")) << "no result yet";
    EXPECT_FALSE(form->mnuResults->isEnabled()) << c.frame;  // regular mode, no ranges of several points
  }
  EXPECT_EQ(form->ResultPanel[0]->title(), QStringLiteral(" Time:"));
  EXPECT_EQ(form->UnitLabel[2]->text().toStdString(), "kg/m\xC2\xB3");

  // Stored texts come back on a model choice, and so do typed ones: a choice holds them first.
  Sediment(SedimentModel::Estuaries).Inputs = kEstuaryRows;
  Sediment(SedimentModel::Estuaries).ResultKind = "Monte Carlo";
  form->menuWB(20)->trigger();
  EXPECT_EQ(form->Text(12), "1:5:1:2");
  EXPECT_EQ(form->ResultTextBox[0]->text(), QStringLiteral("50"));
  EXPECT_EQ(form->ResultTextBox[1]->text(), QStringLiteral("2"));
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("Monte Carlo"));
  EXPECT_TRUE(form->mnuResults->isEnabled());  // a time range of five points
  form->riverDataTextBox[0]->setText("7");
  form->menuRivers(10)->trigger();
  form->menuWB(20)->trigger();
  EXPECT_EQ(form->Text(0), "7");
  // Opening the Rivers submenu changes nothing.
  form->riverDataTextBox[0]->setText("888");
  form->MenuWBClick(10);
  EXPECT_EQ(form->Text(0), "888");
  form->riverDataTextBox[0]->setText("1000");
  // A click on the window's background changes nothing either.
  const int state = State().CurrentModelState;
  for (QWidget* target : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->sedimentElastic)}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
  }
  EXPECT_EQ(form->Text(0), "1000");
  EXPECT_EQ(form->Text(12), "1:5:1:2");
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("Monte Carlo"));
  EXPECT_EQ(State().CurrentModelState, state);

  // A river choice always counts as a change, a repeated water body does not.
  form->MarkDataSaved();
  form->menuWB(20)->trigger();
  EXPECT_EQ(State().CurrentModelState, 0);
  form->menuWB(30)->trigger();
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_FALSE(form->menuFile(30)->isEnabled());
  form->MarkDataSaved();
  form->menuRivers(10)->trigger();
  form->menuRivers(10)->trigger();
  EXPECT_EQ(State().CurrentModelState, 1);

  // A marker left in a row that the shown model hides does not set Monte Carlo mode.
  form->menuWB(20)->trigger();
  form->SetText(se::Dxb, MonteCarloMarker("0.1", 1));
  form->menuRivers(10)->trigger();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));

  // A marked row: Monte Carlo mode, read only, Results enabled even for Fletcher-Dotson.
  form->riverDataTextBox[1]->setText(QString::fromStdString(MonteCarloMarker("0.2", 1)));
  form->ShowMonteCarloMode();
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Monte Carlo"));
  EXPECT_EQ(form->PointLabel->text(), QStringLiteral("Monte Carlo Computed at"));
  EXPECT_TRUE(form->mnuResults->isEnabled());
  EXPECT_TRUE(form->riverDataTextBox[1]->isReadOnly());
  messages.Answer(platform::vbOK);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->RiverDataPanel[1], &click);
  EXPECT_EQ(messages.Last().prompt, "Monte Carlo selected values for  Radionuclide Flow Rate (Qxdxtdt) are read only.\r\r"
                                    "To unselect a monte carlo option please use Generate from the Monte Carlo menu.");
  EXPECT_EQ(messages.Last().title, "Read Only");
}

TEST_F(SedimentFormTest, CountRowResizesTheGrid) {
  SedimentArrays().TankFlowDischarges = {0, 8};
  SedimentArrays().TankWaterVolumes = {0, 100};
  Sediment(SedimentModel::Onishi).Inputs = kOnishiRows;
  Sediment(SedimentModel::Onishi).Inputs[on::n] = "1";
  auto form = Window(SedimentModel::Onishi);
  EXPECT_EQ(form->GridStore.RowHigh(), 1);
  EXPECT_EQ(form->TG->Column(2).caption, "Water Volume m\xC2\xB3");
  form->SetText(on::n, "3");
  Leave(form->riverDataTextBox[on::n]);
  EXPECT_EQ(form->Text(on::n), " 3");
  ASSERT_EQ(form->GridStore.RowHigh(), 3);
  EXPECT_EQ(form->GridStore.Get(1, 3), "100");  // a row that existed keeps its values
  EXPECT_EQ(form->GridStore.Get(3, 1), "3");
  EXPECT_EQ(SedimentArrays().TankWaterVolumes.size(), 4u);
  // One tank is no Onishi river: refused naming the row and the rule, the grid kept.
  form->SetText(on::n, "1");
  messages.Answer(platform::vbOK);
  Leave(form->riverDataTextBox[on::n]);
  EXPECT_EQ(messages.Last().prompt,
            "The value of 'Number of Tanks (n)' is not a count from 2 to 32767: 1.\r\rThe model gives the "
            "concentration in the last tank, fed through the tanks before it, so it needs at least 2 tanks.");
  EXPECT_EQ(form->GridStore.RowHigh(), 3);
  EXPECT_EQ(form->focusWidget(), form->riverDataTextBox[on::n]);
  form->SetText(on::n, "3");
  Leave(form->riverDataTextBox[on::n]);

  // A cell that is no number is refused and emptied; numbers reach the arrays.
  form->GridStore.Set(2, 2, "abc");
  form->TG->SetCurrentCell(2, 1);
  messages.Answer(platform::vbOK);
  form->GridAfterColUpdate(1);
  EXPECT_EQ(messages.Last().prompt, "abc is not a proper input value.\r\rPlease give a numeric input.");
  EXPECT_EQ(messages.Last().title, "Invalid Input Data");
  EXPECT_EQ(form->GridStore.Get(2, 2), "");
  form->GridStore.Set(2, 3, "250");
  form->SetText(on::n, "3");
  form->StoreGridValues(kOnishi);
  EXPECT_EQ(SedimentArrays().TankWaterVolumes, (std::vector<double>{0, 100, 250, 0}));
}

// A count the rule refuses, typed into the tributary row and left, is named in one box with the
// focus back in the row; the grid keeps its three tributaries and their values, and Calculate!
// refuses the count the same way instead of computing the first tributary alone.
TEST_F(SedimentFormTest, RefusedCountKeepsTheGridsRowsAndValues) {
  SedimentArrays().TributaryFlows = {0, 5, 2, 1};
  SedimentArrays().TributaryConcentrations = {0, 0.01, 0.02, 0.03};
  Sediment(SedimentModel::Fletcher).Inputs = kFletcherRows;
  Sediment(SedimentModel::Fletcher).Inputs[fd::n] = "3";
  auto form = Window(SedimentModel::Fletcher);
  ASSERT_EQ(form->GridStore.RowHigh(), 3);
  const std::string notACount = "The value of 'Number of Tributries (n)' is not a count from 1 to 32767: ";
  const std::string tooLarge = "Number of Tributries (n) cannot be larger than 32767.";
  const struct {
    const char* text;
    std::string prompt;
  } cases[] = {{"0.3", notACount + "0.3."}, {"0.5", notACount + "0.5."}, {"0", notACount + "0."},
               {"-2", notACount + "-2."},   {"abc", notACount + "abc."}, {"40000", tooLarge},
               {"1e400", tooLarge},         {"-1e400", notACount + "-1e400."}};
  for (const auto& c : cases) {
    form->SetText(fd::n, c.text);
    messages.Clear();
    messages.Answer(platform::vbOK);
    Leave(form->riverDataTextBox[fd::n]);
    ASSERT_EQ(messages.Boxes().size(), 1u) << c.text;
    EXPECT_EQ(messages.Last().prompt, c.prompt) << c.text;
    EXPECT_EQ(form->Text(fd::n), c.text);
    EXPECT_EQ(form->focusWidget(), form->riverDataTextBox[fd::n]) << c.text;
    ASSERT_EQ(form->GridStore.RowHigh(), 3) << c.text;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(form->GridStore.Get(i, 2), frame::ShortestText(SedimentArrays().TributaryFlows[static_cast<size_t>(i)])) << c.text;
    EXPECT_EQ(form->GridStore.Get(3, 3), ".03") << c.text;
    messages.Clear();
    messages.Answer(platform::vbOK);
    form->MenuCalculateClick();
    ASSERT_EQ(messages.Boxes().size(), 1u) << c.text;
    EXPECT_EQ(messages.Last().prompt, c.prompt) << c.text;
    EXPECT_NE(form->ConcLabel->text().trimmed().toStdString(), "0.009044") << c.text;
  }
  form->SetText(fd::n, "3");
  messages.Clear();
  Leave(form->riverDataTextBox[fd::n]);
  form->MenuCalculateClick();
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  EXPECT_EQ(form->ConcLabel->text().trimmed().toStdString(), "0.01044");
}

// Exit and Close with the tributary count out of range ask the save question of the changed model;
// nothing is sized or stored by the count on the way.
TEST_F(SedimentFormTest, ClosingWithACountOutOfRangeAsksTheSaveQuestion) {
  for (int command : {kFileExit, kFileClose})
    for (const char* count : {"40000", "1e400", "-1e400"}) {
      SCOPED_TRACE(std::to_string(command) + " " + count);
      SedimentArrays().TributaryFlows = {0, 5};
      SedimentArrays().TributaryConcentrations = {0, 0.01};
      Sediment(SedimentModel::Fletcher).Inputs = kFletcherRows;
      auto form = Window(SedimentModel::Fletcher);
      form->MarkInputsChanged();
      form->SetText(fd::n, count);
      messages.Clear();
      messages.Answer(platform::vbNo);  // "Data Changed": no Calculate first
      form->MenuFileClick(command);
      ASSERT_EQ(messages.Boxes().size(), 1u) << messages.Last().title;
      EXPECT_EQ(messages.Last().title, "Data Changed");
      EXPECT_EQ(SedimentArrays().TributaryFlows, (std::vector<double>{0, 5}));
      if (command == kFileExit) {
        EXPECT_FALSE(form->isVisible());
      }
    }
}

// Every input box keeps one weight, whether it has had the focus or not; a model without a result
// shows none.
TEST_F(SedimentFormTest, BoxesKeepOneWeightAndNoResultShowsNone) {
  auto form = Window(SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"});
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("  "));
  for (int k : {0, 2, 3}) {
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(form->riverDataTextBox[static_cast<size_t>(k)], &in);
    Leave(form->riverDataTextBox[static_cast<size_t>(k)]);
  }
  auto bold = [&](int k) {
    QLineEdit* box = form->riverDataTextBox[static_cast<size_t>(k)];
    box->ensurePolished();
    return box->font().bold();
  };
  for (int k : {0, 2, 3}) EXPECT_EQ(bold(k), bold(1)) << k;
}

// A row's caption label belongs to the row: it shows a two-line caption, which the row gives back
// as typed, its hover shows the row's hint, and a click hands the focus to the box or, for a
// marked box, says the value is read only.
TEST_F(SedimentFormTest, CaptionLabelsAnswerForTheirRows) {
  auto form = Window(SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"});
  QLabel* release = form->findChild<QLabel*>(QStringLiteral("RiverDataCaption_0"));
  ASSERT_EQ(release, form->RiverDataCaption[0]);
  EXPECT_EQ(release->text(), QStringLiteral(" Instantaneous Release of\n  Radionuclide (M1)"));
  EXPECT_EQ(form->Caption(0), " Instantaneous Release of\r  Radionuclide (M1)");

  auto hover = [](QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  };
  hover(form->RiverDataCaption[sk::TimeRange]);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Min:Max:StepSize:Constant is e.g. 0:10:1:3 or 0:10:1 or 3. "
                                                    "Displayed Concentration value is at Constant or Max value."));
  hover(form->RiverDataCaption[0]);
  EXPECT_EQ(form->HELPpANEL->text(), QStringLiteral(" Sediment Model"));

  auto click = [](QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
  };
  ASSERT_NO_FATAL_FAILURE(FocusBox(form.get(), form->riverDataTextBox[0]));
  click(form->RiverDataCaption[2]);
  EXPECT_EQ(QApplication::focusWidget(), form->riverDataTextBox[2]);
  EXPECT_TRUE(messages.Boxes().empty());

  form->riverDataTextBox[1]->setText(QString::fromStdString(MonteCarloMarker("1e6", 1)));
  EXPECT_TRUE(form->riverDataTextBox[1]->isReadOnly());
  messages.Answer(platform::vbOK);
  click(form->RiverDataCaption[1]);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().prompt, "Monte Carlo selected values for " + form->Caption(1) +
                                        " are read only.\r\rTo unselect a monte carlo option please use Generate "
                                        "from the Monte Carlo menu.");
  EXPECT_EQ(QApplication::focusWidget(), form->riverDataTextBox[2]);
}

// Onishi through the window: the grid into the arrays, one value per time, the result at the
// constant; then Results checks and the Estuaries graph type of a one-point x range.
TEST_F(SedimentFormTest, CalculateWritesResults) {
  Sediment(SedimentModel::Onishi).Inputs[on::n] = "3";
  auto form = Window(SedimentModel::Onishi, kOnishiRows);
  const double discharges[] = {8, 6, 4}, volumes[] = {100, 200, 300};
  for (int i = 1; i <= 3; ++i) {
    form->GridStore.Set(i, 2, frame::ShortestText(discharges[i - 1]));
    form->GridStore.Set(i, 3, frame::ShortestText(volumes[i - 1]));
  }
  State().CurrentModelState = 1;
  form->MenuCalculateClick();
  EXPECT_EQ(State().CurrentModelState, 2);
  EXPECT_TRUE(form->menuFile(30)->isEnabled());
  const FarFieldResultArray& r = Sediment(SedimentModel::Onishi).Results;
  ASSERT_EQ(r.Upper1, 6);
  OnishiParams p{0.5, 2, 1, 0.2, 3, 0, 3, 0.01};
  const SedimentArraySet& a = SedimentArrays();
  for (int j = 1; j <= 6; ++j) {
    p.t = 2.0 * (j - 1);
    EXPECT_EQ(r(j), OnishiModel(p, a.TankFlowDischarges, a.TankWaterVolumes)) << j;
  }
  p.t = 5;
  EXPECT_EQ(Sediment(SedimentModel::Onishi).ResultKind, frame::Str(OnishiModel(p, a.TankFlowDischarges, a.TankWaterVolumes)));
  EXPECT_EQ(form->ConcLabel->text().toStdString(), frame::FormatByMagnitude(Sediment(SedimentModel::Onishi).ResultKind));
  EXPECT_EQ(form->ResultTextBox[0]->text(), QStringLiteral("5"));
  EXPECT_TRUE(form->mnuResults->isEnabled());
  EXPECT_TRUE(form->stopCB->isHidden());
  EXPECT_TRUE(frame::App().StopRequested);

  Graph();
  form->MenuResultsClick(10);
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(PlotLines()[2], "Graph Type:  9");
  // A widened range before Calculate: the stored results no longer fit.
  form->SetText(on::TimeRange, "0:20:2:5");
  ExpectBoxes(1);
  form->MenuResultsClick(10);
  EXPECT_EQ(messages.Last().title, "Error Information");
  EXPECT_EQ(messages.Last().prompt.rfind("Output Data are not correct! ", 0), 0u);
  // After a typed change, Calculate first.
  form->MarkInputsChanged();
  ExpectBoxes(1);
  form->MenuResultsClick(20);
  EXPECT_NE(messages.Last().prompt.find("Please select Calculate first!"), std::string::npos);

  // A refused Calculate! computes nothing and is no calculation: the state stays "changed", Save
  // stays off and the result is "not updated".
  form->menuWB(20)->trigger();
  for (size_t k = 0; k < kEstuaryRows.size(); ++k) form->SetText(static_cast<int>(k), kEstuaryRows[k]);
  form->SetText(se::d1, "");
  ExpectBoxes(1);
  form->MenuCalculateClick();
  EXPECT_EQ(messages.Last().title, "No Input Data");
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_FALSE(form->menuFile(30)->isEnabled());
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("  "));
  EXPECT_TRUE(Sediment(SedimentModel::Estuaries).ResultStale);
  EXPECT_FALSE(Sediment(SedimentModel::Estuaries).Results.Exists);
  ExpectBoxes(1);
  form->MenuResultsClick(10);
  EXPECT_NE(messages.Last().prompt.find("Please select Calculate first!"), std::string::npos);
  form->SetText(se::d1, "5");
  form->MenuCalculateClick();
  EXPECT_EQ(Sediment(SedimentModel::Estuaries).Results.Upper1, 1);
  EXPECT_EQ(Sediment(SedimentModel::Estuaries).Results.Upper2, 5);
  form->MenuResultsClick(10);
  EXPECT_EQ(PlotLines()[2], "Graph Type:  8");

  // Fletcher-Dotson computes at a point: no graph.
  form->menuRivers(10)->trigger();
  for (size_t k = 0; k < kFletcherRows.size(); ++k) form->SetText(static_cast<int>(k), kFletcherRows[k]);
  form->MenuCalculateClick();
  ExpectBoxes(1);
  form->MenuMCClick(20);
  EXPECT_EQ(messages.Last().title, "No Display");
}

// Generate offers base values of the model's value rows; the chosen statistic and a sampled
// variable come back into the rows, and the mode change counts as an input change.
TEST_F(SedimentFormTest, MonteCarloSetupAndPutBack) {
  auto form = Window(SedimentModel::Fletcher, kFletcherRows);
  form->SetText(fd::V, MonteCarloMarker("0.5", 2));
  form->ShowMonteCarloMode();
  std::vector<std::string> names, means;
  std::string caption, header;
  platform::testing::WhenModal([&](QWidget* w) {
    auto* mc = qobject_cast<frame::MonteCarloForm*>(w);
    ASSERT_NE(mc, nullptr);
    caption = mc->windowTitle().toStdString();
    header = mc->MonteElastic()->title().toStdString();
    for (int i = 0; i < mc->VariantLB1()->count(); ++i) {
      names.push_back(mc->VariantLB1()->item(i)->text().toStdString());
      means.push_back(mc->MeanLB()->item(i)->text().toStdString());
    }
    frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
    ASSERT_GE(mc->ResultTDBData.RowHigh(), 2);
    mc->ResultTDBData.Set(1, 1, "River Flow Rate (Qriver)");
    mc->ResultTDBData.Set(2, 1, "Decay (Lambda)");
    mc->ResultTDBData.Set(2, 2, "0.002");
    set.MonteCarloInputRows(1, 1).Mean = "50";
    set.MonteCarloStatisticsRows(1, 1).Choice = "variant";
    set.MonteCarloStatisticsRows(2, 1).Choice = "arithematic mean";
    mc->Exit();
  });
  form->MenuMCClick(10);
  EXPECT_EQ(caption, "Monte Carlo Simulation (Sediment)");
  EXPECT_EQ(header, kFletcher);
  EXPECT_EQ(names, (std::vector<std::string>{"River Flow Rate (Qriver)", "Radionuclide Flow Rate (Qxdxtdt)",
                                             "Conc. of Radionuclide (Cxdxtdt)", "Decay (Lambda)", "River Velocity (V)",
                                             "Equil. Distribution Coeff. (Kd)", "--REMOVE--"}));
  EXPECT_EQ(means[4], "0.5");  // the base value, not the marker
  EXPECT_EQ(form->Text(fd::Qriver), MonteCarloMarker("50", 1));
  EXPECT_EQ(form->Text(fd::Decay), "0.002");
  EXPECT_EQ(form->Text(fd::V), "0.5");
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Monte Carlo"));
  EXPECT_EQ(SedimentStore(SedimentModel::Fletcher).Counts[0], 7);
  // Statistics put back into the rows: the results no longer fit them.
  EXPECT_EQ(State().CurrentModelState, 1);

  // No sampled variable left: back to regular mode, which is an input change.
  platform::testing::WhenModal([&](QWidget* w) {
    frame::MonteCarlo().MonteCarloStatisticsRows(1, 1).Choice.clear();
    qobject_cast<frame::MonteCarloForm*>(w)->Exit();
  });
  form->MenuMCClick(10);
  EXPECT_EQ(form->Text(fd::Qriver), "50");
  EXPECT_EQ(form->MonteCarloElastic->text(), QStringLiteral("Regular"));
  EXPECT_EQ(State().CurrentModelState, 1);

  // An empty row: its message and no Monte Carlo window.
  form->SetText(fd::Kd, "");
  ExpectBoxes(1);
  form->MenuMCClick(10);
  EXPECT_EQ(messages.Last().title, "No Input Data");
}

// Save As, Close, then Open of the saved file; an estuary file opened while a river model is
// shown switches the layout.
TEST_F(SedimentFormTest, SaveCloseOpenRoundTrip) {
  Sediment(SedimentModel::Onishi).Inputs[on::n] = "2";
  auto form = Window(SedimentModel::Onishi, kOnishiRows);
  form->SetText(on::n, "2");
  form->GridStore.Set(1, 2, "8"), form->GridStore.Set(1, 3, "100");
  form->GridStore.Set(2, 2, "6"), form->GridStore.Set(2, 3, "200");
  form->MenuCalculateClick();
  const std::string path = (root / "tanks.riv").string();
  dialogs.ChooseFile(path, 1);
  form->MenuFileClick(40);
  EXPECT_EQ(form->windowTitle().toStdString(), "Sediment Mixing (Onishi Model \xE2\x80\x94 tanks.riv)");
  EXPECT_EQ(Sediment(SedimentModel::Onishi).DataFilePath, path);
  const std::string saved = frame::ReadFileBytes(path);
  const std::string result = Sediment(SedimentModel::Onishi).ResultKind;

  form->MenuFileClick(45);
  EXPECT_EQ(form->windowTitle().toStdString(), "Sediment Mixing (Onishi Model)");
  EXPECT_EQ(form->Text(0), "");
  EXPECT_EQ(Sediment(SedimentModel::Onishi).Inputs[0], "");
  SedimentArrays().TankWaterVolumes = {0};

  dialogs.ChooseFile(path, 1);
  form->MenuFileClick(10);
  EXPECT_EQ(form->Text(on::TimeRange), "0:10:2:5");
  EXPECT_EQ(form->Text(on::n), " 2");
  EXPECT_EQ(form->GridStore.Get(2, 3), "200");
  EXPECT_EQ(form->ConcLabel->text().toStdString(), frame::FormatByMagnitude(frame::Val(result)));
  EXPECT_EQ(State().CurrentModelState, 0);
  form->MenuFileClick(30);
  EXPECT_EQ(frame::ReadFileBytes(path), saved);

  // Save As cancelled: "File Not Saved.", path and caption kept.
  dialogs.Cancel();
  ExpectBoxes(1);
  form->MenuFileClick(40);
  EXPECT_EQ(messages.Last().prompt, "File Not Saved.");
  EXPECT_EQ(Sediment(SedimentModel::Onishi).DataFilePath, path);

  // An estuary file while Fletcher-Dotson is shown.
  State().CurrentSedimentModel = kSedimentEstuaries;
  Sediment(SedimentModel::Estuaries).Inputs = kEstuaryRows;
  const std::string estuary = (root / "bay.etr").string();
  saveSurfacefile(estuary, kSedimentFamily, kSedimentEstuaries);
  Sediment(SedimentModel::Estuaries).Inputs.assign(13, "");
  form->menuRivers(10)->trigger();
  form->MarkDataSaved();
  dialogs.ChooseFile(estuary, 2);
  form->MenuFileClick(10);
  EXPECT_EQ(State().CurrentSedimentModel, kSedimentEstuaries);
  EXPECT_EQ(Shown(*form), 13);
  EXPECT_TRUE(form->TG->isHidden());
  EXPECT_EQ(form->Text(se::TimeRange), "1:5:1:2");
  EXPECT_EQ(form->windowTitle().toStdString(), "Sediment Mixing (Estuaries \xE2\x80\x94 bay.etr)");
}

// Open then Save with no edit writes the bytes read, whatever form a value's text takes.
TEST_F(SedimentFormTest, SaveAfterAnUneditedOpenKeepsEveryValueText) {
  struct Case {
    const char* sample;
    const char* values;
    const char* text;
    int filter;
  } cases[] = {
      {"reach.riv", "50,0.2,3,1E-04,", "50,0.2,3,1E-04,", 1},
      {"reach.riv", "50,0.2,3,1E-04,", "5E+1,.2,3.0,1e-4,", 1},
      {"tidal.etr", "1,500,0.2,0.01,", "1,500,0.20,1E-02,", 2},
      {"lake.lke", "1,1E+07,5E+06,", "1,1E+07,5E+06,", 3},
      {"lake.lke", "1,1E+07,5E+06,", "1.0,1e7,5.0E+06,", 3},
  };
  auto form = Window(SedimentModel::Fletcher);
  for (const Case& c : cases) {
    const std::string sample = frame::ReadFileBytes(std::string(ORVANE_SOURCE_DIR "/samples/surface/") + c.sample);
    ASSERT_NE(sample.find(c.values), std::string::npos) << c.sample;
    const std::string path = (root / (std::string("bytes") + std::strrchr(c.sample, '.'))).string();
    const std::string bytes = frame::ReplaceFirst(c.values, c.text, sample);
    frame::WriteFileAtomically(path, bytes);
    dialogs.ChooseFile(path, c.filter);
    form->MenuFileClick(10);
    ASSERT_EQ(State().CurrentModelState, 0) << c.text;
    form->MenuFileClick(30);
    EXPECT_EQ(frame::ReadFileBytes(path), bytes) << c.text;
  }
}

// Exit asks by the save state; a save from the question writes the shown model's own file, and
// the close box closes whatever the answer.
TEST_F(SedimentFormTest, ExitFollowsTheSaveQuestion) {
  Sediment(SedimentModel::Onishi).Inputs = kOnishiRows;
  Sediment(SedimentModel::Onishi).Inputs[on::n] = "1";
  SedimentArrays().TankFlowDischarges = {0, 8};
  SedimentArrays().TankWaterVolumes = {0, 100};
  auto form = Window(SedimentModel::Onishi);
  const std::string riv = (root / "tanks.riv").string();
  dialogs.ChooseFile(riv, 1);
  form->MenuFileClick(40);
  const std::string saved = frame::ReadFileBytes(riv);

  form->menuWB(30)->trigger();
  const std::vector<std::string> lake{"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"};
  for (size_t k = 0; k < lake.size(); ++k) form->SetText(static_cast<int>(k), lake[k]);
  messages.Answer(platform::vbYes);  // calculate first
  form->MenuFileClick(70);
  EXPECT_EQ(messages.Last().title, "Data Changed");
  EXPECT_EQ(messages.Last().prompt,
            "Sediment Model parameters has been changed, but you don't do Calculation.\r\rWould you like to "
            "select Calculate first?");
  EXPECT_TRUE(form->isVisible());

  form->MenuCalculateClick();
  ASSERT_EQ(State().CurrentModelState, 2);
  const std::string lke = (root / "lake.lke").string();
  messages.Answer(platform::vbYes);
  dialogs.ChooseFile(lke, 3);
  form->MenuFileClick(70);
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_EQ(messages.Last().prompt,
            "Sediment Model parameters and results has been changed. \r\rWould you like to save changes now?");
  EXPECT_EQ(frame::ReadFileBytes(riv), saved);
  EXPECT_NE(frame::ReadFileBytes(lke).find("Lakes"), std::string::npos);
  EXPECT_FALSE(form->isVisible());

  // The close box follows the answer as Exit does: "calculate first" and Cancel keep the window.
  auto again = Window(SedimentModel::Lakes);
  again->MarkInputsChanged();
  messages.Answer(platform::vbYes);
  again->close();
  EXPECT_EQ(messages.Last().title, "Data Changed");
  EXPECT_TRUE(again->isVisible());
  again->MenuCalculateClick();
  ASSERT_EQ(State().CurrentModelState, 2);
  EXPECT_TRUE(again->menuFile(30)->isEnabled());
  EXPECT_TRUE(again->menuFile(40)->isEnabled());
  messages.Answer(platform::vbCancel);
  again->close();
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(State().CurrentModelState, 2);
  // Close then Cancel keeps the model calculated and unsaved.
  messages.Answer(platform::vbCancel);
  const bool saveItem = again->menuFile(30)->isEnabled(), saveAsItem = again->menuFile(40)->isEnabled();
  again->MenuFileClick(45);
  EXPECT_EQ(State().CurrentModelState, 2);
  EXPECT_EQ(again->menuFile(30)->isEnabled(), saveItem);
  EXPECT_EQ(again->menuFile(40)->isEnabled(), saveAsItem);
  messages.Answer(platform::vbNo);
  again->close();
  EXPECT_FALSE(again->isVisible());
}

// A comma pasted into an input marks the model changed and is refused at Save with a message
// naming the row; without it Save, Close and Open give back every input of every model.
TEST_F(SedimentFormTest, CommaRefusedAndEveryModelRoundTrips) {
  SedimentArrays().TributaryFlows = {0, 40};
  SedimentArrays().TributaryConcentrations = {0, 1e-4};
  SedimentArrays().TankFlowDischarges = {0, 8, 6, 4};
  SedimentArrays().TankWaterVolumes = {0, 100, 200, 300};
  const std::vector<std::string> lake{"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"};
  struct Case {
    SedimentModel model;
    std::vector<std::string> rows;
    const char* file;
  } cases[] = {{SedimentModel::Fletcher, kFletcherRows, "river.riv"},
               {SedimentModel::Onishi, kOnishiRows, "tanks.riv"},
               {SedimentModel::Estuaries, kEstuaryRows, "bay.etr"},
               {SedimentModel::Lakes, lake, "lake.lke"}};
  for (const Case& c : cases) {
    Sediment(c.model).Inputs = c.rows;
    auto form = Window(c.model);
    form->MarkDataSaved();
    // A typed comma never reaches the text.
    const QString before = form->riverDataTextBox[1]->text();
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCoreApplication::sendEvent(form->riverDataTextBox[1], &comma);
    EXPECT_EQ(form->riverDataTextBox[1]->text(), before);
    form->MarkDataSaved();
    // The paste: an edit by the user, as typing is.
    form->riverDataTextBox[1]->selectAll();
    form->riverDataTextBox[1]->insert(QStringLiteral("1,5e6"));
    EXPECT_EQ(State().CurrentModelState, 1) << c.file;
    const std::string path = (root / c.file).string();
    ExpectBoxes(1);
    form->MenuFileClick(40);
    EXPECT_EQ(messages.Last().title, "Input Data Error");
    EXPECT_EQ(messages.Last().prompt.rfind("The input of '" + frame::Trim(form->Caption(1)) + "' holds a comma: 1,5e6", 0), 0u);
    EXPECT_FALSE(fs::exists(path));
    ExpectBoxes(1);
    form->MenuCalculateClick();
    EXPECT_EQ(messages.Last().title, "Input Data Error");
    EXPECT_EQ(State().CurrentModelState, 1);

    form->SetText(1, c.rows[1]);
    form->MenuCalculateClick();
    ASSERT_EQ(State().CurrentModelState, 2) << c.file;
    dialogs.ChooseFile(path, 1);
    form->MenuFileClick(40);
    ASSERT_TRUE(fs::exists(path)) << c.file;
    const std::string result = form->ConcLabel->text().toStdString();
    form->MenuFileClick(45);
    EXPECT_EQ(form->Text(0), "");
    dialogs.ChooseFile(path, 1);
    form->MenuFileClick(10);
    EXPECT_EQ(State().CurrentSedimentModel, SedimentModelKey(c.model));
    for (size_t k = 0; k < c.rows.size(); ++k)
      EXPECT_EQ(frame::Val(form->Text(static_cast<int>(k))), frame::Val(c.rows[k])) << c.file << " row " << k;
    EXPECT_EQ(form->Text(static_cast<int>(c.rows.size()) - 1).find(':') != std::string::npos,
              c.rows.back().find(':') != std::string::npos);
    EXPECT_EQ(form->ConcLabel->text().toStdString(), result) << c.file;
    form->MarkDataSaved();
  }
}


// F1 and F2 work from a focused input box.
TEST_F(SedimentFormTest, FunctionKeysFromAnInputBox) {
  platform::testing::ScriptedHelp help;
  Sediment(SedimentModel::Lakes).Inputs = {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"};
  auto form = Window(SedimentModel::Lakes);
  FocusBox(form.get(), form->riverDataTextBox[2]);
  QTest::keyClick(form->windowHandle(), Qt::Key_F1);
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 4340);
  EXPECT_TRUE(KeyOpensMonteCarloWindow(form.get(), Qt::Key_F2));
}


// A model window opens files of its own family only; Save As adds the extension to a name without
// one in a folder whose name holds a "."; a missing file is named in its message.
TEST_F(SedimentFormTest, OpenAndSaveAsNames) {
  RegisterFarFieldFamily();
  FarField(FarModel::Estuary).Inputs = {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:500", "20", "1000"};
  const std::string far = (root / "river far.est").string();
  saveSurfacefile(far, kFarFieldFamily, kEstuary);
  Sediment(SedimentModel::Lakes).Inputs = {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"};
  auto form = Window(SedimentModel::Lakes);
  dialogs.ChooseFile(far, 5);
  ExpectBoxes(1);
  form->MenuFileClick(10);
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_EQ(messages.Last().prompt.rfind(far + " holds a Far-Field Mixing model.", 0), 0u);
  EXPECT_EQ(State().CurrentSedimentModel, kSedimentLakes);
  EXPECT_EQ(form->Text(0), "1000");

  fs::create_directories(root / "my.data");
  const std::string typed = (root / "my.data" / "run1").string();
  form->MenuCalculateClick();
  dialogs.ChooseFile(typed, 3);
  form->MenuFileClick(40);
  EXPECT_TRUE(fs::exists(typed + ".lke"));
  EXPECT_FALSE(fs::exists(typed));

  const std::string missing = (root / "gone.lke").string();
  dialogs.ChooseFile(missing, 3);
  ExpectBoxes(1);
  form->MenuFileClick(10);
  EXPECT_NE(messages.Last().prompt.find(missing), std::string::npos) << messages.Last().prompt;
}


// Inputs where the solution is not a number (Lakes with Kd = 0, which it divides by) are refused
// naming their row: nothing shown as a result, and the model stays uncalculated.
TEST_F(SedimentFormTest, NotANumberIsNeverAResult) {
  Sediment(SedimentModel::Lakes).Inputs = {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0", "0:10:2:5"};
  auto form = Window(SedimentModel::Lakes);
  State().CurrentModelState = 1;
  ExpectBoxes(1);
  form->MenuCalculateClick();
  EXPECT_EQ(messages.Last().title, "Input Data Error");
  EXPECT_EQ(messages.Last().prompt, "The value of 'Equil. Distribution Coeff. (Kd)' cannot be less than or equal to zero.");
  EXPECT_EQ(State().CurrentModelState, 1);
  EXPECT_FALSE(Sediment(SedimentModel::Lakes).Results.Exists);
  EXPECT_EQ(form->ConcLabel->text(), QStringLiteral("  "));
  EXPECT_TRUE(form->menuCalculate->isEnabled());
}

}  // namespace
}  // namespace surface::ui::testing
