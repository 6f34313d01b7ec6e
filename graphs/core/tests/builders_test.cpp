#include "graphs/core/builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/core/graph_utils.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "graphs/core/series.h"
#include "base/basic.h"
#include "platform/msgbox.h"

namespace charvo1 {
namespace {

std::string FixturePath(const std::string& name) {
  const std::string own = std::string(ORVANE_TEST_DATA) + "/tests/fixtures/" + name;
  if (FileIsPresent(own)) return own;
  return std::string(ORVANE_TEST_DATA) + "/../core/tests/fixtures/" + name;
}

Charvo1State Load(const std::string& name) {
  Charvo1State s;
  RecordingHost host;
  s.Plot.PlotFileArgument = FixturePath(name);
  ReadPlotFile(s, host);
  EXPECT_GT(s.Plot.DataDimension, 0) << name;
  return s;
}

// A choice with the given style index (0, 1, 2) and grid rows of cell texts.
GraphChoice Choice(int style, const std::vector<std::vector<std::string>>& rows = {}) {
  GraphChoice c;
  c.StyleSet[static_cast<size_t>(style)] = true;
  c.CountText = std::to_string(rows.size());
  c.RequestedCurveCount = static_cast<int>(rows.size());
  c.GridCols = 1;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t k = 0; k < rows[r].size(); ++k) c.SetCell(static_cast<int>(r) + 1, static_cast<int>(k) + 1, rows[r][k]);
    c.GridCols = std::max(c.GridCols, static_cast<int>(rows[r].size()) + 1);
  }
  return c;
}

void SetStyle(Charvo1State& s, int style) { s.Graph.SelectedGraphStyle = style; }

std::string Legend(const Charvo1State& s, int i) { return s.Graph.CurveAttributes[static_cast<size_t>(i)].LegendText; }

// ---------------------------------------------------------------------------------------------
// Breakthrough curves

struct BreakthroughCase {
  const char* file;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> legends;
  const char* legendTitle;
  const char* yLabel;
  const char* subtitle;
};

TEST(Breakthrough, SeriesLegendsTextsAndRangesPerDimensionAndFamily) {
  const std::vector<BreakthroughCase> cases = {
      {"gw_1d.plt", {{" 50"}, {" 100"}}, {"50", "100"}, "X Coordinate (ft)", "Normalized Concentration (C/Co)",
       "Aquifer: Infinite Aquifer, Contaminant: Continuous Source\r\nInitial Concentration, Co = 0.015 mg/l      "},
      {"gw_2d_grid.plt", {{" 10", " 5"}, {" 30", "-5"}}, {"(10, 5)", "(30, -5)"}, "X and Y Coordinates (X, Y)  (m)",
       "Normalized Concentration (C/Co)", nullptr},
      {"gw_3d_grid.plt", {{" 7", " 3", " 1"}}, {"(7, 3, 1)"}, "X, Y and Z Coordinates (X, Y, Z)  (cm)",
       "Normalized Concentration (C/Co)", nullptr},
      {"jury.plt", {{" 10"}}, {"10"}, "X Coordinate (cm)", "Normalized Concentration (C/Co)", nullptr},
      {"gw_line_source.plt", {{" 20"}}, {"20"}, "X Coordinate (ft)", "Concentration (mg/l)",
       "Contaminant Source: Instantaneous Injection, Dispersion Coeff.: Linear Dispersion\r\n"},
      {"gaussian.plt", {{" 200", " 0", " 10"}}, {"(200, 0, 10)"}, "X, Y and Z Coordinates (X, Y, Z)  (m)",
       "Normalized Concentration (C/Cmax)",
       "Gaussian Model-Continuous Point Source\r\nCmax = 0.0035 mg/m\xC2\xB3"},
  };
  for (const BreakthroughCase& k : cases) {
    SCOPED_TRACE(k.file);
    Charvo1State s = Load(k.file);
    const PlotData& p = s.Plot;
    SetStyle(s, kGraphBreakthrough);
    GraphChoice c = Choice(0, k.rows);
    const BuildResult r = GetBreakThruCurvePropertiesAndData(s, c);
    ASSERT_TRUE(r.Built);
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(kGraphBreakthrough, s.Graph.GraphType);
    ASSERT_EQ(static_cast<int>(k.rows.size()), s.Graph.CurveCount);
    for (size_t i = 1; i <= k.rows.size(); ++i) {
      EXPECT_EQ(k.legends[i - 1], Legend(s, static_cast<int>(i)));
      const BreakThruPointRecord& pt = s.Selection.BreakThruPoint[i];
      EXPECT_EQ(frame::Val(k.rows[i - 1][0]), p.XCoordinates(int(pt.X)));
      for (int t = 1; t <= p.TimeTermCount; ++t)
        EXPECT_EQ(p.Concentrations(int(pt.X), int(pt.Y), int(pt.Z), t),
                  s.Series.BreakthroughCurveValues(static_cast<int>(i), t));
    }
    EXPECT_EQ(k.legendTitle, s.Graph.Texts.LegendTitle);
    EXPECT_EQ("Time (" + p.TimeUnit + ")", s.Graph.Texts.XAxisLabel);
    EXPECT_EQ(k.yLabel, s.Graph.Texts.YAxisLabel);
    if (k.subtitle) {
      EXPECT_EQ(0u, s.Graph.Texts.LeftFootnote.find(k.subtitle)) << s.Graph.Texts.LeftFootnote;
    }
    const AxisAttributes& a = s.Graph.Axis;
    EXPECT_EQ(p.TimeValues(1), a.XStart);
    EXPECT_EQ(p.TimeValues(p.TimeTermCount), a.XEnd);
    EXPECT_EQ(0, a.YStart);
    EXPECT_EQ(p.MaxConcentration, a.YEnd);
    EXPECT_DOUBLE_EQ(p.MaxConcentration / 5, a.YMajorInterval);
    EXPECT_DOUBLE_EQ(a.YMajorInterval / 5, a.YMinorInterval);
    EXPECT_DOUBLE_EQ((a.XEnd - a.XStart) / 5, a.XMajorInterval);
    EXPECT_EQ("T", s.Series.XAxisQuantity);
  }
}

