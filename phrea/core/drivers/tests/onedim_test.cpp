#include "phrea/core/drivers/onedim.h"

#include <cmath>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "column_pde.h"
#include "column_reference.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "phrea/core/drivers/driver_common.h"
#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "test_support.h"

namespace phrea {
namespace {

using testing::OneDimensionalModel;
using testing::SetSource;

OneDimParams Params(double v, double D, double halfLife, int16_t boundary = 1) {
  OneDimParams p;
  p.Velocity = v;
  p.DispersionX = D;
  p.HalfLife = halfLife;
  p.BoundaryType = boundary;
  return p;
}

// Direct evaluations with the standard library's erfc.
double FirstTypeReference(double v, double D, double lambda, double x, double t) {
  const double u = std::sqrt(v * v + 4 * lambda * D);
  const double s = 2 * std::sqrt(D * t);
  return 0.5 * (std::exp((v - u) * x / (2 * D)) * std::erfc((x - u * t) / s) +
                std::exp((v + u) * x / (2 * D)) * std::erfc((x + u * t) / s));
}

double ThirdTypeReference(double v, double D, double lambda, double x, double t) {
  const double u = std::sqrt(v * v + 4 * lambda * D);
  const double s = 2 * std::sqrt(D * t);
  return v / (v + u) * std::exp((v - u) * x / (2 * D)) * std::erfc((x - u * t) / s) +
         v / (v - u) * std::exp((v + u) * x / (2 * D)) * std::erfc((x + u * t) / s) +
         v * v / (2 * lambda * D) * std::exp(v * x / D - lambda * t) * std::erfc((x + v * t) / s);
}

TEST(OneDimSolutions, SemiInfiniteSolutionsMatchClosedForms) {
  struct Case {
    double v, D, halfLife, x, t;
  };
  const Case cases[] = {{1, 1, 20, 5, 10}, {0.5, 2, 100, 10, 15}, {2, 0.5, 5, 30, 12}, {1, 3, 1e9, 8, 4}};
  for (const Case& c : cases) {
    const double lambda = std::log(2.0) / c.halfLife;
    const OneDimParams p = Params(c.v, c.D, c.halfLife);
    const double first = FirstTypeReference(c.v, c.D, lambda, c.x, c.t);
    EXPECT_NEAR(Conc1DSemiInfiniteDirichlet(p, c.x, c.t), first, 1e-6 * first) << c.x << " " << c.t;
    if (c.halfLife > 1e6) continue;  // the reference form cancels without decay
    const double third = ThirdTypeReference(c.v, c.D, lambda, c.x, c.t);
    EXPECT_NEAR(Conc1DSemiInfiniteCauchy(p, c.x, c.t), third, 1e-6 * third) << c.x << " " << c.t;
  }
  // Without decay the first-type solution is the Ogata-Banks form.
  const double v = 1, D = 3, x = 8, t = 4;
  const double ogataBanks = 0.5 * (std::erfc((x - v * t) / (2 * std::sqrt(D * t))) +
                                   std::exp(v * x / D) * std::erfc((x + v * t) / (2 * std::sqrt(D * t))));
  EXPECT_NEAR(Conc1DSemiInfiniteDirichlet(Params(v, D, 1e12), x, t), ogataBanks, 1e-6 * ogataBanks);
  const double s = 2 * std::sqrt(D * t);
  const double flux = 0.5 * std::erfc((x - v * t) / s) +
                      std::sqrt(v * v * t / (3.14159265358979 * D)) * std::exp(-(x - v * t) * (x - v * t) / (4 * D * t)) -
                      0.5 * (1 + v * x / D + v * v * t / D) * std::exp(v * x / D) * std::erfc((x + v * t) / s);
  EXPECT_NEAR(Conc1DSemiInfiniteCauchy(Params(v, D, 1e9), x, t), flux, 1e-6 * flux);
}

TEST(OneDimSolutions, TimeZeroIsOneAtTheInflowOnly) {
  const OneDimParams p = Params(1, 1, 10);
  EigenvalueArray roots(501, 0.0);
  EXPECT_EQ(Conc1DSemiInfiniteDirichlet(p, 0, 0), 1.0);
  EXPECT_EQ(Conc1DSemiInfiniteCauchy(p, 3, 0), 0.0);
  EXPECT_EQ(Conc1DFiniteDirichlet(p, 10, 0, 0, roots), 1.0);
  EXPECT_EQ(Conc1DFiniteCauchy(p, 10, 4, 0, roots), 0.0);
}

TEST(OneDimSolutions, FiniteColumnConvergesToSemiInfiniteAsItGrowsLong) {
  const OneDimParams p = Params(1, 1, 40);
  for (int boundary : {1, 3}) {
    EigenvalueArray roots(501, 0.0);
    const double length = 60;
    if (boundary == 1) {
      ASSERT_TRUE(UnisolFunctions().Root1(p.Velocity * length / (2 * p.DispersionX), roots.data()));
    } else {
      ASSERT_TRUE(UnisolFunctions().Root3(p.Velocity * length / (4 * p.DispersionX),
                                          p.DispersionX / (p.Velocity * length), roots.data()));
    }
    for (double x : {2.0, 5.0, 10.0}) {
      const double t = 8;
      const double finite = boundary == 1 ? Conc1DFiniteDirichlet(p, length, x, t, roots)
                                          : Conc1DFiniteCauchy(p, length, x, t, roots);
      const double semi = boundary == 1 ? Conc1DSemiInfiniteDirichlet(p, x, t) : Conc1DSemiInfiniteCauchy(p, x, t);
      EXPECT_NEAR(finite, semi, 1e-6) << "boundary " << boundary << " x " << x;
    }
  }
}

TEST(OneDimSolutions, FiniteColumnMatchesANumericalSolution) {
  const double v = 1, D = 2, halfLife = 15, L = 10, t = 6;
  for (bool third : {false, true}) {
    testing::ColumnChain pde;
    pde.v = v, pde.D = D, pde.L = L, pde.cells = 400, pde.dt = 0.005, pde.thirdType = third;
    pde.k = {std::log(2.0) / halfLife};
    pde.y = {0};
    pde.c0 = {1};
    const auto profile = testing::SolveColumnChain(pde, t);
    const OneDimParams p = Params(v, D, halfLife, third ? 3 : 1);
    EigenvalueArray roots(501, 0.0);
    if (!third) {
      ASSERT_TRUE(UnisolFunctions().Root1(v * L / (2 * D), roots.data()));
    } else {
      ASSERT_TRUE(UnisolFunctions().Root3(v * L / (4 * D), D / (v * L), roots.data()));
    }
    for (int node : {40, 120, 280, 400}) {
      const double x = L * node / 400;
      const double c = third ? Conc1DFiniteCauchy(p, L, x, t, roots) : Conc1DFiniteDirichlet(p, L, x, t, roots);
      EXPECT_NEAR(c, profile[0][node], 1e-3) << (third ? "third" : "first") << " x " << x;
    }
  }
}

constexpr double kLn2 = 0.69314718055994530942;

// The roots of the finite column for the inflow type (1 first, 3 third).
EigenvalueArray Roots(double v, double D, double length, int boundary) {
  EigenvalueArray roots(501, 0.0);
  const bool found = boundary == 1 ? UnisolFunctions().Root1(v * length / (2 * D), roots.data())
                                   : UnisolFunctions().Root3(v * length / (4 * D), D / (v * length), roots.data());
  EXPECT_TRUE(found);
  return roots;
}

// The four solutions by kind: 0 semi-infinite first type, 1 semi-infinite third type, 2 finite first
// type, 3 finite third type.
double Solution(int kind, const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots) {
  switch (kind) {
    case 0: return Conc1DSemiInfiniteDirichlet(p, x, t);
    case 1: return Conc1DSemiInfiniteCauchy(p, x, t);
    case 2: return Conc1DFiniteDirichlet(p, length, x, t, roots);
    default: return Conc1DFiniteCauchy(p, length, x, t, roots);
  }
}

double Reference(int kind, double v, double D, double lambda, double length, double x, double t) {
  const testing::QuadColumn c{testing::Quad(v), testing::Quad(D), testing::Quad(lambda)};
  switch (kind) {
    case 0: return static_cast<double>(testing::FirstTypeSemiInfinite(c, x, t));
    case 1: return static_cast<double>(testing::ThirdTypeSemiInfinite(c, x, t));
    default:
      if (x == 0 && kind == 2) return 1.0;
      return static_cast<double>(testing::FiniteColumnLine(c, length, x, t, kind == 3));
  }
}

const char* const kKindNames[] = {"semi-infinite first type", "semi-infinite third type", "finite first type",
                                  "finite third type"};

// Every solution over Peclet numbers vL/D 1e-3..1e4, decay from none (the largest half-life a Double
// holds) to strong, times 1e-3..1e3 L/v and positions from the inflow to the outlet, against values
// computed independently of the forms the solutions use.
TEST(OneDimSolutions, TableOfCasesAgreesWithIndependentReferences) {
  const double v = 1.0, length = 1.0;
  int compared = 0;
  for (double peclet : {1e-3, 0.1, 1.0, 10.0, 120.0, 1e3, 1e4}) {
    const double D = v * length / peclet;
    for (double decay : {0.0, 1e-14, 1e-9, 1e-3, 1.0, 1e3}) {  // λL/v
      OneDimParams p = Params(v, D, decay == 0.0 ? 1.7e308 : kLn2 * length / (decay * v));
      const double lambda = kLn2 / p.HalfLife;
      const EigenvalueArray first = Roots(v, D, length, 1), third = Roots(v, D, length, 3);
      for (double time : {1e-3, 0.05, 0.5, 1.0, 2.0, 1e3}) {  // vt/L
        for (double position : {0.0, 1e-3, 0.5, 0.999, 1.0}) {  // x/L
          const double t = time * length / v, x = position * length;
          for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(::testing::Message() << kKindNames[kind] << ", vL/D " << peclet << ", λL/v " << decay
                                            << ", vt/L " << time << ", x/L " << position);
            const double expected = Reference(kind, v, D, lambda, length, x, t);
            const double c = Solution(kind, p, length, x, t, kind == 2 ? first : third);
            EXPECT_NEAR(c, expected, 1e-8 * std::fabs(expected) + 1e-14);
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, 7 * 6 * 6 * 5 * 4);
}

// The finite-column reference itself: the line rule and the fixed Talbot rule, two different contours,
// agree where the Talbot rule keeps its digits (moderate Peclet numbers).
TEST(OneDimSolutions, ReferenceInversionsAgree) {
  for (const auto& [peclet, time, position] : {std::tuple{1.0, 0.3, 0.7}, {10.0, 0.5, 1.0}, {120.0, 0.56, 25.0 / 30.0},
                                                {0.01, 0.01, 0.2}, {40.0, 3.0, 0.5}}) {
    const testing::QuadColumn c{1, testing::Quad(1.0 / peclet), testing::Quad(0.05)};
    for (bool third : {false, true}) {
      const double line = static_cast<double>(testing::FiniteColumnLine(c, 1, position, time, third));
      const double talbot = static_cast<double>(testing::FiniteColumn(c, 1, position, time, third, 64));
      EXPECT_NEAR(line, talbot, 1e-14 + 1e-12 * std::fabs(talbot)) << peclet << " " << time << " " << position;
    }
  }
}

// The reported cases: a third-type inflow with a half-life of 1E+20 days (v = 0.3/0.3, D = 1, x = 5,
// t = 10), where the decay form cancels to 0, and a column of vL/D = 120 (v 1.2, D 0.3, L 30, decay
// 0.05 per day) at early times, where the series cancels or is cut short.
TEST(OneDimSolutions, ReportedCasesGiveTheirTrueValues) {
  for (double halfLife : {1e12, 1e16, 1e20, 1e300}) {
    const double c = Conc1DSemiInfiniteCauchy(Params(1.0, 1.0, halfLife, 3), 5, 10);
    EXPECT_NEAR(c, 0.87783, 5e-6) << halfLife;
    EXPECT_NEAR(c, Reference(1, 1.0, 1.0, kLn2 / halfLife, 0, 5, 10), 1e-12) << halfLife;
  }

  const double v = 1.2, D = 0.3, length = 30, lambda = 0.05;
  const OneDimParams third = Params(v, D, kLn2 / lambda, 3), first = Params(v, D, kLn2 / lambda, 1);
  const EigenvalueArray thirdRoots = Roots(v, D, length, 3), firstRoots = Roots(v, D, length, 1);
  EXPECT_NEAR(Conc1DFiniteCauchy(third, length, 25, 14, thirdRoots), 1.1385e-3, 5e-8);
  EXPECT_NEAR(Conc1DFiniteCauchy(third, length, 15, 14, thirdRoots), 0.41141, 5e-6);
  EXPECT_NEAR(Conc1DFiniteDirichlet(first, length, 25, 14, firstRoots), 1.4485e-3, 5e-8);
  EXPECT_NEAR(Conc1DFiniteDirichlet(first, length, 15, 14, firstRoots), 0.42968, 5e-6);
  // At the outlet at t = 2 the front is 27.6 m short of it: the value is of order exp(−27.6²/(4Dt)),
  // here about 1e-140 (by a Talbot contour moved to the saddle point of the front, which keeps its
  // relative digits there), not 1.
  const testing::QuadColumn quad{testing::Quad(v), testing::Quad(D), testing::Quad(lambda)};
  const testing::Quad saddle = (testing::Quad(30.0 / 2) * (30.0 / 2) - (v * v + 4 * lambda * D)) / (4 * D);
  for (int boundary : {1, 3}) {
    const double outlet = boundary == 3 ? Conc1DFiniteCauchy(third, length, 30, 2, thirdRoots)
                                        : Conc1DFiniteDirichlet(first, length, 30, 2, firstRoots);
    const double expected = static_cast<double>(testing::FiniteColumn(quad, length, 30, 2, boundary == 3, 200, saddle));
    EXPECT_NEAR(outlet / expected, 1.0, 1e-9) << boundary;
    EXPECT_LT(outlet, 1e-139) << boundary;
  }
}

// A relative solution is taken into 0..1 only within rounding; beyond that, and for a value that is not
// finite, the point cannot be computed and is an error, never a silent 0 or 1.
TEST(OneDimSolutions, ValuesOutsideZeroToOneBeyondRoundingAreErrors) {
  EXPECT_EQ(drivers::RelativeValue(1.0 + 1e-12), 1.0);
  EXPECT_EQ(drivers::RelativeValue(-1e-12), 0.0);
  EXPECT_EQ(drivers::RelativeValue(0.25), 0.25);
  const struct {
    double value;
    int error;
  } refused[] = {{1.001, frame::ErrInvalidArgument}, {-0.01, frame::ErrInvalidArgument},
                 {std::nan(""), frame::ErrInvalidArgument}, {HUGE_VAL, frame::ErrOverflow}};
  for (const auto& r : refused) {
    try {
      drivers::RelativeValue(r.value);
      ADD_FAILURE() << r.value << " accepted";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), r.error) << r.value;
    }
  }
}

class Compute1DTest : public ::testing::Test {
 protected:
  void TearDown() override { frame::App().StopRequested = false; }
  DriverState ds;
};

TEST_F(Compute1DTest, GridCountRoundsHalfToEven) {
  ProgramState s = OneDimensionalModel();
  s.ModelData.XRange = "0:100:40";
  testing::SetRanges(s);
  OneDimParams p;
  Setup1D(s, p, false, 1);
  Compute1D(s, ds, p, false);
  EXPECT_EQ(s.ModelData.XCount, 4);
  ASSERT_EQ(ds.GridX.UBound(), 4);
  EXPECT_EQ(ds.GridX(1), 0);
  EXPECT_EQ(ds.GridX(2), 40);
  EXPECT_EQ(ds.GridX(3), 80);
  EXPECT_EQ(ds.GridX(4), 120);
  EXPECT_EQ(ds.GridT.UBound(), 4);
  EXPECT_EQ(ds.Results1D.UBound(1), 4);
  EXPECT_EQ(ds.Results1D(0, 1), 0.0);
}

TEST_F(Compute1DTest, SetupConvertsRetardationAndPorosity) {
  ProgramState s = OneDimensionalModel("Finite", "Cauchy");
  s.ModelData.XRange = "100";
  OneDimParams p;
  Setup1D(s, p, false, 1);
  EXPECT_EQ(p.BoundaryType, 3);
  EXPECT_EQ(p.XMinimum, 0);
  EXPECT_EQ(p.XMaximum, 100);
  EXPECT_DOUBLE_EQ(p.Velocity, 0.6 / 0.3 / 1.25);
  EXPECT_DOUBLE_EQ(p.DispersionX, 2.5 / 1.25);
  EXPECT_DOUBLE_EQ(p.HalfLife, 30 * 1.25);
  EXPECT_EQ(p.AquiferKind, "Finite              ");
  s.ModelData.Porosity = "0";
  try {
    Setup1D(s, p, false, 1);
    FAIL() << "zero porosity";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), 11);
  }
}

TEST_F(Compute1DTest, PulseSourceIsTheDifferenceOfTwoUnitSolutions) {
  ProgramState s = OneDimensionalModel();
  s.ModelData.XRange = "0:40:20";
  s.ModelData.TimeRange = "2:12:2";
  testing::SetRanges(s);
  SetSource(s, {{"10", "0"}, {"0", "5"}});
  OneDimParams p;
  Setup1D(s, p, false, 1);
  Compute1D(s, ds, p, false);
  for (int i = 1; i <= s.ModelData.TCount; ++i) {
    const double t = ds.GridT(i);
    for (int j = 1; j <= s.ModelData.XCount; ++j) {
      const double x = ds.GridX(j);
      double expected = Conc1DSemiInfiniteDirichlet(p, x, t);
      if (t > 5) expected -= Conc1DSemiInfiniteDirichlet(p, x, t - 5);
      EXPECT_NEAR(ds.Results1D(j, i), std::max(expected, 0.0), 1e-15) << x << " " << t;
    }
  }
  // At the point the step at tau = 0 counts: at x = 0 and t = 5 it adds -1.
  s.ModelData.XRange = "0";
  s.ModelData.TimeRange = "5";
  testing::SetRanges(s);
  s.ModelData.XRange = "0:40:20";
  Setup1D(s, p, false, 1);
  Compute1D(s, ds, p, false);
  EXPECT_EQ(s.ModelData.ValueAtPoint, 0.0);
}

TEST_F(Compute1DTest, ValueAtThePointIsWrittenAsText) {
  ProgramState s = OneDimensionalModel();
  s.ModelData.XRange = "0:50:10:20";
  s.ModelData.TimeRange = "5:20:5:10";
  testing::SetRanges(s);
  OneDimParams p;
  Setup1D(s, p, false, 1);
  Compute1D(s, ds, p, false);
  const double expected = Conc1DSemiInfiniteDirichlet(p, 20, 10);
  EXPECT_DOUBLE_EQ(s.ModelData.ValueAtPoint, expected);
  EXPECT_EQ(s.ModelData.ResultKind[0], ' ');
  EXPECT_NEAR(std::stod(s.ModelData.ResultKind), expected, 1e-5);
}

TEST_F(Compute1DTest, StopRequestAtPointKLeavesTheRestZero) {
  // The serial run (Threads=1) stops at the point after the progress that asked for it.
  const frame::ThreadsForTest serial("1");
  ProgramState s = OneDimensionalModel();
  s.ModelData.ResultKind = "Regular";
  OneDimParams p;
  Setup1D(s, p, false, 1);
  int calls = 0;
  const int k = 7;
  const double result = Compute1D(s, ds, p, false, [&](bool multi, int32_t total, int32_t current) {
    EXPECT_FALSE(multi);
    EXPECT_EQ(total, 24);
    ++calls;
    if (current == k) frame::App().StopRequested = true;
  });
  EXPECT_EQ(result, 0.0);
  EXPECT_EQ(calls, k);
  EXPECT_TRUE(frame::App().StopRequested) << "the request stays raised for the window that ends the run";
  frame::App().StopRequested = false;
  EXPECT_EQ(s.ModelData.ResultKind, "Regular");
  int point = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 6; ++j) {
      ++point;
      if (point <= k && ds.GridX(j) <= 20) {
        EXPECT_GT(ds.Results1D(j, i), 0.0) << point;
      } else if (point > k) {
        EXPECT_EQ(ds.Results1D(j, i), 0.0) << point;
      }
    }
}

