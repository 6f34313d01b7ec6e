#include "bisol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../testsupport/kernel_test_support.h"
#include "../../testsupport/plane_source_reference.h"
#include "../../testsupport/quadrature.h"
#include "../../testsupport/saturated_records.h"

extern "C" {
void bisol_raw_evaluate(double t, double x, double y, const double* weights, const double* nodes, double out[4]);
}

namespace {

using kernel_testing::integrate;

constexpr double kPi = 3.141592653589793;

class Bisol : public ::testing::Test {
 protected:
  void SetUp() override { p = kernel_testing::typicalTwoDimParams(); }

  double lambda() const { return std::log(2.0) / p.HalfLife + p.NetRecharge / (p.AquiferThickness * p.Porosity); }

  // Longitudinal kernel of a continuous line source: x/(2√(πDx)) τ^(-3/2) exp(−λτ − (x − vτ)²/(4Dxτ)).
  double longitudinal(double x, double tau) const {
    const double dx = p.DispersionX;
    return x / (2.0 * std::sqrt(kPi * dx)) * std::pow(tau, -1.5) *
           std::exp(-lambda() * tau - (x - p.Velocity * tau) * (x - p.Velocity * tau) / (4.0 * dx * tau));
  }

  // Reference values from the defining time integrals.
  double stripIntegral(double t, double x, double y) const {
    const double y1 = p.SourceY - p.SourceWidth / 2.0, y2 = p.SourceY + p.SourceWidth / 2.0;
    return integrate(
        [&](double tau) {
          const double spread = 2.0 * std::sqrt(p.DispersionY * tau);
          return longitudinal(x, tau) * 0.5 * (std::erf((y - y1) / spread) - std::erf((y - y2) / spread));
        },
        0.0, t);
  }
  double pointIntegral(double t, double x, double y) const {
    const double dx = p.DispersionX, dy = p.DispersionY, v = p.Velocity;
    return p.InjectionRate / (4.0 * kPi * std::sqrt(dx * dy)) *
           integrate(
               [&](double tau) {
                 return std::exp(-lambda() * tau - (x - v * tau) * (x - v * tau) / (4.0 * dx * tau) -
                                 y * y / (4.0 * dy * tau)) /
                        tau;
               },
               0.0, t);
  }
  double gaussianIntegral(double t, double x, double y) const {
    const double sigma = p.SourceStdDev;
    return integrate(
        [&](double tau) {
          const double variance = sigma * sigma + 2.0 * p.DispersionY * tau;
          return longitudinal(x, tau) * sigma / std::sqrt(variance) *
                 std::exp(-(y - p.SourceY) * (y - p.SourceY) / (2.0 * variance));
        },
        0.0, t);
  }

  double fl(double t, double x, double y) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_FL(&p, t, x, y, &c), 1);
    return c;
  }
  double ic(double t, double x, double y) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_IC(&p, t, x, y, &c, gl.weights.data(), gl.nodes.data()), 1);
    return c;
  }
  double il(double t, double x, double y) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_IL(&p, t, x, y, &c, gl.weights.data(), gl.nodes.data()), 1);
    return c;
  }
  double ig(double t, double x, double y) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_IG(&p, t, x, y, &c, gl.weights.data(), gl.nodes.data()), 1);
    return c;
  }

  // The strip source reflected in no-flux walls at YMinimum and YMaximum, summed from the infinite solution.
  double images(double t, double x, double y) const {
    const double width = p.YMaximum - p.YMinimum;
    TwoDimParams image = p;
    double sum = 0.0;
    for (int j = -6; j <= 6; ++j) {
      for (double centre : {p.SourceY, 2.0 * p.YMinimum - p.SourceY}) {
        image.SourceY = centre + 2.0 * j * width;
        double c;
        cnrml_IL(&image, t, x, y, &c, gl.weights.data(), gl.nodes.data());
        sum += c;
      }
    }
    return sum;
  }

  TwoDimParams p;
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
};

TEST_F(Bisol, ZeroTimeGivesZeroEverywhere) {
  for (double x : {0.0, 5.0}) {
    for (double y : {0.0, 7.0, 13.0}) {
      EXPECT_EQ(fl(0.0, x, y), 0.0);
      EXPECT_EQ(ic(0.0, x, y), 0.0);
      EXPECT_EQ(il(0.0, x, y), 0.0);
      EXPECT_EQ(ig(0.0, x, y), 0.0);
    }
  }
}

