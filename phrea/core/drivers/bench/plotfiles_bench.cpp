// Writing of the groundwater plot file of a computed grid: the 2-D strip grid of 201 x 161 points at
// 6 times (194 166 values) and of 501 x 341 points at 10 times (1 708 410 values), bytes per second of
// the file as written, on one thread and on all.
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "base/textfile.h"
#include "frame/state.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/ranges.h"
#include "platform/library.h"

namespace phrea {
namespace {

ProgramState StripModel(bool large) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  ProgramState s;
  ModelData& m = s.ModelData;
  m.ModelName = "Two Dimensional";
  m.AquiferKind = "Finite";
  m.SourceKind = "Finite / Line";
  m.XRange = large ? "0:500:1" : "0:200:1";        // 501 or 201 points
  m.YRange = large ? "-170:170:1" : "-80:80:1";    // 341 or 161 points
  m.TimeRange = large ? "0:450:50" : "0:250:50";  // 10 or 6 times
  m.SourceX = "0";
  m.SourceY = "0";
  m.SourceWidth = "20";
  m.SourceStdDev = "5";
  m.InjectionRate = "0.5";
  m.Velocity = "0.3";
  m.Porosity = "0.3";
  m.DispersionX = "5";
  m.DispersionY = "1";
  m.HalfLife = "50";
  m.NetRecharge = "0";
  m.AquiferThickness = "10";
  m.Retardation = "1";
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  m.DataFilePath = "/data/strip.two";
  s.SuperpositionTable = {{"1", "0"}};
  m.SuperpositionCount = 1;
  double a, b, c;
  ParseRange(m.XRange, a, b, c, m.XConstant);
  ParseRange(m.YRange, a, b, c, m.YConstant);
  ParseRange(m.TimeRange, a, b, c, m.TConstant);
  s.GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
  return s;
}

void Write2DStripPlot(benchmark::State& bench) {
  frame::App().ThreadsSetting = "0";
  ProgramState s = StripModel(bench.range(1) == 1);
  DriverState ds;
  if (!CalculateSingleChemical(s, ds)) {
    bench.SkipWithError("the calculation did not complete");
    return;
  }
  frame::App().ThreadsSetting = std::to_string(bench.range(0));
  const std::string path =
      (std::filesystem::temp_directory_path() / ("plotfiles_bench_" + std::to_string(::getpid()) + ".plt")).string();
  for (auto _ : bench) Write2DPlot(path, s, ds);
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
  bench.SetBytesProcessed(bench.iterations() * bytes);
  bench.SetLabel(std::to_string(bytes) + " bytes, " +
                 (bench.range(0) == 0 ? std::string("all threads") : std::to_string(bench.range(0)) + " thread(s)"));
  std::filesystem::remove(path);
}
BENCHMARK(Write2DStripPlot)->ArgsProduct({{1, 0}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phrea
