// Time-varying dispersion solutions. All arithmetic is single precision, in the order the formulas are
// written, so that results match the suite's published figures to the last bit where possible.
#include "pulsol.h"

#include <algorithm>
#include <cmath>

namespace {

// A(t): the dispersion coefficient integrated from 0 to t, divided by the retardation.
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
      return t * (am + ds) / r - std::log(t / tm + 1.0f) * (am * tm) / r;
    case 4:  // exponential
      return t * (am + ds) / r + (am * tm) * (std::exp(-t / tm) - 1.0f) / r;
    default:
      return -1.0f;
  }
}

float pointInstantaneous(const TimeVaryingParams& p, float t, float x, float y, float a, float m) {
  const float r = p.Retardation;
  const float dx = x - t * p.VelocityX / r;
  const float dy = y * p.DispersionRatio - t * p.VelocityY / r;
  return std::exp(-p.DecayCoefficient * t - (dx * dx + dy * dy) / (4.0f * a)) * (m / a);
}

float lineInstantaneous(const TimeVaryingParams& p, float t, float x, float a, float m) {
  const float dx = x - t * p.VelocityX / p.Retardation;
  return std::exp(-p.DecayCoefficient * t - dx * dx / (4.0f * a)) * (m / std::sqrt(a));
}

// A(t) − A(t − Δ), the dispersion accumulated over the last Δ, in double and without the cancellation of
// the difference of two A values (which loses all digits as Δ → 0).
double recentDispersion(const TimeVaryingParams& p, double t, double age) {
  const double am = static_cast<double>(p.MaximumDispersivity);
  const double ds = static_cast<double>(p.MolecularDiffusion);
  const double tm = static_cast<double>(p.MeanTravelTime);
  const double r = static_cast<double>(p.Retardation);
  switch (p.DispersionLaw) {
    case 1:
      return age * (am + ds) / r;
    case 2:
      return (age * (2.0 * t - age) * am / (2.0 * tm) + age * ds) / r;
    case 3:
      return (age * (am + ds) - am * tm * std::log1p(age / (t - age + tm))) / r;
    case 4:
      return (age * (am + ds) + am * tm * std::exp(-(t - age) / tm) * std::expm1(-age / tm)) / r;
    default:
      return -1.0;
  }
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

float point_contin_injection(const TimeVaryingParams* record, float t, float x, float y, float A, float M, float dt,
                             int32_t n) {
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
    const float ai = A - integratedDispersion(p, tau);
    const float elapsed = t - tau;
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

float line_contin_injection(const TimeVaryingParams* record, float t, float x, float A, float M, float dt,
                            int32_t n) {
  const TimeVaryingParams& p = *record;
  float sum = 0.0f;
  for (int32_t i = 0; i < n; ++i) {
    const float tau = dt * (static_cast<float>(i) + 0.5f);
    const float ai = A - integratedDispersion(p, tau);
    const float elapsed = t - tau;
    const float dx = x - elapsed * p.VelocityX / p.Retardation;
    float term = std::exp(-elapsed * p.DecayCoefficient - dx * dx / (4.0f * ai)) / std::sqrt(ai);
    if (i == 0) term *= 0.5f;
    sum += term;
  }
  return M * (dt * sum);
}

}  // extern "C"
