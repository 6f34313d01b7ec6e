// A fresh build's suite folder as a new analyst starts it: the launcher, then each modelling program
// it starts, every one without a warning. The launcher's starts are recorded; each started program
// is then brought up in this process from the program path and argument the launcher gave it. And
// each of the suite's programs, started as its own process, reports an error raised in its event loop
// and goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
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

// The built suite's programs as processes, on a copy of the suite folder without saved preferences
// and an empty configuration folder.
class BuiltPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path built = fs::absolute(ORVANE_SUITE_DIR);
    ASSERT_TRUE(fs::is_directory(built / "phrea"));
    root = fs::temp_directory_path() / ("orvane_programs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    suite = root / "suite";
    fs::create_directories(suite);  // the listing may give a file of the top folder first
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
      const fs::path copy = suite / fs::relative(entry.path(), built);
      if (entry.is_directory())
        fs::create_directories(copy);
      else if (entry.path() != built / "orvane.ini")
        fs::create_symlink(entry.path(), copy);
    }
    fs::create_directories(root / "config");
  }
  void TearDown() override { fs::remove_all(root); }

 public:
  // The message boxes the program logged: title and text per box, line breaks as \r.
  static std::vector<std::pair<std::string, std::string>> Boxes(const fs::path& log) {
    std::vector<std::pair<std::string, std::string>> boxes;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      const size_t tab = line.find('\t');
      if (tab != std::string::npos) boxes.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return boxes;
  }

 protected:
  fs::path root, suite;
};

TEST_F(BuiltPrograms, EachReportsAnErrorRaisedInItsEventLoopAndGoesOn) {
  // The graphing programs open a plot file, here one of the one-dimensional sample.
  const fs::path plot = root / "tce1d.plt";
  {
    QProcess calc;
    calc.start(QString::fromStdString((suite / "phrea" / "phrea-calc").string()),
               {QString::fromStdString((suite / "phrea" / "sampldat" / "tce1d.one").string()),
                QString::fromStdString(plot.string())});
    ASSERT_TRUE(calc.waitForFinished(60000));
    ASSERT_EQ(calc.exitCode(), 0);
  }
  struct Program {
    const char* path;  // in the suite folder
    bool graph;        // started on the plot file
  };
  const Program programs[] = {{"orvane", false},        {"phrea/phrea", false},    {"air/air", false},
                              {"surface/surface", false}, {"charvo/charvo", true}, {"charvo/charvo1", true},
                              {"support/support", false}};
  for (const auto& [program, graph] : programs) {
    SCOPED_TRACE(program);
    // The program's test copy, with the hooks that log the boxes and raise the errors.
    const fs::path executable = suite / program;
    ASSERT_TRUE(fs::exists(executable));
    fs::remove(executable);
    fs::copy_file(fs::path(ORVANE_HOOKED_DIR) / program, executable);
    const fs::path log = root / (fs::path(program).filename().string() + ".boxes");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVANE_SUITE", QString::fromStdString(suite.string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORVANE_TEST_MESSAGE_LOG", QString::fromStdString(log.string()));
    env.insert("ORVANE_TEST_RAISE", "2");  // the second error comes after the first one's box
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(executable.parent_path().string()));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments;
    if (graph) arguments << QString::fromStdString(plot.string());
    process.start(QString::fromStdString(executable.string()), arguments);
    ASSERT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();

    // Both errors' boxes, in a bounded time even on a loaded machine.
    const std::string text =
        "The input data has resulted in an illegal function call during analytical computations.";
    auto reported = [&] {
      int n = 0;
      for (const auto& box : Boxes(log)) n += box.first == "Illegal Function Call" && box.second.rfind(text, 0) == 0;
      return n;
    };
    QElapsedTimer clock;
    clock.start();
    while (reported() < 2 && process.state() == QProcess::Running && clock.elapsed() < 90000)
      process.waitForFinished(100);
    // Still running a while after the second box: the errors ended nothing but their command.
    process.waitForFinished(500);
    EXPECT_EQ(process.state(), QProcess::Running) << "exit code " << process.exitCode();
    EXPECT_EQ(reported(), 2);
    for (const auto& box : Boxes(log))
      if (box.first != "Illegal Function Call") ADD_FAILURE() << "another box: " << box.first << ": " << box.second;
    process.kill();
    process.waitForFinished(30000);
  }
}

