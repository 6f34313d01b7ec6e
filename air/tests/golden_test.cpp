// What each air model window writes for Results > Graph and View (the plot file's bytes) and what
// File > Print prints (the report's lines), after a regular and a Monte Carlo run, against files
// kept in golden/. The temporary folder of the run reads "<root>" in both.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/registry.h"
#include "air/tests/every_model.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/LandGemForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/soil/models.h"
#include "air/ui/tests/ui_test.h"
#include "base/text_utilities.h"
#include "frame/modelwindow/tests/generate_answers.h"
#include "platform/datagrid.h"
#include "platform/printer.h"
#include "platform/testing/pdf_text.h"

namespace air::ui {
namespace {

namespace bx = ::air::boxgas;
namespace ga = ::air::gaussian;
namespace in = ::air::indoor;

std::string Marked(const std::string& base, int variable) {
  std::string field = base;
  SetMonteCarloIndex(field, variable);
  return field;
}

// Three drawn terms of one variable for one chemical.
void ThreeTerms(MonteCarloStore& store, double a, double b, double c) {
  store.Counts = {1, 1};
  store.Iterations = 4;
  store.Samples.ReDim(1, 3, 1);
  store.Samples(1, 1, 1) = a, store.Samples(1, 2, 1) = b, store.Samples(1, 3, 1) = c;
}

void OneChemical(const char* name, const char* model) {
  Air().SelectedChemicals = {testing::Chemical(name)};
  Air().ChemicalCount = 1;
  Air().ChemicalKind = 1;
  Air().CurrentConcentrationModel = model;
  Air().CurrentEmissionModel = model;
  ASSERT_TRUE(DimensionModelArrays(model, 1));
}

// One window after a calculation: its commands by name ("graph", "view", "print").
struct Row {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> open;  // the inputs set, not yet calculated
  std::function<void(QDialog&)> calculate;
  std::map<std::string, std::function<void(QDialog&)>> commands;
};

template <typename W>
std::function<void(QDialog&)> On(void (W::*click)(int), int index) {
  return [click, index](QDialog& w) { (static_cast<W&>(w).*click)(index); };
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  auto box = [](bool monteCarlo) {
    OneChemical("Toluene", "Box Model");
    bx::BoxRecord& r = bx::BoxRecordOf(1);
    r.EmissionRate = "1000", r.WindSpeed = monteCarlo ? Marked("2", 1) : "2", r.BoxWidth = "100", r.MixingHeight = "10";
    if (monteCarlo) ThreeTerms(bx::BoxMonteCarloStore(), 1.5, 2, 3.25);
    auto w = std::make_unique<boxgas::BoxForm>();
    w->Activate();
    return std::unique_ptr<QDialog>(std::move(w));
  };
  const auto boxCalc = [](QDialog& w) { static_cast<boxgas::BoxForm&>(w).CalculateClick(); };
  rows.push_back({"box", [=] { return box(false); }, boxCalc,
                  {{"print", On(&boxgas::BoxForm::MnuFileClick, 6)}}});
  rows.push_back({"box_mc", [=] { return box(true); }, boxCalc,
                  {{"graph", On(&boxgas::BoxForm::MenuResultsClick, 10)},
                   {"view", On(&boxgas::BoxForm::MenuResultsClick, 20)},
                   {"print", On(&boxgas::BoxForm::MnuFileClick, 6)}}});

  auto volatil = [](bool monteCarlo) {
    OneChemical("Toluene", "Volatilization");
    bx::VolatilRecord& r = bx::VolatilRecordOf(1);
    r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.AirTemperature = "298";
    r.WindSpeed = monteCarlo ? Marked("300", 1) : "300";
    if (monteCarlo) ThreeTerms(bx::VolatilMonteCarloStore(), 250, 300, 425);
    auto w = std::make_unique<boxgas::VolatilForm>();
    w->Activate();
    return std::unique_ptr<QDialog>(std::move(w));
  };
  const auto volatilCalc = [](QDialog& w) { static_cast<boxgas::VolatilForm&>(w).CalculateClick(); };
  const std::map<std::string, std::function<void(QDialog&)>> volatilCommands = {
      {"graph", On(&boxgas::VolatilForm::MenuResultsClick, 10)},
      {"view", On(&boxgas::VolatilForm::MenuResultsClick, 20)},
      {"print", On(&boxgas::VolatilForm::MnuFileClick, 60)}};
  rows.push_back({"volatil", [=] { return volatil(false); }, volatilCalc, volatilCommands});
  rows.push_back({"volatil_mc", [=] { return volatil(true); }, volatilCalc, volatilCommands});

  auto landfill = [](bool monteCarlo) {
    Air().SelectedChemicals = {testing::Chemical(kLandfillChemical)};
    Air().ChemicalCount = 1;
    Air().ChemicalKind = 2;
    Air().CurrentEmissionModel = "LandGem";
    bx::LandGemInputs& d = bx::LandGem().LandGemData;
    d.KnownRate = true;
    d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990", d.CurrentYear = "1991";
    d.AcceptanceRates = {"", "5000", monteCarlo ? Marked("6000", 1) : "6000"};
    if (monteCarlo) ThreeTerms(bx::LandGemMonteCarloStore(), 5000, 6000, 7500);
    Air().LoadingData = true;
    auto w = std::make_unique<boxgas::LandGemForm>();
    w->Activate();
    Air().CurrentModelState = 1;
    return std::unique_ptr<QDialog>(std::move(w));
  };
  const auto landfillCalc = [](QDialog& w) { static_cast<boxgas::LandGemForm&>(w).CalculateClick(); };
  rows.push_back({"landfill", [=] { return landfill(false); }, landfillCalc,
                  {{"print", On(&boxgas::LandGemForm::MnuFileClick, 50)}}});
  rows.push_back({"landfill_mc", [=] { return landfill(true); }, landfillCalc,
                  {{"graph", On(&boxgas::LandGemForm::MenuResultsClick, 10)},
                   {"view", On(&boxgas::LandGemForm::MenuResultsClick, 20)},
                   {"print", On(&boxgas::LandGemForm::MnuFileClick, 50)}}});

  auto gaussian = [](bool monteCarlo) {
    OneChemical("Toluene", "Gaussian Model");
    ga::Gaussian().GaussianRecords.resize(2);
    ga::GaussianRecord& r = ga::RecordOf(1);
    r.ChemicalName = "Toluene";
    r.SourceType = ga::kPointSource;
    r.EmissionRate = "1000", r.WindSpeed = monteCarlo ? Marked("4", 1) : "4";
    r.TurbulenceMode = 200;
    r.Location = ga::kRural;
    r.InsolationCaption = "Mo&derate";
    r.ExitVelocity = "5", r.GasTemperature = "400", r.StackHeight = "20", r.StackDiameter = "1";
    r.AirTemperature = "293", r.AirTemperatureGradient = ".01", r.MixingHeight = "800", r.DecayRate = "0";
    r.EmissionPeriod = "30", r.AveragingTime = "60";
    r.XMin = 100, r.XMax = 500, r.XInterval = 100;
    r.YMin = -50, r.YMax = 50, r.YInterval = 50;
    if (monteCarlo) {
      ThreeTerms(Air().Stores[Index(Model::Gaussian)], 3, 4, 6.5);
      r.XMin = 150, r.XMax = 150, r.YMin = 0, r.YMax = 0;
    }
    auto w = std::make_unique<DataForm>();
    w->show();
    w->DisplayGaussianRecord(1);
    Air().CurrentModelState = 1;
    return std::unique_ptr<QDialog>(std::move(w));
  };
  const auto gaussianCalc = [](QDialog& w) { static_cast<DataForm&>(w).CalculateClick(); };
  const std::map<std::string, std::function<void(QDialog&)>> gaussianCommands = {
      {"graph", On(&DataForm::MenuResultsClick, 10)},
      {"view", On(&DataForm::MenuResultsClick, 20)},
      {"print", On(&DataForm::MenuFileClick, 60)}};
  rows.push_back({"gaussian", [=] { return gaussian(false); }, gaussianCalc, gaussianCommands});
  rows.push_back({"gaussian_mc", [=] { return gaussian(true); }, gaussianCalc, gaussianCommands});

  auto indoor = [](bool monteCarlo) {
    Air().SelectedChemicals = {testing::IndoorBenzene()};
    Air().ChemicalCount = 1;
    Air().CurrentConcentrationModel = kIndoorModelKey;
    Air().NewModelFlag = 1;
    in::IndoorRecords().resize(2);
    if (monteCarlo) ThreeTerms(in::IndoorStore(), 800, 1000, 1400);
    auto w = std::make_unique<IndoorModelForm>();
    w->show();
    QApplication::processEvents();
    const std::map<int, std::string> values = {
        {0, "0.001"}, {1, "293.15"}, {3, "40"},   {4, "1.81e-4"}, {10, "0.005"}, {11, "500"}, {12, "10"},
        {13, "4000"}, {14, "15"},    {15, monteCarlo ? Marked("1000", 1) : "1000"}, {16, "1000"}, {17, "244"},
        {18, "0.25"}};
    for (const auto& [i, text] : values) w->txtParams(i)->setText(QString::fromStdString(text));
    const char* layer[8] = {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"};
    for (int col = 1; col <= 8; ++col) w->SoilLayerData.Set(1, col, layer[col - 1]);
    w->grdSoilLayers()->Refresh();
    Air().CurrentModelState = 1;
    return std::unique_ptr<QDialog>(std::move(w));
  };
  const auto indoorCalc = [](QDialog& w) { static_cast<IndoorModelForm&>(w).CalculateClick(); };
  const std::map<std::string, std::function<void(QDialog&)>> indoorCommands = {
      {"graph", On(&IndoorModelForm::MenuResultsClick, 10)},
      {"view", On(&IndoorModelForm::MenuResultsClick, 20)},
      {"print", On(&IndoorModelForm::MenuFileClick, 60)}};
  rows.push_back({"indoor", [=] { return indoor(false); }, indoorCalc, indoorCommands});
  rows.push_back({"indoor_mc", [=] { return indoor(true); }, indoorCalc, indoorCommands});
  return rows;
}

class AirGoldenOutput : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    testing::InstallEveryModel();
    bx::Box() = bx::BoxModelData{};
    bx::LandGem() = bx::LandGemModelData{};
    bx::Volatil() = bx::VolatilModelData{};
    ga::Gaussian() = ga::GaussianModelData{};
    in::Indoor() = in::IndoorModelData{};
    frame::App().TemporaryDataPath = (root / "tmp").string();
    testing::fs::create_directories(root / "tmp");
    frame::App().TextEditorPath = (config / "notepad").string();
    frame::App().GraphProgramCommand = (suite / "charvo" / "charvo").string();
  }
  void TearDown() override {
    ClearModelBodies();
    UiTest::TearDown();
  }
  std::string Normalised(std::string text) const {
    const std::string r = root.string();
    for (size_t at = text.find(r); at != std::string::npos; at = text.find(r, at)) text.replace(at, r.size(), "<root>");
    return text;
  }
  // What the command gave: the plot file's bytes, or the printed lines.
  std::string Output(const std::string& command, QDialog& window, const std::function<void(QDialog&)>& run) {
    const testing::fs::path plot = root / "tmp" / "air.plt";
    testing::fs::remove(plot);
    if (command != "print") {
      run(window);
      std::ifstream in(plot, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      return Normalised(bytes.str());
    }
    const std::string pdf = (root / "report.pdf").string();
    platform::CurrentPrinter().SetOutputFile(pdf);
    run(window);
    platform::CurrentPrinter().SetOutputFile({});
    return Normalised(platform::testing::PdfLines(pdf).join('\n').toStdString() + "\n");
  }
};

TEST_F(AirGoldenOutput, GraphViewAndPrintOfEveryWindowAreTheKeptFiles) {
  const std::string folder = std::string(ORVANE_TEST_DATA) + "/golden/";
  const bool write = std::getenv("ORVANE_WRITE_GOLDEN") != nullptr;
  for (const Row& row : Rows()) {
    std::unique_ptr<QDialog> window = row.open();
    row.calculate(*window);
    EXPECT_TRUE(messages.Boxes().empty()) << row.name << ": " << messages.Last().prompt;
    for (const auto& [command, run] : row.commands) {
      const std::string name = std::string(row.name) + "_" + command + ".txt";
      const std::string got = Output(command, *window, run);
      EXPECT_GT(got.size(), 1u) << name;
      if (write) {
        std::ofstream(folder + name, std::ios::binary) << got;
        continue;
      }
      std::ifstream in(folder + name, std::ios::binary);
      std::stringstream kept;
      kept << in.rdbuf();
      EXPECT_EQ(got, kept.str()) << name;
    }
    EXPECT_TRUE(messages.Boxes().empty()) << row.name << ": " << messages.Last().prompt;
    messages.Clear();
    window.reset();
    ClearModelBodies();
    testing::InstallEveryModel();
  }
}

// The row of the status line that holds widget: its parts by object name, in order, each with its
// stretch ("name:stretch").
std::string RowOf(QWidget& window, const QWidget* widget) {
  for (QHBoxLayout* row : window.findChildren<QHBoxLayout*>()) {
    if (row->indexOf(widget) < 0) continue;
    std::string parts;
    for (int i = 0; i < row->count(); ++i) {
      const QWidget* w = row->itemAt(i)->widget();
      if (!parts.empty()) parts += " ";
      parts += (w ? w->objectName().toStdString() : std::string("-")) + ":" + std::to_string(row->stretch(i));
    }
    return parts;
  }
  return "none";
}

// Each window's status row (the row of the hint) and the row that holds Stop, as laid out.
TEST_F(AirGoldenOutput, TheStatusRowsOfEveryWindowKeepTheirPartsOrderAndStretch) {
  std::map<std::string, std::string> rows;
  for (const Row& row : Rows()) {
    if (std::string(row.name).find("_mc") != std::string::npos) continue;
    std::unique_ptr<QDialog> window = row.open();
    auto& w = static_cast<frame::ModelWindow&>(*window);
    rows[row.name] = RowOf(w, w.HelpPanel) + " | " + RowOf(w, w.stopCB);
    window.reset();
    ClearModelBodies();
    testing::InstallEveryModel();
  }
  {
    OneChemical("Toluene", "Farmers");
    Air().NewModelFlag = 1;
    models w;
    w.show();
    QApplication::processEvents();
    rows["soil"] = RowOf(w, w.HelpPanel) + " | " + RowOf(w, w.stopCB);
  }
  std::string all;
  for (const auto& [name, parts] : rows) all += name + ": " + parts + "\n";
  EXPECT_EQ(all,
            "box: emissionOptionPanel:0 HelpPanel:1 pictureDest:1 | Output_Frame:1 stopCB:0 MonteCarloElastic:0\n"
            "gaussian: emissionOptionPanel:0 HelpPanel:1 pictureDest:1 stopCB:0 MonteCarloElastic:0 | "
            "emissionOptionPanel:0 HelpPanel:1 pictureDest:1 stopCB:0 MonteCarloElastic:0\n"
            "indoor: HelpPanel:1 pictureDest:0 | ResultFrame:1 -:0 StopCB:0 MonteCarloElastic:0\n"
            "landfill: HelpPanel:1 pictureDest:2 | Output_Frame:1 stopCB:0 MonteCarloElastic:0\n"
            "soil: HelpPanel:1 pictureDest:0 stopCB:0 | HelpPanel:1 pictureDest:0 stopCB:0\n"
            "volatil: HelpPanel:1 pictureDest:2 | none\n");
}

// Each window × Monte Carlo > Generate answered OK, Cancel and with no change: the rows and draws
// kept, the mode caption, the calculation state (1: changed) and the boxes marked.
TEST_F(AirGoldenOutput, GenerateAnswersPerWindow) {
  using frame::testing::GenerateAnswer;
  std::string table;
  for (const Row& row : Rows()) {
    if (frame::Contains(row.name, "_mc")) continue;
    for (GenerateAnswer answer : {GenerateAnswer::Ok, GenerateAnswer::Cancel, GenerateAnswer::NoChange}) {
      frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
      for (MonteCarloStore& store : Air().Stores) store = MonteCarloStore{};
      bx::Box() = bx::BoxModelData{};
      bx::LandGem() = bx::LandGemModelData{};
      bx::Volatil() = bx::VolatilModelData{};
      ga::Gaussian() = ga::GaussianModelData{};
      in::Indoor() = in::IndoorModelData{};
      std::unique_ptr<QDialog> window = row.open();
      Air().CurrentModelState = 0;
      table += std::string(row.name) + " " +
               frame::testing::GenerateRow(dynamic_cast<frame::ModelWindow&>(*window), answer) + "\n";
      EXPECT_TRUE(messages.Boxes().empty()) << row.name << ": " << messages.Last().prompt;
      messages.Clear();
      window->hide();
    }
  }
  EXPECT_EQ(table,
      "box ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|1000: 1'\n"
      "box cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "box no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "volatil ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|1.e-9: 1'\n"
      "volatil cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "volatil no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "landfill ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|170: 1'\n"
      "landfill cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "landfill no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "gaussian ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|1000: 1'\n"
      "gaussian cancel: rows 0/0, draws 0, mode Regular, state 1, marked none\n"
      "gaussian no change: rows 0/0, draws 0, mode Regular, state 1, marked none\n"
      "indoor ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|0.001: 1'\n"
      "indoor cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "indoor no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n");
}

}  // namespace
}  // namespace air::ui
