// Every fixture plot file against its reviewed plotdump output (fixtures/NAME.plt -> NAME.dump).
// ORVANE_UPDATE_GOLDENS=1 rewrites the goldens instead (see regenerate_goldens.sh); review them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"

namespace {

const std::string kFixtures = std::string(ORVANE_TEST_DATA) + "/tests/fixtures/";

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class GoldenDump : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenDump, MatchesReviewedOutput) {
  const std::string name = GetParam();
  const std::string dump = charvo1::DumpPlotFile(kFixtures + name + ".plt");
  const std::string golden = kFixtures + name + ".dump";
  if (std::getenv("ORVANE_UPDATE_GOLDENS")) {
    std::ofstream(golden, std::ios::binary) << dump;
    GTEST_SKIP() << "rewrote " << golden;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  EXPECT_EQ(Slurp(golden), dump);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GoldenDump,
    ::testing::Values("gw_1d", "gw_2d", "gw_3d", "gw_line_source", "gw_unsat", "gw_chain", "jury", "gaussian",
                      "surface_kind1_system", "surface_kind3", "mc_generated_1", "mc_generated_3",
                      "mc_concentrations", "mc_emissions", "mc_cumulative_flux", "fault_truncated",
                      "fault_count_40000", "fault_unknown_family", "fault_header_60", "fault_mc_one_value",
                      "fault_mc_no_value", "surface_kind8", "gw_point_source", "fault_zero_count"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

namespace {

charvo1::Charvo1State ReadFixture(const char* name) {
  charvo1::Charvo1State s;
  s.Plot.PlotFileArgument = kFixtures + name;
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(s, host);
  EXPECT_TRUE(host.Events.empty() || host.Events.front().rfind("Report", 0) != 0) << name;
  return s;
}

// Values written by hand from the fixture texts, so that the goldens are not their only check.
TEST(FixtureValues, OneDimensionalFileAsWritten) {
  const charvo1::Charvo1State s = ReadFixture("gw_1d.plt");
  const charvo1::PlotData& p = s.Plot;
  ASSERT_EQ(3, p.XTermCount);
  ASSERT_EQ(4, p.TimeTermCount);
  const double x[] = {0, 50, 100}, t[] = {10, 20, 30, 40};
  const double c[3][4] = {{11, 12, 13, 14}, {21, 22, 23, 24}, {31, 32, 33, 34}};  // "1.1E+01"; a row over two lines
  for (int i = 0; i < 3; ++i) EXPECT_EQ(x[i], p.XCoordinates(i + 1));
  for (int j = 0; j < 4; ++j) EXPECT_EQ(t[j], p.TimeValues(j + 1));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(c[i][j], p.Concentrations(i + 1, 1, 1, j + 1)) << i << " " << j;
  EXPECT_EQ(34, p.MaxConcentration);
  EXPECT_EQ(11, p.MinConcentration);
  EXPECT_EQ("ft", p.LengthUnit);
  EXPECT_DOUBLE_EQ(0.015, p.InitialConcentration);
}

TEST(FixtureValues, GeneratedVariantsAsWritten) {
  const charvo1::Charvo1State s = ReadFixture("mc_generated_3.plt");
  const charvo1::MonteCarloData& mc = s.MonteCarlo;
  ASSERT_EQ(3, mc.VariantCount);
  ASSERT_EQ(2, mc.MonteCarloTermCount);
  const double values[3][2] = {{.2, .4}, {1, 3}, {10, 60}};
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 2; ++k) EXPECT_DOUBLE_EQ(values[v][k], mc.MonteCarloValues(v + 1, k + 1));
  // The stated statistics; the variance is the square of the stated deviation, the maximum of
  // variant 3 is raised to its largest value (60 over the stated 50).
  const charvo1::MonteCarloVariant& third = mc.MonteCarloVariantSet.Variants[3];
  EXPECT_DOUBLE_EQ(30, third.Mean);
  EXPECT_DOUBLE_EQ(20, third.StandardDeviation);
  EXPECT_DOUBLE_EQ(400, third.Variance);
  EXPECT_DOUBLE_EQ(10, third.Minimum);
  EXPECT_DOUBLE_EQ(60, third.Maximum);
  EXPECT_DOUBLE_EQ(25, third.Median);
  EXPECT_DOUBLE_EQ(0.05 * 0.05, mc.MonteCarloVariantSet.Variants[1].Variance);
}

}  // namespace
