// The indoor window driven offscreen: layout by source mode, record transfer, layer grids and
// markers, calculation with its state, results, chemical switch, Monte Carlo and printing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <cstdio>
#include <functional>

#include "air/core/indoor/indoor.h"
#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/SelectChemicalForm.h"
#include "air/ui/indoor/SoilTextureForm.h"
#include "air/ui/tests/ui_test.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/printer.h"

namespace air::ui {
namespace {

using testing::fs::path;

ChemicalProperties Benzene(const std::string& name = "Benzene") {
  ChemicalProperties c;
  c.ChemicalName = name;
  c.MolecularWeight = 78.11;
  c.VaporPressure = 95.19;
  c.Solubility = 1750;
  c.HenryCoefficient = 0.228;
  c.Koc = 62;
  c.AirDiffusion = 0.088;
  c.WaterDiffusion = 9.8e-6;
  c.HenryConstantRef = 0.00555;
  c.HenryReferenceTemperature = 298.15;
  c.NormalBoilingPoint = 353.24;
  c.CriticalTemperature = 562.16;
  c.VaporizationEnthalpy = 7342;
  return c;
}

class IndoorWindowTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    indoor::Indoor() = indoor::IndoorModelData{};
    Air().SelectedChemicals = {Benzene("Benzene"), Benzene("Toluene")};
    Air().ChemicalCount = 2;
    Air().CurrentConcentrationModel = kIndoorModelKey;
    Air().NewModelFlag = 1;
    indoor::IndoorRecords().resize(3);
    frame::App().TemporaryDataPath = (root / "tmp").string();
    testing::fs::create_directories(root / "tmp");
    frame::App().TextEditorPath = (config / "notepad").string();
    frame::App().GraphProgramCommand = (suite / "charvo" / "charvo").string();
  }
  void TearDown() override {
    window.reset();
    indoor::Indoor() = indoor::IndoorModelData{};
    UiTest::TearDown();
  }
  IndoorModelForm& Open() {
    window = std::make_unique<IndoorModelForm>();
    window->show();
    QApplication::processEvents();
    return *window;
  }
  void Fill(IndoorModelForm& w) {
    const std::map<int, const char*> values = {{0, "0.001"},  {1, "293.15"}, {3, "40"},    {4, "1.81e-4"},
                                               {10, "0.005"}, {11, "500"},   {12, "10"},   {13, "4000"},
                                               {14, "15"},    {15, "1000"},  {16, "1000"}, {17, "244"},
                                               {18, "0.25"}};
    for (const auto& [i, text] : values) w.txtParams(i)->setText(text);
    const char* layer[8] = {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"};
    for (int c = 1; c <= 8; ++c) w.SoilLayerData.Set(1, c, layer[c - 1]);
    w.grdSoilLayers()->Refresh();
  }
  std::string Status() const { return window->HelpPanel->text().toStdString(); }
  std::unique_ptr<IndoorModelForm> window;
};

TEST_F(IndoorWindowTest, NewModelLayoutAndSourceModes) {
  IndoorModelForm& w = Open();
  EXPECT_EQ(w.windowTitle().toStdString(), "Indoor Air Model ");
  EXPECT_EQ(w.MainCaption(), "Benzene");
  EXPECT_TRUE(w.OptContamination(0)->isChecked());
  EXPECT_TRUE(w.OptIntrusion(0)->isChecked());
  EXPECT_TRUE(w.OptSourceSolution(0)->isChecked());
  EXPECT_FALSE(w.Frame("FiniteSourceFrame")->isVisible());
  EXPECT_EQ(w.SoilLayerData.RowHigh(), 1);
  EXPECT_EQ(w.txtParams(2)->text().toStdString(), "1");
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());
  EXPECT_TRUE(w.menuSpecial(10)->isChecked());
  EXPECT_EQ(w.MonteCarloElastic->text().toStdString(), "Regular");
  EXPECT_EQ(w.lblParamUnit(1)->text().toStdString(), "\u00b0K");
  EXPECT_EQ(w.IndoorTab()->tabText(2).toStdString(), "Crack and &Building");
  EXPECT_FALSE(w.ChkCapillaryZone()->isEnabled());

