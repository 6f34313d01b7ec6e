// Fixture of the window tests: a temporary suite folder (complete unless a test empties it), fresh
// program state, scripted message boxes, dialogs, help and program starts, and model sections for
// every model kind so that project files of each extension can be written and read.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/uistate.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace phrea::ui::testing {

namespace fs = std::filesystem;

inline void Touch(const fs::path& path, const std::string& text = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The window's name: its object name, else its class name without namespaces.
inline std::string NameOf(const QWidget* window) {
  if (!window->objectName().isEmpty()) return window->objectName().toStdString();
  std::string name = window->metaObject()->className();
  const size_t cut = name.rfind("::");
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

// The enabled state of every action of window with that caption (several for a caption that
// appears in more than one place).
inline std::vector<bool> ActionsEnabled(const QWidget* window, const QString& caption) {
  std::vector<bool> enabled;
  for (const QAction* action : window->findChildren<QAction*>())
    if (action->text() == caption) enabled.push_back(action->isEnabled());
  return enabled;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("phrea_ui_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    suite = root / "Suite";
    program = suite / "phrea";
    config = root / "config";
    fs::create_directories(program);
    fs::create_directories(config);
    Save("ORVANE_SUITE", suite.string());
    Save("XDG_CONFIG_HOME", config.string());
    frame::App() = frame::FrameState{};
    State() = ProgramState{};
    Windows() = WindowState{};
    RegisterSections();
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
    State() = ProgramState{};
    fs::remove_all(root);
  }

  // Everything the start-up looks for.
  void InstallSuite() {
    Touch(program / "glq.pts");
    fs::create_directories(program / "sampldat");
    fs::create_directories(suite / "charvo");
    Touch(suite / "charvo" / "charvo");
    Touch(suite / "orvanehelp.hlp", "<html><body><a name=\"3100\">help</a></body></html>");
    Touch(config / "notepad");
  }

  // The suite folder as the build lays it out (its program folder, sample data, help file, graph
  // program and text window); only the user's configuration folder stays the test's own.
  void UseBuiltSuite() {
    suite = ORVANE_SUITE_DIR;
    program = suite / "phrea";
    Save("ORVANE_SUITE", suite.string());
  }
  // The built suite as the build lays it out, its files linked into this test's folder, without the
  // preferences anyone may have saved in the built one.
  void UseCopyOfBuiltSuite() {
    const fs::path built = fs::absolute(ORVANE_SUITE_DIR);
    ASSERT_TRUE(fs::is_directory(built / "phrea"));
    suite = root / "built suite";
    fs::create_directories(suite);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
      const fs::path copy = suite / fs::relative(entry.path(), built);
      if (entry.is_directory())
        fs::create_directories(copy);
      else if (entry.path() != built / "orvane.ini")
        fs::create_symlink(entry.path(), copy);
    }
    program = suite / "phrea";
    Save("ORVANE_SUITE", suite.string());
  }

  // A section for every kind: "Coor Data", one line with a field, "[End Output Data]", "".
  static void RegisterSections() {
    for (int k = 0; k < kModelKindCount; ++k) {
      SectionIO io;
      io.Write = [](frame::TextFileWriter& f, ProgramState& s) {
        f.WriteLine("Coor Data");
        f.WriteLine("X: " + s.ModelData.XRange);
        f.WriteLine("[End Output Data]");
        f.WriteLine();
      };
      io.Read = [](frame::TextFileReader& f, ProgramState& s) {
        f.ReadLine();
        s.ModelData.XRange = f.ReadLine().substr(3);
        if (f.ReadLine() != "[End Output Data]") throw frame::RuntimeError(frame::ErrInputPastEnd);
        f.ReadLine();
      };
      RegisterModelSection(static_cast<ModelKind>(k), io);
    }
  }

  fs::path root, suite, program, config;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  platform::testing::ScriptedHelp help;
  platform::testing::ScriptedProcesses processes;

 private:
  struct SavedVariable {
    std::string name, value;
    bool had;
  };
  void Save(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.push_back({name, old ? old : "", old != nullptr});
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<SavedVariable> saved_;
};

}  // namespace phrea::ui::testing
