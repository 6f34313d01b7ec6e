// The gamma-function family that lakriv and vadsol both carry, checked against the C library.
#include "gamma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kernels::erfcFromGamma;
using kernels::erfFromGamma;
using kernels::gammaFunction;
using kernels::incompleteGamma;

TEST(GammaFamily, GammaPolynomialValues) {
  EXPECT_NEAR(gammaFunction(1), 1.00001, 1e-7);
  EXPECT_NEAR(gammaFunction(2), 1.00001, 1e-7);
  EXPECT_NEAR(gammaFunction(0.5), 1.7724541, 1e-7);
  EXPECT_EQ(gammaFunction(0), -1.0);
  EXPECT_EQ(gammaFunction(-1.5), -1.0);
  for (double x : {0.01, 0.3, 0.99, 1.5, 2.0001, 2.5, 3.0, 3.7, 6.2, 11.5, 40.0})
    EXPECT_NEAR(gammaFunction(x) / std::tgamma(x), 1.0, 1.2e-5) << x;
}

TEST(GammaFamily, IncompleteGammaFlagsAndLimits) {
  EXPECT_EQ(incompleteGamma(0.5, 0), 0.0);
  EXPECT_EQ(incompleteGamma(0.5, 1e-17), 0.0);  // x + 1 == 1
  EXPECT_EQ(incompleteGamma(0.5, 1e36), 1.0);
  EXPECT_EQ(incompleteGamma(0, 1), -1.0);
  EXPECT_EQ(incompleteGamma(-2, 1), -1.0);
  EXPECT_EQ(incompleteGamma(1, -1), -1.0);
}

TEST(GammaFamily, IncompleteGammaAgreesWithClosedForms) {
  // Both the series (x < a + 1) and the continued fraction; Γ(1) = Γ(2) carry the 1e-5 of the
  // polynomial.
  for (double x : {0.05, 0.5, 1.2, 1.9, 2.5, 4.0, 9.0, 30.0}) {
    EXPECT_NEAR(incompleteGamma(1, x), 1 - std::exp(-x), 1.2e-5 * (1 - std::exp(-x))) << x;
    const double p2 = 1 - (1 + x) * std::exp(-x);
    EXPECT_NEAR(incompleteGamma(2, x), p2, 1.2e-5 * p2) << x;
    EXPECT_NEAR(incompleteGamma(0.5, x), std::erf(std::sqrt(x)), 3e-7 * std::erf(std::sqrt(x)))
        << x;
  }
}

TEST(GammaFamily, ErrorFunctions) {
  EXPECT_EQ(erfcFromGamma(0), 1.0);
  EXPECT_EQ(erfFromGamma(0), 0.0);
  for (double x = -4; x <= 4; x += 0.125) {
    EXPECT_EQ(erfFromGamma(-x), -erfFromGamma(x)) << x;
    EXPECT_NEAR(erfFromGamma(x), std::erf(x), 3e-7 * std::fabs(std::erf(x))) << x;
  }
}

TEST(GammaFamily, ErfcKeepsItsRelativeAccuracyInTheTail) {
  // Below x² = 1.5 erfc is 1 - P, good to 3e-7 absolute; beyond it comes straight from the
  // continued fraction, relatively accurate out to where exp(-x²) leaves the normal range
  // (1 - erf would be 0 from about x = 6).
  for (double x : {-3.0, -0.5, 0.3, 1.0, 1.2})
    EXPECT_NEAR(erfcFromGamma(x), std::erfc(x), 3e-7) << x;
  for (double x : {1.3, 2.0, 4.0, 6.0, 10.0, 18.0, 26.0})
    EXPECT_NEAR(erfcFromGamma(x), std::erfc(x), 3e-7 * std::erfc(x)) << x;
  EXPECT_EQ(erfcFromGamma(30), 0.0);
  EXPECT_EQ(erfcFromGamma(-30), 2.0);
}

}  // namespace
