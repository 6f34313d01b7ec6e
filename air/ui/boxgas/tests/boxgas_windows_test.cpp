// The box model, landfill gas and volatilization windows driven offscreen.
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/install.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/LandGemForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/modelwindows.h"
#include "air/ui/tests/ui_test.h"
#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"

namespace air::ui::boxgas {
namespace {

namespace core = ::air::boxgas;
using testing::UiTest;
namespace fs = std::filesystem;

std::string Marker(const std::string& base, int variable) {
  std::string field = base;
  SetMonteCarloIndex(field, variable);
  return field;
}

void Type(QLineEdit* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

class BoxGasWindows : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    core::InstallBoxGasModels();
    core::Box() = core::BoxModelData{};
    core::LandGem() = core::LandGemModelData{};
    core::Volatil() = core::VolatilModelData{};
    frame::App().TemporaryDataPath = (root / "tmp").string();
    fs::create_directories(root / "tmp");
    frame::App().TextEditorPath = (config / "notepad").string();
    frame::App().GraphProgramCommand = (suite / "charvo" / "charvo").string();
  }
  void Chemicals(const std::vector<std::string>& names, const char* model) {
    AirProgramState& s = Air();
    s.SelectedChemicals.clear();
    for (const std::string& name : names) s.SelectedChemicals.push_back(testing::Chemical(name));
    s.ChemicalCount = static_cast<int>(names.size());
    s.ChemicalKind = 1;
    ASSERT_TRUE(DimensionModelArrays(model, s.ChemicalCount));
  }
  void BoxRecord(int n, const std::string& emission, const std::string& wind, const std::string& width,
                 const std::string& height) {
    core::BoxRecord& r = core::BoxRecordOf(n);
    r.EmissionRate = emission, r.WindSpeed = wind, r.BoxWidth = width, r.MixingHeight = height;
  }
  std::string PlotFile() const { return (root / "tmp" / "air.plt").string(); }
};

TEST_F(BoxGasWindows, InstallRegistersTheThreeWindows) {
  InstallBoxGasWindows();
  Chemicals({"Toluene"}, "Box Model");
  EXPECT_NE(dynamic_cast<BoxForm*>(CreateModelWindow(Model::Box, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<LandGemForm*>(CreateModelWindow(Model::LandGem, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<VolatilForm*>(CreateModelWindow(Model::Volatilization, nullptr).get()), nullptr);
  for (Model m : {Model::Box, Model::LandGem, Model::Volatilization}) {
    RegisterModelWindow(m, {});
    // A model without a window is a run-time error, never a stand-in window.
    try {
      CreateModelWindow(m, nullptr);
      ADD_FAILURE() << "a window without a registration";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInvalidArgument);
    }
  }
}

TEST_F(BoxGasWindows, BoxCalculateValidatesThenComputesTheShownChemical) {
  Chemicals({"Toluene", "Benzene"}, "Box Model");
  BoxRecord(1, "1000", "2", "100", "10");
  BoxRecord(2, "500", "0", "100", "10");
  Air().NewModelFlag = 1;
  BoxForm form;
  form.Activate();
  EXPECT_EQ(form.windowTitle().toStdString(), "Box Model ");
  EXPECT_EQ(form.mainPanel->title().toStdString(), "Toluene");
  EXPECT_EQ(form.File_Name->text().toStdString(), "Not Defined");
  EXPECT_EQ(form.MonteCarloElastic->text().toStdString(), "Regular");
  EXPECT_FALSE(form.mnuFile(3)->isEnabled());

  // A key the filter drops still marks the inputs changed.
  Type(form.Data_TextBox[0], "x");
  EXPECT_EQ(form.Data_TextBox[0]->text().toStdString(), "2");
  EXPECT_EQ(Air().CurrentModelState, 1);

  form.Data_TextBox[1]->setText("-2");
  messages.Answer(platform::vbOK);
  form.CalculateClick();
  EXPECT_EQ(messages.Last().title, "Input Data Error");
  EXPECT_EQ(messages.Last().prompt,
            "Width of Box Perpendicular to Wind Direction must be larger than zero!\r\rPlease input a proper value for "
            "Width of Box Perpendicular to Wind Direction.");
  EXPECT_EQ(core::BoxRecordOf(1).BoxWidth, "100");  // nothing stored
  EXPECT_FALSE(form.stopCB->isVisible());

  form.Data_TextBox[1]->setText("50");
  form.CalculateClick();
  EXPECT_EQ(core::BoxRecordOf(1).BoxWidth, "50");
  EXPECT_EQ(form.results_Label->text().toStdString(), frame::FormatByMagnitude(core::BoxRecordOf(1).Concentration));
  EXPECT_TRUE(frame::IsNumeric(core::BoxRecordOf(1).Concentration));
  EXPECT_EQ(Air().CurrentModelState, 2);
  EXPECT_TRUE(form.mnuFile(3)->isEnabled());
  EXPECT_EQ(core::BoxRecordOf(2).Concentration, "");
}

// The record keeps the concentration the engine computed, to full precision, whatever the label
// shows: through a refused Calculate!, a Save As, a Select of the same chemical and a reopen.
TEST_F(BoxGasWindows, BoxRecordKeepsTheComputedConcentrationThroughRefusalSaveAndOpen) {
  Chemicals({"Toluene"}, "Box Model");
  BoxRecord(1, "1000", "2", "100", "10");
  BoxForm form;
  form.Activate();
  form.CalculateClick();
  ASSERT_TRUE(frame::IsNumeric(core::BoxRecordOf(1).Concentration));
  // The engine's value, to more digits than the label's four.
  const std::string computed = core::BoxRecordOf(1).Concentration;
  const double expected = frame::Val(computed);
  ASSERT_GT(std::fabs(expected - frame::Val(form.results_Label->text().toStdString())), 1e-9);
  EXPECT_NE(form.results_Label->text().toStdString(), core::BoxRecordOf(1).Concentration);

  const std::string path = (root / "site.box").string();
  dialogs.ChooseFile(path);
  form.MnuFileClick(4);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(core::BoxRecordOf(1).Concentration, computed);
  form.selectAvailChem = [](BoxForm&) {};
  form.MenuSelectClick(10);
  EXPECT_EQ(core::BoxRecordOf(1).Concentration, computed);

  // A refused Calculate! leaves the record as the last complete run left it.
  form.Data_TextBox[0]->setText("abc");
  messages.Answer(platform::vbOK);
  form.CalculateClick();
  EXPECT_EQ(messages.Last().prompt.rfind("Mean Annual Wind Speed input is not a numeric value!", 0), 0u);
  EXPECT_EQ(core::BoxRecordOf(1).Concentration, computed);

  core::Box() = core::BoxModelData{};
  BoxForm reopened;
  dialogs.ChooseFile(path);
  reopened.MnuFileClick(1);
  EXPECT_DOUBLE_EQ(frame::Val(core::BoxRecordOf(1).Concentration), expected);
}

// Data carried over into a calculated chemical by Select are an edit of it: Toluene loses its
// result in the record, the window and the saved file, and stays not calculated after Open, while
// Benzene, which the data came from, keeps its own.
TEST_F(BoxGasWindows, DataCarriedIntoACalculatedChemicalLeaveItNotCalculatedThroughSaveAndOpen) {
  Chemicals({"Toluene", "Benzene"}, "Box Model");
  BoxRecord(1, "1000", "2", "100", "10");
  BoxRecord(2, "500", "3", "50", "7");
  BoxForm form;
  form.Activate();
  std::string chosen;
  form.selectAvailChem = [&](BoxForm& f) { f.mainPanel->setTitle(QString::fromStdString(chosen)); };
  Air().CurrentModelState = 1;
  form.CalculateClick();
  chosen = "Benzene";
  form.MenuSelectClick(10);
  form.CalculateClick();
  ASSERT_TRUE(frame::IsNumeric(core::BoxRecordOf(1).Concentration));
  ASSERT_TRUE(frame::IsNumeric(core::BoxRecordOf(2).Concentration));
  const std::string benzene = core::BoxRecordOf(2).Concentration;
  ASSERT_EQ(Air().CurrentModelState, 2);

  messages.Answer(platform::vbOK);
  form.MenuSpecialClick(10);  // Use Same Model Parameters, explained
  chosen = "Toluene";
  form.MenuSelectClick(10);
  EXPECT_EQ(core::BoxRecordOf(1).BoxWidth, "50");  // carried from Benzene
  EXPECT_EQ(core::BoxRecordOf(1).Concentration, "");
  EXPECT_EQ(form.results_Label->text().toStdString(), "");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form.mnuFile(3)->isEnabled());
  const std::size_t boxes = messages.Boxes().size();
  messages.Answer(platform::vbOK);
  form.MenuResultsClick(10);
  EXPECT_EQ(messages.Boxes().size(), boxes + 1) << "Graph refuses Toluene";
  EXPECT_TRUE(processes.Starts().empty());

  const std::string path = (root / "carried.box").string();
  dialogs.ChooseFile(path);
  form.MnuFileClick(4);
  ASSERT_TRUE(fs::exists(path));
  core::Box() = core::BoxModelData{};
  BoxForm reopened;
  dialogs.ChooseFile(path);
  reopened.MnuFileClick(1);
  ASSERT_TRUE(messages.Boxes().size() == boxes + 1) << messages.Last().prompt;
  EXPECT_EQ(core::BoxRecordOf(1).Concentration, "");
  EXPECT_EQ(core::BoxRecordOf(1).BoxWidth, "50");
  EXPECT_EQ(frame::Val(core::BoxRecordOf(2).Concentration), frame::Val(benzene));
}

// Both chemicals calculated with data of their own, saved and opened again, the carry-over off. Save
// right after Open writes the bytes that were opened. Choosing Benzene, Toluene, Benzene, Toluene
// marks the model changed (Save off until Calculate!) but alters nothing: each chemical keeps its
// inputs and result, and Calculate! and Save write the opened bytes again.
TEST_F(BoxGasWindows, AChemicalSwitchAfterOpenAltersNoValue) {
  Chemicals({"Toluene", "Benzene"}, "Box Model");
  BoxRecord(1, "1000", "2", "100", "10");
  BoxRecord(2, "500", "3", "50", "7");
  auto form = std::make_unique<BoxForm>();
  form->Activate();
  std::string chosen;
  auto select = [&](BoxForm& f, const char* name) {
    chosen = name;
    f.selectAvailChem = [&](BoxForm& g) { g.mainPanel->setTitle(QString::fromStdString(chosen)); };
    f.MenuSelectClick(10);
  };
  Air().CurrentModelState = 1;
  form->CalculateClick();
  select(*form, "Benzene");
  form->CalculateClick();
  select(*form, "Toluene");
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  const std::string path = (root / "two.box").string();
  dialogs.ChooseFile(path);
  form->MnuFileClick(4);
  ASSERT_TRUE(fs::exists(path));
  auto bytes = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string saved = bytes();
  form.reset();
  core::Box() = core::BoxModelData{};
  form = std::make_unique<BoxForm>();
  dialogs.ChooseFile(path);
  form->MnuFileClick(1);
  ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  ASSERT_EQ(Air().CurrentModelState, 0);
  ASSERT_FALSE(form->menuSpecial(10)->isChecked());
  form->MnuFileClick(3);
  EXPECT_EQ(bytes(), saved) << "Save right after Open";
  const std::string toluene = core::BoxRecordOf(1).Concentration;
  const std::string benzene = core::BoxRecordOf(2).Concentration;
  ASSERT_TRUE(frame::IsNumeric(toluene));
  ASSERT_TRUE(frame::IsNumeric(benzene));

  for (const char* name : {"Benzene", "Toluene", "Benzene", "Toluene"}) select(*form, name);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form->mnuFile(3)->isEnabled());
  EXPECT_EQ(core::BoxRecordOf(1).BoxWidth, "100");
  EXPECT_EQ(core::BoxRecordOf(2).BoxWidth, "50");
  EXPECT_EQ(core::BoxRecordOf(1).Concentration, toluene);
  EXPECT_EQ(core::BoxRecordOf(2).Concentration, benzene);
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  form->MnuFileClick(3);
  EXPECT_EQ(bytes(), saved);
}

TEST_F(BoxGasWindows, BoxMarkedInputsAreReadOnlyAndModeFollowsThem) {
  Chemicals({"Toluene"}, "Box Model");
  BoxRecord(1, "1000", Marker("2", 1), "100", "10");
  BoxForm form;
  form.Activate();
  EXPECT_EQ(form.MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(form.Data_TextBox[0]->styleSheet().toStdString(), "color: red");
  const QString before = form.Data_TextBox[0]->text();
  Type(form.Data_TextBox[0], "5");
  EXPECT_EQ(form.Data_TextBox[0]->text(), before);
  messages.Answer(platform::vbOK);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.ModelPanel[2], &click);  // unmarked: no message
  EXPECT_TRUE(messages.Boxes().empty());
  QApplication::sendEvent(form.Data_TextBox[0], &click);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Read Only");
  EXPECT_EQ(messages.Last().prompt.substr(0, 63), "Monte Carlo selected values in the wind velocity input box are ");
  // A user-defined rate holding "Monte" but no "|" shows empty.
  core::BoxRecordOf(1).EmissionRate = "Monte Carlo";
  form.DisplayBoxChemical(1);
  EXPECT_EQ(form.Emission_TextBox->text().toStdString(), "");
}

TEST_F(BoxGasWindows, BoxGenerateStoresTheStrippedInputsAndShowsTheMonteCarloWindow) {
  Chemicals({"Toluene"}, "Box Model");
  BoxRecord(1, "1000", Marker("2", 1), "100", "10");
  BoxForm form;
  form.Activate();
  bool shown = false;
  std::string stored;
  form.monteCarloShow = [&](const frame::MonteCarloWindowSetup& setup) {
    shown = true;
    stored = core::BoxRecordOf(1).WindSpeed;
    EXPECT_NE(setup.Caption.find("Box Model"), std::string::npos);
  };
  form.MenuMonteClick(10);
  EXPECT_TRUE(shown);
  EXPECT_EQ(stored, "2");
  EXPECT_EQ(frame::MonteCarlo().MonteCarloModeText, "monte carlo");
  // Nothing generated: the box shows its base value and the mode changed, so the inputs count as changed.
  EXPECT_EQ(form.MonteCarloElastic->text().toStdString(), "Regular");
  EXPECT_EQ(Air().CurrentModelState, 1);

  // Invalid inputs open no Monte Carlo window, and a calculated model stays calculated.
  shown = false;
  form.Emission_TextBox->setText("");
  form.Data_TextBox[0]->setText(QString::fromStdString(Marker("2", 1)));
  form.UpdateBoxMode();
  ASSERT_EQ(form.MonteCarloElastic->text().toStdString(), "Monte Carlo");
  Air().CurrentModelState = 2;
  form.mnuFile(3)->setEnabled(true);
  frame::MonteCarlo().MonteCarloModeText = "regular";  // left so by another window
  messages.Answer(platform::vbOK);
  form.MenuMonteClick(10);
  EXPECT_FALSE(shown);
  EXPECT_EQ(messages.Last().prompt.substr(0, 23), "Emission Rate is empty!");
  EXPECT_EQ(Air().CurrentModelState, 2);
  EXPECT_TRUE(form.mnuFile(3)->isEnabled());
}

// An emission model's Monte Carlo result of 20 terms (21 iterations) fixes the term count of the
// Monte Carlo window: its "Number of Terms" column is locked and proposes 20.
TEST_F(BoxGasWindows, EmissionTermCountReachesTheMonteCarloWindow) {
  Chemicals({"Toluene"}, "Box Model");
  BoxRecord(1, "Monte Carlo", "2", "100", "10");
  core::BoxRecordOf(1).Source = {-1, "Monte Carlo", 21, 1, "site.frm", "Farmers"};
  Air().CurrentConcentrationModel = "Box Model";
  BoxForm form;
  form.Activate();
  bool shown = false;
  bool locked = false;
  std::string proposed;
  form.monteCarloShow = [&](const frame::MonteCarloWindowSetup& setup) {
    frame::MonteCarloForm window;
    window.ApplySetup(setup);
    window.show();
    shown = true;
    locked = window.InputTG()->Column(5).locked;
    // The user picks the first variable: its row gets the imposed count.
    ASSERT_FALSE(setup.Variables.empty());
    platform::DataGrid* grid = window.InputTG();
    grid->SetCurrentCell(1, 0);
    grid->model()->setData(grid->model()->index(0, 0), QString::fromStdString(setup.Variables.front()), Qt::EditRole);
    proposed = window.InputTDBData.Get(1, 6);
  };
  form.MenuMonteClick(10);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(locked);
  EXPECT_EQ(proposed, " 20");
}

TEST_F(BoxGasWindows, BoxResultsNeedCurrentMonteCarloResults) {
  Chemicals({"Toluene"}, "Box Model");
  BoxRecord(1, "1000", "2", "100", "10");
  BoxForm form;
  form.Activate();
  messages.Answer(platform::vbOK);
  form.MenuResultsClick(20);
  EXPECT_EQ(messages.Last().prompt.substr(0, 27), "No Monte Carlo Input Data! ");

  MonteCarloStore& store = core::BoxMonteCarloStore();
  store.Iterations = 3;
  store.Samples.ReDim(1, 2, 1);
  store.Samples(1, 1, 1) = 2;
  store.Samples(1, 2, 1) = 4;
  core::BoxRecordOf(1).WindSpeed = Marker("2", 1);
  form.DisplayBoxChemical(1);
  messages.Answer(platform::vbOK);
  form.MenuResultsClick(20);
  EXPECT_EQ(messages.Last().prompt.substr(0, 28), "No Monte Carlo Output Data! ");

  // Save in Monte Carlo mode before a calculation is refused.
  form.UpdateBoxMode();
  messages.Answer(platform::vbOK);
  form.MnuFileClick(3);
  EXPECT_EQ(messages.Last().title, "Error information");

  form.CalculateClick();
  EXPECT_EQ(form.results_Label->text().toStdString(), "Monte Carlo");
  EXPECT_NE(core::Box().BoxTermConcentrations(2, 1), 0.0);
  core::Box().BoxSamplesChanged = true;
  messages.Answer(platform::vbOK);
  form.MenuResultsClick(10);
  EXPECT_EQ(messages.Last().title, "Monte Carlo Simulation Changed");
  core::Box().BoxSamplesChanged = false;
  const size_t before = messages.Boxes().size();
  form.MenuResultsClick(20);
  EXPECT_EQ(messages.Boxes().size(), before);
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{PlotFile()});
  const std::vector<std::string> lines = frame::TextFileReader(PlotFile()).Lines();
  EXPECT_EQ(lines[3], "Box Model Concentrations");
}

TEST_F(BoxGasWindows, BoxSpecialShowsCarryoverOnlyWhenSwitchedOn) {
  Chemicals({"Toluene", "Benzene"}, "Box Model");
  BoxForm form;
  form.Activate();
  EXPECT_TRUE(form.menuSpecial(10)->isEnabled());
  messages.Answer(platform::vbOK);
  form.menuSpecial(10)->trigger();
  EXPECT_TRUE(form.UseSameModelParameters());
  EXPECT_EQ(messages.Last().title, "Carryover Data");
  form.menuSpecial(10)->trigger();
  EXPECT_FALSE(form.UseSameModelParameters());
  EXPECT_EQ(messages.Boxes().size(), 1u);
}

TEST_F(BoxGasWindows, BoxSelectCarriesParametersOnlyToAnotherChemical) {
  Chemicals({"Toluene", "Benzene"}, "Box Model");
  BoxRecord(1, "1000", "3", "50", "7");
  BoxRecord(2, "500", "2", "100", "10");
  BoxForm form;
  form.Activate();
  messages.Answer(platform::vbOK);
  form.MenuSpecialClick(10);
  std::string chosen = "Toluene";
  form.selectAvailChem = [&](BoxForm& f) {
    EXPECT_EQ(Air().CurrentChemicalNumber, 1);
    f.mainPanel->setTitle(QString::fromStdString(chosen));
  };
  form.MenuSelectClick(10);  // the same chemical: nothing copied, nothing changed
  EXPECT_EQ(Air().CurrentModelState, 0);
  chosen = "Benzene";
  form.MenuSelectClick(10);
  EXPECT_EQ(form.mainPanel->title().toStdString(), "Benzene");
  EXPECT_EQ(form.Data_TextBox[0]->text().toStdString(), "3");
  EXPECT_EQ(form.Data_TextBox[2]->text().toStdString(), "7");
  EXPECT_EQ(form.Emission_TextBox->text().toStdString(), "500");
  EXPECT_EQ(Air().CurrentModelState, 1);
}

// Select of another chemical with the carry-over on, over a store of one Monte Carlo variable: a
// source marker beyond the store is reported as the run-time error it is, a target whose emission
// variable is taken with no free one is the carry-over refusal; either way the target chemical
// keeps its data and its result.
TEST_F(BoxGasWindows, CarryOverRefusalsOfASelectLeaveTheTargetAsItWas) {
  struct Case {
    const char* name;
    std::string sourceHeight;  // Toluene's mixing height
    std::string targetEmission;
    const char* title;
    const char* prompt;
  };
  const Case cases[] = {
      {"marker beyond the store", Marker("15", 5), "500", "Error Information", "Subscript out of range"},
      {"no free number", "15", Marker("500", 1), "Carryover Data", "every Monte Carlo variable number is taken."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Box() = core::BoxModelData{};
    Chemicals({"Toluene", "Benzene"}, "Box Model");
    BoxRecord(1, "1000", Marker("2", 1), "50", c.sourceHeight);
    BoxRecord(2, c.targetEmission, "2", "100", "10");
    core::BoxRecordOf(2).Concentration = "0.25";
    MonteCarloStore& store = core::BoxMonteCarloStore();
    store.Counts = {1, 1};
    store.Iterations = 3;
    store.InputRows.ReDim(1, 2);
    store.StatisticsRows.ReDim(1, 2);
    store.Samples.ReDim(1, 2, 2);
    for (int t = 1; t <= 2; ++t) store.Samples(1, t, 1) = 2.0 + t, store.Samples(1, t, 2) = 5.0 + t;
    const core::BoxRecord before = core::BoxRecordOf(2);
    BoxForm form;
    form.Activate();
    messages.Answer(platform::vbOK);
    form.MenuSpecialClick(10);  // the carry-over's explanation
    messages.Clear();
    form.selectAvailChem = [](BoxForm& f) { f.mainPanel->setTitle(QStringLiteral("Benzene")); };
    messages.Answer(platform::vbOK);
    form.MenuSelectClick(10);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_NE(messages.Last().prompt.find(c.prompt), std::string::npos) << messages.Last().prompt;
    if (std::string(c.title) == "Carryover Data") {
      EXPECT_EQ(messages.Last().title, c.title);
    } else {
      EXPECT_EQ(messages.Last().prompt.find("every Monte Carlo variable number"), std::string::npos);
      EXPECT_NE(messages.Last().prompt.find("9"), std::string::npos) << messages.Last().prompt;
    }
    const core::BoxRecord& after = core::BoxRecordOf(2);
    EXPECT_EQ(after.EmissionRate, before.EmissionRate);
    EXPECT_EQ(after.WindSpeed, before.WindSpeed);
    EXPECT_EQ(after.BoxWidth, before.BoxWidth);
    EXPECT_EQ(after.MixingHeight, before.MixingHeight);
    EXPECT_EQ(after.Concentration, "0.25");
    for (int t = 1; t <= 2; ++t) EXPECT_EQ(store.Samples(1, t, 2), 5.0 + t);
    EXPECT_EQ(form.mainPanel->title().toStdString(), "Benzene");
    Air().CurrentModelState = 0;
  }
}

class LandGemWindow : public BoxGasWindows {
 protected:
  void SetUp() override {
    BoxGasWindows::SetUp();
    Air().SelectedChemicals = {testing::Chemical(kLandfillChemical)};
    Air().ChemicalCount = 1;
    Air().ChemicalKind = 2;
    Air().CurrentEmissionModel = "LandGem";
  }
};

// "1E12" has the length of "1990", but its row count is beyond 16 bits: refused, nothing computed.
TEST_F(LandGemWindow, CurrentYearTooFarFromTheOpeningIsRefused) {
  Air().NewModelFlag = 1;
  LandGemForm form;
  form.Activate();
  form.Text3[10]->setText("1990");
  form.Text3[11]->setText("1E12");
  messages.Answer(platform::vbOK);
  form.CheckLandfillYears();
  EXPECT_EQ(messages.Last().prompt, "Input Current Year is too far from Year Opened!\rPlease input a proper data.");
  EXPECT_EQ(form.AcceptanceRateStore.RowCount(), 1);
  for (int i = 6; i <= 9; ++i) form.Text3[static_cast<size_t>(i)]->setText("1");
  form.AcceptanceRateStore.Set(1, 3, "5");
  Air().CurrentModelState = 1;
  messages.Answer(platform::vbOK);
  form.CalculateClick();
  EXPECT_EQ(messages.Last().prompt.rfind("Input Current Year is too far from Year Opened!", 0), 0u);
  EXPECT_EQ(core::LandGem().LandGemData.EmissionText, "");
  EXPECT_EQ(Air().CurrentModelState, 1);
}

TEST_F(LandGemWindow, NewModelStartsEmptyInTheKnownCaseAndComputesARegularRun) {
  Air().NewModelFlag = 1;
  LandGemForm form;
  form.Activate();
  EXPECT_TRUE(form.optAcceptance[0]->isChecked());
  EXPECT_EQ(form.AcceptanceRateStore.RowCount(), 1);
  EXPECT_EQ(Air().NewModelFlag, 0);
  EXPECT_EQ(form.Text3Units[6]->text().toStdString(), "cm\u00b3/mg");
  form.Text3[6]->setText("170");
  form.Text3[7]->setText(".05");
  form.Text3[8]->setText("4000");
  form.Text3[9]->setText("1000000");
  form.Text3[10]->setText("1990");
  form.Text3[11]->setText("1992");
  form.CheckLandfillYears();
  ASSERT_EQ(form.AcceptanceRateStore.RowCount(), 3);
  EXPECT_EQ(form.AcceptanceRateStore.Get(3, 1), "2");
  EXPECT_EQ(form.AcceptanceRateStore.Get(3, 2), "1992");

  messages.Answer(platform::vbOK);
  form.CalculateClick();  // the acceptance rows are empty
  EXPECT_EQ(messages.Last().prompt, "No input data has been given. Please type in a valid input data.");
  EXPECT_EQ(form.results_Label->text().toStdString(), "");
  for (int r = 1; r <= 3; ++r) form.AcceptanceRateStore.Set(r, 3, "5000");
  form.CalculateClick();
  const std::string& text = core::LandGem().LandGemData.EmissionText;
  EXPECT_TRUE(frame::IsNumeric(text)) << text;
  // By hand, kg/yr: 2 k Lo CNMOC 3.6e-12 x 5000 (e^-0.1 + e^-0.05 + 1), the 1990 refuse the oldest.
  EXPECT_NEAR(frame::Val(text), 0.003495825815264888, 1e-15);
  EXPECT_EQ(form.results_Label->text().toStdString(), frame::FormatByMagnitude(text));
  EXPECT_FALSE(form.menuResults(10)->isEnabled());
  messages.Answer(platform::vbOK);
  form.MnuMonteClick(20);
  EXPECT_EQ(messages.Last().title, "No Monte Carlo Simulation");

  // The other case empties the boxes and the grid.
  form.optAcceptance[1]->click();
  EXPECT_TRUE(form.Text3[6]->text().isEmpty());
  EXPECT_EQ(form.AcceptanceRateStore.RowCount(), 1);
}

// File > Save As from the window and File > Open into a new window give back the inputs, the
// sampled cell and the computed emission.
TEST_F(LandGemWindow, SaveAsAndOpenGiveBackTheLandfill) {
  core::LandGemInputs& d = core::LandGem().LandGemData;
  d.KnownRate = true;
  d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990", d.CurrentYear = "1991";
  d.AcceptanceRates = {"", "5000", "6000"};
  Air().LoadingData = true;
  const std::string path = (root / "site.gem").string();
  std::string emission;
  {
    LandGemForm form;
    form.Activate();
    Air().CurrentModelState = 1;
    form.CalculateClick();
    ASSERT_EQ(Air().CurrentModelState, 2);
    emission = d.EmissionText;
    ASSERT_TRUE(frame::IsNumeric(emission)) << emission;
    dialogs.ChooseFile(path);
    form.MnuFileClick(30);
    ASSERT_TRUE(fs::exists(path));
    Air().CurrentModelState = 0;
  }
  core::LandGem() = core::LandGemModelData{};
  frame::App().ChemicalDatabasePath = database;
  LandGemForm reopened;
  dialogs.ChooseFile(path);
  reopened.MnuFileClick(0);
  const core::LandGemInputs& e = core::LandGem().LandGemData;
  EXPECT_TRUE(e.KnownRate);
  EXPECT_EQ(e.Lo, "170");
  EXPECT_EQ(frame::Val(e.k), .05);
  EXPECT_EQ(e.CNMOC, "4000");
  EXPECT_EQ(e.YearOpened, "1990");
  EXPECT_EQ(e.CurrentYear, "1991");
  ASSERT_EQ(e.AcceptanceRates.size(), 3u);
  EXPECT_EQ(frame::Trim(e.AcceptanceRates[1]), "5000");
  EXPECT_EQ(frame::Trim(e.AcceptanceRates[2]), "6000");
  EXPECT_EQ(frame::Trim(e.EmissionText), frame::Trim(emission));
  EXPECT_EQ(reopened.results_Label->text().toStdString(), frame::FormatByMagnitude(emission));
}

TEST_F(LandGemWindow, FileDataShowsMarkersLocksYearsAndGeneratesOnTheCase) {
  core::LandGemInputs& d = core::LandGem().LandGemData;
  d.KnownRate = true;
  d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990", d.CurrentYear = "1991";
  d.AcceptanceRates = {"", "5000", Marker("6000", 1)};
  Air().LoadingData = true;
  LandGemForm form;
  form.Activate();
  EXPECT_EQ(form.AcceptanceRateStore.RowCount(), 2);
  EXPECT_FALSE(form.Text3[10]->isEnabled());
  EXPECT_EQ(form.MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_FALSE(Air().LoadingData);

  // A marked acceptance cell cannot be edited.
  form.AccptRateGrid->SetCurrentCell(2, 2);
  bool cancel = false;
  messages.Answer(platform::vbOK);
  emit form.AccptRateGrid->BeforeColEdit(2, &cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(messages.Last().prompt.substr(0, 56), "Monte Carlo selected values for Acceptance Rate (1991) a");
  EXPECT_EQ(form.AccptRateGrid->Row(), 1);

  // A Monte Carlo run on the marked cell, then its view in the text editor.
  MonteCarloStore& store = core::LandGemMonteCarloStore();
  store.Iterations = 3;
  store.Samples.ReDim(1, 2, 1);
  store.Samples(1, 1, 1) = 6000;
  store.Samples(1, 2, 1) = 7000;
  form.CalculateClick();
  EXPECT_EQ(form.results_Label->text().toStdString(), "Monte Carlo");
  EXPECT_TRUE(form.menuResults(20)->isEnabled());
  EXPECT_GT(core::LandGem().LandGemTermResults(2, 1), core::LandGem().LandGemTermResults(1, 1));
  form.MenuResultsClick(20);
  ASSERT_EQ(processes.Starts().size(), 1u);
  const std::vector<std::string> lines = frame::TextFileReader(PlotFile()).Lines();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Monte Carlo Emissions");

  std::string storedCell;
  form.monteCarloShow = [&](const frame::MonteCarloWindowSetup& setup) {
    storedCell = core::LandGem().LandGemData.AcceptanceRates[2];
    EXPECT_NE(setup.Caption.find("LandGem"), std::string::npos);
  };
  form.MnuMonteClick(10);
  EXPECT_EQ(storedCell, "6000");
  EXPECT_EQ(frame::MonteCarlo().MonteCarloChemicalSlot, 1);
}

// The carry-over of the model windows: no free Monte Carlo number is explained and nothing is
// copied; any other error during the copy is reported as the run-time error it is.
TEST_F(BoxGasWindows, CarryOverRefusalIsToldApartFromOtherErrors) {
  struct Case {
    const char* name;
    std::function<void()> copy;
    bool copied;
    const char* title;
    const char* prompt;
  } cases[] = {
      {"copied", [] {}, true, nullptr, nullptr},
      {"no free number", [] { throw NoFreeMonteCarloVariable(); }, false, "Carryover Data",
       "The model parameters cannot be copied to this chemical: every Monte Carlo variable number is taken.\r\r"
       "The chemical keeps its own parameters."},
      {"marker beyond the store", [] { throw frame::RuntimeError(frame::ErrSubscript); }, false, nullptr,
       "Subscript out of range"},
  };
  for (const Case& c : cases) {
    messages.Clear();
    if (c.prompt) messages.Answer(platform::vbOK);
    EXPECT_EQ(CopyModelParameters(c.copy), c.copied) << c.name;
    ASSERT_EQ(messages.Boxes().size(), c.prompt ? 1u : 0u) << c.name;
    if (!c.prompt) continue;
    if (c.title) {
      EXPECT_EQ(messages.Last().title, c.title);
      EXPECT_EQ(messages.Last().prompt, c.prompt);
    } else {
      EXPECT_NE(messages.Last().prompt.find(c.prompt), std::string::npos) << messages.Last().prompt;
      EXPECT_EQ(messages.Last().prompt.find("every Monte Carlo variable number"), std::string::npos);
    }
  }
}

class VolatilWindow : public BoxGasWindows {};

// A Monte Carlo run ended by an index error (a marker naming variable 5 of a one-variable store)
// is reported and is no calculation: the per-term results are not handed on as fresh.
TEST_F(VolatilWindow, RunEndedByAnIndexErrorIsReportedAndLeavesTheModelUncalculated) {
  Chemicals({"Toluene"}, "Volatilization");
  core::VolatilRecord& r = core::VolatilRecordOf(1);
  r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.WindSpeed = "300";
  r.AirTemperature = Marker("298", 5);
  MonteCarloStore& store = core::VolatilMonteCarloStore();
  store.Counts = {1, 1};
  store.Iterations = 4;
  store.Samples.ReDim(1, 3, 1);
  VolatilForm form;
  form.Activate();
  Air().CurrentModelState = 1;
  messages.Answer(platform::vbOK);
  form.CalculateClick();
  ASSERT_EQ(messages.Boxes().size(), 1u);  // the error, where it used to pass without a word
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form.mnuFile(20)->isEnabled());
  EXPECT_NE(form.HelpPanel->text().toStdString(), " Status: ready to look at results");
  EXPECT_NE(r.VolatilizationRate, "Monte Carlo");
}

class VolatilTwoChemicals : public VolatilWindow {
 protected:
  void SetUp() override {
    VolatilWindow::SetUp();
    Chemicals({"Toluene", "Benzene"}, "Volatilization");
    for (int n = 1; n <= 2; ++n) {
      core::VolatilRecord& r = core::VolatilRecordOf(n);
      r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.AirTemperature = "298", r.WindSpeed = "300";
    }
  }
  // The store after Generate with the given iterations; chemical c's wind 50 (t + 1) c cm/s.
  static void Generate(int iterations) {
    MonteCarloStore& store = core::VolatilMonteCarloStore();
    store.Counts = {1, 1};
    store.Iterations = iterations;
    store.InputRows.ReDim(1, 2);
    store.StatisticsRows.ReDim(1, 2);
    store.Samples.ReDim(1, iterations - 1, 2);
    for (int c = 1; c <= 2; ++c) {
      store.InputRows(1, c) = {"Wind Speed in Embient Air (Vw)", "300", "100", "800", "1",
                               frame::IntText(iterations - 1), "Uniform", true};
      store.StatisticsRows(1, c).VariableName = "Wind Speed in Embient Air (Vw)";
      store.StatisticsRows(1, c).HasResults = true;
      store.StatisticsRows(1, c).Choice = "Variants";
      for (int t = 1; t < iterations; ++t) store.Samples(1, t, c) = c == 1 ? 100.0 * t : 150.0 * t;
    }
  }
  void Select(VolatilForm& form, const char* name) {
    form.selectChemical = [name](const std::string&) { return std::string(name); };
    form.MenuSelectClick(10);
  }
  // File > Save As, the window closed, the model forgotten, a new window and File > Open.
  std::unique_ptr<VolatilForm> SaveCloseAndReopen(std::unique_ptr<VolatilForm> form) {
    const std::string path = (root / "pond.vol").string();
    dialogs.ChooseFile(path);
    form->MnuFileClick(30);
    EXPECT_TRUE(fs::exists(path));
    form.reset();
    core::Volatil() = core::VolatilModelData{};
    core::VolatilMonteCarloStore() = MonteCarloStore{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    auto reopened = std::make_unique<VolatilForm>();
    dialogs.ChooseFile(path);
    reopened->MnuFileClick(0);
    return reopened;
  }
};

// Toluene calculated over 3 terms; Generate gives 5 and Benzene is calculated: Toluene's terms are
// gone, which one message says; Toluene reads not calculated in the window, the record, the file
// and after Open, passes no emission on, and Graph refuses it.
TEST_F(VolatilTwoChemicals, AnotherTermCountClearsTheFirstChemicalThroughSaveAndOpen) {
  for (int n = 1; n <= 2; ++n) core::VolatilRecordOf(n).WindSpeed = Marker("300", 1);
  Generate(4);
  auto form = std::make_unique<VolatilForm>();
  form->Activate();
  Air().CurrentModelState = 1;
  form->CalculateClick();
  ASSERT_EQ(core::VolatilRecordOf(1).VolatilizationRate, "Monte Carlo");
  EXPECT_NEAR(core::Volatil().VolatilTermResults(1, 1), 7.398e-5, 1e-8);

  Generate(6);
  Select(*form, "Benzene");
  messages.Answer(platform::vbOK);
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().prompt,
            "The Monte Carlo results of\r  Toluene\rwere made with another number of terms and have been "
            "cleared.\r\rPlease calculate them again.");
  EXPECT_EQ(core::VolatilRecordOf(1).VolatilizationRate, "");
  EXPECT_EQ(core::VolatilRecordOf(2).VolatilizationRate, "Monte Carlo");

  form = SaveCloseAndReopen(std::move(form));
  EXPECT_EQ(core::VolatilRecordOf(1).VolatilizationRate, "");
  EXPECT_EQ(core::VolatilRecordOf(2).VolatilizationRate, "Monte Carlo");
  EXPECT_EQ(core::VolatilRecordOf(1).WindSpeed, Marker("300", 1));
  EXPECT_EQ(form->mainPanel->title().toStdString(), "Toluene");
  EXPECT_EQ(form->lblResult[0]->text().toStdString(), "");
  messages.Answer(platform::vbOK);
  form->MenuResultsClick(10);
  EXPECT_EQ(messages.Last().prompt, "Toluene has not been calculated.\r\rPlease select Calculation first.");
  EXPECT_TRUE(processes.Starts().empty());
}

// Toluene calculated, its temperature edited, Benzene selected and calculated: Toluene is not
// calculated (no rate in the window, the record or the file) and Graph refuses it.
TEST_F(VolatilTwoChemicals, EditOfACalculatedChemicalThenAnotherCalculateLeavesItNotCalculated) {
  auto form = std::make_unique<VolatilForm>();
  form->Activate();
  Air().CurrentModelState = 1;
  form->CalculateClick();
  ASSERT_FALSE(core::VolatilRecordOf(1).VolatilizationRate.empty());
  ASSERT_FALSE(form->lblResult[0]->text().isEmpty());
  form->txtParams[2]->clear();
  Type(form->txtParams[2], "299");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_EQ(form->lblResult[0]->text().toStdString(), "");
  EXPECT_EQ(form->HelpPanel->text().toStdString(), " You can change chemical from menu Select.");
  Select(*form, "Benzene");
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  Select(*form, "Toluene");
  EXPECT_EQ(core::VolatilRecordOf(1).AirTemperature, "299");
  EXPECT_EQ(core::VolatilRecordOf(1).VolatilizationRate, "");
  Air().CurrentModelState = 2;
  messages.Answer(platform::vbOK);
  form->MenuResultsClick(10);
  EXPECT_EQ(messages.Last().prompt, "Toluene has not been calculated.\r\rPlease select Calculation first.");

  form = SaveCloseAndReopen(std::move(form));
  EXPECT_EQ(core::VolatilRecordOf(1).VolatilizationRate, "");
  EXPECT_FALSE(core::VolatilRecordOf(2).VolatilizationRate.empty());
}

// Both chemicals calculated, Benzene with an air temperature of its own, saved and opened again, the
// carry-over off. Choosing Benzene, Toluene, Benzene, Toluene marks the model changed (Save off until
// Calculate!) but alters nothing: each chemical keeps its inputs and rate, and Calculate! and Save
// write the bytes that were opened.
TEST_F(VolatilTwoChemicals, AChemicalSwitchAfterOpenAltersNoValue) {
  core::VolatilRecordOf(2).AirTemperature = "280";
  core::Volatil().UseSameParameters = false;
  auto form = std::make_unique<VolatilForm>();
  form->Activate();
  Air().CurrentModelState = 1;
  form->CalculateClick();
  Select(*form, "Benzene");
  form->CalculateClick();
  Select(*form, "Toluene");
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  form = SaveCloseAndReopen(std::move(form));
  const std::string path = (root / "pond.vol").string();
  auto bytes = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string saved = bytes();
  ASSERT_FALSE(form->menuSpecial(10)->isChecked());
  ASSERT_EQ(Air().CurrentModelState, 0);
  const std::string toluene = core::VolatilRecordOf(1).VolatilizationRate;
  const std::string benzene = core::VolatilRecordOf(2).VolatilizationRate;
  ASSERT_TRUE(frame::IsNumeric(toluene));
  ASSERT_TRUE(frame::IsNumeric(benzene));

  for (const char* name : {"Benzene", "Toluene", "Benzene", "Toluene"}) Select(*form, name);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form->mnuFile(20)->isEnabled());
  EXPECT_EQ(core::VolatilRecordOf(1).AirTemperature, "298");
  EXPECT_EQ(core::VolatilRecordOf(2).AirTemperature, "280");
  EXPECT_EQ(core::VolatilRecordOf(1).VolatilizationRate, toluene);
  EXPECT_EQ(core::VolatilRecordOf(2).VolatilizationRate, benzene);
  EXPECT_FALSE(form->lblResult[0]->text().isEmpty());
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  form->MnuFileClick(20);
  EXPECT_EQ(bytes(), saved);
}

// Both chemicals calculated, Benzene with an air temperature of its own, the carry-over off. Switched
// on at Toluene, Benzene selected: Toluene's air temperature and wind reach Benzene, whose rate goes
// and the model is changed, and so it stays through Save As and Open, while Toluene keeps its rate.
TEST_F(VolatilTwoChemicals, DataCarriedIntoACalculatedChemicalLeaveItNotCalculatedThroughSaveAndOpen) {
  core::VolatilRecordOf(2).AirTemperature = "280";
  core::Volatil().UseSameParameters = false;
  auto form = std::make_unique<VolatilForm>();
  form->Activate();
  ASSERT_FALSE(form->menuSpecial(10)->isChecked());
  Air().CurrentModelState = 1;
  form->CalculateClick();
  Select(*form, "Benzene");
  form->CalculateClick();
  const std::string toluene = core::VolatilRecordOf(1).VolatilizationRate;
  ASSERT_TRUE(frame::IsNumeric(toluene));
  ASSERT_TRUE(frame::IsNumeric(core::VolatilRecordOf(2).VolatilizationRate));
  Select(*form, "Toluene");
  EXPECT_EQ(core::VolatilRecordOf(2).AirTemperature, "280");
  Air().CurrentModelState = 2;

  messages.Answer(platform::vbOK);  // "Carryover Data", explained
  form->MenuSpecialClick(10);
  Select(*form, "Benzene");
  EXPECT_EQ(core::VolatilRecordOf(2).AirTemperature, "298");  // carried from Toluene
  EXPECT_EQ(core::VolatilRecordOf(2).VolatilizationRate, "");
  EXPECT_EQ(form->lblResult[0]->text().toStdString(), "");
  EXPECT_EQ(core::VolatilRecordOf(1).VolatilizationRate, toluene);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form->mnuFile(20)->isEnabled());

  form = SaveCloseAndReopen(std::move(form));
  EXPECT_EQ(core::VolatilRecordOf(2).AirTemperature, "298");
  EXPECT_EQ(core::VolatilRecordOf(2).VolatilizationRate, "");
  EXPECT_EQ(frame::Val(core::VolatilRecordOf(1).VolatilizationRate), frame::Val(toluene));
  Select(*form, "Benzene");
  EXPECT_EQ(form->lblResult[0]->text().toStdString(), "");
  const std::size_t boxes = messages.Boxes().size();
  messages.Answer(platform::vbOK);
  form->MenuResultsClick(10);
  EXPECT_EQ(messages.Boxes().size(), boxes + 1) << "Graph refuses Benzene";
  EXPECT_TRUE(processes.Starts().empty());
}

// A run ended by a sampled wind speed beyond the film coefficients' bound: the status line shows
// the window's hint again and no old rate stands beside the marked input.
TEST_F(VolatilTwoChemicals, EndedRunLeavesTheHintAndNoOldRate) {
  VolatilForm form;
  form.Activate();
  Air().CurrentModelState = 1;
  form.CalculateClick();
  ASSERT_EQ(form.HelpPanel->text().toStdString(), " Status: ready to look at results");
  MonteCarloStore& store = core::VolatilMonteCarloStore();
  Generate(4);
  store.Samples(1, 1, 1) = 300, store.Samples(1, 2, 1) = 5000, store.Samples(1, 3, 1) = 400;
  core::VolatilRecordOf(1).WindSpeed = Marker("300", 1);
  form.DisplayVolatilData(1);
  messages.Answer(platform::vbOK);
  form.CalculateClick();
  EXPECT_NE(messages.Last().prompt.find("Wind Speed 5000 cm/s of term 2 is above 3578.17752273009 cm/s"),
            std::string::npos);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form.mnuFile(20)->isEnabled());
  EXPECT_EQ(form.HelpPanel->text().toStdString(), " You can change chemical from menu Select.");
  EXPECT_EQ(form.lblResult[0]->text().toStdString(), "");
}