TEST_F(Bisol, SourceLineGivesTheSourceProfile) {
  // Strip from y = 1 to y = 13.
  const struct {
    double y, strip;
  } cases[] = {{7.0, 1.0}, {1.0001, 1.0}, {1.0, 0.5}, {13.0, 0.5}, {0.9999, 0.0}, {30.0, 0.0}};
  for (const auto& k : cases) {
    EXPECT_EQ(fl(20.0, 0.0, k.y), k.strip) << k.y;
    EXPECT_EQ(il(20.0, 0.0, k.y), k.strip) << k.y;
  }
  EXPECT_EQ(ig(20.0, 0.0, 7.0), 1.0);
  EXPECT_DOUBLE_EQ(ig(20.0, 0.0, 10.0), std::exp(-0.5));
}

TEST_F(Bisol, QuadratureSolutionsAgreeWithTheirTimeIntegrals) {
  const struct {
    double t, x, y;
  } cases[] = {{10, 5, 7},  {10, 5, 0},  {50, 20, 7},  {50, 20, 13}, {50, 20, -5},
               {200, 5, 7}, {200, 60, 20}, {200, 60, 1}, {1000, 150, 7},
               {2e4, 8000, 7}};  // far downstream exp(xv/2Dx) alone overflows
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << k.t << " x=" << k.x << " y=" << k.y);
    EXPECT_NEAR(il(k.t, k.x, k.y) / stripIntegral(k.t, k.x, k.y), 1.0, 1e-6);
    EXPECT_NEAR(ig(k.t, k.x, k.y) / gaussianIntegral(k.t, k.x, k.y), 1.0, 1e-6);
    EXPECT_NEAR(ic(k.t, k.x, k.y - p.SourceY) / pointIntegral(k.t, k.x, k.y - p.SourceY), 1.0, 1e-6);
  }
}

// Close to the well the integrand in τ peaks at τ ≈ ρ = x²/4Dx + y²/4Dy; the value holds to the
// integral down to a thousandth of the dispersivity Dx/v from the source, and far downstream, where
// exp(xv/2Dx) alone would overflow.
TEST_F(Bisol, PointSourceNearTheWellAndFarDownstreamAgreesWithItsTimeIntegral) {
  const double dispersivity = p.DispersionX / p.Velocity;
  const struct {
    double t, x, y;
  } cases[] = {{50, 2, 0},       {50, 1, 0},       {50, 0.1, 0},     {50, 0.01, 0.01},
               {50, 0, 0.005},   {50, -0.005, 0},  {500, 1e-3 * dispersivity, 0},
               {5, 0.01, -0.02}, {0.01, 0.05, 0},  {5000, 300, 10},  {1e5, 8000, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << k.t << " x=" << k.x << " y=" << k.y);
    const double reference = pointIntegral(k.t, k.x, k.y);
    ASSERT_GT(reference, 0.0);
    EXPECT_NEAR(ic(k.t, k.x, k.y) / reference, 1.0, 1e-9);
  }
}

// To infinite time: ∫₀^∞ exp(−ρ/τ − hτ)/τ dτ = 2K₀(2√(ρh)).
TEST_F(Bisol, PointSourceTendsToTheSteadySolution) {
  const double dx = p.DispersionX, dy = p.DispersionY, v = p.Velocity;
  const double h = v * v / (4.0 * dx) + lambda();
  for (const auto& [x, y] : {std::pair{-4.0, 2.0}, {0.01, 0.0}, {0.0, 1e-3}, {3.0, -1.0}, {25.0, 4.0}, {400.0, 0.0}}) {
    const double rho = x * x / (4.0 * dx) + y * y / (4.0 * dy);
    const double steady = p.InjectionRate / (4.0 * kPi * std::sqrt(dx * dy)) * std::exp(x * v / (2.0 * dx)) * 2.0 *
                          std::cyl_bessel_k(0.0, 2.0 * std::sqrt(rho * h));
    EXPECT_NEAR(ic(1e8, x, y) / steady, 1.0, 1e-10) << x << " " << y;
  }
}

TEST_F(Bisol, PointSourceIsSymmetricAcrossTheFlowAndWithoutFlowAlongIt) {
  EXPECT_DOUBLE_EQ(ic(80.0, 12.0, 3.0), ic(80.0, 12.0, -3.0));
  p.Velocity = 0.0;
  EXPECT_DOUBLE_EQ(ic(80.0, 12.0, 3.0), ic(80.0, -12.0, 3.0));
}

