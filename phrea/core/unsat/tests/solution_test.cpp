// The closed-form solution against a Crank-Nicolson solution of
// dC/dt = D' C'' - v' C' - lambda' C with C(0, t) the inflow, and its grid and point rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/core/unsat/tests/unsat_support.h"

namespace {

using phrea::DriverState;
using phrea::ProgramState;
using phrea::UnsatParams;

class SuiteLibraries : public ::testing::Environment {
 public:
  void SetUp() override { platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib"); }
};
const auto* const kSuiteLibraries = ::testing::AddGlobalTestEnvironment(new SuiteLibraries);

// Crank-Nicolson on [0, L] with C(L) = 0; returns C(z, t) for each requested (z, t), t on the step grid.
std::vector<double> FiniteDifference(double D, double v, double lambda, const std::function<double(double)>& inflow,
                                     const std::vector<std::pair<double, double>>& points) {
  const double L = 80, dz = 0.02, dt = 0.0025;
  const int n = static_cast<int>(L / dz);
  std::vector<double> c(static_cast<size_t>(n + 1), 0.0), rhs(c.size()), a(c.size()), b(c.size()), cc(c.size());
  c[0] = inflow(0);
  const double diff = D / (dz * dz), adv = v / (2 * dz);
  // Operator (A c)_i = (diff + adv) c_{i-1} - (2 diff + lambda) c_i + (diff - adv) c_{i+1}.
  const double lo = diff + adv, mid = -(2 * diff + lambda), hi = diff - adv;
  std::vector<double> out(points.size(), 0.0);
  double tEnd = 0;
  for (const auto& p : points) tEnd = std::max(tEnd, p.second);
  const int steps = static_cast<int>(std::lround(tEnd / dt));
  for (int s = 1; s <= steps; ++s) {
    const double t1 = s * dt;
    for (int i = 1; i < n; ++i) rhs[i] = c[i] + 0.5 * dt * (lo * c[i - 1] + mid * c[i] + hi * c[i + 1]);
    const double left = inflow(t1);
    rhs[1] += 0.5 * dt * lo * left;
    // Thomas algorithm for (I - dt/2 A) c = rhs on 1..n-1.
    for (int i = 1; i < n; ++i) {
      a[i] = -0.5 * dt * lo;
      b[i] = 1 - 0.5 * dt * mid;
      cc[i] = -0.5 * dt * hi;
    }
    for (int i = 2; i < n; ++i) {
      const double w = a[i] / b[i - 1];
      b[i] -= w * cc[i - 1];
      rhs[i] -= w * rhs[i - 1];
    }
    c[n - 1] = rhs[n - 1] / b[n - 1];
    for (int i = n - 2; i >= 1; --i) c[i] = (rhs[i] - cc[i] * c[i + 1]) / b[i];
    c[0] = left;
    for (size_t k = 0; k < points.size(); ++k)
      if (std::lround(points[k].second / dt) == s) out[k] = c[static_cast<size_t>(std::lround(points[k].first / dz))];
  }
  return out;
}

// R = 3: D' = 1, v' = 2.5 / 3, lambda' = ln 2 / 20 / 3.
constexpr double kD = 1.0, kV = 2.5 / 3.0;
const double kLambda = std::log(2.0) / 20.0 / 3.0;

struct Solved {
  ProgramState state;
  DriverState ds;
};

Solved Solve(ProgramState s) {
  Solved r{std::move(s), {}};
  UnsatParams p;
  phrea::ConvertUnsatInputs(r.state, p, false, 1);
  phrea::SolveUnsat1D(r.state, r.ds, p, false);
  return r;
}

void ExpectAgrees(const Solved& r, const std::function<double(double)>& inflow, double relativeTo) {
  std::vector<std::pair<double, double>> points;
  for (int i = 2; i <= r.state.ModelData.TCount; ++i)
    for (int j = 1; j <= r.state.ModelData.XCount; ++j) points.emplace_back(r.ds.GridX(j), r.ds.GridT(i));
  const std::vector<double> fd = FiniteDifference(kD, kV, kLambda, inflow, points);
  size_t k = 0;
  for (int i = 2; i <= r.state.ModelData.TCount; ++i)
    for (int j = 1; j <= r.state.ModelData.XCount; ++j, ++k)
      EXPECT_NEAR(r.ds.ResultsUnsat(j, i), fd[k] / relativeTo, 2e-3) << "z " << points[k].first << " t " << points[k].second;
}

TEST(UnsatSolution, ConstantInflowAgreesWithFiniteDifference) {
  const Solved r = Solve(unsat_testing::Model());
  ASSERT_EQ(r.state.ModelData.XCount, 5);
  ASSERT_EQ(r.state.ModelData.TCount, 5);
  ExpectAgrees(r, [](double) { return 1.0; }, 1.0);
  // Time 0: 1 at the boundary, 0 below; the boundary at later times is 1.
  EXPECT_EQ(r.ds.ResultsUnsat(1, 1), 1.0);
  EXPECT_EQ(r.ds.ResultsUnsat(2, 1), 0.0);
  EXPECT_NEAR(r.ds.ResultsUnsat(1, 3), 1.0, 1e-12);
}

TEST(UnsatSolution, ExponentiallyDecayingInflowAgreesWithFiniteDifference) {
  const Solved r = Solve(unsat_testing::Model("Dirichlet/Exp. Decay"));
  ExpectAgrees(r, [](double t) { return std::exp(-0.05 * t); }, 1.0);
}

TEST(UnsatSolution, InflowStepsAgreeWithFiniteDifference) {
  ProgramState s = unsat_testing::Model();
  s.ModelData.SuperpositionCount = 3;
  s.SuperpositionTable = {{"10", "0"}, {"4", "3"}, {"7", "5"}};
  const Solved r = Solve(s);
  ExpectAgrees(r, [](double t) { return t < 3 ? 10.0 : t < 5 ? 4.0 : 7.0; }, 10.0);
}

TEST(UnsatSolution, RangesAreMeasuredFromTheirFirstPoint) {
  ProgramState s = unsat_testing::Model();
  s.ModelData.XRange = "5";
  s.ModelData.TimeRange = "6";
  s.ModelData.XConstant = 5;
  s.ModelData.TConstant = 6;
  const Solved single = Solve(s);
  ProgramState shifted = unsat_testing::Model();
  shifted.ModelData.XRange = "2:12:2.5:7";
  shifted.ModelData.TimeRange = "1:9:2:7";
  shifted.ModelData.XConstant = 7;
  shifted.ModelData.TConstant = 7;
  const Solved grid = Solve(shifted);
  // Depth 7 of 2:12 and time 7 of 1:9 are 5 and 6 below/after the first points.
  EXPECT_DOUBLE_EQ(grid.ds.ResultsUnsat(3, 4), single.ds.ResultsUnsat(1, 1));
  EXPECT_DOUBLE_EQ(single.state.ModelData.ValueAtPoint, single.ds.ResultsUnsat(1, 1));
  EXPECT_DOUBLE_EQ(grid.state.ModelData.ValueAtPoint, single.ds.ResultsUnsat(1, 1));
  EXPECT_EQ(grid.ds.GridX(1), 2.0);
  EXPECT_EQ(grid.ds.GridT(1), 1.0);
  EXPECT_EQ(grid.state.ModelData.ResultKind, phrea::drivers::ValueText(grid.state.ModelData.ValueAtPoint));
}

TEST(UnsatSolution, StopKeepsThePointsComputed) {
  // The serial run (Threads=1) stops at the point after the progress that asked for it.
  const frame::ThreadsForTest serial("1");
  ProgramState s = unsat_testing::Model();
  DriverState ds;
  UnsatParams p;
  phrea::ConvertUnsatInputs(s, p, false, 1);
  int calls = 0;
  s.ModelData.ResultKind = "Regular";
  const double value = phrea::SolveUnsat1D(s, ds, p, false, [&](bool, int32_t total, int32_t current) {
    EXPECT_EQ(total, 25);
    if (++calls == 7) frame::App().StopRequested = true;
    EXPECT_EQ(current, calls);
  });
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(frame::App().StopRequested) << "the request stays raised for the window that ends the run";
  frame::App().StopRequested = false;
  EXPECT_EQ(s.ModelData.ResultKind, "Regular");
  EXPECT_GT(ds.ResultsUnsat(2, 2), 0.0);  // point 7: second time, second depth
  EXPECT_EQ(ds.ResultsUnsat(3, 2), 0.0);
}

TEST(UnsatSolution, RootExpressionCheck) {
  platform::testing::ScriptedMessages boxes;
  frame::RunMessages told;
  EXPECT_FALSE(phrea::CheckRootExpression(0.5, 3, 20, 1.6, 0.25, 0.4, 0.5, 0));
  EXPECT_TRUE(told.Kept().empty());
  // gamma * R = 3 exceeds lambda + v^2 / 4D: told for the window, shown by none here.
  EXPECT_TRUE(phrea::CheckRootExpression(0.5, 3, 20, 1.6, 0.25, 0.4, 0.5, 1.0));
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_EQ(told.Kept()[0].title, "Improper input data");
  EXPECT_EQ(told.Kept()[0].style & 0x70, platform::vbExclamation);
  EXPECT_NE(told.Kept()[0].prompt.find("[ Vv \xC2\xB2 + 4 * Dv"), std::string::npos);
}

}  // namespace

namespace {

// Reference values computed independently (high-precision evaluation of the closed form, and numerical
// inversion of the Laplace transform of the column equation).
TEST(UnsatSolution, PointValuesAgreeWithIndependentReferences) {
  struct Soil {
    const char *q, *D, *halfLife, *rho, *Kd, *n, *Sw;
  };
  const Soil slow = {"0.1", "1", "100", "1.6", "0.25", "0.4", "0.5"};
  const Soil fixture = {"0.5", "3", "20", "1.6", "0.25", "0.4", "0.5"};
  const Soil moist = {"0.05", "0.5", "50", "1.7", "0.1", "0.6", "0.35"};
  const Soil sorbing = {"0.37", "1.9", "55", "1.45", "0.6", "0.38", "0.3"};
  struct Case {
    const char* name;
    Soil soil;
    const char* source;
    const char* decay;
    std::vector<phrea::SuperpositionStep> inflow;
    const char* depths;
    const char* times;
    double z, t, expected;
  };
  const std::vector<Case> cases = {
      {"constant inflow", slow, "Dirichlet", "", {{"10", "0"}}, "0:4:2", "0:20:10", 2, 10, 0.653562151121411},
      {"constant inflow deeper", slow, "Dirichlet", "", {{"10", "0"}}, "0:4:2", "0:20:10", 4, 20, 0.578018827213485},
      {"decaying inflow", slow, "Dirichlet/Exp. Decay", "0.01", {{"10", "0"}}, "0:4:2", "0:20:10", 2, 10,
       0.617524680863246},
      {"three inflow steps", fixture, "Dirichlet", "", {{"10", "0"}, {"4", "3"}, {"7", "5"}}, "0:10:2.5", "0:6:2",
       7.5, 6, 0.280559737828273},
      {"three inflow steps early", fixture, "Dirichlet", "", {{"10", "0"}, {"4", "3"}, {"7", "5"}}, "0:10:2.5",
       "0:6:2", 10, 2, 2.61863104782542e-5},
      {"moist soil", moist, "Dirichlet", "", {{"1", "0"}}, "0:3:1.5", "0:30:10", 3, 30, 0.708422951071014},
      {"moist soil early", moist, "Dirichlet", "", {{"1", "0"}}, "0:3:1.5", "0:8:4", 1.5, 8, 0.629309152253073},
      {"inflow falling from 7 to 2", sorbing, "Dirichlet", "", {{"7", "0"}, {"2", "9"}}, "0:4.5:1.5", "0:15:5", 4.5,
       15, 0.663560612423922},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s = unsat_testing::Model(c.source);
    phrea::ModelData& m = s.ModelData;
    m.Velocity = c.soil.q;
    m.DispersionX = c.soil.D;
    m.HalfLife = c.soil.halfLife;
    m.MaxDispersivity = c.soil.rho;
    m.MeanTravelTime = c.soil.Kd;
    m.Porosity = c.soil.n;
    m.MolecularDiffusion = c.soil.Sw;
    m.DecayCoefficient = c.decay;
    m.XRange = c.depths;
    m.TimeRange = c.times;
    s.SuperpositionTable = c.inflow;
    m.SuperpositionCount = static_cast<int16_t>(c.inflow.size());
    const Solved r = Solve(s);
    int found = 0;
    for (int i = 1; i <= r.state.ModelData.TCount; ++i)
      for (int j = 1; j <= r.state.ModelData.XCount; ++j)
        if (std::fabs(r.ds.GridX(j) - c.z) < 1e-9 && std::fabs(r.ds.GridT(i) - c.t) < 1e-9) {
          EXPECT_NEAR(r.ds.ResultsUnsat(j, i), c.expected, 1e-12 * c.expected + 1e-15);
          ++found;
        }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
