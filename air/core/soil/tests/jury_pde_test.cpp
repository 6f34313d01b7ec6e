// The Jury closed form against a finite-difference solution of the equation it solves:
//   dC/dt = D d2C/dz2 - V dC/dz - mu C  (z > 0, depth downward),
//   -D dC/dz + V C = -H C at z = 0,  C = C0 between the depths top and bottom at t = 0,
// with the volatilized mass per area the time integral of H C(0, t).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "air/core/soil/jury.h"
#include "base/basic.h"

namespace air::soil::testing {
namespace {

struct Equation {
  double D, V, H, mu;  // cm2/day, cm/day, cm/day, 1/day
};

struct FiniteDifference {
  double concentration;  // at the asked depth and the end time, mg/cm3
  double volatilized;    // per area up to the end time, mg/cm2
};

// Thomas algorithm for a tridiagonal system; a: below, b: diagonal, c: above.
void SolveTridiagonal(const std::vector<double>& a, std::vector<double> b, const std::vector<double>& c,
                      std::vector<double>& x) {
  const size_t n = b.size();
  for (size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    x[i] -= m * x[i - 1];
  }
  x[n - 1] /= b[n - 1];
  for (size_t i = n - 1; i-- > 0;) x[i] = (x[i] - c[i] * x[i + 1]) / b[i];
}

// Crank-Nicolson on a uniform depth grid (the Robin condition through a ghost node, C = 0 far below
// where the layer cannot reach), on time steps graded as (k/N)^2 so that the early surface flux is
// resolved; the first two steps are backward Euler to damp the jumps of the initial layer.
FiniteDifference Solve(const Equation& e, double top, double bottom, double c0, double depth, double T, double dz,
                       int steps) {
  const double reach = 7 * std::sqrt(4 * e.D * T) + std::fabs(e.V) * T;
  const int n = static_cast<int>(std::ceil((std::max(bottom, depth) + reach) / dz)) + 1;
  std::vector<double> c(static_cast<size_t>(n) + 1, 0.0);
  auto node = [dz](double z) { return static_cast<int>(std::lround(z / dz)); };
  for (int i = 0; i <= n; ++i) {
    const double z = i * dz;
    if (z > top && z < bottom) c[static_cast<size_t>(i)] = c0;
  }
  // A node on an edge of the layer holds the mean of its cell; the surface node's half cell lies in a
  // layer that starts at the surface.
  if (node(top) > 0)
    c[static_cast<size_t>(node(top))] = c0 / 2;
  else
    c[0] = c0;
  c[static_cast<size_t>(node(bottom))] = c0 / 2;

  // The rows of the discrete operator: nodes 0 .. n - 1 unknown, node n held at 0.
  const double diff = e.D / (dz * dz), adv = e.V / (2 * dz);
  const double robin = (e.V + e.H) / e.D;  // dC/dz = robin * C at the surface
  const size_t m = static_cast<size_t>(n);
  std::vector<double> lo(m), di(m), up(m);
  lo[0] = 0;
  di[0] = -2 * diff - 2 * (e.V + e.H) / dz - e.V * robin - e.mu;
  up[0] = 2 * diff;
  for (size_t i = 1; i < m; ++i) {
    lo[i] = diff + adv;
    di[i] = -2 * diff - e.mu;
    up[i] = diff - adv;
  }
  auto apply = [&](const std::vector<double>& u, size_t i) {
    double v = di[i] * u[i] + up[i] * u[i + 1];
    if (i > 0) v += lo[i] * u[i - 1];
    return v;
  };

  double volatilized = 0, t = 0;
  std::vector<double> rhs(m), a(m), b(m), cc(m);
  for (int k = 1; k <= steps; ++k) {
    const double next = T * (static_cast<double>(k) / steps) * (static_cast<double>(k) / steps);
    const double dt = next - t;
    const double theta = k <= 2 ? 1.0 : 0.5;
    for (size_t i = 0; i < m; ++i) {
      rhs[i] = c[i] + (1 - theta) * dt * apply(c, i);
      a[i] = -theta * dt * lo[i];
      b[i] = 1 - theta * dt * di[i];
      cc[i] = -theta * dt * up[i];
    }
    const double before = c[0];
    SolveTridiagonal(a, b, cc, rhs);
    std::copy(rhs.begin(), rhs.end(), c.begin());
    volatilized += e.H * dt * ((1 - theta) * before + theta * c[0]);
    t = next;
  }
  // The depth between nodes: cubic through the four nearest.
  const double s = depth / dz;
  const int j = std::clamp(static_cast<int>(std::floor(s)) - 1, 0, n - 3);
  double value = 0;
  for (int p = 0; p < 4; ++p) {
    double w = 1;
    for (int q = 0; q < 4; ++q)
      if (q != p) w *= (s - (j + q)) / static_cast<double>(p - q);
    value += w * c[static_cast<size_t>(j + p)];
  }
  return {value, volatilized};
}

struct Case {
  const char* name;
  const char* infiltration;  // cm/day
  const char* henry;
  const char* cover;   // clean soil thickness, cm
  const char* layer;   // incorporation depth, cm
  const char* decay;   // 1/day
  const char* years;
  const char* depth;   // cm
};

JuryRecord RecordOf(const Case& c) {
  JuryRecord r;
  r.ChemicalNameText = "Benzene";
  r.InfiltrationRateText = c.infiltration;
  r.BulkDensityText = "1.35";
  r.CarbonContentText = ".0125";
  r.KocText = "59";
  r.WaterContentText = ".2";
  r.AirContentText = ".2";
  r.HenryCoefficientText = c.henry;
  r.IncorporationDepthText = c.layer;
  r.CleanSoilThicknessText = c.cover;
  r.InitialConcentrationText = "2";
  r.DecayRateText = c.decay;
  r.ExposurePeriodText = c.years;
  r.AirDiffusionText = ".077";
  r.WaterDiffusionText = "1E-05";
  r.BoundaryLayerText = ".5";
  r.PorosityText = ".4";
  r.SoilColumnLengthText = c.depth;
  r.SourceLengthText = "1000";
  r.SourceWidthText = "2000";
  return r;
}

TEST(JuryClosedForm, AgreesWithAFiniteDifferenceSolutionOfItsEquation) {
  const Case cases[] = {
      {"buried layer, inside it", "0", ".22", "10", "100", ".001", "1", "50"},
      {"infiltration, below the layer", "1", ".22", "10", "100", ".001", "1", "120"},
      {"evaporation, in the clean cover", "-.5", ".22", "10", "100", ".001", ".5", "5"},
      {"thin cover, small Henry coefficient", "0", ".01", "2", "30", ".001", "2", "20"},
      {"fast decay, deep thin layer", ".2", ".22", "30", "20", ".004", "2", "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JuryRecord r = RecordOf(c);
    // The coefficients of the equation (checked by hand elsewhere); the solution is the finite difference's.
    const Equation e{JuryEffectiveDiffusion(r), JuryConvectionVelocity(r), JuryBoundaryLayerCoefficient(r),
                     frame::Val(c.decay)};
    const JuryResults closed = JurySolution(r);
    const double top = frame::Val(c.cover), bottom = top + frame::Val(c.layer);
    const double T = 365 * frame::Val(c.years);
    const double depth = frame::Val(c.depth);
    // Two grids, the second halving both steps; second order gives the limit (4 fine - coarse) / 3.
    const FiniteDifference coarse = Solve(e, top, bottom, 2, depth, T, 0.2, 600);
    const FiniteDifference fine = Solve(e, top, bottom, 2, depth, T, 0.1, 1200);
    const double concentration = (4 * fine.concentration - coarse.concentration) / 3;
    const double areaFactor = 10 * (2000 * (1000.0 / 100) / 100);  // mg/cm2 -> g over the source area
    const double cumulative = (4 * fine.volatilized - coarse.volatilized) / 3 * areaFactor;
    EXPECT_NEAR(closed.Concentration, concentration, 3e-7 * concentration);
    EXPECT_NEAR(closed.Cumulative, cumulative, 7e-7 * cumulative);
  }
}

}  // namespace
}  // namespace air::soil::testing
