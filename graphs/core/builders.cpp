#include "graphs/core/builders.h"

#include <algorithm>
#include <cmath>

#include "graphs/core/graph_utils.h"
#include "graphs/core/series.h"
#include "base/basic.h"
#include "base/message.h"

namespace charvo1 {

const char* const kNoContourTitle = "No Contour";
const char* const kInsufficientDataTitle = "Insufficient Data";
const char* const kInsufficientDataText = "All data has not been supplied.  Please fill in the missing data.";
const char* const kDuplicatedDataTitle = "Duplicated Data";
const char* const kDuplicatedDataText =
    "Some values you selected are duplicated. Please select \rthe non-duplicated values.\r";
const char* const kTooManyCurvesTitle = "Too many curves";
const char* const kTooManyLevelsText =
    "Charvo could only plot concentration contours for a maximum of 10 concentration values.";
const char* const kTooManyTimesText =
    "Charvo could only plot concentration contours for a maximum of 10 instants of time.\r\r"
    " Please select at most 10 time values.";
const char* const kCurveCountTitle = "Warning";
const char* const kCurveCountText =
    "The Maximum Number of Curves Allowed is 10.\r\rPlease select proper number of curves to be drawn.";

namespace {

using frame::Contains;
using frame::CRLF;
using frame::Trim;

constexpr int kMaxCurves = 10;
constexpr int kMaxLevels = kMaxContourLevels;
const char* const kSuperscriptThree = "\xC2\xB3";  // character 179 of Windows-1252

std::string Fgn(double v) { return charvo1::FormatGraphNumber(v); }

BuildMessage Exclamation(const std::string& prompt, const std::string& title) {
  return BuildMessage{prompt, frame::vbOKOnly + frame::vbExclamation, title};
}

BuildResult Refused(BuildResult result = {}) {
  result.Built = false;
  result.Messages.push_back(Exclamation(kInsufficientDataText, kInsufficientDataTitle));
  return result;
}

BuildResult Built(BuildResult result = {}) {
  result.Built = true;
  return result;
}

// A constant-time contour with no line left: its reason, and the dialog stays open.
BuildResult NothingToDraw(const Charvo1State& s, int chosen, BuildResult result) {
  result.Built = false;
  result.Messages.push_back(Exclamation(NoContourLineReason(s, chosen), kNoContourTitle));
  return result;
}

// The subtitle up to and including its first line feed; empty when it has none.
std::string Head(const std::string& subtitle) {
  const size_t lf = subtitle.find('\n');
  return lf == std::string::npos ? std::string() : subtitle.substr(0, lf + 1);
}

// A header text as its fixed-length field holds it: cut or padded with blanks to length
// characters (UTF-8 in memory).
std::string Padded(const std::string& text, size_t length) {
  std::string s;
  size_t chars = 0;
  for (char ch : text) {
    const bool continuation = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
    if (!continuation && chars == length) break;
    if (!continuation) ++chars;
    s += ch;
  }
  return s + std::string(length - chars, ' ');
}

bool IsGaussian(const Charvo1State& s) { return Contains(s.Plot.ModelFamily, "Gaussian"); }
bool IsSteadyGaussian(const Charvo1State& s) {
  return IsGaussian(s) && !Contains(s.Graph.Texts.LeftFootnote, "Puff");
}
bool IsTimeVarying(const Charvo1State& s) { return s.Plot.TimeVaryingMarker == "Time Varying"; }
bool IsSurfaceWater(const Charvo1State& s) { return Contains(s.Plot.ModelFamily, "Surface Water"); }

bool VectorUsable(const Array1<double>& v, int count) { return count >= 1 && count <= v.Count(); }

bool AnyStyle(const GraphChoice& c) { return c.StyleSet[0] || c.StyleSet[1] || c.StyleSet[2]; }

std::string CmaxText(const PlotData& p) {
  return charvo1::FormatGraphNumber(std::string_view(p.MaximumConcentrationText)) + " mg/m" + kSuperscriptThree;
}

struct Units {
  std::string L, T, C;
};
Units UnitsOf(const PlotData& p) { return Units{Trim(p.LengthUnit), Trim(p.TimeUnit), Trim(p.ConcentrationUnit)}; }

// Columns that the duplicate test and the sort compare.
std::vector<int> ComparedColumns(const Charvo1State& s, const GraphChoice& c) {
  switch (s.Plot.DataDimension) {
    case 1: return {1};
    case 2: return {1, 2};
    case 3:
      if (IsGaussian(s) && c.StyleSet[1] && !Contains(s.Graph.Texts.LeftFootnote, "Puff")) return {1, 2};
      return {1, 2, 3};
    default: return {};
  }
}

// The level or time rows picked in a multi-selection list, at most ten; a further pick adds the
// warning.
std::vector<int> TakeSelectedRows(const std::vector<bool>& selected, const std::string& warning, BuildResult& r) {
  std::vector<int> rows;
  for (size_t row = 0; row < selected.size(); ++row) {
    if (!selected[row]) continue;
    if (static_cast<int>(rows.size()) == kMaxCurves) {
      r.Messages.push_back(Exclamation(warning, kTooManyCurvesTitle));
      break;
    }
    rows.push_back(static_cast<int>(row));
  }
  return rows;
}

// The unset ends of a breakthrough graph from the times and the largest concentration, and the
// unset intervals: five major steps, five minor ones a step.
void SetBreakthroughRanges(AxisAttributes& a, const PlotData& p) {
  if (a.XStart == 0) a.XStart = p.TimeValues(1);
  if (a.XEnd == 0) a.XEnd = p.TimeValues(p.TimeTermCount);
  if (a.YEnd == 0) a.YEnd = p.MaxConcentration;
  WidenEmptyRange(a.XStart, a.XEnd);
  WidenEmptyRange(a.YStart, a.YEnd);
  if (a.YMajorInterval == 0) a.YMajorInterval = (a.YEnd - a.YStart) / 5;
  if (a.YMinorInterval == 0) a.YMinorInterval = a.YMajorInterval / 5;
  if (a.XMajorInterval == 0) a.XMajorInterval = (a.XEnd - a.XStart) / 5;
  if (a.XMinorInterval == 0) a.XMinorInterval = a.XMajorInterval / 5;
}

void ResetContourArrays(GraphSelection& sel, int curves) {
  sel.ContourLevels.assign(static_cast<size_t>(std::max(16, curves + 1)), 0.0);
  sel.ContourTimeIndexes.assign(static_cast<size_t>(std::max(11, curves + 1)), 0);
}

}  // namespace

std::string GraphChoice::Cell(int row, int col) const {
  if (row < 1 || row >= static_cast<int>(Grid.size())) return {};
  const std::vector<std::string>& r = Grid[static_cast<size_t>(row)];
  if (col < 1 || col >= static_cast<int>(r.size())) return {};
  return r[static_cast<size_t>(col)];
}

void GraphChoice::SetCell(int row, int col, const std::string& text) {
  if (row < 1 || col < 1) return;
  if (static_cast<int>(Grid.size()) <= row) Grid.resize(static_cast<size_t>(row) + 1);
  std::vector<std::string>& r = Grid[static_cast<size_t>(row)];
  if (static_cast<int>(r.size()) <= col) r.resize(static_cast<size_t>(col) + 1);
  r[static_cast<size_t>(col)] = text;
}

std::string ListText(double value) { return frame::Str(value); }

int FindListedIndex(const Array1<double>& v, int count, const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return 0;
  const double x = frame::Val(t);
  const int n = std::min(count, v.Count());
  for (int k = 1; k <= n; ++k)
    if (v(k) == x) return k;
  for (int k = 1; k <= n; ++k)
    if (frame::Val(ListText(v(k))) == x) return k;
  return 0;
}

void InitializeNewGraph(Charvo1State& s) {
  AxisAttributes& a = s.Graph.Axis;
  a.XStart = a.XEnd = a.YStart = a.YEnd = 0;
  a.XMinorInterval = a.YMinorInterval = a.XMajorInterval = a.YMajorInterval = 0;
}

int SuggestedCurveCount(const PlotData& p, int styleIndex, const std::array<bool, 3>& np) {
  const long long X = p.XTermCount, Y = p.YTermCount, Z = p.ZTermCount, T = p.TimeTermCount;
  long long n = 0;
  if (styleIndex == 0) {
    n = p.DataDimension == 2 ? X * Y : p.DataDimension == 3 ? X * Y * Z : X;
  } else if (styleIndex == 1) {
    if (p.DataDimension == 2) n = T * (np[1] ? X : Y);
    else if (p.DataDimension == 3) n = T * (np[1] ? Z * X : np[2] ? Y * X : Z * Y);
    else n = T;
  } else {
    return 0;
  }
  return static_cast<int>(std::clamp(n, 0LL, static_cast<long long>(kMaxCurves)));
}

std::vector<std::string> DefaultContourLevels(Charvo1State& s, bool tenths) {
  PlotData& p = s.Plot;
  GraphModel& m = s.Graph;
  if (p.MinConcentration < 0 || p.MaxConcentration < 0) p.MinConcentration = 0;
  const double parts = tenths ? 10 : 20;
  double base = NiceNumber(p.MinConcentration);
  double interval = (NiceNumber(p.MaxConcentration) - base) / parts;
  if (!(interval > 0)) {
    // The rounded range is empty (e.g. 0.21 .. 0.24 both round to 0.2): split the raw range.
    base = p.MinConcentration;
    interval = (p.MaxConcentration - p.MinConcentration) / parts;
  }
  m.ContourLevelInterval = interval;
  m.ContourLevelMaximum = p.MaxConcentration;
  m.ContourLevelMinimum = p.MinConcentration;
  std::vector<std::string> levels;
  if (!(interval > 0)) return levels;
  for (int l = 1; l <= kMaxLevels; ++l) {
    const double v = base + l * interval;
    if (!(v < p.MaxConcentration)) break;
    levels.push_back(Fgn(v));
  }
  return levels;
}

int RangeContourLevelCount(double minimum, double maximum, double interval) {
  if (!(interval > 0) || !std::isfinite(minimum) || !std::isfinite(maximum)) return 0;
  const double q = (maximum - minimum) / interval;
  if (!std::isfinite(q)) return 0;
  // The quotient of the decimals as typed: one a hair below a whole number in binary counts as it.
  const double whole = std::round(q);
  const double n = std::fabs(q - whole) <= 1e-9 * std::max(1.0, std::fabs(q)) ? whole : std::floor(q);
  return n >= 1 && n <= kMaxLevels ? static_cast<int>(n) : 0;
}

std::vector<std::string> RangeContourLevels(double minimum, double maximum, double interval) {
  std::vector<std::string> levels;
  const int n = RangeContourLevelCount(minimum, maximum, interval);
  for (int i = 1; i <= n; ++i) {
    const double level = minimum + i * interval;
    levels.push_back(Fgn(std::fabs(level) <= 1e-9 * interval ? 0.0 : level));
  }
  return levels;
}

bool FindDuplicateRows(const Charvo1State& s, const GraphChoice& c) {
  if (s.Graph.SelectedGraphStyle == kGraphContour || c.DataRows() < 2) return false;
  const std::vector<int> cols = ComparedColumns(s, c);
  if (cols.empty()) return false;
  for (int i = 1; i <= c.DataRows(); ++i) {
    for (int j = i + 1; j <= c.DataRows(); ++j) {
      bool same = true;
      for (int col : cols) same = same && Trim(c.Cell(i, col)) == Trim(c.Cell(j, col));
      if (same) return true;
    }
  }
  return false;
}

void SortGridRows(const Charvo1State& s, GraphChoice& c) {
  if (s.Graph.SelectedGraphStyle == kGraphContour) return;
  const std::vector<int> cols = ComparedColumns(s, c);
  const int n = c.DataRows();
  if (cols.empty() || n < 1) return;
  std::vector<std::vector<double>> t(static_cast<size_t>(n) + 1, std::vector<double>(cols.size()));
  for (int r = 1; r <= n; ++r)
    for (size_t k = 0; k < cols.size(); ++k) t[static_cast<size_t>(r)][k] = frame::Val(Trim(c.Cell(r, cols[k])));
  // Selection passes: by column 1, then column 2 among rows equal in column 1, then column 3.
  for (size_t pass = 0; pass < cols.size(); ++pass) {
    for (int i = 1; i < n; ++i) {
      int best = i;
      for (int j = i + 1; j <= n; ++j) {
        bool sameBefore = true;
        for (size_t k = 0; k < pass; ++k) sameBefore = sameBefore && t[static_cast<size_t>(j)][k] == t[static_cast<size_t>(i)][k];
        if (sameBefore && t[static_cast<size_t>(j)][pass] < t[static_cast<size_t>(best)][pass]) best = j;
      }
      if (best != i) std::swap(t[static_cast<size_t>(i)], t[static_cast<size_t>(best)]);
    }
  }
  for (int r = 1; r <= n; ++r)
    for (size_t k = 0; k < cols.size(); ++k) c.SetCell(r, cols[k], ListText(t[static_cast<size_t>(r)][k]));
}

namespace {

BuildResult GraphOptionsOk(Charvo1State& s, GraphChoice& c) {
  if (IsSurfaceWater(s)) return BuildSurfaceWaterSeries(s, c);
  s.Graph.GraphOptionsChanged = true;
  if (!AnyStyle(c)) return Refused();
  const int dim = s.Plot.DataDimension;
  if (c.StyleSet[0] || c.StyleSet[1]) {
    // A count of 0 leaves nothing to draw: refused like an empty box.
    if (Trim(c.CountText).empty() || c.RequestedCurveCount < 1) return Refused();
    const int lastCol = dim == 1 ? 1 : dim == 2 ? 2 : dim == 3 ? c.GridCols - 1 : 0;
    for (int r = 1; r <= c.RequestedCurveCount; ++r)
      for (int col = 1; col <= lastCol; ++col)
        if (Trim(c.Cell(r, col)).empty()) return Refused();
  }
  if (c.StyleSet[2]) {
    auto blank = [&](int label) { return Trim(c.Label[static_cast<size_t>(label)]).empty(); };
    const bool constantTime = c.ContourKindSet[0];
    if (dim == 3) {
      if (constantTime) {
        if (blank(2) || (Trim(s.Plot.ModelFamily) == "Ground Water" && blank(3))) return Refused();
      } else if (blank(4) || blank(6)) {
        return Refused();
      }
    } else if (dim == 2) {
      if (blank(constantTime ? 3 : 6)) return Refused();
    }
  }
  if (FindDuplicateRows(s, c)) {
    BuildResult r;
    r.Messages.push_back(Exclamation(kDuplicatedDataText, kDuplicatedDataTitle));
    return r;
  }
  SortGridRows(s, c);
  BuildResult r;
  switch (s.Graph.SelectedGraphStyle) {
    case kGraphBreakthrough: r = GetBreakThruCurvePropertiesAndData(s, c); break;
    case kGraphProfile: r = GetNormalPlotPropertiesAndData(s, c); break;
    default: r = GetContourPlotPropertiesAndData(s, c); break;
  }
  r.GridSorted = s.Graph.SelectedGraphStyle != kGraphContour;
  return r;
}

}  // namespace

BuildResult RunGraphOptionsOk(Charvo1State& s, GraphChoice& c) {
  return BuildAside(s, [&c](Charvo1State& work) { return GraphOptionsOk(work, c); });
}

BuildResult RecomputeContourLines(Charvo1State& s) {
  if (!s.Graph.ContourConstantTime) {
    ComputeConstantConcentrationContours(s);
    return Built();
  }
  const int chosen = s.Graph.CurveCount;
  if (KeepLevelsWithALine(s) == 0) return NothingToDraw(s, chosen, {});
  return Built();
}

BuildResult GetBreakThruCurvePropertiesAndData(Charvo1State& s, const GraphChoice& c) {
  const PlotData& p = s.Plot;
  const int n = c.RequestedCurveCount;
  const int dim = p.DataDimension;
  if (n < 1 || n > kMaxCurves) return Refused();
  std::vector<BreakThruPointRecord> points(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const int X = FindListedIndex(p.XCoordinates, p.XTermCount, c.Cell(i, 1));
    const int Y = dim >= 2 ? FindListedIndex(p.YCoordinates, p.YTermCount, c.Cell(i, 2)) : 1;
    const int Z = dim == 3 ? FindListedIndex(p.ZCoordinates, p.ZTermCount, c.Cell(i, 3)) : 1;
    if (X < 1 || Y < 1 || Z < 1 || Z > p.ZCoordinates.Count() || Y > p.YCoordinates.Count()) return Refused();
    points[static_cast<size_t>(i)] = BreakThruPointRecord{double(X), double(Y), double(Z)};
  }
  if (p.TimeTermCount < 1) return Refused();

  GraphModel& g = s.Graph;
  GraphTexts& t = g.Texts;
  const Units u = UnitsOf(p);
  const std::string lu = frame::LCase(u.L);
  s.Selection.BreakThruPoint = points;
  for (int i = 1; i <= n; ++i) {
    const BreakThruPointRecord& pt = points[static_cast<size_t>(i)];
    const std::string x = Fgn(p.XCoordinates(int(pt.X)));
    std::string& legend = g.CurveAttributes[static_cast<size_t>(i)].LegendText;
    if (dim == 2) legend = "(" + x + ", " + Fgn(p.YCoordinates(int(pt.Y))) + ")";
    else if (dim == 3)
      legend = "(" + x + ", " + Fgn(p.YCoordinates(int(pt.Y))) + ", " + Fgn(p.ZCoordinates(int(pt.Z))) + ")";
    else legend = x;
  }
  if (dim == 2) t.LegendTitle = "X and Y Coordinates (X, Y)  (" + lu + ")";
  else if (dim == 3) t.LegendTitle = "X, Y and Z Coordinates (X, Y, Z)  (" + lu + ")";
  else t.LegendTitle = "X Coordinate (" + lu + ")";

  g.GraphType = kGraphBreakthrough;
  g.CurveCount = n;

  SetBreakthroughRanges(g.Axis, p);

  t.XAxisLabel = "Time (" + u.T + ")";
  const std::string co = Fgn(p.InitialConcentration);
  if (IsGaussian(s)) {
    t.YAxisLabel = "Normalized Concentration (C/Cmax)";
    t.LeftFootnote = Head(t.LeftFootnote) + "Cmax = " + CmaxText(p);
  } else if (IsTimeVarying(s)) {
    t.YAxisLabel = "Concentration (" + u.C + ")";
    t.LeftFootnote = "Contaminant Source: " + Trim(p.HeaderLines[2]) + ", Dispersion Coeff.: " +
                     Trim(p.HeaderLines[1]) + CRLF + p.SourceMassLine;
  } else if (Contains(p.ModelFamily, "Jury Unsaturated")) {
    t.YAxisLabel = "Normalized Concentration (C/Co)";
    t.LeftFootnote = "Chemical : " + Padded(p.HeaderLines[2], kHeaderLineLength) + CRLF +
                     "Initial Concentration, Co = " + co + " " + Padded(p.ConcentrationUnit, kUnitLength);
  } else {
    t.YAxisLabel = "Normalized Concentration (C/Co)";
    t.LeftFootnote = "Aquifer: " + Trim(p.HeaderLines[1]) + ", Contaminant: " + Trim(p.HeaderLines[2]) + CRLF +
                     "Initial Concentration, Co = " + co + " " + Padded(p.ConcentrationUnit, kUnitLength);
  }
  ExtractBreakthroughCurves(s);
  return Built();
}

namespace {

// The profile axis's vector and count (1 X, 2 Y, 3 Z; anything else X).
const Array1<double>& AxisVector(const PlotData& p, int axis, int& count) {
  if (axis == 2) {
    count = p.YTermCount;
    return p.YCoordinates;
  }
  if (axis == 3) {
    count = p.ZTermCount;
    return p.ZCoordinates;
  }
  count = p.XTermCount;
  return p.XCoordinates;
}

// Fills the unset X range from the profile axis's vector and the unset Y end from the largest
// concentration; a range of no width is widened.
bool DetermineProfileRanges(Charvo1State& s) {
  int count = 0;
  const Array1<double>& v = AxisVector(s.Plot, s.Selection.ProfileAxis, count);
  if (count < 1 || count > v.Count()) return false;
  AxisAttributes& a = s.Graph.Axis;
  if (a.XStart == 0) a.XStart = v(1);
  if (a.XEnd == 0) a.XEnd = v(count);
  if (a.YEnd == 0) a.YEnd = s.Plot.MaxConcentration;
  WidenEmptyRange(a.XStart, a.XEnd);
  WidenEmptyRange(a.YStart, a.YEnd);
  return true;
}

void ResizeProfileLists(GraphSelection& sel, int n) {
  for (std::vector<int>* list : {&sel.ProfileXIndex, &sel.ProfileYIndex, &sel.ProfileZIndex, &sel.ProfileTimeIndex})
    list->assign(static_cast<size_t>(n) + 1, 1);
}

}  // namespace

namespace {

// The profile axis (1 X, 2 Y, 3 Z): the first enabled direction chosen; X on a 1-D file and in
// place of Z on a 2-D file.
int ChosenProfileAxis(const GraphChoice& c, int dim) {
  int axis = 1;
  for (int k = 0; k < 3; ++k)
    if (c.DirectionEnabled[static_cast<size_t>(k)] && c.DirectionSet[static_cast<size_t>(k)]) {
      axis = k + 1;
      break;
    }
  if (dim == 1) axis = 1;
  if (dim == 2 && axis == 3) axis = 1;
  return axis;
}

// The X, Y, Z and time index of each profile curve (element 0 unused).
struct ProfileIndexes {
  std::vector<int> x, y, z, t;
};

// The grid's columns give, in order, the fixed coordinates and the time of each curve; false when
// a cell names no listed value.
bool ResolveProfileIndexes(const PlotData& p, const GraphChoice& c, int n, int axis, bool steadyGaussian,
                           ProfileIndexes& ix) {
  for (std::vector<int>* list : {&ix.x, &ix.y, &ix.z, &ix.t}) list->assign(static_cast<size_t>(n) + 1, 1);
  struct Column {
    const Array1<double>* v;
    int count;
    std::vector<int>* out;
  };
  const Column X{&p.XCoordinates, p.XTermCount, &ix.x}, Y{&p.YCoordinates, p.YTermCount, &ix.y},
      Z{&p.ZCoordinates, p.ZTermCount, &ix.z}, T{&p.TimeValues, p.TimeTermCount, &ix.t};
  const int dim = p.DataDimension;
  Column cols[3] = {T, T, T};
  size_t used = 3;
  if (dim == 1) used = 1;
  else if (dim == 2) cols[0] = axis == 2 ? X : Y, used = 2;
  else if (axis == 1) cols[0] = Y, cols[1] = Z;
  else if (axis == 2) cols[0] = X, cols[1] = Z;
  else cols[0] = X, cols[1] = Y;
  if (steadyGaussian) --used;
  for (int i = 1; i <= n; ++i) {
    for (size_t k = 0; k < used; ++k) {
      const int index = FindListedIndex(*cols[k].v, cols[k].count, c.Cell(i, static_cast<int>(k) + 1));
      if (index < 1) return false;
      (*cols[k].out)[static_cast<size_t>(i)] = index;
    }
  }
  return true;
}

// Each curve's legend: its fixed coordinates and (unless steady) its time.
void SetProfileLegends(Charvo1State& s, int axis) {
  const PlotData& p = s.Plot;
  const GraphSelection& sel = s.Selection;
  const int dim = p.DataDimension;
  for (int i = 1; i <= s.Graph.CurveCount; ++i) {
    const auto k = static_cast<size_t>(i);
    const std::string x = Fgn(p.XCoordinates(sel.ProfileXIndex[k])), tt = Fgn(p.TimeValues(sel.ProfileTimeIndex[k]));
    const std::string y = dim >= 2 ? Fgn(p.YCoordinates(sel.ProfileYIndex[k])) : std::string();
    const std::string z = dim == 3 ? Fgn(p.ZCoordinates(sel.ProfileZIndex[k])) : std::string();
    std::string& legend = s.Graph.CurveAttributes[k].LegendText;
    if (dim == 1) legend = tt;
    else if (dim == 2) legend = "(" + (axis == 2 ? x : y) + ", " + tt + ")";
    else {
      const std::string pair = axis == 1 ? y + ", " + z : axis == 2 ? x + ", " + z : x + ", " + y;
      legend = "(" + pair + (IsSteadyGaussian(s) ? std::string() : ", " + tt) + ")";
    }
  }
}

// The X axis label and the legend title of a profile along axis.
void SetProfileAxisTexts(Charvo1State& s, int axis) {
  GraphTexts& t = s.Graph.Texts;
  const Units u = UnitsOf(s.Plot);
  const int dim = s.Plot.DataDimension;
  const std::string along = axis == 2 ? "Y" : axis == 3 ? "Z" : "X";
  t.XAxisLabel = "Distance in " + along + " Direction (" + u.L + ")";
  if (dim == 1) {
    t.LegendTitle = "Time Values (" + u.T + ")";
  } else if (dim == 2) {
    t.LegendTitle = std::string(axis == 2 ? "X" : "Y") + " Coordinate (" + u.L + ") and Time Values (" + u.T +
                    ")" + (axis == 2 ? "  (X, T)" : "  (Y, T)");
  } else {
    const char* names = axis == 1 ? "Y and Z" : axis == 2 ? "X and Z" : "X and Y";
    const char* letters = axis == 1 ? "  (Y, Z, T)" : axis == 2 ? "  (X, Z, T)" : "  (X, Y, T)";
    t.LegendTitle = std::string(names) + " Coordinates (" + u.L + ") and Time Values (" + u.T + ")" + letters;
  }
}

// The Y axis label and the footnote of a profile by the model family (a steady Gaussian plume
// also retitles the legend).
void SetProfileModelTexts(Charvo1State& s, int axis) {
  const PlotData& p = s.Plot;
  GraphTexts& t = s.Graph.Texts;
  const Units u = UnitsOf(p);
  const std::string co = Fgn(p.InitialConcentration);
  if (p.DataDimension == 3 && IsGaussian(s)) {
    t.YAxisLabel = "Normalized Concentration (C/Cmax)";
    t.LeftFootnote = Head(t.LeftFootnote) + "Cmax = " + CmaxText(p);
    if (!Contains(t.LeftFootnote, "Puff")) {
      const char* h = axis == 1 ? "Y and Z Coordinates (Y, Z) (" : axis == 2 ? "X and Z Coordinates (X, Z) ("
                                                                            : "X and Y Coordinates (X, Y) (";
      t.LegendTitle = h + u.L + ") " + "at Steady State";
    }
  } else if (IsTimeVarying(s)) {
    t.YAxisLabel = "Concentration (" + u.C + ")";
    t.LeftFootnote = "Contaminant Source: " + Trim(p.HeaderLines[2]) + ", Dispersion Coeff.: " +
                     Trim(p.HeaderLines[1]) + CRLF + p.SourceMassLine;
  } else if (Contains(p.ModelFamily, "Jury Unsaturated")) {
    t.YAxisLabel = "Normalized Concentration (C/Co)";
    t.LeftFootnote = "Chemical : " + Padded(p.HeaderLines[2], kHeaderLineLength) + CRLF +
                     "Initial Concentration, Co = " + co + " " + Padded(p.ConcentrationUnit, kUnitLength);
  } else {
    t.YAxisLabel = "Normalized Concentration (C/Co)";
    t.LeftFootnote = "Aquifer: " + Trim(p.HeaderLines[1]) + ", Contaminant: " + Trim(p.HeaderLines[2]) + CRLF +
                     "Initial Concentration, Co = " + co + " " + Padded(p.ConcentrationUnit, kUnitLength);
  }
}

}  // namespace

BuildResult GetNormalPlotPropertiesAndData(Charvo1State& s, const GraphChoice& c) {
  const PlotData& p = s.Plot;
  const int n = c.RequestedCurveCount;
  const int dim = p.DataDimension;
  if (n < 1 || n > kMaxCurves || dim < 1 || dim > 3) return Refused();
  const int axis = ChosenProfileAxis(c, dim);
  int axisCount = 0;
  const Array1<double>& axisVector = AxisVector(p, axis, axisCount);
  if (!VectorUsable(axisVector, axisCount)) return Refused();
  const bool steadyGaussian = dim == 3 && IsSteadyGaussian(s) && c.StyleSet[1];
  ProfileIndexes ix;
  if (!ResolveProfileIndexes(p, c, n, axis, steadyGaussian, ix)) return Refused();

  GraphModel& g = s.Graph;
  GraphSelection& sel = s.Selection;
  g.GraphType = kGraphProfile;
  g.CurveCount = n;
  ResizeProfileLists(sel, n);
  sel.ProfileAxis = axis;
  if (!DetermineProfileRanges(s)) return Refused();
  sel.ProfileXIndex = ix.x;
  sel.ProfileYIndex = ix.y;
  sel.ProfileZIndex = ix.z;
  sel.ProfileTimeIndex = ix.t;
  SetProfileLegends(s, axis);
  SetProfileAxisTexts(s, axis);
  SetProfileModelTexts(s, axis);
  ExtractProfiles(s);
  return Built();
}

namespace {

// The horizontal and vertical axis of each plane: X-Y, X-Z, Y-Z.
const char* const kPlaneAxes[3][2] = {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}};

void SetContourRange(AxisAttributes& a, const Array1<double>& h, int nh, const Array1<double>& v, int nv) {
  if (a.XStart == 0) a.XStart = h(1);
  if (a.XEnd == 0) a.XEnd = h(nh);
  if (a.YStart == 0) a.YStart = v(1);
  if (a.YEnd == 0) a.YEnd = v(nv);
  WidenEmptyRange(a.XStart, a.XEnd);
  WidenEmptyRange(a.YStart, a.YEnd);
}

// The contour's plane (0 X-Y, 1 X-Z, 2 Y-Z), the index of its fixed coordinate and, for a
// constant-time contour, of its time.
struct ContourPlane {
  int plane = -1;
  int fixedIndex = 1;
  int timeIndex = 1;
};

// False when no plane is chosen or the fixed coordinate or time names no listed value.
bool ResolveContourPlane(const Charvo1State& s, const GraphChoice& c, bool constantTime, ContourPlane& cp) {
  const PlotData& p = s.Plot;
  const int dim = p.DataDimension;
  for (int k = 0; k < 3; ++k)
    if (c.PlaneSet[static_cast<size_t>(k)]) {
      cp.plane = k;
      break;
    }
  if (dim == 2) cp.plane = 0;
  if (cp.plane < 0) return false;
  const Array1<double>* normal = &p.ZCoordinates;
  int normalCount = p.ZTermCount;
  if (cp.plane == 1) normal = &p.YCoordinates, normalCount = p.YTermCount;
  if (cp.plane == 2) normal = &p.XCoordinates, normalCount = p.XTermCount;
  if (dim == 3) {
    cp.fixedIndex = FindListedIndex(*normal, normalCount, Trim(c.Label[constantTime ? 2 : 4]));
    if (cp.fixedIndex < 1) return false;
  }
  if (constantTime) {
    const std::string time = Trim(c.Label[3]);
    cp.timeIndex = FindListedIndex(p.TimeValues, p.TimeTermCount, time);
    // Steady Gaussian data list one "Steady State" time: the first slice.
    if (dim == 3 && IsGaussian(s) && (p.TimeTermCount == 1 || !frame::IsNumeric(time))) cp.timeIndex = 1;
    if (cp.timeIndex < 1) return false;
  }
  return true;
}

// Each curve's chosen level (row rows[k - 1] of the level list, 0 for a row the list does not hold),
// its row and its legend.
void SetChosenLevels(Charvo1State& s, const GraphChoice& c, const std::vector<int>& rows) {
  for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
    const int row = rows[static_cast<size_t>(k - 1)];
    s.Graph.SelectedLevelRows[static_cast<size_t>(k)] = row;
    const double level = row < static_cast<int>(c.LevelItems.size()) ? frame::Val(c.LevelItems[size_t(row)]) : 0;
    s.Selection.ContourLevels[static_cast<size_t>(k)] = level;
    s.Graph.CurveAttributes[static_cast<size_t>(k)].LegendText = Fgn(level);
  }
}