// The test hooks are in the test copies only: no shipped program reads their variables.
TEST_F(BuiltPrograms, OnlyTheTestCopiesHaveTheTestHooks) {
  for (const char* program : {"orvane", "phrea/phrea", "air/air", "surface/surface", "charvo/charvo",
                              "charvo/charvo1", "support/support"}) {
    SCOPED_TRACE(program);
    auto bytes = [](const fs::path& file) {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string shipped = bytes(fs::path(ORVANE_SUITE_DIR) / program);
    const std::string hooked = bytes(fs::path(ORVANE_HOOKED_DIR) / program);
    ASSERT_FALSE(shipped.empty());
    for (const char* variable : {"ORVANE_TEST_MESSAGE_LOG", "ORVANE_TEST_RAISE", "ORVANE_TEST_KEYS", "ORVANE_TEST_COMMAND"}) {
      EXPECT_EQ(shipped.find(variable), std::string::npos) << variable;
      EXPECT_NE(hooked.find(variable), std::string::npos) << variable;
    }
  }
}

// A graphing program copied into the copy of the suite, with its run on a file under an environment
// without a variable that names a folder; keys are typed, or (with command) the menu command of that
// text is chosen, once it runs. Returns the boxes logged by the time done(boxes) holds. With asNobody
// the program runs under the unprivileged user id 65534 through setpriv.
std::vector<std::pair<std::string, std::string>> RunGraphingProgram(
    const fs::path& root, const fs::path& suite, const std::string& program, const fs::path& file, const char* keys,
    const std::function<bool(const std::vector<std::pair<std::string, std::string>>&)>& done, bool asNobody = false,
    const char* command = "") {
  const fs::path executable = suite / program;
  // The program's test copy itself, with the hooks: a link would lead the program to its folder in
  // the built suite.
  if (fs::is_symlink(executable)) {
    fs::remove(executable);
    fs::copy_file(fs::path(ORVANE_HOOKED_DIR) / program, executable);
  }
  const fs::path log = root / (fs::path(program).filename().string() + keys + command + ".boxes");
  fs::remove(log);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("ORVANE_SUITE");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ORVANE_TEST_MESSAGE_LOG", QString::fromStdString(log.string()));
  if (*keys) env.insert("ORVANE_TEST_KEYS", keys);
  if (*command) env.insert("ORVANE_TEST_COMMAND", command);
  env.insert("ORVANE_TEST_RAISE", "1");
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(QString::fromStdString(root.string()));
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (asNobody)
    process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                              QString::fromStdString(executable.string()), QString::fromStdString(file.string())});
  else
    process.start(QString::fromStdString(executable.string()), {QString::fromStdString(file.string())});
  EXPECT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();
  QElapsedTimer clock;
  clock.start();
  while (!done(BuiltPrograms::Boxes(log)) && process.state() == QProcess::Running && clock.elapsed() < 90000)
    process.waitForFinished(100);
  process.kill();
  process.waitForFinished(30000);
  return BuiltPrograms::Boxes(log);
}

// A logged box split at its tabs: title, text, and for a box with a Help button its help file and context.
std::vector<std::string> Fields(const std::pair<std::string, std::string>& box) {
  std::vector<std::string> f{box.first};
  std::string rest = box.second;
  for (size_t tab; (tab = rest.find('\t')) != std::string::npos; rest = rest.substr(tab + 1))
    f.push_back(rest.substr(0, tab));
  f.push_back(rest);
  return f;
}

const char* const kGraphingPrograms[] = {"charvo/charvo", "charvo/charvo1"};

