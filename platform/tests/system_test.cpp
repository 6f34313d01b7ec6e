// Kernel library loading, program starts, window activation and the system folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "base/runtime_error.h"
#include "platform/library.h"
#include "platform/process.h"
#include "platform/system.h"

using namespace platform;

namespace {

int ErrorNumberOf(Library& library, const char* exportName, std::string* message) {
  try {
    library.Symbol(exportName);
  } catch (const frame::RuntimeError& e) {
    *message = e.what();
    return e.number();
  }
  return 0;
}

}  // namespace

TEST(Library, BindsAtFirstCallAndReportsMissingLibraryAndExport) {
  SetLibraryFolder(TINYLIB_FOLDER);
  std::string message;

  Library missing("nosuchkernel");
  EXPECT_EQ(ErrorNumberOf(missing, "anything", &message), 48);
  EXPECT_NE(message.find("libnosuchkernel.so"), std::string::npos) << message;

  Library tiny("orvanetiny");
  EXPECT_EQ(tiny.Function<double(double)>("orvaneTwice")(21.0), 42.0);
  EXPECT_EQ(ErrorNumberOf(tiny, "noSuchExport", &message), 453);
  EXPECT_NE(message.find("noSuchExport"), std::string::npos) << message;
  SetLibraryFolder({});
}

TEST(Processes, PathWithBlanksArrivesAsOneArgumentInTheWorkingFolder) {
  QTemporaryDir dir;
  const QString record = dir.filePath("argv.txt");
  const QString folder = dir.filePath("work folder");
  QDir().mkpath(folder);
  qputenv("ORVANE_STUB_RECORD", record.toLocal8Bit());
  const std::string path = "/tmp/my plots/phrea one.plt";

  ASSERT_TRUE(Processes().Start(STUB_PROGRAM, {path}, folder.toStdString()));
  const auto recorded = [&] {
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                          : QStringList();
  };
  (void)QTest::qWaitFor([&] { return recorded().size() >= 2; }, 5000);  // checked below, with what it holds
  const QStringList lines = recorded();
  ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
  EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(folder).canonicalPath());
  EXPECT_EQ(lines[1].toStdString(), path);

  EXPECT_FALSE(Processes().Start(dir.filePath("missing program").toStdString(), {}));
}

TEST(Processes, ActivationRoundTripByTitle) {
  QWidget window;
  window.setWindowTitle("Ground Water Model");
  window.showMinimized();
  ServeWindowActivation(&window, "Ground Water Model");

  EXPECT_TRUE(Processes().ActivateWindow("Ground Water Model"));
  EXPECT_FALSE(window.isMinimized());
  EXPECT_FALSE(Processes().ActivateWindow("Air Model"));
  EXPECT_NE(ActivationServerName("Ground Water Model"), ActivationServerName("Air Model"));
}

// One display, whatever the screen number: every copy on it answers for the others.
TEST(Processes, ADisplaySpelledWithItsScreenNumberIsTheSameDisplay) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {{":0", ":0.0", true},          {":0", ":0.1", true},          {"host:10.0", "host:10", true},
               {":0", ":1", false},           {":1.0", ":10", false},        {"host:0", "other:0", false},
               {"unix:0.0", "unix:0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(DisplayOf(c.a) == DisplayOf(c.b), c.same);
  }
}

TEST(System, FoldersAndFreeSpace) {
  EXPECT_TRUE(ChangeFolder("/tmp"));
  EXPECT_EQ(CurrentFolder(), QDir("/tmp").canonicalPath().toStdString());
  EXPECT_FALSE(ChangeFolder("/no/such/folder"));
  EXPECT_EQ(CurrentFolder(), QDir("/tmp").canonicalPath().toStdString());

  EXPECT_GT(FreeDiskBytes("/tmp"), 0);
  // A folder not made yet: the space of the file system at its nearest existing parent.
  EXPECT_NEAR(FreeDiskBytes("/no/such/folder/"), FreeDiskBytes("/"), 0.01 * FreeDiskBytes("/") + 1e6);
  EXPECT_EQ(FreeDiskBytes(""), 0);
  EXPECT_EQ(WindowsFolder().back(), '/');

  const std::string suite = std::getenv("ORVANE_SUITE") ? std::getenv("ORVANE_SUITE") : "";
  unsetenv("ORVANE_SUITE");
  EXPECT_EQ(SuiteFolderOf("/opt/suite/phrea"), "/opt/suite");
  EXPECT_EQ(SuiteFolderOf("/opt/my suite/surface/"), "/opt/my suite");
  EXPECT_EQ(SuiteFolderOf("/opt/suite", true), "/opt/suite");
  setenv("ORVANE_SUITE", "/elsewhere/", 1);
  EXPECT_EQ(SuiteFolderOf("/opt/suite/phrea"), "/elsewhere");
  if (suite.empty())
    unsetenv("ORVANE_SUITE");
  else
    setenv("ORVANE_SUITE", suite.c_str(), 1);
}