// The curves of a contour: a chosen level (constant time) or time (constant concentration) each,
// the plane's axes and fixed indexes.
void SetContourCurves(Charvo1State& s, const GraphChoice& c, bool constantTime, const std::vector<int>& rows,
                      const ContourPlane& cp) {
  const PlotData& p = s.Plot;
  GraphModel& g = s.Graph;
  GraphSelection& sel = s.Selection;
  const int curves = static_cast<int>(rows.size());
  g.GraphType = kGraphContour;
  g.CurveCount = curves;
  ResetContourArrays(sel, curves);
  sel.ContourAxisH = kPlaneAxes[cp.plane][0];
  sel.ContourAxisV = kPlaneAxes[cp.plane][1];
  sel.ContourFixedIndex = cp.fixedIndex;
  if (constantTime) {
    sel.ContourTimeIndex = cp.timeIndex;
    SetChosenLevels(s, c, rows);
    return;
  }
  // Constant concentration: the one level (on every curve of a 2-D file) and a time per curve.
  const double level = frame::Val(Trim(c.Label[6]));
  for (int k = 1; k <= curves; ++k) {
    sel.ContourTimeIndexes[static_cast<size_t>(k)] = rows[static_cast<size_t>(k - 1)] + 1;
    g.CurveAttributes[static_cast<size_t>(k)].LegendText = Fgn(p.TimeValues(sel.ContourTimeIndexes[size_t(k)]));
    if (p.DataDimension == 2) sel.ContourLevels[static_cast<size_t>(k)] = level;
  }
  sel.ContourLevels[1] = level;
}

