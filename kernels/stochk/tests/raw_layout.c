/* Calls monteCarlo through a spec assembled byte by byte at the documented offsets. */
#include <math.h>
#include <string.h>

#include "stochk.h"

static void putFloat(unsigned char* spec, size_t offset, float value) { memcpy(spec + offset, &value, 4); }
static void putInt(unsigned char* spec, size_t offset, int32_t value) { memcpy(spec + offset, &value, 4); }

int32_t stochk_raw_sample(int32_t count, float mean, float stdDev, float minimum, float maximum,
                          int32_t distribution, float* buffer) {
  unsigned char spec[28];
  putInt(spec, 0, count);
  putFloat(spec, 4, mean);
  putFloat(spec, 8, stdDev);
  putFloat(spec, 12, NAN); /* the variance is not read */
  putFloat(spec, 16, minimum);
  putFloat(spec, 20, maximum);
  putInt(spec, 24, distribution);
  return monteCarlo((const MonteCarloSampleSpec*)spec, buffer);
}
