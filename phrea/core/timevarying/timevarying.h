// The time-varying dispersion model of the groundwater program: the pulsol parameter record built
// from the model texts, the run driver and its six solvers, the model's section of the project data
// file and its plot files. Headless; pulsol is bound by file name at its first call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "kernels/pulsol/pulsol.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/validation.h"

namespace phrea::timevarying {

// The results of the last run or file read, single precision, element 0 unused.
struct TimeVaryingArrays {
  std::vector<float> TimeVaryingT;                  // 0..TCount
  std::vector<float> TimeVaryingX;                  // 0..XCount
  std::vector<float> TimeVaryingY;                  // 0..YCount
  std::vector<float> TimeVaryingResults;            // 0..Nx*Ny*Nt
  std::vector<float> TimeVaryingMonteCarloResults;  // 0..N-1

  bool operator==(const TimeVaryingArrays& o) const {
    return TimeVaryingT == o.TimeVaryingT && TimeVaryingX == o.TimeVaryingX && TimeVaryingY == o.TimeVaryingY &&
           TimeVaryingResults == o.TimeVaryingResults && TimeVaryingMonteCarloResults == o.TimeVaryingMonteCarloResults;
  }
};

// The program's one set of time-varying results.
TimeVaryingArrays& Results();

// Upper bound of an array with lower bound 0 (-1 for an array never sized).
inline int32_t UpperBound(const std::vector<float>& a) { return static_cast<int32_t>(a.size()) - 1; }

// The Monte Carlo rule of the time-varying model: Calculate! runs the draws when an input (a range,
// a point or a property) names a Monte Carlo variable ("Monte").
bool UsesMonteCarlo(const ModelData& model);

// TimeVaryingIterations: the iteration count of the time-varying Monte Carlo store (draws + 1).
int32_t TimeVaryingIterations(const ProgramState& state);

// Source-kind and dispersion-law codes of the whole texts (0 when none matches).
int16_t SourceKindCode(const std::string& sourceKind);
int16_t DispersionLawCode(const std::string& aquiferKind);
bool IsLineSource(const std::string& sourceKind);  // contains "Line"

// The value of an input text for a draw: a text holding "Monte" takes sample (variable after its
// first ":", draw, 1) of the time-varying store (error 9 outside it); any other text its leading number.
double InputValue(const ProgramState& state, const std::string& text, int draw);

// Fills params from the model texts and writes XCount, YCount, TCount. An unidentified source kind
// or law is reported by its message and keeps the code params held. Throws frame::RuntimeError
// (11 for a porosity of 0, 6 for a count beyond 16 bits, 9 for a marker outside the store).
void copyToDLLStructure(ProgramState& state, TimeVaryingParams& params, bool monteCarloMode, int32_t draw);

// Progress of a run: total and current steps.
using Progress = std::function<void(int32_t total, int32_t current)>;

// The error of a value of the solution that is not finite (6 when a quantity overflowed on the way,
// else 5); what() names the model and the point (y for a point source only).
class NonFiniteValue : public frame::RuntimeError {
 public:
  NonFiniteValue(int number, float x, float y, float t, bool pointSource);
};

// The calculation: sizes and fills Results() (regular grid or one value per draw) and sets
// ValueAtPoint and ResultKind of the model. A stop request (frame::App().StopRequested) ends it at
// the next point or draw. Throws frame::RuntimeError (a point count below 1 is error 9).
void RunTimeVaryingModel(ProgramState& state, bool monteCarloMode, const Progress& progress = {});

// The geometry factor of a source kind code (0 for an unknown code).
float SourceFactor(const TimeVaryingParams& params);

// ---- Data-file section ---------------------------------------------------------------------------

// A data file holds at most this many grid values (writer and reader alike).
inline constexpr long long kMaxSavedGridValues = 32767;

// Why the results cannot be written so that they read back (a grid above kMaxSavedGridValues), ""
// when they can.
std::string TimeVaryingSaveRefusal(const ProgramState& state, const TimeVaryingArrays& arrays);
// Throws frame::RuntimeError (overflow, 6) before writing when TimeVaryingSaveRefusal is not empty.
void WriteTimeVaryingSection(frame::TextFileWriter& file, const ProgramState& state, const TimeVaryingArrays& arrays);
// Reads into state and arrays; throws frame::RuntimeError (62 past the end, 6 for a grid above
// kMaxSavedGridValues or a draw count above 32767). A draw count N <= 1 reads as no draws.
void ReadTimeVaryingSection(frame::TextFileReader& file, ProgramState& state, TimeVaryingArrays& arrays);

// Registers the section of the time-varying kind with the project data file (on Results()).
void RegisterTimeVaryingSections();

// ---- Plot files ----------------------------------------------------------------------------------

// The window captions the plot files name: panel 11 and its unit label, the concentration unit
// label (15), each as shown (the writers trim them).
struct PlotCaptions {
  std::string SourcePanel;
  std::string SourceUnit;
  std::string ConcentrationUnit;
};

// Caption of panel 11 for a source kind (with its leading blank), and its unit in the short
// length and time units ("m", "day"); empty texts for an unknown kind.
std::string SourceMassCaption(const std::string& sourceKind);
std::string SourceMassUnit(const std::string& sourceKind, const std::string& lengthUnit, const std::string& timeUnit);

// "Ground Water" files of a regular run, written into a writer the caller opened and commits. Set XCount, TCount (and YCount)
// of the model from the array bounds. Throw frame::RuntimeError (9 without results, 6 beyond
// 32767 values).
void WriteLineSourcePlot(frame::TextFileWriter& file, ProgramState& state, const TimeVaryingArrays& arrays,
                         const PlotCaptions& captions);
void WritePointSourcePlot(frame::TextFileWriter& file, ProgramState& state, const TimeVaryingArrays& arrays,
                          const PlotCaptions& captions);
// "Monte Carlo" file, appended to a file the caller opened and commits.
void WriteTimeVaryingMonteCarloPlot(frame::TextFileWriter& file, const ProgramState& state,
                                    const TimeVaryingArrays& arrays, const PlotCaptions& captions);

// Classic print layout of a single-precision value: a blank or "-", then its shortest text.
using frame::SingleStr;

// ---- Calculate! input checks ----------------------------------------------------------------------

// The checks of Calculate! and Generate over the window's boxes by index (Shown: the box's panel is
// enabled; range boxes 0 and 1 also visible). Sets XCount, YCount and TCount of the model from the
// ranges read; the point boxes 12, 13 and 14 get the texts of the constants.
WindowCheck ValidateTimeVarying(ProgramState& state, const WindowBoxes& boxes);

}  // namespace phrea::timevarying

namespace phrea {
using timevarying::RegisterTimeVaryingSections;
}
