// A model's whole calculation, headless, as the input windows run it: the single-chemical
// calculation (regular, or once per Monte Carlo draw) and the decay chain (engine set-up, one
// decoupled run per chemical, map-back).
#pragma once

#include <string>
#include <vector>

#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

// 1, 2 or 3 for the saturated models by ModelName; 0 for any other.
int ModelDimension(const std::string& modelName);

// The inputs of the model's layout (dimension, aquifer and source kind): the fields its window
// shows in boxes. Fields of another layout are not among them.
std::vector<const std::string*> LayoutInputs(const ModelData& m);

// True when an input of the model's layout (or the first source concentration) holds a Monte Carlo
// marker, or SourceIsStochastic is set.
bool UsesMonteCarlo(const ProgramState& state);

// The decay chain's rule: a marker in an input of the model's layout, in a chain cell (decay rate,
// yield factor, source concentration) or a put-back flag (SourceIsStochastic, ChainSourceIsStochastic).
bool ChainUsesMonteCarlo(const ProgramState& state);

// The rule of the saturated-zone model's kind (IsMultiChemical): UsesMonteCarlo or ChainUsesMonteCarlo.
// The windows' Calculate! and indicators and phrea-calc decide by it.
bool SaturatedUsesMonteCarlo(const ProgramState& state);

// The first input of a saturated-zone model that holds a Monte Carlo marker, named as its window
// names it ("Ground Water Darcy Velocity (V)", "Decay rate of chemical 2"); "" when none holds one.
std::string MonteCarloMarkedInput(const ProgramState& state);

// One draw of the model's dimension: Setup (or SetupMulti) then Compute. Returns the driver's value.
double RunDraw(ProgramState& state, DriverState& ds, bool multiChemical, bool monteCarlo, int32_t draw,
               const ProgressCallback& progress = {});

// Sets ResultKind to "Regular" or "Monte Carlo", sizes the dimension's MonteCarloResults and runs
// the draws. False when a stop request ended it (the request stays raised).
bool CalculateSingleChemical(ProgramState& state, DriverState& ds, const ProgressCallback& progress = {});

// Decay chain of a saturated model: fills the engine state, runs each chemical decoupled and maps the
// results back (regular), or runs the chemicals per draw and lets the engine combine them (Monte
// Carlo, when monteCarlo). False when stopped (ChainStopRequested) or the engine failed (for a Monte
// Carlo run: any draw's chain could not be decoupled).
bool CalculateChain(ProgramState& state, DriverState& ds, bool monteCarlo, const ProgressCallback& progress = {});

// Copies chemical's chain results into the single-chemical arrays the plot writers read: the
// dimension's result array over the grid (regular) or its MonteCarloResults and the iteration count
// of its single-chemical set (Monte Carlo).
void CopyChemicalResults(ProgramState& state, DriverState& ds, int chemical, bool monteCarlo);

// The per-draw results of the single-chemical run of a dimension (1, 2 or 3).
std::vector<double>& MonteCarloResultsOf(DriverState& ds, int dimension);

// Counts and constants of the model's ranges (as a window's copy of its boxes sets them).
void SetRangeCounts(ProgramState& state);

}  // namespace phrea