// The point source's time integral in long double: ∫ exp(−(x − vτ)²/4Dxτ − y²/4Dyτ − λτ) du over τ = t·e^u ≤ t,
// on the window where the exponent lies within 80 of its largest value found by a scan in steps of 0.005, by
// adaptive Gauss–Kronrod on 256 panels; 0 where the integrand stays below e^-700.
long double pointReference(const TwoDimParams& p, double t, double x, double y) {
  using Long = long double;
  const Long dx = p.DispersionX, dy = p.DispersionY, v = p.Velocity;
  const Long lambda = std::log(2.0L) / p.HalfLife + Long(p.NetRecharge) / (Long(p.AquiferThickness) * p.Porosity);
  auto exponent = [&](Long u) {
    const Long tau = t * std::exp(u), along = x - v * tau;
    return -along * along / (4 * dx * tau) - Long(y) * y / (4 * dy * tau) - lambda * tau;
  };
  constexpr Long kStep = 0.005L;
  constexpr int kScan = 40000;  // down to u = −200
  std::vector<Long> scan(kScan + 1);
  Long top = -HUGE_VALL;
  for (int i = 0; i <= kScan; ++i) top = std::max(top, scan[static_cast<size_t>(i)] = exponent(-i * kStep));
  if (top < -700) return 0;  // below the range of double
  int first = kScan, last = 0;
  for (int i = 0; i <= kScan; ++i)
    if (scan[static_cast<size_t>(i)] > top - 80) first = std::min(first, i), last = std::max(last, i);
  const Long lo = -(last + 1) * kStep, hi = std::min(Long(0), -(first - 1) * kStep);
  const Long integral =
      kernel_testing::integrateIn<Long>([&](Long u) { return std::exp(exponent(u) - top); }, lo, hi, 1e-13L, 256);
  return Long(p.InjectionRate) / (4 * Long(kPi) * std::sqrt(dx * dy)) * std::exp(top) * integral;
}

// Near and far from the well, up- and downstream, beside the plume, at small and large times, with and
// without decay and flow, against the integral in long double: within 1e-12.
TEST_F(Bisol, PointSourceAgreesWithItsTimeIntegralToTheLastDigits) {
  struct Medium {
    double v, dx, dy, halfLife, recharge;
  };
  const Medium media[] = {{0.8, 4.0, 0.6, 250.0, 0.001},  // the typical aquifer
                          {0.3, 5.0, 1.0, 1e30, 0.0},     // no decay
                          {0.0, 2.0, 0.5, 1e30, 0.0},     // neither flow nor decay
                          {2.0, 0.05, 0.01, 40.0, 0.0}};  // Peclet number 40 a metre
  const struct {
    double x, y;
  } points[] = {{1e-9, -1e-10}, {1e-6, 0.0},  {0.0, 2e-4},  {-3e-3, 1e-3}, {0.5, -0.2}, {-6.0, 1.0},
                {4.0, 3.0},     {25.0, 0.0}, {40.0, 12.0}, {-40.0, 0.0},  {3.0, 30.0}, {150.0, 2.0}};
  double worst = 0.0;
  for (const Medium& m : media) {
    p.Velocity = m.v;
    p.DispersionX = m.dx;
    p.DispersionY = m.dy;
    p.HalfLife = m.halfLife;
    p.NetRecharge = m.recharge;
    for (double t : {0.01, 1.0, 30.0, 1000.0, 1e6}) {
      for (const auto& q : points) {
        const double reference = static_cast<double>(pointReference(p, t, q.x, q.y));
        if (!(reference > 1e-290)) continue;
        const double value = ic(t, q.x, q.y);
        const double difference = std::fabs(value / reference - 1.0);
        worst = std::max(worst, difference);
        EXPECT_LE(difference, 1e-12) << "v " << m.v << " Dx " << m.dx << " half-life " << m.halfLife << " t " << t
                                     << " x " << q.x << " y " << q.y << ": " << value << " reference " << reference;
      }
    }
  }
  std::printf("worst relative difference from the long double integral: %.3g\n", worst);
}

