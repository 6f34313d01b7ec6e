// Window activation by title: exact title first, then a title that begins with the asked text,
// across windows of this process and of another one.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/process.h"

using namespace platform;

namespace {

// Sockets and registry in a private temporary folder, so windows of other tests cannot answer.
class Activation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.path().toLocal8Bit());
  }
  void TearDown() override {
    if (hadTmp)
      qputenv("TMPDIR", savedTmp);
    else
      qunsetenv("TMPDIR");
  }

  static std::unique_ptr<QWidget> MinimizedWindow(const std::string& title) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::fromStdString(title));
    window->showMinimized();
    ServeWindowActivation(window.get(), title);
    return window;
  }
  static int RegistryEntries() {
    return static_cast<int>(QDir(QString::fromStdString(ActivationRegistryFolder())).entryList(QDir::Files).size());
  }

  QTemporaryDir folder;
  bool hadTmp = false;
  QByteArray savedTmp;
};

const std::string kAirModels = "Air/Soil Contaminant Transport Models";
const std::string kAirModel = "Air/Soil Contaminant Transport Model";

TEST_F(Activation, ATitleThatBeginsWithTheAskedTextIsActivated) {
  const auto window = MinimizedWindow(kAirModels);
  EXPECT_TRUE(Processes().ActivateWindow(kAirModel));
  EXPECT_FALSE(window->isMinimized());
}

TEST_F(Activation, TextsThatDoNotBeginTheTitleActivateNothing) {
  const auto window = MinimizedWindow(kAirModels);
  for (const std::string& asked : {std::string("air/soil contaminant transport model"), " " + kAirModel,
                                   kAirModels + " (Jury)", std::string("Soil Contaminant Transport Models"),
                                   std::string()}) {
    EXPECT_FALSE(Processes().ActivateWindow(asked)) << '"' << asked << '"';
    EXPECT_TRUE(window->isMinimized()) << '"' << asked << '"';
  }
}

TEST_F(Activation, TheExactTitleGoesFirstAndOneWindowComesUp) {
  auto exact = MinimizedWindow(kAirModel);
  const auto longer = MinimizedWindow(kAirModels);
  EXPECT_EQ(RegistryEntries(), 2);

  EXPECT_TRUE(Processes().ActivateWindow(kAirModel));
  EXPECT_FALSE(exact->isMinimized());
  EXPECT_TRUE(longer->isMinimized());

  exact->showMinimized();
  EXPECT_TRUE(Processes().ActivateWindow("Air/Soil"));
  EXPECT_EQ(exact->isMinimized() + longer->isMinimized(), 1) << "exactly one window is brought up";

  // A closed window leaves the registry; the longer title then answers for the shorter one.
  exact.reset();
  EXPECT_EQ(RegistryEntries(), 1);
  longer->showMinimized();
  EXPECT_TRUE(Processes().ActivateWindow(kAirModel));
  EXPECT_FALSE(longer->isMinimized());
}

TEST_F(Activation, TheEntryOfAProgramThatDiedIsSkipped) {
  const std::string ended = "Surface Water Model (ended)";
  QProcess program;
  program.start(WINDOW_STUB_PROGRAM, {QString::fromStdString(ended)});
  ASSERT_TRUE(program.waitForReadyRead(10000)) << program.errorString().toStdString();
  ASSERT_TRUE(program.readAll().startsWith("ready"));
  program.kill();  // no chance to remove its socket or registry entry
  ASSERT_TRUE(program.waitForFinished(5000));
  ASSERT_EQ(RegistryEntries(), 1);
  ASSERT_TRUE(QFile::exists(QDir::temp().filePath(QString::fromStdString(ActivationServerName(ended)))));

  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(Processes().ActivateWindow("Surface Water Model"));
  EXPECT_FALSE(Processes().ActivateWindow(ended));
  EXPECT_LT(clock.elapsed(), 1000) << "a dead server is not waited for";

  // Listed before the running window, the dead entry does not stop the search.
  const auto running = MinimizedWindow("Surface Water Model (running)");
  EXPECT_TRUE(Processes().ActivateWindow("Surface Water Model"));
  EXPECT_FALSE(running->isMinimized());
}

TEST_F(Activation, AWindowOfAnotherProgramIsActivatedByTheBeginningOfItsTitle) {
  QProcess program;
  program.start(WINDOW_STUB_PROGRAM, {QString::fromStdString(kAirModels)});
  ASSERT_TRUE(program.waitForReadyRead(10000)) << program.errorString().toStdString();
  EXPECT_TRUE(Processes().ActivateWindow(kAirModel));
  EXPECT_FALSE(Processes().ActivateWindow("Ground Water"));
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
