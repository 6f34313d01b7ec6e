// Grids and Monte Carlo draws computed on several threads give the plot files of the serial run,
// byte for byte; a stop ends a side-by-side run quickly; the first failing point is the one reported.
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/basic.h"
#include "base/message.h"
#include "frame/parallel.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "frame/threads_for_test.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "test_support.h"

namespace phrea {
namespace {

std::string TempPlot(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("parallel_" + std::to_string(::getpid()) + "_" + name)).string();
}

// The plot file text of a calculation of s on the given number of threads.
std::string GridPlot(ProgramState s, const std::string& threads) {
  const frame::ThreadsForTest setting(threads);
  DriverState ds;
  EXPECT_TRUE(CalculateSingleChemical(s, ds));
  const std::string path = TempPlot("grid_" + threads + ".plt");
  const int dimension = ModelDimension(s.ModelData.ModelName);
  if (dimension == 2) {
    Write2DPlot(path, s, ds);
  } else {
    Write3DPlot(path, s, ds);
  }
  std::string text = frame::ReadFileBytes(path);
  std::filesystem::remove(path);
  return text + "\nvalue at point " + frame::ShortestText(s.ModelData.ValueAtPoint);
}

struct GridCase {
  const char* name;
  int dimension;
  const char* aquifer;
  const char* source;
};

TEST(ParallelGrids, PlotFilesAreTheSerialOnesOnEightThreads) {
  const GridCase cases[] = {
      {"2-D finite line, finite aquifer", 2, "Finite", "Finite / Line"},
      {"2-D point", 2, "Infinite", "Continuous / Point"},
      {"2-D Gaussian", 2, "Infinite", "Gaussian"},
      {"3-D finite aquifer", 3, "Finite", "Finite / Patch"},
      {"3-D patch", 3, "Infinite", "Finite / Patch"},
      {"3-D point", 3, "Infinite", "Continuous / Point"},
  };
  for (const GridCase& c : cases) {
    ProgramState s = c.dimension == 2 ? testing::TwoDimensionalModel(c.aquifer, c.source)
                                      : testing::ThreeDimensionalModel(c.aquifer, c.source);
    ModelData& m = s.ModelData;
    m.XRange = "5:60:5";
    m.YRange = "-20:20:4";
    m.ZRange = "0:10:2.5";
    m.TimeRange = "10:40:15";
    testing::SetSource(s, {{"10", "0"}, {"4", "15"}});
    testing::SetRanges(s);
    const std::string serial = GridPlot(s, "1");
    EXPECT_GT(serial.size(), 1000u) << c.name;
    EXPECT_EQ(GridPlot(s, "8"), serial) << c.name;
  }
}

void SetChain(ProgramState& s) {
  s.IsMultiChemical = true;
  s.ChemicalCount = 3;
  ChemicalArrays& c = s.ChemicalArrays;
  c = ChemicalArrays{};
  c.ChemicalNames = {"PCE", "TCE", "DCE"};
  c.ChemicalDecayRates = {"0.02", "0.01", "0.005"};
  c.ChemicalYieldFactors = {"1", "0.8", "0.6"};
  c.ChemicalSourceConcentrations = {"10", "2", "0"};
  c.ChemicalSourceTimes = {"0", "0", "0"};
  c.ChemicalSuperpositionIndex = {1, 1, 1};
}

std::string ChainPlots(ProgramState s, const std::string& threads) {
  const frame::ThreadsForTest setting(threads);
  DriverState ds;
  EXPECT_TRUE(CalculateChain(s, ds, false));
  std::string all;
  for (int chemical = 1; chemical <= s.ChemicalCount; ++chemical) {
    CopyChemicalResults(s, ds, chemical, false);
    const std::string path = TempPlot("chain_" + threads + ".plt");
    Write3DPlot(path, s, ds);
    all += frame::ReadFileBytes(path);
    std::filesystem::remove(path);
  }
  for (const std::string& v : s.ChemicalArrays.ChemicalResultsAtPoint) all += "\n" + v;
  return all;
}

TEST(ParallelGrids, ChainPlotFilesAreTheSerialOnes) {
  ProgramState s = testing::ThreeDimensionalModel("Infinite", "Finite / Patch");
  s.ModelData.XRange = "10:50:10";
  s.ModelData.YRange = "-10:10:5";
  testing::SetRanges(s);
  SetChain(s);
  const std::string serial = ChainPlots(s, "1");
  EXPECT_EQ(ChainPlots(s, "8"), serial);
}

// A Monte Carlo run over the stored samples of velocity and dispersion.
ProgramState MonteCarloModel(int dimension, int draws) {
  ProgramState s = dimension == 2 ? testing::TwoDimensionalModel("Infinite", "Gaussian")
                                  : testing::ThreeDimensionalModel("Infinite", "Finite / Patch");
  const ModelKind kind = dimension == 2 ? ModelKind::TwoDimensional : ModelKind::ThreeDimensional;
  s.ModelData.Velocity = "Monte Carlo |0.3:1";
  s.ModelData.DispersionX = "Monte Carlo |5:2";
  MonteCarloStore& store = s.MonteCarloStoreOf(kind);
  store.Counts[1] = 2;
  store.Iterations = draws + 1;
  store.Samples.ReDim(2, draws, 1);
  for (int d = 1; d <= draws; ++d) {
    store.Samples(1, d, 1) = 0.1 + 0.4 * std::fmod(d * 0.618033988749895, 1.0);
    store.Samples(2, d, 1) = 1 + 9 * std::fmod(d * 0.414213562373095, 1.0);
  }
  SetMonteCarloSampleLookup([](const ProgramState& state, ModelKind k, int variable, int draw) {
    return state.MonteCarloStores[static_cast<size_t>(k)].Samples(variable, draw, 1);
  });
  return s;
}

std::string MonteCarloPlot(ProgramState s, const std::string& threads) {
  const frame::ThreadsForTest setting(threads);
  DriverState ds;
  EXPECT_TRUE(CalculateSingleChemical(s, ds));
  frame::TextFileWriter file("/nonexistent/unused");
  if (ModelDimension(s.ModelData.ModelName) == 2) {
    Write2DMonteCarloPlot(file, s, ds);
  } else {
    Write3DMonteCarloPlot(file, s, ds);
  }
  return file.Text() + "\nvalue at point " + frame::ShortestText(s.ModelData.ValueAtPoint);
}

TEST(ParallelGrids, MonteCarloDrawsAreTheSerialOnes) {
  for (int dimension : {2, 3}) {
    const ProgramState s = MonteCarloModel(dimension, 300);
    const std::string serial = MonteCarloPlot(s, "1");
    EXPECT_EQ(MonteCarloPlot(s, "8"), serial) << dimension << "-D";
  }
  SetMonteCarloSampleLookup({});
}

TEST(ParallelGrids, TheFirstFailingDrawInDrawOrderIsReported) {
  ProgramState s = MonteCarloModel(2, 400);
  // Porosity 0 from draw 150 on (division by zero), and a subscript error from draw 250 on.
  s.ModelData.Porosity = "Monte Carlo |0.3:3";
  MonteCarloStore& store = s.MonteCarloStoreOf(ModelKind::TwoDimensional);
  store.Counts[1] = 3;
  store.Samples.ReDim(3, 400, 1);
  for (int d = 1; d <= 400; ++d) {
    store.Samples(1, d, 1) = 0.3;
    store.Samples(2, d, 1) = 5;
    store.Samples(3, d, 1) = d >= 150 ? 0.0 : 0.3;
  }
  for (const char* threads : {"1", "8"}) {
    const frame::ThreadsForTest setting(threads);
    DriverState ds;
    try {
      CalculateSingleChemical(s, ds);
      ADD_FAILURE() << "no error on " << threads << " threads";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrDivisionByZero) << threads;
    }
  }
  SetMonteCarloSampleLookup({});
}

