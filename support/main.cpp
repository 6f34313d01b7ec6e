// The support program: technical-support contact and web links.
#include <QApplication>

#include "frame/application.h"
#include "frame/state.h"
#include "support/frmMain.h"
#include "support/webbrowser.h"

int main(int argc, char** argv) {
  support::AllowWebEngineAsRoot();
  frame::Application app(argc, argv);
  QApplication::setApplicationName("Support");
  frame::App().ProgramName = "Support";
  support::frmMain window;
  window.showMaximized();
  return QApplication::exec();
}