TEST_F(VolatilWindow, CalculateSelectAndResults) {
  Chemicals({"Toluene", "Benzene"}, "Volatilization");
  for (int n = 1; n <= 2; ++n) {
    core::VolatilRecord& r = core::VolatilRecordOf(n);
    r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.AirTemperature = "298", r.WindSpeed = "300";
  }
  core::VolatilRecordOf(2).AirTemperature = "280";
  VolatilForm form;
  form.Activate();
  EXPECT_EQ(form.mainPanel->title().toStdString(), "Toluene");
  EXPECT_TRUE(form.menuSelect(10)->isEnabled());
  EXPECT_FALSE(form.menuResults(10)->isEnabled());

  form.txtParams[2]->setText("0");
  messages.Answer(platform::vbOK);
  const QString help = form.HelpPanel->text();
  const int state = Air().CurrentModelState;
  const bool save = form.mnuFile(20)->isEnabled();
  form.CalculateClick();
  EXPECT_EQ(messages.Last().prompt, "Zero input data! \r\rPlease give appropriate values.");
  // A refused Calculate! leaves status line, state and Save as they were.
  EXPECT_EQ(form.HelpPanel->text(), help);
  EXPECT_EQ(Air().CurrentModelState, state);
  EXPECT_EQ(form.mnuFile(20)->isEnabled(), save);

  form.txtParams[2]->setText("298");
  form.CalculateClick();
  EXPECT_FALSE(core::VolatilRecordOf(1).VolatilizationRate.empty());
  EXPECT_EQ(form.lblResult[0]->text().toStdString(), frame::FormatByMagnitude(core::VolatilRecordOf(1).VolatilizationRate));

  Air().CurrentModelState = 1;
  messages.Answer(platform::vbOK);
  form.MenuResultsClick(20);
  EXPECT_EQ(messages.Last().title, "Error Information");
  Air().CurrentModelState = 2;
  form.MenuResultsClick(20);
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{PlotFile()});

  // Another chemical with the carry-over on takes the air temperature along.
  messages.Answer(platform::vbOK);
  form.menuSpecial(10)->trigger();
  form.selectChemical = [](const std::string& preset) {
    EXPECT_EQ(preset, "toluene");
    return std::string("Benzene");
  };
  form.MenuSelectClick(10);
  EXPECT_EQ(form.mainPanel->title().toStdString(), "Benzene");
  EXPECT_EQ(form.txtParams[2]->text().toStdString(), "298");
  EXPECT_EQ(Air().CurrentModelState, 1);

  // The program's picker, cancelled: the same chemical, nothing copied.
  form.selectChemical = nullptr;
  Air().CurrentModelState = 0;
  platform::testing::WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  form.MenuSelectClick(10);
  EXPECT_EQ(form.mainPanel->title().toStdString(), "Benzene");  // as the database names it
  EXPECT_EQ(Air().CurrentModelState, 0);
}

}  // namespace
}  // namespace air::ui::boxgas

