// Scripted stand-ins for the platform services, for tests. Each one installs itself on
// construction and puts back the service it replaced on destruction.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace platform::testing {

// Answers message and input boxes from queues and records every box. A box with no queued answer
// fails the current test and answers vbCancel (an input box: the empty text).
class ScriptedMessages : public MessageService {
 public:
  struct Box {
    bool input = false;  // an input box
    std::string prompt;
    int style = 0;
    std::string title;
    std::string defaultText;
    std::string helpFile;  // the box's Help button, when it has one
    int helpContext = 0;
    int Buttons() const { return style & 7; }
    int Icon() const { return style & 0x70; }
  };

  ScriptedMessages();
  ~ScriptedMessages() override;
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  ScriptedMessages& Answer(int answer);  // the next message box answers this
  ScriptedMessages& AnswerInput(const std::string& text);  // the next input box returns this

  const std::vector<Box>& Boxes() const { return boxes_; }
  const Box& Last() const;
  int PendingAnswers() const { return static_cast<int>(answers_.size() + inputs_.size()); }
  void Clear();

  int Show(const std::string& prompt, int style, const std::string& title) override;
  int ShowWithHelp(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
                   int helpContext) override;
  std::string Input(const std::string& prompt, const std::string& title, const std::string& defaultText) override;

 private:
  MessageService* previous_;
  std::deque<int> answers_;
  std::deque<std::string> inputs_;
  std::vector<Box> boxes_;
};

// Records program starts and window activations.
class ScriptedProcesses : public ProcessService {
 public:
  struct Launch {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
  };

  ScriptedProcesses();
  ~ScriptedProcesses() override;
  ScriptedProcesses(const ScriptedProcesses&) = delete;
  ScriptedProcesses& operator=(const ScriptedProcesses&) = delete;

  // Starts succeed unless set otherwise; ActivateWindow answers true for a running title that equals
  // or begins with the one asked.
  void SetStartResult(bool result) { startResult_ = result; }
  void SetRunning(const std::string& title) { running_.insert(title); }

  const std::vector<Launch>& Starts() const { return starts_; }
  const std::vector<std::string>& Activations() const { return activations_; }

  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingFolder) override;
  bool ActivateWindow(const std::string& title) override;

 private:
  ProcessService* previous_;
  bool startResult_ = true;
  std::set<std::string> running_;
  std::vector<Launch> starts_;
  std::vector<std::string> activations_;
};

// Answers the common dialogs from queues; an unexpected dialog fails the test and is cancelled.
class ScriptedDialogs : public DialogService {
 public:
  enum class Kind { Open, Save, PrinterSetup, Font, Color };
  struct Call {
    Kind kind;
    FileDialogRequest request;  // open and save
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // The next open or save dialog returns this file (with the given filter index).
  ScriptedDialogs& ChooseFile(const std::string& fileName, int filterIndex = 1);
  // The next dialog of any kind is cancelled.
  ScriptedDialogs& Cancel();
  ScriptedDialogs& AcceptPrinterSetup();
  ScriptedDialogs& ChooseFontAnswer(const QFont& font);
  ScriptedDialogs& ChooseColorAnswer(const QColor& color);

  const std::vector<Call>& Calls() const { return calls_; }

  FileDialogResult Open(const FileDialogRequest& request) override;
  FileDialogResult Save(const FileDialogRequest& request) override;
  bool PrinterSetup() override;
  bool ChooseFont(QFont& font) override;
  bool ChooseColor(QColor& color) override;

 private:
  struct Answer {
    bool cancel = false;
    std::string fileName;
    int filterIndex = 1;
    QFont font;
    QColor color;
  };
  bool Next(Kind kind, const FileDialogRequest& request, Answer& answer);
  DialogService* previous_;
  std::deque<Answer> answers_;
  std::vector<Call> calls_;
};

// Records help calls.
class ScriptedHelp : public HelpService {
 public:
  struct Call {
    std::string helpFile;
    int contextId = 0;  // -1: the index
    const QWidget* owner = nullptr;  // the window the topic is shown in front of (ShowAbove)
  };
  ScriptedHelp();
  ~ScriptedHelp() override;
  ScriptedHelp(const ScriptedHelp&) = delete;
  ScriptedHelp& operator=(const ScriptedHelp&) = delete;

  void SetResult(bool result) { result_ = result; }
  const std::vector<Call>& Calls() const { return calls_; }

  bool Show(const std::string& helpFile, int contextId) override;
  bool ShowIndex(const std::string& helpFile) override;
  bool ShowAbove(QWidget* owner, const std::string& helpFile, int contextId) override;

 private:
  HelpService* previous_;
  bool result_ = true;
  std::vector<Call> calls_;
};

}  // namespace platform::testing
