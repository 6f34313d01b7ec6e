// The Jury unsaturated-zone model: its per-chemical record, the closed-form solution and the
// emission calculation of one chemical.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "air/core/soil/soil.h"
#include "base/ranges.h"

namespace air::soil {

struct JuryRecord {
  std::string ChemicalNameText, InfiltrationRateText, BulkDensityText, CarbonContentText, KocText, WaterContentText,
      AirContentText, HenryCoefficientText, IncorporationDepthText, CleanSoilThicknessText, InitialConcentrationText,
      DecayRateText, ExposurePeriodText, AirDiffusionText, WaterDiffusionText, BoundaryLayerText, PorosityText,
      SoilColumnLengthText, SourceLengthText, SourceWidthText, EmissionRateText, CumulativeFluxText,
      SoilConcentrationText;
  bool operator==(const JuryRecord& o) const;
};

// The groundwater mode's depth x time grid of one run per chemical; index 0 of each dimension unused.
struct JuryResultGrid {
  int TimeCount = 0;
  int DepthCount = 0;
  std::vector<std::vector<double>> Depths;  // [chemical][depth]
  std::vector<std::vector<float>> Times;    // [chemical][time], years
  std::vector<std::vector<double>> Values;  // [chemical][(depth * (TimeCount + 1) + time) * 4 + kind]
  double& Value(int chemical, int depth, int time, int kind);
};

struct JuryData {
  JuryResultGrid Grid;
  std::vector<JuryRecord> Records;     // index 0 unused
  bool UseSameSoilData = false;
  std::array<frame::TermArray, 3> Results;  // soil concentration, cumulative flux, emission rate (term, chemical)
};
JuryData& Jury();
JuryRecord& JuryOf(int n);

// Results of one evaluation.
struct JuryResults {
  double Concentration = 0;  // mg/cm3 at depth z
  double Cumulative = 0;     // g from the source area
  double Rate = 0;           // g/yr over the exposure period
};

// erf and erfc of the C library.
double SeriesErf(double x);
double SeriesErfc(double x);
// exp(a) * erfc(b) as exp(a - b^2) * erfcx(b), which neither underflows for a large b nor overflows before
// the product does; the overflow error where the product leaves the double range.
double ExpTimesErfc(double a, double b);

double JuryEffectiveDiffusion(const JuryRecord& r);        // cm2/day
double JuryBoundaryLayerCoefficient(const JuryRecord& r);  // cm/day
double JuryConvectionVelocity(const JuryRecord& r);        // cm/day
// Layer incorporated from the surface down to IncorporationDepthText: cumulative volatilization per
// area (mg/cm2) and the concentration at depth z (mg/cm3) after the exposure period.
void JuryIncorporatedSolution(const JuryRecord& r, double& cumulative, double& concentration);
// The buried layer between D and D + L. IncorporationDepthText ends as the print text of its number.
JuryResults JurySolution(JuryRecord& r);
// The working record of a draw: marked inputs replaced by the print texts of Inputs() members.
JuryRecord ApplyJuryDraws(const JuryRecord& source, const SoilEmissionInputs& draws);
JuryResults JurySolutionForDraw(const JuryRecord& source, const SoilEmissionInputs& draws);

// Computes chemical n once or per Monte Carlo term of the Jury store (monteCarlo: a box holds
// "Monte"); results into the record texts and the term results.
CalcOutcome ComputeJuryEmission(int n, bool monteCarlo, const StatusHook& status = {});

// "initial:step:final" as three numbers (base/ranges.h, read leniently here).
using frame::StepRange;

// Groundwater mode: the solution over the depth range of SoilColumnLengthText and the time range
// of ExposurePeriodText (regular), or per Monte Carlo term at the first depth and the last time.
// The two range texts are put back on every way out.
CalcOutcome ComputeJuryGrid(int n, bool monteCarlo, const StatusHook& status = {});

// The Jury body: the check state, then every chemical's 21 texts, each followed by a comma, with no
// line end: what is written next (the next chemical's texts, a Monte Carlo chemical's section and
// result values, after the last chemical the frame's chemical blocks) continues the line.
void WriteJurySection(frame::TextFileWriter& file);
void ReadJurySection(frame::TextFileReader& file);

// The groundwater-mode grid after the chemical blocks of a ".jur" file.
void WriteJuryResults(frame::TextFileWriter& file);
void ReadJuryResults(frame::TextFileReader& file);

}  // namespace air::soil
