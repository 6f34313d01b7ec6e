#include "dspread.h"

#include "dspread_tables.h"

namespace {

using dspread_tables::kDistance;
using dspread_tables::kRows;

// Linear interpolation in one class column of a table; 0.0 outside 0.01..50 km (and for a NaN
// distance or a class outside the table's columns).
template <int Classes>
double lookup(const double (&table)[kRows][Classes], double x, int32_t stabilityClass) {
  if (!(x >= kDistance[0] && x <= kDistance[kRows - 1])) return 0.0;
  if (stabilityClass < 1 || stabilityClass > Classes) return 0.0;
  const int c = stabilityClass - 1;
  int hi = 0;
  while (hi < kRows && kDistance[hi] <= x) ++hi;
  if (hi == kRows) return table[kRows - 1][c];
  const int lo = hi - 1;
  const double y1 = table[lo][c];
  const double y2 = table[hi][c];
  if (x == kDistance[lo]) return y1;
  if (x == kDistance[hi]) return y2;
  return y2 - (kDistance[hi] - x) / (kDistance[hi] - kDistance[lo]) * (y2 - y1);
}

}  // namespace

double GetRuralSigY(double x, int32_t stabilityClass) noexcept {
  return lookup(dspread_tables::kRuralSigY, x, stabilityClass);
}

double GetRuralSigZ(double x, int32_t stabilityClass) noexcept {
  return lookup(dspread_tables::kRuralSigZ, x, stabilityClass);
}

double GetUrbanSigY(double x, int32_t stabilityClass) noexcept {
  return lookup(dspread_tables::kUrbanSigY, x, stabilityClass);
}

double GetUrbanSigZ(double x, int32_t stabilityClass) noexcept {
  return lookup(dspread_tables::kUrbanSigZ, x, stabilityClass);
}
