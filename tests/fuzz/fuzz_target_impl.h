// Guarded(): the refusal and fault outcomes of one read.
#pragma once

#include <exception>
#include <new>

#include "base/runtime_error.h"

namespace orvane::fuzz {

template <typename Read>
Outcome Guarded(Read&& read) {
  Outcome out;
  try {
    read();
    out.accepted = true;
  } catch (const frame::RuntimeError& e) {
    out.error = e.number();
  } catch (const std::bad_alloc&) {
    out.fault = "out of memory (std::bad_alloc escaped the reader)";
  } catch (const std::exception& e) {
    out.fault = std::string("exception escaped the reader: ") + e.what();
  } catch (...) {
    out.fault = "unknown exception escaped the reader";
  }
  return out;
}

}  // namespace orvane::fuzz
