// The groundwater program's shipped sample models: each opens headless, calculates, and gives the
// value at the point that its worked example in the help quotes. With ORVANE_WRITE_SAMPLES set, the
// samples are first built and saved by the program's own save code into that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/basic.h"
#include "help/tests/help_file.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/ranges.h"
#include "phrea/core/unsat/unsat.h"
#include "platform/library.h"

namespace {

using phrea::ProgramState;

const char* const kGlq = ORVANE_SUITE_DIR "/phrea/glq.pts";

void Units(phrea::ModelData& m, const char* time) {
  m.LengthUnit = "&Meters";
  m.TimeUnit = time;
  m.ConcentrationUnit = "mg/l";
}

void Source(ProgramState& s, const char* concentration, const char* time) {
  s.SuperpositionTable = {{concentration, time}};
  s.ModelData.SuperpositionCount = 1;
}

// Point constants as the windows take them from the range texts.
void Point(phrea::ModelData& m) {
  double a, b, c;
  phrea::ParseRange(m.XRange, a, b, c, m.XConstant);
  m.MonteCarloX = frame::ShortestText(m.XConstant);
  if (!m.YRange.empty()) phrea::ParseRange(m.YRange, a, b, c, m.YConstant), m.MonteCarloY = frame::ShortestText(m.YConstant);
  if (!m.ZRange.empty()) phrea::ParseRange(m.ZRange, a, b, c, m.ZConstant), m.MonteCarloZ = frame::ShortestText(m.ZConstant);
  phrea::ParseRange(m.TimeRange, a, b, c, m.TConstant);
  m.MonteCarloT = frame::ShortestText(m.TConstant);
}

// A solvent spill reaching the water table: a constant first-type inflow into a long column.
ProgramState Column1D() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "One Dimensional";
  m.AquiferKind = "Semi-Infinite";
  m.SourceKind = "Dirichlet";
  m.Title = "Sample: TCE front along the flow line";
  m.Author = "Orvane samples";
  m.Comments = "Constant inflow concentration from day 0; value at x = 100 m, t = 500 days.";
  m.XRange = "0:200:10:100";
  m.TimeRange = "0:1000:50:500";
  m.Velocity = "0.1";
  m.Porosity = "0.3";
  m.DispersionX = "0.5";
  m.HalfLife = "1000";
  m.Retardation = "1.5";
  Units(m, "&Days");
  Source(s, "1", "0");
  Point(m);
  return s;
}

// A strip source across the flow (a leaking trench) in an infinite aquifer.
ProgramState Strip2D() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "Two Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = "Finite / Line";
  m.Title = "Sample: plume from a 50 m trench";
  m.Author = "Orvane samples";
  m.Comments = "Strip source of width 50 m at the origin; value on the plume axis at x = 200 m, t = 600 days.";
  m.XRange = "0:500:25:200";
  m.YRange = "-100:100:20:0";
  m.TimeRange = "0:900:150:600";
  m.SourceX = "0";
  m.SourceY = "0";
  m.SourceWidth = "50";
  m.SourceStdDev = "10";
  m.InjectionRate = "0";
  m.Velocity = "0.1";
  m.Porosity = "0.3";
  m.DispersionX = "3";
  m.DispersionY = "0.3";
  m.HalfLife = "2000";
  m.NetRecharge = "0";
  m.AquiferThickness = "10";
  m.Retardation = "1";
  Units(m, "&Days");
  Source(s, "1", "0");
  Point(m);
  s.GaussLegendrePath = kGlq;
  return s;
}