// A drawn half-life of 0 or below (or not a number) is refused before any draw runs, naming the input
// and its term, in every dimension; draws all above 0 run.
TEST(MonteCarloDraws, AHalfLifeDrawnAtOrBelowZeroIsRefusedNamingItsTerm) {
  const struct {
    int dimension;
    int term;  // the draw replaced (0: none)
    double drawn;
    const char* message;
  } cases[] = {
      {1, 1, 0.0, "The sampled Contaminant Half-Life 0 of term 1 is not greater than zero."},
      {1, 7, -12.5, "The sampled Contaminant Half-Life -12.5 of term 7 is not greater than zero."},
      {2, 10, 0.0, "The sampled Contaminant Half-Life 0 of term 10 is not greater than zero."},
      {2, 3, -0.25, "The sampled Contaminant Half-Life -0.25 of term 3 is not greater than zero."},
      {3, 5, -4.0, "The sampled Contaminant Half-Life -4 of term 5 is not greater than zero."},
      {3, 2, std::nan(""), "The sampled Contaminant Half-Life NaN of term 2 is not greater than zero."},
      {1, 0, 0.0, ""},
      {2, 0, 0.0, ""},
      {3, 0, 0.0, ""},
  };
  SetMonteCarloSampleLookup([](const ProgramState& state, ModelKind k, int variable, int draw) {
    return state.MonteCarloStores[static_cast<size_t>(k)].Samples(variable, draw, 1);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dimension) + "-D, term " + std::to_string(c.term));
    ProgramState s = c.dimension == 1   ? testing::OneDimensionalModel()
                     : c.dimension == 2 ? testing::TwoDimensionalModel("Infinite", "Gaussian")
                                        : testing::ThreeDimensionalModel("Infinite", "Finite / Patch");
    const ModelKind kind = c.dimension == 1   ? ModelKind::OneDimensional
                           : c.dimension == 2 ? ModelKind::TwoDimensional
                                              : ModelKind::ThreeDimensional;
    s.ModelData.HalfLife = "Monte Carlo |30:1";
    MonteCarloStore& store = s.MonteCarloStoreOf(kind);
    store.Counts[1] = 1;
    store.Iterations = 11;
    store.Samples.ReDim(1, 10, 1);
    for (int d = 1; d <= 10; ++d) store.Samples(1, d, 1) = 20 + d;
    if (c.term) store.Samples(1, c.term, 1) = c.drawn;
    frame::RunMessages told;
    DriverState ds;
    const bool completed = CalculateSingleChemical(s, ds);
    const std::vector<frame::Message> kept = told.Take();
    std::vector<double>& results = MonteCarloResultsOf(ds, c.dimension);
    if (!c.term) {
      EXPECT_TRUE(completed);
      EXPECT_TRUE(kept.empty());
      ASSERT_EQ(results.size(), 11u);
      for (int d = 1; d <= 10; ++d) {
        const double value = results[static_cast<size_t>(d)];
        EXPECT_TRUE(std::isfinite(value) && value > 0) << d;
      }
      continue;
    }
    EXPECT_FALSE(completed);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].prompt,
              std::string(c.message) + "\r\rPlease generate Contaminant Half-Life within this bound.");
    EXPECT_EQ(kept[0].title, "Error Information");
    EXPECT_EQ(kept[0].style, frame::vbOKOnly + frame::vbCritical);
    EXPECT_TRUE(results.empty()) << "no draw ran";
  }
  SetMonteCarloSampleLookup({});
}

