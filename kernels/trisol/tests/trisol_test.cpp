#include "trisol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <set>
#include <string>
#include <vector>

#include "../../testsupport/kernel_test_support.h"
#include "../../testsupport/plane_source_reference.h"
#include "../../testsupport/quadrature.h"
#include "../../testsupport/saturated_records.h"

extern "C" {
void trisol_raw_evaluate(double t, double x, double y, double z, const double* weights, const double* nodes,
                         double out[3]);
}

namespace {

using kernel_testing::integrate;

constexpr double kPi = 3.141592653589793;

class Trisol : public ::testing::Test {
 protected:
  void SetUp() override { p = kernel_testing::typicalThreeDimParams(); }

  double lambda() const { return std::log(2.0) / p.HalfLife + p.NetRecharge / (p.AquiferThickness * p.Porosity); }

  // exp(−λτ − (x − vτ)²/(4Dxτ)): decay and longitudinal transport of a pulse released at the origin.
  double along(double x, double tau) const {
    return std::exp(-lambda() * tau - (x - p.Velocity * tau) * (x - p.Velocity * tau) / (4.0 * p.DispersionX * tau));
  }

  // Reference values from the defining time integrals.
  double patchIntegral(double t, double x, double y, double z) const {
    const double y1 = p.SourceY - p.SourceWidth / 2.0, y2 = p.SourceY + p.SourceWidth / 2.0;
    const double z1 = p.SourceZ - p.SourceHeight / 2.0, z2 = p.SourceZ + p.SourceHeight / 2.0;
    return x / (2.0 * std::sqrt(kPi * p.DispersionX)) *
           integrate(
               [&](double tau) {
                 const double sy = 2.0 * std::sqrt(p.DispersionY * tau), sz = 2.0 * std::sqrt(p.DispersionZ * tau);
                 return std::pow(tau, -1.5) * along(x, tau) * 0.5 * (std::erf((y - y1) / sy) - std::erf((y - y2) / sy)) *
                        0.5 * (std::erf((z - z1) / sz) - std::erf((z - z2) / sz));
               },
               0.0, t);
  }
  double pointIntegral(double t, double x, double y, double z) const {
    const double dx = p.DispersionX, dy = p.DispersionY, dz = p.DispersionZ;
    return p.InjectionRate / (8.0 * std::pow(kPi, 1.5) * std::sqrt(dx * dy * dz)) *
           integrate(
               [&](double tau) {
                 return std::pow(tau, -1.5) * along(x, tau) * std::exp(-y * y / (4.0 * dy * tau) - z * z / (4.0 * dz * tau));
               },
               0.0, t);
  }
  // The same integral to infinite time: ∫ τ^(-3/2) exp(−a/τ − bτ) dτ = √(π/a)·exp(−2√(ab)).
  double steadyPoint(double x, double y, double z) const {
    const double dx = p.DispersionX, dy = p.DispersionY, dz = p.DispersionZ, v = p.Velocity;
    const double a = x * x / (4.0 * dx) + y * y / (4.0 * dy) + z * z / (4.0 * dz);
    const double b = v * v / (4.0 * dx) + lambda();
    return p.InjectionRate * std::exp(x * v / (2.0 * dx)) / (8.0 * std::pow(kPi, 1.5) * std::sqrt(dx * dy * dz)) *
           std::sqrt(kPi / a) * std::exp(-2.0 * std::sqrt(a * b));
  }

  double ic(double t, double x, double y, double z) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_3IC(&p, t, x, y, z, &c), 1);
    return c;
  }
  double fl(double t, double x, double y, double z) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_3FL(&p, t, x, y, z, &c), 1);
    return c;
  }
  double il(double t, double x, double y, double z) const {
    double c = -1.0;
    EXPECT_EQ(cnrml_3IL(&p, t, x, y, z, &c, gl.weights.data(), gl.nodes.data()), 1);
    return c;
  }

  // The patch reflected in the no-flux walls of both directions, summed from the infinite solution.
  double images(double t, double x, double y, double z) const {
    const double width = p.YMaximum - p.YMinimum, height = p.ZMaximum - p.ZMinimum;
    ThreeDimParams image = p;
    double sum = 0.0;
    for (int j = -5; j <= 5; ++j) {
      for (double cy : {p.SourceY, 2.0 * p.YMinimum - p.SourceY}) {
        for (int m = -5; m <= 5; ++m) {
          for (double cz : {p.SourceZ, 2.0 * p.ZMinimum - p.SourceZ}) {
            image.SourceY = cy + 2.0 * j * width;
            image.SourceZ = cz + 2.0 * m * height;
            double c;
            cnrml_3IL(&image, t, x, y, z, &c, gl.weights.data(), gl.nodes.data());
            sum += c;
          }
        }
      }
    }
    return sum;
  }

  ThreeDimParams p;
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
};

