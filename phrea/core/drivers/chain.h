// Decay-chain engine: a sequential first-order chain of n chemicals sharing one transport model is
// decoupled by the eigen-decomposition A = V diag(-k) V^-1 of its reaction matrix; the sources are
// transformed (c' = V^-1 c0), each decoupled chemical is solved with its own rate, and the fields
// are mapped back (C = V C').
#pragma once

#include <vector>

#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

inline constexpr const char* kComplexEigenvaluesMessage = "Input checmical data result in complex eigen values.";
inline constexpr const char* kNoInverseMessage = "Input checmical data result in no inverse of eigen matrix.";
inline constexpr const char* kChainErrorTitle = "Error in Data";

bool RatesUseMonteCarlo(const ProgramState& state);
bool SourcesUseMonteCarlo(const ProgramState& state);

// A(i, i) = -k_i, A(i, i-1) = y_i * k_(i-1) from the numeric values of the rate and yield texts.
void BuildChainMatrix(const ProgramState& state, SquareMatrix& matrix);
// The same with the samples of draw d for marked texts (samples of the multi-chemical set of the
// current model; a marked value under another model name stays 0).
void BuildChainMatrixForIteration(const ProgramState& state, int draw, SquareMatrix& matrix);

// V with column i the eigenvector of -k_i (the solver's order reversed), each column divided by
// its diagonal entry; eigenvalues the real parts in chain order. False when the solver failed.
bool EigenDecompose(const SquareMatrix& matrix, std::vector<double>& eigenvalues, FlatMatrix& vectors);
// V^-1 of the flat n x n V; false when V is singular.
bool InvertEigenvectors(int n, const FlatMatrix& vectors, FlatMatrix& inverse);

// TransformedSources = V^-1 * c0 as texts.
bool TransformSources(ProgramState& state, int n, const FlatMatrix& inverse);
// c' (1-based) of draw d; sampled sources take their sample.
bool TransformSourcesForIteration(const ProgramState& state, int draw, const FlatMatrix& inverse,
                                  std::vector<double>& transformed);

// Maps the decoupled chain results of the current model and ChemicalResultsAtPoint back to chain
// concentrations (negative combinations become 0).
void MapBackResults(ProgramState& state, DriverState& ds);
// Maps draw d of the current model's Monte Carlo chain array back (no clamping).
void MapBackIteration(const ProgramState& state, DriverState& ds, int n, int draw);
// The Monte Carlo path: decomposition once (or per draw with sampled rates or yields), scaling by
// each draw's transformed source and map-back. Tells the "Error in Data" message itself and returns
// false when a draw's chain cannot be decoupled: the draws then hold no results of the run.
bool ComputeChainMonteCarlo(ProgramState& state, DriverState& ds);

}  // namespace phrea
