// The air program's shipped sample models: each opens headless, calculates as its window does, and
// gives the result its worked example in the help quotes. The files carry their chemicals' data, so
// no chemical database is needed. The samples are made in their windows by
// air_sample_windows_test.cpp.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/form.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/registry.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/testing/golden_file.h"
#include "base/textfile.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "help/tests/help_file.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"

namespace air {
namespace {

namespace g = air::gaussian;

// The ground-level concentration on the plume axis at x = 1000 m (grid point 10, 1, 1, 1).
double StackResult() { return g::Gaussian().GaussianResults.At(10, 1, 1, 1, 1); }

class AirSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    frame::App().ChemicalDatabasePath.clear();  // the files' chemical blocks are taken as they are
    Fresh();
  }
  static void Fresh() {
    Air() = AirProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    ClearModelBodies();
    g::InstallGaussianModel();
    g::Gaussian() = g::GaussianModelData{};
    soil::InstallSoilModelBodies();
    soil::Farmers() = soil::FarmersData{};
  }
  platform::testing::ScriptedMessages messages_;
};

TEST_F(AirSamples, GaussianStackOpensCalculatesAndGivesTheResultOfItsWorkedExample) {
  const char* const sample = "air/stack.gas";
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  std::string key;
  ASSERT_NO_THROW(key = ReadConcentrationFile(helptest::SamplePath(sample), platform::ShowMessage));
  EXPECT_EQ(key, "Gaussian Model");
  ASSERT_EQ(Air().ChemicalCount, 1);
  EXPECT_EQ(Air().SelectedChemicals.at(0).ChemicalName, "Benzene");
  // The window shows the record and stores it back before it calculates.
  g::GaussianForm form;
  g::DisplayGaussianRecord(1, form);
  ASSERT_TRUE(g::ValidateGaussianInputs(form).Passed);
  g::StoreGaussianRecord(1, form);
  g::ComputeGaussian(1);
  const double value = StackResult();
  const std::optional<std::string> quoted = helptest::QuotedResult(help, sample);
  ASSERT_TRUE(quoted.has_value()) << "the help quotes no result for it";
  EXPECT_TRUE(helptest::MatchesQuoted(value, *quoted)) << "computed " << value << ", help says " << *quoted;
  EXPECT_GT(value, 0.0);
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Boxes().front().prompt;
}

