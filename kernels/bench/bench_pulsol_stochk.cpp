// One call of each pulsol and stochk export on typical records.
#include <benchmark/benchmark.h>

#include <vector>

#include "pulsol.h"
#include "stochk.h"

namespace {

TimeVaryingParams typicalTimeVarying() {
  TimeVaryingParams p{};
  p.SourceType = 2;
  p.SourceMagnitude = 1.0f;
  p.DispersionLaw = 3;
  p.Retardation = 2.0f;
  p.VelocityX = 1.0f;
  p.VelocityY = 0.1f;
  p.DecayCoefficient = 0.001f;
  p.DispersionRatio = 1.0f;
  p.MaximumDispersivity = 10.0f;
  p.MolecularDiffusion = 0.01f;
  p.MeanTravelTime = 100.0f;
  p.XStart = 0.0f; p.XEnd = 100.0f; p.XStep = 10.0f; p.XCount = 11;
  p.YStart = -50.0f; p.YEnd = 50.0f; p.YStep = 10.0f; p.YCount = 11;
  p.TStart = 100.0f; p.TEnd = 1000.0f; p.TStep = 100.0f; p.TCount = 10;
  return p;
}

void BM_pulsol_initialize_t_x_y(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  float t[10], x[11], y[11];
  for (auto _ : state) benchmark::DoNotOptimize(initialize_t_x_y(&p, t, x, y));
}
BENCHMARK(BM_pulsol_initialize_t_x_y);

void BM_pulsol_alpha_t(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  for (auto _ : state) benchmark::DoNotOptimize(alpha_t(&p, 500.0f));
}
BENCHMARK(BM_pulsol_alpha_t);

void BM_pulsol_point_instan_injection(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  const float a = alpha_t(&p, 500.0f);
  for (auto _ : state) benchmark::DoNotOptimize(point_instan_injection(&p, 500.0f, 200.0f, 10.0f, a, 1.0f));
}
BENCHMARK(BM_pulsol_point_instan_injection);

void BM_pulsol_point_initial_concentration(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  const float a = alpha_t(&p, 500.0f);
  for (auto _ : state) benchmark::DoNotOptimize(point_initial_concentration(&p, 500.0f, 200.0f, 10.0f, a, 1.0f));
}
BENCHMARK(BM_pulsol_point_initial_concentration);

void BM_pulsol_point_contin_injection(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  const float a = alpha_t(&p, 500.0f);
  for (auto _ : state)
    benchmark::DoNotOptimize(point_contin_injection(&p, 500.0f, 200.0f, 10.0f, a, 1.0f, 5.0f, 100));
}
BENCHMARK(BM_pulsol_point_contin_injection);

void BM_pulsol_line_instan_injection(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  const float a = alpha_t(&p, 500.0f);
  for (auto _ : state) benchmark::DoNotOptimize(line_instan_injection(&p, 500.0f, 200.0f, a, 1.0f));
}
BENCHMARK(BM_pulsol_line_instan_injection);

void BM_pulsol_line_initial_concentration(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  const float a = alpha_t(&p, 500.0f);
  for (auto _ : state) benchmark::DoNotOptimize(line_initial_concentration(&p, 500.0f, 200.0f, a, 1.0f));
}
BENCHMARK(BM_pulsol_line_initial_concentration);

void BM_pulsol_line_contin_injection(benchmark::State& state) {
  const TimeVaryingParams p = typicalTimeVarying();
  const float a = alpha_t(&p, 500.0f);
  for (auto _ : state) benchmark::DoNotOptimize(line_contin_injection(&p, 500.0f, 200.0f, a, 1.0f, 5.0f, 100));
}
BENCHMARK(BM_pulsol_line_contin_injection);

// One Monte Carlo input of 1001 draws (1000 terms + 1) per distribution code.
void BM_stochk_monteCarlo(benchmark::State& state) {
  MonteCarloSampleSpec spec{};
  spec.Count = 1001;
  spec.Mean = 5.0f;
  spec.StdDev = 1.0f;
  spec.Variance = 1.0f;
  spec.Minimum = 1.0f;
  spec.Maximum = 10.0f;
  spec.Distribution = static_cast<int32_t>(state.range(0));
  std::vector<float> buffer(spec.Count);
  for (auto _ : state) benchmark::DoNotOptimize(monteCarlo(&spec, buffer.data()));
}
BENCHMARK(BM_stochk_monteCarlo)->DenseRange(1, 7);

}  // namespace
