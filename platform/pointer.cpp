#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void ShowQtWaitPointer(bool wait) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (wait) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

}  // namespace platform
