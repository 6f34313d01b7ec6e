// The launcher against a test suite folder whose air, phrea and surface are stub programs that
// record their arguments and working folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/frmDeclaimer.h"
#include "frame/state.h"
#include "orvane/shellfrm.h"
#include "platform/process.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using frame::App;

struct Launch {
  std::string program;
  std::string folder;
  std::vector<std::string> arguments;
};

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("orvane_launcher_" + std::to_string(::getpid()));
    fs::remove_all(root);
    suite = root / "Orvane Suite";
    for (const char* program : {"air/air", "phrea/phrea", "surface/surface"}) {
      const fs::path target = suite / program;
      fs::create_directories(target.parent_path());
      fs::copy_file(ORVANE_STUB_PROGRAM, target);
      fs::permissions(target, fs::perms::owner_all);
    }
    // A private folder for the activation sockets, so windows of other tests running at the same
    // time cannot answer for the titles tried here.
    fs::create_directories(root / "sockets");
    hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString((root / "sockets").string()));
    savedSuite = qgetenv("ORVANE_SUITE");
    qputenv("ORVANE_SUITE", QByteArray::fromStdString(suite.string()));
    savedFolder = fs::current_path();
    App() = frame::FrameState{};
  }
  void TearDown() override {
    window.reset();
    EXPECT_EQ(messages.PendingAnswers(), 0);
    fs::current_path(savedFolder);
    qputenv("ORVANE_SUITE", savedSuite);
    if (hadTmp)
      qputenv("TMPDIR", savedTmp);
    else
      qunsetenv("TMPDIR");
    App() = frame::FrameState{};
    fs::remove_all(root);
  }

  shellfrm& Window() {
    if (!window) window = std::make_unique<shellfrm>();
    return *window;
  }

  // The launches recorded by the stubs, once count of them have appeared (or the time is up).
  std::vector<Launch> Launches(size_t count, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    std::vector<Launch> found;
    do {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      found.clear();
      for (const char* folder : {"air", "phrea", "surface"}) {
        for (const auto& entry : fs::directory_iterator(suite / folder)) {
          const std::string name = entry.path().filename().string();
          if (name.rfind("launch-", 0) != 0 || entry.path().extension() != ".txt") continue;
          std::ifstream in(entry.path());
          Launch launch;
          std::getline(in, launch.program);
          std::getline(in, launch.folder);
          for (std::string line; std::getline(in, line);) launch.arguments.push_back(line);
          found.push_back(launch);
        }
      }
      if (found.size() >= count && count > 0) break;
      ::usleep(10000);
    } while (clock.elapsed() < timeoutMs);
    return found;
  }

  void ClearLaunches() {
    for (const char* folder : {"air", "phrea", "surface"})
      for (const auto& entry : fs::directory_iterator(suite / folder))
        if (entry.path().filename().string().rfind("launch-", 0) == 0) fs::remove(entry.path());
  }

  fs::path root;
  fs::path suite;
  fs::path savedFolder;
  bool hadTmp = false;
  QByteArray savedTmp;
  QByteArray savedSuite;
  platform::testing::ScriptedMessages messages;
  std::unique_ptr<shellfrm> window;
};

