// Pieces the saturated-zone kernels bisol and trisol share: the series and quadrature constants,
// the loss rate, the source edges, the shares of a source across the flow, the remainder bound of the
// Fourier series of a finite aquifer, the two rules for the time integral of a plane source (with the
// 256-point rule for the kernels that are handed none) and the grids of the distributed sources.
// Header-only; every kernel that includes it carries its own (hidden) copy.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "adaptive_gauss.h"
#include "exerfc.h"

namespace kernels::saturated {

constexpr double kPi = 3.14159265359;
constexpr int kNodes = 256;  // points of the Gauss-Legendre rule the callers pass
constexpr int kBatch = 10;

inline double exerfcValue(double a, double b) {
  double r;
  kernels::exerfc(a, b, &r);
  return r;
}

// Decay plus recharge loss.
template <typename Params>
double lossRate(const Params& p) {
  return std::log(2.0) / p.HalfLife + p.NetRecharge / (p.AquiferThickness * p.Porosity);
}

// 1 inside an interval, 0.5 on an edge, 0 outside.
inline double edgeWeight(double u, double u1, double u2) {
  if (u > u1 && u < u2) return 1.0;
  if (u == u1 || u == u2) return 0.5;
  return 0.0;
}

struct Edges {
  double lower, upper;
};

// Edges of a source extent size about its centre.
inline Edges sourceEdges(double centre, double size) { return {centre - size / 2.0, size / 2.0 + centre}; }

// What a plane-source solution fixes before its series or quadrature: 0 at t = 0 and, on the source
// plane x = 0, the source's own profile(). Returns whether it wrote *c.
template <typename Profile>
bool atStartOrSourcePlane(double t, double x, const Profile& profile, double* c) {
  if (t == 0.0) {
    *c = 0.0;
    return true;
  }
  if (x == 0.0) {
    *c = profile();
    return true;
  }
  return false;
}

// The pair exp(x(v ∓ β)/2Dx)·erfc((x ∓ βt)/k) of a Fourier term along the flow, β = √(v² + excess). For
// v > 0, v − β is formed as −excess/(v + β): the difference itself loses the digits of excess/v², and far
// downstream at high Peclet numbers x/2Dx carries that loss into the exponent (1e-10 of each term, where
// the terms cancel to a value 1e4 times smaller than they are).
inline double flowPair(double x, double t, double v, double excess, double dx, double k) {
  const double beta = std::sqrt(v * v + excess);
  const double lag = v > 0.0 ? -excess / (v + beta) : v - beta;
  return exerfcValue(x * lag / (2.0 * dx), (x - beta * t) / k) + exerfcValue(x * (v + beta) / (2.0 * dx), (x + beta * t) / k);
}

constexpr double kExactPi = 3.14159265358979323846;

// ---- Shares of a source across the flow at release age τ: each lies in 0..1. ----

// ½[erf((hi − y)/s) − erf((lo − y)/s)], the share at y of a unit strip lo..hi spread by s = 2√(Dτ), in
// complementary error functions so that it keeps its relative digits far beside the strip.
inline double stripShare(double y, double lo, double hi, double s) {
  if (lo > hi) return -stripShare(y, hi, lo, s);
  const double a = (lo - y) / s, b = (hi - y) / s;
  if (a >= 0.0) return 0.5 * (std::erfc(a) - std::erfc(b));
  if (b <= 0.0) return 0.5 * (std::erfc(-b) - std::erfc(-a));
  return 1.0 - 0.5 * (std::erfc(-a) + std::erfc(b));
}

// Distance of u from the interval lo..hi (0 inside).
inline double distanceFrom(double u, double lo, double hi) {
  return u < std::min(lo, hi) ? std::min(lo, hi) - u : (u > std::max(lo, hi) ? u - std::max(lo, hi) : 0.0);
}

// The share at y of a unit strip y1..y2 between no-flux walls at lo and lo + width. With q = π²Dτ/width²:
// below q = 0.5 by the strip's reflections in both walls, where the spread 2√(Dτ) is under half the width and
// images further than 6.5 spreads (erfc below 4e-20) are left out; from q = 0.5 on by the cosine series, whose
// n-th term carries e^(−qn²), so that ten terms leave less than e^-55 and the terms (bounded by the share
// itself times a small factor there) do not cancel. The two forms are the same function (Poisson summation).
// One object serves every y of a grid: the series' sine factors depend on the strip alone, its cosines
// cos(nθ) are rotated from cos θ and sin θ.
class WalledStrip {
 public:
  static constexpr int kTerms = 10;

