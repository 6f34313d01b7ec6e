// Two-dimensional saturated-zone solutions.
#include "bisol.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "saturated_common.h"

namespace {

using namespace kernels::saturated;

constexpr double kFourPi = 12.56637061436;

// The strip between walls across the flow (planeSourceGridWhere): its share at each column y and release
// age τ, the strip reflected in both walls.
struct WalledAcross {
  static constexpr bool kLayered = false;
  const double* ys;
  int ny;
  const WalledStrip& strip;
  Edges edges;  // the source's edges on its plane

  int columns() const { return ny; }
  int layers() const { return 1; }
  double shareY(int j, double tau) const { return strip.share(ys[j], tau); }
  double shareZ(int, double) const { return 1.0; }
  double rhoBeside(int j, int) const { return strip.rhoBeside(ys[j]); }
  double profile(int j, int) const { return edgeWeight(ys[j], edges.lower, edges.upper); }
};

// The strip between walls. Its Fourier series Σ Sₙ·cos(Pₙy)·F(βₙ) converges like e^(−xβₙ/2Dx) once the
// front has passed and like e^(−βₙ²t/4Dx) before: fast away from the source plane and across a narrow
// aquifer, slowly near the plane (thousands of terms), and where the value is small against its terms
// (beside the plume) the terms cancel to rounding. A point takes the series where its remainder bound
// reaches the tolerance within kSeriesTerms terms and the total holds against that bound and its rounding
// (seriesHolds), unless the fixed rule resolves its time integral (fixedRuleResolves) and the series needs
// more than kShortSeries terms; the other points take the time integral of the strip reflected in both
// walls (planeSourceGridWhere: the fixed rule where it resolves the integrand, the following rule
// elsewhere). The flow pairs F(βₙ) and the remainder bounds depend on x alone and the factors Sₙ·cos(Pₙy)
// on y alone, so a grid takes them once per row and column; each point sums its own terms in batches as
// alone. The points left to the time integral are marked NaN (no total that holds is NaN) until it fills them.
void finiteStripGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out) {
  constexpr int kSeriesTerms = 400;
  constexpr int kShortSeries = 50;
  constexpr int kBatches = kSeriesTerms / kBatch;
  constexpr int kColumns = 64;
  if (nx <= 0 || ny <= 0) return;
  auto at = [&](int i, int j) -> double& { return out[i + static_cast<long>(nx) * j]; };
  const Edges strip = sourceEdges(p.SourceY, p.SourceWidth);
  // Off the source plane only the part of the strip inside the aquifer is a source.
  const double y1 = std::max(std::min(strip.lower, strip.upper), std::min(p.YMinimum, p.YMaximum));
  const double y2 = std::min(std::max(strip.lower, strip.upper), std::max(p.YMinimum, p.YMaximum));
  const double v = p.Velocity;
  const double dx = p.DispersionX;
  const double dy = p.DispersionY;
  const double lambda = lossRate(p);
  const double width = p.YMaximum - p.YMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  const WalledStrip walled(y1, y2, p.YMinimum, width, dy);
  // Cosines and sines are measured from the lower wall.
  const double ys1 = y1 - p.YMinimum;
  const double ys2 = y2 - p.YMinimum;
  const double a = v * v + 4.0 * dx * lambda, b = 4.0 * dx * dy * kPi * kPi / (width * width);
  const double share = std::fabs(y2 - y1) / width;  // |Sₙ| ≤ min(2/nπ, share)
  auto coefficient = [&](int n) { return std::min(2.0 / (n * kPi), share); };
  const double kPending = std::numeric_limits<double>::quiet_NaN();
  bool anyPending = false;

  double sines[kSeriesTerms];  // Sₙ, tabled as far as a row needs them
  int sinesReady = 0;
  double cosines[kColumns][kSeriesTerms];  // Sₙ·cos(Pₙy) of a block of columns
  double pairs[kSeriesTerms], rests[kBatches];
  for (int j0 = 0; j0 < ny; j0 += kColumns) {
    const int columns = std::min(kColumns, ny - j0);
    int cosinesReady = 0;
    for (int i = 0; i < nx; ++i) {
      const double x = xs[i];
      if (t == 0.0 || x == 0.0) {
        for (int j = j0; j < j0 + columns; ++j) at(i, j) = t == 0.0 ? 0.0 : edgeWeight(ys[j], strip.lower, strip.upper);
        continue;
      }
      if (!(y1 < y2)) {
        for (int j = j0; j < j0 + columns; ++j) at(i, j) = 0.0;
        continue;
      }
      // The row's flow pairs and remainder bounds, batch by batch as far as its points reach.
      const FlowPairBound bound{x, t, v, dx};
      const bool series =
          x > 0.0 && 3.0 * bound.remainder(a, b, kSeriesTerms - 1, coefficient(kSeriesTerms), 1.0) <= 1e-10;
      const bool shortSeries =
          series && 3.0 * bound.remainder(a, b, kShortSeries - 1, coefficient(kShortSeries), 1.0) <= 1e-10;
      const AlongFlow flow{x, v, dx, lambda};
      const bool ownPeak = x > 0.0 && fixedRuleResolvesPeak(flow.rho(), flow.h(), t);
      int batches = 0;
      auto nextBatch = [&] {
        int n = batches * kBatch;
        for (int j = 0; j < kBatch; ++j, ++n) {
          const double pn = n * kPi / width;
          const double beta = std::sqrt(v * v + 4.0 * dx * (dy * pn * pn + lambda));
          pairs[n] = flowPair(x, t, v, beta, dx, k);
          if (n == sinesReady) {
            sines[n] = n == 0 ? (y2 - y1) / (2.0 * width) : (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi);
            ++sinesReady;
          }
          if (n == cosinesReady) {
            for (int c = 0; c < columns; ++c) cosines[c][n] = sines[n] * std::cos(pn * (ys[j0 + c] - p.YMinimum));
            ++cosinesReady;
          }
        }
        rests[batches++] = 3.0 * bound.remainder(a, b, n - 1, coefficient(n), 1.0);
      };
      for (int c = 0; c < columns; ++c) {
        bool held = false;
        if (series && (shortSeries || !fixedRuleResolves(ownPeak, flow, walled.rhoBeside(ys[j0 + c]), t))) {
          double total = 0.0, magnitude = 0.0;
          for (int batch = 0, n = 0;; ++batch) {
            if (batch == batches) nextBatch();
            for (int j = 0; j < kBatch; ++j, ++n) {
              const double term = cosines[c][n] * pairs[n];
              total += term;
              magnitude += std::fabs(term);
            }
            const double rest = rests[batch];
            if (rest <= 1e-9 * std::fabs(total) || rest <= 1e-18 || n >= kSeriesTerms) {
              held = seriesHolds(total, rest + roundingBound(magnitude));
              if (held) at(i, j0 + c) = total;
              break;
            }
          }
        }
        if (!held) {
          at(i, j0 + c) = kPending;
          anyPending = true;
        }
      }
    }
  }
  if (!anyPending) return;
  const GaussLegendreRule& rule = builtInRule();
  const WalledAcross across{ys, ny, walled, strip};
  planeSourceGridWhere(v, dx, lambda, t, xs, nx, across, out, rule.weights, rule.nodes,
                       [&](int i, int j, int) { return std::isnan(at(i, j)); });
}

