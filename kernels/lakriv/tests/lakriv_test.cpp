// The independent references here avoid erf: this test links lakriv, whose series `erf` then takes
// the place of the C library's. They use std::erfc (not replaced), quadratures and finite differences.
#include "lakriv.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "../../testsupport/kernel_test_support.h"

extern "C" int lakrivRawRecordMismatches(int* compared, int* notFinite, char* firstMismatch,
                                         size_t size);

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kLibrary = ORVANE_SUITE_DIR "/lib/liblakriv.so";

// Address of a record built in the call's argument list.
template <typename T>
const T* ptr(const T& record) {
  return &record;
}

// Composite Simpson rule with n (even) intervals.
double simpson(const std::function<double(double)>& f, double a, double b, int n = 20000) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

// Accurate erf(u) - erf(v) by quadrature of its defining integral.
double erfDifferenceByQuadrature(double u, double v) {
  return 2 / std::sqrt(M_PI) * simpson([](double s) { return std::exp(-s * s); }, v, u);
}

// ---- near field ---------------------------------------------------------------------------------

SurfaceDischargeParams surfaceRecord(float code) {
  return {0.5, 1025, 20, 1.2, 8, 40, 0.7, code};
}

// U0 / sqrt(g' L) with the reduced gravity g' = g·Δρ/ρ0.
double froude(double rho0, double drho, double length, double u0) {
  return u0 / std::sqrt(9.81 * (drho / rho0) * length);
}

TEST(LakrivNearField, SurfaceDischargeCases) {
  const double f0 = froude(1025, 20, 0.5, 1.2);
  EXPECT_NEAR(getSurfacePD(ptr(surfaceRecord(3.3f))), 1.4 * f0, 1e-12 * f0);

  SurfaceDischargeParams noBuoyancy = surfaceRecord(3.12f);
  noBuoyancy.AmbientDensity = 0;
  noBuoyancy.DensityDeficit = 0;
  noBuoyancy.PortLengthScale = kNaN;
  noBuoyancy.DischargeVelocity = kNaN;
  EXPECT_DOUBLE_EQ(getSurfacePD(&noBuoyancy), 0.32 * 40 / 0.7);

  const double shallow = getSurfacePD(ptr(surfaceRecord(3.7f)));
  EXPECT_DOUBLE_EQ(getSurfacePD(ptr(surfaceRecord(3.1f))), shallow / 2);
  SurfaceDischargeParams deeper = surfaceRecord(3.7f);
  deeper.PlumeDepth *= 2;
  EXPECT_NEAR(getSurfacePD(&deeper) / shallow, std::pow(2.0, 0.75), 1e-12);
  EXPECT_GT(shallow, 1.4 * f0);  // 0.75 H > 0.42 F0 l0 here: the shallow plume dilutes more
}

TEST(LakrivNearField, CodesAreComparedAsSingles) {
  const double f0 = froude(1025, 20, 0.5, 1.2);
  const double s1 = 1.4 * f0;
  // The Double 3.1 narrowed to a Single selects the strong-crossflow case.
  const double code = 3.1;
  EXPECT_DOUBLE_EQ(getSurfacePD(ptr(surfaceRecord(static_cast<float>(code)))),
                   getSurfacePD(ptr(surfaceRecord(3.7f))) / 2);
  // The next Single above 3.1 matches no case and falls back to S1, as an unknown code does.
  EXPECT_NEAR(getSurfacePD(ptr(surfaceRecord(std::nextafter(3.1f, 4.0f)))), s1, 1e-12 * s1);
  EXPECT_NEAR(getSurfacePD(ptr(surfaceRecord(5.0f))), s1, 1e-12 * s1);

  SubmergedDischargeParams sub = {0.3, 1025, 25, 2.0, 12, 20, static_cast<float>(3.16)};
  const double deep = getSubmergedPD(&sub);
  sub.SolutionCode = std::nextafter(3.16f, 4.0f);
  EXPECT_NE(getSubmergedPD(&sub), deep);  // any other code is the shallow case
  sub.SolutionCode = 3.17f;
  const double shallow = getSubmergedPD(&sub);
  sub.SolutionCode = 9.0f;
  EXPECT_EQ(getSubmergedPD(&sub), shallow);
}

