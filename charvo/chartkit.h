// The chart kit of charvo: a 2-D scientific graph (SciGraph, on Qt Charts) and a 3-D surface graph
// (SurfaceGraph, on Qt DataVisualization) driven the way the graph windows drive chart controls:
// properties named as the window sets them, PEreset to clear them, PEvset for whole-graph arrays,
// PEactions to rebuild, export, print and undo a zoom, and events for clicks on the chart's parts.
// The 2-D graph draws each plotting method in Qt Charts series, contours the PEvset grid itself
// (level lines, value labels, colour bands behind the plot area, a legend of the bands) and offers
// the allowed plotting methods in its own right-click menu.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

class QAbstractAxis;
class QChart;
class QColor;
class QChartView;
class QLabel;
class QPainter;
class QMenu;
class Q3DSurface;

namespace charvo {

inline constexpr double kNullData = -9999;

// Property numbers of PEvset.
inline constexpr int kPropXData = 2135;
inline constexpr int kPropYData = 2140;
inline constexpr int kPropZData = 2900;

// PEactions codes.
inline constexpr int kActionRebuild = 0;
inline constexpr int kActionMaximize = 4;
inline constexpr int kActionCustomize = 5;
inline constexpr int kActionExport = 6;
inline constexpr int kActionPrint = 8;
inline constexpr int kActionUndoZoom = 19;

// Plotting methods (PlottingMethod).
inline constexpr int kPlotLine = 0;
inline constexpr int kPlotPoints = 1;
inline constexpr int kPlotStick = 2;
inline constexpr int kPlotPointsBestFitLine = 3;
inline constexpr int kPlotPointsBestFitCurve = 4;
inline constexpr int kPlotPointsPlusSpline = 5;
inline constexpr int kPlotSpline = 6;
inline constexpr int kPlotPointsPlusLine = 8;
inline constexpr int kPlotArea = 9;
inline constexpr int kPlotBar = 10;
inline constexpr int kPlotRibbon = 13;
inline constexpr int kPlotContour = 14;

// Plotting methods of the comparison subsets (PlottingMethodII), numbered apart from the above.
inline constexpr int kCompLine = 0;
inline constexpr int kCompPoints = 1;
inline constexpr int kCompPointsBestFitLine = 2;
inline constexpr int kCompPointsBestFitCurve = 3;
inline constexpr int kCompPointsPlusSpline = 4;
inline constexpr int kCompSpline = 5;
inline constexpr int kCompPointsPlusLine = 6;
inline constexpr int kCompRibbon = 8;

// Number of contour levels the kit draws through the PEvset grid.
inline constexpr int kKitContourLevels = 10;
// The value axis of the surface: its segments, and those added below for a floor contour.
inline constexpr int kValueSegments = 5;
inline constexpr int kFloorSegments = 2;

// One table annotation (legend, legend title, statistics box).
struct TableAnnotation {
  bool Shown = false;
  int Rows = 0;
  int Columns = 0;
  double TextSize = 80;
  std::string Font;
  int Location = 4;
  int AxisLocation = 6;
  int Border = 1;
  std::uint32_t BackColor = 16777215;
  std::vector<double> ColumnWidths;
  std::vector<std::string> Texts;    // row-major, Rows x Columns
  std::vector<int> Types;            // symbol type of a cell, 0 none
  std::vector<std::uint32_t> Colors;
  void Size(int rows, int columns);
  std::string& Text(int r, int c) { return Texts[static_cast<std::size_t>(r * Columns + c)]; }
  int& Type(int r, int c) { return Types[static_cast<std::size_t>(r * Columns + c)]; }
  std::uint32_t& Color(int r, int c) { return Colors[static_cast<std::size_t>(r * Columns + c)]; }
};

// A text placed at a data point (the percentage labels of the bar chart).
struct GraphAnnotation {
  double X = 0;
  double Y = 0;
  std::string Text;
  std::uint32_t Color = 0;
};

// Properties of the 2-D control, with the values PEreset gives them.
struct SciGraphProperties {
  int Subsets = 1;
  int Points = 0;
  std::vector<double> XData, YData;   // element p + s x Points
  double NullDataValueX = kNullData, NullDataValueY = kNullData;
  bool NullDataGaps = true;
  int PlottingMethod = kPlotPointsPlusLine;
  int PlottingMethodII = kPlotLine;
  int ComparisonSubsets = 0;          // the last n subsets drawn with PlottingMethodII
  double BarWidth = 0;
  std::uint32_t BarBorderColor = 0;
  std::string MainTitle, SubTitle, XAxisLabel, YAxisLabel;
  std::array<std::string, 3> MultiBottomTitles;  // "left|centre|right", (0) lowest
  std::vector<std::string> SubsetLabels;
  std::vector<std::uint32_t> SubsetColors;
  std::vector<int> SubsetLineTypes, SubsetPointTypes, SubsetHatch;
  int XAxisScaleControl = 1, YAxisScaleControl = 1;  // 1 linear, 2 log
  int ManualScaleControlX = 0, ManualScaleControlY = 0;  // 0 auto, 1 min, 2 max, 3 both
  double ManualMinX = 0, ManualMaxX = 0, ManualMinY = 0, ManualMaxY = 0;
  // A step set by hand (Manual?AxisTicknLine, step Manual?AxisLine) puts its ticks and grid lines
  // at the axis start plus whole steps, on every chart (a bar chart's class edges, a line chart's
  // start); an automatic step puts them at its own multiples. The step the kit chose is written back.
  bool ManualXAxisTicknLine = false, ManualYAxisTicknLine = false;
  double ManualXAxisLine = 0, ManualXAxisTick = 0, ManualYAxisLine = 0, ManualYAxisTick = 0;
  int ShowTickMarkX = 0, ShowTickMarkY = 0;
  bool XAxisLongTicks = false, YAxisLongTicks = false;
  int GridLineControl = 0;            // 0 both, 1 Y, 2 X, 3 none
  int GridStyle = 0;
  bool GridInFront = false;
  std::uint32_t GraphBackColor = 16777215, GraphForeColor = 0, TextColor = 0, DeskColor = 16777215,
                ShadowColor = 8421504, TABackColor = 16777215, TAForeColor = 0;
  int ViewingStyle = 0, QuickStyle = 0, BorderTypes = 1, DataPrecision = 3, DataShadows = 0;
  bool MarkDataPoints = false;
  std::string MainTitleFont = "Arial", LabelFont = "Arial", SubTitleFont = "Arial";
  bool MainTitleBold = true, MainTitleItalic = false, LabelBold = false, LabelItalic = false,
       SubTitleBold = false, SubTitleItalic = false;
  double FontSizeTitleCntl = 1, FontSizeALCntl = 1, FontSizeMBCntl = 1, FontSizeLegendCntl = 1;
  int AllowZooming = 0;
  int ZoomStyle = 0;                  // stored only: the zoom box looks the same in every style
  bool ScrollingVertZoom = false, ScrollingHorzZoom = false;  // the wheel moves a zoomed chart
  bool CustomGridNumbersX = false, CustomGridNumbersY = false, AutoScaleData = true;
  int AutoMinMaxPadding = 1;          // 0: automatic axis ends at the data, else out to whole steps
  // The kit's contour of the PEvset grid (PlottingMethod kPlotContour).
  bool AllowContourLines = true;      // level lines drawn
  bool AllowContourColors = false;    // bands between the levels filled in colour
  bool ContourStyleLegend = false;    // the chart's legend lists the bands (or levels) and colours
  bool GraphDataLabels = false;       // value labels on the level lines ...
  int ContourLineLabelDensity = 0;    // ... at most this many per level
  // Plotting styles the chart's own menu offers (besides the current one).
  bool AllowLine = true, AllowPoint = true, AllowStick = false, AllowBar = false, AllowArea = true,
       AllowSpline = true, AllowPointsPlusLine = true, AllowPointsPlusSpline = true, AllowBestFitCurve = true,
       AllowBestFitLine = true, AllowRibbon = false;
  // Settings the chart keeps for its customisation and look; they change nothing drawn here.
  bool AllowAxisPage = true, AllowStylePage = true, AllowSubsetsPage = true;
  bool FocalRect = true, BitmapGradientMode = false, PrepareImages = false, CacheBmp = false;
  int ShowXAxis = 0, ShowYAxis = 0, GridInFrontMenu = 0;
  bool SimplePointLegend = false, SimpleLineLegend = false;
  int LegendLocation = 0;             // chart legend: 0 top, 1 bottom, 2 left, 3 right
  int LegendStyle = 0;
  // Whole-graph arrays given by PEvset (contouring by the kit).
  std::vector<float> GridX, GridY, GridZ;
  // Levels the kit contours the grid at; empty: kKitContourLevels of its own over the data range.
  std::vector<double> ContourLevels;
  std::array<TableAnnotation, 2> Tables;
  int WorkingTable = 0;
  std::vector<GraphAnnotation> Annotations;
  bool ShowLegend = false;

