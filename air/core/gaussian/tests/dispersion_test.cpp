#include <algorithm>
#include <cmath>

#include "air/core/gaussian/tests/gaussian_fixture.h"

namespace air::gaussian::testing {
namespace {

using GaussianDispersionTest = GaussianTest;
// pi as the formulas hold it, in single precision.
const double kSinglePi = 3.141593f;

TEST_F(GaussianDispersionTest, StabilityClassRowsStartAtTheirLowerBound) {
  struct Case {
    int category;
    double wind;
    int expected;
  } cases[] = {{0, 1.99, 1},  {0, 2, 12}, {0, 3, 2},  {0, 5, 3},  {0, 6, 3},   {1, -1, 12}, {1, 3, 23},
               {1, 5, 34},   {1, 6, 4},  {2, 2.5, 3}, {3, 0.5, 4}, {3, 10, 4}, {4, 1.5, 4}, {5, 1.5, 5},
               {4, 2, 5},    {5, 2, 6},  {5, 4, 5},  {5, 5, 4},  {9, 1, 0},   {9, 4.9, 0}, {9, 5, 4}, {-1, 7, 4}};
  for (const Case& c : cases) {
    R().InsolationCategory = c.category;
    EXPECT_EQ(StabilityClassFromInsolation(1, c.wind), c.expected) << c.category << " at " << c.wind;
  }
}

TEST_F(GaussianDispersionTest, RuralCurvesMatchPublishedValuesAtOneKilometre) {
  // Pasquill-Gifford values at 1 km (m): sigma-y A about 210, D 68; sigma-z D 32.
  EXPECT_NEAR(RuralSigmaY(1, 1000), 210, 3);
  EXPECT_NEAR(RuralSigmaY(4, 1000), 68, 0.5);
  const double sigmaZAtOneKm[6] = {453.85, 109.30, 61.141, 32.093, 21.628, 13.953};
  for (int c = 1; c <= 6; ++c) EXPECT_NEAR(RuralSigmaZ(c, 1000), sigmaZAtOneKm[c - 1], 1e-9) << c;
  // sigma-y from the tangent form evaluated independently.
  const double theta = 12.5 - 1.0857 * std::log(2.5);
  EXPECT_NEAR(RuralSigmaY(3, 2500), 2.5 * 465.1162791 * std::tan(theta * kSinglePi / 180), 1e-6);
  EXPECT_EQ(RuralSigmaY(0, 1000), 0);
  EXPECT_EQ(RuralSigmaZ(7, 1000), 0);
}

TEST_F(GaussianDispersionTest, RuralSigmaZRangeBounds) {
  struct Case {
    int cls;
    double x;
    double expected;
  } cases[] = {
      // Classes A and B take their last formula up to 3.11 km and 35 km inclusive, above 5000 m near
      // those ends, and are 5000 m beyond them.
      {1, 3000, 453.85 * std::pow(3.0, 2.1166)},     {1, 3110, 453.85 * std::pow(3.11, 2.1166)},  {1, 3110.01, 5000},
      {2, 30000, 109.3 * std::pow(30.0, 1.0971)},    {2, 33000, 109.3 * std::pow(33.0, 1.0971)},
      {2, 35000, 109.3 * std::pow(35.0, 1.0971)},    {2, 35000.01, 5000},
      {4, 500, 32.093 * std::pow(0.5, 0.81066)},     {4, 300, 32.093 * std::pow(0.3, 0.81066)},
      {6, 3000, 14.823 * std::pow(3.0, 0.54503)},    {6, 7000, 16.187 * std::pow(7.0, 0.4649)},
      {5, 20000, 35.42 * std::pow(20.0, 0.37615)},   {5, 15000, 26.97 * std::pow(15.0, 0.46713)},
      {4, 30000, 36.65 * std::pow(30.0, 0.56589)},   {4, 40000, 44.053 * std::pow(40.0, 0.51179)},
      {3, 50000, 61.141 * std::pow(50.0, 0.91465)},  {1, 50, 122.8 * std::pow(0.05, 0.9447)},
  };
  for (const Case& c : cases) EXPECT_NEAR(RuralSigmaZ(c.cls, c.x), c.expected, 1e-9) << c.cls << " at " << c.x;
  EXPECT_NEAR(RuralSigmaZ(5, 20000), 109.30, 0.01);
  EXPECT_NEAR(RuralSigmaZ(1, 3110), 5010.59, 0.01);
  EXPECT_NEAR(RuralSigmaZ(2, 33000), 5065.03, 0.01);
  EXPECT_NEAR(RuralSigmaZ(2, 35000), 5402.78, 0.01);
}

// The urban sigma-z curves have no limit: at 49 999 m (the window's X range) and at 1000 km every class
// takes its formula, up to 7.6e6 m.
TEST_F(GaussianDispersionTest, UrbanSigmaZHasNoLimit) {
  for (double x : {49999.0, 1e6})
    for (int k = 1; k <= 6; ++k) {
      const double formula = k <= 2 ? 0.24 * x * std::sqrt(1 + 0.001 * x)
                             : k == 3 ? 0.20 * x
                             : k == 4 ? 0.14 * x / std::sqrt(1 + 0.0003 * x)
                                      : 0.08 * x / std::sqrt(1 + 0.0015 * x);
      EXPECT_NEAR(UrbanSigmaZ(k, x), formula, 1e-12 * formula) << k << " " << x;
    }
  EXPECT_NEAR(UrbanSigmaZ(1, 49999), 85694.6, 0.1);
  EXPECT_NEAR(UrbanSigmaZ(2, 1e6), 7593260, 1);
  EXPECT_NEAR(UrbanSigmaZ(3, 49999), 9999.8, 1e-9);
  EXPECT_NEAR(UrbanSigmaZ(1, 25700), 31871, 1);
}

TEST_F(GaussianDispersionTest, UrbanFormulas) {
  EXPECT_NEAR(UrbanSigmaZ(1, 1000), 240 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(UrbanSigmaZ(3, 1000), 200, 1e-12);
  EXPECT_NEAR(UrbanSigmaZ(6, 1000), 80 / std::sqrt(2.5), 1e-9);
  EXPECT_NEAR(UrbanSigmaY(2, 1000), 320 / std::sqrt(1.4), 1e-9);
  EXPECT_NEAR(UrbanSigmaY(5, 500), 0.11 * 500 / std::sqrt(1.2), 1e-9);
  EXPECT_EQ(UrbanSigmaY(12, 1000), 0);
}

TEST_F(GaussianDispersionTest, EstimatedTurbulencePicksSchemeAndAveragesIntermediateClasses) {
  R().TurbulenceMode = kEstimatedTurbulence;
  R().Location = kRural;
  R().StabilityClass = 23;
  double sy = 0, sz = 0;
  DispersionCoefficients(1, 1000, sy, sz);
  EXPECT_NEAR(sy, (RuralSigmaY(2, 1000) + RuralSigmaY(3, 1000)) / 2, 1e-12);
  EXPECT_NEAR(sz, (RuralSigmaZ(2, 1000) + RuralSigmaZ(3, 1000)) / 2, 1e-12);
  R().Location = 0;  // never set: rural
  R().StabilityClass = 4;
  DispersionCoefficients(1, 800, sy, sz);
  EXPECT_EQ(sz, RuralSigmaZ(4, 800));
  R().Location = kUrban;
  R().StabilityClass = 12;
  DispersionCoefficients(1, 1000, sy, sz);
  EXPECT_NEAR(sz, 240 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(sy, 320 / std::sqrt(1.4), 1e-9);
}

TEST_F(GaussianDispersionTest, MeasuredTurbulenceUsesTravelTimeScales) {
  R().TurbulenceMode = 100;
  R().WindSpeed = "4";
  R().SigmaTheta = "10";
  R().SigmaPhi = "5";
  R().MixingHeight = "0";
  R().EffectiveHeight = 20;
  R().AirTemperatureGradient = "0.01";
  const double x = 1000, t = 250, rad = kSinglePi / 180;
  double sy = 0, sz = 0;
  DispersionCoefficients(1, x, sy, sz);
  EXPECT_NEAR(sy, x * std::tan(10 * rad) / (1 + std::sqrt(t / 1200)), 1e-9);  // Ty 600 s
  EXPECT_NEAR(sz, x * std::tan(5 * rad) / (1 + std::sqrt(t / 60)), 1e-9);     // Tz 30 s
  R().MixingHeight = "1000";  // 0.1 L > He: Ty 200 s
  R().AirTemperatureGradient = "-0.01";  // Tz 300 s
  DispersionCoefficients(1, x, sy, sz);
  EXPECT_NEAR(sy, x * std::tan(10 * rad) / (1 + std::sqrt(t / 400)), 1e-9);
  EXPECT_NEAR(sz, x * std::tan(5 * rad) / (1 + std::sqrt(t / 600)), 1e-9);
  R().MixingHeight = "200";  // 0.1 L equal to He: Ty 600 s
  DispersionCoefficients(1, x, sy, sz);
  EXPECT_NEAR(sy, x * std::tan(10 * rad) / (1 + std::sqrt(t / 1200)), 1e-9);
}

TEST_F(GaussianDispersionTest, PuffRowsByClassGroup) {
  struct Case {
    int cls;
    double ay, by, az, bz;
  } cases[] = {{23, 0.14, 0.9202685, 0.53, 0.7299463},
               {34, 0.06, 0.920027, 0.15, 0.7001119},
               {6, 0.02, 0.8885405, 0.05, 0.611263}};
  for (const Case& c : cases) {
    R().StabilityClass = c.cls;
    double sy = 0, sz = 0;
    PuffDispersionCoefficients(1, 500, sy, sz);
    EXPECT_NEAR(sy, c.ay * std::pow(500.0, c.by), 1e-9) << c.cls;
    EXPECT_NEAR(sz, c.az * std::pow(500.0, c.bz), 1e-9) << c.cls;
  }
  R().StabilityClass = 0;
  double sy = 7, sz = 8;
  PuffDispersionCoefficients(1, 500, sy, sz);
  EXPECT_EQ(sy, 7);
  EXPECT_EQ(sz, 8);
}

}  // namespace
}  // namespace air::gaussian::testing