// Through set-up and driver: retardation divides velocity and dispersion and multiplies the half-life,
// and the middle of the column is evaluated where it is.
TEST_F(Compute1DTest, GridOfARetardedColumnAgreesWithTheReference) {
  for (const auto& [source, kind] : {std::pair{"Dirichlet", 2}, {"Cauchy", 3}}) {
    for (double retardation : {1.0, 100.0}) {
      ProgramState s = OneDimensionalModel("Finite", source);
      ModelData& m = s.ModelData;
      m.XRange = "0:30:7.5";  // L = 30; x = 15 is the middle
      m.TimeRange = "200:2000:900";
      m.Velocity = "1.2";
      m.Porosity = "0.4";
      m.DispersionX = "0.3";
      m.HalfLife = "500";
      m.Retardation = frame::Str(retardation);
      testing::SetRanges(s);
      OneDimParams p;
      Setup1D(s, p, false, 1);
      Compute1D(s, ds, p, false);
      const double v = 1.2 / 0.4 / retardation, D = 0.3 / retardation, lambda = kLn2 / (500 * retardation);
      for (int i = 1; i <= m.TCount; ++i) {
        for (int j = 1; j <= m.XCount; ++j) {
          const double x = ds.GridX(j), t = ds.GridT(i);
          EXPECT_NEAR(ds.Results1D(j, i), Reference(kind, v, D, lambda, 30, x, t), 1e-10)
              << source << " R " << retardation << " x " << x << " t " << t;
        }
      }
    }
  }
}

