// The emission models window driven offscreen: layout per model, the chemical choice, the input
// boxes, Calculate! with its validation and Stop, Monte Carlo > Generate, the Results commands and
// the printed report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/ui/soil/models.h"
#include "base/basic.h"
#include "frame/modelwindow/tests/generate_answers.h"
#include "frame/montecarlo_workingset.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/printer.h"
#include "platform/testing/scripted.h"

namespace air::ui::testing {
namespace {

namespace fs = std::filesystem;
using platform::vbYes;

std::string S(const QString& t) { return t.toStdString(); }

class ModelsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("soilwin_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "tmp");
    frame::App() = frame::FrameState{};
    frame::App().TemporaryDataPath = (root / "tmp").string();
    frame::App().GraphProgramCommand = (root / "charvo").string();
    frame::App().TextEditorPath = (root / "editor").string();
    std::ofstream(root / "charvo") << "x";
    std::ofstream(root / "editor") << "x";
    Air() = AirProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    Air().UnitSystem = 100;
    InitUnitLabels();
    ClearModelBodies();
    soil::InstallSoilModelBodies();
    soil::Farmers() = {};
    soil::Thibodeaux() = {};
    soil::Cowherd() = {};
    soil::Jury() = {};
    ChemicalProperties a, b;
    a.ChemicalName = "Benzene";
    a.HenryCoefficient = 0.2;
    a.Koc = 100;
    a.LogKow = -1;
    a.AirDiffusion = 0.088;
    a.WaterDiffusion = 1e-5;
    b = a;
    b.ChemicalName = "Toluene";
    b.AirDiffusion = 0.07;
    Air().SelectedChemicals = {a, b};
    Air().ChemicalCount = 2;
  }
  void TearDown() override {
    window.reset();
    EXPECT_EQ(messages.PendingAnswers(), 0);
    frame::SetMousePointer(frame::MousePointer::Default);
    fs::remove_all(root);
  }

  // Opens the window for a model as the main window does for a new model.
  void Open(const std::string& key, bool groundwater = false) {
    Air().CurrentEmissionModel = key;
    Air().JuryGroundwaterMode = groundwater;
    Air().NewModelFlag = 1;
    ASSERT_TRUE(DimensionModelArrays(key, 2));
    window = std::make_unique<models>();
    window->show();
    QApplication::processEvents();
  }

