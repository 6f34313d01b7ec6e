#include "base/basic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/runtime_error.h"

namespace frame {
namespace {

bool IsSkippable(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Decimal digits of |value| rounded to 15 significant digits: value = 0.d1d2...d15 x 10^exponent.
struct Decimal {
  std::string digits;  // 15 digits, first non-zero unless the value is 0
  int exponent = 0;    // position of the decimal point after `exponent` digits
  bool zero = true;
};

Decimal ToDecimal(double magnitude) {
  Decimal d;
  if (magnitude == 0 || !std::isfinite(magnitude)) {
    d.digits = std::string(15, '0');
    d.exponent = 1;
    return d;
  }
  char buf[64];
  // Locale-free: "." whatever LC_NUMERIC says. buf = "d.dddddddddddddde+XX"
  *std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 14).ptr = '\0';
  d.digits.push_back(buf[0]);
  const char* p = buf + 2;
  while (*p && *p != 'e') d.digits.push_back(*p++);
  d.exponent = std::atoi(p + 1) + 1;
  d.zero = false;
  return d;
}

// Rounds the digit string to `keep` leading digits, halves away from zero. A carry that adds a
// digit raises the exponent. keep <= 0 rounds to 0 or to one unit at the next position.
void RoundDigits(Decimal& d, int keep) {
  if (d.zero || keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.assign(15, '0');
    d.zero = true;
    return;
  }
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exponent += 1;
    } else {
      d.digits[i] += 1;
    }
  }
  if (d.digits.find_first_not_of('0') == std::string::npos) d.zero = true;
  d.digits.resize(15, '0');
}

// Byte offset of the 1-based character position pos in UTF-8 text (text.size() when past the end).
size_t ByteOffset(std::string_view text, long long pos) {
  size_t i = 0;
  long long ch = 1;
  while (i < text.size() && ch < pos) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    i += len;
    ++ch;
  }
  return i < text.size() ? i : text.size();
}

long long CharCount(std::string_view text) {
  long long n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

long long CharPosition(std::string_view text, size_t byteOffset) {
  return CharCount(text.substr(0, byteOffset)) + 1;
}

struct NumericPattern {
  int minInt = 0;
  bool grouping = false;
  bool point = false;
  int minFrac = 0;
  int maxFrac = 0;
  bool scientific = false;
  char expLetter = 'e';
  bool expAlwaysSign = false;
  int minExpDigits = 1;
  std::string prefix, suffix;
};

NumericPattern ParsePattern(std::string_view pattern) {
  NumericPattern p;
  size_t i = 0;
  while (i < pattern.size() && pattern[i] != '#' && pattern[i] != '0' && pattern[i] != '.' &&
         pattern[i] != ',')
    p.prefix.push_back(pattern[i++]);
  bool inFrac = false;
  for (; i < pattern.size(); ++i) {
    char c = pattern[i];
    if ((c == 'e' || c == 'E') && i + 1 < pattern.size() &&
        (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
      p.scientific = true;
      p.expLetter = c;
      p.expAlwaysSign = pattern[i + 1] == '+';
      int zeros = 0;
      i += 2;
      while (i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#')) {
        if (pattern[i] == '0') ++zeros;
        ++i;
      }
      p.minExpDigits = zeros > 0 ? zeros : 1;
      p.suffix = std::string(pattern.substr(i));
      return p;
    }
    if (c == '.') {
      if (inFrac) break;
      inFrac = true;
      p.point = true;
    } else if (c == ',' && !inFrac) {
      p.grouping = true;
    } else if (c == '0') {
      if (inFrac) {
        ++p.minFrac;
        ++p.maxFrac;
      } else {
        ++p.minInt;
      }
    } else if (c == '#') {
      if (inFrac) ++p.maxFrac;
    } else {
      p.suffix = std::string(pattern.substr(i));
      break;
    }
  }
  return p;
}

std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out.push_back(',');
  }
  return out;
}

std::string FormatNumeric(double value, const NumericPattern& p) {
  bool negative = value < 0;
  Decimal d = ToDecimal(std::fabs(value));
  std::string body;
  if (p.scientific) {
    int exponent = 0;
    if (!d.zero) {
      RoundDigits(d, 1 + p.maxFrac);
      exponent = d.exponent - 1;
    }
    std::string mant(1, d.zero ? '0' : d.digits[0]);
    std::string frac = d.zero ? std::string(p.maxFrac, '0') : d.digits.substr(1, p.maxFrac);
    while (static_cast<int>(frac.size()) > p.minFrac && !frac.empty() && frac.back() == '0')
      frac.pop_back();
    body = mant;
    if (p.point) body += "." + frac;
    std::string ex = std::to_string(std::abs(exponent));
    while (static_cast<int>(ex.size()) < p.minExpDigits) ex.insert(ex.begin(), '0');
    body.push_back(p.expLetter);
    if (exponent < 0)
      body.push_back('-');
    else if (p.expAlwaysSign)
      body.push_back('+');
    body += ex;
  } else {
    RoundDigits(d, d.exponent + p.maxFrac);
    std::string intPart, frac;
    if (!d.zero) {
      if (d.exponent > 0) {
        std::string digits = d.digits;
        if (static_cast<int>(digits.size()) < d.exponent) digits.resize(d.exponent, '0');
        intPart = digits.substr(0, d.exponent);
        frac = digits.substr(d.exponent);
      } else {
        frac = std::string(-d.exponent, '0') + d.digits;
      }
    }
    frac.resize(p.maxFrac, '0');
    while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0') frac.pop_back();
    while (static_cast<int>(intPart.size()) < p.minInt) intPart.insert(intPart.begin(), '0');
    if (p.grouping) intPart = Group(intPart);
    body = intPart;
    if (p.point) body += "." + frac;
    if (body.empty()) body = "0";
    if (d.zero) negative = false;
  }
  return (negative ? "-" : "") + p.prefix + body + p.suffix;
}

}  // namespace

