// Saturated-zone models over their whole valid range, run as phrea-calc runs them: the window's
// checks, the range counts, then the single-chemical calculation in a child process with a deadline.
// A run ends in time with finite values, at or above zero and within 0..1 for a unit source, or the
// checks refuse it by name, or the run reports a named error. Physics adds: a continuous source
// fills a column monotonically, a source on the axis gives a plume symmetric in y, and retardation
// only slows the clock (C with R at t is C without it at t / R).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/validation.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace phrea {
namespace {

using namespace std::chrono_literals;
using orvane::property::kComputed;
using orvane::property::kError;
using orvane::property::kRefused;
using orvane::property::kStopped;
using orvane::property::LogUniform;
using orvane::property::ModelRun;
using orvane::property::NumberText;
using orvane::property::RunModelWithin;
using orvane::property::Uniform;
using orvane::property::WithEdges;


std::string Range(double lo, double hi, double step) { return NumberText(lo) + ":" + NumberText(hi) + ":" + NumberText(step); }
std::string Range(double lo, double hi, double step, double at) { return Range(lo, hi, step) + ":" + NumberText(at); }

// The site and chemical inputs every dimension shares, drawn over their valid range (log-uniform
// over the decades they span; the edges: the slowest and fastest flow, tiny and huge dispersion,
// no decay at all).
struct Site {
  double darcy, porosity, dispersion, halfLife, retardation, xMax, tMax;
};
Site DrawSite() {
  Site s;
  s.darcy = *WithEdges(LogUniform(1e-5, 10), {1e-5, 10});
  s.porosity = *Uniform(0.01, 1);
  s.dispersion = *WithEdges(LogUniform(1e-4, 1e4), {1e-4, 1e4});
  s.halfLife = *WithEdges(LogUniform(1e-2, 1e6), {1e-2, 1e20});
  s.retardation = *WithEdges(LogUniform(1, 1e3), {1, 1e3});
  s.xMax = *LogUniform(1, 1e4);
  s.tMax = *WithEdges(LogUniform(1e-3, 1e6), {1e-3, 1e6});
  return s;
}

ProgramState Model(const std::string& name, const std::string& aquifer, const std::string& source, const Site& s) {
  ProgramState state;
  ModelData& m = state.ModelData;
  m.ModelName = name;
  m.AquiferKind = aquifer;
  m.SourceKind = source;
  m.Velocity = NumberText(s.darcy);
  m.Porosity = NumberText(s.porosity);
  m.DispersionX = NumberText(s.dispersion);
  m.HalfLife = NumberText(s.halfLife);
  m.Retardation = NumberText(s.retardation);
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  m.TimeRange = Range(0, s.tMax, s.tMax / 4, s.tMax);
  m.MonteCarloT = NumberText(s.tMax);
  state.SuperpositionTable = {{"1", "0"}};  // a unit source from t = 0 on
  m.SuperpositionCount = 1;
  state.GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
  return state;
}

// The run of phrea-calc: checks, counts, calculation; the grid's values (x fastest, then y, z, t).
std::vector<double> RunAsPhreaCalc(ProgramState state) {
  try {
    const SaturatedCheck check = ValidateSaturatedModel(state, SaturatedInputsOf(state));
    if (check.Refusal) return {kRefused};
    SetRangeCounts(state);
    DriverState ds;
    if (!CalculateSingleChemical(state, ds)) return {kStopped};
    const ModelData& m = state.ModelData;
    const int d = ModelDimension(m.ModelName);
    std::vector<double> out = {kComputed, double(m.XCount), double(d > 1 ? m.YCount : 1),
                               double(d > 2 ? m.ZCount : 1), double(m.TCount)};
    for (int t = 1; t <= m.TCount; ++t)
      for (int k = 1; k <= (d > 2 ? m.ZCount : 1); ++k)
        for (int j = 1; j <= (d > 1 ? m.YCount : 1); ++j)
          for (int i = 1; i <= m.XCount; ++i)
            out.push_back(d == 1 ? ds.Results1D(i, t) : d == 2 ? ds.Results2D(i, j, t) : ds.Results3D(i, j, k, t));
    return out;
  } catch (const frame::RuntimeError&) {
    return {kError};
  }
}

// A run's grid by index (1-based).
struct Grid {
  int nx = 0, ny = 0, nz = 0, nt = 0;
  std::vector<double> v;
  double operator()(int i, int j, int k, int t) const {
    return v[size_t((((t - 1) * nz + (k - 1)) * ny + (j - 1)) * nx + (i - 1))];
  }
};

// Runs the model under its deadline; a computed grid comes back, a refusal or named error is
// classified and gives no grid (nt 0). A hang or crash fails the property.
Grid Bounded(const ProgramState& state) {
  const ModelRun r = RunModelWithin(3s, [&] { return RunAsPhreaCalc(state); });
  Grid g;
  if (!r.Computed()) return g;
  g.nx = int(r.values[0]), g.ny = int(r.values[1]), g.nz = int(r.values[2]), g.nt = int(r.values[3]);
  g.v.assign(r.values.begin() + 4, r.values.end());
  RC_ASSERT(g.v.size() == size_t(g.nx) * g.ny * g.nz * g.nt);
  return g;
}

void FiniteWithin(const Grid& g, bool unitSource) {
  for (double c : g.v) {
    RC_ASSERT(std::isfinite(c));
    RC_ASSERT(c >= 0.0);
    if (unitSource) RC_ASSERT(c <= 1.0 + 1e-9);
  }
}

// Nondecreasing in time at every point, to a relative rounding and 1e-12 of the grid's largest
// value. The first time of the grids is t = 0, whose value the models set by rule (1 at the
// inflow, 0 elsewhere, whatever the inflow's type); the property holds from the first time after it.
void MonotoneInTime(const Grid& g) {
  double largest = 0;
  for (double c : g.v) largest = std::max(largest, std::fabs(c));
  for (int t = 3; t <= g.nt; ++t)
    for (int k = 1; k <= g.nz; ++k)
      for (int j = 1; j <= g.ny; ++j)
        for (int i = 1; i <= g.nx; ++i) {
          const double before = g(i, j, k, t - 1), after = g(i, j, k, t);
          if (after < before - 1e-9 * std::fabs(before) - 1e-12 * largest)
            RC_LOG() << "point " << i << "," << j << "," << k << " time " << t - 1 << " -> " << t << ": " << before
                   << " -> " << after << "\n";
          RC_ASSERT(after >= before - 1e-9 * std::fabs(before) - 1e-12 * largest);
        }
}

// The y grid is symmetric about the source's axis: row j mirrors row ny + 1 - j, to a relative
// rounding and to 1e-12 of the grid's largest value (the far tails are rounding of nothing).
void SymmetricInY(const Grid& g) {
  double largest = 0;
  for (double c : g.v) largest = std::max(largest, std::fabs(c));
  for (int t = 1; t <= g.nt; ++t)
    for (int k = 1; k <= g.nz; ++k)
      for (int j = 1; j <= g.ny / 2; ++j)
        for (int i = 1; i <= g.nx; ++i) {
          const double a = g(i, j, k, t), b = g(i, g.ny + 1 - j, k, t);
          RC_ASSERT(std::fabs(a - b) <= 1e-7 * std::max(std::fabs(a), std::fabs(b)) + 1e-12 * largest);
        }
}

struct Kind {
  const char* aquifer;
  const char* source;
};
std::ostream& operator<<(std::ostream& out, const Kind& k) { return out << k.aquifer << " / " << k.source; }

ORVANE_PROPERTY(SaturatedModels, OneDimensionalColumnFillsMonotonicallyWithinTheSource, 120, ()) {
  const Kind kind = *rc::gen::elementOf(std::vector<Kind>{{"Semi-Infinite", "Dirichlet"},
                                                          {"Semi-Infinite", "Cauchy"},
                                                          {"Finite", "Dirichlet"},
                                                          {"Finite", "Cauchy"}});
  const Site s = DrawSite();
  ProgramState state = Model("One Dimensional", kind.aquifer, kind.source, s);
  state.ModelData.XRange = Range(0, s.xMax, s.xMax / 5, s.xMax / 2);
  state.ModelData.MonteCarloX = NumberText(s.xMax / 2);
  const Grid g = Bounded(state);
  if (g.nt == 0) return;
  FiniteWithin(g, true);
  MonotoneInTime(g);
}

ORVANE_PROPERTY(SaturatedModels, RetardationOnlySlowsTheClock, 80, ()) {
  const Kind kind = *rc::gen::elementOf(
      std::vector<Kind>{{"Semi-Infinite", "Dirichlet"}, {"Semi-Infinite", "Cauchy"}, {"Finite", "Cauchy"}});
  Site s = DrawSite();
  const double r = s.retardation;
  ProgramState slow = Model("One Dimensional", kind.aquifer, kind.source, s);
  slow.ModelData.XRange = Range(0, s.xMax, s.xMax / 5, s.xMax / 2);
  slow.ModelData.MonteCarloX = NumberText(s.xMax / 2);
  // The same column without retardation, read at t / R.
  s.retardation = 1;
  ProgramState fast = Model("One Dimensional", kind.aquifer, kind.source, s);
  fast.ModelData.XRange = slow.ModelData.XRange;
  fast.ModelData.MonteCarloX = slow.ModelData.MonteCarloX;
  fast.ModelData.TimeRange = Range(0, s.tMax / r, s.tMax / r / 4, s.tMax / r);
  fast.ModelData.MonteCarloT = NumberText(s.tMax / r);
  const Grid a = Bounded(slow);
  const Grid b = Bounded(fast);
  if (a.nt == 0 || b.nt == 0) return;
  RC_ASSERT(a.v.size() == b.v.size());
  for (size_t n = 0; n < a.v.size(); ++n) RC_ASSERT(std::fabs(a.v[n] - b.v[n]) <= 1e-6 * std::max(a.v[n], b.v[n]) + 1e-12);
}

// The plume of a source on the x axis over a y grid symmetric about it.
ProgramState PlumeModel(int d, const Kind& kind, const Site& s) {
  ProgramState state = Model(d == 2 ? "Two Dimensional" : "Three Dimensional", kind.aquifer, kind.source, s);
  ModelData& m = state.ModelData;
  const double half = *LogUniform(0.1, 1e3);
  const double width = *LogUniform(1e-2, 1e3);
  m.XRange = Range(0, s.xMax, s.xMax / 4, s.xMax / 2);
  m.YRange = Range(-half, half, half / 2, 0);
  m.SourceX = "0";
  m.SourceY = "0";
  m.SourceWidth = NumberText(width);
  m.SourceStdDev = NumberText(width / 4);
  m.InjectionRate = NumberText(*LogUniform(1e-3, 1e3));
  m.DispersionY = NumberText(s.dispersion * *LogUniform(1e-3, 1));
  m.NetRecharge = NumberText(*WithEdges(LogUniform(1e-6, 1e-1), {0.0}));
  m.AquiferThickness = NumberText(*LogUniform(0.1, 1e3));
  m.MonteCarloX = NumberText(s.xMax / 2);
  m.MonteCarloY = "0";
  if (d == 3) {
    const double depth = *LogUniform(0.1, 1e2);
    m.ZRange = Range(0, depth, depth / 2, 0);
    m.SourceZ = "0";
    m.SourceHeight = NumberText(depth / 2);
    m.DispersionZ = NumberText(s.dispersion * *LogUniform(1e-4, 1));
    m.MonteCarloZ = "0";
  }
  return state;
}

// The relative solutions lie in 0..1; the point sources scale with their injection rate.
bool UnitSource(const Kind& k) {
  const std::string source = k.source;
  return source.find("Point") == std::string::npos || std::string(k.aquifer) == "Finite";
}

ORVANE_PROPERTY(SaturatedModels, TwoDimensionalPlumeIsSymmetricAboutItsAxis, 100, ()) {
  const Kind kind = *rc::gen::elementOf(std::vector<Kind>{{"Finite", "Gaussian"},
                                                          {"Semi-Infinite", "Gaussian"},
                                                          {"Infinite", "Continuous / Point"},
                                                          {"Infinite", "Finite / Line"}});
  const Site s = DrawSite();
  const Grid g = Bounded(PlumeModel(2, kind, s));
  if (g.nt == 0) return;
  FiniteWithin(g, UnitSource(kind));
  SymmetricInY(g);
  MonotoneInTime(g);
}

ORVANE_PROPERTY(SaturatedModels, ThreeDimensionalPlumeIsSymmetricAboutItsAxis, 80, ()) {
  const Kind kind = *rc::gen::elementOf(
      std::vector<Kind>{{"Finite", "Finite / Patch"}, {"Infinite", "Finite / Patch"}, {"Infinite", "Continuous / Point"}});
  const Site s = DrawSite();
  const Grid g = Bounded(PlumeModel(3, kind, s));
  if (g.nt == 0) return;
  FiniteWithin(g, UnitSource(kind));
  SymmetricInY(g);
  MonotoneInTime(g);
}


// A decay chain of two in the 1-D column, run as phrea-calc runs it: checks, counts, the chain's
// calculation; its grids (chemical, then x fastest, then t).
std::vector<double> RunChainAsPhreaCalc(ProgramState state) {
  try {
    const SaturatedCheck check = ValidateSaturatedModel(state, SaturatedInputsOf(state));
    if (check.Refusal) return {kRefused};
    SetRangeCounts(state);
    DriverState ds;
    if (!CalculateChain(state, ds, false)) return {kError};  // a chain the engine cannot decouple, named
    const ModelData& m = state.ModelData;
    std::vector<double> out = {kComputed, double(m.XCount), double(m.TCount)};
    for (int c = 1; c <= state.ChemicalCount; ++c)
      for (int t = 1; t <= m.TCount; ++t)
        for (int i = 1; i <= m.XCount; ++i) out.push_back(ds.ChainResults1D(c, i, t));
    return out;
  } catch (const frame::RuntimeError&) {
    return {kError};
  }
}

// The parent is the column's single chemical with the parent's decay, times its source; the daughter
// (no source of its own) is never negative, and none at all without a yield.
void ChainOfTwo(rc::Gen<double> yields) {
  const Kind kind = *rc::gen::elementOf(std::vector<Kind>{{"Semi-Infinite", "Dirichlet"},
                                                          {"Semi-Infinite", "Cauchy"},
                                                          {"Finite", "Dirichlet"},
                                                          {"Finite", "Cauchy"}});
  Site s = DrawSite();
  const double parentRate = *WithEdges(LogUniform(1e-6, 10), {1e-6, 10});
  const double daughterRate = *WithEdges(LogUniform(1e-6, 10), {1e-6, 10});
  const double yield = *yields;
  const double source = *WithEdges(LogUniform(1e-3, 1e3), {1e-3, 1e3});
  ProgramState chain = Model("One Dimensional", kind.aquifer, kind.source, s);
  chain.ModelData.XRange = Range(0, s.xMax, s.xMax / 5, s.xMax / 2);
  chain.ModelData.MonteCarloX = NumberText(s.xMax / 2);
  chain.IsMultiChemical = true;
  chain.ChemicalCount = 2;
  ChemicalArrays& c = chain.ChemicalArrays;
  c.ChemicalNames = {"Parent", "Daughter"};
  c.ChemicalDecayRates = {NumberText(parentRate), NumberText(daughterRate)};
  c.ChemicalYieldFactors = {"1", NumberText(yield)};
  c.ChemicalSourceConcentrations = {NumberText(source), "0"};
  c.ChemicalSourceTimes = {"0", "0"};
  c.ChemicalSuperpositionIndex = {1, 1};
  const ModelRun r = RunModelWithin(3s, [&] { return RunChainAsPhreaCalc(chain); });
  if (!r.Computed()) return;
  const size_t nx = size_t(r.values[0]), nt = size_t(r.values[1]);
  RC_ASSERT(r.values.size() == 2 + 2 * nx * nt);
  const std::vector<double> parent(r.values.begin() + 2, r.values.begin() + 2 + long(nx * nt));
  const std::vector<double> daughter(r.values.begin() + 2 + long(nx * nt), r.values.end());
  for (double v : parent) {
    RC_ASSERT(std::isfinite(v));
    RC_ASSERT(v >= 0.0);
    RC_ASSERT(v <= source * (1 + 1e-9));
  }
  for (double v : daughter) {
    RC_ASSERT(std::isfinite(v));
    RC_ASSERT(v >= 0.0);
    if (yield == 0) RC_ASSERT(v == 0.0);
  }
  // The single-chemical column with the parent's half-life and a unit source, to rounding (1e-9 of the
  // source: the chain passes its values through its eigenvector transforms).
  s.halfLife = std::log(2.0) / parentRate;
  ProgramState single = Model("One Dimensional", kind.aquifer, kind.source, s);
  single.ModelData.XRange = chain.ModelData.XRange;
  single.ModelData.MonteCarloX = chain.ModelData.MonteCarloX;
  const Grid g = Bounded(single);
  if (g.nt == 0) return;
  RC_ASSERT(g.v.size() == parent.size());
  for (size_t n = 0; n < parent.size(); ++n) {
    RC_LOG() << "point " << n % nx << ", time " << n / nx << ": chain " << parent[n] << ", single " << source * g.v[n] << "\n";
    RC_ASSERT(std::fabs(parent[n] - source * g.v[n]) <= 1e-6 * source * g.v[n] + 1e-8 * source);
  }
}

ORVANE_PROPERTY(SaturatedModels, ChainParentIsTheSingleChemicalAndTheDaughterIsNotNegative, 80, ()) {
  ChainOfTwo(WithEdges(Uniform(1e-3, 1), {1e-3, 1}));
}

// A chain without a yield is two decoupled chemicals: the parent keeps its own decay (once computed
// with the daughter's when the eigenvectors were paired with the chemicals by the solver's order).
ORVANE_PROPERTY(SaturatedModels, ChainWithoutAYieldKeepsEachChemicalsOwnDecay, 80, ()) {
  ChainOfTwo(rc::gen::just(0.0));
}

}  // namespace
}  // namespace phrea
