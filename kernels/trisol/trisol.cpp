// Three-dimensional saturated-zone solutions.
#include "trisol.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// The point source by the closed form of the time integral: both terms are exp(a)·erfc(b) with the
// exponents joined, so it needs no quadrature; near the source (small r) the first erfc argument tends to
// −Ut/K, where exerfc reflects it exactly, and only the physical 1/r remains; far downstream
// a = (xv ± rU)/2Dx and b² are large together and are taken in one exponential. r joins x, y and z, so each
// point takes its own two exerfc; a grid takes what depends on t alone once and the terms of r² once per
// column and layer. A point alone is the grid of one point.
void pointSourceGrid(const ThreeDimParams& p, double t, const double* xs, int nx, const double* ys, int ny,
                     const double* zs, int nz, double* out) {
  if (nx <= 0 || ny <= 0 || nz <= 0) return;
  const double v = p.Velocity;
  const double dx = p.DispersionX;
  const double dy = p.DispersionY;
  const double dz = p.DispersionZ;
  const double k = 2.0 * std::sqrt(dx * t);
  const double u = std::sqrt(v * v + 4.0 * dx * lossRate(p));
  const double across = std::sqrt(dy * dz);
  for (int l = 0; l < nz; ++l) {
    const double z = zs[l];
    const double zTerm = z * z * dx / dz;
    for (int j = 0; j < ny; ++j) {
      const double y = ys[j];
      const double yTerm = y * y * dx / dy;
      double* row = out + static_cast<long>(nx) * (j + static_cast<long>(ny) * l);
      for (int i = 0; i < nx; ++i) {
        const double x = xs[i];
        if (t == 0.0) {
          row[i] = 0.0;
        } else if (x == 0.0 && y == 0.0 && z == 0.0) {
          row[i] = p.InjectionRate == 0.0 ? 0.0 : std::copysign(HUGE_VAL, p.InjectionRate);  // unbounded
        } else {
          const double r = std::sqrt(x * x + yTerm + zTerm);
          row[i] = p.InjectionRate *
                   (exerfcValue((x * v - r * u) / (2.0 * dx), (r - u * t) / k) +
                    exerfcValue((x * v + r * u) / (2.0 * dx), (r + u * t) / k)) /
                   (kEightPi * r * across);
        }
      }
    }
  }
}

// The patch between walls across the flow (planeSourceGridWhere): the product of the shares of the strips
// reflected in the walls across y and across z.
struct WalledPatchAcross {
  static constexpr bool kLayered = true;
  const double* ys;
  int ny;
  const double* zs;
  int nz;
  const WalledStrip& stripY;
  const WalledStrip& stripZ;
  const ThreeDimParams& p;

  int columns() const { return ny; }
  int layers() const { return nz; }
  double shareY(int j, double tau) const { return stripY.share(ys[j], tau); }
  double shareZ(int l, double tau) const { return stripZ.share(zs[l], tau); }
  double rhoBeside(int j, int l) const { return stripY.rhoBeside(ys[j]) + stripZ.rhoBeside(zs[l]); }
  double profile(int j, int l) const { return patchOnSourcePlane(p, ys[j], zs[l]); }
};

