// The launcher orvane: the suite's front door.
#include <QApplication>

#include "orvane/shellfrm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvane");
  orvane::shellfrm window;
  window.Start();
  return QApplication::exec();
}
