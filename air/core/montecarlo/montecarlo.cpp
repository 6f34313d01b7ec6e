#include "air/core/montecarlo/montecarlo.h"

#include "frame/MonteCarloForm.h"

namespace air {

void GenerateMonteCarlo(const std::string& modelKey, int chemical, MonteCarloAirWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show) {
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm(modelKey, chemical, &window);
  frame::MonteCarlo().MonteCarloChemicalSlot = chemical;
  if (show)
    show(setup);
  else
    frame::ShowMonteCarloWindow(setup);
  // The window unloads when it is left.
  UnloadMonteCarloWindow();
  ApplyMonteCarloStatistics(modelKey, chemical, window);
}

}  // namespace air
