#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frame/threads_for_test.h"
#include "air/core/emission.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/helpers.h"
#include "air/ui/emissionsource.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/tests/montecarlo_window.h"
#include "air/ui/tests/ui_test.h"
#include "platform/testing/pdf_text.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/printer.h"

namespace air::ui::testing {
namespace {

namespace g = ::air::gaussian;
using platform::testing::PdfLines;
using platform::testing::PdfWord;
using platform::testing::PdfWords;

class DataFormTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    AirProgramState& s = Air();
    s.SelectedChemicals = {Chemical("Benzene", 20), Chemical("Toluene", 30)};
    s.ChemicalCount = 2;
    s.ChemicalKind = 1;
    s.CurrentConcentrationModel = "Gaussian Model";
    g::Gaussian() = g::GaussianModelData{};
    g::Gaussian().GaussianRecords.resize(3);
    g::InstallGaussianModel();
    frame::App().TemporaryDataPath = (root / "tmp").string();
    fs::create_directories(root / "tmp");
    frame::App().TextEditorPath = (config / "notepad").string();
    frame::App().GraphProgramCommand = (suite / "charvo" / "charvo").string();
    for (int n = 1; n <= 2; ++n) {
      g::GaussianRecord& r = g::RecordOf(n);
      r.ChemicalName = s.SelectedChemicals[static_cast<size_t>(n - 1)].ChemicalName;
      r.SourceType = g::kPointSource;
      r.EmissionRate = "1000";
      r.WindSpeed = "4";
      r.TurbulenceMode = 200;
      r.Location = g::kRural;
      r.InsolationCaption = "Mo&derate";
      r.ExitVelocity = "5", r.GasTemperature = "400", r.StackHeight = "20", r.StackDiameter = "1";
      r.AirTemperature = "293", r.AirTemperatureGradient = ".01", r.MixingHeight = "800", r.DecayRate = "0";
      r.EmissionPeriod = "30", r.AveragingTime = "60";
      r.XMin = 100, r.XMax = 500, r.XInterval = 100;
    }
  }
  void TearDown() override {
    ClearModelBodies();
    UiTest::TearDown();
  }
  QString Text(QLineEdit* box) { return box->text(); }
};

// At the window's default size the status line shows its whole hint (wrapped where it must).
TEST_F(DataFormTest, StatusLineShowsItsWholeHintAtTheDefaultSize) {
  DataForm w;
  w.show();
  QApplication::processEvents();
  const QLabel* help = w.HelpPanel;
  const QRect needed = help->fontMetrics().boundingRect(help->contentsRect(), Qt::TextWordWrap, help->text());
  EXPECT_LE(needed.height(), help->contentsRect().height()) << help->text().toStdString();
  EXPECT_LE(needed.width(), help->contentsRect().width());
}

TEST_F(DataFormTest, PanelsFollowTheSourceType) {
  DataForm w;
  w.DisplayGaussianRecord(1);
  EXPECT_EQ(w.mainPanel->title(), "Benzene");
  EXPECT_TRUE(w.SourceOpt[0]->isChecked());
  EXPECT_TRUE(w.Turb_Opt[1]->isChecked());
  EXPECT_TRUE(w.Day_Opt[1]->isChecked());
  EXPECT_TRUE(w.Loc_Opt[1]->isChecked());
  EXPECT_EQ(w.Xcoor[1]->text(), "500");

  w.SourceOpt[2]->click();
  EXPECT_TRUE(w.Stack_Frame->isHidden());
  EXPECT_FALSE(w.LinePropsFrame->isHidden());
  EXPECT_TRUE(w.LinePanel[1]->isHidden());
  EXPECT_TRUE(w.LinePanel[3]->isHidden());
  EXPECT_EQ(w.Air_Frame->title(), " Chemical Properties ");
  EXPECT_TRUE(w.AirPanel[0]->isHidden());
  EXPECT_FALSE(w.AirPanel[3]->isHidden());
  EXPECT_EQ(w.EmissionPanelLabel[0]->text(), "kg/yr/m");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());

  w.SourceOpt[1]->click();
  EXPECT_TRUE(w.Turb_Opt[1]->isChecked());
  EXPECT_FALSE(w.Turb_Opt[0]->isEnabled());
  EXPECT_FALSE(w.AirPanel[4]->isHidden());
  EXPECT_TRUE(w.AirPanel[3]->isHidden());
  EXPECT_FALSE(w.Time_Frame->isHidden());

  // Estimated turbulence at 2 m/s or less: no night options.
  w.Wind_TextBox[0]->setText("2");
  w.TurbOptClick(1);
  EXPECT_FALSE(w.Night_Opt[0]->isEnabled());
  w.Wind_TextBox[0]->setText("2.01");
  w.TurbOptClick(1);
  EXPECT_TRUE(w.Night_Opt[0]->isEnabled());
}

TEST_F(DataFormTest, CalculateStoresComputesAndShowsThePlumeValues) {
  DataForm w;
  w.DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w.Stack_TextBox[2]->setText("25");
  w.CalculateClick();
  EXPECT_EQ(g::RecordOf(1).StackHeight, "25");
  EXPECT_EQ(g::RecordOf(1).XCount, 5);
  EXPECT_GT(g::Gaussian().GaussianResults.At(3, 1, 1, 1, 1), 0);
  EXPECT_EQ(Air().CurrentModelState, 2);
  EXPECT_TRUE(w.mnuFile(20)->isEnabled());
  EXPECT_TRUE(w.lblHt->text().endsWith(" m"));
  EXPECT_NE(w.lblHt->text(), "Not calculated");
  EXPECT_TRUE(w.stopCB->isHidden());
  EXPECT_TRUE(w.mainPanel->isEnabled());

  // Results > View writes the grid plot file and opens it in the text editor.
  w.MenuResultsClick(20);
  std::ifstream plot(root / "tmp" / "air.plt");
  std::stringstream text;
  text << plot.rdbuf();
  EXPECT_EQ(text.str().rfind("Gaussian Air Model\r\n", 0), 0u);
  ASSERT_EQ(processes.Starts().size(), 1u);
}

