// charvo FILE: the chart-kit graph window on one plot file (the whole command line is its path).
#include <QApplication>
#include <QStringList>

#include "charvo/charvo_window.h"
#include "frame/application.h"
#include "graphs/dialogs/startup.h"

int main(int argc, char** argv) {
  frame::Application app(argc, argv);
  graphs::StartGraphingProgram("Charvo");
  QStringList words = QApplication::arguments();
  words.removeFirst();
  charvo::CharvoWindow window;
  window.showMaximized();
  window.Start(words.join(' ').toStdString());
  return app.exec();
}
