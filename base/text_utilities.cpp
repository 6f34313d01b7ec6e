// The Qt-free part of the frame utilities (text, path and file tests), in base.
#include "base/text_utilities.h"

#include <fnmatch.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// The decimal digits of a magnitude rounded to 15 significant digits: 0.d[0]d[1]...d[14] x 10^exponent
// (d[0] not 0), as the number patterns round them.
struct Digits15 {
  char d[16];
  int exponent;
};

// The exact 15 digits of the fixed-precision conversion.
Digits15 RoundedDigitsOf(double magnitude) {
  char text[40];
  // "d.dddddddddddddde+XX": locale-free.
  const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
  Digits15 g;
  g.d[0] = text[0];
  std::memcpy(g.d + 1, text + 2, 14);
  g.d[15] = '0';
  int e = 0;
  for (const char* p = text + 18; p < end; ++p) e = e * 10 + (*p - '0');
  g.exponent = (text[17] == '-' ? -e : e) + 1;
  return g;
}

// From the shortest text that reads back as the value (much quicker to find): a normal double lies
// within half its unit in the last place of that text, less than half a step of 15 digits, so up to
// 15 digits it is the rounded value itself, and beyond them it rounds the same way unless it ends in
// a lone 16th digit 5, where the exact conversion decides (as for values below the normal range).
Digits15 DigitsOf(double magnitude) {
  if (magnitude < std::numeric_limits<double>::min()) return RoundedDigitsOf(magnitude);
  char text[40];
  // "d.ddde-XX", or "de+XX" for a single digit.
  const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const char* const e = static_cast<const char*>(std::memchr(text, 'e', static_cast<size_t>(end - text)));
  char digits[24];
  digits[0] = text[0];
  int n = 1;
  if (e > text + 2) {
    std::memcpy(digits + 1, text + 2, static_cast<size_t>(e - text - 2));
    n = static_cast<int>(e - text - 1);
  }
  int exponent = 0;
  for (const char* q = e + 2; q < end; ++q) exponent = exponent * 10 + (*q - '0');
  Digits15 g;
  g.exponent = (e[1] == '-' ? -exponent : exponent) + 1;
  if (n <= 15) {
    std::memcpy(g.d, digits, static_cast<size_t>(n));
    std::memset(g.d + n, '0', static_cast<size_t>(16 - n));
    return g;
  }
  if (n == 16 && digits[15] == '5') return RoundedDigitsOf(magnitude);
  std::memcpy(g.d, digits, 15);
  g.d[15] = '0';
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && g.d[i] == '9') g.d[i--] = '0';
    if (i >= 0) {
      ++g.d[i];
    } else {
      g.d[0] = '1';
      ++g.exponent;
    }
  }
  return g;
}

// Keeps the first keep digits (0 < keep < 15), rounding half away from zero; a carry out of the first
// digit raises the exponent. The dropped digits become 0.
void RoundTo(Digits15& g, int keep) {
  const bool up = g.d[keep] >= '5';
  std::memset(g.d + keep, '0', static_cast<size_t>(15 - keep));
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && g.d[i] == '9') g.d[i--] = '0';
  if (i >= 0) {
    ++g.d[i];
    return;
  }
  std::memmove(g.d + 1, g.d, 14);
  g.d[0] = '1';
  ++g.exponent;
}

// "#.####e+###": one digit, the point, up to four more without trailing zeros, the exponent with its sign.
char* Scientific(char* out, Digits15 g) {
  RoundTo(g, 5);
  *out++ = g.d[0];
  *out++ = '.';
  int last = 4;
  while (last > 0 && g.d[last] == '0') --last;
  for (int i = 1; i <= last; ++i) *out++ = g.d[i];
  *out++ = 'e';
  const int exponent = g.exponent - 1;
  *out++ = exponent < 0 ? '-' : '+';
  return std::to_chars(out, out + 8, exponent < 0 ? -exponent : exponent).ptr;
}