TEST(LakrivNearField, SubmergedDischargeReadsOneHeightPerCase) {
  const double f0 = froude(1025, 25, 0.3, 2.0);
  SubmergedDischargeParams deep = {0.3, 1025, 25, 2.0, 12, kNaN, 3.16f};
  EXPECT_NEAR(computeFo_sub(&deep), f0, 1e-12 * f0);
  const double sDeep = getSubmergedPD(&deep);
  EXPECT_NEAR(sDeep, 0.154 * std::pow(12 / 0.3, 5.0 / 3) / std::cbrt(f0 * f0), 1e-9 * sDeep);

  SubmergedDischargeParams shallow = {0.3, 1025, 25, 2.0, kNaN, 20, 3.17f};
  const double sShallow = getSubmergedPD(&shallow);
  EXPECT_NEAR(sShallow, 0.9 * std::pow(20 / 0.3, 5.0 / 3) / std::cbrt(f0 * f0), 1e-9 * sShallow);
  // Twice the discharge velocity: F0 doubles, the dilution falls by 2^(-2/3).
  shallow.DischargeVelocity *= 2;
  EXPECT_NEAR(getSubmergedPD(&shallow) / sShallow, std::pow(2.0, -2.0 / 3), 1e-12);
}

MultiportDiffuserParams multiportRecord(float code) {
  return {0.2, 3, 1025, 22, 3, 15, 0.3, 100, 0.58, 2.5, 0.55, code};
}

TEST(LakrivNearField, MultiportDiffuserCases) {
  MultiportDiffuserParams strong = multiportRecord(3.23f);
  strong.AmbientDensity = strong.DensityDeficit = strong.PortDiameter = kNaN;
  EXPECT_DOUBLE_EQ(getMultiportD(&strong), 15 * 100 * 0.3 * 0.58 / 2.5);

  // Shallow with crossflow: S is the positive root of S² - a·S = H / (2B).
  MultiportDiffuserParams cross = multiportRecord(3.26f);
  cross.AmbientDensity = cross.DensityDeficit = cross.DischargeVelocity = kNaN;
  const double s = getMultiportD(&cross);
  const double a = 0.3 * 100 * 15 / 2.5;
  const double slot = M_PI * 0.2 * 0.2 / 4 / 3;
  EXPECT_NEAR(s * s - a * s, 15 / (2 * slot), 1e-6 * s * s);
  EXPECT_GT(s, a);

  // Stagnant cases share c = F0(slot)^(-2/3)·H/B and differ by their coefficient.
  const double c = 15 / slot / std::cbrt(std::pow(froude(1025, 22, slot, 3), 2));
  EXPECT_NEAR(getMultiportD(ptr(multiportRecord(3.21f))), 0.44 * c, 1e-6 * c);
  EXPECT_NEAR(getMultiportD(ptr(multiportRecord(3.22f))), 0.27 * c, 1e-6 * c);
  MultiportDiffuserParams stagnant = multiportRecord(3.25f);
  stagnant.ShallowStagnantCoefficient = 0.6;
  EXPECT_NEAR(getMultiportD(&stagnant), 0.6 * c, 1e-6 * c);
  EXPECT_EQ(getMultiportD(ptr(multiportRecord(3.24f))), 0.0);
}

// ---- far field ----------------------------------------------------------------------------------

RiverMixingParams riverRecord(int32_t type) {
  RiverMixingParams p{};
  p.InitialConcentration = 10;
  p.EffluentDischarge = 0.5;
  p.ReleasedMass = 100;
  p.Time = 3600;
  p.Decay = 2e-5;
  p.AmbientVelocity = 0.4;
  p.LongitudinalDispersion = 20;
  p.XCoordinate = 1300;
  p.DepthOrDuration = type == 3 || type == 7 ? 1800 : 2;
  p.RiverWidth = 30;
  p.ReleaseType = type;
  return p;
}

double riverAt(RiverMixingParams p, double x, double t) {
  p.XCoordinate = x;
  p.Time = t;
  return rLongitudinalAdvection(&p);
}