TEST(Breakthrough, JuryKeepsFixedWidthTextsAndRebuildsDoNotGrowTheGaussianSubtitle) {
  Charvo1State jury = Load("jury.plt");
  ASSERT_TRUE(GetBreakThruCurvePropertiesAndData(jury, Choice(0, {{" 10"}})).Built);
  EXPECT_EQ("Chemical : Benzene" + std::string(80 - 7, ' ') + "\r\nInitial Concentration, Co = 2 mg/cm\xC2\xB3    ",
            jury.Graph.Texts.LeftFootnote);

  Charvo1State g = Load("gaussian.plt");
  const GraphChoice c = Choice(0, {{" 100", " 0", " 0"}});
  ASSERT_TRUE(GetBreakThruCurvePropertiesAndData(g, c).Built);
  const std::string first = g.Graph.Texts.LeftFootnote;
  ASSERT_TRUE(GetBreakThruCurvePropertiesAndData(g, c).Built);
  EXPECT_EQ(first, g.Graph.Texts.LeftFootnote);
}

TEST(Breakthrough, UserRangesSurviveARebuild) {
  Charvo1State s = Load("gw_1d.plt");
  const GraphChoice c = Choice(0, {{" 0"}});
  ASSERT_TRUE(GetBreakThruCurvePropertiesAndData(s, c).Built);
  s.Graph.Axis.XEnd = 100;
  ASSERT_TRUE(GetBreakThruCurvePropertiesAndData(s, c).Built);
  EXPECT_EQ(100, s.Graph.Axis.XEnd);
  InitializeNewGraph(s);
  ASSERT_TRUE(GetBreakThruCurvePropertiesAndData(s, c).Built);
  EXPECT_EQ(40, s.Graph.Axis.XEnd);
}

// ---------------------------------------------------------------------------------------------
// Profiles

struct ProfileCase {
  const char* file;
  int direction;  // NPType index
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> legends;
  const char* legendTitle;
  const char* xLabel;
  double xStart, xEnd;
};

TEST(Profile, SeriesLegendsTextsAndRangesPerDimensionAndAxis) {
  const std::vector<ProfileCase> cases = {
      {"gw_1d.plt", 0, {{" 20"}, {" 40"}}, {"20", "40"}, "Time Values (days)", "Distance in X Direction (ft)", 0, 100},
      {"gw_2d_grid.plt", 1, {{" 20", " 3"}}, {"(20, 3)"}, "X Coordinate (m) and Time Values (years)  (X, T)",
       "Distance in Y Direction (m)", -5, 5},
      {"gw_2d_grid.plt", 0, {{"-5", " 1"}, {" 5", " 2"}}, {"(-5, 1)", "(5, 2)"},
       "Y Coordinate (m) and Time Values (years)  (Y, T)", "Distance in X Direction (m)", 10, 30},
      {"gw_3d_grid.plt", 2, {{" 9", " 6", " 5"}}, {"(9, 6, 5)"},
       "X and Y Coordinates (cm) and Time Values (days)  (X, Y, T)", "Distance in Z Direction (cm)", 0, 2},
      {"gaussian.plt", 2, {{" 200", " 0"}}, {"(200, 0)"}, "X and Y Coordinates (X, Y) (m) at Steady State",
       "Distance in Z Direction (m)", 0, 10},
  };
  for (const ProfileCase& k : cases) {
    SCOPED_TRACE(std::string(k.file) + " NPType " + std::to_string(k.direction));
    Charvo1State s = Load(k.file);
    const PlotData& p = s.Plot;
    GraphChoice c = Choice(1, k.rows);
    c.DirectionEnabled = {true, true, true};
    c.DirectionSet[static_cast<size_t>(k.direction)] = true;
    ASSERT_TRUE(GetNormalPlotPropertiesAndData(s, c).Built);
    EXPECT_EQ(kGraphProfile, s.Graph.GraphType);
    EXPECT_EQ(k.direction + 1, s.Selection.ProfileAxis);
    for (size_t i = 1; i <= k.rows.size(); ++i) EXPECT_EQ(k.legends[i - 1], Legend(s, static_cast<int>(i)));
    EXPECT_EQ(k.legendTitle, s.Graph.Texts.LegendTitle);
    EXPECT_EQ(k.xLabel, s.Graph.Texts.XAxisLabel);
    EXPECT_EQ(k.xStart, s.Graph.Axis.XStart);
    EXPECT_EQ(k.xEnd, s.Graph.Axis.XEnd);
    EXPECT_EQ(p.MaxConcentration, s.Graph.Axis.YEnd);
    EXPECT_DOUBLE_EQ((k.xEnd - k.xStart) / 10, s.Graph.Axis.XMajorInterval);
    // Curve 1 follows the concentrations along the profile axis at its fixed point and time.
    const GraphSelection& sel = s.Selection;
    const int n = s.Series.ProfileCurveValues.Rows();
    for (int j = 1; j <= n; ++j) {
      const int x = k.direction == 0 ? j : sel.ProfileXIndex[1];
      const int y = p.DataDimension < 2 ? 1 : k.direction == 1 ? j : sel.ProfileYIndex[1];
      const int z = p.DataDimension < 3 ? 1 : k.direction == 2 ? j : sel.ProfileZIndex[1];
      EXPECT_EQ(p.Concentrations(x, y, z, sel.ProfileTimeIndex[1]), s.Series.ProfileCurveValues(j, 1));
    }
  }
}

TEST(Profile, GaussianSubtitleKeepsTheDescriptionLine) {
  Charvo1State s = Load("gaussian.plt");
  GraphChoice c = Choice(1, {{" 100", " 0"}});
  c.DirectionEnabled = {true, true, true};
  c.DirectionSet[2] = true;
  ASSERT_TRUE(GetNormalPlotPropertiesAndData(s, c).Built);
  EXPECT_EQ("Gaussian Model-Continuous Point Source\r\nCmax = 0.0035 mg/m\xC2\xB3", s.Graph.Texts.LeftFootnote);
  EXPECT_EQ("Normalized Concentration (C/Cmax)", s.Graph.Texts.YAxisLabel);
  EXPECT_EQ(1, s.Selection.ProfileTimeIndex[1]);
}

