// The time-varying solutions over the whole valid range of the model window's inputs, each call under a
// deadline: every law, retardation from 1, velocities, decay and molecular diffusion from 0, times from
// 1e-5 of the travel time to 1e3 of it, receptors at the source, around the moving centre, far ahead, far
// across and far upstream (up to thirty times the plume's distance).
#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "pulsol.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace {

using orvane::property::LogUniform;
using orvane::property::Uniform;
using orvane::property::WithEdges;
using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

struct Case {
  TimeVaryingParams p{};
  float t = 0, x = 0, y = 0;
};

std::string describe(const Case& c) {
  const TimeVaryingParams& p = c.p;
  char text[400];
  std::snprintf(text, sizeof text,
                "law %d R %.9g vx %.9g vy %.9g k %.9g rho %.9g am %.9g D* %.9g Tm %.9g t %.9g x %.9g y %.9g",
                p.DispersionLaw, p.Retardation, p.VelocityX, p.VelocityY, p.DecayCoefficient, p.DispersionRatio,
                p.MaximumDispersivity, p.MolecularDiffusion, p.MeanTravelTime, c.t, c.x, c.y);
  return text;
}

// A valid record of the window (R ≥ 1, the rest ≥ 0, a spread that grows) and a receptor.
Case drawCase() {
  Case c;
  TimeVaryingParams& p = c.p;
  p.SourceType = 2;
  p.SourceMagnitude = 1.0f;
  p.DispersionLaw = *rc::gen::inRange(1, 5);
  p.Retardation = static_cast<float>(*WithEdges(LogUniform(1.0, 100.0), {1.0}, 3));
  p.VelocityX = static_cast<float>(*WithEdges(LogUniform(1e-4, 10.0), {0.0}));
  p.VelocityY = static_cast<float>(*WithEdges(Uniform(-1.0, 1.0), {0.0}, 2) * p.VelocityX);
  p.DecayCoefficient = static_cast<float>(*WithEdges(LogUniform(1e-9, 1e-1), {0.0}, 3));
  p.DispersionRatio = static_cast<float>(*LogUniform(0.1, 10.0));
  p.MaximumDispersivity = static_cast<float>(*LogUniform(1e-7, 10.0));
  p.MolecularDiffusion = static_cast<float>(*WithEdges(LogUniform(1e-10, 1e-3), {0.0}, 3));
  p.MeanTravelTime = static_cast<float>(*LogUniform(1e-1, 1e6));
  c.t = static_cast<float>(p.MeanTravelTime * *WithEdges(LogUniform(1e-5, 1e3), {1e-5, 1e-1, 1e3}));
  const double a = alpha_t(&p, c.t);
  const double spread = std::sqrt(4.0 * a);
  const double cx = c.t * double(p.VelocityX) / p.Retardation, cy = c.t * double(p.VelocityY) / p.Retardation;
  const double reach = std::fmax(std::hypot(cx, cy), spread);
  double x = 0, yr = 0;
  switch (*rc::gen::inRange(0, 6)) {
    case 0: break;  // at the source
    case 1: x = cx + *Uniform(-3, 3) * spread, yr = cy + *Uniform(-3, 3) * spread; break;  // about the centre
    case 2: x = -reach * *LogUniform(1e-3, 30.0), yr = *Uniform(-1, 1) * spread; break;    // upstream
    case 3: x = cx + reach * *LogUniform(1e-3, 30.0), yr = cy; break;                      // far ahead
    case 4: x = cx, yr = reach * *LogUniform(1e-3, 30.0); break;                           // far across
    default: x = spread * *LogUniform(1e-6, 1.0), yr = spread * *Uniform(-1e-3, 1e-3); break;  // beside the source
  }
  c.x = static_cast<float>(x);
  c.y = static_cast<float>(yr / p.DispersionRatio);
  return c;
}