// Axis labels, legend title and footnote of a contour of a 2-D file.
void SetPlanarContourTexts(Charvo1State& s, const GraphChoice& c, bool constantTime) {
  const PlotData& p = s.Plot;
  GraphTexts& t = s.Graph.Texts;
  const Units u = UnitsOf(p);
  const std::string co = Fgn(p.InitialConcentration);
  const std::string h1 = Trim(p.HeaderLines[1]), h2 = Trim(p.HeaderLines[2]);
  const std::string L3 = Trim(c.Label[3]), L6 = Trim(c.Label[6]);
  const bool timeVarying = IsTimeVarying(s);
  SetContourRange(s.Graph.Axis, p.XCoordinates, p.XTermCount, p.YCoordinates, p.YTermCount);
  t.XAxisLabel = "Distance X Direction (" + u.L + ")";
  t.YAxisLabel = "Distance Y Direction (" + u.L + ")";
  const std::string source = timeVarying ? "Contaminant Source: " + h2 + ", Dispersion Coeff.: " + h1
                                         : "Aquifer: " + h1 + ", Contaminant: " + h2;
  if (constantTime) {
    t.LegendTitle = timeVarying ? "Concentration Contours (" + u.C + ")"
                                : "Normalized Concentration Contours (C/Co, where Co = " + co + " " + u.C + ")";
    t.LeftFootnote = source + CRLF + "Constant Time = " + L3 + " " + u.T + " ";
  } else {
    t.LegendTitle = timeVarying ? "Temporal Concentration Contours (C = " + L6 + " " + u.C +
                                      ") at Time Values (" + u.T + ")"
                                : "Temporal Concentration Contours (C/Co = " + L6 + ") at Time Values (" + u.T + ")";
    t.LeftFootnote = source + CRLF + (timeVarying ? "Constant Concentration (C) = " + L6 + " " + u.C
                                                  : "Constant Concentration (C/Co) = " + L6);
  }
}

