#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

constexpr std::uint64_t kWholePowers[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000};

// The digits from p on added to whole, up to the first character that is not one (before end). Eight
// characters at a time where eight are left: in the word (the first character in its lowest byte), a byte
// below '0' borrows from b - 0x30 and one above '9' carries in b + 0x46, into its high bit; bytes before
// the first such one take part in neither, so that one is found exactly, and the digits before it make a
// number by the pairwise sums of the digits' bytes.
inline const char* AddDigits(const char* p, const char* end, std::uint64_t& whole) {
  constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
  while (kLittleEndian && end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t digit = word - 0x3030303030303030u;
    const std::uint64_t other = ((word + 0x4646464646464646u) | digit) & 0x8080808080808080u;
    const int n = other == 0 ? 8 : __builtin_ctzll(other) / 8;
    if (n == 0) return p;
    std::uint64_t v = n == 8 ? digit : digit << (8 * (8 - n));  // the others out, zeros in front
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
        32;
    whole = whole * kWholePowers[n] + v;
    p += n;
    if (n < 8) return p;
  }
  for (unsigned d; p < end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) whole = whole * 10 + d;
  return p;
}

}  // namespace

const char* PlainNumberAt(const char* from, const char* end, double& value) {
  // The grammar checked in place. A whole number of at most 2^53 times or over an exact power of ten is one
  // rounding of two exact doubles, which is the correctly rounded value from_chars gives as well; any other
  // text goes to from_chars as Val gives it to it: no plus, 'e' for D.
  const char* p = from;
  if (p < end && (*p == '+' || *p == '-')) ++p;
  // The digits without the point; beyond 19 of them (zeros in front counted) the sum may wrap and is not used.
  std::uint64_t whole = 0;
  const char* const digitsFrom = p;
  if (p < end && *p != '.') p = AddDigits(p, end, whole);
  std::ptrdiff_t digits = p - digitsFrom;
  std::ptrdiff_t fraction = 0;  // digits after the point
  if (p < end && *p == '.') {
    const char* const fractionFrom = ++p;
    p = AddDigits(p, end, whole);
    fraction = p - fractionFrom;
    digits += fraction;
  }
  if (digits == 0) return nullptr;
  bool renamed = false;
  int exponent = 0;
  if (p < end && ((*p | 0x20) == 'e' || (*p | 0x20) == 'd')) {  // E, e, D or d
    renamed = (*p | 0x20) == 'd';
    bool negativeExponent = false;
    if (++p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    const char* const first = p;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
      exponent = exponent < kLongExponent ? exponent * 10 + (*p - '0') : kLongExponent;
    if (p == first) return nullptr;
    if (negativeExponent) exponent = -exponent;
  }
  if (digits <= 19 && whole <= kLargestExactWhole && exponent != kLongExponent && -exponent != kLongExponent) {
    const std::ptrdiff_t power = exponent - fraction;
    if (power >= -kLargestExactPower && power <= kLargestExactPower) {
      const double w = static_cast<double>(whole);
      const double magnitude = power >= 0 ? w * kExactPowers[power] : w / kExactPowers[-power];
      value = *from == '-' ? -magnitude : magnitude;
      return p;
    }
  }
  const char* text = from + (*from == '+' ? 1 : 0);
  const char* to = p;
  char copy[64];
  if (renamed) {
    if (static_cast<size_t>(to - text) > sizeof copy) return nullptr;
    char* out = copy;
    for (const char* c = text; c < to; ++c) *out++ = *c == 'D' || *c == 'd' ? 'e' : *c;
    text = copy;
    to = out;
  }
  const auto [last, ec] = std::from_chars(text, to, value);
  return ec == std::errc() && last == to ? p : nullptr;
}

bool PlainNumber(std::string_view text, double& value) {
  const char* const end = text.data() + text.size();
  return PlainNumberAt(text.data(), end, value) == end;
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
