// What the saturated-zone drivers and the decay-chain engine leave behind: the grids, the result
// arrays, the per-draw results, the Gauss-Legendre records of the two- and three-dimensional
// drivers and the chain state. One instance per program (Drivers()); the routines take it
// explicitly so that tests can use their own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "phrea/core/drivers/arrays.h"
#include "phrea/core/drivers/matrix_operations.h"
#include "phrea/core/gausslegendre.h"
#include "phrea/core/modeldata.h"


namespace phrea {

struct DriverState {
  // Grids shared by the three drivers: element j holds point j (1..count); element 0 unused.
  DoubleVector GridX, GridY, GridZ, GridT;
  DoubleArray2 Results1D;  // (x, t)
  DoubleArray3 Results2D;  // (x, y, t)
  DoubleArray4 Results3D;  // (x, y, z, t)
  DoubleArray2 ResultsUnsat;  // (depth, t), dimensioned by the unsaturated chain reader
  // Per-draw results at the Monte Carlo point, entries 1..N-1 (N the iteration count of the set).
  std::vector<double> MonteCarloResults1D, MonteCarloResults2D, MonteCarloResults3D;

  GaussLegendreData GaussLegendre2D, GaussLegendre3D;

  // Decay-chain engine state (rebuilt by every calculation).
  SquareMatrix ChainMatrix;
  std::vector<double> ChainEigenvalues;    // 1-based
  FlatMatrix EigenvectorMatrix;            // V, 1-based row-major
  FlatMatrix InverseEigenvectorMatrix;     // V^-1
  // Chain results, chemical first.
  DoubleArray3 ChainResults1D;     // (chemical, x, t)
  DoubleArray4 ChainResults2D;     // (chemical, x, y, t)
  DoubleArray5 ChainResults3D;     // (chemical, x, y, z, t)
  DoubleArray3 ChainResultsUnsat;  // (chemical, depth, t)
  DoubleArray2 ChainMonteCarloResults1D, ChainMonteCarloResults2D, ChainMonteCarloResults3D,
      ChainMonteCarloResultsUnsat;  // (chemical, draw)
};

// The program's one driver state.
DriverState& Drivers();

// Sample (variable, draw, chemical slot 1) of the saved Monte Carlo set of a model kind. The
// Monte Carlo support installs the lookup; until it does, asking for a sample is error 9.
using MonteCarloSampleLookup = std::function<double(const ProgramState&, ModelKind, int variable, int draw)>;
void SetMonteCarloSampleLookup(MonteCarloSampleLookup lookup);
double MonteCarloSample(const ProgramState& state, ModelKind kind, int variable, int draw);

// Progress after each grid point of a regular calculation: total points and points done. The
// drivers pass whether the multi-chemical window is the one to draw on.
using ProgressCallback = std::function<void(bool multiChemical, int32_t total, int32_t current)>;

}  // namespace phrea
