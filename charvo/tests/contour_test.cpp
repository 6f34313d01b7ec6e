#include <gtest/gtest.h>

#include <QPageLayout>
#include <QProcess>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "charvo/charvo_window.h"
#include "charvo/new_contour.h"
#include "base/basic.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/scripted.h"

namespace charvo {
namespace {

using charvo1::ContourPoint;
using Pt = std::pair<double, double>;
using platform::testing::ScriptedDialogs;
using platform::testing::ScriptedMessages;

constexpr Pt kSep{kContourSeparator, kContourSeparator};

// Levels of stored segments (pairs of ends) in a table of the size the scan would leave.
ContourTables Segments(const std::vector<std::vector<std::pair<Pt, Pt>>>& levels) {
  ContourTables t;
  std::size_t most = 0;
  for (const auto& l : levels) most = std::max(most, l.size());
  t.ContourPoints.Resize(static_cast<int>(3 * most + 2), static_cast<int>(levels.size()));
  for (std::size_t k = 0; k < levels.size(); ++k) {
    int p = 0;
    for (const auto& [a, b] : levels[k]) {
      t.ContourPoints(++p, static_cast<int>(k + 1)) = ContourPoint{a.first, a.second};
      t.ContourPoints(++p, static_cast<int>(k + 1)) = ContourPoint{b.first, b.second};
    }
    t.LevelSegmentCounts[k + 1] = static_cast<std::int16_t>(p);
  }
  return t;
}

std::vector<Pt> Level(const ContourTables& t, int k) {
  std::vector<Pt> out;
  for (int p = 1; p <= t.LevelSegmentCounts[static_cast<std::size_t>(k)]; ++p)
    out.emplace_back(t.ContourPoints(p, k).X, t.ContourPoints(p, k).Y);
  return out;
}

TEST(ContourChaining, SegmentsBecomePolylinesInDrawingOrder) {
  const Pt a{1, 0}, b{2, 1}, c{1, 2}, d{0, 1}, e{5, 5}, f{6, 6}, g{7, 5};
  struct Case {
    const char* name;
    std::vector<std::pair<Pt, Pt>> segments;
    std::vector<Pt> expected;
  };
  const Case cases[] = {
      // Ends stored either way round; the ring closes on its first point.
      {"closed ring", {{a, b}, {c, b}, {d, c}, {d, a}}, {a, b, c, d, a}},
      {"two pieces", {{a, b}, {e, f}, {b, c}}, {a, b, c, kSep, e, f}},
      // The second segment joins the first one's start: the line is turned round.
      {"join at the start", {{a, b}, {c, a}}, {b, a, c}},
      // The first stored segment lies in the middle of an open line: two pieces, every segment once.
      {"open, started in the middle", {{b, c}, {a, b}, {c, d}}, {b, c, d, kSep, a, b}},
      {"one segment", {{e, g}}, {e, g}},
      {"no segment", {}, {}},
  };
  std::vector<std::vector<std::pair<Pt, Pt>>> levels;
  for (const Case& k : cases) levels.push_back(k.segments);
  ContourTables t = Segments(levels);
  ChainContourSegments(t, static_cast<int>(levels.size()));
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(cases[k].expected, Level(t, static_cast<int>(k + 1))) << cases[k].name;
}

TEST(ContourChaining, RepeatedPointsDropOnceAndSeparatorsStay) {
  std::vector<double> xs = {0, 1, 1, 1, -9999, -9999, 2, 2};
  std::vector<double> ys = {0, 1, 1, 1, -9999, -9999, 3, 3};
  std::int32_t count = 7;
  DropRepeatedPoints(count, kContourTolerance, xs, ys);
  // Of three equal points two remain; the two separators are never compared.
  ASSERT_EQ(5, count);
  EXPECT_EQ((std::vector<double>{1, 1, -9999, -9999, 2}), std::vector<double>(xs.begin() + 1, xs.begin() + 6));
}

TEST(ContourCells, CasesSaddlesAndLevelOnACorner) {
  ContourTables t;
  t.PlaneXValues.Resize(2);
  t.PlaneYValues.Resize(2);
  t.PlaneXValues(1) = 10, t.PlaneXValues(2) = 14;
  t.PlaneYValues(1) = 0, t.PlaneYValues(2) = 2;
  CellPoints xs{}, ys{};
  struct Case {
    double c1, c2, c3, c4;
    int cellCase;
    std::vector<Pt> points;
  };
  const Case cases[] = {
      // left, bottom; top, right: the two corners above the level cut off
      {3, 0, 3, 0, 5, {{10, 4.0 / 3}, {10 + 8.0 / 3, 0}, {10 + 4.0 / 3, 2}, {14, 2.0 / 3}}},
      // left, top; bottom, right
      {0, 3, 0, 3, 10, {{10, 2.0 / 3}, {10 + 8.0 / 3, 2}, {10 + 4.0 / 3, 0}, {14, 4.0 / 3}}},
      {1, 0, 0, 0, 0, {}},            // a corner equal to the level is below it
      {1, 3, 3, 1, 12, {{10, 0}, {10, 2}}},  // the crossings fall on the corners at the level
      {3, 3, 3, 3, 15, {}},
      {0, 0, 3, 0, 4, {{10 + 4.0 / 3, 2}, {14, 2.0 / 3}}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.cellCase, ContourCellCase(1, k.c1, k.c2, k.c3, k.c4));
    const int n = ContourCellPoints(t, 1, 1, 1, k.c1, k.c2, k.c3, k.c4, xs, ys);
    ASSERT_EQ(static_cast<int>(k.points.size()), n) << k.cellCase;
    for (int q = 1; q <= n; ++q) {
      EXPECT_DOUBLE_EQ(k.points[static_cast<std::size_t>(q - 1)].first, xs[static_cast<std::size_t>(q)]) << k.cellCase << " " << q;
      EXPECT_DOUBLE_EQ(k.points[static_cast<std::size_t>(q - 1)].second, ys[static_cast<std::size_t>(q)]) << k.cellCase << " " << q;
    }
  }
}

// Two-dimensional plot data over x 0, 1, 2 and y 0, 10, 20 with a peak at the centre, and a second
// time whose peak is lower.
CharvoState PeakState() {
  CharvoState s;
  charvo1::PlotData& d = s.Base.Plot;
  d.DataDimension = 2;
  d.XTermCount = d.YTermCount = 3;
  d.ZTermCount = 1;
  d.TimeTermCount = 2;
  d.XCoordinates.Resize(3);
  d.YCoordinates.Resize(3);
  d.ZCoordinates.Resize(1);
  d.TimeValues.Resize(2);
  for (int i = 1; i <= 3; ++i) d.XCoordinates(i) = i - 1, d.YCoordinates(i) = 10 * (i - 1);
  d.TimeValues(1) = 1, d.TimeValues(2) = 2;
  d.Concentrations.Resize(3, 3, 1, 2);
  d.Concentrations(2, 2, 1, 1) = 4;
  d.Concentrations(2, 2, 1, 2) = 3;
  charvo1::GraphSelection& sel = s.Base.Selection;
  sel.ContourAxisH = "X";
  sel.ContourAxisV = "Y";
  sel.ContourFixedIndex = 1;
  sel.ContourTimeIndex = 1;
  sel.ContourLevels.assign(16, 0.0);
  sel.ContourTimeIndexes.assign(11, 0);
  return s;
}

TEST(ContourPolylines, ClosedContoursPerLevelAndPerTime) {
  CharvoState s = PeakState();
  s.Base.Graph.CurveCount = 3;
  s.Base.Selection.ContourLevels[1] = 2;
  s.Base.Selection.ContourLevels[2] = 1;
  s.Base.Selection.ContourLevels[3] = 5;  // above every value: no line
  ComputeContourPolylines(s);
  const std::vector<Pt> ring2 = {{0.5, 10}, {1, 5}, {1.5, 10}, {1, 15}, {0.5, 10}};
  EXPECT_EQ(ring2, Level(s.Contours, 1));
  const std::vector<Pt> ring1 = {{0.25, 10}, {1, 2.5}, {1.75, 10}, {1, 17.5}, {0.25, 10}};
  EXPECT_EQ(ring1, Level(s.Contours, 2));
  EXPECT_EQ(0, s.Contours.LevelSegmentCounts[3]);

  // Constant concentration: level 1 of the selection on the plane of each chosen time.
  s.ContourMode = kContourConstantConcentration;
  s.Base.Graph.CurveCount = 2;
  s.Base.Selection.ContourLevels[2] = 99;  // not read
  s.Base.Selection.ContourTimeIndexes[1] = 2;
  s.Base.Selection.ContourTimeIndexes[2] = 1;
  s.Base.Selection.ContourLevels[1] = 1.5;
  ComputeContourPolylines(s);
  EXPECT_EQ(ring2, Level(s.Contours, 1));
  EXPECT_EQ((std::vector<Pt>{{0.375, 10}, {1, 3.75}, {1.625, 10}, {1, 16.25}, {0.375, 10}}), Level(s.Contours, 2));
}

// A closed contour inside the plane comes out as one polyline on an uneven grid, where the far side
// of a cell as a sum of its near side and width (-0.4 + 0.7) is not the stored coordinate (0.3):
// one point per grid edge the level crosses, counted from the grid values, and back to its start.
TEST(ContourPolylines, AClosedContourOfAnUnevenGridIsOnePolyline) {
  const std::vector<double> xs{0, 0.7, 1.5, 2, 2.9, 3.3, 4.1, 5, 6.2, 7}, ys{-3, -2.2, -1.1, -0.4, 0.3, 1, 1.9, 3};
  const auto field = [](double x, double y) {
    const double t = 2;
    return 100 * std::exp(-((x - 3.1) * (x - 3.1) / (4 * t) + (y - 0.35) * (y - 0.35) / (2 * t)));
  };
  CharvoState s;
  charvo1::PlotData& d = s.Base.Plot;
  d.DataDimension = 2;
  d.XTermCount = static_cast<int>(xs.size());
  d.YTermCount = static_cast<int>(ys.size());
  d.ZTermCount = d.TimeTermCount = 1;
  d.XCoordinates.Resize(d.XTermCount);
  d.YCoordinates.Resize(d.YTermCount);
  d.ZCoordinates.Resize(1);
  d.TimeValues.Resize(1);
  d.Concentrations.Resize(d.XTermCount, d.YTermCount, 1, 1);
  for (int i = 1; i <= d.XTermCount; ++i) d.XCoordinates(i) = xs[static_cast<std::size_t>(i - 1)];
  for (int j = 1; j <= d.YTermCount; ++j) d.YCoordinates(j) = ys[static_cast<std::size_t>(j - 1)];
  for (int i = 1; i <= d.XTermCount; ++i)
    for (int j = 1; j <= d.YTermCount; ++j) d.Concentrations(i, j, 1, 1) = field(d.XCoordinates(i), d.YCoordinates(j));
  charvo1::GraphSelection& sel = s.Base.Selection;
  sel.ContourAxisH = "X";
  sel.ContourAxisV = "Y";
  sel.ContourFixedIndex = sel.ContourTimeIndex = 1;
  sel.ContourLevels.assign(16, 0.0);
  sel.ContourTimeIndexes.assign(11, 0);
  const std::vector<double> levels{47.5, 80};
  s.Base.Graph.CurveCount = static_cast<int>(levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) sel.ContourLevels[k + 1] = levels[k];
  ComputeContourPolylines(s);
  for (std::size_t k = 0; k < levels.size(); ++k) {
    SCOPED_TRACE(levels[k]);
    std::size_t crossed = 0;
    for (int i = 1; i <= d.XTermCount; ++i)
      for (int j = 1; j <= d.YTermCount; ++j) {
        const bool above = d.Concentrations(i, j, 1, 1) > levels[k];
        if (i < d.XTermCount && above != (d.Concentrations(i + 1, j, 1, 1) > levels[k])) ++crossed;
        if (j < d.YTermCount && above != (d.Concentrations(i, j + 1, 1, 1) > levels[k])) ++crossed;
      }
    const std::vector<Pt> line = Level(s.Contours, static_cast<int>(k) + 1);
    ASSERT_GT(crossed, 3u);
    EXPECT_EQ(0, std::count(line.begin(), line.end(), kSep));
    EXPECT_EQ(crossed + 1, line.size());
    EXPECT_EQ(line.front(), line.back());
  }
}

TEST(ContourPolylines, PlanesOfThreeDimensionalData) {
  // c(x, y, z) = 100 x + 10 y + z on 2 x 3 x 4 points with coordinates equal to their indexes.
  CharvoState s;
  charvo1::PlotData& d = s.Base.Plot;
  d.DataDimension = 3;
  d.XTermCount = 2, d.YTermCount = 3, d.ZTermCount = 4, d.TimeTermCount = 1;
  d.XCoordinates.Resize(2), d.YCoordinates.Resize(3), d.ZCoordinates.Resize(4), d.TimeValues.Resize(1);
  for (int i = 1; i <= 2; ++i) d.XCoordinates(i) = i;
  for (int i = 1; i <= 3; ++i) d.YCoordinates(i) = i;
  for (int i = 1; i <= 4; ++i) d.ZCoordinates(i) = i;
  d.Concentrations.Resize(2, 3, 4, 1);
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 4; ++z) d.Concentrations(x, y, z, 1) = 100 * x + 10 * y + z;
  s.Base.Graph.CurveCount = 1;
  s.Base.Selection.ContourFixedIndex = 2;
  s.Base.Selection.ContourTimeIndex = 1;
  struct Case {
    const char* h;
    const char* v;
    int nx, ny;
    double at21;  // value at second-axis index 2, first-axis index 1
  };
  const Case cases[] = {{"X", "Y", 2, 3, 100 + 20 + 2}, {"X", "Z", 2, 4, 100 + 20 + 2}, {"Y", "Z", 3, 4, 200 + 10 + 2},
                        {"Y", "Y", 3, 3, 0}};
  for (const Case& k : cases) {
    s.Base.Selection.ContourAxisH = k.h;
    s.Base.Selection.ContourAxisV = k.v;
    int nx = 0, ny = 0;
    ExtractPlaneGrid(s.Base, kContourConstantTime, s.Contours, nx, ny);
    EXPECT_EQ(k.nx, nx) << k.h << k.v;
    EXPECT_EQ(k.ny, ny) << k.h << k.v;
    EXPECT_EQ(k.at21, s.Contours.PlaneGrid[1](2, 1)) << k.h << k.v;
  }
  // A plane one point wide has no cell.
  s.Base.Selection.ContourAxisH = "X";
  s.Base.Selection.ContourAxisV = "Y";
  d.XTermCount = 1;
  s.Base.Selection.ContourLevels.assign(16, 150.0);
  ComputeContourPolylines(s);
  EXPECT_EQ(0, s.Contours.LevelSegmentCounts[1]);
}

// A fault of the engine comes back as its message, with no box of its own; the tables keep the
// levels done.
TEST(ContourPolylines, FaultIsReturnedAndTablesKeepTheLevelsDone) {
  ScriptedMessages messages;
  CharvoState s = PeakState();
  s.Base.Graph.CurveCount = 2;
  s.Base.Selection.ContourLevels.assign(2, 2.0);  // no slot for level 2
  const std::optional<frame::Message> fault = ComputeContourPolylines(s);
  EXPECT_TRUE(messages.Boxes().empty());
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ("Error", fault->title);
  EXPECT_EQ(frame::vbExclamation, fault->style);
  const std::string& text = fault->prompt;
  EXPECT_EQ(0u, text.find("Error number  9 was generated by ")) << text;
  EXPECT_NE(std::string::npos, text.find("Error description: Subscript out of range.\r\n\r\n"
                                         "You may solve this problem by reducing study domain\r\n"
                                         "or increasing the coordinates intervals."))
      << text;
  EXPECT_EQ(8, s.Contours.LevelSegmentCounts[1]);  // level 1 scanned, not yet chained
  // A selection with its slots computes with no message.
  s.Base.Selection.ContourLevels.assign(16, 2.0);
  EXPECT_FALSE(ComputeContourPolylines(s).has_value());
}

TEST(ContourResampling, UnevenGridOntoEvenCoordinates) {
  // f = x + 2y + xy is bilinear in every cell, so each resampled value is f at its point.
  const float axis[] = {0, 1, 3};
  charvo1::Array1<float> xs(3), ys(3), xs2, ys2;
  charvo1::Array2<float> values(3, 3), values2;
  for (int i = 1; i <= 3; ++i) xs(i) = ys(i) = axis[i - 1];
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) values(r, c) = xs(c) + 2 * ys(r) + xs(c) * ys(r);
  ResampleToEvenGrid(3, 3, xs, ys, values, 3, 3, xs2, ys2, values2);
  EXPECT_EQ(0.0f, xs2(1));
  EXPECT_EQ(1.5f, xs2(2));
  EXPECT_EQ(3.0f, xs2(3));
  EXPECT_EQ(1.5f, ys2(2));
  const float expected[3][3] = {{0, 1.5f, 3}, {3, 6.75f, 10.5f}, {6, 12, 18}};  // (y, x)
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_FLOAT_EQ(expected[r - 1][c - 1], values2(r, c)) << r << "," << c;

