// Range texts as the groundwater reports print them and the windows check them.
#include <gtest/gtest.h>

#include "phrea/ui/gwwindow.h"
#include "phrea/ui/report_writer.h"
#include "platform/msgbox.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

TEST(PrintableRange, MinimumMaximumAndIntervalColumns) {
  struct Case {
    const char* range;
    const char *minimum, *maximum, *interval;
  } cases[] = {
      {"50", "50", "50", "0"},          {"  7  ", "7", "7", "0"},         {"Monte Carlo", "Monte Carlo", "Monte Carlo", "0"},
      {"0:10", "0", "10", "0"},         {"4:", "4", "4", "0"},            {"0:100000:1", "0", "1.e+5", "1"},
      {"0:1:1e-300", "0", "1", "1.e-300"}, {"1:2:3:4:5", "1", "2", "3"}, {"0:10: ", "0", "10", "0"},
      {"Monte Carlo |3:4", "0", "4", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const RangeColumns columns = PrintableRange(c.range);
    EXPECT_EQ(columns.Minimum, c.minimum);
    EXPECT_EQ(columns.Maximum, c.maximum);
    EXPECT_EQ(columns.Interval, c.interval);
  }
}

TEST(CheckRangeFormat, ShowsTheInputErrorBoxWithTheUntrimmedText) {
  platform::testing::ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(GroundwaterWindow::CheckRangeFormat(" 0:10 ", "Time (t)"));
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Input Error");
  EXPECT_EQ(messages.Last().style, platform::vbExclamation);
  EXPECT_EQ(messages.Last().prompt,
            "The input data give for Time (t) =  0:10  is not in the proper format.\r\r"
            "Please use the following two formats: \r"
            "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.");
  EXPECT_TRUE(GroundwaterWindow::CheckRangeFormat("0:10:1:5", "Time (t)"));
  EXPECT_EQ(messages.Boxes().size(), 1u);
}

}  // namespace
}  // namespace phrea::ui
