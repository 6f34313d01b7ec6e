// What passes between the chemicals of an emission model: the chemical-database values into every
// chemical's record, and the "Use Same Soil and Physical Data" carry-over of the Jury model (the
// other models' are in soil.h).
#pragma once

#include <string>

namespace air::soil {

// For every chemical 1..ChemicalCount, the selected chemical's name and the database values the
// model (key) uses, as print texts; a diffusion coefficient holding a Monte Carlo marker stays.
void CopyChemicalConstantsToModel(const std::string& modelKey);

// Copies the soil and site inputs of chemical source to target, and their Monte Carlo rows and
// draws; the chemical's own inputs (initial concentration, diffusion coefficients) stay.
void CopyJuryParameters(int source, int target);

}  // namespace air::soil