TEST_F(Trisol, ZeroTimeGivesZeroEverywhere) {
  for (double x : {0.0, 5.0}) {
    EXPECT_EQ(ic(0.0, x, 0.0, 0.0), 0.0);
    EXPECT_EQ(fl(0.0, x, 7.0, 5.0), 0.0);
    EXPECT_EQ(il(0.0, x, 7.0, 5.0), 0.0);
  }
}

// At the source itself the point source is unbounded: +infinity (the drivers report it), for any rate;
// beside it the value grows as 1/r. References: the time integral by mpmath (40 digits, log-spaced panels)
// with v 1, Dx 1, Dy 0.1, Dz 0.01, no decay, t 10, rate 1 (5 scales them).
TEST_F(Trisol, PointSourceIsUnboundedAtTheSourceItselfAndFiniteBesideIt) {
  p.Velocity = 1, p.DispersionX = 1, p.DispersionY = 0.1, p.DispersionZ = 0.01;
  p.HalfLife = 3.3e301, p.NetRecharge = 0;
  const struct {
    double x, expected;
  } rows[] = {{1e-3, 2516.45564198622}, {-1e-3, 2513.94044415275}, {1e-6, 2516460.60026359}};
  for (double rate : {1.0, 5.0}) {
    p.InjectionRate = rate;
    EXPECT_EQ(ic(10.0, 0.0, 0.0, 0.0), HUGE_VAL) << rate;
    for (const auto& row : rows) EXPECT_NEAR(ic(10.0, row.x, 0.0, 0.0), rate * row.expected, 1e-9 * rate * row.expected);
    const double xs[] = {-1e-3, 0.0, 1e-3}, ys[] = {0.0, 0.5}, zs[] = {0.0};
    double grid[6];
    ASSERT_EQ(cnrml_3IC_grid(&p, 10.0, xs, 3, ys, 2, zs, 1, grid), 1);
    EXPECT_EQ(grid[1], HUGE_VAL);
    EXPECT_NEAR(grid[2], rate * rows[0].expected, 1e-9 * rate * rows[0].expected);
    for (int i : {0, 2, 3, 4, 5}) EXPECT_TRUE(std::isfinite(grid[i])) << i;
  }
  p.InjectionRate = 0;
  EXPECT_EQ(ic(10.0, 0.0, 0.0, 0.0), 0.0);
  EXPECT_EQ(ic(0.0, 0.0, 0.0, 0.0), 0.0);  // nothing released yet
}

TEST_F(Trisol, SourcePlaneGivesThePatchProfile) {
  // Patch y 1..13, z 3..7.
  const struct {
    double y, z, value;
  } cases[] = {{7, 5, 1.0},   {1, 5, 0.5},  {13, 4, 0.5}, {7, 3, 0.5},  {2, 7, 0.5},
               {1, 3, 0.25},  {13, 7, 0.25}, {0, 5, 0.0},  {7, 8, 0.0}, {0.9, 3, 0.0}};
  for (const auto& k : cases) {
    EXPECT_EQ(fl(20.0, 0.0, k.y, k.z), k.value) << k.y << "," << k.z;
    EXPECT_EQ(il(20.0, 0.0, k.y, k.z), k.value) << k.y << "," << k.z;
  }
}

