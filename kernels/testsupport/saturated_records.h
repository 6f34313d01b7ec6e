// The typical parameter records of the saturated-zone kernel tests and benchmarks.
#pragma once

#include <cstring>

#include "../bisol/bisol.h"
#include "../trisol/trisol.h"

namespace kernel_testing {

inline TwoDimParams typicalTwoDimParams() {
  TwoDimParams p;
  std::memset(&p, 0, sizeof p);
  p.YMinimum = -40.0;
  p.YMaximum = 60.0;
  p.SourceY = 7.0;
  p.SourceWidth = 12.0;
  p.SourceStdDev = 3.0;
  p.InjectionRate = 2.5;
  p.Porosity = 0.3;
  p.Velocity = 0.8;
  p.DispersionX = 4.0;
  p.DispersionY = 0.6;
  p.HalfLife = 250.0;
  p.NetRecharge = 0.001;
  p.AquiferThickness = 15.0;
  return p;
}

inline ThreeDimParams typicalThreeDimParams() {
  ThreeDimParams p;
  std::memset(&p, 0, sizeof p);
  p.YMinimum = -40.0;
  p.YMaximum = 60.0;
  p.ZMinimum = -10.0;
  p.ZMaximum = 20.0;
  p.SourceY = 7.0;
  p.SourceZ = 5.0;
  p.SourceWidth = 12.0;
  p.SourceHeight = 4.0;
  p.InjectionRate = 2.5;
  p.Porosity = 0.3;
  p.Velocity = 0.8;
  p.DispersionX = 4.0;
  p.DispersionY = 0.6;
  p.DispersionZ = 0.1;
  p.HalfLife = 250.0;
  p.NetRecharge = 0.001;
  p.AquiferThickness = 15.0;
  return p;
}

}  // namespace kernel_testing
