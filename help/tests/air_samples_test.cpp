// The air program's shipped sample models: each opens headless, calculates as its window does, and
// gives the result its worked example in the help quotes. The files carry their chemicals' data, so
// no chemical database is needed. With ORVANE_WRITE_SAMPLES set, the samples are first built through
// the window's own store of its boxes and saved by the program's save code into that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/gaussian/form.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/registry.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "help/tests/help_file.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"

namespace air {
namespace {

namespace g = air::gaussian;

// Benzene as the chemical blocks of the air data files hold it.
ChemicalProperties Benzene() {
  ChemicalProperties c;
  c.ChemicalName = "Benzene";
  c.MolecularWeight = 78.115;
  c.VaporPressure = 0.12474;
  c.Solubility = 1790;
  c.HenryCoefficient = 0.2269;
  c.Koc = 145.8;
  c.AirDiffusion = 0.089534;
  c.WaterDiffusion = 1.03e-05;
  c.LogKow = 2.13;
  c.Permeability = 0.021;
  c.MeasurementTemperature = 298.15;
  c.HenryConstantRef = 0.00555;
  c.HenryReferenceTemperature = 298.15;
  c.NormalBoilingPoint = 353;
  c.CriticalTemperature = 562.16;
  c.VaporizationEnthalpy = 7342;
  return c;
}

// A 50 m stack emitting 1 g/s (31 536 kg/yr) of benzene, rural, overcast (class D), 5 m/s, a
// mixing height of 1000 m.
g::GaussianForm StackForm() {
  g::GaussianForm f;
  f.ChemicalCaption = "Benzene";
  f.Source = g::kPointSource;
  f.Turbulence = 1;
  f.Insolation = 3;
  f.Location = 1;
  f.Emission = "31536";
  f.Wind = {"5", "", ""};
  f.Stack = {"10", "400", "50", "2"};
  f.AirBox = {"293", "0.01", "1000", "0", ""};
  f.AveragingTime = "60";
  f.X = {"100", "2000", "100"};
  f.Y = {"0", "100", "50"};
  f.Z = {"0", "0", "0"};
  f.Time = {"0", "0", "0"};
  return f;
}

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
  const std::string out = helptest::SampleOutputFolder();
  if (!out.empty()) {
    Air().SelectedChemicals = {Benzene()};
    Air().ChemicalCount = 1;
    g::Gaussian().GaussianRecords.resize(2);
    g::StoreChemicalNames();
    const g::GaussianForm form = StackForm();
    const g::ValidationResult valid = g::ValidateGaussianInputs(form);
    ASSERT_TRUE(valid.Passed) << valid.Failure.prompt;
    g::StoreGaussianRecord(1, form);
    g::ComputeGaussian(1);
    const std::filesystem::path path = std::filesystem::path(out) / sample;
    std::filesystem::create_directories(path.parent_path());
    WriteConcentrationFile(path.string(), "Gaussian Model");
    std::printf("%s: %.10g\n", sample, StackResult());
    Fresh();
  }
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  std::string key;
  ASSERT_NO_THROW(key = ReadConcentrationFile(helptest::SamplePath(sample)));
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

// Benzene in the soil of a former filling station below 0.5 m of clean cover (Farmers model):
// area 2000 m2, soil 1.6 g/cm3 of porosity 0.4 and water content 0.15, 0.5 % carbon, 50 mg/kg.
soil::FarmersRecord FillingStation() {
  return soil::FarmersRecord{"Benzene", "2000", "0", ".5", ".5", "1.6", "50", ".15", ".4", ".089534", "", "", "293"};
}

TEST_F(AirSamples, FarmersSoilEmissionOpensCalculatesAndGivesTheResultOfItsWorkedExample) {
  const char* const sample = "air/station.frm";
  const std::string out = helptest::SampleOutputFolder();
  if (!out.empty()) {
    Air().SelectedChemicals = {Benzene()};
    Air().ChemicalCount = 1;
    soil::Farmers().Records.resize(2);
    soil::FarmersOf(1) = FillingStation();
    ASSERT_EQ(soil::CalculateFarmers(1, false), soil::CalcOutcome::Done);
    const std::filesystem::path path = std::filesystem::path(out) / sample;
    std::filesystem::create_directories(path.parent_path());
    WriteEmissionFile(path.string(), "Farmers");
    std::printf("%s: %s\n", sample, soil::FarmersOf(1).EmissionText.c_str());
    Fresh();
  }
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  std::string key;
  ASSERT_NO_THROW(key = ReadEmissionFile(helptest::SamplePath(sample)));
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

}  // namespace
}  // namespace air
