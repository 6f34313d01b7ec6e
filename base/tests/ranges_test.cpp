// One range reader, three forms: the same texts read as Minimum:Maximum:Interval[:Constant]
// (ParseRange), as a lenient and as a strict Initial:Step:Final (ParseStepRange). The table holds
// the results each form gave before the forms shared a reader.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "base/ranges.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

constexpr int kNone = -1;  // strict form: no range (the colons are not two)

struct Triple {
  double a = 0, b = 0, c = 0;
};

struct FormsCase {
  const char* text;
  int error;     // ParseRange's error, 0 for none
  int count;     // ParseRange's count
  double minimum, maximum, interval, constant;
  Triple lenient;  // Initial, Step, Final
  int strictError;  // 0, kNone or 13
  Triple strict;
};

TEST(RangeForms, EachFormReadsTheSameTextsAsBefore) {
  const FormsCase cases[] = {
      {"0:100:10", 0, 11, 0, 100, 10, 100, {0, 100, 10}, 0, {0, 100, 10}},
      {"0:100:10:25", 0, 11, 0, 100, 10, 25, {0, 100, 10}, kNone, {}},
      {"50", 0, 1, 50, 50, 0, 50, {50, 0, 0}, kNone, {}},
      {"", 0, 1, 0, 0, 0, 0, {0, 0, 0}, kNone, {}},
      {"0:10", ErrInvalidArgument, 0, 0, 0, 0, 0, {0, 10, 0}, kNone, {}},
      {"0: 5", ErrInvalidArgument, 0, 0, 0, 0, 0, {0, 5, 0}, kNone, {}},
      {"10:5:100", 0, 1, 10, 5, 100, 5, {10, 5, 100}, 0, {10, 5, 100}},
      {"10:0:1", 0, -9, 10, 0, 1, 0, {10, 0, 1}, 0, {10, 0, 1}},
      {" 0 : 10 : 2 ", 0, 6, 0, 10, 2, 10, {0, 10, 2}, 0, {0, 10, 2}},
      {"1e3:2 5e2:1D2", 0, 16, 1000, 2500, 100, 2500, {1000, 2500, 100}, ErrTypeMismatch, {}},
      {"abc:10:5", 0, 3, 0, 10, 5, 10, {0, 10, 5}, ErrTypeMismatch, {}},
      {"1:2:x3", 0, 1, 1, 2, 0, 2, {1, 2, 0}, ErrTypeMismatch, {}},
      {"1::2", 0, 0, 1, 0, 2, 0, {1, 0, 2}, ErrTypeMismatch, {}},
      {"::", 0, 1, 0, 0, 0, 0, {0, 0, 0}, ErrTypeMismatch, {}},
      {"1:2:3:", 0, 1, 1, 2, 3, 0, {1, 2, 3}, kNone, {}},
      {"1:2:3:4:5", 0, 1, 1, 2, 3, 4, {1, 2, 3}, kNone, {}},
      {"1:2:3:4:1e999", 0, 1, 1, 2, 3, 4, {1, 2, 3}, kNone, {}},  // a fifth part is never read
      {"0:.1:.3", 0, 1, 0, 0.1, 0.3, 0.1, {0, 0.1, 0.3}, 0, {0, 0.1, 0.3}},
      {"0:32767:1", ErrOverflow, 0, 0, 0, 0, 0, {0, 32767, 1}, 0, {0, 32767, 1}},
  };
  for (const FormsCase& c : cases) {
    SCOPED_TRACE(c.text);
    double mn = -1, mx = -1, iv = -1, k = -1;
    if (c.error) {
      try {
        ParseRange(c.text, mn, mx, iv, k);
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), c.error);
      }
    } else {
      EXPECT_EQ(ParseRange(c.text, mn, mx, iv, k), c.count);
      EXPECT_DOUBLE_EQ(mn, c.minimum);
      EXPECT_DOUBLE_EQ(mx, c.maximum);
      EXPECT_DOUBLE_EQ(iv, c.interval);
      EXPECT_DOUBLE_EQ(k, c.constant);
    }
    const std::optional<StepRange> lenient = ParseStepRange(c.text, RangeNumbers::Lenient);
    ASSERT_TRUE(lenient.has_value());
    EXPECT_DOUBLE_EQ(lenient->Initial, c.lenient.a);
    EXPECT_DOUBLE_EQ(lenient->Step, c.lenient.b);
    EXPECT_DOUBLE_EQ(lenient->Final, c.lenient.c);
    EXPECT_EQ(IsStepRange(c.text), c.strictError != kNone);
    if (c.strictError == ErrTypeMismatch) {
      EXPECT_THROW(ParseStepRange(c.text, RangeNumbers::Strict), RuntimeError);
    } else {
      const std::optional<StepRange> strict = ParseStepRange(c.text, RangeNumbers::Strict);
      ASSERT_EQ(strict.has_value(), c.strictError == 0);
      if (strict) {
        EXPECT_DOUBLE_EQ(strict->Initial, c.strict.a);
        EXPECT_DOUBLE_EQ(strict->Step, c.strict.b);
        EXPECT_DOUBLE_EQ(strict->Final, c.strict.c);
      }
    }
  }
}

