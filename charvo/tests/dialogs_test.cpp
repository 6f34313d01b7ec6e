// The axis, bar-options and statistics dialogs driven offscreen: what each loads, what OK writes,
// what Cancel leaves, and numbers with "." whatever the locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "charvo/axis_dialog.h"
#include "charvo/chart_template.h"
#include "charvo/charvo_window.h"
#include "charvo/graph_dialog.h"
#include "charvo/statistics_dialog.h"
#include "charvo/text_dialogs.h"
#include "graphs/dialogs/BarOpts.h"
#include "platform/msgbox.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace charvo {
namespace {

using platform::testing::ScriptedMessages;
using platform::testing::WhenModal;

template <typename T>
T* Get(QWidget* dialog, const QString& name) {
  T* w = dialog->findChild<T*>(name);
  EXPECT_NE(nullptr, w) << name.toStdString();
  return w;
}
QAbstractButton* Button(QWidget* d, const QString& name) { return Get<QAbstractButton>(d, name); }
std::string Text(QWidget* d, const QString& name) { return Get<QLineEdit>(d, name)->text().toStdString(); }
void SetText(QWidget* d, const QString& name, const char* text) { Get<QLineEdit>(d, name)->setText(text); }

bool SameRecord(const ChartAttributes& a, const ChartAttributes& b) { return EncodeTemplate(a) == EncodeTemplate(b); }

// ---------------------------------------------------------------- statistics

TEST(StatisticsDialog, LoadsAndOkWritesTitleFontAndBorder) {
  CharvoState s;
  s.Chart.StatisticsTitle = "  Run Statistics ";
  s.Chart.StatisticsBorder = 3;
  s.Chart.StatisticsLocation = 100;
  s.Chart.TableTextSize = 80;
  int shown = 0;
  WhenModal([](QWidget* d) {
    EXPECT_EQ("Monte Carlo Statitistics", d->windowTitle().toStdString());
    EXPECT_EQ("Run Statistics", Text(d, "LegendTitle"));
    EXPECT_EQ("Inset", Get<QComboBox>(d, "cmbLegendBorder")->currentText().toStdString());
    EXPECT_TRUE(Button(d, "optLocation11")->isChecked());  // "Inside Axis"
    EXPECT_EQ(std::to_string(TableTextSizeToPoints(80)), Button(d, "LegendFontSize")->text().toStdString());
    SetText(d, "LegendTitle", " Typed ");
    Get<QComboBox>(d, "cmbLegendBorder")->setCurrentIndex(2);  // "No Border", chosen without a click
    Button(d, "OK")->click();
  });
  EXPECT_EQ(-1, ShowStatisticsForm(nullptr, s, [&] { ++shown; }));
  EXPECT_EQ(" Typed ", s.Chart.StatisticsTitle);  // as typed
  EXPECT_EQ(2, s.Chart.StatisticsBorder);
  EXPECT_EQ(100, s.Chart.StatisticsLocation);
  EXPECT_DOUBLE_EQ(PointsToTableTextSize(TableTextSizeToPoints(80)), s.Chart.TableTextSize);
  EXPECT_EQ(1, shown);
}

TEST(StatisticsDialog, LocationAndBorderActAtOnceAndCancelTakesThemBack) {
  CharvoState s;
  s.Chart.StatisticsLocation = 300;  // no option holds it
  const std::int16_t border = s.Chart.StatisticsBorder;
  int shown = 0;
  std::vector<std::pair<int, int>> seen;  // location and border at each showing
  WhenModal([](QWidget* d) {
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(Button(d, QString("optLocation%1").arg(i))->isChecked()) << i;
    SetText(d, "LegendTitle", "Lost");
    Button(d, "optLocation13")->click();  // "Bottom Left"
    auto* border = Get<QComboBox>(d, "cmbLegendBorder");
    border->setCurrentIndex(0);
    emit border->activated(0);  // "Drop Shadow"
    Button(d, "Cancel")->click();
  });
  EXPECT_EQ(0, ShowStatisticsForm(nullptr, s, [&] {
              ++shown;
              seen.emplace_back(s.Chart.StatisticsLocation, s.Chart.StatisticsBorder);
            }));
  EXPECT_EQ(300, s.Chart.StatisticsLocation);
  EXPECT_EQ(border, s.Chart.StatisticsBorder);  // shared with the legend table
  EXPECT_EQ("Monte Carlo Statistics", s.Chart.StatisticsTitle);
  EXPECT_EQ(3, shown);
  // Shown at once where chosen, then shown again as it was.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, border}, {3, 0}, {300, border}}));
}

// ---------------------------------------------------------------- axis

class AxisDialog : public ::testing::Test {
 protected:
  CharvoState s;
  SciGraphProperties p1;
  SurfaceGraphProperties p2;
  int Run(const char* axis) { return ShowAxisForm(nullptr, s, axis, p1, p2); }
};

TEST_F(AxisDialog, BarChartXAxisIsLinearAndOkSetsOneBarIntervals) {
  s.Base.Graph.GraphType = charvo1::kGraphMonteCarlo;
  s.Base.Graph.BarOptions.BarCount = 8;
  s.Chart.XAxisScaleControl = 2;
  s.Chart.ManualScaleControlX = 3;
  p1.ManualMinX = 0.25;
  p1.ManualMaxX = 1500;
  WhenModal([](QWidget* d) {
    EXPECT_EQ("X Axis", Get<QWidget>(d, "Main_Panel")->property("title").toString().toStdString());
    EXPECT_FALSE(Button(d, "optLinear_Log(1)")->isEnabled());
    EXPECT_TRUE(Button(d, "optLinear_Log(0)")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(d, "chkShowMinorGridline")->isEnabled());
    EXPECT_EQ("0.25", Text(d, "AxisStart"));  // the chart's current range, "." as point
    EXPECT_EQ("1500", Text(d, "AxisEnd"));
    SetText(d, "AxisStart", "0.5");
    SetText(d, "AxisEnd", "2.5");
    SetText(d, "LabelText", "  Dose  ");
    Button(d, "OK")->click();
  });
  EXPECT_EQ(-1, Run("X Axis"));
  const charvo1::AxisAttributes& a = s.Base.Graph.Axis;
  EXPECT_DOUBLE_EQ(0.5, a.XStart);
  EXPECT_DOUBLE_EQ(2.5, a.XEnd);
  EXPECT_DOUBLE_EQ(0.5, p1.ManualMinX);
  EXPECT_DOUBLE_EQ(2.5, p1.ManualMaxX);
  EXPECT_DOUBLE_EQ(0.25, a.XMajorInterval);
  EXPECT_DOUBLE_EQ(0.25, a.XMinorInterval);
  EXPECT_EQ(1, s.Chart.XAxisScaleControl);
  EXPECT_EQ("Dose", s.Base.Graph.Texts.XAxisLabel);
}

TEST_F(AxisDialog, YRangeModeBelongsToTheChartType) {
  struct Case { int type; std::int16_t ChartAttributes::*mode; };
  const Case cases[] = {{charvo1::kGraphContour, &ChartAttributes::ManualScaleControlYContour},
                        {charvo1::kGraphMonteCarlo, &ChartAttributes::ManualScaleControlYBar},
                        {charvo1::kGraphBreakthrough, &ChartAttributes::ManualScaleControlY},
                        {charvo1::kGraphProfile, &ChartAttributes::ManualScaleControlY}};
  for (const Case& c : cases) {
    s = CharvoState();
    s.Base.Graph.GraphType = c.type;
    s.Chart.ManualScaleControlY = s.Chart.ManualScaleControlYBar = s.Chart.ManualScaleControlYContour = 0;
    s.Chart.*c.mode = 1;  // "Min"
    s.Base.Graph.Axis.YEnd = 40;
    p1.ManualMinY = 4;
    WhenModal([](QWidget* d) {
      EXPECT_TRUE(Button(d, "OptMin_Max(1)")->isChecked());
      EXPECT_FALSE(Get<QLineEdit>(d, "AxisEnd")->isEnabled());
      EXPECT_EQ("4", Text(d, "AxisStart"));
      Button(d, "OptMin_Max(3)")->click();
      SetText(d, "AxisStart", "1.5");
      Button(d, "OK")->click();
    });
    EXPECT_EQ(-1, Run("Y Axis")) << c.type;
    EXPECT_EQ(3, s.Chart.*c.mode) << c.type;
    EXPECT_DOUBLE_EQ(1.5, s.Base.Graph.Axis.YStart) << c.type;
    EXPECT_DOUBLE_EQ(40, s.Base.Graph.Axis.YEnd) << c.type;
    EXPECT_DOUBLE_EQ(1.5, p1.ManualMinY) << c.type;
  }
}

TEST_F(AxisDialog, EndBelowStartIsRefusedWhateverTheRangeOption) {
  s.Base.Graph.GraphType = charvo1::kGraphBreakthrough;
  ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  WhenModal([](QWidget* d) {
    Button(d, "OptMin_Max(1)")->click();  // "Min": end box disabled
    SetText(d, "AxisStart", "5");
    SetText(d, "AxisEnd", "2");
    Button(d, "OK")->click();
    EXPECT_TRUE(d->isVisible());  // stays open
    Button(d, "Cancel")->click();
  });
  const ChartAttributes before = s.Chart;
  EXPECT_EQ(0, Run("X Axis"));
  ASSERT_EQ(1u, messages.Boxes().size());
  EXPECT_EQ("Improper Axis Range", messages.Last().title);
  EXPECT_TRUE(SameRecord(before, s.Chart));
  EXPECT_DOUBLE_EQ(0, s.Base.Graph.Axis.XStart);
}

// Both ends typed ("Min/Max") on either axis: the shared check refuses a number beyond a double and
// an end below the start and keeps the dialog open with nothing stored; an axis of no length, text
// that is no number (read as 0) and an upward range are taken.
TEST_F(AxisDialog, TypedRangesMeetTheSharedCheck) {
  struct Case {
    const char* axis;
    const char* start;
    const char* end;
    bool taken;
    double takenStart, takenEnd;
  };
  const Case cases[] = {{"X Axis", "1e400", "5", false, 0, 0}, {"Y Axis", "4", "2", false, 0, 0},
                        {"X Axis", "10", "10", true, 10, 10},  {"Y Axis", "10", "10", true, 10, 10},
                        {"X Axis", "abc", "xyz", true, 0, 0},  {"Y Axis", "1", "4", true, 1, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.axis) + " " + k.start + " / " + k.end);
    s = CharvoState();
    s.Base.Graph.GraphType = charvo1::kGraphBreakthrough;
    s.Base.Graph.Axis.XStart = s.Base.Graph.Axis.YStart = -1;
    s.Base.Graph.Axis.XEnd = s.Base.Graph.Axis.YEnd = 7;
    ScriptedMessages messages;
    if (!k.taken) messages.Answer(platform::vbOK);
    WhenModal([&k](QWidget* d) {
      Button(d, "OptMin_Max(3)")->click();
      SetText(d, "AxisStart", k.start);
      SetText(d, "AxisEnd", k.end);
      Button(d, "OK")->click();
      if (k.taken) return;
      EXPECT_TRUE(d->isVisible());
      Button(d, "Cancel")->click();
    });
    const bool x = std::string(k.axis) == "X Axis";
    EXPECT_EQ(k.taken ? -1 : 0, Run(k.axis));
    const charvo1::AxisAttributes& a = s.Base.Graph.Axis;
    EXPECT_EQ(k.taken ? k.takenStart : -1, x ? a.XStart : a.YStart);
    EXPECT_EQ(k.taken ? k.takenEnd : 7, x ? a.XEnd : a.YEnd);
    if (k.taken) {
      EXPECT_TRUE(messages.Boxes().empty());
    } else {
      ASSERT_EQ(1u, messages.Boxes().size());
      EXPECT_EQ("Improper Axis Range", messages.Last().title);
    }
  }
}