  // On an even grid the resampled values are the grid's own.
  values(2, 2) = -4;
  for (int i = 1; i <= 3; ++i) xs(i) = ys(i) = static_cast<float>(i - 1);
  ResampleToEvenGrid(3, 3, xs, ys, values, 3, 3, xs2, ys2, values2);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(values(r, c), values2(r, c)) << r << "," << c;
}

// ---------------------------------------------------------------- the window

class ContourWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1100, 800);
    window_.show();
  }
  // The peak field contoured at the levels 2 and 3.5.
  CharvoState& TwoLevelContour() {
    CharvoState& s = window_.State();
    s = PeakState();
    s.Base.Graph.GraphType = charvo1::kGraphContour;
    s.Base.Graph.CurveCount = 2;
    s.Base.Selection.ContourLevels[1] = 2;
    s.Base.Selection.ContourLevels[2] = 3.5;
    s.Base.Graph.Axis = {0, 2, 0, 20};
    return s;
  }
  CharvoWindow window_;
  ScriptedMessages messages_;
  ScriptedDialogs dialogs_;
};

TEST_F(ContourWindowTest, ContourChartTakesTheChainedPolylines) {
  CharvoState& s = TwoLevelContour();
  window_.RedrawGraph();
  const SciGraphProperties& p = window_.Picture1()->P;
  ASSERT_EQ(2, p.Subsets);
  ASSERT_EQ(5, p.Points);  // the longer level
  const std::vector<Pt> ring = {{0.5, 10}, {1, 5}, {1.5, 10}, {1, 15}, {0.5, 10}};
  for (int q = 0; q < 5; ++q) EXPECT_EQ(ring[static_cast<std::size_t>(q)], Pt(p.X(0, q), p.Y(0, q))) << q;
  // Level 3.5 is a ring of five points too, closer to the peak.
  EXPECT_EQ(Pt(0.875, 10), Pt(p.X(1, 0), p.Y(1, 0)));
  EXPECT_EQ(Pt(0.875, 10), Pt(p.X(1, 4), p.Y(1, 4)));
  EXPECT_DOUBLE_EQ(2, p.ManualMaxX);
  EXPECT_DOUBLE_EQ(20, p.ManualMaxY);

  // A level that crosses nothing is all null points.
  s.Base.Selection.ContourLevels[2] = 9;
  window_.RedrawGraph();
  for (int q = 0; q < 5; ++q) EXPECT_EQ(kNullData, window_.Picture1()->P.Y(1, q)) << q;
}