TEST(RangeForms, OneColonLeavesTheMinimumAndAPartTooLargeOverflows) {
  double mn = -1, mx = -1, iv = -1, k = -1;
  EXPECT_THROW(ParseRange("4:1e999", mn, mx, iv, k), RuntimeError);  // error 5 before the maximum is read
  EXPECT_DOUBLE_EQ(mn, 4);
  EXPECT_DOUBLE_EQ(mx, -1);
  EXPECT_THROW(ParseStepRange("1:1e999", RangeNumbers::Lenient), RuntimeError);
}

TEST(RangeForms, StepCountsFloorWithAnAllowanceAndOverflowBeyond32Bits) {
  EXPECT_EQ((StepRange{0, 0.1, 0.3}.Count()), 4);
  EXPECT_EQ((StepRange{10, 5, 100}.Count()), 19);
  EXPECT_EQ((StepRange{10, 5, 12}.Count()), 1);
  EXPECT_EQ((StepRange{5, 0, 1}.Count()), 1);
  EXPECT_EQ((StepRange{10, 5, 0}.Count()), -1);
  EXPECT_THROW((StepRange{0, 1e-300, 1}.Count()), RuntimeError);
}

TEST(RangeParts, OneMoreThanTheColonsAndUntrimmed) {
  EXPECT_EQ(RangeParts(""), (std::vector<std::string>{""}));
  EXPECT_EQ(RangeParts(" 1 : 2:"), (std::vector<std::string>{" 1 ", " 2", ""}));
  EXPECT_EQ(RangeColons("a:b:c:d"), 3u);
  const RangeReading r = ReadRange("1:2:3:4", RangeOrder::InitialStepFinal, RangeNumbers::Lenient);
  EXPECT_EQ(r.parts, 4u);
  EXPECT_DOUBLE_EQ(r.minimum, 1);
  EXPECT_DOUBLE_EQ(r.interval, 2);
  EXPECT_DOUBLE_EQ(r.maximum, 3);
  EXPECT_DOUBLE_EQ(r.constant, 0);  // not a part of Initial:Step:Final
}

TEST(RangeMessage, ZeroIntervalIsAnOptionAndTheGridIsBounded) {
  EXPECT_FALSE(RangeMessage("0:10:0", "X", ZeroInterval::OnePoint));
  const std::optional<std::string> zero = RangeMessage("0:10:0", "X", ZeroInterval::Refused);
  ASSERT_TRUE(zero);
  EXPECT_EQ(*zero,
            "The input data given for X = 0:10:0 is not a proper range: the interval is zero.\r\r"
            "Please use a number or one of the following two formats: \r"
            "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant,\r"
            "with Maximum not less than Minimum, a positive Interval and at most 32767 points.");
  EXPECT_TRUE(RangeMessage("0:10", "X", ZeroInterval::OnePoint));
  EXPECT_TRUE(RangeMessage("0:a:1", "X", ZeroInterval::OnePoint));
  EXPECT_TRUE(RangeMessage("10:0:1", "X", ZeroInterval::OnePoint));
  EXPECT_FALSE(RangeMessage(" 5 ", "X", ZeroInterval::Refused));
  EXPECT_FALSE(GridMessage("0:1999:1", "X", "0:1999:1", "Y"));
  const std::optional<std::string> grid = GridMessage("0:2000:1", "X ", "0:2000:1", "Y");
  ASSERT_TRUE(grid);
  EXPECT_EQ(*grid,
            "The ranges X = 0:2000:1 and Y = 0:2000:1 give 4004001 points together.\r\r"
            "Please choose larger intervals: at most 4000000 points can be computed at once.");
}

}  // namespace
}  // namespace frame
