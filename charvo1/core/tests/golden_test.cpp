// Every fixture plot file against its reviewed plotdump output (fixtures/NAME.plt -> NAME.dump).
// ORVANE_UPDATE_GOLDENS=1 rewrites the goldens instead (see regenerate_goldens.sh); review them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "charvo1/core/plot_dump.h"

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
                      "fault_mc_no_value", "surface_kind8", "gw_point_source"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