TEST(LakrivRiver, TimeZeroAndSteadyState) {
  for (int32_t type : {1, 2, 3, 7}) {
    EXPECT_EQ(riverAt(riverRecord(type), 1300, 0), 0.0) << type;
    EXPECT_EQ(riverAt(riverRecord(type), 1300, 1e-20), 0.0) << type;
  }
  const RiverMixingParams steady = riverRecord(0);
  EXPECT_EQ(riverAt(steady, 1300, 0), riverAt(steady, 1300, 1e9));
  // Without decay the steady plume is the fully mixed concentration everywhere downstream.
  RiverMixingParams conservative = steady;
  conservative.Decay = 0;
  EXPECT_NEAR(riverAt(conservative, 5000, 0), 10 * 0.5 / (30 * 2 * 0.4), 1e-12);
  // With decay it solves Dx·C'' - U·C' - λ·C = 0.
  const double h = 1.0;
  const double c0 = riverAt(steady, 1300, 0);
  const double cp = riverAt(steady, 1300 + h, 0);
  const double cm = riverAt(steady, 1300 - h, 0);
  const double residual = 20 * (cp - 2 * c0 + cm) / (h * h) - 0.4 * (cp - cm) / (2 * h) - 2e-5 * c0;
  EXPECT_LT(std::fabs(residual), 1e-4 * 2e-5 * c0);  // λ·C sets the scale of the terms
}

TEST(LakrivRiver, InstantaneousReleaseConservesDecayedMass) {
  const RiverMixingParams p = riverRecord(1);
  const double t = 3600;
  const double mass =
      simpson([&](double x) { return riverAt(p, x, t); }, 0.4 * t - 3000, 0.4 * t + 3000) * 30 * 2;
  EXPECT_NEAR(mass, 100 * std::exp(-2e-5 * t), 1e-8 * 100);
}

TEST(LakrivRiver, ContinuousSourceSolvesTheTransportEquation) {
  const RiverMixingParams p = riverRecord(2);
  for (double t : {600.0, 3600.0, 36000.0}) EXPECT_NEAR(riverAt(p, 0, t), 10, 1e-6) << t;
  // ∂C/∂t + U ∂C/∂x - Dx ∂²C/∂x² + λC = 0 where the front passes.
  const double x = 1300, t = 3600, h = 2, k = 2;
  const double c = riverAt(p, x, t);
  const double dt = (riverAt(p, x, t + k) - riverAt(p, x, t - k)) / (2 * k);
  const double dx = (riverAt(p, x + h, t) - riverAt(p, x - h, t)) / (2 * h);
  const double dxx = (riverAt(p, x + h, t) - 2 * c + riverAt(p, x - h, t)) / (h * h);
  const double scale = std::fabs(dt) + 0.4 * std::fabs(dx) + 20 * std::fabs(dxx);
  EXPECT_GT(c, 0.5);
  EXPECT_LT(c, 9.5);
  EXPECT_LT(std::fabs(dt + 0.4 * dx - 20 * dxx + 2e-5 * c), 2e-3 * scale);
}

TEST(LakrivRiver, FiniteSourceIsTheDifferenceOfTwoInfiniteOnes) {
  const RiverMixingParams finite = riverRecord(3);
  RiverMixingParams infinite = riverRecord(2);
  infinite.DepthOrDuration = 1800;
  for (double t : {900.0, 1800.0}) EXPECT_EQ(riverAt(finite, 1300, t), riverAt(infinite, 1300, t));
  for (double t : {1800.5, 3600.0, 9000.0}) {
    const double expected = riverAt(infinite, 1300, t) - riverAt(infinite, 1300, t - 1800);
    EXPECT_NEAR(riverAt(finite, 1300, t), expected, 1e-12) << t;
    EXPECT_EQ(riverAt(riverRecord(7), 1300, t), riverAt(finite, 1300, t)) << t;
  }
}

// At the outfall, after a pulse without decay, its two fronts cancel to rounding: the concentration is
// 0 or above, never a rounding below it. (A case the property run shrank to: U 0.0656885, Dx 0.01,
// decay 1e-9, pulse 1 long, t 1.06456.) The true value is of the order of the decay, 1e-9·t.
TEST(LakrivRiver, APulseAtTheOutfallIsNeverBelowZero) {
  RiverMixingParams p{1, 0, 0, 1.06456, 1e-9, 0.0656885, 0.01, 0, 1, 20, 3};
  for (double t : {1.06456, 1.5, 3.0, 30.0}) {
    p.Time = t;
    const double c = rLongitudinalAdvection(&p);
    EXPECT_GE(c, 0.0) << t;
    EXPECT_LE(c, 1e-8) << t;
  }
}

