// Fixture of the Monte Carlo support tests: a fresh program state, working set and stores, and a
// model window that records what the put-back writes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/montecarlo_workingset.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "platform/arraystore.h"
#include "platform/testing/scripted.h"

namespace phrea::montecarlo::testing {

class FakeModelWindow : public MonteCarloModelWindow {
 public:
  std::map<std::pair<int, int>, std::string> captions;  // (array, index)
  std::map<std::pair<int, int>, std::string> boxes;
  std::string indicator;
  platform::ArrayStore source{1, 3, 1, 3};
  platform::ArrayStore chemicals{1, 3, 1, 4};
  bool pageShown = false;
  std::map<int, bool> pointEnabled;

  std::string PanelCaption(int array, int index) const override {
    auto it = captions.find({array, index});
    return it == captions.end() ? std::string() : it->second;
  }
  void SetBoxText(int array, int index, const std::string& text) override { boxes[{array, index}] = text; }
  void SetMonteCarloIndicator(const std::string& caption) override { indicator = caption; }
  platform::ArrayStore& SourceData() override { return source; }
  platform::ArrayStore& ChemicalData() override { return chemicals; }
  void ShowMonteCarloPointPage() override { pageShown = true; }
  void SetMonteCarloPointEnabled(int index, bool enabled) override { pointEnabled[index] = enabled; }
};

class MonteCarloSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }
  void TearDown() override {
    EXPECT_EQ(messages.PendingAnswers(), 0);
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }

  // A working set of the given variables, each generated with draws (1..draws) = v*10 + k.
  static void GeneratedSet(const std::vector<std::string>& names, int draws, const std::string& choice) {
    frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
    const int n = static_cast<int>(names.size());
    ws.MonteCarloCounts = {n, n};
    ws.MonteCarloIterations = draws + 1;
    ws.MonteCarloInputRows.ReDim(n, 1);
    ws.MonteCarloStatisticsRows.ReDim(n, 1);
    ws.MonteCarloSamples.ReDim(n, draws + 1, 1);
    ws.MonteCarloGenerated = true;
    for (int v = 1; v <= n; ++v) {
      frame::MonteCarloInput& in = ws.MonteCarloInputRows(v, 1);
      in = {names[v - 1], ".35", ".1", ".9", ".01", std::to_string(draws), "Normal", true};
      frame::MonteCarloStatistics& s = ws.MonteCarloStatisticsRows(v, 1);
      s = {names[v - 1], " .34", " .11", " .88", " .36", " .33", " .09", true, choice};
      for (int k = 1; k <= draws + 1; ++k) ws.MonteCarloSamples(v, k, 1) = v * 10 + k;
    }
  }

  ProgramState state;
  platform::testing::ScriptedMessages messages;
};

}  // namespace phrea::montecarlo::testing
