// dspread: Gaussian-plume dispersion coefficients σy and σz (m) at a downwind distance x (km),
// by linear interpolation in fixed tables. Rural classes 1..6 = stability A..F; urban classes
// 1 = A-B, 2 = C, 3 = D, 4 = E-F. A distance outside 0.01..50 km gives 0.0 (no value).
#ifndef ORVANE_KERNELS_DSPREAD_H
#define ORVANE_KERNELS_DSPREAD_H

#include <stdint.h>

#include "../common/kernel_export.h"

#ifdef __cplusplus
extern "C" {
#endif

ORVANE_EXPORT double GetRuralSigY(double x, int32_t stabilityClass) ORVANE_NOTHROW;
ORVANE_EXPORT double GetRuralSigZ(double x, int32_t stabilityClass) ORVANE_NOTHROW;
ORVANE_EXPORT double GetUrbanSigY(double x, int32_t stabilityClass) ORVANE_NOTHROW;
ORVANE_EXPORT double GetUrbanSigZ(double x, int32_t stabilityClass) ORVANE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