// A point-source grid gives at every point the value of the point export: rows up- and downstream, at the
// well and next to it, far from it; columns on both sides, more distinct |y| than one block of the grid's
// tables, unsorted; small and large times, with and without decay and flow. The rows at y = 3 are held
// against the integral in long double as well.
// At the source itself the point source's time integral diverges: +infinity from the point and the grid
// export alike (no rule's node reaches τ = 0, so a finite value there was the rule's, below its
// neighbours). Beside it the value grows as ln(1/r). References: the time integral by mpmath (40 digits,
// log-spaced panels) with v 1, Dx 1, Dy 0.1, no decay, t 10, rate 1.
TEST_F(Bisol, PointSourceIsUnboundedAtTheSourceAndGrowsTowardsIt) {
  p.Velocity = 1, p.DispersionX = 1, p.DispersionY = 0.1;
  p.HalfLife = 3.3e301, p.NetRecharge = 0, p.Porosity = 0.3, p.AquiferThickness = 10, p.InjectionRate = 1;
  const struct {
    double x, expected;
  } rows[] = {{1e-3, 3.87949153342974}, {1e-5, 6.19532884548673}, {1e-9, 10.8307896156505}};
  EXPECT_EQ(ic(10.0, 0.0, 0.0), HUGE_VAL);
  double previous = 0;
  for (const auto& row : rows) {
    const double value = ic(10.0, row.x, 0.0);
    EXPECT_NEAR(value, row.expected, 1e-9 * row.expected) << row.x;
    EXPECT_GT(value, previous);
    previous = value;
  }
  const double xs[] = {0.0, 1e-3, 1e-5}, ys[] = {0.0, 1e-3};
  double grid[6];
  ASSERT_EQ(cnrml_IC_grid(&p, 10.0, xs, 3, ys, 2, grid, gl.weights.data(), gl.nodes.data()), 1);
  EXPECT_EQ(grid[0], HUGE_VAL);
  EXPECT_NEAR(grid[1], rows[0].expected, 1e-9 * rows[0].expected);
  EXPECT_NEAR(grid[2], rows[1].expected, 1e-9 * rows[1].expected);
  for (int i : {3, 4, 5}) EXPECT_TRUE(std::isfinite(grid[i]) && grid[i] > 0) << i;
  EXPECT_EQ(ic(0.0, 0.0, 0.0), 0.0);  // nothing released yet
}