  QTest::mouseClick(w.OptSourceSolution(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w.Frame("FiniteSourceFrame")->isVisible());
  QTest::mouseClick(w.OptContamination(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w.OptSourceSolution(0)->isChecked());
  EXPECT_FALSE(w.OptSourceSolution(1)->isEnabled());
  EXPECT_FALSE(w.Frame("FiniteSourceFrame")->isVisible());
  EXPECT_EQ(w.panelParams(0)->title().toStdString(), " Groundwater Concentration (Cw):");
  EXPECT_TRUE(w.ChkCapillaryZone()->isEnabled());
  QTest::mouseClick(w.ChkCapillaryZone(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(!w.Frame("CapillaryZoneFrame")->isHidden());
  QTest::mouseClick(w.OptIntrusion(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.IndoorTab()->tabText(2).toStdString(), "Foundation and &Building");
  EXPECT_TRUE(!w.panelParams(5)->isHidden());
  EXPECT_EQ(w.txtParams(9)->text().toStdString(), "1");
  EXPECT_EQ(w.WallLayerData.RowHigh(), 1);

  QTest::mouseClick(w.OptContamination(2), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.MainCaption(), "Chemical Mixture");
  EXPECT_TRUE(w.IndoorTab()->isTabVisible(3));
  EXPECT_FALSE(!w.Frame("CapillaryZoneFrame")->isHidden());
  EXPECT_FALSE(w.mnuMain(10)->isVisible());
  EXPECT_FALSE(w.mnuMain(30)->isVisible());
  EXPECT_EQ(w.ChemicalData.RowHigh(), 2);
  EXPECT_EQ(w.ChemicalData.Get(2, 2), "Toluene");
  EXPECT_EQ(w.grdResults()->Rows(), 14);
  EXPECT_EQ(w.grdResults()->TextMatrix(2, 1), "Toluene");
  EXPECT_EQ(w.grdResults()->TextMatrix(1, 0), " 1");
  QTest::mouseClick(w.OptContamination(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.MainCaption(), "Benzene");
  EXPECT_FALSE(w.IndoorTab()->isTabVisible(3));
  EXPECT_FALSE(w.ChkCapillaryZone()->isEnabled());
}

TEST_F(IndoorWindowTest, StoreAndDisplayKeepTheInactiveInputs) {
  IndoorModelForm& w = Open();
  Fill(w);
  w.StoreIndoorData(1);
  const indoor::IndoorRecord& r = indoor::IndoorRecords()[1];
  EXPECT_EQ(r.CrackArea, "500");
  EXPECT_EQ(r.SoilLayers[1].Texture, "Sand");

  // Permeable walls: the crack inputs stay in the record and come back with cracks.
  QTest::mouseClick(w.OptIntrusion(1), Qt::LeftButton, {}, QPoint(5, 5));
  w.txtParams(5)->setText("83");
  w.WallLayerData.Set(1, 2, ".3");
  w.StoreIndoorData(1);
  EXPECT_EQ(r.IntrusionType, 1);
  EXPECT_EQ(r.SoilGasFlowRate, "83");
  EXPECT_EQ(r.CrackArea, "500");
  indoor::IndoorRecords()[1].IntrusionType = 0;
  w.txtParams(11)->setText("");
  w.DisplayIndoorData(1);
  EXPECT_TRUE(w.OptIntrusion(0)->isChecked());
  EXPECT_EQ(w.txtParams(11)->text().toStdString(), frame::FormatByMagnitude("500"));

  // A mixture stores into record 1 only.
  indoor::IndoorRecords()[2].ChemicalName = "Toluene";
  indoor::IndoorRecords()[2].CrackArea = "toluene's";
  QTest::mouseClick(w.OptContamination(2), Qt::LeftButton, {}, QPoint(5, 5));
  w.ChemicalData.Set(1, 3, "10");
  w.ChemicalData.Set(2, 3, "20");
  w.txtParams(22)->setText("1e6");
  w.StoreIndoorData(2);
  EXPECT_EQ(r.SourceType, 2);
  EXPECT_EQ(r.ChemicalName, "Chemical Mixture");
  EXPECT_EQ(r.MixtureInitialConcentrations[2], "20");
  EXPECT_EQ(r.ContaminatedSoilVolume, "1e6");
  EXPECT_EQ(r.SystemTemperature, "293.15");  // carried over from box 1 into box 23
  EXPECT_EQ(indoor::IndoorRecords()[2].SourceType, 0);
}

TEST_F(IndoorWindowTest, LayerCountBoxResizesItsGrid) {
  IndoorModelForm& w = Open();
  Fill(w);
  QLineEdit* count = w.txtParams(2);
  count->setFocus();
  QApplication::processEvents();
  count->setText("3");
  w.txtParams(3)->setFocus();  // leaving the box commits the count
  QApplication::processEvents();
  ASSERT_EQ(w.SoilLayerData.RowHigh(), 3);
  EXPECT_EQ(w.SoilLayerData.Get(3, 1), "3");
  EXPECT_EQ(w.SoilLayerData.Get(1, 2), "Sand");
  EXPECT_EQ(w.grdSoilLayers()->model()->rowCount(), 3);

  count->setFocus();
  QApplication::processEvents();
  count->setText("0");
  messages.Answer(platform::vbOK);
  w.txtParams(3)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(messages.Last().prompt, "Input data is equal to zero! ");
  EXPECT_EQ(count->text().toStdString(), "3");
  EXPECT_EQ(w.SoilLayerData.RowHigh(), 3);
}

TEST_F(IndoorWindowTest, MarkersAreReadOnlyAndSetTheMode) {
  IndoorModelForm& w = Open();
  Fill(w);
  const std::string marker = "Monte Carlo          |.375:1";
  w.SoilLayerData.Set(1, 3, marker);
  w.txtParams(15)->setText("Monte Carlo          |1000:2");
  EXPECT_TRUE(w.txtParams(15)->isReadOnly());
  w.UpdateIndoorMode();
  EXPECT_EQ(w.MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_TRUE(w.menuResults(10)->isEnabled());

  // A texture change and a porosity edit in the marked row are refused.
  w.grdSoilLayers()->SetCurrentCell(1, 1);
  bool cancel = false;
  messages.Answer(platform::vbOK);
  emit w.grdSoilLayers()->BeforeColEdit(1, &cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(messages.Last().title, "Read Only");
  EXPECT_EQ(messages.Last().prompt.rfind("A property of the soil layer is selected to do Monte Carlo analysis.You cannot", 0),
            0u);
  cancel = false;
  messages.Answer(platform::vbOK);
  emit w.grdSoilLayers()->BeforeColEdit(2, &cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(messages.Last().prompt.rfind("Monte Carlo selected value for Soil Porosity is read only.", 0), 0u);

  // A source-type click puts every active marker back to its base value.
  QTest::mouseClick(w.OptContamination(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.SoilLayerData.Get(1, 3), ".375");
  EXPECT_EQ(w.txtParams(15)->text().toStdString(), "1000");
  EXPECT_EQ(w.MonteCarloElastic->text().toStdString(), "Regular");
  EXPECT_FALSE(w.menuResults(10)->isEnabled());
  EXPECT_EQ(Air().CurrentModelState, 1);
}

TEST_F(IndoorWindowTest, TextureChoiceFillsTheSoilLayer) {
  IndoorModelForm& w = Open();
  Fill(w);
  w.grdSoilLayers()->SetCurrentCell(1, 1);
  w.SoilLayerData.Set(1, 2, "Clay");
  emit w.grdSoilLayers()->AfterColUpdate(1);
  indoor::SoilTextureRow clay;
  indoor::LookupSoilTexture("Clay", clay);
  EXPECT_EQ(w.SoilLayerData.Get(1, 3), frame::Trim(indoor::CheckedSingleText(clay.SaturatedWaterContent)));
  EXPECT_EQ(w.SoilLayerData.Get(1, 5), frame::Trim(indoor::CheckedSingleText(clay.DryBulkDensity)));
  EXPECT_EQ(w.SoilLayerData.Get(1, 7), "0.002");  // organic carbon and thickness stay
  EXPECT_EQ(w.SoilLayerData.Get(1, 8), "300");
  EXPECT_EQ(indoor::Indoor().CurrentSoilTexture, "Clay");
}

TEST_F(IndoorWindowTest, CalculateValidatesComputesAndMovesTheState) {
  IndoorModelForm& w = Open();
  Fill(w);
  w.txtParams(12)->setText("");
  Air().CurrentModelState = 1;
  messages.Answer(platform::vbOK);
  w.CalculateClick();
  EXPECT_EQ(messages.Last().prompt.rfind("Missing input data! ", 0), 0u);
  EXPECT_EQ(w.IndoorTab()->currentIndex(), 2);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.stopCB->isVisible());

  w.txtParams(12)->setText("10");
  w.CalculateClick();
  const std::string result = indoor::IndoorRecords()[1].BuildingConcentration;
  EXPECT_GT(frame::Val(result), 0);
  EXPECT_EQ(w.lblResult()->text().toStdString(), frame::FormatByMagnitude(result));
  EXPECT_EQ(Air().CurrentModelState, 2);
  EXPECT_TRUE(w.mnuFile(20)->isEnabled());
  EXPECT_FALSE(w.menuResults(10)->isEnabled());
  EXPECT_EQ(w.IndoorTab()->currentIndex(), 0);
  EXPECT_EQ(Status(), " Status: ready to look at results");
  EXPECT_TRUE(w.mnuMain(0)->isEnabled());

  // The view writes the regular results text and opens it in the editor.
  w.MenuResultsClick(20);
  const path plot = root / "tmp" / "air.plt";
  ASSERT_TRUE(testing::fs::exists(plot));
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{plot.string()});

  // An edit makes the results stale.
  QTest::keyClick(w.txtParams(16), Qt::Key_5);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());
  testing::fs::remove(plot);
  messages.Answer(platform::vbOK);
  w.MenuResultsClick(20);
  EXPECT_EQ(messages.Last().prompt, "Indoor Air Model parameters and results are inconsistent.\r\rPlease select "
                                    "Calculation first.");
  EXPECT_FALSE(testing::fs::exists(plot));
}

// Each refusal of the indoor checks: one box (text, title, icon), the tab it leaves selected and
// the input it puts the focus in; the model stays as it was.
TEST_F(IndoorWindowTest, EachRefusalOfTheChecksIsOneBoxWithItsTabAndFocus) {
  struct Case {
    const char* what;
    std::function<void(IndoorModelForm&)> change;
    std::string prompt;  // its beginning
    const char* title;
    int icon;
    int tab;
    std::function<QWidget*(IndoorModelForm&)> focus;  // null: none asked
  };
  const std::string cr2 = "\r\r";
  const std::vector<Case> cases = {
      {"soil porosity above one",
       [](IndoorModelForm& w) {
         w.SoilLayerData.Set(1, 3, "1.5");
         w.grdSoilLayers()->Refresh();
       },
       "The soil porosity must be larger than zero\r\nand less than or equal to one!", "Input Data Error",
       platform::vbExclamation, 1, [](IndoorModelForm& w) -> QWidget* { return w.grdSoilLayers(); }},
      {"crack box 12 empty", [](IndoorModelForm& w) { w.txtParams(12)->setText(""); },
       "Missing input data! " + cr2 + "Please type in all input data", "Input Data Error", platform::vbExclamation, 2,
       [](IndoorModelForm& w) -> QWidget* { return w.txtParams(12); }},
      {"source box 0 negative", [](IndoorModelForm& w) { w.txtParams(0)->setText("-1"); },
       "Less than zero input data! " + cr2, "Input Data Error", platform::vbExclamation, 0,
       [](IndoorModelForm& w) -> QWidget* { return w.txtParams(0); }},
      {"crack radius not below twice the crack depth", [](IndoorModelForm& w) { w.txtParams(11)->setText("200000"); },
       "The crack radius Ac / Xcrack", "Input Data Error", platform::vbExclamation, 2,
       [](IndoorModelForm& w) -> QWidget* { return w.txtParams(14); }},
      {"a chemical property not above zero", [](IndoorModelForm&) { Air().SelectedChemicals[0].HenryConstantRef = 0; },
       "Some chemical properties are equal to or less than zero.\r\nPlease exit indoor air intrusion model",
       "Chemical Property Error", platform::vbExclamation, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Air().SelectedChemicals = {Benzene("Benzene"), Benzene("Toluene")};
    IndoorModelForm& w = Open();
    Fill(w);
    c.change(w);
    Air().CurrentModelState = 1;
    messages.Clear();
    messages.Answer(platform::vbOK);
    w.CalculateClick();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().prompt.substr(0, c.prompt.size()), c.prompt);
    EXPECT_EQ(messages.Last().title, c.title);
    EXPECT_EQ(messages.Last().Icon(), c.icon);
    EXPECT_EQ(w.IndoorTab()->currentIndex(), c.tab);
    if (c.focus) {
      EXPECT_EQ(w.focusWidget(), c.focus(w));
    }
    EXPECT_EQ(Air().CurrentModelState, 1);
    EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
    window.reset();
  }
}

TEST_F(IndoorWindowTest, MixtureResultsAndTheirGraph) {
  IndoorModelForm& w = Open();
  Fill(w);
  QTest::mouseClick(w.OptContamination(2), Qt::LeftButton, {}, QPoint(5, 5));
  w.ChemicalData.Set(1, 3, "100");
  w.ChemicalData.Set(2, 3, "Monte Carlo          |200:1");
  w.txtParams(22)->setText("1e6");
  MonteCarloStore& store = indoor::IndoorStore();
  store.Iterations = 3;
  store.Samples.ReDim(1, 3, 2);
  store.Samples(1, 1, 1) = 150;
  store.Samples(1, 2, 1) = 250;
  w.UpdateIndoorMode();
  ASSERT_EQ(w.MonteCarloElastic->text().toStdString(), "Monte Carlo");
  w.CalculateClick();
  EXPECT_EQ(w.IndoorTab()->currentIndex(), 3);
  EXPECT_EQ(w.grdResults()->TextMatrix(2, 2), "Monte Carlo");
  ASSERT_TRUE(w.menuResults(10)->isEnabled());

  // From the menu the chemical dialog decides, the first chemical preselected the first time.
  platform::testing::WhenModal([](QWidget* d) {
    auto* dialog = static_cast<SelectChemicalForm*>(d);
    EXPECT_EQ(dialog->chemicalList()->currentRow(), 0);
    dialog->chemicalList()->setCurrentRow(1);
    dialog->OkCB()->click();
  });
  w.menuResults(10)->trigger();
  const path plot = root / "tmp" / "air.plt";
  ASSERT_TRUE(testing::fs::exists(plot));
  ASSERT_EQ(processes.Starts().size(), 1u);
  std::ifstream in(plot);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("Chemical Name: Toluene"), std::string::npos);

  // A double click on a Monte Carlo row graphs that chemical without the dialog.
  w.ResultDoubleClick(2);
  EXPECT_EQ(processes.Starts().size(), 2u);
  w.ResultDoubleClick(5);  // an empty row does nothing
  EXPECT_EQ(processes.Starts().size(), 2u);
}

TEST_F(IndoorWindowTest, SaveAsAndOpenRoundTrip) {
  indoor::RegisterIndoorModelBody();
  IndoorModelForm& w = Open();
  Fill(w);
  w.CalculateClick();
  const std::string file = (root / "site.ind").string();
  dialogs.ChooseFile(file);
  w.MenuFileClick(30);
  ASSERT_TRUE(testing::fs::exists(file));
  EXPECT_EQ(Air().CurrentModelState, 0);

  w.txtParams(11)->setText("9");
  w.SoilLayerData.Set(1, 2, "Clay");
  dialogs.ChooseFile(file);
  w.MenuFileClick(0);
  EXPECT_EQ(w.txtParams(11)->text().toStdString(), frame::FormatByMagnitude("500"));
  EXPECT_EQ(w.SoilLayerData.Get(1, 2), "Sand");
  EXPECT_NE(w.windowTitle().toStdString().find("Indoor Air Model -- Filename: site.ind"), std::string::npos);
  EXPECT_TRUE(w.mnuFile(20)->isEnabled());
  EXPECT_FALSE(Air().LoadingData);

  // Exit answered Cancel in the save question keeps the window open.
  QTest::keyClick(w.txtParams(16), Qt::Key_5);
  w.CalculateClick();
  messages.Answer(platform::vbCancel);
  w.MenuFileClick(80);
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_TRUE(w.isVisible());
}

class IndoorTwoChemicalsTest : public IndoorWindowTest {
 protected:
  // Benzene filled in the window, the carry-over off.
  IndoorModelForm& OpenFilled() {
    indoor::RegisterIndoorModelBody();
    IndoorModelForm& w = Open();
    w.menuSpecial(10)->setChecked(false);
    indoor::Indoor().UseSameModelParameters = false;
    Fill(w);
    return w;
  }
  // Toluene takes Benzene's inputs, without results.
  static void TolueneLikeBenzene() {
    indoor::IndoorRecord& toluene = indoor::IndoorRecords()[2];
    toluene = indoor::IndoorRecords()[1];
    toluene.ChemicalName = "Toluene";
    toluene.BuildingConcentration.clear();
  }
  // The store after Generate with the given iterations: building heights 250 t (Benzene) and
  // 200 + t (Toluene).
  static void Generate(int iterations) {
    MonteCarloStore& store = indoor::IndoorStore();
    store.Counts = {1, 1};
    store.Iterations = iterations;
    store.InputRows.ReDim(1, 2);
    store.StatisticsRows.ReDim(1, 2);
    store.Samples.ReDim(1, iterations - 1, 2);
    for (int c = 1; c <= 2; ++c) {
      store.InputRows(1, c) = {"Building Height", "244", "200", "600", "1", "4", "Uniform", true};
      store.StatisticsRows(1, c).VariableName = "Building Height";
      store.StatisticsRows(1, c).HasResults = true;
      store.StatisticsRows(1, c).Choice = "Variants";
      for (int t = 1; t < iterations; ++t) store.Samples(1, t, c) = c == 1 ? 250.0 * t : 200.0 + t;
    }
  }
  static void Select(IndoorModelForm& w, int row) {
    platform::testing::WhenModal([row](QWidget* d) {
      auto* dialog = static_cast<SelectChemicalForm*>(d);
      dialog->chemicalList()->setCurrentRow(row);
      dialog->OkCB()->click();
    });
    w.MenuSelectClick();
  }
  // File > Save As, the model forgotten, File > Open.
  void SaveAndReopen(IndoorModelForm& w) {
    const std::string file = (root / "site.ind").string();
    dialogs.ChooseFile(file);
    w.MenuFileClick(30);
    ASSERT_TRUE(testing::fs::exists(file));
    indoor::IndoorRecords().assign(3, indoor::IndoorRecord{});
    indoor::IndoorStore() = MonteCarloStore{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    dialogs.ChooseFile(file);
    w.MenuFileClick(0);
  }
  void ExpectGraphRefused(IndoorModelForm& w, int index) {
    messages.Answer(platform::vbOK);
    w.MenuResultsClick(index);
    EXPECT_EQ(messages.Last().prompt, "Benzene has not been calculated.\r\rPlease select Calculation first.");
    EXPECT_TRUE(processes.Starts().empty());
  }
};

// Benzene calculated over 2 terms; Generate gives 4 and Toluene is calculated: Benzene's terms are
// gone, which one message says; Benzene reads not calculated in the record, the file and after
// Open, where Graph refuses it.
TEST_F(IndoorTwoChemicalsTest, AnotherTermCountClearsTheFirstChemicalThroughSaveAndOpen) {
  IndoorModelForm& w = OpenFilled();
  Generate(3);
  w.txtParams(17)->setText("Monte Carlo          |244:1");
  Air().CurrentModelState = 1;
  w.CalculateClick();
  ASSERT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "Monte Carlo");
  TolueneLikeBenzene();

  Generate(5);
  Select(w, 1);
  ASSERT_EQ(w.MainCaption(), "Toluene");
  messages.Answer(platform::vbOK);
  w.CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().prompt,
            "The Monte Carlo results of\r  Benzene\rwere made with another number of terms and have been "
            "cleared.\r\rPlease calculate them again.");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
  EXPECT_EQ(indoor::IndoorRecords()[2].BuildingConcentration, "Monte Carlo");
  EXPECT_GT(indoor::Indoor().IndoorTermResults(4, 2), 0);

  SaveAndReopen(w);
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
  EXPECT_EQ(indoor::IndoorRecords()[2].BuildingConcentration, "Monte Carlo");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingHeight, "Monte Carlo          |244:1");
  ASSERT_EQ(w.MainCaption(), "Benzene");
  ExpectGraphRefused(w, 10);
}

// Benzene calculated, an input edited, Toluene selected and calculated: Benzene is not calculated
// (no result in the window, the record or the file) and Graph and View refuse it.
TEST_F(IndoorTwoChemicalsTest, EditOfACalculatedChemicalThenAnotherCalculateLeavesItNotCalculated) {
  IndoorModelForm& w = OpenFilled();
  Air().CurrentModelState = 1;
  w.CalculateClick();
  ASSERT_GT(frame::Val(indoor::IndoorRecords()[1].BuildingConcentration), 0);
  TolueneLikeBenzene();
  QTest::keyClick(w.txtParams(16), Qt::Key_5);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_EQ(w.lblResult()->text().toStdString(), "");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
  Select(w, 1);
  w.CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_GT(frame::Val(indoor::IndoorRecords()[2].BuildingConcentration), 0);
  Select(w, 0);
  ASSERT_EQ(w.MainCaption(), "Benzene");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingWidth, "10005");
  Air().CurrentModelState = 2;
  ExpectGraphRefused(w, 10);
  ExpectGraphRefused(w, 20);

  SaveAndReopen(w);
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
  EXPECT_GT(frame::Val(indoor::IndoorRecords()[2].BuildingConcentration), 0);
}

TEST_F(IndoorWindowTest, FunctionKeysCalculateAndShowTheHelp) {
  IndoorModelForm& w = Open();
  // From the focused input box, where the keys are pressed in practice.
  w.txtParams(16)->setFocus();
  QTest::keyClick(w.txtParams(16), Qt::Key_F1);
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 2900);
  messages.Answer(platform::vbOK);
  QTest::keyClick(w.txtParams(16), Qt::Key_F7);
  EXPECT_EQ(messages.Last().prompt.rfind("Missing input data! ", 0), 0u);
}

TEST_F(IndoorWindowTest, StopQuestionSetsOrClearsTheRequest) {
  IndoorModelForm& w = Open();
  messages.Answer(platform::vbYes).Answer(platform::vbNo);
  w.StopClick();
  EXPECT_TRUE(frame::App().StopRequested);
  EXPECT_EQ(messages.Last().title, "Stop Calculation");
  EXPECT_EQ(messages.Last().style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
  w.StopClick();
  EXPECT_FALSE(frame::App().StopRequested);

  // A stop answered while the computation runs ends it after that term.
  Fill(w);
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  MonteCarloStore& store = indoor::IndoorStore();
  store.Iterations = 6;
  store.Samples.ReDim(1, 6, 2);
  for (int t = 1; t <= 5; ++t) store.Samples(1, t, 1) = 1000 + t;
  w.txtParams(15)->setText("Monte Carlo          |1000:1");
  int terms = 0;
  indoor::Indoor().Progress = [&](int, int) {
    if (++terms == 2) frame::App().StopRequested = true;
  };
  w.CalculateClick();
  EXPECT_EQ(terms, 2);
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");  // a stopped run is no result
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(frame::App().StopRequested);
}

// Both chemicals calculated, Toluene with a crack area of its own; the carry-over switched on
// at Benzene and Toluene selected: Benzene's inputs reach Toluene, whose result goes and the model
// is changed, and so it stays through Save As and Open, while Benzene keeps its result.
TEST_F(IndoorTwoChemicalsTest, DataCarriedIntoACalculatedChemicalLeaveItNotCalculatedThroughSaveAndOpen) {
  IndoorModelForm& w = OpenFilled();
  Air().CurrentModelState = 1;
  w.CalculateClick();
  const std::string benzene = indoor::IndoorRecords()[1].BuildingConcentration;
  ASSERT_GT(frame::Val(benzene), 0);
  const std::string area = indoor::IndoorRecords()[1].CrackArea;
  TolueneLikeBenzene();
  indoor::IndoorRecords()[2].CrackArea = "600";
  Select(w, 1);
  ASSERT_EQ(w.txtParams(11)->text().toStdString(), "600");
  w.CalculateClick();
  ASSERT_GT(frame::Val(indoor::IndoorRecords()[2].BuildingConcentration), 0);
  Select(w, 0);
  ASSERT_GT(frame::Val(indoor::IndoorRecords()[2].BuildingConcentration), 0);
  ASSERT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, benzene);
  Air().CurrentModelState = 2;  // as the last run left it: a choice of chemical alone counts as a change here

  messages.Answer(platform::vbOK);  // "Carryover Data", explained
  w.menuSpecial(10)->trigger();
  ASSERT_TRUE(indoor::Indoor().UseSameModelParameters);
  Select(w, 1);
  ASSERT_EQ(w.MainCaption(), "Toluene");
  EXPECT_EQ(indoor::IndoorRecords()[2].CrackArea, area);  // carried from Benzene
  EXPECT_EQ(indoor::IndoorRecords()[2].BuildingConcentration, "");
  EXPECT_EQ(w.lblResult()->text().toStdString(), "");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, benzene);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());