TEST(LakrivRiver, LongRiversAgainstAHighPrecisionReference) {
  // Continuous releases (type 2; type 3 with duration T) with Co 1 where x·U/Dx runs to 40000:
  // exp(x·U·(1+Γ)/(2·Dx)) alone overflows and its erfc underflows. The references were evaluated
  // in 50-digit arithmetic from ½·Co·(exp(x·U·(1-Γ)/(2Dx))·erfc((x-ΓUt)/(2√(Dx·t))) +
  // exp(x·U·(1+Γ)/(2Dx))·erfc((x+ΓUt)/(2√(Dx·t)))), minus the same at t - T for type 3.
  struct Case {
    double t, lambda, u, dx, x, duration;  // duration 0: type 2
    double expected;
  };
  const Case cases[] = {
      {1e4, 0, 0.5, 1, 2000, 0, 1.0},
      {3e5, 0, 1, 5, 200000, 0, 1.0},
      {3e5, 1e-6, 1, 5, 200000, 0, 0.8187315718009570962},
      {3e5, 0, 1, 5, 200000, 1e5, 0.4985895436713939768},
      {3e5, 1e-6, 1, 5, 200000, 1e5, 0.40774909034110828301},
      {3e6, 0, 0.001, 0.001, 5000, 0, 3.3152105896415143397e-147},
      {1e6, 0, 0.01, 0.002, 10000, 0, 0.50126155364572723396},
      {2e6, 1e-7, 0.005, 0.01, 9000, 5e5, 0.83527600319278039118},
      {4e4, 2e-5, 0.2, 0.5, 9000, 0, 1.3713911096478731103e-7},
      // x·U/Dx = 200, where the downstream term carries about 4 % of the value.
      {200, 0, 1, 1, 200, 0, 0.51989761564832703159},
      // Behind a finite pulse, where front(t) - front(t - T) would cancel.
      {2000, 0, 1, 1, 700, 1000, 8.0773275077733263044e-12},
      {2000, 0, 1, 1, 600, 1000, 1.3986934702348918423e-19},
  };
  for (const Case& c : cases) {
    RiverMixingParams p{1, 0, 0, c.t, c.lambda, c.u, c.dx, c.x, c.duration > 0 ? c.duration : 2, 20,
                        c.duration > 0 ? 3 : 2};
    const double value = rLongitudinalAdvection(&p);
    EXPECT_TRUE(std::isfinite(value)) << c.x << " " << c.t;
    EXPECT_NEAR(value, c.expected, 1e-9 * c.expected) << c.x << " " << c.t << " " << c.duration;
    EXPECT_GE(value, 0.0);
  }
}

TEST(LakrivFarField, EstuarySolvesItsSteadyEquation) {
  // x from the upstream boundary (C = 0), outfall at L = 10000 m with the load Co·Qo.
  EstuaryParams p{5, 0.2, 1e-6, 0.05, 50, 13000, 40, 10000};
  auto at = [p](double x) mutable {
    p.XCoordinate = x;
    return rEstuary(&p);
  };
  EXPECT_NEAR(at(0), 0.0, 1e-15);
  const double h = 5;
  for (double x : {3000.0, 9000.0, 13000.0, 40000.0}) {
    const double c = at(x);
    const double residual =
        50 * (at(x + h) - 2 * c + at(x - h)) / (h * h) - 0.05 * (at(x + h) - at(x - h)) / (2 * h) - 1e-6 * c;
    EXPECT_GT(c, 0) << x;
    EXPECT_LT(std::fabs(residual), 1e-8 * c) << x;
  }
  // The outfall: continuous, and the dispersive flux jumps by the load, DT·(C'(L-) - C'(L+)) = Co·Qo·Vf/QR.
  EXPECT_NEAR(at(10000 - 1e-9), at(10000), 1e-12);
  const double s = 0.05, left = (at(10000) - at(10000 - s)) / s, right = (at(10000 + s) - at(10000)) / s;
  EXPECT_NEAR(50 * (left - right), 5 * 0.2 * 0.05 / 40, 1e-3 * 5 * 0.2 * 0.05 / 40);
  // Downstream it falls and stays below the outfall's mixed concentration.
  EXPECT_LT(at(20000), at(12000));
  EXPECT_LT(at(10000), 5 * 0.2 / 40);
}

