// One call of each lakriv, dspread and vadsol export on typical records.
#include <benchmark/benchmark.h>

#include "dspread.h"
#include "lakriv.h"
#include "vadsol.h"

namespace {

template <typename Record, typename Fn>
void runRecord(benchmark::State& state, const Record& record, Fn fn) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(&record);
    benchmark::DoNotOptimize(fn(&record));
  }
}

// ---- lakriv near field ----

void BM_lakriv_getSurfacePD(benchmark::State& state) {
  const SurfaceDischargeParams p{0.5, 1025, 20, 1.2, 8, 40, 0.7, 3.7f};
  runRecord(state, p, getSurfacePD);
}
BENCHMARK(BM_lakriv_getSurfacePD);

void BM_lakriv_getSubmergedPD(benchmark::State& state) {
  const SubmergedDischargeParams p{0.3, 1025, 25, 2.0, 12, 20, 3.16f};
  runRecord(state, p, getSubmergedPD);
}
BENCHMARK(BM_lakriv_getSubmergedPD);

void BM_lakriv_computeFo_sub(benchmark::State& state) {
  const SubmergedDischargeParams p{0.3, 1025, 25, 2.0, 12, 20, 3.16f};
  runRecord(state, p, computeFo_sub);
}
BENCHMARK(BM_lakriv_computeFo_sub);

void BM_lakriv_getMultiportD(benchmark::State& state) {
  const MultiportDiffuserParams p{0.2, 3, 1025, 22, 3, 15, 0.3, 100, 0.58, 2.5, 0.55, 3.22f};
  runRecord(state, p, getMultiportD);
}
BENCHMARK(BM_lakriv_getMultiportD);

// ---- lakriv far field ----

void BM_lakriv_rLongitudinalAdvection(benchmark::State& state) {
  // Finite-duration source after its end: four erfc evaluations.
  const RiverMixingParams p{10, 0.5, 100, 3600, 1e-5, 0.4, 20, 1300, 1800, 30, 3};
  runRecord(state, p, rLongitudinalAdvection);
}
BENCHMARK(BM_lakriv_rLongitudinalAdvection);

void BM_lakriv_rTransverseMixing(benchmark::State& state) {
  const TransverseMixingParams p{10, 0.5, 1e-6, 0.4, 0.05, 500, 2, 1, {0, 0, 0, 0}, 30, 5, 12};
  runRecord(state, p, rTransverseMixing);
}
BENCHMARK(BM_lakriv_rTransverseMixing);

void BM_lakriv_rEstuary(benchmark::State& state) {
  const EstuaryParams p{5, 0.2, 1e-6, 0.05, 50, 13000, 40, 10000};
  runRecord(state, p, rEstuary);
}
BENCHMARK(BM_lakriv_rEstuary);

void BM_lakriv_rSmallLakes(benchmark::State& state) {
  const SmallLakeParams p{3, 2, 1e-6, 1.5, 1e6, 86400};
  runRecord(state, p, rSmallLakes);
}
BENCHMARK(BM_lakriv_rSmallLakes);

void BM_lakriv_rOceans(benchmark::State& state) {
  const OceanParams p{100, 0.5, 1e-5, 0.1, 30, 50, 2000, 10};
  runRecord(state, p, rOceans);
}
BENCHMARK(BM_lakriv_rOceans);

// ---- lakriv sediment ----

void BM_lakriv_s_Fletcher(benchmark::State& state) {
  const FletcherParams p{50, 0.2, 7, 1e-6, 0.5, 2000, 9, 3};
  const double flows[] = {1, 2, 3};
  const double concentrations[] = {0.5, 0.25, 0.1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(&p);
    benchmark::DoNotOptimize(s_Fletcher(&p, flows, concentrations));
  }
}
BENCHMARK(BM_lakriv_s_Fletcher);

void BM_lakriv_s_Estuaries(benchmark::State& state) {
  const SedimentEstuaryParams p{1000, 2, 5, 0.1, 30, 1, 7200, 1000, 0.2, 0.01, 1e-6, 1e-6, 500};
  runRecord(state, p, s_Estuaries);
}
BENCHMARK(BM_lakriv_s_Estuaries);

void BM_lakriv_s_Lakes(benchmark::State& state) {
  const SedimentLakeParams p{1e6, 10, 0.05, 1e-6, 5, 1e-7, 1e-7, 100, 1e7, 86400};
  runRecord(state, p, s_Lakes);
}
BENCHMARK(BM_lakriv_s_Lakes);

void BM_lakriv_erf(benchmark::State& state) {
  double x = 1.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(erf(x));
  }
}
BENCHMARK(BM_lakriv_erf);

// ---- dspread ----

template <double (*Fn)(double, int32_t)>
void BM_dspread(benchmark::State& state) {
  double x = 12.3;  // a distance deep in the table
  int32_t cls = 4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(cls);
    benchmark::DoNotOptimize(Fn(x, cls));
  }
}
BENCHMARK_TEMPLATE(BM_dspread, GetRuralSigY)->Name("BM_dspread_GetRuralSigY");
BENCHMARK_TEMPLATE(BM_dspread, GetRuralSigZ)->Name("BM_dspread_GetRuralSigZ");
BENCHMARK_TEMPLATE(BM_dspread, GetUrbanSigY)->Name("BM_dspread_GetUrbanSigY");
BENCHMARK_TEMPLATE(BM_dspread, GetUrbanSigZ)->Name("BM_dspread_GetUrbanSigZ");

// ---- vadsol ----

void BM_vadsol_Unsat1dSolutionForConstantBC(benchmark::State& state) {
  double a2 = 6.0, b1 = -0.4, b2 = 3.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a2);
    benchmark::DoNotOptimize(Unsat1dSolutionForConstantBC(0, a2, b1, b2));
  }
}
BENCHMARK(BM_vadsol_Unsat1dSolutionForConstantBC);

void BM_vadsol_Unsat1dSolutionForExponentialBC(benchmark::State& state) {
  double k = 0.2, a2 = 6.0, b1 = -0.4, b2 = 3.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(Unsat1dSolutionForExponentialBC(k, 0, a2, b1, b2));
  }
}
BENCHMARK(BM_vadsol_Unsat1dSolutionForExponentialBC);

}  // namespace