TEST_F(AxisDialog, NumbersBeyondADoubleAreRefused) {
  s.Base.Graph.GraphType = charvo1::kGraphBreakthrough;
  ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  WhenModal([](QWidget* d) {
    Button(d, "OptMin_Max(1)")->click();  // "Min": the start box is used
    SetText(d, "AxisStart", "-1e400");
    Button(d, "OK")->click();
    EXPECT_TRUE(d->isVisible());  // stays open
    Button(d, "Cancel")->click();
  });
  const ChartAttributes before = s.Chart;
  EXPECT_EQ(0, Run("Y Axis"));
  ASSERT_EQ(1u, messages.Boxes().size());
  EXPECT_EQ("Improper Axis Range", messages.Last().title);
  EXPECT_TRUE(SameRecord(before, s.Chart));
}

TEST_F(AxisDialog, CancelChangesNothing) {
  s.Base.Graph.GraphType = charvo1::kGraphProfile;
  s.Base.Graph.Texts.YAxisLabel = "C";
  WhenModal([](QWidget* d) {
    Button(d, "optGridlines(3)")->click();
    Get<QCheckBox>(d, "chkUserDefinedTicks")->setChecked(true);
    SetText(d, "IntervalMajorTick", "7");
    SetText(d, "LabelText", "changed");
    Button(d, "Cancel")->click();
  });
  const ChartAttributes before = s.Chart;
  EXPECT_EQ(0, Run("Y Axis"));
  EXPECT_TRUE(SameRecord(before, s.Chart));
  EXPECT_EQ("C", s.Base.Graph.Texts.YAxisLabel);
}

