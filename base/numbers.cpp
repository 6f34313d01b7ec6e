#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {

namespace {

// The powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr int kLongExponent = 100000;  // an exponent or count of decimals that far from 0 is read by from_chars
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;

// The digits from p on added to whole, up to the first character that is not one.
inline const char* AddDigits(const char* p, const char* end, std::uint64_t& whole) {
  for (unsigned d; p < end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) whole = whole * 10 + d;
  return p;
}

}  // namespace

bool PlainNumber(std::string_view text, double& value) {
  // The grammar checked in place. A whole number of at most 2^53 times or over an exact power of ten is one
  // rounding of two exact doubles, which is the correctly rounded value from_chars gives as well; any other
  // text goes to from_chars as Val gives it to it: no plus, 'e' for D.
  const char* p = text.data();
  const char* const end = p + text.size();
  if (p < end && (*p == '+' || *p == '-')) ++p;
  // The digits without the point; beyond 19 of them (zeros in front counted) the sum may wrap and is not used.
  std::uint64_t whole = 0;
  const char* const digitsFrom = p;
  p = AddDigits(p, end, whole);
  std::ptrdiff_t digits = p - digitsFrom;
  std::ptrdiff_t fraction = 0;  // digits after the point
  if (p < end && *p == '.') {
    const char* const fractionFrom = ++p;
    p = AddDigits(p, end, whole);
    fraction = p - fractionFrom;
    digits += fraction;
  }
  if (digits == 0) return false;
  bool renamed = false;
  int exponent = 0;
  if (p < end) {
    const char e = *p;
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    renamed = e == 'D' || e == 'd';
    bool negativeExponent = false;
    if (++p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    const char* const first = p;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
      exponent = exponent < kLongExponent ? exponent * 10 + (*p - '0') : kLongExponent;
    if (p == first || p != end) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (digits <= 19 && whole <= kLargestExactWhole && exponent != kLongExponent && -exponent != kLongExponent) {
    const std::ptrdiff_t power = exponent - fraction;
    if (power >= -kLargestExactPower && power <= kLargestExactPower) {
      const double w = static_cast<double>(whole);
      const double magnitude = power >= 0 ? w * kExactPowers[power] : w / kExactPowers[-power];
      value = text[0] == '-' ? -magnitude : magnitude;
      return true;
    }
  }
  const char* from = text.data() + (text[0] == '+' ? 1 : 0);
  const char* to = end;
  char copy[64];
  if (renamed) {
    if (static_cast<size_t>(to - from) > sizeof copy) return false;
    char* out = copy;
    for (const char* c = from; c < to; ++c) *out++ = *c == 'D' || *c == 'd' ? 'e' : *c;
    from = copy;
    to = out;
  }
  const auto [last, ec] = std::from_chars(from, to, value);
  return ec == std::errc() && last == to;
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
