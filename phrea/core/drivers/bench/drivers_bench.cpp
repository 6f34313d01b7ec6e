// Timing of the three saturated-zone drivers over regular grids of every solution kind, and of the
// plot-file writer on large computed grids.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/onedim.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/threedim.h"
#include "phrea/core/drivers/twodim.h"
#include "phrea/core/ranges.h"
#include "frame/state.h"
#include "platform/library.h"

namespace phrea {
namespace {

struct Kind {
  const char* aquifer;
  const char* source;
};
const Kind k1D[] = {{"Semi-Infinite", "Dirichlet"}, {"Semi-Infinite", "Cauchy"}, {"Finite", "Dirichlet"}, {"Finite", "Cauchy"}};
const Kind k2D[] = {{"Finite", "Finite / Line"}, {"Infinite", "Continuous / Point"}, {"Infinite", "Finite / Line"},
                    {"Infinite", "Gaussian"}};
const Kind k3D[] = {{"Finite", "Finite / Patch"}, {"Infinite", "Continuous / Point"}, {"Infinite", "Finite / Patch"}};

// The Threads= preference of a run: the benchmark's second argument, 0 for every core.
std::string UseThreads(benchmark::State& bench) {
  frame::App().ThreadsSetting = std::to_string(bench.range(1));
  return bench.range(1) == 0 ? " all threads" : " " + std::to_string(bench.range(1)) + " thread(s)";
}

ProgramState Model(const char* name, const Kind& kind) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  ProgramState s;
  ModelData& m = s.ModelData;
  m.ModelName = name;
  m.AquiferKind = kind.aquifer;
  m.SourceKind = kind.source;
  m.XRange = "2:100:2";      // 50 points
  m.YRange = "-49:49:2";     // 50 points
  m.ZRange = "1:10:1";       // 10 points
  m.TimeRange = "10:100:10";  // 10 times
  m.SourceX = "0";
  m.SourceY = "0";
  m.SourceZ = "5";
  m.SourceWidth = "20";
  m.SourceHeight = "4";
  m.SourceStdDev = "5";
  m.InjectionRate = "1";
  m.Velocity = "0.3";
  m.Porosity = "0.3";
  m.DispersionX = "5";
  m.DispersionY = "1";
  m.DispersionZ = "0.5";
  m.HalfLife = "200";
  m.NetRecharge = "0";
  m.AquiferThickness = "10";
  m.Retardation = "1";
  s.SuperpositionTable = {{"1", "0"}};
  m.SuperpositionCount = 1;
  double a, b, c;
  ParseRange(m.XRange, a, b, c, m.XConstant);
  ParseRange(m.YRange, a, b, c, m.YConstant);
  ParseRange(m.ZRange, a, b, c, m.ZConstant);
  ParseRange(m.TimeRange, a, b, c, m.TConstant);
  s.GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
  return s;
}

void Run1D(benchmark::State& bench, ProgramState& s) {
  const std::string threads = UseThreads(bench);
  DriverState ds;
  for (auto _ : bench) {
    OneDimParams p;
    Setup1D(s, p, false, 1);
    benchmark::DoNotOptimize(Compute1D(s, ds, p, false));
  }
  bench.SetLabel(std::string(k1D[bench.range(0)].aquifer) + " " + k1D[bench.range(0)].source + threads);
}

void Compute1DGrid(benchmark::State& bench) {
  ProgramState s = Model("One Dimensional", k1D[bench.range(0)]);
  Run1D(bench, s);
}
BENCHMARK(Compute1DGrid)->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1), {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);

