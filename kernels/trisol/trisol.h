/* trisol: three-dimensional saturated-zone solutions. Uniform flow along x, dispersion along x, y and
   z, first-order decay and recharge loss, fed by a continuous source switched on at t = 0. Each export
   writes the concentration at (x, y, z) and time t to *c and returns 1. Usable from C and C++. */
#ifndef ORVANE_KERNELS_TRISOL_H
#define ORVANE_KERNELS_TRISOL_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#include "../common/kernel_export.h"

#pragma pack(push, 1)
/* Parameter record, 812 bytes, fixed to the byte. Rates and lengths in one consistent unit set;
   velocity, dispersion and half-life already carry the retardation. Text fields are blank-padded,
   without terminator. */
typedef struct ThreeDimParams {
  double XMinimum;
  double XMaximum;
  double XInterval;
  double YMinimum;         /* lower y boundary (finite aquifer) */
  double YMaximum;         /* upper y boundary (finite aquifer) */
  double YInterval;
  double ZMinimum;         /* lower z boundary (finite aquifer) */
  double ZMaximum;         /* upper z boundary (finite aquifer) */
  double ZInterval;
  double TMinimum;
  double TMaximum;
  double TInterval;
  double SourceX;
  double SourceY;          /* centre of the patch source */
  double SourceZ;
  double SourceWidth;      /* patch extent along y */
  double SourceHeight;     /* patch extent along z */
  double InjectionRate;    /* point-source strength */
  double Porosity;
  double Reserved1;
  double Velocity;         /* v, retarded seepage velocity */
  double DispersionX;      /* Dx / R */
  double DispersionY;      /* Dy / R */
  double DispersionZ;      /* Dz / R */
  double HalfLife;         /* half-life * R */
  double NetRecharge;
  double AquiferThickness;
  char SpareText1[15];
  char SpareText2[15];
  char SpareText3[15];
  char SpareText4[20];
  char AquiferKind[20];
  char SpareText5[480];
  char SourceKind[30];
  char Padding[1];
} ThreeDimParams;
#pragma pack(pop)

static_assert(sizeof(ThreeDimParams) == 812, "ThreeDimParams is 812 bytes");
static_assert(offsetof(ThreeDimParams, XMinimum) == 0, "XMinimum offset");
static_assert(offsetof(ThreeDimParams, XMaximum) == 8, "XMaximum offset");
static_assert(offsetof(ThreeDimParams, XInterval) == 16, "XInterval offset");
static_assert(offsetof(ThreeDimParams, YMinimum) == 24, "YMinimum offset");
static_assert(offsetof(ThreeDimParams, YMaximum) == 32, "YMaximum offset");
static_assert(offsetof(ThreeDimParams, YInterval) == 40, "YInterval offset");
static_assert(offsetof(ThreeDimParams, ZMinimum) == 48, "ZMinimum offset");
static_assert(offsetof(ThreeDimParams, ZMaximum) == 56, "ZMaximum offset");
static_assert(offsetof(ThreeDimParams, ZInterval) == 64, "ZInterval offset");
static_assert(offsetof(ThreeDimParams, TMinimum) == 72, "TMinimum offset");
static_assert(offsetof(ThreeDimParams, TMaximum) == 80, "TMaximum offset");
static_assert(offsetof(ThreeDimParams, TInterval) == 88, "TInterval offset");
static_assert(offsetof(ThreeDimParams, SourceX) == 96, "SourceX offset");
static_assert(offsetof(ThreeDimParams, SourceY) == 104, "SourceY offset");
static_assert(offsetof(ThreeDimParams, SourceZ) == 112, "SourceZ offset");
static_assert(offsetof(ThreeDimParams, SourceWidth) == 120, "SourceWidth offset");
static_assert(offsetof(ThreeDimParams, SourceHeight) == 128, "SourceHeight offset");
static_assert(offsetof(ThreeDimParams, InjectionRate) == 136, "InjectionRate offset");
static_assert(offsetof(ThreeDimParams, Porosity) == 144, "Porosity offset");
static_assert(offsetof(ThreeDimParams, Reserved1) == 152, "Reserved1 offset");
static_assert(offsetof(ThreeDimParams, Velocity) == 160, "Velocity offset");
static_assert(offsetof(ThreeDimParams, DispersionX) == 168, "DispersionX offset");
static_assert(offsetof(ThreeDimParams, DispersionY) == 176, "DispersionY offset");
static_assert(offsetof(ThreeDimParams, DispersionZ) == 184, "DispersionZ offset");
static_assert(offsetof(ThreeDimParams, HalfLife) == 192, "HalfLife offset");
static_assert(offsetof(ThreeDimParams, NetRecharge) == 200, "NetRecharge offset");
static_assert(offsetof(ThreeDimParams, AquiferThickness) == 208, "AquiferThickness offset");
static_assert(offsetof(ThreeDimParams, SpareText1) == 216, "SpareText1 offset");
static_assert(offsetof(ThreeDimParams, SpareText2) == 231, "SpareText2 offset");
static_assert(offsetof(ThreeDimParams, SpareText3) == 246, "SpareText3 offset");
static_assert(offsetof(ThreeDimParams, SpareText4) == 261, "SpareText4 offset");
static_assert(offsetof(ThreeDimParams, AquiferKind) == 281, "AquiferKind offset");
static_assert(offsetof(ThreeDimParams, SpareText5) == 301, "SpareText5 offset");
static_assert(offsetof(ThreeDimParams, SourceKind) == 781, "SourceKind offset");
static_assert(offsetof(ThreeDimParams, Padding) == 811, "Padding offset");