TEST(LakrivFarField, OceanPlumeAgreesWithQuadrature) {
  struct Case { double x, y; };
  for (const Case& k : {Case{2000, 10}, Case{2000, -60}, Case{50000, 300}, Case{500, 0}}) {
    OceanParams p{100, 0.5, 1e-5, 0.1, 30, 50, k.x, k.y};
    const double a = std::sqrt(0.1 / 0.5 / k.x) / 2;
    const double expected = 50 * std::exp(-1e-5 * k.x / 30 / 0.1) *
                            erfDifferenceByQuadrature(a * (k.y + 25), a * (k.y - 25));
    EXPECT_NEAR(rOceans(&p), expected, 1e-9 * expected + 1e-300) << k.x << " " << k.y;
  }
}

TEST(LakrivFarField, OceanNearTheOutfallStaysAtTheSourceLevel) {
  // a·b/2 is about 35 here; the series erf would exceed 1 and the plume the source.
  OceanParams p{100, 0.5, 0, 1.0, 30, 50, 0.001, 0};
  EXPECT_NEAR(rOceans(&p), 100, 1e-12);
  p.YCoordinate = 25.5;  // just outside the outfall edge
  EXPECT_LT(rOceans(&p), 1e-6);
}

TEST(LakrivFarField, SmallLakeBoxModel) {
  SmallLakeParams p{3, 2, 1e-6, 1.5, 1e6, 0};
  EXPECT_EQ(rSmallLakes(&p), 0.0);
  const double limit = 2 * 3 / (1.5 + 1e6 * 1e-6);
  p.Time = 1e9;
  EXPECT_NEAR(rSmallLakes(&p), limit, 1e-12);
  // V dC/dt = qo·Co - (q + V·λ)·C.
  auto at = [p](double t) mutable {
    p.Time = t;
    return rSmallLakes(&p);
  };
  const double t = 3e5, k = 10;
  const double slope = (at(t + k) - at(t - k)) / (2 * k);
  EXPECT_NEAR(1e6 * slope, 2 * 3 - (1.5 + 1) * at(t), 1e-6);
}

TEST(LakrivFarField, TransverseMixingPointSourceCarriesTheMassFlux) {
  TransverseMixingParams p{};
  p.InitialConcentration = 10;
  p.EffluentDischarge = 0.5;
  p.Decay = 1e-4;
  p.AmbientVelocity = 0.4;
  p.TransverseDiffusion = 0.05;
  p.XCoordinate = 500;
  p.RiverDepth = 2;
  p.SignificantSource = 0;
  const double flux = simpson(
      [&](double y) {
        TransverseMixingParams q = p;
        q.YCoordinate = y;
        return rTransverseMixing(&q) * 0.4 * 2;
      },
      -200, 200);
  EXPECT_NEAR(flux, 10 * 0.5 * std::exp(-1e-4 * 500 / 0.4), 1e-9);
}

TEST(LakrivFarField, TransverseMixingSignificantSourceTendsToFullMixing) {
  TransverseMixingParams p{};
  p.InitialConcentration = 10;
  p.EffluentDischarge = 0.5;
  p.Decay = 1e-6;
  p.AmbientVelocity = 0.4;
  p.TransverseDiffusion = 0.05;
  p.RiverDepth = 2;
  p.SignificantSource = 1;
  p.RiverWidth = 30;
  p.YCoordinate = 5;
  p.YCoordinate2 = 12;
  const double q = 0.4 * 2 * 30;
  p.XCoordinate = 1e7;  // every term damped away
  EXPECT_NEAR(rTransverseMixing(&p), std::exp(-1e-6 * 1e7 / 0.4) * 0.5 * 10 / q, 1e-15);
  p.XCoordinate = 500;  // near the source the series matters
  EXPECT_GT(std::fabs(rTransverseMixing(&p) / (std::exp(-1e-6 * 500 / 0.4) * 0.5 * 10 / q) - 1),
            1e-3);
}

