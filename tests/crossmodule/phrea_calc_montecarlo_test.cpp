// phrea-calc on a saved model with a Monte Carlo input: the saved set goes through the data file and
// the drivers run once per stored draw, as in the program.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "base/textfile.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/chain.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/drivers/tests/test_support.h"
#include "phrea/core/projectfile.h"
#include "support.h"

namespace crossmodule {
namespace {

using phrea::DriverState;
using phrea::ProgramState;

struct SavedModel {
  const char* file;
  ProgramState state;
};

TEST(PhreaCalcMonteCarlo, PlotFileHoldsOneValuePerStoredDraw) {
  const std::vector<double> velocities = {0.2, 0.35, 0.5, 0.65, 0.8, 0.95};
  for (SavedModel model : {SavedModel{"sampled.one", phrea::testing::OneDimensionalModel()},
                           SavedModel{"sampled.two", phrea::testing::TwoDimensionalModel("Infinite", "Gaussian")}}) {
    SCOPED_TRACE(model.file);
    ProgramState& s = model.state;
    // A time range from zero, as the window accepts.
    s.ModelData.TimeRange = "0" + s.ModelData.TimeRange.substr(s.ModelData.TimeRange.find(':'));
    phrea::testing::SetRanges(s);
    SampleVelocity(s, velocities);
    DriverState& ds = phrea::Drivers();
    ds = DriverState{};
    ASSERT_TRUE(phrea::CalculateSingleChemical(s, ds));
    ASSERT_EQ(s.ModelData.ResultKind, "Monte Carlo");
    const std::string data = Folder() + "/" + model.file;
    phrea::StoreDataFile(s, data);
    const int dimension = phrea::ModelDimension(s.ModelData.ModelName);
    const std::vector<double> results = dimension == 1 ? ds.MonteCarloResults1D : ds.MonteCarloResults2D;
    ASSERT_EQ(results.size(), velocities.size() + 1);
    EXPECT_LT(results[1], results[velocities.size()]);  // the draws reach the drivers

    const std::string expected = Folder() + "/expected.plt";
    {
      frame::TextFileWriter file(expected);
      if (dimension == 1) phrea::Write1DMonteCarloPlot(file, s, ds);
      else phrea::Write2DMonteCarloPlot(file, s, ds);
      file.Commit();
    }
    const std::string produced = Folder() + "/produced.plt";
    ASSERT_EQ(RunCalc({data, produced}), 0);
    EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));

    const ReadBack read = ReadPlot(produced);
    EXPECT_TRUE(Faults(read).empty()) << Faults(read)[0];
    const charvo1::MonteCarloData& mc = read.State.MonteCarlo;
    EXPECT_EQ(mc.MonteCarloTypeLine, "Type: Concentrations");
    ASSERT_EQ(mc.MonteCarloTermCount, static_cast<int>(velocities.size()));
    for (int d = 1; d <= mc.MonteCarloTermCount; ++d)
      ExpectReadBack(mc.MonteCarloValues(1, d), results[static_cast<size_t>(d)], "draw " + std::to_string(d));
  }
}

// A two-member chain PCE -> TCE along one dimension, from t 0 as the window accepts.
ProgramState Chain() {
  ProgramState s = phrea::testing::OneDimensionalModel();
  s.ModelData.TimeRange = "0:20:5";
  phrea::testing::SetRanges(s);
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  phrea::ChemicalArrays& c = s.ChemicalArrays;
  c.ChemicalNames = {"PCE", "TCE"};
  c.ChemicalDecayRates = {"0.1", "0.05"};
  c.ChemicalYieldFactors = {"1", "0.8"};
  c.ChemicalSourceTimes = {"0", "0"};
  c.ChemicalSourceConcentrations = {"10", "0"};
  c.ChemicalSuperpositionIndex = {1, 1};
  return s;
}

