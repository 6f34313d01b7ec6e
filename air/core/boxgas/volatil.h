// Volatilization from water: the two-film emission of a volatile chemical from a water surface,
// per chemical, once or per Monte Carlo term. Chemical numbers run from 1; entry 0 stays empty.
#pragma once

#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/boxgas/box.h"
#include "base/textfile.h"

namespace air::boxgas {

struct VolatilRecord {
  std::string ChemicalName;
  std::string VolatilizationRate;        // result, or "Monte Carlo"
  std::string GasConcentration;          // Cg, g/cm3
  std::string LiquidConcentration;       // Cl, g/cm3
  std::string AirTemperature;            // T, K
  std::string WindSpeed;                 // Vw, cm/s
  std::string GasExchangeCoefficient;    // kg, cm/s
  std::string LiquidExchangeCoefficient; // kl, cm/s
};

struct VolatilModelData {
  std::vector<VolatilRecord> VolatilRecords;  // 0 .. ChemicalCount
  TermArray VolatilTermResults;               // (term, chemical)
  bool UseSameParameters = false;             // Special > "&Use Same Model Parameters"
};

VolatilModelData& Volatil();
// The volatilization model's store; its Iterations is VolatilTermCount.
MonteCarloStore& VolatilMonteCarloStore();
VolatilRecord& VolatilRecordOf(int chemical);

bool IsVolatilMonteCarlo(int chemical);
// Chemical c's results are gone: its rate, its film coefficients and its term values are cleared,
// so that it is not calculated in memory and in the file, and passes no emission on.
void ClearVolatilResults(int chemical);
// The chemicals holding Monte Carlo rates, for the term-count rule.
HeldTermResults VolatilHeldTermResults();
// Writes the two exchange coefficients (cm/s, FormatByMagnitude) from the wind speed text.
void ComputeFilmCoefficients(int chemical);
// The rate from the record's texts; a zero divisor throws RuntimeError(11).
double ComputeVolatilizationRate(int chemical);
// A regular or Monte Carlo computation of the chemical; true when every pass ran. An error ends the
// run (thrown to the caller); a sampled wind speed above the film coefficients' bound ends it with
// a message; progress(total, current) runs after each pass (it may set frame::App().StopRequested).
// The four inputs always get their texts back.
bool ComputeVolatilization(int chemical, const std::function<void(int total, int current)>& progress = {});

// Carries air temperature and wind speed with their Monte Carlo variables from source to target;
// the target keeps its concentrations, a colliding concentration variable moving to the smallest
// number used neither by the carried inputs nor by the target's other concentration. No such
// number: RuntimeError(9) before anything changes.
void CopyVolatilParameters(int source, int target);

// The "Monte Carlo" / "Type: Emissions" plot file and the regular result text of chemical n; false
// when writing failed part way.
bool WriteVolatilPlotFile(int chemical, frame::TextFileWriter& file);
bool WriteVolatilResultText(int chemical, frame::TextFileWriter& file);

// The body of the ".vol" file. The reader throws RuntimeError(62) for a result marker out of place
// or a file that ends early.
void WriteVolatilSection(frame::TextFileWriter& file);
void ReadVolatilSection(frame::TextFileReader& file);
// Plugs the body, sizing, clearing and read snapshot of the volatilization model into the frame.
void RegisterVolatilModelBody();

}  // namespace air::boxgas
