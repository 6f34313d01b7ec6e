// The frame of the air program's model data files: the model-chemicals section, the chemical
// blocks and the emission-source block that the box and Gaussian bodies embed per chemical.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/message.h"
#include "base/textfile.h"

namespace air {

// Where a box or Gaussian chemical's emission comes from.
struct EmissionSource {
  int UseEmissionModel = 0;  // -1 from an emission model or file, 0 a typed rate
  std::string EmissionText;
  int MonteCarloTerms = 0;
  int EmissionRateKind = 0;
  std::string EmissionFile;
  std::string EmissionModel;
  bool operator==(const EmissionSource& o) const {
    return UseEmissionModel == o.UseEmissionModel && EmissionText == o.EmissionText &&
           MonteCarloTerms == o.MonteCarloTerms && EmissionRateKind == o.EmissionRateKind &&
           EmissionFile == o.EmissionFile && EmissionModel == o.EmissionModel;
  }
};

// Print layout of the data files: " 12 ", "-1 ", " .088 ".
void WriteNumber(frame::TextFileWriter& file, double value);
// A number line (blanks around it skipped; a blank line is 0): anything else is the type mismatch 13.
double ReadNumber(frame::TextFileReader& file);
// A number line that must hold a number: anything else is the type mismatch 13.
double ReadStrictNumber(frame::TextFileReader& file);
// The number of the next line, which must be wholly a number: else RuntimeError(13) naming the line,
// what it holds ("Monte Carlo result value") and its text.
double ReadNamedNumber(frame::TextFileReader& file, const std::string& what);
// A value rounded half to even, checked against 16 bits (CheckedInteger) or 32 bits (CheckedLong):
// beyond them, or not finite, it is the overflow error 6.
int CheckedInteger(double value);
std::int32_t CheckedLong(double value);
// Refuses (RuntimeError 62, input past end) a count that asks for more lines than the file has
// left, before anything is sized by it.
void CheckLinesLeft(const frame::TextFileReader& file, double linesNeeded);
// The same for lines that each hold a number: blank lines are not counted.
void CheckNumberLinesLeft(const frame::TextFileReader& file, double linesNeeded);
// The Monte Carlo counts of a model body (input rows, result rows, iterations) for chemicals, before
// anything is sized by them: refused (62) when negative or when the rest of the file cannot hold
// what they size. The body holds bodyTermLines number lines of its own; its Monte Carlo section holds
// per chemical eight lines per input row (the last a number) and per result row nine lines and a
// number line per term (its flag a number).
void CheckMonteCarloCountsLeft(const frame::TextFileReader& file, int chemicals, int inputs, int statistics,
                               std::int32_t iterations, double bodyTermLines);
// The next line must be marker (exact), else RuntimeError(62).
void ExpectMarker(frame::TextFileReader& file, const char* marker);

// ModelChemicalsSection of ChemicalCount and the selected names.
void WriteModelChemicals(frame::TextFileWriter& file);
// The fixed section of the landfill gas model: the pseudo-chemical alone.
void WriteLandfillModelChemicals(frame::TextFileWriter& file);
// Reads the section: 1 for a landfill file, else the count when CheckChemicalSet accepts the names
// (0 when it refuses, told through ask). Changes neither the selection nor the count. A list that
// names a chemical twice is refused (62). listNames (when given) receives the names of an accepted
// list, none for a landfill file.
int ReadModelChemicals(frame::TextFileReader& file, const frame::Ask& ask, std::vector<std::string>* listNames = nullptr);

// One ChemicalBlock per chemical 1..ChemicalCount (always the fifteen-property layout).
void WriteChemicalBlocks(frame::TextFileWriter& file);
// Reads ChemicalCount blocks into the existing entries; the older ten-property block leaves the
// last five properties as they were. With listNames (not empty), the blocks must name the chemicals
// of that list one to one, in its order (trimmed, any case), else RuntimeError(62).
void ReadChemicalBlocks(frame::TextFileReader& file, const std::vector<std::string>* listNames = nullptr);

void WriteEmissionSourceSection(frame::TextFileWriter& file, const EmissionSource& source);
void ReadEmissionSourceSection(frame::TextFileReader& file, EmissionSource& source);

}  // namespace air