TEST_F(Bisol, PointSourceGridGivesThePointValues) {
  struct Medium {
    double v, dx, dy, halfLife;
  };
  const Medium media[] = {
      {0.8, 4.0, 0.6, 250.0}, {0.3, 5.0, 1.0, 1e30}, {0.0, 2.0, 0.5, 1e30}, {2.0, 0.05, 0.01, 40.0}};
  const std::vector<double> xs = {150.0, -40.0, -6.0, -3e-3, 0.0, 1e-6, 0.5, 4.0, 25.0, 40.0};
  std::vector<double> ys = {3.0, 0.0, -2e-4, 2e-4, -1e-3, 0.2, -1.0, 1.0, -3.0, 12.0, -30.0, 30.0};
  for (int q = 1; q <= 70; ++q) ys.push_back(q % 2 == 0 ? 0.1 * q : -0.1 * q);
  const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
  std::vector<double> grid(xs.size() * ys.size());
  const double* w = gl.weights.data();
  const double* n = gl.nodes.data();
  double worst = 0.0, worstReference = 0.0;
  int compared = 0;
  for (const Medium& m : media) {
    p.Velocity = m.v;
    p.DispersionX = m.dx;
    p.DispersionY = m.dy;
    p.HalfLife = m.halfLife;
    for (double t : {0.01, 1.0, 30.0, 1000.0, 1e6}) {
      ASSERT_EQ(cnrml_IC_grid(&p, t, xs.data(), nx, ys.data(), ny, grid.data(), w, n), 1);
      for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
          const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)];
          const double value = grid[static_cast<size_t>(i + nx * j)];
          const double difference = kernel_testing::relativeDifference(value, ic(t, x, y));
          worst = std::max(worst, difference);
          EXPECT_LE(difference, 1e-12) << "v " << m.v << " t " << t << " x " << x << " y " << y << ": grid " << value;
          ++compared;
          if (j == 0) {
            const double reference = static_cast<double>(pointReference(p, t, x, y));
            if (reference > 1e-290) {
              worstReference = std::max(worstReference, std::fabs(value / reference - 1.0));
              EXPECT_NEAR(value / reference, 1.0, 1e-12) << "v " << m.v << " t " << t << " x " << x << " y " << y;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, 4 * 5 * 10 * 82);
  std::printf("worst relative difference grid/point over %d values: %.3g, from the integral %.3g\n", compared, worst,
              worstReference);
}

TEST_F(Bisol, FiniteWidthWithFarWallsIsTheInfiniteStrip) {
  p.DispersionX = 5.0;
  p.DispersionY = 0.5;
  p.Velocity = 1.0;
  p.YMinimum = p.SourceY - 100.0;
  p.YMaximum = p.SourceY + 100.0;
  for (double t : {60.0, 200.0}) {
    for (double dy : {0.0, 4.0, 10.0}) {
      SCOPED_TRACE(testing::Message() << "t=" << t << " y=" << p.SourceY + dy);
      EXPECT_NEAR(fl(t, 50.0, p.SourceY + dy) / il(t, 50.0, p.SourceY + dy), 1.0, 1e-6);
    }
  }
}

TEST_F(Bisol, FiniteWidthWithNearWallsIsTheSumOfImages) {
  p.DispersionX = 5.0;
  p.DispersionY = 1.0;
  p.Velocity = 1.0;
  p.SourceWidth = 4.0;
  // Walls from 0, and the same aquifer moved off the origin.
  for (double lower : {0.0, 5.0, -37.5}) {
    p.YMinimum = lower;
    p.YMaximum = lower + 20.0;
    p.SourceY = lower + 7.0;
    for (double y : {0.0, 4.0, 7.0, 12.0, 20.0}) {
      SCOPED_TRACE(testing::Message() << "YMinimum=" << lower << " y=" << lower + y);
      const double value = fl(100.0, 20.0, lower + y);
      EXPECT_NEAR(value / images(100.0, 20.0, lower + y), 1.0, 1e-6);
      if (lower != 0.0) {
        TwoDimParams atOrigin = p;
        atOrigin.YMinimum = 0.0;
        atOrigin.YMaximum = 20.0;
        atOrigin.SourceY = 7.0;
        double c;
        cnrml_FL(&atOrigin, 100.0, 20.0, y, &c);
        EXPECT_NEAR(value, c, 1e-12);
      }
    }
  }
}

// Only the part of a strip inside the aquifer is a source: a strip reaching over a wall gives the values
// of its part inside (a reflected overhang would count twice and give values above 1).
TEST_F(Bisol, StripReachingOverAWallIsItsPartInside) {
  p.YMinimum = 0.0;
  p.YMaximum = 30.0;
  p.SourceY = 0.0;
  p.SourceWidth = 10.0;
  TwoDimParams inside = p;
  inside.SourceY = 2.5;
  inside.SourceWidth = 5.0;
  for (double y : {0.0, 2.0, 6.0, 20.0}) {
    double over, part;
    cnrml_FL(&p, 30.0, 1.0, y, &over);
    cnrml_FL(&inside, 30.0, 1.0, y, &part);
    EXPECT_NEAR(over, part, 1e-12) << y;
    EXPECT_LE(over, 1.0) << y;
  }
}

TEST_F(Bisol, RawRecordFromCMatchesTheHeaderStruct) {
  // Same numbers as bisol_raw_record, whose unread fields and texts carry values of their own.
  const struct {
    double t, x, y;
  } cases[] = {{50, 20, 7}, {200, 60, 20}, {10, 0, 7}, {0, 5, 5}};
  for (const auto& k : cases) {
    double raw[4];
    bisol_raw_evaluate(k.t, k.x, k.y, gl.weights.data(), gl.nodes.data(), raw);
    EXPECT_EQ(raw[0], fl(k.t, k.x, k.y));
    EXPECT_EQ(raw[1], ic(k.t, k.x, k.y));
    EXPECT_EQ(raw[2], il(k.t, k.x, k.y));
    EXPECT_EQ(raw[3], ig(k.t, k.x, k.y));
  }
}

// The record of a case of planeSourceCases (the source centred on y = 0).
TwoDimParams caseParams(const kernel_testing::PlaneSourceCase& k) {
  TwoDimParams p;
  std::memset(&p, 0, sizeof p);
  p.Velocity = k.v;
  p.DispersionX = k.dx;
  p.DispersionY = k.dy;
  p.HalfLife = k.lambda > 0.0 ? std::log(2.0) / k.lambda : 1.7e308;
  p.Porosity = 1.0;
  p.AquiferThickness = 1.0;
  p.SourceWidth = k.width;
  p.SourceStdDev = k.sigma;
  p.YMinimum = k.yLower;
  p.YMaximum = k.yUpper;
  p.InjectionRate = 1.0;
  return p;
}

// The three plane sources over the whole parameter space (planeSourceCases: Peclet numbers up to 1e4,
// points at and near the source plane, in and far ahead of the front, at the strip edges and far beside
// the plume, late times, narrow sources between near and far walls) against the defining time integral
// in long double, with the walls as image sums.
TEST(BisolTable, PlaneSourcesAgreeWithIndependentReferences) {
  using kernel_testing::Long;
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  int compared = 0;
  std::vector<kernel_testing::PlaneSourceCase> cases = kernel_testing::planeSourceCases(700, 20260101);
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::reportedWallCases()) cases.push_back(k);
  for (const kernel_testing::PlaneSourceCase& k : cases) {
    const TwoDimParams p = caseParams(k);
    const Long lambda = std::log(2.0L) / p.HalfLife;
    const kernel_testing::ReferenceFlow flow{k.x, k.v, k.dx, lambda};
    const Long y1 = -k.width / 2.0, y2 = k.width / 2.0, dy = k.dy;
    SCOPED_TRACE(testing::Message() << std::setprecision(10) << k.where << ": v " << k.v << " Dx " << k.dx << " Dy "
                                    << k.dy << " lambda " << k.lambda << " width " << k.width << " walls " << k.yLower
                                    << ".." << k.yUpper << " x " << k.x << " y " << k.y << " t " << k.t);
    const double strip = static_cast<double>(kernel_testing::planeSourceReference(
        flow, k.t, [&](Long tau) { return kernel_testing::referenceStrip(k.y, y1, y2, 2 * std::sqrt(dy * tau)); }));
    const double gaussian = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      const Long variance = Long(k.sigma) * k.sigma + 2 * dy * tau;
      return k.sigma / std::sqrt(variance) * std::exp(-Long(k.y) * k.y / (2 * variance));
    }));
    const double walled = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      return kernel_testing::referenceWalled(k.y, y1, y2, k.yLower, Long(k.yUpper) - k.yLower, dy, tau);
    }));
    double c = -1.0;
    cnrml_IL(&p, k.t, k.x, k.y, &c, gl.weights.data(), gl.nodes.data());
    EXPECT_NEAR(c, strip, kernel_testing::planeSourceTolerance(strip)) << "strip";
    cnrml_IG(&p, k.t, k.x, k.y, &c, gl.weights.data(), gl.nodes.data());
    EXPECT_NEAR(c, gaussian, kernel_testing::planeSourceTolerance(gaussian)) << "Gaussian";
    cnrml_FL(&p, k.t, k.x, k.y, &c);
    EXPECT_NEAR(c, walled, kernel_testing::walledTolerance(walled)) << "between walls";
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<int>(cases.size()));
}

