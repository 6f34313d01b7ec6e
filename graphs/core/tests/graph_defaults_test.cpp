#include "graphs/core/graph_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace charvo1 {
namespace {

// Records every call as text; pens and brushes get handles from 100 on, the stock ones are 1 and 2.
class RecordingDc : public DeviceContext {
 public:
  DcObject CreatePen(int style, int width, std::uint32_t colour) override {
    calls.push_back("pen " + std::to_string(style) + " " + std::to_string(width) + " " + std::to_string(colour));
    return ++next;
  }
  DcObject CreateBrushIndirect(const DcLogBrush& b) override {
    calls.push_back("brush " + std::to_string(b.Style) + " " + std::to_string(b.Colour) + " " +
                    std::to_string(b.Hatch));
    brushes.push_back(++next);
    return next;
  }
  DcObject SelectObject(DcObject o) override {
    calls.push_back("select " + std::to_string(o));
    const bool isBrush = o == 2 || std::find(brushes.begin(), brushes.end(), o) != brushes.end();
    DcObject& slot = isBrush ? brush : pen;
    const DcObject old = slot;
    slot = o;
    return old;
  }
  bool DeleteObject(DcObject o) override {
    calls.push_back("delete " + std::to_string(o));
    return true;
  }
  void MoveTo(int x, int y) override { calls.push_back("move " + P(x, y)); }
  void LineTo(int x, int y) override { calls.push_back("line " + P(x, y)); }
  void Ellipse(int l, int t, int r, int b) override { calls.push_back("ellipse " + P(l, t) + " " + P(r, b)); }
  void Polygon(const std::vector<DcPoint>& pts) override {
    std::string s = "polygon";
    for (const DcPoint& p : pts) s += " " + P(p.x, p.y);
    calls.push_back(s);
    polygons.push_back(pts);
  }
  void Rectangle(int l, int t, int r, int b) override { calls.push_back("rect " + P(l, t) + " " + P(r, b)); }

