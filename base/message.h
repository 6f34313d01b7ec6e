// What core tells the user, without showing it: a message (its text, title and box style), the box
// style and answer constants, the question a window answers for core, and the messages kept during
// a model run for the window to show after it.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace frame {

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

struct Message {
  std::string prompt;  // lines separated by CR
  std::string title;
  int style = 0;       // MsgBoxStyle
};

// A question core puts to the user through the window, or a note core has for the user in the
// middle of a step: shows the message and answers one of MsgBoxAnswer (a note's answer is not read).
using Ask = std::function<int(const Message&)>;

// The messages told during a model run (M is Message or a type derived from it). While a collector
// lives, a message told is kept by the innermost one, a repeated one (same prompt and title) once.
// A message told while none lives is kept for the next outermost collector, so none is lost.
template <class M>
class MessageCollector {
 public:
  MessageCollector() {
    const std::lock_guard<std::mutex> lock(Guard());
    outer_ = Innermost();
    Innermost() = this;
    if (!outer_) kept_ = std::exchange(Unclaimed(), {});
  }
  ~MessageCollector() {
    const std::lock_guard<std::mutex> lock(Guard());
    Innermost() = outer_;
  }
  MessageCollector(const MessageCollector&) = delete;
  MessageCollector& operator=(const MessageCollector&) = delete;

  static void Tell(M message) {
    const std::lock_guard<std::mutex> lock(Guard());
    std::vector<M>& kept = Innermost() ? Innermost()->kept_ : Unclaimed();
    for (const M& m : kept)
      if (m.prompt == message.prompt && m.title == message.title) return;
    kept.push_back(std::move(message));
  }
  const std::vector<M>& Kept() const { return kept_; }
  // The kept messages, in the order told; none are kept afterwards.
  std::vector<M> Take() {
    const std::lock_guard<std::mutex> lock(Guard());
    return std::exchange(kept_, {});
  }

 private:
  static MessageCollector*& Innermost() {
    static MessageCollector* innermost = nullptr;
    return innermost;
  }
  static std::mutex& Guard() {
    static std::mutex guard;
    return guard;
  }
  static std::vector<M>& Unclaimed() {
    static std::vector<M> unclaimed;
    return unclaimed;
  }
  MessageCollector* outer_ = nullptr;
  std::vector<M> kept_;
};

using RunMessages = MessageCollector<Message>;

}  // namespace frame
