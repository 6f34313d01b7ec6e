// Wind profile, effective stack height, distance to final rise and gradual rise.
#include <cmath>

#include "air/core/gaussian/arith.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"

namespace air::gaussian {

using frame::Val;

namespace {

struct StackInputs {
  double vs, ts, hs, ds, ta, s;  // exit velocity, gas and air temperature, height, diameter, 9.81 dθ/dz / Ta
};

StackInputs Stack(const GaussianRecord& r) {
  StackInputs k{};
  k.vs = Val(r.ExitVelocity);
  k.ts = Val(r.GasTemperature);
  k.hs = Val(r.StackHeight);
  k.ds = Val(r.StackDiameter);
  k.ta = Val(r.AirTemperature);
  // Stability parameter from the typed ambient temperature gradient; no fixed gradient per stability
  // class replaces it.
  k.s = Div(9.81 * Val(r.AirTemperatureGradient), k.ta);
  return k;
}

// Stack height after stack-tip downwash.
double DownwashHeight(const StackInputs& k, double us) {
  const double ratio = Div(k.vs, us);
  return ratio >= 1.5 ? k.hs : k.hs + 2 * k.ds * (ratio - 1.5);
}

// x* of the buoyant final rise in unstable or neutral air.
double BuoyantXStar(double fb) { return fb >= 55 ? 34 * Pow(fb, 0.4) : 14 * Pow(fb, 0.625); }

bool IsPlumeSource(int sourceType) { return sourceType == kPointSource || sourceType == kPuffSource; }
bool IsLineSource(int sourceType) { return sourceType == kInfiniteLineSource || sourceType == kFiniteLineSource; }

}  // namespace

bool IsUnstableOrNeutral(int c) {
  return c == 1 || c == 2 || c == 3 || c == 4 || c == 12 || c == 23 || c == 34;
}

double WindProfileExponent(int chemical) {
  const GaussianRecord& r = RecordOf(chemical);
  if (r.SourceType > 1) return 0;
  const bool rural = r.Location == kRural;
  switch (r.StabilityClass) {
    case 1: case 2: case 12: return rural ? 0.07 : 0.15;
    case 3: return rural ? 0.10 : 0.20;
    case 4: return rural ? 0.15 : 0.25;
    case 5: return rural ? 0.35 : 0.30;
    case 6: return rural ? 0.55 : 0.30;
    case 23: return rural ? 0.085 : 0.175;
    case 34: return rural ? 0.125 : 0.225;
    case 45: return rural ? 0.25 : 0.275;
    case 56: return rural ? 0.45 : 0.30;
    default: return 0;
  }
}

double WindSpeedAtHeight(int chemical, double p, double z) {
  double h = std::fabs(z);
  if (h > 200) h = 200;
  else if (h < 10) h = 10;
  return Val(RecordOf(chemical).WindSpeed) * Pow(h / 10, p);
}

double TransportWindSpeed(int chemical, double p, double z) {
  const GaussianRecord& r = RecordOf(chemical);
  if (r.SourceType < 2) return WindSpeedAtHeight(chemical, p, z);
  return Val(r.WindSpeed);
}

double BuoyancyFlux(int chemical) {
  const StackInputs k = Stack(RecordOf(chemical));
  return 9.81 * k.vs * k.ds * k.ds / 4 * (1 - Div(k.ta, k.ts));
}

double MomentumFlux(int chemical) {
  const StackInputs k = Stack(RecordOf(chemical));
  return k.ds * k.ds * k.vs * k.vs / 4 * Div(k.ta, k.ts);
}

double CrossoverTemperatureDifference(int chemical, double fb) {
  const GaussianRecord& r = RecordOf(chemical);
  const StackInputs k = Stack(r);
  if (IsUnstableOrNeutral(r.StabilityClass)) {
    if (fb >= 55) return 0.00575 * k.ts * Pow(k.vs, 2.0 / 3.0) / Pow(k.ds, 1.0 / 3.0);
    return 0.0297 * k.ts * Pow(k.vs, 1.0 / 3.0) / Pow(k.ds, 2.0 / 3.0);
  }
  return 0.01958 * k.ts * k.vs * Sqrt(k.s);
}

void ComputeEffectiveHeight(int chemical) {
  GaussianRecord& r = RecordOf(chemical);
  if (IsLineSource(r.SourceType)) {
    r.EffectiveHeight = Val(r.ReleaseHeight);
    return;
  }
  if (!IsPlumeSource(r.SourceType)) {
    r.EffectiveHeight = 0;
    return;
  }
  const StackInputs k = Stack(r);
  const double p = WindProfileExponent(chemical);
  const double us = WindSpeedAtHeight(chemical, p, k.hs);
  const double h = DownwashHeight(k, us);
  const double fb = BuoyancyFlux(chemical);
  const double fm = MomentumFlux(chemical);
  const double dtc = CrossoverTemperatureDifference(chemical, fb);
  const bool unstable = IsUnstableOrNeutral(r.StabilityClass);
  double rise;
  if (k.ts - k.ta >= dtc) {
    rise = unstable ? 1.6 * Pow(fb, 1.0 / 3.0) * Pow(3.5 * BuoyantXStar(fb), 2.0 / 3.0) / us
                    : 2.6 * Pow(Div(fb, us * k.s), 1.0 / 3.0);
  } else {
    rise = unstable ? 3 * k.ds * k.vs / us : 1.5 * Pow(Div(fm, us * Sqrt(k.s)), 1.0 / 3.0);
  }
  r.EffectiveHeight = h + rise;
}

void ComputeFinalRiseDistance(int chemical) {
  GaussianRecord& r = RecordOf(chemical);
  if (!IsPlumeSource(r.SourceType)) {
    r.FinalRiseDistance = frame::ShortestText(0);
    return;
  }
  double xf;
  if (IsUnstableOrNeutral(r.StabilityClass)) {
    xf = 3.5 * BuoyantXStar(BuoyancyFlux(chemical));
  } else {
    const StackInputs k = Stack(r);
    const double us = WindSpeedAtHeight(chemical, WindProfileExponent(chemical), k.hs);
    xf = Div(0.002715 * us, Sqrt(k.s));
  }
  r.FinalRiseDistance = frame::ShortestText(xf);
}

double GradualPlumeHeight(int chemical, double x, double p) {
  const GaussianRecord& r = RecordOf(chemical);
  if (IsLineSource(r.SourceType)) return Val(r.ReleaseHeight);
  if (!IsPlumeSource(r.SourceType)) return 0;
  const StackInputs k = Stack(r);
  const double us = WindSpeedAtHeight(chemical, p, k.hs);
  const double h = DownwashHeight(k, us);
  const double fb = BuoyancyFlux(chemical);
  const double fm = MomentumFlux(chemical);
  const double dtc = CrossoverTemperatureDifference(chemical, fb);
  double rise;
  if (k.ts - k.ta >= dtc) {
    rise = 1.6 * Pow(fb, 1.0 / 3.0) * Pow(x, 2.0 / 3.0) / us;
  } else {
    const double beta = 1.0 / 3.0 + Div(us, k.vs);
    if (IsUnstableOrNeutral(r.StabilityClass)) {
      rise = Pow(Div(3 * fm * x, beta * beta * us * us), 1.0 / 3.0);
    } else {
      const double rs = Sqrt(k.s);
      rise = Pow(Div(3 * fm * std::sin(x * rs / us), beta * beta * us * rs), 1.0 / 3.0);
    }
  }
  const double height = h + rise;
  return height <= r.EffectiveHeight ? height : r.EffectiveHeight;
}

}  // namespace air::gaussian
