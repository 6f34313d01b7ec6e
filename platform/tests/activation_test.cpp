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
  const qint64 pid = program.processId();
  program.kill();  // no chance to remove its socket or registry entry
  ASSERT_TRUE(program.waitForFinished(5000));
  ASSERT_EQ(RegistryEntries(), 1);
  ASSERT_TRUE(
      QFile::exists(QDir::temp().filePath(QString::fromStdString(ActivationServerName(ended, pid)))));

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

// Every copy serves its title: when the first copy ends, the second answers; its dead entry goes.
TEST_F(Activation, ASecondCopyAnswersOnceTheFirstHasEnded) {
  const std::string title = "Unsaturated Ground Water Contaminant Transport - Marino Model";
  QProcess first, second;
  for (QProcess* copy : {&first, &second}) {
    copy->start(WINDOW_STUB_PROGRAM, {QString::fromStdString(title)});
    ASSERT_TRUE(copy->waitForReadyRead(10000)) << copy->errorString().toStdString();
  }
  EXPECT_EQ(RegistryEntries(), 2) << "each copy is listed";
  first.kill();
  ASSERT_TRUE(first.waitForFinished(5000));
  EXPECT_TRUE(Processes().ActivateWindow(title));
  EXPECT_TRUE(Processes().ActivateWindow("Unsaturated Ground Water"));
  EXPECT_EQ(RegistryEntries(), 1) << "the ended copy's entry is removed";
  second.kill();
  second.waitForFinished(5000);
  EXPECT_FALSE(Processes().ActivateWindow(title));
}

// A copy shown on another display does not answer for a window of this one.
TEST_F(Activation, ACopyOnAnotherDisplayDoesNotAnswer) {
  const std::string title = "Ground Water Contaminant Transport Model with Constant Dispersion Coefficients";
  QProcess other;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "minimal");
  other.setProcessEnvironment(environment);
  other.start(WINDOW_STUB_PROGRAM, {QString::fromStdString(title)});
  ASSERT_TRUE(other.waitForReadyRead(10000)) << other.errorString().toStdString();
  EXPECT_FALSE(Processes().ActivateWindow(title));
  EXPECT_EQ(RegistryEntries(), 0) << "its entry is in its own display's registry";
  const auto here = MinimizedWindow(title);
  EXPECT_TRUE(Processes().ActivateWindow(title));
  EXPECT_FALSE(here->isMinimized());
  other.kill();
  other.waitForFinished(5000);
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