TEST_F(DataFormTest, InvalidInputsAreReportedAndNothingIsComputed) {
  DataForm w;
  w.DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w.Air_TextBox[1]->setText("0");
  messages.Answer(platform::vbOK);
  w.CalculateClick();
  EXPECT_EQ(messages.Last().prompt, "Please input a positive value for Ambient Air Temp. Gradient.");
  EXPECT_EQ(w.GaussianTab->currentIndex(), 1);
  EXPECT_EQ(g::RecordOf(1).XCount, 0);
  EXPECT_EQ(Air().CurrentModelState, 1);  // refused: not calculated
  EXPECT_FALSE(g::HasCompleteResults(1));

  // Results while the inputs changed are refused.
  w.Air_TextBox[1]->setText(".01");
  QTest::keyClick(w.Air_TextBox[1], Qt::Key_1);
  EXPECT_EQ(Air().CurrentModelState, 1);
  messages.Answer(platform::vbOK);
  w.MenuResultsClick(10);
  EXPECT_EQ(messages.Last().title, "Error Information");
  EXPECT_TRUE(processes.Starts().empty());
}

// Inputs that once made the lid's image sum run for ever, typed as a user does after a calculated
// run: a mixing height or wind far below any physical value is refused naming its input (the model
// stays not calculated), a plume a million kilometres up under the 800 m lid is computed.
TEST_F(DataFormTest, ExtremeLidWindAndStackInputsAreRefusedOrComputed) {
  struct Case {
    const char* name;
    std::function<QLineEdit*(DataForm&)> box;
    const char* typed;
    const char* refusal;  // nullptr: computed
  };
  const Case cases[] = {
      {"mixing height 1e-7 m", [](DataForm& f) { return f.Air_TextBox[2]; }, "1e-7",
       "Please input 0 (no lid) or a value of at least 1 m for Mixing Height."},
      {"mixing height 1e-4 m", [](DataForm& f) { return f.Air_TextBox[2]; }, "1e-4",
       "Please input 0 (no lid) or a value of at least 1 m for Mixing Height."},
      {"wind 1e-12 m/s", [](DataForm& f) { return f.Wind_TextBox[0]; }, "1e-12",
       "Please input a wind velocity at a height of 10 m of at least 0.01 m/s!"},
      {"wind 1e-6 m/s", [](DataForm& f) { return f.Wind_TextBox[0]; }, "1e-6",
       "Please input a wind velocity at a height of 10 m of at least 0.01 m/s!"},
      {"stack height 1e9 m", [](DataForm& f) { return f.Stack_TextBox[2]; }, "1e9", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataForm w;
    w.show();
    w.DisplayGaussianRecord(1);
    Air().CurrentModelState = 1;
    w.CalculateClick();
    ASSERT_TRUE(g::HasCompleteResults(1));
    QLineEdit* box = c.box(w);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(Air().CurrentModelState, 1);
    EXPECT_FALSE(g::HasCompleteResults(1));
    if (c.refusal) messages.Answer(platform::vbOK);
    w.CalculateClick();
    if (c.refusal) {
      ASSERT_EQ(messages.Boxes().size(), 1u);
      EXPECT_EQ(messages.Last().prompt, c.refusal);
      EXPECT_EQ(Air().CurrentModelState, 1);
      EXPECT_FALSE(g::HasCompleteResults(1));
    } else {
      EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
      EXPECT_EQ(Air().CurrentModelState, 2);
      EXPECT_TRUE(g::HasCompleteResults(1));
    }
    messages.Clear();
    Air().CurrentModelState = 0;
  }
}

// Measured turbulence with an angle that spreads the plume by nothing or by a negative width is
// refused in its own box before anything is computed; 89.9 degrees computes, and no concentration
// is below zero.
TEST_F(DataFormTest, FluctuationAnglesAtOrBelowZeroOrNotNumbersAreRefusedInTheirBox) {
  const char* const names[] = {"", "Horizontal", "Vertical"};
  for (int k = 1; k <= 2; ++k)
    for (const char* typed : {"0", "-10", "-0.001", "abc", "89.9"}) {
      SCOPED_TRACE(std::string(names[k]) + " " + typed);
      DataForm w;
      w.show();
      w.activateWindow();
      w.DisplayGaussianRecord(1);
      w.Turb_Opt[0]->click();
      w.Wind_TextBox[1]->setText("10");
      w.Wind_TextBox[2]->setText("10");
      QLineEdit* box = w.Wind_TextBox[static_cast<std::size_t>(k)];
      box->setFocus();
      box->setText(typed);  // a pasted text: the box takes letters too
      w.Stack_TextBox[2]->setFocus();
      Air().CurrentModelState = 1;
      const bool computed = std::string(typed) == "89.9";
      if (!computed) messages.Answer(platform::vbOK);
      w.CalculateClick();
      if (computed) {
        EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
        EXPECT_EQ(Air().CurrentModelState, 2);
        ASSERT_TRUE(g::HasCompleteResults(1));
        for (int x = 1; x <= 5; ++x) EXPECT_GT(g::Gaussian().GaussianResults.At(x, 1, 1, 1, 1), 0) << x;
      } else {
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Last().prompt, std::string("Please input a value above 0\xC2\xB0 and below 90\xC2\xB0 for the "
                                                      "Measured Angular ") + names[k] + " Wind Fluctuation.");
        EXPECT_EQ(w.focusWidget(), box);
        EXPECT_EQ(Air().CurrentModelState, 1);
        EXPECT_FALSE(g::HasCompleteResults(1));
      }
      messages.Clear();
      Air().CurrentModelState = 0;
    }
}

TEST_F(DataFormTest, StopEndsTheCalculationAndLeavesTheWindowUsable) {
  // On one thread the stop is seen after the first row, far from the end of the grid.
  const frame::ThreadsForTest serial("1");
  g::RecordOf(1).XMax = 20000;
  g::RecordOf(1).XInterval = 1;
  DataForm w;
  w.show();
  w.DisplayGaussianRecord(1);
  Air().CurrentModelState = 2;  // a calculated model: a stopped run leaves its results not updated
  w.mnuFile(20)->setEnabled(true);
  messages.Answer(platform::vbYes);
  QTimer::singleShot(0, w.stopCB, [&] { w.stopCB->click(); });
  w.CalculateClick();
  EXPECT_EQ(messages.Last().title, "Stop Calculation");
  EXPECT_TRUE(w.stopCB->isHidden());
  EXPECT_TRUE(w.mnuMain(5)->isEnabled());
  EXPECT_EQ(w.HelpPanel->text().toStdString(), frame::kStoppedText) << "the status line says the run was stopped";
  EXPECT_FALSE(g::Gaussian().StopRequested);
  EXPECT_EQ(g::Gaussian().GaussianResults.At(19000, 1, 1, 1, 1), 0);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w.mnuFile(20)->isEnabled());
  EXPECT_FALSE(g::HasCompleteResults(1));
  // Graph and View refuse until a complete run exists.
  messages.Answer(platform::vbOK);
  w.MenuResultsClick(10);
  EXPECT_EQ(messages.Last().prompt.rfind("Gaussion Model parameters and results are inconsistent.", 0), 0u);
}

