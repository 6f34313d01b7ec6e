// The air program as air/main.cpp puts it together: each model's window reached through the main
// window's menus and saved from its own, the Jury model of the groundwater mode, and an emission
// carried from the Farmers model into the box model.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <fstream>

#include "air/core/boxgas/box.h"
#include "air/core/chemicals.h"
#include "air/core/boxgas/install.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/registry.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/soil.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/LandGemForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/chemicalfrm.h"
#include "air/ui/emissionsource.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/indoor/install.h"
#include "air/ui/modelwindows.h"
#include "air/ui/soil/install.h"
#include "air/ui/soil/models.h"
#include "air/tests/every_model.h"
#include "air/ui/tests/ui_test.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/threads_for_test.h"
#include "platform/datagrid.h"

namespace air::ui {
namespace {

using platform::testing::WhenModal;
using testing::NameOf;

class AirEndToEnd : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing::InstallEveryModel();
    main = std::make_unique<AirMain>("", program.string());
  }
  void TearDown() override {
    main.reset();
    UiTest::TearDown();
  }

  // New > the model at a menu index: the emission-model choice answered with database chemicals,
  // the chemical database window with Acetone and Toluene, then work on the model's window.
  void New(int index, const std::function<void(QDialog&)>& work) {
    std::function<void(QWidget*)> answer = [&](QWidget* w) {
      if (auto* choice = dynamic_cast<SelectEMs*>(w)) {
        WhenModal(answer);
        choice->OKButton->click();
      } else if (auto* chemicals = dynamic_cast<chemicalfrm*>(w)) {
        chemicals->RowSelectorClicked(0, true);
        chemicals->RowSelectorClicked(2, true);
        WhenModal(answer);
        chemicals->OkAction();
      } else {
        work(*static_cast<QDialog*>(w));
        w->close();
      }
    };
    WhenModal(answer);
    (index < 50 ? main->NewEFileMenu(index) : main->NewCFileMenu(index))->trigger();
  }

  std::unique_ptr<AirMain> main;
};

TEST_F(AirEndToEnd, EveryModelOpensItsOwnWindowFromTheMenus) {
  struct Case {
    int index;
    const char* window;
    const char* title;
  };
  const Case cases[] = {{10, "models", "Farmer Volatile Emissions Model"},
                        {20, "models", "The Thibodeaux-Hwang Volatile Emissions Model"},
                        {30, "models", "Cowherd Particulate Emissions Model"},
                        {40, "models", "Jury's Unsaturated Zone Model"},
                        {45, "LandGemForm", "Landfill Gas Emission Model"},
                        {48, "VolatilForm", "Volatilization from Water"},
                        {50, "BoxForm", "Box Model"},
                        {60, "DataForm", "Gaussian Air Model"},
                        {70, "IndoorModelForm", "Indoor Air Model"}};
  for (const Case& c : cases) {
    std::string shown;
    bool menusOff = false;
    New(c.index, [&](QDialog& window) {
      shown = NameOf(&window) + " | " + frame::Trim(window.windowTitle().toStdString());
      menusOff = !main->menuBar()->isEnabled();  // the modal window's owner shows its menus off
    });
    EXPECT_EQ(shown, std::string(c.window) + " | " + c.title);
    EXPECT_TRUE(menusOff) << c.window;
    EXPECT_TRUE(main->menuBar()->isEnabled()) << c.window;
  }
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
}

TEST_F(AirEndToEnd, AFarmersEmissionFeedsTheBoxModel) {
  const std::string farmersFile = (root / "site.frm").string();
  std::string emission;
  New(10, [&](QDialog& window) {
    auto& form = static_cast<models&>(window);
    const char* inputs[] = {"1000", ".5", "1E-07", "100", "1.5", ".4", ".1", "1", ".088", "293"};
    for (int i = 0; i < 10; ++i) form.Text1(i)->setText(inputs[i]);
    form.CalculateEmissions();
    emission = ::air::soil::FarmersOf(1).EmissionText;
    dialogs.ChooseFile(farmersFile);
    form.MenuFileClick(30);
  });
  ASSERT_TRUE(frame::IsNumeric(emission)) << emission;
  ASSERT_TRUE(testing::fs::exists(farmersFile));

  std::string concentration;
  New(50, [&](QDialog& window) {
    auto& box = static_cast<boxgas::BoxForm&>(window);
    box.Data_TextBox[0]->setText("2");
    box.Data_TextBox[1]->setText("100");
    box.Data_TextBox[2]->setText("10");
    WhenModal([&](QWidget* w) {
      auto& chooser = *static_cast<SelectAvailChem*>(w);
      chooser.chemicalList->setCurrentRow(0);
      ASSERT_TRUE(chooser.modelOption[0]->isEnabled());
      chooser.modelOption[0]->setChecked(true);
      chooser.useEmissionModel->setChecked(true);
      chooser.OkClick();
    });
    box.menuSelect(10)->trigger();
    EXPECT_EQ(box.emissionOptionPanel->text().toStdString(), "Farmers");
    box.CalculateClick();
    concentration = box.results_Label->text().toStdString();
  });
  const ::air::boxgas::BoxRecord& r = ::air::boxgas::BoxRecordOf(1);
  EXPECT_EQ(r.Source.EmissionModel, "Farmers");
  EXPECT_EQ(r.Source.EmissionFile, farmersFile);  // the path as the file system spells it
  EXPECT_NE(r.Source.UseEmissionModel, 0);
  EXPECT_EQ(r.EmissionRate, frame::Trim(frame::FormatByMagnitude(emission)));  // as the chooser shows it
  // Box concentration: emission (kg/yr) over wind speed, box width and mixing height.
  const double expected = frame::Val(r.EmissionRate) * 1e6 / (365.25 * 24 * 3600) / (2.0 * 100 * 10);
  EXPECT_NEAR(frame::Val(concentration) / expected, 1, 1e-3) << concentration;
}


