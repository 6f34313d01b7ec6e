// The message service in use: one a test installed, else the program's default: the Qt boxes once
// the application object of a windowed program exists, before that and in the command-line tools
// the standard error stream, where a box is written and answered with its cancelling button (No,
// Cancel, Abort; OK where it is the only one) and an input box with an empty text.
#include <cstdio>

#include "platform/msgbox.h"

namespace platform {
namespace {

int CancellingAnswer(int style) {
  switch (style & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return vbNo;
    default: return vbOK;
  }
}

class StandardErrorMessages : public MessageService {
 public:
  int Show(const std::string& prompt, int style, const std::string& title) override {
    std::string text;
    for (char c : prompt) text += c == '\r' ? '\n' : c;
    std::fprintf(stderr, "%s%s%s\n", title.c_str(), title.empty() ? "" : ": ", text.c_str());
    return CancellingAnswer(style);
  }
  std::string Input(const std::string& prompt, const std::string& title, const std::string&) override {
    Show(prompt, vbOKCancel, title);
    return {};
  }
};

MessageService*& Installed() {
  static MessageService* service = nullptr;
  return service;
}

MessageService*& Default() {
  static StandardErrorMessages standardError;
  static MessageService* service = &standardError;
  return service;
}

}  // namespace

MessageService& Messages() { return Installed() ? *Installed() : *Default(); }

void SetMessageService(MessageService* service) { Installed() = service; }

void SetDefaultMessageService(MessageService& service) { Default() = &service; }

}  // namespace platform
