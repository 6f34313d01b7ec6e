// The application object of every program: event delivery with a last-resort trap, so that an
// error escaping a window's handler is reported instead of ending the program.
#pragma once

#include <QApplication>
#include <functional>

namespace platform {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // Called inside the catch block of an error that escaped an event handler; the event counts as
  // not handled and the program goes on. Without a handler the error propagates as before.
  using EscapedErrorHandler = std::function<void()>;
  static void SetEscapedErrorHandler(EscapedErrorHandler handler);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs action under the escaped-error trap of Application. Returns false when an error was trapped;
// without a handler the error propagates.
bool RunTrapped(const std::function<void()>& action);

}  // namespace platform