// The emission file a model takes its emission from is shown and stored as its path is written,
// in its own case, and the saved model names that path.
TEST_F(AirEndToEnd, TheEmissionFileIsShownStoredAndSavedInItsOwnCase) {
  testing::fs::create_directories(root / "Mixed Case");
  const std::string farmersFile = (root / "Mixed Case" / "Station Soil.frm").string();
  New(10, [&](QDialog& window) {
    auto& form = static_cast<models&>(window);
    const char* inputs[] = {"1000", ".5", "1E-07", "100", "1.5", ".4", ".1", "1", ".088", "293"};
    for (int i = 0; i < 10; ++i) form.Text1(i)->setText(inputs[i]);
    form.CalculateEmissions();
    dialogs.ChooseFile(farmersFile);
    form.MenuFileClick(30);
  });
  ASSERT_TRUE(testing::fs::exists(farmersFile));

  const std::string boxFile = (root / "Box Run.box").string();
  std::string shown;
  New(50, [&](QDialog& window) {
    auto& box = static_cast<boxgas::BoxForm&>(window);
    box.Data_TextBox[0]->setText("2");
    box.Data_TextBox[1]->setText("100");
    box.Data_TextBox[2]->setText("10");
    WhenModal([&](QWidget* w) {
      auto& chooser = *static_cast<SelectAvailChem*>(w);
      chooser.chemicalList->setCurrentRow(0);
      chooser.modelOption[0]->setChecked(true);
      chooser.useEmissionModel->setChecked(true);
      shown = chooser.EmissionFileNameLabel->text().toStdString();
      chooser.OkClick();
    });
    box.menuSelect(10)->trigger();
    dialogs.ChooseFile(boxFile);
    box.MnuFileClick(4);
  });
  EXPECT_EQ(shown, farmersFile);
  EXPECT_EQ(::air::boxgas::BoxRecordOf(1).Source.EmissionFile, farmersFile);
  ASSERT_TRUE(testing::fs::exists(boxFile));
  EXPECT_NE(frame::ReadFileBytes(boxFile).find("\r\n" + farmersFile + "\r\n"), std::string::npos);
}

// The box, indoor and Gaussian models size their Monte Carlo stores by one rule: a row keeps its
// text while the row bound stays (another chemical count keeps the common slots), a draw while the
// variable and term bounds stay; any other bound starts them empty.
TEST(AirMonteCarloStores, RowsAndDrawsStayOnlyWhileTheirBoundsStay) {
  struct Case {
    const char* model;
    std::function<void(int chemicals, int iterations, int inputs, int statistics)> dimension;
    std::function<MonteCarloStore&()> store;
  };
  const Case cases[] = {
      {"box", ::air::boxgas::DimBoxArrays, ::air::boxgas::BoxMonteCarloStore},
      {"indoor", ::air::indoor::DimIndoorArrays, ::air::indoor::IndoorStore},
      {"Gaussian", ::air::gaussian::DimensionGaussianArrays, [] () -> MonteCarloStore& { return Air().Stores[Index(Model::Gaussian)]; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    MonteCarloStore& store = c.store();
    store = MonteCarloStore{};
    c.dimension(2, 4, 3, 3);
    store.InputRows(2, 2).VariableName = "Wind";
    store.StatisticsRows(3, 1).Choice = "Variants";
    store.Samples(3, 3, 2) = 1.5;

    c.dimension(3, 4, 3, 3);  // one chemical more
    EXPECT_EQ(store.InputRows.SlotHigh(), 3);
    EXPECT_EQ(store.InputRows(2, 2).VariableName, "Wind");
    EXPECT_EQ(store.InputRows(2, 3).VariableName, "");
    EXPECT_EQ(store.StatisticsRows(3, 1).Choice, "Variants");
    EXPECT_EQ(store.Samples(3, 3, 2), 1.5);
    EXPECT_EQ(store.Samples(3, 3, 3), 0);

    c.dimension(1, 4, 3, 3);  // fewer chemicals: the common slots stay
    EXPECT_EQ(store.InputRows.SlotHigh(), 1);
    EXPECT_EQ(store.StatisticsRows(3, 1).Choice, "Variants");

    c.dimension(1, 5, 3, 3);  // another term count: the draws go, the rows stay
    EXPECT_EQ(store.Samples.TermHigh(), 4);
    EXPECT_EQ(store.Samples(3, 3, 1), 0);
    EXPECT_EQ(store.StatisticsRows(3, 1).Choice, "Variants");
    store.Samples(2, 4, 1) = 2.5;

    c.dimension(1, 5, 4, 2);  // other row counts: the rows and the draws go
    EXPECT_EQ(store.InputRows.RowHigh(), 4);
    EXPECT_EQ(store.StatisticsRows(3, 1).Choice, "");
    EXPECT_EQ(store.Samples.VariableHigh(), 2);
    EXPECT_EQ(store.Samples(2, 4, 1), 0);
    store = MonteCarloStore{};
  }
}

// File > Save As of a model window, through its own File menu.
void SaveAs(QDialog& window) {
  if (auto* w = dynamic_cast<models*>(&window)) w->MenuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::LandGemForm*>(&window)) w->MnuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::VolatilForm*>(&window)) w->MnuFileClick(30);
  else if (auto* w = dynamic_cast<boxgas::BoxForm*>(&window)) w->MnuFileClick(4);
  else if (auto* w = dynamic_cast<DataForm*>(&window)) w->MenuFileClick(30);
  else if (auto* w = dynamic_cast<IndoorModelForm*>(&window)) w->MenuFileClick(30);
  else ADD_FAILURE() << NameOf(&window);
}

