// A single-chemical unsaturated model for the tests, and the suite's kernels.
#pragma once

#include "phrea/core/modeldata.h"

namespace unsat_testing {

// q 0.5, n 0.4, Sw 0.5, rho 1.6, Kd 0.25 (R = 3), D 3, half-life 20, C0 10; depths 0:10:2.5, times 0:8:2.
inline phrea::ProgramState Model(const std::string& sourceKind = "Dirichlet") {
  phrea::ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "Unsaturated One Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = sourceKind;
  m.XRange = "0:10:2.5:5";
  m.TimeRange = "0:8:2:6";
  m.MonteCarloX = "5";
  m.MonteCarloT = "6";
  m.XConstant = 5;
  m.TConstant = 6;
  m.Velocity = "0.5";
  m.DispersionX = "3";
  m.HalfLife = "20";
  m.MaxDispersivity = "1.6";
  m.MeanTravelTime = "0.25";
  m.Porosity = "0.4";
  m.MolecularDiffusion = "0.5";
  m.DecayCoefficient = sourceKind == "Dirichlet" ? "" : "0.05";
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Hours";
  m.ConcentrationUnit = "mg/l";
  m.SuperpositionCount = 1;
  s.SuperpositionTable = {{"10", "0"}};
  return s;
}

}  // namespace unsat_testing