// A grid gives at every point the value of the point export, over the cases of the table: grids about each
// case's point that hold the source plane, points near it and far downstream, the strip's edges, columns
// beside and far beside the plume and across the aquifer between its walls, with more columns than one
// block of the grids' tables. The value at the case's own point is checked against the defining time
// integral as well.
TEST(BisolTable, GridsGiveThePointValues) {
  using kernel_testing::Long;
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  const double* w = gl.weights.data();
  const double* n = gl.nodes.data();
  double worst = 0.0;
  int compared = 0;
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::planeSourceCases(140, 20260331)) {
    const TwoDimParams p = caseParams(k);
    SCOPED_TRACE(testing::Message() << std::setprecision(10) << k.where << ": v " << k.v << " Dx " << k.dx << " Dy "
                                    << k.dy << " lambda " << k.lambda << " width " << k.width << " walls " << k.yLower
                                    << ".." << k.yUpper << " x " << k.x << " y " << k.y << " t " << k.t);
    const std::vector<double> xs = kernel_testing::gridAxisAlong(k.x);
    const std::vector<double> ys =
        kernel_testing::gridAxis(k.y, k.width, k.yLower, k.yUpper, 2.0 * std::sqrt(k.dy * k.t), 40);
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
    std::vector<double> fl(xs.size() * ys.size()), il(fl.size()), ig(fl.size()), ic(fl.size());
    ASSERT_EQ(cnrml_FL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, fl.data()), 1);
    ASSERT_EQ(cnrml_IL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, il.data(), w, n), 1);
    ASSERT_EQ(cnrml_IG_grid(&p, k.t, xs.data(), nx, ys.data(), ny, ig.data(), w, n), 1);
    ASSERT_EQ(cnrml_IC_grid(&p, k.t, xs.data(), nx, ys.data(), ny, ic.data(), w, n), 1);
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const size_t at = static_cast<size_t>(i + nx * j);
        const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)];
        double c[4];
        cnrml_FL(&p, k.t, x, y, &c[0]);
        cnrml_IL(&p, k.t, x, y, &c[1], w, n);
        cnrml_IG(&p, k.t, x, y, &c[2], w, n);
        cnrml_IC(&p, k.t, x, y, &c[3], w, n);
        const double grid[4] = {fl[at], il[at], ig[at], ic[at]};
        for (int kind = 0; kind < 4; ++kind) {
          const double difference = kernel_testing::relativeDifference(grid[kind], c[kind]);
          worst = std::max(worst, difference);
          EXPECT_LE(difference, 1e-12) << "kind " << kind << " at x " << x << " y " << y << ": grid " << grid[kind]
                                       << " point " << c[kind];
          ++compared;
        }
      }
    }
    const kernel_testing::ReferenceFlow flow{k.x, k.v, k.dx, std::log(2.0L) / p.HalfLife};
    const Long y1 = -k.width / 2.0, y2 = k.width / 2.0, dy = k.dy;
    const double strip = static_cast<double>(kernel_testing::planeSourceReference(
        flow, k.t, [&](Long tau) { return kernel_testing::referenceStrip(k.y, y1, y2, 2 * std::sqrt(dy * tau)); }));
    EXPECT_NEAR(il[0], strip, kernel_testing::planeSourceTolerance(strip)) << "strip";
    const double walled = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      return kernel_testing::referenceWalled(k.y, y1, y2, k.yLower, Long(k.yUpper) - k.yLower, dy, tau);
    }));
    EXPECT_NEAR(fl[0], walled, kernel_testing::walledTolerance(walled)) << "between walls";
  }
  EXPECT_EQ(compared, 140 * 6 * 40 * 4);
  std::printf("worst relative difference grid/point over %d values: %.3g\n", compared, worst);
}