// ---------------------------------------------------------------------------------------------
// Contours

GraphChoice ContourChoice(Charvo1State& s, bool constantTime) {
  GraphChoice c = Choice(2);
  SetStyle(s, kGraphContour);
  c.ContourKindSet[constantTime ? 0 : 1] = true;
  c.PlaneSet[0] = true;
  c.LevelItems = DefaultContourLevels(s, false);
  for (size_t i = 0; i < c.LevelItems.size(); ++i) c.LevelSelected.push_back(i < 10);
  c.Label[3] = ListText(s.Plot.TimeValues(s.Plot.TimeTermCount));
  c.TimeSelected.assign(static_cast<size_t>(s.Plot.TimeTermCount), false);
  return c;
}

// What a drawn contour shows: its type, texts and axes, and per curve its level, legend, look and
// line. Equal pictures draw the same page.
std::string ContourPicture(const Charvo1State& s) {
  const GraphModel& g = s.Graph;
  std::string text = std::to_string(g.GraphType) + " " + std::to_string(g.CurveCount) + " " + g.Texts.LegendTitle +
                     " | " + g.Texts.LeftFootnote + " | " + std::to_string(g.Axis.XStart) + " " +
                     std::to_string(g.Axis.XEnd) + " " + std::to_string(g.Axis.YStart) + " " + std::to_string(g.Axis.YEnd);
  for (int k = 1; k <= g.CurveCount; ++k) {
    const CurveAttribute& a = g.CurveAttributes[static_cast<size_t>(k)];
    const int points = s.Series.ContourSegmentCount[static_cast<size_t>(k)];
    text += " [" + a.LegendText + " " + std::to_string(s.Selection.ContourLevels[static_cast<size_t>(k)]) + " c" +
            std::to_string(a.Colour) + " s" + std::to_string(a.Symbol) + " p" + std::to_string(a.PenStyle) + "/" +
            std::to_string(a.PenWidth) + " n" + std::to_string(points);
    for (int i = 1; i < points; ++i)
      text += " " + std::to_string(s.Series.ContourPoints(k, i).X) + "," + std::to_string(s.Series.ContourPoints(k, i).Y);
    text += "]";
  }
  return text;
}

// The contour legend lists only the levels with a line in the plane, on every path that builds one;
// with no line left the choice is refused with its reason, and the graph drawn before stays as it
// was. Levels come from Maximum / Minimum / Interval as the level dialog lists them, all selected,
// at the file's last time; the refusals follow a drawn contour of 100 / 0 / 10 where the file has
// one.
TEST(Contour, LegendListsTheLevelsWithALineOnEveryPath) {
  const std::string charvoFixtures = std::string(ORVANE_SOURCE_DIR) + "/charvo/tests/fixtures/";
  struct Case {
    const char* path;
    std::string file;
    bool drawnBefore;  // a contour of 100 / 0 / 10 drawn first
    double max, min, interval;
    std::vector<std::string> legend;
    std::string message;  // the refusal's reason
  };
  const Case cases[] = {
      {"Graph Options, constant time", charvoFixtures + "plume_2d.plt", false, 100, 0, 10, {"10", "20", "30", "40", "50"}, ""},
      {"surface-water contour", charvoFixtures + "surface_kind1_lake.plt", false, 10, 0, 2, {"2", "4"}, ""},
      {"no level in the plane", charvoFixtures + "plume_2d.plt", true, 100, 55, 5, {"10", "20", "30", "40", "50"},
       "None of the chosen contour levels occurs in this plane (0.0773 to 51.67)."},
      {"all values 0", FixturePath("gw_2d_zero.plt"), false, 0, 0, 0, {},
       "Every value of this plane is 0: there is no contour to draw."},
  };
  auto contourOk = [](Charvo1State& s, double min, double max, double interval) {
    GraphChoice c = ContourChoice(s, true);
    if (interval > 0) c.LevelItems = RangeContourLevels(min, max, interval);
    c.LevelSelected.assign(c.LevelItems.size(), true);
    return RunGraphOptionsOk(s, c);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    Charvo1State s;
    RecordingHost host;
    s.Plot.PlotFileArgument = k.file;
    ASSERT_TRUE(ReadPlotFile(s, host));
    if (k.drawnBefore) {
      ASSERT_TRUE(contourOk(s, 0, 100, 10).Built);
    }
    const std::string before = ContourPicture(s);
    const GraphModel graphBefore = s.Graph;
    const BuildResult r = contourOk(s, k.min, k.max, k.interval);
    if (!k.message.empty()) {
      EXPECT_FALSE(r.Built);
      ASSERT_EQ(1u, r.Messages.size());
      EXPECT_EQ(k.message, r.Messages[0].Prompt);
      EXPECT_EQ(kNoContourTitle, r.Messages[0].Title);
      EXPECT_EQ(before, ContourPicture(s));
      EXPECT_EQ(graphBefore.SelectedLevelRows, s.Graph.SelectedLevelRows);
      EXPECT_EQ(graphBefore.GraphOptionsChanged, s.Graph.GraphOptionsChanged);
    } else {
      ASSERT_TRUE(r.Built) << (r.Messages.empty() ? "" : r.Messages[0].Prompt);
      EXPECT_TRUE(s.Graph.GraphOptionsChanged);
    }
    std::vector<std::string> legend;
    for (int i = 1; i <= s.Graph.CurveCount; ++i) {
      legend.push_back(s.Graph.CurveAttributes[static_cast<size_t>(i)].LegendText);
      EXPECT_EQ(legend.back(), FormatGraphNumber(s.Selection.ContourLevels[static_cast<size_t>(i)]));
    }
    EXPECT_EQ(k.legend, legend);
  }
}

