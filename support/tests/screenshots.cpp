// Takes screenshots of the support program's windows on a real X display (run under Xvfb by
// scripts/screenshots-launcher.sh): support_screenshots <output folder>.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <fstream>

#include "support/frmBrowser.h"
#include "support/frmMain.h"

namespace {

void Settle(int ms = 400) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Without a window manager on the virtual display nothing maximises a window: fill the screen.
void Maximise(QWidget& window) {
  window.showMaximized();
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
}

bool Shoot(const QString& file) {
  Settle();
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.absolutePath());
  QTemporaryDir scratch;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
  bool ok = true;

  support::frmMain main;
  Maximise(main);
  ok &= Shoot(out.filePath("support.png"));

  const QString page = scratch.filePath("welcome.html");
  std::ofstream(page.toStdString()) << "<html><head><title>Orvane Support Page</title></head><body>"
                                       "<h2>Orvane technical support</h2><p>A local page in the support "
                                       "program's browser window.</p></body></html>";
  Maximise(*main.OpenBrowser(QUrl::fromLocalFile(page).toString()));
  ok &= Shoot(out.filePath("support-browser.png"));
  return ok ? 0 : 1;
}
