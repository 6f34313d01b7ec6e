// The whole air program for the end-to-end tests: every model body, the Monte Carlo support and
// every model window.
#pragma once

#include "air/core/boxgas/install.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/soil.h"
#include "air/ui/boxgas/install.h"
#include "air/ui/gaussian/install.h"
#include "air/ui/indoor/install.h"
#include "air/ui/soil/install.h"

namespace air::ui::testing {

inline void InstallEveryModel() {
  ::air::soil::InstallSoilModelBodies();
  ::air::boxgas::InstallBoxGasModels();
  ::air::gaussian::InstallGaussianModel();
  ::air::indoor::RegisterIndoorModelBody();
  InstallAirMonteCarloSupport();
  InstallSoilWindows();
  InstallIndoorWindows();
  InstallGaussianWindows();
  InstallBoxGasWindows();
}

}  // namespace air::ui::testing
