#include "phrea/core/drivers/matrix_operations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace phrea {

double SignOf(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }
int16_t MinInteger(int16_t a, int16_t b) { return a < b ? a : b; }
double MaxDouble(double a, double b) { return a >= b ? a : b; }

void ComplexDivide(double ar, double ai, double br, double bi, double& cr, double& ci) {
  const double s = std::fabs(br) + std::fabs(bi);
  const double ars = ar / s;
  const double ais = ai / s;
  const double brs = br / s;
  const double bis = bi / s;
  const double d = brs * brs + bis * bis;
  cr = (ars * brs + ais * bis) / d;
  ci = (ais * brs - ars * bis) / d;
}

void BalanceMatrix(int n, SquareMatrix& a, int& low, int& igh, std::vector<double>& scale) {
  const double radix = 16.0;
  const double b2 = radix * radix;
  int k = 1;
  int l = n;

  auto exchange = [&](int j, int m) {
    scale[m] = j;
    if (j == m) return;
    for (int i = 1; i <= l; ++i) std::swap(a(i, j), a(i, m));
    for (int i = k; i <= n; ++i) std::swap(a(j, i), a(m, i));
  };

  // Rows isolating an eigenvalue go to the bottom.
  bool found = true;
  while (found) {
    found = false;
    for (int j = l; j >= 1; --j) {
      bool isolated = true;
      for (int i = 1; i <= l; ++i) {
        if (i != j && a(j, i) != 0.0) {
          isolated = false;
          break;
        }
      }
      if (isolated) {
        exchange(j, l);
        if (l == 1) {
          low = k;
          igh = l;
          return;
        }
        --l;
        found = true;
        break;
      }
    }
  }
  // Columns isolating an eigenvalue go to the left.
  found = true;
  while (found) {
    found = false;
    for (int j = k; j <= l; ++j) {
      bool isolated = true;
      for (int i = k; i <= l; ++i) {
        if (i != j && a(i, j) != 0.0) {
          isolated = false;
          break;
        }
      }
      if (isolated) {
        exchange(j, k);
        ++k;
        found = true;
        break;
      }
    }
  }
  for (int i = k; i <= l; ++i) scale[i] = 1.0;
  bool noconv = true;
  while (noconv) {
    noconv = false;
    for (int i = k; i <= l; ++i) {
      double c = 0.0;
      double r = 0.0;
      for (int j = k; j <= l; ++j) {
        if (j == i) continue;
        c += std::fabs(a(j, i));
        r += std::fabs(a(i, j));
      }
      if (c == 0.0 || r == 0.0) continue;
      double g = r / radix;
      double f = 1.0;
      const double s = c + r;
      while (c < g) {
        f *= radix;
        c *= b2;
      }
      g = r * radix;
      while (c >= g) {
        f /= radix;
        c /= b2;
      }
      if ((c + r) / f >= 0.95 * s) continue;
      g = 1.0 / f;
      scale[i] *= f;
      noconv = true;
      for (int j = k; j <= n; ++j) a(i, j) *= g;
      for (int j = 1; j <= l; ++j) a(j, i) *= f;
    }
  }
  low = k;
  igh = l;
}

void ReduceToHessenberg(int n, int low, int igh, SquareMatrix& a, std::vector<double>& ort) {
  const int la = igh - 1;
  const int kp1 = low + 1;
  for (int m = kp1; m <= la; ++m) {
    double h = 0.0;
    ort[m] = 0.0;
    double scale = 0.0;
    for (int i = m; i <= igh; ++i) scale += std::fabs(a(i, m - 1));
    if (scale == 0.0) continue;
    for (int i = igh; i >= m; --i) {
      ort[i] = a(i, m - 1) / scale;
      h += ort[i] * ort[i];
    }
    const double g = -SignOf(std::sqrt(h), ort[m]);
    h -= ort[m] * g;
    ort[m] -= g;
    for (int j = m; j <= n; ++j) {
      double f = 0.0;
      for (int i = igh; i >= m; --i) f += ort[i] * a(i, j);
      f /= h;
      for (int i = m; i <= igh; ++i) a(i, j) -= f * ort[i];
    }
    for (int i = 1; i <= igh; ++i) {
      double f = 0.0;
      for (int j = igh; j >= m; --j) f += ort[j] * a(i, j);
      f /= h;
      for (int j = m; j <= igh; ++j) a(i, j) -= f * ort[j];
    }
    ort[m] *= scale;
    a(m, m - 1) = scale * g;
  }
}

