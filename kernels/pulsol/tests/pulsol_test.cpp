#include "pulsol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../testsupport/kernel_test_support.h"
#include "../../common/adaptive_gauss.h"
#include "../../testsupport/quadrature.h"
#include "tests/support/bounded_call.h"

extern "C" void pulsol_raw_evaluate(float results[8], float grid[9]);

namespace {

constexpr double kPi = 3.14159265358979323846;

TimeVaryingParams baseRecord(int32_t law = 3) {
  TimeVaryingParams p{};
  p.SourceType = 2;
  p.SourceMagnitude = 5.0f;
  p.DispersionLaw = law;
  p.Retardation = 2.0f;
  p.VelocityX = 1.0f;
  p.VelocityY = 0.2f;
  p.DecayCoefficient = 0.01f;
  p.DispersionRatio = 1.5f;
  p.MaximumDispersivity = 0.8f;
  p.MolecularDiffusion = 0.05f;
  p.MeanTravelTime = 10.0f;
  return p;
}

// Dispersion coefficient D(tau) of each law, in double precision.
double dispersion(const TimeVaryingParams& p, double tau) {
  const double am = p.MaximumDispersivity, ds = p.MolecularDiffusion, tm = p.MeanTravelTime;
  switch (p.DispersionLaw) {
    case 1: return am + ds;
    case 2: return am * tau / tm + ds;
    case 3: return am * tau / (tau + tm) + ds;
    default: return am * (1.0 - std::exp(-tau / tm)) + ds;
  }
}

double simpson(const std::function<double(double)>& f, double a, double b, double fa, double fm, double fb,
               double whole, double tol, int depth) {
  const double m = 0.5 * (a + b), lm = 0.5 * (a + m), rm = 0.5 * (m + b);
  const double flm = f(lm), frm = f(rm);
  const double left = (m - a) / 6.0 * (fa + 4.0 * flm + fm);
  const double right = (b - m) / 6.0 * (fm + 4.0 * frm + fb);
  const double delta = left + right - whole;
  if (depth <= 0 || std::fabs(delta) <= 15.0 * tol) return left + right + delta / 15.0;
  return simpson(f, a, m, fa, flm, fm, left, 0.5 * tol, depth - 1) +
         simpson(f, m, b, fm, frm, fb, right, 0.5 * tol, depth - 1);
}

// Adaptive Simpson on 64 equal panels, so that narrow peaks are not stepped over.
double integrate(const std::function<double(double)>& f, double a, double b, double tol = 1e-13) {
  const int panels = 64;
  const double h = (b - a) / panels;
  double total = 0.0;
  for (int i = 0; i < panels; ++i) {
    const double lo = a + i * h, hi = lo + h, mid = 0.5 * (lo + hi);
    const double flo = f(lo), fmid = f(mid), fhi = f(hi);
    total += simpson(f, lo, hi, flo, fmid, fhi, h / 6.0 * (flo + 4.0 * fmid + fhi), tol / panels, 40);
  }
  return total;
}

double integratedDispersion(const TimeVaryingParams& p, double t) {
  return integrate([&](double tau) { return dispersion(p, tau); }, 0.0, t) / p.Retardation;
}

// Point-source Green's function in double precision, A the dispersion integrated over the travel time.
double pointKernel(const TimeVaryingParams& p, double elapsed, double x, double y, double a) {
  if (a <= 0.0) return 0.0;
  const double dx = x - elapsed * p.VelocityX / p.Retardation;
  const double dy = y * p.DispersionRatio - elapsed * p.VelocityY / p.Retardation;
  return std::exp(-p.DecayCoefficient * elapsed - (dx * dx + dy * dy) / (4.0 * a)) / a;
}

double lineKernel(const TimeVaryingParams& p, double elapsed, double x, double a) {
  if (a <= 0.0) return 0.0;
  const double dx = x - elapsed * p.VelocityX / p.Retardation;
  return std::exp(-p.DecayCoefficient * elapsed - dx * dx / (4.0 * a)) / std::sqrt(a);
}

void expectRelativeNear(double expected, double actual, double tolerance) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << "expected " << expected;
}

TEST(PulsolRecord, RawBytesAtTheOffsetsGiveTheStructResults) {
  float raw[8];
  float rawGrid[9];
  pulsol_raw_evaluate(raw, rawGrid);

  TimeVaryingParams p = baseRecord(3);
  p.XStart = -5.0f; p.XEnd = 5.0f; p.XStep = 5.0f; p.XCount = 3;
  p.YStart = -2.0f; p.YEnd = 2.0f; p.YStep = 2.0f; p.YCount = 3;
  p.TStart = 1.0f; p.TEnd = 21.0f; p.TStep = 10.0f; p.TCount = 3;
  const float a = alpha_t(&p, 20.0f);
  EXPECT_EQ(raw[0], a);
  EXPECT_EQ(raw[1], point_instan_injection(&p, 20.0f, 6.0f, 1.0f, a, 3.0f));
  EXPECT_EQ(raw[2], point_initial_concentration(&p, 20.0f, 6.0f, 1.0f, a, 3.0f));
  EXPECT_EQ(raw[3], point_contin_injection(&p, 20.0f, 6.0f, 1.0f, a, 3.0f, 0.2f, 100));
  EXPECT_EQ(raw[4], line_instan_injection(&p, 20.0f, 6.0f, a, 3.0f));
  EXPECT_EQ(raw[5], line_initial_concentration(&p, 20.0f, 6.0f, a, 3.0f));
  EXPECT_EQ(raw[6], line_contin_injection(&p, 20.0f, 6.0f, a, 3.0f, 0.2f, 100));
  EXPECT_EQ(raw[7], 1.0f);
  const float expectedGrid[9] = {1, 11, 21, -5, 0, 5, -2, 0, 2};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(rawGrid[i], expectedGrid[i]) << i;
}

TEST(PulsolAlpha, IsZeroAtTimeZeroForEveryLaw) {
  for (int32_t law = 1; law <= 4; ++law) {
    const TimeVaryingParams p = baseRecord(law);
    EXPECT_EQ(alpha_t(&p, 0.0f), 0.0f) << "law " << law;
  }
}

TEST(PulsolAlpha, MatchesQuadratureOfTheDispersionCoefficient) {
  for (int32_t law = 1; law <= 4; ++law) {
    const TimeVaryingParams p = baseRecord(law);
    for (float t : {5.0f, 10.0f, 37.5f, 200.0f}) {
      SCOPED_TRACE("law " + std::to_string(law) + " t " + std::to_string(t));
      expectRelativeNear(integratedDispersion(p, t), alpha_t(&p, t), 1e-5);
    }
  }
}

