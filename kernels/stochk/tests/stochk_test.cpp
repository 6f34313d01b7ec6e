#include "stochk.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "../../testsupport/kernel_test_support.h"
#include "stochk_internal.h"

extern "C" int32_t stochk_raw_sample(int32_t count, float mean, float stdDev, float minimum, float maximum,
                                     int32_t distribution, float* buffer);

namespace {

enum Code : int32_t { Normal = 1, Lognormal, Uniform, Exponential, Gumbel, Triangle, Loguniform };

MonteCarloSampleSpec makeSpec(int32_t code, int32_t count, float mean, float sd, float minimum, float maximum) {
  MonteCarloSampleSpec s{};
  s.Count = count;
  s.Mean = mean;
  s.StdDev = sd;
  s.Variance = sd * sd;
  s.Minimum = minimum;
  s.Maximum = maximum;
  s.Distribution = code;
  return s;
}

std::vector<float> draw(const MonteCarloSampleSpec& spec, uint32_t seed) {
  stochk::seedGenerator(seed);
  std::vector<float> v(spec.Count);
  EXPECT_EQ(monteCarlo(&spec, v.data()), 1);
  return v;
}

struct Moments {
  double mean, sd;
};

Moments moments(const std::vector<float>& v) {
  const double mean = std::accumulate(v.begin(), v.end(), 0.0) / v.size();
  double ss = 0.0;
  for (float x : v) ss += (x - mean) * (x - mean);
  return {mean, std::sqrt(ss / (v.size() - 1))};
}

double fractionAtMost(const std::vector<float>& v, double limit) {
  return double(std::count_if(v.begin(), v.end(), [&](float x) { return x <= limit; })) / v.size();
}

TEST(StochkRecord, RawBytesAtTheOffsetsGiveTheStructResults) {
  for (int32_t code = 0; code <= 8; ++code) {
    const MonteCarloSampleSpec spec = makeSpec(code, 50, 4.0f, 1.0f, 1.0f, 8.0f);
    std::vector<float> viaStruct(50, -1.0f), viaRaw(50, -1.0f);
    stochk::seedGenerator(99);
    const int32_t structResult = monteCarlo(&spec, viaStruct.data());
    stochk::seedGenerator(99);
    EXPECT_EQ(stochk_raw_sample(50, 4.0f, 1.0f, 1.0f, 8.0f, code, viaRaw.data()), structResult) << code;
    EXPECT_EQ(viaRaw, viaStruct) << code;
  }
}

// The classic run-time generator: seed 1 yields 41, 18467, 6334, 26500, 19169.
TEST(StochkGenerator, KeepsTheRunTimeRecurrenceAndRunsOnAcrossCalls) {
  const std::vector<float> first = draw(makeSpec(Uniform, 5, 0, 0, 0.0f, 32767.0f), 1);
  const float expected[] = {41, 18467, 6334, 26500, 19169};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(first[i], expected[i], 0.01) << i;

  const MonteCarloSampleSpec ten = makeSpec(Normal, 10, 1.0f, 0.5f, -10.0f, 10.0f);
  const std::vector<float> whole = draw(makeSpec(Normal, 20, 1.0f, 0.5f, -10.0f, 10.0f), 7);
  std::vector<float> parts = draw(ten, 7);
  std::vector<float> second(10);
  ASSERT_EQ(monteCarlo(&ten, second.data()), 1);
  parts.insert(parts.end(), second.begin(), second.end());
  EXPECT_EQ(parts, whole);
}

struct MomentCase {
  const char* name;
  MonteCarloSampleSpec spec;
  double mean, sd;            // expected moments of the (truncated) distribution
  double meanTol, sdTol;      // relative tolerances
};

TEST(StochkSamples, ReproduceTheMomentsAndStayInsideTheBounds) {
  const int n = 100000;
  const MomentCase cases[] = {
      {"uniform", makeSpec(Uniform, n, 0, 0, 2.0f, 5.0f), 3.5, std::sqrt(0.75), 0.01 / 3.5, 0.01},
      {"normal", makeSpec(Normal, n, 10.0f, 2.0f, -1000.0f, 1000.0f), 10.0, 2.0, 0.01, 0.01},
      {"lognormal", makeSpec(Lognormal, n, 5.0f, 2.0f, 0.0f, 1e6f), 5.0, 2.0, 0.01, 0.01},
      {"exponential", makeSpec(Exponential, n, 3.0f, 0, 0.0f, INFINITY), 3.0, 3.0, 0.01, 0.02},
      {"gumbel", makeSpec(Gumbel, n, 4.0f, 1.5f, -1e6f, 1e6f), 4.0, 1.5, 0.01, 0.02},
      // Standard normal truncated to [-0.5, 1.5]: mean (phi(-0.5) - phi(1.5)) / (Phi(1.5) - Phi(-0.5)).
      {"truncated normal", makeSpec(Normal, n, 0.0f, 1.0f, -0.5f, 1.5f), 0.356273, 0.529385, 0.01, 0.01},
      {"truncated lognormal", makeSpec(Lognormal, n, 5.0f, 2.0f, 3.0f, 8.0f), 0, 0, -1, -1},
  };
  uint32_t seed = 2024;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> v = draw(c.spec, seed++);
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    EXPECT_GE(*lo, c.spec.Minimum);
    EXPECT_LE(*hi, c.spec.Maximum);
    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); }));
    if (c.meanTol < 0) continue;
    const Moments m = moments(v);
    EXPECT_NEAR(m.mean, c.mean, c.meanTol * std::fabs(c.mean));
    EXPECT_NEAR(m.sd, c.sd, c.sdTol * c.sd);
  }
}