TEST_F(DataFormTest, MarkedBoxIsReadOnlyAndGenerateStripsMarkersBeforeTheMonteCarloWindow) {
  DataForm w;
  w.DisplayGaussianRecord(1);
  w.Wind_TextBox[0]->setText("Monte Carlo            | 6:1");
  EXPECT_TRUE(w.Wind_TextBox[0]->isReadOnly());
  messages.Answer(platform::vbOK);
  QTest::mouseClick(w.Wind_TextBox[0], Qt::LeftButton);
  EXPECT_EQ(messages.Last().title, "Read Only");

  w.Text1[0]->setText("150");
  w.Text1[1]->setText("0");
  w.Text1[2]->setText("0");
  bool shown = false;
  w.monteCarloShow = [&](const frame::MonteCarloWindowSetup&) {
    shown = true;
    EXPECT_EQ(g::RecordOf(1).WindSpeed, "6");
  };
  w.MenuMonteClick(10);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Air().CurrentChemicalNumber, 1);
  EXPECT_EQ(w.MonteCarloElastic->text(), "Regular");
}

TEST_F(DataFormTest, ChooserStoresAnEmissionModelResultForTheHighlightedChemical) {
  // Cowherd ran without Monte Carlo and has its data file.
  Air().ModelOpenFlags[Index(Model::Cowherd)] = true;
  Air().ModelFileName[Index(Model::Cowherd)] = "/data/site.cwh";
  RegisterEmissionModelAccess("Cowherd", {[](int c, int) { return c == 2 ? std::string("2.5") : std::string("1"); },
                                          [](int, int, int) { return 0.0; }});
  DataForm w;
  w.DisplayGaussianRecord(1);
  Air().CurrentChemicalNumber = 1;
  w.selectAvailChem = [](DataForm& form) {
    struct Client : EmissionSourceClient {
      DataForm& f;
      explicit Client(DataForm& form) : f(form) {}
      EmissionSource Source(int c) const override { return g::RecordOf(c).Source; }
      std::string EmissionRate(int c) const override { return g::RecordOf(c).EmissionRate; }
      void SetSource(int c, const EmissionSource& s) override { g::RecordOf(c).Source = s; }
      void SetEmissionRate(int c, const std::string& r) override { g::RecordOf(c).EmissionRate = r; }
      int HandOffTerms(int c) override { return g::SetEmissionFromModel(c); }
      void SetChemicalCaption(const std::string& n) override { f.mainPanel->setTitle(QString::fromStdString(n)); }
      void SetEmissionBox(const std::string& t) override { f.Emission_TextBox[0]->setText(QString::fromStdString(t)); }
    } client(form);
    SelectAvailChem chooser(client);
    EXPECT_FALSE(chooser.modelOption[0]->isEnabled());
    chooser.chemicalList->setCurrentRow(1);
    chooser.modelOption[2]->setChecked(true);
    EXPECT_EQ(chooser.emissionLabel->text(), "2.5");
    EXPECT_EQ(chooser.EmissionFileNameLabel->text(), "/data/site.cwh") << "the path in its own case";
    chooser.useEmissionModel->setChecked(true);
    chooser.OkClick();
  };
  w.MenuSelectClick(10);
  const g::GaussianRecord& r = g::RecordOf(2);
  EXPECT_EQ(r.Source.UseEmissionModel, -1);
  EXPECT_EQ(r.Source.EmissionModel, "Cowherd");
  EXPECT_EQ(r.Source.EmissionFile, "/data/site.cwh") << "the emission model's path, not a label's text";
  EXPECT_EQ(r.EmissionRate, "2.5");
  EXPECT_EQ(w.mainPanel->title(), "Toluene");
  EXPECT_EQ(w.emissionOptionPanel->text(), "Cowherd");
  EXPECT_EQ(w.Emission_TextBox[0]->text(), "2.5");
  EXPECT_EQ(Air().CurrentModelState, 1);  // the emission file label changed
}

TEST_F(DataFormTest, SaveAsAndOpenGoThroughTheModelDataFile) {
  const std::string path = (root / "site.gas").string();
  DataForm w;
  w.DisplayGaussianRecord(1);
  w.Wind_TextBox[0]->setText("7");
  dialogs.ChooseFile(path);
  std::string caption;  // the frame captions the model's window after a save
  Air().SetModelWindowCaption = [&](Model model, const std::string& text) {
    if (model == Model::Gaussian) caption = text;
  };
  w.MenuFileClick(30);
  Air().SetModelWindowCaption = nullptr;
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(caption, "Gaussian Air Model -- Filename: SITE.GAS");
  EXPECT_EQ(g::RecordOf(1).WindSpeed, "7");

  g::RecordOf(1).WindSpeed = "9";
  g::RecordOf(2).StackHeight = "99";
  dialogs.ChooseFile(path);
  w.MenuFileClick(0);
  EXPECT_EQ(g::RecordOf(1).WindSpeed, "7");
  EXPECT_EQ(g::RecordOf(2).StackHeight, "20");
  EXPECT_EQ(w.Wind_TextBox[0]->text(), "7");
  EXPECT_EQ(Air().CurrentModelState, 0);
}

namespace {
struct GaussianClient : EmissionSourceClient {
  std::string box;
  EmissionSource Source(int c) const override { return g::RecordOf(c).Source; }
  std::string EmissionRate(int c) const override { return g::RecordOf(c).EmissionRate; }
  void SetSource(int c, const EmissionSource& s) override { g::RecordOf(c).Source = s; }
  void SetEmissionRate(int c, const std::string& r) override { g::RecordOf(c).EmissionRate = r; }
  int HandOffTerms(int c) override { return g::SetEmissionFromModel(c); }
  void SetChemicalCaption(const std::string&) override {}
  void SetEmissionBox(const std::string& t) override { box = t; }
};
}  // namespace