// The finite column at a Peclet number of 120 (v 1.2, D 0.3, L 30, decay 0.05 per day), early to late times.
void Compute1DHighPeclet(benchmark::State& bench) {
  ProgramState s = Model("One Dimensional", k1D[bench.range(0)]);
  ModelData& m = s.ModelData;
  m.XRange = "0:30:0.6";      // 51 points
  m.TimeRange = "2:38:4";     // 10 times
  m.Velocity = "1.2";
  m.Porosity = "1";
  m.DispersionX = "0.3";
  m.HalfLife = "13.8629436112";
  double a, b, c;
  ParseRange(m.XRange, a, b, c, m.XConstant);
  ParseRange(m.TimeRange, a, b, c, m.TConstant);
  Run1D(bench, s);
}
BENCHMARK(Compute1DHighPeclet)->ArgsProduct({{2, 3}, {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);

void Compute2DGrid(benchmark::State& bench) {
  const std::string threads = UseThreads(bench);
  ProgramState s = Model("Two Dimensional", k2D[bench.range(0)]);
  DriverState ds;
  for (auto _ : bench) {
    TwoDimParams p{};
    Setup2D(s, p, false, 1);
    benchmark::DoNotOptimize(Compute2D(s, ds, p, false, 1));
  }
  bench.SetLabel(std::string(k2D[bench.range(0)].aquifer) + " " + k2D[bench.range(0)].source + threads);
}
BENCHMARK(Compute2DGrid)->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1), {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);

void Compute3DGrid(benchmark::State& bench) {
  const std::string threads = UseThreads(bench);
  ProgramState s = Model("Three Dimensional", k3D[bench.range(0)]);
  DriverState ds;
  for (auto _ : bench) {
    ThreeDimParams p{};
    Setup3D(s, p, false, 1);
    benchmark::DoNotOptimize(Compute3D(s, ds, p, false, 1));
  }
  bench.SetLabel(std::string(k3D[bench.range(0)].aquifer) + " " + k3D[bench.range(0)].source + threads);
}
BENCHMARK(Compute3DGrid)->ArgsProduct({benchmark::CreateDenseRange(0, 2, 1), {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The plot file of the 2-D strip grid of 201 x 161 points at 6 times (194 166 values) and of 501 x 341
// points at 10 times (1 708 410 values): bytes per second of the file as written, on one thread and
// on all.
void Write2DStripPlot(benchmark::State& bench) {
  ProgramState s = Model("Two Dimensional", k2D[0]);
  ModelData& m = s.ModelData;
  const bool large = bench.range(0) == 1;
  m.XRange = large ? "0:500:1" : "0:200:1";
  m.YRange = large ? "-170:170:1" : "-80:80:1";
  m.TimeRange = large ? "0:450:50" : "0:250:50";
  m.HalfLife = "50";
  m.InjectionRate = "0.5";
  m.DataFilePath = "/data/strip.two";
  double a, b, c;
  ParseRange(m.XRange, a, b, c, m.XConstant);
  ParseRange(m.YRange, a, b, c, m.YConstant);
  ParseRange(m.TimeRange, a, b, c, m.TConstant);
  frame::App().ThreadsSetting = "0";
  DriverState ds;
  if (!CalculateSingleChemical(s, ds)) {
    bench.SkipWithError("the calculation did not complete");
    return;
  }
  const std::string threads = UseThreads(bench);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("plotfiles_bench_" + std::to_string(::getpid()) + ".plt")).string();
  for (auto _ : bench) Write2DPlot(path, s, ds);
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
  bench.SetBytesProcessed(bench.iterations() * bytes);
  bench.SetLabel(std::to_string(bytes) + " bytes," + threads);
  std::filesystem::remove(path);
}
BENCHMARK(Write2DStripPlot)->ArgsProduct({{0, 1}, {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);

// A Monte Carlo run at one point (x 50, y 2, t 60) over 20 000 stored draws of the velocity and the
// longitudinal dispersion: the 1-D semi-infinite column with a first-type source and the 2-D strip in an
// infinite aquifer. Draw d takes V = 0.1 + 0.4·frac(0.618033988749895·d) and Dx = 1 + 9·frac(0.414213562373095·d)
// (bench/compare.py evaluates the same draws); draws per second on all threads. With ORVANE_BENCH_VALUES set
// to a folder, the run's values are written there, one a line, for the comparison to check.
constexpr int kDraws = 20000;

double Fraction(double x) { return x - std::floor(x); }

void MonteCarloRun(benchmark::State& bench, int dimension) {
  ProgramState s = dimension == 1 ? Model("One Dimensional", k1D[0]) : Model("Two Dimensional", k2D[2]);
  ModelData& m = s.ModelData;
  const ModelKind kind = dimension == 1 ? ModelKind::OneDimensional : ModelKind::TwoDimensional;
  m.Velocity = "Monte Carlo |0.3:1";
  m.DispersionX = "Monte Carlo |5:2";
  m.MonteCarloX = "50";
  m.MonteCarloY = "2";
  m.MonteCarloT = "60";
  MonteCarloStore& store = s.MonteCarloStoreOf(kind);
  store.Counts[1] = 2;
  store.Iterations = kDraws + 1;
  store.Samples.ReDim(2, kDraws, 1);
  for (int d = 1; d <= kDraws; ++d) {
    store.Samples(1, d, 1) = 0.1 + 0.4 * Fraction(0.618033988749895 * d);
    store.Samples(2, d, 1) = 1 + 9 * Fraction(0.414213562373095 * d);
  }
  SetMonteCarloSampleLookup([](const ProgramState& state, ModelKind k, int variable, int draw) {
    return state.MonteCarloStores[static_cast<size_t>(k)].Samples(variable, draw, 1);
  });
  frame::App().ThreadsSetting = "0";
  DriverState ds;
  for (auto _ : bench) {
    if (!CalculateSingleChemical(s, ds)) {
      bench.SkipWithError("the calculation did not complete");
      break;
    }
  }
  bench.counters["draws/s"] = benchmark::Counter(static_cast<double>(kDraws), benchmark::Counter::kIsIterationInvariantRate);
  if (const char* folder = std::getenv("ORVANE_BENCH_VALUES")) {
    const std::vector<double>& values = MonteCarloResultsOf(ds, dimension);
    const std::string path = std::string(folder) + "/MonteCarloRun" + std::to_string(dimension) + "D.txt";
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
      for (size_t d = 1; d < values.size(); ++d) std::fprintf(f, "%.17g\n", values[d]);
      std::fclose(f);
    }
  }
  SetMonteCarloSampleLookup({});
  bench.SetLabel(dimension == 1 ? "1-D semi-infinite, first-type source" : "2-D infinite aquifer, strip source");
}
void MonteCarloRun1D(benchmark::State& bench) { MonteCarloRun(bench, 1); }
void MonteCarloRun2D(benchmark::State& bench) { MonteCarloRun(bench, 2); }
BENCHMARK(MonteCarloRun1D)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MonteCarloRun2D)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phrea
