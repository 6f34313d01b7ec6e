// One-dimensional function library: exp(a)·erfc(b) and the eigenvalues of the finite-column series.
//
// Both eigenvalue equations are cases of  h(b) = cos b + (p1/b − p2·b)·sin b = 0  (b·cot b − p2·b² + p1 = 0
// multiplied by sin b / b; root1 is p1 = p, p2 = 0). For p2 >= 0 the left side b·cot b − p2·b² + p1 falls
// strictly on every branch (kπ, (k+1)π), from +∞ to −∞ for k >= 1 and from 1 + p1 for k = 0, so each branch
// holds exactly one root, branch 0 only when p1 > −1. With b = kπ + d, h(b) = (−1)^k·[cos d + c(b)·sin d],
// c(b) = p1/b − p2·b, so each root is bracketed by d in [0, π] with the bracket ends exact, refined by
// Newton's method safeguarded by bisection, and kπ is added back in double-double precision.
#include "unisol.h"

#include <cfloat>
#include <cmath>

#include "exerfc.h"

namespace {

constexpr double kPiHi = 3.141592653589793116;     // π rounded to double
constexpr double kPiLo = 1.2246467991473532e-16;   // π − kPiHi
constexpr int kMaxIterations = 300;

struct Branch {
  int k;
  double p1;
  double p2;

  // cos d + c(b)·sin d and its derivative in d.
  void evaluate(double d, double& f, double& df) const {
    const double b = k * kPiHi + d;
    if (b == 0.0) {  // limit at b → 0 of branch 0
      f = 1.0 + p1;
      df = 0.0;
      return;
    }
    const double sd = std::sin(d);
    const double cd = std::cos(d);
    const double c = p1 / b - p2 * b;
    const double dc = -p1 / (b * b) - p2;
    f = cd + c * sd;
    df = -sd + c * cd + dc * sd;
  }

  // kπ + d rounded once.
  double beta(double d) const {
    if (k == 0) return d;
    const double hi = k * kPiHi;
    const double lo = std::fma(static_cast<double>(k), kPiHi, -hi) + k * kPiLo;
    return hi + (lo + d);
  }

  // The root of this branch; false when the ends do not bracket one.
  bool root(double& out) const {
    double lo = 0.0;
    double hi = kPiHi;
    double flo, fhi, unused;
    evaluate(lo, flo, unused);
    evaluate(hi, fhi, unused);
    if (!(flo > 0.0) || std::isnan(fhi)) return false;
    if (fhi >= 0.0) {
      // The root lies between the double nearest π and π itself: it is (k+1)π to double precision.
      out = Branch{k + 1, p1, p2}.beta(0.0);
      return std::isfinite(out);
    }
    // Newton's method kept inside [lo, hi], from where cot d = −c with c frozen at mid-branch; bisection
    // whenever a Newton step would leave the bracket or would not halve the step before last.
    const double middle = k * kPiHi + 0.5 * kPiHi;
    double x = 0.5 * kPiHi + std::atan(p1 / middle - p2 * middle);
    if (!(x > lo && x < hi)) x = 0.5 * kPiHi;
    double step = hi - lo;
    double stepBefore = step;
    double f, df;
    evaluate(x, f, df);
    for (int iteration = 0; iteration < kMaxIterations && f != 0.0; ++iteration) {
      if (f > 0.0) {
        lo = x;
      } else {
        hi = x;
      }
      const double newton = f / df;
      const double next = x - newton;
      if (next == x) break;  // the Newton step is below the resolution of x
      const double lastStep = step;
      if (!(next >= lo && next <= hi) || std::fabs(2.0 * newton) > std::fabs(stepBefore)) {
        step = 0.5 * (hi - lo);
        x = lo + step;
      } else {
        step = newton;
        x = next;
      }
      stepBefore = lastStep;
      const double tolerance = 0.125 * DBL_EPSILON * (k * kPiHi + x) + DBL_MIN;
      if (std::fabs(step) <= tolerance || hi - lo <= tolerance) break;
      evaluate(x, f, df);
    }
    out = beta(x);
    return std::isfinite(out) && out > 0.0;
  }
};

// Fills roots[1..500] when every root is found and the sequence is strictly increasing.
int16_t eigenvalues(double p1, double p2, double* roots) {
  double found[UNISOL_ROOT_COUNT];
  const int first = 1.0 + p1 > 0.0 ? 0 : 1;
  for (int i = 0; i < UNISOL_ROOT_COUNT; ++i) {
    if (!Branch{first + i, p1, p2}.root(found[i])) return 0;
    if (i > 0 && !(found[i] > found[i - 1])) return 0;
  }
  for (int i = 0; i < UNISOL_ROOT_COUNT; ++i) roots[i + 1] = found[i];
  return 1;
}

}  // namespace

extern "C" {

int16_t exerfc(double a, double b, double* r) noexcept {
  kernels::exerfc(a, b, r);
  return 1;
}

int16_t root1(double p, double* roots) noexcept {
  if (!std::isfinite(p)) return 0;
  return eigenvalues(p, 0.0, roots);
}

int16_t root3(double p1, double p2, double* roots) noexcept {
  if (!std::isfinite(p1) || !std::isfinite(p2) || p2 < 0.0) return 0;
  return eigenvalues(p1, p2, roots);
}

}  // extern "C"
