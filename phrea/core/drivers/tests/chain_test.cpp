#include "phrea/core/drivers/chain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "column_pde.h"
#include "column_reference.h"
#include "base/basic.h"
#include "base/message.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/onedim.h"
#include "test_support.h"

namespace phrea {
namespace {

void SetChain(ProgramState& s, std::vector<std::string> rates, std::vector<std::string> yields,
              std::vector<std::string> sources) {
  const int n = static_cast<int>(rates.size());
  s.IsMultiChemical = true;
  s.ChemicalCount = static_cast<int16_t>(n);
  ChemicalArrays& c = s.ChemicalArrays;
  c = ChemicalArrays{};
  for (int i = 1; i <= n; ++i) c.ChemicalNames.push_back("Chemical " + std::to_string(i));
  c.ChemicalDecayRates = std::move(rates);
  c.ChemicalYieldFactors = std::move(yields);
  c.ChemicalSourceConcentrations = std::move(sources);
  c.ChemicalSourceTimes.assign(static_cast<size_t>(n), "0");
  c.ChemicalSuperpositionIndex.assign(static_cast<size_t>(n), 1);
}

TEST(ChainEngine, TwoChemicalWorkedExample) {
  ProgramState s = testing::OneDimensionalModel();
  SetChain(s, {"0.1", "0.05"}, {"7", "1"}, {"10", "0"});
  DriverState ds;
  BuildChainMatrix(s, ds.ChainMatrix);
  EXPECT_EQ(ds.ChainMatrix(1, 1), -0.1);
  EXPECT_EQ(ds.ChainMatrix(2, 1), 0.1);
  EXPECT_EQ(ds.ChainMatrix(2, 2), -0.05);
  EXPECT_EQ(ds.ChainMatrix(1, 2), 0.0);
  ASSERT_TRUE(EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix));
  EXPECT_DOUBLE_EQ(ds.ChainEigenvalues[1], -0.1);
  EXPECT_DOUBLE_EQ(ds.ChainEigenvalues[2], -0.05);
  const FlatMatrix& v = ds.EigenvectorMatrix;
  EXPECT_DOUBLE_EQ(v[1], 1);
  EXPECT_DOUBLE_EQ(v[2], 0);
  EXPECT_NEAR(v[3], -2, 1e-14);
  EXPECT_DOUBLE_EQ(v[4], 1);
  ASSERT_TRUE(InvertEigenvectors(2, v, ds.InverseEigenvectorMatrix));
  EXPECT_NEAR(ds.InverseEigenvectorMatrix[3], 2, 1e-14);
  TransformSources(s, 2, ds.InverseEigenvectorMatrix);
  EXPECT_EQ(s.ChemicalArrays.TransformedSources, (std::vector<std::string>{"10", "20"}));
}

// Two-member chains against the Bateman solution built from single-chemical runs with unit sources
// (a with k1, b with k2): C1 = c1·a, C2 = y·k1/(k2 − k1)·c1·(a − b) + c2·b. Without a yield the two
// chemicals are independent runs, each with its own rate, in either order of the rates.
TEST(ChainEngine, TwoMemberChainsEqualBatemanFromSingleRuns) {
  struct Row {
    const char* name;
    double k1, k2, y, c1, c2;
  };
  const Row rows[] = {
      {"yield 1", 0.1, 0.05, 1, 10, 0},
      {"yield 0.5, daughter source", 0.05, 0.1, 0.5, 4, 2},
      {"no yield, faster parent", 0.1, 0.05, 0, 10, 3},
      {"no yield, slower parent", 0.05, 0.1, 0, 10, 3},
      {"no yield, parent alone", 10, 1e-6, 0, 1e-3, 0},
  };
  auto text = [](double v) { return frame::ShortestText(v); };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ProgramState s = testing::OneDimensionalModel();
    SetChain(s, {text(r.k1), text(r.k2)}, {"1", text(r.y)}, {text(r.c1), text(r.c2)});
    DriverState ds;
    ASSERT_TRUE(CalculateChain(s, ds, false));
    EXPECT_EQ(s.SuperpositionTable[0].Concentration, text(r.c1));

    // The same model run for one chemical at a time with unit sources.
    struct Single {
      DriverState out;
      double atPoint = 0;
    };
    auto single = [&](double rate) {
      ProgramState one = testing::OneDimensionalModel();
      one.ModelData.HalfLife = frame::ShortestText(std::log(2.0) / rate);
      Single result;
      OneDimParams p;
      Setup1D(one, p, false, 1);
      Compute1D(one, result.out, p, false);
      result.atPoint = one.ModelData.ValueAtPoint;
      return result;
    };
    const Single u1 = single(r.k1);
    const Single u2 = single(r.k2);
    const double f = r.y * r.k1 / (r.k2 - r.k1) * r.c1;
    auto daughter = [&](double a, double b) { return std::max(0.0, f * (a - b) + r.c2 * b); };
    const double scale = std::max(r.c1, r.c2);
    for (int j = 1; j <= s.ModelData.XCount; ++j)
      for (int i = 1; i <= s.ModelData.TCount; ++i) {
        const double a = u1.out.Results1D(j, i), b = u2.out.Results1D(j, i);
        EXPECT_NEAR(ds.ChainResults1D(1, j, i), r.c1 * a, 1e-12 * scale) << "x " << j << " t " << i;
        EXPECT_NEAR(ds.ChainResults1D(2, j, i), daughter(a, b), 1e-12 * scale) << "x " << j << " t " << i;
      }
    // The point values pass through their displayed text (five significant digits), the daughter's
    // through the parent's too.
    const double p1 = r.c1 * u1.atPoint, p2 = daughter(u1.atPoint, u2.atPoint);
    EXPECT_NEAR(frame::Val(s.ChemicalArrays.ChemicalResultsAtPoint[0]), p1, 1e-4 * p1 + 1e-12 * scale);
    EXPECT_NEAR(frame::Val(s.ChemicalArrays.ChemicalResultsAtPoint[1]), p2,
                1e-4 * (p2 + std::fabs(f) * u1.atPoint) + 1e-12 * scale);
  }
}