TEST_F(Launcher, EveryMenuItemAndToolbarEntryStartsItsProgramWithItsArgumentInItsFolder) {
  shellfrm& w = Window();
  struct Case {
    const char* what;
    std::function<void()> trigger;
    const char* program;  // relative to the suite folder
    std::vector<std::string> arguments;
  };
  const std::vector<Case> cases = {
      {"Air/Soil Path (F2)", [&] { w.menuPathways[0]->trigger(); }, "air/air", {}},
      {"Constant Dispersion (F4)", [&] { w.menuSaturated[10]->trigger(); }, "phrea/phrea", {"Constant"}},
      {"Variable Dispersion (F5)", [&] { w.menuSaturated[20]->trigger(); }, "phrea/phrea", {"Time Varying"}},
      {"Jury Model (F6)", [&] { w.menuUnsaturated[10]->trigger(); }, "air/air", {"Unsaturated"}},
      {"Marino Model (F7)", [&] { w.menuUnsaturated[20]->trigger(); }, "phrea/phrea", {"Unsaturated"}},
      {"Surface Water Path (F3)", [&] { w.menuPathways[4]->trigger(); }, "surface/surface", {}},
      {"toolbar GROUNDWATER", [&] { w.GroundwaterButton->click(); }, "phrea/phrea", {"Constant"}},
      {"toolbar AIR", [&] { w.ToolbarButtons.at("AIR")->trigger(); }, "air/air", {}},
      {"toolbar SURFACE", [&] { w.ToolbarButtons.at("SURFACE")->trigger(); }, "surface/surface", {}},
      {"drop-down CONSTANTDISPERSION", [&] { w.GroundwaterEntries.at("CONSTANTDISPERSION")->trigger(); },
       "phrea/phrea", {"Constant"}},
      {"drop-down VARIABLEDISPERSION", [&] { w.GroundwaterEntries.at("VARIABLEDISPERSION")->trigger(); },
       "phrea/phrea", {"Time Varying"}},
      {"drop-down JURYMODEL", [&] { w.GroundwaterEntries.at("JURYMODEL")->trigger(); }, "air/air", {"Unsaturated"}},
      {"drop-down MARINOMODEL", [&] { w.GroundwaterEntries.at("MARINOMODEL")->trigger(); }, "phrea/phrea",
       {"Unsaturated"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLaunches();
    c.trigger();
    const std::vector<Launch> launches = Launches(1);
    ASSERT_EQ(launches.size(), 1u);
    const fs::path program = suite / c.program;
    EXPECT_EQ(launches[0].program, program.string());
    EXPECT_EQ(launches[0].folder, program.parent_path().string());
    EXPECT_EQ(launches[0].arguments, c.arguments);
  }
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(Launcher, ShortcutsAreTheDocumentedKeys) {
  shellfrm& w = Window();
  EXPECT_EQ(w.menuPathways[0]->shortcut(), QKeySequence("F2"));
  EXPECT_EQ(w.menuPathways[4]->shortcut(), QKeySequence("F3"));
  EXPECT_EQ(w.menuSaturated[10]->shortcut(), QKeySequence("F4"));
  EXPECT_EQ(w.menuSaturated[20]->shortcut(), QKeySequence("F5"));
  EXPECT_EQ(w.menuUnsaturated[10]->shortcut(), QKeySequence("F6"));
  EXPECT_EQ(w.menuUnsaturated[20]->shortcut(), QKeySequence("F7"));
  EXPECT_EQ(w.menuPathways[6]->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_FALSE(w.menuPathways[2]->isVisible());
  EXPECT_FALSE(w.menuPathways[2]->isEnabled());
  EXPECT_FALSE(w.mnuhelp[70]->isVisible());
  EXPECT_FALSE(w.mnuhelp[90]->isVisible());
}

TEST_F(Launcher, ARunningWindowOfTheTitleIsActivatedAndNothingStarts) {
  shellfrm& w = Window();
  QWidget running;
  const std::string title = "Ground Water Contaminant Transport Model with Constant Dispersion Coefficients";
  running.setWindowTitle(QString::fromStdString(title));
  platform::ServeWindowActivation(&running, title);

  w.menuSaturated[10]->trigger();
  EXPECT_TRUE(running.isVisible()) << "the running window was not brought to the front";
  EXPECT_TRUE(Launches(0, 700).empty()) << "a second process was started";

  // Another family of the same program is another window: it starts.
  w.menuSaturated[20]->trigger();
  const std::vector<Launch> launches = Launches(1);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].arguments, std::vector<std::string>{"Time Varying"});
}

TEST_F(Launcher, AMissingProgramIsReportedWithItsPath) {
  shellfrm& w = Window();
  fs::remove(suite / "surface/surface");
  messages.Answer(platform::vbOK);
  w.menuPathways[4]->trigger();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Missing Program");
  EXPECT_NE(messages.Last().prompt.find((suite / "surface/surface").string()), std::string::npos);
  EXPECT_EQ(messages.Last().Icon(), platform::vbExclamation);
  EXPECT_TRUE(Launches(0, 300).empty());
}

TEST_F(Launcher, WithoutAPreferencesFileTheDefaultsLieInTheLaunchersOwnFolder) {
  Window();
  const std::string s = suite.string();
  EXPECT_EQ(App().SuiteFolder, s);
  EXPECT_EQ(App().SuiteIniPath, s + "/orvane.ini");
  EXPECT_EQ(App().ChemicalDatabasePath, s + "/chemical/chemical.mdb");
  EXPECT_EQ(App().TemporaryDataPath, s + "/charvo");
  EXPECT_EQ(App().GroundWaterDataPath, s + "/phrea/sampldat");
  EXPECT_EQ(App().AirDataPath, s + "/air/sampldat");
  EXPECT_EQ(App().PlantDataPath, s + "/plant/sampldat");
  EXPECT_EQ(App().SurfaceDataPath, s + "/surface/sampldat");
  EXPECT_EQ(App().GraphProgramPath, s + "/charvo/charvo");
  EXPECT_EQ(App().ErrorTableKind, frame::ErrorTable::Launcher);
  EXPECT_EQ(Window().AirProgramFolder, s + "/air");
  EXPECT_EQ(Window().GroundwaterProgramFolder, s + "/phrea");
  EXPECT_EQ(Window().SurfaceProgramFolder, s + "/surface");
  EXPECT_EQ(Window().StartPicturePath, s + "/brelin.bmp");
}

TEST_F(Launcher, APreferenceValueHoldingAnotherKeyWordStaysInItsKey) {
  std::ofstream(suite / "orvane.ini") << "[General]\r\nTextEditor=/opt/graph/editor\r\n"
                                         "[Surface Model]\r\nSurfacePath=/data/GroundWaterDataPath\r\n";
  Window();
  EXPECT_EQ(App().TextEditorPath, "/opt/graph/editor");
  EXPECT_EQ(App().SurfaceDataPath, "/data/GroundWaterDataPath");
  EXPECT_EQ(App().GroundWaterDataPath, suite.string() + "/phrea/sampldat") << "a key the file lacks keeps its default";
  EXPECT_EQ(App().GraphProgramPath, suite.string() + "/charvo/charvo");
}

TEST_F(Launcher, HelpItemsOpenTheSuiteHelpAtTheirContexts) {
  platform::testing::ScriptedHelp help;
  shellfrm& w = Window();
  for (int index : {10, 20, 40, 50, 60, 72}) w.mnuhelp[index]->trigger();
  w.ToolbarButtons.at("HELP")->trigger();
  const std::string file = suite.string() + "/orvanehelp.hlp";
  const std::vector<std::pair<std::string, int>> expected = {{file, 0},    {file, -1},   {file, 2000}, {file, 3000},
                                                             {file, 4000}, {file, 5000}, {file, 0}};
  std::vector<std::pair<std::string, int>> calls;
  for (const auto& call : help.Calls()) calls.emplace_back(call.helpFile, call.contextId);
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(platform::HelpFile(), file);
}

TEST_F(Launcher, StartShowsTheDisclaimerFirstThenTheWindowMaximised) {
  shellfrm& w = Window();
  bool disclaimerFirst = false;
  platform::testing::WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<frame::frmDeclaimer*>(modal);
    ASSERT_NE(box, nullptr);
    disclaimerFirst = !w.isVisible();
    box->cmdOK->click();
  });
  w.Start();
  EXPECT_TRUE(disclaimerFirst);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(w.windowTitle(), "ORVANE   (ORVANE-VERSION 9.1)");
}

}  // namespace
}  // namespace orvane
