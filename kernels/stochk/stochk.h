/* Monte Carlo sampler: fills a caller's buffer with draws of one distribution truncated to
   [Minimum, Maximum]. Usable from C and C++. */
#ifndef ORVANE_STOCHK_H
#define ORVANE_STOCHK_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#include "../common/kernel_export.h"

#pragma pack(push, 1)
typedef struct MonteCarloSampleSpec {
  int32_t Count;        /* number of samples to draw */
  float Mean;
  float StdDev;
  float Variance;       /* not read */
  float Minimum;        /* lower truncation bound, inclusive */
  float Maximum;        /* upper truncation bound, inclusive */
  int32_t Distribution; /* 1 normal, 2 lognormal, 3 uniform, 4 exponential, 5 gumbel, 6 triangle, 7 loguniform */
} MonteCarloSampleSpec;
#pragma pack(pop)

static_assert(sizeof(MonteCarloSampleSpec) == 28, "MonteCarloSampleSpec is 28 bytes");
static_assert(offsetof(MonteCarloSampleSpec, Count) == 0, "Count offset");
static_assert(offsetof(MonteCarloSampleSpec, Mean) == 4, "Mean offset");
static_assert(offsetof(MonteCarloSampleSpec, StdDev) == 8, "StdDev offset");
static_assert(offsetof(MonteCarloSampleSpec, Variance) == 12, "Variance offset");
static_assert(offsetof(MonteCarloSampleSpec, Minimum) == 16, "Minimum offset");
static_assert(offsetof(MonteCarloSampleSpec, Maximum) == 20, "Maximum offset");
static_assert(offsetof(MonteCarloSampleSpec, Distribution) == 24, "Distribution offset");

#ifdef __cplusplus
extern "C" {
#endif

/* Writes spec->Count draws into buffer[0 .. Count-1] and answers 1. Answers 0 and leaves the buffer
   untouched for an unknown distribution code, for Maximum < Minimum, for a loguniform Minimum <= 0, and when
   the bounds reject about every candidate (more than 1000 * Count attempts). Count <= 0 answers 1.
   The generator is seeded from the clock at the first call and runs on across calls; calls must not overlap. */
ORVANE_EXPORT int32_t monteCarlo(const MonteCarloSampleSpec* spec, float* buffer);

#ifdef __cplusplus
}
#endif

#endif
