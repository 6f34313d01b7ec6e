#include <algorithm>
#include <functional>

#include "graphs/core/graph_defaults.h"
#include "charvo1/draw/painters.h"

namespace charvo1 {

namespace {

struct DevicePoint {
  std::int32_t x, y;
};

// The two passes every series painter makes: first the lines of all curves, each in its own pen
// with clamped ends, then the symbols of all curves on the points inside the axes.
// polylines(i) gives curve i's paths in device units; symbols(i) its symbol points.
void PaintSeries(Charvo1State& s, GraphSurface& g,
                 const std::function<std::vector<std::vector<DevicePoint>>(int)>& polylines,
                 const std::function<std::vector<DevicePoint>(int)>& symbols) {
  GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  const int count = std::min(m.CurveCount, static_cast<int>(m.CurveAttributes.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const CurveAttribute& c = m.CurveAttributes[i];
    const DcObject pen = dc.CreatePen(c.PenStyle, c.PenWidth + g.PenBoost, c.Colour);
    const DcObject old = dc.SelectObject(pen);
    for (const std::vector<DevicePoint>& path : polylines(i)) {
      for (size_t k = 0; k < path.size(); ++k) {
        std::int32_t x = path[k].x, y = path[k].y;
        limitPlottingInsideAxes(g, x, y);
        if (k == 0) dc.MoveTo(x, y);
        else dc.LineTo(x, y);
      }
    }
    dc.SelectObject(old);
    dc.DeleteObject(pen);
  }
  for (int i = 1; i <= count; ++i) {
    const CurveAttribute& c = m.CurveAttributes[i];
    for (const DevicePoint& p : symbols(i)) {
      if (p.x >= g.AxisLeft && p.x <= g.AxisRight && p.y >= g.AxisTop && p.y <= g.AxisBottom)
        DrawPlotSymbol(dc, p.x, p.y, c.Symbol, c.PenWidth + g.PenBoost, c, Tppy(s));
    }
  }
}

DevicePoint Map(const Charvo1State& s, const GraphSurface& g, double u, double v) {
  const GraphModel& m = s.Graph;
  return {Nearest(g.AxisLeft + (u - m.Axis.XStart) * m.XScale / Tppx(s)),
          Nearest(g.AxisBottom - (v - m.Axis.YStart) * m.YScale / Tppy(s))};
}

// Curve of points (abscissa(k), value(k)), k = 1..n, as one path and as symbol points.
void PaintCurves(Charvo1State& s, GraphSurface& g, const std::function<int(int)>& pointCount,
                 const std::function<std::pair<double, double>(int, int)>& point) {
  auto curve = [&](int i) {
    std::vector<DevicePoint> path;
    for (int k = 1; k <= pointCount(i); ++k) {
      const auto [u, v] = point(i, k);
      path.push_back(Map(s, g, u, v));
    }
    return path;
  };
  PaintSeries(
      s, g, [&](int i) { return std::vector<std::vector<DevicePoint>>{curve(i)}; }, curve);
}

}  // namespace

void DrawBreakThruCurves(Charvo1State& s, GraphSurface& g) {
  const Array2<double>& values = s.Series.BreakthroughCurveValues;
  const int n = std::min({s.Plot.TimeTermCount, s.Plot.TimeValues.Count(), values.Columns()});
  PaintCurves(
      s, g, [&](int i) { return i <= values.Rows() ? n : 0; },
      [&](int i, int t) { return std::make_pair(s.Plot.TimeValues(t), values(i, t)); });
}

void DrawProfiles(Charvo1State& s, GraphSurface& g) {
  const PlotData& p = s.Plot;
  const Array1<double>* abscissa = &p.XCoordinates;
  int n = p.XTermCount;
  if (s.Selection.ProfileAxis == 2) {
    abscissa = &p.YCoordinates;
    n = p.YTermCount;
  } else if (s.Selection.ProfileAxis == 3) {
    abscissa = &p.ZCoordinates;
    n = p.ZTermCount;
  }
  const Array2<double>& values = s.Series.ProfileCurveValues;
  n = std::min({n, abscissa->Count(), values.Rows()});
  PaintCurves(
      s, g, [&](int i) { return i <= values.Columns() ? n : 0; },
      [&](int i, int k) { return std::make_pair((*abscissa)(k), values(k, i)); });
}

void DrawContourLines(Charvo1State& s, GraphSurface& g) {
  const GraphModel& m = s.Graph;
  const Array2<ContourPoint>& points = s.Series.ContourPoints;
  // The ordinate of a contour point is measured from the plot's top edge.
  auto map = [&](const ContourPoint& p) {
    return DevicePoint{Nearest(g.AxisLeft + (p.X - m.Axis.XStart) * m.XScale / Tppx(s)),
                       Nearest(((m.Axis.YEnd - p.Y) * m.YScale + m.PlotTop) / Tppy(s))};
  };
  auto pieces = [&](int i) {
    int count = i < static_cast<int>(s.Series.ContourSegmentCount.size()) ? s.Series.ContourSegmentCount[i] : 1;
    if (i > points.Rows()) count = 1;
    count = std::min(count, points.Columns() + 1);
    return std::max(0, (count - 1) / 3);
  };
  PaintSeries(
      s, g,
      [&](int i) {
        std::vector<std::vector<DevicePoint>> paths;
        for (int j = 1; j <= pieces(i); ++j)
          paths.push_back({map(points(i, 3 * j - 2)), map(points(i, 3 * j - 1)), map(points(i, 3 * j))});
        return paths;
      },
      [&](int i) {
        std::vector<DevicePoint> middles;
        for (int j = 1; j <= pieces(i); ++j) middles.push_back(map(points(i, 3 * j - 1)));
        return middles;
      });
}

}  // namespace charvo1
