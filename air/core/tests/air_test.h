// Fixture of the air core tests: a temporary suite folder, fresh program and frame state, scripted
// message boxes and dialogs, and helpers for chemicals and databases.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/registry.h"
#include "frame/state.h"
#include "platform/testing/scripted.h"

namespace air::testing {

namespace fs = std::filesystem;

inline void Touch(const fs::path& path, const std::string& text = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A chemical whose properties are base + 0.5, base + 1.5, ...
inline ChemicalProperties Chemical(const std::string& name, double base = 1) {
  ChemicalProperties c;
  c.ChemicalName = name;
  for (int p = 0; p < kPropertyCount; ++p) c.Property(p) = base + p + 0.5;
  return c;
}

inline void Select(const std::vector<ChemicalProperties>& chemicals) {
  Air().SelectedChemicals = chemicals;
  Air().ChemicalCount = static_cast<int>(chemicals.size());
}

class AirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("air_core_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    suite = root / "Suite";
    program = suite / "air";
    config = root / "config";
    data = root / "data";
    fs::create_directories(program);
    fs::create_directories(config);
    fs::create_directories(data);
    SaveEnv("ORVANE_SUITE", suite.string());
    SaveEnv("XDG_CONFIG_HOME", config.string());
    frame::App() = frame::FrameState{};
    Air() = AirProgramState{};
    ClearModelBodies();
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    database = (suite / "chemical" / "chemical.mdb").string();
    frame::App().ChemicalDatabasePath = database;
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
    ClearModelBodies();
    fs::remove_all(root);
  }

  // The suite database with the given records.
  void MakeDatabase(const std::vector<ChemicalProperties>& records) {
    fs::create_directories(fs::path(database).parent_path());
    CreateChemicalDatabase(database);
    ChemicalDatabase db(database);
    for (const ChemicalProperties& c : records) db.Add(c);
  }

  fs::path root, suite, program, config, data;
  std::string database;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;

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

}  // namespace air::testing
