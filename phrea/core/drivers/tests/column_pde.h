// An independent numerical solution of the one-dimensional transport of a decay chain:
// dC_i/dt = D C_i'' - v C_i' - k_i C_i + y_i k_(i-1) C_(i-1) on [0, L], zero initial concentration,
// a first- or third-type inflow of c0_i at x = 0 and a zero gradient at x = L, by Crank-Nicolson
// (species solved in chain order, which is exact for the lower-triangular coupling).
#pragma once

#include <vector>

namespace phrea::testing {

struct ColumnChain {
  double v = 1, D = 1, L = 10;
  int cells = 200;
  double dt = 0.01;
  bool thirdType = false;
  std::vector<double> k, y, c0;  // per species (y[0] unused)
};

// Profiles C_i(x_j, t) at the nodes x_j = j L / cells.
inline std::vector<std::vector<double>> SolveColumnChain(const ColumnChain& p, double tEnd) {
  const int n = static_cast<int>(p.k.size());
  const int N = p.cells;
  const double dx = p.L / N;
  const double dd = p.D / (dx * dx);
  const double va = p.v / (2 * dx);
  const double alpha = 2 * dx * p.v / p.D;
  std::vector<std::vector<double>> c(n, std::vector<double>(N + 1, 0.0));
  // Row j of the operator: lower, diagonal, upper, constant.
  auto row = [&](int j, double k, double c0, double& lo, double& di, double& up, double& e) {
    lo = dd + va;
    di = -2 * dd - k;
    up = dd - va;
    e = 0;
    if (j == N) {
      lo += up;
      up = 0;
    }
    if (j == 0) {  // third type: ghost node from v C0 - D C' = v c0
      up = 2 * dd;
      di = -2 * dd - alpha * dd - va * alpha - k;
      lo = 0;
      e = (alpha * dd + va * alpha) * c0;
    }
  };
  const int steps = static_cast<int>(tEnd / p.dt + 0.5);
  std::vector<double> a(N + 1), b(N + 1), cc(N + 1), r(N + 1);
  for (int s = 0; s < steps; ++s) {
    std::vector<std::vector<double>> old = c;
    for (int i = 0; i < n; ++i) {
      const double source = i > 0 ? p.y[i] * p.k[i - 1] : 0.0;
      for (int j = 0; j <= N; ++j) {
        if (j == 0 && !p.thirdType) {
          a[j] = 0, b[j] = 1, cc[j] = 0, r[j] = p.c0[i];
          continue;
        }
        double lo, di, up, e;
        row(j, p.k[i], p.c0[i], lo, di, up, e);
        const double h = p.dt / 2;
        const double left = j > 0 ? old[i][j - 1] : 0.0;
        const double right = j < N ? old[i][j + 1] : 0.0;
        double explicitPart = lo * left + di * old[i][j] + up * right + e;
        double s2 = 0;
        if (i > 0) s2 = source * (old[i - 1][j] + c[i - 1][j]);
        a[j] = -h * lo;
        b[j] = 1 - h * di;
        cc[j] = -h * up;
        r[j] = old[i][j] + h * explicitPart + h * e + h * s2;
      }
      // Thomas algorithm.
      for (int j = 1; j <= N; ++j) {
        const double w = a[j] / b[j - 1];
        b[j] -= w * cc[j - 1];
        r[j] -= w * r[j - 1];
      }
      c[i][N] = r[N] / b[N];
      for (int j = N - 1; j >= 0; --j) c[i][j] = (r[j] - cc[j] * c[i][j + 1]) / b[j];
    }
  }
  return c;
}

}  // namespace phrea::testing