void AccumulateTransformations(int n, int low, int igh, const SquareMatrix& a, std::vector<double>& ort,
                               SquareMatrix& z) {
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) z(i, j) = 0.0;
    z(j, j) = 1.0;
  }
  const int kl = igh - low - 1;
  for (int mm = 1; mm <= kl; ++mm) {
    const int mp = igh - mm;
    if (a(mp, mp - 1) == 0.0) continue;
    for (int i = mp + 1; i <= igh; ++i) ort[i] = a(i, mp - 1);
    for (int j = mp; j <= igh; ++j) {
      double g = 0.0;
      for (int i = mp; i <= igh; ++i) g += ort[i] * z(i, j);
      g = (g / ort[mp]) / a(mp, mp - 1);
      for (int i = mp; i <= igh; ++i) z(i, j) += g * ort[i];
    }
  }
}

namespace {

// The norm of h (the sum of its upper Hessenberg part) and the roots isolated outside low..igh.
double NormAndIsolatedRoots(int n, int low, int igh, const SquareMatrix& h, std::vector<double>& wr,
                            std::vector<double>& wi) {
  double norm = 0.0;
  int k = 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = k; j <= n; ++j) norm += std::fabs(h(i, j));
    k = i;
    if (i >= low && i <= igh) continue;
    wr[i] = h(i, i);
    wi[i] = 0.0;
  }
  return norm;
}

// The row l (low..en) where the active block starts: its subdiagonal element h(l, l-1) is
// negligible beside its neighbours on the diagonal (low when there is none).
int SmallSubdiagonal(const SquareMatrix& h, int low, int en, double norm) {
  int l = en;
  for (; l > low; --l) {
    double s = std::fabs(h(l - 1, l - 1)) + std::fabs(h(l, l));
    if (s == 0.0) s = norm;
    const double tst1 = s;
    const double tst2 = tst1 + std::fabs(h(l, l - 1));
    if (tst2 == tst1) break;
  }
  return l;
}

// The two roots of the block at rows na and en (x = h(en,en), y = h(na,na), w = h(en,na) h(na,en),
// shift t). With z, a real pair is also rotated into triangular form and the rotation accumulated.
void TwoRoots(int n, int low, int igh, int na, int en, double t, double x, double y, double w, SquareMatrix& h,
              std::vector<double>& wr, std::vector<double>& wi, SquareMatrix* z) {
  double p = (y - x) / 2.0;
  double q = p * p + w;
  double zz = std::sqrt(std::fabs(q));
  if (z) {
    h(en, en) = x + t;
    x = h(en, en);
    h(na, na) = y + t;
  } else {
    x += t;
  }
  if (q < 0.0) {
    wr[na] = x + p;
    wr[en] = x + p;
    wi[na] = zz;
    wi[en] = -zz;
    return;
  }
  zz = p + SignOf(zz, p);
  wr[na] = x + zz;
  wr[en] = wr[na];
  if (zz != 0.0) wr[en] = x - w / zz;
  wi[na] = 0.0;
  wi[en] = 0.0;
  if (!z) return;
  x = h(en, na);
  const double s = std::fabs(x) + std::fabs(zz);
  p = x / s;
  q = zz / s;
  const double r = std::sqrt(p * p + q * q);
  p /= r;
  q /= r;
  for (int j = na; j <= n; ++j) {
    zz = h(na, j);
    h(na, j) = q * zz + p * h(en, j);
    h(en, j) = q * h(en, j) - p * zz;
  }
  for (int i = 1; i <= en; ++i) {
    zz = h(i, na);
    h(i, na) = q * zz + p * h(i, en);
    h(i, en) = q * h(i, en) - p * zz;
  }
  for (int i = low; i <= igh; ++i) {
    zz = (*z)(i, na);
    (*z)(i, na) = q * zz + p * (*z)(i, en);
    (*z)(i, en) = q * (*z)(i, en) - p * zz;
  }
}