namespace air::ui::boxgas {
namespace {

// A Monte Carlo landfill run with no generated term, or with a term whose emission comes out
// below zero, ends with a message and leaves the landfill not calculated: no "Monte Carlo"
// result, state 1, Save off.
TEST_F(LandGemWindow, MonteCarloRunWithoutTermsOrWithANegativeTermIsNoResult) {
  struct Case {
    const char* name;
    std::vector<double> draws;  // the 1991 acceptance rate per term; none: not generated
    const char* message;
  } cases[] = {
      {"no terms", {}, "There are no Monte Carlo terms to calculate.\r\rPlease generate the samples first (Monte Carlo > Generate)."},
      // 2 k Lo CNMOC 3.6e-12 (5000 exp(-k) - 60000) = -0.0135237 kg/yr
      {"negative term", {6000, -60000}, "The sampled NMOC Emission -0.0135236"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::LandGemInputs& d = core::LandGem().LandGemData;
    d = core::LandGemInputs{};
    d.KnownRate = true;
    d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990", d.CurrentYear = "1991";
    d.AcceptanceRates = {"", "5000", Marker("6000", 1)};
    MonteCarloStore& store = core::LandGemMonteCarloStore();
    store = MonteCarloStore{};
    store.Counts = {1, 1};
    store.Iterations = static_cast<int>(c.draws.size()) + 1;
    store.Samples.ReDim(1, static_cast<int>(c.draws.size()), 1);
    for (size_t t = 0; t < c.draws.size(); ++t) store.Samples(1, static_cast<int>(t) + 1, 1) = c.draws[t];
    Air().LoadingData = true;
    LandGemForm form;
    form.Activate();
    Air().CurrentModelState = 1;
    messages.Answer(platform::vbOK);
    form.CalculateClick();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().prompt.rfind(c.message, 0), 0u) << messages.Last().prompt;
    EXPECT_EQ(d.EmissionText, "");
    EXPECT_NE(form.results_Label->text().toStdString(), "Monte Carlo");
    EXPECT_EQ(Air().CurrentModelState, 1);
    EXPECT_FALSE(form.mnuFile(20)->isEnabled());
    messages.Clear();
  }
}

}  // namespace
}  // namespace air::ui::boxgas

