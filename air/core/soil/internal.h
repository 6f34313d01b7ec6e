// Helpers shared by the soil emission models' sources.
#pragma once

#include <string>

#include "air/core/airstate.h"

namespace air::soil::detail {

// Chemical n (1..) of the selection, else run-time error 9.
ChemicalProperties& ChemicalOf(int n);
// The frame's effective diffusion coefficient on Inputs(): AirDiffusionCoefficient is corrected
// for temperature in place.
double EffectiveDiffusion(double airFilled);

}  // namespace air::soil::detail
