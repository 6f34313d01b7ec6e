// The time-varying dispersion model over the whole range its window accepts, run as the window runs
// it: its checks over the boxes, then the run in a child process with a deadline. Every run ends in
// time with finite values at or above zero, or is refused by the checks, or ends with a named error.
// Physics adds: a continuous source under a constant dispersion fills every receptor steadily in
// time, and a point source in a flow along x gives a plume symmetric in y.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/ranges.h"
#include "phrea/core/timevarying/timevarying.h"
#include "platform/library.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace phrea::timevarying {
namespace {

using namespace std::chrono_literals;
using orvane::property::kComputed;
using orvane::property::kError;
using orvane::property::kRefused;
using orvane::property::kStopped;
using orvane::property::LogUniform;
using orvane::property::ModelRun;
using orvane::property::RunModelWithin;
using orvane::property::Uniform;
using orvane::property::WithEdges;


std::string Text(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}
std::string Range(double lo, double hi, double step, double at) {
  return Text(lo) + ":" + Text(hi) + ":" + Text(step) + ":" + Text(at);
}

// The window's boxes of a model, by the window's numbering.
WindowBoxes BoxesOf(const ModelData& m) {
  const std::pair<int, const std::string*> fields[] = {
      {11, &m.SourceMagnitude}, {6, &m.Retardation},       {2, &m.VelocityX},        {4, &m.VelocityY},
      {9, &m.DecayCoefficient}, {7, &m.DispersionRatio},   {8, &m.MaxDispersivity},  {5, &m.MolecularDiffusion},
      {10, &m.MeanTravelTime},  {0, &m.XRange},            {1, &m.YRange},           {3, &m.TimeRange},
      {16, &m.Porosity}};
  WindowBoxes boxes;
  for (const auto& [index, text] : fields)
    boxes[index] = {*text, "box " + std::to_string(index), *text != "Not Used"};
  return boxes;
}

struct Drawn {
  ProgramState state;
  bool point = false, continuous = false;  // continuous: a continuous source, constant dispersion
};

const std::vector<std::string> kReleases = {"Point (instantaneous)", "Point (with initial distribution)",
                                            "Line (instantaneous)", "Line (with initial distribution)"};
const std::vector<std::string> kContinuous = {"Point (continuous)", "Line (continuous)"};

Drawn Draw(const std::vector<std::string>& sources) {
  static const std::vector<std::string> kLaws = {"Constant", "Linear", "Asymptotic", "Exponential"};
  Drawn d;
  const std::string source = *rc::gen::elementOf(sources);
  const std::string law = *rc::gen::elementOf(kLaws);
  d.point = !IsLineSource(source);
  // Monotone in time only under a constant dispersion: a dispersion that grows with time spreads the
  // earlier releases further, and next to the source the value may fall while the source goes on.
  d.continuous = source.find("continuous") != std::string::npos && law == "Constant";
  ModelData& m = d.state.ModelData;
  m.ModelName = "Time Varying";
  m.SourceKind = source;
  m.AquiferKind = law;
  // Receptors from right beside the source to far downstream, times from just after the release.
  const double x0 = *WithEdges(LogUniform(1e-3, 1e4), {1e-3}), x1 = x0 * *LogUniform(1.01, 100);
  m.XRange = Range(x0, x1, (x1 - x0) / 2, x0);
  const double half = *LogUniform(1e-2, 1e3);
  m.YRange = d.point ? Range(-half, half, half / 2, 0) : "Not Used";
  const double t0 = *WithEdges(LogUniform(1e-3, 1e5), {1e-3}), t1 = t0 * *LogUniform(1.01, 100);
  m.TimeRange = Range(t0, t1, (t1 - t0) / 3, t0);
  m.SourceMagnitude = Text(*LogUniform(1e-3, 1e6));
  m.Retardation = Text(*WithEdges(LogUniform(1, 100), {1.0}));
  m.VelocityX = Text(*WithEdges(LogUniform(1e-4, 10), {0.0, 1e-4}));
  m.VelocityY = d.point ? "0" : "Not Used";
  m.DecayCoefficient = Text(*WithEdges(LogUniform(1e-6, 1), {0.0}));
  m.DispersionRatio = Text(*LogUniform(1e-2, 10));
  m.MaxDispersivity = Text(*LogUniform(1e-2, 1e3));
  m.MolecularDiffusion = Text(*WithEdges(LogUniform(1e-6, 1), {0.0}));
  m.MeanTravelTime = law == "Constant" ? "Not Used" : Text(*LogUniform(0.1, 1e4));
  m.Porosity = Text(*Uniform(0.01, 1));
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  return d;
}

// The window's Calculate!: its checks, the point constants, the run; the grid (y fastest, then x,
// then t) after its counts.
std::vector<double> RunAsTheWindow(ProgramState state, bool point) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  const WindowCheck check = ValidateTimeVarying(state, BoxesOf(state.ModelData));
  if (check.Refusal) return {kRefused};
  ModelData& m = state.ModelData;
  double a, b, c;
  ParseRange(m.XRange, a, b, c, m.XConstant);
  if (point) ParseRange(m.YRange, a, b, c, m.YConstant);
  ParseRange(m.TimeRange, a, b, c, m.TConstant);
  m.MonteCarloX = Text(m.XConstant);
  m.MonteCarloY = point ? Text(m.YConstant) : "Not Used";
  m.MonteCarloT = Text(m.TConstant);
  try {
    RunTimeVaryingModel(state, false);
  } catch (const frame::RuntimeError&) {
    return {kError};
  }
  const TimeVaryingArrays& r = Results();
  std::vector<double> out = {kComputed, double(UpperBound(r.TimeVaryingX)), double(point ? UpperBound(r.TimeVaryingY) : 1),
                             double(UpperBound(r.TimeVaryingT))};
  if (point)
    out.insert(out.end(), r.TimeVaryingY.begin() + 1, r.TimeVaryingY.end());
  else
    out.push_back(0.0);
  out.insert(out.end(), r.TimeVaryingResults.begin() + 1, r.TimeVaryingResults.end());
  return out;
}