  static std::string P(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  std::vector<std::string> Drawing() const {
    std::vector<std::string> d;
    for (const std::string& c : calls)
      if (c.rfind("pen", 0) && c.rfind("brush", 0) && c.rfind("select", 0) && c.rfind("delete", 0)) d.push_back(c);
    return d;
  }
  std::vector<std::string> calls;
  std::vector<std::vector<DcPoint>> polygons;
  std::vector<DcObject> brushes;
  DcObject pen = 1, brush = 2, next = 100;
};

CurveAttribute Red() {
  CurveAttribute c;
  c.Colour = Rgb(255, 0, 0);
  return c;
}

TEST(DrawPlotSymbol, SelectsOwnPenAndBrushAndRestoresThePrevious) {
  RecordingDc dc;
  DrawPlotSymbol(dc, 50, 60, 1, 2, Red(), 15);
  const std::vector<std::string> expected = {"brush 0 255 0", "select 101",           "pen 0 2 255",
                                             "select 102",    "ellipse 47,57 53,63", "select 1",
                                             "select 2",      "delete 102",          "delete 101"};
  EXPECT_EQ(expected, dc.calls);
  EXPECT_EQ(1u, dc.pen);
  EXPECT_EQ(2u, dc.brush);
}

TEST(DrawPlotSymbol, HalfSizeIs45TwipsOnEachSurface) {
  RecordingDc screen, printer;
  DrawPlotSymbol(screen, 0, 0, 5, 1, Red(), 15);
  DrawPlotSymbol(printer, 0, 0, 5, 1, Red(), 1440.0 / 600);
  EXPECT_EQ((std::vector<std::string>{"move 0,-3", "line 0,3", "move -3,0", "line 3,0"}), screen.Drawing());
  EXPECT_EQ((std::vector<std::string>{"move 0,-19", "line 0,19", "move -19,0", "line 19,0"}), printer.Drawing());
}

TEST(DrawPlotSymbol, ShapesByKind) {
  const struct {
    int kind;
    std::vector<std::string> drawing;
  } cases[] = {
      {2, {"polygon 7,7 13,7 13,13 7,13 7,7"}},
      {3, {"polygon 7,13 13,13 10,7 7,13"}},
      {4, {"move 10,7", "line 10,13", "move 7,10", "line 13,10", "move 7,7", "line 13,13", "move 7,13", "line 13,7"}},
      {6, {"move 7,7", "line 13,13", "move 7,13", "line 13,7"}},
      {7, {"polygon 10,7 13,10 10,13 7,10 10,7"}},
      {8, {"polygon 10,10 7,7 13,7 10,10 13,13 7,13 10,10"}},
      {9, {"polygon 7,7 13,7 10,13 7,7"}},
      {10, {"polygon 10,10 7,13 7,7 10,10 13,7 13,13 10,10"}},
      {0, {}},
      {12, {}},
  };
  for (const auto& c : cases) {
    RecordingDc dc;
    DrawPlotSymbol(dc, 10, 10, c.kind, 1, Red(), 15);
    EXPECT_EQ(c.drawing, dc.Drawing()) << "kind " << c.kind;
    EXPECT_EQ(4u, std::count_if(dc.calls.begin(), dc.calls.end(),
                                [](const std::string& s) { return s.rfind("select", 0) == 0; }));
  }
}

TEST(DrawPlotSymbol, StarHasElevenPointsFromTheTop) {
  RecordingDc dc;
  DrawPlotSymbol(dc, 100, 100, 11, 1, Red(), 1);  // a = 45
  ASSERT_EQ(1u, dc.polygons.size());
  const std::vector<DcPoint>& s = dc.polygons[0];
  ASSERT_EQ(11u, s.size());
  EXPECT_EQ((DcPoint{100, 55}), s[0]);
  EXPECT_EQ(s[0], s[10]);
  EXPECT_EQ((DcPoint{91, 88}), s[1]);   // inner point at 36 degrees, radius 15
  EXPECT_EQ((DcPoint{57, 86}), s[2]);   // outer point at 72 degrees
}

TEST(GraphDefaults, PaletteCurveColoursAndFonts) {
  GraphModel g;
  g.CurveAttributes[3].LegendText = "kept";
  InitColorTable(g);
  SetDefaultGraphAttributes(g);
  EXPECT_EQ(Rgb(255, 128, 0), g.ColorTable[7]);
  EXPECT_EQ(Rgb(128, 128, 128), g.ColorTable[15]);
  EXPECT_EQ(Rgb(255, 128, 1), g.DefaultCurveColors[2]);
  EXPECT_EQ(Rgb(255, 255, 255), g.DefaultCurveColors[16]);
  EXPECT_EQ(Rgb(255, 128, 1), g.CurveAttributes[2].Colour);
  EXPECT_EQ(10, g.CurveAttributes[10].Symbol);
  EXPECT_EQ(1, g.CurveAttributes[10].PenWidth);
  EXPECT_EQ(0, g.CurveAttributes[11].Symbol);
  EXPECT_EQ("kept", g.CurveAttributes[3].LegendText);
  EXPECT_EQ(700, g.TitleFont.Weight);
  EXPECT_EQ(18, g.TitleFont.BaseSize);
  EXPECT_EQ(7, g.LegendFont.Size);
  EXPECT_EQ("Times New Roman", g.FootnoteFont.Name);
}

TEST(RoundVariantRange, HalfStepsOfTheLeadingDigit) {
  const double cases[][4] = {
      // minimum, maximum, rounded minimum, rounded maximum
      {123.4, 187.6, 100, 200}, {-123.4, 150, -100, 200}, {0, 0.99995, 0, 1},
      {0.25, 1, 0.25, 1.5},       {0.0023, 0.0047, 0.002, 0.005}, {1, 4, 1, 4.5},
  };
  for (const auto& c : cases) {
    VariantSet set;
    set.Variants[1].Minimum = c[0];
    set.Variants[1].Maximum = c[1];
    RoundVariantRange(set);
    EXPECT_DOUBLE_EQ(c[2], set.Variants[1].Minimum) << c[0];
    EXPECT_DOUBLE_EQ(c[3], set.Variants[1].Maximum) << c[1];
  }
}

TEST(LevelDialogs, KeyFilterAndPlacement) {
  for (int key : {int{'0'}, int{'9'}, int{'.'}, int{'-'}, 8}) {
    int k = key;
    EXPECT_TRUE(FilterLevelKey(k));
    EXPECT_EQ(key, k);
  }
  for (int key : {int{'e'}, int{'+'}, int{' '}}) {
    int k = key;
    EXPECT_FALSE(FilterLevelKey(k));
    EXPECT_EQ(0, k);
  }
  const FormPosition p = CenterFormHigh(15360, 11520, 4000, 12000);
  EXPECT_DOUBLE_EQ(5680, p.Left);
  EXPECT_DOUBLE_EQ(-840, p.Top);
}

}  // namespace
}  // namespace charvo1
