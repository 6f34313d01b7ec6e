// Three-dimensional saturated-zone solutions.
#include "trisol.h"

#include <algorithm>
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

// The patch between walls. The double Fourier series (outer index m over z, inner n over y) converges
// as the strip's (cnrml_FL in bisol) in each direction; its terms ζₘ·ηₙ·F(βₘₙ)/2 are bounded by
// |ζₘ|·|ηₙ|·1.5·e^(E(βₘ₀)/2 + E(β₀ₙ)/2) (E falls in β and βₘₙ lies above βₘ₀ and β₀ₙ), so the remainder
// outside the box m ≤ M, n ≤ N is bounded by products of two single remainders. The box is summed where
// that bound reaches the tolerance within kBoxTerms terms and the total holds against it and its
// rounding; elsewhere the time integral of the patch reflected in all four walls.
int32_t cnrml_3FL(const ThreeDimParams* p, double t, double x, double y, double z, double* c) noexcept {
  constexpr int kSideTerms = 200;
  constexpr int kBoxTerms = 600;
  constexpr double kBoxTolerance = 1e-15;
  if (atStartOrSourcePlane(t, x, [&] { return patchOnSourcePlane(*p, y, z); }, c)) return 1;
  const double v = p->Velocity;
  const double dx = p->DispersionX;
  const double dy = p->DispersionY;
  const double dz = p->DispersionZ;
  const double lambda = lossRate(*p);
  const double width = p->YMaximum - p->YMinimum;
  const double height = p->ZMaximum - p->ZMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  // Off the source plane only the part of the patch inside the aquifer is a source.
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const Edges zEdges = sourceEdges(p->SourceZ, p->SourceHeight);
  const double y1 = std::max(std::min(yEdges.lower, yEdges.upper), std::min(p->YMinimum, p->YMaximum));
  const double y2 = std::min(std::max(yEdges.lower, yEdges.upper), std::max(p->YMinimum, p->YMaximum));
  const double z1 = std::max(std::min(zEdges.lower, zEdges.upper), std::min(p->ZMinimum, p->ZMaximum));
  const double z2 = std::min(std::max(zEdges.lower, zEdges.upper), std::max(p->ZMinimum, p->ZMaximum));
  if (!(y1 < y2) || !(z1 < z2)) {
    *c = 0.0;
    return 1;
  }
  // Cosines and sines are measured from the lower walls.
  const double ys = y - p->YMinimum, ys1 = y1 - p->YMinimum, ys2 = y2 - p->YMinimum;
  const double zs = z - p->ZMinimum, zs1 = z1 - p->ZMinimum, zs2 = z2 - p->ZMinimum;

  if (x > 0.0) {
    const FlowPairBound bound{x, t, v, dx};
    const double a = v * v + 4.0 * dx * lambda;
    const double by = 4.0 * dx * dy * kPi * kPi / (width * width), bz = 4.0 * dx * dz * kPi * kPi / (height * height);
    const double shareY = std::fabs(y2 - y1) / width, shareZ = std::fabs(z2 - z1) / height;
    auto boundY = [&](int n) { return n == 0 ? shareY : std::min(4.0 / (n * kPi), 2.0 * shareY); };
    auto boundZ = [&](int m) { return m == 0 ? shareZ : std::min(4.0 / (m * kPi), 2.0 * shareZ); };
    // Σ of the bounds with half exponents, in full (an upper bound) and past a last index.
    auto halfSum = [&](double b, const auto& coefficient, int last) {
      double sum = 0.0;
      for (int n = 0; n <= last; ++n) sum += coefficient(n) * std::exp(0.5 * bound.exponent(std::sqrt(a + b * n * n)));
      return sum;
    };
    auto tail = [&](double b, const auto& coefficient, int last) {
      return bound.remainder(a, b, last, coefficient(last + 1), 0.5);
    };
    const double allY = halfSum(by, boundY, 20) + tail(by, boundY, 20);
    const double allZ = halfSum(bz, boundZ, 20) + tail(bz, boundZ, 20);
    int lastN = 0, lastM = 0;
    while (lastN < kSideTerms && 1.5 * allZ * tail(by, boundY, lastN) > kBoxTolerance / 2.0) ++lastN;
    while (lastM < kSideTerms && 1.5 * allY * tail(bz, boundZ, lastM) > kBoxTolerance / 2.0) ++lastM;
    const double rest = 1.5 * (allZ * tail(by, boundY, lastN) + allY * tail(bz, boundZ, lastM));
    if ((lastN + 1) * (lastM + 1) <= kBoxTerms && std::isfinite(rest)) {
      double eta[kSideTerms + 1];
      for (int n = 0; n <= lastN; ++n) {
        const double pn = n * kPi / width;
        eta[n] = n == 0 ? (y2 - y1) / width : 2.0 * (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi) * std::cos(pn * ys);
      }
      double total = 0.0, magnitude = 0.0;
      for (int m = 0; m <= lastM; ++m) {
        const double qm = m * kPi / height;
        const double zeta =
            m == 0 ? (z2 - z1) / height : 2.0 * (std::sin(qm * zs2) - std::sin(qm * zs1)) / (m * kPi) * std::cos(qm * zs);
        for (int n = 0; n <= lastN; ++n) {
          const double pn = n * kPi / width;
          const double beta = std::sqrt(v * v + 4.0 * dx * (dz * qm * qm + dy * pn * pn + lambda));
          const double term = 0.5 * zeta * eta[n] * flowPair(x, t, v, beta, dx, k);
          total += term;
          magnitude += std::fabs(term);
        }
      }
      if (seriesHolds(total, rest + roundingBound(magnitude))) {
        *c = total;
        return 1;
      }
    }
  }
  const WalledStrip acrossY(y, y1, y2, p->YMinimum, width, dy);
  const WalledStrip acrossZ(z, z1, z2, p->ZMinimum, height, dz);
  const double besideY = distanceFrom(y, y1, y2), besideZ = distanceFrom(z, z1, z2);
  *c = followingRule(AlongFlow{x, v, dx, lambda}, t, [&](double tau) { return acrossY(tau) * acrossZ(tau); },
                     besideY * besideY / (4.0 * dy) + besideZ * besideZ / (4.0 * dz));
  return 1;
}