// The fixed patterns ("####.###" to "0.00####"): the integer digits (at least minInt), the point and
// up to maxFrac decimals without trailing zeros beyond minFrac.
char* Fixed(char* out, Digits15 g, int minInt, int minFrac, int maxFrac) {
  RoundTo(g, g.exponent + maxFrac);
  char frac[24];
  int n = 0;
  if (g.exponent > 0) {
    for (int i = 0; i < g.exponent; ++i) *out++ = g.d[i];
    for (; n < maxFrac; ++n) frac[n] = g.d[g.exponent + n];
  } else {
    if (minInt > 0) *out++ = '0';
    for (int i = 0; i < -g.exponent && n < maxFrac; ++i) frac[n++] = '0';
    for (int i = 0; n < maxFrac; ++i) frac[n++] = g.d[i];
  }
  while (n > minFrac && frac[n - 1] == '0') --n;
  *out++ = '.';
  std::memcpy(out, frac, static_cast<size_t>(n));
  return out + n;
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

enum class Want { Files, FilesAndFolders };

bool Matches(const fs::directory_entry& entry, Want want) {
  std::error_code ec;
  if (entry.is_directory(ec)) return want == Want::FilesAndFolders;
  return !ec;
}

// A directory search for path: a plain name, or a pattern in its last component.
bool Search(std::string_view rawPath, Want want) {
  try {
    const std::string path = NativePath(Trim(rawPath));
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path p(path);
    const std::string name = p.filename().string();
    if (!HasWildcards(name)) {
      const fs::file_status status = fs::status(p, ec);
      if (ec || !fs::exists(status)) return false;
      return want == Want::FilesAndFolders || !fs::is_directory(status);
    }
    fs::path folder = p.parent_path();
    if (folder.empty()) folder = ".";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (fnmatch(name.c_str(), it->path().filename().c_str(), 0) == 0 && Matches(*it, want)) return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

// 10^k for |k| <= 300, each the double nearest it.
struct Powers10 {
  double p[601];
  Powers10() {
    for (int k = -300; k <= 300; ++k) {
      char text[8];
      const auto end = std::to_chars(text, text + sizeof text, k).ptr;
      std::string literal = "1e" + std::string(text, end);
      std::from_chars(literal.data(), literal.data() + literal.size(), p[k + 300]);
    }
  }
  double operator()(int k) const { return p[k + 300]; }
};

// The kept digits of a magnitude without its 15-digit text, where that is certain: a is scaled to
// y = a·10^(keep − exponent), keep digits before the point, within about 1e-16·y (one rounding of the
// product, one of the power), and the rounding to 15 digits moves it by at most 0.5·10^(keep − 15).
// Where y lies within 1e-6 of a half (the two roundings could decide otherwise), or near a power of ten
// (the exponent of the 15 digits could be the next one), false, and the 15 digits decide.
bool QuickDigits(double a, int keep, int exponent, Digits15& g) {
  static const Powers10 pow10;
  const int scale = keep - exponent;
  if (scale < -300 || scale > 300) return false;
  const double y = a * pow10(scale);
  const double low = pow10(keep - 1), high = pow10(keep);
  if (!(y > low * (1 + 1e-12) && y < high * (1 - 1e-12))) return false;
  const double whole = std::floor(y), fraction = y - whole;
  if (std::fabs(fraction - 0.5) < 1e-6) return false;
  auto kept = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  g.exponent = exponent;
  if (static_cast<double>(kept) >= high) {  // rounded up into the next power: 1 and zeros
    kept /= 10;
    ++g.exponent;
  }
  std::memset(g.d, '0', sizeof g.d);
  for (int i = keep - 1; i >= 0; --i, kept /= 10) g.d[i] = static_cast<char>('0' + kept % 10);
  return true;
}

// The fixed pattern of a at keep = exponent + maxFrac digits from its scaled value, where that is certain (as
// QuickDigits): D = a·10^maxFrac rounded is the value in units of the last decimal, its integer part and
// maxFrac decimals without the trailing zeros beyond minFrac, as Fixed writes the digits of D.
bool QuickFixed(char*& out, double a, int keep, int minInt, int minFrac, int maxFrac) {
  static const Powers10 pow10;
  static constexpr uint64_t kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const double y = a * pow10(maxFrac);
  const double low = pow10(keep - 1), high = pow10(keep);
  if (!(y > low * (1 + 1e-12) && y < high * (1 - 1e-12))) return false;
  const double whole = std::floor(y), fraction = y - whole;
  if (std::fabs(fraction - 0.5) < 1e-6) return false;
  const uint64_t units = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  const uint64_t integer = units / kUnits[maxFrac];
  uint64_t decimals = units % kUnits[maxFrac];
  if (integer > 0) out = std::to_chars(out, out + 20, integer).ptr;
  else if (minInt > 0) *out++ = '0';
  int n = maxFrac;
  while (n > minFrac && decimals % 10 == 0) {
    decimals /= 10;
    --n;
  }
  *out++ = '.';
  for (int i = n - 1; i >= 0; --i, decimals /= 10) out[i] = static_cast<char>('0' + decimals % 10);
  out += n;
  return true;
}

// The magnitude form of a normal magnitude from QuickFixed or QuickDigits; false where the 15 digits must
// decide.
bool QuickByMagnitude(char*& out, double a) {
  if (!(a >= 1e-290 && a < 1e290)) return false;
  // A whole number is a whole double or lies within 1e-14·a of one; a double that is neither but lies
  // near one is left to the 15 digits.
  if (a < 1e15) {
    const double nearest = std::nearbyint(a);
    if (a == nearest && a < 100000) {
      out = std::to_chars(out, out + 8, static_cast<uint32_t>(a)).ptr;
      return true;
    }
    if (nearest >= 1 && std::fabs(a - nearest) <= a * 1e-12) return false;
  }
  // The fixed ranges, each with its exponent: 10^(exponent-1) <= a < 10^exponent.
  if (a >= 1000 && a < 10000) return QuickFixed(out, a, 4 + 3, 0, 0, 3);
  if (a >= 100 && a < 1000) return QuickFixed(out, a, 3 + 3, 0, 0, 3);
  if (a >= 10 && a < 100) return QuickFixed(out, a, 2 + 4, 0, 0, 4);
  if (a >= 1 && a < 10) return QuickFixed(out, a, 1 + 4, 0, 0, 4);
  if (a >= 0.1 && a < 1) return QuickFixed(out, a, 0 + 5, 1, 0, 5);
  if (a >= 0.01 && a < 0.1) return QuickFixed(out, a, -1 + 5, 1, 1, 5);
  if (a >= 0.001 && a < 0.01) return QuickFixed(out, a, -2 + 6, 1, 2, 6);
  // Its exponent by the logarithm; QuickDigits refuses it where that may be off by one (near a power of ten).
  const int exponent = static_cast<int>(std::floor(std::log10(a))) + 1;
  Digits15 g;
  if (!QuickDigits(a, 5, exponent, g)) return false;
  out = Scientific(out, g);
  return true;
}

}  // namespace

char* ByMagnitudeChars(char* out, double value) {
  const auto put = [&](const char* text) {
    while (*text) *out++ = *text++;
    return out;
  };
  if (std::isnan(value)) return put("NaN");
  if (std::isinf(value)) return put(value < 0 ? "-Inf" : "Inf");
  const double a = std::fabs(value);
  if (a == 0) return put("0");
  if (value < 0) *out++ = '-';
  if (QuickByMagnitude(out, a)) return out;
  const Digits15 g = DigitsOf(a);
  // A whole number to 15 digits: as it is below 1E+05, else in exponent form.
  bool whole = g.exponent >= 1 && g.exponent <= 15;
  for (int i = g.exponent; whole && i < 15; ++i) whole = g.d[i] == '0';
  if (whole) {
    if (a >= 100000) return Scientific(out, g);
    std::memcpy(out, g.d, static_cast<size_t>(g.exponent));
    return out + g.exponent;
  }
  if (a >= 1000 && a < 10000) return Fixed(out, g, 0, 0, 3);
  if (a >= 100 && a < 1000) return Fixed(out, g, 0, 0, 3);
  if (a >= 10 && a < 100) return Fixed(out, g, 0, 0, 4);
  if (a >= 1 && a < 10) return Fixed(out, g, 0, 0, 4);
  if (a >= 0.1 && a < 1) return Fixed(out, g, 1, 0, 5);
  if (a >= 0.01 && a < 0.1) return Fixed(out, g, 1, 1, 5);
  if (a >= 0.001 && a < 0.01) return Fixed(out, g, 1, 2, 6);
  return Scientific(out, g);
}

std::string FormatByMagnitude(double value) {
  char text[kByMagnitudeChars];
  return std::string(text, ByMagnitudeChars(text, value));
}

std::string FormatByMagnitude(std::string_view value) {
  std::string trimmed = Trim(value);
  if (!IsNumeric(trimmed)) return trimmed;
  // A number beyond the double range stays as given: its reader names it.
  try {
    return FormatByMagnitude(Val(trimmed));
  } catch (const RuntimeError&) {
    return trimmed;
  }
}

std::string TextAfter(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::string();
  return Trim(text.substr(at + separator.size()));
}

std::string FileNameOfPath(std::string_view path) {
  const std::string trimmed = Trim(path);
  std::size_t start = trimmed.size();
  // The last character is always taken, then more until the one left at the end is a separator.
  while (start > 0) {
    --start;
    if (start > 0) {
      const char before = trimmed[start - 1];
      if (before == '/' || before == '\\' || before == ':') break;
    }
  }
  return Trim(std::string_view(trimmed).substr(start));
}

std::string ReplaceFirst(std::string_view search, std::string_view replacement, std::string_view text) {
  const std::size_t at = text.find(search);
  if (at == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, at));
  result += replacement;
  result += text.substr(at + search.size());
  return result;
}

std::string MonteCarloBaseValue(std::string_view text) {
  if (InStr(text, "M") == 0) return std::string(text);
  const long long bar = InStr(text, "|");
  const long long colon = InStr(text, ":");
  const long long length = colon - bar - 1;
  if (length < 0) throw RuntimeError(ErrInvalidArgument);
  return Mid(text, bar + 1, length);
}

std::string MonteCarloMarker(int blanksBefore, int blanksAfter, std::string_view mean, int variable) {
  return std::string(static_cast<size_t>(blanksBefore), ' ') + "Monte Carlo" +
         std::string(static_cast<size_t>(blanksAfter), ' ') + "|" + Trim(mean) + ":" + Str(variable);
}

long long MarkerVariable(std::string_view text) {
  const size_t colon = text.find(':');
  return RoundHalfEven(colon == std::string_view::npos ? 0.0 : Val(text.substr(colon + 1)));
}

std::string DataFileLine(std::string_view dataFilePath) {
  const std::string path = Trim(dataFilePath);
  return "Data File Name: " + (path.empty() ? std::string("Input Data Not Saved") : path);
}

std::string PlotFilePath(std::string_view folder, std::string_view fileName, FolderEnd end) {
  const std::string trimmed = Trim(folder);
  const std::string_view tested = end == FolderEnd::AsGiven ? folder : std::string_view(trimmed);
  const bool separator = !tested.empty() && (tested.back() == '/' || tested.back() == '\\');
  return trimmed + (separator ? "" : "/") + std::string(fileName);
}

std::string NativePath(std::string_view path) {
  std::string native(path);
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

bool FileExists(std::string_view path) { return Search(path, Want::Files); }

bool DirectoryExists(std::string_view path) { return Search(path, Want::FilesAndFolders); }

bool IsExistingFile(std::string_view path) {
  const std::string native = NativePath(Trim(path));
  if (native.empty()) return false;
  std::error_code ec;
  const fs::file_status status = fs::status(native, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool HasWildcardName(std::string_view path) {
  return HasWildcards(fs::path(NativePath(Trim(path))).filename().string());
}

}  // namespace frame
