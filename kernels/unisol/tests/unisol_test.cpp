#include "unisol.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../testsupport/kernel_test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

double exerfcValue(double a, double b) {
  double r = -1.0;
  EXPECT_EQ(exerfc(a, b, &r), 1);
  return r;
}

TEST(Exerfc, ZeroArgumentGivesTheExponential) {
  for (double a : {-3.0, 0.0, 1.0, 700.0}) EXPECT_EQ(exerfcValue(a, 0.0), std::exp(a));
}

TEST(Exerfc, ReproducesCodysCheckValues) {
  EXPECT_NEAR(exerfcValue(0.0, 0.5) / (1.0 - 0.5204998778130465), 1.0, 1e-15);
  EXPECT_NEAR(exerfcValue(0.0, 1.0) / 0.15729920705028513, 1.0, 1e-15);
  EXPECT_NEAR(exerfcValue(0.0, 5.0) / 1.5374597944280349e-12, 1.0, 1e-15);
}

TEST(Exerfc, AgreesWithTheProductWhereNeitherFactorLeavesTheRange) {
  std::vector<double> bs = {std::nextafter(0.46875, 0.0), 0.46875, std::nextafter(4.0, 0.0), 4.0, 1e-300, 1e-9};
  for (double b = 0.0125; b < 26.5; b *= 1.07) bs.push_back(b);
  int compared = 0;
  for (double a : {-700.0, -301.7, -20.25, -1.5, 0.0, 0.7, 13.1, 299.9, 700.1}) {
    for (double magnitude : bs) {
      for (double b : {magnitude, -magnitude}) {
        const double expA = std::exp(a), erfcB = std::erfc(b);
        const double product = expA * erfcB;
        if (!std::isnormal(expA) || !std::isnormal(erfcB) || !std::isnormal(product)) continue;
        EXPECT_NEAR(exerfcValue(a, b) / product, 1.0, 1e-14) << "a=" << a << " b=" << b;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 1000);
}

TEST(Exerfc, TakesTheCombinedExponentWhereTheFactorsWouldUnderflow) {
  // exp(−200)·erfcx(30), erfcx by its asymptotic series.
  const double s = 1.0 / (2.0 * 900.0);
  const double erfcx30 = (1.0 - s + 3.0 * s * s - 15.0 * s * s * s + 105.0 * s * s * s * s) / (30.0 * std::sqrt(kPi));
  const double value = exerfcValue(700.0, 30.0);
  EXPECT_NEAR(value / (std::exp(-200.0) * erfcx30), 1.0, 1e-13);
  EXPECT_NEAR(value, 2.6e-89, 0.05e-89);
}

// Continuous form of b·cot b − p2·b² + p1 (multiplied by sin b / b), evaluated in extended precision.
long double continuous(long double b, double p1, double p2) {
  return std::cos(b) + (p1 / b - p2 * b) * std::sin(b);
}

// Checks 500 roots: inside roots[1..500], element 0 untouched, strictly increasing, each in the interval
// the case expects, the sign of the equation changing within two units in the last place (the root to full
// double precision), and a residual below 1e-10 relative to the equation's change over the root's own
// scale, |b·f'(b)| (below that the residual of the nearest double is dominated by the slope).
void checkRoots(const std::vector<double>& roots, double p1, double p2, double (*lower)(int), double (*upper)(int)) {
  ASSERT_EQ(roots.size(), 501u);
  EXPECT_EQ(roots[0], -7.0);
  for (int n = 1; n <= 500; ++n) {
    const double b = roots[n];
    SCOPED_TRACE(testing::Message() << "root " << n << " = " << b);
    if (n > 1) {
      ASSERT_GT(b, roots[n - 1]);
    }
    EXPECT_GE(b, lower(n) * (1.0 - 1e-15));
    EXPECT_LE(b, upper(n) * (1.0 + 1e-15));
    const double below = std::nextafter(std::nextafter(b, 0.0), 0.0);
    const double above = std::nextafter(std::nextafter(b, 1e9), 1e9);
    EXPECT_LE(continuous(below, p1, p2) * continuous(above, p1, p2), 0.0L);
    const long double lb = b;
    const long double cotTerm = lb * std::cos(lb) / std::sin(lb);
    const long double residual = cotTerm - p2 * lb * lb + p1;
    const long double slope = std::cos(lb) / std::sin(lb) - lb / (std::sin(lb) * std::sin(lb)) - 2.0L * p2 * lb;
    EXPECT_LE(std::fabs(residual), 1e-10L * std::fabs(lb * slope));
  }
}

std::vector<double> rootArray() { return std::vector<double>(501, -7.0); }

double nMinusHalf(int n) { return (n - 0.5) * kPi; }
double nWhole(int n) { return n * kPi; }
double nMinusOne(int n) { return (n - 1) * kPi; }
double nPlusHalf(int n) { return (n + 0.5) * kPi; }

TEST(Root1, FindsOneRootPerIntervalForEveryKindOfCoefficient) {
  const struct {
    double p;
    double (*lower)(int);
    double (*upper)(int);
  } cases[] = {{1e4, nMinusHalf, nWhole},   {500.0, nMinusHalf, nWhole}, {50.0, nMinusHalf, nWhole},
               {5.0, nMinusHalf, nWhole},   {1.0, nMinusHalf, nWhole},   {0.01, nMinusHalf, nWhole},
               {0.0, nMinusHalf, nMinusHalf}, {-0.5, nMinusOne, nMinusHalf}, {-1.0, nWhole, nPlusHalf},
               {-5.0, nWhole, nPlusHalf}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "p = " << k.p);
    auto roots = rootArray();
    ASSERT_EQ(root1(k.p, roots.data()), 1);
    checkRoots(roots, k.p, 0.0, k.lower, k.upper);
  }
}

TEST(Root1, FirstRootsMatchKnownValues) {
  // b·cot b + 1 = 0: 2.0287578381104341, 4.9131804394348... (tan b = −b).
  auto roots = rootArray();
  ASSERT_EQ(root1(1.0, roots.data()), 1);
  EXPECT_NEAR(roots[1], 2.0287578381104342, 4e-16);
  EXPECT_NEAR(roots[2], 4.9131804394348836, 8e-16);
}

TEST(Root1, FailsOnlyForACoefficientThatIsNotANumber) {
  for (double p : {NAN, INFINITY, -INFINITY}) {
    auto roots = rootArray();
    EXPECT_EQ(root1(p, roots.data()), 0);
    EXPECT_EQ(roots, rootArray());
  }
}

TEST(Root3, FindsOneRootPerBranchForColumnPecletNumbers) {
  // p1 = vL/(4D), p2 = D/(vL) for Peclet numbers vL/D.
  for (double peclet : {0.01, 1.0, 4.0, 40.0, 400.0, 4e4}) {
    SCOPED_TRACE(testing::Message() << "vL/D = " << peclet);
    auto roots = rootArray();
    ASSERT_EQ(root3(peclet / 4.0, 1.0 / peclet, roots.data()), 1);
    checkRoots(roots, peclet / 4.0, 1.0 / peclet, nMinusOne, nWhole);
  }
}

TEST(Root3, WithoutTheQuadraticTermIsRoot1) {
  auto three = rootArray(), one = rootArray();
  ASSERT_EQ(root3(2.5, 0.0, three.data()), 1);
  ASSERT_EQ(root1(2.5, one.data()), 1);
  EXPECT_EQ(three, one);
}

TEST(Root3, RefusesCoefficientsOutsideItsDomain) {
  const std::pair<double, double> cases[] = {{1.0, -0.5}, {NAN, 1.0}, {1.0, INFINITY}};
  for (const auto& [p1, p2] : cases) {
    auto roots = rootArray();
    EXPECT_EQ(root3(p1, p2, roots.data()), 0);
    EXPECT_EQ(roots, rootArray());
  }
}

TEST(UnisolLibrary, ExportsExactlyItsThreeFunctions) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(UNISOL_LIBRARY, names));
  EXPECT_EQ(names, (std::set<std::string>{"exerfc", "root1", "root3"}));
}

}  // namespace