TEST_F(AirEndToEnd, ASaveFromAModelWindowCaptionsItAndEnablesItsCloseItem) {
  struct Case {
    int index;
    const char* file;
    const char* caption;
  };
  const Case cases[] = {{10, "a.frm", "Farmer Volatile Emissions Model -- Filename: A.FRM"},
                        {20, "b.tbx", "Thibodeaux-Hwang Volatile Emissions Model -- Filename: B.TBX"},
                        {30, "c.cwh", "Cowherd Particulate Emissions Model -- Filename: C.CWH"},
                        {40, "d.jry", "Jury's Unsaturated Zone Model -- Filename: D.JRY"},
                        {45, "e.gem", "Landfill Gas Emissions Model -- Filename: E.GEM"},
                        {48, "f.vol", "Volatilization from Water -- Filename: F.VOL"},
                        {50, "g.box", "Box Model  -- Filename: G.BOX"},
                        {60, "h.gas", "Gaussian Air Model -- Filename: H.GAS"},
                        {70, "i.ind", "Indoor Air Model -- Filename: I.IND"}};
  for (const Case& c : cases) {
    std::string caption;
    New(c.index, [&](QDialog& window) {
      dialogs.ChooseFile((root / c.file).string());
      SaveAs(window);
      caption = window.windowTitle().toStdString();
    });
    EXPECT_EQ(caption, c.caption);
    const Model model = FindModelByIndex(c.index)->model;
    EXPECT_EQ(Air().ModelFileName[Index(model)], (root / c.file).string()) << c.index;
    EXPECT_TRUE((c.index < 50 ? main->CloseEFileMenu(c.index) : main->CloseCFileMenu(c.index))->isEnabled())
        << c.index;
  }
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
}

TEST_F(AirEndToEnd, JuryGroundwaterModeNewSaveCloseAndOpenOfTheJuryWindow) {
  main.reset();
  main = std::make_unique<AirMain>("Unsaturated", program.string());
  std::string caption;
  std::function<void(QWidget*)> answer = [&](QWidget* w) {
    if (auto* chemicals = dynamic_cast<chemicalfrm*>(w)) {
      chemicals->RowSelectorClicked(1, true);
      WhenModal(answer);
      chemicals->OkAction();
      return;
    }
    EXPECT_EQ(NameOf(w), "models");
    dialogs.ChooseFile((root / "column").string());
    SaveAs(*static_cast<QDialog*>(w));
    caption = w->windowTitle().toStdString();
    w->close();
  };
  WhenModal(answer);
  main->mnuFile(60)->trigger();  // File > New: the Jury model
  const platform::FileDialogRequest& save = dialogs.Calls().back().request;
  EXPECT_EQ(save.title, "Save Emission File As");
  EXPECT_EQ(save.filter, "Jury Unsaturated Model (*.jur)|*.jur|All Files (*.*)|*.*");
  EXPECT_EQ(save.fileName, "*.jur");
  const std::string file = (root / "column.jur").string();
  EXPECT_EQ(caption, "Jury's Unsaturated Zone Model -- Filename: COLUMN.JUR");
  std::ifstream in(file, std::ios::binary);
  std::string title;
  std::getline(in, title);
  EXPECT_EQ(title, "Jury's Unsaturated Model\r");
  EXPECT_TRUE(main->CloseEFileMenu(40)->isEnabled());

  // File > Close asks with the groundwater wording; No keeps the model.
  messages.Answer(platform::vbNo);
  main->mnuFile(120)->trigger();
  EXPECT_EQ(messages.Last().prompt,
            "Close Jury Model data file column.jur? \r\rThis would clear Jury model  data from unsaturated ground water "
            "model.");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Jury)], file);

  // File > Open reads the file back into the Jury window.
  dialogs.ChooseFile(file);
  int chemicals = -1, newModelFlag = -1;
  WhenModal([&](QWidget* w) {
    EXPECT_EQ(NameOf(w), "models");
    chemicals = Air().ChemicalCount;
    newModelFlag = Air().NewModelFlag;
    w->close();
  });
  main->mnuFile(80)->trigger();
  EXPECT_EQ(chemicals, 1);
  EXPECT_EQ(newModelFlag, 0);
  EXPECT_EQ(Air().SelectedChemicals[0].ChemicalName, "Benzene");

  messages.Answer(platform::vbYes);
  main->mnuFile(120)->trigger();
  EXPECT_EQ(Air().ModelFileName[Index(Model::Jury)], "");
  EXPECT_FALSE(main->CloseEFileMenu(40)->isEnabled());
  EXPECT_FALSE(Air().ModelOpenFlags[Index(Model::Jury)]);
}

// Marker text of a Monte Carlo input.
std::string Marked(const std::string& base, int variable) {
  std::string field = base;
  SetMonteCarloIndex(field, variable);
  return field;
}

// A store of one sampled variable for one chemical, terms values base + t.
void SampleStore(MonteCarloStore& store, int terms, double base) {
  store.Iterations = terms + 1;
  store.Samples.ReDim(1, terms, 2);
  for (int t = 1; t <= terms; ++t) store.Samples(1, t, 1) = base + t * 1e-3;
}

// A text typed over a box's text as a user types it (an empty text: the box's text deleted).
void TypeText(QLineEdit* box, const char* text) {
  box->setFocus();
  box->selectAll();
  if (*text)
    QTest::keyClicks(box, QString::fromUtf8(text));
  else
    QTest::keyClick(box, Qt::Key_Delete);
}

