// Two-dimensional saturated-zone driver: set-up of the bisol record from the model texts and the
// evaluation over the x/y/t grid (or at the Monte Carlo point) with superposed source steps.
#pragma once

#include <cstdint>

#include "kernels/bisol/bisol.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

// Solution codes of the two-dimensional driver.
enum : int16_t {
  kKind2DFinite = 1020,         // cnrml_FL
  kKind2DPoint = 2010,          // cnrml_IC
  kKind2DFiniteLine = 2020,     // cnrml_IL
  kKind2DGaussian = 2030,       // cnrml_IG
};

// Fills the record (retarded velocity, dispersions and half-life); a marked input takes its sample
// of the draw. Setup2DMulti reads a marked half-life as a decay rate (ln 2 / sample). Returns 0.
int16_t Setup2D(const ProgramState& state, TwoDimParams& p, bool monteCarlo, int32_t draw);
int16_t Setup2DMulti(const ProgramState& state, TwoDimParams& p, bool monteCarlo, int32_t draw);

// At draw 1 chooses the solution (rewriting the record's kind texts) and reads the Gauss-Legendre
// points when the solution needs them; then fills GridX, GridY, GridT and Results2D, XCount,
// YCount, TCount, ValueAtPoint and ResultKind. Returns the last concentration computed, 0 when
// stopped (frame's StopRequested, left raised).
double Compute2D(ProgramState& state, DriverState& ds, TwoDimParams& p, bool monteCarlo, int32_t draw,
                 const ProgressCallback& progress = {});

// The value of a further Monte Carlo draw at the Monte Carlo point, once a run of draw 1 (Compute2D)
// has chosen the solution and filled the one-point grids; reads the state only, so draws may be
// computed side by side.
double Draw2D(const ProgramState& state, const DriverState& ds, bool multi, int32_t draw);

}  // namespace phrea