  SaveAndReopen(w);
  EXPECT_EQ(indoor::IndoorRecords()[2].CrackArea, area);
  EXPECT_EQ(indoor::IndoorRecords()[2].BuildingConcentration, "");
  EXPECT_EQ(frame::Val(indoor::IndoorRecords()[1].BuildingConcentration), frame::Val(benzene));
  Select(w, 1);
  ASSERT_EQ(w.MainCaption(), "Toluene");
  EXPECT_EQ(w.lblResult()->text().toStdString(), "");
  const std::size_t boxes = messages.Boxes().size();
  messages.Answer(platform::vbOK);
  w.MenuResultsClick(10);
  EXPECT_EQ(messages.Boxes().size(), boxes + 1) << "Graph refuses Toluene";
  EXPECT_TRUE(processes.Starts().empty());
}

// Both chemicals calculated, Toluene with a crack area of its own, saved and opened again, the
// carry-over off. Save right after Open writes the bytes that were opened. Choosing Toluene, Benzene,
// Toluene, Benzene marks the model changed (Save off until Calculate!) but alters nothing: each
// chemical keeps its inputs and result, and Calculate! and Save write the opened bytes again.
TEST_F(IndoorTwoChemicalsTest, AChemicalSwitchAfterOpenAltersNoValue) {
  IndoorModelForm& w = OpenFilled();
  Air().CurrentModelState = 1;
  w.CalculateClick();
  const std::string area = indoor::IndoorRecords()[1].CrackArea;
  TolueneLikeBenzene();
  indoor::IndoorRecords()[2].CrackArea = "600";
  Select(w, 1);
  w.CalculateClick();
  Select(w, 0);
  w.CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  SaveAndReopen(w);
  const std::string file = (root / "site.ind").string();
  auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string saved = bytes();
  w.MenuFileClick(20);
  EXPECT_EQ(bytes(), saved) << "Save right after Open";
  ASSERT_FALSE(w.menuSpecial(10)->isChecked());
  ASSERT_EQ(Air().CurrentModelState, 0);
  const std::string benzene = indoor::IndoorRecords()[1].BuildingConcentration;
  const std::string toluene = indoor::IndoorRecords()[2].BuildingConcentration;
  ASSERT_GT(frame::Val(benzene), 0);
  ASSERT_GT(frame::Val(toluene), 0);

  for (int row : {1, 0, 1, 0}) Select(w, row);
  ASSERT_EQ(w.MainCaption(), "Benzene");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());
  EXPECT_EQ(indoor::IndoorRecords()[1].CrackArea, area);
  EXPECT_EQ(indoor::IndoorRecords()[2].CrackArea, "600");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, benzene);
  EXPECT_EQ(indoor::IndoorRecords()[2].BuildingConcentration, toluene);
  w.CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  w.MenuFileClick(20);
  EXPECT_EQ(bytes(), saved);
}

