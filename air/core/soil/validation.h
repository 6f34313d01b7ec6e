// Checks of the emission models window's input boxes before a calculation or a Monte Carlo
// generation, and the strict parser of the Jury groundwater-mode range texts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/input_refusal.h"

namespace air::soil {

inline constexpr const char* kImproperDataTitle = "Improper Data Input";

// The first refused input (focus: its box index in the model's box family; title kImproperDataTitle,
// a critical box), or nothing when the inputs can be used.
// modelKey: "Farmers", "T_Wang", "Cowherd" or "Jury" (any other key passes); box(i): the text of
// box i of the model's family (Text1, Text2 or Text3). A box holding a capital "M" is a Monte Carlo
// marker and skips the numeric checks. Throws RuntimeError(13) for a range piece that is no number.
std::optional<frame::InputRefusal> ValidateEmissionInputs(const std::string& modelKey, bool groundwaterMode,
                                                          const std::function<std::string(int)>& box);

// "initial:step:final": true with the three numbers (strict conversion: a piece that is not a
// number throws RuntimeError(13)); false, outputs untouched, unless the text has exactly two colons.
bool ParseStepRange(double& initial, double& final, double& step, const std::string& text);

}  // namespace air::soil