TEST_F(Trisol, SolutionsAgreeWithTheirTimeIntegrals) {
  const struct {
    double t, x, y, z;
  } cases[] = {{10, 5, 7, 5},    {10, 5, 2, 6},    {50, 20, 7, 5},     {50, 20, 13, 3},
               {200, 60, 20, 8}, {200, 60, 1, 5}, {1000, 150, 7, 5}, {200, 5, -3, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << k.t << " x=" << k.x << " y=" << k.y << " z=" << k.z);
    EXPECT_NEAR(il(k.t, k.x, k.y, k.z) / patchIntegral(k.t, k.x, k.y, k.z), 1.0, 1e-6);
    const double y = k.y - p.SourceY, z = k.z - p.SourceZ;
    EXPECT_NEAR(ic(k.t, k.x, y, z) / pointIntegral(k.t, k.x, y, z), 1.0, 1e-6);
  }
}

// The closed form holds near the source, where its 1/r grows, down to a thousandth of the dispersivity
// Dx/v, and far downstream, where each exponent alone would overflow.
TEST_F(Trisol, PointSourceNearTheSourceAndFarDownstreamAgreesWithItsTimeIntegral) {
  const double dispersivity = p.DispersionX / p.Velocity;
  const struct {
    double t, x, y, z;
  } cases[] = {{50, 2, 0, 0},     {50, 0.1, 0, 0},      {50, 0.01, 0.01, 0.005}, {50, 0, 0.005, 0},
               {50, -0.005, 0, 0}, {50, 0, 0, 0.002},   {500, 1e-3 * dispersivity, 0, 0},
               {5, 0.01, -0.02, 0}, {0.01, 0.05, 0, 0}, {1e5, 8000, 0, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << k.t << " x=" << k.x << " y=" << k.y << " z=" << k.z);
    const double reference = pointIntegral(k.t, k.x, k.y, k.z);
    ASSERT_GT(reference, 0.0);
    EXPECT_NEAR(ic(k.t, k.x, k.y, k.z) / reference, 1.0, 1e-9);
  }
}

TEST_F(Trisol, PointSourceTendsToTheSteadySolution) {
  for (double x : {-4.0, 3.0, 25.0}) {
    EXPECT_NEAR(ic(1e7, x, 2.0, -1.0) / steadyPoint(x, 2.0, -1.0), 1.0, 1e-12);
    EXPECT_LT(ic(50.0, x, 2.0, -1.0), steadyPoint(x, 2.0, -1.0));
  }
}

TEST_F(Trisol, PointSourceIsUnchangedWhenYAndZSwapWithTheirDispersions) {
  const double value = ic(80.0, 12.0, 3.0, -1.5);
  std::swap(p.DispersionY, p.DispersionZ);
  EXPECT_DOUBLE_EQ(ic(80.0, 12.0, -1.5, 3.0), value);
}

TEST_F(Trisol, FiniteAquiferWithFarWallsIsTheInfinitePatch) {
  p.DispersionX = 5.0;
  p.DispersionY = 0.5;
  p.Velocity = 1.0;
  p.YMinimum = p.SourceY - 100.0;
  p.YMaximum = p.SourceY + 100.0;
  p.ZMinimum = p.SourceZ - 30.0;
  p.ZMaximum = p.SourceZ + 30.0;
  for (double t : {60.0, 200.0}) {
    for (double d : {0.0, 4.0, 9.0}) {
      SCOPED_TRACE(testing::Message() << "t=" << t << " offset=" << d);
      EXPECT_NEAR(fl(t, 50.0, p.SourceY + d, p.SourceZ + d / 3) / il(t, 50.0, p.SourceY + d, p.SourceZ + d / 3), 1.0,
                  1e-6);
    }
  }
}

TEST_F(Trisol, FiniteAquiferWithNearWallsIsTheSumOfImages) {
  p.DispersionX = 5.0;
  p.DispersionY = 1.0;
  p.DispersionZ = 0.2;
  p.Velocity = 1.0;
  p.SourceWidth = 4.0;
  p.SourceHeight = 2.0;
  // Walls from 0, and the same aquifer moved off the origin in both directions.
  for (double lower : {0.0, 5.0, -37.5}) {
    p.YMinimum = lower;
    p.YMaximum = lower + 20.0;
    p.ZMinimum = 2.0 * lower;
    p.ZMaximum = 2.0 * lower + 10.0;
    p.SourceY = lower + 7.0;
    p.SourceZ = 2.0 * lower + 3.0;
    const struct {
      double y, z;
    } points[] = {{0, 0}, {7, 3}, {12, 9}, {20, 10}, {4, 6}};
    for (const auto& k : points) {
      SCOPED_TRACE(testing::Message() << "lower=" << lower << " y=" << k.y << " z=" << k.z);
      EXPECT_NEAR(fl(100.0, 20.0, lower + k.y, 2.0 * lower + k.z) / images(100.0, 20.0, lower + k.y, 2.0 * lower + k.z),
                  1.0, 1e-6);
    }
  }
}

