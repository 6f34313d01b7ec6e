// Helpers of the screenshot tools that run on a real X display under Xvfb.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace platform::testing {

// Delivers events for ms milliseconds, so that windows finish drawing.
inline void Settle(int ms = 400) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Without a window manager on the virtual display nothing maximises a window: fill the screen.
inline void Maximise(QWidget& window) {
  window.showMaximized();
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
}

// The whole screen into file, after the windows settled; prints what it wrote.
inline bool ShootScreen(const QString& file) {
  Settle();
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
  return saved;
}

}  // namespace platform::testing
