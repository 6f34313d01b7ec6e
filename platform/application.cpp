#include "platform/application.h"

#include <utility>

#include "platform/msgbox.h"
#include "platform/pointer.h"

namespace platform {
namespace {

Application::EscapedErrorHandler& Handler() {
  static Application::EscapedErrorHandler handler;
  return handler;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  SetDefaultMessageService(QtMessages());
  SetWaitPointerShower(ShowQtWaitPointer);
}

void Application::SetEscapedErrorHandler(EscapedErrorHandler handler) { Handler() = std::move(handler); }

bool Application::notify(QObject* receiver, QEvent* event) {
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