TEST_F(DataFormTest, ChooserHandsOffASampledEmissionOrRefusesAFileWithOtherTerms) {
  AirProgramState& s = Air();
  s.ModelOpenFlags[Index(Model::Farmers)] = true;
  s.ModelFileName[Index(Model::Farmers)] = "/data/site.frm";
  s.Stores[Index(Model::Farmers)].Iterations = 3;
  s.CurrentChemicalNumber = 1;
  RegisterEmissionModelAccess("Farmers", {[](int, int) { return std::string("Monte Carlo"); },
                                          [](int, int term, int c) { return term * 10.0 + c; }});
  GaussianClient client;
  {
    s.Stores[Index(Model::Gaussian)].Iterations = 5;
    messages.Answer(platform::vbOK);
    SelectAvailChem chooser(client);
    chooser.modelOption[0]->setChecked(true);
    EXPECT_EQ(messages.Last().title, "Selection Error");
    EXPECT_EQ(chooser.emissionLabel->text(), "Not defined");
    EXPECT_FALSE(chooser.useEmissionModel->isEnabled());
    EXPECT_EQ(s.ModelFileName[Index(Model::Farmers)], "/data/site.frm");  // the emission model keeps its file
  }
  s.Stores[Index(Model::Gaussian)].Iterations = 3;
  SelectAvailChem chooser(client);
  chooser.modelOption[0]->setChecked(true);
  chooser.useEmissionModel->setChecked(true);
  chooser.OkClick();
  const g::GaussianRecord& r = g::RecordOf(1);
  EXPECT_EQ(r.Source.EmissionModel, "Farmers");
  EXPECT_EQ(r.Source.MonteCarloTerms, 3);
  EXPECT_EQ(r.EmissionRate, "Monte Carlo");
  EXPECT_EQ(client.box, "Monte Carlo");
  EXPECT_EQ(s.Stores[Index(Model::Gaussian)].Iterations, 3);
  EXPECT_DOUBLE_EQ(g::Gaussian().GaussianTermEmissions.At(2, 1), 21.0);
}

