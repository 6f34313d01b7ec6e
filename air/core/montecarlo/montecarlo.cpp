#include "air/core/montecarlo/montecarlo.h"

namespace air {

void GenerateMonteCarlo(const std::string& modelKey, int chemical, MonteCarloAirWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show) {
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm(modelKey, chemical, &window);
  frame::MonteCarlo().MonteCarloChemicalSlot = chemical;
  show(setup);
  // The window unloads when it is left.
  UnloadMonteCarloWindow();
  ApplyMonteCarloStatistics(modelKey, chemical, window);
}

}  // namespace air