namespace air::ui::boxgas {
namespace {

// A calculated landfill, then 9 typed into the 1991 cell of the acceptance-rate grid through its
// cell editor: the model is changed, the emission is gone (label, record) and Save is off, so no
// stale emission is saved or handed on.
TEST_F(LandGemWindow, AnAcceptanceRateCellEditLeavesTheLandfillNotCalculated) {
  core::LandGemInputs& d = core::LandGem().LandGemData;
  d.KnownRate = true;
  d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990", d.CurrentYear = "1991";
  d.AcceptanceRates = {"", "5000", "6000"};
  Air().LoadingData = true;
  LandGemForm form;
  form.Activate();
  Air().CurrentModelState = 1;
  form.CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_TRUE(frame::IsNumeric(d.EmissionText));
  platform::DataGrid* grid = form.AccptRateGrid;
  const int row = form.AcceptanceRateStore.RowHigh();  // 1991
  grid->SetCurrentCell(row, 2);
  ASSERT_TRUE(grid->model()->setData(grid->model()->index(row - form.AcceptanceRateStore.RowLow(), 2), "9", Qt::EditRole));
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(form.mnuFile(20)->isEnabled());
  EXPECT_EQ(d.EmissionText, "");
  EXPECT_EQ(form.results_Label->text().toStdString(), "");
}

}  // namespace
}  // namespace air::ui::boxgas