// Axis labels, legend title and footnote of a contour in a plane of a 3-D file.
void SetSpatialContourTexts(Charvo1State& s, const GraphChoice& c, int plane, bool constantTime) {
  const PlotData& p = s.Plot;
  GraphTexts& t = s.Graph.Texts;
  const Units u = UnitsOf(p);
  const std::string co = Fgn(p.InitialConcentration);
  const std::string L2 = Trim(c.Label[2]), L3 = Trim(c.Label[3]), L4 = Trim(c.Label[4]), L6 = Trim(c.Label[6]);
  const bool gaussian = IsGaussian(s);
  const bool gaussianAirModel = Trim(p.ModelFamily) == "Gaussian Air Model";
  t.LegendTitle = gaussian ? "Normalized Concentration Contours (C/Cmax, where Cmax = " + CmaxText(p) + ")"
                           : "Normalized Concentration Contours (C/Co, where Co = " + co + " " + u.C + ")";
  static const char* const kConstant[3] = {"Constant Z = ", "Constant Y = ", "Constant X = "};
  const std::string K = kConstant[plane];
  const std::string head = Head(t.LeftFootnote);
  const Array1<double>& hv = plane == 2 ? p.YCoordinates : p.XCoordinates;
  const int hn = plane == 2 ? p.YTermCount : p.XTermCount;
  const Array1<double>& vv = plane == 0 ? p.YCoordinates : p.ZCoordinates;
  const int vn = plane == 0 ? p.YTermCount : p.ZTermCount;
  SetContourRange(s.Graph.Axis, hv, hn, vv, vn);
  t.XAxisLabel = std::string("Distance ") + kPlaneAxes[plane][0] + " Direction " + "(" + u.L + ")";
  t.YAxisLabel = std::string("Distance ") + kPlaneAxes[plane][1] + " Direction " + "(" + u.L + ")";
  const std::string aquifer = "Aquifer: " + Trim(p.HeaderLines[1]) + ", Contaminant: " + Trim(p.HeaderLines[2]) + CRLF;
  if (constantTime) {
    t.LeftFootnote = gaussianAirModel ? head + K + L2 + " " + u.L + " " + CRLF
                                      : aquifer + K + L2 + " " + u.L + ", " + "Constant Time = " + L3 + " " + u.T;
  } else {
    t.LeftFootnote = gaussianAirModel
                         ? head + K + L4 + " " + u.L + CRLF + "Constant Concentration (C/Cmax)= " + L6 + " "
                         : aquifer + K + L4 + " " + u.L + ", " + "Constant Concentration (C/Co) = " + L6;
    t.LegendTitle = gaussian ? "Temporal Concentration Contours (C/Cmax = " + L6 + ")  at Time Values  (" + u.T + ")"
                             : "Temporal Concentration Contours (C/Co = " + L6 + ") at Time Values (" + u.T + ")";
  }
}

}  // namespace