TEST_F(IndoorWindowTest, SelectChemicalCarriesTheInputsOver) {
  IndoorModelForm& w = Open();
  Fill(w);
  ASSERT_TRUE(w.menuSpecial(10)->isChecked());
  // Cancel keeps the chemical and shows its name as the database has it.
  platform::testing::WhenModal([](QWidget* d) { static_cast<SelectChemicalForm*>(d)->cancelCB()->click(); });
  w.MenuSelectClick();
  EXPECT_EQ(w.MainCaption(), "Benzene");
  EXPECT_EQ(Air().CurrentModelState, 0);

  platform::testing::WhenModal([](QWidget* d) {
    auto* dialog = static_cast<SelectChemicalForm*>(d);
    EXPECT_EQ(dialog->chemicalList()->currentRow(), 0);
    dialog->chemicalList()->setCurrentRow(1);
    dialog->OkCB()->click();
  });
  w.MenuSelectClick();
  EXPECT_EQ(w.MainCaption(), "Toluene");
  EXPECT_EQ(indoor::IndoorRecords()[2].CrackArea, "500");
  EXPECT_EQ(w.txtParams(11)->text().toStdString(), frame::FormatByMagnitude("500"));
  EXPECT_EQ(Air().CurrentModelState, 1);

  // Switching the carry-over off says nothing; on again shows the message.
  w.menuSpecial(10)->trigger();
  EXPECT_FALSE(indoor::Indoor().UseSameModelParameters);
  messages.Answer(platform::vbOK);
  w.menuSpecial(10)->trigger();
  EXPECT_EQ(messages.Last().title, "Carryover Data");
  EXPECT_TRUE(indoor::Indoor().UseSameModelParameters);
}

