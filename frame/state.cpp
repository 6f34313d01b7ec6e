#include "frame/state.h"

#include <QCursor>
#include <QGuiApplication>

namespace frame {

FrameState& App() {
  static FrameState state;
  return state;
}

void SetMousePointer(MousePointer pointer) {
  App().Pointer = pointer;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (pointer == MousePointer::Hourglass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

}  // namespace frame