// One model window from a calculated model (state 2, Save on): a bad value typed leaves it not
// calculated (state 1, Save off, no result) and Calculate! refuses it; a run stopped by its Stop
// question is no result (state 1, Save off, Graph refused).
struct CalculatedWindow {
  const char* window;
  std::function<std::unique_ptr<QDialog>()> open;   // valid inputs; a long Monte Carlo run
  std::function<void(QDialog&)> calculate;
  std::function<void(QDialog&, bool)> breakInput;   // true: an input validation refuses; false: back
  std::function<QAction*(QDialog&)> save;
  std::function<QPushButton*(QDialog&)> stop;
  std::function<void(QDialog&)> graph;
  std::function<bool()> hasResult;
  std::function<QLineEdit*(QDialog&)> box;  // the input box breakInput edits
};

std::vector<CalculatedWindow> CalculatedWindows() {
  namespace bx = ::air::boxgas;
  namespace ga = ::air::gaussian;
  namespace in = ::air::indoor;
  namespace so = ::air::soil;
  auto chemicals = [](const char* model) {
    Air().SelectedChemicals = {testing::Chemical("Toluene")};
    Air().ChemicalCount = 1;
    Air().ChemicalKind = 1;
    Air().CurrentConcentrationModel = model;
    Air().CurrentEmissionModel = model;
    ASSERT_TRUE(DimensionModelArrays(model, 1));
  };
  std::vector<CalculatedWindow> rows;
  rows.push_back({"BoxForm",
                  [=] {
                    chemicals("Box Model");
                    bx::BoxRecord& r = bx::BoxRecordOf(1);
                    r.EmissionRate = "1000", r.WindSpeed = Marked("2", 1), r.BoxWidth = "100", r.MixingHeight = "10";
                    SampleStore(bx::BoxMonteCarloStore(), 3000, 2);
                    auto w = std::make_unique<boxgas::BoxForm>();
                    w->Activate();
                    return std::unique_ptr<QDialog>(std::move(w));
                  },
                  [](QDialog& w) { static_cast<boxgas::BoxForm&>(w).CalculateClick(); },
                  [](QDialog& w, bool bad) { TypeText(static_cast<boxgas::BoxForm&>(w).Data_TextBox[1], bad ? "0" : "100"); },
                  [](QDialog& w) { return static_cast<boxgas::BoxForm&>(w).mnuFile(3); },
                  [](QDialog& w) { return static_cast<boxgas::BoxForm&>(w).stopCB; },
                  [](QDialog& w) { static_cast<boxgas::BoxForm&>(w).MenuResultsClick(10); },
                  [] { return !bx::BoxRecordOf(1).Concentration.empty(); },
                  [](QDialog& w) { return static_cast<boxgas::BoxForm&>(w).Data_TextBox[1]; }});
  rows.push_back({"VolatilForm",
                  [=] {
                    chemicals("Volatilization");
                    bx::VolatilRecord& r = bx::VolatilRecordOf(1);
                    r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.AirTemperature = "298";
                    r.WindSpeed = Marked("300", 1);
                    MonteCarloStore& store = bx::VolatilMonteCarloStore();
                    SampleStore(store, 3000, 300);
                    auto w = std::make_unique<boxgas::VolatilForm>();
                    w->Activate();
                    return std::unique_ptr<QDialog>(std::move(w));
                  },
                  [](QDialog& w) { static_cast<boxgas::VolatilForm&>(w).CalculateClick(); },
                  [](QDialog& w, bool bad) { TypeText(static_cast<boxgas::VolatilForm&>(w).txtParams[2], bad ? "0" : "298"); },
                  [](QDialog& w) { return static_cast<boxgas::VolatilForm&>(w).mnuFile(20); },
                  [](QDialog& w) { return static_cast<boxgas::VolatilForm&>(w).stopCB; },
                  [](QDialog& w) { static_cast<boxgas::VolatilForm&>(w).MenuResultsClick(10); },
                  [] { return !bx::VolatilRecordOf(1).VolatilizationRate.empty(); },
                  [](QDialog& w) { return static_cast<boxgas::VolatilForm&>(w).txtParams[2]; }});
  rows.push_back({"LandGemForm",
                  [] {
                    Air().SelectedChemicals = {testing::Chemical(kLandfillChemical)};
                    Air().ChemicalCount = 1;
                    Air().ChemicalKind = 2;
                    Air().CurrentEmissionModel = "LandGem";
                    bx::LandGemInputs& d = bx::LandGem().LandGemData;
                    d.KnownRate = true;
                    d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990", d.CurrentYear = "1991";
                    d.AcceptanceRates = {"", "5000", Marked("6000", 1)};
                    SampleStore(bx::LandGemMonteCarloStore(), 3000, 6000);
                    Air().LoadingData = true;
                    auto w = std::make_unique<boxgas::LandGemForm>();
                    w->Activate();
                    return std::unique_ptr<QDialog>(std::move(w));
                  },
                  [](QDialog& w) { static_cast<boxgas::LandGemForm&>(w).CalculateClick(); },
                  [](QDialog& w, bool bad) { TypeText(static_cast<boxgas::LandGemForm&>(w).Text3[8], bad ? "" : "4000"); },
                  [](QDialog& w) { return static_cast<boxgas::LandGemForm&>(w).mnuFile(20); },
                  [](QDialog& w) { return static_cast<boxgas::LandGemForm&>(w).stopCB; },
                  [](QDialog& w) { static_cast<boxgas::LandGemForm&>(w).MenuResultsClick(20); },
                  [] { return !bx::LandGem().LandGemData.EmissionText.empty(); },
                  [](QDialog& w) { return static_cast<boxgas::LandGemForm&>(w).Text3[8]; }});
  rows.push_back({"DataForm",
                  [=] {
                    chemicals("Gaussian Model");
                    ga::Gaussian().GaussianRecords.resize(2);
                    ga::GaussianRecord& r = ga::RecordOf(1);
                    r.ChemicalName = "Toluene";
                    r.SourceType = ga::kPointSource;
                    r.EmissionRate = "1000", r.WindSpeed = "4";
                    r.TurbulenceMode = 200;
                    r.Location = ga::kRural;
                    r.InsolationCaption = "Mo&derate";
                    r.ExitVelocity = "5", r.GasTemperature = "400", r.StackHeight = "20", r.StackDiameter = "1";
                    r.AirTemperature = "293", r.AirTemperatureGradient = ".01", r.MixingHeight = "800", r.DecayRate = "0";
                    r.EmissionPeriod = "30", r.AveragingTime = "60";
                    r.XMin = 100, r.XMax = 20000, r.XInterval = 1;
                    auto w = std::make_unique<DataForm>();
                    w->show();
                    w->DisplayGaussianRecord(1);
                    return std::unique_ptr<QDialog>(std::move(w));
                  },
                  [](QDialog& w) { static_cast<DataForm&>(w).CalculateClick(); },
                  [](QDialog& w, bool bad) { TypeText(static_cast<DataForm&>(w).Wind_TextBox[0], bad ? "0" : "4"); },
                  [](QDialog& w) { return static_cast<DataForm&>(w).mnuFile(20); },
                  [](QDialog& w) { return static_cast<DataForm&>(w).stopCB; },
                  [](QDialog& w) { static_cast<DataForm&>(w).MenuResultsClick(10); },
                  [] { return ga::HasCompleteResults(1); },
                  [](QDialog& w) { return static_cast<DataForm&>(w).Wind_TextBox[0]; }});
  rows.push_back({"IndoorModelForm",
                  [] {
                    Air().SelectedChemicals = {testing::IndoorBenzene()};
                    Air().ChemicalCount = 1;
                    Air().CurrentConcentrationModel = kIndoorModelKey;
                    Air().NewModelFlag = 1;
                    in::IndoorRecords().assign(2, in::IndoorRecord{});
                    SampleStore(in::IndoorStore(), 3000, 1000);
                    auto w = std::make_unique<IndoorModelForm>();
                    w->show();
                    QApplication::processEvents();
                    const std::map<int, const char*> values = {
                        {0, "0.001"}, {1, "293.15"}, {3, "40"},    {4, "1.81e-4"}, {10, "0.005"}, {11, "500"}, {12, "10"},
                        {13, "4000"}, {14, "15"},    {15, "Monte Carlo          |1000:1"}, {16, "1000"}, {17, "244"}, {18, "0.25"}};
                    for (const auto& [i, text] : values) w->txtParams(i)->setText(text);
                    const char* layer[8] = {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"};
                    for (int col = 1; col <= 8; ++col) w->SoilLayerData.Set(1, col, layer[col - 1]);
                    w->grdSoilLayers()->Refresh();
                    return std::unique_ptr<QDialog>(std::move(w));
                  },
                  [](QDialog& w) { static_cast<IndoorModelForm&>(w).CalculateClick(); },
                  [](QDialog& w, bool bad) { TypeText(static_cast<IndoorModelForm&>(w).txtParams(12), bad ? "" : "10"); },
                  [](QDialog& w) { return static_cast<IndoorModelForm&>(w).mnuFile(20); },
                  [](QDialog& w) { return static_cast<IndoorModelForm&>(w).stopCB; },
                  [](QDialog& w) { static_cast<IndoorModelForm&>(w).MenuResultsClick(10); },
                  [] { return !in::IndoorRecords()[1].BuildingConcentration.empty(); },
                  [](QDialog& w) { return static_cast<IndoorModelForm&>(w).txtParams(12); }});
  rows.push_back({"models",
                  [] {
                    Air().SelectedChemicals = {testing::Chemical("Toluene")};
                    Air().ChemicalCount = 1;
                    Air().CurrentEmissionModel = "Farmers";
                    Air().NewModelFlag = 1;
                    EXPECT_TRUE(DimensionModelArrays("Farmers", 1));
                    MonteCarloStore& store = Air().Stores[Index(Model::Farmers)];
                    store.Iterations = 3001;
                    store.Samples.ReDim(5, 3000, 2);
                    for (int t = 1; t <= 3000; ++t) store.Samples(2, t, 1) = 1;
                    auto w = std::make_unique<models>();
                    w->show();
                    QApplication::processEvents();
                    const char* inputs[] = {"1000", ".5", "1E-07", "100", "1.5", ".4", ".1", "1", ".088", "293"};
                    for (int i = 0; i < 10; ++i) w->Text1(i)->setText(inputs[i]);
                    w->Text1(7)->setText("Monte Carlo            |1:2");
                    return std::unique_ptr<QDialog>(std::move(w));
                  },
                  [](QDialog& w) { static_cast<models&>(w).CalculateEmissions(); },
                  [](QDialog& w, bool bad) { TypeText(static_cast<models&>(w).Text1(0), bad ? "" : "1000"); },
                  [](QDialog& w) { return static_cast<models&>(w).mnuFile(20); },
                  [](QDialog& w) { return static_cast<models&>(w).stopCB; },
                  [](QDialog& w) { static_cast<models&>(w).MenuResultsClick(10); },
                  [] { return !so::FarmersOf(1).EmissionText.empty(); },
                  [](QDialog& w) { return static_cast<models&>(w).Text1(0); }});
  return rows;
}

// c's window opened on valid inputs and calculated: state 2, with its result.
void OpenCalculated(const CalculatedWindow& c, std::unique_ptr<QDialog>& w) {
  w = c.open();
  ASSERT_TRUE(w);
  Air().CurrentModelState = 1;
  c.calculate(*w);
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_TRUE(c.hasResult());
}

// Every model window: the keys work from a focused input box (F1 help, F7 Calculate!, F2 Monte
// Carlo > Generate), and a Calculate! or Generate refused by validation leaves the changed model
// uncalculated with its Save items off and the calculated model calculated.
TEST_F(AirEndToEnd, KeysFromAnInputBoxAndRefusedCommandsInEveryModelWindow) {
  struct Case {
    int index;
    const char* window;
  };
  const Case cases[] = {{10, "models"},   {45, "LandGemForm"}, {48, "VolatilForm"},
                        {50, "BoxForm"},  {60, "DataForm"},    {70, "IndoorModelForm"}};
  for (const Case& c : cases) {
    bool worked = false;
    New(c.index, [&](QDialog& window) {
      worked = true;
      // The window's activation ends the loading of the new model; typing counts only after it.
      (void)QTest::qWaitForWindowActive(&window, 2000);
      QApplication::processEvents();
      ASSERT_FALSE(Air().LoadingData) << c.window;
      QLineEdit* box = nullptr;
      for (QLineEdit* b : window.findChildren<QLineEdit*>())
        if (!box && b->isVisible() && b->isEnabled() && !b->isReadOnly()) box = b;
      ASSERT_NE(box, nullptr) << c.window;
      box->setFocus();
      QTest::keyClick(box, Qt::Key_5, Qt::NoModifier);
      EXPECT_EQ(Air().CurrentModelState, 1) << c.window << ": typing marks the model changed";
      std::vector<QAction*> saves;
      for (QAction* a : window.findChildren<QAction*>())
        if (a->text().startsWith(QStringLiteral("&Save")) || a->text().startsWith(QStringLiteral("Save"))) saves.push_back(a);
      EXPECT_FALSE(saves.empty()) << c.window;
      auto saveOff = [&] {
        for (QAction* a : saves)
          if (a->isEnabled()) return false;
        return true;
      };
      EXPECT_TRUE(saveOff()) << c.window;

      const std::size_t helps = help.Calls().size();
      QTest::keyClick(box, Qt::Key_F1);
      EXPECT_EQ(help.Calls().size(), helps + 1) << c.window << ": F1 from the box";

      const std::size_t boxes = messages.Boxes().size();
      messages.Answer(platform::vbOK);
      QTest::keyClick(box, Qt::Key_F7);
      EXPECT_EQ(messages.Boxes().size(), boxes + 1) << c.window << ": F7 from the box is refused by validation";
      EXPECT_EQ(messages.PendingAnswers(), 0) << c.window;
      messages.Clear();
      EXPECT_EQ(Air().CurrentModelState, 1) << c.window << ": a refused Calculate! is no calculation";
      EXPECT_TRUE(saveOff()) << c.window;

      const std::size_t before = messages.Boxes().size();
      messages.Answer(platform::vbOK);
      QTest::keyClick(box, Qt::Key_F2);
      EXPECT_EQ(messages.Boxes().size(), before + 1) << c.window << ": F2 from the box is refused by validation";
      messages.Clear();
      EXPECT_EQ(Air().CurrentModelState, 1) << c.window;
      EXPECT_TRUE(saveOff()) << c.window;
      Air().CurrentModelState = 0;  // closing asks nothing
    });
    EXPECT_TRUE(worked) << c.window;
  }

  // F7 from an input box with valid inputs calculates (state 2, Save on); a bad value typed into
  // the calculated model leaves it not calculated, and its F7 is refused by validation. The models
  // start afresh.
  main.reset();
  Air() = AirProgramState{};
  ClearModelBodies();
  testing::InstallEveryModel();
  for (const CalculatedWindow& c : CalculatedWindows()) {
    SCOPED_TRACE(c.window);
    std::unique_ptr<QDialog> w = c.open();
    ASSERT_TRUE(w);
    QLineEdit* box = c.box(*w);
    box->setFocus();
    Air().CurrentModelState = 1;
    QTest::keyClick(box, Qt::Key_F7);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    EXPECT_EQ(Air().CurrentModelState, 2) << "F7 from the box calculates";
    EXPECT_TRUE(c.save(*w)->isEnabled());
    EXPECT_TRUE(c.hasResult());

    c.breakInput(*w, true);
    EXPECT_EQ(Air().CurrentModelState, 1) << "the typed value is an edit";
    EXPECT_FALSE(c.hasResult());
    messages.Answer(platform::vbOK);
    QTest::keyClick(box, Qt::Key_F7);
    EXPECT_EQ(messages.Boxes().size(), 1u) << "F7 from the box is refused by validation";
    EXPECT_EQ(messages.PendingAnswers(), 0);
    EXPECT_EQ(Air().CurrentModelState, 1) << "a refused Calculate! is no calculation";
    EXPECT_FALSE(c.save(*w)->isEnabled());
    EXPECT_FALSE(c.hasResult());
    messages.Clear();
    Air().CurrentModelState = 0;  // closing asks nothing
    w.reset();
  }
}


TEST_F(AirEndToEnd, EveryModelWindowFromACalculatedModelThroughARefusalAndAStop) {
  main.reset();
  // On one thread the Gaussian grid sees the stop long before its end.
  const frame::ThreadsForTest serial("1");
  for (const CalculatedWindow& c : CalculatedWindows()) {
    SCOPED_TRACE(c.window);
    std::unique_ptr<QDialog> w;
    ASSERT_NO_FATAL_FAILURE(OpenCalculated(c, w));
    ASSERT_TRUE(c.save(*w)->isEnabled());
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;

    c.breakInput(*w, true);
    EXPECT_EQ(Air().CurrentModelState, 1) << "the typed value is an edit";
    EXPECT_FALSE(c.save(*w)->isEnabled());
    EXPECT_FALSE(c.hasResult());
    messages.Answer(platform::vbOK);
    c.calculate(*w);
    EXPECT_EQ(messages.Boxes().size(), 1u) << "the refusal";
    EXPECT_EQ(Air().CurrentModelState, 1) << "a refused Calculate! is no calculation";
    EXPECT_FALSE(c.save(*w)->isEnabled());
    EXPECT_FALSE(c.hasResult());
    c.breakInput(*w, false);
    messages.Clear();

    QPushButton* stop = c.stop(*w);
    messages.Answer(platform::vbYes);
    QTimer::singleShot(0, stop, [stop] { stop->click(); });
    c.calculate(*w);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().title, "Stop Calculation");
    EXPECT_EQ(Air().CurrentModelState, 1) << "a stopped run";
    EXPECT_FALSE(c.save(*w)->isEnabled());
    EXPECT_FALSE(c.hasResult());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(frame::App().StopRequested);
    messages.Answer(platform::vbOK);
    c.graph(*w);
    EXPECT_EQ(messages.Boxes().size(), 2u) << "Graph refuses a stopped run";
    EXPECT_TRUE(processes.Starts().empty());
    messages.Clear();
    Air().CurrentModelState = 0;  // closing asks nothing
    w.reset();
  }
}

