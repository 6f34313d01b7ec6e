// Time-varying dispersion solutions. Single precision in the order the formulas are written, so that
// results match the suite's published figures to the last bit where possible, except where a difference
// cancels: there the values are formed in double and stored in single precision.
#include "pulsol.h"

#include <algorithm>
#include <cmath>

#include "../common/adaptive_gauss.h"

namespace {

// x − ln(1 + x) and x − (1 − e^−x), both near x²/2 for small x, where the differences cancel: by their
// series below x = 0.1 (twelve terms, within 1e-14 of the value).
double xLessLog1p(double x) {
  if (!(std::fabs(x) < 0.1)) return x - std::log1p(x);
  double term = -x, sum = 0.0;
  for (int k = 2; k <= 13; ++k) {
    term *= -x;
    sum += term / k;
  }
  return sum;
}

double xLessOneLessExp(double x) {
  if (!(std::fabs(x) < 0.1)) return x + std::expm1(-x);
  double term = 1.0, sum = 0.0;
  for (int k = 1; k <= 13; ++k) {
    term *= -x / k;
    if (k >= 2) sum += term;
  }
  return sum;
}

// A(t) − A(t − Δ), the dispersion accumulated over the last Δ (A(t) itself for Δ = t), in double and as a
// sum of positive parts, without the cancellation of the difference of two A values (which loses all
// digits as Δ → 0) or of the growth laws' own differences (which lose them for t ≪ Tm). With a = t − Δ:
// law 3 ∫ αm·τ/(τ + Tm) = αm·(a·u + Tm·(u − ln(1 + u))), u = Δ/(a + Tm); law 4 ∫ αm·(1 − e^−τ/Tm) =
// αm·(Δ·(1 − e^−a/Tm) + Tm·e^−a/Tm·(Δ/Tm − 1 + e^−Δ/Tm)).
double recentDispersion(const TimeVaryingParams& p, double t, double age) {
  const double am = static_cast<double>(p.MaximumDispersivity);
  const double ds = static_cast<double>(p.MolecularDiffusion);
  const double tm = static_cast<double>(p.MeanTravelTime);
  const double r = static_cast<double>(p.Retardation);
  const double start = t - age;
  switch (p.DispersionLaw) {
    case 1:
      return age * (am + ds) / r;
    case 2:
      return (age * (2.0 * t - age) * am / (2.0 * tm) + age * ds) / r;
    case 3: {
      const double u = age / (start + tm);
      return (age * ds + am * (start * u + tm * xLessLog1p(u))) / r;
    }
    case 4:
      return (age * ds + am * (-age * std::expm1(-start / tm) + tm * std::exp(-start / tm) * xLessOneLessExp(age / tm))) /
             r;
    default:
      return -1.0;
  }
}

// A(t): the dispersion coefficient integrated from 0 to t, divided by the retardation. Laws 1 and 2 in
// single precision as written; laws 3 and 4, whose forms cancel for t ≪ Tm, in double (recentDispersion).
float integratedDispersion(const TimeVaryingParams& p, float t) {
  const float am = p.MaximumDispersivity;
  const float ds = p.MolecularDiffusion;
  const float tm = p.MeanTravelTime;
  const float r = p.Retardation;
  switch (p.DispersionLaw) {
    case 1:  // constant
      return t * (am + ds) / r;
    case 2:  // linear
      return t * t * (0.5f * am) / (r * tm) + t * ds / r;
    case 3:  // asymptotic
    case 4:  // exponential
      return static_cast<float>(recentDispersion(p, static_cast<double>(t), static_cast<double>(t)));
    default:
      return -1.0f;
  }
}

// The offsets from the moving centre, X = x − t·vx/R and Y = y·ρ − t·vy/R, and the exponent are formed
// in double: in single precision the difference loses its digits where (X² + Y²)/4A is large.
double centreOffset(float position, float t, float velocity, float retardation) {
  return static_cast<double>(position) - static_cast<double>(t) * static_cast<double>(velocity) /
                                             static_cast<double>(retardation);
}

float pointInstantaneous(const TimeVaryingParams& p, float t, float x, float y, float a, float m) {
  const double dx = centreOffset(x, t, p.VelocityX, p.Retardation);
  const double dy = centreOffset(y * p.DispersionRatio, t, p.VelocityY, p.Retardation);
  const double exponent = -static_cast<double>(p.DecayCoefficient) * static_cast<double>(t) -
                          (dx * dx + dy * dy) / (4.0 * static_cast<double>(a));
  return static_cast<float>(std::exp(exponent)) * (m / a);
}

float lineInstantaneous(const TimeVaryingParams& p, float t, float x, float a, float m) {
  const double dx = centreOffset(x, t, p.VelocityX, p.Retardation);
  const double exponent = -static_cast<double>(p.DecayCoefficient) * static_cast<double>(t) -
                          dx * dx / (4.0 * static_cast<double>(a));
  return static_cast<float>(std::exp(exponent)) * (m / std::sqrt(a));
}

// Near the source the continuous point source's integrand, exp(−kΔ − ρ/A_Δ)/A_Δ over the release age
// Δ = t − τ (A_Δ ≈ DΔ), peaks at Δ ≈ ρ/D: once that lies within the last steps of the release rule, the
// rule misses most of the integral (half of it at a tenth of the dispersion length). The rule is the
// trapezoidal rule on the release times with a zero at τ = t, so its last kSteps steps are replaced by
// the integral over Δ ∈ (0, kSteps·dt], taken in ln Δ (where the peak is a smooth step) by 8-point
// Gauss-Legendre panels of width at most 1 from where the integrand is below e^-50 of its peak.
constexpr int kSteps = 20;

double recentReleases(const TimeVaryingParams& p, double t, double x, double yr, double span) {
  static constexpr double kNodes[4] = {0.183434642495649805, 0.525532409916328986, 0.796666477413626740,
                                       0.960289856497536232};
  static constexpr double kWeights[4] = {0.362683783378361983, 0.313706645877887287, 0.222381034453374471,
                                         0.101228536290376259};
  const double r = p.Retardation;
  auto integrand = [&](double age) {  // in ln Δ: g(Δ)·Δ
    const double a = recentDispersion(p, t, age);
    const double dx = x - age * static_cast<double>(p.VelocityX) / r;
    const double dy = yr - age * static_cast<double>(p.VelocityY) / r;
    return std::exp(-age * static_cast<double>(p.DecayCoefficient) - (dx * dx + dy * dy) / (4.0 * a)) / a * age;
  };
  const double rate = recentDispersion(p, t, span) / span;  // mean D over the span
  const double rho = (x * x + yr * yr) / 4.0;
  const double upper = std::log(span);
  const double lower = std::min(upper, std::log(rho / (50.0 * rate)));
  const int panels = std::max(1, static_cast<int>(std::ceil(upper - lower)));
  const double half = (upper - lower) / (2.0 * panels);
  double sum = 0.0;
  for (int k = 0; k < panels; ++k) {
    const double middle = lower + (2 * k + 1) * half;
    for (int i = 0; i < 4; ++i)
      sum += kWeights[i] * (integrand(std::exp(middle - half * kNodes[i])) + integrand(std::exp(middle + half * kNodes[i])));
  }
  return sum * half;
}

}  // namespace

