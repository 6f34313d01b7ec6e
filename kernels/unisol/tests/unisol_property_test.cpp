// The one-dimensional function library over its whole range, each case under a deadline: exp(a)·erfc(b)
// against the C library's long double functions wherever the value is a double, and the eigenvalue
// roots of the finite-column series against their own equations.
#include <chrono>
#include <cmath>
#include <vector>

#include "tests/support/bounded_call.h"
#include "tests/support/property.h"
#include "unisol.h"

namespace {

using orvane::property::LogUniform;
using orvane::property::Uniform;
using orvane::property::WithEdges;
using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

// exp(a)·erfc(b) in long double, where erfc(b) alone is representable (to b ≈ 106); beyond, the
// asymptotic series of erfc with the exponents joined.
long double reference(long double a, long double b) {
  if (b < 100) return std::exp(a) * std::erfc(b);
  const long double x = 1 / (2 * b * b);
  const long double series = 1 - x + 3 * x * x - 15 * x * x * x;
  return std::exp(a - b * b) / (b * std::sqrt(3.14159265358979323846L)) * series;
}

ORVANE_PROPERTY(UnisolProperty, ScaledErfcAgreesWithTheLibraryFunctionsWhereverItIsADouble, 400, ()) {
  const double a = *WithEdges(Uniform(-700.0, 700.0), {0.0, -700.0, 700.0});
  const double b = *WithEdges(Uniform(-30.0, 30.0), {0.0, -30.0, 30.0, 27.0, 26.6});
  const long double expected = reference(a, b);
  RC_PRE(std::fabs(expected) < 1e300L && std::fabs(expected) > 1e-300L);
  const BoundedResult r = CallWithin(1000ms, [&] {
    double value = -1;
    const int16_t status = exerfc(a, b, &value);
    return std::vector<double>{double(status), value};
  });
  RC_ASSERT(r.Returned());
  RC_ASSERT(r.values[0] == 1.0);
  RC_LOG() << "a " << a << " b " << b << " value " << r.values[1] << " expected " << double(expected) << "\n";
  RC_ASSERT(std::fabs(r.values[1] - expected) <= 1e-13L * std::fabs(expected));
}

// The roots of b·cot(b) + p = 0 (root1) and b·cot(b) − p2·b² + p1 = 0 (root3): finite, ascending, and
// zeros of b·cos(b) + (p − p2·b²)·sin(b) to rounding.
ORVANE_PROPERTY(UnisolProperty, EigenvalueRootsSolveTheirEquationsInOrder, 150, ()) {
  const bool third = *rc::gen::arbitrary<bool>();
  const double p1 = *WithEdges(LogUniform(1e-6, 1e6), {0.0, 1e-9, 1e9}) * (*rc::gen::arbitrary<bool>() ? 1 : -1);
  const double p2 = third ? *WithEdges(LogUniform(1e-8, 1e2), {0.0}) : 0.0;
  const BoundedResult r = CallWithin(1000ms, [&] {
    std::vector<double> roots(501, 0.0);
    const int16_t status = third ? root3(p1, p2, roots.data()) : root1(p1, roots.data());
    roots[0] = status;
    return roots;
  });
  RC_ASSERT(r.Returned());
  const std::vector<double>& b = r.values;
  RC_LOG() << (third ? "root3" : "root1") << " p1 " << p1 << " p2 " << p2 << "\n";
  RC_ASSERT(b[0] == 1.0);
  for (int i = 1; i <= 500; ++i) {
    RC_ASSERT(std::isfinite(b[i]));
    if (i > 1) RC_ASSERT(b[i] > b[i - 1]);
    // f(b) = b·cos b + (p1 − p2·b²)·sin b, with its scale |b| + |p1 − p2·b²|.
    const long double x = b[i], q = (long double)p1 - (long double)p2 * x * x;
    const long double f = x * std::cos(x) + q * std::sin(x);
    const long double scale = std::fabs(x) + std::fabs(q) + std::fabs(x * std::sin(x)) + 2 * std::fabs(p2) * x * x;
    RC_ASSERT(std::fabs(f) <= 1e-10L * scale);
  }
}

}  // namespace
