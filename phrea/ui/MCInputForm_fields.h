// The box tables of the multi-chemical saturated-zone window and the indexes its code names.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/formbuilder.h"

namespace phrea::ui {

const std::vector<std::string>& MCInputPageCaptions();
const std::vector<platform::FormField>& MCInputFields(int dimension);

int ChemicalCountBox(int dimension);  // " Number of Chemicals"
int SuperpositionBox(int dimension);  // the hidden " Superposition Index"
int ResultPanel(int dimension);       // the hidden result panel (no box)
int TimeRangeBox(int dimension);
int HalfLifeBox(int dimension);       // hidden, never read back
// (point box, its range box) in x, y, z, t order.
std::vector<std::pair<int, int>> PointBoxes(int dimension);

}  // namespace phrea::ui
