#include "phrea/core/ranges.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"

namespace phrea {
namespace {

struct RangeCase {
  const char* text;
  double minimum, maximum, interval, constant;
  int count;
};

TEST(ParseRange, PartsAndPointCounts) {
  const RangeCase cases[] = {
      {"0:100:10", 0, 100, 10, 100, 11},
      {"0:100:10:25", 0, 100, 10, 25, 11},
      {"50", 50, 50, 0, 50, 1},
      {"0:10:0", 0, 10, 0, 10, 1},
      {"0:10:4", 0, 10, 4, 10, 4},    // 3.5 -> 4
      {"0:7:2", 0, 7, 2, 7, 4},       // 4.5 -> 4
      {"0:10:20", 0, 10, 20, 10, 2},  // 1.5 -> 2
      {"0:5:2", 0, 5, 2, 5, 4},       // 3.5 -> 4
      {"10:0:1", 10, 0, 1, 0, -9},
      {" 0 : 10 : 2 ", 0, 10, 2, 10, 6},
      {"0:10:2:", 0, 10, 2, 0, 6},
      {"1e3:2 5e2:1D2", 1000, 2500, 100, 2500, 16},
      {"abc:10:5", 0, 10, 5, 10, 3},
      {"1::2", 1, 0, 2, 0, 0},  // 0.5 -> 0
      {"", 0, 0, 0, 0, 1},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.text);
    double mn = -1, mx = -1, iv = -1, k = -1;
    EXPECT_EQ(ParseRange(c.text, mn, mx, iv, k), c.count);
    EXPECT_DOUBLE_EQ(mn, c.minimum);
    EXPECT_DOUBLE_EQ(mx, c.maximum);
    EXPECT_DOUBLE_EQ(iv, c.interval);
    EXPECT_DOUBLE_EQ(k, c.constant);
  }
}

int ErrorOf(const std::string& text) {
  double a, b, c, d;
  try {
    ParseRange(text, a, b, c, d);
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(ParseRange, ErrorsForOneColonAndOverflow) {
  EXPECT_EQ(ErrorOf("0:10"), frame::ErrInvalidArgument);
  EXPECT_EQ(ErrorOf(":"), frame::ErrInvalidArgument);
  EXPECT_EQ(ErrorOf("0:100000:1"), frame::ErrOverflow);
  EXPECT_EQ(ErrorOf("0:32766:1"), 0);  // 32767 points
  EXPECT_EQ(ErrorOf("0:32767:1"), frame::ErrOverflow);
  EXPECT_EQ(ErrorOf("0:1:1e-300"), frame::ErrOverflow);
}

TEST(RangeParts, ReadThePartsOrRaise) {
  EXPECT_DOUBLE_EQ(RangeInterval("7"), 7);
  EXPECT_DOUBLE_EQ(RangeInterval("3:9"), 9);
  EXPECT_DOUBLE_EQ(RangeInterval("1:2:3:4"), 3);
  EXPECT_DOUBLE_EQ(RangeConstant("1:2:3:4:5"), 4);
  EXPECT_THROW(RangeMinimum("5"), frame::RuntimeError);
  EXPECT_THROW(RangeMaximum("0:5"), frame::RuntimeError);
  EXPECT_THROW(RangeConstant("0:5"), frame::RuntimeError);
}

TEST(RangeColons, SingleValueAndColonCounts) {
  EXPECT_TRUE(IsSingleValue(""));
  EXPECT_TRUE(IsSingleValue("12.5"));
  EXPECT_FALSE(IsSingleValue(":"));
  struct { const char* text; bool ok; } cases[] = {
      {"0:10:1", true}, {"0:10:1:5", true}, {"5", false}, {"0:10", false}, {"0:10:1:5:7", false}, {"::", true},
  };
  for (auto& c : cases) EXPECT_EQ(HasRangeColons(c.text), c.ok) << c.text;
}

TEST(CheckRangeFormat, PureCheckOfTheColons) {
  struct { const char* text; bool ok; } cases[] = {
      {"5", true},         {"0:10:1", true}, {"0:10:1:5", true}, {"a:b:c", true}, {"1::2", true},
      {"0:10:1:5:", true}, {" 0:10:1 ", true}, {":", false},     {"0:10", false}, {"0:", false},
      {"0:10:", false},    {"0:10:1:", false}, {"0:10: ", false},
  };
  for (auto& c : cases) EXPECT_EQ(!RangeFormatMessage(c.text, "X").has_value(), c.ok) << c.text;
}

TEST(LegacyRangeText, ThreeBlankSeparatedValues) {
  EXPECT_EQ(LegacyRangeText("Time: 1 10 1"), "1:10:1");
  EXPECT_EQ(LegacyRangeText("X:   0    100   10  "), "0:100:10");
  EXPECT_THROW(LegacyRangeText("Time: 1 10"), frame::RuntimeError);
  EXPECT_THROW(LegacyRangeText("Time 1 10 1"), frame::RuntimeError);
}

struct HelpTarget : HelpContextTarget {
  void SetHelpContextId(int value) override { id = value; }
  int id = 0;
};

TEST(SetHelpContext, IdByModelAndKinds) {
  struct { const char* model; const char* aquifer; const char* source; int id; } cases[] = {
      {"One Dimensional", " Finite ", "DIRICHLET", 3112},
      {"One Dimensional", "Finite", "Cauchy", 3114},
      {"One Dimensional", "Semi-Infinite", "Dirichlet", 3116},
      {"One Dimensional", "Semi-Infinite", "Cauchy", 3118},
      {"Two Dimensional", "Finite", "Gaussian", 3122},
      {"Two Dimensional", "Infinite", "Continuous / Point", 3126},
      {"Two Dimensional", "Infinite", "continuous point", 3126},
      {"Two Dimensional", "Infinite", "Gaussian", 3124},
      {"Two Dimensional", "Infinite", "Finite / Line", 3122},
      {"Three Dimensional", "FINITE", "Continuous / Point", 3134},
      {"Three Dimensional", "Infinite", "Continuous / Point", 3132},
      {"Three Dimensional", "Infinite", "Finite / Patch", 3136},
      {"Time Varying", "Linear", "Point", 3200},
      {"Unsaturated One Dimensional", "", "Dirichlet", 3300},
      {"", "Finite", "Dirichlet", 3100},
      {"one dimensional", "Finite", "Dirichlet", 3100},
  };
  for (auto& c : cases) {
    ModelData m;
    m.ModelName = c.model;
    m.AquiferKind = c.aquifer;
    m.SourceKind = c.source;
    HelpTarget window;
    SetHelpContext(window, m);
    EXPECT_EQ(window.id, c.id) << c.model << " / " << c.aquifer << " / " << c.source;
  }
  EXPECT_EQ(ContentsHelpContextId("Two Dimensional"), 3120);
  EXPECT_EQ(ContentsHelpContextId("Unsaturated One Dimensional"), 3300);
  EXPECT_EQ(ContentsHelpContextId(""), 3100);
}

TEST(PlotFilePath, SeparatorAddedOnce) {
  // No temporary folder: the data folder, never the root; neither folder is an error.
  EXPECT_EQ(PlotFilePath("", "/data/gw"), "/data/gw/phrea.plt");
  EXPECT_EQ(PlotFilePath("  ", "/data/gw/"), "/data/gw/phrea.plt");
  try {
    PlotFilePath("", "");
    ADD_FAILURE() << "no folder gave a path";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrPathNotFound);
  }
  EXPECT_EQ(PlotFilePath("/tmp/run"), "/tmp/run/phrea.plt");
  EXPECT_EQ(PlotFilePath("/tmp/run/"), "/tmp/run/phrea.plt");
  EXPECT_EQ(PlotFilePath("/tmp/run "), "/tmp/run/phrea.plt");
  EXPECT_EQ(PlotFilePath("C:\\TEMP\\"), "C:\\TEMP\\phrea.plt");
}

}  // namespace
}  // namespace phrea