TEST_F(AxisDialog, GridNoneDisablesStyleAndTicksAreKeptOnlyWhenUserDefined) {
  s.Base.Graph.GraphType = charvo1::kGraphBreakthrough;
  s.Chart.YAxisLineStep = 3;
  WhenModal([](QWidget* d) {
    auto* style = Get<QComboBox>(d, "cmbLineStyle");
    auto* front = Get<QCheckBox>(d, "chkGridLineInFront");
    Button(d, "optGridlines(3)")->click();
    EXPECT_FALSE(style->isEnabled());
    EXPECT_FALSE(front->isEnabled());
    Button(d, "optGridlines(0)")->click();
    EXPECT_TRUE(style->isEnabled());
    EXPECT_TRUE(front->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>(d, "IntervalMajorTick")->isEnabled());
    SetText(d, "IntervalMajorTick", "0.5");  // ignored: the box is not ticked
    Get<QComboBox>(d, "cmbMinorTickStyle")->setCurrentIndex(1);  // "Inside"
    Button(d, "OK")->click();
  });
  EXPECT_EQ(-1, Run("Y Axis"));
  EXPECT_DOUBLE_EQ(3, s.Chart.YAxisLineStep);
  EXPECT_EQ(0, s.Chart.ShowTickMarkY);
  EXPECT_EQ(0, s.Chart.GridLineControl);

  WhenModal([](QWidget* d) {
    Get<QCheckBox>(d, "chkUserDefinedTicks")->setChecked(true);
    SetText(d, "IntervalMajorTick", "0.5");
    SetText(d, "MinorTicksPerMajor", "2.5");
    Button(d, "OK")->click();
  });
  EXPECT_EQ(-1, Run("Y Axis"));
  EXPECT_EQ(-1, s.Chart.ManualYTicks);
  EXPECT_DOUBLE_EQ(0.5, s.Chart.YAxisLineStep);
  EXPECT_EQ(2, s.Chart.YMinorTicks);  // rounded half to even
}

TEST_F(AxisDialog, SurfaceZAxisUsesTheControlsVerticalRangeAndHidesTicks) {
  s.Base.Graph.GraphType = kGraphSurface;
  s.Chart.SurfaceManualScaleZ = 3;
  s.Chart.ShowTickMarkZ = 0;
  s.ZAxisLabel = "Concentration";
  p2.ManualMinY = 0.001;
  p2.ManualMaxY = 12.5;
  WhenModal([](QWidget* d) {
    EXPECT_FALSE(Get<QCheckBox>(d, "chkGridLineInFront")->isVisibleTo(d));
    auto* minor = Get<QComboBox>(d, "cmbMinorTickStyle");
    EXPECT_EQ("None", minor->currentText().toStdString());
    EXPECT_FALSE(minor->isEnabled());
    EXPECT_EQ("0.001", Text(d, "AxisStart"));
    EXPECT_EQ("Concentration", Text(d, "LabelText"));
    SetText(d, "AxisEnd", "20.75");
    Button(d, "OK")->click();
  });
  EXPECT_EQ(-1, Run("Z Axis"));
  EXPECT_DOUBLE_EQ(20.75, s.ZEnd);
  EXPECT_DOUBLE_EQ(20.75, p2.ManualMaxY);
  EXPECT_DOUBLE_EQ(0.001, s.ZStart);
  EXPECT_EQ(2, s.Chart.ShowTickMarkZ);
}