  WalledStrip(double y1, double y2, double lo, double width, double d)
      : y1_(y1), y2_(y2), lo_(lo), width_(width), d_(d),
        qPerTime_(kExactPi * kExactPi * d / (width * width)),
        period_(2.0 * width),
        inversePeriod_(1.0 / period_) {
    sines_[0] = (y2 - y1) / width;
    for (int n = 1; n <= kTerms; ++n) {
      const double pn = n * kExactPi / width;
      sines_[n] = 2.0 * (std::sin(pn * (y2 - lo)) - std::sin(pn * (y1 - lo))) / (n * kExactPi);
    }
  }

  double share(double y, double tau) const {
    const double q = qPerTime_ * tau;
    if (q >= 0.5) {
      const double theta = kExactPi * (y - lo_) / width_;
      const double c1 = std::cos(theta), s1 = std::sin(theta);
      double sum = sines_[0], term = 1.0, factor = std::exp(-q), cn = 1.0, sn = 0.0;
      const double step = std::exp(-2.0 * q);
      for (int n = 1; n <= kTerms; ++n) {
        const double c = cn * c1 - sn * s1;  // cos(nθ), sin(nθ)
        sn = sn * c1 + cn * s1;
        cn = c;
        term *= factor;  // e^(−qn²)
        factor *= step;
        sum += sines_[n] * cn * term;
      }
      return sum;
    }
    const double s = 2.0 * std::sqrt(d_ * tau);
    const double reach = 6.5 * s;
    // The images y1..y2 and 2lo − y2..2lo − y1 shifted by k·period that lie within reach of y.
    double sum = 0.0;
    const double lower[2] = {y1_, 2.0 * lo_ - y2_}, upper[2] = {y2_, 2.0 * lo_ - y1_};
    for (int i = 0; i < 2; ++i) {
      const double first = std::floor((y - upper[i] - reach) * inversePeriod_);
      const double last = std::ceil((y - lower[i] + reach) * inversePeriod_);
      for (double k = first; k <= last && last - first < 1e6; ++k) {
        const double lo = lower[i] + k * period_, hi = upper[i] + k * period_;
        if (distanceFrom(y, lo, hi) < reach) sum += stripShare(y, lo, hi, s);
      }
    }
    return sum;
  }

  // The exponent ρ' = b²/4D the strip adds at y, b the distance from it (fixedRuleResolves); every image of
  // the strip lies further from y.
  double rhoBeside(double y) const {
    const double beside = distanceFrom(y, y1_, y2_);
    return beside * beside / (4.0 * d_);
  }

 private:
  double y1_, y2_, lo_, width_, d_, qPerTime_, period_, inversePeriod_;
  double sines_[kTerms + 1];
};

// ---- The Fourier series of a finite aquifer and its remainder. ----

// The flow pair F(β) of a Fourier term (flowPair above) is 2∫₀ᵗ L(τ)·e^(−(β² − v² − 4Dxλ)τ/4Dx) dτ, positive
// and falling in β, and below 3·e^E(β) with E(β) = xv/2Dx − x²/4Dxt − β²t/4Dx for βt ≤ x and x(v − β)/2Dx
// beyond (erfc(b) ≤ e^(−b²) for b ≥ 0, ≤ 2 otherwise): E is concave, falling and at most 0. With
// β_n = √(a + b·n²), convex in n, e^(κ·E(β_n)) therefore falls at least geometrically from any n on.
struct FlowPairBound {
  double x, t, v, dx;