#ifdef __cplusplus
extern "C" {
#endif

/* Continuous point source at the origin (pass x - SourceX, y - SourceY, z - SourceZ), infinite
   aquifer, closed form; scaled by InjectionRate. At the source itself (t > 0) the value is unbounded:
   +infinity times the sign of InjectionRate (the grid alike). */
ORVANE_EXPORT int32_t cnrml_3IC(const ThreeDimParams* p, double t, double x, double y, double z,
                                double* c) ORVANE_NOTHROW;

/* The plane sources (cnrml_3FL, cnrml_3IL and their grids): upstream of the source plane (x < 0)
   they return the formula continued past the plane, with values from 0 down to -1 and status 1. That is
   no concentration: the drivers show 0 there. */

/* Rectangular patch source on x = 0 between no-flux walls YMinimum..YMaximum and ZMinimum..ZMaximum
   (double Fourier series; where it is long or cancels, the time integral of the patch reflected in the
   walls); relative to a unit source concentration. */
ORVANE_EXPORT int32_t cnrml_3FL(const ThreeDimParams* p, double t, double x, double y, double z,
                                double* c) ORVANE_NOTHROW;

/* Patch source on x = 0, infinite aquifer. weights/nodes: the 256-point Gauss-Legendre rule on
   [-1, 1]. x < 0: see above. */
ORVANE_EXPORT int32_t cnrml_3IL(const ThreeDimParams* p, double t, double x, double y, double z, double* c,
                                const double* weights, const double* nodes) ORVANE_NOTHROW;

/* Grids: the solution at every point (xs[i], ys[j], zs[l]), i < nx, j < ny, l < nz, at time t, written to
   c[i + nx*(j + ny*l)] (x varying fastest, then y). Each value is the one the point export gives for that
   point; the work that does not depend on the point (the quadrature's factors along and across the flow,
   the series' terms) is done once per row, column and layer. Coordinates and arguments as for the point
   exports. */
ORVANE_EXPORT int32_t cnrml_3IC_grid(const ThreeDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                     int32_t ny, const double* zs, int32_t nz, double* c) ORVANE_NOTHROW;
ORVANE_EXPORT int32_t cnrml_3FL_grid(const ThreeDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                     int32_t ny, const double* zs, int32_t nz, double* c) ORVANE_NOTHROW;
ORVANE_EXPORT int32_t cnrml_3IL_grid(const ThreeDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                     int32_t ny, const double* zs, int32_t nz, double* c, const double* weights,
                                     const double* nodes) ORVANE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
