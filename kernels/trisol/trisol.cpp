// Three-dimensional saturated-zone solutions.
#include "trisol.h"

#include <cmath>

#include "saturated_common.h"

namespace {

using namespace kernels::saturated;

constexpr double kEightPi = 25.13274122872;

// Value of a patch source on its own plane: inside 1, edge 0.5, corner 0.25, outside 0.
double patchOnSourcePlane(const ThreeDimParams& p, double y, double z) {
  const Edges yEdges = sourceEdges(p.SourceY, p.SourceWidth);
  const Edges zEdges = sourceEdges(p.SourceZ, p.SourceHeight);
  return edgeWeight(y, yEdges.lower, yEdges.upper) * edgeWeight(z, zEdges.lower, zEdges.upper);
}

}  // namespace

extern "C" {

// The closed form of the time integral: both terms are exp(a)·erfc(b) with the exponents joined, so it
// needs no quadrature; near the source (small r) the first erfc argument tends to −Ut/K, where exerfc
// reflects it exactly, and only the physical 1/r remains; far downstream a = (xv ± rU)/2Dx and b² are
// large together and are taken in one exponential.
int32_t cnrml_3IC(const ThreeDimParams* p, double t, double x, double y, double z, double* c) noexcept {
  if (t == 0.0) {
    *c = 0.0;
    return 1;
  }
  if (x == 0.0 && y == 0.0 && z == 0.0) {
    *c = 1.0;
    return 1;
  }
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double dz = p->DispersionZ;
  const double k = 2.0 * std::sqrt(dx * t);
  const double u = std::sqrt(v * v + 4.0 * dx * lossRate(*p));
  const double r = std::sqrt(x * x + y * y * dx / dy + z * z * dx / dz);
  *c = p->InjectionRate *
       (exerfcValue((x * v - r * u) / (2.0 * dx), (r - u * t) / k) +
        exerfcValue((x * v + r * u) / (2.0 * dx), (r + u * t) / k)) /
       (kEightPi * r * std::sqrt(dy * dz));
  return 1;
}

int32_t cnrml_3FL(const ThreeDimParams* p, double t, double x, double y, double z, double* c) noexcept {
  if (atStartOrSourcePlane(t, x, [&] { return patchOnSourcePlane(*p, y, z); }, c)) return 1;
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double dz = p->DispersionZ;
  const double lambda = lossRate(*p);
  const double width = p->YMaximum - p->YMinimum;
  const double height = p->ZMaximum - p->ZMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const Edges zEdges = sourceEdges(p->SourceZ, p->SourceHeight);
  const double y1 = yEdges.lower, y2 = yEdges.upper, z1 = zEdges.lower, z2 = zEdges.upper;
  // Cosines and sines are measured from the lower walls.
  const double ys = y - p->YMinimum, ys1 = y1 - p->YMinimum, ys2 = y2 - p->YMinimum;
  const double zs = z - p->ZMinimum, zs1 = z1 - p->ZMinimum, zs2 = z2 - p->ZMinimum;

  *c = batchedSeries([&](int m) {
    const double qm = m * kPi / height;
    const double zm = m == 0 ? (z2 - z1) / height : (std::sin(qm * zs2) - std::sin(qm * zs1)) / (m * kPi);
    const double inner = batchedSeries([&](int n) {
      const double pn = n * kPi / width;
      const double yn = n == 0 ? (y2 - y1) / width : (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi);
      const double beta = std::sqrt(v * v + 4.0 * dx * (dz * qm * qm + dy * pn * pn + lambda));
      double term = yn * std::cos(pn * ys) * flowPair(x, t, v, beta, dx, k);
      if (m == 0 && n == 0) {
        term *= 0.5;
      } else if (m >= 1 && n >= 1) {
        term *= 2.0;
      }
      return term;
    });
    return zm * std::cos(qm * zs) * inner;
  });
  return 1;
}

int32_t cnrml_3IL(const ThreeDimParams* p, double t, double x, double y, double z, double* c,
                  const double* weights, const double* nodes) noexcept {
  if (atStartOrSourcePlane(t, x, [&] { return patchOnSourcePlane(*p, y, z); }, c)) return 1;
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double sqrtDy = std::sqrt(p->DispersionY);
  const double sqrtDz = std::sqrt(p->DispersionZ);
  const double lambda = lossRate(*p);
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const Edges zEdges = sourceEdges(p->SourceZ, p->SourceHeight);
  const double y1 = yEdges.lower, y2 = yEdges.upper, z1 = zEdges.lower, z2 = zEdges.upper;
  const double s = std::pow(t, 0.25);
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) {
    const double u = s * (nodes[i] + 1.0) / 2.0;
    const double tau = u * u * u * u;
    const double a = -(x - v * tau) * (x - v * tau) / (4.0 * dx * tau) - lambda * tau;
    const double e1 = exerfcValue(a, (y1 - y) / (2.0 * u * u * sqrtDy));
    const double e2 = exerfcValue(a, (y2 - y) / (2.0 * u * u * sqrtDy));
    const double e3 = exerfcValue(0.0, (z1 - z) / (2.0 * u * u * sqrtDz));
    const double e4 = exerfcValue(0.0, (z2 - z) / (2.0 * u * u * sqrtDz));
    sum += weights[i] * (e1 - e2) * (e3 - e4) / (u * u * u);
  }
  *c = x * (s / 2.0) * sum / (2.0 * std::sqrt(kPi * dx));
  return 1;
}

}  // extern "C"