// Esc pressed while a run goes on does what the close box does: the window stays, and the run
// either ends complete or stops, never a result of a closed window.
TEST_F(AirEndToEnd, EscDuringARunKeepsEveryWindowOpen) {
  main.reset();
  const frame::ThreadsForTest serial("1");
  for (const CalculatedWindow& c : CalculatedWindows()) {
    SCOPED_TRACE(c.window);
    std::unique_ptr<QDialog> w = c.open();
    ASSERT_TRUE(w);
    w->show();
    QApplication::processEvents();
    Air().CurrentModelState = 1;
    QDialog* window = w.get();
    bool pressed = false;
    QTimer::singleShot(0, window, [window, &pressed] {
      pressed = true;
      QTest::keyClick(window, Qt::Key_Escape);
    });
    c.calculate(*w);
    QApplication::processEvents();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(w->isVisible()) << "Esc during the run closed the window";
    const bool complete = Air().CurrentModelState == 2;
    EXPECT_EQ(c.hasResult(), complete) << "state " << Air().CurrentModelState;
    EXPECT_FALSE(frame::App().StopRequested);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
    messages.Clear();
    Air().CurrentModelState = 0;  // closing asks nothing
    w.reset();
  }
}

// Each kind of input a window's run reads, edited as a user does: a typed key, a paste, a grid cell
// through its cell editor, an option (the indoor window's check box is the groundwater source's,
// in the indoor window's own table).
struct Edit {
  const char* kind;
  std::function<void(QDialog&)> make;
};

