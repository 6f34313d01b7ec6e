// phrea-calc against the program's own calculate, save and Results > Graph path.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "frame/textfile.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "test_support.h"

namespace phrea {
namespace {

std::filesystem::path Folder() {
  const auto dir = std::filesystem::temp_directory_path() / ("phrea_calc_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

int RunCalc(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(PHREA_CALC));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("ORVANE_SUITE", ORVANE_SUITE_DIR, 1);
    execv(PHREA_CALC, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PhreaCalc, SavedTwoDimensionalModelGivesTheProgramsPlotFile) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string data = (dir / "plume.two").string();
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
  s.ModelData.TimeRange = "10:30:10";
  testing::SetSource(s, {{"10", "0"}, {"4", "15"}});
  DriverState& ds = Drivers();
  ds = DriverState{};
  ASSERT_TRUE(CalculateSingleChemical(s, ds));
  StoreDataFile(s, data);  // the program saves, then graphs: the plot names the saved file
  const std::string expected = (dir / "expected.plt").string();
  Write2DPlot(expected, s, ds);

  const std::string produced = (dir / "phrea.plt").string();
  ASSERT_EQ(RunCalc({data, produced}), 0);
  EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));

  // The saved file carries the results: reading it back gives the same plot without calculating.
  ProgramState back;
  ReadDataFile(back, data);
  const std::string reread = (dir / "reread.plt").string();
  Write2DPlot(reread, back, Drivers());
  EXPECT_EQ(frame::ReadFileBytes(reread), frame::ReadFileBytes(expected));
}

TEST(PhreaCalc, ChainFileAndBadArguments) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string data = (dir / "chain.mc1").string();
  ProgramState s = testing::OneDimensionalModel();
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  s.ChemicalArrays.ChemicalNames = {"PCE", "TCE"};
  s.ChemicalArrays.ChemicalDecayRates = {"0.1", "0.05"};
  s.ChemicalArrays.ChemicalYieldFactors = {"1", "1"};
  s.ChemicalArrays.ChemicalSourceTimes = {"0", "0"};
  s.ChemicalArrays.ChemicalSourceConcentrations = {"10", "0"};
  s.ChemicalArrays.ChemicalSuperpositionIndex = {1, 1};
  DriverState& ds = Drivers();
  ds = DriverState{};
  ASSERT_TRUE(CalculateChain(s, ds, false));
  StoreDataFile(s, data);
  CopyChemicalResults(s, ds, 2, false);
  const std::string expected = (dir / "chain_expected.plt").string();
  PlotOptions options;
  options.SelectedChemical = 2;
  Write1DPlot(expected, s, ds, options);

  const std::string produced = (dir / "chain.plt").string();
  ASSERT_EQ(RunCalc({data, produced, "2"}), 0);
  EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));
  EXPECT_NE(frame::ReadFileBytes(produced).find("Model: One Dimensional - Chemical TCE\r\n"), std::string::npos);

  EXPECT_EQ(RunCalc({data}), 2);
  EXPECT_EQ(RunCalc({data, produced, "3"}), 2);
  EXPECT_EQ(RunCalc({(dir / "missing.two").string(), produced}), 1);
}

}  // namespace
}  // namespace phrea
