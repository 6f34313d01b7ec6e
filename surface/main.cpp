// surface: the surface-water program.
#include <QApplication>

#include "surface/ui/mainform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  surface::ui::mainform window;
  window.showMaximized();
  return app.exec();
}