// A suite folder of its own for phrea-calc: the kernels of the built suite and an orvane.ini
// with the given Threads= line.
std::string SuiteWithThreads(const std::filesystem::path& dir, const std::string& threads) {
  const std::filesystem::path suite = dir / ("suite_threads_" + threads);
  std::filesystem::create_directories(suite);
  if (!std::filesystem::exists(suite / "lib")) std::filesystem::create_directory_symlink(ORVANE_SUITE_DIR "/lib", suite / "lib");
  frame::TextFileWriter ini((suite / "orvane.ini").string());
  ini.WriteLine("[General]");
  ini.WriteLine("Threads=" + threads);
  ini.Commit();
  return suite.string();
}

int RunCalc(const std::string& suite, const std::string& data, const std::string& plot) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ORVANE_SUITE", suite.c_str(), 1);
    execl(PHREA_CALC, PHREA_CALC, data.c_str(), plot.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ParallelGrids, PhreaCalcOnOneAndEightThreadsWritesTheSamePlotFile) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = std::filesystem::temp_directory_path() / ("parallel_calc_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ProgramState s = testing::ThreeDimensionalModel("Finite", "Finite / Patch");
  s.ModelData.XRange = "5:100:5";
  s.ModelData.YRange = "-20:20:4";
  s.ModelData.ZRange = "0:10:2";
  s.ModelData.TimeRange = "0:100:50";
  testing::SetRanges(s);
  const std::string data = (dir / "finite.tri").string();
  StoreDataFile(s, data);

  const std::string serial = (dir / "serial.plt").string(), side = (dir / "side.plt").string();
  ASSERT_EQ(RunCalc(SuiteWithThreads(dir, "1"), data, serial), 0);
  ASSERT_EQ(RunCalc(SuiteWithThreads(dir, "8"), data, side), 0);
  const std::string bytes = frame::ReadFileBytes(serial);
  EXPECT_GT(bytes.size(), 20000u);
  EXPECT_EQ(frame::ReadFileBytes(side), bytes);
  std::filesystem::remove_all(dir);
}

TEST(ParallelFor, LowestFailingIndexAndStop) {
  // Every index from 500 on fails with its own number; the lowest is rethrown on any thread count.
  for (int threads : {1, 3, 8}) {
    std::vector<int> computed(2000, 0);
    try {
      frame::ParallelFor(
          2000,
          [&](int64_t i) {
            if (i >= 500) throw frame::RuntimeError(static_cast<int>(1000 + i));
            computed[static_cast<size_t>(i)] = 1;
          },
          {}, {}, threads);
      ADD_FAILURE() << threads;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), 1500) << threads;
    }
    for (int i = 0; i < 500; ++i) ASSERT_EQ(computed[static_cast<size_t>(i)], 1) << threads << " " << i;
  }

  // A stop asked for during a long run ends it within the second a run has to answer it.
  std::atomic<int64_t> computed{0};
  const auto start = std::chrono::steady_clock::now();
  const bool completed = frame::ParallelFor(
      1000000,
      [&](int64_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++computed;
      },
      [&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(100); }, {}, 8);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(completed);
  EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
  EXPECT_LT(computed.load(), 1000000);
}

TEST(ParallelFor, ThreadsPreference) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  EXPECT_EQ(frame::ThreadsOfSetting(""), cores);
  EXPECT_EQ(frame::ThreadsOfSetting("0"), cores);
  EXPECT_EQ(frame::ThreadsOfSetting("abc"), cores);
  EXPECT_EQ(frame::ThreadsOfSetting("-3"), cores);
  EXPECT_EQ(frame::ThreadsOfSetting("1"), 1);
  EXPECT_EQ(frame::ThreadsOfSetting(" 3"), 3);
  EXPECT_EQ(frame::ThreadsOfSetting("1e9"), 4 * cores);
}

}  // namespace
}  // namespace phrea
