/* bisol: two-dimensional saturated-zone solutions. A plane aquifer with uniform flow along x,
   longitudinal and transverse dispersion, first-order decay and recharge loss, fed by a continuous
   source switched on at t = 0. Each export writes the concentration at (x, y) and time t to *c and
   returns 1. Usable from C and C++. */
#ifndef ORVANE_KERNELS_BISOL_H
#define ORVANE_KERNELS_BISOL_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#include "../common/kernel_export.h"

#pragma pack(push, 1)
/* Parameter record, 308 bytes, fixed to the byte. Rates and lengths in one consistent unit set;
   velocity, dispersion and half-life already carry the retardation. Text fields are blank-padded,
   without terminator. */
typedef struct TwoDimParams {
  double XMinimum;
  double XMaximum;
  double XInterval;
  double YMinimum;         /* lower aquifer boundary (finite width) */
  double YMaximum;         /* upper aquifer boundary (finite width) */
  double YInterval;
  double TMinimum;
  double TMaximum;
  double TInterval;
  double Reserved1;
  double SourceX;
  double SourceY;          /* centre of the source along y */
  double SourceWidth;      /* strip width along y */
  double SourceStdDev;     /* sigma of the Gaussian source */
  double InjectionRate;    /* point-source strength */
  double Porosity;
  double Reserved2;
  double Velocity;         /* v, retarded seepage velocity */
  double DispersionX;      /* Dx / R */
  double DispersionY;      /* Dy / R */
  double HalfLife;         /* half-life * R */
  double NetRecharge;
  double AquiferThickness;
  char SpareText1[15];
  char SpareText2[15];
  char SpareText3[15];
  char SpareText4[20];
  char AquiferKind[20];
  char Padding1[3];
  int32_t SpareLong;
  char SourceKind[30];
  char Padding2[2];
} TwoDimParams;
#pragma pack(pop)

static_assert(sizeof(TwoDimParams) == 308, "TwoDimParams is 308 bytes");
static_assert(offsetof(TwoDimParams, XMinimum) == 0, "XMinimum offset");
static_assert(offsetof(TwoDimParams, XMaximum) == 8, "XMaximum offset");
static_assert(offsetof(TwoDimParams, XInterval) == 16, "XInterval offset");
static_assert(offsetof(TwoDimParams, YMinimum) == 24, "YMinimum offset");
static_assert(offsetof(TwoDimParams, YMaximum) == 32, "YMaximum offset");
static_assert(offsetof(TwoDimParams, YInterval) == 40, "YInterval offset");
static_assert(offsetof(TwoDimParams, TMinimum) == 48, "TMinimum offset");
static_assert(offsetof(TwoDimParams, TMaximum) == 56, "TMaximum offset");
static_assert(offsetof(TwoDimParams, TInterval) == 64, "TInterval offset");
static_assert(offsetof(TwoDimParams, Reserved1) == 72, "Reserved1 offset");
static_assert(offsetof(TwoDimParams, SourceX) == 80, "SourceX offset");
static_assert(offsetof(TwoDimParams, SourceY) == 88, "SourceY offset");
static_assert(offsetof(TwoDimParams, SourceWidth) == 96, "SourceWidth offset");
static_assert(offsetof(TwoDimParams, SourceStdDev) == 104, "SourceStdDev offset");
static_assert(offsetof(TwoDimParams, InjectionRate) == 112, "InjectionRate offset");
static_assert(offsetof(TwoDimParams, Porosity) == 120, "Porosity offset");
static_assert(offsetof(TwoDimParams, Reserved2) == 128, "Reserved2 offset");
static_assert(offsetof(TwoDimParams, Velocity) == 136, "Velocity offset");
static_assert(offsetof(TwoDimParams, DispersionX) == 144, "DispersionX offset");
static_assert(offsetof(TwoDimParams, DispersionY) == 152, "DispersionY offset");
static_assert(offsetof(TwoDimParams, HalfLife) == 160, "HalfLife offset");
static_assert(offsetof(TwoDimParams, NetRecharge) == 168, "NetRecharge offset");
static_assert(offsetof(TwoDimParams, AquiferThickness) == 176, "AquiferThickness offset");
static_assert(offsetof(TwoDimParams, SpareText1) == 184, "SpareText1 offset");
static_assert(offsetof(TwoDimParams, SpareText2) == 199, "SpareText2 offset");
static_assert(offsetof(TwoDimParams, SpareText3) == 214, "SpareText3 offset");
static_assert(offsetof(TwoDimParams, SpareText4) == 229, "SpareText4 offset");
static_assert(offsetof(TwoDimParams, AquiferKind) == 249, "AquiferKind offset");
static_assert(offsetof(TwoDimParams, Padding1) == 269, "Padding1 offset");
static_assert(offsetof(TwoDimParams, SpareLong) == 272, "SpareLong offset");
static_assert(offsetof(TwoDimParams, SourceKind) == 276, "SourceKind offset");
static_assert(offsetof(TwoDimParams, Padding2) == 306, "Padding2 offset");

