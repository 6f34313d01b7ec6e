// The Gaussian plume model over the whole range its window accepts, run as the window runs it:
// the form's checks, the store into the record, then ComputeGaussian in a child process with a
// deadline. Every run ends in time; its values are finite and at or above zero, or the checks refuse
// the inputs. Physics adds: a source on the wind axis gives values symmetric in y; a lid far above
// the plume changes nothing; a plume far above the lid does not reach the ground more when it rises.
#include <chrono>
#include <cmath>
#include <iomanip>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "air/core/airstate.h"
#include "air/core/gaussian/form.h"
#include "air/core/gaussian/gaussian.h"
#include "base/runtime_error.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace air::gaussian {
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



// A form the window would show, drawn over the range the checks accept. The receptor grid: three
// distances downwind, five crosswind points symmetric about the axis, ground level.
GaussianForm DrawForm(int source) {
  GaussianForm f;
  f.ChemicalCaption = "Drawn";
  f.Source = source;
  const bool measured = source != kPuffSource && *rc::gen::arbitrary<bool>();
  f.Turbulence = measured ? 0 : 1;
  f.Insolation = *rc::gen::inRange(0, 6);
  f.Location = *rc::gen::inRange(0, 2);
  f.Emission = NumberText(*LogUniform(1e-3, 1e7));
  const double x0 = *WithEdges(LogUniform(10.001, 2e4), {10.001});
  const double x1 = *WithEdges(LogUniform(x0 * 1.01, 49999), {49999});
  f.X = {NumberText(x0), NumberText(x1), NumberText((x1 - x0) / 2)};
  // The receptors across the wind are laid from the range's start by its step, both held in single
  // precision: a half-width that is a single (its half one too) puts the last receptor exactly across
  // the axis from the first. Any other leaves it off by the rounding of the step, which in the far
  // tail of a narrow plume changes the value by more than the symmetry's tolerance.
  const double half = static_cast<float>(*LogUniform(0.1, 5e3));
  f.Y = {NumberText(-half), NumberText(half), NumberText(half / 2)};
  f.Z = {"0", "0", "0"};
  const double t1 = *LogUniform(1, 1e5);
  f.Time = {"0", NumberText(t1), NumberText(t1 / 2)};
  f.Text1 = {NumberText(x0), "0", "0", "0"};
  f.Wind = {NumberText(*WithEdges(LogUniform(0.01, 50), {0.01, 50})), NumberText(*Uniform(0.01, 89.99)),
            NumberText(*Uniform(0.01, 89.99))};
  // Exit velocity, gas temperature, stack height, diameter.
  f.Stack = {NumberText(*WithEdges(LogUniform(1e-3, 100), {0.0})), NumberText(*Uniform(200, 1500)),
             NumberText(*WithEdges(LogUniform(0.1, 500), {0.0})), NumberText(*WithEdges(LogUniform(0.01, 20), {0.0}))};
  // Release height, length, angle (45..135), centre on the axis.
  f.Line = {NumberText(*WithEdges(LogUniform(0.1, 200), {0.0})), NumberText(*LogUniform(1, 1e4)), NumberText(*Uniform(45, 135)), "0"};
  // Air temperature, its gradient, mixing height (0: no lid, else at least 1 m), decay, period.
  const double lid = *WithEdges(LogUniform(1, 5e3), {0.0, 1.0});
  f.AirBox = {NumberText(*Uniform(200, 330)), NumberText(*LogUniform(1e-4, 0.1)), NumberText(lid),
              NumberText(*WithEdges(LogUniform(1e-8, 1e-1), {0.0})), NumberText(*LogUniform(1, 1e5))};
  f.AveragingTime = NumberText(*WithEdges(Uniform(1, 1440), {1.0, 1440.0}));
  return f;
}

// The window's Calculate! without the window: checks, store, run; the record's grid (x fastest,
// then y, z, t) after the counts.
std::vector<double> RunAsTheWindow(const GaussianForm& f) {
  Gaussian() = GaussianModelData{};
  Gaussian().GaussianRecords.resize(2);
  Air() = AirProgramState{};
  Air().ChemicalCount = 1;
  if (!ValidateGaussianInputs(f).Passed) return {kRefused};
  try {
    StoreGaussianRecord(1, f);
    if (!ComputeGaussian(1)) return {kError};
  } catch (const frame::RuntimeError&) {
    return {kError};
  }
  const GaussianRecord& r = RecordOf(1);
  std::vector<double> out = {kComputed, double(r.XCount), double(r.YCount), double(r.ZCount), double(r.TimeCount)};
  for (int t = 1; t <= r.TimeCount; ++t)
    for (int k = 1; k <= r.ZCount; ++k)
      for (int j = 1; j <= r.YCount; ++j)
        for (int i = 1; i <= r.XCount; ++i) out.push_back(Gaussian().GaussianResults.At(i, j, k, t, 1));
  return out;
}

struct Grid {
  int nx = 0, ny = 0, nz = 0, nt = 0;
  std::vector<double> v;
  double operator()(int i, int j, int k, int t) const {
    return v[size_t((((t - 1) * nz + (k - 1)) * ny + (j - 1)) * nx + (i - 1))];
  }
};

Grid Bounded(const GaussianForm& f) {
  const ModelRun r = RunModelWithin(3s, [&] { return RunAsTheWindow(f); });
  Grid g;
  if (!r.Computed()) return g;
  g.nx = int(r.values[0]), g.ny = int(r.values[1]), g.nz = int(r.values[2]), g.nt = int(r.values[3]);
  g.v.assign(r.values.begin() + 4, r.values.end());
  RC_ASSERT(g.v.size() == size_t(g.nx) * g.ny * g.nz * g.nt);
  return g;
}

