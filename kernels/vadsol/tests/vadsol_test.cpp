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

TEST(Vadsol, FactorsAreTakenSeparately) {
  // erfc(30) underflows, so its term is 0 although exp(700) is large.
  EXPECT_EQ(Unsat1dSolutionForConstantBC(0, 700, 0, 30), 0.5);
  EXPECT_TRUE(std::isinf(Unsat1dSolutionForConstantBC(800, 0, 0, 0)));
}

TEST(Vadsol, ExportsExactlyItsFunctions) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(ORVANE_SUITE_DIR "/lib/libvadsol.so", names));
  EXPECT_EQ(names, (std::set<std::string>{"Unsat1dSolutionForConstantBC",
                                          "Unsat1dSolutionForExponentialBC"}));
}

}  // namespace
