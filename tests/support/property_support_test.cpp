// The deadline and the generators the property tests rely on.
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

TEST(BoundedCall, ACallThatReturnsBringsItsValuesAndOneThatNeverReturnsIsStoppedAtItsDeadline) {
  const BoundedResult done = CallWithin(5s, [] { return std::vector<double>{1.5, -0.0, 1e300}; });
  ASSERT_TRUE(done.Returned()) << done.Describe();
  EXPECT_EQ(done.values, (std::vector<double>{1.5, -0.0, 1e300}));

  const BoundedResult large = CallWithin(5s, [] { return std::vector<double>(200000, 2.0); });
  ASSERT_TRUE(large.Returned()) << large.Describe();  // more than a pipe holds at once
  EXPECT_EQ(large.values.size(), 200000u);

  const BoundedResult hung = CallWithin(200ms, [] {
    volatile bool forever = true;
    while (forever) {
    }
    return std::vector<double>{};
  });
  EXPECT_EQ(hung.outcome, BoundedResult::Outcome::TimedOut);
  EXPECT_LT(hung.seconds, 5.0);

  const BoundedResult crashed = CallWithin(5s, []() -> std::vector<double> { std::abort(); });
  EXPECT_EQ(crashed.outcome, BoundedResult::Outcome::Crashed);
}

ORVANE_PROPERTY(PropertyGenerators, StayInsideTheirRangeAndReachEveryDecade, 300, ()) {
  const double u = *orvane::property::Uniform(-2.0, 3.0);
  RC_ASSERT(u >= -2.0);
  RC_ASSERT(u <= 3.0);
  const double v = *orvane::property::LogUniform(1e-6, 1e6);
  RC_ASSERT(v >= 1e-6);
  RC_ASSERT(v <= 1e6);
  RC_CLASSIFY(v < 1e-3, "below 1e-3");
  RC_CLASSIFY(v > 1e3, "above 1e3");
  const double e = *orvane::property::WithEdges(orvane::property::Uniform(0.0, 1.0), {0.0, 1.0});
  RC_ASSERT(e >= 0.0);
  RC_ASSERT(e <= 1.0);
}
