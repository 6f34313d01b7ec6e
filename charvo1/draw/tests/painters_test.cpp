#include <gtest/gtest.h>

#include <algorithm>

#include "charvo1/core/graph_defaults.h"
#include "charvo1/draw/painters.h"
#include "charvo1/draw/tests/recording_dc.h"
#include "charvo1/monte/histogram.h"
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

TEST(AxesTest, LastXNumberIsWrittenDespiteAccumulatedSteps) {
  Scene scene;
  scene.Axes();
  const std::vector<std::string> numbers = scene.Numbers();
  const std::vector<std::string> x(numbers.begin(), numbers.begin() + 11);
  EXPECT_EQ(x.front(), "0");
  EXPECT_EQ(x.back(), "1");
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

TEST(FootnoteTest, EscapesReplaceTheirFirstUpperCaseOccurrence) {
  EXPECT_EQ(ExpandFootnoteEscapes("\\T and \\T, \\t, \\D \\F", "12:00:00", "01-02-2024", "a.plt"),
            "12:00:00 and \\T, \\t, 01-02-2024 a.plt");
  EXPECT_EQ(FootnoteLines("one\r\ntwo\r\nthree"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(FootnoteLines("one\r\n"), (std::vector<std::string>{"one"}));
  EXPECT_EQ(FootnoteLines("one"), (std::vector<std::string>{"one"}));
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
