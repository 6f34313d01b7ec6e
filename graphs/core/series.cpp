#include "graphs/core/series.h"

#include <algorithm>
#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "graphs/core/graph_utils.h"

namespace charvo1 {

namespace {

template <typename T>
const T& Slot(const std::vector<T>& v, int i) {
  if (i < 0 || static_cast<size_t>(i) >= v.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return v[static_cast<size_t>(i)];
}

int Index(double v) { return static_cast<int>(frame::RoundHalfEven(v)); }

}  // namespace

void ExtractBreakthroughCurves(Charvo1State& s) {
  const PlotData& p = s.Plot;
  const int curves = s.Graph.CurveCount;
  Array2<double>& out = s.Series.BreakthroughCurveValues;
  out.Resize(curves, p.TimeTermCount);
  for (int i = 1; i <= curves; ++i) {
    const BreakThruPointRecord& pt = Slot(s.Selection.BreakThruPoint, i);
    const int x = Index(pt.X), y = Index(pt.Y), z = Index(pt.Z);
    for (int j = 1; j <= p.TimeTermCount; ++j) out(i, j) = p.Concentrations(x, y, z, j);
  }
  s.Series.XAxisQuantity = "T";
  s.Series.YAxisQuantity = "C";
}

void ExtractProfiles(Charvo1State& s) {
  const PlotData& p = s.Plot;
  const GraphSelection& sel = s.Selection;
  const int curves = s.Graph.CurveCount;
  const int axis = sel.ProfileAxis;
  Array2<double>& out = s.Series.ProfileCurveValues;
  if (axis == 1) out.Resize(p.XTermCount, curves);
  else if (axis == 2) out.Resize(p.YTermCount, curves);
  else if (axis == 3) out.Resize(p.ZTermCount, curves);

  const int dim = p.DataDimension;
  if (dim >= 1 && dim <= 3) {
    for (int i = 1; i <= curves; ++i) {
      const int ti = Slot(sel.ProfileTimeIndex, i);
      auto xi = [&] { return Slot(sel.ProfileXIndex, i); };
      auto yi = [&] { return dim >= 2 ? Slot(sel.ProfileYIndex, i) : 1; };
      auto zi = [&] { return dim == 3 ? Slot(sel.ProfileZIndex, i) : 1; };
      if (dim >= 2 && axis == 2) {
        const int x = xi(), z = zi();
        for (int j = 1; j <= p.YTermCount; ++j) out(j, i) = p.Concentrations(x, j, z, ti);
      } else if (dim == 3 && axis == 3) {
        const int x = xi(), y = yi();
        for (int j = 1; j <= p.ZTermCount; ++j) out(j, i) = p.Concentrations(x, y, j, ti);
      } else {
        const int y = yi(), z = zi();
        for (int j = 1; j <= p.XTermCount; ++j) out(j, i) = p.Concentrations(j, y, z, ti);
      }
    }
  }
  s.Series.XAxisQuantity = axis == 2 ? "Y" : axis == 3 ? "Z" : "X";
  s.Series.YAxisQuantity = "C";

  AxisAttributes& a = s.Graph.Axis;
  a.YMajorInterval = (a.YEnd - a.YStart) / 10;
  a.YMinorInterval = a.YMajorInterval / 5;
  a.XMajorInterval = (a.XEnd - a.XStart) / 10;
  a.XMinorInterval = a.XMajorInterval / 5;
}

void InterpolateCrossing(double x1, double y1, double x2, double y2, double c1, double c2, double level,
                         double& outX, double& outY) {
  if (c2 == level) {
    outX = x2;
    outY = y2;
  } else if (c1 == level) {
    outX = x1;
    outY = y1;
  } else {
    const double f = (level - c1) / (c2 - c1);
    outX = x1 == x2 ? x1 : x1 + (x2 - x1) * f;
    outY = y1 == y2 ? y1 : y1 + (y2 - y1) * f;
  }
}

void MinMaxOfFour(double a, double b, double c, double d, double& outMin, double& outMax) {
  outMin = std::min(std::min(a, b), std::min(c, d));
  outMax = std::max(std::max(a, b), std::max(c, d));
}

namespace {

bool OnEdge(double c1, double c2, double level) {
  return (c1 <= level && level <= c2) || (c2 <= level && level <= c1);
}

void ComputeContours(Charvo1State& s, bool constantTime) {
  const PlotData& p = s.Plot;
  const GraphSelection& sel = s.Selection;
  const bool hIsX = sel.ContourAxisH == "X";
  const bool vIsY = sel.ContourAxisV == "Y";
  const Array1<double>& H = hIsX ? p.XCoordinates : p.YCoordinates;
  const Array1<double>& V = vIsY ? p.YCoordinates : p.ZCoordinates;
  const int nH = hIsX ? p.XTermCount : p.YTermCount;
  const int nV = vIsY ? p.YTermCount : p.ZTermCount;
  const int curves = s.Graph.CurveCount;
  const int fixed = sel.ContourFixedIndex;
  // plane 0: X-Y, 1: X-Z, 2: Y-Z
  const int plane = hIsX ? (vIsY ? 0 : 1) : 2;

  s.Series.ContourPoints.Resize(curves, std::max((3 * nV - 2) * (nH - 1), 0) + 1);
  std::vector<int>& counts = s.Series.ContourSegmentCount;
  if (static_cast<int>(counts.size()) < curves + 1) counts.resize(static_cast<size_t>(curves) + 1, 0);

  for (int i = 1; i <= curves; ++i) {
    const double level = constantTime ? Slot(sel.ContourLevels, i) : Slot(sel.ContourLevels, 1);
    const int t = constantTime ? sel.ContourTimeIndex : Slot(sel.ContourTimeIndexes, i);
    auto c = [&](int a, int b) {
      switch (plane) {
        case 0: return p.Concentrations(a, b, fixed, t);
        case 1: return p.Concentrations(a, fixed, b, t);
        default: return p.Concentrations(fixed, a, b, t);
      }
    };
    int point = 1;
    for (int j = 1; j <= nH - 1; ++j) {
      for (int k = 1; k <= nV - 1; ++k) {
        const double h0 = H(j), h1 = H(j + 1), v0 = V(k), v1 = V(k + 1);
        const double dH = h1 - h0, dV = v1 - v0;
        if (dH == 0 || dV == 0) continue;
        const double cLL = c(j, k), cLR = c(j + 1, k), cUL = c(j, k + 1), cUR = c(j + 1, k + 1);
        double lo, hi;
        MinMaxOfFour(cLL, cLR, cUL, cUR, lo, hi);
        if (!(lo < level && level < hi)) continue;

        double cx[4] = {0, 0, 0, 0}, cy[4] = {0, 0, 0, 0};
        int slot = 1;
        auto store = [&](double x1, double y1, double x2, double y2, double c1, double c2, bool first) {
          if (!OnEdge(c1, c2, level)) return;
          InterpolateCrossing(x1, y1, x2, y2, c1, c2, level, cx[slot], cy[slot]);
          if (first || slot == 1 || cx[2] != cx[1]) ++slot;
        };
        store(h0, v0, h1, v0, cLL, cLR, true);  // bottom
        store(h0, v0, h0, v1, cLL, cUL, false); // left
        if (slot <= 2) store(h0, v1, h1, v1, cUL, cUR, false);  // top
        if (slot <= 2) store(h1, v0, h1, v1, cLR, cUR, false);  // right

        cx[3] = cx[2];
        cy[3] = cy[2];
        cx[2] = (cx[1] + cx[3]) / 2;
        const double u = cx[2] - h0;
        const double bottom = cLL * (dH - u) / dH + cLR * u / dH;
        const double top = cUL * (dH - u) / dH + cUR * u / dH;
        cy[2] = top == bottom ? (v0 + v1) / 2 : v0 + dV * (level - bottom) / (top - bottom);
        for (int n = 1; n <= 3; ++n) {
          if (cy[n] < v0) cy[n] = v0;
          else if (cy[n] > v1) cy[n] = v1;
        }
        for (int n = 1; n <= 3; ++n) s.Series.ContourPoints(i, point + n - 1) = ContourPoint{cx[n], cy[n]};
        point += 3;
      }
    }
    counts[static_cast<size_t>(i)] = point;
  }

  AxisAttributes& a = s.Graph.Axis;
  const bool xChanged = sel.ContourAxisH != s.Series.XAxisQuantity;
  const bool yChanged = sel.ContourAxisV != s.Series.YAxisQuantity;
  if (a.XMajorInterval == 0 || xChanged) a.XMajorInterval = (a.XEnd - a.XStart) / 10;
  if (a.XMinorInterval == 0 || xChanged) a.XMinorInterval = a.XMajorInterval / 5;
  if (a.YMajorInterval == 0 || yChanged) a.YMajorInterval = (a.YEnd - a.YStart) / 10;
  if (a.YMinorInterval == 0 || yChanged) a.YMinorInterval = a.YMajorInterval / 5;
  s.Series.XAxisQuantity = sel.ContourAxisH;
  s.Series.YAxisQuantity = sel.ContourAxisV;
}

}  // namespace

void ComputeConstantTimeContours(Charvo1State& state) { ComputeContours(state, true); }

int KeepLevelsWithALine(Charvo1State& s) {
  ComputeConstantTimeContours(s);
  GraphModel& g = s.Graph;
  GraphSelection& sel = s.Selection;
  SeriesData& series = s.Series;
  const int n = g.CurveCount;
  const std::vector<int>& counts = series.ContourSegmentCount;
  auto hasLine = [&](int k) { return k < static_cast<int>(counts.size()) && counts[static_cast<size_t>(k)] > 1; };
  // The curves with a line, then those without, each in their order.
  std::vector<size_t> order;
  for (const bool line : {true, false})
    for (int k = 1; k <= n; ++k)
      if (hasLine(k) == line) order.push_back(static_cast<size_t>(k));
  const int kept = static_cast<int>(std::count_if(order.begin(), order.end(), [&](size_t k) { return hasLine(int(k)); }));
  if (kept == n) return n;
  // A level moves with its whole entry: its list row, its value, its legend and its line's look.
  auto closeUp = [&order](auto& slots) {
    if (slots.size() <= order.size()) return;
    const auto before = slots;
    for (size_t i = 0; i < order.size(); ++i) slots[i + 1] = before[order[i]];
  };
  closeUp(g.SelectedLevelRows);
  closeUp(sel.ContourLevels);
  closeUp(g.CurveAttributes);
  // The lines already computed move with their levels.
  const Array2<ContourPoint> points = series.ContourPoints;
  const std::vector<int> before = counts;
  series.ContourPoints.Resize(kept, points.Columns());
  for (int i = 1; i <= kept; ++i) {
    const int from = static_cast<int>(order[static_cast<size_t>(i - 1)]);
    for (int c = 1; c < before[static_cast<size_t>(from)]; ++c) series.ContourPoints(i, c) = points(from, c);
    series.ContourSegmentCount[static_cast<size_t>(i)] = before[static_cast<size_t>(from)];
  }
  for (int i = kept + 1; i <= n; ++i) series.ContourSegmentCount[static_cast<size_t>(i)] = 1;
  g.CurveCount = kept;
  return kept;
}

bool ContourDrawsNothing(const GraphModel& g) { return g.GraphType == kGraphContour && g.CurveCount < 1; }

std::string NoContourLineReason(const Charvo1State& s, int chosen) {
  const PlotData& p = s.Plot;
  const GraphSelection& sel = s.Selection;
  const bool hIsX = sel.ContourAxisH == "X", vIsY = sel.ContourAxisV == "Y";
  const int nH = hIsX ? p.XTermCount : p.YTermCount, nV = vIsY ? p.YTermCount : p.ZTermCount;
  const int fixed = sel.ContourFixedIndex, t = sel.ContourTimeIndex;
  double lo = 0, hi = 0;
  bool any = false;
  for (int a = 1; a <= nH; ++a)
    for (int b = 1; b <= nV; ++b) {
      const double c = !hIsX ? p.Concentrations(fixed, a, b, t)
                       : vIsY ? p.Concentrations(a, b, fixed, t)
                              : p.Concentrations(a, fixed, b, t);
      lo = any ? std::min(lo, c) : c;
      hi = any ? std::max(hi, c) : c;
      any = true;
    }
  if (nH < 2 || nV < 2) return "This plane has a single row of points: there is no contour to draw.";
  if (any && !(hi > lo))
    return "Every value of this plane is " + FormatGraphNumber(lo) + ": there is no contour to draw.";
  if (chosen < 1) return "No contour level is chosen: there is no contour to draw.";
  return "None of the chosen contour levels occurs in this plane (" + FormatGraphNumber(lo) + " to " +
         FormatGraphNumber(hi) + ").";
}

std::vector<double> LevelsInPlane(const std::vector<double>& chosen, double minimum, double maximum) {
  std::vector<double> levels;
  for (double level : chosen)
    if (std::isfinite(level) && level > minimum && level < maximum) levels.push_back(level);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}
void ComputeConstantConcentrationContours(Charvo1State& state) { ComputeContours(state, false); }

}  // namespace charvo1