void FiniteAndNotNegative(const Grid& g) {
  for (double c : g.v) {
    RC_ASSERT(std::isfinite(c));
    RC_ASSERT(c >= 0.0);
  }
}

bool Close(double a, double b, double relative) {
  return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + 1e-300;
}

ORVANE_PROPERTY(GaussianPlume, EverySourceEndsFiniteNotNegativeAndSymmetricAboutTheWindAxis, 150, ()) {
  const int source = *rc::gen::inRange(0, 4);
  const GaussianForm f = DrawForm(source);
  const Grid g = Bounded(f);
  if (g.nt == 0) return;
  FiniteAndNotNegative(g);
  for (int t = 1; t <= g.nt; ++t)
    for (int j = 1; j <= g.ny / 2; ++j)
      for (int i = 1; i <= g.nx; ++i) RC_ASSERT(Close(g(i, j, 1, t), g(i, g.ny + 1 - j, 1, t), 1e-6));
}

// Estimated turbulence: with measured fluctuations the mixing height also sets the crosswind time
// scale (200 s for a release below a tenth of it, 600 s otherwise, "no lid" included).
ORVANE_PROPERTY(GaussianPlume, ALidFarAboveThePlumeChangesNothing, 100, ()) {
  const int source = *rc::gen::elementOf(std::vector<int>{kPointSource, kInfiniteLineSource, kFiniteLineSource});
  GaussianForm open = DrawForm(source);
  open.Turbulence = 1;
  open.AirBox[2] = "0";
  GaussianForm lidded = open;
  lidded.AirBox[2] = "1e9";
  const Grid a = Bounded(open), b = Bounded(lidded);
  if (a.nt == 0 || b.nt == 0) return;
  RC_ASSERT(a.v.size() == b.v.size());
  for (size_t n = 0; n < a.v.size(); ++n) {
    if (!Close(a.v[n], b.v[n], 1e-6)) RC_LOG() << "point " << n << ": no lid " << a.v[n] << ", lid " << b.v[n] << "\n";
    RC_ASSERT(Close(a.v[n], b.v[n], 1e-6));
  }
}

// A stack far above the mixing lid: the lid does not trap its plume, and its twenty images (2nL ± H,
// n = 1 ... 5) all lie beyond the source once H passes 10L, so raising the stack further must not bring
// more of it to the ground (the folded series did). Below 10L the first images lie inside the layer and
// the ground value may rise with the plume (lid 1 m, stack 1.05 -> 1.1025 m: 1.33e-7 -> 7.70e-7).
ORVANE_PROPERTY(GaussianPlumeAboveTheLid, RaisingItDoesNotRaiseTheGroundValue, 100, ()) {
  GaussianForm low = DrawForm(kPointSource);
  const double lid = *LogUniform(1, 100);
  const double stack = lid * *Uniform(10.05, 30);
  low.AirBox[2] = NumberText(lid);
  // No momentum or buoyancy rise and no stack-tip downwash (which lowers a stack with no exit velocity
  // by three diameters, below the ground for a wide one): the plume stays at the stack's height.
  low.Stack[0] = "0";
  low.Stack[1] = low.AirBox[0];
  low.Stack[2] = NumberText(stack);
  low.Stack[3] = "0";
  // No decay: a higher release rides a faster wind (the profile's power law), reaches a far receptor
  // sooner and so decays less on the way, which can outweigh its greater dilution (class A, lid 5.46 m,
  // stack 7.99 -> 13.3 m, decay 2.18e-6 /s, wind 0.028 m/s: 1.41e-12 -> 1.47e-12 at 25 km).
  low.AirBox[3] = "0";
  GaussianForm high = low;
  high.Stack[2] = NumberText(stack * *Uniform(1.05, 2));
  GaussianForm ground = low;
  ground.AirBox[2] = "0";
  ground.Stack[2] = "0";
  const Grid a = Bounded(low), b = Bounded(high), unbounded = Bounded(ground);
  if (a.nt == 0 || b.nt == 0 || unbounded.nt == 0) return;
  // What reaches the ground is judged against the same release at ground level with no lid: a
  // plume folded back under the lid brings a share of that, the far tails of its images far less.
  double largest = 0;
  for (double c : unbounded.v) largest = std::max(largest, c);
  for (size_t n = 0; n < a.v.size(); ++n) {
    if (b.v[n] > a.v[n] * (1 + 1e-9) + 1e-9 * largest)
      RC_LOG() << std::setprecision(17) << "receptor " << n << ": stack " << low.Stack[2] << " gives " << a.v[n] << ", stack " << high.Stack[2]
               << " gives " << b.v[n] << "\n";
    RC_ASSERT(b.v[n] <= a.v[n] * (1 + 1e-9) + 1e-9 * largest);
  }
}

// Measured fluctuation angles over everything the checks accept: a negative angle is no
// turbulence, so it must be refused or give a sound value.
ORVANE_PROPERTY(GaussianPlumeMeasuredTurbulence, EveryAcceptedAngleGivesAFiniteValueAtOrAboveZero, 100, ()) {
  GaussianForm f = DrawForm(*rc::gen::elementOf(std::vector<int>{kPointSource, kFiniteLineSource}));
  f.Turbulence = 0;
  f.Wind[1] = NumberText(*Uniform(-89.99, 89.99));
  f.Wind[2] = NumberText(*Uniform(-89.99, 89.99));
  const Grid g = Bounded(f);
  if (g.nt == 0) return;
  FiniteAndNotNegative(g);
}

}  // namespace
}  // namespace air::gaussian