TEST_F(IndoorWindowTest, SelectChemicalShowsTheModeOfTheNewChemical) {
  IndoorModelForm& w = Open();
  Fill(w);
  indoor::IndoorRecord& toluene = indoor::IndoorRecords()[2];
  toluene.SourceType = 1;
  toluene.SystemTemperature = "Monte Carlo          |290:2";
  w.menuSpecial(10)->setChecked(false);
  ASSERT_EQ(w.MonteCarloElastic->text().toStdString(), "Regular");
  platform::testing::WhenModal([](QWidget* d) {
    auto* dialog = static_cast<SelectChemicalForm*>(d);
    dialog->chemicalList()->setCurrentRow(1);
    dialog->OkCB()->click();
  });
  w.MenuSelectClick();
  EXPECT_EQ(w.MainCaption(), "Toluene");
  EXPECT_TRUE(w.OptContamination(1)->isChecked());
  EXPECT_EQ(w.txtParams(1)->text().toStdString(), toluene.SystemTemperature);
  EXPECT_EQ(w.MonteCarloElastic->text().toStdString(), "Monte Carlo");
}

TEST_F(IndoorWindowTest, GenerateStoresAndHandsTheWindowOn) {
  IndoorModelForm& w = Open();
  Fill(w);
  w.txtParams(17)->setText("Monte Carlo          |244:3");
  int shown = 0;
  w.monteCarloShow = [&](const frame::MonteCarloWindowSetup& setup) {
    ++shown;
    EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (Indoor Air Model)");
    EXPECT_EQ(indoor::IndoorRecords()[1].BuildingHeight, "244");  // stored with the base value
    EXPECT_EQ(frame::MonteCarlo().MonteCarloChemicalSlot, 1);
  };
  w.MonteCarloElastic->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w.txtParams(17)->text().toStdString(), "244");
  EXPECT_EQ(w.MonteCarloElastic->text().toStdString(), "Regular");
  EXPECT_EQ(Air().CurrentModelState, 0);

  // A refused validation opens nothing.
  w.txtParams(18)->setText("");
  messages.Answer(platform::vbOK);
  w.MenuMonteClick(10);
  EXPECT_EQ(shown, 1);
}

