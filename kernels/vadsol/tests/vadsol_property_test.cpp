// The unsaturated-zone building blocks over the arguments the drivers pass (exponents from −700 to 700,
// erfc arguments from −30 to 30), each case under a deadline, against the C library's long double
// functions where the value is a double. The library's erfc holds about 1e-7 relative.
#include <chrono>
#include <cmath>
#include <vector>

#include "tests/support/bounded_call.h"
#include "tests/support/property.h"
#include "vadsol.h"

namespace {

using orvane::property::Uniform;
using orvane::property::WithEdges;
using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

ORVANE_PROPERTY(VadsolProperty, BothBoundaryConditionsAgreeWithTheLibraryFunctions, 400, ()) {
  auto exponent = [] { return *WithEdges(Uniform(-700.0, 700.0), {0.0, -700.0}); };
  auto argument = [] { return *WithEdges(Uniform(-30.0, 30.0), {0.0, 5.0, 10.0, 26.0, 30.0}); };
  const double a1 = exponent(), a2 = exponent(), b1 = argument(), b2 = argument();
  const double k = *WithEdges(Uniform(0.0, 50.0), {0.0});
  const long double term1 = std::exp((long double)a1) * std::erfc((long double)b1);
  const long double term2 = std::exp((long double)a2) * std::erfc((long double)b2);
  const long double constant = (term1 + term2) / 2, exponential = std::exp(-(long double)k) * constant;
  RC_PRE(constant < 1e300L && constant > 1e-290L && exponential > 1e-290L);
  const BoundedResult r = CallWithin(1000ms, [&] {
    return std::vector<double>{Unsat1dSolutionForConstantBC(a1, a2, b1, b2),
                               Unsat1dSolutionForExponentialBC(k, a1, a2, b1, b2)};
  });
  RC_ASSERT(r.Returned());
  RC_LOG() << "k " << k << " a " << a1 << ", " << a2 << " b " << b1 << ", " << b2 << ": " << r.values[0] << " "
           << r.values[1] << " expected " << double(constant) << "\n";
  RC_ASSERT(std::fabs(r.values[0] - constant) <= 1e-6L * constant);
  RC_ASSERT(std::fabs(r.values[1] - exponential) <= 1e-6L * exponential);
}

}  // namespace
