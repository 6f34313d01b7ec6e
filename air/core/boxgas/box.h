// Box model of the air program: the per-chemical record, the per-term arrays, the concentration of
// the box over the source, the hand-over of an emission model's per-term emissions, the sizing of
// the arrays and the copy of the shared parameters between chemicals. Chemical numbers run from 1;
// entry 0 of every per-chemical array stays empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "air/core/helpers.h"
#include "air/core/airstate.h"
#include "air/core/datafile.h"
#include "air/core/termcount.h"
#include "base/arrays.h"

namespace air::boxgas {

struct BoxRecord {
  EmissionSource Source;
  std::string ChemicalName;
  std::string EmissionRate;  // kg/yr
  std::string WindSpeed;     // m/s
  std::string BoxWidth;      // m
  std::string MixingHeight;  // m
  std::string Concentration; // mg/m3, or "Monte Carlo"
};

// (term, chemical) doubles of the box, landfill and volatilization models (base/arrays.h).
using TermArray = frame::TermArray;

struct BoxModelData {
  std::vector<BoxRecord> BoxRecords;  // 0 .. ChemicalCount
  TermArray BoxTermEmissions;         // kg/yr per term of a sampled emission model
  TermArray BoxTermConcentrations;    // mg/m3 per term
  bool BoxSamplesChanged = false;
  bool UseSameParameters = false;     // Special > "&Use Same Model Parameters"
};

BoxModelData& Box();
MonteCarloStore& BoxMonteCarloStore();
// The chemical's record; a number outside the records throws RuntimeError(9).
BoxRecord& BoxRecordOf(int chemical);

// A sampled emission model's emission: the chemical's EmissionText holds "Monte" and UseEmissionModel is set.
bool UsesSampledModelEmission(const BoxRecord& record);

// Concentration (mg/m3) of the chemical's record in the Str layout. A text that is not a number
// throws RuntimeError(13); a zero denominator 11 (6 when the emission is zero too); an emission
// beyond single precision or a result beyond double precision 6.
std::string BoxConcentration(int chemical);

// Fills the chemical's column of BoxTermEmissions from the Monte Carlo terms of its emission model
// (read through the emission models' access, air/core/emission.h; Jury g/yr made kg/yr); answers the
// model's N, or 0 when nothing was copied. Errors go to the reporter.
int CopyModelEmissionsToBox(int chemical);

// Chemical c's results are gone: its concentration text and term values are cleared, so that it
// is not calculated in memory and in the file.
void ClearBoxResults(int chemical);
// The box chemicals holding Monte Carlo concentrations, for the term-count rule.
HeldTermResults BoxHeldTermResults();

// Sizes the term arrays and the store's rows and samples (N below 1 taken as 1). Errors go to the reporter.
void DimBoxArrays(int chemicals, int iterations, int inputCount, int statisticsCount);

// Copies wind speed, box width, mixing height and their Monte Carlo rows and samples from source to
// target, moving the target's own emission variable to a free number when it collides. When no
// number is free throws RuntimeError(9) before anything changes.
void CopyBoxParameters(int source, int target);

// A double as a field text (Str layout) and a field text as a double (RuntimeError(13) when it is
// not a number).
std::string NumberText(double value);
double FieldValue(const std::string& text);

}  // namespace air::boxgas
