// The far-field river grid: transverse mixing of an outfall on the bank (the closed form), over 200
// distances downstream and 201 across the river, 40 200 points. bench/compare.py evaluates the same
// formula on the same points with NumPy. With ORVANE_BENCH_VALUES set to a folder, the grid's values are
// written there, x outer and y inner, one a line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "surface/core/farfield.h"

namespace surface {
namespace {

void SetRiver() {
  ResetFarFieldModel(kTransverse);
  FarFieldData& data = FarField(FarModel::Transverse);
  data.Option = 0;
  data.Inputs[tm::Co] = "2";
  data.Inputs[tm::Qo] = "0.5";
  data.Inputs[tm::Decay] = "0.0001";
  data.Inputs[tm::V] = "0.4";
  data.Inputs[tm::Dy] = "0.02";
  data.Inputs[tm::XRange] = "10:2000:10";
  data.Inputs[tm::H] = "1.5";
  data.Inputs[tm::W] = "40";
  data.Inputs[tm::YRange] = "0:40:0.2";
  data.Inputs[tm::y2] = "30";
}

void FarFieldRiverGrid(benchmark::State& bench) {
  SetRiver();
  for (auto _ : bench) {
    if (!CalculateFarField(FarModel::Transverse, false)) {
      bench.SkipWithError("the calculation did not complete");
      break;
    }
  }
  const FarFieldResultArray& results = FarField(FarModel::Transverse).Results;
  const double points = static_cast<double>(results.Upper1) * results.Upper2;
  bench.counters["points/s"] = benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
  if (const char* folder = std::getenv("ORVANE_BENCH_VALUES")) {
    const std::string path = std::string(folder) + "/FarFieldRiverGrid.txt";
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
      for (int i = 1; i <= results.Upper1; ++i)
        for (int j = 1; j <= results.Upper2; ++j) std::fprintf(f, "%.17g\n", results(i, j));
      std::fclose(f);
    }
  }
  bench.SetLabel(std::to_string(results.Upper1) + " x " + std::to_string(results.Upper2) + " points");
}
BENCHMARK(FarFieldRiverGrid)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace surface
