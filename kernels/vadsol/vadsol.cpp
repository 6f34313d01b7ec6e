#include "vadsol.h"

#include <cmath>

#include "gamma.h"

namespace {

// exp(a)·erfc(b), each factor on its own: where exp(a) overflows the term is infinite.
double exerfc(double a, double b) {
  return std::exp(a) * kernels::erfcFromGamma(b);
}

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