// ---------------------------------------------------------------- bar options

class BarOptionsDialog : public ::testing::Test {
 protected:
  BarOptionsDialog() {
    s.Base.Graph.GraphType = charvo1::kGraphMonteCarlo;
    s.Base.Graph.BarOptions.BarCount = 10;
    s.Base.Graph.Axis.XStart = 1;
    s.Base.Graph.Axis.XEnd = 6;
    s.Base.Graph.Texts.Title = "Dose";
    act.ReSetCharvoPictureAttributes = [this] { ++redraws; };
    act.DrawBarChart = [this] { ++draws; };
    act.RecalculateMonteCarloData = [this] { ++recalculations; };
    act.ShowMonteCarloStatistics = [] {};
    act.ShowStatisticsPercentages = [] {};
    act.SetInitialBarChartAttributes = [this] { ++draws; };
  }
  int Run() { return ShowBarOptions(nullptr, s, chart, act); }
  CharvoState s;
  SciGraph chart;
  BarOptionsActions act;
  int redraws = 0, draws = 0, recalculations = 0;
};

TEST_F(BarOptionsDialog, LoadsTheRecordsAndOkWritesThemBack) {
  s.Chart.ManualScaleControlX = 0;  // "Auto": the boxes show the stored range
  s.Base.Graph.Axis.XEnd = 6.5;
  WhenModal([](QWidget* d) {
    EXPECT_EQ("Bar Chart Options", d->windowTitle().toStdString());
    EXPECT_EQ("10", Get<QComboBox>(d, "Combo")->currentText().toStdString());
    EXPECT_TRUE(Button(d, "optBorderStyle(1)")->isChecked());     // "Line"
    EXPECT_TRUE(Button(d, "numericPrecision(3)")->isChecked());
    EXPECT_TRUE(Button(d, "optGridlines(2)")->isChecked());       // "Y Axis"
    EXPECT_EQ("Dot Line", Get<QComboBox>(d, "cmbGridLineStyle")->currentText().toStdString());
    EXPECT_EQ("Bar", Get<QListWidget>(d, "lstPlotStyle")->currentItem()->text().toStdString());
    EXPECT_FALSE(Button(d, "xoptLinear_Log(1)")->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>(d, "xAxisStart")->isEnabled());
    EXPECT_EQ("6.5", Text(d, "xAxisEnd"));
    EXPECT_FALSE(Button(d, "apply")->isEnabled());
    Button(d, "optBorderStyle(3)")->click();
    EXPECT_TRUE(Button(d, "apply")->isEnabled());
    Button(d, "viewingStyle(2)")->click();
    Button(d, "optGridlines(0)")->click();
    Button(d, "xOptMin_Max(3)")->click();
    SetText(d, "xAxisStart", "0.5");
    SetText(d, "xAxisEnd", "4.5");
    SetText(d, "txtMainTitle", " Dose rate ");
    Get<QComboBox>(d, "Combo")->setEditText("7.5");
    Button(d, "Ok")->click();
  });
  EXPECT_EQ(-1, Run());
  const ChartAttributes& c = s.Chart;
  EXPECT_EQ(3, c.BorderTypes);
  EXPECT_EQ(2, c.ViewingStyle);
  EXPECT_EQ(0, c.GridLineControlBar);
  EXPECT_EQ(3, c.ManualScaleControlX);
  EXPECT_EQ(8, c.BarCount);
  EXPECT_EQ(8, s.Base.Graph.BarOptions.BarCount);
  EXPECT_EQ(" Dose rate ", s.Base.Graph.Texts.Title);  // as typed
  EXPECT_DOUBLE_EQ(0.5, s.Base.Graph.Axis.XStart);
  EXPECT_DOUBLE_EQ(4.5, s.Base.Graph.Axis.XEnd);
  EXPECT_DOUBLE_EQ(0.5, s.Base.Graph.Axis.XMajorInterval);  // (4.5 - 0.5) / 8
  EXPECT_DOUBLE_EQ(0.5, s.Base.Graph.Axis.XMinorInterval);
  EXPECT_EQ(1, redraws);
}

TEST_F(BarOptionsDialog, RefusedBarCountsKeepTheDialogOpen) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {{"4", "Number of Bars inputed is less than 5!"},
                        {"101", "Number of Bars inputed is larger than 100!"},
                        {"ten", "Number of Bars inputed is not an numeric integer!"},
                        {"1e400", "Number of Bars inputed is larger than 100!"}};
  for (const Case& k : cases) {
    ScriptedMessages messages;
    messages.Answer(platform::vbOK);
    WhenModal([&k](QWidget* d) {
      Get<QComboBox>(d, "Combo")->setEditText(k.text);
      Button(d, "Ok")->click();
      EXPECT_TRUE(d->isVisible()) << k.text;
      Button(d, "Cancel")->click();
    });
    EXPECT_EQ(0, Run()) << k.text;
    ASSERT_EQ(1u, messages.Boxes().size()) << k.text;
    EXPECT_EQ("Error", messages.Last().title);
    EXPECT_EQ(std::string(k.message) + "\r\nPlease input proper number of bars with range [5, 100].", messages.Last().prompt);
    EXPECT_EQ(10, s.Base.Graph.BarOptions.BarCount);
  }
}

