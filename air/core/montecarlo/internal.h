// What the set-up and the put-back share: the panel captions of the model windows as designed and
// the landfill's acceptance years.
#pragma once

#include <string>
#include <vector>

#include "air/core/montecarlo/montecarlo.h"

namespace air::montecarlo_detail {

// The caption of panel k of group in the open window, or design when the window has none.
std::string CaptionOf(const MonteCarloAirWindow* window, const std::string& group, int k, const std::string& design);

// Design captions of the panel groups (an empty text where the group has no panel k).
std::string DesignCaption(Model model, const std::string& group, int k);

// Entry i of a per-chemical list, or an empty text beyond it.
const std::string& Element(const std::vector<std::string>& list, int i);

// Column 2 of acceptance-rate row i: YearOpened + i - 1 once both years are given, else empty.
std::string AcceptanceYear(int i);
// Number of acceptance years of the landfill inputs.
int AcceptanceYears();

// The chemical of the put-back in progress (0 outside one): without an installed soil emission
// window state, the soil models copy from it.
int& PutBackChemical();

}  // namespace air::montecarlo_detail