TEST_F(Trisol, RawRecordFromCMatchesTheHeaderStruct) {
  // Same numbers as trisol_raw_record, whose unread fields and texts carry values of their own.
  const struct {
    double t, x, y, z;
  } cases[] = {{50, 20, 7, 5}, {200, 60, 20, 8}, {10, 0, 7, 3}, {0, 5, 5, 5}};
  for (const auto& k : cases) {
    double raw[3];
    trisol_raw_evaluate(k.t, k.x, k.y, k.z, gl.weights.data(), gl.nodes.data(), raw);
    EXPECT_EQ(raw[0], ic(k.t, k.x, k.y, k.z));
    EXPECT_EQ(raw[1], fl(k.t, k.x, k.y, k.z));
    EXPECT_EQ(raw[2], il(k.t, k.x, k.y, k.z));
  }
}

// The record of a case of planeSourceCases (the patch centred on y = z = 0).
ThreeDimParams caseParams(const kernel_testing::PlaneSourceCase& k) {
  ThreeDimParams p;
  std::memset(&p, 0, sizeof p);
  p.Velocity = k.v;
  p.DispersionX = k.dx;
  p.DispersionY = k.dy;
  p.DispersionZ = k.dz;
  p.HalfLife = k.lambda > 0.0 ? std::log(2.0) / k.lambda : 1.7e308;
  p.Porosity = 1.0;
  p.AquiferThickness = 1.0;
  p.SourceWidth = k.width;
  p.SourceHeight = k.height;
  p.YMinimum = k.yLower;
  p.YMaximum = k.yUpper;
  p.ZMinimum = k.zLower;
  p.ZMaximum = k.zUpper;
  p.InjectionRate = 1.0;
  return p;
}

// The two patch sources over the whole parameter space (planeSourceCases: Peclet numbers up to 1e4,
// points at and near the source plane, in and far ahead of the front, at the patch edges and far beside
// the plume, late times, small patches between near and far walls) against the defining time integral
// in long double, with the walls as image sums.
TEST(TrisolTable, PatchSourcesAgreeWithIndependentReferences) {
  using kernel_testing::Long;
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  int compared = 0;
  std::vector<kernel_testing::PlaneSourceCase> cases = kernel_testing::planeSourceCases(490, 20260102);
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::reportedWallCases()) cases.push_back(k);
  for (const kernel_testing::PlaneSourceCase& k : cases) {
    const ThreeDimParams p = caseParams(k);
    const Long lambda = std::log(2.0L) / p.HalfLife;
    const kernel_testing::ReferenceFlow flow{k.x, k.v, k.dx, lambda};
    const Long y1 = -k.width / 2.0, y2 = k.width / 2.0, z1 = -k.height / 2.0, z2 = k.height / 2.0;
    const Long dy = k.dy, dz = k.dz;
    SCOPED_TRACE(testing::Message() << std::setprecision(10) << k.where << ": v " << k.v << " Dx " << k.dx << " Dy "
                                    << k.dy << " Dz " << k.dz << " lambda " << k.lambda << " width " << k.width
                                    << " height " << k.height << " walls " << k.yLower << ".." << k.yUpper << ", "
                                    << k.zLower << ".." << k.zUpper << " x " << k.x << " y " << k.y << " z " << k.z
                                    << " t " << k.t);
    const double patch = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      return kernel_testing::referenceStrip(k.y, y1, y2, 2 * std::sqrt(dy * tau)) *
             kernel_testing::referenceStrip(k.z, z1, z2, 2 * std::sqrt(dz * tau));
    }));
    const double walled = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      return kernel_testing::referenceWalled(k.y, y1, y2, k.yLower, Long(k.yUpper) - k.yLower, dy, tau) *
             kernel_testing::referenceWalled(k.z, z1, z2, k.zLower, Long(k.zUpper) - k.zLower, dz, tau);
    }));
    double c = -1.0;
    cnrml_3IL(&p, k.t, k.x, k.y, k.z, &c, gl.weights.data(), gl.nodes.data());
    EXPECT_NEAR(c, patch, kernel_testing::planeSourceTolerance(patch)) << "patch";
    cnrml_3FL(&p, k.t, k.x, k.y, k.z, &c);
    EXPECT_NEAR(c, walled, kernel_testing::walledTolerance(walled)) << "between walls";
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<int>(cases.size()));
}