// The patch between walls. The double Fourier series (outer index m over z, inner n over y) converges
// as the strip's (finiteStripGrid in bisol) in each direction; its terms ζₘ·ηₙ·F(βₘₙ)/2 are bounded by
// |ζₘ|·|ηₙ|·1.5·e^(E(βₘ₀)/2 + E(β₀ₙ)/2) (E falls in β and βₘₙ lies above βₘ₀ and β₀ₙ), so the remainder
// outside the box m ≤ M, n ≤ N is bounded by products of two single remainders. A point takes the box
// where that bound reaches the tolerance within kBoxTerms terms and the total holds against it and its
// rounding, unless the fixed rule resolves its time integral (fixedRuleResolves) and the box holds more
// than kShortBox terms; the other points take the time integral of the patch reflected in all four walls
// (planeSourceGridWhere: the fixed rule where it resolves the integrand, the following rule elsewhere).
// The box, its bound and the flow pairs F(βₘₙ) depend on x alone, ηₙ on y and ζₘ on z alone, so a grid
// takes them once per row, column and layer; each point sums its own box as alone. The points left to
// the time integral are marked NaN (no total that holds is NaN) until it fills them.
// out[i + nx·(j + ny·l)] receives the value at (xs[i], ys[j], zs[l]).
void finitePatchGrid(const ThreeDimParams& p, double t, const double* xs, int nx, const double* ys, int ny,
                     const double* zs, int nz, double* out) {
  constexpr int kSideTerms = 200;
  constexpr int kBoxTerms = 600;
  constexpr int kShortBox = 100;
  constexpr double kBoxTolerance = 1e-15;
  constexpr int kColumns = 64;
  constexpr int kLayers = 8;
  if (nx <= 0 || ny <= 0 || nz <= 0) return;
  auto at = [&](int i, int j, int l) -> double& {
    return out[i + static_cast<long>(nx) * (j + static_cast<long>(ny) * l)];
  };
  const double v = p.Velocity;
  const double dx = p.DispersionX;
  const double dy = p.DispersionY;
  const double dz = p.DispersionZ;
  const double lambda = lossRate(p);
  const double width = p.YMaximum - p.YMinimum;
  const double height = p.ZMaximum - p.ZMinimum;
  const double k = 2.0 * std::sqrt(dx * t);
  // Off the source plane only the part of the patch inside the aquifer is a source.
  const Edges yEdges = sourceEdges(p.SourceY, p.SourceWidth);
  const Edges zEdges = sourceEdges(p.SourceZ, p.SourceHeight);
  const double y1 = std::max(std::min(yEdges.lower, yEdges.upper), std::min(p.YMinimum, p.YMaximum));
  const double y2 = std::min(std::max(yEdges.lower, yEdges.upper), std::max(p.YMinimum, p.YMaximum));
  const double z1 = std::max(std::min(zEdges.lower, zEdges.upper), std::min(p.ZMinimum, p.ZMaximum));
  const double z2 = std::min(std::max(zEdges.lower, zEdges.upper), std::max(p.ZMinimum, p.ZMaximum));
  const bool inside = y1 < y2 && z1 < z2;
  const WalledStrip stripY(y1, y2, p.YMinimum, width, dy);
  const WalledStrip stripZ(z1, z2, p.ZMinimum, height, dz);
  // Cosines and sines are measured from the lower walls.
  const double ys1 = y1 - p.YMinimum, ys2 = y2 - p.YMinimum;
  const double zs1 = z1 - p.ZMinimum, zs2 = z2 - p.ZMinimum;
  const double a = v * v + 4.0 * dx * lambda;
  const double by = 4.0 * dx * dy * kPi * kPi / (width * width), bz = 4.0 * dx * dz * kPi * kPi / (height * height);
  const double shareY = std::fabs(y2 - y1) / width, shareZ = std::fabs(z2 - z1) / height;
  auto boundY = [&](int n) { return n == 0 ? shareY : std::min(4.0 / (n * kPi), 2.0 * shareY); };
  auto boundZ = [&](int m) { return m == 0 ? shareZ : std::min(4.0 / (m * kPi), 2.0 * shareZ); };
  const double kPending = std::numeric_limits<double>::quiet_NaN();
  bool anyPending = false;

  double eta[kColumns][kSideTerms + 1];    // ηₙ(y) of a block of columns
  double zeta[kLayers][kSideTerms + 1];    // ζₘ(z)/2 of a block of layers
  double pairs[kBoxTerms];                 // F(βₘₙ) of a row, m-major
  for (int j0 = 0; j0 < ny; j0 += kColumns) {
    const int columns = std::min(kColumns, ny - j0);
    int etaReady = 0;
    for (int l0 = 0; l0 < nz; l0 += kLayers) {
      const int depth = std::min(kLayers, nz - l0);
      int zetaReady = 0;
      for (int i = 0; i < nx; ++i) {
        const double x = xs[i];
        if (t == 0.0 || x == 0.0 || !inside) {
          for (int l = l0; l < l0 + depth; ++l)
            for (int j = j0; j < j0 + columns; ++j)
              at(i, j, l) = t == 0.0 ? 0.0 : x == 0.0 ? patchOnSourcePlane(p, ys[j], zs[l]) : 0.0;
          continue;
        }
        // The row's box; its flow pairs once a point takes it.
        int lastN = -1, lastM = -1;
        double rest = 0.0;
        if (x > 0.0) {
          const FlowPairBound bound{x, t, v, dx};
          // Σ of the bounds with half exponents, in full (an upper bound) and past a last index.
          auto halfSum = [&](double b, const auto& coefficient, int last) {
            double sum = 0.0;
            for (int n = 0; n <= last; ++n)
              sum += coefficient(n) * std::exp(0.5 * bound.exponent(std::sqrt(a + b * n * n)));
            return sum;
          };
          auto tail = [&](double b, const auto& coefficient, int last) {
            return bound.remainder(a, b, last, coefficient(last + 1), 0.5);
          };
          const double allY = halfSum(by, boundY, 20) + tail(by, boundY, 20);
          const double allZ = halfSum(bz, boundZ, 20) + tail(bz, boundZ, 20);
          int n = 0, m = 0;
          while (n < kSideTerms && 1.5 * allZ * tail(by, boundY, n) > kBoxTolerance / 2.0) ++n;
          while (m < kSideTerms && 1.5 * allY * tail(bz, boundZ, m) > kBoxTolerance / 2.0) ++m;
          rest = 1.5 * (allZ * tail(by, boundY, n) + allY * tail(bz, boundZ, m));
          if ((n + 1) * (m + 1) <= kBoxTerms && std::isfinite(rest)) {
            lastN = n;
            lastM = m;
          }
        }
        const bool shortBox = (lastN + 1) * (lastM + 1) <= kShortBox;
        const AlongFlow flow{x, v, dx, lambda};
        const bool ownPeak = x > 0.0 && fixedRuleResolvesPeak(flow.rho(), flow.h(), t);
        bool pairsReady = false;
        auto tableBox = [&] {
          for (int mm = 0; mm <= lastM; ++mm) {
            const double qm = mm * kPi / height;
            for (int nn = 0; nn <= lastN; ++nn) {
              const double pn = nn * kPi / width;
              pairs[mm * (lastN + 1) + nn] = flowPair(x, t, v, 4.0 * dx * (dz * qm * qm + dy * pn * pn + lambda), dx, k);
            }
          }
          for (; etaReady <= lastN; ++etaReady) {
            const int n = etaReady;
            const double pn = n * kPi / width;
            for (int c = 0; c < columns; ++c) {
              const double ys0 = ys[j0 + c] - p.YMinimum;
              eta[c][n] = n == 0 ? (y2 - y1) / width
                                 : 2.0 * (std::sin(pn * ys2) - std::sin(pn * ys1)) / (n * kPi) * std::cos(pn * ys0);
            }
          }
          for (; zetaReady <= lastM; ++zetaReady) {
            const int m = zetaReady;
            const double qm = m * kPi / height;
            for (int d = 0; d < depth; ++d) {
              const double zs0 = zs[l0 + d] - p.ZMinimum;
              const double value =
                  m == 0 ? (z2 - z1) / height
                         : 2.0 * (std::sin(qm * zs2) - std::sin(qm * zs1)) / (m * kPi) * std::cos(qm * zs0);
              zeta[d][m] = 0.5 * value;
            }
          }
          pairsReady = true;
        };
        for (int l = l0; l < l0 + depth; ++l) {
          for (int c = 0; c < columns; ++c) {
            const int j = j0 + c;
            if (lastN >= 0 &&
                (shortBox || !fixedRuleResolves(ownPeak, flow, stripY.rhoBeside(ys[j]) + stripZ.rhoBeside(zs[l]), t))) {
              if (!pairsReady) tableBox();
              double total = 0.0, magnitude = 0.0;
              for (int m = 0; m <= lastM; ++m) {
                const double half = zeta[l - l0][m];
                const double* row = pairs + m * (lastN + 1);
                for (int n = 0; n <= lastN; ++n) {
                  const double term = half * eta[c][n] * row[n];
                  total += term;
                  magnitude += std::fabs(term);
                }
              }
              if (seriesHolds(total, rest + roundingBound(magnitude))) {
                at(i, j, l) = total;
                continue;
              }
            }
            at(i, j, l) = kPending;
            anyPending = true;
          }
        }
      }
    }
  }
  if (!anyPending) return;
  const GaussLegendreRule& rule = builtInRule();
  const WalledPatchAcross across{ys, ny, zs, nz, stripY, stripZ, p};
  planeSourceGridWhere(v, dx, lambda, t, xs, nx, across, out, rule.weights, rule.nodes,
                       [&](int i, int j, int l) { return std::isnan(at(i, j, l)); });
}