// The first vector (p, q, r) of the double shift (x, y, w) and the row m (l..enm2) where two
// consecutive small subdiagonal elements let the step start.
int DoubleStepStart(const SquareMatrix& h, int l, int enm2, double x, double y, double w, double& p, double& q,
                    double& r) {
  int m = enm2;
  for (; m >= l; --m) {
    const double zz = h(m, m);
    r = x - zz;
    double s = y - zz;
    p = (r * s - w) / h(m + 1, m) + h(m, m + 1);
    q = h(m + 1, m + 1) - zz - r - s;
    r = h(m + 2, m + 1);
    s = std::fabs(p) + std::fabs(q) + std::fabs(r);
    p /= s;
    q /= s;
    r /= s;
    if (m == l) break;
    const double tst1 = std::fabs(p) * (std::fabs(h(m - 1, m - 1)) + std::fabs(zz) + std::fabs(h(m + 1, m + 1)));
    const double tst2 = tst1 + std::fabs(h(m, m - 1)) * (std::fabs(q) + std::fabs(r));
    if (tst2 == tst1) break;
  }
  return m;
}

// The reflection of rows and columns kk..kk+2 (kk..kk+1 on the last row, !three) by (x, y, zz)
// with the ratios q, r: over the rows to rowEnd, the columns colStart..jEnd, and z when given.
void Reflect(int kk, bool three, int rowEnd, int colStart, int jEnd, int low, int igh, double x, double y, double zz,
             double q, double r, SquareMatrix& h, SquareMatrix* z) {
  double p = 0;
  if (!three) {
    for (int j = kk; j <= rowEnd; ++j) {
      p = h(kk, j) + q * h(kk + 1, j);
      h(kk, j) -= p * x;
      h(kk + 1, j) -= p * y;
    }
    for (int i = colStart; i <= jEnd; ++i) {
      p = x * h(i, kk) + y * h(i, kk + 1);
      h(i, kk) -= p;
      h(i, kk + 1) -= p * q;
    }
    if (z) {
      for (int i = low; i <= igh; ++i) {
        p = x * (*z)(i, kk) + y * (*z)(i, kk + 1);
        (*z)(i, kk) -= p;
        (*z)(i, kk + 1) -= p * q;
      }
    }
    return;
  }
  for (int j = kk; j <= rowEnd; ++j) {
    p = h(kk, j) + q * h(kk + 1, j) + r * h(kk + 2, j);
    h(kk, j) -= p * x;
    h(kk + 1, j) -= p * y;
    h(kk + 2, j) -= p * zz;
  }
  for (int i = colStart; i <= jEnd; ++i) {
    p = x * h(i, kk) + y * h(i, kk + 1) + zz * h(i, kk + 2);
    h(i, kk) -= p;
    h(i, kk + 1) -= p * q;
    h(i, kk + 2) -= p * r;
  }
  if (z) {
    for (int i = low; i <= igh; ++i) {
      p = x * (*z)(i, kk) + y * (*z)(i, kk + 1) + zz * (*z)(i, kk + 2);
      (*z)(i, kk) -= p;
      (*z)(i, kk + 1) -= p * q;
      (*z)(i, kk + 2) -= p * r;
    }
  }
}

