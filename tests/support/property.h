#pragma once
// Property tests: RapidCheck under GoogleTest with a reproducible seed and a case count per property.
//
//   ORVANE_PROPERTY(Suite, Name, cases, (args...)) { ... RC_ASSERT(...); }
//
// The seed of a property is ORVANE_PROPERTY_SEED (default 1) mixed with the property's name, so every
// run of scripts/test draws the same cases; scripts/explore sets another seed and multiplies the counts by
// ORVANE_PROPERTY_SCALE. A failure prints the shrunk case and the seed that draws it again.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include "tests/support/bounded_call.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orvane::property {

inline std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  return (end != nullptr && *end == '\0') ? value : fallback;
}

inline std::uint64_t BaseSeed() { return EnvNumber("ORVANE_PROPERTY_SEED", 1); }

inline int CaseCount(int cases) {
  const std::uint64_t scale = EnvNumber("ORVANE_PROPERTY_SCALE", 1);
  const std::uint64_t total = static_cast<std::uint64_t>(cases) * (scale == 0 ? 1 : scale);
  return total > 1000000000u ? 1000000000 : static_cast<int>(total);
}

inline std::uint64_t SeedFor(const std::string& id) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a of the property's name
  for (unsigned char c : id) h = (h ^ c) * 1099511628211ull;
  return h ^ (BaseSeed() * 0x9e3779b97f4a7c15ull);
}

template <typename Testable>
void Check(int cases, Testable&& testable) {
  using namespace rc::detail;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  TestMetadata metadata;
  metadata.id = std::string(info->test_suite_name()) + "/" + info->name();
  metadata.description = info->name();
  TestParams params = configuration().testParams;
  params.seed = SeedFor(metadata.id);
  params.maxSuccess = CaseCount(cases);
  const auto result = checkTestable(std::forward<Testable>(testable), metadata, params);
  if (!result.template is<SuccessResult>()) {
    std::ostringstream out;
    printResultMessage(result, out);
    FAIL() << out.str() << "\n(ORVANE_PROPERTY_SEED=" << BaseSeed()
           << " ORVANE_PROPERTY_SCALE=" << EnvNumber("ORVANE_PROPERTY_SCALE", 1) << " draws it again)";
  }
}

// Uniform over [lo, hi], both edges reachable; shrinks towards lo.
inline rc::Gen<double> Uniform(double lo, double hi) {
  constexpr std::int64_t kSteps = std::int64_t{1} << 30;
  return rc::gen::map(rc::gen::inRange<std::int64_t>(0, kSteps + 1), [lo, hi](std::int64_t k) {
    if (k == kSteps) return hi;
    return lo + (hi - lo) * (static_cast<double>(k) / static_cast<double>(kSteps));
  });
}

// Log-uniform over [lo, hi] (0 < lo < hi): every decade equally likely.
inline rc::Gen<double> LogUniform(double lo, double hi) {
  const double a = std::log(lo), b = std::log(hi);
  return rc::gen::map(Uniform(0.0, 1.0), [lo, hi, a, b](double u) {
    if (u <= 0.0) return lo;
    if (u >= 1.0) return hi;
    const double v = std::exp(a + (b - a) * u);
    return v < lo ? lo : (v > hi ? hi : v);
  });
}

// The generator, with one case in `oneIn` taken from the listed edge values instead.
inline rc::Gen<double> WithEdges(rc::Gen<double> gen, std::vector<double> edges, int oneIn = 8) {
  return rc::gen::weightedOneOf<double>(
      {{static_cast<std::size_t>(oneIn - 1), std::move(gen)},
       {1, rc::gen::elementOf(std::move(edges))}});
}

// A number as an input box would hold it.
inline std::string NumberText(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

// How a model run in its child process ended: the first value it sends back, before what it computed.
constexpr double kComputed = 0, kRefused = 1, kError = 2, kStopped = 3;

struct ModelRun {
  double outcome = kError;
  std::vector<double> values;  // what a computed run sent after its outcome
  bool Computed() const { return outcome == kComputed; }
};

// Runs a model call (returning its outcome, then its values) under the deadline inside a property.
// A hang, a crash or a stopped run fails the case; refusals and named errors are classified.
template <typename F>
ModelRun RunModelWithin(std::chrono::milliseconds limit, F&& run) {
  const orvane::testing::BoundedResult r = orvane::testing::CallWithin(limit, std::forward<F>(run));
  RC_ASSERT_FALSE(r.outcome == orvane::testing::BoundedResult::Outcome::TimedOut);
  RC_ASSERT(r.Returned());
  RC_ASSERT(!r.values.empty());
  ModelRun m;
  m.outcome = r.values[0];
  RC_ASSERT(m.outcome != kStopped);
  RC_CLASSIFY(m.outcome == kRefused, "refused by the checks");
  RC_CLASSIFY(m.outcome == kError, "named run-time error");
  m.values.assign(r.values.begin() + 1, r.values.end());
  return m;
}

}  // namespace orvane::property

#define ORVANE_PROPERTY(Suite, Name, Cases, ArgList)                              \
  void orvaneProperty_##Suite##_##Name ArgList;                                   \
  TEST(Suite, Name) { ::orvane::property::Check(Cases, &orvaneProperty_##Suite##_##Name); } \
  void orvaneProperty_##Suite##_##Name ArgList