void TypeInto(QLineEdit* box) {
  box->setFocus();
  box->end(false);
  QTest::keyClick(box, Qt::Key_5);
}

void PasteInto(QLineEdit* box) {
  QApplication::clipboard()->setText(QStringLiteral("7"));
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void EditCell(platform::DataGrid* grid, int row, int col, const char* text) {
  grid->SetCurrentCell(row, col);
  ASSERT_TRUE(grid->model()->setData(grid->model()->index(row - 1, col), QString::fromUtf8(text), Qt::EditRole));
}

std::vector<Edit> EditsOf(const std::string& window) {
  auto click = [](QAbstractButton* b) { b->click(); };
  if (window == "BoxForm")
    return {{"typed key", [](QDialog& w) { TypeInto(static_cast<boxgas::BoxForm&>(w).Data_TextBox[1]); }},
            {"paste", [](QDialog& w) { PasteInto(static_cast<boxgas::BoxForm&>(w).Data_TextBox[2]); }}};
  if (window == "VolatilForm")
    return {{"typed key", [](QDialog& w) { TypeInto(static_cast<boxgas::VolatilForm&>(w).txtParams[2]); }},
            {"paste", [](QDialog& w) { PasteInto(static_cast<boxgas::VolatilForm&>(w).txtParams[1]); }}};
  if (window == "LandGemForm")
    return {{"typed key", [](QDialog& w) { TypeInto(static_cast<boxgas::LandGemForm&>(w).Text3[8]); }},
            {"grid cell",
             [](QDialog& w) {
               auto& f = static_cast<boxgas::LandGemForm&>(w);
               EditCell(f.AccptRateGrid, 1, 2, "9000");
             }},
            {"option", [click](QDialog& w) { click(static_cast<boxgas::LandGemForm&>(w).optAcceptance[1]); }}};
  if (window == "DataForm")
    return {{"typed key", [](QDialog& w) { TypeInto(static_cast<DataForm&>(w).Stack_TextBox[2]); }},
            {"paste", [](QDialog& w) { PasteInto(static_cast<DataForm&>(w).Wind_TextBox[0]); }},
            {"option", [click](QDialog& w) { click(static_cast<DataForm&>(w).Loc_Opt[1]); }}};
  if (window == "IndoorModelForm")
    return {{"typed key", [](QDialog& w) { TypeInto(static_cast<IndoorModelForm&>(w).txtParams(12)); }},
            {"grid cell", [](QDialog& w) { EditCell(static_cast<IndoorModelForm&>(w).grdSoilLayers(), 1, 7, "150"); }},
            {"option", [click](QDialog& w) { click(static_cast<IndoorModelForm&>(w).OptIntrusion(1)); }}};
  if (window == "models")
    return {{"typed key", [](QDialog& w) { TypeInto(static_cast<models&>(w).Text1(0)); }},
            {"paste", [](QDialog& w) { PasteInto(static_cast<models&>(w).Text1(1)); }}};
  return {};
}

// File > Open (open) or File > Save As of the window.
void FileCommand(QDialog& w, bool open) {
  if (auto* box = dynamic_cast<boxgas::BoxForm*>(&w)) return box->MnuFileClick(open ? 1 : 4);
  if (auto* pond = dynamic_cast<boxgas::VolatilForm*>(&w)) return pond->MnuFileClick(open ? 0 : 30);
  if (auto* landfill = dynamic_cast<boxgas::LandGemForm*>(&w)) return landfill->MnuFileClick(open ? 0 : 30);
  if (auto* plume = dynamic_cast<DataForm*>(&w)) return plume->MenuFileClick(open ? 0 : 30);
  if (auto* indoor = dynamic_cast<IndoorModelForm*>(&w)) return indoor->MenuFileClick(open ? 0 : 30);
  if (auto* soil = dynamic_cast<models*>(&w)) return soil->MenuFileClick(open ? 0 : 30);
  ADD_FAILURE() << "no File command for " << w.objectName().toStdString();
}

// From a calculated model, every kind of input of every window: the edit marks the model changed
// and leaves the chemical not calculated (state 1, Save off, no result, Graph refused), and so it
// stays through Save As and Open.
TEST_F(AirEndToEnd, EveryKindOfEditInEveryWindowLeavesItNotCalculatedThroughSaveAndOpen) {
  main.reset();
  // The database holds the windows' chemicals as they are: Open asks nothing about them.
  const std::string database = (root / "chemical.mdb").string();
  CreateChemicalDatabase(database);
  {
    ChemicalDatabase db(database);
    db.Add(testing::Chemical("Toluene"));
    db.Add(testing::IndoorBenzene());
  }
  frame::App().ChemicalDatabasePath = database;
  const frame::ThreadsForTest serial("1");
  int files = 0;
  for (const CalculatedWindow& c : CalculatedWindows()) {
    for (const Edit& e : EditsOf(c.window)) {
      SCOPED_TRACE(std::string(c.window) + ", " + e.kind);
      std::unique_ptr<QDialog> w;
      ASSERT_NO_FATAL_FAILURE(OpenCalculated(c, w));
      ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
      e.make(*w);
      EXPECT_EQ(Air().CurrentModelState, 1);
      EXPECT_FALSE(c.save(*w)->isEnabled());
      EXPECT_FALSE(c.hasResult());
      const std::size_t started = processes.Starts().size();
      messages.Answer(platform::vbOK);
      c.graph(*w);
      EXPECT_EQ(messages.Boxes().size(), 1u) << "Graph refuses the edited model";
      EXPECT_EQ(processes.Starts().size(), started);
      messages.Clear();

      const std::string path = (root / ("edited" + std::to_string(++files) + ".dat")).string();
      dialogs.ChooseFile(path);
      FileCommand(*w, false);
      ASSERT_TRUE(std::filesystem::exists(path));
      messages.Clear();
      Air().CurrentModelState = 0;
      dialogs.ChooseFile(path);
      FileCommand(*w, true);
      EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
      EXPECT_EQ(Air().CurrentModelState, 0);
      EXPECT_FALSE(c.hasResult()) << "the file holds no result of the edited inputs";
      messages.Answer(platform::vbOK);
      c.graph(*w);
      EXPECT_EQ(messages.Boxes().size(), 1u) << "Graph refuses the reopened model";
      EXPECT_EQ(processes.Starts().size(), started);
      messages.Clear();
      Air().CurrentModelState = 0;  // closing asks nothing
      w.reset();
    }
  }
}

// What a user sees of a window and its model's save state: every box, grid cell and label, the
// title, the calculation state and the Save item.
std::string Shown(QDialog& w, QAction* save) {
  std::string text = "title " + w.windowTitle().toStdString() + "\nstate " + std::to_string(Air().CurrentModelState) +
                     "\nsave " + (save->isEnabled() ? "on" : "off") + "\n";
  for (QLineEdit* box : w.findChildren<QLineEdit*>()) text += box->objectName().toStdString() + " " + box->text().toStdString() + "\n";
  for (QLabel* label : w.findChildren<QLabel*>()) text += "label " + label->text().toStdString() + "\n";
  for (platform::DataGrid* grid : w.findChildren<platform::DataGrid*>()) {
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c)
        text += "cell " + m->data(m->index(r, c)).toString().toStdString() + "\n";
  }
  return text;
}

