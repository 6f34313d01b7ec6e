// One call of each export of bisol, trisol and unisol on typical records.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../bisol/tests/quadrature.h"
#include "bisol.h"
#include "trisol.h"
#include "unisol.h"

namespace {

const kernel_testing::GaussLegendre256& rule() {
  static const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  return gl;
}

TwoDimParams twoDim() {
  TwoDimParams p;
  std::memset(&p, 0, sizeof p);
  p.YMinimum = -40.0;
  p.YMaximum = 60.0;
  p.SourceY = 7.0;
  p.SourceWidth = 12.0;
  p.SourceStdDev = 3.0;
  p.InjectionRate = 2.5;
  p.Porosity = 0.3;
  p.Velocity = 0.8;
  p.DispersionX = 4.0;
  p.DispersionY = 0.6;
  p.HalfLife = 250.0;
  p.NetRecharge = 0.001;
  p.AquiferThickness = 15.0;
  return p;
}

ThreeDimParams threeDim() {
  ThreeDimParams p;
  std::memset(&p, 0, sizeof p);
  p.YMinimum = -40.0;
  p.YMaximum = 60.0;
  p.ZMinimum = -10.0;
  p.ZMaximum = 20.0;
  p.SourceY = 7.0;
  p.SourceZ = 5.0;
  p.SourceWidth = 12.0;
  p.SourceHeight = 4.0;
  p.InjectionRate = 2.5;
  p.Porosity = 0.3;
  p.Velocity = 0.8;
  p.DispersionX = 4.0;
  p.DispersionY = 0.6;
  p.DispersionZ = 0.1;
  p.HalfLife = 250.0;
  p.NetRecharge = 0.001;
  p.AquiferThickness = 15.0;
  return p;
}

void BM_cnrml_FL(benchmark::State& state) {
  const TwoDimParams p = twoDim();
  double c;
  for (auto _ : state) benchmark::DoNotOptimize(cnrml_FL(&p, 50.0, 20.0, 10.0, &c));
}
BENCHMARK(BM_cnrml_FL);

template <int32_t (*Export)(const TwoDimParams*, double, double, double, double*, const double*, const double*)>
void BM_twoDimQuadrature(benchmark::State& state) {
  const TwoDimParams p = twoDim();
  double c;
  for (auto _ : state)
    benchmark::DoNotOptimize(Export(&p, 50.0, 20.0, 10.0, &c, rule().weights.data(), rule().nodes.data()));
}
BENCHMARK_TEMPLATE(BM_twoDimQuadrature, cnrml_IC)->Name("BM_cnrml_IC");
BENCHMARK_TEMPLATE(BM_twoDimQuadrature, cnrml_IL)->Name("BM_cnrml_IL");
BENCHMARK_TEMPLATE(BM_twoDimQuadrature, cnrml_IG)->Name("BM_cnrml_IG");

void BM_cnrml_3IC(benchmark::State& state) {
  const ThreeDimParams p = threeDim();
  double c;
  for (auto _ : state) benchmark::DoNotOptimize(cnrml_3IC(&p, 50.0, 20.0, 3.0, 1.0, &c));
}
BENCHMARK(BM_cnrml_3IC);

void BM_cnrml_3FL(benchmark::State& state) {
  const ThreeDimParams p = threeDim();
  double c;
  for (auto _ : state) benchmark::DoNotOptimize(cnrml_3FL(&p, 50.0, 20.0, 10.0, 6.0, &c));
}
BENCHMARK(BM_cnrml_3FL);

void BM_cnrml_3IL(benchmark::State& state) {
  const ThreeDimParams p = threeDim();
  double c;
  for (auto _ : state)
    benchmark::DoNotOptimize(cnrml_3IL(&p, 50.0, 20.0, 10.0, 6.0, &c, rule().weights.data(), rule().nodes.data()));
}
BENCHMARK(BM_cnrml_3IL);

void BM_exerfc(benchmark::State& state) {
  double r;
  for (auto _ : state) benchmark::DoNotOptimize(exerfc(-3.5, 2.25, &r));
}
BENCHMARK(BM_exerfc);

void BM_root1(benchmark::State& state) {
  std::vector<double> roots(501);
  for (auto _ : state) benchmark::DoNotOptimize(root1(5.0, roots.data()));
}
BENCHMARK(BM_root1);

void BM_root3(benchmark::State& state) {
  std::vector<double> roots(501);
  for (auto _ : state) benchmark::DoNotOptimize(root3(2.5, 0.1, roots.data()));
}
BENCHMARK(BM_root3);

}  // namespace
