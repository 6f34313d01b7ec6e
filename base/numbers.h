// Numbers read from texts in the forms the stored files and input boxes use.
#pragma once

#include <string>

namespace frame {

// CDbl: the number of a text that is wholly a number (blanks around it allowed); any other text
// throws RuntimeError(13), one beyond the range of a Double RuntimeError(6).
double StrictNumber(const std::string& text);

}  // namespace frame