TEST(ChainEngine, ThreeMemberChainMatchesANumericalSolution) {
  ProgramState s = testing::OneDimensionalModel();
  ModelData& m = s.ModelData;
  m.Velocity = "1";
  m.Porosity = "1";
  m.DispersionX = "1";
  m.Retardation = "1";
  m.XRange = "0:12:2";
  m.TimeRange = "4:12:4";
  testing::SetRanges(s);
  SetChain(s, {"0.2", "0.1", "0.05"}, {"1", "0.8", "0.6"}, {"1", "0.5", "0"});
  DriverState ds;
  ASSERT_TRUE(CalculateChain(s, ds, false));

  testing::ColumnChain pde;
  pde.v = 1, pde.D = 1, pde.L = 60, pde.cells = 1200, pde.dt = 0.005;
  pde.k = {0.2, 0.1, 0.05};
  pde.y = {0, 0.8, 0.6};
  pde.c0 = {1, 0.5, 0};
  for (int i = 1; i <= m.TCount; ++i) {
    const auto profile = testing::SolveColumnChain(pde, ds.GridT(i));
    for (int j = 1; j <= m.XCount; ++j) {
      const int node = static_cast<int>(ds.GridX(j) / 0.05 + 0.5);
      for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(ds.ChainResults1D(c, j, i), profile[static_cast<size_t>(c - 1)][static_cast<size_t>(node)], 1e-3)
            << "chemical " << c << " x " << ds.GridX(j) << " t " << ds.GridT(i);
    }
  }
}

