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

// 10^k for |k| <= 300, each the double nearest it (as the compiler reads the literal).
constexpr double kPowersOfTen[601] = {
    1e-300, 1e-299, 1e-298, 1e-297, 1e-296, 1e-295, 1e-294, 1e-293, 1e-292, 1e-291, 1e-290, 1e-289, 1e-288,
    1e-287, 1e-286, 1e-285, 1e-284, 1e-283, 1e-282, 1e-281, 1e-280, 1e-279, 1e-278, 1e-277, 1e-276, 1e-275,
    1e-274, 1e-273, 1e-272, 1e-271, 1e-270, 1e-269, 1e-268, 1e-267, 1e-266, 1e-265, 1e-264, 1e-263, 1e-262,
    1e-261, 1e-260, 1e-259, 1e-258, 1e-257, 1e-256, 1e-255, 1e-254, 1e-253, 1e-252, 1e-251, 1e-250, 1e-249,
    1e-248, 1e-247, 1e-246, 1e-245, 1e-244, 1e-243, 1e-242, 1e-241, 1e-240, 1e-239, 1e-238, 1e-237, 1e-236,
    1e-235, 1e-234, 1e-233, 1e-232, 1e-231, 1e-230, 1e-229, 1e-228, 1e-227, 1e-226, 1e-225, 1e-224, 1e-223,
    1e-222, 1e-221, 1e-220, 1e-219, 1e-218, 1e-217, 1e-216, 1e-215, 1e-214, 1e-213, 1e-212, 1e-211, 1e-210,
    1e-209, 1e-208, 1e-207, 1e-206, 1e-205, 1e-204, 1e-203, 1e-202, 1e-201, 1e-200, 1e-199, 1e-198, 1e-197,
    1e-196, 1e-195, 1e-194, 1e-193, 1e-192, 1e-191, 1e-190, 1e-189, 1e-188, 1e-187, 1e-186, 1e-185, 1e-184,
    1e-183, 1e-182, 1e-181, 1e-180, 1e-179, 1e-178, 1e-177, 1e-176, 1e-175, 1e-174, 1e-173, 1e-172, 1e-171,
    1e-170, 1e-169, 1e-168, 1e-167, 1e-166, 1e-165, 1e-164, 1e-163, 1e-162, 1e-161, 1e-160, 1e-159, 1e-158,
    1e-157, 1e-156, 1e-155, 1e-154, 1e-153, 1e-152, 1e-151, 1e-150, 1e-149, 1e-148, 1e-147, 1e-146, 1e-145,
    1e-144, 1e-143, 1e-142, 1e-141, 1e-140, 1e-139, 1e-138, 1e-137, 1e-136, 1e-135, 1e-134, 1e-133, 1e-132,
    1e-131, 1e-130, 1e-129, 1e-128, 1e-127, 1e-126, 1e-125, 1e-124, 1e-123, 1e-122, 1e-121, 1e-120, 1e-119,
    1e-118, 1e-117, 1e-116, 1e-115, 1e-114, 1e-113, 1e-112, 1e-111, 1e-110, 1e-109, 1e-108, 1e-107, 1e-106,
    1e-105, 1e-104, 1e-103, 1e-102, 1e-101, 1e-100, 1e-99, 1e-98, 1e-97, 1e-96, 1e-95, 1e-94, 1e-93, 1e-92,
    1e-91, 1e-90, 1e-89, 1e-88, 1e-87, 1e-86, 1e-85, 1e-84, 1e-83, 1e-82, 1e-81, 1e-80, 1e-79, 1e-78, 1e-77,
    1e-76, 1e-75, 1e-74, 1e-73, 1e-72, 1e-71, 1e-70, 1e-69, 1e-68, 1e-67, 1e-66, 1e-65, 1e-64, 1e-63, 1e-62,
    1e-61, 1e-60, 1e-59, 1e-58, 1e-57, 1e-56, 1e-55, 1e-54, 1e-53, 1e-52, 1e-51, 1e-50, 1e-49, 1e-48, 1e-47,
    1e-46, 1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32,
    1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17,
    1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
    1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
    1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37,
    1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54, 1e55,
    1e56, 1e57, 1e58, 1e59, 1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69, 1e70, 1e71, 1e72, 1e73,
    1e74, 1e75, 1e76, 1e77, 1e78, 1e79, 1e80, 1e81, 1e82, 1e83, 1e84, 1e85, 1e86, 1e87, 1e88, 1e89, 1e90, 1e91,
    1e92, 1e93, 1e94, 1e95, 1e96, 1e97, 1e98, 1e99, 1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107,
    1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119, 1e120, 1e121, 1e122,
    1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129, 1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137,
    1e138, 1e139, 1e140, 1e141, 1e142, 1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152,
    1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167,
    1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179, 1e180, 1e181, 1e182,
    1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191, 1e192, 1e193, 1e194, 1e195, 1e196, 1e197,
    1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209, 1e210, 1e211, 1e212,
    1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227,
    1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239, 1e240, 1e241, 1e242,
    1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255, 1e256, 1e257,
    1e258, 1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271, 1e272,
    1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287,
    1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299, 1e300};
inline double Power10(int k) { return kPowersOfTen[k + 300]; }

// "00" to "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The kept digits of a magnitude without its 15-digit text, where that is certain: a is scaled to
// y = a·10^(keep − exponent), keep digits before the point, within about 1e-16·y (one rounding of the
// product, one of the power), and the rounding to 15 digits moves it by at most 0.5·10^(keep − 15).
// Where y lies within 1e-6 of a half (the two roundings could decide otherwise), or near a power of ten
// (the exponent of the 15 digits could be the next one), false, and the 15 digits decide.
bool QuickDigits(double a, int keep, int exponent, Digits15& g) {
  const int scale = keep - exponent;
  if (scale < -300 || scale > 300) return false;
  const double y = a * Power10(scale);
  const double low = Power10(keep - 1), high = Power10(keep);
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
  static constexpr uint64_t kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const double y = a * Power10(maxFrac);
  const double low = Power10(keep - 1), high = Power10(keep);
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
  int i = n;
  for (; i >= 2; i -= 2, decimals /= 100) std::memcpy(out + i - 2, kDigitPairs + 2 * (decimals % 100), 2);
  if (i == 1) out[0] = static_cast<char>('0' + decimals);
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
