// The unsaturated section in whole project data files (.u1d and the chain's .mcu), the plot files
// read back by the graphing utility's reader, the calculation run and the decay chain.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "base/basic.h"
#include "base/message.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/core/unsat/tests/unsat_support.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"

namespace {

using phrea::DriverState;
using phrea::ModelKind;
using phrea::ProgramState;

class GroundwaterProgram : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
  }
};
const auto* const kProgram = ::testing::AddGlobalTestEnvironment(new GroundwaterProgram);

std::string Folder() {
  const auto dir = std::filesystem::temp_directory_path() / ("orvane_unsat_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Samples 0.3, 0.4, ... of variable 1..count at slot 1 in the store of kind (N = draws + 1).
void Sample(ProgramState& s, ModelKind kind, int variables, int draws) {
  phrea::MonteCarloStore& store = s.MonteCarloStoreOf(kind);
  store.Counts[0] = static_cast<int16_t>(variables);
  store.Counts[1] = static_cast<int16_t>(variables);
  store.Iterations = draws + 1;
  store.InputRows.ReDim(variables, 1);
  store.StatisticsRows.ReDim(variables, 1);
  store.Samples.ReDim(variables, draws, 1);
  for (int v = 1; v <= variables; ++v)
    for (int d = 1; d <= draws; ++d) store.Samples(v, d, 1) = 0.3 + 0.1 * d + v;
}

bool RunModel(ProgramState& s, DriverState& ds, phrea::UnsatState& us, bool monteCarlo) {
  phrea::UnsatRunOptions o;
  o.monteCarlo = monteCarlo;
  return phrea::RunUnsatSolution(s, ds, us, o);
}

// Write, read into a fresh program, write again: the same bytes, the point text's leading blank
// included; a further read and write then changes nothing.
void ExpectFileRoundTrip(ProgramState& s, const std::string& name) {
  const std::string first = Folder() + "/" + name, second = Folder() + "/again-" + name,
                    third = Folder() + "/third-" + name;
  phrea::WriteDataFile(s, first);
  ProgramState read;
  phrea::ReadDataFile(read, first);
  phrea::WriteDataFile(read, second);
  const std::string expected = frame::ReadFileBytes(first);
  EXPECT_EQ(frame::ReadFileBytes(second), expected) << name;
  ProgramState again;
  phrea::ReadDataFile(again, second);
  phrea::WriteDataFile(again, third);
  EXPECT_EQ(frame::ReadFileBytes(third), frame::ReadFileBytes(second)) << name;
  EXPECT_EQ(frame::Trim(read.ModelData.ResultKind), frame::Trim(s.ModelData.ResultKind)) << name;
}

TEST(UnsatFiles, RegularResultsRoundTripThroughTheDataFile) {
  for (const char* kind : {"Dirichlet", "Dirichlet/Exp. Decay"}) {
    ProgramState s = unsat_testing::Model(kind);
    DriverState& ds = phrea::Drivers();
    ASSERT_TRUE(RunModel(s, ds, phrea::Unsat(), false));
    const std::string path = Folder() + "/regular.u1d";
    phrea::WriteDataFile(s, path);
    const std::string text = frame::ReadFileBytes(path);
    EXPECT_EQ(text.find("Source Concentration Decay Rate: ") != std::string::npos, std::string(kind) != "Dirichlet");
    EXPECT_NE(text.find("\r\nT 1: 0\r\nConcentration: 10\r\n\r\n[End Input Data]"), std::string::npos);
    EXPECT_NE(text.find("\r\nNumber of x terms:  5\r\nNumber of t terms:  5\r\n,  0,  2,  4,  6,  8\r\n 0,  1 ,  "),
              std::string::npos);
    const DriverState computed = ds;
    const double value = s.ModelData.ValueAtPoint;
    ExpectFileRoundTrip(s, "regular.u1d");
    ProgramState read;
    phrea::ReadDataFile(read, path);
    EXPECT_FALSE(read.IsMultiChemical);
    // The value at the point travels as its point text.
    EXPECT_EQ(read.ModelData.ValueAtPoint, frame::Val(s.ModelData.ResultKind));
    EXPECT_NEAR(read.ModelData.ValueAtPoint, value, 1e-5);
    for (int j = 1; j <= 5; ++j)
      for (int i = 1; i <= 5; ++i) EXPECT_NEAR(ds.ResultsUnsat(j, i), computed.ResultsUnsat(j, i), 1e-14);
  }
}

// The shipped sample opens and computes the values found independently (numerical inversion of the
// Laplace transform of the column equation) at its point and near the surface early on.
TEST(UnsatFiles, LagoonSampleComputesItsIndependentValues) {
  ProgramState s;
  phrea::ReadDataFile(s, ORVANE_SUITE_DIR "/phrea/sampldat/lagoon.u1d");
  DriverState& ds = phrea::Drivers();
  ASSERT_TRUE(RunModel(s, ds, phrea::Unsat(), false));
  struct Point {
    double z, t, expected;
  };
  for (const Point& p : {Point{2, 180, 0.859194368296617}, Point{0.25, 20, 0.799448389991143}}) {
    int found = 0;
    for (int i = 1; i <= s.ModelData.TCount; ++i)
      for (int j = 1; j <= s.ModelData.XCount; ++j)
        if (std::fabs(ds.GridX(j) - p.z) < 1e-9 && std::fabs(ds.GridT(i) - p.t) < 1e-9) {
          EXPECT_NEAR(ds.ResultsUnsat(j, i), p.expected, 1e-12 * p.expected) << "z " << p.z << " t " << p.t;
          ++found;
        }
    EXPECT_EQ(found, 1) << "z " << p.z << " t " << p.t;
  }
}

TEST(UnsatFiles, MonteCarloResultsAndAStochasticSourceRoundTrip) {
  ProgramState s = unsat_testing::Model();
  Sample(s, ModelKind::Unsaturated, 2, 4);
  s.ModelData.DispersionX = "Monte Carlo | 3:1";
  // The reader puts 30 blanks before a marked first concentration.
  s.SuperpositionTable[0].Concentration = std::string(30, ' ') + "Monte Carlo | 10:2";
  s.SourceIsStochastic = true;
  ASSERT_TRUE(RunModel(s, phrea::Drivers(), phrea::Unsat(), true));
  EXPECT_EQ(s.ModelData.ResultKind, "Monte Carlo");
  ExpectFileRoundTrip(s, "montecarlo.u1d");
  ProgramState read;
  phrea::ReadDataFile(read, Folder() + "/montecarlo.u1d");
  EXPECT_TRUE(read.SourceIsStochastic);
  EXPECT_EQ(read.SuperpositionTable[0].Concentration, std::string(30, ' ') + "Monte Carlo | 10:2");
  EXPECT_EQ(read.MonteCarloStoreOf(ModelKind::Unsaturated).Iterations, 5);
  ASSERT_EQ(phrea::Unsat().MonteCarloResults.size(), 5u);

  // No calculation yet: an empty output block that reads back.
  ProgramState fresh = unsat_testing::Model();
  phrea::Drivers() = DriverState{};
  ExpectFileRoundTrip(fresh, "empty.u1d");
}

TEST(UnsatRun, MonteCarloDrawsTakeTheirSamplesAndAStochasticSourceScales) {
  ProgramState s = unsat_testing::Model();
  Sample(s, ModelKind::Unsaturated, 2, 3);
  s.ModelData.DispersionX = "Monte Carlo | 3:1";
  DriverState ds;
  phrea::UnsatState us;
  ASSERT_TRUE(RunModel(s, ds, us, true));
  ASSERT_EQ(us.MonteCarloResults.size(), 4u);
  for (int d = 1; d <= 3; ++d) {
    ProgramState plain = unsat_testing::Model();
    plain.ModelData.XRange = "5";
    plain.ModelData.TimeRange = "6";
    plain.ModelData.XConstant = 5;
    plain.ModelData.TConstant = 6;
    plain.ModelData.DispersionX = frame::ShortestText(1.3 + 0.1 * d);
    DriverState pds;
    phrea::UnsatState pus;
    ASSERT_TRUE(RunModel(plain, pds, pus, false));
    EXPECT_DOUBLE_EQ(us.MonteCarloResults[static_cast<size_t>(d)], pus.MonteCarloResults[1]) << d;
  }
  s.SuperpositionTable[0].Concentration = "   Monte Carlo | 10:2";
  s.SourceIsStochastic = true;
  phrea::UnsatState scaled;
  ASSERT_TRUE(RunModel(s, ds, scaled, true));
  for (int d = 1; d <= 3; ++d)
    EXPECT_DOUBLE_EQ(scaled.MonteCarloResults[static_cast<size_t>(d)],
                     us.MonteCarloResults[static_cast<size_t>(d)] * (2.3 + 0.1 * d));

  // A decaying inflow whose root expression is negative at a draw: refused before any draw.
  ProgramState decaying = unsat_testing::Model("Dirichlet/Exp. Decay");
  Sample(decaying, ModelKind::Unsaturated, 1, 3);
  decaying.ModelData.DecayCoefficient = "1";
  decaying.ModelData.DispersionX = "Monte Carlo | 3:1";
  platform::testing::ScriptedMessages boxes;
  frame::RunMessages told;
  bool rootFailed = false;
  phrea::UnsatRunOptions o;
  o.monteCarlo = true;
  o.rootFailed = &rootFailed;
  phrea::UnsatState refused;
  EXPECT_FALSE(phrea::RunUnsatSolution(decaying, ds, refused, o));
  EXPECT_TRUE(rootFailed);
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_EQ(told.Kept()[0].title, "Improper input data");
  EXPECT_EQ(refused.MonteCarloResults, std::vector<double>(4, 0.0));
}

ProgramState Chain() {
  ProgramState s = unsat_testing::Model();
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  phrea::ChemicalArrays& c = s.ChemicalArrays;
  c.ChemicalNames = {"Parent", "Daughter"};
  c.ChemicalDecayRates = {"0.1", "0.02"};
  c.ChemicalYieldFactors = {"0", "0.8"};
  c.ChemicalSuperpositionIndex = {1, 1};
  c.ChemicalSourceTimes = {"0", "0"};
  c.ChemicalSourceConcentrations = {"10", "0"};
  return s;
}

// A Monte Carlo chain whose drawn parent rate equals the daughter's in one draw: that draw cannot
// be decoupled, so the chain run fails with the engine's message; with every draw decoupled it ends.
TEST(UnsatChain, AMonteCarloDrawThatCannotBeDecoupledFailsTheRun) {
  for (const bool badDraw : {false, true}) {
    SCOPED_TRACE(badDraw ? "draw 2 equals the daughter's rate" : "every draw decouples");
    ProgramState s = Chain();
    s.ChemicalArrays.ChemicalDecayRates = {"Monte Carlo |0.1: 1", "0.05"};
    s.ChemicalArrays.ChemicalYieldFactors = {"0", "1"};
    s.MonteCarloStoreOf(ModelKind::MultiUnsaturated).Iterations = 4;
    phrea::SetMonteCarloSampleLookup([badDraw](const ProgramState&, ModelKind, int, int draw) {
      return draw == 2 ? (badDraw ? 0.05 : 0.06) : 0.1 * draw;
    });
    frame::RunMessages told;
    DriverState ds;
    phrea::UnsatState us;
    const bool ended = phrea::CalculateUnsatChain(s, ds, us, true, [&] {
      s.ModelData.ResultKind = "Monte Carlo";
      us.MonteCarloResults.assign(4, 1.0);
    });
    EXPECT_EQ(ended, !badDraw);
    const std::vector<frame::Message> messages = told.Take();
    ASSERT_EQ(messages.size(), badDraw ? 1u : 0u);
    if (badDraw) {
      EXPECT_EQ(messages[0].title, "Error in Data");
    }
  }
  phrea::SetMonteCarloSampleLookup({});
}

TEST(UnsatChain, ParentFollowsTheSingleChemicalSolutionAndTheFileRoundTrips) {
  ProgramState s = Chain();
  DriverState& ds = phrea::Drivers();
  ASSERT_TRUE(phrea::PrepareUnsatChain(s, ds));
  std::vector<std::string> halfLives;
  ASSERT_TRUE(phrea::CalculateUnsatChain(s, ds, phrea::Unsat(), false, [&] {
    halfLives.push_back(s.ModelData.HalfLife);
    phrea::UnsatRunOptions o;
    o.chain = true;
    phrea::RunUnsatSolution(s, ds, phrea::Unsat(), o);
  }));
  EXPECT_EQ(halfLives, (std::vector<std::string>{"6.93147180559945", "34.6573590279973"}));

  ProgramState single = unsat_testing::Model();
  single.ModelData.HalfLife = frame::ShortestText(std::log(2.0) / 0.1);
  DriverState sds;
  phrea::UnsatState sus;
  ASSERT_TRUE(RunModel(single, sds, sus, false));
  for (int j = 1; j <= 5; ++j)
    for (int i = 1; i <= 5; ++i) {
      EXPECT_NEAR(ds.ChainResultsUnsat(1, j, i), 10 * sds.ResultsUnsat(j, i), 1e-9);
      EXPECT_GE(ds.ChainResultsUnsat(2, j, i), 0.0);
    }
  // The daughter grows in below the boundary once the parent has arrived.
  EXPECT_GT(ds.ChainResultsUnsat(2, 2, 5), 0.0);
  EXPECT_NEAR(frame::Val(s.ChemicalArrays.ChemicalResultsAtPoint[0]), 10 * frame::Val(single.ModelData.ResultKind), 1e-9);

  phrea::LoadUnsatChemicalResults(s, ds, phrea::Unsat(), 2, false);
  EXPECT_EQ(ds.ResultsUnsat(2, 5), ds.ChainResultsUnsat(2, 2, 5));
  EXPECT_EQ(s.SuperpositionTable[0].Concentration, "0");
  ExpectFileRoundTrip(s, "chain.mcu");
}

struct ReadBack {
  charvo1::Charvo1State State;
  std::vector<std::string> Events;
};
ReadBack ReadPlot(const std::string& path) {
  ReadBack read;
  charvo1::InitColorTable(read.State.Graph);
  read.State.Plot.PlotFileArgument = path;
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(read.State, host);
  read.Events = host.Events;
  return read;
}
double Written(double v) { return frame::Val(frame::FormatByMagnitude(v)); }

TEST(UnsatPlot, GridFileReadsBackInTheGroundWaterFamily) {
  ProgramState s = unsat_testing::Model("Dirichlet/Exp. Decay");
  DriverState ds;
  phrea::UnsatState us;
  ASSERT_TRUE(RunModel(s, ds, us, false));
  const std::string path = Folder() + "/grid.plt";
  frame::TextFileWriter file(path);
  phrea::WriteUnsatPlot(file, s, ds);
  file.Commit();
  const std::string text = frame::ReadFileBytes(path);
  EXPECT_EQ(text.rfind("Ground Water\r\nModel: Unsaturated One Dimensional\r\nAquifer: Infinite\r\n"
                       "Contaminant:Dirichlet/Exp. Decay\r\nLength Units: Meters\r\nTime Units: Hours\r\n"
                       "Concentration Units: mg/l\r\nNumber of X Terms:  5 \r\n",
                       0),
            0u);
  EXPECT_NE(text.find("Source Concentration Decay Rate: 0.05\r\nData File Name: Input Data Not Saved\r\n\r\n\r\nTime:, 0, 2"),
            std::string::npos);
  EXPECT_NE(text.back(), '\n');

  const ReadBack read = ReadPlot(path);
  for (const std::string& e : read.Events) EXPECT_NE(e.rfind("ReportError", 0), 0u) << e;
  const charvo1::PlotData& p = read.State.Plot;
  EXPECT_EQ(frame::Trim(p.ModelFamily), "Ground Water");
  EXPECT_EQ(p.DataDimension, 1);
  ASSERT_EQ(p.XTermCount, 5);
  ASSERT_EQ(p.TimeTermCount, 5);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(p.XCoordinates(j), ds.GridX(j));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.Concentrations(j, 1, 1, i), Written(ds.ResultsUnsat(j, i))) << j << "," << i;
  }
  EXPECT_EQ(p.InitialConcentration, 10.0);
}

