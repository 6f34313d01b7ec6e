// A fresh build's suite folder as a new analyst starts it: the launcher, then each modelling program
// it starts, every one without a warning. The launcher's starts are recorded; each started program
// is then brought up in this process from the program path and argument the launcher gave it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "air/core/boxgas/install.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/soil.h"
#include "air/ui/AirMain.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/install.h"
#include "air/ui/soil/install.h"
#include "frame/state.h"
#include "orvane/shellfrm.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/Main.h"
#include "platform/testing/scripted.h"
#include "surface/ui/mainform.h"

namespace {

namespace fs = std::filesystem;

class BuiltSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    suite = ORVANE_SUITE_DIR;
    if (fs::exists(suite / "orvane.ini")) GTEST_SKIP() << "preferences saved in the built suite decide its folders";
    config = fs::temp_directory_path() / ("orvane_suite_start_" + std::to_string(::getpid()));
    fs::create_directories(config);
    Set("ORVANE_SUITE", suite.string());
    Set("XDG_CONFIG_HOME", config.string());  // the analyst's own, empty configuration folder
  }
  void TearDown() override {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had)
        ::setenv(it->name.c_str(), it->value.c_str(), 1);
      else
        ::unsetenv(it->name.c_str());
    }
    fs::remove_all(config);
    frame::App() = frame::FrameState{};
  }
  void Set(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.push_back({name, old ? old : "", old != nullptr});
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  fs::path suite, config;
  platform::testing::ScriptedMessages messages;  // any box fails the test
  platform::testing::ScriptedProcesses processes;

 private:
  struct Saved {
    std::string name, value;
    bool had;
  };
  std::vector<Saved> saved_;
};

// The program of a start, brought up as its main() does (the argument as its whole command line).
void StartInProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::string argument;
  for (const std::string& a : arguments) argument += (argument.empty() ? "" : " ") + a;
  const std::string folder = fs::path(program).parent_path().string();
  const std::string name = fs::path(program).filename().string();
  frame::App() = frame::FrameState{};
  if (name == "phrea") {
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::RegisterTimeVaryingSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
    phrea::State() = phrea::ProgramState{};
    phrea::ui::Main window(argument, folder);
    window.show();
    QApplication::processEvents();
  } else if (name == "air") {
    air::soil::InstallSoilModelBodies();
    air::boxgas::InstallBoxGasModels();
    air::gaussian::InstallGaussianModel();
    air::indoor::RegisterIndoorModelBody();
    air::InstallAirMonteCarloSupport();
    air::ui::InstallSoilWindows();
    air::ui::InstallIndoorWindows();
    air::ui::InstallGaussianWindows();
    air::ui::InstallBoxGasWindows();
    air::ui::AirMain window(argument, folder);
    window.show();
    QApplication::processEvents();
  } else if (name == "surface") {
    surface::ui::mainform window(folder);
    window.show();
    QApplication::processEvents();
  } else {
    ADD_FAILURE() << "the launcher started " << program;
  }
}

TEST_F(BuiltSuite, TheLauncherAndEveryProgramItStartsOpenWithoutAWarning) {
  std::vector<std::string> started;
  {
    orvane::shellfrm launcher;
    launcher.show();
    QApplication::processEvents();
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_FALSE(launcher.Image1->pixmap().isNull()) << "the start picture";
    launcher.menuPathways_Click(0);
    launcher.menuSaturated_Click(10);
    launcher.menuSaturated_Click(20);
    launcher.menuUnsaturated_Click(10);
    launcher.menuUnsaturated_Click(20);
    launcher.menuPathways_Click(4);
  }
  ASSERT_EQ(processes.Starts().size(), 6u);
  for (const auto& start : processes.Starts()) {
    std::string argument;
    for (const std::string& a : start.arguments) argument += " " + a;
    SCOPED_TRACE(start.program + argument);
    EXPECT_TRUE(fs::exists(start.program));
    EXPECT_EQ(fs::path(start.program).parent_path(), fs::path(start.workingFolder));
    messages.Clear();
    StartInProcess(start.program, start.arguments);
    for (const auto& box : messages.Boxes()) ADD_FAILURE() << box.title << ": " << box.prompt;
    started.push_back(fs::path(start.program).filename().string());
  }
  EXPECT_EQ(started, (std::vector<std::string>{"air", "phrea", "phrea", "air", "phrea", "surface"}));
}

}  // namespace
