#include "base/numbers.h"

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {

double StrictNumber(const std::string& text) {
  if (!IsNumeric(text)) throw RuntimeError(ErrTypeMismatch);
  return Val(text);
}

}  // namespace frame