// For t ≪ Tm the asymptotic and exponential laws' forms cancel (t − Tm·ln(1 + t/Tm), t + Tm·(e^(−t/Tm) − 1)):
// A(t) holds to single precision there too, against the series of the integral.
TEST(PulsolAlpha, HoldsForTimesFarBelowTheTravelTime) {
  for (int32_t law : {3, 4}) {
    TimeVaryingParams p = baseRecord(law);
    p.MolecularDiffusion = 0.0f;
    p.MeanTravelTime = 5669.8f;
    for (double ratio : {8e-4, 4.8e-4, 1e-2, 1e-6, 0.3}) {
      const float t = static_cast<float>(ratio * p.MeanTravelTime);
      const double x = static_cast<double>(t) / p.MeanTravelTime, am = p.MaximumDispersivity;
      // ∫₀ᵗ αm·τ/(τ + Tm) = αm·Tm·(x − ln(1 + x)) and ∫₀ᵗ αm·(1 − e^(−τ/Tm)) = αm·Tm·(x − 1 + e^(−x)) as
      // power series in x = t/Tm.
      double series = 0.0;
      for (int k = 2; k < 40; ++k) series += std::pow(-x, k) / (law == 3 ? k : std::tgamma(k + 1.0));
      const double expected = am * p.MeanTravelTime * series / p.Retardation;
      SCOPED_TRACE("law " + std::to_string(law) + " t/Tm " + std::to_string(ratio));
      expectRelativeNear(expected, alpha_t(&p, t), 2e-7);
    }
  }
}

TEST(PulsolAlpha, UnknownLawGivesRejectionValue) {
  for (int32_t law : {0, 5, -1}) {
    const TimeVaryingParams p = baseRecord(law);
    EXPECT_EQ(alpha_t(&p, 10.0f), -1.0f) << law;
  }
}

TEST(PulsolGrid, FillsStartPlusMultiplesOfStepAndIgnoresTheEnds) {
  TimeVaryingParams p = baseRecord();
  p.TStart = 0.5f; p.TStep = 0.25f; p.TCount = 4; p.TEnd = -99.0f;
  p.XStart = -10.0f; p.XStep = 2.5f; p.XCount = 3; p.XEnd = 1e9f;
  p.YStart = 3.0f; p.YStep = -1.0f; p.YCount = 2; p.YEnd = 0.0f;
  float times[6], xs[6], ys[6];
  for (float* a : {times, xs, ys}) std::fill(a, a + 6, 777.0f);
  EXPECT_EQ(initialize_t_x_y(&p, times, xs, ys), &p);
  const std::vector<float> t(times, times + 6), x(xs, xs + 6), y(ys, ys + 6);
  EXPECT_EQ(t, (std::vector<float>{0.5f, 0.75f, 1.0f, 1.25f, 777.0f, 777.0f}));
  EXPECT_EQ(x, (std::vector<float>{-10.0f, -7.5f, -5.0f, 777.0f, 777.0f, 777.0f}));
  EXPECT_EQ(y, (std::vector<float>{3.0f, 2.0f, 777.0f, 777.0f, 777.0f, 777.0f}));

  p.TCount = 1; p.XCount = 0; p.YCount = 0;
  std::fill(times, times + 6, 777.0f);
  std::fill(xs, xs + 6, 777.0f);
  initialize_t_x_y(&p, times, xs, ys);
  EXPECT_EQ(times[0], 0.5f);
  EXPECT_EQ(times[1], 777.0f);
  EXPECT_EQ(xs[0], 777.0f);
}

TEST(PulsolInstantaneous, PointMatchesDoubleFormulaAndInitialDistributionIsIdentical) {
  const TimeVaryingParams p = baseRecord(4);
  const float t = 20.0f;
  const float a = alpha_t(&p, t);
  for (auto xy : {std::pair<float, float>{10.0f, 1.3333f}, {0.0f, 0.0f}, {14.0f, -2.0f}, {4.0f, 4.0f}}) {
    const float c = point_instan_injection(&p, t, xy.first, xy.second, a, 2.5f);
    expectRelativeNear(2.5 * pointKernel(p, t, xy.first, xy.second, a), c, 1e-5);
    EXPECT_EQ(c, point_initial_concentration(&p, t, xy.first, xy.second, a, 2.5f));
  }
}

TEST(PulsolInstantaneous, PointConservesDecayedMassAroundTheMovingCentre) {
  const TimeVaryingParams p = baseRecord(3);
  const float t = 20.0f, m = 3.0f;
  const float a = alpha_t(&p, t);
  const double cx = t * p.VelocityX / p.Retardation;                        // 10
  const double cy = t * p.VelocityY / p.Retardation / p.DispersionRatio;    // 1.333
  double mass = 0.0, momentX = 0.0, momentY = 0.0;
  const double h = 0.05;
  for (double x = cx - 30.0; x <= cx + 30.0; x += h) {
    for (double y = cy - 20.0; y <= cy + 20.0; y += h) {
      const double c = point_instan_injection(&p, t, float(x), float(y), a, m);
      mass += c;
      momentX += c * float(x);
      momentY += c * float(y);
    }
  }
  mass *= h * h;
  const double expectedMass = m * 4.0 * kPi * std::exp(-p.DecayCoefficient * t) / p.DispersionRatio;
  expectRelativeNear(expectedMass, mass, 1e-4);
  EXPECT_NEAR(momentX * h * h / mass, cx, 1e-3);
  EXPECT_NEAR(momentY * h * h / mass, cy, 1e-3);
  // At the centre the exponent is the decay alone.
  const float centre = point_instan_injection(&p, t, float(cx), float(cy), a, m);
  expectRelativeNear(std::exp(-p.DecayCoefficient * t) * m / a, centre, 2e-6);
}

