#include "vadsol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "../../testsupport/kernel_test_support.h"

namespace {

// Relative concentration of the classical constant-boundary solution, from the C library.
double ogataBanks(double x, double t, double v, double d) {
  const double s = 2 * std::sqrt(d * t);
  return 0.5 * (std::erfc((x - v * t) / s) + std::exp(v * x / d) * std::erfc((x + v * t) / s));
}

double constantBC(double x, double t, double v, double d) {
  const double s = 2 * std::sqrt(d * t);
  return Unsat1dSolutionForConstantBC(0, v * x / d, (x - v * t) / s, (x + v * t) / s);
}

TEST(Vadsol, ConstantBoundarySpecialValues) {
  EXPECT_EQ(Unsat1dSolutionForConstantBC(0, 0, 0, 0), 1.0);
  EXPECT_NEAR(constantBC(0, 50, 0.2, 0.05), 1.0, 1e-12);  // the boundary itself
  for (double b : {0.1, 0.8, 2.5, 5.0})
    EXPECT_NEAR(Unsat1dSolutionForConstantBC(0, 0, -b, -b),
                2 - Unsat1dSolutionForConstantBC(0, 0, b, b), 1e-7)
        << b;
}

TEST(Vadsol, ConstantBoundaryAgreesWithTheClassicalSolution) {
  struct Case { double x, t, v, d; };
  const Case cases[] = {{0.5, 2, 0.2, 0.05},  {1.0, 10, 0.1, 0.01}, {3.0, 10, 0.3, 0.02},
                        {0.2, 40, 0.01, 0.1}, {2.0, 5, 0.5, 0.5},
                        // Peclet number 36 at the front: the second term is 9 % of the first.
                        {36.0, 36, 1.0, 1.0}};
  for (const Case& c : cases) {
    const double expected = ogataBanks(c.x, c.t, c.v, c.d);
    EXPECT_NEAR(constantBC(c.x, c.t, c.v, c.d), expected, 1e-6 * expected)
        << c.x << " " << c.t << " " << c.v << " " << c.d;
  }
}

TEST(Vadsol, ExponentialBoundaryScalesTheConstantOne) {
  const double args[][4] = {{0, 0, 0, 0}, {0, 1.5, 0.4, 1.1}, {-0.3, 2.0, -0.2, 3.0}};
  for (const auto& a : args) {
    const double constant = Unsat1dSolutionForConstantBC(a[0], a[1], a[2], a[3]);
    EXPECT_EQ(Unsat1dSolutionForExponentialBC(0, a[0], a[1], a[2], a[3]), constant);
    EXPECT_NEAR(Unsat1dSolutionForExponentialBC(0.7, a[0], a[1], a[2], a[3]),
                std::exp(-0.7) * constant, 1e-15 * constant);
  }
}

// The classical solution where exp(vx/D) alone overflows and erfc((x + vt)/2√(Dt)) alone underflows:
// Peclet numbers up to 1e4, times 1e-3..1e3 L/v, against long double exp·erfc (range to 1e±4932).
TEST(Vadsol, ConstantBoundaryHoldsAtHighPecletNumbers) {
  const double v = 1.0, length = 1.0;
  for (double peclet : {10.0, 120.0, 1e3, 1e4}) {
    const double d = v * length / peclet;
    for (double time : {1e-3, 0.1, 0.9, 1.0, 1.2, 10.0, 1e3}) {
      for (double position : {1e-3, 0.5, 1.0}) {
        const double x = position * length, t = time * length / v;
        const long double s = 2 * std::sqrt(static_cast<long double>(d) * t);
        const long double expected =
            0.5L * (std::erfc((x - v * t) / s) + std::exp(static_cast<long double>(v) * x / d) * std::erfc((x + v * t) / s));
        const double c = constantBC(x, t, v, d);
        ASSERT_TRUE(std::isfinite(c)) << peclet << " " << time << " " << position;
        EXPECT_NEAR(c, static_cast<double>(expected), 2e-6 * static_cast<double>(expected) + 1e-300)
            << peclet << " " << time << " " << position;
      }
    }
  }
  // A single term: exp(700)·erfc(30) is about 2.6e-89, where the two factors formed apart give 0.
  EXPECT_NEAR(Unsat1dSolutionForConstantBC(700, 700, 30, 30), 2.6e-89, 0.05e-89);
  EXPECT_TRUE(std::isinf(Unsat1dSolutionForConstantBC(800, 0, 0, 0)));  // exp(800)·erfc(0) overflows
}

TEST(Vadsol, ExportsExactlyItsFunctions) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(ORVANE_SUITE_DIR "/lib/libvadsol.so", names));
  EXPECT_EQ(names, (std::set<std::string>{"Unsat1dSolutionForConstantBC",
                                          "Unsat1dSolutionForExponentialBC"}));
}

}  // namespace
