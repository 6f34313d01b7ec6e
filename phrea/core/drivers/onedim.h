// One-dimensional saturated column: the four closed-form solutions (semi-infinite or finite column,
// first- or third-type inflow), their set-up from the model texts and the grid driver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

struct OneDimParams {
  int16_t BoundaryType = 1;  // 1 first-type (concentration), 3 third-type (flux) inflow
  double XMinimum = 0, XMaximum = 0, XInterval = 0;
  double TMinimum = 0, TMaximum = 0, TInterval = 0;
  double Velocity = 0;     // velocity / porosity / R
  double DispersionX = 0;  // dispersion / R
  double HalfLife = 0;     // half-life * R
  std::string AquiferKind = std::string(20, ' ');  // 20 characters, blank-padded
};

// The functions of the one-dimensional library (exerfc, root1, root3), bound at the first call.
struct OneDimFunctions {
  double (*Exerfc)(double a, double b) = nullptr;          // exp(a)*erfc(b)
  bool (*Root1)(double p, double* roots) = nullptr;        // roots[1..500]; false on failure
  bool (*Root3)(double p1, double p2, double* roots) = nullptr;
};
// The library's functions; throws frame::RuntimeError when the library or an export is missing.
const OneDimFunctions& UnisolFunctions();

// Eigenvalue array of the finite-column series: elements 0..500, the roots in 1..500.
using EigenvalueArray = std::vector<double>;

double Conc1DSemiInfiniteDirichlet(const OneDimParams& p, double x, double t);
double Conc1DSemiInfiniteCauchy(const OneDimParams& p, double x, double t);
double Conc1DFiniteDirichlet(const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots);
double Conc1DFiniteCauchy(const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots);

// Fills the record from the model's texts; in Monte Carlo mode a marked input takes the sample of
// the draw from the saved set of the single-chemical (Setup1D) or decay-chain (Setup1DMulti) model.
// Setup1DMulti reads a marked half-life as a decay rate k: HalfLife = ln 2 / k.
int16_t Setup1D(const ProgramState& state, OneDimParams& p, bool monteCarlo, int32_t draw);
int16_t Setup1DMulti(const ProgramState& state, OneDimParams& p, bool monteCarlo, int32_t draw);

// Evaluates the solution over the x/t grid (or at the Monte Carlo point) with the superposed source
// steps into ds.GridX, GridT and Results1D; sets XCount, TCount, ValueAtPoint and ResultKind.
// Returns the last concentration computed; 0 when stopped (frame's StopRequested, left raised) or when
// the root search of the finite column fails.
double Compute1D(ProgramState& state, DriverState& ds, const OneDimParams& p, bool monteCarlo,
                 const ProgressCallback& progress = {});

}  // namespace phrea
