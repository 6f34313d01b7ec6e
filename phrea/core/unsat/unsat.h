// The unsaturated-zone model of the groundwater program: one-dimensional vertical transport below an
// inflow boundary with retardation and first-order decay (closed form), its numeric record, the
// calculation run, the data-file section, the plot files and the section registration.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/textfile.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/validation.h"

namespace phrea {

inline constexpr const char* kUnsaturatedModelName = "Unsaturated One Dimensional";

// One evaluation's numbers, read from the model texts. SolveUnsat1D replaces Dispersion by D/R.
struct UnsatParams {
  double XMinimum = 0, XMaximum = 0, XInterval = 0;
  double TimeMinimum = 0, TimeMaximum = 0, TimeInterval = 0;
  double InflowConcentration = 0;
  double BulkDensity = 0;
  double Dispersion = 0;
  double HalfLife = 0;
  double DistributionCoefficient = 0;
  double Porosity = 0;
  double Saturation = 0;
  double PercolationRate = 0;
  double SourceDecayRate = 0;
};

// The per-draw results of the unsaturated model (entries 1..N-1; a regular run uses entry 1). The
// depth/time grid lives in the drivers' GridX, GridT and ResultsUnsat.
struct UnsatState {
  std::vector<double> MonteCarloResults = std::vector<double>(1, 0.0);
};
UnsatState& Unsat();

// ---- Record ------------------------------------------------------------------------------------

// Fills params from ModelData (and sets XCount, TCount). In a Monte Carlo draw a text holding
// "Monte" takes the sample (variable after its first ":", draw, slot 1) of the single-chemical
// (ConvertUnsatInputs) or the decay-chain (ConvertUnsatChemicalInputs) store; the chain reads a
// marked half-life as a decay rate k (single precision) and takes ln 2 / k.
void ConvertUnsatInputs(ProgramState& state, UnsatParams& params, bool monteCarlo, int draw);
void ConvertUnsatChemicalInputs(ProgramState& state, UnsatParams& params, bool monteCarlo, int draw);

// ---- Solution ----------------------------------------------------------------------------------

// C/C0 over the depth/time grid (monteCarlo false) or at (MonteCarloX, MonteCarloT); fills
// ds.GridX, GridT and ResultsUnsat, XCount, TCount, ValueAtPoint and ResultKind. Returns the last
// value computed; 0 when frame::App().StopRequested was set (it stays raised). Arithmetic failures
// are frame::RuntimeError (11 division by zero, 5 invalid, 6 overflow).
double SolveUnsat1D(ProgramState& state, DriverState& ds, UnsatParams& params, bool monteCarlo,
                    const ProgressCallback& progress = {});

// True (the "Improper input data" message told) when u² of the decaying-inflow solution is negative.
bool CheckRootExpression(double percolationRate, double dispersion, double halfLife, double bulkDensity,
                         double distributionCoefficient, double porosity, double saturation, double sourceDecayRate);

// The decaying-inflow root test for one chemical of a chain: its decay rate in place of ln 2 / T½.
bool CheckChemicalRootExpression(double percolationRate, double dispersion, double decayRate, double bulkDensity,
                                 double distributionCoefficient, double porosity, double saturation,
                                 double sourceDecayRate);

// ---- Calculation run ---------------------------------------------------------------------------

// The run of Calculate!: ResultKind "Regular"/"Monte Carlo" (chain: ""/"Monte Carlo"), the per-draw
// vector sized N (2 for a regular run), the root pre-check of a decaying inflow in Monte Carlo mode
// (rootFailed then set), the draws, and the scaling by a stochastic source (single chemical).
// False when stopped between draws or refused by the pre-check. drawProgress(N, d) after each draw.
struct UnsatRunOptions {
  bool monteCarlo = false;
  bool chain = false;
  ProgressCallback progress;                       // grid points of a regular run
  std::function<void(int32_t, int32_t)> drawProgress;  // draws of a Monte Carlo run
  bool* rootFailed = nullptr;
};
bool RunUnsatSolution(ProgramState& state, DriverState& ds, UnsatState& us, const UnsatRunOptions& options);

// The unsaturated model's Monte Carlo rule, for the single chemical (chain false) and the chain: a
// marker in an input of the model (percolation rate, dispersion, half-life of the single chemical,
// bulk density, Kd, porosity, saturation, source decay), the put-back flags, and for the chain a marker in a chain
// cell (decay rate, yield factor, source concentration). The window's Calculate! and indicator
// decide by it.
bool UnsatUsesMonteCarlo(const ProgramState& state, bool chain);

// ---- Decay chain ---------------------------------------------------------------------------------

// The chain arrays' engine set-up of holdDataSet: unless a decay rate, yield factor or source
// concentration holds a marker, builds the chain matrix, decomposes and inverts it and forms the
// transformed sources. False (the "Error in Data" message told) when the decomposition or the inverse
// fails; the engine state is then emptied so that no later step reads a stale decomposition.
bool PrepareUnsatChain(ProgramState& state, DriverState& ds);

// The chain loop of Calculate!: per chemical k the half-life text ln 2 / k (the marker in Monte Carlo
// mode), the component's source (its transformed source, "1" in Monte Carlo mode), one run through
// runChemical (default: RunUnsatSolution as a chain run), the component's results; then the map-back
// (regular) or ComputeChainMonteCarlo. False when ChainStopRequested ended it (cleared), when the
// engine holds no decomposition for the chain or when a Monte Carlo draw's chain cannot be decoupled.
bool CalculateUnsatChain(ProgramState& state, DriverState& ds, UnsatState& us, bool monteCarlo,
                         const std::function<void()>& runChemical = {});

// Copies the chosen chemical's chain results into ResultsUnsat (regular) or MonteCarloResults and
// the single-chemical store's iteration count (Monte Carlo).
void LoadUnsatChemicalResults(ProgramState& state, DriverState& ds, UnsatState& us, int chemical, bool monteCarlo);

// ---- Decay-chain input checks -----------------------------------------------------------------

// A failed check of the chain's grids: the text and title of its message box (critical icon).
struct UnsatChainProblem {
  std::string Message;
  std::string Title;
};

// Chemicals 1..count of the chain arrays: each name, decay rate and yield factor in turn (a marked
// rate or factor is exempt), then decay rates that are equal in single precision (marked rates by
// their base value). Nothing when the grid passes; a chemical past the arrays has no values given.
std::optional<UnsatChainProblem> CheckUnsatChemicalGrid(const ChemicalArrays& chain, long long count);

// Chemicals 1..count of the source table: each inflow time (numeric, not negative, inside the
// time range) and inflow concentration (numeric, not negative); marked cells are exempt.
std::optional<UnsatChainProblem> CheckUnsatSourceTable(const ChemicalArrays& chain, long long count,
                                                       const std::string& timeRange);

// ---- Calculate! input checks ----------------------------------------------------------------------

// The message of a decaying inflow whose root expression u² is negative ("Improper input data").
std::string RootExpressionMessage();
// u² of the decaying-inflow solution for a decay rate (ln 2 / T½ of a single chemical).
double RootExpression(double percolationRate, double dispersion, double decayRate, double bulkDensity,
                      double distributionCoefficient, double porosity, double saturation, double sourceDecayRate);

// The inputs of an unsaturated-zone window: its boxes by index (0..12, the chain's count 14), the
// model its window shows and the column captions of the single-chemical source table.
struct UnsatInputs {
  WindowBoxes Boxes;
  std::string ModelName;
  std::string TimeHeading;
  std::string ConcentrationHeading;
};

// The checks of Calculate! and Generate, single chemical (source table: kInflowTableFocus) and
// chain (kChemicalTableFocus, kSourceTableFocus), run over the tables already in state. The
// counts of the ranges read are set in state.ModelData; the point boxes 6 and 7 get the constants.
// Run-time errors of the arithmetic pass through.
WindowCheck ValidateUnsaturated(ProgramState& state, const UnsatInputs& inputs);
WindowCheck ValidateUnsaturatedChain(ProgramState& state, const UnsatInputs& inputs);

// ---- Data file and plot files -------------------------------------------------------------------

void WriteUnsatSection(frame::TextFileWriter& file, ProgramState& state, const DriverState& ds, const UnsatState& us);
void ReadUnsatSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds, UnsatState& us);

struct UnsatPlotOptions {
  int SelectedChemical = 1;  // read when IsMultiChemical
};
// The regular plot file, written into a writer the caller opened and commits.
void WriteUnsatPlot(frame::TextFileWriter& file, const ProgramState& state, const DriverState& ds,
                    const UnsatPlotOptions& options = {});
void WriteUnsatMonteCarloPlot(frame::TextFileWriter& file, const ProgramState& state, const UnsatState& us,
                              const UnsatPlotOptions& options = {});

// Start-up, after RegisterDriverSections: the single-chemical unsaturated section of the project
// data file with its Monte Carlo transfer, and the snapshot of the per-draw results.
void RegisterUnsaturatedSections();

}  // namespace phrea
