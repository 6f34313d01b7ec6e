// Two-dimensional saturated-zone solutions.
#include "bisol.h"

#include <algorithm>
#include <cmath>

#include "saturated_common.h"

namespace {

using namespace kernels::saturated;

constexpr double kFourPi = 12.56637061436;

}  // namespace

extern "C" {

// The strip between walls. Its Fourier series Σ Sₙ·cos(Pₙy)·F(βₙ) converges like e^(−xβₙ/2Dx) once the
// front has passed and like e^(−βₙ²t/4Dx) before: fast away from the source plane and across a narrow
// aquifer, slowly near the plane (thousands of terms), and where the value is small against its terms
// (beside the plume) the terms cancel to rounding. It is used where its remainder bound reaches the
// tolerance within kSeriesTerms terms and the total holds against that bound and its rounding
// (seriesHolds); elsewhere the time integral of the strip reflected in both walls (WalledStrip) is taken.
int32_t cnrml_FL(const TwoDimParams* p, double t, double x, double y, double* c) noexcept {
  constexpr int kSeriesTerms = 400;
  const Edges strip = sourceEdges(p->SourceY, p->SourceWidth);
  if (atStartOrSourcePlane(t, x, [&] { return edgeWeight(y, strip.lower, strip.upper); }, c)) return 1;
  // Off the source plane only the part of the strip inside the aquifer is a source.
  const double y1 = std::max(std::min(strip.lower, strip.upper), std::min(p->YMinimum, p->YMaximum));
  const double y2 = std::min(std::max(strip.lower, strip.upper), std::max(p->YMinimum, p->YMaximum));
  if (!(y1 < y2)) {
    *c = 0.0;
    return 1;
  }
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double lambda = lossRate(*p);
  const double width = p->YMaximum - p->YMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  // Cosines and sines are measured from the lower wall.
  const double ys = y - p->YMinimum;
  const double ys1 = y1 - p->YMinimum;
  const double ys2 = y2 - p->YMinimum;

  if (x > 0.0) {
    const FlowPairBound bound{x, t, v, dx};
    const double a = v * v + 4.0 * dx * lambda, b = 4.0 * dx * dy * kPi * kPi / (width * width);
    const double share = std::fabs(y2 - y1) / width;  // |Sₙ| ≤ min(2/nπ, share)
    auto coefficient = [&](int n) { return std::min(2.0 / (n * kPi), share); };
    if (3.0 * bound.remainder(a, b, kSeriesTerms - 1, coefficient(kSeriesTerms), 1.0) <= 1e-10) {
      double total = 0.0, magnitude = 0.0;
      for (int n = 0;;) {
        for (int j = 0; j < kBatch; ++j, ++n) {
          const double pn = n * kPi / width;
          const double beta = std::sqrt(v * v + 4.0 * dx * (dy * pn * pn + lambda));
          const double sn =
              n == 0 ? (y2 - y1) / (2.0 * width) : (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi);
          const double term = sn * std::cos(pn * ys) * flowPair(x, t, v, beta, dx, k);
          total += term;
          magnitude += std::fabs(term);
        }
        const double rest = 3.0 * bound.remainder(a, b, n - 1, coefficient(n), 1.0);
        if (rest <= 1e-9 * std::fabs(total) || rest <= 1e-18 || n >= kSeriesTerms) {
          if (seriesHolds(total, rest + roundingBound(magnitude))) {
            *c = total;
            return 1;
          }
          break;
        }
      }
    }
  }
  const WalledStrip walled(y, y1, y2, p->YMinimum, width, dy);
  const double beside = distanceFrom(y, y1, y2);
  *c = followingRule(AlongFlow{x, v, dx, lambda}, t, walled, beside * beside / (4.0 * dy));
  return 1;
}

// The time integral ∫₀ᵗ exp(−ρ/τ − hτ)/τ dτ is taken in σ = ln τ, where its integrand exp(f(σ)),
// f = −ρe^−σ − he^σ, is bounded and concave in the exponent: near the well (small ρ) the τ-integrand's
// peak at τ ≈ ρ, which a rule in τ cannot resolve, becomes a smooth step. The rule's nodes are spread over
// the σ-interval where f is within kSpan of its maximum (the rest adds below e^-46 of the value), and the
// maximum is joined with exp(xv/2Dx) before one exponential is taken, so that the points far downstream
// neither overflow nor underflow. At the source itself (ρ = 0) the integral diverges; there the rule is
// taken in τ as it stands.
int32_t cnrml_IC(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  constexpr double kSpan = 46.0;
  if (t == 0.0) {
    *c = 0.0;
    return 1;
  }
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double h = v * v / (4.0 * dx) + lossRate(*p);
  const double rho = x * x / (4.0 * dx) + y * y / (4.0 * dy);
  const double scale = p->InjectionRate / (kFourPi * std::sqrt(dx * dy));
  if (rho == 0.0) {
    double sum = 0.0;
    for (int i = 0; i < kNodes; ++i) {
      const double tau = t * (nodes[i] + 1.0) / 2.0;
      sum += weights[i] * std::exp(-rho / tau - h * tau) / tau;
    }
    *c = std::exp(x * v / (2.0 * dx)) * (t / 2.0) * sum * scale;
    return 1;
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
  *c = std::exp(x * v / (2.0 * dx) + fMax) * half * sum * scale;
  return 1;
}

// The strip and the Gaussian source of an infinite aquifer: the time integral of L(τ) times the
// source's share across the flow, by the caller's rule where it resolves the integrand and by the
// following rule elsewhere (planeSource in saturated_common.h).
int32_t cnrml_IL(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const double y1 = yEdges.lower, y2 = yEdges.upper;
  if (atStartOrSourcePlane(t, x, [&] { return edgeWeight(y, y1, y2); }, c)) return 1;
  const double dy = p->DispersionY;
  const double beside = distanceFrom(y, y1, y2);
  auto share = [&](double tau) { return stripShare(y, y1, y2, 2.0 * std::sqrt(dy * tau)); };
  *c = planeSource(AlongFlow{x, p->Velocity, p->DispersionX, lossRate(*p)}, t, share, beside * beside / (4.0 * dy),
                   weights, nodes);
  return 1;
}

int32_t cnrml_IG(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  const double sigma = p->SourceStdDev;
  const double dyc = y - p->SourceY;
  if (atStartOrSourcePlane(t, x, [&] { return std::exp(-dyc * dyc / (2.0 * sigma * sigma)); }, c)) return 1;
  const double dy = p->DispersionY;
  // σ/√(σ² + 2Dyτ)·exp(−(y − SourceY)²/2(σ² + 2Dyτ)): the profile spread by the transverse dispersion.
  auto share = [&](double tau) {
    const double variance = sigma * sigma + 2.0 * dy * tau;
    return sigma / std::sqrt(variance) * std::exp(-dyc * dyc / (2.0 * variance));
  };
  *c = planeSource(AlongFlow{x, p->Velocity, p->DispersionX, lossRate(*p)}, t, share, dyc * dyc / (4.0 * dy),
                   weights, nodes);
  return 1;
}

}  // extern "C"
