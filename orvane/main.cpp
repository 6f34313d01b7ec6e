// The launcher orvane: the suite's front door.
#include <QApplication>

#include "frame/application.h"
#include "orvane/shellfrm.h"

int main(int argc, char** argv) {
  frame::Application app(argc, argv);
  QApplication::setApplicationName("Orvane");
  orvane::shellfrm window;
  window.Start();
  return QApplication::exec();
}
