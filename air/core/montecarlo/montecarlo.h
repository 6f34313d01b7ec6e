// The bridge between the air models and the Monte Carlo window: the variables a model offers for
// one chemical, and the put-back of the chosen statistics or markers into the model's window and
// records after the window has closed.
#pragma once

#include <functional>
#include <string>

#include "air/core/airstate.h"
#include "air/core/montecarlo_section.h"
#include "base/message.h"
#include "frame/montecarlo_workingset.h"
#include "base/text_utilities.h"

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
  // A message of the Monte Carlo step for the analyst: a window shows it at once; by default it is
  // kept for the window's next run.
  virtual void Tell(const frame::Message& message) { frame::RunMessages::Tell(message); }
  // The grid's data changed under it: "grdSoilLayers", "grdWallLayers", "grdChemicals",
  // "AccptRateGrid". The window shows the new texts.
  virtual void RefreshGrid(const std::string& /*grid*/) {}
  // Landfill gas: enables or disables the year-opened and current-year boxes.
  virtual void SetYearBoxesEnabled(bool /*enabled*/) {}
};

// ---- Stores ----------------------------------------------------------------------------------

// Each model's move between its store and the working set (true: store into the working set). The
// way into the store aligns the rows of the indoor and soil emission models (one row number, one
// variable in every chemical) and copies the soil emission models' shared rows from the emission
// window's current chemical to the others. Errors go to the reporter; a subscript error is passed
// over silently and the move goes on with its next step. (TransferMonteCarloBox is in registry.h.)
void TransferMonteCarloGaussian(bool toWorkingSet);
void TransferMonteCarloVolatilization(bool toWorkingSet);
void TransferMonteCarloLandGem(bool toWorkingSet);  // chemical 1 only, chemical slots 0..1
void TransferMonteCarloIndoor(bool toWorkingSet);
void TransferMonteCarloFarmers(bool toWorkingSet);
void TransferMonteCarloThibodeaux(bool toWorkingSet);  // its store's Iterations is 16-bit
void TransferMonteCarloCowherd(bool toWorkingSet);
void TransferMonteCarloJury(bool toWorkingSet);

// Rearranges a store so that row m of every chemical holds the m-th distinct non-blank name (first
// appearance, chemical by chemical); bounds from the working set and ChemicalCount. A name list
// longer than MonteCarloCounts(0) throws RuntimeError(9) and leaves the store unchanged.
void AlignMonteCarloRows(MonteCarloStore& store);

// The soil emission window as the soil models' move into the store asks it: its current chemical
// (grid row) and the check mark of "&Use Same Soil and Physical Data".
struct SoilEmissionWindowState {
  int CurrentChemical = 1;
  bool UseSameSoilData = false;
};
// Installed by the open soil emission window, removed (empty) when it closes. Without one the
// current chemical is the put-back's chemical (1 outside a put-back, as after a file read) and the
// check mark is the model's own UseSameSoilData flag.
void SetSoilEmissionWindowState(std::function<SoilEmissionWindowState()> state);

// Start-up of the air program: plugs every model's transfer into the frame, the landfill's time
// since closure into CheckMonteCarloModel and the program's answers into the Monte Carlo window.
void InstallAirMonteCarloSupport();

// ---- Window set-up and put-back ----------------------------------------------------------------

// The marker of variable r: blanksBefore blanks, "Monte Carlo", blanksAfter blanks, "|", the
// trimmed mean, ":" and r in the Str layout.
using frame::MonteCarloMarker;

// What the Monte Carlo window shows while it stays loaded between set-ups; Generate unloads it
// again once the window is left.
struct MonteCarloWindowLists {
  bool Loaded = false;
  frame::MonteCarloWindowSetup Setup;
};
const MonteCarloWindowLists& LoadedMonteCarloWindow();
void UnloadMonteCarloWindow();

// Loads the model's store (modelKey: a key of AirModelName) into the working set and builds the
// window's caption, chemical header and variables for chemical (1..ChemicalCount; the landfill
// model uses 1) from the model's records; decides MonteCarloCounts and MonteCarloDataLoaded.
frame::MonteCarloWindowSetup SetupMonteCarloForm(const std::string& modelKey, int chemical);
// The same, naming each variable by the window's panel caption where it has one (window may be null).
frame::MonteCarloWindowSetup SetupMonteCarloForm(const std::string& modelKey, int chemical,
                                                 const MonteCarloAirWindow* window);

// After the Monte Carlo window has closed: the working set into the model's store, then the chosen
// statistics, means or markers into window's boxes and the records (box, Gaussian, volatilization
// fields; indoor layer and mixture cells in IndoorRecords; landfill acceptance rates in
// LandGemData, each grid refreshed after), then, with "&Use Same Model Parameters", the copy of
// the chemical to every other one. Errors are not trapped: they go to the calling window.
void ApplyMonteCarloStatistics(const std::string& modelKey, int chemical, MonteCarloAirWindow& window);

// The Monte Carlo > Generate road of a model window after its own steps (inputs checked, stored
// into the chemical's record, PresetTermCount set): set-up, MonteCarloChemicalSlot, the window
// shown by show (the model window's), put-back.
void GenerateMonteCarlo(const std::string& modelKey, int chemical, MonteCarloAirWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show);

}  // namespace air
