// What a step throws, for tests.
#pragma once

#include <functional>
#include <string>

#include "base/runtime_error.h"

namespace frame::testing {

// The text (what()) of the RuntimeError that step throws; "no error" when it throws none.
inline std::string ThrownText(const std::function<void()>& step) {
  try {
    step();
  } catch (const RuntimeError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace frame::testing
