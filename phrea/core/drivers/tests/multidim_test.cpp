#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/kernels.h"
#include "phrea/core/drivers/onedim.h"
#include "phrea/core/drivers/threedim.h"
#include "phrea/core/drivers/twodim.h"
#include "kernels/testsupport/plane_source_reference.h"
#include "phrea/core/drivers/driver_common.h"
#include "test_support.h"

namespace phrea {
namespace {

using testing::SetSource;
using testing::OneDimensionalModel;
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

// At the well itself the continuous point source is unbounded: a grid with a node there is refused with a
// message that says so (no number stands for it), in two and three dimensions; beside it the value is
// scaled by the injection rate, not capped at 1.
TEST(Compute2D, PointSourceAtTheWellIsAnErrorAndBesideItNotCapped) {
  for (int dimension : {2, 3}) {
    SCOPED_TRACE(dimension);
    ProgramState s = dimension == 2 ? TwoDimensionalModel("Infinite", "Continuous / Point")
                                    : ThreeDimensionalModel("Infinite", "Continuous / Point");
    s.ModelData.XRange = "0:10:10";
    s.ModelData.YRange = "0";
    s.ModelData.ZRange = s.ModelData.SourceZ;
    s.ModelData.TimeRange = "100";
    s.ModelData.InjectionRate = "500";
    testing::SetRanges(s);
    DriverState ds;
    auto run = [&] {
      if (dimension == 2) {
        TwoDimParams p{};
        Setup2D(s, p, false, 1);
        Compute2D(s, ds, p, false, 1);
      } else {
        ThreeDimParams p{};
        Setup3D(s, p, false, 1);
        Compute3D(s, ds, p, false, 1);
      }
    };
    try {
      run();
      ADD_FAILURE() << "a run with a node at the well gave a value there";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrOverflow);
      EXPECT_NE(std::string(e.what()).find("no finite concentration at the source"), std::string::npos) << e.what();
    }
    s.ModelData.XRange = "10";
    testing::SetRanges(s);
    run();
    EXPECT_GT(dimension == 2 ? ds.Results2D(1, 1, 1) : ds.Results3D(1, 1, 1, 1), 1.0);  // scaled by the rate
  }
}

TEST(Compute2D, RelativeKernelNextToTheSourceEdgeStaysWithinOneAndTotalsAreNotCapped) {
  // Next to the source edge near the source plane (x small, y just inside), where a cut Fourier series
  // overshoots 1.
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
  EXPECT_GT(raw, 0.99);
  EXPECT_LE(raw, 1.0);
  EXPECT_EQ(ds.Results2D(1, j, 1), raw);

  SetSource(s, {{"1", "0"}, {"2", "10"}});
  Compute2D(s, ds, p, false, 1);
  double later = 0;
  Bisol().FL(&p, 10, 0.01, 9.75, &later);
  EXPECT_DOUBLE_EQ(ds.Results2D(1, j, 1), raw + later);
  EXPECT_GT(ds.Results2D(1, j, 1), 1.0);
}

// A relative kernel value beyond rounding outside 0..1, a negative point-source value and a value that
// is not finite cannot be computed there: an error, never a silent 0 or 1.
TEST(Compute2D, KernelValuesOutsideZeroToOneBeyondRoundingAreErrors) {
  EXPECT_EQ(drivers::KernelValue(1.0 + 1e-12, true), 1.0);
  EXPECT_EQ(drivers::KernelValue(-1e-12, true), 0.0);
  EXPECT_EQ(drivers::KernelValue(-1e-12, false), 0.0);
  EXPECT_EQ(drivers::KernelValue(0.5, true), 0.5);
  EXPECT_EQ(drivers::KernelValue(250.0, false), 250.0);
  const struct {
    double value;
    bool relative;
    int error;
  } refused[] = {{1.48, true, frame::ErrInvalidArgument},   {-0.086, true, frame::ErrInvalidArgument},
                 {-0.02, false, frame::ErrInvalidArgument}, {std::nan(""), true, frame::ErrInvalidArgument},
                 {HUGE_VAL, false, frame::ErrOverflow}};
  for (const auto& r : refused) {
    try {
      drivers::KernelValue(r.value, r.relative);
      ADD_FAILURE() << r.value << " accepted";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), r.error) << r.value;
    }
  }
}