BuildResult GetContourPlotPropertiesAndData(Charvo1State& s, const GraphChoice& c) {
  const PlotData& p = s.Plot;
  const int dim = p.DataDimension;
  if (dim == 1) {
    s.Graph.GraphType = kGraphContour;
    return GetNormalPlotPropertiesAndData(s, c);
  }
  if (dim != 2 && dim != 3) return Refused();
  if (!VectorUsable(p.XCoordinates, p.XTermCount) || !VectorUsable(p.YCoordinates, p.YTermCount) ||
      !VectorUsable(p.ZCoordinates, p.ZTermCount) || !VectorUsable(p.TimeValues, p.TimeTermCount))
    return Refused();

  // Every index is resolved before anything is written.
  const bool constantTime = c.ContourKindSet[0];
  ContourPlane cp;
  if (!ResolveContourPlane(s, c, constantTime, cp)) return Refused();
  BuildResult r;
  const std::vector<int> rows = constantTime ? TakeSelectedRows(c.LevelSelected, c.TooManyLevelsText, r)
                                             : TakeSelectedRows(c.TimeSelected, kTooManyTimesText, r);
  for (int row : rows) {
    if (constantTime && row >= static_cast<int>(c.LevelItems.size())) return Refused();
    if (!constantTime && row + 1 > p.TimeTermCount) return Refused();
  }

  SetContourCurves(s, c, constantTime, rows, cp);
  if (dim == 2) SetPlanarContourTexts(s, c, constantTime);
  else SetSpatialContourTexts(s, c, cp.plane, constantTime);
  if (constantTime) {
    const int chosen = s.Graph.CurveCount;
    if (KeepLevelsWithALine(s) == 0 && !c.Surface) return NothingToDraw(s, chosen, r);
  } else {
    ComputeConstantConcentrationContours(s);
  }
  return Built(r);
}