TEST(PulsolInstantaneous, SourcePointWithoutFlowIsDecayTimesFactorOverA) {
  TimeVaryingParams p = baseRecord(1);
  p.VelocityX = 0.0f;
  p.VelocityY = 0.0f;
  const float t = 8.0f, a = alpha_t(&p, t);
  EXPECT_FLOAT_EQ(point_instan_injection(&p, t, 0.0f, 0.0f, a, 4.0f), std::exp(-0.08f) * (4.0f / a));
  EXPECT_FLOAT_EQ(line_instan_injection(&p, t, 0.0f, a, 4.0f), std::exp(-0.08f) * (4.0f / std::sqrt(a)));
  // Without flow the plume is symmetric about the source.
  EXPECT_EQ(point_instan_injection(&p, t, 1.5f, -2.0f, a, 4.0f), point_instan_injection(&p, t, -1.5f, 2.0f, a, 4.0f));
  EXPECT_EQ(line_instan_injection(&p, t, -3.0f, a, 4.0f), line_instan_injection(&p, t, 3.0f, a, 4.0f));
}

TEST(PulsolInstantaneous, LineMatchesDoubleFormulaAndConservesMass) {
  const TimeVaryingParams p = baseRecord(2);
  const float t = 15.0f, m = 2.0f;
  const float a = alpha_t(&p, t);
  for (float x : {7.5f, 0.0f, 12.0f, -3.0f}) {
    const float c = line_instan_injection(&p, t, x, a, m);
    expectRelativeNear(m * lineKernel(p, t, x, a), c, 1e-5);
    EXPECT_EQ(c, line_initial_concentration(&p, t, x, a, m));
  }
  double mass = 0.0;
  const double h = 0.01;
  for (double x = 7.5 - 40.0; x <= 7.5 + 40.0; x += h) mass += line_instan_injection(&p, t, float(x), a, m);
  expectRelativeNear(m * std::sqrt(4.0 * kPi) * std::exp(-p.DecayCoefficient * t), mass * h, 1e-4);
}

struct ContinuousCase {
  int32_t law;
  float t, x, y;
};

const ContinuousCase kContinuousCases[] = {
    {1, 20.0f, 6.0f, 1.0f}, {2, 20.0f, 12.0f, -1.0f}, {3, 30.0f, 3.0f, 2.0f},
    {4, 20.0f, 9.0f, 0.5f}, {3, 5.0f, 4.0f, 0.0f},    {2, 50.0f, -2.0f, 1.0f},
};

// The continuous point source is the instantaneous one integrated over the release time.
TEST(PulsolContinuous, PointAgreesWithTheReleaseTimeIntegral) {
  const float m = 1.7f;
  for (const auto& k : kContinuousCases) {
    const TimeVaryingParams p = baseRecord(k.law);
    SCOPED_TRACE("law " + std::to_string(k.law) + " t " + std::to_string(k.t) + " x " + std::to_string(k.x));
    const double aT = integratedDispersion(p, k.t);
    const double exact = m * integrate(
        [&](double tau) { return pointKernel(p, k.t - tau, k.x, k.y, aT - integratedDispersion(p, tau)); }, 0.0, k.t,
        1e-12);
    const float a = alpha_t(&p, k.t);
    // Fine release steps: quadrature error below single-precision noise.
    expectRelativeNear(exact, point_contin_injection(&p, k.t, k.x, k.y, a, m, k.t / 2000.0f, 2000), 2e-5);
    // The callers' 100 steps.
    expectRelativeNear(exact, point_contin_injection(&p, k.t, k.x, k.y, a, m, k.t / 100.0f, 100), 1e-4);
  }
}

// Near the source the integrand's peak over the release time lies within the last of the callers' 100
// steps, which alone would miss half the value at a tenth of a unit from the source; the value there is
// as close to the integral as far from it.
TEST(PulsolContinuous, PointNearTheSourceAgreesWithTheReleaseTimeIntegral) {
  const float m = 1.7f;
  const struct {
    int32_t law;
    float t, x, y;
  } cases[] = {{1, 20.0f, 0.1f, 0.0f},  {1, 20.0f, 0.01f, 0.01f}, {2, 20.0f, 0.0f, 0.05f},
               {3, 30.0f, -0.02f, 0.0f}, {4, 20.0f, 0.5f, 0.2f},  {2, 50.0f, 0.001f, 0.0f}};
  for (const auto& k : cases) {
    const TimeVaryingParams p = baseRecord(k.law);
    SCOPED_TRACE("law " + std::to_string(k.law) + " x " + std::to_string(k.x) + " y " + std::to_string(k.y));
    const double aT = integratedDispersion(p, k.t);
    // Over the release age Δ = t − τ in ln Δ, so that the peak at small Δ is resolved.
    const double exact = m * integrate(
                                 [&](double logAge) {
                                   const double age = std::exp(logAge);
                                   // The dispersion of the last Δ; for a tiny Δ by the mid-point rule, which
                                   // the difference of two A values would lose to cancellation.
                                   const double spread = age < 1e-6 * k.t
                                                             ? age * dispersion(p, k.t - age / 2) / p.Retardation
                                                             : aT - integratedDispersion(p, k.t - age);
                                   return age * pointKernel(p, age, k.x, k.y, spread);
                                 },
                                 std::log(1e-14 * k.t), std::log(k.t), 1e-9);
    const float a = alpha_t(&p, k.t);
    expectRelativeNear(exact, point_contin_injection(&p, k.t, k.x, k.y, a, m, k.t / 100.0f, 100), 1e-4);
  }
}