// The patch of an infinite aquifer across the flow (planeSourceGrid): the product of the strip shares
// across y and z.
struct PatchAcross {
  static constexpr bool kLayered = true;
  const double* ys;
  int ny;
  const double* zs;
  int nz;
  double y1, y2, z1, z2, dy, dz;

  int columns() const { return ny; }
  int layers() const { return nz; }
  double shareY(int j, double tau) const { return stripShare(ys[j], y1, y2, 2.0 * std::sqrt(dy * tau)); }
  double shareZ(int l, double tau) const { return stripShare(zs[l], z1, z2, 2.0 * std::sqrt(dz * tau)); }
  double rhoBeside(int j, int l) const {
    const double besideY = distanceFrom(ys[j], y1, y2), besideZ = distanceFrom(zs[l], z1, z2);
    return besideY * besideY / (4.0 * dy) + besideZ * besideZ / (4.0 * dz);
  }
  double profile(int j, int l) const { return edgeWeight(ys[j], y1, y2) * edgeWeight(zs[l], z1, z2); }
};

void patchGrid(const ThreeDimParams& p, double t, const double* xs, int nx, const double* ys, int ny, const double* zs,
               int nz, double* out, const double* weights, const double* nodes) {
  const Edges yEdges = sourceEdges(p.SourceY, p.SourceWidth);
  const Edges zEdges = sourceEdges(p.SourceZ, p.SourceHeight);
  const PatchAcross across{ys, ny, zs, nz, yEdges.lower, yEdges.upper, zEdges.lower, zEdges.upper,
                           p.DispersionY, p.DispersionZ};
  planeSourceGrid(p.Velocity, p.DispersionX, lossRate(p), t, xs, nx, across, out, weights, nodes);
}

}  // namespace

