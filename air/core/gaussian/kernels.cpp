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
  const double L = std::fabs(Val(RecordOf(chemical).MixingHeight));
  if (L == 0) return 2 * (Vertical(z - H, sigmaZ) + Vertical(z + H, sigmaZ));  // no lid: callers skip it
  if (H > L) {
    // A plume above the lid is not trapped under it: its images are the twenty of its own height,
    // the heights c - H and c + H for c = 2L ... 10L seen from both sides of the receptor.
    double sum = 0;
    for (int i = 1; i <= 5; ++i) {
      const double c = 2 * i * L;
      sum += Vertical(z - (c - H), sigmaZ) + Vertical(z + (c - H), sigmaZ) + Vertical(z - (c + H), sigmaZ) +
             Vertical(z + (c + H), sigmaZ);
    }
    return sum;
  }
  // Inside the layer the images of the ground and the lid are the source's two heights a = z - H and
  // z + H moved by every multiple 2nL (n other than 0). Where sigma-z is below the lid only the images
  // within 40 sigma-z of the receptor count (exp(-800) is no double); where it is as large as the lid or more,
  // the whole series, direct terms included, is summed by its Poisson form
  //   sqrt(2 pi) sigma-z / 2L (1 + 2 sum_k exp(-(pi k sigma-z / L)^2 / 2) cos(pi k a / L)),
  // whose terms fall faster the larger sigma-z is. Either way a receptor costs a bounded number of
  // terms, however low the lid, and far downwind the sum is the well-mixed limit.
  const double heights[2] = {z - H, z + H};
  const double s = sigmaZ / L;
  if (!(s < 1)) {
    if (!std::isfinite(s)) return s;
    double series = 0;
    for (const double a : heights) {
      double sum = 1;
      for (int k = 1; k <= 8; ++k) {
        const double e = M_PI * k * s;
        const double term = std::exp(-0.5 * e * e);
        if (term == 0) break;
        sum += 2 * term * std::cos(M_PI * k * std::remainder(a, 2 * L) / L);
      }
      series += std::sqrt(2 * M_PI) * s / 2 * sum;
    }
    return series - Vertical(z - H, sigmaZ) - Vertical(z + H, sigmaZ);
  }
  // For a receptor many lids above the source the height less a whole number of 2L, which
  // std::remainder gives exactly, has the same images with small counters; the source's own height
  // then lies beyond the reach. Either way |n| stays below 42.
  const double reach = 40 * sigmaZ;
  double sum = 0;
  for (const double a : heights) {
    const bool far = std::fabs(a) > reach + 2 * L;
    const double b = far ? std::remainder(a, 2 * L) : a;
    const int first = static_cast<int>(std::ceil((b - reach) / (2 * L)));
    const int last = static_cast<int>(std::floor((b + reach) / (2 * L)));
    for (int n = first; n <= last; ++n)
      if (far || n != 0) sum += Vertical(b - 2 * n * L, sigmaZ);
  }
  return sum;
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
