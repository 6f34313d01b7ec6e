#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {

bool PlainNumber(std::string_view text, double& value) {
  // The grammar checked in place; from_chars reads the text as Val gives it to it: no plus, 'e' for D.
  const size_t n = text.size();
  size_t i = 0;
  if (n > 0 && (text[0] == '+' || text[0] == '-')) ++i;
  const size_t digitsFrom = i;
  bool point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      break;
    }
  }
  if (i - digitsFrom == (point ? 1u : 0u)) return false;  // no digit
  bool renamed = false;
  if (i < n) {
    const char e = text[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    renamed = e == 'D' || e == 'd';
    if (++i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t first = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == first || i != n) return false;
  }
  const char* from = text.data() + (n > 0 && text[0] == '+' ? 1 : 0);
  const char* to = text.data() + n;
  char copy[64];
  if (renamed) {
    if (static_cast<size_t>(to - from) > sizeof copy) return false;
    char* out = copy;
    for (const char* p = from; p < to; ++p) *out++ = *p == 'D' || *p == 'd' ? 'e' : *p;
    from = copy;
    to = out;
  }
  const auto [end, ec] = std::from_chars(from, to, value);
  return ec == std::errc() && end == to;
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