  double exponent(double beta) const {
    if (beta * t <= x) return x * v / (2.0 * dx) - x * x / (4.0 * dx * t) - beta * beta * t / (4.0 * dx);
    return x * (v - beta) / (2.0 * dx);
  }
  double slope(double beta) const { return beta * t <= x ? beta * t / (2.0 * dx) : x / (2.0 * dx); }

  // Σ over n > last of coefficient·e^(κ·E(β_n)), coefficient bounding the series' coefficients from last + 1 on.
  double remainder(double a, double b, int last, double coefficient, double kappa) const {
    const double m = last + 1.0;
    const double beta = std::sqrt(a + b * m * m);
    const double fall = kappa * slope(beta) * b * m / beta;
    if (!(fall > 0.0)) return HUGE_VAL;
    return coefficient * std::exp(kappa * exponent(beta)) / -std::expm1(-fall);
  }
};

// Whether a series total with the error bound err holds to the tolerance: within 5e-8 of itself, or, for a
// value that is below 1e-10 with its error, within 5e-12 absolute.
inline bool seriesHolds(double total, double err) {
  return err <= 5e-8 * std::fabs(total) || (std::fabs(total) + err <= 1e-10 && err <= 5e-12);
}

// Rounding bound of a sum of terms of total magnitude sum|term| (each flow pair to a few units in the last place).
inline double roundingBound(double magnitude) { return 4e-15 * magnitude; }

// ---- The time integral of a plane source. ----

// A plane source at x = 0 gives c = ∫₀ᵗ L(τ)·G(τ) dτ: L(τ) = x/(2√(πDx))·τ^(−3/2)·exp(−λτ − (x − vτ)²/4Dxτ)
// carries the flow, decay and longitudinal dispersion, G(τ) is the source's share across the flow (0..1).
// In σ = ln τ, τ·L = exp(f(σ)) with f = ln(x/2√(πDx)) + xv/2Dx − σ/2 − ρe^−σ − he^σ, ρ = x²/4Dx,
// h = v²/4Dx + λ: concave, with its peak where hτ² + τ/2 = ρ and a width 1/√(ρ/τ + hτ) there.
struct AlongFlow {
  double x, v, dx, lambda;

  double rho() const { return x * x / (4.0 * dx); }
  double h() const { return v * v / (4.0 * dx) + lambda; }
  double exponent(double tau) const { return -(x - v * tau) * (x - v * tau) / (4.0 * dx * tau) - lambda * tau; }
};

// Where −σ/2 − ρ/τ − hτ peaks in σ = ln τ (infinite when it keeps rising).
inline double peakTime(double rho, double h) {
  const double disc = 0.25 + 4.0 * h * rho;
  if (h <= 0.0 && disc <= 0.0) return HUGE_VAL;
  const double tau = 2.0 * rho / (0.5 + std::sqrt(std::max(disc, 0.0)));
  return tau > 0.0 ? tau : HUGE_VAL;
}

// The caller's rule at time t: 256-point Gauss-Legendre in u = τ^(1/4) on [0, t^(1/4)], its nodes τ_k and
// weights w_k/u_k³ (dτ = 4u³du folded into the prefactor). The same for every point of a grid.
struct FixedRuleNodes {
  double s;
  double tau[kNodes];
  double weight[kNodes];

