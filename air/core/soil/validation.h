// Checks of the emission models window's input boxes before a calculation or a Monte Carlo
// generation; the Jury groundwater-mode range texts are read strictly (base/ranges.h).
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

}  // namespace air::soil