// The continuous line source is the instantaneous one integrated over the release time, to single
// precision whatever the release steps, also near the line, where the peak over the release age lies
// within the last of the callers' steps.
TEST(PulsolContinuous, LineAgreesWithTheReleaseTimeIntegral) {
  const float m = 0.9f;
  struct LineCase {
    TimeVaryingParams p;
    float t, x;
  };
  std::vector<LineCase> cases;
  for (const auto& k : kContinuousCases) cases.push_back({baseRecord(k.law), k.t, k.x});
  for (const auto& k : {std::pair{1, 0.01f}, {2, 0.1f}, {3, -0.05f}, {4, 0.002f}}) cases.push_back({baseRecord(k.first), 20.0f, k.second});
  TimeVaryingParams reported = baseRecord(4);  // a reported case: 1.7e-6 from the mid-point rule, 3304.77 true
  reported.Retardation = 11.56f;
  reported.VelocityX = 0.0124f;
  reported.MaximumDispersivity = 3.49e-5f;
  reported.MolecularDiffusion = 1.68e-7f;
  reported.MeanTravelTime = 35.97f;
  reported.DecayCoefficient = 0.0f;
  cases.push_back({reported, 59777.0f, 0.03125f});
  for (const LineCase& k : cases) {
    const TimeVaryingParams& p = k.p;
    SCOPED_TRACE("law " + std::to_string(p.DispersionLaw) + " t " + std::to_string(k.t) + " x " + std::to_string(k.x));
    // The dispersion of the last Δ from the integrals of the laws in long double, by the mid-point rule
    // for a tiny Δ.
    auto lastSpread = [&](double age) {
      if (age < 1e-6 * k.t) return age * dispersion(p, k.t - age / 2) / p.Retardation;
      const long double am = p.MaximumDispersivity, ds = p.MolecularDiffusion, tm = p.MeanTravelTime;
      const long double t = k.t, d = age, start = t - d;
      long double value = d * ds;
      switch (p.DispersionLaw) {
        case 1: value += d * am; break;
        case 2: value += am * d * (t + start) / (2 * tm); break;
        case 3: value += am * (d - tm * std::log((t + tm) / (start + tm))); break;
        default: value += am * (d - tm * (std::exp(-start / tm) - std::exp(-t / tm))); break;
      }
      return static_cast<double>(value / p.Retardation);
    };
    // Over the release age Δ in ln Δ.
    const double exact = m * integrate(
                                 [&](double logAge) {
                                   const double age = std::exp(logAge);
                                   return age * lineKernel(p, age, k.x, lastSpread(age));
                                 },
                                 std::log(1e-14 * k.t), std::log(k.t), 1e-9);
    const float a = alpha_t(&p, k.t);
    for (int32_t n : {100, 7}) expectRelativeNear(exact, line_contin_injection(&p, k.t, k.x, a, m, k.t / n, n), 1e-5);
  }
}

// Early in an asymptotic law (t ≪ Tm) A − A(τ) is a difference of nearly equal small values: formed
// without cancellation the continuous point source stays finite and positive and holds to the release
// integral (a reported case gave −inf; 6197.80 true).
TEST(PulsolContinuous, PointEarlyInTheGrowthLawIsFiniteAndAgreesWithTheReleaseTimeIntegral) {
  TimeVaryingParams p = baseRecord(3);
  p.Retardation = 1.0487f;
  p.VelocityX = 3.72e-3f;
  p.VelocityY = 0.0f;
  p.DecayCoefficient = 2.7e-8f;
  p.DispersionRatio = 9.622f;
  p.MaximumDispersivity = 5.45e-5f;
  p.MolecularDiffusion = 0.0f;
  p.MeanTravelTime = 5669.8f;
  const float t = 7.826f, x = 0.0119f, y = -2.2e-4f, m = 1.0f;
  const double tm = p.MeanTravelTime, am = p.MaximumDispersivity;
  // The dispersion of the last Δ in closed form without cancellation: αm·(a·u + Tm·(u − ln(1 + u)))/R,
  // a = t − Δ, u = Δ/(a + Tm), u − ln(1 + u) by its series.
  auto spread = [&](double age) {
    const double start = t - age, u = age / (start + tm);
    double rest = 0.0, term = -u;
    for (int k = 2; k < 30; ++k) {
      term *= -u;
      rest += term / k;
    }
    return am * (start * u + tm * rest) / p.Retardation;
  };
  const double exact = m * integrate(
                               [&](double logAge) {
                                 const double age = std::exp(logAge);
                                 return age * pointKernel(p, age, x, y, spread(age));
                               },
                               std::log(1e-14 * t), std::log(t), 1e-9);
  const float value = point_contin_injection(&p, t, x, y, alpha_t(&p, t), m, t / 100.0f, 100);
  EXPECT_TRUE(std::isfinite(value));
  EXPECT_GT(value, 0.0f);
  expectRelativeNear(exact, value, 1e-4);
}

// Far from the moving centre, where (X² + Y²)/4A is large, the offsets X = x − t·vx/R, Y = y·ρ − t·vy/R
// keep their digits (in single precision they lose them: a reported value 17 % off).
TEST(PulsolInstantaneous, FarFromTheCentreMatchesDoubleFormula) {
  TimeVaryingParams p = baseRecord(1);
  p.DecayCoefficient = 0.0f;
  p.VelocityX = 1.1f;
  p.VelocityY = 0.3f;
  const float t = 3.1e4f;
  const float a = alpha_t(&p, t);  // 790.5: a spread of about 56
  const double centreX = double(t) * p.VelocityX / p.Retardation, centreY = double(t) * p.VelocityY / p.Retardation;
  for (double offset : {150.0, -180.0, 210.0}) {
    const float x = static_cast<float>(centreX + offset), y = static_cast<float>((centreY + offset / 3) / p.DispersionRatio);
    SCOPED_TRACE("offset " + std::to_string(offset));
    expectRelativeNear(2.5 * pointKernel(p, t, x, y, a), point_instan_injection(&p, t, x, y, a, 2.5f), 1e-5);
    expectRelativeNear(2.5 * lineKernel(p, t, x, a), line_instan_injection(&p, t, x, a, 2.5f), 1e-5);
  }
}

// ---- The continuous sources over the whole parameter space. ----