// The point source: the time integral ∫₀ᵗ exp(−ρ/τ − hτ)/τ dτ is taken in σ = ln τ, where its integrand
// exp(f(σ)), f = −ρe^−σ − he^σ, is bounded and concave in the exponent: near the well (small ρ) the
// τ-integrand's peak at τ ≈ ρ, which a rule in τ cannot resolve, becomes a smooth step. The rule's nodes are
// spread over the σ-interval where f is within kSpan of its maximum (the rest adds below e^-46 of the
// value), and the maximum is joined with exp(xv/2Dx) before one exponential is taken, so that the points
// far downstream neither overflow nor underflow. At the source itself (ρ = 0) the integral diverges;
// there the rule is taken in τ as it stands. The nodes follow ρ, which joins x and y, so a grid has
// nothing to share between its points.
double pointSource(const TwoDimParams& p, double t, double x, double y, const double* weights, const double* nodes) {
  constexpr double kSpan = 46.0;
  if (t == 0.0) return 0.0;
  const double v = p.Velocity;
  const double dx = p.DispersionX;
  const double dy = p.DispersionY;
  const double h = v * v / (4.0 * dx) + lossRate(p);
  const double rho = x * x / (4.0 * dx) + y * y / (4.0 * dy);
  const double scale = p.InjectionRate / (kFourPi * std::sqrt(dx * dy));
  if (rho == 0.0) {
    double sum = 0.0;
    for (int i = 0; i < kNodes; ++i) {
      const double tau = t * (nodes[i] + 1.0) / 2.0;
      sum += weights[i] * std::exp(-rho / tau - h * tau) / tau;
    }
    return std::exp(x * v / (2.0 * dx)) * (t / 2.0) * sum * scale;
  }
  // f is largest at τ = √(ρ/h), or at t when that lies beyond; it is within kSpan of its maximum
  // for ρ/τ + hτ <= k, k = kSpan − fMax, between the roots of hτ² − kτ + ρ = 0.
  const double peak = h > 0.0 ? std::sqrt(rho / h) : t;
  const double top = std::min(peak, t);
  const double fMax = -rho / top - h * top;
  const double k = kSpan - fMax;
  const double root = std::sqrt(std::max(k * k - 4.0 * h * rho, 0.0));
  const double lower = std::log(2.0 * rho / (k + root));
  const double upper = h > 0.0 ? std::min(std::log(t), std::log((k + root) / (2.0 * h))) : std::log(t);
  const double half = (upper - lower) / 2.0;
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) {
    const double sigma = lower + half * (nodes[i] + 1.0);
    const double tau = std::exp(sigma);
    sum += weights[i] * std::exp(-rho / tau - h * tau - fMax);
  }
  return std::exp(x * v / (2.0 * dx) + fMax) * half * sum * scale;
}