TEST_F(IndoorWindowTest, PrintedReportReachesThePrinter) {
  IndoorModelForm& w = Open();
  Fill(w);
  w.CalculateClick();
  const std::string pdf = (root / "report.pdf").string();
  platform::CurrentPrinter().SetOutputFile(pdf);
  w.MenuFileClick(60);
  platform::CurrentPrinter().SetOutputFile({});
  ASSERT_TRUE(testing::fs::exists(pdf));
  const std::string text = (root / "report.txt").string();
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
  const std::string report = testing::fs::exists(text) ? [&] {
    std::ifstream in(text);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }()
                                                        : std::string();
  EXPECT_NE(report.find("Indoor Air Model"), std::string::npos);
  EXPECT_NE(report.find("Chemical Modeled: Benzene"), std::string::npos);
  EXPECT_NE(report.find("Soil Layer 1"), std::string::npos);
  EXPECT_NE(report.find("Intermediate Calculations"), std::string::npos);
  EXPECT_NE(report.find("Contaminant Vapor Concentration in the Building: " + w.lblResult()->text().toStdString()),
            std::string::npos);
}

TEST_F(IndoorWindowTest, SoilTextureDialogShowsTheChosenTexture) {
  indoor::BuildSoilTextureTable();
  indoor::Indoor().CurrentSoilTexture = "sandy loam";
  {
    SoilTextureForm dialog;
    EXPECT_EQ(dialog.SoilTextureFrame()->title().toStdString(), "sandy loam Properties");
    EXPECT_EQ(dialog.txtParams(7)->text().toStdString(), QString::number(indoor::SoilTextureTable()[12].DryBulkDensity, 'g', 7).toStdString());
    EXPECT_EQ(dialog.lblParamUnit(7)->text().toStdString(), "g/cm\u00b3");
  }
  indoor::Indoor().CurrentSoilTexture = " Sand";
  SoilTextureForm padded;
  EXPECT_EQ(padded.SoilTextureFrame()->title().toStdString(), "Sand Properties");
  for (int i = 0; i < 11; ++i) EXPECT_EQ(padded.txtParams(i)->text().toStdString(), "0");

  // The window's button: nothing for the soil source, a message without a texture.
  IndoorModelForm& w = Open();
  w.ViewPropertiesClick();
  QTest::mouseClick(w.OptContamination(1), Qt::LeftButton, {}, QPoint(5, 5));
  w.ChkCapillaryZone()->setChecked(true);
  messages.Answer(platform::vbOK);
  w.ViewPropertiesClick();
  EXPECT_EQ(messages.Last().prompt, "Please select a soil texture first.");
}

}  // namespace
}  // namespace air::ui

