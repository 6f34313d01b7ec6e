// One call of each export of bisol, trisol and unisol on typical records, and the grid exports against the
// point exports over the same grids.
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

// A 50 x 50 grid at one time about the typical record's source (x 1..99, y -42..56), by the grid export
// (argument 1) or point by point (argument 0).
std::vector<double> axis(double first, double step, int count) {
  std::vector<double> a(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) a[static_cast<size_t>(i)] = first + i * step;
  return a;
}

template <int32_t (*Point)(const TwoDimParams*, double, double, double, double*, const double*, const double*),
          int32_t (*Grid)(const TwoDimParams*, double, const double*, int32_t, const double*, int32_t, double*,
                          const double*, const double*)>
void BM_twoDimGrid(benchmark::State& state) {
  const TwoDimParams p = kernel_testing::typicalTwoDimParams();
  const std::vector<double> xs = axis(1.0, 2.0, 50), ys = axis(-42.0, 2.0, 50);
  std::vector<double> c(xs.size() * ys.size());
  const double* w = rule().weights.data();
  const double* n = rule().nodes.data();
  for (auto _ : state) {
    if (state.range(0) == 1) {
      Grid(&p, 50.0, xs.data(), 50, ys.data(), 50, c.data(), w, n);
    } else {
      for (size_t j = 0; j < ys.size(); ++j)
        for (size_t i = 0; i < xs.size(); ++i) Point(&p, 50.0, xs[i], ys[j], &c[i + 50 * j], w, n);
    }
    benchmark::DoNotOptimize(c.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.size()));
}
BENCHMARK_TEMPLATE(BM_twoDimGrid, cnrml_IL, cnrml_IL_grid)->Name("BM_cnrml_IL_grid")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_twoDimGrid, cnrml_IG, cnrml_IG_grid)->Name("BM_cnrml_IG_grid")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_twoDimGrid, cnrml_IC, cnrml_IC_grid)->Name("BM_cnrml_IC_grid")->Arg(0)->Arg(1);

void BM_cnrml_FL_grid(benchmark::State& state) {
  const TwoDimParams p = kernel_testing::typicalTwoDimParams();
  const std::vector<double> xs = axis(1.0, 2.0, 50), ys = axis(-39.0, 2.0, 50);
  std::vector<double> c(xs.size() * ys.size());
  for (auto _ : state) {
    if (state.range(0) == 1) {
      cnrml_FL_grid(&p, 50.0, xs.data(), 50, ys.data(), 50, c.data());
    } else {
      for (size_t j = 0; j < ys.size(); ++j)
        for (size_t i = 0; i < xs.size(); ++i) cnrml_FL(&p, 50.0, xs[i], ys[j], &c[i + 50 * j]);
    }
    benchmark::DoNotOptimize(c.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.size()));
}
BENCHMARK(BM_cnrml_FL_grid)->Arg(0)->Arg(1);

// A 20 x 20 x 10 grid at one time about the typical record's patch, by the grid export or point by point.
void BM_cnrml_3IL_grid(benchmark::State& state) {
  const ThreeDimParams p = kernel_testing::typicalThreeDimParams();
  const std::vector<double> xs = axis(2.0, 5.0, 20), ys = axis(-38.0, 5.0, 20), zs = axis(-8.0, 3.0, 10);
  std::vector<double> c(xs.size() * ys.size() * zs.size());
  const double* w = rule().weights.data();
  const double* n = rule().nodes.data();
  for (auto _ : state) {
    if (state.range(0) == 1) {
      cnrml_3IL_grid(&p, 50.0, xs.data(), 20, ys.data(), 20, zs.data(), 10, c.data(), w, n);
    } else {
      for (size_t l = 0; l < zs.size(); ++l)
        for (size_t j = 0; j < ys.size(); ++j)
          for (size_t i = 0; i < xs.size(); ++i)
            cnrml_3IL(&p, 50.0, xs[i], ys[j], zs[l], &c[i + 20 * (j + 20 * l)], w, n);
    }
    benchmark::DoNotOptimize(c.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.size()));
}
BENCHMARK(BM_cnrml_3IL_grid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_cnrml_3FL_grid(benchmark::State& state) {
  const ThreeDimParams p = kernel_testing::typicalThreeDimParams();
  const std::vector<double> xs = axis(2.0, 5.0, 20), ys = axis(-38.0, 5.0, 20), zs = axis(-8.0, 3.0, 10);
  std::vector<double> c(xs.size() * ys.size() * zs.size());
  for (auto _ : state) {
    if (state.range(0) == 1) {
      cnrml_3FL_grid(&p, 50.0, xs.data(), 20, ys.data(), 20, zs.data(), 10, c.data());
    } else {
      for (size_t l = 0; l < zs.size(); ++l)
        for (size_t j = 0; j < ys.size(); ++j)
          for (size_t i = 0; i < xs.size(); ++i) cnrml_3FL(&p, 50.0, xs[i], ys[j], zs[l], &c[i + 20 * (j + 20 * l)]);
    }
    benchmark::DoNotOptimize(c.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.size()));
}
BENCHMARK(BM_cnrml_3FL_grid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
