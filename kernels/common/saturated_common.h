// Pieces the saturated-zone kernels bisol and trisol share: the series and quadrature constants,
// the loss rate, the source edges and the Fourier series summed in batches.
// Header-only; every kernel that includes it carries its own (hidden) copy.
#pragma once

#include <cmath>

#include "exerfc.h"

namespace kernels::saturated {

constexpr double kPi = 3.14159265359;
constexpr int kNodes = 256;  // points of the Gauss-Legendre rule the callers pass
constexpr int kMaxTerms = 500;
constexpr int kBatch = 10;
constexpr double kBatchTolerance = 1e-12;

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

// The pair exp(x(v ∓ β)/2Dx)·erfc((x ∓ βt)/k) of a Fourier term along the flow.
inline double flowPair(double x, double t, double v, double beta, double dx, double k) {
  return exerfcValue(x * (v - beta) / (2.0 * dx), (x - beta * t) / k) +
         exerfcValue(x * (v + beta) / (2.0 * dx), (x + beta * t) / k);
}

// Sum of term(0), term(1), ... taken kBatch terms at a time, until a batch adds no more than
// kBatchTolerance or kMaxTerms is reached.
template <typename Term>
double batchedSeries(const Term& term) {
  double total = 0.0;
  double batchSum = 0.0;
  int n = 0;
  while (n < kMaxTerms && (n == 0 || std::fabs(batchSum) > kBatchTolerance)) {
    batchSum = 0.0;
    for (int j = 0; j < kBatch; ++j, ++n) {
      const double value = term(n);
      total += value;
      batchSum += value;
    }
  }
  return total;
}

}  // namespace kernels::saturated
