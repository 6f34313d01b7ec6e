// phrea-calc against the program's own calculate, save and Results > Graph path.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

// Runs phrea-calc; its stderr goes to errors when given.
int RunCalc(const std::vector<std::string>& args, const std::string& errors = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(126);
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
  EXPECT_EQ(RunCalc({data, produced, "1e999"}), 2);
  EXPECT_EQ(RunCalc({data, produced, "1.5"}), 2);
  EXPECT_EQ(RunCalc({(dir / "missing.two").string(), produced}), 1);
}

TEST(PhreaCalc, RefusalsGiveTheReportersMessageAndNoPlotFile) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string errors = (dir / "errors.txt").string();

  // A range beyond the double range: overflow, nothing plotted.
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
  s.ModelData.YRange = "1e999";
  const std::string huge = (dir / "huge.two").string();
  StoreDataFile(s, huge);
  const std::string plot = (dir / "huge.plt").string();
  EXPECT_EQ(RunCalc({huge, plot}, errors), 1);
  EXPECT_FALSE(std::filesystem::exists(plot));
  std::string text = frame::ReadFileBytes(errors);
  EXPECT_NE(text.find("phrea-calc: error 6: Overflow\nThe input data has resulted in an overflow during analytical "
                      "computations. Please check the data and try again.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("stopped at line"), std::string::npos) << "the file itself was read whole";

  // A damaged file: the recognised-formats message and the line where reading stopped.
  ProgramState good = testing::TwoDimensionalModel("Infinite", "Gaussian");
  const std::string whole = (dir / "whole.two").string();
  StoreDataFile(good, whole);
  const std::string bytes = frame::ReadFileBytes(whole);
  size_t cut = 0;
  for (int line = 0; line < 6; ++line) cut = bytes.find("\r\n", cut) + 2;
  const std::string damaged = (dir / "Damaged Run.two").string();
  frame::WriteFileAtomically(damaged, bytes.substr(0, cut));
  EXPECT_EQ(RunCalc({damaged, plot}, errors), 1);
  EXPECT_FALSE(std::filesystem::exists(plot));
  text = frame::ReadFileBytes(errors);
  EXPECT_NE(text.find("phrea-calc: error 62: Improper File Name\n" + damaged +
                      " is not in one of the recognized formats. \n Please open another file.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("phrea-calc: reading of " + damaged + " stopped at line 6\n"), std::string::npos) << text;

  EXPECT_EQ(RunCalc({(dir / "missing.two").string(), plot}, errors), 1);
  EXPECT_NE(frame::ReadFileBytes(errors).find("error 53: File not found."), std::string::npos);
}

}  // namespace
}  // namespace phrea
