// The bridge between the air models and the Monte Carlo window: the variables a model offers for
// one chemical, and the put-back of the chosen statistics or markers into the model's window and
// records after the window has closed.
#pragma once

#include <functional>
#include <string>

#include "air/core/airstate.h"
#include "frame/montecarlo_workingset.h"

namespace air {

// What the put-back asks of an open model window. Panel groups are named as the windows' control
// arrays: "EmissionPanel", "ModelPanel", "WindPanel", "StackPanel", "AirPanel", "LinePanel",
// "panelParams", "Text1Panel", "Text2Panel", "Text3Panel"; box k sits under panel k of its group.
class MonteCarloAirWindow {
 public:
  virtual ~MonteCarloAirWindow() = default;
  // Caption of panel k of group as the window shows it now (empty when there is no such panel).
  virtual std::string PanelCaption(const std::string& group, int k) const = 0;
  // Writes the text of box k of group; the window's own change handling runs.
  virtual void SetBoxText(const std::string& group, int k, const std::string& text) = 0;
  // Special > "&Use Same Model Parameters" is visible and ticked.
  virtual bool UseSameModelParameters() const { return false; }
  // The grid's data changed under it: "grdSoilLayers", "grdWallLayers", "grdChemicals",
  // "AccptRateGrid". The window shows the new texts.
  virtual void RefreshGrid(const std::string& /*grid*/) {}
  // Landfill gas: enables or disables the year-opened and current-year boxes.
  virtual void SetYearBoxesEnabled(bool /*enabled*/) {}
};

// Loads the model's store (modelKey: a key of AirModelName) into the working set and builds the
// window's caption, chemical header and variables for chemical (1..ChemicalCount; the landfill
// model uses 1) from the model's records; decides MonteCarloCounts and MonteCarloDataLoaded.
frame::MonteCarloWindowSetup SetupMonteCarloForm(const std::string& modelKey, int chemical);

// After the Monte Carlo window has closed: the working set into the model's store, then the chosen
// statistics, means or markers into window's boxes, the records and the grids' data.
void ApplyMonteCarloStatistics(const std::string& modelKey, int chemical, MonteCarloAirWindow& window);

// The Monte Carlo > Generate road of a model window after its own steps (inputs checked, stored
// into the chemical's record, PresetTermCount set): set-up, MonteCarloChemicalSlot, the window
// shown modally, put-back. show defaults to frame::ShowMonteCarloWindow.
void GenerateMonteCarlo(const std::string& modelKey, int chemical, MonteCarloAirWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show = {});

}  // namespace air
