// Test hooks of the built programs, linked only into the test copies of the programs (the
// "-hooked" executables of the build's hooked/ folder), inert unless their variables are set:
//   ORVANE_TEST_MESSAGE_LOG=FILE  every message box is appended to FILE (title, a tab, the text with
//                                 its line breaks written as \r and \n) and answered with its default
//                                 button instead of being shown;
//   ORVANE_TEST_RAISE=N           N run-time errors are raised inside the event loop, each one after
//                                 the previous one was handled.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/runtime_error.h"
#include "frame/application.h"
#include "platform/msgbox.h"

namespace frame {
namespace {

const char* TestVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

class LoggedMessages : public platform::MessageService {
 public:
  explicit LoggedMessages(std::string path) : path_(std::move(path)) {}

  int Show(const std::string& prompt, int style, const std::string& title) override {
    Log(title, prompt);
    return DefaultAnswer(style);
  }
  std::string Input(const std::string& prompt, const std::string& title, const std::string& defaultText) override {
    Log(title, prompt);
    return defaultText;
  }

 private:
  void Log(const std::string& title, const std::string& prompt) const {
    std::string line = title + '\t';
    for (char c : prompt) {
      if (c == '\r') line += "\\r";
      else if (c == '\n') line += "\\n";
      else line += c;
    }
    std::ofstream(path_, std::ios::app) << line << '\n' << std::flush;
  }
  static int DefaultAnswer(int style) {
    using namespace platform;
    static const int kAnswers[6][3] = {{vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore},
                                       {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    const int buttons = (style & 7) < 6 ? style & 7 : 0;
    const int index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    const int answer = kAnswers[buttons][index];
    return answer ? answer : kAnswers[buttons][0];
  }
  std::string path_;
};

class Raiser : public QObject {
 public:
  Raiser(int count, QObject* parent) : QObject(parent), left_(count) { Post(); }

  bool event(QEvent* e) override {
    if (e->type() != Type()) return QObject::event(e);
    if (--left_ > 0) Post();
    throw RuntimeError(ErrInvalidArgument);
  }

 private:
  static QEvent::Type Type() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  void Post() { QCoreApplication::postEvent(this, new QEvent(Type())); }
  int left_;
};


void InstallHooks(Application& app) {
  if (const char* log = TestVariable("ORVANE_TEST_MESSAGE_LOG")) {
    static LoggedMessages logged{log};
    platform::SetMessageService(&logged);
  }
  if (const char* raise = TestVariable("ORVANE_TEST_RAISE")) {
    const int count = std::atoi(raise);
    if (count > 0) new Raiser(count, &app);
  }
}

const bool kInstalled = [] {
  SetProgramHook(&InstallHooks);
  return true;
}();

}  // namespace
}  // namespace frame