// A grid gives at every point the value of the point export, over the cases of the table: grids about each
// case's point that hold the source plane, points near it and far downstream, the patch's edges and
// corners, columns and layers beside and far beside the plume and across the aquifer between its walls,
// with more columns and layers than one block of the grids' tables in some. The value at the case's own
// point is checked against the defining time integral as well.
TEST(TrisolTable, GridsGiveThePointValues) {
  using kernel_testing::Long;
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  const double* w = gl.weights.data();
  const double* n = gl.nodes.data();
  double worst = 0.0;
  size_t compared = 0, expected = 0;
  int index = 0;
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::planeSourceCases(35, 20260401)) {
    const ThreeDimParams p = caseParams(k);
    SCOPED_TRACE(testing::Message() << std::setprecision(10) << k.where << ": v " << k.v << " Dx " << k.dx << " Dy "
                                    << k.dy << " Dz " << k.dz << " lambda " << k.lambda << " width " << k.width
                                    << " height " << k.height << " walls " << k.yLower << ".." << k.yUpper << ", "
                                    << k.zLower << ".." << k.zUpper << " x " << k.x << " y " << k.y << " z " << k.z
                                    << " t " << k.t);
    std::vector<double> xs = kernel_testing::gridAxisAlong(k.x);
    xs.resize(3);
    const size_t columns = index++ % 5 == 0 ? 70 : 18;
    const std::vector<double> ys =
        kernel_testing::gridAxis(k.y, k.width, k.yLower, k.yUpper, 2.0 * std::sqrt(k.dy * k.t), columns);
    const std::vector<double> zs =
        kernel_testing::gridAxis(k.z, k.height, k.zLower, k.zUpper, 2.0 * std::sqrt(k.dz * k.t), 10);
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size()), nz = static_cast<int>(zs.size());
    std::vector<double> fl(xs.size() * ys.size() * zs.size()), il(fl.size()), ic(fl.size());
    ASSERT_EQ(cnrml_3FL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, zs.data(), nz, fl.data()), 1);
    ASSERT_EQ(cnrml_3IL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, zs.data(), nz, il.data(), w, n), 1);
    ASSERT_EQ(cnrml_3IC_grid(&p, k.t, xs.data(), nx, ys.data(), ny, zs.data(), nz, ic.data()), 1);
    for (int l = 0; l < nz; ++l) {
      for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
          const size_t at = static_cast<size_t>(i + nx * (j + ny * l));
          const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)], z = zs[static_cast<size_t>(l)];
          double c[3];
          cnrml_3FL(&p, k.t, x, y, z, &c[0]);
          cnrml_3IL(&p, k.t, x, y, z, &c[1], w, n);
          cnrml_3IC(&p, k.t, x, y, z, &c[2]);
          const double grid[3] = {fl[at], il[at], ic[at]};
          for (int kind = 0; kind < 3; ++kind) {
            const double difference = kernel_testing::relativeDifference(grid[kind], c[kind]);
            worst = std::max(worst, difference);
            EXPECT_LE(difference, 1e-12) << "kind " << kind << " at x " << x << " y " << y << " z " << z << ": grid "
                                         << grid[kind] << " point " << c[kind];
            ++compared;
          }
        }
      }
    }
    expected += 3 * fl.size();
    const kernel_testing::ReferenceFlow flow{k.x, k.v, k.dx, std::log(2.0L) / p.HalfLife};
    const Long y1 = -k.width / 2.0, y2 = k.width / 2.0, z1 = -k.height / 2.0, z2 = k.height / 2.0;
    const Long dy = k.dy, dz = k.dz;
    const double patch = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      return kernel_testing::referenceStrip(k.y, y1, y2, 2 * std::sqrt(dy * tau)) *
             kernel_testing::referenceStrip(k.z, z1, z2, 2 * std::sqrt(dz * tau));
    }));
    EXPECT_NEAR(il[0], patch, kernel_testing::planeSourceTolerance(patch)) << "patch";
    const double walled = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
      return kernel_testing::referenceWalled(k.y, y1, y2, k.yLower, Long(k.yUpper) - k.yLower, dy, tau) *
             kernel_testing::referenceWalled(k.z, z1, z2, k.zLower, Long(k.zUpper) - k.zLower, dz, tau);
    }));
    EXPECT_NEAR(fl[0], walled, kernel_testing::walledTolerance(walled)) << "between walls";
  }
  EXPECT_EQ(compared, expected);
  std::printf("worst relative difference grid/point over %zu values: %.3g\n", compared, worst);
}

