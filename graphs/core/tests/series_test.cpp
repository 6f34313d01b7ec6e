#include "graphs/core/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace charvo1 {
namespace {

// A 3-D field c = 1000x + 100y + 10z + t over grid indexes, so every value names its indexes.
Charvo1State IndexField(int nx, int ny, int nz, int nt) {
  Charvo1State s;
  PlotData& p = s.Plot;
  p.DataDimension = 3;
  p.XTermCount = nx;
  p.YTermCount = ny;
  p.ZTermCount = nz;
  p.TimeTermCount = nt;
  p.Concentrations.Resize(nx, ny, nz, nt);
  for (int x = 1; x <= nx; ++x)
    for (int y = 1; y <= ny; ++y)
      for (int z = 1; z <= nz; ++z)
        for (int t = 1; t <= nt; ++t) p.Concentrations(x, y, z, t) = 1000 * x + 100 * y + 10 * z + t;
  return s;
}

TEST(ExtractBreakthroughCurves, EveryIndexShows) {
  Charvo1State s = IndexField(3, 4, 2, 5);
  s.Graph.CurveCount = 2;
  s.Selection.BreakThruPoint = {{}, {2, 3, 1}, {3.0, 4.0, 2.0}};
  s.Graph.Axis.XMajorInterval = 7;
  ExtractBreakthroughCurves(s);
  const Array2<double>& v = s.Series.BreakthroughCurveValues;
  ASSERT_EQ(2, v.Rows());
  ASSERT_EQ(5, v.Columns());
  for (int j = 1; j <= 5; ++j) {
    EXPECT_DOUBLE_EQ(2310 + j, v(1, j));
    EXPECT_DOUBLE_EQ(3420 + j, v(2, j));
  }
  EXPECT_EQ("T", s.Series.XAxisQuantity);
  EXPECT_EQ("C", s.Series.YAxisQuantity);
  EXPECT_DOUBLE_EQ(7, s.Graph.Axis.XMajorInterval);

  s.Graph.CurveCount = 3;  // more curves than chosen points
  EXPECT_THROW(ExtractBreakthroughCurves(s), frame::RuntimeError);
}

TEST(ExtractProfiles, EveryAxisAndDimension) {
  const struct {
    int dimension, axis, positions;
    double first, step;  // value at position 1 and per position
  } cases[] = {
      // curve: x index 2, y index 3, z index 2, time 4
      {3, 1, 3, 1324, 1000}, {3, 2, 4, 2124, 100}, {3, 3, 2, 2314, 10},
      {2, 1, 3, 1314, 1000}, {2, 2, 4, 2114, 100}, {1, 1, 3, 1114, 1000},
  };
  for (const auto& c : cases) {
    Charvo1State s = IndexField(3, 4, 2, 5);
    s.Plot.DataDimension = c.dimension;
    s.Graph.CurveCount = 1;
    s.Selection.ProfileAxis = c.axis;
    s.Selection.ProfileXIndex = {0, 2};
    s.Selection.ProfileYIndex = {0, 3};
    s.Selection.ProfileZIndex = {0, 2};
    s.Selection.ProfileTimeIndex = {0, 4};
    ExtractProfiles(s);
    const Array2<double>& v = s.Series.ProfileCurveValues;
    SCOPED_TRACE(::testing::Message() << "dimension " << c.dimension << " axis " << c.axis);
    ASSERT_EQ(c.positions, v.Rows());
    for (int j = 1; j <= c.positions; ++j) EXPECT_DOUBLE_EQ(c.first + (j - 1) * c.step, v(j, 1));
  }
}

TEST(ExtractProfiles, SetsCodesAndTenthSteps) {
  Charvo1State s = IndexField(3, 1, 1, 2);
  s.Plot.DataDimension = 1;
  s.Graph.CurveCount = 0;
  s.Selection.ProfileAxis = 1;
  s.Graph.Axis = {0, 50, 10, 30, 99, 99, 99, 99};
  ExtractProfiles(s);
  EXPECT_EQ(3, s.Series.ProfileCurveValues.Rows());
  EXPECT_EQ(0, s.Series.ProfileCurveValues.Columns());
  EXPECT_EQ("X", s.Series.XAxisQuantity);
  EXPECT_EQ("C", s.Series.YAxisQuantity);
  EXPECT_DOUBLE_EQ(5, s.Graph.Axis.XMajorInterval);
  EXPECT_DOUBLE_EQ(1, s.Graph.Axis.XMinorInterval);
  EXPECT_DOUBLE_EQ(2, s.Graph.Axis.YMajorInterval);
  EXPECT_DOUBLE_EQ(0.4, s.Graph.Axis.YMinorInterval);
}

TEST(InterpolateCrossing, EndsAndInterior) {
  double x, y;
  InterpolateCrossing(0, 0, 10, 0, 2, 6, 3, x, y);
  EXPECT_DOUBLE_EQ(2.5, x);
  EXPECT_DOUBLE_EQ(0, y);
  InterpolateCrossing(0, 0, 10, 0, 3, 3, 3, x, y);
  EXPECT_DOUBLE_EQ(10, x);
  InterpolateCrossing(0, 0, 0, 10, 3, 7, 3, x, y);
  EXPECT_DOUBLE_EQ(0, y);
  double lo, hi;
  MinMaxOfFour(3, -1, 8, 2, lo, hi);
  EXPECT_DOUBLE_EQ(-1, lo);
  EXPECT_DOUBLE_EQ(8, hi);
}

// One 10 x 10 cell in the X-Y plane with corner values LL, LR, UL, UR.
Charvo1State OneCell(double ll, double lr, double ul, double ur) {
  Charvo1State s;
  PlotData& p = s.Plot;
  p.DataDimension = 2;
  p.XTermCount = p.YTermCount = 2;
  p.ZTermCount = p.TimeTermCount = 1;
  p.XCoordinates.Resize(2);
  p.YCoordinates.Resize(2);
  p.XCoordinates(2) = p.YCoordinates(2) = 10;
  p.Concentrations.Resize(2, 2, 1, 1);
  p.Concentrations(1, 1, 1, 1) = ll;
  p.Concentrations(2, 1, 1, 1) = lr;
  p.Concentrations(1, 2, 1, 1) = ul;
  p.Concentrations(2, 2, 1, 1) = ur;
  s.Graph.CurveCount = 1;
  return s;
}

TEST(ContourEngine, CellCases) {
  const struct {
    const char* name;
    double ll, lr, ul, ur, level;
    std::vector<double> triple;  // x1 y1 x2 y2 x3 y3, empty: not crossed
  } cases[] = {
      {"bottom and left", 0, 10, 10, 20, 5, {5, 0, 2.5, 2.5, 0, 5}},
      {"saddle", 10, 0, 0, 10, 5, {5, 0, 2.5, 5, 0, 5}},
      {"left and right", 0, 0, 10, 10, 5, {0, 5, 5, 5, 10, 5}},
      {"left and top", 0, 0, 10, 0, 5, {0, 5, 2.5, 20.0 / 3, 5, 10}},
      {"through the lower-left corner", 5, 0, 10, 0, 5, {0, 0, 2.5, 10.0 / 3, 5, 10}},
      {"level at the minimum", 0, 10, 10, 20, 0, {}},
      {"level at the maximum", 0, 10, 10, 20, 20, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Charvo1State s = OneCell(c.ll, c.lr, c.ul, c.ur);
    s.Selection.ContourLevels = {0, c.level};
    ComputeConstantTimeContours(s);
    const int stored = c.triple.empty() ? 0 : 3;
    ASSERT_EQ(1 + stored, s.Series.ContourSegmentCount[1]);
    for (int n = 0; n < stored; ++n) {
      EXPECT_DOUBLE_EQ(c.triple[2 * n], s.Series.ContourPoints(1, n + 1).X) << n;
      EXPECT_DOUBLE_EQ(c.triple[2 * n + 1], s.Series.ContourPoints(1, n + 1).Y) << n;
    }
  }
}

TEST(ContourEngine, SinglePointAxisAndZeroWidthCellsStoreNothing) {
  Charvo1State s = OneCell(0, 10, 10, 20);
  s.Selection.ContourLevels = {0, 5};
  s.Plot.XCoordinates(2) = 0;  // zero-width cell
  ComputeConstantTimeContours(s);
  EXPECT_EQ(1, s.Series.ContourSegmentCount[1]);

  Charvo1State line = IndexField(4, 1, 1, 1);
  line.Selection.ContourLevels = {0, 1500};
  line.Graph.CurveCount = 1;
  ComputeConstantTimeContours(line);
  EXPECT_EQ(1, line.Series.ContourSegmentCount[1]);
}

TEST(ContourEngine, ConstantConcentrationUsesLevelOneAndEachCurvesTime) {
  Charvo1State s = IndexField(3, 3, 1, 3);
  s.Plot.XCoordinates.Resize(3);
  s.Plot.YCoordinates.Resize(3);
  for (int i = 1; i <= 3; ++i) s.Plot.XCoordinates(i) = s.Plot.YCoordinates(i) = i;
  s.Graph.CurveCount = 2;
  s.Selection.ContourLevels = {0, 1500, 99999};
  s.Selection.ContourTimeIndexes = {0, 1, 3};
  ComputeConstantConcentrationContours(s);
  // c = 1000x + 100y + 10 + t crosses 1500 between x = 1 and 2 in both rows of cells
  for (int curve = 1; curve <= 2; ++curve) {
    ASSERT_EQ(7, s.Series.ContourSegmentCount[static_cast<size_t>(curve)]);
    const double t = curve == 1 ? 1 : 3;
    EXPECT_DOUBLE_EQ(1 + (1500 - 1110 - t) / 1000, s.Series.ContourPoints(curve, 1).X);
  }
}

TEST(ContourEngine, AxisStepsKeepUserStepsOfTheSamePlane) {
  Charvo1State s = OneCell(0, 10, 10, 20);
  s.Selection.ContourLevels = {0, 5};
  s.Graph.Axis = {0, 100, 0, 50, 0, 0, 0, 0};
  s.Series.XAxisQuantity = "T";  // after a breakthrough graph
  s.Series.YAxisQuantity = "C";
  ComputeConstantTimeContours(s);
  EXPECT_DOUBLE_EQ(10, s.Graph.Axis.XMajorInterval);
  EXPECT_DOUBLE_EQ(2, s.Graph.Axis.XMinorInterval);
  EXPECT_DOUBLE_EQ(5, s.Graph.Axis.YMajorInterval);
  EXPECT_DOUBLE_EQ(1, s.Graph.Axis.YMinorInterval);
  EXPECT_EQ("X", s.Series.XAxisQuantity);
  EXPECT_EQ("Y", s.Series.YAxisQuantity);

  s.Graph.Axis.XMajorInterval = 25;  // set by the user, same plane: kept
  s.Graph.Axis.YMinorInterval = 3;
  ComputeConstantTimeContours(s);
  EXPECT_DOUBLE_EQ(25, s.Graph.Axis.XMajorInterval);
  EXPECT_DOUBLE_EQ(3, s.Graph.Axis.YMinorInterval);

  s.Series.XAxisQuantity = "X";  // after a profile along X, to the X-Z plane
  s.Series.YAxisQuantity = "C";
  s.Selection.ContourAxisV = "Z";
  s.Plot.ZCoordinates = s.Plot.YCoordinates;
  s.Plot.ZTermCount = 2;
  s.Plot.YTermCount = 1;
  s.Plot.Concentrations.Resize(2, 1, 2, 1);
  ComputeConstantTimeContours(s);
  EXPECT_DOUBLE_EQ(25, s.Graph.Axis.XMajorInterval);
  EXPECT_DOUBLE_EQ(5, s.Graph.Axis.YMajorInterval);
  EXPECT_DOUBLE_EQ(1, s.Graph.Axis.YMinorInterval);
}

// On a smooth random field every stored point lies in its cell, and the crossings interpolate back
// to the level along their edge.
TEST(ContourEngine, RandomFieldPointsLieInTheirCellsAndOnTheLevel) {
  std::mt19937 random(8);
  std::uniform_real_distribution<double> u(0, 1);
  const int nx = 9, ny = 7, nz = 6;
  Charvo1State s;
  PlotData& p = s.Plot;
  p.DataDimension = 3;
  p.XTermCount = nx;
  p.YTermCount = ny;
  p.ZTermCount = nz;
  p.TimeTermCount = 1;
  for (auto* axis : {&p.XCoordinates, &p.YCoordinates, &p.ZCoordinates}) {
    const int n = axis == &p.XCoordinates ? nx : axis == &p.YCoordinates ? ny : nz;
    axis->Resize(n);
    double v = u(random);
    for (int i = 1; i <= n; ++i) (*axis)(i) = v += 0.2 + u(random);
  }
  const double a = u(random), b = u(random), c = u(random);
  p.Concentrations.Resize(nx, ny, nz, 1);
  for (int x = 1; x <= nx; ++x)
    for (int y = 1; y <= ny; ++y)
      for (int z = 1; z <= nz; ++z)
        p.Concentrations(x, y, z, 1) = std::sin(a * p.XCoordinates(x)) * std::cos(b * p.ZCoordinates(z)) +
                                       c * p.YCoordinates(y);
  s.Graph.CurveCount = 5;
  s.Selection.ContourAxisH = "X";
  s.Selection.ContourAxisV = "Z";
  s.Selection.ContourFixedIndex = 4;
  s.Selection.ContourLevels = {0};
  for (int i = 1; i <= 5; ++i) s.Selection.ContourLevels.push_back(c * p.YCoordinates(4) - 0.8 + 0.3 * i);
  ComputeConstantTimeContours(s);

  auto value = [&](int x, int z) { return p.Concentrations(x, 4, z, 1); };
  int triples = 0;
  for (int i = 1; i <= 5; ++i) {
    const double level = s.Selection.ContourLevels[static_cast<size_t>(i)];
    int point = 1;
    for (int j = 1; j < nx; ++j)
      for (int k = 1; k < nz; ++k) {
        double lo, hi;
        MinMaxOfFour(value(j, k), value(j + 1, k), value(j, k + 1), value(j + 1, k + 1), lo, hi);
        if (!(lo < level && level < hi)) continue;
        const double h0 = p.XCoordinates(j), h1 = p.XCoordinates(j + 1);
        const double v0 = p.ZCoordinates(k), v1 = p.ZCoordinates(k + 1);
        for (int n : {0, 1, 2}) {
          const ContourPoint& q = s.Series.ContourPoints(i, point + n);
          EXPECT_TRUE(q.X >= h0 - 1e-12 && q.X <= h1 + 1e-12 && q.Y >= v0 && q.Y <= v1);
          if (n == 1) continue;
          // a crossing lies on an edge; linear interpolation along it gives the level back
          double c1, c2, f;
          if (q.Y == v0 || q.Y == v1) {
            const int kk = q.Y == v0 ? k : k + 1;
            c1 = value(j, kk);
            c2 = value(j + 1, kk);
            f = (q.X - h0) / (h1 - h0);
          } else {
            const int jj = std::fabs(q.X - h0) < std::fabs(q.X - h1) ? j : j + 1;
            c1 = value(jj, k);
            c2 = value(jj, k + 1);
            f = (q.Y - v0) / (v1 - v0);
          }
          EXPECT_NEAR(level, c1 + (c2 - c1) * f, 1e-9);
        }
        point += 3;
        ++triples;
      }
    EXPECT_EQ(point, s.Series.ContourSegmentCount[static_cast<size_t>(i)]);
  }
  EXPECT_GT(triples, 20);
}

// The Gaussian plume exp(-r^2 / (2 sigma^2)), sigma = 10 sqrt(t) at t = 4, on 21 x 21 points 5 apart:
// each level L is the circle r = sigma sqrt(-2 ln L). Crossings on cell edges give the level back by
// linear interpolation along the edge, and the exact field there differs from L by at most the
// interpolation error h^2 / 8 max|c''| = 25 / 8 / sigma^2 = 7.8e-3.
TEST(ContourEngine, GaussianPlumeLevelsLieOnTheirCircles) {
  const int n = 21;
  const double h = 5, sigma = 10 * std::sqrt(4.0);
  auto field = [sigma](double x, double y) { return std::exp(-(x * x + y * y) / (2 * sigma * sigma)); };
  Charvo1State s;
  PlotData& p = s.Plot;
  p.DataDimension = 2;
  p.XTermCount = p.YTermCount = n;
  p.ZTermCount = 1;
  p.TimeTermCount = 1;
  p.XCoordinates.Resize(n);
  p.YCoordinates.Resize(n);
  p.ZCoordinates.Resize(1);
  p.TimeValues.Resize(1);
  p.TimeValues(1) = 4;
  for (int i = 1; i <= n; ++i) p.XCoordinates(i) = p.YCoordinates(i) = -50 + h * (i - 1);
  p.Concentrations.Resize(n, n, 1, 1);
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y <= n; ++y) p.Concentrations(x, y, 1, 1) = field(p.XCoordinates(x), p.YCoordinates(y));
  s.Graph.CurveCount = 10;
  s.Selection.ContourAxisH = "X";
  s.Selection.ContourAxisV = "Y";
  s.Selection.ContourFixedIndex = 1;
  s.Selection.ContourTimeIndex = 1;
  s.Selection.ContourLevels = {0};
  for (int i = 1; i <= 10; ++i) s.Selection.ContourLevels.push_back(0.05 * i);
  ComputeConstantTimeContours(s);

  const double bound = h * h / 8 / (sigma * sigma);
  int crossings = 0;
  for (int i = 1; i <= 10; ++i) {
    const double level = s.Selection.ContourLevels[static_cast<size_t>(i)];
    const double radius = sigma * std::sqrt(-2 * std::log(level));
    // Cells the level passes through, counted from the grid values.
    int cells = 0;
    for (int x = 1; x < n; ++x)
      for (int y = 1; y < n; ++y) {
        double lo, hi;
        MinMaxOfFour(p.Concentrations(x, y, 1, 1), p.Concentrations(x + 1, y, 1, 1), p.Concentrations(x, y + 1, 1, 1),
                     p.Concentrations(x + 1, y + 1, 1, 1), lo, hi);
        cells += lo < level && level < hi;
      }
    ASSERT_EQ(1 + 3 * cells, s.Series.ContourSegmentCount[static_cast<size_t>(i)]) << level;
    for (int point = 1; point < 1 + 3 * cells; point += 3)
      for (int end : {0, 2}) {
        const ContourPoint& q = s.Series.ContourPoints(i, point + end);
        // On a vertical or a horizontal cell edge: interpolate the grid values along it.
        const double fx = (q.X + 50) / h, fy = (q.Y + 50) / h;
        const bool onVertical = std::fabs(fx - std::round(fx)) < 1e-12;
        ASSERT_TRUE(onVertical || std::fabs(fy - std::round(fy)) < 1e-12) << q.X << " " << q.Y;
        double along;
        if (onVertical) {
          const int x = static_cast<int>(std::lround(fx)) + 1, y = static_cast<int>(std::floor(fy)) + 1;
          const double c1 = p.Concentrations(x, y, 1, 1), c2 = p.Concentrations(x, std::min(y + 1, n), 1, 1);
          along = c1 + (c2 - c1) * (fy - (y - 1));
        } else {
          const int y = static_cast<int>(std::lround(fy)) + 1, x = static_cast<int>(std::floor(fx)) + 1;
          const double c1 = p.Concentrations(x, y, 1, 1), c2 = p.Concentrations(std::min(x + 1, n), y, 1, 1);
          along = c1 + (c2 - c1) * (fx - (x - 1));
        }
        EXPECT_NEAR(level, along, 1e-14) << q.X << " " << q.Y;
        EXPECT_NEAR(level, field(q.X, q.Y), bound) << q.X << " " << q.Y;
        // |dr| <= |dc| / |dc/dr|, dc/dr = r / sigma^2 L at the circle (to first order).
        EXPECT_NEAR(radius, std::hypot(q.X, q.Y), 1.1 * bound / (radius / (sigma * sigma) * level)) << level;
        ++crossings;
      }
  }
  EXPECT_GT(crossings, 500);
}

}  // namespace
}  // namespace charvo1