// Upstream of the source plane the plane sources give no concentration (their solutions hold
// downstream of it); the point source is evaluated on both sides.
TEST(Compute2D, PlaneSourcesGiveZeroUpstreamOfTheSourcePlane) {
  for (const char* aquifer : {"Finite", "Infinite"}) {
    ProgramState s = TwoDimensionalModel(aquifer, "Finite / Line");
    s.ModelData.XRange = "-20:20:10";
    testing::SetRanges(s);
    DriverState ds;
    TwoDimParams p{};
    Setup2D(s, p, false, 1);
    Compute2D(s, ds, p, false, 1);
    for (int k = 1; k <= s.ModelData.TCount; ++k)
      for (int j = 1; j <= s.ModelData.YCount; ++j) {
        EXPECT_EQ(ds.Results2D(1, j, k), 0.0) << aquifer;
        EXPECT_EQ(ds.Results2D(2, j, k), 0.0) << aquifer;
        EXPECT_GT(ds.Results2D(4, 3, k), 0.0) << aquifer;
      }
  }
}

// The finite aquifer of the report (Y −88..16 by 0.5, source width 19 at 0, Darcy velocity 0.0015,
// porosity 0.5, Dx 5e-4, Dy 4.3e-6, x 0.85, t 1700): beside the source edge the true values are
// 5.7e-9 (y = 10) and 1.8e-100 (y = 12), on the axis 0.9998 (a cut Fourier series gave 0.0164,
// 0.0070 and 0.99944); compared with the defining time integral
// of the strip reflected in both walls.
TEST(Compute2D, FiniteAquiferNearTheSourcePlaneAgreesWithItsTimeIntegral) {
  ProgramState s = TwoDimensionalModel("Finite", "Finite / Line");
  ModelData& m = s.ModelData;
  m.XRange = "0.85";
  m.YRange = "-88:16:0.5";
  m.TimeRange = "1700";
  m.SourceWidth = "19";
  m.Velocity = "0.0015";
  m.Porosity = "0.5";
  m.DispersionX = "5e-4";
  m.DispersionY = "4.3e-6";
  m.HalfLife = "1e300";
  testing::SetRanges(s);
  DriverState ds;
  TwoDimParams p{};
  Setup2D(s, p, false, 1);
  Compute2D(s, ds, p, false, 1);
  using kernel_testing::Long;
  const kernel_testing::ReferenceFlow flow{0.85, 0.003, 5e-4, std::log(2.0L) / 1e300L};
  for (const auto& [y, truth] : {std::pair{0.0, 0.99980}, {10.0, 5.71e-9}, {12.0, 1.8e-100}, {-5.0, -1.0}}) {
    const int j = static_cast<int>((y + 88) / 0.5) + 1;
    ASSERT_EQ(ds.GridY(j), y);
    const double reference = static_cast<double>(kernel_testing::planeSourceReference(flow, 1700, [&](Long tau) {
      return kernel_testing::referenceWalled(y, -9.5L, 9.5L, -88, 104, 4.3e-6L, tau);
    }));
    EXPECT_NEAR(ds.Results2D(1, j, 1), reference, kernel_testing::planeSourceTolerance(reference)) << y;
    if (truth >= 0) {
      EXPECT_NEAR(reference, truth, 3e-2 * truth) << y;  // to the digits the report gives
    }
  }
}

// Composite Simpson over tau in u = tau^(1/4) (the substitution tames tau^(-3/2) at 0).
template <typename F>
double TimeIntegral(double t, const F& f) {
  const int n = 4000;
  const double s = std::pow(t, 0.25), h = s / n;
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    const double u = i * h, tau = u * u * u * u;
    sum += (i == n ? 1 : i % 2 ? 4 : 2) * f(tau) * 4 * u * u * u;
  }
  return sum * h / 3;
}

