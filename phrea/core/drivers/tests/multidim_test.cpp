#include <cmath>

#include <gtest/gtest.h>

#include "frame/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/drivers/kernels.h"
#include "phrea/core/drivers/threedim.h"
#include "phrea/core/drivers/twodim.h"
#include "test_support.h"

namespace phrea {
namespace {

using testing::SetSource;
using testing::ThreeDimensionalModel;
using testing::TwoDimensionalModel;

struct KindCase {
  const char* aquifer;
  const char* source;
  int16_t code;
};

TEST(Compute2D, KindCodesFromTheKindTexts) {
  const KindCase cases[] = {{"Finite", "Gaussian", kKind2DFinite},
                            {"Infinite", "Continuous / Point", kKind2DPoint},
                            {"  infinite", "FINITE / LINE", kKind2DFiniteLine},
                            {"Semi-Infinite", "  Gaussian", kKind2DGaussian}};
  for (const KindCase& c : cases) {
    ProgramState s = TwoDimensionalModel(c.aquifer, c.source);
    DriverState ds;
    TwoDimParams p{};
    Setup2D(s, p, false, 1);
    if (c.code == kKind2DFinite) s.GaussLegendrePath = "/nonexistent/glq.pts";  // not read
    Compute2D(s, ds, p, false, 1);
    EXPECT_EQ(ds.GaussLegendre2D.KindCode, c.code) << c.aquifer << " / " << c.source;
    if (c.code != kKind2DFinite) {
      EXPECT_DOUBLE_EQ(ds.GaussLegendre2D.GaussAbscissas[1], -ds.GaussLegendre2D.GaussAbscissas[0]);
    }
  }
}

TEST(Compute2D, GridOrderSuperpositionAndPointValue) {
  ProgramState s = TwoDimensionalModel("Infinite", "Finite / Line");
  SetSource(s, {{"10", "0"}, {"0", "15"}});
  DriverState ds;
  TwoDimParams p{};
  Setup2D(s, p, false, 1);
  EXPECT_DOUBLE_EQ(p.Velocity, 1.0);
  int32_t last = 0;
  Compute2D(s, ds, p, false, 1, [&](bool, int32_t total, int32_t current) {
    EXPECT_EQ(total, 3 * 5 * 3);
    last = current;
  });
  EXPECT_EQ(last, 45);
  EXPECT_EQ(s.ModelData.XCount, 3);
  EXPECT_EQ(s.ModelData.YCount, 5);
  EXPECT_EQ(ds.GridY(1), -20);
  const BisolFunctions& bisol = Bisol();
  const double* w = ds.GaussLegendre2D.GaussWeights.data();
  const double* a = ds.GaussLegendre2D.GaussAbscissas.data();
  auto K = [&](double t, double x, double y) {
    double c = 0;
    bisol.IL(&p, t, x, y, &c, w, a);
    return c;
  };
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 5; ++j) {
        const double t = ds.GridT(k), x = ds.GridX(i), y = ds.GridY(j);
        double expected = K(t, x, y);
        if (t >= 15) expected -= K(t - 15, x, y);
        EXPECT_NEAR(ds.Results2D(i, j, k), std::max(expected, 0.0), 1e-15);
      }
  EXPECT_NEAR(s.ModelData.ValueAtPoint, K(30, 50, 20) - K(15, 50, 20), 1e-15);
}

TEST(Compute2D, PointSourceCentreIsOneAndNotCapped) {
  ProgramState s = TwoDimensionalModel("Infinite", "Continuous / Point");
  s.ModelData.XRange = "0:10:10";
  s.ModelData.YRange = "0";
  s.ModelData.TimeRange = "100";
  s.ModelData.InjectionRate = "500";
  testing::SetRanges(s);
  DriverState ds;
  TwoDimParams p{};
  Setup2D(s, p, false, 1);
  Compute2D(s, ds, p, false, 1);
  EXPECT_EQ(ds.Results2D(1, 1, 1), 1.0);
  EXPECT_GT(ds.Results2D(2, 1, 1), 1.0);  // scaled by the injection rate
}

TEST(Compute2D, RelativeKernelAboveOneCountsAsOneAndTotalsAreNotCapped) {
  // The strip's Fourier series overshoots 1 next to the source edge (x small, y just inside).
  ProgramState s = TwoDimensionalModel("Finite", "Finite / Line");
  ModelData& m = s.ModelData;
  m.XRange = "0.01";
  m.YRange = "-50:50:0.25";
  m.TimeRange = "20";
  m.DispersionX = "0.05";
  m.DispersionY = "0.01";
  m.HalfLife = "1e6";
  testing::SetRanges(s);
  DriverState ds;
  TwoDimParams p{};
  Setup2D(s, p, false, 1);
  Compute2D(s, ds, p, false, 1);
  const int j = 240;  // y = 9.75
  ASSERT_EQ(ds.GridY(j), 9.75);
  double raw = 0;
  Bisol().FL(&p, 20, 0.01, 9.75, &raw);
  ASSERT_GT(raw, 1.0);
  EXPECT_EQ(ds.Results2D(1, j, 1), 1.0);

  SetSource(s, {{"1", "0"}, {"2", "10"}});
  Compute2D(s, ds, p, false, 1);
  double later = 0;
  Bisol().FL(&p, 10, 0.01, 9.75, &later);
  EXPECT_DOUBLE_EQ(ds.Results2D(1, j, 1), 1.0 + std::min(later, 1.0));
  EXPECT_GT(ds.Results2D(1, j, 1), 1.0);
}

TEST(Compute2D, StopEndsTheLoopAndMultiSetupTakesADecayRate) {
  ProgramState s = TwoDimensionalModel("Finite", "Finite / Line");
  DriverState ds;
  TwoDimParams p{};
  Setup2D(s, p, false, 1);
  frame::App().StopRequested = true;
  EXPECT_EQ(Compute2D(s, ds, p, false, 1), 0.0);
  EXPECT_FALSE(frame::App().StopRequested);
  EXPECT_EQ(ds.Results2D(1, 1, 1), 0.0);

  s.ModelData.HalfLife = "Monte Carlo |50:2.5";
  s.ModelData.Retardation = "2";
  SetMonteCarloSampleLookup([](const ProgramState&, ModelKind, int variable, int draw) {
    EXPECT_EQ(variable, 2);
    EXPECT_EQ(draw, 7);
    return 0.1;
  });
  Setup2DMulti(s, p, true, 7);
  EXPECT_NEAR(p.HalfLife, 2 * std::log(2.0) / 0.1, 1e-12);
  Setup2D(s, p, true, 7);
  EXPECT_DOUBLE_EQ(p.HalfLife, 0.2);
  SetMonteCarloSampleLookup({});
}

TEST(Compute3D, KindCodesGridAndPatchSolution) {
  const KindCase cases[] = {{"Finite", "Continuous / Point", kKind3DFinite},
                            {"Infinite", "Continuous / Point", kKind3DPoint},
                            {"Infinite", "Finite / Patch", kKind3DPatch}};
  for (const KindCase& c : cases) {
    ProgramState s = ThreeDimensionalModel(c.aquifer, c.source);
    if (c.code != kKind3DPatch) s.GaussLegendrePath = "/nonexistent/glq.pts";
    DriverState ds;
    ThreeDimParams p{};
    Setup3D(s, p, false, 1);
    Compute3D(s, ds, p, false, 1);
    EXPECT_EQ(ds.GaussLegendre3D.KindCode, c.code);
    EXPECT_EQ(s.ModelData.ZCount, 3);
    EXPECT_EQ(ds.GridZ(3), 10);
    if (c.code == kKind3DPatch) {
      const TrisolFunctions& trisol = Trisol();
      double expected = 0;
      trisol.IL(&p, ds.GridT(2), ds.GridX(1), ds.GridY(3), ds.GridZ(2), &expected,
                ds.GaussLegendre3D.GaussWeights.data(), ds.GaussLegendre3D.GaussAbscissas.data());
      EXPECT_DOUBLE_EQ(ds.Results3D(1, 3, 2, 2), std::min(expected, 1.0));
      EXPECT_GT(expected, 0.0);
    }
  }
}

TEST(Compute3D, StopInTheMiddleLeavesLaterLayersZero) {
  ProgramState s = ThreeDimensionalModel("Infinite", "Finite / Patch");
  DriverState ds;
  ThreeDimParams p{};
  Setup3D(s, p, false, 1);
  const double result = Compute3D(s, ds, p, false, 1, [](bool, int32_t, int32_t current) {
    if (current == 20) frame::App().StopRequested = true;
  });
  EXPECT_EQ(result, 0.0);
  EXPECT_FALSE(frame::App().StopRequested);
  // Point 20 is in the second z layer of the first time (15 points a layer); layer 3 is empty.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(ds.Results3D(i, j, 3, 1), 0.0);
}

}  // namespace
}  // namespace phrea
