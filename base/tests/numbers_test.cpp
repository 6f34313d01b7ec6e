#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

// The three programs' strict readers (one trimmed the text first) gave these results.
TEST(StrictNumber, WholeNumbersOnly) {
  struct Case {
    const char* text;
    double value;  // unless error
    int error;
  } cases[] = {
      {" 12 ", 12, 0},   {"-3.5e2", -350, 0}, {"1D2", 100, 0},     {"  +.5E+1  ", 5, 0}, {"1e-400", 0, 0},
      {"\t5", 0, 13},    {"5\t", 0, 13},      {"1 2", 0, 13},      {"&H10", 0, 13},      {"", 0, 13},
      {" ", 0, 13},      {".", 0, 13},        {"12abc", 0, 13},    {"1,5", 0, 13},       {"1e400", 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.error) {
      try {
        StrictNumber(c.text);
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), c.error);
      }
    } else {
      EXPECT_DOUBLE_EQ(StrictNumber(c.text), c.value);
    }
  }
}

// The quick reader of stored values gives the C library's conversion of the same text to the bit, over
// the texts the writers give (fifteen digits, a point first, an exponent of every size, D for E), and
// leaves every text that is not a plain number, or is beyond the range, to StrictNumber.
TEST(PlainNumber, ReadsWhatStrtodReadsAndLeavesTheRest) {
  std::mt19937_64 random(57);
  std::uniform_int_distribution<int> digitCount(1, 17), digit(0, 9), exponent(-330, 330), pointAt(0, 18), form(0, 7);
  for (int i = 0; i < 200000; ++i) {
    std::string text = form(random) == 0 ? "-" : form(random) == 1 ? "+" : "";
    const int n = digitCount(random), point = pointAt(random);
    for (int d = 0; d < n; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    const int f = form(random);
    if (f >= 5) text += (f == 7 ? "D" : "E") + std::to_string(exponent(random));
    std::string c = text;
    for (char& ch : c)
      if (ch == 'D') ch = 'E';
    errno = 0;
    const double expected = std::strtod(c.c_str(), nullptr);
    const bool beyond = errno == ERANGE;
    double value = 0;
    if (!PlainNumber(text, value)) {
      EXPECT_TRUE(beyond) << text;
      continue;
    }
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text << " " << value << " " << expected;
  }
  // Where a whole number and a power of ten are exact doubles and just beyond: 2^53 and above, 10^22 and
  // 10^23, 19 and 20 digits, zeros before the first digit that is not one, and the sign of zero.
  for (const char* text :
       {"9007199254740992", "9007199254740993", "9007199254740995", "-9007199254740993E-5", "900719925474099.3E+7",
        "1E22", "1E23", "1E-22", "1E-23", "4.5E+22", "4.5E-23", ".123456789012345E-7", "1234567890123456789",
        "12345678901234567891", "1234567890123456789.1E-20", "00000000000000000000000000001.5",
        ".00000000000000000000001", "0.000000000000000000000123", "1.7976931348623157E308", "4.9E-324", "-0",
        "-0.0E-400", "0E+999999999999", "1D-5", "+.5d22", "2.2250738585072011E-308"}) {
    std::string c = text;
    for (char& ch : c)
      if (ch == 'D' || ch == 'd') ch = 'E';
    const double expected = std::strtod(c.c_str(), nullptr);
    double value = 1;
    ASSERT_TRUE(PlainNumber(text, value)) << text;
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text << " " << value << " " << expected;
  }
  // A number read where it starts ends at the first character its grammar does not take, and no character
  // at or after the end given counts: digits beyond it stay unread.
  const std::string row = "123456789.0123456,-7.25E-3x 99999999999";
  for (size_t n : {3u, 9u, 12u, 17u}) {
    double part = 0;
    EXPECT_EQ(PlainNumberAt(row.data(), row.data() + n, part), row.data() + n) << n;
    EXPECT_EQ(part, std::strtod(row.substr(0, n).c_str(), nullptr)) << n;
  }
  double at = 0;
  EXPECT_EQ(PlainNumberAt(row.data() + 18, row.data() + row.size(), at), row.data() + 26);
  EXPECT_EQ(at, -7.25E-3);
  EXPECT_EQ(PlainNumberAt(row.data() + 17, row.data() + row.size(), at), nullptr);
  double value;
  for (const char* text : {"", " 1", "1 ", "1,", ".", "-", "+", "1e", "1e+", "1.2.3", "&H10", "1x", "--1", "1e5.5",
                           "1e400", "\t1"})
    EXPECT_FALSE(PlainNumber(text, value)) << text;
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// The seven-digit forms (SinglePrintForm, the indoor and the Gaussian SingleText all read
// "%.7g" back) and the shortest round trip print these apart or alike.
TEST(SingleText, SevenDigitsAndShortestRoundTrip) {
  struct Case {
    float value;
    const char* sevenDigits;  // SingleText
    const char* shortest;     // SingleStr
  } cases[] = {
      {0.1f, " .1", " .1"},          {1e7f, " 10000000", " 1E+07"}, {-2.5e8f, "-250000000", "-2.5E+08"},
      {1.0000001f, " 1", " 1.0000001"}, {16777216.0f, " 16777220", " 1.6777216E+07"},
      {1e-5f, " 1E-05", " 1E-05"}, {0.0f, " 0", " 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SingleText(c.value), c.sevenDigits) << c.value;
    EXPECT_EQ(SingleStr(c.value), c.shortest) << c.value;
    EXPECT_EQ(SinglePrintForm(c.value), std::string(c.sevenDigits) + " ") << c.value;
  }
  EXPECT_DOUBLE_EQ(SevenDigitValue(0.1f), 0.1);
  EXPECT_DOUBLE_EQ(SevenDigitValue(16777216.0f), 16777220.0);
}

}  // namespace
}  // namespace frame
