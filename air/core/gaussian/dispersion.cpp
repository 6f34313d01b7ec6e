// Stability class and dispersion coefficients of continuous, line and puff sources.
#include <algorithm>
#include <cmath>
#include <limits>

#include "air/core/gaussian/arith.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"

namespace air::gaussian {

int StabilityClassFromInsolation(int chemical, double u) {
  const int category = RecordOf(chemical).InsolationCategory;
  if (category == 3) return 4;
  // Rows: u < 2, 2 <= u < 3, 3 <= u < 5, 5 <= u < 6, u >= 6; columns: categories 0..5.
  static const int kTable[5][6] = {{1, 12, 2, 4, 4, 5},
                                   {12, 2, 3, 4, 5, 6},
                                   {2, 23, 3, 4, 4, 5},
                                   {3, 34, 4, 4, 4, 4},
                                   {3, 4, 4, 4, 4, 4}};
  const int row = u < 2 ? 0 : u < 3 ? 1 : u < 5 ? 2 : u < 6 ? 3 : 4;
  if (category < 0 || category > 5) return row >= 3 ? 4 : 0;
  return kTable[row][category];
}

double RuralSigmaY(int stabilityClass, double x) {
  static const double kC[6] = {24.167, 18.333, 12.5, 8.3333, 6.25, 4.1667};
  static const double kD[6] = {2.5334, 1.8096, 1.0857, 0.72382, 0.54287, 0.36191};
  const double xkm = x / 1000.0;
  double theta = 0;
  if (stabilityClass >= 1 && stabilityClass <= 6) theta = kC[stabilityClass - 1] - kD[stabilityClass - 1] * Log(xkm);
  return xkm * 465.1162791 * std::tan(theta * kPi / 180.0);
}

namespace {

// One range of the rural sigma-z curves: applies while x_km < upper (or <= when inclusive); a
// negative a stands for the fixed result of 5000 m of classes A and B beyond their last range. A formula
// value is limited by its range's cap alone.
struct SigmaZRange {
  double upper;
  bool inclusive;
  double a, b, cap;
};
constexpr double kOpen = std::numeric_limits<double>::infinity();
constexpr double kNoCap = std::numeric_limits<double>::infinity();
constexpr double kSigmaZLimit = 5000.0;

const SigmaZRange kClassA[] = {{0.10, false, 122.8, 0.9447, 14.0},   {0.15, false, 158.08, 1.0542, 21.4},
                               {0.20, false, 170.22, 1.0932, 29.3},  {0.25, false, 179.52, 1.1262, 37.7},
                               {0.30, false, 217.41, 1.2644, 47.4},  {0.40, false, 258.89, 1.4094, 71.2},
                               {0.50, false, 346.75, 1.7283, 104.7}, {3.11, true, 453.85, 2.1166, kNoCap},
                               {kOpen, false, -1, 0, kNoCap}};
const SigmaZRange kClassB[] = {{0.20, false, 90.673, 0.93198, 20.2},
                               {0.40, false, 98.483, 0.98332, 40.0},
                               {35, true, 109.3, 1.0971, kNoCap},
                               {kOpen, false, -1, 0, kNoCap}};
const SigmaZRange kClassC[] = {{kOpen, false, 61.141, 0.91465, kNoCap}};
// Class D from 0.3 to 1 km: the published exponent 0.81066, with which sigma-z is continuous at 0.3 km
// (12.092 m on both sides; 0.81006 would give 12.101).
const SigmaZRange kClassD[] = {{0.30, false, 34.459, 0.86974, 12.1}, {1, false, 32.093, 0.81066, 32.1},
                               {3, false, 32.093, 0.64403, 65.1},    {10, false, 33.504, 0.60486, 134.9},
                               {30, true, 36.65, 0.56589, 251.2},    {kOpen, false, 44.053, 0.51179, kNoCap}};
const SigmaZRange kClassE[] = {{0.10, false, 24.26, 0.8366, 3.5},   {0.30, false, 23.331, 0.81956, 8.7},
                               {1, false, 21.628, 0.7566, 21.6},    {2, false, 21.628, 0.63077, 33.5},
                               {4, false, 22.534, 0.57154, 49.8},   {10, false, 24.703, 0.50527, 79.1},
                               {20, false, 26.97, 0.46713, 109.3},  {40, true, 35.42, 0.37615, 141.9},
                               {kOpen, false, 47.618, 0.29592, kNoCap}};
const SigmaZRange kClassF[] = {{0.20, false, 15.209, 0.81558, 4.1}, {0.70, false, 14.457, 0.78407, 10.9},
                               {1, false, 13.953, 0.68465, 14.0},   {2, false, 13.953, 0.63227, 21.6},
                               {3, true, 14.823, 0.54503, 27.0},    {7, true, 16.187, 0.4649, 40.0},
                               {15, true, 17.836, 0.41507, 54.9},   {30, true, 22.651, 0.32681, 68.8},
                               {60, true, 27.074, 0.27436, 83.3},   {kOpen, false, 34.219, 0.21716, kNoCap}};

template <std::size_t N>
double SigmaZFrom(const SigmaZRange (&ranges)[N], double xkm) {
  for (const SigmaZRange& r : ranges) {
    if (xkm < r.upper || (r.inclusive && xkm == r.upper)) {
      if (r.a < 0) return kSigmaZLimit;
      const double s = r.a * Pow(xkm, r.b);
      return s > r.cap ? r.cap : s;
    }
  }
  return 0;
}

}  // namespace

double RuralSigmaZ(int stabilityClass, double x) {
  const double xkm = x / 1000.0;
  switch (stabilityClass) {
    case 1: return SigmaZFrom(kClassA, xkm);
    case 2: return SigmaZFrom(kClassB, xkm);
    case 3: return SigmaZFrom(kClassC, xkm);
    case 4: return SigmaZFrom(kClassD, xkm);
    case 5: return SigmaZFrom(kClassE, xkm);
    case 6: return SigmaZFrom(kClassF, xkm);
    default: return 0;
  }
}

double UrbanSigmaY(int stabilityClass, double x) {
  double k = 0;
  switch (stabilityClass) {
    case 1: case 2: k = 0.32; break;
    case 3: k = 0.22; break;
    case 4: k = 0.16; break;
    case 5: case 6: k = 0.11; break;
    default: return 0;
  }
  return k * x * Pow(1 + 0.0004 * x, -0.5);
}

// The urban curves have no limit: the class A-B curve grows as x^1.5 (85 km of sigma-z at 50 km) and the
// class C one as x. Under a lid the image sum then takes its Fourier form (MixingLidReflections).
double UrbanSigmaZ(int stabilityClass, double x) {
  double s = 0;
  switch (stabilityClass) {
    case 1: case 2: s = 0.24 * x * Pow(1 + 0.001 * x, 0.5); break;
    case 3: s = 0.20 * x; break;
    case 4: s = 0.14 * x * Pow(1 + 0.0003 * x, -0.5); break;
    case 5: case 6: s = 0.08 * x * Pow(1 + 0.0015 * x, -0.5); break;
    default: return 0;
  }
  return s;
}

void DispersionCoefficients(int chemical, double x, double& sigmaY, double& sigmaZ) {
  const GaussianRecord& r = RecordOf(chemical);
  if (r.TurbulenceMode == kEstimatedTurbulence) {
    const bool urban = r.Location == kUrban;
    auto sy = urban ? UrbanSigmaY : RuralSigmaY;
    auto sz = urban ? UrbanSigmaZ : RuralSigmaZ;
    int first = 0;
    switch (r.StabilityClass) {
      case 12: first = 1; break;
      case 23: first = 2; break;
      case 34: first = 3; break;
      default: break;
    }
    if (first != 0) {
      sigmaY = (sy(first, x) + sy(first + 1, x)) / 2;
      sigmaZ = (sz(first, x) + sz(first + 1, x)) / 2;
    } else {
      sigmaY = sy(r.StabilityClass, x);
      sigmaZ = sz(r.StabilityClass, x);
    }
    return;
  }
  // Measured fluctuations. The potential temperature gradient is the entered ambient gradient, as
  // the plume-rise formulas take it.
  const double u = frame::Val(r.WindSpeed);
  const double t = Div(x, u);
  const double ty = 0.1 * frame::Val(r.MixingHeight) > r.EffectiveHeight ? 200.0 : 600.0;
  const double tz = frame::Val(r.AirTemperatureGradient) >= 0 ? 30.0 : 300.0;
  sigmaY = x * std::tan(frame::Val(r.SigmaTheta) * kPi / 180.0) / (1 + Sqrt(t / (2 * ty)));
  sigmaZ = x * std::tan(frame::Val(r.SigmaPhi) * kPi / 180.0) / (1 + Sqrt(t / (2 * tz)));
}

void PuffDispersionCoefficients(int chemical, double x, double& sigmaY, double& sigmaZ) {
  switch (RecordOf(chemical).StabilityClass) {
    case 1: case 2: case 3: case 12: case 23:
      sigmaY = 0.14 * Pow(x, 0.9202685);
      sigmaZ = 0.53 * Pow(x, 0.7299463);
      break;
    case 4: case 34:
      sigmaY = 0.06 * Pow(x, 0.920027);
      sigmaZ = 0.15 * Pow(x, 0.7001119);
      break;
    case 5: case 6:
      sigmaY = 0.02 * Pow(x, 0.8885405);
      sigmaZ = 0.05 * Pow(x, 0.611263);
      break;
    default: break;
  }
}

}  // namespace air::gaussian