// The six solutions at the case, the continuous point source at a tenth of the time and at the mirror
// point in y, and the seconds the slowest call took.
std::vector<double> evaluate(const Case& c) {
  using Clock = std::chrono::steady_clock;
  const TimeVaryingParams& p = c.p;
  double slowest = 0.0;
  auto timed = [&](auto f) {
    const auto start = Clock::now();
    const double value = f();
    slowest = std::fmax(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    return value;
  };
  const float a = alpha_t(&p, c.t), early = 0.1f * c.t, aEarly = alpha_t(&p, early);
  std::vector<double> v;
  v.push_back(timed([&] { return point_instan_injection(&p, c.t, c.x, c.y, a, 1.0f); }));
  v.push_back(timed([&] { return point_initial_concentration(&p, c.t, c.x, c.y, a, 1.0f); }));
  v.push_back(timed([&] { return point_contin_injection(&p, c.t, c.x, c.y, a, 1.0f, c.t / 100, 100); }));
  v.push_back(timed([&] { return line_instan_injection(&p, c.t, c.x, a, 1.0f); }));
  v.push_back(timed([&] { return line_initial_concentration(&p, c.t, c.x, a, 1.0f); }));
  v.push_back(timed([&] { return line_contin_injection(&p, c.t, c.x, a, 1.0f, c.t / 100, 100); }));
  v.push_back(timed([&] { return point_contin_injection(&p, early, c.x, c.y, aEarly, 1.0f, early / 100, 100); }));
  v.push_back(timed([&] { return point_contin_injection(&p, c.t, c.x, -c.y, a, 1.0f, c.t / 100, 100); }));
  v.push_back(slowest);
  return v;
}

// Every call answers within a second with a value ≥ 0 that is finite, but for the point source's
// continuous release at the source itself (+inf, which the driver reports as no finite value). Without
// flow across, the plume is symmetric in y; with a constant dispersion coefficient the continuous release
// only adds mass at a point as time goes on.
double slowestCall = 0.0;

ORVANE_PROPERTY(PulsolProperty, EveryCallAnswersWithinASecondWithASoundValue, 400, ()) {
  const Case c = drawCase();
  RC_TAG(c.p.DispersionLaw);
  const BoundedResult r = CallWithin(1000ms, [&] { return evaluate(c); });
  RC_LOG() << describe(c) << "\n";
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  RC_LOG() << "seconds " << v[8] << "\n";
  if (v[8] > slowestCall) {
    slowestCall = v[8];
    ::testing::Test::RecordProperty("slowest_call_seconds", std::to_string(slowestCall));
  }
  const bool atSource = c.x == 0.0f && c.y * c.p.DispersionRatio == 0.0f;
  for (int i : {0, 1, 3, 4, 5}) {
    RC_ASSERT(std::isfinite(v[i]));
    RC_ASSERT(v[i] >= 0.0);
  }
  RC_ASSERT(v[0] == v[1]);  // the initial distribution is the instantaneous release
  RC_ASSERT(v[3] == v[4]);
  for (int i : {2, 6, 7}) {
    if (atSource) {
      RC_ASSERT(v[i] == HUGE_VAL);
    } else {
      RC_ASSERT(std::isfinite(v[i]));
      RC_ASSERT(v[i] >= 0.0);
    }
  }
  if (c.p.VelocityY == 0.0f) RC_ASSERT(v[2] == v[7]);
  if (c.p.DispersionLaw == 1 && !atSource) RC_ASSERT(v[6] <= v[2] * (1.0 + 1e-4) + 1e-37);
}

// An instantaneous release keeps its decayed mass: over the plane the point source integrates to
// M·4π·e^(−kt)/ρ, the line source over x to M·√(4π)·e^(−kt), whatever the law and the time (sums
// over ±8 spreads of the moving centre, where the Gaussian's trapezoid sums are exact to rounding).
ORVANE_PROPERTY(PulsolProperty, AnInstantaneousReleaseKeepsItsDecayedMass, 60, ()) {
  Case c = drawCase();
  const TimeVaryingParams& p = c.p;
  const float a = alpha_t(&p, c.t);
  RC_PRE(a > 0.0f && std::isfinite(a));
  const double spread = std::sqrt(4.0 * a);
  const double cx = c.t * double(p.VelocityX) / p.Retardation;
  const double cy = c.t * double(p.VelocityY) / p.Retardation / p.DispersionRatio;
  const double across = spread / p.DispersionRatio;
  // Keep the single coordinates resolving the spread (a step of the sums at least 50 units in the last place).
  RC_PRE(spread > 1e-4 * std::fabs(cx) && across > 1e-4 * std::fabs(cy));
  constexpr int kSteps = 160;
  // The points as the kernel receives them (single), each weighted by the half the distances to its
  // neighbours: trapezoid sums over the points actually taken.
  auto axis = [&](double centre, double width, std::vector<float>& at, std::vector<double>& weight) {
    for (int i = 0; i <= kSteps; ++i) at.push_back(static_cast<float>(centre - 8.0 * width + i * 16.0 * width / kSteps));
    for (int i = 0; i <= kSteps; ++i)
      weight.push_back(0.5 * (double(at[std::min(i + 1, kSteps)]) - double(at[std::max(i - 1, 0)])));
  };
  std::vector<float> xs, ys;
  std::vector<double> wx, wy;
  axis(cx, spread, xs, wx);
  axis(cy, across, ys, wy);
  double plane = 0.0, line = 0.0;
  for (int i = 0; i <= kSteps; ++i) {
    line += line_instan_injection(&p, c.t, xs[i], a, 1.0f) * wx[i];
    for (int j = 0; j <= kSteps; ++j) plane += point_instan_injection(&p, c.t, xs[i], ys[j], a, 1.0f) * wx[i] * wy[j];
  }
  const double decay = std::exp(-double(p.DecayCoefficient) * c.t);
  RC_PRE(decay > 1e-30);
  RC_LOG() << describe(c) << " plane " << plane << " line " << line << "\n";
  RC_ASSERT(std::fabs(plane - 4.0 * M_PI * decay / p.DispersionRatio) <= 2e-3 * 4.0 * M_PI * decay / p.DispersionRatio);
  RC_ASSERT(std::fabs(line - std::sqrt(4.0 * M_PI) * decay) <= 2e-3 * std::sqrt(4.0 * M_PI) * decay);
}

}  // namespace
