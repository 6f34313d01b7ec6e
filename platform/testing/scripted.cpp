#include "platform/testing/scripted.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace platform::testing {

// ---- ScriptedMessages

ScriptedMessages::ScriptedMessages() : previous_(&Messages()) { SetMessageService(this); }
ScriptedMessages::~ScriptedMessages() { SetMessageService(previous_); }

ScriptedMessages& ScriptedMessages::Answer(int answer) {
  answers_.push_back(answer);
  return *this;
}

ScriptedMessages& ScriptedMessages::AnswerInput(const std::string& text) {
  inputs_.push_back(text);
  return *this;
}

const ScriptedMessages::Box& ScriptedMessages::Last() const {
  static const Box none;
  if (boxes_.empty()) {
    ADD_FAILURE() << "no message box was shown";
    return none;
  }
  return boxes_.back();
}

void ScriptedMessages::Clear() {
  answers_.clear();
  inputs_.clear();
  boxes_.clear();
}

int ScriptedMessages::Show(const std::string& prompt, int style, const std::string& title) {
  return ShowWithHelp(prompt, style, title, {}, 0);
}

int ScriptedMessages::ShowWithHelp(const std::string& prompt, int style, const std::string& title,
                                   const std::string& helpFile, int helpContext) {
  boxes_.push_back({false, prompt, style, title, {}, helpFile, helpContext});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box \"" << title << "\": " << prompt;
    return vbCancel;
  }
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::string ScriptedMessages::Input(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  boxes_.push_back({true, prompt, 0, title, defaultText, {}, 0});
  if (inputs_.empty()) {
    ADD_FAILURE() << "unexpected input box \"" << title << "\": " << prompt;
    return {};
  }
  std::string text = inputs_.front();
  inputs_.pop_front();
  return text;
}

// ---- ScriptedProcesses

ScriptedProcesses::ScriptedProcesses() : previous_(&Processes()) { SetProcessService(this); }
ScriptedProcesses::~ScriptedProcesses() { SetProcessService(previous_); }

bool ScriptedProcesses::Start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) {
  starts_.push_back({program, arguments, workingFolder});
  return startResult_;
}

bool ScriptedProcesses::ActivateWindow(const std::string& title) {
  activations_.push_back(title);
  if (running_.count(title) > 0) return true;
  return !title.empty() && std::any_of(running_.begin(), running_.end(), [&](const std::string& running) {
           return running.compare(0, title.size(), title) == 0;
         });
}

// ---- ScriptedDialogs

ScriptedDialogs::ScriptedDialogs() : previous_(&Dialogs()) { SetDialogService(this); }
ScriptedDialogs::~ScriptedDialogs() { SetDialogService(previous_); }

ScriptedDialogs& ScriptedDialogs::ChooseFile(const std::string& fileName, int filterIndex) {
  Answer a;
  a.fileName = fileName;
  a.filterIndex = filterIndex;
  answers_.push_back(a);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Cancel() {
  Answer a;
  a.cancel = true;
  answers_.push_back(a);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::AcceptPrinterSetup() {
  answers_.push_back(Answer{});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ChooseFontAnswer(const QFont& font) {
  Answer a;
  a.font = font;
  answers_.push_back(a);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ChooseColorAnswer(const QColor& color) {
  Answer a;
  a.color = color;
  answers_.push_back(a);
  return *this;
}

bool ScriptedDialogs::Next(Kind kind, const FileDialogRequest& request, Answer& answer) {
  calls_.push_back({kind, request});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected common dialog \"" << request.title << "\"";
    return false;
  }
  answer = answers_.front();
  answers_.pop_front();
  return !answer.cancel;
}

FileDialogResult ScriptedDialogs::Open(const FileDialogRequest& request) {
  Answer a;
  FileDialogResult result;
  result.filterIndex = request.filterIndex;
  if (!Next(Kind::Open, request, a)) return result;
  result.cancelled = false;
  result.fileName = a.fileName;
  result.filterIndex = a.filterIndex;
  return result;
}

FileDialogResult ScriptedDialogs::Save(const FileDialogRequest& request) {
  Answer a;
  FileDialogResult result;
  result.filterIndex = request.filterIndex;
  if (!Next(Kind::Save, request, a)) return result;
  result.cancelled = false;
  result.fileName = a.fileName;
  result.filterIndex = a.filterIndex;
  return result;
}

bool ScriptedDialogs::PrinterSetup() {
  Answer a;
  return Next(Kind::PrinterSetup, {}, a);
}

bool ScriptedDialogs::ChooseFont(QFont& font) {
  Answer a;
  if (!Next(Kind::Font, {}, a)) return false;
  font = a.font;
  return true;
}

bool ScriptedDialogs::ChooseColor(QColor& color) {
  Answer a;
  if (!Next(Kind::Color, {}, a)) return false;
  color = a.color;
  return true;
}

// ---- ScriptedHelp

ScriptedHelp::ScriptedHelp() : previous_(&Help()) { SetHelpService(this); }
ScriptedHelp::~ScriptedHelp() { SetHelpService(previous_); }

bool ScriptedHelp::Show(const std::string& helpFile, int contextId) {
  calls_.push_back({helpFile, contextId});
  return result_;
}

bool ScriptedHelp::ShowAbove(QWidget* owner, const std::string& helpFile, int contextId) {
  calls_.push_back({helpFile, contextId, owner});
  return result_;
}

bool ScriptedHelp::ShowIndex(const std::string& helpFile) {
  calls_.push_back({helpFile, -1});
  return result_;
}

}  // namespace platform::testing
