// The three-dimensional saturated-zone solutions over the whole valid range, each case under a deadline:
// velocities from 0, dispersion over seven decades with the transverse below the longitudinal, decay
// from none to fast, times from early to late, receptors at the source, far upstream, far ahead and far
// across (thirty times the plume's reach), walls near and far in y and z.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../../testsupport/quadrature.h"
#include "../../testsupport/saturated_records.h"
#include "trisol.h"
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
  ThreeDimParams p{};
  double t = 0, x = 0, y = 0, z = 0;
};

std::string describe(const Case& c) {
  const ThreeDimParams& p = c.p;
  char text[800];
  std::snprintf(text, sizeof text,
                "v %.17g Dx %.17g Dy %.17g Dz %.17g half-life %.17g recharge %.17g walls y %.17g..%.17g z "
                "%.17g..%.17g source %.17g %.17g size %.17g %.17g t %.17g x %.17g y %.17g z %.17g",
                p.Velocity, p.DispersionX, p.DispersionY, p.DispersionZ, p.HalfLife, p.NetRecharge, p.YMinimum,
                p.YMaximum, p.ZMinimum, p.ZMaximum, p.SourceY, p.SourceZ, p.SourceWidth, p.SourceHeight, c.t, c.x,
                c.y, c.z);
  return text;
}