  void Fill(const std::vector<std::string>& texts) {
    const std::string family = window->Family();
    for (size_t i = 0; i < texts.size(); ++i) window->form.Text(family, static_cast<int>(i))->setText(QString::fromStdString(texts[i]));
  }
  std::string Cell(int row, int col) const { return S(window->Calculation->item(row - 1, col)->text()); }
  static void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
  }
  static void Click(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  std::string PlotText() const {
    return frame::ReadFileBytes((root / "tmp" / "air.plt").string());
  }

  const std::vector<std::string> farmers = {"1000", ".5", "1E-07", "100", "1.5", ".4", ".1", "1", ".088", "293"};
  fs::path root;
  std::unique_ptr<models> window;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedProcesses processes;
  platform::testing::ScriptedDialogs dialogs;
};

TEST_F(ModelsWindow, LayoutPerModel) {
  struct Case {
    const char* key;
    const char* title;
    QGroupBox* models::*panel;
    int graphItem;
    int columns;
  };
  for (const Case& c : {Case{"Farmers", "Farmer Volatile Emissions Model", &models::FarmersElastic, 10, 2},
                        Case{"T_Wang", "The Thibodeaux-Hwang Volatile Emissions Model", &models::FarmersElastic, 12, 4},
                        Case{"Cowherd", "Cowherd Particulate Emissions Model", &models::cowherdElastic, 10, 2},
                        Case{"Jury", "Jury's Unsaturated Zone Model ", &models::juryElastic, 14, 4}}) {
    SCOPED_TRACE(c.key);
    Open(c.key);
    EXPECT_EQ(S(window->windowTitle()), c.title);
    for (QGroupBox* p : {window->FarmersElastic, window->cowherdElastic, window->juryElastic})
      EXPECT_EQ(p->isVisible(), p == window.get()->*c.panel);
    EXPECT_EQ(S((window.get()->*c.panel)->title()), "Benzene");
    for (int item : {10, 12, 14}) EXPECT_EQ(window->menuResults(item)->isVisible(), item == c.graphItem) << item;
    EXPECT_EQ(window->Calculation->columnCount(), c.columns);
    EXPECT_LT(window->resultElastic->height(), 300);  // the hidden panels leave no room behind
    EXPECT_EQ(S(window->MonteCarloElastic->text()), "Regular");
    EXPECT_FALSE(window->mnuMain(7)->isEnabled());
    EXPECT_FALSE(window->mnuFile(20)->isEnabled());  // new model: no save before a calculation
  }
  EXPECT_EQ(S(window->Text3(11)->text()), ".088");  // chemical constants kept by the clearing of a new model
  EXPECT_TRUE(window->Text3(0)->text().isEmpty());
  Open("T_Wang");
  EXPECT_EQ(S(window->Panel("Text1", 2)->title()), " Depth to the bottom of Cont. (d2)");
  EXPECT_TRUE(window->Panel("Text1", 11)->isVisible());
  EXPECT_EQ(window->HelpContextId(), 2200);
  Open("Jury", true);
  EXPECT_EQ(S(window->Panel("Text3", 13)->title()), " Time: (ti:step:tf)");
  EXPECT_EQ(window->HelpContextId(), 3320);
  EXPECT_TRUE(window->mnuMain(7)->isEnabled());
}

TEST_F(ModelsWindow, CalculateRefusesThenComputesTheChemicalOnDisplay) {
  Open("Farmers");
  Fill(farmers);
  window->Text1(9)->clear();
  Key(window->Text1(0), Qt::Key_5, "5");  // a change: Save off until the next calculation
  EXPECT_EQ(Air().CurrentModelState, 1);
  messages.Answer(platform::vbOK);
  window->CalculateEmissions();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Improper Data Input");
  EXPECT_EQ(messages.Last().prompt, "No input data has been given. Please type in a valid input data.");
  EXPECT_EQ(QApplication::focusWidget(), window->Text1(9));
  EXPECT_EQ(soil::FarmersOf(1).ContaminatedAreaText, "");  // nothing stored
  EXPECT_TRUE(window->mainElastic->isEnabled());
  EXPECT_EQ(S(window->HelpPanel->text()), "Farmer Volatile Emission's Model.");
  EXPECT_EQ(Air().CurrentModelState, 1);  // refused: the model stays uncalculated
  EXPECT_FALSE(window->mnuFile(20)->isEnabled());

  Fill(farmers);
  window->CalculateEmissions();
  EXPECT_FALSE(Cell(1, 1).empty());
  EXPECT_TRUE(Cell(2, 1).empty());
  EXPECT_EQ(soil::FarmersOf(1).ContaminatedAreaText, "1000");
  EXPECT_GT(frame::Val(soil::FarmersOf(1).EmissionText), 0);
  EXPECT_FALSE(window->stopCB->isVisible());
  EXPECT_FALSE(window->pictureDest->isVisible());

  // A typed air diffusion coefficient gives way to the database's, and the box shows the one used.
  window->Text1(8)->setText(".5");
  window->CalculateEmissions();
  const std::string used = soil::FarmersOf(1).AirDiffusionText;
  EXPECT_EQ(frame::Val(used), Air().SelectedChemicals[0].AirDiffusion);
  EXPECT_EQ(S(window->Text1(8)->text()), frame::FormatByMagnitude(used));

  // An edit that is no key (a paste, a drop) is a change too: the chemical's emission goes.
  ASSERT_FALSE(Cell(1, 1).empty());
  Air().CurrentModelState = 2;
  window->Text1(0)->insert("0");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(window->mnuFile(20)->isEnabled());
  EXPECT_EQ(soil::FarmersOf(1).EmissionText, "");
  EXPECT_EQ(Cell(1, 1), "");

  Open("Cowherd");
  Fill({"100", "10", "10", "5", "0", "50", "1000000"});
  window->CalculateEmissions();
  EXPECT_FALSE(Cell(1, 1).empty());
}

TEST_F(ModelsWindow, ChoosingAChemicalStoresAndCarriesTheSoilData) {
  Open("Farmers");
  Fill(farmers);
  window->GridClick(2);
  EXPECT_EQ(window->CurrentChemicalRow, 2);
  EXPECT_EQ(soil::FarmersOf(1).PorosityText, ".4");
  EXPECT_EQ(S(window->Text1(5)->text()), ".4");     // carried over, as typed
  EXPECT_EQ(S(window->Text1(8)->text()), ".07");    // its own air diffusion
  EXPECT_TRUE(window->Text1(3)->text().isEmpty());  // its own soil concentration
  EXPECT_EQ(S(window->FarmersElastic->title()), "Toluene");
  window->Text1(5)->setText(".3");
  window->GridClick(2);  // the same row: nothing stored
  EXPECT_EQ(soil::FarmersOf(2).PorosityText, ".4");
  window->menuSpecial(10)->trigger();  // unchecked: no carry-over
  EXPECT_FALSE(window->menuSpecial(10)->isChecked());
  window->GridClick(1);
  EXPECT_EQ(soil::FarmersOf(2).PorosityText, ".3");
  EXPECT_EQ(S(window->Text1(5)->text()), ".4");
}

TEST_F(ModelsWindow, InputBoxes) {
  Open("Cowherd");
  Air().LoadingData = true;
  Key(window->Text2(0), Qt::Key_1, "1");
  EXPECT_EQ(Air().CurrentModelState, 0);
  EXPECT_TRUE(window->mnuFile(20)->isEnabled() == false);  // new model
  Air().LoadingData = false;
  window->Text2(0)->setText("12");
  window->Text2(0)->setFocus();
  QApplication::processEvents();
  Key(window->Text2(0), Qt::Key_Q, "q");  // filtered out, yet a change
  EXPECT_EQ(S(window->Text2(0)->text()), "12");
  EXPECT_EQ(Air().CurrentModelState, 1);
  Key(window->Text2(0), Qt::Key_Q, "Q", Qt::ShiftModifier);
  EXPECT_EQ(S(window->Text2(0)->text()), "12Q");
  Key(window->Text2(0), Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), window->Text2(1));
  EXPECT_TRUE(Air().ModelChangedFlags[Index(Model::Cowherd)]);
  Key(window->Text2(1), Qt::Key_Delete);
  window->Text2(1)->setText("33");
  window->Text2(1)->setCursorPosition(1);
  Key(window->Text2(1), Qt::Key_Delete);
  EXPECT_TRUE(window->Text2(1)->text().isEmpty());