// Between walls every node of a grid holds to the defining time integral at 1e-7 (1e-11 absolute): nodes at
// the walls, at the patch's edges and corners, at its centre and beside the plume, on axes along the flow
// that straddle the source plane, start on it, lie just downstream of it, lie about the front and far ahead
// of it, with walls from the patch's edge out to ten length scales, and the reported high-Peclet cases.
// Upstream of the plane the grid gives the continued formula, which is no concentration and is not compared.
TEST(TrisolTable, WalledGridNodesAgreeWithIndependentReferences) {
  using kernel_testing::Long;
  std::vector<kernel_testing::PlaneSourceCase> cases = kernel_testing::walledCases(8, 20261230);
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::reportedWallCases()) cases.push_back(k);
  int kind = 0, compared = 0;
  double worst = 0.0;
  for (const kernel_testing::PlaneSourceCase& k : cases) {
    const ThreeDimParams p = caseParams(k);
    const std::vector<double> xs = kernel_testing::walledAxisAlong(k, kind++);
    const std::vector<double> ys =
        kernel_testing::walledAxisAcross(k.y, k.width, k.yLower, k.yUpper, 2.0 * std::sqrt(k.dy * k.t));
    std::vector<double> zs =
        kernel_testing::walledAxisAcross(k.z, k.height, k.zLower, k.zUpper, 2.0 * std::sqrt(k.dz * k.t));
    zs.resize(3);  // the case's own layer and both walls
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size()), nz = static_cast<int>(zs.size());
    std::vector<double> grid(xs.size() * ys.size() * zs.size());
    ASSERT_EQ(cnrml_3FL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, zs.data(), nz, grid.data()), 1);
    const Long y1 = -k.width / 2.0, y2 = k.width / 2.0, z1 = -k.height / 2.0, z2 = k.height / 2.0;
    const Long dy = k.dy, dz = k.dz;
    for (int l = 0; l < nz; ++l) {
      for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
          const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)], z = zs[static_cast<size_t>(l)];
          if (!(x > 0.0)) continue;
          const double value = grid[static_cast<size_t>(i + nx * (j + ny * l))];
          SCOPED_TRACE(testing::Message() << std::setprecision(17) << k.where << ": v " << k.v << " Dx " << k.dx
                                          << " Dy " << k.dy << " Dz " << k.dz << " lambda " << k.lambda << " width "
                                          << k.width << " height " << k.height << " walls " << k.yLower << ".."
                                          << k.yUpper << ", " << k.zLower << ".." << k.zUpper << " x " << x << " y "
                                          << y << " z " << z << " t " << k.t);
          const kernel_testing::ReferenceFlow flow{x, k.v, k.dx, std::log(2.0L) / p.HalfLife};
          const double walled = static_cast<double>(kernel_testing::planeSourceReference(flow, k.t, [&](Long tau) {
            return kernel_testing::referenceWalled(y, y1, y2, k.yLower, Long(k.yUpper) - k.yLower, dy, tau) *
                   kernel_testing::referenceWalled(z, z1, z2, k.zLower, Long(k.zUpper) - k.zLower, dz, tau);
          }));
          EXPECT_NEAR(value, walled, kernel_testing::walledTolerance(walled));
          if (std::fabs(walled) > 1e-10) worst = std::max(worst, std::fabs(value - walled) / std::fabs(walled));
          ++compared;
        }
      }
    }
  }
  std::printf("walled grid nodes compared: %d, worst relative error above 1e-10: %.3g\n", compared, worst);
}