Case drawCase() {
  Case c;
  ThreeDimParams& p = c.p = kernel_testing::typicalThreeDimParams();
  p.Velocity = *WithEdges(LogUniform(1e-4, 10.0), {0.0});
  p.DispersionX = *LogUniform(1e-4, 1e3);
  p.DispersionY = p.DispersionX * *WithEdges(LogUniform(1e-3, 1.0), {1.0});
  p.DispersionZ = p.DispersionY * *WithEdges(LogUniform(1e-3, 1.0), {1.0});
  p.HalfLife = *WithEdges(LogUniform(1.0, 1e6), {3.3e301}, 3);
  p.NetRecharge = *WithEdges(LogUniform(1e-6, 1e-2), {0.0}, 2);
  p.Porosity = 0.3, p.AquiferThickness = 10, p.InjectionRate = 1;
  const double width = *LogUniform(1e-2, 1e3);
  p.YMinimum = -width * *LogUniform(0.5, 50.0);
  p.YMaximum = width * *LogUniform(0.5, 50.0);
  p.SourceWidth = width;
  p.SourceY = *Uniform(p.YMinimum, p.YMaximum);
  const double height = *LogUniform(1e-2, 1e2);
  p.ZMinimum = -height * *LogUniform(0.5, 50.0);
  p.ZMaximum = height * *LogUniform(0.5, 50.0);
  p.SourceHeight = height;
  p.SourceZ = *Uniform(p.ZMinimum, p.ZMaximum);
  c.t = *WithEdges(LogUniform(1e-3, 1e5), {1e-3, 1e5});
  const double reach = std::fmax(p.Velocity * c.t, std::sqrt(4 * p.DispersionX * c.t));
  const double across = std::sqrt(4 * p.DispersionY * c.t);
  c.z = p.SourceZ;
  switch (*rc::gen::inRange(0, 5)) {
    case 0: break;  // at the source
    case 1: c.x = *Uniform(0.0, 2.0) * reach, c.y = p.SourceY + *Uniform(-3, 3) * across; break;  // in the plume
    case 2: c.x = -reach * *LogUniform(1e-3, 30.0), c.y = p.SourceY; break;                        // upstream
    case 3: c.x = reach * *LogUniform(1e-3, 30.0), c.y = p.SourceY; break;                         // ahead
    default: c.x = reach * *Uniform(0, 1), c.y = p.SourceY + across * *LogUniform(1e-3, 30.0); break;  // across
  }
  switch (*rc::gen::inRange(0, 3)) {
    case 0: break;
    case 1: c.z = p.SourceZ + *Uniform(-3, 3) * std::sqrt(4 * p.DispersionZ * c.t); break;
    default: c.z = p.SourceZ + std::sqrt(4 * p.DispersionZ * c.t) * *LogUniform(1e-3, 30.0); break;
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
// The patch sources relative to a unit source lie in 0..1 downstream of their plane (upstream the formula
// continued past it, 0 down to −1); the point source is ≥ 0 and +inf at the source alone. A grid gives each
// point's value; with no decay a continuous source only gains at a point as time goes on.
ORVANE_PROPERTY(TrisolProperty, EverySolutionAnswersWithinASecondInsideItsBounds, 120, ()) {
  const Case c = drawCase();
  RC_LOG() << describe(c) << "\n";
  const BoundedResult r = CallWithin(1000ms, [&] {
    const auto start = std::chrono::steady_clock::now();
    const double* w = rule().weights.data();
    const double* n = rule().nodes.data();
    const ThreeDimParams& p = c.p;
    const double yc = c.y - p.SourceY, zc = c.z - p.SourceZ;  // the point source sits at the origin
    std::vector<double> v(12, -7.0);
    cnrml_3FL(&p, c.t, c.x, c.y, c.z, &v[0]);
    cnrml_3IL(&p, c.t, c.x, c.y, c.z, &v[1], w, n);
    cnrml_3IC(&p, c.t, c.x, yc, zc, &v[2]);
    const double xs[2] = {c.x, c.x + 1.0}, ys[2] = {c.y, -c.y}, zs[1] = {c.z};
    double grid[4];
    cnrml_3IL_grid(&p, c.t, xs, 2, ys, 2, zs, 1, grid, w, n);
    v[3] = grid[0];
    cnrml_3FL_grid(&p, c.t, xs, 2, ys, 2, zs, 1, grid);
    v[4] = grid[0];
    const double ycs[2] = {yc, -yc}, zcs[1] = {zc};
    cnrml_3IC_grid(&p, c.t, xs, 2, ycs, 2, zcs, 1, grid);
    v[5] = grid[0];
    cnrml_3IC(&p, c.t, c.x, -yc, zc, &v[6]);  // the mirror point across the flow line
    v[7] = grid[2];
    ThreeDimParams steady = p;
    steady.HalfLife = 3.3e301, steady.NetRecharge = 0;
    cnrml_3IL(&steady, c.t, c.x, c.y, c.z, &v[8], w, n);
    cnrml_3IL(&steady, 2 * c.t, c.x, c.y, c.z, &v[9], w, n);
    cnrml_3IC(&steady, c.t, c.x, yc, zc, &v[10]);
    cnrml_3IC(&steady, 2 * c.t, c.x, yc, zc, &v[11]);
    v.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return v;
  });
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  noteSeconds(v[12]);
  const bool atSource = c.x == 0.0 && c.y == c.p.SourceY && c.z == c.p.SourceZ;
  for (int i : {0, 1, 3, 4, 8, 9}) {
    RC_ASSERT(std::isfinite(v[i]));
    if (c.x >= 0) {
      RC_ASSERT(v[i] >= -1e-9);
      RC_ASSERT(v[i] <= 1.0 + 1e-9);
    } else {
      RC_ASSERT(v[i] >= -1.0 - 1e-9);
      RC_ASSERT(v[i] <= 1e-9);
    }
  }
  for (int i : {2, 5, 6, 7, 10, 11}) {
    if (atSource) {
      RC_ASSERT(v[i] == HUGE_VAL);
    } else {
      RC_ASSERT(std::isfinite(v[i]));
      RC_ASSERT(v[i] >= 0.0);
    }
  }
  RC_ASSERT(v[3] == v[1]);  // grid and point alike
  RC_ASSERT(v[4] == v[0]);
  RC_ASSERT(v[5] == v[2]);
  RC_ASSERT(v[7] == v[6]);
  if (!atSource) {
    RC_ASSERT(std::fabs(v[6] - v[2]) <= 1e-9 * std::fabs(v[2]) + 1e-300);  // symmetric about the flow line
    // At steady state the rule's rounding (a few 1e-9 relative) may step either way.
    RC_ASSERT(v[11] >= v[10] * (1 - 1e-7));
  }
  if (c.x >= 0) RC_ASSERT(v[9] >= v[8] - 1e-9);
}

}  // namespace
