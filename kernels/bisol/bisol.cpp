// Two-dimensional saturated-zone solutions.
#include "bisol.h"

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

int32_t cnrml_IC(const TwoDimParams* p, double t, double x, double y, double* c, const double* weights,
                 const double* nodes) noexcept {
  if (t == 0.0) {
    *c = 0.0;
    return 1;
  }
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double h = v * v / (4.0 * dx) + lossRate(*p);
  const double rho = x * x / (4.0 * dx) + y * y / (4.0 * dy);
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) {
    const double tau = t * (nodes[i] + 1.0) / 2.0;
    sum += weights[i] * std::exp(-rho / tau - h * tau) / tau;
  }
  *c = std::exp(x * v / (2.0 * dx)) * (t / 2.0) * sum * p->InjectionRate / (kFourPi * std::sqrt(dx * dy));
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