// One double-shift QR step on rows l..en from row m with the first vector (p, q, r). With z the
// whole matrix is transformed and the transformations accumulated in z.
void DoubleStep(int n, int low, int igh, int l, int m, int na, int en, double p, double q, double r, SquareMatrix& h,
                SquareMatrix* z) {
  const int mp2 = m + 2;
  for (int i = mp2; i <= en; ++i) {
    h(i, i - 2) = 0.0;
    if (i != mp2) h(i, i - 3) = 0.0;
  }
  const int rowEnd = z ? n : en;
  const int colStart = z ? 1 : l;
  double x = 0;
  for (int kk = m; kk <= na; ++kk) {
    const bool notlas = kk != na;
    if (kk != m) {
      p = h(kk, kk - 1);
      q = h(kk + 1, kk - 1);
      r = notlas ? h(kk + 2, kk - 1) : 0.0;
      x = std::fabs(p) + std::fabs(q) + std::fabs(r);
      if (x == 0.0) continue;
      p /= x;
      q /= x;
      r /= x;
    }
    const double s = SignOf(std::sqrt(p * p + q * q + r * r), p);
    if (kk != m) {
      h(kk, kk - 1) = -s * x;
    } else if (l != m) {
      h(kk, kk - 1) = -h(kk, kk - 1);
    }
    p += s;
    x = p / s;
    const double y = q / s;
    const double zz = r / s;
    q /= p;
    r /= p;
    Reflect(kk, notlas, rowEnd, colStart, std::min(en, kk + 3), low, igh, x, y, zz, q, r, h, z);
  }
}

// The shifted QR iteration shared by the eigenvalue-only and the eigenvector forms. With z the
// transformations are applied to the whole matrix and accumulated in z; without, only the active
// block is updated. Returns the matrix norm used by the back-substitution.
double QrIterate(int n, int low, int igh, SquareMatrix& h, std::vector<double>& wr, std::vector<double>& wi,
                 SquareMatrix* z, int& errorIndex) {
  errorIndex = 0;
  const double norm = NormAndIsolatedRoots(n, low, igh, h, wr, wi);
  int en = igh;
  double t = 0.0;  // the shifts taken so far
  int itn = 30 * n;
  while (en >= low) {
    int its = 0;
    const int na = en - 1;
    const int enm2 = na - 1;
    for (;;) {
      const int l = SmallSubdiagonal(h, low, en, norm);
      double x = h(en, en);
      if (l == en) {  // one root
        if (z) {
          h(en, en) = x + t;
          wr[en] = h(en, en);
        } else {
          wr[en] = x + t;
        }
        wi[en] = 0.0;
        en = na;
        break;
      }
      double y = h(na, na);
      double w = h(en, na) * h(na, en);
      if (l == na) {  // two roots
        TwoRoots(n, low, igh, na, en, t, x, y, w, h, wr, wi, z);
        en = enm2;
        break;
      }
      if (itn == 0) {
        errorIndex = en;
        return norm;
      }
      if (its == 10 || its == 20) {  // exceptional shift
        t += x;
        for (int i = low; i <= en; ++i) h(i, i) -= x;
        const double s = std::fabs(h(en, na)) + std::fabs(h(na, enm2));
        x = 0.75 * s;
        y = x;
        w = -0.4375 * s * s;
      }
      ++its;
      --itn;
      double p = 0, q = 0, r = 0;
      const int m = DoubleStepStart(h, l, enm2, x, y, w, p, q, r);
      DoubleStep(n, low, igh, l, m, na, en, p, q, r, h, z);
    }
  }
  return norm;
}

// Smallest t (norm * 0.01^k) that no longer changes reference when added to it.
double Perturbation(double reference) {
  double t = reference;
  do {
    t *= 0.01;
  } while (reference + t > reference);
  return t;
}

}  // namespace

void HessenbergEigenvalues(int n, int low, int igh, SquareMatrix& h, std::vector<double>& wr,
                           std::vector<double>& wi, int& errorIndex) {
  QrIterate(n, low, igh, h, wr, wi, nullptr, errorIndex);
}

