#include <ctime>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/graph_utils.h"
#include "charvo1/draw/painters.h"
#include "base/basic.h"

namespace charvo1 {

namespace {

const GraphFont& SourceFont(const GraphModel& m, int slot) {
  switch (slot) {
    case TitleFontSlot: return m.TitleFont;
    case YLabelFontSlot: return m.YAxisLabelFont;
    case XLabelFontSlot: return m.XAxisLabelFont;
    case AxisNumberFontSlot: return m.AxisNumberFont;
    case LegendFontSlot: return m.LegendFont;
    case FootnoteFontSlot: return m.FootnoteFont;
    case StatisticsFontSlot: return m.StatisticsFont;
    default: return m.AxisNumberFont;  // the turned number font of the bar labels
  }
}

int EscapementOf(int slot) { return slot == YLabelFontSlot || slot == VerticalNumberFontSlot ? 900 : 0; }

void MakeFont(Charvo1State& s, GraphSurface& g, int slot) {
  if (g.Fonts[slot] != 0) g.DrawDC->DeleteObject(g.Fonts[slot]);
  g.LogFonts[slot] = MakeLogFont(SourceFont(s.Graph, slot), EscapementOf(slot), Tppy(s));
  g.Fonts[slot] = g.DrawDC->CreateFontIndirect(g.LogFonts[slot]);
}

std::string Clock(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, pattern, &local);
  return text;
}

}  // namespace

DcLogFont MakeLogFont(const GraphFont& font, int escapement, double twipsPerPixelY) {
  DcLogFont f;
  f.Height = Nearest(-20 * font.Size / twipsPerPixelY);
  f.Escapement = escapement;
  f.Weight = font.Weight;
  f.Italic = font.Italic ? 1 : 0;
  f.Quality = 2;
  f.PitchAndFamily = 2;
  f.FaceName = font.Name.substr(0, 32);
  return f;
}

void CreateGraphFonts(Charvo1State& s, GraphSurface& g) {
  for (int slot = 0; slot < kGraphFontSlots; ++slot) MakeFont(s, g, slot);
}

void CreateStatisticsFont(Charvo1State& s, GraphSurface& g) { MakeFont(s, g, StatisticsFontSlot); }

void DeleteGraphFonts(GraphSurface& g) {
  for (DcObject& f : g.Fonts) {
    if (f != 0 && g.DrawDC) g.DrawDC->DeleteObject(f);
    f = 0;
  }
}

void CreatePens(GraphSurface& g, bool printing) {
  DeletePens(g);
  g.ThinPen = g.DrawDC->CreatePen(PenSolid, printing ? 3 : 1, 0);
  g.ThickPen = g.DrawDC->CreatePen(PenSolid, printing ? 4 : 2, 0);
  g.DottedPen = g.DrawDC->CreatePen(PenDot, 1, 0);
}

void DeletePens(GraphSurface& g) {
  for (DcObject* p : {&g.ThinPen, &g.ThickPen, &g.DottedPen}) {
    if (*p != 0 && g.DrawDC) g.DrawDC->DeleteObject(*p);
    *p = 0;
  }
}

void DrawTitle(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  g.SavedObject = dc.SelectObject(g.Fonts[TitleFontSlot]);
  const double w = MeasureTextWidth(s, g, m.Texts.Title, g.Fonts[TitleFontSlot]);
  const int x = Nearest((g.AxisLeft + g.AxisRight) / 2.0 - (w / 2) / Tppx(s));
  int y = Nearest(m.VerticalMargin * 1440 / Tppy(s));
  if (g.IsPrinter && g.PrinterPortrait && m.GraphType != kGraphMonteCarlo) y = Nearest(y * 0.95);
  dc.TextOut(x, y, m.Texts.Title);
  dc.SelectObject(g.SavedObject);
}

LegendGrid LegendGridFor(int curveCount) {
  if (curveCount <= 1) return {1, 2};
  if (curveCount <= 5) return {1, curveCount};
  if (curveCount == 6) return {2, 3};
  if (curveCount <= 8) return {2, 4};
  return {2, 5};
}