// The stack sample's plot file and data file, byte for byte against the stored files.
TEST_F(AirSamples, GaussianStackPlotAndDataFilesAreTheStoredOnes) {
  ASSERT_NO_THROW(ReadConcentrationFile(helptest::SamplePath("air/stack.gas"), platform::ShowMessage));
  g::GaussianForm form;
  g::DisplayGaussianRecord(1, form);
  form.X = {"20", "5000", "100"};
  form.Y = {"-500", "500", "50"};
  form.Z = {"0", "20", "10"};
  const g::ValidationResult valid = g::ValidateGaussianInputs(form);
  ASSERT_TRUE(valid.Passed) << (messages_.Boxes().empty() ? "" : messages_.Boxes().front().prompt);
  g::StoreGaussianRecord(1, form);
  g::ComputeGaussian(1);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("air_goldens_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path goldens = std::filesystem::path(ORVANE_TEST_DATA) / "fixtures/goldens";
  frame::TextFileWriter plot((dir / "stack.plt").string());
  ASSERT_TRUE(g::WriteGaussianResults(1, plot, platform::ShowMessage));
  plot.Commit();
  frame::testing::ExpectGoldenFile(goldens / "stack.plt", frame::ReadFileBytes((dir / "stack.plt").string()));
  WriteConcentrationFile((dir / "stack.gas").string(), "Gaussian Model");
  std::string data = frame::ReadFileBytes((dir / "stack.gas").string());
  for (size_t at = 0; (at = data.find(dir.string(), at)) != std::string::npos;) data.replace(at, dir.string().size(), "DIR");
  frame::testing::ExpectGoldenFile(goldens / "stack.gas", data);
  std::filesystem::remove_all(dir);
}

TEST_F(AirSamples, FarmersSoilEmissionOpensCalculatesAndGivesTheResultOfItsWorkedExample) {
  const char* const sample = "air/station.frm";
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  std::string key;
  ASSERT_NO_THROW(key = ReadEmissionFile(helptest::SamplePath(sample), platform::ShowMessage));
  EXPECT_EQ(key, "Farmers");
  ASSERT_EQ(Air().ChemicalCount, 1);
  soil::FarmersOf(1).EmissionText.clear();
  ASSERT_EQ(soil::CalculateFarmers(1, false), soil::CalcOutcome::Done);
  const double value = frame::Val(soil::FarmersOf(1).EmissionText);
  const std::optional<std::string> quoted = helptest::QuotedResult(help, sample);
  ASSERT_TRUE(quoted.has_value()) << "the help quotes no result for it";
  EXPECT_TRUE(helptest::MatchesQuoted(value, *quoted)) << "computed " << value << ", help says " << *quoted;
  EXPECT_GT(value, 0.0);
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Boxes().front().prompt;
}

// The formulas as the help prints them, written here from its text, at the worked examples' inputs
// give the numbers the examples show.
TEST_F(AirSamples, TheStatedFormulasGiveTheWorkedExamples) {
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  const std::map<std::string, std::string> topics = helptest::TopicTexts(help);
  // Blanks aside: the topic text has a blank where a tag (a subscript, a superscript) stood.
  auto withoutBlanks = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
  };
  auto expectStated = [&](const char* topic, const std::string& text) {
    EXPECT_NE(withoutBlanks(topics.at(topic)).find(withoutBlanks(text)), std::string::npos)
        << topic << " does not state: " << text;
  };

  // Farmers (topic 2100): Fick's law through the cover with the three-phase partition.
  expectStated("2100", "E = A De (Cg &minus; Ca)/d1");
  expectStated("2100", "De = Da &epsilon;a10/3/&epsilon;2");
  expectStated("2100", "Cw = CT (&rho;b + 0.98227 &theta;)/(&rho;b Kd + &theta; + (&epsilon; &minus; &theta;) H)");
  expectStated("2100", "Koc = 10log Kow &minus; 0.21 when missing");
  expectStated("2100", "(T/293)1.75");
  expectStated("2100", "E = 100 A De (Cg &minus; Ca)/d1 g/s &times; 31 536 gives kg/yr");
  {
    ASSERT_NO_THROW(ReadEmissionFile(helptest::SamplePath("air/station.frm"), platform::ShowMessage));
    const soil::FarmersRecord& r = soil::FarmersOf(1);
    const ChemicalProperties& c = Air().SelectedChemicals.at(0);
    const double area = frame::Val(r.ContaminatedAreaText), d1 = frame::Val(r.CleanSoilThicknessText);
    const double ca = frame::Val(r.BackgroundConcentrationText), ct = frame::Val(r.TotalSoilConcentrationText) / 1e6;
    const double rho = frame::Val(r.SoilDensityText), theta = frame::Val(r.WaterContentText);
    const double porosity = frame::Val(r.PorosityText), foc = frame::Val(r.CarbonContentText) / 100;
    const double t = frame::Val(r.AirTemperatureText), h = c.HenryCoefficient;
    const double koc = c.Koc == -1 ? std::pow(10.0, c.LogKow - 0.21) : c.Koc;
    const double cw = ct * (rho + 0.98227 * theta) / (rho * koc * foc + theta + (porosity - theta) * h);
    const double da = frame::Val(r.AirDiffusionText) * std::pow(t / 293, 1.75);
    const double de = da * std::pow(porosity - theta, 10.0 / 3.0) / (porosity * porosity);
    const double e = 100 * area * de * (h * cw - ca) / d1 * 31536;
    const auto quoted = helptest::QuotedResult(help, "air/station.frm");
    ASSERT_TRUE(quoted.has_value());
    EXPECT_TRUE(helptest::MatchesQuoted(e, *quoted)) << "stated form gives " << e << ", help shows " << *quoted;
  }

  // Gaussian (topic 2700): the plume equation with the class D curves, the power law and the
  // Briggs buoyant rise of neutral air, at the stack of the example.
  expectStated("2700", "&sigma;y = 465.11628 x tan(c &minus; d ln x) (degrees)");
  expectStated("2700", "class D: c = 8.3333, d = 0.72382");
  expectStated("2700", "b = 0.64403 from 1 to 3 km");
  expectStated("2700", "u = u10(z/10)p, z held between 10 and 200 m");
  expectStated("2700", "rural class D: p = 0.15");
  expectStated("2700", "Fb = g vs D&sup2;/4 (1 &minus; Ta/Ts)");
  expectStated("2700", "rises 1.6 Fb1/3 xf2/3/us, its final rise reached at xf = 3.5 x*, x* = 14 Fb5/8 (Fb &lt; 55)");
  {
    ASSERT_NO_THROW(ReadConcentrationFile(helptest::SamplePath("air/stack.gas"), platform::ShowMessage));
    const g::GaussianRecord& r = g::RecordOf(1);
    ASSERT_EQ(frame::Trim(r.InsolationCaption), "&Overcast") << "class D";
    const double u10 = frame::Val(r.WindSpeed), p = 0.15, hs = frame::Val(r.StackHeight);
    const double vs = frame::Val(r.ExitVelocity), d = frame::Val(r.StackDiameter);
    const double ts = frame::Val(r.GasTemperature), ta = frame::Val(r.AirTemperature);
    const double q = frame::Val(r.EmissionRate) * 1e6 / 31536000;  // kg/yr to mg/s
    auto wind = [&](double z) { return u10 * std::pow(std::min(std::max(z, 10.0), 200.0) / 10, p); };
    const double us = wind(hs);
    ASSERT_GE(vs, 1.5 * us) << "no downwash";
    const double fb = 9.81 * vs * d * d / 4 * (1 - ta / ts);
    ASSERT_LT(fb, 55);
    const double xf = 3.5 * 14 * std::pow(fb, 5.0 / 8.0);
    const double x = 1000;  // m, beyond xf
    ASSERT_GT(x, xf);
    const double he = hs + 1.6 * std::cbrt(fb) * std::pow(xf, 2.0 / 3.0) / us, u = wind(he);
    const double xkm = x / 1000;
    const double pi = std::acos(-1.0);
    const double sy = 465.11628 * xkm * std::tan((8.3333 - 0.72382 * std::log(xkm)) * pi / 180);
    const double sz = 32.093 * std::pow(xkm, 0.64403);
    // Ground level on the axis: the source and its ground image; the lid at 1000 m adds nothing here.
    const double c = q / (2 * pi * u * sy * sz) * 2 * std::exp(-he * he / (2 * sz * sz));
    const auto quoted = helptest::QuotedResult(help, "air/stack.gas");
    ASSERT_TRUE(quoted.has_value());
    EXPECT_TRUE(helptest::MatchesQuoted(c, *quoted)) << "stated form gives " << c << ", help shows " << *quoted;
    // The intermediate values the example prints.
    expectStated("2700", "us = " + frame::Format(us, "0.0000") + " m/s, Fb = " + frame::Format(fb, "0.000"));
    expectStated("2700", "xf = " + frame::Format(xf, "0.0") + " m, the window shows H = " + frame::Format(he, "0.00") +
                             " m and U = " + frame::Format(u, "0.0000") + " m/s");
    expectStated("2700", "&sigma;y = " + frame::Format(sy, "0.00") + " m and &sigma;z = " + frame::Format(sz, "0.00") + " m");
  }
}

}  // namespace
}  // namespace air
