#include "air/core/soil/validation.h"

#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/ranges.h"
#include "base/message.h"

namespace air::soil {
namespace {

constexpr const char* kEmpty = "No input data has been given. Please type in a valid input data.";
constexpr const char* kPorosity =
    "The value of Porosity must be less than 1.  Please make the necessary corrections to the data.";
constexpr const char* kWater =
    "The value of Water Content must be less than 1.  Please make the necessary corrections to the data.";
constexpr const char* kWaterBelowPorosity =
    "The Value of Water Content must be less than the Value of Porosity.  Please make the necessary "
    "corrections before continuing.";

using Refusal = std::optional<frame::InputRefusal>;

Refusal Refuse(int box, std::string message) {
  return frame::InputRefusal{box, std::move(message), kImproperDataTitle, frame::vbCritical | frame::vbOKOnly};
}

bool Marked(const std::string& text) { return text.find('M') != std::string::npos; }

Refusal FirstEmpty(int last, const std::function<std::string(int)>& box) {
  for (int i = 0; i <= last; ++i)
    if (frame::Trim(box(i)).empty()) return Refuse(i, kEmpty);
  return {};
}

// Porosity (box 5) and water content (box 6) of the Farmers and Thibodeaux-Hwang boxes.
Refusal SoilWater(const std::function<std::string(int)>& box) {
  const std::string porosity = box(5), water = box(6);
  if (!Marked(porosity) && frame::Val(porosity) >= 1) return Refuse(5, kPorosity);
  if (!Marked(water) && frame::Val(water) >= 1) return Refuse(6, kWater);
  if (!Marked(porosity) && !Marked(water) && frame::Val(water) >= frame::Val(porosity))
    return Refuse(5, kWaterBelowPorosity);
  return {};
}

}  // namespace

std::optional<frame::InputRefusal> ValidateEmissionInputs(const std::string& modelKey, bool groundwaterMode,
                                                          const std::function<std::string(int)>& box) {
  const std::string lines = std::string(frame::CRLF) + frame::CRLF;
  if (modelKey == "Farmers" || modelKey == "T_Wang") {
    const bool farmers = modelKey == "Farmers";
    Refusal v = FirstEmpty(farmers ? 9 : 11, box);
    if (!v) v = SoilWater(box);
    if (!v && !farmers && frame::Val(box(2)) <= frame::Val(box(1)))
      v = Refuse(1,
                 "Depth to the bottom of Contaminant (d2) must be greater than the Clean Soil Thickness (d1). " +
                     lines + "Please make the necessary corrections before continuing.");
    return v;
  }
  if (modelKey == "Cowherd") {
    Refusal v = FirstEmpty(6, box);
    const std::string fastest = box(2), threshold = box(3);
    if (!v && !Marked(fastest) && !Marked(threshold) && frame::Val(fastest) <= frame::Val(threshold))
      v = Refuse(2, "Fastest Mile Wind Speed (u+) must be greater than Erosion Threshold Wind Speed (ut).");
    return v;
  }
  if (modelKey == "Jury") {
    Refusal v = FirstEmpty(15, box);
    if (v) return v;
    // The solution divides by the decay rate: a chemical that does not decay has no value here.
    if (!Marked(box(4)) && !(frame::Val(box(4)) > 0))
      return Refuse(4, "Lumped Chemical Decay Rate must be larger than zero. " + lines +
                           "The solution of this model divides by the decay rate; please give a positive value.");
    if (!groundwaterMode) return v;
    const std::string time = frame::Trim(box(13));
    const std::optional<frame::StepRange> timeRange = frame::ParseStepRange(time, frame::RangeNumbers::Strict);
    if (!timeRange)
      return Refuse(13, "Time  = " + time + " is not a valid input format. " + lines +
                            "Use 'initialTime:stepSize:finalTime'  e.g. 10:5:100 to compute concentrations for a "
                            "range of time values.");
    if (!(timeRange->Initial > 0))
      return Refuse(13, "Time  = " + time + " is not a valid input range. " + lines +
                            "Initial Value of time must be greater than 0.");
    if (timeRange->Step != 0 && (timeRange->Final - timeRange->Initial) / timeRange->Step < 0)
      return Refuse(13, "Time  = " + time + " is not a valid input range. " + lines +
                            "The range 'initialTime:stepSize:finalTime' gives no time value.");
    const std::string depth = frame::Trim(box(7));
    const std::optional<frame::StepRange> depthRange = frame::ParseStepRange(depth, frame::RangeNumbers::Strict);
    if (!depthRange)
      return Refuse(7, "Depth = " + depth + " is not a valid input format. " + lines +
                           "Use 'initialZ:stepSize:finalZ'  e.g. 10:5:100 to compute concentrations for a range "
                           "of z values.");
    if (depthRange->Step != 0 && (depthRange->Final - depthRange->Initial) / depthRange->Step < 0)
      return Refuse(7, "Depth = " + depth + " is not a valid input range. " + lines +
                           "The range 'initialZ:stepSize:finalZ' gives no depth value.");
    return v;
  }
  return {};
}

}  // namespace air::soil
