// The whole air program for the end-to-end tests: every model body, the Monte Carlo support and
// every model window.
#pragma once

#include "air/core/boxgas/install.h"
#include "air/core/chemicals.h"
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

// Benzene with the properties the indoor model reads.
inline ChemicalProperties IndoorBenzene() {
  ChemicalProperties b;
  b.ChemicalName = "Benzene";
  b.MolecularWeight = 78.11;
  b.Koc = 62;
  b.AirDiffusion = 0.088;
  b.WaterDiffusion = 9.8e-6;
  b.HenryConstantRef = 0.00555;
  b.HenryReferenceTemperature = 298.15;
  b.NormalBoilingPoint = 353.24;
  b.CriticalTemperature = 562.16;
  b.VaporizationEnthalpy = 7342;
  return b;
}

}  // namespace air::ui::testing
