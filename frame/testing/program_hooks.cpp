// Test hooks of the built programs, linked only into the test copies of the programs (the
// "-hooked" executables of the build's hooked/ folder), inert unless their variables are set:
//   ORVANE_TEST_MESSAGE_LOG=FILE  every message box is appended to FILE (title, a tab, the text with
//                                 its line breaks written as \r and \n) and answered with its default
//                                 button instead of being shown; a box with a Help button adds a tab,
//                                 the help file, a tab and the context. Every call of the help is
//                                 logged as well (title "(help)", the file, a tab, the context or
//                                 "index") before it is made;
//   ORVANE_TEST_RAISE=N           N run-time errors are raised inside the event loop, each one after
//                                 the previous one was handled;
//   ORVANE_TEST_KEYS=KEYS         the keys (a key sequence such as "F1") are typed into the focus
//                                 widget of the active window once the event loop runs;
//   ORVANE_TEST_COMMAND=TEXT      the active window's menu command of that text (its "&" left out,
//                                 e.g. "Graph Index") is chosen once the event loop runs.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/runtime_error.h"
#include "frame/application.h"
#include "platform/help.h"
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
  int ShowWithHelp(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
                   int helpContext) override {
    Log(title, helpFile.empty() ? prompt : prompt + '\t' + helpFile + '\t' + std::to_string(helpContext));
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

// Logs each call of the help, then makes it.
class LoggedHelp : public platform::HelpService {
 public:
  LoggedHelp(std::string path, platform::HelpService& help) : path_(std::move(path)), help_(help) {}
  bool Show(const std::string& helpFile, int contextId) override {
    Log(helpFile, std::to_string(contextId));
    return help_.Show(helpFile, contextId);
  }
  bool ShowIndex(const std::string& helpFile) override {
    Log(helpFile, "index");
    return help_.ShowIndex(helpFile);
  }
  bool ShowAbove(QWidget* owner, const std::string& helpFile, int contextId) override {
    Log(helpFile, std::to_string(contextId));
    return help_.ShowAbove(owner, helpFile, contextId);
  }

 private:
  void Log(const std::string& helpFile, const std::string& topic) const {
    std::ofstream(path_, std::ios::app) << "(help)\t" << helpFile << '\t' << topic << '\n' << std::flush;
  }
  std::string path_;
  platform::HelpService& help_;
};

// Types keys into the focus widget of the active window once there is one (tries for 10 s).
void TypeKeys(const QKeySequence& keys, int tries = 100) {
  QWidget* window = QApplication::activeWindow();
  if (!window) {
    if (tries > 0) QTimer::singleShot(100, qApp, [keys, tries] { TypeKeys(keys, tries - 1); });
    return;
  }
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
  for (int i = 0; i < keys.count(); ++i) {
    const QKeyCombination key = keys[static_cast<uint>(i)];
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
  }
}

// Chooses the active window's command of the given text once there is a window (tries for 10 s).
void ChooseCommand(const QString& text, int tries = 100) {
  QWidget* window = QApplication::activeWindow();
  if (!window) {
    if (tries > 0) QTimer::singleShot(100, qApp, [text, tries] { ChooseCommand(text, tries - 1); });
    return;
  }
  for (QAction* action : window->findChildren<QAction*>()) {
    if (QString(action->text()).remove('&') != text) continue;
    action->trigger();
    return;
  }
}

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
    static LoggedHelp help{log, platform::Help()};
    platform::SetHelpService(&help);
  }
  if (const char* raise = TestVariable("ORVANE_TEST_RAISE")) {
    const int count = std::atoi(raise);
    if (count > 0) new Raiser(count, &app);
  }
  if (const char* keys = TestVariable("ORVANE_TEST_KEYS")) {
    const QKeySequence sequence(QString::fromUtf8(keys));
    QTimer::singleShot(0, &app, [sequence] { TypeKeys(sequence); });
  }
  if (const char* command = TestVariable("ORVANE_TEST_COMMAND")) {
    const QString text = QString::fromUtf8(command);
    QTimer::singleShot(0, &app, [text] { ChooseCommand(text); });
  }
}

const bool kInstalled = [] {
  SetProgramHook(&InstallHooks);
  return true;
}();

}  // namespace
}  // namespace frame
