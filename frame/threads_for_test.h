// Tests: the Threads= preference for the scope of a test (restored after it).
#pragma once

#include <string>

#include "frame/state.h"

namespace frame {

class ThreadsForTest {
 public:
  explicit ThreadsForTest(const std::string& threads) : saved_(App().ThreadsSetting) {
    App().ThreadsSetting = threads;
  }
  ~ThreadsForTest() { App().ThreadsSetting = saved_; }
  ThreadsForTest(const ThreadsForTest&) = delete;
  ThreadsForTest& operator=(const ThreadsForTest&) = delete;

 private:
  std::string saved_;
};

}  // namespace frame
