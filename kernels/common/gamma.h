// Gamma-function family of the surface-water and unsaturated-zone kernels: Γ(x) by a polynomial on
// (2, 3], the regularised incomplete gamma function and the error functions built on it.
// Header-only; every kernel that includes it carries its own (hidden) copy.
#pragma once

#include <cmath>

namespace kernels {

// Γ(x) for x > 0 (about 1e-5 relative: Γ(1) = Γ(2) = 1.00001); -1 for x <= 0.
inline double gammaFunction(double x) {
  if (x <= 0.0) return -1.0;
  double r;
  double z;
  if (x <= 1.0) {
    r = 1.0 / (x * (x + 1.0));
    z = x + 2.0;
  } else if (x <= 2.0) {
    r = 1.0 / x;
    z = x + 1.0;
  } else {
    r = 1.0;
    z = x;
    while (z > 3.0) {
      z = z - 1.0;
      r = r * z;
    }
  }
  const double t = z - 2.0;
  double p = 0.0000677106;
  p = p * t - 0.0003442342;
  p = p * t + 0.0015397681;
  p = p * t - 0.002446748;
  p = p * t + 0.0109736958;
  p = p * t - 0.0002109075;
  p = p * t + 0.0742379071;
  p = p * t + 0.0815782188;
  p = p * t + 0.4118402518;
  p = p * t + 0.422784337;
  p = p * t + 1.0;
  return r * p;
}

namespace detail {

// Regularised incomplete gamma: P(a, x) when upper is false, Q(a, x) = 1 - P(a, x) when true.
// The series (x < a + 1) yields P, the continued fraction yields Q; the other one is formed as
// 1 - value, so a small Q (the erfc tail) keeps its relative accuracy (1e-7). Q of the continued
// fraction is returned multiplied by exp(scale), the exponent joined to its exp(-x).
// -1 for a <= 0 or x < 0.
inline double incompleteGammaPart(double a, double x, bool upper, double scale = 0.0) {
  if (a <= 0.0 || x < 0.0) return -1.0;
  if (x + 1.0 == 1.0) return upper ? 1.0 : 0.0;
  if (x > 1e35) return upper ? 0.0 : 1.0;
  const double g = std::exp(a * std::log(x));
  if (x < a + 1.0) {
    double term = 1.0 / a;
    double sum = term;
    double ap = a;
    for (int n = 1; n <= 100; ++n) {
      ap = ap + 1.0;
      term = term * x / ap;
      sum = sum + term;
      if (std::fabs(term) < std::fabs(sum) * 1e-7) break;
    }
    const double p = sum * std::exp(-x) * g / gammaFunction(a);
    return upper ? 1.0 - p : p;
  }
  double a0 = 0.0;
  double a1 = 1.0;
  double b0 = 1.0;
  double b1 = x;
  double estimate = 1.0 / x;
  for (int n = 1; n <= 100; ++n) {
    a0 = a1 + (n - a) * a0;
    b0 = b1 + (n - a) * b0;
    a1 = x * a0 + n * a1;
    b1 = x * b0 + n * b1;
    if (std::fabs(b1) + 1.0 != 1.0) {
      const double f = a1 / b1;
      const bool converged = std::fabs((f - estimate) / f) < 1e-7;
      estimate = f;
      if (converged) break;
    }
  }
  if (upper) return std::exp(scale - x) * estimate * g / gammaFunction(a);
  return 1.0 - std::exp(-x) * estimate * g / gammaFunction(a);
}

}  // namespace detail

// P(a, x) = γ(a, x) / Γ(a), about 1e-7 relative; -1 for a <= 0 or x < 0.
inline double incompleteGamma(double a, double x) {
  return detail::incompleteGammaPart(a, x, false);
}

// erf(x) = ±P(½, x²).
inline double erfFromGamma(double x) {
  const double p = incompleteGamma(0.5, x * x);
  return x < 0.0 ? -p : p;
}

// erfc(x) = 1 - erf(x); for x >= 0 taken straight from Q(½, x²), so it stays relatively accurate
// out to where exp(-x²) underflows.
inline double erfcFromGamma(double x) {
  if (x < 0.0) return 1.0 + incompleteGamma(0.5, x * x);
  return detail::incompleteGammaPart(0.5, x * x, true);
}

// exp(a)·erfcFromGamma(b); where erfc comes from the continued fraction (b² >= 1.5) exp(a) is joined to
// its exp(-b²), so that a large a with a large b neither overflows nor loses the term to an
// underflowing erfc (erfcFromGamma alone underflows from b ≈ 26.6).
inline double exErfcFromGamma(double a, double b) {
  const double x = b * b;
  if (b < 0.0 || x < 1.5 || x > 1e35) return std::exp(a) * erfcFromGamma(b);
  return detail::incompleteGammaPart(0.5, x, true, a);
}

}  // namespace kernels