// Retarded, porosity-scaled transport parameters of the test models, computed here from the texts.
struct Transport {
  double v, dx, dy, dz, lambda;
};

Transport TransportOf(const ModelData& m) {
  const double r = std::stod(m.Retardation), n = std::stod(m.Porosity);
  return {std::stod(m.Velocity) / n / r, std::stod(m.DispersionX) / r, std::stod(m.DispersionY) / r,
          m.DispersionZ.empty() ? 0 : std::stod(m.DispersionZ) / r,
          std::log(2.0) / (r * std::stod(m.HalfLife)) + std::stod(m.NetRecharge) / (std::stod(m.AquiferThickness) * n)};
}

// Source steps (10 from 0, 4 from 15): C = K(t) - 0.6 K(t - 15), relative to the first step.
template <typename K>
double Stepped(double t, const K& k) {
  return k(t) - (t >= 15 ? 0.6 * k(t - 15) : 0.0);
}

void SetTransport(ProgramState& s) {
  ModelData& m = s.ModelData;
  m.Velocity = "0.5";
  m.Porosity = "0.25";
  m.Retardation = "2";
  m.DispersionX = "4";
  m.DispersionY = "0.8";
  m.HalfLife = "40";
  m.NetRecharge = "0.001";
  m.AquiferThickness = "10";
  m.SourceX = "3";
  m.SourceY = "2";
  m.SourceWidth = "6";
  m.XRange = "5:25:10";
  m.YRange = "-6:6:6";
  m.TimeRange = "10:30:10";
  SetSource(s, {{"10", "0"}, {"4", "15"}});
  testing::SetRanges(s);
}

TEST(Compute2D, GridMatchesAnIndependentTimeIntegral) {
  for (const char* source : {"Finite / Line", "Continuous / Point", "Gaussian"}) {
    ProgramState s = TwoDimensionalModel("Infinite", source);
    SetTransport(s);
    s.ModelData.InjectionRate = "0.7";
    const Transport k = TransportOf(s.ModelData);
    const bool point = std::string(source) == "Continuous / Point";
    const bool gaussian = std::string(source) == "Gaussian";
    // Strip of width 6 centred on y = 2 at x = 0; point source of strength 0.7 at (3, 2); Gaussian
    // profile of deviation 5 centred on y = 2 at x = 0.
    auto kernel = [&](double t, double x, double y) {
      if (gaussian) {
        const double sigma = 5, g = k.v * k.v / (4 * k.dx) + k.lambda;
        const double integral = TimeIntegral(t, [&](double tau) {
          const double a = sigma * sigma / 2 + tau * k.dy;
          return std::exp(-g * tau - x * x / (4 * k.dx * tau) - (y - 2) * (y - 2) / (4 * a)) / std::sqrt(a) /
                 std::pow(tau, 1.5);
        });
        return x * sigma * std::exp(x * k.v / (2 * k.dx)) / (2 * std::sqrt(2 * M_PI * k.dx)) * integral;
      }
      if (point) {
        x -= 3;
        y -= 2;
        const double rho = x * x / (4 * k.dx) + y * y / (4 * k.dy), h = k.v * k.v / (4 * k.dx) + k.lambda;
        const double integral = TimeIntegral(t, [&](double tau) { return std::exp(-rho / tau - h * tau) / tau; });
        return std::exp(x * k.v / (2 * k.dx)) * integral * 0.7 / (4 * M_PI * std::sqrt(k.dx * k.dy));
      }
      const double integral = TimeIntegral(t, [&](double tau) {
        const double a = std::exp(-std::pow(x - k.v * tau, 2) / (4 * k.dx * tau) - k.lambda * tau);
        const double w = 2 * std::sqrt(k.dy * tau);
        return a * (std::erf((5 - y) / w) - std::erf((-1 - y) / w)) / std::pow(tau, 1.5);
      });
      return x / (4 * std::sqrt(M_PI * k.dx)) * integral;
    };
    DriverState ds;
    TwoDimParams p{};
    Setup2D(s, p, false, 1);
    Compute2D(s, ds, p, false, 1);
    for (int t = 1; t <= 3; ++t)
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
          const double x = ds.GridX(i), y = ds.GridY(j), time = ds.GridT(t);
          EXPECT_NEAR(ds.Results2D(i, j, t), Stepped(time, [&](double tt) { return kernel(tt, x, y); }), 2e-6)
              << source << " at " << x << ", " << y << ", " << time;
        }
    EXPECT_NEAR(s.ModelData.ValueAtPoint, Stepped(30, [&](double tt) { return kernel(tt, 25, 6); }), 2e-6);
  }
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