// The 20-point Gauss-Legendre rule on [−1, 1] in long double: the roots of P₂₀ by Newton's method.
struct LongRule {
  long double nodes[20], weights[20];
};
const LongRule& longRule() {
  static const LongRule rule = [] {
    LongRule r{};
    for (int i = 0; i < 20; ++i) {
      long double x = std::cos(3.14159265358979323846L * (i + 0.75L) / 20.5L), derivative = 0;
      for (int iteration = 0; iteration < 100; ++iteration) {
        long double p0 = 1, p1 = x;
        for (int k = 2; k <= 20; ++k) {
          const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
          p0 = p1, p1 = p2;
        }
        derivative = 20 * (x * p1 - p0) / (x * x - 1);
        const long double step = p1 / derivative;
        x -= step;
        if (std::fabs(step) < 1e-19L) break;
      }
      r.nodes[i] = x;
      r.weights[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return r;
  }();
  return rule;
}

// The dispersion of the last Δ before t, A(t) − A(t − Δ), in long double: for the constant and linear laws
// their integrals; for the asymptotic and exponential laws the integral of D by the 20-point rule while Δ is
// within Tm (D is analytic but at τ = −Tm, so the rule holds to the last digits there), their closed
// integrals beyond (where they no longer cancel).
long double referenceSpread(const TimeVaryingParams& p, long double t, long double d) {
  const long double am = p.MaximumDispersivity, ds = p.MolecularDiffusion, tm = p.MeanTravelTime;
  const long double r = p.Retardation, start = t - d;
  long double value = d * ds;
  switch (p.DispersionLaw) {
    case 1: return (value + d * am) / r;
    case 2: return (value + am * d * (t + start) / (2 * tm)) / r;
    default: break;
  }
  if (d <= tm) {
    const LongRule& rule = longRule();
    long double sum = 0;
    for (int i = 0; i < 20; ++i) {
      const long double tau = start + d * (rule.nodes[i] + 1) / 2;
      sum += rule.weights[i] * (p.DispersionLaw == 3 ? tau / (tau + tm) : -std::expm1(-tau / tm));
    }
    return (value + am * sum * d / 2) / r;
  }
  if (p.DispersionLaw == 3) return (value + am * (d - tm * std::log1p(d / (start + tm)))) / r;
  return (value + am * (d - tm * std::exp(-start / tm) * -std::expm1(-d / tm))) / r;
}

// The release-time integral M·∫₀ᵗ g(Δ) dΔ of the instantaneous solution g (point or line) in long double:
// Gauss-Kronrod panels, adaptive, in ln Δ half a unit wide from where the rise beside the source is below
// e^-1000 up to ln t, with a quarter-width mesh evenly in Δ over twelve peak widths about the passing of
// the moving centre and on to where a constant dispersion rate would put the peak.
double releaseIntegral(const TimeVaryingParams& p, double tIn, double xIn, double yIn, double m, bool line) {
  using Long = long double;
  const Long t = tIn, x = xIn, yr = line ? 0.0L : Long(yIn) * p.DispersionRatio, r = p.Retardation;
  const Long vx = p.VelocityX, vy = line ? 0.0L : Long(p.VelocityY), k = p.DecayCoefficient;
  auto integrand = [&](Long sigma) -> Long {
    const Long age = std::exp(sigma);
    const Long a = referenceSpread(p, t, age);
    const Long dx = x - age * vx / r, dy = yr - age * vy / r;
    const Long g = std::exp(-k * age - (dx * dx + dy * dy) / (4 * a)) / (line ? std::sqrt(a) : a);
    return g * age;
  };
  const Long r2 = x * x + yr * yr;
  const Long fastest = std::max(referenceSpread(p, t, t) / t, referenceSpread(p, t, 1e-9L * t) / (1e-9L * t));
  const Long top = std::log(t);
  const Long bottom = r2 > 0 ? std::min(top - 1, std::log(r2 / (4 * fastest * 1000))) : top - 100;
  std::vector<Long> breaks;
  for (Long s = bottom; s < top; s += 0.5L) breaks.push_back(s);
  breaks.push_back(top);
  const Long speed2 = (vx * vx + vy * vy) / (r * r);
  if (speed2 > 0) {
    const Long passing = (x * vx + yr * vy) / r / speed2;
    const Long steady = std::sqrt(r2 / speed2);
    const Long from = std::max(std::min(passing, steady), 0.0L), to = std::min(std::max(passing, steady), t);
    const Long width = std::sqrt(2 * referenceSpread(p, t, std::min(std::max(from, 1e-9L * t), t)) / speed2);
    const Long step = std::max(width / 4, (to - from + 24 * width) / 4000);
    for (Long d = from - 12 * width; d < to + 12 * width; d += step)
      if (d > 0 && d < t) breaks.push_back(std::log(d));
  }
  std::sort(breaks.begin(), breaks.end());
  std::vector<Long> pieces;
  Long rough = 0;
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    Long err;
    pieces.push_back(kernel_testing::detail::kronrod15<Long>(integrand, breaks[i], breaks[i + 1], err));
    rough += std::fabs(pieces.back());
  }
  Long total = 0;
  for (size_t i = 0; i + 1 < breaks.size(); ++i)
    total += kernel_testing::detail::adapt<Long>(integrand, breaks[i], breaks[i + 1], 1e-12L * rough, 0);
  return static_cast<double>(m * total);
}

struct ContinuousRow {
  TimeVaryingParams p;
  float t, x, y;
  double listed;  // the row's value by release_integral_reference.py (mpmath, 60 digits)
  const char* where;
};

TimeVaryingParams rowRecord(int32_t law, float r, float vx, float vy, float k, float rho, float am, float ds, float tm) {
  TimeVaryingParams p{};
  p.SourceType = 2;
  p.SourceMagnitude = 1.0f;
  p.DispersionLaw = law;
  p.Retardation = r;
  p.VelocityX = vx;
  p.VelocityY = vy;
  p.DecayCoefficient = k;
  p.DispersionRatio = rho;
  p.MaximumDispersivity = am;
  p.MolecularDiffusion = ds;
  p.MeanTravelTime = tm;
  return p;
}

// Reported cases, where a release sum or a window that misses the peak over the release time failed: the
// point at the front far from the source, points beside the moving centre, and a peak just below the present.
std::vector<ContinuousRow> reportedPointRows() {
  return {
      {rowRecord(3, 2.23403955f, 0.0566829965f, 0, 0, 3.27378201f, 1.85339536e-6f, 0, 188.459259f), 10732.5117f,
       272.758514f, 0.020361349f, 0.32566708636138292, "front, first release"},
      {rowRecord(2, 1, 0.364419639f, -0.158738062f, 1.9188791e-8f, 1.43275237f, 0.00426836871f, 0, 5520.896f),
       2.65221715f, 0.972064972f, -0.297444314f, 3.3172095218823156, "beside the centre"},
      {rowRecord(3, 1, 0.00577065907f, 0.00135505584f, 0, 0.418842405f, 1.05496219e-5f, 5.12489393e-8f, 2448.46436f),
       157977.734f, 907.268433f, 516.966614f, 74.697679545851485, "far across"},
      {rowRecord(2, 5.01429844f, 0.0647007301f, 0.0184802152f, 0, 4.62469578f, 4.18928221e-6f, 0, 107.142242f),
       0.00321018626f, 4.09021777e-5f, 2.71200588e-6f, 16138791.221567911, "early, near the source"},
      {rowRecord(4, 1, 0.063089937f, 0, 0.000356668694f, 3.23394561f, 5.00184842e-6f, 6.40420353e-7f, 20.751791f),
       30.8689995f, 1.93747389f, 0.000618562452f, 4364.4400855884978, "behind the front"},
      {rowRecord(2, 1, 0.0938038751f, 0.0333272927f, 0, 0.349582225f, 1.50241249e-6f, 1.51292454e-6f, 226.866394f),
       0.0951246992f, 0.0105758924f, 0.00954140723f, 86.640743310517766, "early, at the centre"},
      {rowRecord(4, 8.99557114f, 0.0518125854f, 0, 0, 9.41671753f, 3.8266011e-5f, 1.22772849e-6f, 20.1596203f),
       0.0365317054f, 0.000500278722f, 2.10106191e-5f, 1350.6355687245528, "early, retarded"},
      {rowRecord(2, 1, 0.138001293f, 0.00322097214f, 0, 0.330606431f, 0.0841184705f, 0, 2032.26978f),
       0.0143042468f, 0.00200495357f, -0.000404418184f, 22157.738253639046, "early, strong dispersion"},
      {rowRecord(4, 1.7159456f, 0.641983807f, 0, 5.75300646e-7f, 0.536593914f, 3.99208693e-5f, 0, 4.68085623f),
       9.98872474e-6f, 6.53513998e-9f, -5.83112261e-8f, 7.4279076328417115e-33, "far ahead, tiny value"},
      // An asymptotic law early on (t ≪ Tm), where A − A(τ) cancels: once −inf.
      {rowRecord(3, 1.0487f, 3.72e-3f, 0, 2.7e-8f, 9.622f, 5.45e-5f, 0, 5669.8f), 7.826f, 0.0119f, -2.2e-4f, 6197.802286097122,
       "early in the growth law"},
  };
}

std::vector<ContinuousRow> reportedLineRows() {
  return {
      {rowRecord(2, 1, 0.135524273f, 0, 0, 3.45305085f, 3.15051238e-6f, 3.58539228e-6f, 7.54390621f), 3.40062952f,
       0.0191861354f, 0, 26.156400083449363, "narrow peak above the near-source window"},
      {rowRecord(2, 1, 0.956930339f, 0, 0, 3.74165154f, 1.13654187e-6f, 0, 1053.01477f), 451.158295f, 431.677948f, 0,
       3.7027506830758433, "peak just below the present"},
      {rowRecord(4, 11.56f, 0.0124f, 0, 0, 1, 3.49e-5f, 1.68e-7f, 35.97f), 59777.0f, 0.03125f, 0, 3304.7688180229887,
       "near the line, late"},
  };
}

// Points just downstream of the source at high local Peclet numbers, where the centre of the releases
// passes the point before the rise beside the source would have begun: a window floored by that rise alone
// missed the peak (values 0 or a quarter low).
std::vector<ContinuousRow> downstreamNearSourceRows() {
  const char* where = "downstream, near the source";
  return {
      {rowRecord(1, 1, 0.489929169f, 0, 6.0135666e-05f, 0.775464177f, 0.00273538381f, 0, 1052.46667f), 11990.9775f,
       16.1707306f, 0, 0, where},
      {rowRecord(1, 1.57587206f, 0.144126058f, 0, 1.29678324e-06f, 8.92024899f, 5.0956919e-06f, 3.63297481e-08f,
                 497.890228f),
       786.577515f, 0.140946522f, 0, 0, where},
      {rowRecord(2, 1.02807748f, 0.421402603f, 0.115433224f, 0, 0.489439905f, 2.59343142e-06f, 1.74353731e-09f,
                 226.313492f),
       0.0406916104f, 7.89108435e-06f, 7.13632858e-07f, 0, where},
      {rowRecord(3, 1, 0.0150108365f, 0, 1.70464937e-05f, 3.07281256f, 1.59384774e-06f, 0, 6395.92285f), 0.625636876f,
       1.96579549e-05f, 0, 0, where},
      {rowRecord(4, 1.1022656f, 0.647734702f, 0, 0, 2.51475859f, 1.26770829e-06f, 0, 53.7253761f), 412.611603f,
       0.00357019412f, 0, 0, where},
      {rowRecord(4, 1.40581417f, 0.280639797f, 0, 0, 1.79877436f, 1.34611423e-06f, 0, 6117.29785f), 160678.0f,
       0.0168136302f, 0, 0, where},
      {rowRecord(4, 3.07599688f, 0.662212133f, 0, 0, 2.18273377f, 7.6865781e-06f, 1.0831294e-06f, 11.6053038f),
       267.798492f, 0.0286135729f, 0, 0, where},
      {rowRecord(4, 5.22654343f, 0.386881053f, 0, 3.93411574e-05f, 1.7243185f, 0.000101292928f, 2.34808861e-09f,
                 9016.06738f),
       3286.10278f, 0.336134166f, 0, 0, where},
  };
}

// Fixed-seed draws over the four laws, R 1 or 1..20, vx 1e-4..1, vy 0 or up to ±vx/2, decay none or
// 1e-9..1e-3, ρ 0.3..10, αm 1e-6..1, D* none or 1e-9..1e-5, Tm 1..1e4, t Tm·(1e-6..1e2), the point within
// ±3√(4A) of the moving centre along x and ±2√(4A) across it (at the front, behind and ahead of it), or
// 1e-3..3·√(4A) from the source.
std::vector<ContinuousRow> drawnRows(int count, uint64_t seed, bool line) {
  std::mt19937_64 random(seed);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  auto logUniform = [&](double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); };
  std::vector<ContinuousRow> rows;
  const char* const places[] = {"at the front", "behind the front", "ahead of the front", "near the source"};
  for (int i = 0; i < count; ++i) {
    const int law = 1 + i % 4;
    const float r = static_cast<float>(uniform(0, 1) < 0.3 ? 1.0 : logUniform(1, 20));
    const float vx = static_cast<float>(logUniform(1e-4, 1));
    const float vy = line || uniform(0, 1) < 0.4 ? 0.0f : static_cast<float>(uniform(-0.5, 0.5) * vx);
    const float k = static_cast<float>(uniform(0, 1) < 0.4 ? 0.0 : logUniform(1e-9, 1e-3));
    const float rho = static_cast<float>(logUniform(0.3, 10));
    const float am = static_cast<float>(logUniform(1e-6, 1));
    const float ds = static_cast<float>(uniform(0, 1) < 0.4 ? 0.0 : logUniform(1e-9, 1e-5));
    const float tm = static_cast<float>(logUniform(1, 1e4));
    ContinuousRow row{rowRecord(law, r, vx, vy, k, rho, am, ds, tm), 0, 0, 0, 0.0, nullptr};
    row.t = static_cast<float>(tm * logUniform(1e-6, 1e2));
    const double spread = std::sqrt(4.0 * static_cast<double>(alpha_t(&row.p, row.t)));
    const double cx = row.t * double(vx) / r, cy = row.t * double(vy) / r;
    const int place = (i / 4) % 4;
    row.where = places[place];
    double x, yr;
    switch (place) {
      case 0: x = cx + uniform(-1, 1) * spread, yr = cy + uniform(-2, 2) * spread; break;
      case 1: x = cx - uniform(1, 3) * spread, yr = cy + uniform(-2, 2) * spread; break;
      case 2: x = cx + uniform(1, 3) * spread, yr = cy + uniform(-2, 2) * spread; break;
      default: {
        const double d = spread * logUniform(1e-3, 3), angle = uniform(-kPi, kPi);
        x = d * std::cos(angle), yr = d * std::sin(angle);
        break;
      }
    }
    row.x = static_cast<float>(x);
    row.y = line ? 0.0f : static_cast<float>(yr / rho);
    rows.push_back(row);
  }
  return rows;
}

