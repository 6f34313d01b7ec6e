// Program-wide state of the graphing utility charvo1: the plot data filled once by ReadPlotFile,
// the Monte Carlo data, the graph model that the reader sets and the window later fills, the
// user's graph selection, and the series arrays the extractors and the contour engine build.
// Every array is 1-based; Concentrations is subscripted (x, y, z, t).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphs/core/arrays.h"

namespace charvo1 {

// Slots of HeaderLines (0..50; slot 0 stays empty) and the stored length of a header line.
inline constexpr int kHeaderSlots = 50;
inline constexpr int kHeaderLineLength = 80;
inline constexpr int kUnitLength = 10;
inline constexpr int kModelFamilyLength = 40;
// Variants whose statistics are kept, and kept header lines per variant.
inline constexpr int kMaxVariants = 20;
inline constexpr int kVariantLineSlots = 20;

struct PlotData {
  std::string PlotFileArgument;      // path of the plot file (the whole command line)
  std::string ModelFamily;           // line 1 cut to 40 characters and padded with blanks
  int DataDimension = 0;             // 1, 2 or 3; 0 until a header sets it
  int XTermCount = 0;
  int YTermCount = 0;
  int ZTermCount = 0;
  int TimeTermCount = 0;
  Array1<double> XCoordinates;
  Array1<double> YCoordinates;
  Array1<double> ZCoordinates;
  Array1<double> TimeValues;
  Array4 Concentrations;             // (x, y, z, t)
  bool ConcentrationsRead = false;   // false until the first concentration is read
  double MaxConcentration = 0;       // extremes start from the first concentration read
  double MinConcentration = 0;
  std::string LengthUnit;            // at most 10 characters
  std::string TimeUnit;
  std::string ConcentrationUnit;
  // Header texts offered as file information, each cut to 80 characters; an empty slot was never
  // written. Readers trim them.
  std::array<std::string, kHeaderSlots + 1> HeaderLines;
  double InitialConcentration = 0;
  std::string DataFileName;
  std::string SourceMassLine;
  std::string TimeVaryingMarker;
  std::string ModelKind;             // ground water: the value of the model line, chemical part included
  std::string SurfaceSystemName;
  int SurfaceGraphKind = 0;
  std::string SurfaceSystemModel;
  std::string SurfaceLeftFootnote;
  std::string MaximumConcentrationText;
};

struct MonteCarloVariant {
  double Mean = 0;
  double StandardDeviation = 0;
  double Variance = 0;
  double Minimum = 0;
  double Maximum = 0;
  double GeometricMean = 0;
  double Median = 0;
  int VariantNumber = 0;
};

struct VariantSet {
  std::string Title;
  int Count = 0;
  std::array<MonteCarloVariant, kMaxVariants + 1> Variants;  // slots 1..20
};

struct StatisticsBox {
  double Minimum = 0;
  double Maximum = 0;
  double Mean = 0;
  double Variance = 0;
  double StandardDeviation = 0;
  int TermCount = 0;
};

struct MonteCarloData {
  std::string MonteCarloTypeLine;
  int VariantCount = 0;
  int MonteCarloTermCount = 0;
  int VariantSetCount = 0;
  VariantSet MonteCarloVariantSet;
  Array2<double> MonteCarloValues;         // (variant, term)
  Array2<std::string> VariantLines;        // (variant, line 1..20)
  StatisticsBox StatisticsBoxValues;
  bool ContaminantConcentrationSeen = false;
};

// Graph-window state that the reader and the series routines write or read.
inline constexpr int kGraphBreakthrough = 100;
inline constexpr int kGraphContour = 200;
inline constexpr int kGraphProfile = 300;
inline constexpr int kGraphMonteCarlo = 400;

struct GraphTexts {
  std::string Title;
  std::string LegendTitle;
  std::string XAxisLabel;
  std::string YAxisLabel;
  std::string LeftFootnote;    // lines separated by CR LF
  std::string CenterFootnote;
  std::string RightFootnote;
};

struct AxisAttributes {
  double XStart = 0;
  double XEnd = 0;
  double YStart = 0;
  double YEnd = 0;
  double XMajorInterval = 0;
  double XMinorInterval = 0;
  double YMajorInterval = 0;
  double YMinorInterval = 0;
  // Grid and tick switches (major ticks, their numbers and the axes frame are always drawn).
  bool ShowXMinorGrid = false;
  bool ShowYMinorGrid = false;
  bool ShowXMajorGrid = false;
  bool ShowYMajorGrid = false;
  bool ShowXMinorTicks = false;
  bool ShowYMinorTicks = false;
};

struct BarChartOptions {
  std::uint32_t BarColor = 0;
  int BarFillStyle = 0;        // -2 solid, 0..5 hatch (horizontal, vertical, falling, rising, cross, diagonal cross)
  bool ShowStatistics = false;
  int BarCount = 0;            // 0: the histogram builder takes 10
  bool ShowLine = false;
  bool ShowBars = true;
  bool ShowPercentages = true;
};

// One variant's bars (HistogramTable and RawHistogramTable slots 1..VariantCount).
inline constexpr int kMaxBars = 100;
struct Histogram {
  double Minimum = 0;
  double Maximum = 0;
  std::int32_t BelowRangeCount = 0;
  std::int32_t AboveRangeCount = 0;
  std::array<double, kMaxBars + 2> BarEdges{};   // edges 1..BarCount+1
  std::array<double, kMaxBars + 1> BarValues{};  // bars 1..BarCount
};

// 32-bit RGB colour, red in the low byte.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}

struct CurveAttribute {
  std::uint32_t Colour = 0;
  int Symbol = 0;     // DrawPlotSymbol kind 1..11
  int PenStyle = 0;   // 0 solid, 1 dash, 2 dot
  int PenWidth = 0;   // device units
  std::string LegendText;
};

struct GraphFont {
  std::string Name;
  double Size = 0;     // points
  bool Italic = false;
  int Weight = 0;
  std::string BaseName;
  double BaseSize = 0;
};

// The menu items the reader shows, hides, enables or recaptions.
struct GraphMenus {
  bool PlotTypeVisible = true;            // menuOptions(10), the graph "&Plot Type"
  bool MonteCarloPlotTypeVisible = false; // menuOptions(13), the Monte Carlo "&Plot Type"
  bool VariantEnabled = false;            // menuOptions(15), "&Variant"
  std::string LineItemCaption = "&Line";  // mnuAttrib(3)
  bool LegendItemVisible = true;          // mnuAttrib(4), "Le&gend"
  bool PlotTypeEnabled = true;            // menuOptions(10) enabled (Graph Options may disable it)
};

// The variant chooser "Monte Carlo" (mcoptForm) as the reader fills it.
struct VariantChooser {
  std::vector<std::string> variantLB;  // one item per variant: Str(i), ": ", name
  int SelectedIndex = -1;              // 0-based list index, -1 none
};

enum class MousePointer { Normal, Hourglass };

struct GraphModel {
  int GraphType = 0;
  int CurveCount = 0;
  GraphTexts Texts;
  AxisAttributes Axis;
  BarChartOptions BarOptions;
  std::vector<CurveAttribute> CurveAttributes = std::vector<CurveAttribute>(16);  // slots 0..15
  GraphFont TitleFont, XAxisLabelFont, YAxisLabelFont, AxisNumberFont, LegendFont, FootnoteFont,
      StatisticsFont;
  std::array<std::uint32_t, 16> ColorTable{};           // slots 0..15
  std::array<std::uint32_t, 21> DefaultCurveColors{};   // slots 1..16 used
  double DeviceTwipsPerPixelX = 15;
  double DeviceTwipsPerPixelY = 15;
  GraphMenus Menus;
  std::vector<std::string> MonteList;  // the Monte Carlo statistics list box
  VariantChooser Chooser;
  MousePointer Pointer = MousePointer::Normal;