TEST_F(Compute1DTest, FailedRootSearchEndsWithZeroForEitherInflow) {
  // root3 refuses a negative D/(vL) (a flow out of the column); its failure ends the calculation
  // like root1's instead of summing a series of unset roots.
  ProgramState s = OneDimensionalModel("Finite", "Cauchy");
  s.ModelData.Velocity = "-0.6";
  s.ModelData.ResultKind = "Regular";
  OneDimParams p;
  Setup1D(s, p, false, 1);
  EXPECT_EQ(Compute1D(s, ds, p, false), 0.0);
  EXPECT_EQ(s.ModelData.XCount, 6);
  EXPECT_EQ(ds.Results1D(1, 1), 0.0);
  EXPECT_EQ(s.ModelData.ResultKind, "Regular");
}

TEST_F(Compute1DTest, MonteCarloDrawUsesTheSampleAndOnePoint) {
  ProgramState s = OneDimensionalModel();
  s.ModelData.ResultKind = "Monte Carlo";
  s.ModelData.HalfLife = "Monte Carlo" + std::string(5, ' ') + "|30:2";
  SetMonteCarloSampleLookup([](const ProgramState&, ModelKind kind, int variable, int draw) {
    EXPECT_EQ(variable, 2);
    return kind == ModelKind::Multi1D ? 0.0693 : 10.0 * draw;
  });
  OneDimParams p;
  Setup1D(s, p, true, 3);
  EXPECT_DOUBLE_EQ(p.HalfLife, 30.0 * 1.25);
  Setup1DMulti(s, p, true, 3);
  EXPECT_NEAR(p.HalfLife, 1.25 * std::log(2.0) / 0.0693, 1e-5);
  Setup1D(s, p, true, 3);
  const double value = Compute1D(s, ds, p, true);
  EXPECT_EQ(s.ModelData.XCount, 1);
  EXPECT_EQ(ds.GridX(1), 20);
  EXPECT_EQ(ds.GridT(1), 10);
  EXPECT_DOUBLE_EQ(value, Conc1DSemiInfiniteDirichlet(p, 20, 10));
  EXPECT_EQ(s.ModelData.ResultKind, "Monte Carlo");
  SetMonteCarloSampleLookup({});
}

}  // namespace
}  // namespace phrea