TEST_F(ContourWindowTest, SurfaceTakesTheResampledPlane) {
  CharvoState& s = window_.State();
  s = PeakState();
  charvo1::PlotData& d = s.Base.Plot;
  d.XCoordinates(2) = 0.5;  // x 0, 0.5, 2: resampled onto 0, 1, 2
  s.Base.Graph.GraphType = kGraphSurface;
  s.Base.Graph.Axis = {0, 2, 0, 20};
  window_.RedrawGraph();
  const SurfaceGraphProperties& q = window_.Picture2()->P;
  ASSERT_EQ(9u, q.XData.size());
  EXPECT_EQ((std::vector<float>{0, 1, 2}), std::vector<float>(q.XData.begin(), q.XData.begin() + 3));
  // Middle row (y 10): 4 at x 0.5 falls to two thirds of it at x 1, a third of the way to 0 at x 2.
  EXPECT_FLOAT_EQ(4.0f * 2 / 3, q.YData[4]);
  EXPECT_FLOAT_EQ(10, q.ZData[4]);
  EXPECT_FLOAT_EQ(4.0f * 2 / 3, static_cast<float>(s.ZEnd));
}

// Printer set-up dialogs that record the orientation they open with and answer in turn: 1 or 2
// chooses that orientation, 0 keeps the printer as it is, -1 cancels.
class PrinterChoices : public platform::DialogService {
 public:
  PrinterChoices(std::deque<int> answers, platform::DialogService* restore) : answers_(std::move(answers)), restore_(restore) {
    platform::SetDialogService(this);
  }
  ~PrinterChoices() override { platform::SetDialogService(restore_); }
  platform::FileDialogResult Open(const platform::FileDialogRequest&) override { return {}; }
  platform::FileDialogResult Save(const platform::FileDialogRequest&) override { return {}; }
  bool ChooseFont(QFont&) override { return false; }
  bool ChooseColor(QColor&) override { return false; }
  bool PrinterSetup() override {
    QPrinter& printer = platform::CurrentPrinter().Device();
    seen.push_back(printer.pageLayout().orientation() == QPageLayout::Portrait ? 1 : 2);
    const int answer = answers_.empty() ? -1 : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    if (answer > 0) printer.setPageOrientation(answer == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    return answer >= 0;
  }
  std::vector<int> seen;

 private:
  std::deque<int> answers_;
  platform::DialogService* restore_;
};

TEST_F(ContourWindowTest, PrintingKeepsTheOrientationOfTheLastPrintOrSetup) {
  const std::string pdf = (std::filesystem::temp_directory_path() / ("charvo_print_" + std::to_string(::getpid()) + ".pdf")).string();
  platform::Printer& printer = platform::CurrentPrinter();
  printer.SetOutputFile(pdf);
  printer.Device().setPageOrientation(QPageLayout::Portrait);  // left so by another program part
  {
    PrinterChoices choices({0, 1, 0, -1}, &dialogs_);
    window_.FileCommand(30);  // landscape from the start
    EXPECT_EQ(2, window_.PrintOrientation());
    window_.FileCommand(40);  // portrait chosen
    EXPECT_EQ(1, window_.PrintOrientation());
    printer.Device().setPageOrientation(QPageLayout::Landscape);
    window_.FileCommand(30);
    window_.FileCommand(40);  // cancelled
    EXPECT_EQ(1, window_.PrintOrientation());
    EXPECT_EQ((std::vector<int>{2, 2, 1, 1}), choices.seen);
  }
  EXPECT_TRUE(std::filesystem::exists(pdf));
  printer.SetOutputFile("");
  std::filesystem::remove(pdf);
}

TEST_F(ContourWindowTest, PrintedPageCarriesTheGraphsTextsNotAPicture) {
  const std::string pdf = (std::filesystem::temp_directory_path() / ("charvo_text_" + std::to_string(::getpid()) + ".pdf")).string();
  platform::Printer& printer = platform::CurrentPrinter();
  CharvoState& s = TwoLevelContour();
  s.Base.Graph.Texts.Title = "Printed Contour Title";
  s.Base.Graph.Texts.LegendTitle = "Legendtitle Words";
  s.Base.Graph.CurveAttributes[1].LegendText = "2";
  s.Base.Graph.CurveAttributes[2].LegendText = "3.5";
  s.Base.Graph.Texts.LeftFootnote = "Constant Time = 3 years";
  s.Base.Graph.Texts.RightFootnote = "Rightnote";
  window_.RedrawGraph();
  printer.SetOutputFile(pdf);
  {
    PrinterChoices choices({0}, &dialogs_);
    window_.FileCommand(30);
  }
  printer.SetOutputFile("");
  const std::string txt = pdf + ".txt";
  ASSERT_EQ(0, std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()));
  std::ifstream in(txt);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string title = frame::Trim(window_.State().Base.Graph.Texts.Title);
  ASSERT_FALSE(title.empty());
  EXPECT_NE(std::string::npos, text.str().find(title.substr(0, std::min<std::size_t>(title.size(), 20)))) << "[" << title << "] in [" << text.str() << "]";
  // The legend, its title and the footnotes are text as well, and the page holds no picture.
  std::set<std::string> words;
  for (const platform::testing::PdfWord& w : platform::testing::PdfWords(pdf)) words.insert(w.text.toStdString());
  for (const char* word : {"Legendtitle", "2", "3.5", "Constant", "Time", "years", "Rightnote"})
    EXPECT_EQ(1u, words.count(word)) << word << " in [" << text.str() << "]";
  QProcess images;
  images.start("pdfimages", {"-list", QString::fromStdString(pdf)});
  ASSERT_TRUE(images.waitForFinished(30000));
  const QStringList listed = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n');
  EXPECT_EQ(2, listed.size()) << listed.join('\n').toStdString();  // the heading lines only
  std::filesystem::remove(pdf);
  std::filesystem::remove(txt);
}

}  // namespace
}  // namespace charvo
