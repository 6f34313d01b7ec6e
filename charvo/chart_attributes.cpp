#include "charvo/chart_attributes.h"

#include <algorithm>
#include <cmath>

namespace charvo {

SubsetTables InitSubsetTables() {
  SubsetTables t;
  t.Colors = {255, 65280, 16711680, 16711935, 8388608, 16776960, 8421376, 16711935, 33023, 128};
  t.LineTypes.fill(0);
  t.PointTypes = {3, 5, 7, 9, 1, 2, 4, 6, 8, 0};
  return t;
}

double FontPointsToScale(int points) {
  static const double kFactors[] = {0.5,  0.55, 0.6,  0.65, 0.7,  0.75, 0.8,  0.9,  0.95, 1.0,
                                    1.05, 1.1,  1.15, 1.2,  1.25, 1.3,  1.35, 1.4,  1.45, 1.5};
  if (points <= 6) return kFactors[0];
  if (points >= 25) return kFactors[19];
  return kFactors[points - 6];
}

int FontScaleToPoints(double factor) {
  static const double kBounds[] = {0.51, 0.56, 0.61, 0.66, 0.71, 0.76, 0.81, 0.91, 0.96, 1.01,
                                   1.06, 1.11, 1.16, 1.21, 1.26, 1.31, 1.36, 1.41, 1.46};
  for (int i = 0; i < 19; ++i)
    if (factor <= kBounds[i]) return 6 + i;
  return 25;
}

int TableTextSizeToPoints(double size) {
  const int n = static_cast<int>(std::nearbyint(6 + (size - 20) * 4 / 60));
  if (n <= 5) return 6;
  if (n >= 13) return 12;
  return n;
}

double PointsToTableTextSize(int points) { return std::clamp(20.0 + 15.0 * (points - 6), 20.0, 100.0); }

}  // namespace charvo