  // Graph style chosen in Graph Options (100, 200, 300); 0 until chosen.
  int SelectedGraphStyle = 0;
  // Contour choices exchanged between Graph Options and the level dialogs.
  std::array<int, 11> SelectedLevelRows{};
  double ContourLevelInterval = 0;
  double ContourLevelMaximum = 0;
  double ContourLevelMinimum = 0;
  int ContourLevelsAccepted = 0;
  double ContourLevelValue = 0;
  bool ProfileCountSuggested = false;
  // Graph Options' contour type: constant-time contours (else constant-concentration ones).
  bool ContourConstantTime = true;

  // Monte Carlo bar chart: the checked plot type (10, 20, 30, 40, 50) and whether bar values are
  // fractions of the draws (30, 40, 50).
  int MonteCarloPlotType = 10;
  bool ProbabilityPlot = false;
  std::vector<Histogram> HistogramTable;     // slots 0..VariantCount
  std::vector<Histogram> RawHistogramTable;  // counts of the last build

  // Change flags the window tests after a modal dialog returns (true: redraw).
  bool GraphOptionsChanged = false;
  bool AxisAttributesChanged = false;
  bool TitleAttributesChanged = false;
  bool LegendAttributesChanged = false;
  bool FootnotePropertiesChanged = false;
  bool LinePropertiesChanged = false;
  bool BarOptionsChanged = false;
  std::string EditedAxisName;  // "X Axis" or "Y Axis"

