#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {

bool PlainNumber(std::string_view text, double& value) {
  // Val's text for from_chars: the sign without a plus, the digits and point, the exponent as 'e'.
  char digits[64];
  if (text.empty() || text.size() >= sizeof digits) return false;
  size_t i = 0, n = 0;
  if (text[0] == '+' || text[0] == '-') {
    if (text[0] == '-') digits[n++] = '-';
    ++i;
  }
  bool mantissa = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      mantissa = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    digits[n++] = c;
  }
  if (!mantissa) return false;
  if (i < text.size()) {
    const char e = text[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    digits[n++] = 'e';
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) digits[n++] = text[i++];
    const size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) digits[n++] = text[i];
    if (i == first || i != text.size()) return false;
  }
  const auto [end, ec] = std::from_chars(digits, digits + n, value);
  return ec == std::errc() && end == digits + n;
}

double StrictNumber(const std::string& text) {
  double value;
  if (PlainNumber(text, value)) return value;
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
