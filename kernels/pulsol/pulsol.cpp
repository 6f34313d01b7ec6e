// Time-varying dispersion solutions. All arithmetic is single precision, in the order the formulas are
// written, so that results match the suite's published figures to the last bit where possible.
#include "pulsol.h"

#include <cmath>

namespace {

// A(t): the dispersion coefficient integrated from 0 to t, divided by the retardation.
float integratedDispersion(const TimeVaryingParams& p, float t) {
  const float am = p.MaximumDispersivity;
  const float ds = p.MolecularDiffusion;
  const float tm = p.MeanTravelTime;
  const float r = p.Retardation;
  switch (p.DispersionLaw) {
    case 1:  // constant
      return t * (am + ds) / r;
    case 2:  // linear
      return t * t * (0.5f * am) / (r * tm) + t * ds / r;
    case 3:  // asymptotic
      return t * (am + ds) / r - std::log(t / tm + 1.0f) * (am * tm) / r;
    case 4:  // exponential
      return t * (am + ds) / r + (am * tm) * (std::exp(-t / tm) - 1.0f) / r;
    default:
      return -1.0f;
  }
}

float pointInstantaneous(const TimeVaryingParams& p, float t, float x, float y, float a, float m) {
  const float r = p.Retardation;
  const float dx = x - t * p.VelocityX / r;
  const float dy = y * p.DispersionRatio - t * p.VelocityY / r;
  return std::exp(-p.DecayCoefficient * t - (dx * dx + dy * dy) / (4.0f * a)) * (m / a);
}

float lineInstantaneous(const TimeVaryingParams& p, float t, float x, float a, float m) {
  const float dx = x - t * p.VelocityX / p.Retardation;
  return std::exp(-p.DecayCoefficient * t - dx * dx / (4.0f * a)) * (m / std::sqrt(a));
}

}  // namespace

extern "C" {

const TimeVaryingParams* initialize_t_x_y(const TimeVaryingParams* record, float* times, float* xs, float* ys) {
  const TimeVaryingParams& p = *record;
  for (int32_t i = 0; i < p.TCount; ++i) times[i] = static_cast<float>(i) * p.TStep + p.TStart;
  for (int32_t i = 0; i < p.XCount; ++i) xs[i] = static_cast<float>(i) * p.XStep + p.XStart;
  for (int32_t i = 0; i < p.YCount; ++i) ys[i] = static_cast<float>(i) * p.YStep + p.YStart;
  return record;
}

float alpha_t(const TimeVaryingParams* record, float t) { return integratedDispersion(*record, t); }

float point_instan_injection(const TimeVaryingParams* record, float t, float x, float y, float A, float M) {
  return pointInstantaneous(*record, t, x, y, A, M);
}

float point_initial_concentration(const TimeVaryingParams* record, float t, float x, float y, float A, float M) {
  return pointInstantaneous(*record, t, x, y, A, M);
}

float point_contin_injection(const TimeVaryingParams* record, float t, float x, float y, float A, float M, float dt,
                             int32_t n) {
  const TimeVaryingParams& p = *record;
  const float r = p.Retardation;
  float sum = 0.0f;
  for (int32_t i = 0; i < n; ++i) {
    const float tau = static_cast<float>(i) * dt;
    const float ai = A - integratedDispersion(p, tau);
    const float elapsed = t - tau;
    const float dx = x - elapsed * p.VelocityX / r;
    const float dy = y * p.DispersionRatio - elapsed * p.VelocityY / r;
    float term = std::exp(-elapsed * p.DecayCoefficient - (dx * dx + dy * dy) / (4.0f * ai)) / ai;
    if (i == 0) term *= 0.5f;
    sum += term;
  }
  return dt * M * sum;
}

float line_instan_injection(const TimeVaryingParams* record, float t, float x, float A, float M) {
  return lineInstantaneous(*record, t, x, A, M);
}

float line_initial_concentration(const TimeVaryingParams* record, float t, float x, float A, float M) {
  return lineInstantaneous(*record, t, x, A, M);
}

float line_contin_injection(const TimeVaryingParams* record, float t, float x, float A, float M, float dt,
                            int32_t n) {
  const TimeVaryingParams& p = *record;
  float sum = 0.0f;
  for (int32_t i = 0; i < n; ++i) {
    const float tau = dt * (static_cast<float>(i) + 0.5f);
    const float ai = A - integratedDispersion(p, tau);
    const float elapsed = t - tau;
    const float dx = x - elapsed * p.VelocityX / p.Retardation;
    float term = std::exp(-elapsed * p.DecayCoefficient - dx * dx / (4.0f * ai)) / std::sqrt(ai);
    if (i == 0) term *= 0.5f;
    sum += term;
  }
  return M * (dt * sum);
}

}  // extern "C"