float CheckedSingle(double value) {
  // Halfway between the largest Single and 2^128: values below it round to the largest Single.
  constexpr double kBeyond = 0x1.ffffffp127;
  if (!(std::fabs(value) < kBeyond)) throw RuntimeError(ErrOverflow);
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::fabs(value) > kLargest) return static_cast<float>(std::copysign(kLargest, value));
  return static_cast<float>(value);
}

double Val(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (!IsSkippable(c)) s.push_back(c);
  size_t i = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    bool hex = s[1] == 'H' || s[1] == 'h';
    long long v = 0;
    for (i = 2; i < s.size(); ++i) {
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
      int dv;
      if (c >= '0' && c <= '7')
        dv = c - '0';
      else if (hex && c >= '8' && c <= '9')
        dv = c - '0';
      else if (hex && c >= 'A' && c <= 'F')
        dv = c - 'A' + 10;
      else
        break;
      // Every digit counts, leading zeros too: a literal beyond the 64-bit range overflows (error 6)
      // instead of wrapping or stopping short.
      const long long base = hex ? 16 : 8;
      if (v > (std::numeric_limits<long long>::max() - dv) / base) throw RuntimeError(ErrOverflow);
      v = v * base + dv;
    }
    // Classic integer widths: up to 16 bits as Integer, up to 32 bits as Long.
    if (v <= 0xFFFF && v > 0x7FFF) v -= 0x10000;
    else if (v <= 0xFFFFFFFFLL && v > 0x7FFFFFFFLL) v -= 0x100000000LL;
    return static_cast<double>(v);
  }
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      num.push_back(c);
      digits = true;
    } else if (c == '.' && !point) {
      num.push_back(c);
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      ex.push_back(s[j++]);
      expDigits = true;
    }
    if (expDigits) num += ex;
  }
  if (num[0] == '+') num.erase(0, 1);
  double value = 0;
  auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // A large exponent overflows (error 6), a small one underflows to 0.
    size_t e = num.find('e');
    long long exponent = e == std::string::npos ? 0 : std::atoll(num.c_str() + e + 1);
    if (exponent > 0 || e == std::string::npos) throw RuntimeError(ErrOverflow);
    return num[0] == '-' ? -0.0 : 0.0;
  }
  return value;
}

bool IsNumeric(std::string_view text) {
  std::string s = Trim(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9')
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      break;
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool expDigits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++i;
      expDigits = true;
    }
    if (!expDigits) return false;
  }
  return i == s.size();
}

char* ShortestChars(char* out, double value) {
  const auto put = [&](const char* text) {
    while (*text) *out++ = *text++;
    return out;
  };
  if (std::isnan(value)) return put("NaN");
  if (std::isinf(value)) return put(value < 0 ? "-Inf" : "Inf");
  if (value == 0) return put("0");
  char* const start = out;
  char* const end = std::to_chars(out, out + 31, value, std::chars_format::general, 15).ptr;
  // The exponent in capitals with at least two digits ("1E-05"), as the classic runtime writes it;
  // without one, no zero before the point of a value below 1.
  for (char* p = start; p < end; ++p)
    if (*p == 'e') {
      *p = 'E';
      return end;
    }
  char* const zero = *start == '-' ? start + 1 : start;
  if (end - zero >= 2 && zero[0] == '0' && zero[1] == '.') {
    std::memmove(zero, zero + 1, static_cast<size_t>(end - zero - 1));
    return end - 1;
  }
  return end;
}

std::string ShortestText(double value) {
  char buffer[kShortestChars];
  return std::string(buffer, ShortestChars(buffer, value));
}

std::string Str(double value) {
  char buffer[kShortestChars + 1];
  buffer[0] = ' ';
  char* const end = ShortestChars(buffer + 1, value);
  const bool blank = value >= 0 || std::isnan(value);
  return blank ? std::string(buffer, end) : std::string(buffer + 1, end);
}

std::string PrintForm(double value) { return Str(value) + " "; }

std::string IntText(long long value) { return std::to_string(value); }