extern "C" {

const TimeVaryingParams* initialize_t_x_y(const TimeVaryingParams* record, float* times, float* xs, float* ys) {
  const TimeVaryingParams& p = *record;
  for (int32_t i = 0; i < p.TCount; ++i) times[i] = static_cast<float>(i) * p.TStep + p.TStart;
  for (int32_t i = 0; i < p.XCount; ++i) xs[i] = static_cast<float>(i) * p.XStep + p.XStart;
  for (int32_t i = 0; i < p.YCount; ++i) ys[i] = static_cast<float>(i) * p.YStep + p.YStart;
  return record;
}

float alpha_t(const TimeVaryingParams* record, float t) { return integratedDispersion(*record, t); }

float point_instan_injection(const TimeVaryingParams* record, float t, float x, float y, float A, float M) {
  return pointInstantaneous(*record, t, x, y, A, M);
}

float point_initial_concentration(const TimeVaryingParams* record, float t, float x, float y, float A, float M) {
  return pointInstantaneous(*record, t, x, y, A, M);
}

// A, the integrated dispersion at t, enters through recentDispersion, which forms A − A(τ) itself.
float point_contin_injection(const TimeVaryingParams* record, float t, float x, float y, float /*A*/, float M,
                             float dt, int32_t n) {
  const TimeVaryingParams& p = *record;
  const float r = p.Retardation;
  // Releases up to the present with the integrand's peak among the last kSteps of them (see above): the
  // rule stops kSteps steps short, the release there counting half, and the integral takes the rest.
  const double span = kSteps * static_cast<double>(dt);
  const double yr = static_cast<double>(y) * static_cast<double>(p.DispersionRatio);
  const double rho = (static_cast<double>(x) * static_cast<double>(x) + yr * yr) / 4.0;
  const bool recent = n > kSteps && dt > 0.0f &&
                      std::fabs(static_cast<double>(n) * static_cast<double>(dt) - static_cast<double>(t)) <=
                          1e-5 * static_cast<double>(t) &&
                      rho > 0.0 && rho < recentDispersion(p, static_cast<double>(t), span);
  const int32_t releases = recent ? n - kSteps + 1 : n;
  float sum = 0.0f;
  for (int32_t i = 0; i < releases; ++i) {
    const float tau = static_cast<float>(i) * dt;
    const float elapsed = t - tau;
    // A − A(τ) without cancellation (recentDispersion).
    const float ai = static_cast<float>(recentDispersion(p, static_cast<double>(t), static_cast<double>(elapsed)));
    const float dx = x - elapsed * p.VelocityX / r;
    const float dy = y * p.DispersionRatio - elapsed * p.VelocityY / r;
    float term = std::exp(-elapsed * p.DecayCoefficient - (dx * dx + dy * dy) / (4.0f * ai)) / ai;
    if (i == 0 || (recent && i == releases - 1)) term *= 0.5f;
    sum += term;
  }
  if (recent) {
    return static_cast<float>(static_cast<double>(M) *
                              (static_cast<double>(dt * sum) +
                               recentReleases(p, static_cast<double>(t), static_cast<double>(x), yr, span)));
  }
  return dt * M * sum;
}

float line_instan_injection(const TimeVaryingParams* record, float t, float x, float A, float M) {
  return lineInstantaneous(*record, t, x, A, M);
}

float line_initial_concentration(const TimeVaryingParams* record, float t, float x, float A, float M) {
  return lineInstantaneous(*record, t, x, A, M);
}

// The release-time integral M·∫₀ᵗ exp(−kΔ − X²/4A_Δ)/√A_Δ dΔ over the release age Δ, X = x − Δ·vx/R,
// A_Δ = A − A(t − Δ) (recentDispersion), taken in ln Δ (where the near-source peak at Δ ≈ x²/4D is a
// smooth step) by adaptive Gauss-Legendre panels of at most one unit, split where the release reaching x
// by advection lies, from where the integrand is below e^-60 of its scale to Δ = t. dt and n, the
// callers' release steps, are not needed.
float line_contin_injection(const TimeVaryingParams* record, float t, float x, float /*A*/, float M, float /*dt*/,
                            int32_t /*n*/) {
  const TimeVaryingParams& p = *record;
  const double tt = static_cast<double>(t), xx = static_cast<double>(x);
  if (!(tt > 0.0)) return 0.0f;
  const double r = static_cast<double>(p.Retardation);
  const double vx = static_cast<double>(p.VelocityX), k = static_cast<double>(p.DecayCoefficient);
  auto integrand = [&](double logAge) {  // in ln Δ: g(Δ)·Δ
    const double age = std::exp(logAge);
    const double a = recentDispersion(p, tt, age);
    const double dx = xx - age * vx / r;
    return std::exp(-age * k - dx * dx / (4.0 * a)) / std::sqrt(a) * age;
  };
  // The largest dispersion rate over the release times (every law's D grows with time): at Δ → 0.
  const double small = 1e-6 * tt;
  const double rate = std::max(recentDispersion(p, tt, tt) / tt, recentDispersion(p, tt, small) / small);
  const double upper = std::log(tt);
  const double lower = std::min(upper - 1.0, std::max(std::log(xx * xx / (240.0 * rate)), upper - 70.0));
  constexpr int kMaxBreaks = 96;
  double breaks[kMaxBreaks];
  int count = 0;
  const double arrival = vx != 0.0 && xx / vx > 0.0 ? std::log(xx * r / vx) : HUGE_VAL;
  const double panel = std::max(1.0, (upper - lower) / (kMaxBreaks - 4));
  for (double at = lower; at < upper && count < kMaxBreaks - 2; at += panel) {
    breaks[count++] = at;
    if (arrival > at && arrival < std::min(at + panel, upper)) breaks[count++] = arrival;
  }
  breaks[count++] = upper;
  const double value = kernels::adaptiveGauss(integrand, breaks, count, 1e-8, 0.0);
  return static_cast<float>(static_cast<double>(M) * value);
}

}  // extern "C"