namespace {

// The surface-water choice names a style, and the count and first column the style needs.
bool SurfaceChoiceComplete(const PlotData& p, const GraphChoice& c) {
  const int n = c.RequestedCurveCount;
  if (!AnyStyle(c)) return false;
  if (c.StyleSet[0] || c.StyleSet[1]) {
    if (Trim(c.CountText).empty() || n < 1 || n > kMaxCurves) return false;
    if (c.StyleSet[1] || p.DataDimension == 1)
      for (int r = 1; r <= n; ++r)
        if (Trim(c.Cell(r, 1)).empty()) return false;
  }
  if (c.StyleSet[2] && Trim(c.Label[c.ContourKindSet[0] ? 3 : 6]).empty()) return false;
  return VectorUsable(p.XCoordinates, p.XTermCount) && VectorUsable(p.YCoordinates, p.YTermCount) &&
         VectorUsable(p.TimeValues, p.TimeTermCount);
}

// The listed index of each chosen row (element 0 unused, 1 where the style needs none); false when
// a row names no listed value.
bool ResolveSurfaceRows(const Charvo1State& s, const GraphChoice& c, std::vector<int>& index) {
  const PlotData& p = s.Plot;
  const int n = c.RequestedCurveCount;
  const int kind = p.SurfaceGraphKind;
  const int style = s.Graph.SelectedGraphStyle;
  const bool profileAlongY = s.Selection.ProfileAxis == 2;
  index.assign(static_cast<size_t>(std::max(n, 0)) + 1, 1);
  const Array1<double>* v = nullptr;
  int count = 0;
  if (style == kGraphBreakthrough && kind != 9) {
    v = &p.XCoordinates;
    count = p.XTermCount;
  } else if (style == kGraphProfile && (kind == 1 || kind == 6 || kind == 7)) {
    v = kind == 1 ? (profileAlongY ? &p.XCoordinates : &p.YCoordinates) : &p.TimeValues;
    count = kind == 1 ? (profileAlongY ? p.XTermCount : p.YTermCount) : p.TimeTermCount;
  }
  if (!v) return true;
  for (int d = 1; d <= n; ++d) {
    const int i = FindListedIndex(*v, count, c.Cell(d, 1));
    if (i < 1) return false;
    index[static_cast<size_t>(d)] = i;
  }
  return true;
}

bool SurfaceMass(const PlotData& p) {
  return Contains(p.SurfaceLeftFootnote, "M1") || Contains(p.SurfaceLeftFootnote, "Mo");
}

// The axis labels and footnote every surface-water graph takes.
void SetSurfaceTexts(Charvo1State& s, const GraphChoice& c) {
  const PlotData& p = s.Plot;
  GraphTexts& t = s.Graph.Texts;
  const Units u = UnitsOf(p);
  const std::string co = Fgn(p.InitialConcentration);
  const int kind = p.SurfaceGraphKind;
  const int style = s.Graph.SelectedGraphStyle;
  if (kind == 1) {
    if (style == kGraphProfile && c.DirectionSet[0]) t.XAxisLabel = "Distance in X Direction (" + u.L + ")";
    else if (style == kGraphProfile && c.DirectionSet[1]) t.XAxisLabel = "Distance in Y Direction (" + u.L + ")";
    else if (style == kGraphContour) t.XAxisLabel = "Distance in X Direction (" + u.L + ")";
  } else if (kind == 6) {
    t.XAxisLabel = style == kGraphBreakthrough ? "Time (" + u.T + ")" : "Distance in X Direction (" + u.L + ")";
  }
  t.YAxisLabel = SurfaceMass(p) ? "Concentration (" + u.C + ")" : "Normalized Concentration (C/Co)";
  if (Contains(p.SurfaceLeftFootnote, "Mo")) t.LeftFootnote = "Radionuclide Mass, Mo = " + co + " " + "kg";
  else if (Contains(p.SurfaceLeftFootnote, "M1")) t.LeftFootnote = "Radionuclide Mass, M1 = " + co + " " + "cur";
  else t.LeftFootnote = "Initial Concentration, Co = " + co + " " + Padded(p.ConcentrationUnit, kUnitLength);
}

void BuildSurfaceBreakthrough(Charvo1State& s, const std::vector<int>& index, int n) {
  const PlotData& p = s.Plot;
  GraphModel& g = s.Graph;
  GraphSelection& sel = s.Selection;
  sel.BreakThruPoint.assign(static_cast<size_t>(n) + 1, BreakThruPointRecord{});
  for (int d = 1; d <= n; ++d) {
    const int i = index[static_cast<size_t>(d)];
    g.CurveAttributes[static_cast<size_t>(d)].LegendText = p.SurfaceGraphKind == 9 ? "Local" : Fgn(p.XCoordinates(i));
    g.Texts.LegendTitle = "X Coordinate (" + frame::LCase(UnitsOf(p).L) + ")";
    sel.BreakThruPoint[static_cast<size_t>(d)] = BreakThruPointRecord{double(i), 1, 1};
  }
  g.GraphType = kGraphBreakthrough;
  g.CurveCount = n;
  SetBreakthroughRanges(g.Axis, p);
  ExtractBreakthroughCurves(s);
}

// False when the ranges cannot be found.
bool BuildSurfaceProfile(Charvo1State& s, const std::vector<int>& index, int n) {
  const PlotData& p = s.Plot;
  GraphModel& g = s.Graph;
  GraphTexts& t = g.Texts;
  GraphSelection& sel = s.Selection;
  const Units u = UnitsOf(p);
  const int kind = p.SurfaceGraphKind;
  const bool profileAlongY = sel.ProfileAxis == 2;
  g.GraphType = kGraphProfile;
  if (p.DataDimension != 2) sel.ProfileAxis = 1;
  if (!DetermineProfileRanges(s)) return false;
  g.CurveCount = n;
  ResizeProfileLists(sel, n);
  for (int i = 1; i <= n; ++i) {
    const int k = index[static_cast<size_t>(i)];
    std::string& legend = g.CurveAttributes[static_cast<size_t>(i)].LegendText;
    if (kind == 1 && profileAlongY) {
      sel.ProfileXIndex[static_cast<size_t>(i)] = k;
      legend = Fgn(p.XCoordinates(k));
      t.LegendTitle = "X Coordinates (" + u.L + ")";
    } else if (kind == 1) {
      sel.ProfileYIndex[static_cast<size_t>(i)] = k;
      legend = Fgn(p.YCoordinates(k));
      t.LegendTitle = "Y Coordinates (" + u.L + ")";
    } else if (kind == 6 || kind == 7) {
      sel.ProfileTimeIndex[static_cast<size_t>(i)] = k;
      legend = Fgn(p.TimeValues(k));
      t.LegendTitle = "Time Values (" + u.T + ")";
    } else {
      // Steady kinds (2 to 5, and any other): one curve at the first time.
      legend = "Steady State";
      t.LegendTitle = "Time Values (" + u.T + ")";
    }
  }
  ExtractProfiles(s);
  return true;
}

BuildResult BuildSurfaceContour(Charvo1State& s, const GraphChoice& c) {
  const PlotData& p = s.Plot;
  GraphModel& g = s.Graph;
  GraphTexts& t = g.Texts;
  GraphSelection& sel = s.Selection;
  const Units u = UnitsOf(p);
  g.GraphType = kGraphContour;
  if (!c.ContourKindSet[0]) {
    // Constant-concentration contours are not offered for surface water: nothing to draw.
    g.CurveCount = 0;
    return Built();
  }
  BuildResult r;
  const std::vector<int> rows = TakeSelectedRows(c.LevelSelected, c.TooManyLevelsText, r);
  const int curves = static_cast<int>(rows.size());
  g.CurveCount = curves;
  ResetContourArrays(sel, curves);
  sel.ContourAxisH = "X";
  sel.ContourAxisV = "Y";
  sel.ContourFixedIndex = 1;
  sel.ContourTimeIndex = 1;
  t.LegendTitle = SurfaceMass(p) ? "Concentration Contours (" + u.C + ")"
                                 : "Normalized Concentration Contours (C/Co, where Co = " +
                                       Fgn(p.InitialConcentration) + " " + u.C + ")";
  SetContourRange(g.Axis, p.XCoordinates, p.XTermCount, p.YCoordinates, p.YTermCount);
  t.XAxisLabel = "Distance X Direction (" + u.L + ")";
  t.YAxisLabel = "Distance Y Direction (" + u.L + ")";
  t.LeftFootnote = "Constant Time Value = " + Trim(c.Label[3]) + " " + u.T + " ";
  SetChosenLevels(s, c, rows);
  if (KeepLevelsWithALine(s) == 0 && !c.Surface) return NothingToDraw(s, curves, r);
  return Built(r);
}

}  // namespace

BuildResult BuildSurfaceWaterSeries(Charvo1State& s, const GraphChoice& c) {
  s.Graph.GraphOptionsChanged = true;
  if (!SurfaceChoiceComplete(s.Plot, c)) return Refused();
  std::vector<int> index;
  if (!ResolveSurfaceRows(s, c, index)) return Refused();
  SetSurfaceTexts(s, c);
  const int n = c.RequestedCurveCount;
  switch (s.Graph.SelectedGraphStyle) {
    case kGraphBreakthrough:
      BuildSurfaceBreakthrough(s, index, n);
      return Built();
    case kGraphProfile:
      return BuildSurfaceProfile(s, index, n) ? Built() : Refused();
    default:
      return BuildSurfaceContour(s, c);
  }
}

}  // namespace charvo1