// Retarded three-member chains of both inflow kinds (V .4, n .35, D 1.7, R 2, k .01 / .03 / .006, yields
// .79 / .74, inflow 5 / 1 / .5) against the inversion of the chain's Laplace transform.
TEST(ChainEngine, ThreeMemberChainsAgreeWithTheInversionOfTheirTransform) {
  for (const char* source : {"Dirichlet", "Cauchy"}) {
    SCOPED_TRACE(source);
    ProgramState s = testing::OneDimensionalModel("Semi-Infinite", source);
    ModelData& m = s.ModelData;
    m.Velocity = "0.4";
    m.Porosity = "0.35";
    m.DispersionX = "1.7";
    m.Retardation = "2";
    m.XRange = "0:60:15";
    m.TimeRange = "25:100:25";
    testing::SetRanges(s);
    SetChain(s, {"0.01", "0.03", "0.006"}, {"1", "0.79", "0.74"}, {"5", "1", "0.5"});
    DriverState ds;
    ASSERT_TRUE(CalculateChain(s, ds, false));

    testing::QuadChain chain;
    chain.v = testing::Quad(0.4) / testing::Quad(0.35);
    chain.D = testing::Quad(1.7);
    chain.R = 2;
    chain.k = {testing::Quad(0.01), testing::Quad(0.03), testing::Quad(0.006)};
    chain.y = {0, testing::Quad(0.79), testing::Quad(0.74)};
    chain.c0 = {5, 1, testing::Quad(0.5)};
    chain.thirdType = std::string(source) == "Cauchy";
    ASSERT_EQ(m.XCount, 5);
    ASSERT_EQ(m.TCount, 4);
    for (int i = 1; i <= m.TCount; ++i)
      for (int j = 1; j <= m.XCount; ++j)
        for (size_t c = 1; c <= 3; ++c) {
          const double expected = static_cast<double>(testing::ChainMember(chain, c - 1, ds.GridX(j), ds.GridT(i)));
          EXPECT_NEAR(ds.ChainResults1D(static_cast<int>(c), j, i), expected, 1e-9 * expected + 1e-13)
              << "chemical " << c << " x " << ds.GridX(j) << " t " << ds.GridT(i);
        }
  }
}

TEST(ChainEngine, OneChemicalAndMapBackClamping) {
  ProgramState s = testing::OneDimensionalModel();
  SetChain(s, {"0.3"}, {"5"}, {"4"});
  DriverState ds;
  BuildChainMatrix(s, ds.ChainMatrix);
  ASSERT_TRUE(EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix));
  ASSERT_TRUE(InvertEigenvectors(1, ds.EigenvectorMatrix, ds.InverseEigenvectorMatrix));
  EXPECT_EQ(ds.EigenvectorMatrix, (FlatMatrix{0, 1}));
  EXPECT_EQ(ds.InverseEigenvectorMatrix, (FlatMatrix{0, 1}));

  // Two chemicals: C2 = -2 C'1 + C'2 goes negative; MapBackResults clamps, MapBackIteration not.
  SetChain(s, {"0.1", "0.05"}, {"1", "1"}, {"10", "0"});
  BuildChainMatrix(s, ds.ChainMatrix);
  EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix);
  s.ModelData.XCount = 1;
  s.ModelData.TCount = 1;
  ds.ChainResults1D.Redim(2, 1, 1);
  ds.ChainResults1D(1, 1, 1) = 3;
  ds.ChainResults1D(2, 1, 1) = 1;
  s.ChemicalArrays.ChemicalResultsAtPoint = {"3", "Monte Carlo"};
  MapBackResults(s, ds);
  EXPECT_EQ(ds.ChainResults1D(1, 1, 1), 3);
  EXPECT_EQ(ds.ChainResults1D(2, 1, 1), 0);
  EXPECT_EQ(s.ChemicalArrays.ChemicalResultsAtPoint, (std::vector<std::string>{"3", "0"}));
  ds.ChainMonteCarloResults1D.Redim(2, 1);
  ds.ChainMonteCarloResults1D(1, 1) = 3;
  ds.ChainMonteCarloResults1D(2, 1) = 1;
  MapBackIteration(s, ds, 2, 1);
  EXPECT_NEAR(ds.ChainMonteCarloResults1D(2, 1), -5, 1e-14);
}

