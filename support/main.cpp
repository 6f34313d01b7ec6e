// The support program: technical-support contact and web links.
#include <unistd.h>

#include <QApplication>

#include "frame/application.h"
#include "frame/state.h"
#include "support/frmMain.h"

int main(int argc, char** argv) {
  // The web engine's sandbox does not run for the superuser.
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  frame::Application app(argc, argv);
  QApplication::setApplicationName("Support");
  frame::App().ProgramName = "Support";
  support::frmMain window;
  window.showMaximized();
  return QApplication::exec();
}
