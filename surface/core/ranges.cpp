#include "surface/core/ranges.h"

#include <cmath>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/ranges.h"
#include "platform/msgbox.h"

namespace surface {
namespace {

std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t colon = text.find(':', start);
    parts.push_back(frame::Trim(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start)));
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

std::string Refusal(const std::string& text, const std::string& name, const std::string& reason) {
  return "The input data given for " + frame::Trim(name) + " = " + frame::Trim(text) + " is not a proper range: " +
         reason + "." + frame::CR + frame::CR + "Please use a number or one of the following two formats: " +
         frame::CR + "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant," + frame::CR +
         "with Maximum not less than Minimum, a positive Interval and at most " +
         frame::IntText(kMaxRangePoints) + " points.";
}

}  // namespace

std::int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                        double& constant) {
  return phrea::ParseRange(text, minimum, maximum, interval, constant);
}

Range ParseRangeText(const std::string& text) {
  Range r;
  r.points = ParseRange(text, r.minimum, r.maximum, r.interval, r.constant);
  return r;
}

double RangeValue(const std::string& text) {
  if (!frame::Contains(text, ":")) return frame::Val(text);
  return ParseRangeText(text).constant;
}

std::optional<std::string> RangeMessage(const std::string& text, const std::string& name,
                                        ZeroInterval zeroInterval) {
  const std::vector<std::string> parts = Parts(frame::Trim(text));
  if (parts.size() == 2 || parts.size() > 4) return Refusal(text, name, "it needs two or three colons");
  for (const std::string& part : parts) {
    if (part.empty()) return Refusal(text, name, parts.size() == 1 ? "it is empty" : "a part is missing");
    if (!frame::IsNumeric(part)) return Refusal(text, name, "\"" + part + "\" is not a number");
    if (!std::isfinite(frame::Val(part))) return Refusal(text, name, "\"" + part + "\" is too large");
  }
  if (parts.size() == 1) return std::nullopt;
  const double minimum = frame::Val(parts[0]), maximum = frame::Val(parts[1]), interval = frame::Val(parts[2]);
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
  return "The ranges " + frame::Trim(firstName) + " = " + frame::Trim(first) + " and " + frame::Trim(secondName) +
         " = " + frame::Trim(second) + " give " + frame::IntText(a * b) + " points together." + frame::CR +
         frame::CR + "Please choose larger intervals: at most " + frame::IntText(kMaxGridPoints) +
         " points can be computed at once.";
}

void ShowRangeMessage(const std::string& message) {
  platform::MsgBox(message, platform::vbExclamation + platform::vbOKOnly, "Input Error");
}

std::string PlotFilePath(const std::string& folder) {
  std::string path = frame::Trim(folder);
  if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += "/";
  return path + "surface.plt";
}

}  // namespace surface
