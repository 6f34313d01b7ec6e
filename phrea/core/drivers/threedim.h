// Three-dimensional saturated-zone driver: set-up of the trisol record from the model texts and the
// evaluation over the x/y/z/t grid (or at the Monte Carlo point) with superposed source steps.
#pragma once

#include <cstdint>

#include "kernels/trisol/trisol.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea {

enum : int16_t {
  kKind3DFinite = 2200,  // cnrml_3FL
  kKind3DPoint = 3100,   // cnrml_3IC
  kKind3DPatch = 3200,   // cnrml_3IL
};

int16_t Setup3D(const ProgramState& state, ThreeDimParams& p, bool monteCarlo, int32_t draw);
int16_t Setup3DMulti(const ProgramState& state, ThreeDimParams& p, bool monteCarlo, int32_t draw);

// As Compute2D, over x, y, z and t (loops t, z, x, y, outermost first) into Results3D.
double Compute3D(ProgramState& state, DriverState& ds, ThreeDimParams& p, bool monteCarlo, int32_t draw,
                 const ProgressCallback& progress = {});

// The value of a further Monte Carlo draw at the Monte Carlo point, once a run of draw 1 (Compute3D)
// has chosen the solution and filled the one-point grids; reads the state only, so draws may be
// computed side by side.
double Draw3D(const ProgramState& state, const DriverState& ds, bool multi, int32_t draw);

}  // namespace phrea