// The strip and the Gaussian source of an infinite aquifer across the flow (planeSourceGrid): the share
// of the source at each column y and release age τ.
struct StripAcross {
  static constexpr bool kLayered = false;
  const double* ys;
  int ny;
  double y1, y2, dy;

  int columns() const { return ny; }
  int layers() const { return 1; }
  double shareY(int j, double tau) const { return stripShare(ys[j], y1, y2, 2.0 * std::sqrt(dy * tau)); }
  double shareZ(int, double) const { return 1.0; }
  double rhoBeside(int j, int) const {
    const double beside = distanceFrom(ys[j], y1, y2);
    return beside * beside / (4.0 * dy);
  }
  double profile(int j, int) const { return edgeWeight(ys[j], y1, y2); }
};

// σ/√(σ² + 2Dyτ)·exp(−(y − SourceY)²/2(σ² + 2Dyτ)): the profile spread by the transverse dispersion.
struct GaussianAcross {
  static constexpr bool kLayered = false;
  const double* ys;
  int ny;
  double sigma, centre, dy;

  int columns() const { return ny; }
  int layers() const { return 1; }
  double shareY(int j, double tau) const {
    const double dyc = ys[j] - centre;
    const double variance = sigma * sigma + 2.0 * dy * tau;
    return sigma / std::sqrt(variance) * std::exp(-dyc * dyc / (2.0 * variance));
  }
  double shareZ(int, double) const { return 1.0; }
  double rhoBeside(int j, int) const {
    const double dyc = ys[j] - centre;
    return dyc * dyc / (4.0 * dy);
  }
  double profile(int j, int) const {
    const double dyc = ys[j] - centre;
    return std::exp(-dyc * dyc / (2.0 * sigma * sigma));
  }
};

void stripGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out,
               const double* weights, const double* nodes) {
  const Edges edges = sourceEdges(p.SourceY, p.SourceWidth);
  const StripAcross across{ys, ny, edges.lower, edges.upper, p.DispersionY};
  planeSourceGrid(p.Velocity, p.DispersionX, lossRate(p), t, xs, nx, across, out, weights, nodes);
}

void gaussianGrid(const TwoDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, double* out,
                  const double* weights, const double* nodes) {
  const GaussianAcross across{ys, ny, p.SourceStdDev, p.SourceY, p.DispersionY};
  planeSourceGrid(p.Velocity, p.DispersionX, lossRate(p), t, xs, nx, across, out, weights, nodes);
}

}  // namespace

extern "C" {

int32_t cnrml_FL(const TwoDimParams* p, double t, double x, double y, double* c) noexcept {
  finiteStripGrid(*p, t, &x, 1, &y, 1, c);
  return 1;
}

int32_t cnrml_IC(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  *c = pointSource(*p, t, x, y, weights, nodes);
  return 1;
}

int32_t cnrml_IL(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  stripGrid(*p, t, &x, 1, &y, 1, c, weights, nodes);
  return 1;
}

int32_t cnrml_IG(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  gaussianGrid(*p, t, &x, 1, &y, 1, c, weights, nodes);
  return 1;
}

int32_t cnrml_FL_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c) noexcept {
  finiteStripGrid(*p, t, xs, nx, ys, ny, c);
  return 1;
}

int32_t cnrml_IC_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c, const double* weights, const double* nodes) noexcept {
  for (int32_t j = 0; j < ny; ++j)
    for (int32_t i = 0; i < nx; ++i)
      c[i + static_cast<long>(nx) * j] = pointSource(*p, t, xs[i], ys[j], weights, nodes);
  return 1;
}

int32_t cnrml_IL_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c, const double* weights, const double* nodes) noexcept {
  stripGrid(*p, t, xs, nx, ys, ny, c, weights, nodes);
  return 1;
}

int32_t cnrml_IG_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                      double* c, const double* weights, const double* nodes) noexcept {
  gaussianGrid(*p, t, xs, nx, ys, ny, c, weights, nodes);
  return 1;
}

}  // extern "C"