// The Min and Max boxes of both axes on the Axis page go through the axis dialogs' check: a number
// beyond a double or an end below the start is refused under "Improper Axis Range", the dialog stays
// open on the Axis page and nothing is stored, by OK and by Apply; text that is no number reads 0 and
// meets the same check; an axis of no length is taken, and so is a range that runs upwards.
TEST_F(BarOptionsDialog, AxisRangesMeetTheAxisDialogsCheck) {
  struct Case {
    const char* axis;  // box prefix
    const char* min;
    const char* max;
    const char* refusal;  // empty: taken
    double start, end;    // as taken
    const char* button = "Ok";
  };
  const char* const kNotADouble = "The axis values must be numbers within the range of a Double. ";
  const char* const kReversed = "Value of Axis Starting Point must be less than the the value of Axis Ending Point. ";
  const Case cases[] = {
      {"x", "1e400", "5", kNotADouble, 0, 0}, {"x", "4", "2", kReversed, 0, 0},     {"y", "1e400", "5", kNotADouble, 0, 0},
      {"y", "4", "2", kReversed, 0, 0},       {"y", "3", "abc", kReversed, 0, 0}, {"x", "-1e400", "1", kNotADouble, 0, 0},
      {"x", "2", "2", "", 2, 2},              {"y", "0.5", "0.5", "", 0.5, 0.5},  {"x", "abc", "xyz", "", 0, 0},
      {"x", "1.5", "4", "", 1.5, 4},          {"y", "0", "2.5", "", 0, 2.5},
      {"x", "4", "2", kReversed, 0, 0, "apply"}, {"y", "1e400", "5", kNotADouble, 0, 0, "apply"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.axis) + " " + k.min + " / " + k.max + " " + k.button);
    s.Chart = ChartAttributes{};
    s.Base.Graph.Axis = {};
    s.Base.Graph.Axis.XStart = 1;
    s.Base.Graph.Axis.XEnd = 6;
    s.Base.Graph.Axis.YEnd = 1;
    const ChartAttributes before = s.Chart;
    const charvo1::AxisAttributes axisBefore = s.Base.Graph.Axis;
    ScriptedMessages messages;
    if (*k.refusal) messages.Answer(platform::vbOK);
    WhenModal([&k](QWidget* d) {
      const std::string a = k.axis;
      Button(d, (a + "OptMin_Max(3)").c_str())->click();
      SetText(d, (a + "AxisStart").c_str(), k.min);
      SetText(d, (a + "AxisEnd").c_str(), k.max);
      Get<QTabWidget>(d, "TabBarOptions")->setCurrentIndex(0);
      Button(d, k.button)->click();
      if (!*k.refusal) return;
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ("Axis", Get<QTabWidget>(d, "TabBarOptions")->tabText(Get<QTabWidget>(d, "TabBarOptions")->currentIndex())
                            .trimmed()
                            .toStdString());
      Button(d, "Cancel")->click();
    });
    const int result = Run();
    if (*k.refusal) {
      EXPECT_EQ(0, result);
      ASSERT_EQ(1u, messages.Boxes().size());
      EXPECT_EQ("Improper Axis Range", messages.Last().title);
      EXPECT_EQ(std::string(k.refusal) + "\r\rPlease give appropriate values.", messages.Last().prompt);
      EXPECT_TRUE(SameRecord(before, s.Chart));
      EXPECT_EQ(axisBefore.XStart, s.Base.Graph.Axis.XStart);
      EXPECT_EQ(axisBefore.XEnd, s.Base.Graph.Axis.XEnd);
      EXPECT_EQ(axisBefore.YStart, s.Base.Graph.Axis.YStart);
      EXPECT_EQ(axisBefore.YEnd, s.Base.Graph.Axis.YEnd);
    } else {
      EXPECT_EQ(-1, result);
      EXPECT_TRUE(messages.Boxes().empty());
      EXPECT_EQ(k.start, std::string(k.axis) == "x" ? s.Base.Graph.Axis.XStart : s.Base.Graph.Axis.YStart);
      EXPECT_EQ(k.end, std::string(k.axis) == "x" ? s.Base.Graph.Axis.XEnd : s.Base.Graph.Axis.YEnd);
    }
  }
}

// Apply keeps what the dialog shows; Cancel takes back what acted at once after it, in the records
// and on the chart.
TEST_F(BarOptionsDialog, ApplyShowsBarsWhenBothLayersAreOffAndCancelGoesBackToWhatApplyKept) {
  s.Chart.BarPlottingMethod = 2;  // in no list row: kept by the collect step
  const ChartAttributes before = s.Chart;
  const SciGraphProperties chartBefore = chart.P;
  WhenModal([](QWidget* d) {
    EXPECT_EQ(nullptr, Get<QListWidget>(d, "lstPlotStyle")->currentItem());
    Button(d, "showBarsCh")->click();  // at once: bars off
    Button(d, "numericPrecision(3)")->click();  // enables Apply
    Button(d, "apply")->click();
    EXPECT_TRUE(Get<QCheckBox>(d, "showBarsCh")->isChecked());
    Button(d, "optBorderStyle(0)")->click();  // waits for Apply or OK
    emit Get<charvo1::ColourPanel>(d, "clr(37)")->Clicked(37);                // border group, blue
    emit Get<charvo1::FillPatternFrame>(d, "BarFillPanel")->Pressed(6);      // upward diagonal
    Button(d, "Cancel")->click();
  });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(before.BarBorderColor, s.Chart.BarBorderColor);
  EXPECT_EQ(chartBefore.BarBorderColor, chart.P.BarBorderColor);
  EXPECT_EQ(before.BarHatch, s.Chart.BarHatch);
  EXPECT_EQ(255u, s.Chart.BarColor);
  EXPECT_TRUE(s.Base.Graph.BarOptions.ShowBars);
  EXPECT_EQ(-1, s.Chart.ShowBars);
  EXPECT_EQ(2, s.Chart.BarPlottingMethod);
  EXPECT_EQ(1, s.Chart.BorderTypes);  // not applied
  EXPECT_EQ(3, draws);
  EXPECT_EQ(1, redraws);
}