// Upstream of the source plane the patch sources give the formula continued past it, status 1, with values
// from 0 down to −1 (no concentration; the drivers show 0 there), the grids as the points.
TEST(TrisolTable, UpstreamOfThePlaneTheFormulaContinuesBetweenZeroAndMinusOne) {
  const kernel_testing::GaussLegendre256 gl = kernel_testing::gaussLegendre256();
  for (const kernel_testing::PlaneSourceCase& k : kernel_testing::planeSourceCases(40, 20261231)) {
    const ThreeDimParams p = caseParams(k);
    const std::vector<double> xs = {-1e-5 * k.x, -k.x, -k.v * k.t, -30 * k.x};
    const std::vector<double> ys = {k.y, 0.0, k.yUpper}, zs = {k.z, k.zLower};
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size()), nz = static_cast<int>(zs.size());
    std::vector<double> fl(xs.size() * ys.size() * zs.size()), il(fl.size());
    ASSERT_EQ(cnrml_3FL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, zs.data(), nz, fl.data()), 1);
    ASSERT_EQ(cnrml_3IL_grid(&p, k.t, xs.data(), nx, ys.data(), ny, zs.data(), nz, il.data(), gl.weights.data(),
                             gl.nodes.data()),
              1);
    for (int l = 0; l < nz; ++l)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          const double x = xs[static_cast<size_t>(i)], y = ys[static_cast<size_t>(j)], z = zs[static_cast<size_t>(l)];
          const size_t at = static_cast<size_t>(i + nx * (j + ny * l));
          double c[2] = {1.0, 1.0};
          ASSERT_EQ(cnrml_3FL(&p, k.t, x, y, z, &c[0]), 1);
          ASSERT_EQ(cnrml_3IL(&p, k.t, x, y, z, &c[1], gl.weights.data(), gl.nodes.data()), 1);
          for (int kind = 0; kind < 2; ++kind) {
            EXPECT_LE(c[kind], 1e-11) << "kind " << kind << " x " << x << " y " << y << " z " << z;
            EXPECT_GE(c[kind], -1.0 - 1e-11) << "kind " << kind << " x " << x << " y " << y << " z " << z;
          }
          EXPECT_EQ(fl[at], c[0]);
          EXPECT_EQ(il[at], c[1]);
        }
  }
}

// A grid at t = 0 is zero everywhere, an empty grid writes nothing.
TEST_F(Trisol, GridsAtTheStartAndEmptyGrids) {
  const double xs[] = {0.0, 5.0}, ys[] = {7.0, 1.0}, zs[] = {5.0, 3.0};
  double c[8];
  const double* w = gl.weights.data();
  const double* n = gl.nodes.data();
  for (int kind = 0; kind < 3; ++kind) {
    for (double& v : c) v = -1.0;
    switch (kind) {
      case 0: cnrml_3FL_grid(&p, 0.0, xs, 2, ys, 2, zs, 2, c); break;
      case 1: cnrml_3IL_grid(&p, 0.0, xs, 2, ys, 2, zs, 2, c, w, n); break;
      default: cnrml_3IC_grid(&p, 0.0, xs, 2, ys, 2, zs, 2, c); break;
    }
    for (double v : c) EXPECT_EQ(v, 0.0) << kind;
  }
  for (double& v : c) v = -1.0;
  EXPECT_EQ(cnrml_3IL_grid(&p, 20.0, xs, 2, ys, 2, zs, 0, c, w, n), 1);
  EXPECT_EQ(cnrml_3FL_grid(&p, 20.0, xs, 0, ys, 2, zs, 2, c), 1);
  for (double v : c) EXPECT_EQ(v, -1.0);
}

TEST(TrisolLibrary, ExportsExactlyTheThreeSolutionsAndTheirGrids) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(TRISOL_LIBRARY, names));
  EXPECT_EQ(names, (std::set<std::string>{"cnrml_3FL", "cnrml_3IC", "cnrml_3IL", "cnrml_3FL_grid", "cnrml_3IC_grid",
                                          "cnrml_3IL_grid"}));
}

}  // namespace
