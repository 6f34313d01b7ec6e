// The graph painters: layout and axes, title, legend and footnotes, curves and contours, the Monte
// Carlo bar chart and printed statistics box. They draw the graph model of a Charvo1State on the
// drawing surface the window points them at (its own image or the printer page).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "graphs/core/plot_data.h"
#include "charvo1/draw/graph_dc.h"

namespace charvo1 {

// The device fonts made from the seven graph fonts, in the order CreateGraphFonts makes them.
enum GraphFontSlot : int {
  TitleFontSlot = 0,
  YLabelFontSlot,
  XLabelFontSlot,
  AxisNumberFontSlot,
  LegendFontSlot,
  FootnoteFontSlot,
  StatisticsFontSlot,
  VerticalNumberFontSlot,
  kGraphFontSlots
};

// Drawing state owned by the graph window and shared by the painters of one redraw. Frame and
// axes values are 32-bit so that wide screens and printer pages do not overflow.
struct GraphSurface {
  GraphDC* DrawDC = nullptr;
  bool IsPrinter = false;        // DrawDC is the printer page
  bool PrinterPortrait = false;  // the printer page is taller than wide
  int PenBoost = 0;              // 3 while printing
  DcObject ThinPen = 0, ThickPen = 0, DottedPen = 0;
  std::array<DcObject, kGraphFontSlots> Fonts{};
  std::array<DcLogFont, kGraphFontSlots> LogFonts{};
  std::int32_t FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0;  // twips
  std::int32_t AxisLeft = 0, AxisTop = 0, AxisRight = 0, AxisBottom = 0;      // device units
  DcObject SavedObject = 0;
  int PercentLabelsInside = 0;

  // The statistics list of the window (twips), placed by the window and read by the printed box.
  double MonteListLeft = 0, MonteListTop = 0;
  int MonteListLines = 6;
  double ScreenTwipsPerPixelX = 0;  // the screen's, which the window sets; 0 while none is known
  // Shows or hides the window's statistics list (bar chart step "list visible when shown").
  std::function<void(bool)> ShowStatisticsList;
};

// Twips per device unit of the current surface.
inline double Tppx(const Charvo1State& s) { return s.Graph.DeviceTwipsPerPixelX; }
inline double Tppy(const Charvo1State& s) { return s.Graph.DeviceTwipsPerPixelY; }

// A computed position as a device coordinate: rounded half to even, kept inside +-1e9 (a NaN gives
// 0) so that far-off data never overflows the 32-bit coordinates.
std::int32_t Nearest(double v);

// ---- fonts
// Remakes the eight device fonts for the surface's DeviceTwipsPerPixelY (old ones deleted).
void CreateGraphFonts(Charvo1State& s, GraphSurface& g);
// The statistics font alone, as CreateGraphFonts makes it.
void CreateStatisticsFont(Charvo1State& s, GraphSurface& g);
void DeleteGraphFonts(GraphSurface& g);
// The logical font of a graph font (escapement 0 or 900) on a surface of twipsPerPixelY.
DcLogFont MakeLogFont(const GraphFont& font, int escapement, double twipsPerPixelY);
// The pens: solid black 1, solid black 2 and dotted black 1 (3, 4 and 1 while printing).
void CreatePens(GraphSurface& g, bool printing);
void DeletePens(GraphSurface& g);

// ---- measuring and layout
double MeasureTextWidth(Charvo1State& s, GraphSurface& g, const std::string& text, DcObject font);  // twips
int MeasureTextHeight(GraphSurface& g, DcObject font);  // device units
void ComputePlotLayout(Charvo1State& s, GraphSurface& g);
void DrawAxes(Charvo1State& s, GraphSurface& g);
// Y major ticks DrawAxes draws at most: nearest((YEnd - YStart) / YMajorInterval) + 1.
long long YMajorTickCount(const AxisAttributes& a);
void limitPlottingInsideAxes(const GraphSurface& g, std::int32_t& x, std::int32_t& y);
// Lines of each footnote text: at most two, split at CR LF.
int FootnoteLineBreaks(const std::string& text);

// ---- texts
void DrawTitle(Charvo1State& s, GraphSurface& g);
void DrawLegend(Charvo1State& s, GraphSurface& g);
void DrawFootnotes(Charvo1State& s, GraphSurface& g);
// Legend grid by curve count.
struct LegendGrid {
  int Rows = 1;
  int Columns = 2;
};
LegendGrid LegendGridFor(int curveCount);

// ---- series
void DrawBreakThruCurves(Charvo1State& s, GraphSurface& g);
void DrawContourLines(Charvo1State& s, GraphSurface& g);
void DrawProfiles(Charvo1State& s, GraphSurface& g);

// ---- Monte Carlo bar chart
void DrawBarChart(Charvo1State& s, GraphSurface& g);
void DecidePercentLabelPlacement(Charvo1State& s, GraphSurface& g);
void DrawBarLabel(Charvo1State& s, GraphSurface& g, std::int32_t x, std::int32_t y, const std::string& text);
void DrawStatisticsBox(Charvo1State& s, GraphSurface& g);
// Text of a bar's percentage ("##.0#%").
std::string PercentLabel(double fraction);

// Steps 4 to 8 of a redraw: layout, axes, title, legend, footnotes, series and (printer) the
// statistics box. The window clears its image and draws the page frame first.
void PaintGraph(Charvo1State& s, GraphSurface& g);

}  // namespace charvo1