// Each graphing program started from a copy of the suite finds the suite help from its own place in
// it: F1 and the Help menu's commands open the program's topic (or the index) in the copy's help
// file, and an error box offers the same file.
TEST_F(BuiltPrograms, EachGraphingProgramOpensItsHelpInTheSuiteItStartsFrom) {
  const fs::path help = fs::canonical(suite) / "orvanehelp.hlp";
  const fs::path plot = fs::path(ORVANE_SOURCE_DIR) / "graphs/core/tests/fixtures/mc_concentrations.plt";
  struct Row {
    const char* program;
    const char* keys;
    const char* command;  // a menu command of the window
    const char* topic;    // as the help call logs it
  };
  const Row rows[] = {
      {"charvo/charvo", "F1", "", "130"},
      {"charvo/charvo", "", "Graph Contents", "130"},
      {"charvo/charvo", "", "Graph Index", "index"},
      {"charvo/charvo1", "F1", "", "140"},
  };
  for (const Row& row : rows) {
    const char* program = row.program;
    SCOPED_TRACE(std::string(program) + " " + row.keys + row.command);
    const auto boxes = RunGraphingProgram(
        root, fs::canonical(suite), program, plot, row.keys,
        [](const auto& b) {
          const auto has = [&](const char* title) {
            return std::any_of(b.begin(), b.end(), [&](const auto& box) { return box.first == title; });
          };
          return has("Illegal Function Call") && has("(help)");
        },
        false, row.command);
    std::vector<std::vector<std::string>> helps;
    int errors = 0;
    for (const auto& box : boxes) {
      const std::vector<std::string> f = Fields(box);
      if (f[0] == "(help)") {
        helps.push_back(f);
      } else if (f[0] == "Illegal Function Call") {
        ++errors;
        EXPECT_EQ(f, (std::vector<std::string>{f[0], f[1], help.string(), "0"}));
      } else {
        ADD_FAILURE() << "another box: " << box.first << ": " << box.second;
      }
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(helps, (std::vector<std::vector<std::string>>{{"(help)", help.string(), row.topic}}));
  }
}

// A plot file that cannot be read: error 75 names the program and the path and offers the suite help.
// Run as root, who reads every file, the programs run under an unprivileged user id.
TEST_F(BuiltPrograms, EachGraphingProgramNamesItselfAndThePathOfAnUnreadablePlotFile) {
  const fs::path noread = root / "noread.plt";
  fs::copy_file(fs::path(ORVANE_SOURCE_DIR) / "graphs/core/tests/fixtures/gw_1d.plt", noread);
  fs::permissions(noread, fs::perms::none);
  const bool asNobody = std::ifstream(noread).is_open();
  if (asNobody) {
    if (QStandardPaths::findExecutable("setpriv").isEmpty())
      GTEST_SKIP() << "the test runs as root, who reads every file, and setpriv is not there to drop the user id";
    // The unprivileged user passes through the test's own temporary folder, writes its log and
    // settings here and reads the suite copy.
    fs::permissions(root.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    for (const fs::path& folder : {root, root / "config", suite, suite / "charvo"})
      fs::permissions(folder, fs::perms::all, fs::perm_options::add);
    const std::string check = "setpriv --reuid=65534 --regid=65534 --clear-groups -- sh -c \"test ! -r '" +
                              noread.string() + "' && test -w '" + root.string() + "' && test -r '" +
                              (fs::path(ORVANE_SUITE_DIR) / "orvanehelp.hlp").string() + "'\"";
    if (std::system(check.c_str()) != 0)
      GTEST_SKIP() << "user 65534 reads the unreadable file too, or cannot write the test folder or read the built suite";
  }
  const fs::path help = fs::canonical(suite) / "orvanehelp.hlp";
  for (const char* program : kGraphingPrograms) {
    SCOPED_TRACE(program);
    const auto boxes = RunGraphingProgram(
        root, fs::canonical(suite), program, noread, "", [](const auto& b) { return !b.empty(); }, asNobody);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(Fields(boxes.front()), (std::vector<std::string>{"Error",
                                                              "Error # 75 was generated by Charvo with the following "
                                                              "description: \\r\\rPath/File access error: " +
                                                                  noread.string() + ".",
                                                              help.string(), "0"}));
  }
}

}  // namespace