TEST_F(BarOptionsDialog, ChoosingACountActsAtOnceUnlessItIsTheCurrentOneAndCancelTakesItBack) {
  s.Base.Graph.Axis.YEnd = 0.4;
  const ChartAttributes before = s.Chart;
  WhenModal([this](QWidget* d) {
    auto* combo = Get<QComboBox>(d, "Combo");
    const int current = combo->findText("10");
    combo->setCurrentIndex(current);
    emit combo->activated(current);
    EXPECT_EQ(0, recalculations);
    const int twelve = combo->findText("12");
    combo->setCurrentIndex(twelve);
    emit combo->activated(twelve);
    EXPECT_EQ(1, recalculations);
    EXPECT_EQ("0.4", Text(d, "yAxisEnd"));
    Button(d, "Cancel")->click();
  });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(10, s.Base.Graph.BarOptions.BarCount);
  EXPECT_EQ(before.BarCount, s.Chart.BarCount);

  WhenModal([](QWidget* d) {
    auto* combo = Get<QComboBox>(d, "Combo");
    const int twelve = combo->findText("12");
    combo->setCurrentIndex(twelve);
    emit combo->activated(twelve);
    Button(d, "Ok")->click();
  });
  EXPECT_EQ(-1, Run());
  EXPECT_EQ(12, s.Base.Graph.BarOptions.BarCount);
  EXPECT_EQ(12, s.Chart.BarCount);
}

// Graph colours, quick styles, line colour and line type act at once, as a preview that Cancel takes
// back and OK keeps; fonts wait for OK.
TEST_F(BarOptionsDialog, ColourPagesActAtOnceAndFontsWaitForOk) {
  platform::testing::ScriptedDialogs dialogs;
  const ChartAttributes before = s.Chart;
  const SciGraphProperties chartBefore = chart.P;
  const std::string font = s.Chart.MainTitleFont;
  auto choose = [&dialogs](const char* close) {
    dialogs.ChooseFontAnswer(QFont("Courier New", 20, QFont::Bold));
    WhenModal([close](QWidget* d) {
      Button(d, "ChangeTitleFont(0)")->click();
      EXPECT_EQ("Courier New", Button(d, "ChangeTitleFont(0)")->text().toStdString());
      Button(d, "graphAttribute(3)")->click();                          // "Graph Foreground"
      emit Get<charvo1::ColourPanel>(d, "GraphColor(1)")->Clicked(1);  // red
      EXPECT_FALSE(Button(d, "quickStyles(4)")->isEnabled());
      Button(d, "chkQuickStyle")->click();
      EXPECT_TRUE(Button(d, "quickStyles(4)")->isEnabled());
      Button(d, "quickStyles(4)")->click();
      emit Get<charvo1::ColourPanel>(d, "clr(17)")->Clicked(17);  // line group, red
      auto* lineType = Get<QComboBox>(d, "cmbLineStyle");
      lineType->setCurrentIndex(lineType->findText("Dot Line"));
      emit lineType->activated(lineType->currentIndex());
      Button(d, close)->click();
    });
  };
  choose("Cancel");
  EXPECT_EQ(0, Run());
  EXPECT_TRUE(SameRecord(before, s.Chart));
  EXPECT_EQ(chartBefore.GraphForeColor, chart.P.GraphForeColor);
  EXPECT_EQ(chartBefore.QuickStyle, chart.P.QuickStyle);
  EXPECT_EQ(2, draws);
  EXPECT_EQ(0, redraws);

  choose("Ok");
  EXPECT_EQ(-1, Run());
  EXPECT_EQ(charvo1::Rgb(255, 0, 0), s.Chart.GraphForeColor);
  EXPECT_EQ(charvo1::Rgb(255, 0, 0), chart.P.GraphForeColor);
  EXPECT_EQ(5, s.Chart.QuickStyle);
  EXPECT_EQ(5, chart.P.QuickStyle);
  EXPECT_EQ(charvo1::Rgb(255, 0, 0), s.Chart.LineColor);
  EXPECT_EQ(2, s.Chart.LineType);
  EXPECT_EQ("Courier New", s.Chart.MainTitleFont);
  EXPECT_EQ(4, draws);
  EXPECT_EQ(1, redraws);

  dialogs.ChooseFontAnswer(QFont("Courier New", 20, QFont::Bold));
  WhenModal([](QWidget* d) {
    EXPECT_TRUE(Get<QCheckBox>(d, "chkQuickStyle")->isChecked());
    EXPECT_TRUE(Button(d, "quickStyles(4)")->isChecked());
    Button(d, "ChangeAxisLabelFont(1)")->click();
    Button(d, "chkQuickStyle")->click();  // off: the kit's own start style at once
    EXPECT_FALSE(Button(d, "quickStyles(4)")->isChecked());
    Button(d, "Ok")->click();
  });
  EXPECT_EQ(-1, Run());
  EXPECT_EQ("Courier New", s.Chart.LabelFont);
  EXPECT_EQ(FontPointsToScale(20), s.Chart.FontSizeALCntl);
  EXPECT_EQ(-1, s.Chart.LabelBold);
  EXPECT_EQ(0, s.Chart.QuickStyle);
  EXPECT_EQ(0, chart.P.QuickStyle);
  EXPECT_EQ(5, draws);
  EXPECT_EQ(2, redraws);
}

