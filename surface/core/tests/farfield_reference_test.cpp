// The far-field models against evaluations made here without the kernel's formulas: the estuary by
// a finite-difference solution of its boundary-value problem, the significant transverse source by
// the method of images, the oceans by quadrature, the river types by the exact erfc and the lakes
// by integrating their balance. Each over a table of inputs with wide sources, long estuaries and
// zero decay. The test binary links lakriv, whose series erf takes the place of the C library's:
// the references use std::erfc, which is not replaced.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "kernels/lakriv/lakriv.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/farfield.h"

namespace surface {
namespace {

class FarFieldReference : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    for (int m = 0; m < 6; ++m) {
      ResetFarFieldModel(FarModelKey(static_cast<FarModel>(m)));
      FarField(static_cast<FarModel>(m)).Results = {};
      FarField(static_cast<FarModel>(m)).Option = 0;
    }
  }
  platform::testing::ScriptedMessages messages_;
};

// Steady estuary E·C'' - U·C' - K·C = 0 on [0, X], C(0) = 0, the outfall load W·U/Q as a point
// source at L, far end open (C' = r·C with the decaying root r). Central differences on n cells,
// Thomas algorithm in long double; two grids extrapolated (the scheme is second order).
double EstuaryByDifferences(double co, double qo, double k, double u, double e, double q, double l,
                            double x) {
  const double end = std::max(x, l) + 40.0 * e / u + l;
  auto solve = [&](int perOutfall) {
    const long double r = (u - std::sqrt(static_cast<long double>(u) * u + 4.0L * k * e)) / (2.0L * e);
    const long double h = static_cast<long double>(l) / perOutfall;  // the outfall on a node
    const int source = perOutfall;
    const int n = static_cast<int>(std::ceil(end / h));
    std::vector<long double> a(n + 1), b(n + 1), c(n + 1), d(n + 1, 0.0L);
    for (int i = 1; i <= n; ++i) {
      a[i] = e / (h * h) + u / (2 * h);
      b[i] = -2 * e / (h * h) - k;
      c[i] = e / (h * h) - u / (2 * h);
    }
    d[source] = -(co * qo * u / q) / h;
    // Ghost node at n + 1: C(n+1) = C(n-1) + 2·h·r·C(n).
    a[n] += c[n];
    b[n] += c[n] * 2 * h * r;
    c[n] = 0;
    // C(0) = 0: row 1 has no left neighbour.
    std::vector<long double> cp(n + 1), dp(n + 1), s(n + 1);
    cp[1] = c[1] / b[1];
    dp[1] = d[1] / b[1];
    for (int i = 2; i <= n; ++i) {
      const long double m = b[i] - a[i] * cp[i - 1];
      cp[i] = c[i] / m;
      dp[i] = (d[i] - a[i] * dp[i - 1]) / m;
    }
    s[n] = dp[n];
    for (int i = n - 1; i >= 1; --i) s[i] = dp[i] - cp[i] * s[i + 1];
    // Linear interpolation at x is exact enough on the fine grid when x is a node.
    const long double at = x / h;
    const int i = static_cast<int>(std::floor(at));
    const long double f = at - i;
    auto value = [&](int j) { return j <= 0 ? 0.0L : s[static_cast<size_t>(std::min(j, n))]; };
    return static_cast<double>((1 - f) * value(i) + f * value(i + 1));
  };
  const int perOutfall = std::max(8, static_cast<int>(std::ceil(l / (end / (1 << 17)))));
  return (4 * solve(2 * perOutfall) - solve(perOutfall)) / 3;
}