namespace air::ui {
namespace {

// Benzene calculated, the carry-over off: switching to Toluene marks the model changed, turns the
// Graph item off and keeps Benzene's result; back on Benzene it is shown again.
TEST_F(IndoorWindowTest, AChemicalSwitchKeepsTheShownResults) {
  IndoorModelForm& w = Open();
  Fill(w);
  w.menuSpecial(10)->trigger();
  ASSERT_FALSE(w.menuSpecial(10)->isChecked());
  Air().CurrentModelState = 1;
  w.CalculateClick();
  const std::string benzene = indoor::IndoorRecords()[1].BuildingConcentration;
  ASSERT_FALSE(benzene.empty());
  auto select = [&](int row) {
    platform::testing::WhenModal([row](QWidget* d) {
      auto* dialog = static_cast<SelectChemicalForm*>(d);
      dialog->chemicalList()->setCurrentRow(row);
      dialog->OkCB()->click();
    });
    w.MenuSelectClick();
  };
  select(1);
  EXPECT_EQ(w.MainCaption(), "Toluene");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());
  EXPECT_FALSE(w.menuResults(10)->isEnabled());
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, benzene);
  select(0);
  EXPECT_EQ(w.MainCaption(), "Benzene");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, benzene);
}

}  // namespace
}  // namespace air::ui

