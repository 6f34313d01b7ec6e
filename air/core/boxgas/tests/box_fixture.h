// Fresh air, frame and box-model state for the box model tests, with a few chemicals selected.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "air/core/airstate.h"
#include "air/core/boxgas/box.h"
#include "air/core/emission.h"
#include "air/core/registry.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"

namespace air::boxgas::testing {

class BoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::App() = frame::FrameState{};
    Air() = AirProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    Box() = BoxModelData{};
    ClearModelBodies();
  }
  void TearDown() override {
    for (const char* key : {"Farmers", "T_Wang", "Cowherd", "Jury", "LandGem", "Volatilization"})
      RegisterEmissionModelAccess(key, {});
  }

  // n chemicals "Chem1".., records with typed inputs, the store sized to N and the row counts.
  void Chemicals(int n, int iterations = 1, int inputs = 0, int statistics = 0) {
    Air().SelectedChemicals.clear();
    for (int c = 1; c <= n; ++c) {
      ChemicalProperties p;
      p.ChemicalName = "Chem" + std::to_string(c);
      Air().SelectedChemicals.push_back(p);
    }
    Air().ChemicalCount = n;
    Air().ChemicalKind = 1;
    Box().BoxRecords.assign(static_cast<size_t>(n) + 1, BoxRecord{});
    for (int c = 1; c <= n; ++c) {
      BoxRecord& r = Box().BoxRecords[static_cast<size_t>(c)];
      r.ChemicalName = "Chem" + std::to_string(c);
      r.EmissionRate = "1000";
      r.WindSpeed = "2";
      r.BoxWidth = "100";
      r.MixingHeight = "10";
    }
    MonteCarloStore& store = BoxMonteCarloStore();
    store.Counts = {inputs, statistics};
    store.Iterations = iterations;
    DimBoxArrays(n, iterations, inputs, statistics);
  }

  static std::string Marker(const std::string& base, int variable) {
    std::string field = base;
    SetMonteCarloIndex(field, variable);
    return field;
  }
};

}  // namespace air::boxgas::testing
