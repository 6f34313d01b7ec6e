// Two-dimensional saturated-zone solutions.
#include "bisol.h"

#include <algorithm>
#include <cmath>

#include "saturated_common.h"

namespace {

using namespace kernels::saturated;

constexpr double kFourPi = 12.56637061436;
constexpr double kTwoPi = 6.28318530718;

}  // namespace

extern "C" {

int32_t cnrml_FL(const TwoDimParams* p, double t, double x, double y, double* c) noexcept {
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const double y1 = yEdges.lower, y2 = yEdges.upper;
  if (atStartOrSourcePlane(t, x, [&] { return edgeWeight(y, y1, y2); }, c)) return 1;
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

  *c = batchedSeries([&](int n) {
    const double pn = n * kPi / width;
    const double beta = std::sqrt(v * v + 4.0 * dx * (dy * pn * pn + lambda));
    const double sn = n == 0 ? (y2 - y1) / (2.0 * width) : (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi);
    return sn * std::cos(pn * ys) * flowPair(x, t, v, beta, dx, k);
  });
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

int32_t cnrml_IL(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const double y1 = yEdges.lower, y2 = yEdges.upper;
  if (atStartOrSourcePlane(t, x, [&] { return edgeWeight(y, y1, y2); }, c)) return 1;
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double sqrtDy = std::sqrt(p->DispersionY);
  const double lambda = lossRate(*p);
  const double s = std::sqrt(std::sqrt(t));
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) {
    const double u = s * (nodes[i] + 1.0) / 2.0;
    const double tau = u * u * u * u;
    const double a = -(x - v * tau) * (x - v * tau) / (4.0 * dx * tau) - lambda * tau;
    const double spread = 2.0 * u * u * sqrtDy;
    const double e1 = exerfcValue(a, (y1 - y) / spread);
    const double e2 = exerfcValue(a, (y2 - y) / spread);
    sum += weights[i] * (e1 - e2) / (u * u * u);
  }
  *c = x * (s / 2.0) * sum / std::sqrt(kPi * dx);
  return 1;
}

int32_t cnrml_IG(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  const double sigma = p->SourceStdDev;
  const double dyc = y - p->SourceY;
  if (atStartOrSourcePlane(t, x, [&] { return std::exp(-dyc * dyc / (2.0 * sigma * sigma)); }, c)) return 1;
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double g = v * v / (4.0 * dx) + lossRate(*p);
  const double s = std::pow(t, 0.25);
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) {
    const double u = s * (nodes[i] + 1.0) / 2.0;
    const double tau = u * u * u * u;
    const double a = sigma * sigma / 2.0 + tau * dy;
    sum += weights[i] * std::exp(-tau * g - x * x / (4.0 * dx * tau) - dyc * dyc / (4.0 * a)) /
           (std::sqrt(a) * u * u * u);
  }
  *c = x * sigma * std::exp(x * v / (2.0 * dx)) * 2.0 * (s / 2.0) * sum / std::sqrt(kTwoPi * dx);
  return 1;
}

}  // extern "C"
