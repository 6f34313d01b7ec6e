// The dispersion-coefficient tables of the dspread library, bound by name at their first call
// (x in km; rural classes 1..6 = A..F, urban 1 = A-B, 2 = C, 3 = D, 4 = E-F; 0 outside the tables).
// The engine computes its coefficients from the closed forms of dispersion.cpp; these stand beside
// them. A missing library or export throws frame::RuntimeError (48 / 453).
#pragma once

namespace air::gaussian {

double TableRuralSigmaY(double xKm, int stabilityClass);
double TableRuralSigmaZ(double xKm, int stabilityClass);
double TableUrbanSigmaY(double xKm, int stabilityClass);
double TableUrbanSigmaZ(double xKm, int stabilityClass);

}  // namespace air::gaussian
