// Shows a window titled by its argument that answers activation requests, says "ready" on its
// standard output and runs until it is killed.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "platform/process.h"

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
  window.show();
  platform::ServeWindowActivation(&window, window.windowTitle().toStdString());
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