// Between walls every node of a grid holds to the defining time integral at 1e-7 (1e-11 absolute): nodes at
// both walls, at the strip's edges, at its centre and beside the plume, on axes along the flow that straddle
// the source plane, start on it, lie just downstream of it, lie about the front and far ahead of it, with
// walls from the strip's edge out to ten length scales, and the reported high-Peclet cases. On the plane the
// grid gives the strip itself (½ at its edges); upstream of it the continued formula, which is no
// concentration and is not compared.
TEST(BisolTable, WalledGridNodesAgreeWithIndependentReferences) {
  using kernel_testing::Long;
  std::vector<kernel_testing::PlaneSourceCase> cases = kernel_testing::walledCases(24, 20261229);
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::reportedWallCases()) cases.push_back(k);
  int kind = 0, compared = 0;
  double worst = 0.0;
  for (const kernel_testing::PlaneSourceCase& k : cases) {
    const TwoDimParams p = caseParams(k);
    const std::vector<double> xs = kernel_testing::walledAxisAlong(k, kind++);
    const std::vector<double> ys =
        kernel_testing::walledAxisAcross(k.y, k.width, k.yLower, k.yUpper, 2.0 * std::sqrt(k.dy * k.t));
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
    std::vector<double> grid(xs.size() * ys.size());
    ASSERT_EQ(cnrml_FL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, grid.data()), 1);
    const Long y1 = -k.width / 2.0, y2 = k.width / 2.0, dy = k.dy;
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)];
        const double value = grid[static_cast<size_t>(i + nx * j)];
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << k.where << ": v " << k.v << " Dx " << k.dx
                                        << " Dy " << k.dy << " lambda " << k.lambda << " width " << k.width
                                        << " walls " << k.yLower << ".." << k.yUpper << " x " << x << " y " << y
                                        << " t " << k.t);
        if (x < 0.0) continue;
        if (x == 0.0) {
          EXPECT_EQ(value, std::fabs(y) < k.width / 2 ? 1.0 : std::fabs(y) == k.width / 2 ? 0.5 : 0.0);
          continue;
        }
        const kernel_testing::ReferenceFlow flow{x, k.v, k.dx, std::log(2.0L) / p.HalfLife};
        const double walled = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
          return kernel_testing::referenceWalled(y, y1, y2, k.yLower, Long(k.yUpper) - k.yLower, dy, tau);
        }));
        EXPECT_NEAR(value, walled, kernel_testing::walledTolerance(walled));
        if (std::fabs(walled) > 1e-10) worst = std::max(worst, std::fabs(value - walled) / std::fabs(walled));
        ++compared;
      }
    }
  }
  std::printf("walled grid nodes compared: %d, worst relative error above 1e-10: %.3g\n", compared, worst);
}