// A level without a line is dropped on recomputing, and every kept level keeps the colour, symbol
// and pen set for it; with no line left the recomputation is refused with its reason.
TEST(Contour, KeptLevelsKeepTheirOwnLook) {
  Charvo1State s;
  RecordingHost host;
  s.Plot.PlotFileArgument = std::string(ORVANE_SOURCE_DIR) + "/charvo/tests/fixtures/plume_2d.plt";
  ASSERT_TRUE(ReadPlotFile(s, host));
  GraphChoice c = ContourChoice(s, true);
  c.LevelItems = RangeContourLevels(0, 100, 10);
  c.LevelSelected.assign(c.LevelItems.size(), true);
  ASSERT_TRUE(RunGraphOptionsOk(s, c).Built);
  ASSERT_EQ(5, s.Graph.CurveCount);
  for (int k = 1; k <= 5; ++k) {
    CurveAttribute& a = s.Graph.CurveAttributes[static_cast<size_t>(k)];
    a.Colour = static_cast<std::uint32_t>(k);
    a.Symbol = 10 - k;
    a.PenStyle = k % 3;
    a.PenWidth = k;
  }
  // The lines of 20 .. 50 as drawn before, computed on their own.
  Charvo1State alone = s;
  alone.Graph.CurveCount = 4;
  for (int k = 1; k <= 4; ++k) alone.Selection.ContourLevels[static_cast<size_t>(k)] = 10.0 * (k + 1);
  ComputeConstantTimeContours(alone);

  s.Selection.ContourLevels[1] = 1000;  // row 1 typed over in Line Properties
  s.Graph.CurveAttributes[1].LegendText = "1000";
  const BuildResult r = RecomputeContourLines(s);
  ASSERT_TRUE(r.Built);
  ASSERT_EQ(4, s.Graph.CurveCount);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const CurveAttribute& a = s.Graph.CurveAttributes[static_cast<size_t>(k)];
    EXPECT_EQ(FormatGraphNumber(10.0 * (k + 1)), a.LegendText);
    EXPECT_EQ(static_cast<std::uint32_t>(k + 1), a.Colour);
    EXPECT_EQ(10 - (k + 1), a.Symbol);
    EXPECT_EQ((k + 1) % 3, a.PenStyle);
    EXPECT_EQ(k + 1, a.PenWidth);
    const auto n = static_cast<size_t>(k);
    ASSERT_EQ(alone.Series.ContourSegmentCount[n], s.Series.ContourSegmentCount[n]);
    for (int i = 1; i < s.Series.ContourSegmentCount[n]; ++i) {
      EXPECT_EQ(alone.Series.ContourPoints(k, i).X, s.Series.ContourPoints(k, i).X);
      EXPECT_EQ(alone.Series.ContourPoints(k, i).Y, s.Series.ContourPoints(k, i).Y);
    }
  }
  // The dropped level's entry follows the kept ones.
  EXPECT_EQ("1000", s.Graph.CurveAttributes[5].LegendText);
  EXPECT_EQ(1u, s.Graph.CurveAttributes[5].Colour);

  // Every level typed beyond the plane: refused, the contour as it was.
  const std::string before = ContourPicture(s);
  Charvo1State beyond = s;
  for (int k = 1; k <= 4; ++k) beyond.Selection.ContourLevels[static_cast<size_t>(k)] = 1000 + k;
  Charvo1State work = beyond;
  const BuildResult refused = BuildAside(work, RecomputeContourLines);
  EXPECT_FALSE(refused.Built);
  ASSERT_EQ(1u, refused.Messages.size());
  EXPECT_EQ("None of the chosen contour levels occurs in this plane (0.0773 to 51.67).", refused.Messages[0].Prompt);
  EXPECT_EQ(ContourPicture(beyond), ContourPicture(work));
}

TEST(Contour, TwoDimensionalConstantTimeTakesTheSelectedLevels) {
  Charvo1State s = Load("gw_2d_grid.plt");
  GraphChoice c = ContourChoice(s, true);
  ASSERT_EQ(15u, c.LevelItems.size());  // 100 + 15 k below 333
  EXPECT_EQ("115", c.LevelItems[0]);
  EXPECT_DOUBLE_EQ(15, s.Graph.ContourLevelInterval);
  c.LevelSelected.assign(15, false);
  c.LevelSelected[1] = c.LevelSelected[9] = true;
  const BuildResult r = GetContourPlotPropertiesAndData(s, c);
  ASSERT_TRUE(r.Built);
  const GraphModel& g = s.Graph;
  EXPECT_EQ(kGraphContour, g.GraphType);
  ASSERT_EQ(2, g.CurveCount);
  EXPECT_EQ("130", Legend(s, 1));
  EXPECT_EQ("250", Legend(s, 2));
  EXPECT_EQ(250, s.Selection.ContourLevels[2]);
  EXPECT_EQ(3, s.Selection.ContourTimeIndex);
  EXPECT_EQ("Normalized Concentration Contours (C/Co, where Co = 100 mg/l)", g.Texts.LegendTitle);
  EXPECT_EQ("Aquifer: Semi-Infinite Aquifer, Contaminant: Continuous Source\r\nConstant Time = 3 years ",
            g.Texts.LeftFootnote);
  EXPECT_EQ("Distance X Direction (m)", g.Texts.XAxisLabel);
  EXPECT_EQ("Distance Y Direction (m)", g.Texts.YAxisLabel);
  EXPECT_EQ(10, g.Axis.XStart);
  EXPECT_EQ(30, g.Axis.XEnd);
  EXPECT_EQ(-5, g.Axis.YStart);
  EXPECT_EQ(5, g.Axis.YEnd);
  EXPECT_GT(s.Series.ContourSegmentCount[1], 1);  // 130 lies inside the slice's 111..333
}

