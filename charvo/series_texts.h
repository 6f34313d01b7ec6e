// Series texts that charvo words its own way on top of the shared builders: ground-water files of
// one chemical of a decay chain show concentrations themselves, stating Co, not C/Co.
#pragma once

#include <string>

#include "charvo/chart_attributes.h"

namespace charvo {

// The text after the first "-" of a ground-water model line ("Chemical Benzene"); empty for other
// families, for model lines without "-" and for the time-varying (source) models.
std::string ChemicalLabelOf(const charvo1::PlotData& plot);

// After a contour or surface build of two- or three-dimensional ground-water data with a chemical
// label: the legend title "Concentration Contours (Co = ...)" (constant time) or "Temporal
// Concentration Contours (Co = ...)" (constant concentration). Other graphs keep their title.
void SetChemicalContourLegendTitle(CharvoState& state);

}  // namespace charvo