// The band 0 <= y <= y2 by the method of images, summed here in long double: the band and its
// mirror images [2kW - y2, 2kW + y2], each spread by erf over s = √(4·Dy·x/U), enough of them to
// reach 12·s beyond the river on either side.
long double bandByImages(const TransverseMixingParams& p) {
  const long double w = p.RiverWidth, y2 = p.YCoordinate2, y = p.YCoordinate;
  const long double s = std::sqrt(4.0L * p.TransverseDiffusion * p.XCoordinate / p.AmbientVelocity);
  // erf(b) - erf(a) for a < b, through erfc on the side of zero each argument lies.
  auto spread = [](long double a, long double b) {
    if (a >= 0) return std::erfc(a) - std::erfc(b);
    if (b <= 0) return std::erfc(-b) - std::erfc(-a);
    return 2.0L - std::erfc(-a) - std::erfc(b);
  };
  const int images = 3 + static_cast<int>(std::ceil(6.0L * s / w));
  long double share = 0;
  for (int k = -images; k <= images; ++k)
    share += spread((2.0L * k * w - y2 - y) / s, (2.0L * k * w + y2 - y) / s) / 2;
  return std::exp(-static_cast<long double>(p.Decay) * p.XCoordinate / p.AmbientVelocity) *
         p.InitialConcentration * p.EffluentDischarge / (p.AmbientVelocity * p.RiverDepth * y2) * share;
}

TransverseMixingParams bandRecord(double w, double y2, double x, double y, double lambda = 0) {
  TransverseMixingParams p{};
  p.InitialConcentration = 1;
  p.EffluentDischarge = 1;
  p.Decay = lambda;
  p.AmbientVelocity = 1;
  p.TransverseDiffusion = 0.1;
  p.XCoordinate = x;
  p.RiverDepth = 1;
  p.SignificantSource = 1;
  p.RiverWidth = w;
  p.YCoordinate = y;
  p.YCoordinate2 = y2;
  return p;
}

// π²·Dy·x/(U·W²) of the records above.
double bandPhi(double w, double x) { return M_PI * M_PI * 0.1 * x / (w * w); }