TEST(StochkSamples, UniformReachesBothBoundsExactly) {
  const std::vector<float> v = draw(makeSpec(Uniform, 100000, 0, 0, 2.0f, 5.0f), 5);
  EXPECT_EQ(*std::min_element(v.begin(), v.end()), 2.0f);
  EXPECT_EQ(*std::max_element(v.begin(), v.end()), 5.0f);
}

// The mode sits at 3 * mean - a - b; the distribution function there is (mode - a) / (b - a) and
// below it grows with the square of the distance from a.
TEST(StochkSamples, TrianglePutsTheModeWhereTheMeanPlacesIt) {
  struct {
    float mode;
  } modes[] = {{3.0f}, {0.0f}, {7.5f}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    const float a = 0.0f, b = 10.0f;
    const std::vector<float> v = draw(makeSpec(Triangle, 100000, (a + b + m.mode) / 3.0f, 0, a, b), 11);
    const double f = (m.mode - a) / (b - a);
    EXPECT_NEAR(fractionAtMost(v, m.mode), f, 0.006);
    EXPECT_NEAR(fractionAtMost(v, m.mode / 2.0), f / 4.0, 0.006);
    EXPECT_NEAR(fractionAtMost(v, 1.0), m.mode >= 1.0f ? 0.1 * 0.1 / f : 1.0 - 0.9 * 0.9 / (1.0 - f), 0.006);
    EXPECT_NEAR(moments(v).mean, (a + b + m.mode) / 3.0, 0.02);
  }
}

TEST(StochkSamples, LoguniformIsUniformInTheLogarithm) {
  const std::vector<float> v = draw(makeSpec(Loguniform, 100000, 0, 0, 1.0f, 1000.0f), 3);
  std::vector<float> logs(v.size());
  std::transform(v.begin(), v.end(), logs.begin(), [](float x) { return std::log(x); });
  const Moments m = moments(logs);
  const double width = std::log(1000.0);
  EXPECT_NEAR(m.mean, width / 2.0, 0.01);
  EXPECT_NEAR(m.sd, width / std::sqrt(12.0), 0.01);
  EXPECT_NEAR(fractionAtMost(v, 10.0), 1.0 / 3.0, 0.006);
  EXPECT_GE(*std::min_element(v.begin(), v.end()), 1.0f);
  EXPECT_LE(*std::max_element(v.begin(), v.end()), 1000.0f);
}

// Every refusal answers 0 without touching the buffer, and does so at once.
TEST(StochkRefusals, AnswerZeroAndWriteNothing) {
  struct Case {
    const char* name;
    MonteCarloSampleSpec spec;
  } cases[] = {
      {"code 0", makeSpec(0, 10, 1, 1, 0, 2)},
      {"code 8", makeSpec(8, 10, 1, 1, 0, 2)},
      {"normal b < a", makeSpec(Normal, 100000, 1, 1, 2, 0)},
      {"uniform b < a", makeSpec(Uniform, 100000, 1, 1, 5, 2)},
      {"triangle b < a", makeSpec(Triangle, 100000, 1, 1, 5, 2)},
      {"loguniform a = 0", makeSpec(Loguniform, 10, 1, 1, 0, 2)},
      {"normal far tail", makeSpec(Normal, 10, 0, 1, 50, 60)},
      {"normal sparse tail", makeSpec(Normal, 100, 0, 1, 3.9f, 60)},
      {"normal a = b", makeSpec(Normal, 10, 0, 1, 0.5f, 0.5f)},
      {"lognormal negative bounds", makeSpec(Lognormal, 10, 5, 2, -5, -1)},
      // Many draws in a far tail: once 1000 candidates a draw in full (about 3.5e8 normal candidates).
      {"normal far tail, many draws", makeSpec(Normal, 3531, 1.68653f, 5.90072f, 295.154f, 736.529f)},
      {"lognormal far tail, many draws", makeSpec(Lognormal, 20000, 1, 0.1f, 50, 60)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> buffer(c.spec.Count, -7.0f);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(monteCarlo(&c.spec, buffer.data()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](float x) { return x == -7.0f; }));
  }
}

TEST(StochkRefusals, NoCountStoresNothingAndSucceeds) {
  float buffer[2] = {-7.0f, -7.0f};
  for (int32_t count : {0, -3}) {
    const MonteCarloSampleSpec spec = makeSpec(Uniform, count, 0, 0, 2, 5);
    EXPECT_EQ(monteCarlo(&spec, buffer), 1);
  }
  EXPECT_EQ(buffer[0], -7.0f);
}

// The shipped library: only monteCarlo is visible, and consecutive calls draw on from one stream.
class StochkLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen(STOCHK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
};

TEST_F(StochkLibrary, ExportsExactlyMonteCarlo) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(STOCHK_LIBRARY, names));
  EXPECT_EQ(names, std::set<std::string>{"monteCarlo"});
}

TEST_F(StochkLibrary, TwoCallsInARowDrawDifferentSamples) {
  auto sampler = reinterpret_cast<int32_t (*)(const MonteCarloSampleSpec*, float*)>(dlsym(handle_, "monteCarlo"));
  ASSERT_NE(sampler, nullptr);
  for (int32_t code : {Normal, Uniform, Triangle}) {
    const MonteCarloSampleSpec spec = makeSpec(code, 1000, 5.0f, 1.0f, 2.0f, 8.0f);
    std::vector<float> first(1000), second(1000);
    ASSERT_EQ(sampler(&spec, first.data()), 1);
    ASSERT_EQ(sampler(&spec, second.data()), 1);
    EXPECT_NE(first, second) << code;
    EXPECT_GE(*std::min_element(second.begin(), second.end()), 2.0f);
    EXPECT_LE(*std::max_element(second.begin(), second.end()), 8.0f);
  }
}

}  // namespace
