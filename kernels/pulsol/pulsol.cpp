// Time-varying dispersion solutions. Single precision in the order the formulas are written, so that
// results match the suite's published figures to the last bit where possible, except where a difference
// cancels: there the values are formed in double and stored in single precision.
#include "pulsol.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// The continuous sources: M·∫₀ᵗ g(Δ) dΔ over the release age Δ = t − τ of the instantaneous solution g,
// exp(−kΔ − Q/4A_Δ)/A_Δ for the point and exp(−kΔ − Q/4A_Δ)/√A_Δ for the line, Q = X² + Y², X = x − Δ·vx/R,
// Y = y·ρ − Δ·vy/R (Y = 0 for the line), A_Δ = A − A(t − Δ) (recentDispersion). The integral is taken in
// σ = ln Δ, where the rise beside the source (exp(−r²/4A_Δ) as Δ → 0) is a smooth step, from the
// logarithm f(σ) of the integrand, which stays finite where the integrand itself underflows:
// - f peaks where the moving centre of a release passes the point: at Δ = R·(P·V)/|V|² along the flow
//   (P the point, V the velocity), where the peak is a Gaussian in Δ of standard deviation √(2A_Δ)·R/|V|,
//   as narrow as a Peclet number allows, and at Δ = √(ρ/h) for a constant dispersion rate a = A_Δ/Δ
//   (ρ = r²/4a, h = |V|²/4aR² + k), which also covers points beside and behind the source. Both, and a
//   scan of f over the range, seed a golden-section search for the largest f.
// - The window is where f lies within kSpan of that largest value; panels no wider than a peak width are
//   laid for eight widths on both sides of each peak, and adaptive Gauss-Legendre panels of at most two
//   units over the rest, so that no panel can step over a peak.
// The value does not depend on any release step. At the source itself the point source's integral
// diverges (its integrand tends to R/D in σ as Δ → 0): it is infinite there. Where the spread of a release
// is not positive (a dispersion coefficient below 0 somewhere) the value is not a number.
class ContinuousRelease {
 public:
  ContinuousRelease(const TimeVaryingParams& p, double t, double x, double yr, bool line)
      : p_(p), t_(t), x_(x), yr_(line ? 0.0 : yr), power_(line ? 0.5 : 1.0),
        r_(static_cast<double>(p.Retardation)), vx_(static_cast<double>(p.VelocityX)),
        vy_(line ? 0.0 : static_cast<double>(p.VelocityY)), k_(static_cast<double>(p.DecayCoefficient)) {}

  double value(double m) const;

 private:
  // ln of Δ·g(Δ) at σ = ln Δ.
  double logIntegrand(double sigma) const {
    const double age = std::exp(sigma);
    const double a = recentDispersion(p_, t_, age);
    const double dx = x_ - age * vx_ / r_, dy = yr_ - age * vy_ / r_;
    return -k_ * age - (dx * dx + dy * dy) / (4.0 * a) - power_ * std::log(a) + sigma;
  }
  // The largest of f on [lower, upper] near the seeds: golden section in the bracket of the best seed.
  double peak(double lower, double upper, const double* seeds, int count) const;
  // The width in σ of the peak at sigma (at most 1), from guess on.
  double peakWidth(double sigma, double upper, double guess) const;

  const TimeVaryingParams& p_;
  double t_, x_, yr_, power_, r_, vx_, vy_, k_;
};

double ContinuousRelease::peak(double lower, double upper, const double* seeds, int count) const {
  constexpr int kScan = 48;
  constexpr int kMaxSamples = kScan + 8;
  double at[kMaxSamples];
  int n = 0;
  for (int i = 0; i <= kScan; ++i) at[n++] = lower + (upper - lower) * i / kScan;
  for (int i = 0; i < count && n < kMaxSamples; ++i)
    if (seeds[i] > lower && seeds[i] < upper) at[n++] = seeds[i];
  std::sort(at, at + n);
  int best = 0;
  double bestValue = -HUGE_VAL;
  for (int i = 0; i < n; ++i) {
    const double f = logIntegrand(at[i]);
    if (f > bestValue) best = i, bestValue = f;
  }
  double a = at[std::max(best - 1, 0)], b = at[std::min(best + 1, n - 1)];
  constexpr double kGolden = 0.6180339887498949;
  double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
  double fc = logIntegrand(c), fd = logIntegrand(d);
  for (int i = 0; i < 200 && b - a > 1e-9 * (1.0 + std::fabs(a)); ++i) {
    if (fc >= fd) {
      b = d, d = c, fd = fc;
      c = b - kGolden * (b - a);
      fc = logIntegrand(c);
    } else {
      a = c, c = d, fc = fd;
      d = a + kGolden * (b - a);
      fd = logIntegrand(d);
    }
  }
  const double found = fc >= fd ? c : d;
  return std::max(fc, fd) >= bestValue ? found : at[best];
}

