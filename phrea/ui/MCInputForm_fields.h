// The box tables of the multi-chemical saturated-zone window and the indexes its code names.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "phrea/ui/inputForm_fields.h"
#include "platform/formbuilder.h"

namespace phrea::ui {

const std::vector<std::string>& MCInputPageCaptions();
const std::vector<platform::FormField>& MCInputFields(int dimension);

int ChemicalCountBox(int dimension);  // " Number of Chemicals"
int HalfLifeBox(int dimension);       // hidden, never read back

}  // namespace phrea::ui