struct Grid {
  int nx = 0, ny = 0, nt = 0;
  std::vector<double> y, v;  // y: the receptors across the flow, as the run laid them
  double operator()(int i, int j, int k) const { return v[size_t((j - 1) + ny * (i - 1) + ny * nx * (k - 1))]; }
};

Grid Bounded(const Drawn& d) {
  const ModelRun r = RunModelWithin(2s, [&] { return RunAsTheWindow(d.state, d.point); });
  Grid g;
  if (!r.Computed()) return g;
  g.nx = int(r.values[0]), g.ny = int(r.values[1]), g.nt = int(r.values[2]);
  g.y.assign(r.values.begin() + 3, r.values.begin() + 3 + g.ny);
  g.v.assign(r.values.begin() + 3 + g.ny, r.values.end());
  RC_ASSERT(g.v.size() == size_t(g.nx) * g.ny * g.nt);
  for (double c : g.v) {
    RC_ASSERT(std::isfinite(c));
    RC_ASSERT(c >= 0.0);
  }
  return g;
}

void Check(const Drawn& d, bool symmetric) {
  const Grid g = Bounded(d);
  if (g.nt == 0) return;
  // Single precision: symmetric and monotone within its rounding. The receptors across the flow are
  // laid in single precision from the range's start by its step: the last of them need not be the
  // mirror of the first (nor need there be as many on each side), so receptors are paired by their
  // coordinates, each with the one exactly across the axis.
  if (d.point && symmetric)
    for (int j = 1; j <= g.ny; ++j)
      for (int m = j + 1; m <= g.ny; ++m) {
        if (g.y[size_t(m - 1)] != -g.y[size_t(j - 1)]) continue;
        for (int k = 1; k <= g.nt; ++k)
          for (int i = 1; i <= g.nx; ++i) {
            const double a = g(i, j, k), b = g(i, m, k);
            RC_ASSERT(std::fabs(a - b) <= 1e-5 * std::max(a, b) + 1e-37);
          }
      }
  if (d.continuous)
    for (int k = 2; k <= g.nt; ++k)
      for (int i = 1; i <= g.nx; ++i)
        for (int j = 1; j <= g.ny; ++j) RC_ASSERT(g(i, j, k) >= g(i, j, k - 1) * (1 - 1e-5) - 1e-37);
}

ORVANE_PROPERTY(TimeVaryingModel, EveryReleaseEndsInTimeFiniteAndNotNegative, 150, ()) {
  Check(Draw(kReleases), false);
}

// The point releases beside the source at early times, where the plume is narrowest across the flow.
ORVANE_PROPERTY(TimeVaryingPointRelease, IsSymmetricAboutTheFlowAxis, 150, ()) {
  Check(Draw({"Point (instantaneous)", "Point (with initial distribution)"}), true);
}

// The continuous sources, whose release integral bounds its work and stays accurate in a still
// aquifer, beside the source and at early times.
ORVANE_PROPERTY(TimeVaryingContinuousSource, EveryRunEndsInTimeFiniteNotNegativeAndSymmetric, 150, ()) {
  Check(Draw(kContinuous), true);
}

}  // namespace
}  // namespace phrea::timevarying
