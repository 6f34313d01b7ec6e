// The kernel libraries the saturated-zone drivers call, bound by file name at their first call
// (platform::Library). A missing library or export is a frame::RuntimeError.
#pragma once

#include "kernels/bisol/bisol.h"
#include "kernels/trisol/trisol.h"

namespace phrea {

// The point exports and their grids.
struct BisolFunctions {
  decltype(&cnrml_FL) FL = nullptr;
  decltype(&cnrml_IC) IC = nullptr;
  decltype(&cnrml_IL) IL = nullptr;
  decltype(&cnrml_IG) IG = nullptr;
  decltype(&cnrml_FL_grid) FLGrid = nullptr;
  decltype(&cnrml_IC_grid) ICGrid = nullptr;
  decltype(&cnrml_IL_grid) ILGrid = nullptr;
  decltype(&cnrml_IG_grid) IGGrid = nullptr;
};
struct TrisolFunctions {
  decltype(&cnrml_3FL) FL = nullptr;
  decltype(&cnrml_3IC) IC = nullptr;
  decltype(&cnrml_3IL) IL = nullptr;
  decltype(&cnrml_3FL_grid) FLGrid = nullptr;
  decltype(&cnrml_3IC_grid) ICGrid = nullptr;
  decltype(&cnrml_3IL_grid) ILGrid = nullptr;
};

const BisolFunctions& Bisol();
const TrisolFunctions& Trisol();

}  // namespace phrea
