// The Gaussian model's files: the body of its ".gas" data file, the results files for the graphing
// program and the text editor, and the hand-off of an emission model's per-term emissions.
#pragma once

#include <array>
#include <string>

#include "base/message.h"

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air::gaussian {

// --- Data-file body ------------------------------------------------------------------------------
// The largest XCount, YCount, ZCount and TimeCount over chemicals 1..ChemicalCount.
std::array<int, 4> GaussianGridMaxima();
void WriteGaussianSection(frame::TextFileWriter& file);
// Throws RuntimeError(62) for a marker out of place or a file that ends early; what was read so far
// stays (the frame puts the model back from its snapshot).
void ReadGaussianSection(frame::TextFileReader& file);
void WriteGaussianChemicalInputs(int n, frame::TextFileWriter& file);
void ReadGaussianChemicalInputs(int n, frame::TextFileReader& file);
void WriteGaussianTermEmissions(frame::TextFileWriter& file);
void ReadGaussianTermEmissions(frame::TextFileReader& file);
// Sizes the term arrays and the Gaussian store's rows and samples (an array whose bounds other than
// the chemical one are unchanged keeps its contents) and the chemical list of the result grids,
// each chemical keeping its own grid.
void DimensionGaussianArrays(int chemicals, int iterations, int inputRows, int statisticsRows);
// The chemical's results are stored per Monte Carlo term: one of its inputs or its emission
// model's emission holds a marker (the test the engine and the plot files use).
bool StoredWithTermResults(int n);

// --- Results files ---------------------------------------------------------------------------------
// Caption of a source-type option ("Co&ntinuous Point Source", ...); empty outside 0..3.
std::string SourceOptionCaption(int sourceType);
// The "Gaussian Air Model" plot file of chemical n's grid; false (after its message, told through
// tell, nothing written) when the largest concentration is zero or negative.
bool WriteGaussianPlot(int n, frame::TextFileWriter& file, const frame::Ask& tell);
// The "Monte Carlo" plot file of chemical n's terms; always true.
bool WriteGaussianMonteCarloPlot(int n, frame::TextFileWriter& file);
// The Monte Carlo file when the record holds a Monte Carlo input, else the grid file.
bool WriteGaussianResults(int n, frame::TextFileWriter& file, const frame::Ask& tell);

// --- Emission hand-off -----------------------------------------------------------------------------
// Copies the per-term emissions of chemical c's emission model into GaussianTermEmissions (Jury
// g/yr made kg/yr) and answers the model's iteration count; 0 when the model's emission is not a
// Monte Carlo result or the key is none of the six. Errors go to the reporter.
int SetEmissionFromModel(int c);
// The emission models' results as the hand-off and the emission source chooser read them, put
// into the frame's registry (air/core/emission.h).
void InstallEmissionModelAccess();

}  // namespace air::gaussian
