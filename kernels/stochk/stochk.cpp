// Monte Carlo sampler on the classic run-time linear congruential generator.
#include "stochk.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "stochk_internal.h"

namespace {

uint32_t generatorState = 0;
bool generatorSeeded = false;

// Seeded once per process, so that inputs sampled one after the other draw independent streams.
void seedFromClockOnce() {
  if (generatorSeeded) return;
  generatorState = static_cast<uint32_t>(std::time(nullptr));
  generatorSeeded = true;
}

// r uniform on 0..32767: bits 16 to 30 of state * 214013 + 2531011 (mod 2^32).
int32_t nextRandom() {
  generatorState = generatorState * 214013u + 2531011u;
  return static_cast<int32_t>((generatorState >> 16) & 0x7fffu);
}

// U = r / 32767, so 0 and 1 are both possible.
float nextUniform() { return static_cast<float>(nextRandom()) / 32767.0f; }

// Draws candidates until count are accepted, or gives up after 1000 * count candidates. The draws go to
// a buffer of their own first, so a failure leaves the caller's untouched. A run whose acceptance, after
// 1e5 candidates, lies five standard deviations below the one in a thousand it needs would fail at its
// limit: it gives up there, instead of drawing up to 1000 * count candidates first.
template <typename Candidate>
bool drawAccepted(int32_t count, float* buffer, Candidate candidate) {
  const int64_t attemptLimit = 1000 * static_cast<int64_t>(count);
  std::vector<float> drawn(static_cast<size_t>(count));
  int64_t attempts = 0;
  for (int32_t stored = 0; stored < count;) {
    if (attempts++ >= attemptLimit) return false;
    if (attempts >= 100000 && (attempts & 0xffff) == 0) {
      const double needed = static_cast<double>(attempts) / 1000.0;
      if (stored < needed - 5.0 * std::sqrt(needed)) return false;
    }
    float v;
    if (candidate(v)) drawn[static_cast<size_t>(stored++)] = v;
  }
  std::copy(drawn.begin(), drawn.end(), buffer);
  return true;
}

bool inside(float v, float a, float b) { return a <= v && v <= b; }

bool sample(const MonteCarloSampleSpec& spec, float* buffer) {
  const int32_t count = spec.Count;
  const float mu = spec.Mean;
  const float sigma = spec.StdDev;
  const float a = spec.Minimum;
  const float b = spec.Maximum;
  switch (spec.Distribution) {
    case 1: {  // normal: sum of 100 U, in double precision
      const double scale = std::sqrt(100.0 / 12.0);
      return drawAccepted(count, buffer, [&](float& v) {
        double s = 0.0;
        for (int i = 0; i < 100; ++i) s += static_cast<double>(nextUniform());
        const double z = (s - 50.0) / scale;
        v = static_cast<float>(static_cast<double>(mu) + static_cast<double>(sigma) * z);
        return inside(v, a, b);
      });
    }
    case 2: {  // lognormal: the normal of ln v, in single precision
      const float m = mu * mu;
      const float location = std::log(m / std::sqrt(sigma * sigma + m));
      const float shape = std::sqrt(std::log((sigma * sigma + m) / m));
      const float scale = std::sqrt(100.0f / 12.0f);
      // A lower bound <= 0 bounds nothing (ln 0 is -infinity); an upper bound <= 0 admits nothing.
      const float lnA = a > 0.0f ? std::log(a) : -INFINITY;
      const float lnB = std::log(b);
      return drawAccepted(count, buffer, [&](float& v) {
        float s = 0.0f;
        for (int i = 0; i < 100; ++i) s += nextUniform();
        const float z = (s - 50.0f) / scale;
        const float y = z * shape + location;
        v = std::exp(y);
        return lnA <= y && y <= lnB && inside(v, a, b);
      });
    }
    case 3:  // uniform
      return drawAccepted(count, buffer, [&](float& v) {
        v = a + (b - a) * nextUniform();
        return inside(v, a, b);
      });
    case 4:  // exponential
      return drawAccepted(count, buffer, [&](float& v) {
        const float u = nextUniform();
        if (u == 1.0f) return false;
        v = -mu * std::log(1.0f - u);
        return inside(v, a, b);
      });
    case 5: {  // gumbel (largest extreme value)
      const float alpha = 3.141592f / std::sqrt(6.0f * (sigma * sigma));
      const float location = mu - 0.577f / alpha;
      return drawAccepted(count, buffer, [&](float& v) {
        const float u = nextUniform();
        if (u <= 0.0f || u >= 1.0f) return false;
        const float lnU = std::fabs(std::log(u));
        if (!(lnU > 0.0f)) return false;
        v = location - std::log(lnU) / alpha;
        return inside(v, a, b);
      });
    }
    case 6: {  // triangle on [a, b] whose mean is mu
      const float mode = 3.0f * mu - a - b;
      const float f = (mode - a) / (b - a);
      return drawAccepted(count, buffer, [&](float& v) {
        const float u = nextUniform();
        const float w = u > f ? 1.0f - std::sqrt((1.0f - f) * (1.0f - u)) : std::sqrt(f * u);
        v = a + (b - a) * w;
        return inside(v, a, b);
      });
    }
    case 7: {  // loguniform: ln v uniform on [ln a, ln b]
      if (!(a > 0.0f)) return false;
      const float lnA = std::log(a);
      const float lnB = std::log(b);
      return drawAccepted(count, buffer, [&](float& v) {
        v = std::exp(lnA + (lnB - lnA) * nextUniform());
        return inside(v, a, b);
      });
    }
    default:
      return false;
  }
}

}  // namespace

namespace stochk {

void seedGenerator(uint32_t seed) {
  generatorState = seed;
  generatorSeeded = true;
}

}  // namespace stochk

extern "C" int32_t monteCarlo(const MonteCarloSampleSpec* spec, float* buffer) {
  if (spec->Distribution < 1 || spec->Distribution > 7) return 0;
  if (spec->Count <= 0) return 1;
  if (!(spec->Minimum <= spec->Maximum)) return 0;
  seedFromClockOnce();
  return sample(*spec, buffer) ? 1 : 0;
}