extern "C" {

int32_t cnrml_3IC(const ThreeDimParams* p, double t, double x, double y, double z, double* c) noexcept {
  pointSourceGrid(*p, t, &x, 1, &y, 1, &z, 1, c);
  return 1;
}

int32_t cnrml_3FL(const ThreeDimParams* p, double t, double x, double y, double z, double* c) noexcept {
  finitePatchGrid(*p, t, &x, 1, &y, 1, &z, 1, c);
  return 1;
}

int32_t cnrml_3IL(const ThreeDimParams* p, double t, double x, double y, double z, double* c,
                  const double* weights, const double* nodes) noexcept {
  patchGrid(*p, t, &x, 1, &y, 1, &z, 1, c, weights, nodes);
  return 1;
}

int32_t cnrml_3IC_grid(const ThreeDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                       const double* zs, int32_t nz, double* c) noexcept {
  pointSourceGrid(*p, t, xs, nx, ys, ny, zs, nz, c);
  return 1;
}

int32_t cnrml_3FL_grid(const ThreeDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                       const double* zs, int32_t nz, double* c) noexcept {
  finitePatchGrid(*p, t, xs, nx, ys, ny, zs, nz, c);
  return 1;
}

int32_t cnrml_3IL_grid(const ThreeDimParams* p, double t, const double* xs, int32_t nx, const double* ys, int32_t ny,
                       const double* zs, int32_t nz, double* c, const double* weights,
                       const double* nodes) noexcept {
  patchGrid(*p, t, xs, nx, ys, ny, zs, nz, c, weights, nodes);
  return 1;
}

}  // extern "C"