// A draw number beyond the 16-bit range reaches the sample lookup as it is, in every dimension.
TEST(MonteCarloDraws, DrawNumbersBeyondSixteenBitsReachTheSamples) {
  const std::string marked = "Monte Carlo |50:2";
  for (const int32_t draw : {1, 32767, 32768, 40000, 70000}) {
    SCOPED_TRACE(draw);
    SetMonteCarloSampleLookup([draw](const ProgramState&, ModelKind, int variable, int seen) {
      EXPECT_EQ(variable, 2);
      EXPECT_EQ(seen, draw);
      return 0.5;
    });
    ProgramState one = OneDimensionalModel();
    one.ModelData.HalfLife = marked;
    OneDimParams p1;
    Setup1D(one, p1, true, draw);
    ProgramState two = TwoDimensionalModel("Finite", "Finite / Line");
    two.ModelData.HalfLife = marked;
    TwoDimParams p2{};
    Setup2D(two, p2, true, draw);
    ProgramState three = ThreeDimensionalModel("Infinite", "Finite / Patch");
    three.ModelData.HalfLife = marked;
    ThreeDimParams p3{};
    Setup3D(three, p3, true, draw);
    for (double halfLife : {p1.HalfLife, p2.HalfLife, p3.HalfLife}) EXPECT_GT(halfLife, 0.0);
  }
  SetMonteCarloSampleLookup({});
}