void DrawLegend(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  const double tppx = Tppx(s), tppy = Tppy(s);
  const DcObject font = g.Fonts[LegendFontSlot];
  const LegendGrid grid = LegendGridFor(m.CurveCount);

  double colW = (g.AxisRight - g.AxisLeft) / 5.0;
  int boxW = Nearest(grid.Columns * colW);
  const std::string heading = frame::Trim(m.Texts.LegendTitle);
  const double headingTwips = MeasureTextWidth(s, g, heading, font);
  const int tW = Nearest(headingTwips / tppx);
  if (tW > boxW) boxW = tW;
  if (grid.Columns < 5) colW = static_cast<double>(boxW) / grid.Columns;

  const double middle = (g.AxisLeft + g.AxisRight) / 2.0;
  const double left = middle - boxW / 2.0;
  const double right = middle + boxW / 2.0;
  const int hL = MeasureTextHeight(g, font);
  const int hX = MeasureTextHeight(g, g.Fonts[XLabelFontSlot]);
  const int hN = MeasureTextHeight(g, g.Fonts[AxisNumberFontSlot]);
  const double top = (250 / tppy + hX + hN) * 1.25 + g.AxisBottom;
  const double bottom = top + static_cast<double>(hL) * (grid.Rows + 2);

  dc.SelectObject(g.ThickPen);
  dc.MoveTo(Nearest(left), Nearest(top));
  dc.LineTo(Nearest(left), Nearest(bottom));
  dc.LineTo(Nearest(right), Nearest(bottom));
  dc.LineTo(Nearest(right), Nearest(top));
  dc.LineTo(Nearest(left), Nearest(top));
  g.SavedObject = dc.SelectObject(font);

  dc.TextOut(Nearest((left + right) / 2 - (headingTwips / 2) / tppx), Nearest(top + hL / 2.0), heading);

  const double centre = left + (right - left) / 2;
  int c = 1;
  double f = 1.5;
  const int count = std::min(m.CurveCount, static_cast<int>(m.CurveAttributes.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    if (i == grid.Columns + 1) {
      c = 1;
      f = 2.5;
    }
    const CurveAttribute& curve = m.CurveAttributes[i];
    const DcObject pen = dc.CreatePen(curve.PenStyle, curve.PenWidth + g.PenBoost, curve.Colour);
    const DcObject oldPen = dc.SelectObject(pen);
    const double wE = MeasureTextWidth(s, g, curve.LegendText, font);
    const int gLeft = m.CurveCount == 1 ? Nearest(centre - (wE / 2) / tppx - 0.3 * colW) : Nearest(colW * (c - 1) + left);
    const int y = Nearest(top + hL * (f + 0.5));
    dc.MoveTo(Nearest(gLeft + 0.05 * colW), y);
    dc.LineTo(Nearest(gLeft + 0.3 * colW), y);
    DrawPlotSymbol(dc, Nearest(gLeft + 0.175 * colW), y, curve.Symbol, curve.PenWidth + g.PenBoost, curve, tppy);
    dc.SelectObject(oldPen);
    dc.DeleteObject(pen);
    const int tx = m.CurveCount == 1 ? Nearest(centre - (wE / 2) / tppx + 0.1 * colW)
                                     : Nearest(0.33 * colW + colW * (c - 1) + left);
    dc.TextOut(tx, Nearest(top + hL * f), curve.LegendText);
    ++c;
  }
}

void DrawFootnotes(Charvo1State& s, GraphSurface& g) {
  GraphModel& m = s.Graph;
  GraphDC& dc = *g.DrawDC;
  const double tppx = Tppx(s), tppy = Tppy(s);
  const DcObject font = g.Fonts[FootnoteFontSlot];
  g.SavedObject = dc.SelectObject(font);
  const int h = MeasureTextHeight(g, font);
  const double yB = (g.FrameBottom - m.VerticalMargin * 1440) / tppy;

  enum class Place { Left, Centre, Right };
  auto draw = [&](const std::string& text, Place place) {
    const std::vector<std::string> lines = FootnoteLines(text);
    const int n = static_cast<int>(lines.size());
    for (int i = 1; i <= n; ++i) {
      std::string line = lines[i - 1];
      int x = 0;
      if (place == Place::Left) {
        x = Nearest((g.FrameLeft + m.HorizontalMargin * 1440) / tppx);
      } else if (place == Place::Centre) {
        const double w = MeasureTextWidth(s, g, line, font);
        x = Nearest((g.AxisLeft + g.AxisRight) / 2.0 - (w / 2) / tppx);
      } else {
        line = frame::Trim(line);
        const double w = MeasureTextWidth(s, g, line, font);
        x = Nearest((g.FrameRight - m.HorizontalMargin * 1440 - w) / tppx);
      }
      dc.TextOut(x, Nearest(yB - (n - i) * h), line);
    }
  };

  const std::string subtitle = frame::Trim(m.Texts.LeftFootnote);
  const std::string& system = s.Plot.SurfaceSystemModel;
  if (!subtitle.empty() || !system.empty())
    draw(system.empty() ? subtitle : system + "\r\n" + subtitle, Place::Left);
  const std::string time = Clock("%H:%M:%S"), date = Clock("%m-%d-%Y");
  const std::string centre = frame::Trim(m.Texts.CenterFootnote);
  if (!centre.empty()) draw(ExpandFootnoteEscapes(centre, time, date, s.Plot.PlotFileArgument), Place::Centre);
  const std::string right = frame::Trim(m.Texts.RightFootnote);
  if (!right.empty()) draw(ExpandFootnoteEscapes(right, time, date, s.Plot.PlotFileArgument), Place::Right);
  dc.SelectObject(g.SavedObject);
}

}  // namespace charvo1