TEST(UnsatPlot, MonteCarloFileReadsBack) {
  ProgramState s = unsat_testing::Model();
  Sample(s, ModelKind::Unsaturated, 1, 6);
  s.ModelData.Velocity = "Monte Carlo |0.5:1";
  s.ModelData.DataFilePath = "/data/site.u1d";
  phrea::UnsatState us;
  DriverState ds;
  ASSERT_TRUE(RunModel(s, ds, us, true));
  const std::string path = Folder() + "/mc.plt";
  frame::TextFileWriter file(path);
  phrea::WriteUnsatMonteCarloPlot(file, s, us);
  file.Commit();
  const std::string text = frame::ReadFileBytes(path);
  EXPECT_NE(text.find("Number of Terms:  6\r\nAquifer: Infinite, Contaminant: Dirichlet\r\n"
                      "Chemical Name: Unsaturated One Dimensional Model\r\nInitial Concentration (Co): 10 mg/l\r\n"
                      "Steady-State Percolation Rate: 0.5\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Source Concentration Decay Rate"), std::string::npos);

  const ReadBack read = ReadPlot(path);
  for (const std::string& e : read.Events) EXPECT_NE(e.rfind("ReportError", 0), 0u) << e;
  const charvo1::MonteCarloData& mc = read.State.MonteCarlo;
  EXPECT_EQ(mc.MonteCarloTypeLine, "Type: Concentrations");
  ASSERT_EQ(mc.MonteCarloTermCount, 6);
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(mc.MonteCarloValues(1, d), Written(us.MonteCarloResults[static_cast<size_t>(d)]));
  EXPECT_EQ(read.State.Plot.DataFileName, "/data/site.u1d");
}

}  // namespace