TEST(LakrivFarField, BandSourceAgainstImagesFromTheOutfallToFullMixing) {
  // Right at the outfall of a wide river the profile is the band itself: Co·Qo/(U·H·y2) inside,
  // half that on its edge, nothing beyond.
  for (double x : {1e-6, 1e-4}) {
    EXPECT_NEAR(rTransverseMixing(ptr(bandRecord(800, 1, x, 0))), 1.0, 1e-12) << x;
    EXPECT_NEAR(rTransverseMixing(ptr(bandRecord(800, 1, x, 1))), 0.5, 1e-12) << x;
    EXPECT_NEAR(rTransverseMixing(ptr(bandRecord(800, 1, x, 2))), 0.0, 1e-12) << x;
  }
  // x from a micrometre to far past full mixing (π²·Dy·x/(U·W²) from 1.5e-12 to 150 at W 800),
  // on either side of φ = 1, narrow, half-width and full-width bands, y at both banks, in the band,
  // on its edge, just beyond it and mid-river.
  const double atPhiOne = 800.0 * 800.0 / (M_PI * M_PI * 0.1);
  const double xs[] = {1e-6, 1e-4, 0.01, 1, 100, 1e4, 1e5, 0.999 * atPhiOne, 1.001 * atPhiOne, 2e6, 1e8};
  struct Band {
    double w, y2;
  } bands[] = {{800, 1}, {800, 400}, {800, 800}, {40, 10}, {40, 39.5}};
  int compared = 0;
  for (const Band& b : bands) {
    for (double x : xs) {
      for (double y : {0.0, b.y2 / 2, b.y2, b.y2 + 1, b.w / 2, b.w - 1, b.w}) {
        if (y > b.w) continue;
        for (double lambda : {0.0, 1e-7}) {
          const TransverseMixingParams p = bandRecord(b.w, b.y2, x, y, lambda);
          const double value = rTransverseMixing(&p);
          const double expected = static_cast<double>(bandByImages(p));
          const double tolerance = std::fabs(expected) < 1e-10 ? 1e-12 : 1e-9 * std::fabs(expected);
          EXPECT_NEAR(value, expected, tolerance)
              << "W " << b.w << " y2 " << b.y2 << " x " << x << " y " << y << " phi " << bandPhi(b.w, x);
          EXPECT_GE(value, 0.0) << "W " << b.w << " y2 " << b.y2 << " x " << x << " y " << y;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 500);

  // The two forms of the profile meet at φ = 1 without a step.
  for (double y : {0.0, 0.5, 1.0, 3.0, 400.0, 800.0}) {
    const double below = rTransverseMixing(ptr(bandRecord(800, 1, atPhiOne * (1 - 1e-13), y)));
    const double above = rTransverseMixing(ptr(bandRecord(800, 1, atPhiOne * (1 + 1e-13), y)));
    EXPECT_NEAR(below, above, 1e-12 * above) << y;
  }

  // The whole load crosses every section: the profile integrated over the width carries Co·Qo,
  // decayed by exp(-λ·x/U).
  for (const Band& b : bands) {
    for (double x : {1.0, 100.0, 1e4, atPhiOne, 1e7}) {
      const double flux = simpson(
          [&](double y) { return rTransverseMixing(ptr(bandRecord(b.w, b.y2, x, y, 1e-7))); }, 0, b.w);
      EXPECT_NEAR(flux, std::exp(-1e-7 * x), 2e-8) << "W " << b.w << " y2 " << b.y2 << " x " << x;
    }
  }
}

TEST(LakrivFarField, BandSourceNearTheOutfallIsQuick) {
  // Close to the outfall of a wide river (φ about 1.5e-10) a point takes a few erfc calls.
  const double exact[] = {1.0, 0.5, 0.0};  // in the band, on its edge, beyond it
  constexpr int kPoints = 3000;
  double sum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPoints; ++i) sum += rTransverseMixing(ptr(bandRecord(800, 1, 1e-4, i % 3)));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_NEAR(sum, kPoints / 3 * (exact[0] + exact[1] + exact[2]), 1e-9);
  EXPECT_LT(seconds / kPoints, 1e-4);  // a tenth of a millisecond per point even in a sanitized build
}

// ---- sediment -----------------------------------------------------------------------------------

TEST(LakrivSediment, FletcherMassBalance) {
  FletcherParams p{50, 0.2, 7, 1e-4, 0.5, 2000, kNaN, 0};
  const double main = std::exp(-1e-4 * 2000 / 0.5) * 7 * 0.2;
  EXPECT_NEAR(s_Fletcher(&p, nullptr, nullptr), main / 50, 1e-15);
  p.TributaryCount = -2;
  EXPECT_NEAR(s_Fletcher(&p, nullptr, nullptr), main / 50, 1e-15);
  const double flows[] = {1, 2, 3, 1000};
  const double concentrations[] = {0.5, 0.25, 0.1, 1000};
  p.TributaryCount = 3;  // the fourth entries are not read
  EXPECT_NEAR(s_Fletcher(&p, flows, concentrations), (main + 0.5 + 0.5 + 0.3) / 50, 1e-15);
  EXPECT_DOUBLE_EQ(s_Fletcher(&p, concentrations, flows), s_Fletcher(&p, flows, concentrations));
}

TEST(LakrivSediment, EstuaryPuffConservesActivity) {
  SedimentEstuaryParams p{1000, 2, 5, 0.1, 30, 1, 7200, 0, 0.2, 0.01, 0, 0, 500};
  // Retardation m of the two-layer column: the mobile share of the released activity.
  const double water = 5 / 5.1;
  const double m = water + (1 - water) * 2;
  const double total = simpson(
      [&](double x) {
        SedimentEstuaryParams q = p;
        q.XCoordinate = x;
        return s_Estuaries(&q);
      },
      -6000, 8000);
  EXPECT_NEAR(total * m * 500, 1000, 1e-6);
  p.Decay = 1e-4;
  p.XCoordinate = 1400;
  const double decayed = s_Estuaries(&p);
  p.Decay = 0;
  EXPECT_NEAR(decayed, s_Estuaries(&p) * std::exp(-1e-4 * 7200), 1e-15);
}

TEST(LakrivSediment, LakeAgreesWithTheTwoCompartmentEquations) {
  const SedimentLakeParams p{1e6, 10, 0.05, 1e-6, 5, 1e-7, 1e-7, 100, 1e7, 0};
  EXPECT_NEAR(s_Lakes(&p), 1e6 / 1e7, 1e-15);
  // Water w and sediment s concentrations, w(0) = M1/Vol, s(0) = 0, integrated by RK4.
  const double d1 = 10, d2 = 0.05, vs = 1e-6, q = 5, kf = 1e-7, lambda = 1e-7, kd = 100, vol = 1e7;
  const double outW = q / vol + lambda + kf * kd / d1 + vs / d1;
  const double toW = vs / d1 / kd;
  const double outS = lambda + kf / d2 + vs / d2 / kd;
  const double toS = kf * kd / d2 + vs / d2;
  auto rhs = [&](double w, double s, double& dw, double& ds) {
    dw = -outW * w + toW * s;
    ds = toS * w - outS * s;
  };
  double w = 1e6 / vol, s = 0;
  const double step = 100;
  for (int i = 0; i < 8640 * 2; ++i) {
    double k1w, k1s, k2w, k2s, k3w, k3s, k4w, k4s;
    rhs(w, s, k1w, k1s);
    rhs(w + step / 2 * k1w, s + step / 2 * k1s, k2w, k2s);
    rhs(w + step / 2 * k2w, s + step / 2 * k2s, k3w, k3s);
    rhs(w + step * k3w, s + step * k3s, k4w, k4s);
    w += step / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
    s += step / 6 * (k1s + 2 * k2s + 2 * k3s + k4s);
  }
  SedimentLakeParams later = p;
  later.Time = 8640 * 2 * step;
  EXPECT_NEAR(s_Lakes(&later), w, 1e-8 * w);
  EXPECT_LT(w, 0.05);  // the lake has flushed and lost activity to the sediment
}

// ---- series erf, exports, raw layouts ----------------------------------------------------------

TEST(LakrivErf, SeriesValues) {
  // Bound through the loader, as the surface program does.
  void* library = dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto series = reinterpret_cast<double (*)(double)>(dlsym(library, "erf"));
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series(0), 0.0);
  EXPECT_NEAR(series(1), 0.84270079289, 1e-10);
  EXPECT_EQ(series(-0.7), -series(0.7));
  for (double x = 0.25; x < 5; x += 0.25)
    EXPECT_NEAR(series(x), 1 - std::erfc(x), 1e-7) << x;
  EXPECT_NEAR(series(5), 1, 5e-7);
  // Cancellation in the alternating sum (terms near 1e14) leaves it about 1 % above 1 at 6; beyond, the
  // value grows without bound until the terms overflow.
  EXPECT_GT(series(5.5), 0.9999);
  EXPECT_LT(series(5.5), 1 - 1e-5);
  EXPECT_GT(series(6), 1.002);
  EXPECT_LT(series(6), 1.02);
  EXPECT_NEAR(series(7), 1613, 2);
  EXPECT_NEAR(series(10) / 2.6e35, 1, 0.05);
  for (double x : {15.0, 20.0, 30.0}) EXPECT_TRUE(std::isnan(series(x))) << x;
  dlclose(library);
}

TEST(LakrivLibrary, ExportsExactlyItsFunctions) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(kLibrary, names));
  EXPECT_EQ(names, (std::set<std::string>{
                       "getSurfacePD", "getSubmergedPD", "getMultiportD", "rLongitudinalAdvection",
                       "rTransverseMixing", "rEstuary", "rSmallLakes", "rOceans", "s_Fletcher",
                       "s_Estuaries", "s_Lakes", "erf", "computeFo_sub"}));
}

TEST(LakrivLibrary, RawByteRecordsGiveTheStructResults) {
  int compared = 0, notFinite = 0;
  char first[64] = "";
  EXPECT_EQ(lakrivRawRecordMismatches(&compared, &notFinite, first, sizeof first), 0) << first;
  EXPECT_EQ(compared, 25);
  EXPECT_EQ(notFinite, 0);
}

}  // namespace
