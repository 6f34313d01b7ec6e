#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include "graphs/core/graph_defaults.h"
#include "charvo1/draw/painters.h"
#include "charvo1/draw/tests/recording_dc.h"
#include "graphs/core/histogram.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "platform/testing/scripted.h"

namespace charvo1 {
namespace {

using testing::RecordingDC;

// A window-sized surface (15 twips per pixel) with fonts and pens on a recording context.
struct Scene {
  Charvo1State s;
  RecordingDC dc;
  GraphSurface g;
  Scene() {
    InitColorTable(s.Graph);
    SetDefaultGraphAttributes(s.Graph);
    g.DrawDC = &dc;
    g.FrameLeft = 375;
    g.FrameTop = 322;
    g.FrameRight = 375 + 15000;
    g.FrameBottom = 322 + 10000;
    CreatePens(g, false);
    CreateGraphFonts(s, g);
    AxisAttributes& a = s.Graph.Axis;
    a.XStart = 0;
    a.XEnd = 1;
    a.XMajorInterval = 0.1;
    a.XMinorInterval = 0.02;
    a.YStart = 0;
    a.YEnd = 1;
    a.YMajorInterval = 0.25;
    a.YMinorInterval = 0.05;
  }
  void Axes() {
    ComputePlotLayout(s, g);
    DrawAxes(s, g);
  }
  std::vector<std::string> Numbers() {
    std::vector<std::string> t = dc.TextsAt(0);
    t.erase(std::remove(t.begin(), t.end(), s.Graph.Texts.XAxisLabel), t.end());
    return t;
  }
};

// Texts written at one height (X numbers) or left of the Y axis (Y numbers).
std::vector<RecordingDC::Text> TextsWhere(const RecordingDC& dc, const std::function<bool(const RecordingDC::Text&)>& pick) {
  std::vector<RecordingDC::Text> out;
  for (const RecordingDC::Text& t : dc.texts)
    if (t.escapement == 0 && pick(t)) out.push_back(t);
  return out;
}

TEST(AxesTest, LastXNumberIsWrittenDespiteAccumulatedSteps) {
  Scene scene;
  scene.Axes();
  const int numberRow = Nearest(scene.g.AxisBottom + 150 / 15.0);
  const auto x = TextsWhere(scene.dc, [&](const RecordingDC::Text& t) { return t.y == numberRow; });
  ASSERT_EQ(x.size(), 11u);  // 0, 0.1 ... 1 and no twelfth
  EXPECT_EQ(x.front().text, "0");
  EXPECT_EQ(x.back().text, "1");
}

// The breakthrough page at 15 twips per unit on an 18000 x 12000-twip frame from (375, 322), glyphs 6
// units wide and 12 high. By hand from the layout formulas: PlotLeft = 375 + 0.3 x 1440 + 1.25 x 4 x 12
// + 1.25 x width("0.6") 270 = 1204.5; PlotTop = 322 + 720 + 1.25 x 12 x 15 = 1267; XScale = (17625 -
// 2 x 1204.5) / 1 = 15216; the reserve below is 1440 / 15 x 1.25 + 1.25 x 12 x (title, X label,
// numbers, two footnote breaks) = 195 units, so YScale = (11678 - 2925 - 1440) / 0.6 = 12188.33.
TEST(AxesTest, BreakthroughPageGeometry) {
  Scene scene;
  scene.g.FrameRight = 18000;
  scene.g.FrameBottom = 12000;
  AxisAttributes& a = scene.s.Graph.Axis;
  a.XMajorInterval = 0.2;
  a.YEnd = 0.6;
  a.YMajorInterval = 0.2;
  scene.s.Graph.Texts.LeftFootnote = "one\r\ntwo\r\nthree";
  scene.s.Graph.Texts.XAxisLabel = "Time";
  scene.s.Graph.Texts.YAxisLabel = "Conc";
  scene.Axes();
  const GraphModel& m = scene.s.Graph;
  const GraphSurface& g = scene.g;
  EXPECT_DOUBLE_EQ(m.PlotLeft, 1204.5);
  EXPECT_DOUBLE_EQ(m.PlotTop, 1267);
  EXPECT_NEAR(m.XScale, 15216, 1e-9);
  EXPECT_NEAR(m.YScale, 7313 / 0.6, 1e-9);
  EXPECT_EQ(std::vector<int>({g.AxisLeft, g.AxisTop, g.AxisRight, g.AxisBottom}), std::vector<int>({99, 84, 1113, 572}));

  // X ticks at 99 + x 15216 / 15, 100 twips (7 units) down; numbers 10 units under the axis, centred.
  std::vector<std::pair<int, int>> xTicks;
  for (const RecordingDC::Segment& l : scene.dc.segments)
    if (l.y1 == 572 && l.y2 == 579 && l.x1 == l.x2) xTicks.push_back({l.x1, l.x2});
  EXPECT_EQ(xTicks, (std::vector<std::pair<int, int>>{{99, 99}, {302, 302}, {505, 505}, {708, 708}, {911, 911}, {1113, 1113}}));
  const auto xNumbers = TextsWhere(scene.dc, [](const RecordingDC::Text& t) { return t.y == 582; });
  ASSERT_EQ(xNumbers.size(), 6u);
  EXPECT_EQ(xNumbers[0].text, "0");
  EXPECT_EQ(xNumbers[0].x, 96);    // 99 - 3
  EXPECT_EQ(xNumbers[1].text, "0.2");
  EXPECT_EQ(xNumbers[1].x, 293);   // 302 - 9
  EXPECT_EQ(xNumbers[5].x, 1110);  // "1"

  // Y ticks at 572 - y 12188.33 / 15 from x 92 to the axis; numbers (150 twips + width) left of it.
  std::vector<int> yTicks;
  for (const RecordingDC::Segment& l : scene.dc.segments)
    if (l.x1 == 92 && l.x2 == 99 && l.y1 == l.y2) yTicks.push_back(l.y1);
  EXPECT_EQ(yTicks, (std::vector<int>{572, 409, 247, 84}));
  const auto yNumbers = TextsWhere(scene.dc, [](const RecordingDC::Text& t) { return t.x < 92 && t.y < 582; });
  ASSERT_EQ(yNumbers.size(), 4u);
  EXPECT_EQ(std::make_pair(yNumbers[0].x, yNumbers[0].y), std::make_pair(83, 566));  // "0"
  EXPECT_EQ(std::make_pair(yNumbers[3].x, yNumbers[3].y), std::make_pair(71, 78));   // "0.6"
  EXPECT_EQ(yNumbers[3].text, "0.6");

  // The X label centred 250 twips + a text height under the axis; the Y label upwards, centred.
  const auto xLabel = TextsWhere(scene.dc, [](const RecordingDC::Text& t) { return t.text == "Time"; });
  ASSERT_EQ(xLabel.size(), 1u);
  EXPECT_EQ(std::make_pair(xLabel[0].x, xLabel[0].y), std::make_pair(594, 601));
  const RecordingDC::Text* yLabel = nullptr;
  for (const RecordingDC::Text& t : scene.dc.texts)
    if (t.text == "Conc") yLabel = &t;
  ASSERT_NE(yLabel, nullptr);
  EXPECT_EQ(yLabel->escapement, 900);
  EXPECT_EQ(std::make_pair(yLabel->x, yLabel->y), std::make_pair(43, 340));

  // Title, legend and footnotes on the same page (the texts change nothing of the layout above).
  GraphModel& t = scene.s.Graph;
  t.Texts.Title = "Breakthrough";   // 12 glyphs, 1080 twips
  t.Texts.LegendTitle = "Points";  // 6 glyphs, 540 twips
  t.Texts.CenterFootnote = "mid";
  t.Texts.RightFootnote = "end";    // 270 twips
  t.CurveCount = 2;
  t.CurveAttributes[1].LegendText = "a";
  t.CurveAttributes[2].LegendText = "b";
  scene.dc.texts.clear();
  scene.dc.segments.clear();
  DrawTitle(scene.s, scene.g);
  DrawLegend(scene.s, scene.g);
  DrawFootnotes(scene.s, scene.g);
  auto at = [&](const std::string& text) {
    std::vector<std::pair<int, int>> places;
    for (const RecordingDC::Text& x : scene.dc.texts)
      if (x.text == text) places.emplace_back(x.x, x.y);
    return places;
  };
  using Places = std::vector<std::pair<int, int>>;
  // Title: centred on the axes, (99 + 1113) / 2 - 1080 / 2 / 15 = 570; its top the 0.5-inch margin, 48.
  EXPECT_EQ(at("Breakthrough"), (Places{{570, 48}}));
  // Legend of two entries in one row: colW = (1113 - 99) / 5 = 202.8, box 2 x colW = 405.6 -> 406
  // (the heading's 36 is narrower), columns 406 / 2 = 203; left 606 - 203 = 403, right 809; top =
  // (250 / 15 + 12 + 12) x 1.25 + 572 = 622.83 -> 623, bottom top + 12 x 3 = 658.83 -> 659.
  std::vector<std::array<int, 4>> box;
  for (const RecordingDC::Segment& l : scene.dc.segments) box.push_back({l.x1, l.y1, l.x2, l.y2});
  ASSERT_GE(box.size(), 4u);
  EXPECT_EQ((std::vector<std::array<int, 4>>(box.begin(), box.begin() + 4)),
            (std::vector<std::array<int, 4>>{{403, 623, 403, 659}, {403, 659, 809, 659}, {809, 659, 809, 623},
                                              {809, 623, 403, 623}}));
  // Heading centred, half a line below the top: 606 - 540 / 2 / 15 = 588, 622.83 + 6 -> 629.
  EXPECT_EQ(at("Points"), (Places{{588, 629}}));
  // Entries from the box's left edge: texts at 0.33 x 203 + 203 (c - 1) + 403 -> 470 and 673, row
  // top 622.83 + 12 x 1.5 -> 641; sample lines from 5 % to 30 % of each column at 622.83 + 12 x 2 -> 647.
  EXPECT_EQ(at("a"), (Places{{470, 641}}));
  EXPECT_EQ(at("b"), (Places{{673, 641}}));
  int samples = 0;
  for (const auto& l : box)
    if (l == std::array<int, 4>{413, 647, 464, 647} || l == std::array<int, 4>{616, 647, 667, 647}) ++samples;
  EXPECT_EQ(2, samples);
  // Footnotes hang from the bottom margin line (12000 - 720) / 15 = 752: the left one's first two
  // lines at (375 + 432) / 15 = 53.8 -> 54, one line height apart; the centre one centred on the axes,
  // 606 - 270 / 2 / 15 = 597; the right one ending at the right margin, (18000 - 432 - 270) / 15 -> 1153.
  EXPECT_EQ(at("one"), (Places{{54, 740}}));
  EXPECT_EQ(at("two"), (Places{{54, 752}}));
  EXPECT_TRUE(at("three").empty());
  EXPECT_EQ(at("mid"), (Places{{597, 752}}));
  EXPECT_EQ(at("end"), (Places{{1153, 752}}));
}

// On a portrait printer page the reserves of the left and top sides swap and the title of a line
// graph stands at 95 % of the top margin. The page of BreakthroughPageGeometry, by hand: PlotLeft =
// 375 + 0.5 x 1440 + 1.25 x 12 x 15 = 1320; PlotTop = 322 + 720 + (1.25 x 4 x 12 + 1.25 x 270) - 250
// = 1189.5; XScale = 17625 - 2 x 1320 = 14985; YScale as on a landscape page; the title's top
// nearest(48 x 0.95) = 46, and 48 for the bar chart.
TEST(AxesTest, PortraitPrinterPageSwapsTheReservesAndRaisesTheTitle) {
  Scene scene;
  scene.g.FrameRight = 18000;
  scene.g.FrameBottom = 12000;
  scene.g.IsPrinter = true;
  scene.g.PrinterPortrait = true;
  AxisAttributes& a = scene.s.Graph.Axis;
  a.XMajorInterval = 0.2;
  a.YEnd = 0.6;
  a.YMajorInterval = 0.2;
  scene.s.Graph.Texts.LeftFootnote = "one\r\ntwo\r\nthree";
  scene.s.Graph.Texts.Title = "Page";
  scene.Axes();
  const GraphModel& m = scene.s.Graph;
  EXPECT_DOUBLE_EQ(m.PlotLeft, 1320);
  EXPECT_DOUBLE_EQ(m.PlotTop, 1189.5);
  EXPECT_NEAR(m.XScale, 14985, 1e-9);
  EXPECT_NEAR(m.YScale, 7313 / 0.6, 1e-9);
  for (const auto& [type, top] : {std::pair{kGraphBreakthrough, 46}, std::pair{kGraphMonteCarlo, 48}}) {
    scene.s.Graph.GraphType = type;
    scene.dc.texts.clear();
    DrawTitle(scene.s, scene.g);
    ASSERT_EQ(scene.dc.texts.size(), 1u);
    EXPECT_EQ(scene.dc.texts[0].y, top) << type;
  }
}

TEST(AxesTest, TinyYRangesKeepTheirTicksInsideTheAxes) {
  struct Case {
    double yStart, yEnd, major;
    size_t numbers;  // counted by hand: start, start + major, ... up to the end
  };
  for (const Case c : {Case{0, 1e-20, 2e-21, 6}, Case{0, 3e-17, 1e-17, 4}, Case{0, 1e-300, 2.5e-301, 5},
                       Case{0, 0.6, 0.2, 4}, Case{0, 1, 0.35, 3}, Case{0, 1, 0.3, 4}, Case{0, 37.4, 3.74, 11},
                       Case{0, 41.14, 4.114, 11}, Case{0, 3e-300, 1e-300, 4}, Case{-1e-18, 1e-18, 5e-19, 5},
                       Case{0, 1e300, 1e299, 11}}) {
    SCOPED_TRACE(c.yEnd);
    Scene scene;
    AxisAttributes& a = scene.s.Graph.Axis;
    a.XMajorInterval = 0.2;
    a.YStart = c.yStart;
    a.YEnd = c.yEnd;
    a.YMajorInterval = c.major;
    a.YMinorInterval = c.major / 5;
    scene.Axes();
    const GraphSurface& g = scene.g;
    const int tickLeft = Nearest(g.AxisLeft - 100 / 15.0);
    std::vector<int> ticks;
    for (const RecordingDC::Segment& l : scene.dc.segments)
      if (l.x1 == tickLeft && l.x2 == g.AxisLeft && l.y1 == l.y2) ticks.push_back(l.y1);
    EXPECT_EQ(ticks.size(), c.numbers);
    for (int y : ticks) EXPECT_GE(y, g.AxisTop);
    const auto numbers = TextsWhere(scene.dc, [&](const RecordingDC::Text& t) { return t.x < tickLeft; });
    EXPECT_EQ(numbers.size(), c.numbers);
    EXPECT_LE(static_cast<long long>(numbers.size()), YMajorTickCount(a));
    for (const auto& t : numbers) EXPECT_GE(t.y + 6, g.AxisTop) << t.text;  // a number centred on its tick
  }
}

TEST(AxesTest, ZeroLineOfASymmetricYAxisPrintsAsZero) {
  Scene scene;
  scene.s.Graph.Axis.XMajorInterval = 1;
  scene.s.Graph.Axis.YStart = -0.3;
  scene.s.Graph.Axis.YEnd = 0.3;
  scene.s.Graph.Axis.YMajorInterval = 0.1;
  scene.Axes();
  const std::vector<std::string> numbers = scene.Numbers();
  // Two X numbers, then the Y numbers from -0.3 up.
  ASSERT_GE(numbers.size(), 9u);
  EXPECT_EQ(numbers[2 + 3], "0");
}

TEST(AxesTest, MoreThanTwentyBarsWriteEverySecondXNumber) {
  for (int bars : {20, 21}) {
    Scene scene;
    scene.s.Graph.BarOptions.BarCount = bars;
    scene.s.Graph.Axis.XEnd = bars;
    scene.s.Graph.Axis.XMajorInterval = 1;
    scene.s.Graph.Axis.YMajorInterval = 2;  // Y numbers only at 0
    scene.Axes();
    EXPECT_EQ(scene.Numbers().size() - 1, bars == 20 ? 21u : 11u) << bars;
  }
}

TEST(AxesTest, DegenerateRangesAndIntervalsDrawAFrameAndReturn) {
  struct Case {
    const char* name;
    double xEnd, yEnd, xMajor, yMajor, minor;
  };
  for (const Case c : {Case{"all zero", 0, 0, 0, 0, 0}, Case{"tiny range", 1e-20, 1e-20, 1e-21, 1e-21, 1e-22},
                       Case{"zero interval", 1, 1, 0, 0, 0}, Case{"negative interval", 1, 1, -0.1, -0.1, -0.1},
                       Case{"interval far below range", 1e6, 1e6, 1e-9, 1e-9, 1e-12}}) {
    Scene scene;
    AxisAttributes& a = scene.s.Graph.Axis;
    a.XEnd = c.xEnd;
    a.YEnd = c.yEnd;
    a.XMajorInterval = c.xMajor;
    a.YMajorInterval = c.yMajor;
    a.XMinorInterval = a.YMinorInterval = c.minor;
    a.ShowXMinorGrid = a.ShowYMinorGrid = a.ShowXMinorTicks = a.ShowYMinorTicks = true;
    a.ShowXMajorGrid = a.ShowYMajorGrid = true;
    scene.s.Graph.GraphType = kGraphBreakthrough;
    scene.s.Graph.CurveCount = 1;
    scene.s.Plot.TimeTermCount = 2;
    scene.s.Plot.TimeValues.Resize(2);
    scene.s.Plot.TimeValues(2) = 5;
    scene.s.Series.BreakthroughCurveValues.Resize(1, 2);
    scene.s.Series.BreakthroughCurveValues(1, 2) = 1e30;
    PaintGraph(scene.s, scene.g);
    EXPECT_GE(scene.dc.lines, 4) << c.name;        // the frame at least
    EXPECT_LT(scene.dc.calls, 1000000) << c.name;  // every loop bounded
    // Y numbers: at most nearest(range / step) + 1, none above the axes.
    const GraphSurface& g = scene.g;
    const auto yNumbers = TextsWhere(scene.dc, [&](const RecordingDC::Text& t) {
      return t.x < g.AxisLeft - 7 && t.y < g.AxisBottom + 6 && t.text != scene.s.Graph.Texts.YAxisLabel;
    });
    EXPECT_LE(static_cast<long long>(yNumbers.size()), YMajorTickCount(a)) << c.name;
    for (const auto& t : yNumbers) EXPECT_GE(t.y + 6, g.AxisTop) << c.name << " " << t.text;
    for (const RecordingDC::Segment& l : scene.dc.segments)
      if (l.x2 == g.AxisLeft && l.y1 == l.y2) {
        EXPECT_GE(l.y1, g.AxisTop) << c.name;
      }
  }
}

// An axis of no length (10 .. 10, no gridlines), which the axis dialogs accept, is drawn over a
// short range from its value: the axes, title, legend and footnotes stand where a page with a range
// ending at the same value puts them (the page's layout does not depend on the range), inside the
// frame, and the axes keep the range as set. So does the bar chart of a Monte Carlo file.
TEST(AxesTest, AnAxisOfNoLengthKeepsThePageInItsPlaces) {
  struct Page {
    std::vector<int> axes;
    std::vector<std::tuple<int, int, std::string>> texts;
  };
  const auto page = [](double xStart, double yStart, int graphType) {
    Scene scene;
    AxisAttributes& a = scene.s.Graph.Axis;
    a.XStart = xStart;
    a.YStart = yStart;
    a.XEnd = a.YEnd = 10;
    a.XMajorInterval = a.XMinorInterval = a.YMajorInterval = a.YMinorInterval = 0;
    GraphModel& m = scene.s.Graph;
    m.GraphType = graphType;
    m.Texts.Title = "A Breakthrough Page";
    m.Texts.XAxisLabel = "Time";
    m.Texts.YAxisLabel = "Conc";
    m.Texts.LegendTitle = "Points";
    m.Texts.LeftFootnote = "Left note\r\nsecond line";
    m.Texts.RightFootnote = "Right note";
    m.CurveCount = 1;
    m.CurveAttributes[1].LegendText = "x = 3";
    scene.s.Plot.TimeTermCount = 2;
    scene.s.Plot.TimeValues.Resize(2);
    scene.s.Plot.TimeValues(1) = 10;
    scene.s.Plot.TimeValues(2) = 10;
    scene.s.Series.BreakthroughCurveValues.Resize(1, 2);
    scene.s.Series.BreakthroughCurveValues(1, 1) = 10;
    scene.s.Series.BreakthroughCurveValues(1, 2) = 10;
    PaintGraph(scene.s, scene.g);
    EXPECT_EQ(xStart, a.XStart);
    EXPECT_EQ(10, a.XEnd);
    EXPECT_EQ(yStart, a.YStart);
    EXPECT_EQ(10, a.YEnd);
    const GraphSurface& g = scene.g;
    Page p{{g.AxisLeft, g.AxisTop, g.AxisRight, g.AxisBottom}, {}};
    for (const RecordingDC::Text& t : scene.dc.texts) {
      p.texts.emplace_back(t.x, t.y, t.text);
      EXPECT_GE(t.x * 15, g.FrameLeft) << t.text;
      EXPECT_LE(t.x * 15 + 90 * static_cast<int>(t.text.size()), g.FrameRight) << t.text;
      EXPECT_GE(t.y * 15, g.FrameTop) << t.text;
      EXPECT_LE(t.y * 15, g.FrameBottom) << t.text;
    }
    return p;
  };
  for (const int type : {kGraphBreakthrough, kGraphProfile}) {
    SCOPED_TRACE(type);
    const Page none = page(10, 10, type), ranged = page(0, 0, type);
    EXPECT_EQ(ranged.axes, none.axes);
    EXPECT_GT(none.axes[2] - none.axes[0], 500);
    EXPECT_GT(none.axes[3] - none.axes[1], 300);
    EXPECT_EQ(ranged.texts, none.texts);
    EXPECT_GE(none.texts.size(), 7u);  // title, axis labels, legend title and entry, footnotes
  }

  // The bar chart of a Monte Carlo file with an X axis of no length (2 .. 2, both intervals 0): the
  // axes and the page's texts stand where the page of 0 .. 2 puts them, inside the frame; the axis
  // keeps its range, and every bar drawn has some width and stands within the axes.
  {
    struct BarPage {
      std::vector<int> axes;
      std::vector<std::tuple<int, int, std::string>> texts;
      std::vector<std::array<int, 4>> bars;
    };
    const auto barPage = [](double xStart) {
      Scene scene;
      Charvo1State& s = scene.s;
      s.Plot.PlotFileArgument = std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/mc_concentrations.plt";
      RecordingHost host;
      EXPECT_TRUE(ReadPlotFile(s, host));
      EXPECT_EQ(kGraphMonteCarlo, s.Graph.GraphType);
      AxisAttributes& a = s.Graph.Axis;
      a.XStart = xStart;
      a.XEnd = 2;
      a.XMajorInterval = a.XMinorInterval = 0;
      RebuildBarChart(s);
      const AxisAttributes set = a;
      PaintGraph(s, scene.g);
      EXPECT_EQ(xStart, a.XStart);
      EXPECT_EQ(2, a.XEnd);
      EXPECT_EQ(set.YStart, a.YStart);
      EXPECT_EQ(set.YEnd, a.YEnd);
      const GraphSurface& g = scene.g;
      BarPage p{{g.AxisLeft, g.AxisTop, g.AxisRight, g.AxisBottom}, {}, {}};
      for (const RecordingDC::Text& t : scene.dc.texts) {
        if (t.escapement == 0) p.texts.emplace_back(t.x, t.y, t.text);  // the upright ones are bar labels
        EXPECT_GE(t.x * 15, g.FrameLeft) << t.text;
        EXPECT_LE(t.x * 15 + 90 * static_cast<int>(t.text.size()), g.FrameRight) << t.text;
        EXPECT_GE(t.y * 15, g.FrameTop) << t.text;
        EXPECT_LE(t.y * 15, g.FrameBottom) << t.text;
      }
      p.bars = scene.dc.rectangles;
      return p;
    };
    const BarPage none = barPage(2), ranged = barPage(0);
    EXPECT_EQ(ranged.axes, none.axes);
    EXPECT_GT(none.axes[2] - none.axes[0], 500);
    EXPECT_GT(none.axes[3] - none.axes[1], 300);
    EXPECT_EQ(ranged.texts, none.texts);
    EXPECT_GE(none.texts.size(), 3u);  // title and axis labels
    for (const BarPage* p : {&none, &ranged}) {
      EXPECT_FALSE(p->bars.empty());
      for (const std::array<int, 4>& b : p->bars) {
        EXPECT_GT(b[2], b[0]);
        EXPECT_GE(b[0], p->axes[0]);
        EXPECT_LE(b[2], p->axes[2]);
        EXPECT_GE(std::min(b[1], b[3]), p->axes[1]);
        EXPECT_LE(std::max(b[1], b[3]), p->axes[3]);
      }
    }
  }
}

TEST(AxesTest, ClampingRunsAlongTheBorder) {
  GraphSurface g;
  g.AxisLeft = 10;
  g.AxisRight = 100;
  g.AxisTop = 20;
  g.AxisBottom = 200;
  std::int32_t x = 5, y = 0;
  limitPlottingInsideAxes(g, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  x = 1000, y = 1000;
  limitPlottingInsideAxes(g, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
}

TEST(LegendTest, GridByCurveCount) {
  const std::pair<int, int> expected[] = {{1, 2}, {1, 2}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 4}, {2, 5}, {2, 5}};
  for (int n = 0; n <= 10; ++n) {
    const LegendGrid g = LegendGridFor(n);
    EXPECT_EQ(std::make_pair(g.Rows, g.Columns), expected[n]) << n;
  }
}

// A bar chart scene: values drawn into 4 bars over [0, 4].
Scene BarScene(std::vector<double> values, int draws) {
  Scene scene;
  Charvo1State& s = scene.s;
  s.Graph.GraphType = kGraphMonteCarlo;
  s.Graph.CurveCount = 1;
  s.Graph.BarOptions.BarCount = static_cast<int>(values.size());
  s.Graph.BarOptions.BarFillStyle = 2;
  s.Graph.HistogramTable.assign(2, Histogram{});
  for (size_t b = 0; b < values.size(); ++b) s.Graph.HistogramTable[1].BarValues[b + 1] = values[b];
  s.MonteCarlo.MonteCarloTermCount = draws;
  s.Graph.Axis.XStart = 0;
  s.Graph.Axis.XEnd = static_cast<double>(values.size());
  s.Graph.Axis.XMajorInterval = 1;
  SetFrequencyAxis(s);
  return scene;
}

TEST(BarChartTest, PercentLabelsOnNonZeroBars) {
  EXPECT_EQ(PercentLabel(0.125), "12.5%");
  EXPECT_EQ(PercentLabel(0.004), ".4%");
  Scene scene = BarScene({50, 0, 350, 0}, 400);
  ComputePlotLayout(scene.s, scene.g);
  DrawAxes(scene.s, scene.g);
  DrawBarChart(scene.s, scene.g);
  std::vector<std::string> upright = scene.dc.TextsAt(900);  // the empty Y label runs upwards too
  upright.erase(std::remove(upright.begin(), upright.end(), ""), upright.end());
  EXPECT_EQ(upright, (std::vector<std::string>{"12.5%", "87.5%"}));

  Scene none = BarScene({3, 1, 0, 0}, 0);  // counts without draws: no percentage to write
  ComputePlotLayout(none.s, none.g);
  DrawAxes(none.s, none.g);
  DrawBarChart(none.s, none.g);
  EXPECT_EQ(none.dc.TextsAt(900), (std::vector<std::string>{""}));
}

TEST(BarChartTest, PrinterSwapsTheDiagonalHatches) {
  for (bool printer : {false, true}) {
    Scene scene = BarScene({1, 2}, 3);
    scene.g.IsPrinter = printer;
    ComputePlotLayout(scene.s, scene.g);
    DrawAxes(scene.s, scene.g);
    DrawBarChart(scene.s, scene.g);
    ASSERT_EQ(scene.dc.rectangleBrushes.size(), 4u);
    EXPECT_EQ(scene.dc.rectangleBrushes[1].Style, BrushHatched);
    EXPECT_EQ(scene.dc.rectangleBrushes[1].Hatch, printer ? 3 : 2);
  }
}

TEST(BarChartTest, BarsAboveTheYEndAreReportedAndNotDrawn) {
  platform::testing::ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  Scene scene = BarScene({1, 9}, 10);
  scene.s.Graph.Axis.YEnd = 8;
  ComputePlotLayout(scene.s, scene.g);
  DrawAxes(scene.s, scene.g);
  DrawBarChart(scene.s, scene.g);
  EXPECT_EQ(messages.Last().title, "Improper Y-Axis Range");
  EXPECT_NE(messages.Last().prompt.find("Maximum height of Bar Chart = 9\r  Y-Axis Ending Point = 8"),
            std::string::npos);
  EXPECT_TRUE(scene.dc.rectangleBrushes.empty());
}

}  // namespace
}  // namespace charvo1