// The daughter of Chain() at its Monte Carlo point (x 20, t 10), independently of the engine: the
// Bateman-coupled closed form of a first-type inflow into a semi-infinite column,
// R dC1/dt = D C1'' - v C1' - k1 C1 and R dC2/dt = D C2'' - v C2' - k2 C2 + y k1 C1, in long double.
// C2 = c (A2 - C1) with c = y k1 / (k1 - k2), A2 the single-species solution with k2 and inflow
// c10 (the daughter's inflow is 0). n .3, D 2.5, R 1.25, k2 .05, y .8. A drawn rate enters the
// parent's own run as the single-precision number the program keeps a drawn rate in (runRate);
// the coupling takes it whole. The same form at 40 digits (mpmath) gives 0.31317129004165050801
// for darcy .4, k1 .1, c10 10; 0.81205201288426650156 for .6, .1, 8; and 0.86494782174322727357
// for .6, k1 .08 run as float(.08).
long double ChainDaughter(long double darcy, long double k1, long double c10, long double runRate = 0) {
  const long double R = 1.25L, v = darcy / 0.3L / R, D = 2.5L / R, k2 = 0.05L / R, y = 0.8L, x = 20, t = 10;
  const auto firstType = [&](long double k) {
    const long double u = v * std::sqrt(1 + 4 * k * D / (v * v)), spread = 2 * std::sqrt(D * t);
    return (std::exp((v - u) * x / (2 * D)) * std::erfc((x - u * t) / spread) +
            std::exp((v + u) * x / (2 * D)) * std::erfc((x + u * t) / spread)) / 2;
  };
  const long double k = k1 / R, c = y * k / (k - k2);
  return c * c10 * (firstType(k2) - firstType((runRate > 0 ? runRate : k1) / R));
}

// A chain whose velocity box or a chain cell holds a marker runs as the window runs it: once per saved
// draw, giving the "Monte Carlo" plot of the chosen chemical; without saved draws it is refused,
// naming the marked input, and nothing is plotted. A regular grid is never written.
TEST(PhreaCalcMonteCarlo, ChainWithAMarkedInputRunsItsDrawsOrIsRefusedNamingIt) {
  const std::vector<double> draws = {0.4, 0.6, 0.8};
  const struct {
    const char* name;
    std::function<void(ProgramState&)> mark;
    std::string refusal;  // "": computed
    long double firstDraw;  // the daughter at the first draw, computed
  } cases[] = {
      {"velocity box", [&](ProgramState& s) { s.ModelData.Velocity = SampleInput(s, "Ground Water Darcy Velocity (V)", "0.6", draws); }, "",
       ChainDaughter(0.4L, 0.1L, 10)},
      {"decay rate cell",
       [](ProgramState& s) { s.ChemicalArrays.ChemicalDecayRates[0] = SampleInput(s, "PCE's Decay Rate", "0.1", {0.08, 0.1, 0.12}); }, "",
       ChainDaughter(0.6L, 0.08L, 10, static_cast<float>(0.08))},
      {"source concentration cell",
       [](ProgramState& s) { s.ChemicalArrays.ChemicalSourceConcentrations[0] = SampleInput(s, "PCE's Source Concentration", "10", {8, 10, 12}); }, "",
       ChainDaughter(0.6L, 0.1L, 8)},
      {"velocity box without draws",
       [](ProgramState& s) { s.ModelData.Velocity = phrea::montecarlo::MonteCarloMarker(0, 3, "0.6", 1); },
       "Ground Water Darcy Velocity (V)", 0},
      {"yield cell without draws",
       [](ProgramState& s) { s.ChemicalArrays.ChemicalYieldFactors[1] = phrea::montecarlo::MonteCarloMarker(0, 3, "0.8", 1); },
       "Effective yield factor of chemical 2", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s = Chain();
    c.mark(s);
    ASSERT_TRUE(phrea::SaturatedUsesMonteCarlo(s));
    const std::string data = Folder() + "/marked.mc1";
    const std::string produced = Folder() + "/marked.plt";
    const std::string errors = Folder() + "/errors.txt";
    std::filesystem::remove(produced);
    if (!c.refusal.empty()) {
      phrea::StoreDataFile(s, data);
      EXPECT_EQ(RunCalc({data, produced, "2"}, errors), 1);
      EXPECT_FALSE(std::filesystem::exists(produced));
      EXPECT_EQ(frame::ReadFileBytes(errors), "phrea-calc: " + c.refusal + " holds a Monte Carlo marker, and " + data +
                                                  " holds no Monte Carlo draws for it\n");
      continue;
    }
    DriverState& ds = phrea::Drivers();
    ds = DriverState{};
    ASSERT_TRUE(phrea::CalculateChain(s, ds, true));
    phrea::StoreDataFile(s, data);
    phrea::CopyChemicalResults(s, ds, 2, true);
    ASSERT_EQ(ds.MonteCarloResults1D.size(), 4u);
    EXPECT_NE(ds.MonteCarloResults1D[1], ds.MonteCarloResults1D[3]);  // the draws reach the run
    const double firstDraw = static_cast<double>(c.firstDraw);
    EXPECT_NEAR(ds.MonteCarloResults1D[1], firstDraw, 1e-12 * firstDraw);
    const std::string expected = Folder() + "/expected.plt";
    {
      frame::TextFileWriter file(expected);
      phrea::PlotOptions options;
      options.SelectedChemical = 2;
      phrea::Write1DMonteCarloPlot(file, s, ds, options);
      file.Commit();
    }
    ASSERT_EQ(RunCalc({data, produced, "2"}, errors), 0) << frame::ReadFileBytes(errors);
    EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));
    const ReadBack read = ReadPlot(produced);
    EXPECT_TRUE(Faults(read).empty()) << Faults(read)[0];
    EXPECT_EQ(read.State.MonteCarlo.MonteCarloTermCount, 3);
    // phrea-calc's first draw as its plot writes it.
    ExpectReadBack(read.State.MonteCarlo.MonteCarloValues(1, 1), firstDraw, "first draw");
  }
}

