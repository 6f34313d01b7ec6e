#include <algorithm>
#include <cmath>

#include "graphs/core/graph_utils.h"
#include "charvo1/draw/painters.h"
#include "base/basic.h"

namespace charvo1 {

namespace {

constexpr long long kMaxSteps = kMaxAxisSteps;

// Steps of interval over [start, end] a loop may take: 0 when the interval is not positive.
long long StepBound(double start, double end, double interval) {
  if (!(interval > 0) || !std::isfinite(interval)) return 0;
  const double n = (end - start) / interval;
  if (!std::isfinite(n)) return kMaxSteps;
  return std::clamp<long long>(static_cast<long long>(std::floor(n)) + 2, 0, kMaxSteps);
}

}  // namespace

long long YMajorTickCount(const AxisAttributes& a) {
  if (!(a.YMajorInterval > 0) || !std::isfinite(a.YMajorInterval)) return 0;
  const double n = (a.YEnd - a.YStart) / a.YMajorInterval;
  if (!std::isfinite(n)) return kMaxSteps;
  return std::clamp<long long>(frame::RoundHalfEven(n) + 1, 0, kMaxSteps);
}

namespace {

double ScaleOf(double length, double range) {
  if (!(range > 0) || !std::isfinite(range)) return 0;
  const double scale = length / range;
  return std::isfinite(scale) ? scale : 0;
}

void Line(GraphDC& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

}  // namespace

std::int32_t Nearest(double v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -1e9, 1e9);
  return static_cast<std::int32_t>(frame::RoundHalfEven(v));
}

double MeasureTextWidth(Charvo1State& s, GraphSurface& g, const std::string& text, DcObject font) {
  GraphDC& dc = *g.DrawDC;
  const DcObject old = dc.SelectObject(font);
  const int w = dc.TextWidth(text);
  dc.SelectObject(old);
  return static_cast<float>(w * Tppx(s));
}

int MeasureTextHeight(GraphSurface& g, DcObject font) {
  GraphDC& dc = *g.DrawDC;
  const DcObject old = dc.SelectObject(font);
  const int h = dc.TextHeight();
  dc.SelectObject(old);
  return h;
}

int FootnoteLineBreaks(const std::string& text) {
  int n = 0;
  for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
  return n;
}

void limitPlottingInsideAxes(const GraphSurface& g, std::int32_t& x, std::int32_t& y) {
  if (x < g.AxisLeft) x = g.AxisLeft;
  if (x > g.AxisRight) x = g.AxisRight;
  if (y < g.AxisTop) y = g.AxisTop;
  if (y > g.AxisBottom) y = g.AxisBottom;
}

void ComputePlotLayout(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  const AxisAttributes& a = m.Axis;
  const double tppy = Tppy(s);

  // Title band and the room below the plot (the legend's inch; less for the bar chart).
  const int hT = MeasureTextHeight(g, g.Fonts[TitleFontSlot]);
  double bottomAllowance = 1440;
  if (m.GraphType == kGraphMonteCarlo) bottomAllowance = g.IsPrinter && g.PrinterPortrait ? 800 : 400;
  const int hX = MeasureTextHeight(g, g.Fonts[XLabelFontSlot]);
  const int hN = MeasureTextHeight(g, g.Fonts[AxisNumberFontSlot]);
  const int hY = MeasureTextHeight(g, g.Fonts[YLabelFontSlot]);
  const int yBand = 4 * hY;
  const long long wE = frame::RoundHalfEven(
      MeasureTextWidth(s, g, FormatGraphNumber(a.YEnd), g.Fonts[YLabelFontSlot]));
  const int hF = MeasureTextHeight(g, g.Fonts[FootnoteFontSlot]);
  const int footBlock = hF * std::max({FootnoteLineBreaks(m.Texts.LeftFootnote),
                                       FootnoteLineBreaks(m.Texts.CenterFootnote),
                                       FootnoteLineBreaks(m.Texts.RightFootnote)});

  const float verticalReserve = static_cast<float>(1.25 * bottomAllowance / tppy + 1.25 * hT + 1.25 * hX +
                                                   1.25 * hN + 1.25 * footBlock);
  const float horizontalReserve = static_cast<float>(1.25 * yBand + 1.25 * static_cast<double>(wE));

  if (!g.IsPrinter || !g.PrinterPortrait) {
    m.PlotLeft = g.FrameLeft + m.HorizontalMargin * 1440 + horizontalReserve;
    m.PlotTop = g.FrameTop + m.VerticalMargin * 1440 + 1.25 * hT * tppy;
    if (!g.IsPrinter) m.ScreenPlotTop = m.PlotTop;
  } else {
    m.PlotLeft = g.FrameLeft + m.VerticalMargin * 1440 + 1.25 * hT * tppy;
    m.PlotTop = g.FrameTop + m.VerticalMargin * 1440 + horizontalReserve - 250;
  }
  const double availableHeight = (g.FrameBottom - g.FrameTop) - verticalReserve * tppy;
  m.XScale = ScaleOf((g.FrameRight - g.FrameLeft) - 2 * m.PlotLeft, a.XEnd - a.XStart);
  m.YScale = ScaleOf(availableHeight - 2 * m.VerticalMargin * 1440, a.YEnd - a.YStart);
}

void DrawAxes(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  const AxisAttributes& a = m.Axis;
  GraphDC& dc = *g.DrawDC;
  const double tppx = Tppx(s), tppy = Tppy(s);

  dc.SelectObject(g.ThickPen);
  const int hY = MeasureTextHeight(g, g.Fonts[YLabelFontSlot]);
  g.AxisLeft = Nearest(m.PlotLeft / tppx + hY + 100 / tppx);
  g.AxisTop = Nearest(m.PlotTop / tppy);
  g.AxisRight = Nearest((a.XEnd - a.XStart) * m.XScale / tppx + g.AxisLeft);
  g.AxisBottom = Nearest((a.YEnd - a.YStart) * m.YScale / tppy + g.AxisTop);
  dc.MoveTo(g.AxisLeft, g.AxisTop);
  dc.LineTo(g.AxisLeft, g.AxisBottom);
  dc.LineTo(g.AxisRight, g.AxisBottom);
  dc.LineTo(g.AxisRight, g.AxisTop);
  dc.LineTo(g.AxisLeft, g.AxisTop);
  if (g.IsPrinter) m.PrinterAxisRight = g.AxisRight;
  else m.ScreenAxisRight = g.AxisRight;

  auto X = [&](double x) { return Nearest(g.AxisLeft + (x - a.XStart) * m.XScale / tppx); };
  auto Y = [&](double y) { return Nearest(g.AxisBottom - (y - a.YStart) * m.YScale / tppy); };

  dc.SelectObject(g.ThinPen);
  g.SavedObject = dc.SelectObject(g.Fonts[AxisNumberFontSlot]);

  // X major ticks, gridlines and numbers; the end test reads x back from 15 significant digits.
  {
    double x = a.XStart;
    long long number = 0;
    for (long long step = StepBound(a.XStart, a.XEnd, a.XMajorInterval);
         step > 0 && frame::Val(frame::ShortestText(x)) <= a.XEnd; --step) {
      const int px = X(x);
      if (a.ShowXMajorGrid) Line(dc, px, g.AxisTop, px, g.AxisBottom);
      Line(dc, px, g.AxisBottom, px, Nearest(g.AxisBottom + 100 / tppy));
      ++number;
      if (m.BarOptions.BarCount <= 20 || number % 2 == 1) {
        const std::string text = FormatGraphNumber(x);
        const double w = MeasureTextWidth(s, g, text, g.Fonts[AxisNumberFontSlot]);
        dc.TextOut(Nearest(px - (w / 2) / tppx), Nearest(g.AxisBottom + 150 / tppy), text);
      }
      x += a.XMajorInterval;
    }
  }

  // Y minor gridlines and ticks count from the bottom axis.
  long long yMinorLines = 0;
  if (a.YMinorInterval > 0 && std::isfinite(a.YMinorInterval)) {
    const double n = frame::RoundHalfEven(
        std::clamp((a.YEnd - a.YStart) / a.YMinorInterval + 1, -1.0, static_cast<double>(kMaxSteps)));
    yMinorLines = static_cast<long long>(n);
  }
  dc.SelectObject(g.DottedPen);
  if (a.ShowYMinorGrid)
    for (long long i = 1; i <= yMinorLines - 1; ++i) {
      const int py = Nearest(g.AxisBottom - i * a.YMinorInterval * m.YScale / tppy);
      Line(dc, g.AxisLeft, py, g.AxisRight, py);
    }
  dc.SelectObject(g.ThinPen);
  if (a.ShowYMinorTicks)
    for (long long i = 1; i <= yMinorLines - 1; ++i) {
      const int py = Nearest(g.AxisBottom - i * a.YMinorInterval * m.YScale / tppy);
      Line(dc, Nearest(g.AxisLeft - 50 / tppx), py, g.AxisLeft, py);
    }

  // Y major ticks, gridlines and numbers.
  dc.SelectObject(g.ThinPen);
  dc.SelectObject(g.Fonts[AxisNumberFontSlot]);
  {
    const int h = MeasureTextHeight(g, g.Fonts[AxisNumberFontSlot]);
    double y = a.YStart;
    // As for X, the end test reads y back from 15 significant digits, which admits the rounding of
    // the accumulated steps at any size of the range; the count bounds the loop as well.
    for (long long step = YMajorTickCount(a); step > 0 && frame::Val(frame::ShortestText(y)) <= a.YEnd; --step) {
      const int py = Y(y);
      if (a.ShowYMajorGrid) Line(dc, g.AxisLeft, py, g.AxisRight, py);
      Line(dc, Nearest(g.AxisLeft - 100 / tppx), py, g.AxisLeft, py);
      const std::string text = FormatGraphNumber(y);
      const double w = MeasureTextWidth(s, g, text, g.Fonts[AxisNumberFontSlot]);
      dc.TextOut(Nearest(g.AxisLeft - (150 + w) / tppx), Nearest(py - h / 2.0), text);
      y += a.YMajorInterval;
      if (std::fabs(y) < 1e-10 && a.YMajorInterval > 0.0001) y = 0;
    }
  }

  // X minor gridlines and ticks from XStart itself.
  dc.SelectObject(g.DottedPen);
  if (a.ShowXMinorGrid) {
    double x = a.XStart;
    for (long long step = StepBound(a.XStart, a.XEnd, a.XMinorInterval); step > 0 && x <= a.XEnd; --step) {
      Line(dc, X(x), g.AxisTop, X(x), g.AxisBottom);
      x += a.XMinorInterval;
    }
  }
  dc.SelectObject(g.ThinPen);
  if (a.ShowXMinorTicks) {
    double x = a.XStart;
    for (long long step = StepBound(a.XStart, a.XEnd, a.XMinorInterval); step > 0 && x <= a.XEnd; --step) {
      Line(dc, X(x), g.AxisBottom, X(x), Nearest(g.AxisBottom + 50 / tppy));
      x += a.XMinorInterval;
    }
  }

  // Y-axis label, running upwards and centred along the axis.
  {
    const DcObject font = g.Fonts[YLabelFontSlot];
    const double wE = MeasureTextWidth(s, g, FormatGraphNumber(a.YEnd), font);
    const double wL = MeasureTextWidth(s, g, m.Texts.YAxisLabel, font);
    g.SavedObject = dc.SelectObject(font);
    dc.TextOut(Nearest(g.AxisLeft - (300 + wE) / tppx - 1.5 * hY),
               Nearest((g.AxisTop + g.AxisBottom) / 2.0 + (wL / 2) / tppy), m.Texts.YAxisLabel);
  }
  // X-axis label, centred under the numbers.
  {
    const DcObject font = g.Fonts[XLabelFontSlot];
    const double wX = MeasureTextWidth(s, g, m.Texts.XAxisLabel, font);
    const int hX = MeasureTextHeight(g, font);
    g.SavedObject = dc.SelectObject(font);
    dc.TextOut(Nearest((g.AxisLeft + g.AxisRight) / 2.0 - (wX / 2) / tppx),
               Nearest(g.AxisBottom + 250 / tppy + hX), m.Texts.XAxisLabel);
  }
}

}  // namespace charvo1