  window->Text2(3)->setText("Monte Carlo            |5:4");
  EXPECT_TRUE(window->Text2(3)->isReadOnly());
  messages.Answer(platform::vbOK);
  Click(window->Panel("Text2", 3));
  EXPECT_EQ(messages.Last().title, "Read Only");
  EXPECT_EQ(messages.Last().prompt,
            "Monte Carlo selected values for  Erosion Threshold Wind Speed (ut) are read only.\r\rTo unselect a "
            "monte carlo option please use Generate from the Monte Carlo menu.");
  Click(window->Panel("Text2", 4));
  EXPECT_EQ(QApplication::focusWidget(), window->Text2(4));
  window->UpdateMonteCarloMode();
  EXPECT_EQ(S(window->MonteCarloElastic->text()), "Monte Carlo");
  EXPECT_TRUE(window->mnuMain(7)->isEnabled());
}

// A stopped run is no calculation: the chemical calculated before loses its emission, Graph and
// View refuse it, and Save writes its inputs without a result.
TEST_F(ModelsWindow, StopEndsAMonteCarloRunAndLeavesTheChemicalNotCalculated) {
  Open("Farmers");
  Fill(farmers);
  Air().CurrentModelState = 1;  // changed inputs
  window->CalculateEmissions();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_TRUE(frame::IsNumeric(soil::FarmersOf(1).EmissionText)) << soil::FarmersOf(1).EmissionText;
  ASSERT_TRUE(window->mnuFile(20)->isEnabled());

  MonteCarloStore& store = Air().Stores[Index(Model::Farmers)];
  store.Iterations = 2001;
  store.Samples.ReDim(5, 2000, 2);
  for (int t = 1; t <= 2000; ++t) store.Samples(2, t, 1) = 1;
  window->Text1(7)->setText("Monte Carlo            |1:2");
  // The first progress step lets the click through; the loop stops at its next term.
  QTimer::singleShot(0, window->stopCB, [this] { window->stopCB->click(); });
  messages.Answer(vbYes);
  window->CalculateEmissions();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Stop Calculation");
  EXPECT_EQ(messages.Last().style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
  EXPECT_EQ(soil::FarmersOf(1).EmissionText, "");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(window->mnuFile(20)->isEnabled());
  EXPECT_FALSE(window->mnuFile(30)->isEnabled());
  EXPECT_TRUE(window->mainElastic->isEnabled());
  EXPECT_TRUE(window->mnuMain(5)->isEnabled());
  EXPECT_FALSE(window->stopCB->isVisible());
  EXPECT_FALSE(frame::App().StopRequested);
  EXPECT_EQ(S(window->HelpPanel->text()), "Farmer Volatile Emission's Model.");

  for (int item : {10, 20}) {
    SCOPED_TRACE(item);
    messages.Answer(platform::vbOK);
    window->MenuResultsClick(item);
    EXPECT_EQ(messages.Last().prompt, "Farmers Model parameters have been changed.\r\n\r\nPlease select Calculation first!");
  }
  Air().CurrentModelState = 0;  // past the changed-parameters check: no Monte Carlo result either
  messages.Answer(platform::vbOK);
  window->MenuResultsClick(10);
  EXPECT_EQ(messages.Last().title, "No Monte Carlo Simulation");
  EXPECT_TRUE(processes.Starts().empty());

  const std::string path = (root / "stopped.frm").string();
  dialogs.ChooseFile(path);
  window->MenuFileClick(30);
  const std::string file = frame::ReadFileBytes(path);
  // The inputs, the marker among them, and neither an emission nor term values.
  EXPECT_NE(file.find("\r\nBenzene,,1000,.5,Monte Carlo            |1:2,1.5,100,1E-07,.1,.4,.088,293\r\nToluene,"),
            std::string::npos)
      << file;
  EXPECT_EQ(file.find("Monte Carlo Result Values"), std::string::npos) << file;

  messages.Clear();
  window->CalculateEmissions();  // a complete run
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(Cell(1, 1), "Monte Carlo");
  EXPECT_NE(soil::Farmers().Results.At(2000, 1), 0);
}

// A run that fails (its marker names a variable the store does not hold) is no calculation either.
TEST_F(ModelsWindow, AFailedRunLeavesTheChemicalNotCalculated) {
  Open("Farmers");
  Fill(farmers);
  Air().CurrentModelState = 1;
  window->CalculateEmissions();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_FALSE(Cell(1, 1).empty());
  MonteCarloStore& store = Air().Stores[Index(Model::Farmers)];
  store.Iterations = 3;
  store.Samples.ReDim(2, 2, 2);
  window->Text1(7)->setText("Monte Carlo            |1:9");
  messages.Answer(platform::vbOK);
  window->CalculateEmissions();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Error");
  EXPECT_NE(messages.Last().prompt.find("Subscript out of range"), std::string::npos) << messages.Last().prompt;
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(window->mnuFile(20)->isEnabled());
  EXPECT_EQ(soil::FarmersOf(1).EmissionText, "");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_TRUE(window->mainElastic->isEnabled());
  EXPECT_FALSE(window->stopCB->isVisible());
}

// A run with another number of terms clears the other chemical's Monte Carlo emission: one message
// names it once the run is over (not in its middle), and the chemical is not calculated.
TEST_F(ModelsWindow, AnotherTermCountClearsTheOtherChemicalWithOneMessageAfterTheRun) {
  struct SeenAfterRuns : platform::testing::ScriptedMessages {
    std::function<bool()> running;
    std::vector<bool> duringRun;
    int Show(const std::string& prompt, int style, const std::string& title) override {
      duringRun.push_back(running());
      return ScriptedMessages::Show(prompt, style, title);
    }
  } seen;
  Open("Farmers");
  seen.running = [this] { return window->Running() || window->stopCB->isVisible(); };
  MonteCarloStore& store = Air().Stores[Index(Model::Farmers)];
  auto terms = [&](int k) {
    store.Iterations = k;
    store.Samples.ReDim(5, k - 1, 2);
    for (int t = 1; t < k; ++t)
      for (int c = 1; c <= 2; ++c) store.Samples(2, t, c) = t;
  };
  terms(4);
  Fill(farmers);
  window->Text1(7)->setText("Monte Carlo            |1:2");
  window->CalculateEmissions();
  ASSERT_EQ(Cell(1, 1), "Monte Carlo");
  window->GridClick(2);  // the soil data, the marker with them, carried over
  ASSERT_EQ(window->CurrentChemicalRow, 2);
  window->Text1(3)->setText("100");
  terms(6);
  seen.Answer(platform::vbOK);
  window->CalculateEmissions();
  ASSERT_EQ(seen.Boxes().size(), 1u);
  EXPECT_EQ(seen.Last().title, "Monte Carlo Results");
  EXPECT_NE(seen.Last().prompt.find("Benzene"), std::string::npos);
  EXPECT_EQ(seen.duringRun, std::vector<bool>{false});
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(soil::FarmersOf(1).EmissionText, "");
  EXPECT_EQ(Cell(2, 1), "Monte Carlo");
  EXPECT_EQ(soil::Farmers().Results.TermHigh(), 5);
}

TEST_F(ModelsWindow, GenerateStoresTheBaseValuesAndPutsMarkersBack) {
  Open("Farmers");
  Fill(farmers);
  window->Text1(5)->setText("");
  messages.Answer(platform::vbOK);
  bool shown = false;
  window->monteCarloShow = [&](const frame::MonteCarloWindowSetup&) { shown = true; };
  window->MonteCarloCommand(10);
  EXPECT_FALSE(shown);  // refused by the validation
  EXPECT_EQ(messages.Last().title, "Improper Data Input");

  Fill(farmers);
  window->Text1(7)->setText("Monte Carlo            |2.5:3");
  window->monteCarloShow = [&](const frame::MonteCarloWindowSetup&) {
    shown = true;
    EXPECT_EQ(frame::MonteCarlo().MonteCarloChemicalSlot, 1);
    EXPECT_EQ(soil::FarmersOf(1).CarbonContentText, "2.5");  // stored without its marker
  };
  window->MonteCarloCommand(10);
  EXPECT_TRUE(shown);
  window->SetBoxText("Text1Panel", 6, "Monte Carlo            |.1:5");
  EXPECT_EQ(window->PanelCaption("Text1Panel", 6), " Soil Water Content");
  EXPECT_TRUE(window->Text1(6)->isReadOnly());
}

// Monte Carlo > Generate answered OK, Cancel and with no change: the rows and draws kept, the mode
// caption, the calculation state (1: changed) and the boxes marked.
TEST_F(ModelsWindow, GenerateAnswers) {
  using frame::testing::GenerateAnswer;
  std::string table;
  for (GenerateAnswer answer : {GenerateAnswer::Ok, GenerateAnswer::Cancel, GenerateAnswer::NoChange}) {
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    for (MonteCarloStore& store : Air().Stores) store = MonteCarloStore{};
    soil::Farmers() = {};
    Open("Farmers");
    Fill(farmers);
    Air().CurrentModelState = 0;
    table += std::string("soil ") + frame::testing::GenerateRow(*window, answer) + "\n";
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    messages.Clear();
  }
  EXPECT_EQ(table,
      "soil ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|0.088: 1'\n"
      "soil cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "soil no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n");
}

TEST_F(ModelsWindow, ResultsCommands) {
  Open("T_Wang");
  Fill({"1000", ".5", "3", "100", "1.5", ".4", ".1", "1", ".088", "293", "30", "10"});
  window->CalculateEmissions();
  messages.Answer(platform::vbOK);
  window->T_WangGraphClick(30);
  EXPECT_EQ(messages.Last().title, "No Monte Carlo Simulation");
  EXPECT_TRUE(window->menuT_WangGraph(30)->isChecked());
  EXPECT_FALSE(window->menuT_WangGraph(20)->isChecked());

  MonteCarloStore& store = Air().Stores[Index(Model::T_Wang)];
  store.Iterations = 4;
  store.Samples.ReDim(5, 3, 2);
  for (int t = 1; t <= 3; ++t) store.Samples(1, t, 1) = 0.08 + 0.001 * t;
  window->Text1(8)->setText("Monte Carlo            |.088:1");
  window->CalculateEmissions();
  EXPECT_EQ(Cell(1, 3), "Monte Carlo");
  window->T_WangGraphClick(30);
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].arguments.at(0), (root / "tmp" / "air.plt").string());
  EXPECT_NE(PlotText().find("TITLE: Average Emission Rate of Benzene at Time (T)"), std::string::npos);
  window->MenuResultsClick(20);
  EXPECT_EQ(PlotText().substr(0, 21), "Monte Carlo Emissions");
  EXPECT_EQ(processes.Starts().size(), 2u);

  Key(window->Text1(0), Qt::Key_1, "1");
  messages.Answer(platform::vbOK);
  window->MenuResultsClick(20);
  EXPECT_EQ(messages.Last().prompt,
            "T_Wang Model parameters have been changed.\r\n\r\nPlease select Calculation first!");
  EXPECT_EQ(processes.Starts().size(), 2u);
}

