// phrea computes a 2-D and a 3-D model, Results > Graph starts charvo1 with "phrea.plt", and in
// "Graph Options" the analyst chooses breakthrough curves at two points, a profile and a contour
// map of a plane; the graph window's series, legends and axes hold what the plot file says.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "graphs/core/graph_utils.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

using charvo1::Charvo1State;

double Largest(const PlotText& p) {
  double m = -HUGE_VAL;
  for (const PlotRow& r : p.rows)
    for (double c : r.concentrations) m = std::max(m, c);
  return m;
}

TEST_F(RoadTest, TwoDimensionalBreakthroughCurvesAtTwoPoints) {
  Open("Two Dimensional", "Infinite", "Continuous / Point");
  FillTwoDim();
  Set(2, 0, "0:100:10:50");
  Set(2, 1, "-30:30:10:0");
  Set(2, 3, "0:200:20:100");
  Calculate();
  const std::string commandLine = GraphResults();
  const PlotText file = ReadPlotText(commandLine, 2);
  ASSERT_EQ(11u, file.times.size());
  ASSERT_EQ(11u * 7u, file.rows.size());

  charvo1::GraphWindow& window = StartGraph(commandLine, [](QWidget* d) {
    EXPECT_TRUE(Find<QAbstractButton>(d, "Graf_Style_Opt(2)")->isChecked());  // 2-D grids open on contours
    Click(d, "Graf_Style_Opt(0)");
    TypeCount(d, "2");
    Find<QCheckBox>(d, "ScrollCheck")->setChecked(true);
    ClickItem(d, "BT_X_List", " 50");
    ClickItem(d, "BT_X_List", " 20");
    ClickItem(d, "BT_Y_List", " 0");
    ClickItem(d, "BT_Y_List", " 0");
    Click(d, "Ok");
  });
  const Charvo1State& s = window.State();
  const charvo1::GraphModel& g = s.Graph;
  EXPECT_EQ(charvo1::kGraphBreakthrough, g.GraphType);
  ASSERT_EQ(2, g.CurveCount);
  // The points sorted by x, each curve the plot file's column of concentrations at its point.
  const std::vector<std::vector<double>> points = {{20, 0}, {50, 0}};
  EXPECT_EQ("(20, 0)", g.CurveAttributes[1].LegendText);
  EXPECT_EQ("(50, 0)", g.CurveAttributes[2].LegendText);
  for (int i = 1; i <= 2; ++i)
    for (size_t t = 0; t < file.times.size(); ++t)
      EXPECT_EQ(file.At(points[size_t(i - 1)], t), s.Series.BreakthroughCurveValues(i, int(t) + 1)) << i << " " << t;
  EXPECT_EQ("X and Y Coordinates (X, Y)  (m)", g.Texts.LegendTitle);
  EXPECT_EQ("Time (Days)", g.Texts.XAxisLabel);
  EXPECT_EQ("Normalized Concentration (C/Co)", g.Texts.YAxisLabel);
  EXPECT_EQ(0, g.Axis.XStart);
  EXPECT_EQ(200, g.Axis.XEnd);
  EXPECT_EQ(40, g.Axis.XMajorInterval);
  EXPECT_EQ(0, g.Axis.YStart);
  EXPECT_EQ(Largest(file), g.Axis.YEnd);
  EXPECT_EQ("T", s.Series.XAxisQuantity);
  // Both curves are drawn in their own colours.
  EXPECT_GT(CurvePixels(1), 50);
  EXPECT_GT(CurvePixels(2), 50);
  Screenshot("breakthrough-2d.png");
}

class ThreeDimensionalRoad : public RoadTest {
 protected:
  std::string Compute() {
    Open("Three Dimensional", "Infinite", "Continuous / Point");
    FillThreeDim();
    Set(3, 0, "0:100:5:50");
    Set(3, 1, "-20:20:2.5:0");
    Set(3, 2, "-10:10:5:0");
    Set(3, 3, "0:200:50:100");
    Calculate();
    return GraphResults();
  }
};