// The show boxes act at once; the comparison style redraws only while the line is shown, else waits
// for Apply; the grid-line style closes with "None".
TEST_F(BarOptionsDialog, ShowBoxesAndComparisonStyle) {
  int statistics = 0, percentages = 0;
  act.ShowMonteCarloStatistics = [&] { ++statistics; };
  act.ShowStatisticsPercentages = [&] { ++percentages; };
  s.Base.Graph.BarOptions.ShowLine = false;
  const ChartAttributes before = s.Chart;
  WhenModal([this](QWidget* d) {
    auto* comp = Get<QListWidget>(d, "lstCompPlotStyle");
    comp->setCurrentRow(1);
    emit comp->itemClicked(comp->item(1));
    EXPECT_TRUE(Button(d, "apply")->isEnabled());
    Button(d, "showStatisticsCB")->click();
    Button(d, "showPercentagesCheckBox")->click();
    Button(d, "optGridlines(3)")->click();  // "None"
    EXPECT_FALSE(Get<QComboBox>(d, "cmbGridLineStyle")->isEnabled());
    EXPECT_FALSE(Button(d, "chkGridLineInFront")->isEnabled());
    Button(d, "optGridlines(0)")->click();
    EXPECT_TRUE(Get<QComboBox>(d, "cmbGridLineStyle")->isEnabled());
    Button(d, "showLineCh")->click();
    emit comp->itemClicked(comp->item(1));  // "Points": now redrawn
    EXPECT_TRUE(s.Base.Graph.BarOptions.ShowStatistics);
    EXPECT_FALSE(s.Base.Graph.BarOptions.ShowPercentages);  // shown by default
    EXPECT_EQ(0, s.Chart.ShowPercentages);
    EXPECT_TRUE(s.Base.Graph.BarOptions.ShowLine);
    EXPECT_EQ(1, s.Chart.LinePlottingMethod);
    EXPECT_EQ(0, s.Chart.GridLineControlBar);  // collected with the redraw
    Button(d, "Cancel")->click();
  });
  EXPECT_EQ(0, Run());
  // Shown while the dialog was open, taken back by Cancel.
  EXPECT_FALSE(s.Base.Graph.BarOptions.ShowStatistics);
  EXPECT_TRUE(s.Base.Graph.BarOptions.ShowPercentages);
  EXPECT_FALSE(s.Base.Graph.BarOptions.ShowLine);
  EXPECT_TRUE(SameRecord(before, s.Chart));
  EXPECT_EQ(1, statistics);
  EXPECT_EQ(1, percentages);
  EXPECT_EQ(1, draws);
  EXPECT_EQ(1, redraws);
}

// Export and Maximize close the dialog unchanged, then the chart exports or shows its maximised view.
TEST_F(BarOptionsDialog, ExportAndMaximizeCloseTheDialogThenAct) {
  platform::testing::ScriptedDialogs dialogs;
  dialogs.Cancel();
  WhenModal([](QWidget* d) {
    Button(d, "optBorderStyle(3)")->click();
    Button(d, "Export")->click();
  });
  EXPECT_EQ(0, Run());
  ASSERT_EQ(1u, dialogs.Calls().size());
  EXPECT_EQ("Export Graph", dialogs.Calls()[0].request.title);
  EXPECT_EQ(1, s.Chart.BorderTypes);

  bool maximized = false;
  WhenModal([&maximized](QWidget* d) {
    Button(d, "Maximize")->click();
    WhenModal([&maximized](QWidget* view) {
      maximized = view->objectName() == "MaximizedView";
      view->close();
    });
  });
  EXPECT_EQ(0, Run());
  EXPECT_TRUE(maximized);
}

// ---------------------------------------------------------------- the window's items

TEST(CharvoWindowDialogs, BarChartItemsOpenTheirDialogsAndRedraw) {
  ScriptedMessages messages;
  CharvoWindow window;
  window.resize(1100, 800);
  window.show();
  window.Start(std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/mc_concentrations.plt");
  ASSERT_EQ(charvo1::kGraphMonteCarlo, window.State().Base.Graph.GraphType);
  SciGraphProperties& p = window.Picture1()->P;

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Bar Chart Options", d->windowTitle().toStdString());
    Get<QComboBox>(d, "Combo")->setEditText("12");
    Button(d, "Ok")->click();
  });
  window.AttributesCommand(3);  // "Graph" of the bar chart
  EXPECT_EQ(12, p.Points);
  EXPECT_EQ(12, window.State().Chart.BarCount);

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Monte Carlo Statitistics", d->windowTitle().toStdString());
    Button(d, "optLocation9")->click();  // "Top Left", at once
    Button(d, "OK")->click();
  });
  window.OptionsCommand(8);
  EXPECT_EQ(1, window.State().Chart.StatisticsLocation);

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Monte Carlo Statitistics", d->windowTitle().toStdString());
    Button(d, "Cancel")->click();
  });
  window.Picture1()->OnEvent(ChartEvent::TableAnnotation);

  WhenModal([](QWidget* d) {
    EXPECT_EQ("Axis Attributes", d->windowTitle().toStdString());
    EXPECT_FALSE(Button(d, "optLinear_Log(1)")->isEnabled());
    Button(d, "OptMin_Max(3)")->click();
    SetText(d, "AxisStart", "0");
    SetText(d, "AxisEnd", "6");
    Button(d, "OK")->click();
  });
  window.AttributesCommand(1);
  const charvo1::AxisAttributes& a = window.State().Base.Graph.Axis;
  EXPECT_DOUBLE_EQ(0, a.XStart);
  EXPECT_DOUBLE_EQ(6, a.XEnd);
  EXPECT_DOUBLE_EQ(0.5, a.XMajorInterval);  // one of the 12 bars
  EXPECT_DOUBLE_EQ(6, p.ManualMaxX);
  EXPECT_EQ(12, p.Points);
}

