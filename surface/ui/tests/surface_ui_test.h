// Fixture of the surface window tests: a temporary suite folder with the program folder, the
// scripted services and a clean program state.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "frame/MonteCarloForm.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "platform/library.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"
#include "surface/core/nearfield.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/NearForm.h"

namespace surface::ui::testing {

namespace fs = std::filesystem;

class SurfaceUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("surface_ui_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    suite = root / "Suite";
    program = suite / "surface";
    fs::create_directories(program);
    fs::create_directories(root / "config");
    Save("ORVANE_SUITE", suite.string());
    Save("XDG_CONFIG_HOME", (root / "config").string());
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    frame::App() = frame::FrameState{};
    frame::App().TemporaryDataPath = root.string();
    frame::App().SurfaceDataPath = root.string();
    State() = SurfaceState{};
    State().UnitTexts = BuildUnitTexts();
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    for (NearModel m : {NearModel::Surface, NearModel::Submerged, NearModel::Multiport}) {
      ResetNearFieldModel(NearModelKey(m));
      NearField(m).SolutionCode = 0;
      NearField(m).ResultStale = true;
      NearField(m).Results.clear();
    }
  }
  void TearDown() override {
    EXPECT_EQ(messages.PendingAnswers(), 0) << "answers left unused";
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had) ::setenv(it->name.c_str(), it->value.c_str(), 1);
      else ::unsetenv(it->name.c_str());
    }
    frame::App() = frame::FrameState{};
    fs::remove_all(root);
  }
  void Save(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.push_back({name, old ? old : "", old != nullptr});
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  // A near-field window on model key, its case option chosen and its visible rows typed.
  std::unique_ptr<NearForm> Window(const std::string& key, int option, const std::vector<std::string>& rows) {
    State().CurrentNearFieldModel = key;
    auto form = std::make_unique<NearForm>();
    form->show();
    const NearModel model = NearModelOf(key);
    QRadioButton* button = model == NearModel::Surface     ? form->Solution[static_cast<size_t>(option)]
                           : model == NearModel::Submerged ? form->subSolution[static_cast<size_t>(option)]
                                                           : form->mulSolution[static_cast<size_t>(option)];
    button->click();
    for (size_t k = 0; k < rows.size(); ++k) form->riverDataTextBox[k]->setText(QString::fromStdString(rows[k]));
    return form;
  }

  // Queues n OK answers for the message boxes about to come.
  void ExpectBoxes(int n) {
    for (int i = 0; i < n; ++i) messages.Answer(platform::vbOK);
  }

  // Activates window with box focused, so that a key comes as the user's would.
  static void FocusBox(QWidget* window, QWidget* box) {
    QApplication::setActiveWindow(window);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(QApplication::focusWidget(), box);
  }
  // Presses key through the window system (the shortcut map sees it first); true when it opened
  // the Monte Carlo window.
  static bool KeyOpensMonteCarloWindow(QWidget* window, Qt::Key key) {
    bool shown = false;
    platform::testing::WhenModal([&](QWidget* w) {
      auto* mc = qobject_cast<frame::MonteCarloForm*>(w);
      ASSERT_NE(mc, nullptr);
      shown = true;
      mc->Exit();
    });
    QTest::keyClick(window->windowHandle(), key);
    return shown;
  }

  fs::path root, suite, program;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  platform::testing::ScriptedProcesses processes;

 private:
  struct Env {
    std::string name, value;
    bool had;
  };
  std::vector<Env> saved_;
};

}  // namespace surface::ui::testing
