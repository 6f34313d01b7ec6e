// The number texts every written file uses, against a stored table: the magnitude format of a
// double and of a text, Str, the print forms and the Single forms, over values of every magnitude,
// the edges of each pattern and the values whose rounding carries into the next one.
// ORVANE_WRITE_GOLDENS=1 writes the stored table instead (from a known good build).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/basic.h"
#include "base/numbers.h"
#include "base/runtime_error.h"
#include "base/testing/golden_file.h"
#include "base/text_utilities.h"
#include "base/textfile.h"

namespace frame {
namespace {

std::vector<double> Values() {
  std::vector<double> v = {0,
                           -0.0,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           999999999999999,
                           1e15,
                           1e15 + 2,
                           123456789012345678.0,
                           0.5,
                           2.5,
                           0.125,
                           1234.5625,
                           0.0625,
                           0.03125};
  // Every boundary of a pattern, a step either side of it, and the values just below it that round up.
  for (double edge : {1e-300, 1e-20, 1e-5, 1e-4, 0.001, 0.01, 0.1, 1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1e6, 1e7,
                      1e14}) {
    for (double x : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e308), edge * (1 - 5e-6), edge * (1 - 4e-6),
                     edge * (1 - 5e-7), edge * (1 - 5e-8), edge * (1 - 5e-15), edge * (1 + 5e-6), edge * 1.00005,
                     edge * 0.99995, edge * 0.999995, edge * 0.9999995}) {
      v.push_back(x);
      v.push_back(-x);
    }
  }
  // Decimal halves at each kept digit of each pattern.
  for (double base : {0.001, 0.01, 0.1, 1.0, 10.0, 100.0, 1000.0})
    for (double tail : {0.00005, 0.000005, 0.0000005, 0.00000005, 0.5e-8, 0.00015, 0.00025, 0.00035, 0.00045})
      for (int m : {1, 2, 3, 4, 5, 9}) v.push_back(base * (m + tail * 10));
  // Whole numbers around 1E+05 and 1E+15.
  for (int i = -3; i <= 3; ++i) v.push_back(100000.0 + i);
  for (int i = 0; i <= 25; ++i) v.push_back(i);
  for (double i : {99990.0, 99999.0, 100001.0, 654321.0, 1e10, 12345678901234.0, 1e16, 1e20, 1e100})
    for (double sign : {1.0, -1.0}) v.push_back(sign * i);
  // Random values over the whole range, and short decimals of every magnitude.
  std::mt19937_64 random(20261229);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-40, 25);
  std::uniform_int_distribution<int> digits(1, 99999);
  for (int i = 0; i < 2500; ++i) {
    const double sign = i % 3 == 0 ? -1 : 1;
    v.push_back(sign * mantissa(random) * std::pow(10.0, exponent(random)));
    v.push_back(sign * digits(random) * std::pow(10.0, exponent(random) / 4));
  }
  std::uniform_int_distribution<uint64_t> bits;
  for (int i = 0; i < 300; ++i) {
    const uint64_t b = bits(random);
    double x;
    std::memcpy(&x, &b, sizeof x);
    v.push_back(x);
  }
  return v;
}

template <typename F>
std::string Or(F f) {
  try {
    return f();
  } catch (const RuntimeError& e) {
    return "error " + std::to_string(e.number());
  }
}

std::string Table() {
  std::string table;
  for (double x : Values()) {
    char key[64];
    std::snprintf(key, sizeof key, "%a", x);
    const float single = std::isfinite(x) && std::fabs(x) < 3e38 ? static_cast<float>(x) : static_cast<float>(x > 0 ? 1e30 : -1e30);
    table += std::string(key) + "|" + FormatByMagnitude(x) + "|" + Or([&] { return FormatByMagnitude(ShortestText(x)); }) +
             "|" + Str(x) + "|" + PrintForm(x) + "|" + Or([&] { return SingleStr(single); }) + "|" +
             SinglePrintForm(single) + "|" + SingleText(single) + "\n";
  }
  return table;
}

TEST(NumberGoldens, TextsOfEveryMagnitude) {
  const std::string path = std::string(ORVANE_TEST_DATA) + "/tests/fixtures/number_texts.txt";
  const std::string table = Table();
  if (testing::WritingGoldens()) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileAtomically(path, table);
    return;
  }
  std::istringstream expected(ReadFileBytes(path)), written(table);
  std::string want, got;
  int line = 0;
  while (std::getline(expected, want)) {
    ++line;
    ASSERT_TRUE(std::getline(written, got)) << "table ends at line " << line;
    EXPECT_EQ(got, want) << "line " << line;
  }
  EXPECT_FALSE(std::getline(written, got)) << "table goes on after line " << line;
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// The magnitude form against the general pattern engine (Format) over random values of every
// magnitude and random bit patterns: the pattern of each magnitude, whole numbers in General Number
// below 1E+05.
TEST(NumberGoldens, MagnitudeFormIsTheGeneralPatternOfEachMagnitude) {
  const auto pattern = [](double a) -> const char* {
    const std::string shortest = ShortestText(a);
    if (shortest.find_first_of("E.") == std::string::npos) return a < 100000 ? "General Number" : "#.####e+###";
    if (a >= 1000 && a < 10000) return "####.###";
    if (a >= 100 && a < 1000) return "###.###";
    if (a >= 10 && a < 100) return "##.####";
    if (a >= 1 && a < 10) return "#.####";
    if (a >= 0.1 && a < 1) return "0.#####";
    if (a >= 0.01 && a < 0.1) return "0.0####";
    if (a >= 0.001 && a < 0.01) return "0.00####";
    return "#.####e+###";
  };
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-8, 8), decimals(0, 7), sign(0, 1), digits(0, 89999);
  std::uniform_int_distribution<uint64_t> bits;
  for (int i = 0; i < 400000; ++i) {
    double x;
    if (i % 4 == 0) {
      const uint64_t b = bits(random);
      std::memcpy(&x, &b, sizeof x);
      if (!std::isfinite(x)) continue;
    } else if (i % 4 == 1) {
      // A short decimal: the rounding halves of every kept digit.
      const double scale = std::pow(10.0, decimals(random));
      x = std::round(mantissa(random) * std::pow(10.0, exponent(random)) * scale) / scale;
    } else if (i % 4 == 2) {
      // Five digits, then 4999999999 or 9999999999 and two more: where the rounding to 15 digits
      // decides the kept digits.
      const std::string text = std::to_string(digits(random) + 10000) + (i % 8 == 2 ? "4999999999" : "9999999999") +
                               std::to_string(digits(random) % 90 + 10) + "e" + std::to_string(exponent(random) - 16);
      x = std::strtod(text.c_str(), nullptr);
    } else {
      x = mantissa(random) * std::pow(10.0, exponent(random));
    }
    if (sign(random)) x = -x;
    ASSERT_EQ(FormatByMagnitude(x), Format(x, pattern(std::fabs(x)))) << std::hexfloat << x;
  }
}

}  // namespace
}  // namespace frame
