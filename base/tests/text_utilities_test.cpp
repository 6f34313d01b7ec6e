#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace frame {
namespace {

// The marker layouts the programs write: groundwater and air pass their blank runs, the surface
// program and air's carry-over write twelve blanks after "Monte Carlo".
TEST(MonteCarloMarker, BlankRunsMeanAndVariable) {
  EXPECT_EQ(MonteCarloMarker(0, 12, " 2.5 ", 3), "Monte Carlo            |2.5: 3");
  EXPECT_EQ(MonteCarloMarker(2, 1, "1E-05", 12), "  Monte Carlo |1E-05: 12");
  EXPECT_EQ(MonteCarloMarker(0, 0, "", 0), "Monte Carlo|: 0");
}

TEST(MarkerVariable, NumberAfterTheFirstColonRoundedHalfToEven) {
  struct Case {
    const char* text;
    long long variable;
  } cases[] = {
      {"Monte Carlo |2.5: 3", 3}, {"Monte Carlo |2.5:3", 3}, {"Monte Carlo |1:2.5", 2}, {"Monte Carlo |1:3.5", 4},
      {"Monte Carlo", 0},         {"12", 0},                 {"a:b", 0},               {"x:40000", 40000},
      {"Monte Carlo |1:2:7", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkerVariable(c.text), c.variable) << c.text;
}

TEST(PlotFileHead, DataFileNameOrNotSaved) {
  EXPECT_EQ(DataFileLine("  /data/tce.one "), "Data File Name: /data/tce.one");
  EXPECT_EQ(DataFileLine("   "), "Data File Name: Input Data Not Saved");
  EXPECT_EQ(DataFileLine(""), "Data File Name: Input Data Not Saved");
}

TEST(PlotFilePath, OneSeparatorBetweenFolderAndName) {
  struct Case {
    const char* folder;
    FolderEnd end;
    const char* path;
  } cases[] = {
      {"/tmp/run", FolderEnd::Trimmed, "/tmp/run/air.plt"},   {"/tmp/run/", FolderEnd::Trimmed, "/tmp/run/air.plt"},
      {" /tmp/run/ ", FolderEnd::Trimmed, "/tmp/run/air.plt"}, {"C:\\TEMP\\", FolderEnd::Trimmed, "C:\\TEMP\\air.plt"},
      {"", FolderEnd::Trimmed, "/air.plt"},                    {"/tmp/run", FolderEnd::AsGiven, "/tmp/run/air.plt"},
      {"/tmp/run ", FolderEnd::AsGiven, "/tmp/run/air.plt"},   {" /tmp/run/", FolderEnd::AsGiven, "/tmp/run/air.plt"},
      {"/tmp/run/ ", FolderEnd::AsGiven, "/tmp/run//air.plt"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlotFilePath(c.folder, "air.plt", c.end), c.path) << c.folder;
}

}  // namespace
}  // namespace frame
