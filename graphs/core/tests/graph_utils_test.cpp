#include "graphs/core/graph_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace charvo1 {
namespace {

TEST(FormatGraphNumber, PatternByMagnitude) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{7, "7"},           {12.3456, "12.35"},   {0.12345, "0.123"}, {0.0012345, "0.00123"},
               {0.00012, "1.2e-4"}, {-2.5, "-2.5"},      {100000, "1.e+5"},  {99999, "99999"},
               {1234.56, "1234.6"}, {0.05, "0.05"},      {12345.6, "1.23e+4"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, FormatGraphNumber(c.value)) << c.value;
}

TEST(FormatGraphNumber, TextThatIsNoNumberComesBackTrimmed) {
  EXPECT_EQ("n/a", FormatGraphNumber(std::string_view("  n/a ")));
  EXPECT_EQ("12.35", FormatGraphNumber(std::string_view(" 12.3456 ")));
}

TEST(NiceNumber, StepValues) {
  const double cases[][2] = {{0.37, 0.4}, {3, 4},     {23, 20},    {65, 80},   {96, 100}, {0.0123, 0.01},
                             {-0.37, -0.4}, {-650, -800}, {10, 10}, {9.4, 10}, {0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c[1], NiceNumber(c[0])) << c[0];
  EXPECT_EQ(HUGE_VAL, NiceNumber(HUGE_VAL));  // returns instead of scaling forever
  EXPECT_TRUE(std::isnan(NiceNumber(std::nan(""))));
}

TEST(PathAndText, FileNameFromPathAndTextAfter) {
  EXPECT_EQ("phrea.plt", FileNameFromPath(" C:\\temp\\phrea.plt "));
  EXPECT_EQ("phrea.plt", FileNameFromPath("/tmp/work/phrea.plt"));
  EXPECT_EQ("phrea.plt", FileNameFromPath("phrea.plt"));
  EXPECT_EQ("sub\\", FileNameFromPath("C:\\dir\\sub\\"));
  EXPECT_EQ("", FileNameFromPath(""));
  EXPECT_EQ("C:\\data\\site.one", TextAfter("Data File Name: C:\\data\\site.one", ":"));
  EXPECT_EQ("", TextAfter("no colon here", ":"));
}

TEST(PathAndText, FileIsPresent) {
  const auto dir = std::filesystem::temp_directory_path() / ("charvo1_present_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sub");
  for (const char* name : {"a.plt", "run[1].plt", "back\\slash.plt", "sub/c.plt"}) std::ofstream(dir / name) << "x";
  const std::string d = dir.string();
  struct Case {
    std::string path;
    bool present;
    std::string opened;  // ExistingFilePath; "" when none
  };
  const Case cases[] = {
      {d + "/a.plt", true, d + "/a.plt"},
      {"  " + d + "/a.plt  ", true, d + "/a.plt"},       // blanks around are trimmed for test and open alike
      {d + "/run[1].plt", true, d + "/run[1].plt"},      // brackets are ordinary characters
      {d + "/run[12].plt", false, ""},                   // not a character class
      {d + "/run1.plt", false, ""},
      {d + "/back\\slash.plt", true, d + "/back\\slash.plt"},  // a backslash in a name
      {d + "\\sub\\c.plt", true, d + "/sub/c.plt"},     // typed with backslash separators
      {d + "/*.plt", true, ""},                          // wildcards match, but name no file to open
      {d + "/run?1?.plt", true, ""},
      {d + "/*.one", false, ""},
      {d + "/b.plt", false, ""},
      {d, false, ""},
      {"   ", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.present, FileIsPresent(c.path)) << c.path;
    EXPECT_EQ(c.opened, ExistingFilePath(c.path)) << c.path;
  }
  std::filesystem::remove_all(dir);
}

TEST(FootnoteTest, EscapesReplaceTheirFirstUpperCaseOccurrence) {
  EXPECT_EQ(ExpandFootnoteEscapes("\\T and \\T, \\t, \\D \\F", "12:00:00", "01-02-2024", "a.plt"),
            "12:00:00 and \\T, \\t, 01-02-2024 a.plt");
  EXPECT_EQ(FootnoteLines("one\r\ntwo\r\nthree"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(FootnoteLines("one\r\n"), (std::vector<std::string>{"one"}));
  EXPECT_EQ(FootnoteLines("one"), (std::vector<std::string>{"one"}));
}

}  // namespace
}  // namespace charvo1