#ifdef __cplusplus
extern "C" {
#endif

/* The plane sources (cnrml_FL, cnrml_IL, cnrml_IG and their grids): upstream of the source plane (x < 0)
   they return the formula continued past the plane, with values from 0 down to -1 and status 1. That is
   no concentration: the drivers show 0 there. */

/* Strip source of width SourceWidth on x = 0 between no-flux walls y = YMinimum and y = YMaximum
   (Fourier series; where it is long or cancels, the time integral of the strip reflected in the walls);
   relative to a unit source concentration. */
ORVANE_EXPORT int32_t cnrml_FL(const TwoDimParams* p, double t, double x, double y, double* c) ORVANE_NOTHROW;

/* Continuous point source at the origin (pass x - SourceX, y - SourceY), infinite aquifer; scaled by
   InjectionRate. weights/nodes: the 256-point Gauss-Legendre rule on [-1, 1]. At the source itself
   (x = y = 0, t > 0) the value is unbounded: +infinity times the sign of InjectionRate (the grid alike). */
ORVANE_EXPORT int32_t cnrml_IC(const TwoDimParams* p, double t, double x, double y, double* c,
                               const double* weights, const double* nodes) ORVANE_NOTHROW;

/* Strip source on x = 0, infinite aquifer; relative to a unit source concentration. x < 0: see above. */
ORVANE_EXPORT int32_t cnrml_IL(const TwoDimParams* p, double t, double x, double y, double* c,
                               const double* weights, const double* nodes) ORVANE_NOTHROW;

/* Source with a Gaussian profile (sigma = SourceStdDev) across y on x = 0, infinite aquifer. x < 0: see
   above. */
ORVANE_EXPORT int32_t cnrml_IG(const TwoDimParams* p, double t, double x, double y, double* c,
                               const double* weights, const double* nodes) ORVANE_NOTHROW;

/* Grids: the solution at every point (xs[i], ys[j]), i < nx, j < ny, at time t, written to c[i + nx*j] (x
   varying fastest). Each value is the one the point export gives for that point; the work that does not
   depend on the point (the quadrature's factors along and across the flow, the series' terms) is done
   once per row and column. Coordinates and arguments as for the point exports. */
ORVANE_EXPORT int32_t cnrml_FL_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                    int32_t ny, double* c) ORVANE_NOTHROW;
ORVANE_EXPORT int32_t cnrml_IC_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                    int32_t ny, double* c, const double* weights, const double* nodes) ORVANE_NOTHROW;
ORVANE_EXPORT int32_t cnrml_IL_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                    int32_t ny, double* c, const double* weights, const double* nodes) ORVANE_NOTHROW;
ORVANE_EXPORT int32_t cnrml_IG_grid(const TwoDimParams* p, double t, const double* xs, int32_t nx, const double* ys,
                                    int32_t ny, double* c, const double* weights, const double* nodes) ORVANE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
