// Fixture of the air window tests: a complete temporary suite (chemical database with a few
// records, editor, graphing program, help file, data folder), fresh state, scripted services.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/registry.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace air::ui::testing {

namespace fs = std::filesystem;

inline void Touch(const fs::path& path, const std::string& text = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline ChemicalProperties Chemical(const std::string& name, double base = 1) {
  ChemicalProperties c;
  c.ChemicalName = name;
  for (int p = 0; p < kPropertyCount; ++p) c.Property(p) = base + p + 0.5;
  return c;
}

inline std::string NameOf(const QWidget* window) {
  if (!window->objectName().isEmpty()) return window->objectName().toStdString();
  return window->metaObject()->className();
}

// Captions of the visible items of a menu, "-" for a separator.
inline std::vector<std::string> VisibleItems(const QMenu* menu) {
  std::vector<std::string> items;
  for (const QAction* action : menu->actions())
    if (action->isVisible()) items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return items;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("air_ui_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    suite = root / "Suite";
    program = suite / "air";
    config = root / "config";
    fs::create_directories(program / "sampldat");
    fs::create_directories(config);
    SaveEnv("ORVANE_SUITE", suite.string());
    SaveEnv("XDG_CONFIG_HOME", config.string());
    frame::App() = frame::FrameState{};
    Air() = AirProgramState{};
    ClearModelBodies();
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    database = (suite / "chemical" / "chemical.mdb").string();
    Touch(suite / "charvo" / "charvo");
    Touch(suite / "orvanehelp.hlp", "<html><body><a name=\"2000\">help</a></body></html>");
    Touch(config / "notepad");
    fs::create_directories(suite / "charvo");
    fs::create_directories(suite / "chemical");
    CreateChemicalDatabase(database);
    ChemicalDatabase db(database);
    for (const ChemicalProperties& c : {Chemical("Toluene", 30), Chemical("Benzene", 20), Chemical("Acetone", 10)})
      db.Add(c);
  }

  void TearDown() override {
    EXPECT_EQ(messages.PendingAnswers(), 0) << "answers left unused";
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had)
        ::setenv(it->name.c_str(), it->value.c_str(), 1);
      else
        ::unsetenv(it->name.c_str());
    }
    frame::SetMousePointer(frame::MousePointer::Default);
    frame::App() = frame::FrameState{};
    Air() = AirProgramState{};
    fs::remove_all(root);
  }

  fs::path root, suite, program, config;
  std::string database;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  platform::testing::ScriptedHelp help;
  platform::testing::ScriptedProcesses processes;

 private:
  struct SavedVariable {
    std::string name, value;
    bool had;
  };
  void SaveEnv(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.push_back({name, old ? old : "", old != nullptr});
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<SavedVariable> saved_;
};

}  // namespace air::ui::testing
