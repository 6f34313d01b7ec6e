#include "base/ranges.h"

#include <cmath>
#include <limits>

#include "base/basic.h"
#include "base/numbers.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace frame {
namespace {

// The text after the first colon; all of the text when it has none (allowMissing) or error 5.
std::string AfterColon(const std::string& t, bool allowMissing) {
  size_t c = t.find(':');
  if (c == std::string::npos) {
    if (!allowMissing) throw RuntimeError(ErrInvalidArgument);
    return t;
  }
  return t.substr(c + 1);
}

// The text before the first colon; error 5 when it has none.
std::string BeforeColon(const std::string& t) {
  size_t c = t.find(':');
  if (c == std::string::npos) throw RuntimeError(ErrInvalidArgument);
  return t.substr(0, c);
}

// The text before the first blank; error 5 when it has none.
std::string BeforeBlank(const std::string& t) {
  size_t b = t.find(' ');
  if (b == std::string::npos) throw RuntimeError(ErrInvalidArgument);
  return t.substr(0, b);
}

std::string Refusal(const std::string& text, const std::string& name, const std::string& reason) {
  return "The input data given for " + Trim(name) + " = " + Trim(text) + " is not a proper range: " + reason + "." +
         CR + CR + "Please use a number or one of the following two formats: " + CR +
         "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant," + CR +
         "with Maximum not less than Minimum, a positive Interval and at most " + IntText(kMaxRangePoints) +
         " points.";
}

}  // namespace

std::vector<std::string> RangeParts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

size_t RangeColons(const std::string& text) {
  size_t colons = 0;
  for (char c : text) colons += c == ':';
  return colons;
}

RangeReading ReadRange(const std::string& text, RangeOrder order, RangeNumbers numbers) {
  const std::vector<std::string> parts = RangeParts(text);
  const size_t used = order == RangeOrder::InitialStepFinal ? 3 : 4;
  double values[4] = {0, 0, 0, 0};
  for (size_t k = 0; k < parts.size() && k < used; ++k)
    values[k] = numbers == RangeNumbers::Strict ? StrictNumber(parts[k]) : Val(parts[k]);
  RangeReading r;
  r.parts = parts.size();
  r.minimum = values[0];
  const bool stepSecond = order == RangeOrder::InitialStepFinal;
  r.maximum = values[stepSecond ? 2 : 1];
  r.interval = values[stepSecond ? 1 : 2];
  r.constant = values[3];
  return r;
}

int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                   double& constant) {
  if (RangeColons(text) == 1) {
    minimum = Val(RangeParts(text)[0]);
    throw RuntimeError(ErrInvalidArgument);
  }
  const RangeReading r = ReadRange(text, RangeOrder::MinimumMaximumInterval, RangeNumbers::Lenient);
  minimum = r.minimum;
  if (r.parts == 1) {
    maximum = constant = r.minimum;
    interval = 0;
    return 1;
  }
  maximum = r.maximum;
  interval = r.interval;
  constant = r.parts >= 4 ? r.constant : r.maximum;
  if (interval == 0) return 1;
  double points = (maximum - minimum) / interval + 1;
  if (!(points > -32769.0 && points < 32768.0)) throw RuntimeError(ErrOverflow);
  long long count = RoundHalfEven(points);
  if (count < -32768 || count > 32767) throw RuntimeError(ErrOverflow);
  return static_cast<int16_t>(count);
}

Range ParseRangeText(const std::string& text) {
  Range r;
  r.points = ParseRange(text, r.minimum, r.maximum, r.interval, r.constant);
  return r;
}

double RangeValue(const std::string& text) {
  if (!Contains(text, ":")) return Val(text);
  return ParseRangeText(text).constant;
}

double RangeMinimum(const std::string& text) { return Val(BeforeColon(Trim(text))); }

double RangeMaximum(const std::string& text) { return Val(BeforeColon(AfterColon(Trim(text), false))); }

double RangeInterval(const std::string& text) {
  std::string u = AfterColon(Trim(text), true);
  return Val(AfterColon(u, true));
}

double RangeConstant(const std::string& text) {
  std::string u = AfterColon(Trim(text), false);
  double maximum = Val(BeforeColon(u));
  std::string v = AfterColon(u, false);
  if (v.find(':') == std::string::npos) return maximum;
  return Val(AfterColon(v, false));
}

bool IsSingleValue(const std::string& text) { return text.find(':') == std::string::npos; }

