// The two-dimensional saturated-zone solutions over the whole valid range, each case under a deadline:
// velocities from 0, dispersion over seven decades with the transverse below the longitudinal, decay
// from none to fast, times from early to late, receptors at the source, far upstream, far ahead and far
// across (thirty times the plume's reach), walls near and far.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../../testsupport/quadrature.h"
#include "../../testsupport/saturated_records.h"
#include "bisol.h"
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
  TwoDimParams p{};
  double t = 0, x = 0, y = 0;
};

std::string describe(const Case& c) {
  const TwoDimParams& p = c.p;
  char text[800];
  std::snprintf(text, sizeof text,
                "v %.17g Dx %.17g Dy %.17g half-life %.17g recharge %.17g walls %.17g..%.17g source y %.17g "
                "width %.17g sigma %.17g t %.17g x %.17g y %.17g",
                p.Velocity, p.DispersionX, p.DispersionY, p.HalfLife, p.NetRecharge, p.YMinimum, p.YMaximum,
                p.SourceY, p.SourceWidth, p.SourceStdDev, c.t, c.x, c.y);
  return text;
}

Case drawCase() {
  Case c;
  TwoDimParams& p = c.p = kernel_testing::typicalTwoDimParams();
  p.Velocity = *WithEdges(LogUniform(1e-4, 10.0), {0.0});
  p.DispersionX = *LogUniform(1e-4, 1e3);
  p.DispersionY = p.DispersionX * *WithEdges(LogUniform(1e-3, 1.0), {1.0});
  p.HalfLife = *WithEdges(LogUniform(1.0, 1e6), {3.3e301}, 3);
  p.NetRecharge = *WithEdges(LogUniform(1e-6, 1e-2), {0.0}, 2);
  p.Porosity = 0.3, p.AquiferThickness = 10, p.InjectionRate = 1;
  const double width = *LogUniform(1e-2, 1e3);
  p.YMinimum = -width * *LogUniform(0.5, 50.0);
  p.YMaximum = width * *LogUniform(0.5, 50.0);
  p.SourceWidth = width;
  p.SourceY = *Uniform(p.YMinimum, p.YMaximum);
  p.SourceStdDev = width / 4;
  c.t = *WithEdges(LogUniform(1e-3, 1e5), {1e-3, 1e5});
  const double reach = std::fmax(p.Velocity * c.t, std::sqrt(4 * p.DispersionX * c.t));
  const double across = std::sqrt(4 * p.DispersionY * c.t);
  switch (*rc::gen::inRange(0, 5)) {
    case 0: break;  // at the source
    case 1: c.x = *Uniform(0.0, 2.0) * reach, c.y = p.SourceY + *Uniform(-3, 3) * across; break;  // in the plume
    case 2: c.x = -reach * *LogUniform(1e-3, 30.0), c.y = p.SourceY; break;                        // upstream
    case 3: c.x = reach * *LogUniform(1e-3, 30.0), c.y = p.SourceY; break;                         // ahead
    default: c.x = reach * *Uniform(0, 1), c.y = p.SourceY + across * *LogUniform(1e-3, 30.0); break;  // across
  }
  return c;
}

const kernel_testing::GaussLegendre256& rule() {
  static const kernel_testing::GaussLegendre256 r = kernel_testing::gaussLegendre256();
  return r;
}

double slowestCase = 0.0;

void noteSeconds(double seconds) {
  if (seconds > slowestCase) {
    slowestCase = seconds;
    ::testing::Test::RecordProperty("slowest_case_seconds", std::to_string(seconds));
  }
}

// The plane sources relative to a unit source lie in 0..1 downstream of their plane (upstream the formula
// continued past it, 0 down to −1); the point source is ≥ 0 and +inf at the source alone. A grid gives each
// point's value; with no decay a continuous source only gains at a point as time goes on.
ORVANE_PROPERTY(BisolProperty, EverySolutionAnswersWithinASecondInsideItsBounds, 120, ()) {
  const Case c = drawCase();
  RC_LOG() << describe(c) << "\n";
  const BoundedResult r = CallWithin(1000ms, [&] {
    const auto start = std::chrono::steady_clock::now();
    const double* w = rule().weights.data();
    const double* n = rule().nodes.data();
    const TwoDimParams& p = c.p;
    const double yc = c.y - p.SourceY;  // the point source sits at the origin
    std::vector<double> v(12, -7.0);
    cnrml_FL(&p, c.t, c.x, c.y, &v[0]);
    cnrml_IL(&p, c.t, c.x, c.y, &v[1], w, n);
    cnrml_IG(&p, c.t, c.x, c.y, &v[2], w, n);
    cnrml_IC(&p, c.t, c.x, yc, &v[3], w, n);
    const double xs[2] = {c.x, c.x + 1.0}, ys[2] = {c.y, -c.y};
    double grid[4];
    cnrml_IL_grid(&p, c.t, xs, 2, ys, 2, grid, w, n);
    v[4] = grid[0];
    const double ycs[2] = {yc, -yc};
    cnrml_IC_grid(&p, c.t, xs, 2, ycs, 2, grid, w, n);
    v[5] = grid[0];
    cnrml_IC(&p, c.t, c.x, -yc, &v[6], w, n);  // the mirror point
    v[7] = grid[2];
    // No decay: the same point later.
    TwoDimParams steady = p;
    steady.HalfLife = 3.3e301, steady.NetRecharge = 0;
    cnrml_IL(&steady, c.t, c.x, c.y, &v[8], w, n);
    cnrml_IL(&steady, 2 * c.t, c.x, c.y, &v[9], w, n);
    cnrml_IC(&steady, c.t, c.x, yc, &v[10], w, n);
    cnrml_IC(&steady, 2 * c.t, c.x, yc, &v[11], w, n);
    v.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return v;
  });
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  noteSeconds(v[12]);
  const bool atSource = c.x == 0.0 && c.y == c.p.SourceY;
  for (int i : {0, 1, 2, 4, 8, 9}) {
    RC_ASSERT(std::isfinite(v[i]));
    if (c.x >= 0) {
      RC_ASSERT(v[i] >= -1e-9);
      RC_ASSERT(v[i] <= 1.0 + 1e-9);
    } else {
      RC_ASSERT(v[i] >= -1.0 - 1e-9);
      RC_ASSERT(v[i] <= 1e-9);
    }
  }
  for (int i : {3, 5, 6, 7, 10, 11}) {
    if (atSource) {
      RC_ASSERT(v[i] == HUGE_VAL);
    } else {
      RC_ASSERT(std::isfinite(v[i]));
      RC_ASSERT(v[i] >= 0.0);
    }
  }
  RC_ASSERT(v[4] == v[1]);  // grid and point alike
  RC_ASSERT(v[5] == v[3]);
  RC_ASSERT(v[7] == v[6]);
  if (!atSource) {
    RC_ASSERT(std::fabs(v[6] - v[3]) <= 1e-9 * std::fabs(v[3]) + 1e-300);  // symmetric about the flow line
    // At steady state the rule's rounding (a few 1e-9 relative) may step either way.
    RC_ASSERT(v[11] >= v[10] * (1 - 1e-7));
  }
  if (c.x >= 0) RC_ASSERT(v[9] >= v[8] - 1e-9);
}

}  // namespace
