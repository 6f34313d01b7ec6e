// The Monte Carlo sampler over every distribution, count and truncation, each call under a deadline:
// every draw lies within the bounds, a truncation that rejects about every candidate answers 0 with the
// buffer untouched instead of running on, and uniform draws centre on the middle of their range.
#include <chrono>
#include <cmath>
#include <vector>

#include "stochk.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace {

using orvane::property::LogUniform;
using orvane::property::Uniform;
using orvane::property::WithEdges;
using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

ORVANE_PROPERTY(StochkProperty, DrawsStayInsideTheirBoundsAndEveryCallEnds, 300, ()) {
  MonteCarloSampleSpec spec{};
  spec.Distribution = *rc::gen::inRange(1, 8);
  spec.Count = static_cast<int32_t>(*WithEdges(LogUniform(1.0, 20000.0), {1.0, 0.0}));
  spec.Mean = static_cast<float>(*LogUniform(1e-3, 1e3));
  spec.StdDev = static_cast<float>(spec.Mean * *LogUniform(1e-3, 10.0));
  spec.Variance = spec.StdDev * spec.StdDev;
  // Bounds about the mean, far from it (rejecting nearly every candidate), or wide.
  const double lo = spec.Mean * *WithEdges(LogUniform(1e-4, 1.0), {1.0}), width = spec.Mean * *LogUniform(1e-6, 1e3);
  spec.Minimum = static_cast<float>(*rc::gen::arbitrary<bool>() ? lo : lo + 50.0 * spec.StdDev);
  spec.Maximum = static_cast<float>(spec.Minimum + width);
  const BoundedResult r = CallWithin(1000ms, [&] {
    std::vector<float> buffer(static_cast<size_t>(spec.Count > 0 ? spec.Count : 1), -12345.0f);
    const int32_t status = monteCarlo(&spec, buffer.data());
    std::vector<double> out{double(status)};
    out.insert(out.end(), buffer.begin(), buffer.end());
    return out;
  });
  RC_LOG() << "distribution " << spec.Distribution << " count " << spec.Count << " mean " << spec.Mean << " sd "
           << spec.StdDev << " bounds " << spec.Minimum << ".." << spec.Maximum << "\n";
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  RC_ASSERT(v[0] == 0.0 || v[0] == 1.0);
  if (spec.Count <= 0) {
    RC_ASSERT(v[0] == 1.0);
    return;
  }
  if (v[0] == 0.0) {
    for (size_t i = 1; i < v.size(); ++i) RC_ASSERT(v[i] == -12345.0);
    return;
  }
  double sum = 0;
  for (size_t i = 1; i < v.size(); ++i) {
    RC_ASSERT(v[i] >= spec.Minimum);
    RC_ASSERT(v[i] <= spec.Maximum);
    sum += v[i];
  }
  if (spec.Distribution == 3 && spec.Count >= 100) {
    // A uniform draw over [Minimum, Maximum]: the mean within six standard errors of the middle.
    const double middle = 0.5 * (double(spec.Minimum) + spec.Maximum), range = double(spec.Maximum) - spec.Minimum;
    RC_ASSERT(std::fabs(sum / spec.Count - middle) <= 6 * range / std::sqrt(12.0 * spec.Count) + 1e-6 * middle);
  }
}

}  // namespace