TEST_F(ModelsWindow, JuryGroundwaterModeGridAndItsPlotFile) {
  Open("Jury", true);
  EXPECT_TRUE(window->menuResults(14)->isVisible());
  Fill({"10", "0", "2", "100", ".001", "1.35", ".5", "10:10:30", ".4", ".2", ".0125", ".077", "1E-05", "1:1:3", "1000", "1000"});
  window->CalculateEmissions();
  ASSERT_EQ(messages.Boxes().size(), 0u);
  EXPECT_TRUE(window->menuResults(10)->isVisible());
  EXPECT_FALSE(window->menuResults(14)->isVisible());
  EXPECT_EQ(soil::Jury().Grid.DepthCount, 3);
  window->MenuResultsClick(20);
  const std::string text = frame::ReadFileBytes((root / "tmp" / "phrea.plt").string());
  EXPECT_EQ(text.substr(0, 22), "Jury Unsaturated Model");
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].program, (root / "editor").string());
  window->MenuResultsClick(10);
  ASSERT_EQ(processes.Starts().size(), 2u);
  EXPECT_EQ(processes.Starts()[1].program, (root / "charvo").string());
}

TEST_F(ModelsWindow, PrintedReportWalksThroughTheChemicals) {
  Open("Farmers");
  Fill(farmers);
  window->Text1(5)->setText("Monte Carlo            |.4:3");
  window->GridClick(2);
  window->Text1(3)->setText("50");
  const std::string pdf = (root / "report.pdf").string();
  platform::CurrentPrinter().SetOutputFile(pdf);
  window->MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile("");
  EXPECT_EQ(window->CurrentChemicalRow, 2);
  EXPECT_EQ(S(window->FarmersElastic->title()), "Toluene");
  EXPECT_EQ(window->GridRow(), 2);
  const std::string txt = (root / "report.txt").string();
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
  const std::string report = frame::ReadFileBytes(txt);
  EXPECT_NE(report.find("Farmer Volatile Emissions Model"), std::string::npos);
  EXPECT_NE(report.find("File:"), std::string::npos);
  EXPECT_NE(report.find("Chemical: Benzene"), std::string::npos);
  EXPECT_NE(report.find("Chemical: Toluene"), std::string::npos);
  EXPECT_NE(report.find("Emission: Monte Carlo"), std::string::npos);
  EXPECT_NE(report.find("Soil Porosity"), std::string::npos);
}


