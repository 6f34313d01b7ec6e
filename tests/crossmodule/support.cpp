#include "support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/drivers/tests/test_support.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "platform/library.h"

namespace crossmodule {
namespace {

// The groundwater program's start-up, headless: kernels of the build's suite folder, the model
// sections and the Monte Carlo support.
class GroundwaterProgram : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    phrea::RegisterDriverSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
  }
};

const auto* const kGroundwaterProgram = ::testing::AddGlobalTestEnvironment(new GroundwaterProgram);

}  // namespace

std::string Folder() { return phrea::testing::ScratchFolder("orvane_crossmodule").string(); }

ReadBack ReadPlot(const std::string& path) {
  ReadBack read;
  charvo1::InitColorTable(read.State.Graph);
  read.State.Plot.PlotFileArgument = path;
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(read.State, host);
  read.Events = host.Events;
  return read;
}

std::vector<std::string> Faults(const ReadBack& read) {
  std::vector<std::string> faults;
  for (const std::string& e : read.Events)
    if (e.rfind("ReportError", 0) == 0 || e.rfind("MsgBox", 0) == 0) faults.push_back(e);
  return faults;
}

double Written(double v) { return frame::Val(frame::FormatByMagnitude(v)); }

double WrittenPrecision(double v) {
  const double a = std::fabs(v);
  const double slack = 1e-12 * a;
  if (a == std::floor(a) && a < 100000) return slack;  // whole numbers are written in full
  if (a >= 100 && a < 10000) return 5e-4 + slack;      // three decimals
  if (a >= 1 && a < 100) return 5e-5 + slack;          // four
  if (a >= 0.01 && a < 1) return 5e-6 + slack;         // five
  if (a >= 0.001 && a < 0.01) return 5e-7 + slack;     // six
  return 5e-5 * a + slack;                             // five significant digits
}

void ExpectReadBack(double read, double computed, const std::string& what) {
  EXPECT_EQ(read, Written(computed)) << what << " computed " << frame::ShortestText(computed);
  EXPECT_NEAR(read, computed, WrittenPrecision(computed)) << what;
}

void SampleVelocity(phrea::ProgramState& state, const std::vector<double>& draws) {
  state.ModelData.Velocity = SampleInput(state, "Ground Water Darcy Velocity (V)", "0.6", draws);
}

std::string SampleInput(phrea::ProgramState& state, const std::string& name, const std::string& base,
                        const std::vector<double>& draws) {
  const int n = static_cast<int>(draws.size());
  frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
  ws = frame::MonteCarloWorkingSet{};
  ws.MonteCarloCounts = {1, 1};
  ws.MonteCarloIterations = n + 1;
  ws.MonteCarloInputRows.ReDim(1, 1);
  ws.MonteCarloStatisticsRows.ReDim(1, 1);
  ws.MonteCarloSamples.ReDim(1, n, 1);
  ws.MonteCarloInputRows(1, 1) = {name, base, "0.3", "0.9", "0.01", frame::Str(n), "Uniform", true};
  frame::MonteCarloStatistics& statistics = ws.MonteCarloStatisticsRows(1, 1);
  statistics.VariableName = name;
  statistics.HasResults = true;
  statistics.Choice = "Variants";
  for (int d = 1; d <= n; ++d) ws.MonteCarloSamples(1, d, 1) = draws[static_cast<size_t>(d - 1)];
  ws.MonteCarloGenerated = true;
  phrea::montecarlo::SaveMonteCarloStore(state, state.ModelData.ModelName);
  return phrea::montecarlo::MonteCarloMarker(0, 3, base, 1);
}

int RunCalc(const std::vector<std::string>& args, const std::string& errors) {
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

}  // namespace crossmodule