namespace {

// What the back-substitution of one vector leaves for the next row: the row below a complex pair.
struct PairRow {
  double r = 0, s = 0, zz = 0;
};

// The eigenvector of the real root p = wr[en] by back-substitution into column en of h.
void RealVector(int en, double p, double norm, const std::vector<double>& wr, const std::vector<double>& wi,
                SquareMatrix& h, PairRow& below) {
  double& r = below.r;
  double& s = below.s;
  double& zz = below.zz;
  int m = en;
  h(en, en) = 1.0;
  for (int i = en - 1; i >= 1; --i) {
    const double w = h(i, i) - p;
    r = 0.0;
    for (int j = m; j <= en; ++j) r += h(i, j) * h(j, en);
    if (wi[i] < 0.0) {
      zz = w;
      s = r;
      continue;
    }
    m = i;
    double t;
    if (wi[i] == 0.0) {
      t = w;
      if (t == 0.0) t = Perturbation(norm);
      h(i, en) = -r / t;
    } else {
      const double x = h(i, i + 1);
      const double y = h(i + 1, i);
      const double q = (wr[i] - p) * (wr[i] - p) + wi[i] * wi[i];
      t = (x * s - zz * r) / q;
      h(i, en) = t;
      if (std::fabs(x) > std::fabs(zz)) {
        h(i + 1, en) = (-r - w * t) / x;
      } else {
        h(i + 1, en) = (-s - y * t) / zz;
      }
    }
    t = std::fabs(h(i, en));
    if (t == 0.0) continue;
    if (t + 1.0 / t > t) continue;
    for (int j = i; j <= en; ++j) h(j, en) /= t;
  }
}

// The eigenvector of the complex root p + iq (q < 0) of the pair na = en-1, en by back-substitution
// into columns na (real part) and en (imaginary part) of h.
void ComplexVector(int en, double p, double q, double norm, const std::vector<double>& wr,
                   const std::vector<double>& wi, SquareMatrix& h, PairRow& below) {
  double& r = below.r;
  double& s = below.s;
  double& zz = below.zz;
  const int na = en - 1;
  int m = na;
  if (std::fabs(h(en, na)) > std::fabs(h(na, en))) {
    h(na, na) = q / h(en, na);
    h(na, en) = -(h(en, en) - p) / h(en, na);
  } else {
    ComplexDivide(0.0, -h(na, en), h(na, na) - p, q, h(na, na), h(na, en));
  }
  h(en, na) = 0.0;
  h(en, en) = 1.0;
  for (int i = na - 1; i >= 1; --i) {
    const double w = h(i, i) - p;
    double ra = 0.0;
    double sa = 0.0;
    for (int j = m; j <= en; ++j) {
      ra += h(i, j) * h(j, na);
      sa += h(i, j) * h(j, en);
    }
    if (wi[i] < 0.0) {
      zz = w;
      r = ra;
      s = sa;
      continue;
    }
    m = i;
    if (wi[i] == 0.0) {
      ComplexDivide(-ra, -sa, w, q, h(i, na), h(i, en));
    } else {
      const double x = h(i, i + 1);
      const double y = h(i + 1, i);
      double vr = (wr[i] - p) * (wr[i] - p) + wi[i] * wi[i] - q * q;
      const double vi = (wr[i] - p) * 2.0 * q;
      if (vr == 0.0 && vi == 0.0) {
        vr = Perturbation(norm * (std::fabs(w) + std::fabs(q) + std::fabs(x) + std::fabs(y) + std::fabs(zz)));
      }
      ComplexDivide(x * r - zz * ra + q * sa, x * s - zz * sa - q * ra, vr, vi, h(i, na), h(i, en));
      if (std::fabs(x) > std::fabs(zz) + std::fabs(q)) {
        h(i + 1, na) = (-ra - w * h(i, na) + q * h(i, en)) / x;
        h(i + 1, en) = (-sa - w * h(i, en) - q * h(i, na)) / x;
      } else {
        ComplexDivide(-r - y * h(i, na), -s - y * h(i, en), zz, q, h(i + 1, na), h(i + 1, en));
      }
    }
    const double t = MaxDouble(std::fabs(h(i, na)), std::fabs(h(i, en)));
    if (t == 0.0) continue;
    if (t + 1.0 / t > t) continue;
    for (int j = i; j <= en; ++j) {
      h(j, na) /= t;
      h(j, en) /= t;
    }
  }
}

// The vectors of the triangular form (in h) multiplied into z: the isolated roots' rows copied,
// the rows low..igh transformed back.
void VectorsOfTheOriginalMatrix(int n, int low, int igh, const SquareMatrix& h, SquareMatrix& z) {
  for (int i = 1; i <= n; ++i) {
    if (i >= low && i <= igh) continue;
    for (int j = i; j <= n; ++j) z(i, j) = h(i, j);
  }
  for (int j = n; j >= low; --j) {
    const int m = MinInteger(static_cast<int16_t>(j), static_cast<int16_t>(igh));
    for (int i = low; i <= igh; ++i) {
      double zz = 0.0;
      for (int k = low; k <= m; ++k) zz += z(i, k) * h(k, j);
      z(i, j) = zz;
    }
  }
}

}  // namespace