// The patch of an infinite aquifer: the time integral of L(τ) times the product of the strip shares
// across y and z, by the caller's rule where it resolves the integrand and by the following rule
// elsewhere (planeSource in saturated_common.h).
int32_t cnrml_3IL(const ThreeDimParams* p, double t, double x, double y, double z, double* c,
                  const double* weights, const double* nodes) noexcept {
  if (atStartOrSourcePlane(t, x, [&] { return patchOnSourcePlane(*p, y, z); }, c)) return 1;
  const double dy = p->DispersionY;
  const double dz = p->DispersionZ;
  const Edges yEdges = sourceEdges(p->SourceY, p->SourceWidth);
  const Edges zEdges = sourceEdges(p->SourceZ, p->SourceHeight);
  const double y1 = yEdges.lower, y2 = yEdges.upper, z1 = zEdges.lower, z2 = zEdges.upper;
  auto share = [&](double tau) {
    return stripShare(y, y1, y2, 2.0 * std::sqrt(dy * tau)) * stripShare(z, z1, z2, 2.0 * std::sqrt(dz * tau));
  };
  const double besideY = distanceFrom(y, y1, y2), besideZ = distanceFrom(z, z1, z2);
  *c = planeSource(AlongFlow{x, p->Velocity, p->DispersionX, lossRate(*p)}, t, share,
                   besideY * besideY / (4.0 * dy) + besideZ * besideZ / (4.0 * dz), weights, nodes);
  return 1;
}

}  // extern "C"