TEST(Contour, TwoDimensionalConstantConcentrationTakesTheSelectedTimes) {
  Charvo1State s = Load("gw_2d_grid.plt");
  GraphChoice c = ContourChoice(s, false);
  c.TimeSelected = {true, false, true};
  c.Label[6] = "205";
  ASSERT_TRUE(GetContourPlotPropertiesAndData(s, c).Built);
  ASSERT_EQ(2, s.Graph.CurveCount);
  EXPECT_EQ("1", Legend(s, 1));
  EXPECT_EQ("3", Legend(s, 2));
  EXPECT_EQ(3, s.Selection.ContourTimeIndexes[2]);
  EXPECT_EQ(205, s.Selection.ContourLevels[1]);
  EXPECT_EQ("Temporal Concentration Contours (C/Co = 205) at Time Values (years)", s.Graph.Texts.LegendTitle);
  EXPECT_GT(s.Series.ContourSegmentCount[2], 1);
}

TEST(Contour, ThreeDimensionalPlanesNameTheirFixedAxis) {
  struct Case {
    int plane;
    const char* fixed;
    int fixedIndex;
    const char* h;
    const char* v;
    const char* subtitleTail;
  };
  const std::vector<Case> cases = {
      {0, " 1", 2, "X", "Y", "Constant Z = 1 cm, Constant Time = 5 days"},
      {1, " 6", 3, "X", "Z", "Constant Y = 6 cm, Constant Time = 5 days"},
      {2, " 7", 2, "Y", "Z", "Constant X = 7 cm, Constant Time = 5 days"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.plane);
    Charvo1State s = Load("gw_3d_grid.plt");
    GraphChoice c = ContourChoice(s, true);
    c.PlaneSet = {false, false, false};
    c.PlaneSet[static_cast<size_t>(k.plane)] = true;
    c.Label[2] = k.fixed;
    ASSERT_TRUE(GetContourPlotPropertiesAndData(s, c).Built);
    EXPECT_EQ(k.fixedIndex, s.Selection.ContourFixedIndex);
    EXPECT_EQ(k.h, s.Selection.ContourAxisH);
    EXPECT_EQ(k.v, s.Selection.ContourAxisV);
    EXPECT_EQ(std::string("Distance ") + k.h + " Direction (cm)", s.Graph.Texts.XAxisLabel);
    EXPECT_EQ(std::string("Distance ") + k.v + " Direction (cm)", s.Graph.Texts.YAxisLabel);
    const std::string& sub = s.Graph.Texts.LeftFootnote;
    EXPECT_EQ(std::string("Aquifer: Infinite Aquifer, Contaminant: Continuous Source\r\n") + k.subtitleTail, sub);
    // Of the ten levels chosen, those with a line in this plane, in the chosen order.
    ASSERT_GE(s.Graph.CurveCount, 1);
    ASSERT_LE(s.Graph.CurveCount, 10);
    for (int i = 1; i <= s.Graph.CurveCount; ++i) {
      EXPECT_GT(s.Series.ContourSegmentCount[static_cast<size_t>(i)], 1) << i;
      if (i > 1) {
        EXPECT_LT(s.Selection.ContourLevels[static_cast<size_t>(i - 1)], s.Selection.ContourLevels[static_cast<size_t>(i)]);
      }
    }
  }
}

// The legend lists only the levels with a line in the plane shown: at time 4 the plane of gw_2d.plt
// holds 114 .. 324, so of 60 .. 300 by 60 the level 60 crosses no cell and is left out.
TEST(Contour, LevelsWithoutALineInThePlaneAreLeftOut) {
  Charvo1State s = Load("gw_2d.plt");
  GraphChoice c = ContourChoice(s, true);
  c.LevelItems = {"60", "120", "180", "240", "300"};
  c.LevelSelected.assign(5, true);
  c.Label[3] = ListText(s.Plot.TimeValues(4));
  ASSERT_TRUE(GetContourPlotPropertiesAndData(s, c).Built);
  ASSERT_EQ(4, s.Graph.CurveCount);
  const char* legend[] = {"120", "180", "240", "300"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(legend[k - 1], Legend(s, k));
    EXPECT_DOUBLE_EQ(frame::Val(legend[k - 1]), s.Selection.ContourLevels[static_cast<size_t>(k)]);
    EXPECT_GT(s.Series.ContourSegmentCount[static_cast<size_t>(k)], 1) << k;
  }
  // Levels that all cross the plane stay as chosen.
  c.LevelItems = {"120", "180", "240", "300"};
  c.LevelSelected.assign(4, true);
  ASSERT_TRUE(GetContourPlotPropertiesAndData(s, c).Built);
  EXPECT_EQ(4, s.Graph.CurveCount);
}

TEST(Contour, MoreThanTenPicksWarnOnceAndTakeTheFirstTen) {
  Charvo1State s = Load("gw_2d_grid.plt");
  GraphChoice c = ContourChoice(s, true);
  c.LevelSelected.assign(c.LevelItems.size(), true);
  BuildResult r = GetContourPlotPropertiesAndData(s, c);
  ASSERT_TRUE(r.Built);
  ASSERT_EQ(1u, r.Messages.size());
  EXPECT_EQ(kTooManyLevelsText, r.Messages[0].Prompt);
  EXPECT_EQ(kTooManyCurvesTitle, r.Messages[0].Title);
  EXPECT_EQ(10, s.Graph.CurveCount);
  EXPECT_EQ(c.LevelItems[9], Legend(s, 10));

  Charvo1State t = Load("gw_2d_grid.plt");
  GraphChoice times = ContourChoice(t, false);
  times.Label[6] = "200";
  times.TimeSelected.assign(12, true);  // more rows than times: refused, never indexed
  EXPECT_FALSE(GetContourPlotPropertiesAndData(t, times).Built);
}

// Legend titles by plot-file kind: chain-chemical files are normalized here like any other.
struct LegendTitleCase {
  const char* file;
  bool constantTime;
  const char* legendTitle;
};

