// Takes screenshots of the support program's windows on a real X display (run under Xvfb by
// scripts/screenshots-launcher.sh): support_screenshots <output folder>.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <fstream>

#include "platform/testing/screen_shots.h"
#include "support/frmBrowser.h"
#include "support/frmMain.h"
#include "support/webbrowser.h"

using platform::testing::Maximise;

int main(int argc, char** argv) {
  support::AllowWebEngineAsRoot();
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
  ok &= platform::testing::ShootScreen(out.filePath("support.png"));

  const QString page = scratch.filePath("welcome.html");
  std::ofstream(page.toStdString()) << "<html><head><title>Orvane Support Page</title></head><body>"
                                       "<h2>Orvane technical support</h2><p>A local page in the support "
                                       "program's browser window.</p></body></html>";
  Maximise(*main.OpenBrowser(QUrl::fromLocalFile(page).toString()));
  platform::testing::Settle(3000);  // the web engine draws its first page in a process of its own
  ok &= platform::testing::ShootScreen(out.filePath("support-browser.png"));
  return ok ? 0 : 1;
}
