// One call of each export of bisol, trisol and unisol on typical records.
#include <benchmark/benchmark.h>

#include <vector>

#include "../testsupport/quadrature.h"
#include "../testsupport/saturated_records.h"
#include "bisol.h"
#include "trisol.h"
#include "unisol.h"

namespace {

const kernel_testing::GaussLegendre256& rule() {
  static const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  return gl;
}

void BM_cnrml_FL(benchmark::State& state) {
  const TwoDimParams p = kernel_testing::typicalTwoDimParams();
  double c;
  for (auto _ : state) benchmark::DoNotOptimize(cnrml_FL(&p, 50.0, 20.0, 10.0, &c));
}
BENCHMARK(BM_cnrml_FL);

template <int32_t (*Export)(const TwoDimParams*, double, double, double, double*, const double*, const double*)>
void BM_twoDimQuadrature(benchmark::State& state) {
  const TwoDimParams p = kernel_testing::typicalTwoDimParams();
  double c;
  for (auto _ : state)
    benchmark::DoNotOptimize(Export(&p, 50.0, 20.0, 10.0, &c, rule().weights.data(), rule().nodes.data()));
}
BENCHMARK_TEMPLATE(BM_twoDimQuadrature, cnrml_IC)->Name("BM_cnrml_IC");
BENCHMARK_TEMPLATE(BM_twoDimQuadrature, cnrml_IL)->Name("BM_cnrml_IL");
BENCHMARK_TEMPLATE(BM_twoDimQuadrature, cnrml_IG)->Name("BM_cnrml_IG");

void BM_cnrml_3IC(benchmark::State& state) {
  const ThreeDimParams p = kernel_testing::typicalThreeDimParams();
  double c;
  for (auto _ : state) benchmark::DoNotOptimize(cnrml_3IC(&p, 50.0, 20.0, 3.0, 1.0, &c));
}
BENCHMARK(BM_cnrml_3IC);

void BM_cnrml_3FL(benchmark::State& state) {
  const ThreeDimParams p = kernel_testing::typicalThreeDimParams();
  double c;
  for (auto _ : state) benchmark::DoNotOptimize(cnrml_3FL(&p, 50.0, 20.0, 10.0, 6.0, &c));
}
BENCHMARK(BM_cnrml_3FL);

void BM_cnrml_3IL(benchmark::State& state) {
  const ThreeDimParams p = kernel_testing::typicalThreeDimParams();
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
