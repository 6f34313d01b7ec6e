#include "phrea/ui/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "frame/state.h"
#include "platform/help.h"
#include "platform/process.h"

namespace phrea::ui {

KeyPreview::KeyPreview(QWidget* window, std::function<int()> helpContext)
    : QObject(window), window_(window), helpContext_(std::move(helpContext)) {
  qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyRelease && type != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyRelease) return false;
  if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
    // Help is opened from the suite folder; no other key changes the current folder.
    platform::ChangeFolder(frame::App().SuiteFolder);
    platform::ShowHelp(helpContext_());
    return true;
  }
  return false;
}

}  // namespace phrea::ui
