// textview FILE: the suite's text window on one file (the whole command line is its path).
#include <QApplication>
#include <QStringList>

#include "frame/application.h"
#include "platform/textwindow.h"

int main(int argc, char** argv) {
  frame::Application app(argc, argv);
  QApplication::setApplicationName("Text");
  QStringList words = QApplication::arguments();
  words.removeFirst();
  platform::TextWindow window;
  if (!words.isEmpty()) window.Open(words.join(QLatin1Char(' ')).toStdString());
  window.show();
  return QApplication::exec();
}
