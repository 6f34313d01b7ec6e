// The Gaussian plume grid: a buoyant point source (stack 50 m, rural, class D, plume rise and its
// gradual part, decay, a mixing lid at 800 m) over 99 distances downwind, 101 across and 11 heights,
// 109 989 points. bench/compare.py evaluates the same formula on the same points with NumPy. With
// ORVANE_BENCH_VALUES set to a folder, the grid's values are written there, x outer, then y, z inner,
// one a line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "air/core/airstate.h"
#include "air/core/gaussian/gaussian.h"

namespace air::gaussian {
namespace {

void SetPlume() {
  Air() = AirProgramState{};
  Air().ChemicalCount = 1;
  Gaussian() = GaussianModelData{};
  Gaussian().GaussianRecords.resize(2);
  GaussianRecord& r = RecordOf(1);
  r.SourceType = kPointSource;
  r.TurbulenceMode = kEstimatedTurbulence;
  r.Location = kRural;
  r.InsolationCategory = 3;  // overcast: D
  r.StabilityClass = 4;
  r.WindSpeed = "5";
  r.StackHeight = "50";
  r.StackDiameter = "2";
  r.ExitVelocity = "10";
  r.GasTemperature = "400";
  r.AirTemperature = "293";
  r.AirTemperatureGradient = "0";
  r.MixingHeight = "800";
  r.DecayRate = "0.0001";
  r.EmissionRate = "31536";  // kg/yr: 1000 mg/s
  r.AveragingTime = "60";
  r.XMin = 100, r.XMax = 5000, r.XInterval = 50;
  r.YMin = -1000, r.YMax = 1000, r.YInterval = 20;
  r.ZMin = 0, r.ZMax = 100, r.ZInterval = 10;
  r.TMin = 0, r.TMax = 0, r.TInterval = 0;
}

void GaussianPlumeGrid(benchmark::State& bench) {
  SetPlume();
  for (auto _ : bench) {
    if (!ComputeGaussian(1)) {
      bench.SkipWithError("the calculation did not complete");
      break;
    }
  }
  const GaussianRecord& r = RecordOf(1);
  const GaussianResultArray& results = Gaussian().GaussianResults;
  const double points = static_cast<double>(r.XCount) * r.YCount * r.ZCount;
  bench.counters["points/s"] = benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
  if (const char* folder = std::getenv("ORVANE_BENCH_VALUES")) {
    const std::string path = std::string(folder) + "/GaussianPlumeGrid.txt";
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
      for (int i = 1; i <= r.XCount; ++i)
        for (int j = 1; j <= r.YCount; ++j)
          for (int k = 1; k <= r.ZCount; ++k) std::fprintf(f, "%.17g\n", results.At(i, j, k, 1, 1));
      std::fclose(f);
    }
  }
  bench.SetLabel(std::to_string(r.XCount) + " x " + std::to_string(r.YCount) + " x " + std::to_string(r.ZCount) +
                 " points");
}
BENCHMARK(GaussianPlumeGrid)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace air::gaussian
