// Program-wide state of charvo: the plot data and series shared with charvo1 (its reader, builders
// and histograms work on them), the record of every chart setting (ChartAttributes), the subset
// tables and the size conversions of the chart settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "charvo/new_contour.h"
#include "graphs/core/plot_data.h"

namespace charvo {

inline constexpr int kGraphSurface = 500;
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// Every chart setting the user can change, in template order. Colours are RGB, red in the low byte.
struct ChartAttributes {
  std::int16_t BorderTypes = 1;
  std::int16_t ViewingStyle = 0;
  std::int16_t DataPrecision = 3;
  std::int16_t DataShadows = 0;
  std::int16_t MarkDataPoints = 0;
  std::uint32_t TextColor = 0;
  std::uint32_t DeskColor = 16777215;
  std::uint32_t ShadowColor = charvo1::Rgb(128, 128, 128);
  std::uint32_t GraphForeColor = 0;
  std::uint32_t GraphBackColor = 16777215;
  std::uint32_t TAForeColor = 0;
  std::uint32_t TABackColor = 16777215;
  std::int16_t BitmapGradientMode = -1;
  std::int16_t QuickStyle = 0;
  std::int16_t FixedFonts = -1;
  std::int16_t FontSize = 1;
  std::string MainTitleFont = "Times New Roman";
  std::int16_t MainTitleBold = -1;
  std::int16_t MainTitleItalic = 0;
  double FontSizeTitleCntl = 1.2;
  std::string LabelFont = "Arial";
  std::int16_t LabelBold = 0;
  std::int16_t LabelItalic = 0;
  double FontSizeALCntl = 0.9;
  std::string SubTitleFont = "Times New Roman";
  std::int16_t SubTitleBold = 0;
  std::int16_t SubTitleItalic = 0;
  double FontSizeMBCntl = 0.5;
  std::string TableFont = "Times New Roman";
  std::int16_t TableItalic = 0;
  std::int16_t TableBold = 0;
  double TableTextSize = 80;
  std::int16_t StatisticsBorder = 1;
  double FontSizeLegendCntl = 0.8;
  std::int16_t GridInFront = 0;
  std::int16_t GridLineControl = 0;
  std::int16_t GridStyle = 2;
  std::int16_t SurfaceGridStyle = 0;
  std::int16_t XAxisScaleControl = 1;
  std::int16_t ManualScaleControlX = 3;
  std::int16_t YAxisScaleControl = 1;
  std::int16_t ManualScaleControlY = 0;
  std::int16_t SurfaceZScaleControl = 1;
  std::int16_t SurfaceManualScaleZ = 0;
  std::int16_t ManualScaleControlYBar = 3;
  std::int16_t ManualScaleControlYContour = 3;
  std::int16_t SurfaceManualScaleX = 0;
  std::int16_t SurfaceManualScaleY = 0;
  std::int16_t GridLineControlBar = 1;
  std::int16_t BarPlottingMethod = 10;
  std::int16_t LinePlottingMethod = 0;
  std::uint32_t BarBorderColor = 0;
  std::uint32_t BarColor = 255;
  std::int16_t BarHatch = 3;
  std::uint32_t LineColor = 16711680;
  std::int16_t LineType = 5;
  std::int16_t BarCount = 10;
  std::int16_t ShowLine = 0;
  std::int16_t ShowBars = -1;
  std::int16_t ShowStatistics = 0;
  std::int16_t ShowPercentages = -1;
  std::string StatisticsTitle = "Monte Carlo Statistics";
  std::int16_t StatisticsLocation = 15;
  std::int16_t AllowZooming = 0;
  std::int16_t ManualXTicks = 0;
  double XAxisLineStep = 0;
  std::int16_t XMinorTicks = 4;
  std::int16_t ShowTickMarkX = 0;
  std::int16_t XAxisLongTicks = 0;
  std::int16_t ManualYTicks = 0;
  double YAxisLineStep = 0;
  std::int16_t YMinorTicks = 4;
  std::int16_t ShowTickMarkY = 0;
  std::int16_t YAxisLongTicks = 0;
  std::int16_t ManualZTicks = 0;
  double ZAxisLineStep = 0;
  std::int16_t ZMinorTicks = 4;
  std::int16_t ShowTickMarkZ = 0;
  std::int16_t ZAxisLongTicks = 0;
};

// The ten subset styles (index 0..9): colour, line type and point type of subset i.
struct SubsetTables {
  std::array<std::uint32_t, 10> Colors{};
  std::array<int, 10> LineTypes{};
  std::array<int, 10> PointTypes{};
};
SubsetTables InitSubsetTables();

// The whole program state of charvo.
struct CharvoState {
  charvo1::Charvo1State Base;       // plot data, Monte Carlo data, graph model, selection, series
  ChartAttributes Chart;
  SubsetTables Subsets = InitSubsetTables();
  // Texts and ranges charvo adds to the graph model (Subtitle is Base.Graph.Texts.LeftFootnote).
  std::string ZAxisLabel;
  double ZStart = 0;
  double ZEnd = 0;
  // Ground-water files of one chemical of a chain: "Chemical " and its name (see ChemicalLabelOf).
  std::string ChemicalLabel;
  // Ground-water file of the unsaturated-zone model: its one coordinate is the depth Z.
  bool UnsaturatedModel = false;
  // Chosen in Graph Options with the surface style: the graph is the surface plot of the contour
  // selection.
  bool SurfaceChosen = false;
  // Contours of the graph: constant time (several levels) or constant concentration (several
  // times), and what the contour engine left for the drawing.
  int ContourMode = kContourConstantTime;
  ContourTables Contours;
  std::string CurrentTemplatePath;
  bool FootnotesExpanded = false;
};

// Size factors of the chart fonts and points.
double FontPointsToScale(int points);
int FontScaleToPoints(double factor);
int TableTextSizeToPoints(double size);
double PointsToTableTextSize(int points);

}  // namespace charvo