TEST(Contour, LegendTitleByFileKindAndContourKind) {
  const std::vector<LegendTitleCase> cases = {
      {"gw_2d_grid.plt", true, "Normalized Concentration Contours (C/Co, where Co = 100 mg/l)"},
      {"gw_2d_grid.plt", false, "Temporal Concentration Contours (C/Co = 1.5) at Time Values (years)"},
      {"gw_chain.plt", true, "Normalized Concentration Contours (C/Co, where Co = 3 mg/l)"},
      {"gw_chain.plt", false, "Temporal Concentration Contours (C/Co = 1.5) at Time Values (days)"},
      {"gw_2d_point_source.plt", true, "Concentration Contours (mg/l)"},
      {"gw_2d_point_source.plt", false, "Temporal Concentration Contours (C = 1.5 mg/l) at Time Values (years)"},
      {"gw_3d_grid.plt", true, "Normalized Concentration Contours (C/Co, where Co = 2 ppm)"},
      {"gw_3d_chain.plt", true, "Normalized Concentration Contours (C/Co, where Co = 2 ppm)"},
      {"gw_3d_chain.plt", false, "Temporal Concentration Contours (C/Co = 1.5) at Time Values (days)"},
      {"gaussian.plt", true, "Normalized Concentration Contours (C/Cmax, where Cmax = 0.0035 mg/m\xC2\xB3)"},
      {"gaussian.plt", false, "Temporal Concentration Contours (C/Cmax = 1.5)  at Time Values  (sec)"},
  };
  for (const LegendTitleCase& k : cases) {
    SCOPED_TRACE(std::string(k.file) + (k.constantTime ? " constant time" : " constant concentration"));
    Charvo1State s = Load(k.file);
    GraphChoice c = ContourChoice(s, k.constantTime);
    c.Label[2] = c.Label[4] = ListText(s.Plot.ZCoordinates(1));
    if (s.Plot.DataDimension == 3 && s.Plot.TimeTermCount == 1) c.Label[3] = "Steady State";
    c.Label[6] = "1.5";
    if (s.Plot.YTermCount < 2) {
      // A single row of y: the X-Z plane at that y has the cells.
      c.PlaneSet = {false, true, false};
      c.Label[2] = ListText(s.Plot.YCoordinates(1));
    }
    const BuildResult r = GetContourPlotPropertiesAndData(s, c);
    ASSERT_TRUE(r.Built) << (r.Messages.empty() ? "" : r.Messages[0].Prompt);
    ASSERT_TRUE(GetContourPlotPropertiesAndData(s, c).Built);
    EXPECT_EQ(k.legendTitle, s.Graph.Texts.LegendTitle);
  }
}

// ---------------------------------------------------------------------------------------------
// Surface water

TEST(SurfaceWater, BreakthroughAtChosenDistances) {
  Charvo1State s = Load("surface_kind6.plt");
  SetStyle(s, kGraphBreakthrough);
  const BuildResult r = BuildSurfaceWaterSeries(s, Choice(0, {{" 100"}, {" 200"}}));
  ASSERT_TRUE(r.Built);
  EXPECT_TRUE(s.Graph.GraphOptionsChanged);
  const GraphModel& g = s.Graph;
  EXPECT_EQ(kGraphBreakthrough, g.GraphType);
  EXPECT_EQ(2, s.Selection.BreakThruPoint[1].X);
  EXPECT_EQ(3, s.Selection.BreakThruPoint[2].X);
  EXPECT_EQ("100", Legend(s, 1));
  EXPECT_EQ("200", Legend(s, 2));
  EXPECT_EQ("X Coordinate (feet)", g.Texts.LegendTitle);
  EXPECT_EQ("Time (days)", g.Texts.XAxisLabel);
  EXPECT_EQ("Concentration (mg/l)", g.Texts.YAxisLabel);
  EXPECT_EQ("Radionuclide Mass, Mo = 3 kg", g.Texts.LeftFootnote);
  EXPECT_EQ(1, g.Axis.XStart);
  EXPECT_EQ(3, g.Axis.XEnd);
  EXPECT_DOUBLE_EQ(0.4, g.Axis.XMajorInterval);
  EXPECT_DOUBLE_EQ(9.0 / 5, g.Axis.YMajorInterval);
  EXPECT_DOUBLE_EQ(9.0 / 25, g.Axis.YMinorInterval);
  EXPECT_EQ(s.Plot.Concentrations(3, 1, 1, 2), s.Series.BreakthroughCurveValues(2, 2));
}

