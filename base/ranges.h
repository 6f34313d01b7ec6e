// Range texts: a single value ("50"), "Minimum:Maximum:Interval[:Constant]" (groundwater and
// surface programs) and "Initial:Step:Final" (the soil models). One splitter and one reader serve
// every form; the forms differ in the order of the parts, in how strictly a part is read and in how
// the point count is taken, each an explicit parameter or function below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace frame {

// The parts of a range text between its colons, untrimmed: one more than the text has colons.
std::vector<std::string> RangeParts(const std::string& text);
size_t RangeColons(const std::string& text);

// Which part holds what: Minimum:Maximum:Interval[:Constant] or Initial:Step:Final.
enum class RangeOrder { MinimumMaximumInterval, InitialStepFinal };
// Lenient: each part by Val (its leading number, 0 for none). Strict: each part by StrictNumber
// (RuntimeError(13) for a part that is not wholly a number).
enum class RangeNumbers { Lenient, Strict };

// The numbers of a range text by order: minimum (initial), maximum (final), interval (step) and
// constant (the fourth part of Minimum:Maximum:Interval:Constant). A part the text does not have is
// 0; parts beyond those of the order are not read.
struct RangeReading {
  size_t parts = 1;
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
};
RangeReading ReadRange(const std::string& text, RangeOrder order, RangeNumbers numbers);

// ---- Minimum:Maximum:Interval[:Constant] (lenient numbers)

// Splits a range text into its parts and returns the point count (Maximum - Minimum) / Interval + 1
// rounded half to even, 1 for a single value or a zero interval. The constant of a three-part
// range is its maximum; a single value is minimum, maximum and constant with interval 0. Throws
// RuntimeError(5) for a text with exactly one colon (minimum already set) and RuntimeError(6) when
// the count leaves the 16-bit range. Reversed ranges give a negative count.
int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                   double& constant);

struct Range {
  int points = 1;
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
};
// ParseRange into a Range (same errors).
Range ParseRangeText(const std::string& text);
// A range field: the range constant when the text holds ":", else its leading number.
double RangeValue(const std::string& text);

// The parts one at a time, on the trimmed text.
double RangeMinimum(const std::string& text);   // part 1; error 5 without a colon
double RangeMaximum(const std::string& text);   // part 2; error 5 with fewer than two colons
double RangeInterval(const std::string& text);  // part 3 (part 2 of "a:b", the value of "a")
double RangeConstant(const std::string& text);  // part 4, else part 2; error 5 with fewer than two colons
bool IsSingleValue(const std::string& text);    // no colon at all
bool HasRangeColons(const std::string& text);   // exactly two or three colons

// The groundwater program's "Input Error" message for a range text whose colons are not in one of
// the two forms, or a text without colons that is not a number (nor empty, nor "Not Used"), or
// nothing when the text is fine. name is the input's caption as the message shows it.
std::optional<std::string> RangeFormatMessage(const std::string& text, const std::string& name);

// "Label: 0 100 10" -> "0:100:10". Throws RuntimeError(5) without three blank-separated values.
std::string LegacyRangeText(const std::string& line);

// The surface program's checks. What a zero interval means: the far-field window takes it as one
// point (as ParseRange does); the sediment window refuses it, since its point count divides by it.
enum class ZeroInterval { OnePoint, Refused };

// Upper bound of the points of one range and of the grid of two ranges.
inline constexpr int kMaxRangePoints = 32767;
inline constexpr long long kMaxGridPoints = 4000000;

// The message that refuses the range text of the input named name, or nothing when the text is a
// number, or Minimum:Maximum:Interval[:Constant] of numbers with Maximum >= Minimum, a positive
// interval (zero: see zeroInterval) and at most kMaxRangePoints points.
std::optional<std::string> RangeMessage(const std::string& text, const std::string& name,
                                        ZeroInterval zeroInterval);
// The message that refuses two ranges (each already passed by RangeMessage) whose grid holds more
// than kMaxGridPoints points, or nothing.
std::optional<std::string> GridMessage(const std::string& first, const std::string& firstName,
                                       const std::string& second, const std::string& secondName);

// ---- Initial:Step:Final

// The point count is floor((Final - Initial) / Step) + 1 (a quotient within 1e-9 below a whole
// number counts as that number), or 1 for a zero step; RuntimeError(6) beyond the 32-bit range.
struct StepRange {
  double Initial = 0, Step = 0, Final = 0;
  int Count() const;
};
// Lenient: any text, a missing part 0. Strict: nothing unless the text has exactly two colons.
std::optional<StepRange> ParseStepRange(const std::string& text, RangeNumbers numbers);
// Exactly two colons: the texts ParseStepRange reads strictly.
bool IsStepRange(const std::string& text);

}  // namespace frame
