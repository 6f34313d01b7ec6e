// Helpers shared by the soil emission models' sources.
#pragma once

#include <string>

#include "air/core/airstate.h"

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air::soil::detail {

// Chemical n (1..) of the selection, else run-time error 9.
ChemicalProperties& ChemicalOf(int n);
// The frame's effective diffusion coefficient on Inputs(): AirDiffusionCoefficient is corrected
// for temperature in place.
double EffectiveDiffusion(double airFilled);

// What stands before a Monte Carlo chemical's stored term results in a body: the model's store as
// the Monte Carlo section, then "[Begin Monte Carlo Result Values : n ]". The reader takes the
// section back into the store; a wrong marker is run-time error 62.
void WriteMonteCarloResultsHead(frame::TextFileWriter& file, Model model, int n);
void ReadMonteCarloResultsHead(frame::TextFileReader& file, Model model, int n);

}  // namespace air::soil::detail