TEST_F(DataFormTest, MonteCarloTermsThatDoNotFitTheModelAreRefused) {
  Air().Stores[Index(Model::Gaussian)].Iterations = 101;
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(CheckEmissionTerms("Gaussian Model", "Monte Carlo", "/DATA/SITE.FRM", 51));
  EXPECT_EQ(messages.Last().title, "Selection Error");
  EXPECT_TRUE(CheckEmissionTerms("Gaussian Model", "Monte Carlo", "/DATA/SITE.FRM", 101));
  EXPECT_TRUE(CheckEmissionTerms("Gaussian Model", "Monte Carlo", "Not defined", 51));
  EXPECT_TRUE(CheckEmissionTerms("Gaussian Model", "12", "/DATA/SITE.FRM", 51));
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

std::string Marker(const std::string& base, int variable) {
  std::string field = base;
  SetMonteCarloIndex(field, variable);
  return field;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class GaussianSaveTest : public DataFormTest {
 protected:
  // Results > Graph of the window: the plot file the graph program is handed.
  std::string Graph(DataForm& w) {
    const fs::path plot = root / "tmp" / "air.plt";
    fs::remove(plot);
    w.MenuResultsClick(10);
    // The data file line names the file once it is saved; the rest must not change.
    std::string text = FileText(plot);
    const std::size_t at = text.find("Data File Name: ");
    if (at != std::string::npos) text.erase(at, text.find("\r\n", at) - at);
    return text;
  }
  // File > Save As, the window closed, the model forgotten, a new window and File > Open.
  std::unique_ptr<DataForm> SaveCloseAndReopen(std::unique_ptr<DataForm> w) {
    const std::string path = (root / "plume.gas").string();
    dialogs.ChooseFile(path);
    w->MenuFileClick(30);
    EXPECT_TRUE(fs::exists(path));
    w.reset();
    g::Gaussian() = g::GaussianModelData{};
    Air().Stores[Index(Model::Gaussian)] = MonteCarloStore{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    auto reopened = std::make_unique<DataForm>();
    dialogs.ChooseFile(path);
    reopened->MenuFileClick(0);
    return reopened;
  }
};

// Wind speed and stack height sampled (their markers name variables 1 and 2), the emission typed.
TEST_F(GaussianSaveTest, MonteCarloResultsOfWindAndStackInputsSurviveSaveAndOpen) {
  MonteCarloStore& store = Air().Stores[Index(Model::Gaussian)];
  store.Counts = {2, 2};
  store.Iterations = 5;  // 4 terms
  store.InputRows.ReDim(2, 2);
  store.StatisticsRows.ReDim(2, 2);
  store.Samples.ReDim(2, 4, 2);
  const char* names[] = {"Wind Speed", "Stack Height"};
  for (int v = 1; v <= 2; ++v) {
    store.InputRows(v, 1) = {names[v - 1], v == 1 ? "4" : "20", "1", "60", "1", "4", "Uniform", true};
    store.StatisticsRows(v, 1).VariableName = names[v - 1];
    store.StatisticsRows(v, 1).HasResults = true;
    store.StatisticsRows(v, 1).Choice = "Variants";
  }
  for (int t = 1; t <= 4; ++t) {
    store.Samples(1, t, 1) = 1.5 + t;
    store.Samples(2, t, 1) = 10.0 * t;
  }
  g::RecordOf(1).WindSpeed = Marker("4", 1);
  g::RecordOf(1).StackHeight = Marker("20", 2);
  auto w = std::make_unique<DataForm>();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  std::vector<double> before;
  for (int t = 1; t <= 4; ++t) before.push_back(g::Gaussian().GaussianTermResults.At(t, 1));
  for (double c : before) ASSERT_GT(c, 0);
  const std::string graphBefore = Graph(*w);
  ASSERT_FALSE(graphBefore.empty());

  w = SaveCloseAndReopen(std::move(w));
  EXPECT_NE(FileText(root / "plume.gas").find("[Begin Monte Carlo Result Values : 1 ]"), std::string::npos);
  for (int t = 1; t <= 4; ++t) {
    const double c = before[static_cast<size_t>(t - 1)];
    EXPECT_NEAR(g::Gaussian().GaussianTermResults.At(t, 1), c, c * 1e-14) << t;  // 15 digits in the file
  }
  EXPECT_EQ(Graph(*w), graphBefore);
}

// Two chemicals on grids of different shapes keep both results through a save.
TEST_F(GaussianSaveTest, ChemicalsOnDifferentGridsKeepBothResultsThroughASave) {
  g::RecordOf(2).XMax = 300;  // 3 points against Benzene's 5
  auto w = std::make_unique<DataForm>();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  const std::string benzene = Graph(*w);
  w->DisplayGaussianRecord(2);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  const std::string toluene = Graph(*w);
  w->DisplayGaussianRecord(1);
  EXPECT_EQ(Graph(*w), benzene);  // computing Toluene left Benzene's grid alone
  ASSERT_NE(benzene.find("Num of X terms:  5"), std::string::npos);
  ASSERT_NE(toluene.find("Num of X terms:  3"), std::string::npos);

  w = SaveCloseAndReopen(std::move(w));
  w->DisplayGaussianRecord(1);
  EXPECT_EQ(Graph(*w), benzene);
  w->DisplayGaussianRecord(2);
  EXPECT_EQ(Graph(*w), toluene);
}

// Typed inputs come back as typed, so that Open and Save As write the same bytes.
TEST_F(GaussianSaveTest, TypedTextsAreShownAsTyped) {
  g::RecordOf(1).DecayRate = "0.0001";
  g::RecordOf(1).StackHeight = "1e2";
  DataForm w;
  w.DisplayGaussianRecord(1);
  EXPECT_EQ(w.Air_TextBox[3]->text(), "0.0001");
  EXPECT_EQ(w.Stack_TextBox[2]->text(), "1e2");
}

// A number beyond double precision is refused by name, nothing computed.
TEST_F(GaussianSaveTest, EmissionTooLargeToComputeIsRefused) {
  DataForm w;
  w.DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w.Emission_TextBox[0]->setText("1e400");
  messages.Answer(platform::vbOK);
  w.CalculateClick();
  EXPECT_EQ(messages.Last().title, "Overflow");
  EXPECT_NE(messages.Last().prompt.find("1e400, a number too large to compute with."), std::string::npos);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(g::HasCompleteResults(1));
}

// Benzene and Toluene with a sampled wind speed. Benzene is calculated over 3 terms; Generate then
// gives 5 terms and Toluene is calculated: Benzene's terms are gone, which one message says, and
// Benzene stays not calculated in the window, in the file and after Open, where Graph refuses it.
TEST_F(GaussianSaveTest, AnotherTermCountClearsTheFirstChemicalThroughSaveAndOpenAndGraphRefusesIt) {
  MonteCarloStore& store = Air().Stores[Index(Model::Gaussian)];
  auto generate = [&](int iterations) {
    store.Counts = {1, 1};
    store.Iterations = iterations;
    store.InputRows.ReDim(1, 2);
    store.StatisticsRows.ReDim(1, 2);
    store.Samples.ReDim(1, iterations - 1, 2);
    for (int c = 1; c <= 2; ++c) {
      store.InputRows(1, c) = {"Wind Speed", "4", "1", "60", "1", frame::IntText(iterations - 1), "Uniform", true};
      store.StatisticsRows(1, c).VariableName = "Wind Speed";
      store.StatisticsRows(1, c).HasResults = true;
      store.StatisticsRows(1, c).Choice = "Variants";
      for (int t = 1; t < iterations; ++t) store.Samples(1, t, c) = 1.5 + t;
    }
  };
  for (int c = 1; c <= 2; ++c) g::RecordOf(c).WindSpeed = Marker("4", 1);
  generate(4);
  auto w = std::make_unique<DataForm>();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  ASSERT_TRUE(g::HasCompleteResults(1));
  ASSERT_NEAR(g::Gaussian().GaussianTermResults.At(1, 1), 1.733e-5, 1e-8);

  generate(6);
  w->DisplayGaussianRecord(2);
  Air().CurrentModelState = 1;
  messages.Answer(platform::vbOK);
  w->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Monte Carlo Results");
  EXPECT_EQ(messages.Last().prompt,
            "The Monte Carlo results of\r  Benzene\rwere made with another number of terms and have been "
            "cleared.\r\rPlease calculate them again.");
  EXPECT_FALSE(g::HasCompleteResults(1));
  EXPECT_TRUE(g::HasCompleteResults(2));

  w = SaveCloseAndReopen(std::move(w));
  const std::string file = FileText(root / "plume.gas");
  EXPECT_EQ(file.find("[Begin Monte Carlo Result Values : 1 ]"), std::string::npos);
  EXPECT_NE(file.find("[Begin Gauss Calculation Output : 1 ]\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n[End Chemical  1 ]"),
            std::string::npos);
  EXPECT_NE(file.find("[Begin Monte Carlo Result Values : 2 ]"), std::string::npos);
  EXPECT_FALSE(g::HasCompleteResults(1));
  EXPECT_TRUE(g::HasCompleteResults(2));
  EXPECT_EQ(g::RecordOf(1).WindSpeed, Marker("4", 1));

  w->DisplayGaussianRecord(1);
  messages.Answer(platform::vbOK);
  EXPECT_EQ(Graph(*w), "");
  EXPECT_EQ(messages.Last().prompt, "Benzene has not been calculated.\r\rPlease select Calculation first.");
  w->DisplayGaussianRecord(2);
  const std::string toluene = Graph(*w);
  EXPECT_NE(toluene.find("Number of Terms:  5"), std::string::npos) << toluene << messages.Last().prompt;
}

// Benzene is calculated, 80 typed into its Stack Height, Toluene selected and calculated: Benzene
// is not calculated, Graph refuses it, and Save writes it without results.
TEST_F(GaussianSaveTest, EditOfACalculatedChemicalThenAnotherCalculateLeavesItNotCalculated) {
  auto w = std::make_unique<DataForm>();
  w->show();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  ASSERT_TRUE(g::HasCompleteResults(1));
  QLineEdit* stack = w->Stack_TextBox[2];
  stack->setFocus();
  stack->selectAll();
  QTest::keyClicks(stack, "80");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(g::HasCompleteResults(1));
  w->selectAvailChem = [](DataForm& f) { f.mainPanel->setTitle(QStringLiteral("Toluene")); };
  w->MenuSelectClick(10);
  EXPECT_EQ(g::RecordOf(1).StackHeight, "80");
  w->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_TRUE(g::HasCompleteResults(2));
  w->selectAvailChem = [](DataForm& f) { f.mainPanel->setTitle(QStringLiteral("Benzene")); };
  w->MenuSelectClick(10);
  EXPECT_FALSE(g::HasCompleteResults(1));
  messages.Answer(platform::vbOK).Answer(platform::vbOK);
  EXPECT_EQ(Graph(*w), "");
  EXPECT_EQ(messages.Last().prompt, "Benzene has not been calculated.\r\rPlease select Calculation first.");
  w->MenuResultsClick(20);
  EXPECT_EQ(messages.Last().prompt, "Benzene has not been calculated.\r\rPlease select Calculation first.");

  w = SaveCloseAndReopen(std::move(w));
  EXPECT_NE(FileText(root / "plume.gas").find("[Begin Gauss Calculation Output : 1 ]\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"),
            std::string::npos);
  EXPECT_FALSE(g::HasCompleteResults(1));
  EXPECT_TRUE(g::HasCompleteResults(2));
  EXPECT_EQ(g::RecordOf(1).StackHeight, "80");
}

// Both chemicals calculated, "Use Same Model Parameters" on, Toluene selected: Benzene's site inputs
// are carried into it and leave it not calculated, and so it stays through Save As and Open, while
// Benzene keeps its results.
TEST_F(GaussianSaveTest, DataCarriedIntoACalculatedChemicalLeaveItNotCalculatedThroughSaveAndOpen) {
  g::RecordOf(2).StackHeight = "35";
  auto w = std::make_unique<DataForm>();
  w->show();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  w->selectAvailChem = [](DataForm& f) { f.mainPanel->setTitle(QStringLiteral("Toluene")); };
  w->MenuSelectClick(10);
  w->CalculateClick();
  ASSERT_TRUE(g::HasCompleteResults(1));
  ASSERT_TRUE(g::HasCompleteResults(2));
  w->selectAvailChem = [](DataForm& f) { f.mainPanel->setTitle(QStringLiteral("Benzene")); };
  w->MenuSelectClick(10);
  messages.Answer(platform::vbOK);  // "Carryover Data", explained
  w->MenuSpecialClick(10);
  w->selectAvailChem = [](DataForm& f) { f.mainPanel->setTitle(QStringLiteral("Toluene")); };
  w->MenuSelectClick(10);
  EXPECT_EQ(g::RecordOf(2).StackHeight, "20");  // carried from Benzene
  EXPECT_FALSE(g::HasCompleteResults(2));
  EXPECT_TRUE(g::HasCompleteResults(1));
  EXPECT_EQ(Air().CurrentModelState, 1);

  w = SaveCloseAndReopen(std::move(w));
  EXPECT_EQ(g::RecordOf(2).StackHeight, "20");
  EXPECT_FALSE(g::HasCompleteResults(2));
  EXPECT_TRUE(g::HasCompleteResults(1));
}

// Both chemicals calculated with stack heights of their own, saved and opened again, the carry-over
// off: choosing Toluene, Benzene, Toluene only changes what is shown. The model stays unchanged,
// Save writes the bytes that were opened, Exit asks nothing; a key typed afterwards is an edit, and
// Exit then asks the save question.
TEST_F(GaussianSaveTest, AChemicalSwitchAfterOpenLeavesTheModelUnchanged) {
  g::RecordOf(2).StackHeight = "35";
  auto w = std::make_unique<DataForm>();
  w->show();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  auto select = [&](const char* name) {
    w->selectAvailChem = [name](DataForm& f) { f.mainPanel->setTitle(QString::fromUtf8(name)); };
    w->MenuSelectClick(10);
  };
  select("Toluene");
  w->CalculateClick();
  ASSERT_TRUE(g::HasCompleteResults(1));
  ASSERT_TRUE(g::HasCompleteResults(2));
  w = SaveCloseAndReopen(std::move(w));
  w->show();
  const std::string path = (root / "plume.gas").string();
  const std::string saved = FileText(path);
  if (w->menuSpecial(10)->isChecked()) w->MenuSpecialClick(10);
  ASSERT_FALSE(w->menuSpecial(10)->isChecked());
  ASSERT_EQ(Air().CurrentModelState, 0);
  ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;

  for (const char* name : {"Toluene", "Benzene", "Toluene", "Benzene"}) select(name);
  EXPECT_EQ(Air().CurrentModelState, 0);
  EXPECT_TRUE(w->mnuFile(20)->isEnabled());
  EXPECT_TRUE(g::HasCompleteResults(1));
  EXPECT_TRUE(g::HasCompleteResults(2));
  EXPECT_EQ(Text(w->Stack_TextBox[2]).toStdString(), "20");
  select("Toluene");
  EXPECT_EQ(Text(w->Stack_TextBox[2]).toStdString(), "35");
  w->MenuFileClick(20);
  EXPECT_EQ(FileText(path), saved);
  select("Benzene");
  w->MenuFileClick(80);  // Exit
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  EXPECT_FALSE(w->isVisible());

  w->show();
  QLineEdit* stack = w->Stack_TextBox[2];
  stack->setFocus();
  QTest::keyClick(stack, Qt::Key_1);
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w->mnuFile(20)->isEnabled());
  messages.Answer(platform::vbYes);  // "Calculate first?" Yes: the window stays
  w->MenuFileClick(80);
  EXPECT_EQ(messages.Last().title, "Data Changed");
  EXPECT_TRUE(w->isVisible());
}

// A chemical without a complete run is refused with a message instead of an empty graph.
TEST_F(GaussianSaveTest, GraphOfAChemicalNeverCalculatedIsRefused) {
  DataForm w;
  w.DisplayGaussianRecord(2);
  Air().CurrentModelState = 0;
  messages.Answer(platform::vbOK);
  EXPECT_EQ(Graph(w), "");
  EXPECT_EQ(messages.Last().prompt, "Toluene has not been calculated.\r\rPlease select Calculation first.");
}

// File > Print of a calculated, saved continuous point source with estimated turbulence: every line
// of the report in its order, the inputs with the window's captions and units, the stability class
// of moderate insolation at 4 m/s, the files and the plume values of the calculation.
TEST_F(GaussianSaveTest, PrintedReportOfACalculatedPointSourceLineByLine) {
  // A path short enough for one printed line.
  const std::string path = (fs::temp_directory_path() / ("g" + std::to_string(::getpid()) + ".gas")).string();
  DataForm w;
  w.DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w.CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  dialogs.ChooseFile(path);
  w.MenuFileClick(30);
  ASSERT_TRUE(fs::exists(path));
  const std::string pdf = (root / "gaussian.pdf").string();
  platform::CurrentPrinter().SetOutputFile(pdf);
  w.MenuFileClick(60);
  platform::CurrentPrinter().SetOutputFile({});
  ASSERT_TRUE(fs::exists(pdf));

  auto caption = [](const QWidget* panel) {
    const auto* box = qobject_cast<const QGroupBox*>(panel);
    return QString::fromStdString(frame::Trim(box->title().toStdString()));
  };
  auto unit = [](const QLabel* label) { return QString::fromStdString(frame::Trim(label->text().toStdString())); };
  auto line = [&](const QWidget* panel, const QString& value, const QLabel* label) {
    return (caption(panel) + ": " + value + " " + unit(label)).simplified();
  };
  const g::GaussianRecord& r = g::RecordOf(1);
  auto plume = [](const std::string& value) { return QString::fromStdString(frame::FormatByMagnitude(value)); };
  const QStringList expected = {
      "Gaussian Air Transport Model",
      "Continuous Point Source",
      "Chemical Being Modeled: Benzene",
      line(w.EmissionPanel[0], "1000", w.EmissionPanelLabel[0]),
      "Coordinates",
      "Xmin, Xmax, Interval: 100, 500, 100 m",
      "Ymin, Ymax, Interval: 0, 0, 0 m",
      "Zmin, Zmax, Interval: 0, 0, 0 m",
      "Wind Properties",
      line(w.WindPanel[0], "4", w.WindPanelLabel[0]),
      "Wind Turbulance: Estimated",
      "Insolation - Day Time: Moderate",
      "Location: Rural",
      "Corresponding Pasquill-Gifford Stability Class: B-C",
      "Exhaust Stack Properties",
      line(w.StackPanel[0], "5", w.stackPanelLabel[0]),
      line(w.StackPanel[1], "400", w.stackPanelLabel[1]),
      line(w.StackPanel[2], "20", w.stackPanelLabel[2]),
      line(w.StackPanel[3], "1", w.stackPanelLabel[3]),
      "Air Properties",
      line(w.AirPanel[0], "293", w.airpanelLabel[0]),
      line(w.AirPanel[1], ".01", w.airpanelLabel[1]),
      line(w.AirPanel[2], "800", w.airpanelLabel[2]),
      "Chemical Properties",
      line(w.AirPanel[3], "0", w.airpanelLabel[3]),
      "Files",
      QString::fromStdString("Gaussian Data File Name: " + path),
      "Emissions File Name: Not Defined",
      "Computed Result",
      "Effective Stack Height: " + QString::fromStdString(frame::FormatByMagnitude(r.EffectiveHeight)) + " m",
      "Distance to Final Plume Rise: " + plume(r.FinalRiseDistance) + " m",
      "Velocity at Effective Stack Height: " + plume(r.EffectiveHeightWind) + " m/s",
  };
  const QStringList printed = PdfLines(pdf);
  EXPECT_EQ(printed.join('\n').toStdString(), expected.join('\n').toStdString());
  // The blank lines between the 12-point lines (from the source name on): each gap to the next
  // printed line in lines of the gap between two lines that follow each other.
  std::vector<double> tops;
  for (const PdfWord& word : PdfWords(pdf))
    if (tops.empty() || std::fabs(word.y - tops.back()) > 1) tops.push_back(word.y);
  ASSERT_EQ(tops.size(), static_cast<size_t>(expected.size()));
  const double pitch = tops[3] - tops[2];  // the chemical and the emission lines
  std::vector<long> blanks;
  for (size_t i = 1; i + 1 < tops.size(); ++i) blanks.push_back(std::lround((tops[i + 1] - tops[i]) / pitch) - 1);
  const std::vector<long> expectedBlanks = {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,
                                            0, 0, 0, 1, 0, 2, 0, 0, 2, 0, 0, 0};
  EXPECT_EQ(blanks, expectedBlanks);
  // The captions are the window's: the stack and air units are those of its labels.
  EXPECT_EQ(unit(w.stackPanelLabel[2]).toStdString(), "m");
  EXPECT_TRUE(r.EffectiveHeight > 0 && frame::Val(r.FinalRiseDistance) > 0 && frame::Val(r.EffectiveHeightWind) > 0);
  fs::remove(path);
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

// Both chemicals calculated, Toluene's emission taken from another file: switching to it marks
// the model changed (the file shown changed) and keeps every result, its plume values shown.
TEST_F(GaussianSaveTest, AChemicalSwitchKeepsTheShownResults) {
  auto w = std::make_unique<DataForm>();
  w->show();
  w->menuSpecial(10)->setChecked(false);
  for (int n : {2, 1}) {
    w->DisplayGaussianRecord(n);
    Air().CurrentModelState = 1;
    w->CalculateClick();
    ASSERT_TRUE(g::HasCompleteResults(n));
  }
  const std::string tolueneHeight = w->lblHt->text().toStdString();
  g::RecordOf(2).Source.UseEmissionModel = 1;
  g::RecordOf(2).Source.EmissionModel = "Farmers";
  g::RecordOf(2).Source.EmissionFile = "site.frm";
  g::RecordOf(2).Source.EmissionText = "1000";
  w->selectAvailChem = [](DataForm& f) { f.mainPanel->setTitle(QStringLiteral("Toluene")); };
  w->MenuSelectClick(10);
  EXPECT_EQ(w->File_Name->text().toStdString(), "site.frm");
  EXPECT_EQ(Air().CurrentModelState, 1);
  EXPECT_FALSE(w->mnuFile(20)->isEnabled());
  EXPECT_TRUE(g::HasCompleteResults(1));
  EXPECT_TRUE(g::HasCompleteResults(2));
  EXPECT_EQ(w->lblHt->text().toStdString(), tolueneHeight);
  EXPECT_NE(w->lblHt->text().toStdString(), "Not calculated");
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

// Generate for one chemical leaves the other chemical's draws as they were: with the same term
// count they are the same in memory and in the saved file; with more terms its draws of the common
// terms stay, and its run, which has no draws for the new terms, is refused.
TEST_F(GaussianSaveTest, GenerateForOneChemicalKeepsTheOtherChemicalsDraws) {
  auto w = std::make_unique<DataForm>();
  w->show();
  w->menuSpecial(10)->setChecked(false);
  const std::vector<std::string> stack = {"20", "10", "40", "1", "3", "Uniform"};
  auto generate = [&](int n, const std::vector<std::string>& values) {
    w->DisplayGaussianRecord(n);
    for (int k = 0; k < 3; ++k) w->Text1[static_cast<size_t>(k)]->setText(k == 0 ? "150" : "0");
    GenerateInTheWindow([&] { w->MenuMonteClick(10); }, "Stack Height", values);
  };
  generate(1, stack);
  const frame::MonteCarloSampleArray benzene = Air().Stores[Index(Model::Gaussian)].Samples;
  ASSERT_EQ(benzene.TermHigh(), 3);
  // The draws are the sampler's single-precision values; the file keeps them to 15 digits.
  auto draws = [](const frame::MonteCarloSampleArray& a, int slot, int terms) {
    std::vector<float> d;
    for (int v = 1; v <= a.VariableHigh(); ++v)
      for (int t = 1; t <= terms; ++t) d.push_back(static_cast<float>(a(v, t, slot)));
    return d;
  };
  const std::vector<float> before = draws(benzene, 1, 3);
  ASSERT_NE(before, std::vector<float>(before.size(), 0.0f));

  generate(2, stack);  // Toluene, the same three terms
  EXPECT_EQ(draws(Air().Stores[Index(Model::Gaussian)].Samples, 1, 3), before);
  w = SaveCloseAndReopen(std::move(w));
  w->show();
  EXPECT_EQ(draws(Air().Stores[Index(Model::Gaussian)].Samples, 1, 3), before);  // as the file holds them

  generate(2, {"20", "10", "40", "1", "5", "Uniform"});  // Toluene again, five terms
  EXPECT_EQ(draws(Air().Stores[Index(Model::Gaussian)].Samples, 1, 3), before);

  // Benzene has no draws for terms 4 and 5: its run is refused naming it and the row, and it
  // stays not calculated.
  // The chemical shown is kept as a switch of chemicals keeps it.
  auto show = [&](int n) {
    w->StoreGaussianRecord(w->CurrentChemical());
    w->DisplayGaussianRecord(n);
    for (int k = 0; k < 3; ++k) w->Text1[static_cast<size_t>(k)]->setText(k == 0 ? "150" : "0");
  };
  show(1);
  messages.Clear();
  messages.Answer(platform::vbOK);
  w->CalculateClick();
  ASSERT_FALSE(messages.Boxes().empty());
  const std::string refusal = messages.Boxes().front().prompt;
  EXPECT_NE(refusal.find("Stack Height for Benzene were drawn for 3 terms; the run has 5 terms"), std::string::npos)
      << refusal;
  EXPECT_NE(refusal.find("Please generate the samples of Benzene again"), std::string::npos) << refusal;
  EXPECT_FALSE(g::HasCompleteResults(1));
  EXPECT_EQ(Air().CurrentModelState, 1);
}

// The saved file keeps the other chemical's Monte Carlo block byte for byte when one chemical is
// generated again with the same term count.
TEST_F(GaussianSaveTest, GenerateForOneChemicalLeavesTheOthersSavedSamplesByteIdentical) {
  auto w = std::make_unique<DataForm>();
  w->show();
  w->menuSpecial(10)->setChecked(false);
  auto generate = [&](int n, const std::string& mean) {
    w->DisplayGaussianRecord(n);
    for (int k = 0; k < 3; ++k) w->Text1[static_cast<size_t>(k)]->setText(k == 0 ? "150" : "0");
    GenerateInTheWindow([&] { w->MenuMonteClick(10); }, "Stack Height", {mean, "10", "40", "1", "3", "Uniform"});
  };
  int saves = 0;
  auto benzeneBlock = [&] {
    const std::string path = (root / ("plume" + std::to_string(++saves) + ".gas")).string();
    dialogs.ChooseFile(path);
    w->MenuFileClick(30);
    const std::string text = FileText(path);
    const std::size_t section = text.find("[Begin Monte Carlo Data]");
    const std::size_t begin = text.find("[Begin Chemical  1 ]", section);
    const std::size_t end = text.find("[End Chemical  1 ]", begin);
    EXPECT_NE(begin, std::string::npos) << text;
    EXPECT_NE(end, std::string::npos);
    return begin == std::string::npos || end == std::string::npos ? std::string() : text.substr(begin, end - begin);
  };
  generate(1, "20");
  generate(2, "25");
  const std::string before = benzeneBlock();
  ASSERT_NE(before.find("Stack Height"), std::string::npos) << before;
  generate(2, "30");
  EXPECT_EQ(benzeneBlock(), before);
}

}  // namespace
}  // namespace air::ui::testing

namespace air::ui::testing {
namespace {

// A calculated chemical, then 80 typed into Stack Height: the plume labels read "Not calculated"
// and the printout has no Computed Result block, until a run of the current inputs.
TEST_F(GaussianSaveTest, AnEditClearsThePlumeLabelsAndThePrintedResult) {
  auto w = std::make_unique<DataForm>();
  w->show();
  w->DisplayGaussianRecord(1);
  Air().CurrentModelState = 1;
  w->CalculateClick();
  ASSERT_NE(w->lblHt->text(), "Not calculated");
  QLineEdit* stack = w->Stack_TextBox[2];
  stack->setFocus();
  stack->selectAll();
  QTest::keyClicks(stack, "80");
  EXPECT_EQ(Air().CurrentModelState, 1);
  for (const QLabel* label : {w->lblHt, w->lblXf, w->lblU}) EXPECT_EQ(label->text(), "Not calculated");
  const std::string pdf = (root / "report.pdf").string();
  platform::CurrentPrinter().SetOutputFile(pdf);
  w->MenuFileClick(60);
  platform::CurrentPrinter().SetOutputFile({});
  const QStringList printed = PdfLines(pdf);
  EXPECT_TRUE(printed.contains("Exhaust Stack Height: 80 m")) << printed.join('\n').toStdString();
  EXPECT_FALSE(printed.contains("Computed Result")) << printed.join('\n').toStdString();
}

// A new model's three plume labels all read "Not calculated".
TEST_F(DataFormTest, ANewModelShowsNoPlumeValues) {
  g::RecordOf(1).FinalRiseDistance.clear();
  g::RecordOf(1).EffectiveHeightWind.clear();
  g::RecordOf(1).EffectiveHeight = 0;
  DataForm w;
  w.DisplayGaussianRecord(1);
  for (const QLabel* label : {w.lblHt, w.lblXf, w.lblU}) EXPECT_EQ(label->text(), "Not calculated");
}

}  // namespace
}  // namespace air::ui::testing
