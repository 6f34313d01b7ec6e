#include "air/core/montecarlo/montecarlo.h"

#include "frame/MonteCarloForm.h"

namespace air {

frame::MonteCarloWindowSetup SetupMonteCarloForm(const std::string& modelKey, int /*chemical*/) {
  frame::MonteCarloWindowSetup setup;
  setup.Caption = "Monte Carlo Simulation (" + modelKey + ")";
  return setup;
}

void ApplyMonteCarloStatistics(const std::string& /*modelKey*/, int /*chemical*/, MonteCarloAirWindow& /*window*/) {}

void GenerateMonteCarlo(const std::string& modelKey, int chemical, MonteCarloAirWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show) {
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm(modelKey, chemical);
  frame::MonteCarlo().MonteCarloChemicalSlot = chemical;
  if (show)
    show(setup);
  else
    frame::ShowMonteCarloWindow(setup);
  ApplyMonteCarloStatistics(modelKey, chemical, window);
}

}  // namespace air