std::string Format(double value, std::string_view pattern) {
  std::string named = LCase(Trim(pattern));
  if (named == "general number") {
    std::string s = ShortestText(value);
    if (s.rfind(".", 0) == 0) s.insert(0, "0");
    if (s.rfind("-.", 0) == 0) s.insert(1, "0");
    return s;
  }
  if (named == "fixed") return FormatNumeric(value, ParsePattern("0.00"));
  if (named == "standard") return FormatNumeric(value, ParsePattern("#,##0.00"));
  if (named == "scientific") return FormatNumeric(value, ParsePattern("0.00E+00"));
  if (named == "percent") return FormatNumeric(value * 100, ParsePattern("0.00")) + "%";
  if (pattern.empty() || pattern.find_first_of("#0") == std::string_view::npos)
    return ShortestText(value);
  return FormatNumeric(value, ParsePattern(pattern));
}

namespace {
// A rounded value as a 64-bit integer: beyond the range (or NaN) it saturates, the larger ones to
// the largest, the others to the smallest, so that a caller's range check refuses it.
long long Saturated(double rounded) {
  if (rounded >= 0x1p63) return std::numeric_limits<long long>::max();
  if (!(rounded >= -0x1p63)) return std::numeric_limits<long long>::min();
  return static_cast<long long>(rounded);
}
}  // namespace

long long RoundHalfEven(double value) { return Saturated(std::nearbyint(value)); }

long long RoundHalfAway(double value) { return Saturated(std::round(value)); }

double RoundToDigits(double value, int digits) {
  double scale = std::pow(10.0, digits);
  return std::nearbyint(value * scale) / scale;
}

std::string LTrim(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

std::string RTrim(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) { return RTrim(LTrim(text)); }

std::string UCase(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string LCase(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Mid(std::string_view text, long long start, long long length) {
  if (start < 1) throw RuntimeError(ErrInvalidArgument);
  if (length < -1) throw RuntimeError(ErrInvalidArgument);
  size_t from = ByteOffset(text, start);
  if (length == -1) return std::string(text.substr(from));
  size_t to = ByteOffset(text.substr(from), length + 1);
  return std::string(text.substr(from, to));
}

std::string Left(std::string_view text, long long length) {
  if (length < 0) throw RuntimeError(ErrInvalidArgument);
  return std::string(text.substr(0, ByteOffset(text, length + 1)));
}

std::string Right(std::string_view text, long long length) {
  if (length < 0) throw RuntimeError(ErrInvalidArgument);
  long long n = CharCount(text);
  if (length >= n) return std::string(text);
  return std::string(text.substr(ByteOffset(text, n - length + 1)));
}

long long InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }

long long InStr(long long start, std::string_view text, std::string_view find) {
  if (start < 1) throw RuntimeError(ErrInvalidArgument);
  size_t from = ByteOffset(text, start);
  if (start > CharCount(text) + 1) return 0;
  if (find.empty()) return start;
  size_t at = text.find(find, from);
  return at == std::string_view::npos ? 0 : CharPosition(text, at);
}

long long InStrRev(std::string_view text, std::string_view find) {
  size_t at = text.rfind(find);
  return at == std::string_view::npos ? 0 : CharPosition(text, at);
}

bool Contains(std::string_view text, std::string_view find) {
  return text.find(find) != std::string_view::npos;
}

namespace {
// Windows-1252 code points of bytes 0x80..0x9F (0 where the code page leaves a byte undefined).
const char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  // ASCII stays as it is: copied whole up to the first byte beyond it.
  size_t ascii = 0;
  for (; bytes.size() - ascii >= 8; ascii += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + ascii, sizeof word);
    if (word & 0x8080808080808080ull) break;
  }
  std::string out;
  out.reserve(bytes.size());
  out.append(bytes.data(), ascii);
  for (unsigned char c : bytes.substr(ascii)) {
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else if (c < 0xA0)
      AppendUtf8(out, kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : c);
    else
      AppendUtf8(out, c);
  }
  return out;
}

std::string Cp1252ToUtf8(std::string&& bytes) {
  if (IsAscii(bytes)) return std::move(bytes);
  return Cp1252ToUtf8(std::string_view(bytes));
}

bool IsAscii(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (; end - p >= 32; p += 32) {
    uint64_t words[4];
    std::memcpy(words, p, sizeof words);
    if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) return false;
  }
  for (; end - p >= 8; p += 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; p < end; ++p)
    if (static_cast<unsigned char>(*p) >= 0x80) return false;
  return true;
}

std::string Utf8ToCp1252(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp;
    size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c >> 5) == 6 && i + 1 < text.size()) {
      cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
      len = 2;
    } else if ((c >> 4) == 14 && i + 2 < text.size()) {
      cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
      len = 3;
    } else if ((c >> 3) == 30 && i + 3 < text.size()) {
      cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
           (text[i + 3] & 0x3F);
      len = 4;
    } else {
      cp = c;  // a stray byte passes through unchanged
      len = 1;
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
    if (cp >= 0x80 && cp < 0xA0) mapped = static_cast<char>(cp);
    out.push_back(mapped);
  }
  return out;
}

}  // namespace frame