// A run is a Monte Carlo run when an input of the model's own layout holds a marker; a marker left
// in a field that the layout does not show makes no Monte Carlo run.
TEST(MonteCarloDraws, OnlyInputsOfTheLayoutMakeAMonteCarloRun) {
  struct Case {
    int dimension;
    const char* aquifer;
    const char* source;
    std::string ModelData::*field;
    bool monteCarlo;
  };
  const Case cases[] = {
      {1, "Semi-Infinite", "Dirichlet", &ModelData::Porosity, true},
      {1, "Semi-Infinite", "Dirichlet", &ModelData::DispersionY, false},
      {1, "Semi-Infinite", "Dirichlet", &ModelData::SourceWidth, false},
      {2, "Infinite", "Gaussian", &ModelData::SourceStdDev, true},
      {2, "Infinite", "Gaussian", &ModelData::InjectionRate, false},
      {2, "Infinite", "Gaussian", &ModelData::SourceWidth, false},
      {2, "Infinite", "Gaussian", &ModelData::SourceX, false},
      {2, "Infinite", "Finite / Line", &ModelData::SourceWidth, true},
      {2, "Infinite", "Finite / Line", &ModelData::SourceX, false},
      {2, "Infinite", "Continuous / Point", &ModelData::InjectionRate, true},
      {2, "Infinite", "Continuous / Point", &ModelData::SourceX, true},
      {2, "Finite", "Finite / Line", &ModelData::SourceX, true},
      {2, "Finite", "Finite / Line", &ModelData::DispersionZ, false},
      {3, "Infinite", "Finite / Patch", &ModelData::SourceHeight, true},
      {3, "Infinite", "Finite / Patch", &ModelData::InjectionRate, false},
      {3, "Infinite", "Continuous / Point", &ModelData::InjectionRate, true},
      {3, "Infinite", "Continuous / Point", &ModelData::SourceWidth, false},
      {3, "Infinite", "Continuous / Point", &ModelData::DispersionZ, true},
      {3, "Infinite", "Continuous / Point", &ModelData::SourceStdDev, false},
  };
  for (const Case& c : cases) {
    ProgramState s = c.dimension == 1   ? OneDimensionalModel(c.aquifer, c.source)
                     : c.dimension == 2 ? TwoDimensionalModel(c.aquifer, c.source)
                                        : ThreeDimensionalModel(c.aquifer, c.source);
    SCOPED_TRACE(s.ModelData.ModelName + " / " + c.aquifer + " / " + c.source);
    EXPECT_FALSE(UsesMonteCarlo(s));
    s.ModelData.*c.field = "Monte Carlo |1:1";
    EXPECT_EQ(UsesMonteCarlo(s), c.monteCarlo);
  }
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

TEST(Compute3D, GridMatchesIndependentSolutions) {
  for (const char* source : {"Finite / Patch", "Continuous / Point"}) {
    ProgramState s = ThreeDimensionalModel("Infinite", source);
    SetTransport(s);
    ModelData& m = s.ModelData;
    m.DispersionZ = "0.3";
    m.SourceZ = "4";
    m.SourceHeight = "2";
    m.InjectionRate = "0.7";
    m.ZRange = "2:6:2";
    testing::SetRanges(s);
    const Transport k = TransportOf(m);
    const bool point = std::string(source) == "Continuous / Point";
    // Patch 6 wide centred on y = 2 and 2 high centred on z = 4 on the plane x = 0; point source of
    // strength 0.7 at (3, 2, 4), in closed form.
    auto kernel = [&](double t, double x, double y, double z) {
      if (point) {
        x -= 3;
        y -= 2;
        z -= 4;
        const double u = std::sqrt(k.v * k.v + 4 * k.dx * k.lambda);
        const double r = std::sqrt(x * x + y * y * k.dx / k.dy + z * z * k.dx / k.dz), w = 2 * std::sqrt(k.dx * t);
        return 0.7 *
               (std::exp((x * k.v - r * u) / (2 * k.dx)) * std::erfc((r - u * t) / w) +
                std::exp((x * k.v + r * u) / (2 * k.dx)) * std::erfc((r + u * t) / w)) /
               (8 * M_PI * r * std::sqrt(k.dy * k.dz));
      }
      const double integral = TimeIntegral(t, [&](double tau) {
        const double a = std::exp(-std::pow(x - k.v * tau, 2) / (4 * k.dx * tau) - k.lambda * tau);
        const double wy = 2 * std::sqrt(k.dy * tau), wz = 2 * std::sqrt(k.dz * tau);
        return a * (std::erf((5 - y) / wy) - std::erf((-1 - y) / wy)) * (std::erf((5 - z) / wz) - std::erf((3 - z) / wz)) /
               std::pow(tau, 1.5);
      });
      return x / (8 * std::sqrt(M_PI * k.dx)) * integral;
    };
    DriverState ds;
    ThreeDimParams p{};
    Setup3D(s, p, false, 1);
    Compute3D(s, ds, p, false, 1);
    for (int t = 1; t <= 3; ++t)
      for (int l = 1; l <= 3; ++l)
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) {
            const double x = ds.GridX(i), y = ds.GridY(j), z = ds.GridZ(l), time = ds.GridT(t);
            const double expected = std::max(0.0, Stepped(time, [&](double tt) { return kernel(tt, x, y, z); }));
            EXPECT_NEAR(ds.Results3D(i, j, l, t), expected, 2e-6) << source << " at " << x << ", " << y << ", " << z
                                                                  << ", " << time;
          }
  }
}

