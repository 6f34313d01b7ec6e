// vadsol: building blocks of the one-dimensional advection-dispersion solutions with a constant or an
// exponentially decaying boundary concentration (vertical transport through the unsaturated zone).
// Each term exp(a)·erfc(b) takes its two factors separately (erfc about 1e-7 relative, up to 1.3e-6 for b
// just below √1.5, where it is 1 − erf from the series).
#ifndef ORVANE_KERNELS_VADSOL_H
#define ORVANE_KERNELS_VADSOL_H

#include "../common/kernel_export.h"

#ifdef __cplusplus
extern "C" {
#endif

// ½·(exp(a1)·erfc(b1) + exp(a2)·erfc(b2)).
ORVANE_EXPORT double Unsat1dSolutionForConstantBC(double a1, double a2, double b1,
                                                  double b2) ORVANE_NOTHROW;
// exp(-k)·½·(exp(a1)·erfc(b1) + exp(a2)·erfc(b2)).
ORVANE_EXPORT double Unsat1dSolutionForExponentialBC(double k, double a1, double a2, double b1,
                                                     double b2) ORVANE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
