// Series builders of the Graph Options dialog, without widgets: the dialog's choices come in as a
// GraphChoice, the results go into the Charvo1State (graph type, curve count, series, texts,
// unset axis values) and the extractors or the contour engine fill the series arrays. Every
// refusal or warning comes back as a message for the caller to show; nothing here shows a box.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphs/core/plot_data.h"

namespace charvo1 {

// Texts of the dialog's boxes.
extern const char* const kInsufficientDataTitle;
extern const char* const kNoContourTitle;  // the box of a contour with no line to draw
extern const char* const kInsufficientDataText;
extern const char* const kDuplicatedDataTitle;
extern const char* const kDuplicatedDataText;
extern const char* const kTooManyCurvesTitle;
extern const char* const kTooManyLevelsText;
extern const char* const kTooManyTimesText;
extern const char* const kCurveCountTitle;
extern const char* const kCurveCountText;

// What the dialog's controls hold when OK is pressed.
struct GraphChoice {
  std::array<bool, 3> StyleSet{};          // Graf_Style_Opt(0..2): breakthrough, normal, contour
  std::array<bool, 3> DirectionSet{};      // NPType(0..2): C(x), C(y), C(z)
  std::array<bool, 3> DirectionEnabled{};
  std::string CountText;                   // BT_Num_TextBox
  int RequestedCurveCount = 0;
  // BT_Grid data cells: Grid[r][c] for data rows r = 1..Rows-1 and data columns c = 1..Cols-1
  // (row 0 and column 0 of the vectors are unused). Cols counts the header column.
  int GridCols = 2;
  std::vector<std::vector<std::string>> Grid = std::vector<std::vector<std::string>>(1);
  std::array<bool, 2> ContourKindSet{};    // concentrationTypeOpt(0) constant time, (1) constant C
  std::array<bool, 3> PlaneSet{};          // CP_Plane_Opt(0..2): X-Y, X-Z, Y-Z
  std::array<std::string, 7> Label{};      // CP_Label(2), (3), (4), (6) captions
  std::vector<std::string> LevelItems;     // CP_C_List items
  std::vector<bool> LevelSelected;
  std::vector<bool> TimeSelected;          // cp_concTime_list selection (row r is time r + 1)
  // The chart-kit program's surface: a constant-time contour choice drawn as a surface, which is
  // drawn whatever levels were chosen (none of them need have a line in the plane).
  bool Surface = false;
  // The warning shown when more than ten levels are picked; a program may word it its own way.
  std::string TooManyLevelsText = kTooManyLevelsText;

  int DataRows() const { return static_cast<int>(Grid.size()) - 1; }
  // Cell text, empty outside the grid.
  std::string Cell(int row, int col) const;
  void SetCell(int row, int col, const std::string& text);
};

// A box to show: prompt, classic style constant, title.
struct BuildMessage {
  std::string Prompt;
  int Style = 0;
  std::string Title;
};

struct BuildResult {
  bool Built = false;   // the series were built; the dialog may close
  bool GridSorted = false;
  std::vector<BuildMessage> Messages;  // in the order they are shown
};

// List text of a coordinate or time: the Str form (leading blank when not negative, "." point,
// at most 15 significant digits).
std::string ListText(double value);

// 1-based index of the first element of v(1..count) that the text reads as (exactly, or through
// its list text); 0 when none does.
int FindListedIndex(const Array1<double>& v, int count, const std::string& text);

// Sets the eight axis range and step values to 0.
void InitializeNewGraph(Charvo1State& state);

// The proposal for the count box: min(number of choosable curves, 10); 0 when no proposal is made
// for the chosen style (style index 0 breakthrough, 1 normal plot).
int SuggestedCurveCount(const PlotData& plot, int styleIndex, const std::array<bool, 3>& directionSet);

// The default contour levels of the Contour Plot style: the interval is a twentieth (a tenth when
// tenths is set) of the rounded data range, the levels run from the rounded minimum in steps of it
// and stop below the maximum. A range that rounds to nothing is split from the raw minimum; data
// of one value offer no level. Writes the level range into the graph model.
std::vector<std::string> DefaultContourLevels(Charvo1State& state, bool tenths);
// The number of levels minimum + k * interval, k = 1, 2, ..., up to maximum: the whole part of
// (maximum - minimum) / interval, a quotient within 1e-9 (relative) of a whole number counting as
// it; 0 when the interval is not positive, a value is not finite, or the count is 0 or above
// kMaxContourLevels.
int RangeContourLevelCount(double minimum, double maximum, double interval);
// The offered levels of a level range: minimum + k x interval for k = 1..RangeContourLevelCount; a
// level within a billionth of the interval of 0 is 0 (not the binary residue of the sum).
std::vector<std::string> RangeContourLevels(double minimum, double maximum, double interval);

// Duplicate and sort tests of the point grid (no-ops for the contour style).
bool FindDuplicateRows(const Charvo1State& state, const GraphChoice& choice);
void SortGridRows(const Charvo1State& state, GraphChoice& choice);

// Runs build on a copy of state and puts the copy in its place only when it builds: a refused
// build, or one that throws, leaves the state as it was.
template <class Build>
BuildResult BuildAside(Charvo1State& state, Build&& build) {
  Charvo1State work = state;
  BuildResult result = build(work);
  if (result.Built) state = std::move(work);
  return result;
}

// The OK action: completeness, duplicates, sort, then the builder of the chosen style (surface-
// water files: BuildSurfaceWaterSeries), built aside: the state changes only when the graph is
// built, and then has GraphOptionsChanged set. The grid of the choice may come back sorted.
BuildResult RunGraphOptionsOk(Charvo1State& state, GraphChoice& choice);

// The lines of the contour shown computed again after its levels or line properties changed; a
// constant-time contour keeps only the levels with a line (KeepLevelsWithALine) and is refused
// with the reason when none is left. Writes into the state it is given: build on a copy.
BuildResult RecomputeContourLines(Charvo1State& state);

// The builders write into the state they are given (RunGraphOptionsOk gives them a copy). Each
// refuses with "Insufficient Data" when a chosen value is not in its vector.
BuildResult GetBreakThruCurvePropertiesAndData(Charvo1State& state, const GraphChoice& choice);
BuildResult GetNormalPlotPropertiesAndData(Charvo1State& state, const GraphChoice& choice);
BuildResult GetContourPlotPropertiesAndData(Charvo1State& state, const GraphChoice& choice);
BuildResult BuildSurfaceWaterSeries(Charvo1State& state, const GraphChoice& choice);

}  // namespace charvo1
