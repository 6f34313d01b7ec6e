// surface: the surface-water program.
#include <QApplication>

#include "frame/application.h"
#include "surface/ui/mainform.h"

int main(int argc, char** argv) {
  frame::Application app(argc, argv);
  surface::ui::mainform window;
  window.showMaximized();
  return app.exec();
}