std::string describe(const ContinuousRow& row) {
  const TimeVaryingParams& p = row.p;
  char text[400];
  std::snprintf(text, sizeof text,
                "%s: law %d R %.9g vx %.9g vy %.9g k %.9g rho %.9g am %.9g D* %.9g Tm %.9g t %.9g x %.9g y %.9g",
                row.where, p.DispersionLaw, p.Retardation, p.VelocityX, p.VelocityY, p.DecayCoefficient,
                p.DispersionRatio, p.MaximumDispersivity, p.MolecularDiffusion, p.MeanTravelTime, row.t, row.x, row.y);
  return text;
}

// The reference against mpmath's quadrature of the reported rows (release_integral_reference.py).
TEST(PulsolContinuousTable, ReferenceAgreesWithHighPrecisionValues) {
  for (bool line : {false, true}) {
    for (const ContinuousRow& row : line ? reportedLineRows() : reportedPointRows()) {
      SCOPED_TRACE(describe(row));
      expectRelativeNear(row.listed, releaseIntegral(row.p, row.t, row.x, row.y, 1.0, line), 1e-9);
    }
  }
}

// The continuous sources are the release-time integrals of the instantaneous solution, whatever release
// steps a caller passes: the callers' 100 steps of t/100, one step, two, none and a coarse 7.
void expectContinuousRowsHold(const std::vector<ContinuousRow>& rows, bool line) {
  const float m = 1.0f;
  const std::pair<int32_t, float> steps[] = {{100, 0.01f}, {7, 1.0f / 7.0f}, {1, 0.5f}, {2, 0.25f}, {0, 0.0f}};
  double worst = 0.0;
  for (const ContinuousRow& row : rows) {
    SCOPED_TRACE(describe(row));
    const double reference = releaseIntegral(row.p, row.t, row.x, row.y, m, line);
    ASSERT_TRUE(std::isfinite(reference));
    const float a = alpha_t(&row.p, row.t);
    for (const auto& [n, fraction] : steps) {
      const float value = line ? line_contin_injection(&row.p, row.t, row.x, a, m, row.t * fraction, n)
                               : point_contin_injection(&row.p, row.t, row.x, row.y, a, m, row.t * fraction, n);
      // Below the single range the value is 0 or denormal.
      if (std::fabs(reference) < 1e-36) {
        EXPECT_LE(std::fabs(value), 1e-36) << "n " << n;
        continue;
      }
      const double error = std::fabs(value - reference) / std::fabs(reference);
      worst = std::max(worst, error);
      EXPECT_LE(error, 1e-4) << "n " << n << " value " << value << " reference " << reference;
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", worst);
  ::testing::Test::RecordProperty(line ? "worst_line" : "worst_point", text);
}

TEST(PulsolContinuousTable, PointMatchesTheReleaseTimeIntegral) {
  std::vector<ContinuousRow> rows = reportedPointRows();
  for (const ContinuousRow& row : downstreamNearSourceRows()) rows.push_back(row);
  for (const ContinuousRow& row : drawnRows(320, 0x5eed0042, false)) rows.push_back(row);
  expectContinuousRowsHold(rows, false);
}

TEST(PulsolContinuousTable, LineMatchesTheReleaseTimeIntegral) {
  std::vector<ContinuousRow> rows = reportedLineRows();
  for (ContinuousRow row : downstreamNearSourceRows()) {
    row.y = 0;
    rows.push_back(row);
  }
  for (const ContinuousRow& row : drawnRows(320, 0x5eed0043, true)) rows.push_back(row);
  expectContinuousRowsHold(rows, true);
}

// Receptors far upstream of the moving centre and far across it at late times, where the release-time
// integral once halved its panels without end (no answer in 200 s; 1.4 s): each call answers within a
// second with its value. The largest of ln(Δ·g) over ln Δ in [ln t − 60, ln t], by mpmath at 250 digits
// (the rows' inputs rounded to single), is −6.69e9, −9.76e8 and −8.47e6: the integrals are 0 in single.
TEST(PulsolContinuousTable, FarUpstreamAndFarAcrossAnswerWithinASecond) {
  using namespace std::chrono_literals;
  const ContinuousRow rows[] = {
      {rowRecord(4, 16.2432f, 0.0168653f, 0, 1.33378e-7f, 0.561855f, 2.83873f, 0, 335312.4f), 13.9388f, -1164.38f, 0,
       0.0, "far upstream, exponential law"},
      {rowRecord(2, 3.55259f, 0.0215574f, 0, 0, 10, 0.147422f, 0, 345485), 5.08992f, 0.126512f, 7.7953f, 0.0,
       "early, across, linear law"},
      {rowRecord(1, 1, 0.000506644486f, -0.000415411807f, 9.80102683e-08f, 0.100010283f, 1.00000001e-07f,
                 1.00000001e-10f, 796.287231f),
       79628.7266f, 411.276215f, 3307.53125f, 0.0, "far across, late, constant law"},
  };
  for (const ContinuousRow& row : rows) {
    SCOPED_TRACE(describe(row));
    const orvane::testing::BoundedResult r = orvane::testing::CallWithin(1000ms, [&] {
      const float a = alpha_t(&row.p, row.t);
      return std::vector<double>{point_contin_injection(&row.p, row.t, row.x, row.y, a, 1.0f, row.t / 100, 100),
                                 line_contin_injection(&row.p, row.t, row.x, a, 1.0f, row.t / 100, 100)};
    });
    ASSERT_TRUE(r.Returned()) << r.Describe();
    EXPECT_EQ(r.values[0], row.listed);
    EXPECT_TRUE(std::isfinite(r.values[1]) && r.values[1] >= 0.0) << r.values[1];
  }
}

// Right beside the source at early times and in a still aquifer (no flow: the moving centre never
// leaves the source), where the property runs once saw no answer and a plume that differed across the
// axis: each call answers within a second, the point source is the same at y and -y, and both sources
// hold their release_integral_reference.py values (point at y, at -y, line). The last row lies so far
// from a still source for so short a time (x²/4A about 1.5e5) that both integrals are 0 in single.
TEST(PulsolContinuousTable, BesideTheSourceAndInAStillAquiferAnswerSymmetricWithinASecond) {
  using namespace std::chrono_literals;
  struct Row {
    TimeVaryingParams p;
    float t, x, y;
    double point, line;
    const char* where;
  };
  const Row rows[] = {
      {rowRecord(2, 1, 0.01f, 0, 1e-6f, 0.01f, 0.01f, 3.1e-6f, 0.1f), 0.001f, 0.001f, 0.049f, 19.900464854950721,
       0.01510977587337718, "beside, early, linear law"},
      {rowRecord(3, 1, 0.01f, 0, 1e-6f, 0.01f, 0.01f, 0, 0.1f), 0.001f, 0.001f, 0.121f, 0.022250268587900799,
       0.011548830642865197, "beside, early, asymptotic law"},
      {rowRecord(2, 1.04f, 0, 0, 1e-6f, 0.01f, 0.01f, 1e-6f, 2.54f), 0.001f, 0.0001f, 0.005f, 80369.059114523984,
       5.0381133801677263, "still, early, linear law"},
      {rowRecord(4, 2.5f, 0, 0, 1e-3f, 0.5f, 0.3f, 1e-4f, 10), 5, 0.2f, 0.3f, 54.332824225738197, 15.253904550138121,
       "still, exponential law"},
      {rowRecord(2, 1.04f, 0, 0, 1e-6f, 0.01f, 0.01f, 1e-6f, 2.54f), 0.001f, 0.041f, 0.01f, 0.0, 0.0,
       "still, early, far for its time"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    const orvane::testing::BoundedResult r = orvane::testing::CallWithin(1000ms, [&] {
      const float a = alpha_t(&row.p, row.t);
      return std::vector<double>{point_contin_injection(&row.p, row.t, row.x, row.y, a, 1.0f, row.t / 100, 100),
                                 point_contin_injection(&row.p, row.t, row.x, -row.y, a, 1.0f, row.t / 100, 100),
                                 line_contin_injection(&row.p, row.t, row.x, a, 1.0f, row.t / 100, 100)};
    });
    ASSERT_TRUE(r.Returned()) << r.Describe();
    EXPECT_EQ(r.values[0], r.values[1]);
    if (row.point == 0.0) {
      EXPECT_EQ(r.values[0], 0.0);
      EXPECT_EQ(r.values[2], 0.0);
      continue;
    }
    expectRelativeNear(row.point, r.values[0], 1e-6);
    expectRelativeNear(row.line, r.values[2], 1e-6);
  }
}

// At the source itself the point source's integral diverges; the line source's does not.
TEST(PulsolContinuous, PointSourceIsInfiniteAtTheSourceAndTheLineFinite) {
  for (int32_t law = 1; law <= 4; ++law) {
    const TimeVaryingParams p = baseRecord(law);
    const float a = alpha_t(&p, 20.0f);
    EXPECT_EQ(point_contin_injection(&p, 20.0f, 0.0f, 0.0f, a, 1.0f, 0.2f, 100), HUGE_VALF) << law;
    const float line = line_contin_injection(&p, 20.0f, 0.0f, a, 1.0f, 0.2f, 100);
    EXPECT_TRUE(std::isfinite(line)) << law;
    expectRelativeNear(releaseIntegral(p, 20.0, 0.0, 0.0, 1.0, true), line, 1e-5);
  }
}

// The adaptive rule of the release integral bounds its work: an integrand whose rounding noise (here
// 1e-6 of its value) no tolerance can get under ends at the panel bound with its best value and
// converged false, instead of halving its panels on and on; a smooth one converges to the closed form.
TEST(AdaptiveGauss, BoundsItsWorkAndFlagsAToleranceItCannotMeet) {
  const double breaks[] = {0.0, 0.5, 1.0};
  const kernels::AdaptiveResult smooth =
      kernels::adaptiveGaussBounded([](double x) { return std::exp(x); }, breaks, 3, 1e-13, 0.0);
  EXPECT_TRUE(smooth.converged);
  EXPECT_NEAR(smooth.value, std::expm1(1.0), 1e-14);
  EXPECT_LT(smooth.evaluations, 200);

  auto noisy = [](double x) {
    const double u = std::sin(x * 1e7) * 43758.5453;
    return 1.0 + 1e-6 * (u - std::floor(u) - 0.5);
  };
  const kernels::AdaptiveResult capped = kernels::adaptiveGaussBounded(noisy, breaks, 3, 1e-12, 0.0);
  EXPECT_FALSE(capped.converged);
  EXPECT_NEAR(capped.value, 1.0, 1e-6);
  EXPECT_LE(capped.evaluations, 40 * kernels::kMaxAdaptivePanels + 100);

  // A floor: panels whose differences lie below it are taken as they stand.
  const kernels::AdaptiveResult floored = kernels::adaptiveGaussBounded(noisy, breaks, 3, 1e-12, 1e-3);
  EXPECT_TRUE(floored.converged);
  EXPECT_LT(floored.evaluations, 200);

  const kernels::AdaptiveResult pole =
      kernels::adaptiveGaussBounded([](double x) { return x == x ? HUGE_VAL : 0.0; }, breaks, 3, 1e-8, 0.0);
  EXPECT_FALSE(pole.converged);
  EXPECT_FALSE(std::isfinite(pole.value));
}

TEST(PulsolLibrary, ExportsExactlyTheEightSolutions) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(PULSOL_LIBRARY, names));
  EXPECT_EQ(names, (std::set<std::string>{"initialize_t_x_y", "alpha_t", "point_instan_injection",
                                          "point_initial_concentration", "point_contin_injection",
                                          "line_instan_injection", "line_initial_concentration",
                                          "line_contin_injection"}));
}

}  // namespace