// File > Open of each window onto a damaged file of its model, from a calculated model not yet
// saved: the file is refused with its cause, and the boxes, grids, labels, title, result and save
// state stay as they were.
TEST_F(AirEndToEnd, ARefusedOpenLeavesEveryWindowAndItsModelAsTheyWere) {
  main.reset();
  const std::filesystem::path damaged = root / "damaged.dat";
  std::ofstream(damaged) << "Version 2.0\r\nGaussian Model\r\n 1 \r\n[Begin Model Chemicals]\r\nToluene\r\n";
  const frame::ThreadsForTest serial("1");
  for (const CalculatedWindow& c : CalculatedWindows()) {
    SCOPED_TRACE(c.window);
    // A short run: the first terms are enough for a result to keep.
    std::unique_ptr<QDialog> w;
    ASSERT_NO_FATAL_FAILURE(OpenCalculated(c, w));
    frame::App().StopRequested = false;
    messages.Clear();
    const std::string before = Shown(*w, c.save(*w));
    const AirProgramState kept = Air();

    dialogs.ChooseFile(damaged.string());
    messages.Answer(platform::vbNo);  // the changes are not saved first
    messages.Answer(platform::vbOK);  // the cause
    FileCommand(*w, true);
    EXPECT_EQ(messages.PendingAnswers(), 0);
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].title, "Data Not Saved");
    EXPECT_EQ(Shown(*w, c.save(*w)), before);
    EXPECT_TRUE(c.hasResult());
    EXPECT_EQ(Air().ChemicalCount, kept.ChemicalCount);
    EXPECT_EQ(Air().SelectedChemicals.size(), kept.SelectedChemicals.size());
    EXPECT_EQ(Air().ModelFileName, kept.ModelFileName);
    EXPECT_EQ(Air().ModelChangedFlags, kept.ModelChangedFlags);
    messages.Clear();
    Air().CurrentModelState = 0;  // closing asks nothing
    w.reset();
  }
}

}  // namespace
}  // namespace air::ui