// A patch source at the water table (a tank farm) in an infinite aquifer: the trench's aquifer
// with a vertical dimension.
ProgramState Patch3D() {
  ProgramState s = Strip2D();
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "Three Dimensional";
  m.SourceKind = "Finite / Patch";
  m.Title = "Sample: plume below a tank farm";
  m.Comments = "Patch 40 m wide and 5 m high centred at z = 2.5 m; value at x = 100 m, y = 0, z = 2.5 m, t = 600 days.";
  m.XRange = "0:300:25:100";
  m.YRange = "-40:40:20:0";
  m.ZRange = "0:10:2.5:2.5";
  m.TimeRange = "0:900:300:600";
  m.SourceZ = "2.5";
  m.SourceWidth = "40";
  m.SourceHeight = "5";
  m.Velocity = "0.09";
  m.DispersionZ = "0.03";
  m.HalfLife = "700";
  m.AquiferThickness = "30";
  Point(m);
  return s;
}

// Leachate percolating through the vadose zone below a lagoon.
ProgramState Unsaturated() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = phrea::kUnsaturatedModelName;
  m.AquiferKind = "Infinite";
  m.SourceKind = "Dirichlet";
  m.Title = "Sample: leachate below a lagoon";
  m.Author = "Orvane samples";
  m.Comments = "Constant inflow of 10 mg/l at the surface; value at a depth of 2 m after 180 days.";
  m.XRange = "0:5:0.25:2";
  m.TimeRange = "0:360:20:180";
  m.Velocity = "0.004";
  m.DispersionX = "0.002";
  m.HalfLife = "365";
  m.MaxDispersivity = "1.6";
  m.MeanTravelTime = "0.05";
  m.Porosity = "0.4";
  m.MolecularDiffusion = "0.35";
  m.DecayCoefficient = "";
  Units(m, "&Days");
  Source(s, "10", "0");
  Point(m);
  return s;
}

struct Sample {
  const char* name;  // under samples/
  ProgramState (*build)();
};

const Sample kSamples[] = {
    {"phrea/tce1d.one", Column1D},
    {"phrea/trench2d.two", Strip2D},
    {"phrea/tankfarm3d.tri", Patch3D},
    {"phrea/lagoon.u1d", Unsaturated},
};

class PhreaSamples : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
  }

  // The calculation of Calculate! and the value at the point the window shows.
  static bool Calculate(ProgramState& s, double& value) {
    phrea::DriverState& ds = phrea::Drivers();
    ds = phrea::DriverState{};
    phrea::SetRangeCounts(s);
    bool done = false;
    if (s.ModelData.ModelName == phrea::kUnsaturatedModelName) {
      phrea::Unsat() = phrea::UnsatState{};
      done = phrea::RunUnsatSolution(s, ds, phrea::Unsat(), phrea::UnsatRunOptions{});
    } else {
      done = phrea::CalculateSingleChemical(s, ds);
    }
    value = s.ModelData.ValueAtPoint;
    return done;
  }
};

TEST_F(PhreaSamples, EachOpensCalculatesAndGivesTheResultOfItsWorkedExample) {
  const std::string out = helptest::SampleOutputFolder();
  if (!out.empty()) {
    for (const Sample& sample : kSamples) {
      ProgramState s = sample.build();
      double value = 0;
      ASSERT_TRUE(Calculate(s, value)) << sample.name;
      const std::filesystem::path path = std::filesystem::path(out) / sample.name;
      std::filesystem::create_directories(path.parent_path());
      phrea::StoreDataFile(s, path.string());
      std::printf("%s: %.10g\n", sample.name, value);
    }
  }
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    ProgramState& s = phrea::State();
    s = ProgramState{};
    phrea::montecarlo::InstallMonteCarloSupport(s);
    s.GaussLegendrePath = kGlq;
    ASSERT_NO_THROW(phrea::LoadDataFile(s, helptest::SamplePath(sample.name)));
    const std::string saved = s.ModelData.ResultKind;
    double value = 0;
    ASSERT_TRUE(Calculate(s, value));
    const std::optional<std::string> quoted = helptest::QuotedResult(help, sample.name);
    ASSERT_TRUE(quoted.has_value()) << "the help quotes no result for it";
    EXPECT_TRUE(helptest::MatchesQuoted(value, *quoted)) << "computed " << value << ", help says " << *quoted;
    EXPECT_GT(value, 0.0);
  }
}

}  // namespace