void HessenbergEigenvectors(int n, int low, int igh, SquareMatrix& h, std::vector<double>& wr,
                            std::vector<double>& wi, SquareMatrix& z, int& errorIndex) {
  const double norm = QrIterate(n, low, igh, h, wr, wi, &z, errorIndex);
  if (errorIndex != 0) return;
  if (norm == 0.0) return;
  PairRow below;
  for (int en = n; en >= 1; --en) {
    if (wi[en] == 0.0) RealVector(en, wr[en], norm, wr, wi, h, below);
    else if (wi[en] < 0.0) ComplexVector(en, wr[en], wi[en], norm, wr, wi, h, below);
  }
  VectorsOfTheOriginalMatrix(n, low, igh, h, z);
}

void BackTransformVectors(int n, int low, int igh, const std::vector<double>& scale, int m, SquareMatrix& z) {
  if (m == 0) return;
  if (igh != low) {
    for (int i = low; i <= igh; ++i) {
      const double s = scale[i];
      for (int j = 1; j <= m; ++j) z(i, j) *= s;
    }
  }
  auto swapRow = [&](int i) {
    const int k = static_cast<int>(std::lround(scale[i]));
    if (k == i) return;
    for (int j = 1; j <= m; ++j) std::swap(z(i, j), z(k, j));
  };
  for (int i = low - 1; i >= 1; --i) swapRow(i);
  for (int i = igh + 1; i <= n; ++i) swapRow(i);
}

