// Message and input boxes with the classic button and answer constants.
#pragma once

#include <string>

namespace platform {

// Buttons and icons, combined by addition as in the classic runtime.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The service behind MsgBox/InputBox. The Qt implementation shows modal boxes; the scripted
// implementation of platform/testing answers from a queue and records every prompt.
class MessageService {
 public:
  virtual ~MessageService() = default;
  // prompt: CR, LF or CRLF break lines. Returns one of MsgBoxAnswer.
  virtual int Show(const std::string& prompt, int style, const std::string& title) = 0;
  // A box with a Help button that opens helpFile at helpContext (no button when helpFile is empty).
  virtual int ShowWithHelp(const std::string& prompt, int style, const std::string& title,
                           const std::string& helpFile, int helpContext) {
    (void)helpFile;
    (void)helpContext;
    return Show(prompt, style, title);
  }
  // Returns the typed text, or an empty text when cancelled.
  virtual std::string Input(const std::string& prompt, const std::string& title,
                            const std::string& defaultText) = 0;
};

// The service in use (the Qt one unless a test installed another).
MessageService& Messages();
// Installs a service (tests); nullptr restores the Qt one. The caller keeps ownership.
void SetMessageService(MessageService* service);

inline int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {}) {
  return Messages().Show(prompt, style, title);
}
inline int MsgBox(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
                  int helpContext) {
  return Messages().ShowWithHelp(prompt, style, title, helpFile, helpContext);
}
inline std::string InputBox(const std::string& prompt, const std::string& title = {},
                            const std::string& defaultText = {}) {
  return Messages().Input(prompt, title, defaultText);
}

}  // namespace platform
