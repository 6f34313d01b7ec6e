// main() of every GUI test executable: an offscreen QApplication, then all tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Test programs run side by side and open windows of the same titles: each gets its own
  // temporary folder, so activation sockets and their registry are not shared between them.
  QTemporaryDir privateTemp(QDir::tempPath() + "/orvane-test-XXXXXX");
  if (privateTemp.isValid()) qputenv("TMPDIR", privateTemp.path().toLocal8Bit());
  int status = 0;
  {
    platform::Application app(argc, argv);  // no escaped-error trap: a test sees every error
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  return status;
}