// A chain whose matrix cannot be decoupled (equal decay rates give one eigenvector twice) ends the
// run with its message kept for the window, once however often it is told.
TEST(ChainEngine, AChainThatCannotBeDecoupledEndsTheRunWithItsMessage) {
  ProgramState s = testing::OneDimensionalModel();
  testing::SetRanges(s);
  SetChain(s, {"0.1", "0.1"}, {"1", "1"}, {"10", "0"});
  frame::RunMessages told;
  DriverState ds;
  EXPECT_FALSE(CalculateChain(s, ds, false));
  EXPECT_FALSE(CalculateChain(s, ds, false));
  ASSERT_EQ(told.Kept().size(), 1u);
  const frame::Message& m = told.Kept()[0];
  EXPECT_EQ(m.title, "Error in Data");
  EXPECT_EQ(m.style, frame::vbCritical);
  EXPECT_TRUE(m.prompt == kNoInverseMessage || m.prompt == kComplexEigenvaluesMessage) << m.prompt;
  EXPECT_TRUE(told.Take().size() == 1 && told.Kept().empty());
}

// A Monte Carlo run whose drawn decay rate equals the other chemical's in one draw: that draw's
// chain cannot be decoupled, so the run fails with the message told once, and is not complete.
TEST(ChainEngine, AMonteCarloDrawThatCannotBeDecoupledFailsTheRun) {
  const std::vector<double> draws = {0.1, 0.05, 0.2};
  for (const bool badDraw : {false, true}) {
    SCOPED_TRACE(badDraw ? "draw 2 equals the daughter's rate" : "every draw decouples");
    ProgramState s = testing::OneDimensionalModel();
    s.ModelData.TimeRange = "0:20:5";
    testing::SetRanges(s);
    SetChain(s, {"Monte Carlo |0.1: 1", "0.05"}, {"1", "1"}, {"10", "0"});
    s.MonteCarloStoreOf(ModelKind::Multi1D).Iterations = static_cast<int32_t>(draws.size()) + 1;
    SetMonteCarloSampleLookup([&](const ProgramState&, ModelKind, int, int draw) {
      const double rate = draws[static_cast<size_t>(draw - 1)];
      return !badDraw && rate == 0.05 ? 0.06 : rate;
    });
    frame::RunMessages told;
    DriverState ds;
    EXPECT_EQ(CalculateChain(s, ds, true), !badDraw);
    const std::vector<frame::Message> messages = told.Take();
    if (!badDraw) {
      EXPECT_TRUE(messages.empty());
      EXPECT_TRUE(std::isfinite(ds.ChainMonteCarloResults1D(2, 2)));
      continue;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error in Data");
    EXPECT_TRUE(messages[0].prompt == kNoInverseMessage || messages[0].prompt == kComplexEigenvaluesMessage)
        << messages[0].prompt;
  }
  SetMonteCarloSampleLookup({});
}

TEST(ChainEngine, MonteCarloScalesEveryDrawAndMapsBack) {
  ProgramState s = testing::OneDimensionalModel();
  SetChain(s, {"0.1", "0.05"}, {"1", "1"}, {"10", "Monte Carlo |0:4"});
  s.MonteCarloStoreOf(ModelKind::Multi1D).Iterations = 3;
  SetMonteCarloSampleLookup([](const ProgramState&, ModelKind kind, int variable, int draw) {
    EXPECT_EQ(kind, ModelKind::Multi1D);
    EXPECT_EQ(variable, 4);
    return draw == 1 ? 0.0 : 5.0;
  });
  DriverState ds;
  ds.ChainMonteCarloResults1D.Redim(2, 2);
  for (int d = 1; d <= 2; ++d) {
    ds.ChainMonteCarloResults1D(1, d) = 0.5;
    ds.ChainMonteCarloResults1D(2, d) = 0.25;
  }
  ASSERT_TRUE(ComputeChainMonteCarlo(s, ds));
  // Draw 1: c0 = (10, 0), c' = (10, 20); draw 2: c0 = (10, 5), c' = (10, 25).
  EXPECT_NEAR(ds.ChainMonteCarloResults1D(1, 1), 5, 1e-12);
  EXPECT_NEAR(ds.ChainMonteCarloResults1D(2, 1), -2 * 5 + 20 * 0.25, 1e-12);
  EXPECT_NEAR(ds.ChainMonteCarloResults1D(2, 2), -2 * 5 + 25 * 0.25, 1e-12);
  SetMonteCarloSampleLookup({});
}

}  // namespace
}  // namespace phrea
