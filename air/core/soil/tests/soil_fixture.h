// Two selected chemicals with Farmers and Cowherd records sized for them.
#pragma once

#include <gtest/gtest.h>

#include "air/core/airstate.h"
#include "air/core/soil/soil.h"
#include "frame/state.h"

namespace air::soil::testing {

class SoilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Air() = AirProgramState{};
    frame::App().StopRequested = false;
    ChemicalProperties c;
    c.ChemicalName = "Benzene";
    c.HenryCoefficient = 0.2;
    c.Koc = 100;
    c.LogKow = -1;
    Air().SelectedChemicals = {c, c};
    Air().SelectedChemicals[1].ChemicalName = "Toluene";
    Air().ChemicalCount = 2;
    Farmers() = FarmersData{};
    Farmers().Records.resize(3);
    Cowherd() = CowherdData{};
    Cowherd().Records.resize(3);
    for (int n = 1; n <= 2; ++n) {
      FarmersOf(n) = FarmersRecord{Air().SelectedChemicals[static_cast<size_t>(n - 1)].ChemicalName,
                                   "1000", "1E-07", ".5", "1", "1.5", "100", ".1", ".4", ".1", "", "", "293"};
      CowherdOf(n) = CowherdRecord{Air().SelectedChemicals[static_cast<size_t>(n - 1)].ChemicalName,
                                   "100", "10", "10", "5", "0", "50", "1000000", ""};
    }
  }
  // A store of k iterations over `variables` variables; sample(v, t, c) = base + t for every chemical.
  static void FillStore(Model model, int k, int variables, double base) {
    MonteCarloStore& s = Air().Stores[Index(model)];
    s.Iterations = k;
    s.Samples.ReDim(variables, k - 1, 2);
    for (int v = 1; v <= variables; ++v)
      for (int t = 1; t < k; ++t)
        for (int c = 1; c <= 2; ++c) s.Samples(v, t, c) = base + t;
  }
};

}  // namespace air::soil::testing