// A saved chain whose drawn decay rate equals the daughter's in one draw: that draw cannot be
// decoupled, so phrea-calc prints the engine's message, exits 1 and writes no plot file.
TEST(PhreaCalcMonteCarlo, ChainDrawThatCannotBeDecoupledFailsTheRunNamingTheCause) {
  ProgramState s = Chain();
  s.ChemicalArrays.ChemicalDecayRates[0] = SampleInput(s, "PCE's Decay Rate", "0.1", {0.08, 0.05, 0.12});
  s.ModelData.ResultKind = "";
  const std::string data = Folder() + "/undecoupled.mc1";
  const std::string produced = Folder() + "/undecoupled.plt";
  const std::string errors = Folder() + "/undecoupled.txt";
  std::filesystem::remove(produced);
  phrea::StoreDataFile(s, data);
  EXPECT_EQ(RunCalc({data, produced, "2"}, errors), 1);
  EXPECT_FALSE(std::filesystem::exists(produced));
  const std::string printed = frame::ReadFileBytes(errors);
  const bool named = printed == std::string("phrea-calc: Error in Data\n") + phrea::kNoInverseMessage +
                                    "\nphrea-calc: the calculation did not complete\n" ||
                     printed == std::string("phrea-calc: Error in Data\n") + phrea::kComplexEigenvaluesMessage +
                                    "\nphrea-calc: the calculation did not complete\n";
  EXPECT_TRUE(named) << printed;
}

// A model without a marker needs no draws: the rule of each kind looks at every input of the layout.
TEST(PhreaCalcMonteCarlo, TheRuleOfEachSaturatedKind) {
  ProgramState chain = Chain();
  EXPECT_FALSE(phrea::SaturatedUsesMonteCarlo(chain));
  EXPECT_EQ(phrea::MonteCarloMarkedInput(chain), "");
  chain.ModelData.Retardation = phrea::montecarlo::MonteCarloMarker(0, 3, "1.25", 1);
  EXPECT_TRUE(phrea::SaturatedUsesMonteCarlo(chain));
  EXPECT_EQ(phrea::MonteCarloMarkedInput(chain), "Retardation Coefficient (R)");
  // An input of another layout is not the model's.
  chain = Chain();
  chain.ModelData.DispersionY = phrea::montecarlo::MonteCarloMarker(0, 3, "1", 1);
  EXPECT_FALSE(phrea::SaturatedUsesMonteCarlo(chain));

  ProgramState single = phrea::testing::OneDimensionalModel();
  EXPECT_FALSE(phrea::SaturatedUsesMonteCarlo(single));
  single.SuperpositionTable[0].Concentration = phrea::montecarlo::MonteCarloMarker(0, 3, "1", 1);
  EXPECT_TRUE(phrea::SaturatedUsesMonteCarlo(single));
  EXPECT_EQ(phrea::MonteCarloMarkedInput(single), "Contaminant Conc. at Inflow Boundary in row number 1");
}

}  // namespace
}  // namespace crossmodule
