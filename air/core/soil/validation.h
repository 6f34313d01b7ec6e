// Checks of the emission models window's input boxes before a calculation or a Monte Carlo
// generation; the Jury groundwater-mode range texts are read strictly (base/ranges.h).
#pragma once

#include <functional>
#include <string>

namespace air::soil {

// The first refused input: its box index in the model's box family and the message to show.
struct EmissionValidation {
  bool Ok = true;
  int Box = -1;
  std::string Message;
};

inline constexpr const char* kImproperDataTitle = "Improper Data Input";

// modelKey: "Farmers", "T_Wang", "Cowherd" or "Jury" (any other key passes); box(i): the text of
// box i of the model's family (Text1, Text2 or Text3). A box holding a capital "M" is a Monte Carlo
// marker and skips the numeric checks. Throws RuntimeError(13) for a range piece that is no number.
EmissionValidation ValidateEmissionInputs(const std::string& modelKey, bool groundwaterMode,
                                          const std::function<std::string(int)>& box);

}  // namespace air::soil