  double X(int s, int p) const { return XData[static_cast<std::size_t>(p + s * Points)]; }
  double Y(int s, int p) const { return YData[static_cast<std::size_t>(p + s * Points)]; }
};

// Events of the chart's parts (double click on the title, an axis, the bottom titles, a table or
// the graph area).
enum class ChartEvent { MainTitle, MultiBottomTitle, XAxis, YAxis, TableAnnotation, GraphHotSpot, CustomizeDlg };

class SciGraph : public QWidget {
  Q_OBJECT

 public:
  explicit SciGraph(QWidget* parent = nullptr);
  ~SciGraph() override;

  SciGraphProperties P;
  TableAnnotation& Table() { return P.Tables[static_cast<std::size_t>(P.WorkingTable)]; }
  void PEreset();
  // Sizes XData/YData for Subsets x Points and sets one point.
  void SetData(int s, int p, double x, double y);
  void PEvset(int property, const float* values, int count);
  // 0 rebuilds the image; 6 exports (asks for a file); 8 prints; 19 undoes a zoom; 4 and 5 rebuild.
  void PEactions(int action);

  // The axis-number text (the CustomGridNumbers event).
  std::function<std::string(double)> CustomGridNumbers;
  std::function<void(ChartEvent)> OnEvent;

  // The image as it is shown, and written to a file by its extension (PNG, JPG, BMP).
  QImage RenderImage(const QSize& size = {}) const;
  bool ExportImage(const std::string& path) const;
  // The graph as drawn, on painter in this widget's coordinates (printing, the maximised view).
  void DrawGraph(QPainter& painter) const;
  QChart* Chart() const;
  // Number of drawn series of the last rebuild.
  int SeriesCount() const;
  // The plotting methods the chart's menu offers now, in menu order (the current one included
  // when it is a line-chart style), and the menu itself (right click on the chart): choosing an
  // entry redraws the chart in that style.
  std::vector<int> MenuPlottingMethods() const;
  QMenu* PlottingMenu(QWidget* parent);
  // The levels of the last kit contour, lowest first.
  const std::vector<double>& KitContourLevels() const { return levels_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Parts;
  QChart* NewChart();
  void AddKitContour(Parts& parts);
  void AddSubsets(Parts& parts);
  void AddBarSubset(Parts& parts, int s, const QColor& colour);
  void AddAnnotations(Parts& parts) const;
  std::pair<QAbstractAxis*, QAbstractAxis*> AddAxes(QChart* chart, Parts& parts);
  void AttachSeries(QChart* chart, const Parts& parts, QAbstractAxis* ax, QAbstractAxis* ay);
  void FillTablesAndFootnotes();
  void Rebuild();
  QChartView* view_ = nullptr;
  QLabel* beside_ = nullptr;
  QLabel* bottom_ = nullptr;
  QLabel* tables_ = nullptr;
  std::vector<double> levels_;
};

// Properties of the 3-D control. Its vertical axis is Y, its depth axis Z.
struct SurfaceGraphProperties {
  int Subsets = 0;
  int Points = 0;
  std::vector<float> XData, YData, ZData;   // element p + s x Points, by PEvset
  double ManualMinX = 0, ManualMaxX = 0, ManualMinY = 0, ManualMaxY = 0, ManualMinZ = 0, ManualMaxZ = 0;
  int ManualScaleControlX = 0, ManualScaleControlY = 0, ManualScaleControlZ = 0;
  std::string MainTitle, SubTitle, XAxisLabel, YAxisLabel, ZAxisLabel;
  std::array<std::string, 3> MultiBottomTitles;
  int GridLineControl = 0, GridStyle = 0;
  double DegreeOfRotation = 0;
  int ShowContour = 0;
  int PlottingMethod = 0;
  std::uint32_t GraphBackColor = 16777215, GraphForeColor = 0, TextColor = 0, DeskColor = 16777215;
  std::string MainTitleFont = "Arial", LabelFont = "Arial", SubTitleFont = "Arial";
  bool MainTitleBold = true, MainTitleItalic = false, LabelBold = false, LabelItalic = false,
       SubTitleBold = false, SubTitleItalic = false;
  double FontSizeTitleCntl = 1, FontSizeALCntl = 1, FontSizeMBCntl = 1;
  bool ManualXAxisTicknLine = false, ManualYAxisTicknLine = false, ManualZAxisTicknLine = false;
  double ManualXAxisLine = 0, ManualYAxisLine = 0, ManualZAxisLine = 0;
  double ManualXAxisTick = 0, ManualYAxisTick = 0, ManualZAxisTick = 0;
};

class SurfaceGraph : public QWidget {
  Q_OBJECT