// A regular run over a grid (the kernels' grid exports, in units side by side) gives at every point the
// value of a Monte Carlo draw at that point (the point exports, one point alone), for every 2-D and 3-D
// kind: across the source plane (upstream of it, on it and just downstream) and far downstream, at the
// source's edges, beside the plume and at the walls, with superposed source steps, on one thread and on
// eight.
TEST(GridRuns, EveryValueIsTheValueOfThePointAlone) {
  struct Case {
    int dimension;
    const char* aquifer;
    const char* source;
  };
  const Case cases[] = {{2, "Finite", "Finite / Line"},    {2, "Infinite", "Continuous / Point"},
                        {2, "Infinite", "Finite / Line"},  {2, "Infinite", "Gaussian"},
                        {3, "Finite", "Finite / Patch"},   {3, "Infinite", "Continuous / Point"},
                        {3, "Infinite", "Finite / Patch"}};
  double worst = 0.0;
  for (const Case& c : cases) {
    for (const char* xRange : {"-5:55:5", "0:0.2:0.05"}) {
      ProgramState s = c.dimension == 2 ? TwoDimensionalModel(c.aquifer, c.source)
                                        : ThreeDimensionalModel(c.aquifer, c.source);
      ModelData& m = s.ModelData;
      m.XRange = xRange;
      m.YRange = c.dimension == 2 ? "-20:20:2.5" : "-20:20:5";  // strip edges at -10 and 10, walls at -20 and 20
      m.ZRange = "1:9:1";                                        // patch edges at 3 and 7
      m.TimeRange = "10:40:15";
      SetSource(s, {{"10", "0"}, {"4", "15"}, {"6", "25"}});
      // The point source beside the nodes: at the source itself it has no finite value.
      if (std::string(c.source) == "Continuous / Point") m.SourceX = "0.01";
      testing::SetRanges(s);
      SCOPED_TRACE(::testing::Message() << c.aquifer << " / " << c.source << ", x " << xRange);
      // The point path: a Monte Carlo run of one draw, then a draw at each point.
      DriverState alone;
      if (c.dimension == 2) {
        TwoDimParams p{};
        Setup2D(s, p, true, 1);
        Compute2D(s, alone, p, true, 1);
      } else {
        ThreeDimParams p{};
        Setup3D(s, p, true, 1);
        Compute3D(s, alone, p, true, 1);
      }
      for (const char* threads : {"1", "8"}) {
        const frame::ThreadsForTest setting(threads);
        DriverState ds;
        if (c.dimension == 2) {
          TwoDimParams p{};
          Setup2D(s, p, false, 1);
          Compute2D(s, ds, p, false, 1);
        } else {
          ThreeDimParams p{};
          Setup3D(s, p, false, 1);
          Compute3D(s, ds, p, false, 1);
        }
        const int nz = c.dimension == 2 ? 1 : m.ZCount;
        int compared = 0;
        for (int k = 1; k <= m.TCount; ++k)
          for (int l = 1; l <= nz; ++l)
            for (int i = 1; i <= m.XCount; ++i)
              for (int j = 1; j <= m.YCount; ++j) {
                alone.GridX(1) = ds.GridX(i);
                alone.GridY(1) = ds.GridY(j);
                alone.GridT(1) = ds.GridT(k);
                double grid, point;
                if (c.dimension == 2) {
                  grid = ds.Results2D(i, j, k);
                  point = Draw2D(s, alone, false, 1);
                } else {
                  alone.GridZ(1) = ds.GridZ(l);
                  grid = ds.Results3D(i, j, l, k);
                  point = Draw3D(s, alone, false, 1);
                }
                const double difference = grid == point ? 0.0 : std::fabs(grid - point) / std::fabs(point);
                worst = std::max(worst, difference);
                EXPECT_LE(difference, 1e-12) << threads << " threads at x " << ds.GridX(i) << " y " << ds.GridY(j)
                                             << " z " << (c.dimension == 2 ? 0.0 : ds.GridZ(l)) << " t "
                                             << ds.GridT(k) << ": grid " << grid << " point " << point;
                ++compared;
              }
        EXPECT_EQ(compared, m.XCount * m.YCount * nz * m.TCount);
        EXPECT_GT(m.XCount * m.YCount, 20);
      }
    }
  }
  std::printf("worst relative difference of a grid run from the point path: %.3g\n", worst);
}

TEST(Compute3D, StopInTheMiddleLeavesLaterLayersZero) {
  // The serial run (Threads=1) stops before the point after the one whose progress asked for it.
  const frame::ThreadsForTest serial("1");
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
