// exp(a)·erfc(b) in one step, without forming erfc(b) on its own, so that a large b does not underflow
// before the exponential of a lifts it back. Cody's rational Chebyshev approximations of erf/erfc,
// split on |b| at 0.46875 and 4.
// Header-only; every kernel that includes it carries its own (hidden) copy.
#pragma once

#include <cmath>

namespace kernels {

namespace exerfc_detail {

// Plain sum c[0]·z^n + c[1]·z^(n-1) + ... + c[n] (coefficients highest power first).
template <int N>
inline double polynomial(const double (&c)[N], double z) {
  double sum = c[N - 1];
  double power = 1.0;
  for (int k = N - 2; k >= 0; --k) {
    power *= z;
    sum += c[k] * power;
  }
  return sum;
}

// exp(a − b²)·r with the exponent carried to more than double precision: b² is split exactly into
// hi + lo and the rounding of a − hi is recovered, so the result keeps full relative precision even
// when a and b² are large. The remainder is applied as a first-order factor.
inline double expDifferenceTimes(double a, double b, double r) {
  const double hi = b * b;
  const double s = a - hi;
  double out = std::exp(s) * r;
  if (!(std::fabs(s) < 746.0) || !(std::fabs(b) < 1e150) || out == 0.0 || !std::isfinite(out)) return out;
  // Dekker split of b: b = bh + bl with at most 26 significant bits each, so every product is exact.
  const double split = 134217729.0 * b;
  const double bh = split - (split - b);
  const double bl = b - bh;
  const double lo = ((bh * bh - hi) + 2.0 * bh * bl) + bl * bl;  // b² = hi + lo exactly
  // a − hi = s + err exactly (two-sum).
  const double t = s - a;
  const double err = (a - (s - t)) + (-hi - t);
  const double tail = err - lo;
  return out + out * tail;
}

// 0.46875 <= y < 4: erfc(y) = exp(−y²)·N(y)/D(y); y >= 4: erfc(y) = exp(−y²)·(1/√π − s·N(s)/D(s))/y,
// s = 1/y². The factor r of erfc(y) = exp(−y²)·r, for y >= 0.46875.
inline double erfcFactor(double y) {
  static constexpr double kOneOverSqrtPi = 0.5641895835477563;
  static constexpr double kC[9] = {2.15311535474403846e-08, 5.64188496988670089e-01, 8.88314979438837594e+00,
                                   6.61191906371416295e+01, 2.98635138197400131e+02, 8.81952221241769090e+02,
                                   1.71204761263407058e+03, 2.05107837782607147e+03, 1.23033935479799725e+03};
  static constexpr double kD[9] = {1.0,
                                   1.57449261107098347e+01, 1.17693950891312499e+02, 5.37181101862009858e+02,
                                   1.62138957456669019e+03, 3.29079923573345963e+03, 4.36261909014324716e+03,
                                   3.43936767414372164e+03, 1.23033935480374942e+03};
  static constexpr double kP[6] = {1.63153871373020978e-02, 3.05326634961232344e-01, 3.60344899949804439e-01,
                                   1.25781726111229246e-01, 1.60837851487422766e-02, 6.58749161529837803e-04};
  static constexpr double kQ[6] = {1.0, 2.56852019228982242e+00, 1.87295284992346047e+00,
                                   5.27905102951428412e-01, 6.05183413124413191e-02, 2.33520497626869185e-03};
  if (y < 4.0) return polynomial(kC, y) / polynomial(kD, y);
  const double s = 1.0 / (y * y);
  return (kOneOverSqrtPi - s * polynomial(kP, s) / polynomial(kQ, s)) / y;
}

// |b| < 0.46875: erf(b) = b·N(b²)/D(b²); highest power first.
inline double smallErf(double b) {
  static constexpr double kA[5] = {1.85777706184603153e-01, 3.16112374387056560e+00, 1.13864154151050156e+02,
                                   3.77485237685302021e+02, 3.20937758913846947e+03};
  static constexpr double kB[5] = {1.0, 2.36012909523441209e+01, 2.44024637934444173e+02,
                                   1.28261652607737228e+03, 2.84423683343917062e+03};
  const double z = b * b;
  return b * polynomial(kA, z) / polynomial(kB, z);
}

}  // namespace exerfc_detail

// Writes exp(a)·erfc(b) to *out; always returns 1.
inline int exerfc(double a, double b, double* out) {
  if (b == 0.0) {
    *out = std::exp(a);
    return 1;
  }
  const double y = std::fabs(b);
  if (y < 0.46875) {
    *out = std::exp(a) * (1.0 - exerfc_detail::smallErf(b));
    return 1;
  }
  double value = exerfc_detail::expDifferenceTimes(a, b, exerfc_detail::erfcFactor(y));
  if (b < 0.0) value = 2.0 * std::exp(a) - value;
  *out = value;
  return 1;
}

// The scaled complementary error function exp(b²)·erfc(b) for b >= 0, where erfc(b) itself underflows
// long before it: from the same approximations, with no exponent to round.
inline double erfcx(double b) {
  if (b < 0.46875) return std::exp(b * b) * (1.0 - exerfc_detail::smallErf(b));
  return exerfc_detail::erfcFactor(b);
}

}  // namespace kernels