namespace air::ui {
namespace {

// A calculated model, then a Monte Carlo run ended by a sampled crack depth its formula cannot
// take: the message, no result, and the status line back at its hint.
TEST_F(IndoorWindowTest, EndedRunLeavesTheHintAndNoOldResult) {
  IndoorModelForm& w = Open();
  Fill(w);
  Air().CurrentModelState = 1;
  w.CalculateClick();
  ASSERT_EQ(Status(), " Status: ready to look at results");
  MonteCarloStore& store = indoor::IndoorStore();
  store.Counts = {1, 1};
  store.Iterations = 3;
  indoor::DimIndoorArrays(2, 3, 1, 1);
  store.Samples(1, 1, 1) = 15, store.Samples(1, 2, 1) = 0.01;
  w.txtParams(14)->setText("Monte Carlo          |15:1");
  Air().CurrentModelState = 1;
  messages.Answer(platform::vbOK);
  w.CalculateClick();
  EXPECT_NE(messages.Last().prompt.find("Zcrack) 0.01 cm of term 2"), std::string::npos) << messages.Last().prompt;
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_EQ(Status(), " You can change chemical from menu Select.");
  EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
}

}  // namespace
}  // namespace air::ui

namespace air::ui {
namespace {

// The capillary-zone check box of the groundwater source is an input of the run: a click marks
// the saved model changed and turns Save off.
TEST_F(IndoorWindowTest, TheCapillaryZoneCheckBoxIsAnEdit) {
  indoor::IndoorRecords().assign(3, indoor::IndoorRecord{});
  IndoorModelForm& w = Open();
  Fill(w);
  w.OptContamination(1)->click();
  ASSERT_TRUE(w.ChkCapillaryZone()->isEnabled());
  w.MarkSaved();
  ASSERT_EQ(Air().CurrentModelState, 0);
  ASSERT_TRUE(w.mnuFile(20)->isEnabled());
  w.ChkCapillaryZone()->click();
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());
  Air().CurrentModelState = 0;
}

// From a calculated model, each kind of edit a user makes besides typing: a soil-layer cell
// through the grid's cell editor, the intrusion option, the source-solution option. Each marks
// the model changed and leaves it not calculated: Save off, no result shown or kept.
TEST_F(IndoorWindowTest, GridCellsAndOptionsAreEditsThatLeaveTheModelNotCalculated) {
  struct Case {
    const char* name;
    std::function<void(IndoorModelForm&)> edit;
  };
  const Case cases[] = {
      {"porosity cell",
       [](IndoorModelForm& w) {
         platform::DataGrid* grid = w.grdSoilLayers();
         grid->SetCurrentCell(1, 2);
         ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 2), "0.30", Qt::EditRole));
       }},
      {"thickness cell",
       [](IndoorModelForm& w) {
         platform::DataGrid* grid = w.grdSoilLayers();
         grid->SetCurrentCell(1, 7);
         ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 7), "150", Qt::EditRole));
       }},
      {"permeable walls", [](IndoorModelForm& w) { QTest::mouseClick(w.OptIntrusion(1), Qt::LeftButton, {}, QPoint(5, 5)); }},
      {"finite source", [](IndoorModelForm& w) { QTest::mouseClick(w.OptSourceSolution(1), Qt::LeftButton, {}, QPoint(5, 5)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    indoor::IndoorRecords().assign(3, indoor::IndoorRecord{});
    IndoorModelForm& w = Open();
    Fill(w);
    Air().CurrentModelState = 1;
    w.CalculateClick();
    ASSERT_EQ(Air().CurrentModelState, 2);
    ASSERT_FALSE(indoor::IndoorRecords()[1].BuildingConcentration.empty());
    c.edit(w);
    EXPECT_EQ(Air().CurrentModelState, 1);
    EXPECT_FALSE(w.mnuFile(20)->isEnabled());
    EXPECT_EQ(indoor::IndoorRecords()[1].BuildingConcentration, "");
    EXPECT_EQ(w.lblResult()->text().toStdString(), "");
  }
}

}  // namespace
}  // namespace air::ui
