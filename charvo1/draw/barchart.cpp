#include <algorithm>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/graph_utils.h"
#include "charvo1/draw/painters.h"
#include "graphs/core/statistics.h"
#include "base/basic.h"
#include "platform/msgbox.h"

namespace charvo1 {

namespace {

const Histogram* ShownHistogram(const Charvo1State& s) {
  const GraphModel& m = s.Graph;
  if (m.CurveCount < 1 || m.CurveCount >= static_cast<int>(m.HistogramTable.size())) return nullptr;
  return &m.HistogramTable[m.CurveCount];
}

int Bars(const Charvo1State& s) { return std::clamp(s.Graph.BarOptions.BarCount, 1, kMaxBars); }

// The label of a bar; empty when the bar gets none (bars or labels off, a zero bar, or a count
// with no draws to take a percentage of).
std::string BarLabelText(const Charvo1State& s, double v) {
  const GraphModel& m = s.Graph;
  if (!m.BarOptions.ShowPercentages || !m.BarOptions.ShowBars || v == 0) return {};
  if (m.ProbabilityPlot) return PercentLabel(v);
  const int n = s.MonteCarlo.MonteCarloTermCount;
  return n > 0 ? PercentLabel(v / n) : std::string();
}

}  // namespace

const std::array<const char*, 6> kStatisticsLabels = {
    "           MONTE CARLO STATISTICS         ", "  Maximum", "  Minimum", "  Mean", "  Variance",
    "  Standard Deviation          "};

std::string PercentLabel(double fraction) { return frame::Format(fraction * 100, "##.0#") + "%"; }

void DecidePercentLabelPlacement(Charvo1State& s, GraphSurface& g) {
  const GraphModel& m = s.Graph;
  g.PercentLabelsInside = 0;
  const Histogram* h = ShownHistogram(s);
  if (!h) return;
  std::string text;
  for (int b = 1; b <= Bars(s); ++b) {
    const double v = h->BarValues[b];
    const std::int32_t t = Nearest(g.AxisBottom - v * m.YScale / Tppy(s));
    const std::string label = BarLabelText(s, v);
    if (!label.empty()) text = label;
    const std::int32_t n = Nearest(MeasureTextWidth(s, g, text, g.Fonts[StatisticsFontSlot]) / Tppy(s));
    if (Nearest(m.PlotTop) / Tppy(s) >= t - n - 2) {
      g.PercentLabelsInside = 1;
      break;
    }
  }
}

void DrawBarLabel(Charvo1State& s, GraphSurface& g, std::int32_t x, std::int32_t y, const std::string& text) {
  const GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  const DcObject font = g.Fonts[VerticalNumberFontSlot];
  const DcObject old = dc.SelectObject(font);
  const int h = MeasureTextHeight(g, font);
  const std::int32_t left = Nearest(x - h / 2.0);
  const std::int32_t n = Nearest(MeasureTextWidth(s, g, text, font) / Tppy(s));
  if (g.PercentLabelsInside == 1) {
    if (Nearest((m.Axis.YEnd - m.Axis.YStart) * m.YScale + Nearest(m.PlotTop)) / Tppy(s) >= y + n + 8) {
      dc.Rectangle(left, y + 8, left + h, y + n + 12);
      y = y + n + 9;
    }
  } else {
    y -= 3;
  }
  dc.TextOut(left, y, frame::Trim(text));
  dc.SelectObject(old);
}

void DrawBarChart(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  const Histogram* h = ShownHistogram(s);
  if (!h) return;
  const int bars = Bars(s);

  double top = 0;
  for (int b = 1; b <= bars; ++b) top = std::max(top, h->BarValues[b]);
  if (top > m.Axis.YEnd) {
    const std::string cr = frame::CR;
    const std::string mText = frame::ShortestText(top);
    platform::MsgBox("Y-Axis Ending point must be greater than the maximum height of the bar chart for proper"
                     " graphical display." + cr + cr + "  Maximum height of Bar Chart = " + mText + cr +
                         "  Y-Axis Ending Point = " + frame::ShortestText(m.Axis.YEnd) + cr + cr +
                         "Please choose Y-Axis Ending point to be greater or equal to " + mText + " by selecting " +
                         "Y-Axis from Options drop down menu.",
                     platform::vbCritical + platform::vbOKOnly, "Improper Y-Axis Range");
    return;
  }
  if (g.ShowStatisticsList) g.ShowStatisticsList(m.BarOptions.ShowStatistics);

  DcLogBrush barBrush{BrushSolid, m.BarOptions.BarColor, 0};
  if (m.BarOptions.BarFillStyle != -2) {
    int hatch = m.BarOptions.BarFillStyle;
    // The printer's diagonal hatches run the other way round.
    if (g.IsPrinter && (hatch == 2 || hatch == 3)) hatch = 5 - hatch;
    barBrush = DcLogBrush{BrushHatched, m.BarOptions.BarColor, hatch};
  }
  const DcObject bar = dc.CreateBrushIndirect(barBrush);
  const DcObject white = dc.CreateBrushIndirect(DcLogBrush{BrushSolid, Rgb(255, 255, 255), 0});
  const DcObject oldBrush = dc.SelectObject(bar);
  dc.SelectObject(g.ThinPen);

  DecidePercentLabelPlacement(s, g);

  const std::int32_t z = Nearest(g.AxisBottom + m.Axis.YStart * m.YScale / Tppy(s));
  const double w = (m.Axis.XEnd - m.Axis.XStart) * m.XScale / Tppx(s) / bars;
  struct BarBox {
    std::int32_t left, top, right, bottom;
  };
  auto box = [&](int b) {
    BarBox r{Nearest(g.AxisLeft + w * (b - 1)), Nearest(z - h->BarValues[b] * m.YScale / Tppy(s)),
             Nearest(g.AxisLeft + w * b), z};
    limitPlottingInsideAxes(g, r.right, r.bottom);
    limitPlottingInsideAxes(g, r.left, r.top);
    return r;
  };

  for (int b = 1; b <= bars; ++b) {
    const BarBox r = box(b);
    if (m.BarOptions.ShowBars) {
      dc.SelectObject(white);
      dc.Rectangle(r.left, r.top, r.right, r.bottom);
      dc.SelectObject(bar);
      dc.Rectangle(r.left, r.top, r.right, r.bottom);
      dc.SelectObject(white);
    }
    const std::string label = BarLabelText(s, h->BarValues[b]);
    if (!label.empty()) DrawBarLabel(s, g, Nearest((r.left + r.right) / 2.0), r.top - 2, label);
  }

  if (m.BarOptions.ShowLine) {
    CurveAttribute lineColour;
    lineColour.Colour = m.DefaultCurveColors[9];
    const DcObject pen = dc.CreatePen(PenSolid, g.PenBoost + 1, lineColour.Colour);
    const DcObject oldPen = dc.SelectObject(pen);
    for (int b = 1; b <= bars; ++b) {
      const BarBox r = box(b);
      const std::int32_t x = Nearest((r.left + r.right) * 0.5);
      if (b == 1) dc.MoveTo(x, r.top);
      else dc.LineTo(x, r.top);
      DrawPlotSymbol(dc, x, r.top, 7, g.PenBoost + 1, lineColour, Tppy(s));
      dc.MoveTo(x, r.top);
    }
    dc.SelectObject(oldPen);
    dc.DeleteObject(pen);
  }

  dc.SelectObject(oldBrush);
  dc.DeleteObject(bar);
  dc.DeleteObject(white);
}

void DrawStatisticsBox(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  const double tppx = Tppx(s), tppy = Tppy(s);
  const DcObject font = g.Fonts[StatisticsFontSlot];
  g.SavedObject = dc.SelectObject(font);

  const std::array<std::string, 6> values = StatisticsValues(s);
  const int h = MeasureTextHeight(g, font);
  const double height = 10 + tppx * h * 8;
  const double width = 3000;
  const double sx = m.ScreenAxisRight > 0 && g.ScreenTwipsPerPixelX > 0 ? m.PrinterAxisRight * tppx / (g.ScreenTwipsPerPixelX * m.ScreenAxisRight) : 1;
  const double sy = m.ScreenPlotTop > 0 ? m.PlotTop / m.ScreenPlotTop : 1;
  const std::int32_t L = Nearest(g.MonteListLeft * sx);
  const std::int32_t R = Nearest(L + sx * width);
  const std::int32_t T = Nearest(g.MonteListTop * sy);
  const std::int32_t B = Nearest((height + 100) * sy + T);
  const std::int32_t x1 = Nearest(L / tppx), y1 = Nearest(T / tppy), y2 = Nearest(B / tppy);
  std::int32_t x2 = Nearest(R / tppx);
  // The value column stands clear of the longest label, two blanks on; the box widens to hold it.
  int labelWidth = 0, valueWidth = 0;
  for (int r = 1; r <= 6; ++r) {
    labelWidth = std::max(labelWidth, dc.TextWidth(frame::RTrim(kStatisticsLabels[r - 1])));
    valueWidth = std::max(valueWidth, dc.TextWidth(values[r - 1]));
  }
  const std::int32_t valueX =
      std::max(Nearest((x1 + x2) * 0.5 + 100) + 10, x1 + 10 + labelWidth + 2 * dc.TextWidth(" "));
  x2 = std::max(x2, valueX + valueWidth + 10);
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y1);
  dc.LineTo(x2, y2);
  dc.LineTo(x1, y2);
  dc.LineTo(x1, y1);
  const int c = std::max(g.MonteListLines, 1);
  const std::int32_t u = Nearest((y2 - y1 - 30) / static_cast<double>(c));
  dc.MoveTo(x1, y1 + u + 10);
  dc.LineTo(x2, y1 + u + 10);
  for (int r = 1; r <= 6; ++r) {
    const std::int32_t y = y1 + 10 + u * (r - 1) + (r > 1 ? 20 : 0);
    dc.TextOut(x1 + 10, y, kStatisticsLabels[r - 1]);
    dc.TextOut(valueX, y, values[r - 1]);
  }
  dc.SelectObject(g.SavedObject);
}

void PaintGraph(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  // The page is drawn over the drawn ranges; the axes keep the ranges as set.
  struct KeptAxes {
    AxisAttributes& axes;
    const AxisAttributes set;
    explicit KeptAxes(AxisAttributes& a) : axes(a), set(a) { axes = DrawnAxes(set); }
    ~KeptAxes() { axes = set; }
    KeptAxes(const KeptAxes&) = delete;
    KeptAxes& operator=(const KeptAxes&) = delete;
  } kept(m.Axis);
  ComputePlotLayout(s, g);
  DrawAxes(s, g);
  DrawTitle(s, g);
  if (m.GraphType != kGraphMonteCarlo) DrawLegend(s, g);
  DrawFootnotes(s, g);
  switch (m.GraphType) {
    case kGraphBreakthrough: DrawBreakThruCurves(s, g); break;
    case kGraphContour: DrawContourLines(s, g); break;
    case kGraphProfile: DrawProfiles(s, g); break;
    case kGraphMonteCarlo: DrawBarChart(s, g); break;
    default: break;
  }
  if (g.IsPrinter && m.GraphType == kGraphMonteCarlo && m.BarOptions.ShowStatistics) DrawStatisticsBox(s, g);
}

}  // namespace charvo1
