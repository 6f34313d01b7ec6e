// The checks of the time-varying window's Calculate! and Generate over its boxes.
#include <tuple>

#include "base/basic.h"
#include "phrea/core/ranges.h"
#include "base/text_utilities.h"
#include "phrea/core/timevarying/timevarying.h"
#include "base/message.h"

namespace phrea::timevarying {
namespace {

const std::string kCR = "\r";
constexpr int kExclamationBox = frame::vbOKOnly + frame::vbExclamation;

}  // namespace

WindowCheck ValidateTimeVarying(ProgramState& state, const WindowBoxes& boxes) {
  ModelData& m = state.ModelData;
  WindowCheck check;
  auto text = [&](int index) {
    auto it = boxes.find(index);
    return it == boxes.end() ? std::string() : it->second.Text;
  };
  auto caption = [&](int index) {
    auto it = boxes.find(index);
    return it == boxes.end() ? std::string() : it->second.Caption;
  };
  auto shown = [&](int index) {
    auto it = boxes.find(index);
    return it != boxes.end() && it->second.Shown;
  };
  auto fail = [&](int index, const std::string& prompt, const char* title) {
    check.Refusal = InputRefusal{index, prompt, title, kExclamationBox};
    return check;
  };
  const std::string proper = kCR + kCR + kProperInputValue;
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16})
    if (shown(index) && frame::Trim(text(index)).empty())
      return fail(index, "No input value has been given for " + caption(index) + "." + proper, kNoInputData);
  // A value that is not wholly a number would be computed as the number it begins with.
  if (auto refusal = NonNumericBox(boxes, {2, 4, 5, 6, 7, 8, 9, 10, 11, 16})) {
    check.Refusal = refusal;
    return check;
  }
  auto formatMessage = [&](int index, const char* second) {
    return "The input data give for " + caption(index) + " = " + frame::FormatByMagnitude(text(index)) +
           " is not in the proper format." + kCR + kCR + "Please use the two format: " + kCR + second;
  };
  for (int index : {0, 1})
    if (shown(index) && !HasRangeColons(text(index)))
      return fail(index, formatMessage(index, "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1)."),
                  kInvalidInputFormat);
  if (text(3) != "Not Used" && !HasRangeColons(text(3)))
    return fail(3, formatMessage(3, "     Minimum:Maximum:Interval, Minimum:Maximum:Interval (e.g. 0:100:1)."),
                kInvalidInputFormat);
  const bool yRange = text(1) != "Not Used" && !frame::Contains(text(1), "Inf");
  for (int index : {0, 1, 3}) {
    if (index == 1 && !yRange) continue;
    if (auto refusal = NonNumericRange(boxes, index)) {
      check.Refusal = refusal;
      return check;
    }
  }
  double xMin = 0, xMax = 0, interval = 0, xConstant = 0, yConstant = 0, tMin = 0, tMax = 0, tConstant = 0, unused = 0;
  m.YCount = 1;
  m.XCount = ParseRange(text(0), xMin, xMax, interval, xConstant);
  if (yRange) m.YCount = ParseRange(text(1), unused, unused, interval, yConstant);
  m.TCount = ParseRange(text(3), tMin, tMax, interval, tConstant);
  check.Points = {{13, frame::FormatByMagnitude(xConstant)},
                  {12, text(1) == "Not Used" ? std::string("Not Used") : frame::FormatByMagnitude(yConstant)},
                  {14, frame::FormatByMagnitude(tConstant)}};
  for (auto [index, minimum, maximum] : {std::tuple<int, double, double>{0, xMin, xMax}, {3, tMin, tMax}}) {
    if (minimum <= 0)
      return fail(index, "The minimum value of " + caption(index) + " must be greater than zero." + proper, kImproperInputData);
    if (maximum < minimum)
      return fail(index, "The maximum value of " + caption(index) + " must be greater than its minimum value." + proper,
                  kImproperInputData);
  }
  for (int index : {2, 4, 5, 6, 7, 8, 9, 10, 16}) {
    if (frame::Contains(text(index), "Monte")) continue;
    const double value = frame::Val(text(index));
    if (index == 6 && value < 1)
      return fail(index, caption(index) + " must be greater than or equal to 1." + proper, kImproperInputData);
    if (index == 16 && (value <= 0 || value > 1))
      return fail(index, caption(index) + " must be greater than 0 and less than or equal to 1." + proper,
                  kImproperInputData);
    if (index != 6 && index != 16 && value < 0)
      return fail(index, caption(index) + " must be greater than or equal to 0." + proper, kImproperInputData);
  }
  return check;
}

}  // namespace phrea::timevarying
