// A message service that records every box and answers from a queue.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/msgbox.h"

namespace phrea::testing {

struct ShownBox {
  std::string prompt;
  int style;
  std::string title;
};

class FakeMessages : public platform::MessageService {
 public:
  FakeMessages() { platform::SetMessageService(this); }
  ~FakeMessages() override { platform::SetMessageService(nullptr); }

  void Answer(int answer) { answers.push_back(answer); }

  int Show(const std::string& prompt, int style, const std::string& title) override {
    shown.push_back({prompt, style, title});
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected message box: " << title << ": " << prompt;
      return platform::vbCancel;
    }
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string Input(const std::string& prompt, const std::string&, const std::string&) override {
    ADD_FAILURE() << "unexpected input box: " << prompt;
    return {};
  }

  std::vector<ShownBox> shown;
  std::deque<int> answers;
};

}  // namespace phrea::testing