  // Template file last opened or saved.
  std::string TemplateFilePath;

  // Layout shared by the painters: margins in inches, plot edges in twips, scales in twips per
  // data unit; the screen's plot top and the right axis edges of the last window and printer
  // drawings (device units) place the printed statistics box.
  double HorizontalMargin = 0.3;
  double VerticalMargin = 0.5;
  double PlotLeft = 0;
  double PlotTop = 0;
  double XScale = 0;
  double YScale = 0;
  double ScreenPlotTop = 0;
  double ScreenAxisRight = 0;
  double PrinterAxisRight = 0;
};

// The user's choices stored by the Graph Options dialog before it calls the extractors or the
// contour engine. Per-curve arrays are sized by the dialog from CurveCount (slot 0 unused).
struct BreakThruPointRecord {
  double X = 1;  // 1-based grid indexes of the observation point
  double Y = 1;
  double Z = 1;
};

struct GraphSelection {
  std::vector<BreakThruPointRecord> BreakThruPoint;
  int ProfileAxis = 1;      // 1 X, 2 Y, 3 Z
  std::vector<int> ProfileXIndex, ProfileYIndex, ProfileZIndex, ProfileTimeIndex;
  std::string ContourAxisH = "X";  // "X" or "Y"
  std::string ContourAxisV = "Y";  // "Y" or "Z"
  int ContourFixedIndex = 1;
  int ContourTimeIndex = 1;
  std::vector<double> ContourLevels;     // slots 1..CurveCount
  std::vector<int> ContourTimeIndexes;   // slots 1..CurveCount
};

struct ContourPoint {
  double X = 0;
  double Y = 0;
};

// Arrays the extractors and the contour engine replace and the painters read.
struct SeriesData {
  Array2<double> BreakthroughCurveValues;  // (curve, time)
  Array2<double> ProfileCurveValues;       // (position, curve)
  Array2<ContourPoint> ContourPoints;      // (curve, point)
  std::vector<int> ContourSegmentCount;    // slot i: one past the last point of curve i
  std::string XAxisQuantity;               // "T", "C", "X", "Y", "Z"; empty before the first series
  std::string YAxisQuantity;
};

struct Charvo1State {
  PlotData Plot;
  MonteCarloData MonteCarlo;
  GraphModel Graph;
  GraphSelection Selection;
  SeriesData Series;
};

}  // namespace charvo1
