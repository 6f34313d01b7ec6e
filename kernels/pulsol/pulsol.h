/* Time-varying dispersion solutions: point and line sources (instantaneous, continuous or with an initial
   distribution) in a two-dimensional aquifer whose dispersion coefficient grows with time.
   Every value is single precision. Usable from C and C++. */
#ifndef ORVANE_PULSOL_H
#define ORVANE_PULSOL_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#include "../common/kernel_export.h"

#pragma pack(push, 1)
typedef struct TimeVaryingParams {
  int32_t SourceType;          /* 1..3 point instantaneous/continuous/initial, 4..6 line */
  float SourceMagnitude;
  int32_t DispersionLaw;       /* 1 constant, 2 linear, 3 asymptotic, 4 exponential */
  float Retardation;           /* R */
  float VelocityX;             /* vx (pore velocity) */
  float VelocityY;             /* vy (pore velocity) */
  float DecayCoefficient;      /* k */
  float DispersionRatio;       /* rho, factor on y */
  float MaximumDispersivity;   /* alpha_m, L^2/T */
  float MolecularDiffusion;    /* D*, L^2/T */
  float MeanTravelTime;        /* Tm */
  float XStart;
  float XEnd;
  float XStep;
  int32_t XCount;
  float YStart;
  float YEnd;
  float YStep;
  int32_t YCount;
  float TStart;
  float TEnd;
  float TStep;
  int32_t TCount;
} TimeVaryingParams;
#pragma pack(pop)

static_assert(sizeof(TimeVaryingParams) == 92, "TimeVaryingParams is 92 bytes");
static_assert(offsetof(TimeVaryingParams, SourceType) == 0, "SourceType offset");
static_assert(offsetof(TimeVaryingParams, SourceMagnitude) == 4, "SourceMagnitude offset");
static_assert(offsetof(TimeVaryingParams, DispersionLaw) == 8, "DispersionLaw offset");
static_assert(offsetof(TimeVaryingParams, Retardation) == 12, "Retardation offset");
static_assert(offsetof(TimeVaryingParams, VelocityX) == 16, "VelocityX offset");
static_assert(offsetof(TimeVaryingParams, VelocityY) == 20, "VelocityY offset");
static_assert(offsetof(TimeVaryingParams, DecayCoefficient) == 24, "DecayCoefficient offset");
static_assert(offsetof(TimeVaryingParams, DispersionRatio) == 28, "DispersionRatio offset");
static_assert(offsetof(TimeVaryingParams, MaximumDispersivity) == 32, "MaximumDispersivity offset");
static_assert(offsetof(TimeVaryingParams, MolecularDiffusion) == 36, "MolecularDiffusion offset");
static_assert(offsetof(TimeVaryingParams, MeanTravelTime) == 40, "MeanTravelTime offset");
static_assert(offsetof(TimeVaryingParams, XStart) == 44, "XStart offset");
static_assert(offsetof(TimeVaryingParams, XEnd) == 48, "XEnd offset");
static_assert(offsetof(TimeVaryingParams, XStep) == 52, "XStep offset");
static_assert(offsetof(TimeVaryingParams, XCount) == 56, "XCount offset");
static_assert(offsetof(TimeVaryingParams, YStart) == 60, "YStart offset");
static_assert(offsetof(TimeVaryingParams, YEnd) == 64, "YEnd offset");
static_assert(offsetof(TimeVaryingParams, YStep) == 68, "YStep offset");
static_assert(offsetof(TimeVaryingParams, YCount) == 72, "YCount offset");
static_assert(offsetof(TimeVaryingParams, TStart) == 76, "TStart offset");
static_assert(offsetof(TimeVaryingParams, TEnd) == 80, "TEnd offset");
static_assert(offsetof(TimeVaryingParams, TStep) == 84, "TStep offset");
static_assert(offsetof(TimeVaryingParams, TCount) == 88, "TCount offset");

#ifdef __cplusplus
extern "C" {
#endif

/* Fills times[0..TCount-1], xs[0..XCount-1], ys[0..YCount-1] from Start + i * Step; returns record. */
ORVANE_EXPORT const TimeVaryingParams* initialize_t_x_y(const TimeVaryingParams* record, float* times,
                                                        float* xs, float* ys);

/* A(t) = (1/R) * integral of D(tau) from 0 to t; -1 for a DispersionLaw outside 1..4. */
ORVANE_EXPORT float alpha_t(const TimeVaryingParams* record, float t);

/* A is alpha_t(record, t); M the source factor. The source sits at the origin. */
ORVANE_EXPORT float point_instan_injection(const TimeVaryingParams* record, float t, float x, float y, float A,
                                           float M);
ORVANE_EXPORT float point_initial_concentration(const TimeVaryingParams* record, float t, float x, float y,
                                                float A, float M);
/* The continuous sources: M times the integral over the release time of the instantaneous solution, to
   single precision whatever dt and n are (callers pass n = 100, dt = t / 100; neither is used, nor A).
   At the source itself (x = y = 0) the point source's integral diverges: +infinity (times the sign of M).
   Not a number where the dispersion coefficient is negative over the release times. */
ORVANE_EXPORT float point_contin_injection(const TimeVaryingParams* record, float t, float x, float y, float A,
                                           float M, float dt, int32_t n);

ORVANE_EXPORT float line_instan_injection(const TimeVaryingParams* record, float t, float x, float A, float M);
ORVANE_EXPORT float line_initial_concentration(const TimeVaryingParams* record, float t, float x, float A,
                                               float M);
ORVANE_EXPORT float line_contin_injection(const TimeVaryingParams* record, float t, float x, float A, float M,
                                          float dt, int32_t n);

#ifdef __cplusplus
}
#endif

#endif
