// Closed-form concentrations of point, puff, infinite-line and finite-line sources, the decay
// factor and the averaging-time correction.
#include <cmath>

#include "air/core/gaussian/arith.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"

namespace air::gaussian {

using frame::Val;

namespace {
// exp(-0.5 (d / sigma-z)^2)
double Vertical(double d, double sigmaZ) {
  const double r = Div(d, sigmaZ);
  return std::exp(-0.5 * r * r);
}
}  // namespace

double DecayFactor(int chemical, double x, double u) {
  return std::exp(-Val(RecordOf(chemical).DecayRate) * Div(x, u));
}

double MixingLidReflections(int chemical, double H, double sigmaZ, double z) {
  const double lid = Val(RecordOf(chemical).MixingHeight);
  // Where sigma-z reaches the lid the images number some sigma-z / lid: their sum is then taken in its
  // Fourier form (Poisson summation), whose terms fall as exp(-(pi k sigma-z / lid)^2 / 2), less the direct
  // term and the ground image. The whole vertical factor is at least sqrt(2 pi) there, so the difference
  // keeps its digits.
  if (lid != 0 && sigmaZ >= std::fabs(lid) && std::isfinite(sigmaZ)) {
    constexpr double kExactPi = 3.14159265358979323846;
    const double layer = std::fabs(lid), a = kExactPi * sigmaZ / layer;
    double series = 1;
    for (int k = 1; k <= 60; ++k) {
      const double weight = std::exp(-0.5 * a * a * k * k);
      if (weight < 1e-18) break;
      series += 2 * weight * std::cos(kExactPi * k * z / layer) * std::cos(kExactPi * k * H / layer);
    }
    return std::sqrt(2 * kExactPi) * sigmaZ / layer * series - Vertical(z - H, sigmaZ) - Vertical(z + H, sigmaZ);
  }
  // The images of the ground and the lid, pair by pair: at least five, then until every image lies
  // beyond the receptor and a pair adds less than 1e-12 of the sum. Under a low lid far downwind
  // (sigma-z many times the lid) this reaches the well-mixed limit, which five pairs fall far short of.
  double sum = 0;
  for (int i = 1;; ++i) {
    const double c = 2 * i * std::fabs(lid);
    const double pair = Vertical(z - (c - H), sigmaZ) + Vertical(z + (c - H), sigmaZ) + Vertical(z - (c + H), sigmaZ) +
                        Vertical(z + (c + H), sigmaZ);
    sum += pair;
    if (!std::isfinite(sum) || lid == 0) return sum;
    if (i >= 5 && c - H > std::fabs(z) && pair <= 1e-12 * sum) return sum;
  }
}

double PointSourceConcentration(int chemical, double df, double sigmaY, double sigmaZ, double y, double z, double,
                                double H, double u) {
  const GaussianRecord& r = RecordOf(chemical);
  const double q = Val(r.EmissionRate);
  const double lid = Val(r.MixingHeight) != 0 ? MixingLidReflections(chemical, H, sigmaZ, z) : 0.0;
  const double ry = Div(y, sigmaY);
  return Div(q * df, sigmaY * (u * kTwoPi) * sigmaZ) * std::exp(-0.5 * ry * ry) *
         (Vertical(z - H, sigmaZ) + Vertical(z + H, sigmaZ) + lid);
}

double PuffConcentration(int chemical, double sigmaX, double sigmaY, double sigmaZ, double x, double y, double z,
                         double, double H, double u) {
  const GaussianRecord& r = RecordOf(chemical);
  const double q = Val(r.EmissionRate);
  const double t = Val(r.ReleaseTime);
  const double rx = Div(x - u * t, sigmaX);
  const double ry = Div(y, sigmaY);
  return Div(q, Pow(kTwoPi, 1.5) * sigmaX * sigmaY * sigmaZ) * std::exp(-0.5 * rx * rx - 0.5 * ry * ry) *
         (Vertical(z - H, sigmaZ) + Vertical(z + H, sigmaZ));
}

double InfiniteLineConcentration(int chemical, double df, double, double sigmaZ, double, double z, double H,
                                 double u) {
  const double q = Val(RecordOf(chemical).EmissionRate);
  return Div(q * df, u) * Div(1.0, sigmaZ * std::sqrt(kTwoPi)) * (Vertical(z - H, sigmaZ) + Vertical(z + H, sigmaZ));
}

double FiniteLineConcentration(int chemical, double df, double sigmaY, double sigmaZ, double y, double z, double H,
                               double u) {
  const GaussianRecord& rec = RecordOf(chemical);
  const double q = Val(rec.EmissionRate);  // per metre of line
  const double yc = Val(rec.LineCenter);
  const double length = Val(rec.LineLength);
  const double y1 = yc - length / 2;
  const double y2 = yc + length / 2;
  // The point kernel integrated across the wind from y1 to y2: the share of the crosswind normal
  // distribution about y that the line covers.
  const double scale = Div(1.0, sigmaY * std::sqrt(2.0));
  const double crosswind = 0.5 * (std::erf((y2 - y) * scale) - std::erf((y1 - y) * scale));
  const double vertical = Div(1.0, sigmaZ * std::sqrt(kTwoPi)) * (Vertical(z - H, sigmaZ) + Vertical(z + H, sigmaZ));
  return Div(q * df, u) * crosswind * vertical;
}

double SourceConcentration(int chemical, double df, double sigmaX, double sigmaY, double sigmaZ, double x, double y,
                           double z, double p, double H, double u) {
  switch (RecordOf(chemical).SourceType) {
    case kPointSource: return PointSourceConcentration(chemical, df, sigmaY, sigmaZ, y, z, p, H, u);
    case kPuffSource: return PuffConcentration(chemical, sigmaX, sigmaY, sigmaZ, x, y, z, p, H, u);
    case kInfiniteLineSource: return InfiniteLineConcentration(chemical, df, sigmaY, sigmaZ, y, z, H, u);
    case kFiniteLineSource: return FiniteLineConcentration(chemical, df, sigmaY, sigmaZ, y, z, H, u);
    default: return 0;
  }
}

void ApplyAveragingTime(bool monteCarloMode, int chemical, int termCount) {
  const GaussianRecord& r = RecordOf(chemical);
  const double ta = Val(r.AveragingTime);
  if (ta == 60) return;
  auto scale = [ta](double value) {
    return ta < 60 ? Div(value, Pow(ta / 60, 0.17)) : Pow(60 / ta, 0.17) * value;
  };
  GaussianModelData& g = Gaussian();
  if (!monteCarloMode) {
    for (int t = 1; t <= r.TimeCount; ++t)
      for (int i = 1; i <= r.XCount; ++i)
        for (int j = 1; j <= r.YCount; ++j)
          for (int k = 1; k <= r.ZCount; ++k) {
            double& c = g.GaussianResults.At(i, j, k, t, chemical);
            c = scale(c);
          }
  } else {
    for (int term = 1; term <= termCount; ++term) {
      double& c = g.GaussianTermResults.At(term, chemical);
      c = scale(c);
    }
  }
}

}  // namespace air::gaussian
