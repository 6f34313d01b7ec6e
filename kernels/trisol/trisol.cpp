// Three-dimensional saturated-zone solutions.
#include "trisol.h"

#include <cmath>

#include "exerfc.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kEightPi = 25.13274122872;
constexpr int kNodes = 256;
constexpr int kMaxTerms = 500;
constexpr int kBatch = 10;
constexpr double kBatchTolerance = 1e-12;

double exerfcValue(double a, double b) {
  double r;
  kernels::exerfc(a, b, &r);
  return r;
}

// Decay plus recharge loss.
double lossRate(const ThreeDimParams& p) {
  return std::log(2.0) / p.HalfLife + p.NetRecharge / (p.AquiferThickness * p.Porosity);
}

// 1 inside an interval, 0.5 on an edge, 0 outside.
double edgeWeight(double u, double u1, double u2) {
  if (u > u1 && u < u2) return 1.0;
  if (u == u1 || u == u2) return 0.5;
  return 0.0;
}

// Value of a patch source on its own plane: inside 1, edge 0.5, corner 0.25, outside 0.
double patchOnSourcePlane(const ThreeDimParams& p, double y, double z) {
  const double y1 = p.SourceY - p.SourceWidth / 2.0;
  const double y2 = p.SourceWidth / 2.0 + p.SourceY;
  const double z1 = p.SourceZ - p.SourceHeight / 2.0;
  const double z2 = p.SourceHeight / 2.0 + p.SourceZ;
  return edgeWeight(y, y1, y2) * edgeWeight(z, z1, z2);
}

}  // namespace

extern "C" {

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
  if (t == 0.0) {
    *c = 0.0;
    return 1;
  }
  if (x == 0.0) {
    *c = patchOnSourcePlane(*p, y, z);
    return 1;
  }
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double dz = p->DispersionZ;
  const double lambda = lossRate(*p);
  const double width = p->YMaximum - p->YMinimum;
  const double height = p->ZMaximum - p->ZMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  const double y1 = p->SourceY - p->SourceWidth / 2.0;
  const double y2 = p->SourceWidth / 2.0 + p->SourceY;
  const double z1 = p->SourceZ - p->SourceHeight / 2.0;
  const double z2 = p->SourceHeight / 2.0 + p->SourceZ;
  // Cosines and sines are measured from the lower walls.
  const double ys = y - p->YMinimum, ys1 = y1 - p->YMinimum, ys2 = y2 - p->YMinimum;
  const double zs = z - p->ZMinimum, zs1 = z1 - p->ZMinimum, zs2 = z2 - p->ZMinimum;

  double total = 0.0;
  double outerBatch = 0.0;
  int m = 0;
  while (m < kMaxTerms && (m == 0 || std::fabs(outerBatch) > kBatchTolerance)) {
    outerBatch = 0.0;
    for (int jm = 0; jm < kBatch; ++jm, ++m) {
      const double qm = m * kPi / height;
      const double zm = m == 0 ? (z2 - z1) / height : (std::sin(qm * zs2) - std::sin(qm * zs1)) / (m * kPi);
      double inner = 0.0;
      double innerBatch = 0.0;
      int n = 0;
      while (n < kMaxTerms && (n == 0 || std::fabs(innerBatch) > kBatchTolerance)) {
        innerBatch = 0.0;
        for (int jn = 0; jn < kBatch; ++jn, ++n) {
          const double pn = n * kPi / width;
          const double yn = n == 0 ? (y2 - y1) / width : (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi);
          const double beta = std::sqrt(v * v + 4.0 * dx * (dz * qm * qm + dy * pn * pn + lambda));
          double term = yn * std::cos(pn * ys) *
                        (exerfcValue(x * (v - beta) / (2.0 * dx), (x - beta * t) / k) +
                         exerfcValue(x * (v + beta) / (2.0 * dx), (x + beta * t) / k));
          if (m == 0 && n == 0) {
            term *= 0.5;
          } else if (m >= 1 && n >= 1) {
            term *= 2.0;
          }
          inner += term;
          innerBatch += term;
        }
      }
      const double contribution = zm * std::cos(qm * zs) * inner;
      total += contribution;
      outerBatch += contribution;
    }
  }
  *c = total;
  return 1;
}

int32_t cnrml_3IL(const ThreeDimParams* p, double t, double x, double y, double z, double* c,
                  const double* weights, const double* nodes) noexcept {
  if (t == 0.0) {
    *c = 0.0;
    return 1;
  }
  if (x == 0.0) {
    *c = patchOnSourcePlane(*p, y, z);
    return 1;
  }
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double sqrtDy = std::sqrt(p->DispersionY);
  const double sqrtDz = std::sqrt(p->DispersionZ);
  const double lambda = lossRate(*p);
  const double y1 = p->SourceY - p->SourceWidth / 2.0;
  const double y2 = p->SourceWidth / 2.0 + p->SourceY;
  const double z1 = p->SourceZ - p->SourceHeight / 2.0;
  const double z2 = p->SourceHeight / 2.0 + p->SourceZ;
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
