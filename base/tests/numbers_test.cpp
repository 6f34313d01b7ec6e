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

}  // namespace
}  // namespace frame
