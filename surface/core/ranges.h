// Range texts of the surface program ("5", "Minimum:Maximum:Interval[:Constant]"): the one parser
// (the groundwater program's, phrea::ParseRange), the checks the surface windows make before
// they use a range, and the plot-file path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace surface {

// Number of points (Maximum - Minimum) / Interval + 1, halves to even; 1 for a single value or a
// zero interval. A text with exactly one colon is refused with RuntimeError(5), a count outside 16
// bits with RuntimeError(6). Reversed ranges give a negative count: callers check a text with
// RangeMessage before they size anything by it.
std::int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                        double& constant);

struct Range {
  int points = 1;
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
};

// ParseRange into a Range (same errors).
Range ParseRangeText(const std::string& text);
// A range field: the range constant when the text holds ":", else its leading number.
double RangeValue(const std::string& text);

// What a zero interval means. The far-field window takes it as one point (as the groundwater
// program does); the sediment window refuses it, since its point count divides by the interval.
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
// A range message in the "Input Error" box (exclamation, OK).
void ShowRangeMessage(const std::string& message);

// "surface.plt" in folder.
std::string PlotFilePath(const std::string& folder);

}  // namespace surface
