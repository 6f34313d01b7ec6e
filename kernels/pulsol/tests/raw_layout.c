/* Calls every export through a record assembled byte by byte at the documented offsets. */
#include <string.h>

#include "pulsol.h"

static void putFloat(unsigned char* record, size_t offset, float value) { memcpy(record + offset, &value, 4); }
static void putInt(unsigned char* record, size_t offset, int32_t value) { memcpy(record + offset, &value, 4); }

/* results: A, point instantaneous, point initial, point continuous, line instantaneous, line initial,
   line continuous, 1 when initialize_t_x_y returned the record. grid: 3 times, 3 xs, 3 ys. */
void pulsol_raw_evaluate(float results[8], float grid[9]) {
  unsigned char record[92];
  memset(record, 0xAB, sizeof record);
  putInt(record, 0, 2);
  putFloat(record, 4, 5.0f);
  putInt(record, 8, 3);
  putFloat(record, 12, 2.0f);
  putFloat(record, 16, 1.0f);
  putFloat(record, 20, 0.2f);
  putFloat(record, 24, 0.01f);
  putFloat(record, 28, 1.5f);
  putFloat(record, 32, 0.8f);
  putFloat(record, 36, 0.05f);
  putFloat(record, 40, 10.0f);
  putFloat(record, 44, -5.0f);
  putFloat(record, 48, 5.0f);
  putFloat(record, 52, 5.0f);
  putInt(record, 56, 3);
  putFloat(record, 60, -2.0f);
  putFloat(record, 64, 2.0f);
  putFloat(record, 68, 2.0f);
  putInt(record, 72, 3);
  putFloat(record, 76, 1.0f);
  putFloat(record, 80, 21.0f);
  putFloat(record, 84, 10.0f);
  putInt(record, 88, 3);

  const TimeVaryingParams* p = (const TimeVaryingParams*)record;
  const float a = alpha_t(p, 20.0f);
  results[0] = a;
  results[1] = point_instan_injection(p, 20.0f, 6.0f, 1.0f, a, 3.0f);
  results[2] = point_initial_concentration(p, 20.0f, 6.0f, 1.0f, a, 3.0f);
  results[3] = point_contin_injection(p, 20.0f, 6.0f, 1.0f, a, 3.0f, 0.2f, 100);
  results[4] = line_instan_injection(p, 20.0f, 6.0f, a, 3.0f);
  results[5] = line_initial_concentration(p, 20.0f, 6.0f, a, 3.0f);
  results[6] = line_contin_injection(p, 20.0f, 6.0f, a, 3.0f, 0.2f, 100);
  results[7] = initialize_t_x_y(p, grid, grid + 3, grid + 6) == p ? 1.0f : 0.0f;
}