TEST_F(ModelsWindow, SaveOpenAndExit) {
  const std::string database = (root / "chemical.mdb").string();
  CreateChemicalDatabase(database);
  {
    ChemicalDatabase db(database);
    for (const ChemicalProperties& c : Air().SelectedChemicals) db.Add(c);
  }
  frame::App().ChemicalDatabasePath = database;
  Open("Cowherd");
  Fill({"100", "10", "10", "5", "0", "50", "1000000"});
  window->CalculateEmissions();
  const std::string path = (root / "dust.cwh").string();
  dialogs.ChooseFile(path);
  window->MenuFileClick(30);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(Air().CurrentModelState, 0);
  window->Text2(0)->setText("7");
  window->GridClick(2);  // chemical 1 stored with the changed area, chemical 2 carries it: an edit
  EXPECT_EQ(Air().CurrentModelState, 1);
  messages.Answer(platform::vbNo);  // "Calculate first?" No: the file is opened
  dialogs.ChooseFile(path);
  window->MenuFileClick(0);
  EXPECT_EQ(messages.Last().title, "Data Changed");
  EXPECT_EQ(window->CurrentChemicalRow, 1);
  EXPECT_EQ(S(window->Text2(0)->text()), "100");
  EXPECT_EQ(S(window->cowherdElastic->title()), "Benzene");
  EXPECT_FALSE(Cell(1, 1).empty());
  EXPECT_TRUE(window->mnuFile(20)->isEnabled());

  Key(window->Text2(1), Qt::Key_1, "1");
  messages.Answer(platform::vbNo);  // "Calculate first?" No: the window closes
  window->MenuFileClick(80);
  EXPECT_EQ(messages.Last().title, "Data Changed");
  EXPECT_FALSE(window->isVisible());
}

