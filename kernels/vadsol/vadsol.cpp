#include "vadsol.h"

#include <cmath>

#include "gamma.h"

namespace {

// exp(a)·erfc(b) with the 1e-7 erfc of the gamma family. In the erfc tail the two exponentials are
// joined, so that at high Peclet numbers (a = vx/D in the thousands, b = (x + vt)/2√(Dt) as large) the
// term keeps its value instead of becoming exp(a)·0, infinite or not a number; where erfc(b) is not
// small the product overflows only when the value does.
double exerfc(double a, double b) { return kernels::exErfcFromGamma(a, b); }

}  // namespace

double Unsat1dSolutionForConstantBC(double a1, double a2, double b1, double b2) noexcept {
  const double first = exerfc(a1, b1);
  const double second = exerfc(a2, b2);
  return (first + second) / 2.0;
}

double Unsat1dSolutionForExponentialBC(double k, double a1, double a2, double b1,
                                       double b2) noexcept {
  const double factor = std::exp(-k) * 0.5;
  return factor * (exerfc(a1, b1) + exerfc(a2, b2));
}
