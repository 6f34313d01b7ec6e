// Landfill gas model of the air program: the NMOC emission of one landfill (the pseudo-chemical
// "Nonmethane Organic Compound") by the known-rate or average-rate first-order equation, its body
// of the ".gem" data file and its per-term results.
#pragma once

#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/boxgas/box.h"
#include "base/textfile.h"

namespace air::boxgas {

struct LandGemInputs {
  std::string EmissionText;  // result text, "Monte Carlo" or empty
  bool KnownRate = true;
  std::string k, Lo, CNMOC, R, c, t, Capacity, YearOpened, CurrentYear;
  std::vector<std::string> AcceptanceRates;  // 0..n, entries 1..n used
};

struct LandGemNumbers {
  double k = 0, Lo = 0, CNMOC = 0, R = 0, c = 0, t = 0, Capacity = 0, YearOpened = 0, CurrentYear = 0;
  std::vector<double> AcceptanceRates;  // 0..n
};

struct LandGemModelData {
  LandGemInputs LandGemData;
  LandGemNumbers LandGemValues;
  std::string LandGemChemicalName = kLandfillChemical;
  TermArray LandGemTermResults;  // (term, chemical 0..1): the emission of term i is (i, 1)
};

LandGemModelData& LandGem();
// The landfill's store; its Iterations is LandGemTermCount.
MonteCarloStore& LandGemMonteCarloStore();

// The NMOC emission from LandGemValues by the form KnownRate selects.
double LandGemEmission();

// n of the known-rate form: CurrentYear - YearOpened + 1 rounded half to even; beyond 16 bits it
// is the overflow error 6.
int AcceptanceYearCount(double yearOpened, double currentYear);
// True when the years give a row count AcceptanceYearCount can take.
bool AcceptanceYearsFit(double yearOpened, double currentYear);

void WriteLandGemSection(frame::TextFileWriter& file);
// Throws RuntimeError(62) for a result marker out of place or a file that ends early, 6 for a year
// count beyond the 16-bit range.
void ReadLandGemSection(frame::TextFileReader& file);
// KnownRate true and every text but Capacity and the acceptance rates emptied.
void ClearLandGem();

// The "Monte Carlo" / "Type: Emissions" plot file and the text view of the per-term emissions.
void WriteLandGemPlotFile(frame::TextFileWriter& file);
void WriteLandGemViewFile(frame::TextFileWriter& file);

void RegisterLandGemModelBody();

}  // namespace air::boxgas
