// Message and input boxes with the classic button and answer constants.
#pragma once

#include <string>

#include "base/message.h"

namespace platform {

// The button, icon and answer constants are base's, so core can name them without this header.
using frame::MsgBoxAnswer;
using frame::MsgBoxStyle;
using frame::vbOKOnly;
using frame::vbOKCancel;
using frame::vbAbortRetryIgnore;
using frame::vbYesNoCancel;
using frame::vbYesNo;
using frame::vbRetryCancel;
using frame::vbCritical;
using frame::vbQuestion;
using frame::vbExclamation;
using frame::vbInformation;
using frame::vbDefaultButton2;
using frame::vbDefaultButton3;
using frame::vbOK;
using frame::vbCancel;
using frame::vbAbort;
using frame::vbRetry;
using frame::vbIgnore;
using frame::vbYes;
using frame::vbNo;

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

// The service in use: the default one unless a test installed another. The default is the Qt boxes
// from the construction of the application object on; without one (a command-line tool) a box is
// written to standard error and answered with its cancelling button (No, Cancel, Abort; OK where it
// is the only one), an input box with an empty text.
MessageService& Messages();
// Makes service the default (the application object installs the Qt boxes). The caller keeps it.
void SetDefaultMessageService(MessageService& service);
// The Qt boxes.
MessageService& QtMessages();
// Installs a service (tests); nullptr restores the Qt one. The caller keeps ownership.
void SetMessageService(MessageService* service);

inline int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {}) {
  return Messages().Show(prompt, style, title);
}
inline int MsgBox(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
                  int helpContext) {
  return Messages().ShowWithHelp(prompt, style, title, helpFile, helpContext);
}
// Shows a message core returned or kept; answers one of MsgBoxAnswer, so it serves as a frame::Ask.
inline int ShowMessage(const frame::Message& message) { return MsgBox(message.prompt, message.style, message.title); }
inline std::string InputBox(const std::string& prompt, const std::string& title = {},
                            const std::string& defaultText = {}) {
  return Messages().Input(prompt, title, defaultText);
}

}  // namespace platform