bool HasRangeColons(const std::string& text) {
  const size_t colons = RangeColons(text);
  return colons == 2 || colons == 3;
}

std::optional<std::string> RangeFormatMessage(const std::string& text, const std::string& name) {
  const std::string t = Trim(text);
  bool fine = true;
  size_t c1 = t.find(':');
  // A text without colons is a single value: a number (or nothing yet, or a box's "Not Used").
  if (c1 == std::string::npos) fine = t.empty() || t == "Not Used" || IsNumeric(t);
  if (c1 != std::string::npos) {
    std::string u = t.substr(c1 + 1);
    size_t c2 = u.find(':');
    if (u.empty() || c2 == std::string::npos) {
      fine = false;
    } else {
      std::string v = u.substr(c2 + 1);
      size_t c3 = v.find(':');
      if (v.empty()) fine = false;
      else if (c3 != std::string::npos) fine = !v.substr(c3 + 1).empty();
    }
  }
  if (fine) return std::nullopt;
  return "The input data give for " + name + " = " + text + " is not in the proper format." + CR + CR +
         "Please use the following two formats: " + CR +
         "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.";
}

std::string LegacyRangeText(const std::string& line) {
  std::string s = TextAfter(line, ":");
  std::string a = BeforeBlank(s);
  s = TextAfter(s, " ");
  std::string b = BeforeBlank(s);
  std::string c = TextAfter(s, " ");
  return a + ":" + b + ":" + c;
}

std::optional<std::string> RangeMessage(const std::string& text, const std::string& name,
                                        ZeroInterval zeroInterval) {
  std::vector<std::string> parts = RangeParts(Trim(text));
  for (std::string& part : parts) part = Trim(part);
  if (parts.size() == 2 || parts.size() > 4) return Refusal(text, name, "it needs two or three colons");
  for (const std::string& part : parts) {
    if (part.empty()) return Refusal(text, name, parts.size() == 1 ? "it is empty" : "a part is missing");
    if (!IsNumeric(part)) return Refusal(text, name, "\"" + part + "\" is not a number");
    if (!std::isfinite(Val(part))) return Refusal(text, name, "\"" + part + "\" is too large");
  }
  if (parts.size() == 1) return std::nullopt;
  const double minimum = Val(parts[0]), maximum = Val(parts[1]), interval = Val(parts[2]);
  if (maximum < minimum) return Refusal(text, name, "the maximum is less than the minimum");
  if (interval < 0) return Refusal(text, name, "the interval is negative");
  if (interval == 0) {
    if (zeroInterval == ZeroInterval::Refused) return Refusal(text, name, "the interval is zero");
    return std::nullopt;
  }
  const double points = (maximum - minimum) / interval + 1;
  if (!(points < kMaxRangePoints + 0.5)) return Refusal(text, name, "it gives too many points");
  return std::nullopt;
}

std::optional<std::string> GridMessage(const std::string& first, const std::string& firstName,
                                       const std::string& second, const std::string& secondName) {
  const long long a = ParseRangeText(first).points, b = ParseRangeText(second).points;
  if (a * b <= kMaxGridPoints) return std::nullopt;
  return "The ranges " + Trim(firstName) + " = " + Trim(first) + " and " + Trim(secondName) + " = " + Trim(second) +
         " give " + IntText(a * b) + " points together." + CR + CR + "Please choose larger intervals: at most " +
         IntText(kMaxGridPoints) + " points can be computed at once.";
}

int StepRange::Count() const {
  if (Step == 0) return 1;
  // A decimal step that divides the span ("0:.1:.3") gives a quotient a rounding error below the
  // whole number; the small allowance keeps its last point. A count beyond the 32-bit range overflows.
  const double count = std::floor((Final - Initial) / Step + 1e-9) + 1;
  if (!(count >= std::numeric_limits<int>::min() && count <= std::numeric_limits<int>::max()))
    throw RuntimeError(ErrOverflow);
  return static_cast<int>(count);
}

std::optional<StepRange> ParseStepRange(const std::string& text, RangeNumbers numbers) {
  if (numbers == RangeNumbers::Strict && !IsStepRange(text)) return std::nullopt;
  const RangeReading r = ReadRange(text, RangeOrder::InitialStepFinal, numbers);
  return StepRange{r.minimum, r.interval, r.maximum};
}

bool IsStepRange(const std::string& text) { return RangeColons(text) == 2; }

}  // namespace frame
