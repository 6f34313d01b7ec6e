#include "platform/application.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace platform {
namespace {

Application::EscapedErrorHandler& Handler() {
  static Application::EscapedErrorHandler handler;
  return handler;
}

// Ctrl+X is the Exit key of the windows that have one: a text box with the focus would take it as Cut
// first (cutting stays on its context menu and Shift+Delete).
bool ExitKeyFirst(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_X || key->modifiers() != Qt::ControlModifier) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget) return false;
  const QKeySequence exitKey(Qt::CTRL | Qt::Key_X);
  for (const QAction* action : widget->window()->findChildren<QAction*>())
    if (action->isEnabled() && action->shortcut() == exitKey) return true;
  return false;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

void Application::SetEscapedErrorHandler(EscapedErrorHandler handler) { Handler() = std::move(handler); }

bool Application::notify(QObject* receiver, QEvent* event) {
  if (ExitKeyFirst(receiver, event)) {
    event->ignore();
    return false;
  }
  bool handled = false;
  if (!RunTrapped([&] { handled = QApplication::notify(receiver, event); })) return false;
  return handled;
}

bool RunTrapped(const std::function<void()>& action) {
  if (!Handler()) {
    action();
    return true;
  }
  try {
    action();
    return true;
  } catch (...) {
    // Copy: the handler may show a box whose event loop replaces the handler.
    const Application::EscapedErrorHandler handler = Handler();
    handler();
  }
  return false;
}

}  // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's suppressions for every program and GUI test: what the system's font library
// and web engine keep for the life of the process is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6WebEngineCore\n"; }
#endif