// ---------------------------------------------------------------- Enter key

// The name of the widget holding the focus after key is pressed in box.
std::string FocusAfter(QWidget* box, Qt::Key key) {
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, key);
  QWidget* now = box->window()->focusWidget();
  return now ? now->objectName().toStdString() + "/" + now->metaObject()->className() : std::string("none");
}

// In every one-line box of the chart dialogs Enter moves the focus on exactly as Tab does and never
// confirms the dialog.
TEST(EnterKey, OneLineBoxesMoveTheFocusAsTabDoes) {
  const auto check = [](QWidget* d, const QString& name) {
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    auto* box = Get<QLineEdit>(d, name);
    const std::string tab = FocusAfter(box, Qt::Key_Tab);
    EXPECT_NE(tab, box->objectName().toStdString() + "/QLineEdit") << name.toStdString();
    EXPECT_EQ(tab, FocusAfter(box, Qt::Key_Return)) << name.toStdString();
    EXPECT_EQ(tab, FocusAfter(box, Qt::Key_Enter)) << name.toStdString();
    EXPECT_TRUE(d->isVisible()) << name.toStdString();
  };
  CharvoState s;
  SciGraphProperties p1;
  SurfaceGraphProperties p2;
  s.Base.Graph.GraphType = charvo1::kGraphProfile;
  s.Chart.ManualScaleControlY = 3;  // both range boxes open
  WhenModal([&](QWidget* d) {
    for (const char* name : {"LabelText", "AxisStart", "AxisEnd"}) check(d, name);
    Button(d, "Cancel")->click();
  });
  ShowAxisForm(nullptr, s, "Y Axis", p1, p2);
  WhenModal([&](QWidget* d) {
    check(d, "TitleText");
    Button(d, "Cancel")->click();
  });
  ShowTitleForm(nullptr, s);

  s.Base.Graph.GraphType = charvo1::kGraphMonteCarlo;
  s.Base.Graph.BarOptions.BarCount = 10;
  s.Base.Graph.Axis.XEnd = 6;
  SciGraph chart;
  BarOptionsActions act;
  act.ReSetCharvoPictureAttributes = act.DrawBarChart = act.RecalculateMonteCarloData = [] {};
  act.ShowMonteCarloStatistics = act.ShowStatisticsPercentages = act.SetInitialBarChartAttributes = [] {};
  WhenModal([&](QWidget* d) {
    QLineEdit* edit = Get<QComboBox>(d, "Combo")->lineEdit();
    const std::string tab = FocusAfter(edit, Qt::Key_Tab);
    EXPECT_EQ(tab, FocusAfter(edit, Qt::Key_Return));
    EXPECT_TRUE(d->isVisible());
    Button(d, "Cancel")->click();
  });
  ShowBarOptions(nullptr, s, chart, act);
}

// In a footnote Enter first breaks the line; once the note holds a break it moves on as Tab does,
// dropping a break left at the end.
TEST(EnterKey, AFootnoteTakesOneBreakThenMovesOn) {
  CharvoState s;
  s.Base.Graph.GraphType = charvo1::kGraphProfile;
  s.Chart.ManualScaleControlY = 3;  // both range boxes open
  WhenModal([&](QWidget* d) {
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    for (const char* name : {"CenterNote", "RightNote"}) {
      auto* note = Get<QPlainTextEdit>(d, name);
      note->clear();
      note->setTabChangesFocus(true);  // Tab as a reference only
      const std::string tab = FocusAfter(note, Qt::Key_Tab);
      note->setTabChangesFocus(false);
      note->setFocus(Qt::OtherFocusReason);
      QTest::keyClicks(note, "one");
      QTest::keyClick(note, Qt::Key_Return);
      EXPECT_TRUE(note->hasFocus()) << name;
      EXPECT_EQ("one\n", note->toPlainText().toStdString()) << name;
      QTest::keyClick(note, Qt::Key_Return);
      EXPECT_EQ("one", note->toPlainText().toStdString()) << name;
      QWidget* now = d->focusWidget();
      EXPECT_EQ(tab, now->objectName().toStdString() + "/" + now->metaObject()->className()) << name;
      note->setPlainText("one\ntwo");
      EXPECT_EQ(tab, FocusAfter(note, Qt::Key_Enter)) << name;
      EXPECT_EQ("one\ntwo", note->toPlainText().toStdString()) << name;
    }
    Button(d, "Cancel")->click();
  });
  ShowFootnoteForm(nullptr, s);
}

}  // namespace
}  // namespace charvo
