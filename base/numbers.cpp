#include "base/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {

double StrictNumber(const std::string& text) {
  if (!IsNumeric(text)) throw RuntimeError(ErrTypeMismatch);
  return Val(text);
}

double SevenDigitValue(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return std::strtod(buffer, nullptr);
}

std::string SingleText(float value) { return Str(SevenDigitValue(value)); }

std::string SinglePrintForm(float value) { return PrintForm(SevenDigitValue(value)); }

std::string SingleStr(float value) {
  if (!std::isfinite(value)) throw RuntimeError(ErrOverflow);
  if (value == 0.0f) return " 0";
  // The shortest decimal text that reads back as the same Single, in the classic layout.
  char buffer[32];
  int digits = 1;
  for (; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  const double shortest = std::strtod(buffer, nullptr);
  if (std::fabs(shortest) < 1e7) return Str(shortest);
  // A Single holds seven digits: from 1E+07 up it is written in exponent form.
  std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, std::fabs(shortest));
  std::string text = buffer;
  const size_t e = text.find('E');
  std::string mantissa = text.substr(0, e), exponent = text.substr(e + 2);
  while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
  return (value < 0 ? "-" : " ") + mantissa + "E" + text[e + 1] + exponent;
}

}  // namespace frame
