// Takes screenshots of the launcher's windows on a real X display (run under Xvfb by
// scripts/screenshots-launcher.sh): orvane_screenshots <output folder>.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "frame/DirectoryForm.h"
#include "frame/aboutform.h"
#include "frame/state.h"
#include "frame/statusForm.h"
#include "orvane/shellfrm.h"
#include "platform/dialogs.h"
#include "platform/testing/screen_shots.h"

using platform::testing::Maximise;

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

  orvane::shellfrm launcher;
  Maximise(launcher);
  ok &= platform::testing::ShootScreen(out.filePath("launcher.png"));
  {
    frame::statusForm preferences(&launcher);
    preferences.show();
    ok &= platform::testing::ShootScreen(out.filePath("launcher-preferences.png"));
  }
  {
    frame::aboutform about(&launcher);
    about.show();
    ok &= platform::testing::ShootScreen(out.filePath("about.png"));
  }
  {
    frame::DirectoryForm chooser(&launcher);
    chooser.Prepare(frame::App().GroundWaterDataPath, frame::statusForm::FamilyItem(4));
    chooser.show();
    ok &= platform::testing::ShootScreen(out.filePath("directory-chooser.png"));
  }
  {
    // The Save As dialog of a new groundwater model: the pattern is its filter, the name box empty.
    QTimer::singleShot(0, [&] {
      ok &= platform::testing::ShootScreen(out.filePath("save-as.png"));
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    platform::FileDialogRequest request;
    request.title = "Save Data File As";
    request.filter = "Two Dimensional Model (*.two)|*.two|All Files (*.*)|*.*";
    request.initialFolder = frame::App().GroundWaterDataPath;
    request.fileName = "*.two";
    platform::Dialogs().Save(request);
  }
  return ok ? 0 : 1;
}
