// Every shipped air and soil sample model, as a new analyst meets it: File > Open of the air main
// window with the suite's own chemical database shows the model in its window without a question,
// and Calculate! there gives the result its help topic's worked example quotes.
//
// With ORVANE_WRITE_SAMPLES naming a folder, the samples are first made as an analyst makes them:
// the chemical taken from the shipped database, the inputs of the worked example in the model's
// window, Calculate! and File > Save As into that folder (copy them to samples/air).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/chemicals.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/registry.h"
#include "air/tests/every_model.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/LandGemForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/soil/models.h"
#include "air/ui/tests/ui_test.h"
#include "base/basic.h"
#include "help/tests/help_file.h"
#include "platform/datagrid.h"
#include "platform/testing/modal.h"

namespace air::ui {
namespace {

namespace bx = ::air::boxgas;
namespace ga = ::air::gaussian;
namespace so = ::air::soil;

std::string S(const QString& text) { return text.trimmed().toStdString(); }

// One chemical of the shipped database, the model's arrays sized for it.
void Chemical(const std::string& name, const std::string& model, bool emission) {
  ChemicalProperties c;
  ASSERT_EQ(GetChemicalProperties(name, c), name);
  Air().SelectedChemicals = {c};
  Air().ChemicalCount = 1;
  Air().ChemicalKind = 1;
  (emission ? Air().CurrentEmissionModel : Air().CurrentConcentrationModel) = model;
  Air().NewModelFlag = 1;
  ASSERT_TRUE(DimensionModelArrays(model, 1));
}

// A soil emission model: its window with the boxes typed in order, the result in a grid column.
struct SoilSample {
  const char* key;
  std::vector<std::string> boxes;
  int column;
};

// A sample: how the analyst builds it in a new window, how its result shows, how it is saved, and
// the main window's File > Open item that reads it.
struct Sample {
  const char* file;  // under samples/
  std::function<std::unique_ptr<QDialog>()> build;
  std::function<void(QDialog&)> calculate;
  std::function<std::string(QDialog&)> shown;
  std::function<void(QDialog&)> saveAs;
  int openIndex;
};

template <typename W>
std::function<void(QDialog&)> Click(void (W::*click)(int), int index) {
  return [click, index](QDialog& w) { (static_cast<W&>(w).*click)(index); };
}

std::vector<Sample> Samples() {
  std::vector<Sample> samples;
  auto soil = [&](const char* file, const SoilSample& s, int openIndex) {
    samples.push_back({file,
                       [s] {
                         Chemical("Benzene", s.key, true);
                         auto w = std::make_unique<models>();
                         w->show();
                         QApplication::processEvents();
                         const std::string family = w->Family();
                         for (size_t i = 0; i < s.boxes.size(); ++i)
                           w->form.Text(family, static_cast<int>(i))->setText(QString::fromStdString(s.boxes[i]));
                         return std::unique_ptr<QDialog>(std::move(w));
                       },
                       [](QDialog& w) { static_cast<models&>(w).CalculateEmissions(); },
                       [s](QDialog& w) { return S(static_cast<models&>(w).Calculation->item(0, s.column)->text()); },
                       Click(&models::MenuFileClick, 30), openIndex});
  };
  // Area, cover, background, soil concentration, density, porosity, water, carbon, Da, temperature.
  soil("air/station.frm", {"Farmers", {"2000", ".5", "0", "50", "1.6", ".4", ".15", ".5", ".089534", "293"}, 1}, 10);
  // The Farmers inputs, then the exposure time (days) and the depth of the contamination (m).
  soil("air/lagoon.tbx", {"T_Wang", {"1000", ".5", "3", "100", "1.5", ".4", ".1", "1", ".088", "293", "30", "10"}, 1}, 20);
  // Area, wind at 7 m, fastest mile, threshold friction velocity, vegetative cover, silt, dry days.
  soil("air/yard.cwh", {"Cowherd", {"100", "10", "10", "5", "0", "50", "1000000"}, 1}, 30);
  // Clean soil, infiltration, C0, incorporation depth, decay, bulk density, boundary layer, depth z,
  // porosity, water content, carbon, Dg, Dl, years, width, length.
  soil("air/landfarm.jry",
       {"Jury", {"10", "0", "2", "100", ".001", "1.35", ".5", "50", ".4", ".2", ".0125", ".088", "1E-05", "1", "1000", "1000"}, 3},
       40);

  samples.push_back({"air/landfill.gem",
                     [] {
                       Air().SelectedChemicals.assign(1, ChemicalProperties{});
                       SetNmocChemical(Air().SelectedChemicals[0]);
                       Air().ChemicalCount = 1;
                       Air().ChemicalKind = 2;
                       Air().CurrentEmissionModel = "LandGem";
                       Air().NewModelFlag = 0;  // a new landfill starts with empty boxes
                       bx::LandGemInputs& d = bx::LandGem().LandGemData;
                       d.KnownRate = true;
                       d.Lo = "170", d.k = ".05", d.CNMOC = "4000", d.Capacity = "1", d.YearOpened = "1990";
                       d.CurrentYear = "1991";
                       d.AcceptanceRates = {"", "5000", "6000"};
                       Air().LoadingData = true;
                       auto w = std::make_unique<boxgas::LandGemForm>();
                       w->Activate();
                       Air().CurrentModelState = 1;
                       return std::unique_ptr<QDialog>(std::move(w));
                     },
                     [](QDialog& w) { static_cast<boxgas::LandGemForm&>(w).CalculateClick(); },
                     [](QDialog& w) { return S(static_cast<boxgas::LandGemForm&>(w).results_Label->text()); },
                     Click(&boxgas::LandGemForm::MnuFileClick, 30), 45});

  samples.push_back({"air/pond.vol",
                     [] {
                       Chemical("Benzene", "Volatilization", true);
                       bx::VolatilRecord& r = bx::VolatilRecordOf(1);
                       r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.AirTemperature = "298";
                       r.WindSpeed = "300";
                       auto w = std::make_unique<boxgas::VolatilForm>();
                       w->Activate();
                       Air().CurrentModelState = 1;
                       return std::unique_ptr<QDialog>(std::move(w));
                     },
                     [](QDialog& w) { static_cast<boxgas::VolatilForm&>(w).CalculateClick(); },
                     [](QDialog& w) { return S(static_cast<boxgas::VolatilForm&>(w).lblResult[0]->text()); },
                     Click(&boxgas::VolatilForm::MnuFileClick, 30), 48});

  samples.push_back({"air/valley.box",
                     [] {
                       Chemical("Benzene", "Box Model", false);
                       bx::BoxRecord& r = bx::BoxRecordOf(1);
                       r.EmissionRate = "1000", r.WindSpeed = "2", r.BoxWidth = "100", r.MixingHeight = "10";
                       auto w = std::make_unique<boxgas::BoxForm>();
                       w->Activate();
                       Air().CurrentModelState = 1;
                       return std::unique_ptr<QDialog>(std::move(w));
                     },
                     [](QDialog& w) { static_cast<boxgas::BoxForm&>(w).CalculateClick(); },
                     [](QDialog& w) { return S(static_cast<boxgas::BoxForm&>(w).results_Label->text()); },
                     Click(&boxgas::BoxForm::MnuFileClick, 4), 50});

  samples.push_back({"air/stack.gas",
                     [] {
                       Chemical("Benzene", "Gaussian Model", false);
                       ga::Gaussian().GaussianRecords.resize(2);
                       ga::GaussianRecord& r = ga::RecordOf(1);
                       r.ChemicalName = "Benzene";
                       r.SourceType = ga::kPointSource;
                       r.EmissionRate = "31536", r.WindSpeed = "5";
                       r.TurbulenceMode = 200;
                       r.Location = ga::kRural;
                       r.InsolationCaption = "&Overcast";
                       r.ExitVelocity = "10", r.GasTemperature = "400", r.StackHeight = "50", r.StackDiameter = "2";
                       r.AirTemperature = "293", r.AirTemperatureGradient = "0.01", r.MixingHeight = "1000";
                       r.DecayRate = "0", r.AveragingTime = "60";
                       r.XMin = 100, r.XMax = 2000, r.XInterval = 100;
                       r.YMin = 0, r.YMax = 100, r.YInterval = 50;
                       auto w = std::make_unique<DataForm>();
                       w->show();
                       w->DisplayGaussianRecord(1);
                       Air().CurrentModelState = 1;
                       return std::unique_ptr<QDialog>(std::move(w));
                     },
                     [](QDialog& w) { static_cast<DataForm&>(w).CalculateClick(); },
                     // Results > View lists the grid; the example quotes x = 1000 m, y = 0, z = 0.
                     [](QDialog&) { return frame::ShortestText(ga::Gaussian().GaussianResults.At(10, 1, 1, 1, 1)); },
                     Click(&DataForm::MenuFileClick, 30), 60});

  samples.push_back({"air/basement.ind",
                     [] {
                       Chemical("Benzene", kIndoorModelKey, false);
                       ::air::indoor::IndoorRecords().resize(2);
                       auto w = std::make_unique<IndoorModelForm>();
                       w->show();
                       QApplication::processEvents();
                       const std::map<int, const char*> values = {
                           {0, "0.001"}, {1, "293.15"}, {3, "40"},  {4, "1.81e-4"}, {10, "0.005"}, {11, "500"},  {12, "10"},
                           {13, "4000"}, {14, "15"},    {15, "1000"}, {16, "1000"},   {17, "244"},   {18, "0.25"}};
                       for (const auto& [i, text] : values) w->txtParams(i)->setText(text);
                       const char* layer[8] = {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"};
                       for (int col = 1; col <= 8; ++col) w->SoilLayerData.Set(1, col, layer[col - 1]);
                       w->grdSoilLayers()->Refresh();
                       Air().CurrentModelState = 1;
                       return std::unique_ptr<QDialog>(std::move(w));
                     },
                     [](QDialog& w) { static_cast<IndoorModelForm&>(w).CalculateClick(); },
                     [](QDialog& w) { return S(static_cast<IndoorModelForm&>(w).lblResult()->text()); },
                     Click(&IndoorModelForm::MenuFileClick, 30), 70});
  return samples;
}

class AirSampleWindows : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The suite's own chemical database in place of the fixture's.
    testing::fs::copy_file(ORVANE_SUITE_DIR "/chemical/chemical.mdb", database,
                           testing::fs::copy_options::overwrite_existing);
    testing::InstallEveryModel();
    main = std::make_unique<AirMain>("", program.string());
    frame::App().ChemicalDatabasePath = database;
    frame::App().TemporaryDataPath = (root / "tmp").string();
    testing::fs::create_directories(root / "tmp");
    help_ = helptest::HelpFileText();
  }
  void TearDown() override {
    main.reset();
    ClearModelBodies();
    UiTest::TearDown();
  }
  // The sample made in a new window and saved as path.
  void Make(const Sample& s, const std::string& path) {
    std::unique_ptr<QDialog> w = s.build();
    s.calculate(*w);
    ASSERT_TRUE(messages.Boxes().empty()) << s.file << ": " << messages.Last().prompt;
    std::printf("%s: %s\n", s.file, s.shown(*w).c_str());
    testing::fs::create_directories(testing::fs::path(path).parent_path());
    testing::fs::remove(path);
    dialogs.ChooseFile(path);
    s.saveAs(*w);
    Air().CurrentModelState = 0;
    w.reset();
    ClearModelBodies();
    testing::InstallEveryModel();
    Air().SelectedChemicals.clear();
    Air().ChemicalCount = 0;
  }
  std::unique_ptr<AirMain> main;
  std::string help_;
};

TEST_F(AirSampleWindows, EveryAirSampleOpensWithoutAQuestionAndCalculatesTheResultOfItsHelpTopic) {
  ASSERT_FALSE(help_.empty()) << "no built help file";
  const std::string out = helptest::SampleOutputFolder();
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(s.file);
    if (!out.empty()) Make(s, (testing::fs::path(out) / s.file).string());
    const std::string path = out.empty() ? helptest::SamplePath(s.file) : (testing::fs::path(out) / s.file).string();
    ASSERT_TRUE(testing::fs::exists(path));
    messages.Clear();
    std::string shown;
    bool opened = false;
    platform::testing::WhenModal([&](QWidget* w) {
      opened = true;
      // The window's activation shows the model it opened; the analyst calculates after it.
      (void)QTest::qWaitForWindowActive(w, 5000);
      QApplication::processEvents();
      auto& window = *static_cast<QDialog*>(w);
      s.calculate(window);
      shown = s.shown(window);
      Air().CurrentModelState = 0;
      w->close();
    });
    dialogs.ChooseFile(path);
    (s.openIndex < 50 ? main->OpenEFileMenu(s.openIndex) : main->OpenCFileMenu(s.openIndex))->trigger();
    ASSERT_TRUE(opened) << messages.Last().prompt;
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
    const std::optional<std::string> quoted = helptest::QuotedResult(help_, s.file);
    EXPECT_TRUE(quoted.has_value()) << "the help quotes no result for it; it shows " << shown;
    if (quoted) {
      EXPECT_TRUE(helptest::MatchesQuoted(frame::Val(shown), *quoted)) << "shows " << shown << ", help says " << *quoted;
    }
    messages.Clear();
    Air().SelectedChemicals.clear();
    Air().ChemicalCount = 0;
  }
}

}  // namespace
}  // namespace air::ui