 public:
  explicit SurfaceGraph(QWidget* parent = nullptr);
  ~SurfaceGraph() override;

  SurfaceGraphProperties P;
  void PEreset();
  void PEvset(int property, const float* values, int count);
  void PEactions(int action);
  std::function<std::string(double)> CustomGridNumbers;
  std::function<void(ChartEvent)> OnEvent;

  // Rows (subsets) and columns (points) of the surface given to the 3-D view at the last rebuild.
  int SurfaceRows() const { return rows_; }
  int SurfaceColumns() const { return columns_; }
  // False where no OpenGL context can be made (the offscreen test platform): the data are kept,
  // nothing is rendered.
  static bool RenderingAvailable();
  // The picture of the chart with its titles, at size (default: the control's) and, for a printer
  // page, its dpi (0: the screen's).
  QImage RenderImage(const QSize& size = {}, int dpi = 0) const;
  bool ExportImage(const std::string& path) const;

  // The contour on the floor of the chart (ShowContour 2): for each of kKitContourLevels levels
  // spaced evenly between the lowest and highest value, its segments in the plane of the first
  // (x) and second (z) axes. They are drawn at FloorHeight(), the bottom of the value axis, which
  // then reaches kFloorSegments segments below the values' range.
  struct FloorLevel {
    double Level = 0;
    std::vector<std::array<QPointF, 2>> Segments;
  };
  const std::vector<FloorLevel>& FloorContour() const { return floor_; }
  double FloorHeight() const { return floorHeight_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();
  void BuildFloorContour();
  void AddFloorSeries();
  std::vector<FloorLevel> floor_;
  double floorHeight_ = 0, valueBottom_ = 0, valueTop_ = 0;
  Q3DSurface* graph_ = nullptr;
  QWidget* container_ = nullptr;
  QLabel* titles_ = nullptr;
  QLabel* bottom_ = nullptr;
  int rows_ = 0;
  int columns_ = 0;
};

// Pictures printed of the 3-D view are made at most at kPrintPictureDpi and with at most
// kPrintPicturePixels pixels, and scaled to the page, so that their memory stays bounded at any
// printer resolution and paper size; above kMultisampledPixels pixels the view is rendered without
// multisampling.
inline constexpr int kPrintPictureDpi = 300;
inline constexpr double kPrintPicturePixels = 2.4e6;
inline constexpr long long kMultisampledPixels = 1'500'000;

// The print dialog, then the page: render(size in pixels, dpi) makes the picture of the printable
// page at no more than kPrintPictureDpi, drawn scaled to the page. A null picture, or a printer that
// cannot be opened, is reported as a "what" that could not be printed, and no page is printed.
// Cancel prints nothing.
void PrintPicture(const std::string& what, const std::function<QImage(const QSize&, int)>& render);

// Export to a file chosen in the file dialog (PNG, JPEG, BMP); false when cancelled or not written
// (a file that cannot be written is reported by name).
bool ExportWithDialog(const std::function<bool(const std::string&)>& write);

}  // namespace charvo