  FixedRuleNodes(double t, const double* weights, const double* nodes) : s(std::sqrt(std::sqrt(t))) {
    for (int k = 0; k < kNodes; ++k) {
      const double u = s * (nodes[k] + 1.0) / 2.0;
      tau[k] = u * u * u * u;
      weight[k] = weights[k] / (u * u * u);
    }
  }
  // The factor before the rule's sum at x.
  double prefactor(double x, double dx) const { return 2.0 * x / std::sqrt(kPi * dx) * (s / 2.0); }
};

// The 256-point Gauss-Legendre rule on [−1, 1] (nodes in ±pairs, as the program's points file), for the
// kernels whose exports take no rule: the roots of P₂₅₆ by Newton's method in long double, once.
struct GaussLegendreRule {
  double weights[kNodes];
  double nodes[kNodes];
};

inline const GaussLegendreRule& builtInRule() {
  static const GaussLegendreRule rule = [] {
    GaussLegendreRule r{};
    for (int i = 0; i < kNodes / 2; ++i) {
      long double x = std::cos(3.14159265358979323846L * (i + 0.75L) / (kNodes + 0.5L));
      long double derivative = 0.0L;
      for (int iteration = 0; iteration < 100; ++iteration) {
        long double p0 = 1.0L, p1 = x;
        for (int k = 2; k <= kNodes; ++k) {
          const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        derivative = kNodes * (x * p1 - p0) / (x * x - 1.0L);
        const long double step = p1 / derivative;
        x -= step;
        if (std::fabs(step) < 1e-19L) break;
      }
      const long double w = 2.0L / ((1.0L - x * x) * derivative * derivative);
      r.nodes[2 * i] = static_cast<double>(x);
      r.nodes[2 * i + 1] = -static_cast<double>(x);
      r.weights[2 * i] = r.weights[2 * i + 1] = static_cast<double>(w);
    }
    return r;
  }();
  return rule;
}

// Whether the fixed rule resolves a peak of −σ/2 − ρ/τ − hτ in σ = ln τ: at least kNodesPerPeak nodes of
// the rule within one width of it (Gauss-Legendre nodes lie at ξ = cos θ, θ spaced π/256.5, so their
// number between two ξ is 256.5/π times the difference of arccos). Twelve nodes in a width are some sixty
// over the peak: the infinite aquifers hold 3e-11 and the walls 1e-7 (2e-8 at worst) on it over the tables
// of the tests, Peclet numbers up to 1e4 far downstream included.
inline bool fixedRuleResolvesPeak(double rho, double h, double t) {
  constexpr double kNodesPerPeak = 12.0;
  const double top = std::min(peakTime(rho, h), t);
  const double curvature = rho / top + h * top;
  double width = curvature > 0.0 ? 1.0 / std::sqrt(curvature) : 1.0;
  if (top == t) width = std::min(width, 1.0 / std::max(std::fabs(-0.5 + rho / t - h * t), 1e-300));
  const double u = std::sqrt(std::sqrt(top / t));
  const double xi = 2.0 * u - 1.0, half = width * u / 2.0;
  const double nodes = 256.5 / kExactPi * (std::acos(std::max(xi - half, -1.0)) - std::acos(std::min(xi + half, 1.0)));
  return nodes >= kNodesPerPeak;
}

// Whether the fixed rule resolves the integrand: both the peak of τ·L and, beside the source, that of
// τ·L·e^(−ρ'/τ), ρ' the exponent the share adds there, must be resolved. That holds over most of the
// space; it fails within a small fraction of a dispersion length of the source plane long after the
// front passed (the peak at u ≪ t^(1/4)) and far downstream at high Peclet numbers (a peak narrower than
// the nodes), and far beside the plume. ownPeak is the verdict on the first peak,
// fixedRuleResolvesPeak(ρ, h, t), which a whole row of a grid shares.
inline bool fixedRuleResolves(bool ownPeak, const AlongFlow& flow, double rhoBeside, double t) {
  return ownPeak && (rhoBeside == 0.0 || fixedRuleResolvesPeak(flow.rho() + rhoBeside, flow.h(), t));
}

// The integral in σ = ln τ over the window where f lies within kSpan = 46 of its largest value on σ ≤ ln t
// (G ≤ 1, so what is left out is below e^-46 of the integrand's peak times its width), by adaptive
// Gauss-Legendre panels laid from the peaks of τ·L and of τ·L·e^(−ρ'/τ), no longer than two peak widths.
template <typename Share>
double followingRule(const AlongFlow& flow, double t, const Share& share, double rhoBeside) {
  constexpr double kSpan = 46.0;
  constexpr int kMaxPanels = 48;
  const double sign = flow.x < 0.0 ? -1.0 : 1.0;
  const double lnFactor = std::log(std::fabs(flow.x) / (2.0 * std::sqrt(kExactPi * flow.dx)));
  const double rho = flow.rho(), h = flow.h();
  auto f = [&](double sigma) { return lnFactor - 0.5 * sigma + flow.exponent(std::exp(sigma)); };
  auto slope = [&](double sigma) {
    const double tau = std::exp(sigma);
    return -0.5 + rho / tau - h * tau;
  };
  const double end = std::log(t);
  const double top = std::min(std::log(peakTime(rho, h)), end);
  const double target = std::max(f(top), f(end)) - kSpan;
  // The window's ends: stepping out until f is below the target, then Newton steps towards the crossing,
  // which on a concave function stay outside it.
  double lower = top - 1.0;
  for (double step = 2.0; f(lower) > target && step < 1e4; step *= 2.0) lower = top - step;
  for (int i = 0; i < 4; ++i) {
    const double d = slope(lower), next = lower + (target - f(lower)) / d;
    if (!(d > 0.0) || !(next > lower && next < top)) break;
    lower = next;
  }
  double upper = end;
  if (top < end && h > 0.0) {
    upper = std::min(top + 1.0, end);
    for (double step = 2.0; upper < end && f(upper) > target; step *= 2.0) upper = std::min(top + step, end);
    for (int i = 0; i < 4 && upper < end; ++i) {
      const double d = slope(upper), next = upper + (target - f(upper)) / d;
      if (!(d < 0.0) || !(next < upper && next > top)) break;
      upper = next;
    }
  }
  // Peak widths and the breakpoints.
  const double tauTop = std::exp(top);
  const double curvature = rho / tauTop + std::fabs(h) * tauTop;
  const double width = curvature > 0.0 ? 1.0 / std::sqrt(curvature) : 1.0;
  double marks[4] = {top, top, top, top};
  int markCount = 1;
  if (rhoBeside > 0.0) {
    const double beside = std::min(std::log(peakTime(rho + rhoBeside, h)), end);
    const double tauBeside = std::exp(beside);
    const double besideWidth = 1.0 / std::sqrt((rho + rhoBeside) / tauBeside + std::fabs(h) * tauBeside);
    marks[1] = beside - besideWidth;
    marks[2] = beside;
    marks[3] = beside + besideWidth;
    markCount = 4;
  }
  std::sort(marks, marks + markCount);
  double panel = std::min(2.0 * width, 2.0);
  if ((upper - lower) / panel > kMaxPanels - 5) panel = (upper - lower) / (kMaxPanels - 5);
  double breaks[kMaxPanels + 1];
  int count = 0;
  breaks[count++] = lower;
  int next = 0;
  while (count < kMaxPanels) {
    double candidate = breaks[count - 1] + panel;
    while (next < markCount && marks[next] <= breaks[count - 1]) ++next;
    if (next < markCount && marks[next] < candidate) candidate = marks[next];
    if (candidate >= upper) break;
    breaks[count++] = candidate;
  }
  breaks[count++] = upper;
  auto integrand = [&](double sigma) {
    const double tau = std::exp(sigma);
    return std::exp(lnFactor - 0.5 * sigma + flow.exponent(tau)) * share(tau);
  };
  // Past the work bound the best value stands where its estimated error is within the kernels' 1e-9;
  // otherwise there is no value to give (not a number, which the drivers report as an error).
  const kernels::AdaptiveResult sum = kernels::adaptiveGaussBounded(integrand, breaks, count, 1e-10, 1e-20);
  if (!sum.converged && !(sum.error <= 1e-9 * std::fabs(sum.value) || sum.error <= 1e-20))
    return std::numeric_limits<double>::quiet_NaN();
  return sign * sum.value;
}

// ---- Grids of the distributed sources, in an infinite aquifer and between walls. ----

// At the nodes of the caller's rule the integrand is a product of a factor along the flow (x) and the
// shares across it (y, and z in three dimensions), the same nodes serving every point: a grid takes
// nx + ny (+ nz) factors per node and one multiply-add per point and node. A point takes the caller's rule
// where it resolves the integrand (fixedRuleResolves) and the following rule elsewhere, alone or in a
// grid; a single point is the grid of one point, so its value is the grid's to the last bit.
constexpr int kColumnBlock = 64;  // columns (y) whose shares are tabled together
constexpr int kLayerBlock = 8;    // layers (z) whose shares are tabled together

// Σ_k along[k]·across[k·width + c] for the columns c0 ≤ c < c1, each over the nodes in order as a point's alone:
// eight, four or two columns at a time held in registers, then the rest one by one.
inline void sumColumns(const double* along, const double* across, int width, int c0, int c1, double* sum) {
  for (; c0 + 8 <= c1; c0 += 8) {
    double u0 = 0.0, u1 = 0.0, u2 = 0.0, u3 = 0.0, u4 = 0.0, u5 = 0.0, u6 = 0.0, u7 = 0.0;
    const double* f = across + c0;
    for (int k = 0; k < kNodes; ++k, f += width) {
      const double r = along[k];
      u0 += r * f[0];
      u1 += r * f[1];
      u2 += r * f[2];
      u3 += r * f[3];
      u4 += r * f[4];
      u5 += r * f[5];
      u6 += r * f[6];
      u7 += r * f[7];
    }
    sum[c0] = u0, sum[c0 + 1] = u1, sum[c0 + 2] = u2, sum[c0 + 3] = u3;
    sum[c0 + 4] = u4, sum[c0 + 5] = u5, sum[c0 + 6] = u6, sum[c0 + 7] = u7;
  }
  for (; c0 + 4 <= c1; c0 += 4) {
    double u0 = 0.0, u1 = 0.0, u2 = 0.0, u3 = 0.0;
    const double* f = across + c0;
    for (int k = 0; k < kNodes; ++k, f += width) {
      const double r = along[k];
      u0 += r * f[0];
      u1 += r * f[1];
      u2 += r * f[2];
      u3 += r * f[3];
    }
    sum[c0] = u0, sum[c0 + 1] = u1, sum[c0 + 2] = u2, sum[c0 + 3] = u3;
  }
  for (; c0 + 2 <= c1; c0 += 2) {
    double u0 = 0.0, u1 = 0.0;
    const double* f = across + c0;
    for (int k = 0; k < kNodes; ++k, f += width) {
      u0 += along[k] * f[0];
      u1 += along[k] * f[1];
    }
    sum[c0] = u0, sum[c0 + 1] = u1;
  }
  for (; c0 < c1; ++c0) {
    double u0 = 0.0;
    const double* f = across + c0;
    for (int k = 0; k < kNodes; ++k, f += width) u0 += along[k] * f[0];
    sum[c0] = u0;
  }
}

// Across describes the source across the flow at columns j < columns() and layers l < layers():
//   kLayered                    whether it has a share across z (three dimensions);
//   shareY(j, τ), shareZ(l, τ)  the shares (shareZ 1 in two dimensions), their product the source's share;
//   rhoBeside(j, l)             the exponent the share adds beside the source (fixedRuleResolves);
//   profile(j, l)               the source's own profile, on the source plane x = 0.
// out[i + nx·(j + ny·l)] receives the value at (xs[i], column j, layer l) where pending(i, j, l) holds (read
// once per point, before its value is written); the other points are left as they are.
template <typename Across, typename Pending>
void planeSourceGridWhere(double v, double dx, double lambda, double t, const double* xs, int nx,
                          const Across& across, double* out, const double* weights, const double* nodes,
                          const Pending& pending) {
  const int ny = across.columns(), nz = across.layers();
  if (nx <= 0 || ny <= 0 || nz <= 0) return;
  auto at = [&](int i, int j, int l) -> double& {
    return out[i + static_cast<long>(nx) * (j + static_cast<long>(ny) * l)];
  };
  if (t == 0.0) {
    for (int l = 0; l < nz; ++l)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
          if (pending(i, j, l)) at(i, j, l) = 0.0;
    return;
  }
  const FixedRuleNodes rule(t, weights, nodes);
  double columnShares[kNodes * kColumnBlock];  // node-major: [k·width + column in block]
  double layerShares[kLayerBlock][kNodes];
  double along[kNodes], row[kNodes], sum[kColumnBlock];
  bool fixed[kColumnBlock], wanted[kColumnBlock];
  for (int j0 = 0; j0 < ny; j0 += kColumnBlock) {
    const int width = std::min(kColumnBlock, ny - j0);
    bool columnsReady = false;
    for (int l0 = 0; l0 < nz; l0 += kLayerBlock) {
      const int depth = std::min(kLayerBlock, nz - l0);
      bool layersReady = false;
      for (int i = 0; i < nx; ++i) {
        const AlongFlow flow{xs[i], v, dx, lambda};
        if (flow.x == 0.0) {
          for (int l = l0; l < l0 + depth; ++l)
            for (int j = j0; j < j0 + width; ++j)
              if (pending(i, j, l)) at(i, j, l) = across.profile(j, l);
          continue;
        }
        const bool ownPeak = flow.x > 0.0 && fixedRuleResolvesPeak(flow.rho(), flow.h(), t);
        bool alongReady = false;
        for (int l = l0; l < l0 + depth; ++l) {
          bool any = false;
          for (int c = 0; c < width; ++c) {
            wanted[c] = pending(i, j0 + c, l);
            fixed[c] = wanted[c] && fixedRuleResolves(ownPeak, flow, across.rhoBeside(j0 + c, l), t);
            any = any || fixed[c];
          }
          if (any) {
            if (!columnsReady) {
              for (int k = 0; k < kNodes; ++k)
                for (int c = 0; c < width; ++c) columnShares[k * width + c] = across.shareY(j0 + c, rule.tau[k]);
              columnsReady = true;
            }
            if (Across::kLayered && !layersReady) {
              for (int d = 0; d < depth; ++d)
                for (int k = 0; k < kNodes; ++k) layerShares[d][k] = across.shareZ(l0 + d, rule.tau[k]);
              layersReady = true;
            }
            if (!alongReady) {
              for (int k = 0; k < kNodes; ++k) along[k] = rule.weight[k] * std::exp(flow.exponent(rule.tau[k]));
              alongReady = true;
            }
            const double* factors = along;  // the row's factor of each node: along the flow times the layer's share
            if (Across::kLayered) {
              const double* layer = layerShares[l - l0];
              for (int k = 0; k < kNodes; ++k) row[k] = along[k] * layer[k];
              factors = row;
            }
            sumColumns(factors, columnShares, width, 0, width, sum);
          }
          const double prefactor = rule.prefactor(flow.x, dx);
          for (int c = 0; c < width; ++c) {
            const int j = j0 + c;
            if (!wanted[c]) continue;
            if (fixed[c]) {
              at(i, j, l) = prefactor * sum[c];
            } else {
              auto share = [&](double tau) { return across.shareY(j, tau) * across.shareZ(l, tau); };
              at(i, j, l) = followingRule(flow, t, share, across.rhoBeside(j, l));
            }
          }
        }
      }
    }
  }
}

// Every point of the grid.
template <typename Across>
void planeSourceGrid(double v, double dx, double lambda, double t, const double* xs, int nx, const Across& across,
                     double* out, const double* weights, const double* nodes) {
  planeSourceGridWhere(v, dx, lambda, t, xs, nx, across, out, weights, nodes, [](int, int, int) { return true; });
}

}  // namespace kernels::saturated