TEST_F(ThreeDimensionalRoad, ProfileThenContourMapOfAPlane) {
  const std::string commandLine = Compute();
  const PlotText file = ReadPlotText(commandLine, 3);
  ASSERT_EQ(5u, file.times.size());
  ASSERT_EQ(21u * 17u * 5u, file.rows.size());

  // Profiles along x at y = 0, z = 0 for two times.
  charvo1::GraphWindow& window = StartGraph(commandLine, [](QWidget* d) {
    Click(d, "Graf_Style_Opt(1)");
    Click(d, "NPType(0)");
    EXPECT_EQ("Y Coordinates", Find<QGroupBox>(d, "BT_XList_Frame")->title().toStdString());
    EXPECT_EQ("Time Values", Find<QGroupBox>(d, "BT_ZList_frame")->title().toStdString());
    TypeCount(d, "2");
    Find<QCheckBox>(d, "ScrollCheck")->setChecked(true);
    for (const char* list : {"BT_X_List", "BT_Y_List"}) {
      ClickItem(d, list, " 0");
      ClickItem(d, list, " 0");
    }
    ClickItem(d, "BT_Z_List", " 200");
    ClickItem(d, "BT_Z_List", " 100");
    Click(d, "Ok");
  });
  Charvo1State& s = window.State();
  charvo1::GraphModel& g = s.Graph;
  EXPECT_EQ(charvo1::kGraphProfile, g.GraphType);
  ASSERT_EQ(2, g.CurveCount);
  const std::vector<double> xs = file.Axis(0);
  ASSERT_EQ(21u, xs.size());
  const std::vector<size_t> times = {2, 4};  // OK sorts the rows: t = 100, then 200
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ("(0, 0, " + std::string(i == 1 ? "100" : "200") + ")", g.CurveAttributes[size_t(i)].LegendText);
    for (size_t j = 0; j < xs.size(); ++j)
      EXPECT_EQ(file.At({xs[j], 0, 0}, times[size_t(i - 1)]), s.Series.ProfileCurveValues(int(j) + 1, i)) << i << " " << j;
  }
  EXPECT_EQ("Y and Z Coordinates (m) and Time Values (Days)  (Y, Z, T)", g.Texts.LegendTitle);
  EXPECT_EQ("Distance in X Direction (m)", g.Texts.XAxisLabel);
  EXPECT_EQ("Normalized Concentration (C/Co)", g.Texts.YAxisLabel);
  EXPECT_EQ(0, g.Axis.XStart);
  EXPECT_EQ(100, g.Axis.XEnd);
  EXPECT_EQ(Largest(file), g.Axis.YEnd);
  EXPECT_EQ("X", s.Series.XAxisQuantity);
  EXPECT_GT(CurvePixels(1), 50);
  EXPECT_GT(CurvePixels(2), 50);
  Screenshot("profile-3d.png");

  // Options > Plot Type: the contour map of the x-y plane at z = 0 and t = 100.
  platform::testing::WhenModal([&](QWidget* d) {
    Click(d, "Graf_Style_Opt(2)");
    Click(d, "CP_Plane_Opt(0)");
    EXPECT_EQ("Z Coordinates", Find<QGroupBox>(d, "CP_Coor_Frame")->title().toStdString());
    ClickItem(d, "CP_Coor_List", " 0");
    ClickItem(d, "CP_Time_List", " 100");
    EXPECT_EQ(" 0", Find<QLabel>(d, "CP_Label(2)")->text().toStdString());
    EXPECT_EQ(" 100", Find<QLabel>(d, "CP_Label(3)")->text().toStdString());
    Click(d, "Ok");
    EXPECT_FALSE(d->isVisible());
  });
  window.OptionsCommand(10);
  EXPECT_EQ(charvo1::kGraphContour, g.GraphType);
  EXPECT_EQ("X", s.Selection.ContourAxisH);
  EXPECT_EQ("Y", s.Selection.ContourAxisV);
  EXPECT_EQ(3, s.Selection.ContourFixedIndex);   // z = 0
  EXPECT_EQ(3, s.Selection.ContourTimeIndex);    // t = 100
  EXPECT_EQ(10, g.CurveCount);  // the first ten offered levels are chosen
  EXPECT_EQ("Normalized Concentration Contours (C/Co, where Co = 1 mg/l)", g.Texts.LegendTitle);
  EXPECT_EQ("Aquifer: Infinite, Contaminant: Continuous / Point\r\nConstant Z = 0 m, Constant Time = 100 Days",
            g.Texts.LeftFootnote);
  EXPECT_EQ("Distance X Direction (m)", g.Texts.XAxisLabel);
  EXPECT_EQ("Distance Y Direction (m)", g.Texts.YAxisLabel);
  EXPECT_EQ(0, g.Axis.XStart);
  EXPECT_EQ(100, g.Axis.XEnd);
  EXPECT_EQ(-20, g.Axis.YStart);
  EXPECT_EQ(20, g.Axis.YEnd);
  // Every level's pieces run through the plot file's values of the plane: the crossings of each
  // piece (its first and third points) lie on grid-cell edges where the values interpolate to the level.
  const std::vector<double> ys = file.Axis(1);
  auto plane = [&](double x, double y) { return file.At({x, y, 0}, 2); };
  auto valueOnEdge = [&](double x, double y, double& value) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    for (size_t j = 0; j + 1 < xs.size(); ++j)
      for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const double x0 = xs[j], x1 = xs[j + 1], y0 = ys[k], y1 = ys[k + 1];
        if ((near(x, x0) || near(x, x1)) && y >= y0 && y <= y1) {
          const double xe = near(x, x0) ? x0 : x1;
          value = plane(xe, y0) + (plane(xe, y1) - plane(xe, y0)) * (y - y0) / (y1 - y0);
          return true;
        }
        if ((near(y, y0) || near(y, y1)) && x >= x0 && x <= x1) {
          const double ye = near(y, y0) ? y0 : y1;
          value = plane(x0, ye) + (plane(x1, ye) - plane(x0, ye)) * (x - x0) / (x1 - x0);
          return true;
        }
      }
    return false;
  };
  for (int k = 1; k <= g.CurveCount; ++k) {
    const double level = s.Selection.ContourLevels[size_t(k)];
    EXPECT_EQ(charvo1::FormatGraphNumber(level), g.CurveAttributes[size_t(k)].LegendText);
    const int end = s.Series.ContourSegmentCount[size_t(k)];
    EXPECT_GT(end, 1) << "no piece at level " << level;
    for (int point = 1; point + 2 < end; point += 3)
      for (int n : {point, point + 2}) {
        const charvo1::ContourPoint& c = s.Series.ContourPoints(k, n);
        double value = 0;
        ASSERT_TRUE(valueOnEdge(c.X, c.Y, value)) << "(" << c.X << ", " << c.Y << ") level " << level;
        EXPECT_NEAR(level, value, 1e-9) << "(" << c.X << ", " << c.Y << ")";
      }
  }
  Screenshot("contour-3d.png");
}

}  // namespace
}  // namespace e2e