TEST_F(FarFieldReference, EstuaryAgainstItsBoundaryValueProblem) {
  struct Case {
    double co, qo, k, u, e, q, l, x;
  } cases[] = {
      {2, 0.5, 1e-5, 0.1, 30, 20, 1000, 1000},     // at the outfall
      {2, 0.5, 1e-5, 0.1, 30, 20, 1000, 2000},     // the case whose value rose with x
      {2, 0.5, 1e-5, 0.1, 30, 20, 1000, 3000},
      {2, 0.5, 1e-5, 0.1, 30, 20, 1000, 30000},    // far downstream
      {2, 0.5, 1e-5, 0.1, 30, 20, 1000, 400},      // between the head and the outfall
      {10, 2, 1e-6, 0.05, 50, 20, 200, 2200},      // Qo/QR 0.1, outfall close to the head
      {5, 0.2, 0, 0.05, 50, 40, 10000, 13000},     // no decay: flat downstream
      {5, 0.2, 0, 0.05, 50, 40, 10000, 60000},
      {1, 1, 1e-4, 0.02, 200, 100, 50000, 120000},  // long estuary
  };
  for (const Case& c : cases) {
    const EstuaryParams p{c.co, c.qo, c.k, c.u, c.e, c.x, c.q, c.l};
    const double expected = EstuaryByDifferences(c.co, c.qo, c.k, c.u, c.e, c.q, c.l, c.x);
    EXPECT_NEAR(rEstuary(&p), expected, 2e-6 * expected) << c.x << " " << c.l;
    // Nothing downstream exceeds the outfall's mixed concentration.
    EXPECT_LE(rEstuary(&p), c.co * c.qo / c.q);
  }
  // The Monte Carlo and regular runs use it through the window's data: the run and its text.
  FarField(FarModel::Estuary).Inputs = {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"};
  ASSERT_TRUE(CalculateFarField(FarModel::Estuary, false));
  const FarFieldResultArray& r = FarField(FarModel::Estuary).Results;
  ASSERT_EQ(r.Upper1, 3);
  for (int i = 1; i <= 3; ++i) {
    const double expected = EstuaryByDifferences(2, 0.5, 1e-5, 0.1, 30, 20, 1000, 1000.0 * i);
    EXPECT_NEAR(r(i), expected, 2e-6 * expected) << i;
  }
  EXPECT_GT(r(1), r(2));
  EXPECT_GT(r(2), r(3));
}

// A band 0..y2 of the effluent between reflecting banks 0 and W by its images: the band and its
// mirror, repeated with period 2W, each spreading as a Gaussian of variance 2·Dy·x/V.
double BandByImages(double co, double qo, double lambda, double v, double dy, double x, double h, double w,
                    double y, double y2) {
  const double sigma = std::sqrt(4 * dy * x / v);
  const double inside = co * qo / (v * h * y2);
  const int images = 20 + static_cast<int>(10 * sigma / w);
  double sum = 0;
  for (int k = -images; k <= images; ++k) {
    const double centre = 2.0 * k * w;
    sum += std::erfc((centre - y2 - y) / sigma) - std::erfc((centre + y2 - y) / sigma);
  }
  return inside / 2 * sum * std::exp(-lambda * x / v);
}

TEST_F(FarFieldReference, SignificantTransverseSourceAgainstImages) {
  struct Case {
    double w, y2, x, y;
  } cases[] = {
      {40, 10, 300, 0},   {40, 10, 300, 5},    {40, 10, 300, 9.9}, {40, 10, 300, 30},  // close to the source
      {40, 10, 300, 10},  {40, 10, 300, 20},   {40, 10, 300, 40},                       // beyond the band, to W
      {40, 10, 5, 2},     {40, 10, 0.5, 9},                                          // very close
      {40, 38, 300, 20},  {40, 40, 300, 7},                                          // wide sources
      {40, 10, 1e6, 25},  {100, 2, 5e4, 80},                                         // towards full mixing
  };
  FarTransverseParams p;
  p.InitialConcentration = 2;
  p.EffluentFlowRate = 0.5;
  p.AmbientVelocity = 0.4;
  p.TransverseDiffusion = 0.02;
  p.RiverDepth = 1.5;
  p.SignificantSource = 1;
  for (double lambda : {0.0, 1e-5}) {
    p.Decay = lambda;
    for (const Case& c : cases) {
      p.RiverWidth = c.w, p.LateralDistance = c.y2, p.X = c.x, p.Y = c.y;
      const double expected = BandByImages(2, 0.5, lambda, 0.4, 0.02, c.x, 1.5, c.w, c.y, c.y2);
      EXPECT_NEAR(TransverseMixing(p), expected, 1e-12 * (2 * 0.5 / (0.4 * 1.5 * c.y2))) << c.x << " " << c.y;
      EXPECT_GE(TransverseMixing(p), 0) << c.x << " " << c.y;
    }
  }
  // Far downstream: fully mixed, Co·Qo/(V·H·W).
  p.Decay = 0, p.RiverWidth = 40, p.LateralDistance = 10, p.X = 1e7, p.Y = 3;
  EXPECT_NEAR(TransverseMixing(p), 2 * 0.5 / (0.4 * 1.5 * 40), 1e-15);
  p.RiverWidth = 0;
  EXPECT_THROW(TransverseMixing(p), frame::RuntimeError);
}

TEST_F(FarFieldReference, OceanPlumeAgainstTheExactErrorFunction) {
  struct Case {
    double b, x, y, lambda;
  } cases[] = {{50, 2000, 10, 1e-5}, {50, 2000, -60, 0},  {2000, 500, 0, 0},      // wide outfall
               {2000, 500, 990, 1e-6}, {5, 50000, 300, 1e-5}, {50, 0.01, 0, 0}};
  for (const Case& c : cases) {
    const OceanParams p{100, 0.5, c.lambda, 0.1, 30, c.b, c.x, c.y};
    const double a = std::sqrt(0.1 / 0.5 / c.x) / 2;
    const double expected = 50 * std::exp(-c.lambda * c.x / 30 / 0.1) *
                            (std::erfc(a * (c.y - c.b / 2)) - std::erfc(a * (c.y + c.b / 2)));
    FarField(FarModel::Oceans).Inputs = {"100", "0.5", frame::Str(c.lambda), "0.1", "30", frame::Str(c.b),
                                         frame::Str(c.x), frame::Str(c.y)};
    ASSERT_TRUE(CalculateFarField(FarModel::Oceans, false));
    EXPECT_NEAR(FarField(FarModel::Oceans).Results(1, 1), expected, 1e-12 * 100) << c.b << " " << c.x;
    EXPECT_NEAR(rOceans(&p), expected, 1e-12 * 100);
  }
}

TEST_F(FarFieldReference, RiverReleasesAgainstTheExactErrorFunction) {
  // Γ = √(1 + 4λDx/U²); type 0 steady, 1 instantaneous, 2/3 continuous with the exact erfc (x·U/Dx
  // stays small here, so the plain exp·erfc product of the reference neither overflows nor underflows).
  const double co = 2, qo = 0.3, mo = 50, u = 0.5, dx = 20, depth = 2, width = 30;
  for (double lambda : {0.0, 1e-5}) {
    const double g = std::sqrt(1 + 4 * lambda * dx / (u * u));
    auto e = [&](double x, double s, double sign) { return std::erfc((x + sign * g * u * s) / (2 * std::sqrt(dx * s))); };
    auto continuous = [&](double x, double t) {
      return 0.5 * co * (e(x, t, -1) * std::exp(x * u * (1 - g) / (2 * dx)) + e(x, t, 1) * std::exp(x * u * (1 + g) / (2 * dx)));
    };
    for (double x : {0.0, 500.0, 1500.0}) {
      RiverMixingParams p{co, qo, mo, 0, lambda, u, dx, x, depth, width, 0};
      EXPECT_NEAR(rLongitudinalAdvection(&p), co * qo / (width * depth * u) / g * std::exp(u * x * (1 - g) / (2 * dx)),
                  1e-14);
      for (double t : {600.0, 3600.0, 7200.0}) {
        p.Time = t;
        p.ReleaseType = 1;
        const double puff = mo / (std::sqrt(4 * M_PI * dx * t) * width * depth) *
                            std::exp(-(x - u * t) * (x - u * t) / (4 * dx * t) - lambda * t);
        EXPECT_NEAR(rLongitudinalAdvection(&p), puff, 1e-9 * puff + 1e-300);
        p.ReleaseType = 2;
        const double infinite = continuous(x, t);
        EXPECT_NEAR(rLongitudinalAdvection(&p), infinite, 1e-12 * infinite + 1e-15) << x << " " << t;
        p.ReleaseType = 3;
        p.DepthOrDuration = 1800;
        const double finite = t > 1800 ? infinite - continuous(x, t - 1800) : infinite;
        EXPECT_NEAR(rLongitudinalAdvection(&p), finite, 1e-12 * std::fabs(infinite) + 1e-15) << x << " " << t;
        p.DepthOrDuration = depth;
      }
    }
  }
}

TEST_F(FarFieldReference, EstuaryCarriesDownstreamWhatEscapesTheHead) {
  // The head holds C = 0, so part of the release disperses out upstream: without decay the flux
  // carried downstream is QR·C = (1 - exp(-Vf·L/DT))·Co·Qo, the same at every x beyond the outfall.
  const double co = 5, qo = 2, vf = 0.02, dt = 200, qr = 100, l = 500;
  const double carried = -std::expm1(-vf * l / dt) * co * qo;
  EXPECT_NEAR(carried, 0.48770575499286, 1e-13);
  for (double x : {500.0, 800.0, 5000.0}) {
    EstuaryParams p{co, qo, 0, vf, dt, x, qr, l};
    EXPECT_NEAR(qr * rEstuary(&p), carried, 1e-13 * carried) << x;
  }
}

TEST_F(FarFieldReference, SmallLakeAgainstItsBalance) {
  // V dC/dt = qo·Co - (q + V·λ)·C from C = 0, by fourth-order Runge-Kutta.
  for (double lambda : {0.0, 0.01}) {
    const double co = 5, qo = 100, q = 80, v = 1e5;
    FarField(FarModel::SmallLakes).Inputs = {"5", "100", frame::Str(lambda), "80", "1e5", "0:300:100"};
    ASSERT_TRUE(CalculateFarField(FarModel::SmallLakes, false));
    auto rate = [&](double c) { return (qo * co - (q + v * lambda) * c) / v; };
    double c = 0;
    const double h = 0.01;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_NEAR(FarField(FarModel::SmallLakes).Results(i), c, 1e-10 * (c + 1e-3)) << i;
      for (int step = 0; step < 10000; ++step) {
        const double k1 = rate(c), k2 = rate(c + h / 2 * k1), k3 = rate(c + h / 2 * k2), k4 = rate(c + h * k3);
        c += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
      }
    }
  }
  // Early times, (q/V + λ)·t far below 1, where 1 - e^(-x) must not cancel: 40-digit values.
  struct Early {
    const char* inputs[6];  // Co, qo, λ, q, V, time
    double expected;
  } early[] = {
      {{"1", "1000", "0", "1e-3", "1e7", "1e-3"}, 9.9999999999995002082e-8},
      {{"30.66", "1.0656", "0", "1.383e-3", "6.965e6", "2.99e-3"}, 1.4025437909543576779e-8},
      {{"3", "200", "0", "500", "1e5", "1e-3"}, 5.9999850000250000936e-6},
  };
  for (const Early& e : early) {
    FarField(FarModel::SmallLakes).Inputs = std::vector<std::string>(std::begin(e.inputs), std::end(e.inputs));
    ASSERT_TRUE(CalculateFarField(FarModel::SmallLakes, false));
    EXPECT_NEAR(frame::Val(FarField(FarModel::SmallLakes).ResultKind), e.expected, 1e-12 * e.expected) << e.inputs[0];
  }
}

}  // namespace
}  // namespace surface