double ContinuousRelease::peakWidth(double sigma, double upper, double guess) const {
  // At the upper end (the peak cut off by the present) from one side, the slope there setting the scale too.
  const bool end = sigma >= upper;
  double width = std::min(guess, 1.0);
  for (int i = 0; i < 3; ++i) {
    const double h = 0.05 * width;
    const double f0 = logIntegrand(end ? sigma - 2.0 * h : sigma - h), f1 = logIntegrand(end ? sigma - h : sigma),
                 f2 = logIntegrand(end ? sigma : sigma + h);
    const double curvature = (2.0 * f1 - f0 - f2) / (h * h), slope = std::fabs(f2 - f1) / h;
    const double scale = std::max(curvature > 0.0 ? std::sqrt(curvature) : 0.0, end ? slope : 0.0);
    if (!(scale > 1.0)) return 1.0;
    width = 1.0 / scale;
  }
  return width;
}

double ContinuousRelease::value(double m) const {
  constexpr double kSpan = 46.0;      // the window: f within this of its peak
  constexpr double kFloor = 400.0;    // where the rise beside the source is below e^-kFloor
  constexpr int kPeakWidths = 8;      // peak widths laid on each side of a peak, two to a panel
  constexpr int kMaxBreaks = 160;
  if (!(t_ > 0.0) || m == 0.0) return 0.0;
  const double upper = std::log(t_);
  // A_Δ/Δ is the mean dispersion rate of the last Δ: over a dispersion coefficient that does not change
  // its direction of growth it lies between its values at Δ → 0 and Δ = t.
  const double small = 1e-9 * t_;
  const double rateAll = recentDispersion(p_, t_, t_) / t_, rateRecent = recentDispersion(p_, t_, small) / small;
  if (!(rateAll > 0.0) || !(rateRecent > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  const double rate = std::max(rateAll, rateRecent);
  const double r2 = x_ * x_ + yr_ * yr_;
  if (r2 == 0.0 && power_ == 1.0) return m * HUGE_VAL;
  // The passing of the moving centre, Δ = R·(P·V)/|V|². Below half of it the point is at least r/2 from
  // the centre (r when the centre never passes), so below the floor the exponent is under −kFloor.
  const double speed2 = (vx_ * vx_ + vy_ * vy_) / (r_ * r_);
  const double passing = speed2 > 0.0 ? (x_ * vx_ + yr_ * vy_) / r_ / speed2 : 0.0;
  double lower = upper - 2.0 * kFloor;
  if (r2 > 0.0) {
    lower = std::min(upper - 1.0, std::log(r2 / ((passing > 0.0 ? 16.0 : 4.0) * rate * kFloor)));
    if (passing > 0.0) lower = std::min(lower, std::log(0.5 * passing));
  }
  // The seeds: the passing, and the peak for a constant rate (three fixed-point steps on the rate of the
  // Δ found).
  double seeds[4];
  int seedCount = 0;
  if (passing > 0.0) seeds[seedCount++] = std::log(passing);
  double a = rate, steady = t_;
  for (int i = 0; i < 3; ++i) {
    const double h = speed2 / (4.0 * a) + k_;
    steady = h > 0.0 ? std::sqrt(r2 / (4.0 * a) / h) : t_;
    if (!(steady > 0.0 && steady < t_)) break;
    a = recentDispersion(p_, t_, steady) / steady;
  }
  if (steady > 0.0 && steady < t_) seeds[seedCount++] = std::log(steady);
  seeds[seedCount++] = upper;
  const double top = peak(lower, upper, seeds, seedCount);
  const double fTop = logIntegrand(top);
  if (!std::isfinite(fTop)) return m * fTop;
  // The peaks and their widths: the largest f, and the passing of the centre where it lies within the range.
  double centres[2] = {top, 0.0}, widths[2] = {1.0, 0.0};
  int peaks = 1;
  {
    const double along = passing > 0.0 ? passing : std::exp(top);
    const double spread = std::sqrt(2.0 * recentDispersion(p_, t_, std::min(along, t_)));
    const double guess = speed2 > 0.0 ? spread / std::sqrt(speed2) / along : 1.0;
    widths[0] = peakWidth(top, upper, guess);
    if (passing > 0.0 && std::log(passing) - kPeakWidths * guess < upper &&
        std::fabs(std::log(passing) - top) > widths[0]) {
      centres[1] = std::log(passing);
      widths[1] = guess;
      peaks = 2;
    }
  }
  // The window's ends: stepping out from the peak by doubling steps until f is below the target.
  const double target = fTop - kSpan;
  double from = top, to = top;
  for (double step = widths[0]; from > lower; step *= 2.0) {
    from = std::max(top - step, lower);
    if (logIntegrand(from) < target) break;
  }
  for (double step = widths[0]; to < upper; step *= 2.0) {
    to = std::min(top + step, upper);
    if (logIntegrand(to) < target) break;
  }
  // A second peak outside the window widens it.
  if (peaks == 2 && logIntegrand(std::min(centres[1], upper)) >= target) {
    from = std::min(from, std::max(centres[1] - kPeakWidths * widths[1], lower));
    to = std::max(to, std::min(centres[1] + kPeakWidths * widths[1], upper));
  }
  if (!(to > from)) return 0.0;
  double breaks[kMaxBreaks];
  int count = 0;
  const double panel = std::max(2.0, (to - from) / 60.0);
  for (double at = from; at < to && count < 64; at += panel) breaks[count++] = at;
  // About the passing of the centre the peak is a Gaussian in Δ: its breaks are laid evenly in Δ.
  for (int j = -kPeakWidths; j <= kPeakWidths; j += 2) {
    const double at = centres[0] + j * widths[0];
    if (at > from && at < to) breaks[count++] = at;
    const double relative = 1.0 + j * widths[1];
    if (peaks == 2 && relative > 0.0) {
      const double passingAt = centres[1] + std::log(relative);
      if (passingAt > from && passingAt < to) breaks[count++] = passingAt;
    }
  }
  breaks[count++] = to;
  std::sort(breaks, breaks + count);
  // The integrand is scaled to 1 at its peak. A panel worth less than a tenth of the smallest single
  // (denormal, 1.4e-45) in the result is not refined further; where the whole window is worth less, the
  // value is 0 (an exponent of −1e9 carries no digits to integrate).
  const double logFloor = std::log(1.4e-46) - std::log(std::fabs(m)) - fTop;
  if (logFloor > std::log(to - from)) return 0.0;
  const double floor = std::exp(std::fmax(logFloor, -700.0));
  auto integrand = [&](double sigma) { return std::exp(logIntegrand(sigma) - fTop); };
  const kernels::AdaptiveResult sum = kernels::adaptiveGaussBounded(integrand, breaks, count, 1e-8, floor);
  // Past the work bound the best value stands where its error is within the kernel's single precision;
  // otherwise there is no value to give (not a number, which the caller reports).
  if (!sum.converged && !(sum.error <= 1e-7 * std::fabs(sum.value) || sum.error <= floor))
    return std::numeric_limits<double>::quiet_NaN();
  return m * std::exp(fTop) * sum.value;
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

// A, the integrated dispersion at t, enters through recentDispersion; dt and n are not needed.
float point_contin_injection(const TimeVaryingParams* record, float t, float x, float y, float /*A*/, float M,
                             float /*dt*/, int32_t /*n*/) {
  const double yr = static_cast<double>(y) * static_cast<double>(record->DispersionRatio);
  const ContinuousRelease release(*record, static_cast<double>(t), static_cast<double>(x), yr, false);
  return static_cast<float>(release.value(static_cast<double>(M)));
}

float line_instan_injection(const TimeVaryingParams* record, float t, float x, float A, float M) {
  return lineInstantaneous(*record, t, x, A, M);
}

float line_initial_concentration(const TimeVaryingParams* record, float t, float x, float A, float M) {
  return lineInstantaneous(*record, t, x, A, M);
}

float line_contin_injection(const TimeVaryingParams* record, float t, float x, float /*A*/, float M, float /*dt*/,
                            int32_t /*n*/) {
  const ContinuousRelease release(*record, static_cast<double>(t), static_cast<double>(x), 0.0, true);
  return static_cast<float>(release.value(static_cast<double>(M)));
}

}  // extern "C"