bool SolveEigenproblem(bool wantVectors, int n, SquareMatrix& a, std::vector<double>& wr,
                       std::vector<double>& wi, SquareMatrix& z, std::vector<double>& scale,
                       std::vector<double>& ort, int& errorIndex) {
  double h = 0.5;
  volatile double x = 1.5;
  while (x > 1.0) {
    h *= 0.5;
    x = 1.0 + h;
  }
  const double eps = 2.0 * h;

  int low = 1;
  int igh = n;
  BalanceMatrix(n, a, low, igh, scale);
  double norm = 0.0;
  for (int j = 1; j <= n; ++j) {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += std::fabs(a(i, j));
    norm = MaxDouble(norm, sum);
  }
  ReduceToHessenberg(n, low, igh, a, ort);
  errorIndex = 0;
  if (wantVectors) {
    AccumulateTransformations(n, low, igh, a, ort, z);
    HessenbergEigenvectors(n, low, igh, a, wr, wi, z, errorIndex);
    if (errorIndex != 0) return false;
    BackTransformVectors(n, low, igh, scale, n, z);
    for (int j = 1; j <= n; ++j) {
      if (wi[j] == 0.0) {
        double s = 0.0;
        int row = 1;
        double largest = -1.0;
        for (int i = 1; i <= n; ++i) {
          const double sq = z(i, j) * z(i, j);
          s += sq;
          if (sq > largest) {
            largest = sq;
            row = i;
          }
        }
        const double d = SignOf(std::sqrt(s), z(row, j));
        for (int i = 1; i <= n; ++i) z(i, j) /= d;
      } else if (wi[j] < 0.0) {
        double s = 0.0;
        for (int i = 1; i <= n; ++i) s += z(i, j - 1) * z(i, j - 1) + z(i, j) * z(i, j);
        s = std::sqrt(s);
        for (int i = 1; i <= n; ++i) {
          z(i, j - 1) /= s;
          z(i, j) /= s;
        }
      }
    }
  } else {
    HessenbergEigenvalues(n, low, igh, a, wr, wi, errorIndex);
    if (errorIndex != 0) return false;
  }
  const double tol = eps * norm;
  for (int j = 1; j <= n; ++j) {
    if (std::fabs(wr[j]) + std::fabs(wi[j]) <= tol) {
      wr[j] = 0.0;
      wi[j] = 0.0;
    } else if (std::fabs(wi[j]) < tol) {
      wi[j] = 0.0;
    }
  }
  return true;
}

void MatrixProduct(int p, int q, int r, const FlatMatrix& a, const FlatMatrix& b, FlatMatrix& c) {
  for (int i = 1; i <= p; ++i) {
    for (int j = 1; j <= r; ++j) {
      double sum = 0.0;
      for (int k = 1; k <= q; ++k) sum += a[(i - 1) * q + k] * b[(k - 1) * r + j];
      c[(i - 1) * r + j] = sum;
    }
  }
}

bool InvertMatrix(int n, FlatMatrix& a) {
  auto at = [&](int i, int j) -> double& { return a[(i - 1) * n + j]; };
  std::vector<int16_t> pivotRow(n + 1), pivotCol(n + 1);
  for (int i = 1; i <= n; ++i) {
    double pivot = 0.0;
    int pr = i;
    int pc = i;
    for (int r = i; r <= n; ++r) {
      for (int c = i; c <= n; ++c) {
        if (std::fabs(at(r, c)) > pivot) {
          pivot = std::fabs(at(r, c));
          pr = r;
          pc = c;
        }
      }
    }
    pivotRow[i] = static_cast<int16_t>(pr);
    pivotCol[i] = static_cast<int16_t>(pc);
    volatile double test = pivot + 1.0;
    if (test == 1.0) return false;
    if (pr != i) {
      for (int c = 1; c <= n; ++c) std::swap(at(i, c), at(pr, c));
    }
    if (pc != i) {
      for (int r = 1; r <= n; ++r) std::swap(at(r, i), at(r, pc));
    }
    at(i, i) = 1.0 / at(i, i);
    const double d = at(i, i);
    for (int k = 1; k <= n; ++k) {
      if (k != i) at(i, k) *= d;
    }
    for (int k = 1; k <= n; ++k) {
      if (k == i) continue;
      for (int l = 1; l <= n; ++l) {
        if (l != i) at(k, l) -= at(i, l) * at(k, i);
      }
    }
    for (int k = 1; k <= n; ++k) {
      if (k != i) at(k, i) = -at(k, i) * d;
    }
  }
  for (int i = n; i >= 1; --i) {
    const int c = pivotCol[i];
    if (c != i) {
      for (int k = 1; k <= n; ++k) std::swap(at(i, k), at(c, k));
    }
    const int r = pivotRow[i];
    if (r != i) {
      for (int k = 1; k <= n; ++k) std::swap(at(k, i), at(k, r));
    }
  }
  return true;
}

}  // namespace phrea