// The texts typed into the boxes stay as typed in the boxes, in the saved file and after Open.
TEST_F(ModelsWindow, TypedTextsStayAsTypedThroughSaveAndOpen) {
  const std::string database = (root / "chemical.mdb").string();
  CreateChemicalDatabase(database);
  {
    ChemicalDatabase db(database);
    for (const ChemicalProperties& c : Air().SelectedChemicals) db.Add(c);
  }
  frame::App().ChemicalDatabasePath = database;
  Open("Farmers");
  Fill(farmers);
  window->CalculateEmissions();
  ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  const std::string path = (root / "site.frm").string();
  dialogs.ChooseFile(path);
  window->MenuFileClick(30);
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find(",1000,.5,1,1.5,100,1E-07,.1,.4,.088,293"), std::string::npos) << file;
  EXPECT_EQ(file.find("1.e-7"), std::string::npos) << file;
  window->GridClick(2);
  window->GridClick(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(S(window->Text1(i)->text()), farmers[static_cast<size_t>(i)]) << i;
  Air().CurrentModelState = 0;
  dialogs.ChooseFile(path);
  window->MenuFileClick(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(S(window->Text1(i)->text()), farmers[static_cast<size_t>(i)]) << i;
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

// Shows a modal window of the given kind over the emission window, closes it, and gives the
// activation back to the owner as the window manager does.
template <typename Modal>
void ShowModalOver(QWidget* owner) {
  Modal modal(owner);
  QTimer::singleShot(50, &modal, [&modal] { modal.accept(); });
  QTimer::singleShot(0, &modal, [&modal] { modal.activateWindow(); });
  modal.exec();
  owner->activateWindow();
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(ModelsWindow, UseSameSoilDataIsCheckedAgainByAnActivationButNotByAMessage) {
  Open("Farmers");
  window->activateWindow();
  QApplication::processEvents();
  window->menuSpecial(10)->trigger();  // unchecked: no message
  ASSERT_FALSE(window->menuSpecial(10)->isChecked());
  ShowModalOver<QMessageBox>(window.get());
  EXPECT_FALSE(window->menuSpecial(10)->isChecked());
  ShowModalOver<QDialog>(window.get());  // another window of the program: the activation checks it again
  EXPECT_TRUE(window->menuSpecial(10)->isChecked());
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

// Both chemicals calculated with "Use Same Soil and Physical Data" on; a porosity typed for
// Benzene, then Toluene's row clicked: the carried porosity reaches Toluene, whose old result goes
// (grid, record), and the model is changed.
TEST_F(ModelsWindow, DataCarriedToACalculatedChemicalLeavesItNotCalculated) {
  Open("Farmers");
  ASSERT_TRUE(window->menuSpecial(10)->isChecked());  // "Use Same Soil and Physical Data"
  Fill(farmers);
  window->CalculateEmissions();
  window->GridClick(2);
  Fill(farmers);
  window->Text1(8)->setText(".07");  // Toluene's air diffusion coefficient
  window->CalculateEmissions();
  ASSERT_TRUE(frame::IsNumeric(soil::FarmersOf(2).EmissionText));
  window->GridClick(1);
  window->Text1(5)->setFocus();
  window->Text1(5)->selectAll();
  Key(window->Text1(5), Qt::Key_Period, ".");
  Key(window->Text1(5), Qt::Key_3, "3");
  ASSERT_EQ(Air().CurrentModelState, 1);
  window->GridClick(2);
  EXPECT_EQ(frame::Val(S(window->Text1(5)->text())), 0.3);  // the carried porosity
  EXPECT_EQ(soil::FarmersOf(2).EmissionText, "");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(window->mnuFile(20)->isEnabled());
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

// Each model with both chemicals calculated, Toluene with a soil datum of its own, and "Use Same
// Soil and Physical Data" off. Switched on at Benzene, a click on Toluene's row carries Benzene's
// data into Toluene: Toluene's result goes and the model is changed, and so it stays through Save
// As and Open, while Benzene keeps its result.
TEST_F(ModelsWindow, DataCarriedIntoACalculatedChemicalLeaveItNotCalculatedThroughSaveAndOpen) {
  const std::string database = (root / "chemical.mdb").string();
  CreateChemicalDatabase(database);
  {
    ChemicalDatabase db(database);
    for (const ChemicalProperties& c : Air().SelectedChemicals) db.Add(c);
  }
  frame::App().ChemicalDatabasePath = database;
  struct Case {
    const char* key;
    const char* file;
    std::vector<std::string> inputs;
    int carried;          // a box whose datum is carried over
    const char* tolueneOwn;  // Toluene's own text in that box
  };
  const std::vector<Case> cases = {
      {"Farmers", "site.frm", farmers, 5, ".35"},
      {"T_Wang", "site.tbx", {"1000", ".5", "3", "100", "1.5", ".4", ".1", "1", ".088", "293", "30", "10"}, 5, ".35"},
      {"Cowherd", "site.cwh", {"100", "10", "10", "5", "0", "50", "1000000"}, 0, "200"},
      {"Jury", "site.jry",
       {"10", "0", "2", "100", ".001", "1.35", ".5", "50", ".4", ".2", ".0125", ".088", "1E-05", "1", "1000", "1000"}, 8,
       ".45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Open(c.key);
    const std::string family = window->Family();
    auto box = [&](int i) { return S(window->form.Text(family, i)->text()); };
    window->menuSpecial(10)->trigger();  // off: no message
    Air().CurrentModelState = 1;
    ASSERT_FALSE(window->menuSpecial(10)->isChecked());
    Fill(c.inputs);
    window->CalculateEmissions();
    window->GridClick(2);
    Fill(c.inputs);
    window->form.Text(family, c.carried)->setText(c.tolueneOwn);
    window->CalculateEmissions();
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    const std::string benzene = Cell(1, 1);
    ASSERT_FALSE(benzene.empty());
    ASSERT_FALSE(Cell(2, 1).empty());
    window->GridClick(1);
    EXPECT_EQ(box(c.carried), c.inputs[static_cast<size_t>(c.carried)]);
    ASSERT_EQ(Air().CurrentModelState, 2);
    ASSERT_TRUE(window->mnuFile(20)->isEnabled());

    messages.Answer(platform::vbOK);  // "Carryover Data", explained
    window->menuSpecial(10)->trigger();
    ASSERT_TRUE(window->menuSpecial(10)->isChecked());
    window->GridClick(2);
    EXPECT_EQ(box(c.carried), c.inputs[static_cast<size_t>(c.carried)]);  // carried from Benzene
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(1, 1), benzene);
    EXPECT_EQ(Air().CurrentModelState, 1);
    EXPECT_FALSE(window->mnuFile(20)->isEnabled());
    const std::size_t boxes = messages.Boxes().size();
    messages.Answer(platform::vbOK);
    window->MenuResultsClick(10);
    EXPECT_EQ(messages.Last().prompt.find("parameters have been changed"), std::string(c.key).size() + 7)
        << "Graph refuses a changed model";
    EXPECT_TRUE(processes.Starts().empty());

    const std::string path = (root / c.file).string();
    dialogs.ChooseFile(path);
    window->MenuFileClick(30);
    ASSERT_TRUE(fs::exists(path));
    window.reset();
    Air().CurrentModelState = 0;
    Open(c.key);
    dialogs.ChooseFile(path);
    window->MenuFileClick(0);
    ASSERT_EQ(messages.Boxes().size(), boxes + 1) << messages.Last().prompt;
    EXPECT_EQ(Cell(1, 1), benzene);
    EXPECT_EQ(Cell(2, 1), "");
    window->GridClick(2);
    EXPECT_EQ(box(c.carried), c.inputs[static_cast<size_t>(c.carried)]);
    EXPECT_EQ(Cell(2, 1), "");
    window.reset();
    messages.Clear();
  }
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each model saved with two calculated chemicals of different soil data, opened again with "Use
// Same Soil and Physical Data" off: clicking from chemical to chemical and back only changes what
// is shown. The model stays unchanged, Save writes the bytes that were opened, Exit asks nothing;
// a key typed afterwards is an edit, and Exit then asks the save question.
TEST_F(ModelsWindow, AChemicalSwitchAfterOpenLeavesTheModelUnchanged) {
  const std::string database = (root / "chemical.mdb").string();
  CreateChemicalDatabase(database);
  {
    ChemicalDatabase db(database);
    for (const ChemicalProperties& c : Air().SelectedChemicals) db.Add(c);
  }
  frame::App().ChemicalDatabasePath = database;
  struct Case {
    const char* key;
    const char* file;
    std::vector<std::string> inputs;
    int own;                 // a box in which Toluene has a value of its own
    const char* tolueneOwn;
  };
  const std::vector<Case> cases = {
      {"Farmers", "site.frm", farmers, 5, ".35"},
      {"T_Wang", "site.tbx", {"1000", ".5", "3", "100", "1.5", ".4", ".1", "1", ".088", "293", "30", "10"}, 5, ".35"},
      {"Cowherd", "site.cwh", {"100", "10", "10", "5", "0", "50", "1000000"}, 0, "200"},
      {"Jury", "site.jry",
       {"10", "0", "2", "100", ".001", "1.35", ".5", "50", ".4", ".2", ".0125", ".088", "1E-05", "1", "1000", "1000"}, 8,
       ".45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Open(c.key);
    const std::string family = window->Family();
    auto box = [&](int i) { return S(window->form.Text(family, i)->text()); };
    window->menuSpecial(10)->trigger();  // off: no message
    ASSERT_FALSE(window->menuSpecial(10)->isChecked());
    Air().CurrentModelState = 1;
    Fill(c.inputs);
    window->CalculateEmissions();
    window->GridClick(2);
    Fill(c.inputs);
    window->form.Text(family, c.own)->setText(c.tolueneOwn);
    window->CalculateEmissions();
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    const std::string path = (root / c.file).string();
    dialogs.ChooseFile(path);
    window->MenuFileClick(30);
    ASSERT_TRUE(fs::exists(path));
    const std::string saved = Bytes(path);
    const std::string benzene = Cell(1, 1), toluene = Cell(2, 1);
    ASSERT_FALSE(benzene.empty());
    ASSERT_FALSE(toluene.empty());

    window.reset();
    Air().CurrentModelState = 0;
    Open(c.key);
    dialogs.ChooseFile(path);
    window->MenuFileClick(0);
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    if (window->menuSpecial(10)->isChecked()) window->menuSpecial(10)->trigger();
    ASSERT_FALSE(window->menuSpecial(10)->isChecked());
    ASSERT_EQ(Air().CurrentModelState, 0);
    for (int row : {2, 1, 2, 1}) window->GridClick(row);
    EXPECT_EQ(Air().CurrentModelState, 0);
    EXPECT_TRUE(window->mnuFile(20)->isEnabled());
    EXPECT_EQ(Cell(1, 1), benzene);
    EXPECT_EQ(Cell(2, 1), toluene);
    EXPECT_EQ(box(c.own), c.inputs[static_cast<size_t>(c.own)]);
    window->GridClick(2);
    EXPECT_EQ(box(c.own), c.tolueneOwn);
    window->MenuFileClick(20);
    EXPECT_EQ(Bytes(path), saved);
    window->GridClick(1);

    window->MenuFileClick(80);  // Exit
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    EXPECT_FALSE(window->isVisible());

    window->show();
    QApplication::processEvents();
    window->form.Text(family, c.own)->setFocus();
    Key(window->form.Text(family, c.own), Qt::Key_1, "1");
    EXPECT_EQ(Air().CurrentModelState, 1);
    EXPECT_FALSE(window->mnuFile(20)->isEnabled());
    messages.Answer(platform::vbYes);  // "Calculate first?" Yes: the window stays
    window->MenuFileClick(80);
    EXPECT_EQ(messages.Last().title, "Data Changed");
    EXPECT_TRUE(window->isVisible());
    window.reset();
    messages.Clear();
  }
}

}  // namespace
}  // namespace air::ui::testing