// Upstream of the source plane the plane sources give the formula continued past it, status 1, with values
// from 0 down to −1 (no concentration; the drivers show 0 there), the grids as the points.
TEST(BisolTable, UpstreamOfThePlaneTheFormulaContinuesBetweenZeroAndMinusOne) {
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  const double* w = gl.weights.data();
  const double* n = gl.nodes.data();
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::planeSourceCases(60, 20261231)) {
    const TwoDimParams p = caseParams(k);
    const std::vector<double> xs = {-1e-5 * k.x, -k.x, -k.v * k.t, -30 * k.x};
    const std::vector<double> ys = {k.y, 0.0, k.yUpper};
    std::vector<double> grid(xs.size() * ys.size());
    for (int kind = 0; kind < 3; ++kind) {
      const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
      ASSERT_EQ(kind == 0   ? cnrml_FL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, grid.data())
                : kind == 1 ? cnrml_IL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, grid.data(), w, n)
                            : cnrml_IG_grid(&p, k.t, xs.data(), nx, ys.data(), ny, grid.data(), w, n),
                1);
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          double c = 1.0;
          const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)];
          ASSERT_EQ(kind == 0   ? cnrml_FL(&p, k.t, x, y, &c)
                    : kind == 1 ? cnrml_IL(&p, k.t, x, y, &c, w, n)
                                : cnrml_IG(&p, k.t, x, y, &c, w, n),
                    1);
          EXPECT_LE(c, 1e-11) << "kind " << kind << " x " << x << " y " << y;
          EXPECT_GE(c, -1.0 - 1e-11) << "kind " << kind << " x " << x << " y " << y;
          EXPECT_EQ(grid[static_cast<size_t>(i + nx * j)], c) << "kind " << kind << " x " << x << " y " << y;
        }
    }
  }
}

// A grid at t = 0 is zero everywhere, an empty grid writes nothing.
TEST_F(Bisol, GridsAtTheStartAndEmptyGrids) {
  const double xs[] = {0.0, 5.0, -3.0}, ys[] = {7.0, 1.0, 30.0};
  double c[9];
  const double* w = gl.weights.data();
  const double* n = gl.nodes.data();
  for (int kind = 0; kind < 4; ++kind) {
    for (double& v : c) v = -1.0;
    switch (kind) {
      case 0: cnrml_FL_grid(&p, 0.0, xs, 3, ys, 3, c); break;
      case 1: cnrml_IC_grid(&p, 0.0, xs, 3, ys, 3, c, w, n); break;
      case 2: cnrml_IL_grid(&p, 0.0, xs, 3, ys, 3, c, w, n); break;
      default: cnrml_IG_grid(&p, 0.0, xs, 3, ys, 3, c, w, n); break;
    }
    for (double v : c) EXPECT_EQ(v, 0.0) << kind;
    for (double& v : c) v = -1.0;
    EXPECT_EQ(cnrml_IL_grid(&p, 20.0, xs, 0, ys, 3, c, w, n), 1);
    EXPECT_EQ(cnrml_FL_grid(&p, 20.0, xs, 3, ys, 0, c), 1);
    for (double v : c) EXPECT_EQ(v, -1.0) << kind;
  }
}

TEST(BisolLibrary, ExportsExactlyTheFourSolutionsAndTheirGrids) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(BISOL_LIBRARY, names));
  EXPECT_EQ(names, (std::set<std::string>{"cnrml_FL", "cnrml_IC", "cnrml_IG", "cnrml_IL", "cnrml_FL_grid",
                                          "cnrml_IC_grid", "cnrml_IG_grid", "cnrml_IL_grid"}));
}

}  // namespace