TEST(SurfaceWater, ProfilesByKind) {
  struct Case {
    const char* file;
    int kind;       // 0: as read
    int direction;  // NPType index
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> legends;
    const char* legendTitle;
  };
  const std::vector<Case> cases = {
      {"surface_kind3.plt", 7, 0, {{" 1"}, {" 3"}}, {"1", "3"}, "Time Values (days)"},
      {"surface_kind3.plt", 0, 0, {{"Steady State"}}, {"Steady State"}, "Time Values (days)"},
      {"surface_kind3.plt", 12, 0, {{"Steady State"}}, {"Steady State"}, "Time Values (days)"},  // beyond 1-7
      {"surface_kind1_system.plt", 0, 0, {{" 5"}}, {"5"}, "Y Coordinates (meter)"},
      {"surface_kind1_system.plt", 0, 1, {{" 100"}}, {"100"}, "X Coordinates (meter)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.file) + " kind " + std::to_string(k.kind));
    Charvo1State s = Load(k.file);
    if (k.kind) s.Plot.SurfaceGraphKind = k.kind;
    SetStyle(s, kGraphProfile);
    s.Selection.ProfileAxis = k.direction + 1;
    GraphChoice c = Choice(1, k.rows);
    c.DirectionSet[static_cast<size_t>(k.direction)] = true;
    ASSERT_TRUE(BuildSurfaceWaterSeries(s, c).Built);
    EXPECT_EQ(kGraphProfile, s.Graph.GraphType);
    for (size_t i = 1; i <= k.rows.size(); ++i) EXPECT_EQ(k.legends[i - 1], Legend(s, static_cast<int>(i)));
    EXPECT_EQ(k.legendTitle, s.Graph.Texts.LegendTitle);
    EXPECT_EQ("Initial Concentration, Co = " + FormatGraphNumber(s.Plot.InitialConcentration) + " mg/l      ",
              s.Graph.Texts.LeftFootnote);
    EXPECT_EQ("Normalized Concentration (C/Co)", s.Graph.Texts.YAxisLabel);
    EXPECT_GT(s.Series.ProfileCurveValues.Rows(), 0);
  }
}

TEST(SurfaceWater, ContourOfTheXYPlane) {
  Charvo1State s = Load("surface_kind1_system.plt");
  GraphChoice c = Choice(2);
  SetStyle(s, kGraphContour);
  c.ContourKindSet[0] = true;
  c.LevelItems = DefaultContourLevels(s, true);
  ASSERT_FALSE(c.LevelItems.empty());
  c.LevelSelected.assign(c.LevelItems.size(), false);
  c.LevelSelected[0] = true;
  c.Label[3] = "Steady State";
  ASSERT_TRUE(BuildSurfaceWaterSeries(s, c).Built);
  EXPECT_EQ(kGraphContour, s.Graph.GraphType);
  EXPECT_EQ(1, s.Graph.CurveCount);
  EXPECT_EQ("Normalized Concentration Contours (C/Co, where Co = 5 mg/l)", s.Graph.Texts.LegendTitle);
  EXPECT_EQ("Constant Time Value = Steady State day ", s.Graph.Texts.LeftFootnote);
  EXPECT_EQ("Distance X Direction (meter)", s.Graph.Texts.XAxisLabel);
  EXPECT_EQ(100, s.Graph.Axis.XEnd);
  EXPECT_EQ(10, s.Graph.Axis.YEnd);
}

TEST(SurfaceWater, RefusalsChangeNothing) {
  Charvo1State s = Load("surface_kind6.plt");
  SetStyle(s, kGraphBreakthrough);
  for (const GraphChoice& c : {GraphChoice{}, Choice(0, {{""}}), Choice(0, {{" 150"}})}) {
    const BuildResult r = BuildSurfaceWaterSeries(s, c);
    EXPECT_FALSE(r.Built);
    ASSERT_EQ(1u, r.Messages.size());
    EXPECT_EQ(kInsufficientDataTitle, r.Messages[0].Title);
    EXPECT_EQ(0, s.Graph.GraphType);
  }
}

// ---------------------------------------------------------------------------------------------
// Degenerate data

TEST(Degenerate, AllZeroResultsGiveDrawableRangesAndNoLevels) {
  Charvo1State s = Load("gw_2d_zero.plt");
  EXPECT_TRUE(DefaultContourLevels(s, false).empty());
  SetStyle(s, kGraphBreakthrough);
  GraphChoice c = Choice(0, {{" 10", " 0"}});
  ASSERT_TRUE(RunGraphOptionsOk(s, c).Built);
  const AxisAttributes& a = s.Graph.Axis;
  EXPECT_EQ(0, a.YStart);
  EXPECT_EQ(1, a.YEnd);
  EXPECT_DOUBLE_EQ(0.2, a.YMajorInterval);
  EXPECT_GT(a.YMinorInterval, 0);

  // Constant time with no level offered: refused with its reason, nothing to draw.
  Charvo1State t = Load("gw_2d_zero.plt");
  GraphChoice contour = ContourChoice(t, true);
  const BuildResult empty = RunGraphOptionsOk(t, contour);
  EXPECT_FALSE(empty.Built);
  ASSERT_EQ(1u, empty.Messages.size());
  EXPECT_EQ("Every value of this plane is 0: there is no contour to draw.", empty.Messages[0].Prompt);
  EXPECT_EQ(kNoContourTitle, empty.Messages[0].Title);
  EXPECT_EQ(0, t.Graph.CurveCount);
  // Constant concentration has no level to show: refused with the documented message.
  GraphChoice concentration = ContourChoice(t, false);
  concentration.TimeSelected = {true, false, false};
  const BuildResult r = RunGraphOptionsOk(t, concentration);
  EXPECT_FALSE(r.Built);
  EXPECT_EQ(kInsufficientDataText, r.Messages.at(0).Prompt);
}

TEST(Degenerate, NarrowRangeOffersLevelsInsideTheData) {
  Charvo1State s = Load("gw_2d_narrow.plt");
  ASSERT_DOUBLE_EQ(0.21, s.Plot.MinConcentration);
  ASSERT_DOUBLE_EQ(0.24, s.Plot.MaxConcentration);
  const std::vector<std::string> levels = DefaultContourLevels(s, false);
  ASSERT_EQ(19u, levels.size());
  for (const std::string& l : levels) {
    EXPECT_GE(frame::Val(l), 0.21);
    EXPECT_LE(frame::Val(l), 0.24);
  }
  GraphChoice c = ContourChoice(s, true);
  ASSERT_TRUE(RunGraphOptionsOk(s, c).Built);
  // Of the ten levels, those inside the last slice's 0.22..0.24, each with its line.
  ASSERT_GE(s.Graph.CurveCount, 1);
  ASSERT_LT(s.Graph.CurveCount, 10);
  for (int k = 1; k <= s.Graph.CurveCount; ++k) {
    const double level = s.Selection.ContourLevels[static_cast<size_t>(k)];
    EXPECT_GT(level, 0.22) << k;
    EXPECT_LT(level, 0.24) << k;
    EXPECT_GT(s.Series.ContourSegmentCount[static_cast<size_t>(k)], 1) << k;
  }
}

TEST(Degenerate, LevelRangesNeedAPositiveIntervalAndABoundedCount) {
  struct Case {
    double min, max, interval;
    std::vector<std::string> levels;
  };
  const std::vector<Case> cases = {
      {0, 10, 2, {"2", "4", "6", "8", "10"}},
      {0, 10, 3, {"3", "6", "9"}},
      {0, 10, 0, {}},
      {0, 10, -1, {}},
      {0, 1e9, 1e-9, {}},  // far more than 32767 levels
      {5, 5, 1, {}},
      // Levels through 0 list 0, not the binary residue of -0.3 + 3 x 0.1.
      {-0.3, 0.3, 0.1, {"-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
      {-0.3, 0, 0.1, {"-0.2", "-0.1", "0"}},
  };
  for (const Case& k : cases) EXPECT_EQ(k.levels, RangeContourLevels(k.min, k.max, k.interval)) << k.interval;
  EXPECT_EQ(10u, RangeContourLevels(0, 1, 0.1).size());
  EXPECT_EQ(9u, RangeContourLevels(0, 0.95, 0.1).size());
}

// ---------------------------------------------------------------------------------------------
// The OK action

TEST(OkAction, IncompleteInputIsRefusedBeforeAnythingMoves) {
  Charvo1State s = Load("gw_2d_grid.plt");
  SetStyle(s, kGraphBreakthrough);
  GraphChoice noStyle = Choice(0, {{" 10", " 5"}});
  noStyle.StyleSet = {false, false, false};
  GraphChoice blankCell = Choice(0, {{" 30", " 5"}, {" 10", " 5"}, {" 20", ""}});
  GraphChoice zeroCount = Choice(0, {});
  zeroCount.CountText = "0";
  GraphChoice stray = Choice(0, {{" 15", " 5"}});  // a value that is no coordinate
  for (GraphChoice* c : {&noStyle, &blankCell, &zeroCount, &stray}) {
    const GraphChoice before = *c;
    const BuildResult r = RunGraphOptionsOk(s, *c);
    EXPECT_FALSE(r.Built);
    ASSERT_EQ(1u, r.Messages.size());
    EXPECT_EQ(kInsufficientDataText, r.Messages[0].Prompt);
    EXPECT_EQ(platform::vbExclamation, r.Messages[0].Style);
    EXPECT_EQ(before.Grid, c->Grid);
    EXPECT_EQ(0, s.Graph.GraphType);
  }
  EXPECT_FALSE(s.Graph.GraphOptionsChanged);  // nothing was built
}

TEST(OkAction, DuplicatesAreRefusedAndTheGridIsSortedOtherwise) {
  Charvo1State one = Load("gw_1d.plt");
  SetStyle(one, kGraphBreakthrough);
  GraphChoice dup = Choice(0, {{" 50 "}, {"50"}});
  BuildResult r = RunGraphOptionsOk(one, dup);
  EXPECT_FALSE(r.Built);
  EXPECT_EQ(kDuplicatedDataTitle, r.Messages.at(0).Title);
  GraphChoice distinctText = Choice(0, {{"50"}, {"50.0"}});
  EXPECT_FALSE(FindDuplicateRows(one, distinctText));

  Charvo1State two = Load("gw_2d_grid.plt");
  SetStyle(two, kGraphBreakthrough);
  GraphChoice c = Choice(0, {{" 30", "-5"}, {" 10", " 5"}, {" 10", "-5"}});
  r = RunGraphOptionsOk(two, c);
  ASSERT_TRUE(r.Built);
  EXPECT_TRUE(r.GridSorted);
  EXPECT_EQ((std::vector<std::string>{"", " 10", "-5"}), c.Grid[1]);
  EXPECT_EQ((std::vector<std::string>{"", " 10", " 5"}), c.Grid[2]);
  EXPECT_EQ((std::vector<std::string>{"", " 30", "-5"}), c.Grid[3]);
  EXPECT_EQ("(10, -5)", Legend(two, 1));
}

TEST(OkAction, GaussianSteadyNormalPlotComparesTwoColumns) {
  Charvo1State g = Load("gaussian.plt");
  SetStyle(g, kGraphProfile);
  GraphChoice c = Choice(1, {{" 100", " 0", " 60"}, {" 100", " 0", " 120"}});
  EXPECT_TRUE(FindDuplicateRows(g, c));
  g.Graph.Texts.LeftFootnote = "Gaussian Puff\r\n";
  EXPECT_FALSE(FindDuplicateRows(g, c));
}

TEST(OkAction, ThreeDimensionalConstantTimeNeedsATimeOnlyForGroundWater) {
  Charvo1State gw = Load("gw_3d_grid.plt");
  GraphChoice c = ContourChoice(gw, true);
  c.Label[2] = " 1";
  c.Label[3] = "";
  EXPECT_EQ(kInsufficientDataText, RunGraphOptionsOk(gw, c).Messages.at(0).Prompt);

  Charvo1State g = Load("gaussian.plt");
  GraphChoice steady = ContourChoice(g, true);
  steady.PlaneSet = {false, true, false};  // the X-Z plane: the file has a single y
  steady.Label[2] = " 0";
  steady.Label[3] = "Steady State";
  const BuildResult r = RunGraphOptionsOk(g, steady);
  ASSERT_TRUE(r.Built) << (r.Messages.empty() ? "" : r.Messages[0].Prompt);
  EXPECT_EQ(1, g.Selection.ContourTimeIndex);
  EXPECT_EQ("Gaussian Model-Continuous Point Source\r\nConstant Y = 0 m \r\n", g.Graph.Texts.LeftFootnote);
  EXPECT_EQ("Normalized Concentration Contours (C/Cmax, where Cmax = 0.0035 mg/m\xC2\xB3)", g.Graph.Texts.LegendTitle);
}

TEST(SuggestedCount, ProductOfChoosableCurvesCappedAtTen) {
  PlotData p;
  p.DataDimension = 3;
  p.XTermCount = 3;
  p.YTermCount = 2;
  p.ZTermCount = 1;
  p.TimeTermCount = 12;
  EXPECT_EQ(6, SuggestedCurveCount(p, 0, {}));
  EXPECT_EQ(10, SuggestedCurveCount(p, 1, {}));
  p.DataDimension = 1;
  p.TimeTermCount = 4;
  EXPECT_EQ(4, SuggestedCurveCount(p, 1, {}));
  EXPECT_EQ(0, SuggestedCurveCount(p, 2, {}));
}

}  // namespace
}  // namespace charvo1