namespace {

TEST(UnsatFiles, DamagedCountsAndFieldsAreRefusedAndTheModelKept) {
  ProgramState s = unsat_testing::Model("Dirichlet");
  ASSERT_TRUE(RunModel(s, phrea::Drivers(), phrea::Unsat(), false));
  const std::string path = Folder() + "/damaged.u1d";
  phrea::WriteDataFile(s, path);
  const std::string good = frame::ReadFileBytes(path);
  struct Damage {
    const char* name;
    std::string from, to;
    int error;
  };
  const std::vector<Damage> damages = {
      {"counts the file cannot hold", "Number of x terms:  5\r\nNumber of t terms:  5",
       "Number of x terms:  32767\r\nNumber of t terms:  32767", frame::ErrInputPastEnd},
      {"count beyond 16 bits", "Number of x terms:  5", "Number of x terms:  40000", frame::ErrInputPastEnd},
      {"value with letters", ",  0,  2,  4,  6,  8\r\n 0,", ",  0,  2,  4x,  6,  8\r\n 0,", frame::ErrTypeMismatch},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    std::string text = good;
    ASSERT_NE(text.find(d.from), std::string::npos);
    text.replace(text.find(d.from), d.from.size(), d.to);
    frame::WriteFileAtomically(path, text);
    ProgramState kept;
    kept.ModelData.Title = "kept";
    try {
      phrea::ReadDataFile(kept, path);
      ADD_FAILURE() << "read";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), d.error);
    }
    EXPECT_EQ(kept.ModelData.Title, "kept");
  }
}

}  // namespace
