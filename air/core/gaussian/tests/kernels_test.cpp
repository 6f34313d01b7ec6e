#include <cmath>

#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "base/runtime_error.h"

namespace air::gaussian::testing {
namespace {

const double kSingleTwoPi = 6.283186f;

double E(double d, double sz) { return std::exp(-0.5 * (d / sz) * (d / sz)); }

// Every image of a source at H between the ground and a lid at L, at a receptor at z: the direct term and
// the reflections in both, out to 40 sigma-z, in long double.
double ReflectedVertical(double H, double z, double sz, double L) {
  const long double s = sz;
  auto e = [&](long double d) { return std::exp(-0.5L * (d / s) * (d / s)); };
  long double sum = e(z - H) + e(z + H);
  for (long i = 1; 2.0L * i * L - H <= 40.0L * s + std::fabs(z) + H; ++i) {
    const long double c = 2.0L * i * L;
    sum += e(z - (c - H)) + e(z + (c - H)) + e(z - (c + H)) + e(z + (c + H));
  }
  return static_cast<double>(sum);
}

class GaussianKernelTest : public GaussianTest {
 protected:
  void SetUp() override {
    GaussianTest::SetUp();
    R().EmissionRate = "1000";
    R().MixingHeight = "0";
    R().DecayRate = "0";
  }
};

TEST_F(GaussianKernelTest, PointSourceGroundReflectionAndLidImages) {
  const double sy = 40, sz = 20, H = 30, u = 4;
  // Receptor on the ground: twice the direct term.
  const double ground = 1000 / (sy * u * kSingleTwoPi * sz) * std::exp(-0.5 * 0.25) * 2 * E(H, sz);
  EXPECT_NEAR(PointSourceConcentration(1, 1, sy, sz, 20, 0, 0, H, u), ground, 1e-15);
  // A lid adds the images of the ground and the lid.
  R().MixingHeight = "25";
  const double images = ReflectedVertical(H, 10, sz, 25) - E(10 - H, sz) - E(10 + H, sz);
  EXPECT_NEAR(MixingLidReflections(1, H, sz, 10), images, 1e-12 * images);
  const double withLid = 1000 * 0.5 / (sy * u * kSingleTwoPi * sz) * (E(10 - H, sz) + E(10 + H, sz) + images);
  EXPECT_NEAR(PointSourceConcentration(1, 0.5, sy, sz, 0, 10, 0, H, u), withLid, 1e-12 * withLid);
}

// The vertical factor of a plume between the ground and a lid against every image summed in long double,
// from sigma-z below the lid to the 1700 lids of an urban class A plume at 50 km under a 50 m lid.
TEST_F(GaussianKernelTest, LidImagesReachTheWholeSeriesAtEverySigmaZOverLid) {
  const double lid = 50, u = 5, sy = 5908.94;
  R().MixingHeight = "50";
  R().EmissionRate = "1";
  for (double ratio : {0.4, 0.99, 1.0, 2.0, 5.0, 10.0, 25.0, 100.0, 1713.9})
    for (double H : {10.0, 45.0})
      for (double z : {0.0, 20.0, 50.0}) {
        const double sz = ratio * lid;
        const double whole = ReflectedVertical(H, z, sz, lid);
        const double shown = E(z - H, sz) + E(z + H, sz) + MixingLidReflections(1, H, sz, z);
        EXPECT_NEAR(shown, whole, 1e-10 * whole) << ratio << " " << H << " " << z;
        if (ratio >= 10) {
          // Far downwind the plume is mixed through the layer: C = Q / (sqrt(2 pi) sy u L).
          const double mixed = 1 / (std::sqrt(2 * M_PI) * sy * u * lid);
          EXPECT_NEAR(PointSourceConcentration(1, 1, sy, sz, 0, z, 0, H, u), mixed, 1e-6 * mixed) << ratio;
        }
      }
}

// The image series summed term by term, outward from the images nearest the receptor, until the
// images lie 60 sigma-z beyond it: every image but the two direct terms.
double ImageSum(double H, double z, double sz, double L) {
  long double sum = 0;
  for (double a : {z - H, z + H}) {
    const long n0 = std::lround(a / (2 * L));
    for (long k = 0;; ++k) {
      const long images[2] = {n0 - k, n0 + k};
      for (int i = k == 0 ? 1 : 0; i < 2; ++i)
        if (images[i] != 0) sum += E(a - 2.0 * images[i] * L, sz);
      if (k > 0 && std::fabs(a - 2.0 * (n0 + k) * L) > 60 * sz && std::fabs(a - 2.0 * (n0 - k) * L) > 60 * sz) break;
    }
  }
  return static_cast<double>(sum);
}

// The images at sigma-z from 0.02 to 100 lids, the source and receptor anywhere below the lid,
// against the series summed term by term.
TEST_F(GaussianKernelTest, LidImagesAgreeWithTheTermByTermSeriesFromThinToWellMixed) {
  const double lid = 50;
  R().MixingHeight = "50";
  for (double ratio : {0.02, 0.1, 0.5, 0.99, 1.0, 1.5, 3.0, 20.0, 100.0})
    for (double H : {10.0, 45.0, 50.0})
      for (double z : {0.0, 20.0, 50.0}) {
        const double sz = ratio * lid;
        const double direct = E(z - H, sz) + E(z + H, sz);
        const double whole = direct + ImageSum(H, z, sz, lid);
        const double shown = direct + MixingLidReflections(1, H, sz, z);
        EXPECT_NEAR(shown, whole, 1e-11 * whole + 1e-300) << ratio << " " << H << " " << z;
      }
}

// The twenty images of a plume above the lid: its two heights mirrored at 2nL for n = -5 ... 5 other
// than 0, in long double.
double OwnImages(double H, double z, double sz, double L) {
  long double sum = 0;
  for (int n = -5; n <= 5; ++n)
    for (int side : {-1, 1})
      if (n != 0) {
        const long double d = (z - 2.0L * n * L - side * static_cast<long double>(H)) / sz;
        sum += std::exp(-0.5L * d * d);
      }
  return static_cast<double>(sum);
}

// Where the source lies decides the images: under the lid the whole series (the layer traps the
// plume), above it only the source's own twenty images, so a plume far above a thin lid does not
// reach the ground however its height compares with a multiple of the lid.
TEST_F(GaussianKernelTest, LidImagesFollowTheSourcesPlaceAgainstTheLid) {
  struct Case {
    const char* place;
    const char* lid;
    double H, sz, z;
  } cases[] = {
      {"inside", "50", 45, 20, 0},            {"inside", "50", 45, 120, 20},
      {"at the lid", "50", 50, 30, 10},       {"just above", "50", 55, 20, 0},
      {"just above", "50", 55, 20, 45},       {"just above", "50", 60, 150, 0},
      {"thin lid", "1", 1009.058, 8, 0},      {"thin lid", "1", 1009.058, 40, 10},
      {"thin lid", "1", 19540, 40, 0},        {"thin lid", "1", 100009, 40, 0},
      {"100 m lid", "100", 10009, 8, 0},      {"100 m lid", "100", 10109, 8, 0},
      {"100 m lid", "100", 10009, 40, 0},     {"800 m lid", "800", 1e9, 200, 0},
      {"700 m lid", "700", 1e18, 200, 0},     {"800 m lid", "800", 1e18, 200, 0},
      {"low lid", "1e-7", 31.67, 100, 0},     {"low lid", "1e-4", 31.67, 60, 1.5},
  };
  for (const Case& c : cases) {
    R().MixingHeight = c.lid;
    const double L = std::stod(c.lid);
    const double shown = MixingLidReflections(1, c.H, c.sz, c.z);
    const double expected = c.H > L ? OwnImages(c.H, c.z, c.sz, L) : ImageSum(c.H, c.z, c.sz, L);
    EXPECT_NEAR(shown, expected, 1e-11 * expected + 1e-300) << c.place << " " << c.H << " under " << c.lid;
    if (c.H > 20 * L + 40 * c.sz) {
      EXPECT_EQ(shown, 0) << c.place << " " << c.H;
    }
  }
  // Raising a plume 100 m above a 100 m lid no longer swings the ground value by 22 orders.
  R().MixingHeight = "100";
  EXPECT_EQ(MixingLidReflections(1, 10009, 8, 0), MixingLidReflections(1, 10109, 8, 0));
}

// Inputs that once made the image sum run for ever: a lid of 1e-7 m under a plume at 31.67 m
// (sigma-z 1e9 lids), a lid of 1e-4 m, and a plume at 20 m under a 50 m lid at sigma-z 1700 lids.
// Each returns; the plume inside the layer at the well-mixed vertical factor sqrt(2 pi) sigma-z / L,
// the plumes above their lids with their own twenty images, about twenty-two times the direct term.
TEST_F(GaussianKernelTest, LidImagesOfExtremeInputsEndAndLowLidsAreWellMixed) {
  struct Case {
    const char* lid;
    double H, sz, z;
  } cases[] = {{"1e-7", 31.67, 100, 0}, {"1e-4", 31.67, 60, 1.5}, {"50", 20, 85695, 0}};
  for (const Case& c : cases) {
    R().MixingHeight = c.lid;
    const double L = std::stod(c.lid);
    const double direct = E(c.z - c.H, c.sz) + E(c.z + c.H, c.sz);
    const double expected = c.H > L ? 11 * direct : std::sqrt(2 * M_PI) * c.sz / L;
    const double shown = direct + MixingLidReflections(1, c.H, c.sz, c.z);
    EXPECT_NEAR(shown, expected, 1e-6 * expected) << c.lid;
  }
}

// The case that five pairs missed by 11.4 times: class A 50 km and 200 km downwind (sigma-z at its
// 5000 m limit) of a 10 m plume under a 50 m lid, receptor on the ground.
TEST_F(GaussianKernelTest, PlumeUnderALowLidFarDownwindIsTheWellMixedLimit) {
  R().MixingHeight = "50";
  R().EmissionRate = "1";
  struct Case {
    double sy, expected;
  } cases[] = {{5908.94, 2.70e-7}, {17651.3, 9.04e-8}};
  for (const Case& c : cases) {
    const double mixed = 1 / (std::sqrt(2 * M_PI) * c.sy * 5 * 50);
    EXPECT_NEAR(mixed, c.expected, 0.005 * c.expected);
    EXPECT_NEAR(PointSourceConcentration(1, 1, c.sy, 5000, 0, 0, 0, 10, 5), mixed, 1e-6 * mixed) << c.sy;
  }
}

// Through the layer between the ground and a low lid the flux is the emission at sigma-z many
// times the lid, where the images reach far above it.
TEST_F(GaussianKernelTest, FluxThroughTheLidLayerIsTheEmissionWhenSigmaZIsManyLids) {
  const double lid = 100, u = 4, sy = 3000, H = 30, df = 0.9;
  R().MixingHeight = "100";
  for (double ratio : {10.0, 30.0, 50.0}) {
    const double sz = ratio * lid;
    // The crosswind integral of exp(-y^2 / 2 sy^2) is sqrt(2 pi) sy; the vertical one by midpoints.
    double vertical = 0;
    const int steps = 2000;
    for (int i = 0; i < steps; ++i)
      vertical += PointSourceConcentration(1, df, sy, sz, 0, (i + 0.5) * lid / steps, 0, H, u) * lid / steps;
    const double flux = u * std::sqrt(2 * M_PI) * sy * vertical;
    EXPECT_NEAR(flux, 1000 * df, 1000 * df * 1e-5) << ratio;
  }
}

TEST_F(GaussianKernelTest, PointSourceFluxThroughACrossWindPlaneIsTheEmission) {
  // 2 km downwind in class C: sigma-y 220 m, sigma-z 115 m, plume at 80 m; then trapped under a
  // 300 m lid, where the twenty images must keep the mass between the ground and the lid.
  const double sy = 220, sz = 115, H = 80, u = 5, df = 0.8;
  auto flux = [&](double top) {
    double sum = 0;
    const double dy = sy / 40, dz = 0.5;
    for (double y = -8 * sy + dy / 2; y < 8 * sy; y += dy)
      for (double z = dz / 2; z < top; z += dz) sum += PointSourceConcentration(1, df, sy, sz, y, z, 0, H, u) * dy * dz;
    return sum * u;
  };
  EXPECT_NEAR(flux(10 * sz), 1000 * df, 1000 * df * 1e-5);
  R().MixingHeight = "300";
  EXPECT_NEAR(flux(300), 1000 * df, 1000 * df * 1e-5);
}

TEST_F(GaussianKernelTest, InfiniteLineIsThePointKernelIntegratedAlongTheLine) {
  const double sy = 35, sz = 12, H = 2, u = 3, z = 1.5, df = 0.8;
  double integral = 0;
  const double dy = 0.05;
  for (double y = -400; y <= 400; y += dy) integral += PointSourceConcentration(1, df, sy, sz, y, z, 0, H, u) * dy;
  const double line = InfiniteLineConcentration(1, df, sy, sz, 123, z, H, u);
  EXPECT_NEAR(line, integral, line * 1e-6);
  EXPECT_EQ(line, InfiniteLineConcentration(1, df, sy, sz, -5000, z, H, u));
}

TEST_F(GaussianKernelTest, FiniteLineIsThePointKernelIntegratedOverItsLength) {
  // A 200 m road centred 30 m off the axis, 500 m upwind in neutral air: sigma-y 36, sigma-z 18.
  R().LineCenter = "30";
  R().LineLength = "200";  // from -70 to 130 m
  const double sy = 36, sz = 18, H = 2, u = 3, z = 1.5, df = 0.9;
  for (double y : {30.0, 130.0, 150.0, -120.0}) {
    double integral = 0;
    const double dy = 0.01;
    for (double s = -70 + dy / 2; s < 130; s += dy) integral += PointSourceConcentration(1, df, sy, sz, y - s, z, 0, H, u) * dy;
    EXPECT_NEAR(FiniteLineConcentration(1, df, sy, sz, y, z, H, u), integral, integral * 1e-6) << y;
  }
  // At an end the line covers half of the crosswind distribution of a much longer line.
  const double atEnd = FiniteLineConcentration(1, df, sy, sz, 130, z, H, u);
  R().LineLength = "1e6";
  const double longLine = FiniteLineConcentration(1, df, sy, sz, 30, z, H, u);
  EXPECT_NEAR(longLine, InfiniteLineConcentration(1, df, sy, sz, 30, z, H, u), longLine * 1e-12);
  R().LineCenter = "-499870";  // same line, now ending at 130 m
  EXPECT_NEAR(FiniteLineConcentration(1, df, sy, sz, 130, z, H, u), longLine / 2, longLine * 1e-9);
  EXPECT_GT(FiniteLineConcentration(1, df, sy, sz, 130, z, H, u), atEnd);
}

TEST_F(GaussianKernelTest, PuffConservesItsMassAndTravelsWithTheWind) {
  R().EmissionRate = "2.5";  // kg
  R().ReleaseTime = "100";
  const double sx = 30, sy = 30, sz = 15, H = 10, u = 3;
  // Integral over all x, y and over z >= 0 (the ground reflects).
  double mass = 0;
  const double d = 2;
  for (double x = u * 100 - 200; x <= u * 100 + 200; x += d)
    for (double y = -200; y <= 200; y += d)
      for (double z = d / 2; z <= 120; z += d) mass += PuffConcentration(1, sx, sy, sz, x, y, z, 0, H, u) * d * d * d;
  EXPECT_NEAR(mass, 2.5, 2.5 * 1e-3);
  const double peak = PuffConcentration(1, sx, sy, sz, 300, 0, 0, 0, H, u);
  EXPECT_GT(peak, PuffConcentration(1, sx, sy, sz, 299, 0, 0, 0, H, u));
  EXPECT_GT(peak, PuffConcentration(1, sx, sy, sz, 301, 0, 0, 0, H, u));
  R().ReleaseTime = "0";
  EXPECT_GT(PuffConcentration(1, sx, sy, sz, 0, 0, 0, 0, H, u), PuffConcentration(1, sx, sy, sz, 1, 0, 0, 0, H, u));
}

TEST_F(GaussianKernelTest, DispatchByTypeAndDecay) {
  R().DecayRate = "0.001";
  EXPECT_DOUBLE_EQ(DecayFactor(1, 1000, 4), std::exp(-0.25));
  R().SourceType = kInfiniteLineSource;
  EXPECT_EQ(SourceConcentration(1, 0.5, 1, 10, 5, 100, 0, 0, 0, 1, 2), InfiniteLineConcentration(1, 0.5, 10, 5, 0, 0, 1, 2));
  R().SourceType = 4;
  EXPECT_EQ(SourceConcentration(1, 1, 10, 10, 5, 100, 0, 0, 0, 1, 2), 0);
  R().SourceType = kPointSource;
  EXPECT_THROW(SourceConcentration(1, 1, 10, 10, 5, 100, 0, 0, 0, 1, 0), frame::RuntimeError);  // no wind
}

TEST_F(GaussianKernelTest, AveragingTimeScalesEveryResultOfTheChemical) {
  struct Case {
    const char* minutes;
    double factor;
  } cases[] = {{"60", 1}, {"30", 1.1250584846888094}, {"1440", 0.58259142611230193}};  // (60/t)^0.17 by hand
  for (const Case& c : cases) {
    GaussianModelData& g = Gaussian();
    g.GaussianResults.ReDim(2, 1, 1, 1, 2);
    g.GaussianTermResults.ReDim(3, 2);
    R().TimeCount = R().YCount = R().ZCount = 1;
    R().XCount = 2;
    R().AveragingTime = c.minutes;
    g.GaussianResults.At(1, 1, 1, 1, 1) = 1;
    g.GaussianResults.At(2, 1, 1, 1, 1) = 4;
    g.GaussianResults.At(2, 1, 1, 1, 2) = 4;  // another chemical
    ApplyAveragingTime(false, 1, 0);
    EXPECT_NEAR(g.GaussianResults.At(1, 1, 1, 1, 1), c.factor, 1e-12) << c.minutes;
    EXPECT_NEAR(g.GaussianResults.At(2, 1, 1, 1, 1), 4 * c.factor, 1e-12) << c.minutes;
    EXPECT_EQ(g.GaussianResults.At(2, 1, 1, 1, 2), 4);
    for (int t = 1; t <= 3; ++t) g.GaussianTermResults.At(t, 1) = t;
    ApplyAveragingTime(true, 1, 2);
    EXPECT_NEAR(g.GaussianTermResults.At(2, 1), 2 * c.factor, 1e-12) << c.minutes;
    EXPECT_EQ(g.GaussianTermResults.At(3, 1), 3);  // beyond the term count
  }
}

}  // namespace
}  // namespace air::gaussian::testing
