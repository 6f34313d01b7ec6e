/* unisol: the one-dimensional function library of the groundwater program: the scaled complementary
   error function and the eigenvalues of the finite-column series solutions. Usable from C and C++. */
#ifndef ORVANE_KERNELS_UNISOL_H
#define ORVANE_KERNELS_UNISOL_H

#include <stdint.h>

#include "../common/kernel_export.h"

/* Number of roots root1 and root3 write. */
#define UNISOL_ROOT_COUNT 500

#ifdef __cplusplus
extern "C" {
#endif

/* Writes exp(a)·erfc(b) to *r, also where erfc(b) alone would underflow; returns 1. */
ORVANE_EXPORT int16_t exerfc(double a, double b, double* r) ORVANE_NOTHROW;

/* The first 500 positive roots b1 < b2 < ... < b500 of b·cot(b) + p = 0, written to roots[1..500]
   (roots points at element 0 of an array of at least 501 Doubles; element 0 is left alone).
   Returns 1, or 0 (writing nothing) when p is not a finite number. */
ORVANE_EXPORT int16_t root1(double p, double* roots) ORVANE_NOTHROW;

/* The first 500 positive roots of b·cot(b) - p2·b² + p1 = 0, written to roots[1..500] as for root1.
   Returns 1, or 0 (writing nothing) when p1 or p2 is not finite or p2 < 0. */
ORVANE_EXPORT int16_t root3(double p1, double p2, double* roots) ORVANE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
