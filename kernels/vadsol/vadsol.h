// vadsol: building blocks of the one-dimensional advection-dispersion solutions with a constant or an
// exponentially decaying boundary concentration (vertical transport through the unsaturated zone).
// Each term exp(a)·erfc(b) takes its two factors separately (erfc about 1e-7 relative).
#ifndef ORVANE_KERNELS_VADSOL_H
#define ORVANE_KERNELS_VADSOL_H

#ifndef ORVANE_EXPORT
#define ORVANE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define VADSOL_NOTHROW noexcept
extern "C" {
#else
#define VADSOL_NOTHROW
#endif

// ½·(exp(a1)·erfc(b1) + exp(a2)·erfc(b2)).
ORVANE_EXPORT double Unsat1dSolutionForConstantBC(double a1, double a2, double b1,
                                                  double b2) VADSOL_NOTHROW;
// exp(-k)·½·(exp(a1)·erfc(b1) + exp(a2)·erfc(b2)).
ORVANE_EXPORT double Unsat1dSolutionForExponentialBC(double k, double a1, double a2, double b1,
                                                     double b2) VADSOL_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
