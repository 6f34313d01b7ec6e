// Monte Carlo support of the groundwater program: the saved Monte Carlo set of each model kind and
// its transfer to and from the frame's working set, the Monte Carlo window set-up for a model
// window, the put-back of the chosen statistics or markers into the inputs, and the Monte Carlo
// section of the project data file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/message.h"
#include "frame/montecarlo_workingset.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "phrea/core/modeldata.h"

namespace platform {
class ArrayStore;
}

namespace phrea::montecarlo {

// ---- Stores --------------------------------------------------------------------------------------

// The rows and draws of a kind's saved set live in the kind's phrea::MonteCarloStore beside its
// counts (StatisticsRows, InputRows, Samples; slot 1 is the one used).
using MonteCarloStoreArrays = MonteCarloStore;

// The store of kind in state; RuntimeError(9) for ModelKind::None.
MonteCarloStore& StoreArrays(ProgramState& state, ModelKind kind);
const MonteCarloStore& StoreArrays(const ProgramState& state, ModelKind kind);
// Empties the rows and draws of every store of state (State() without an argument); the counts stay.
void ResetStoreArrays(ProgramState& state);
void ResetStoreArrays();


// Moves kind's store into the working set (true) or the working set into the store (false). Errors
// go to ReportError; more than 32 766 rows or draws stop the transfer with the overflow report.
void TransferMonteCarlo(ProgramState& state, ModelKind kind, bool toWorkingSet);
void TransferMonteCarlo1D(ProgramState& state, bool toWorkingSet);
void TransferMonteCarlo2D(ProgramState& state, bool toWorkingSet);
void TransferMonteCarlo3D(ProgramState& state, bool toWorkingSet);
void TransferMonteCarloTimeVarying(ProgramState& state, bool toWorkingSet);
void TransferMonteCarloUnsat(ProgramState& state, bool toWorkingSet);
void TransferMonteCarloMulti1D(ProgramState& state, bool toWorkingSet);
void TransferMonteCarloMulti2D(ProgramState& state, bool toWorkingSet);
void TransferMonteCarloMulti3D(ProgramState& state, bool toWorkingSet);
void TransferMonteCarloMultiUnsat(ProgramState& state, bool toWorkingSet);

// The store of modelName (exact text) and IsMultiChemical; a name of no kind moves nothing.
void SaveMonteCarloStore(ProgramState& state, const std::string& modelName);
void LoadMonteCarloStore(ProgramState& state, const std::string& modelName);

// Sample (variable, draw, slot 1) of kind's store; RuntimeError(9) outside the stored set.
double StoredSample(const ProgramState& state, ModelKind kind, int variable, int draw);

// ---- Model windows ---------------------------------------------------------------------------------

// What the support asks of a groundwater model window. Arrays are numbered as the windows' control
// arrays: 1 (Text1/Text1Panel), 2 (Text2/...), 3 (Text3/...).
class MonteCarloModelWindow {
 public:
  virtual ~MonteCarloModelWindow() = default;
  // Caption of panel array(index) as the window shows it now (empty when there is no such panel).
  virtual std::string PanelCaption(int array, int index) const = 0;
  // Writes the text of box array(index); the window's own change handling runs (red, read-only).
  virtual void SetBoxText(int array, int index, const std::string& text) = 0;
  // The caption of the MonteCarloElastic panel: "Monte Carlo" or "Regular".
  virtual void SetMonteCarloIndicator(const std::string& caption) = 0;
  // SourceTDBData and ChemicalTDBData (rows and columns from 1).
  virtual platform::ArrayStore& SourceData() = 0;
  virtual platform::ArrayStore& ChemicalData() = 0;
  // Time-varying window: brings the page holding box 2(13) to the front; enables box, panel and
  // unit label 2(index) of the Monte Carlo point.
  virtual void ShowMonteCarloPointPage() {}
  virtual void SetMonteCarloPointEnabled(int /*index*/, bool /*enabled*/) {}
};

// The groundwater answer to the window's model check.
bool CheckMonteCarloModel();

// Loads the store of modelName, builds the caption, header and variable list of the window from
// the window's captions and ModelData, and decides MonteCarloCounts and MonteCarloDataLoaded.
frame::MonteCarloWindowSetup SetupMonteCarloForm(ProgramState& state, const MonteCarloModelWindow& window,
                                                 const std::string& modelName);
frame::MonteCarloWindowSetup SetupMonteCarloFormMulti(ProgramState& state, const MonteCarloModelWindow& window,
                                                      const std::string& modelName);
// The set-up of the window's model: SetupMonteCarloFormMulti for a chain (IsMultiChemical), else
// SetupMonteCarloForm, for ModelData.ModelName.
frame::MonteCarloWindowSetup SetupMonteCarloWindow(ProgramState& state, const MonteCarloModelWindow& window);
// The per-chemical variables (concentrations, decay rates, yield factors) appended to setup.
void AddChemicalMonteCarloItems(const ProgramState& state, const std::string& modelName,
                                frame::MonteCarloWindowSetup& setup);

// The "Information" note of Calculate! while the source concentration is a Monte Carlo input.
std::optional<frame::Message> NotNormalizedNote(const ProgramState& state);

// The Monte Carlo marker of variable (mean: its base value) with the blank runs of a target.
using frame::MonteCarloMarker;

// After the Monte Carlo window has closed: the working set into the store, then the chosen values
// or markers into boxes and grid cells, the indicator and the flags.
void ApplyMonteCarloStatistics(ProgramState& state, MonteCarloModelWindow& window, const std::string& modelName);
void ApplyMonteCarloStatisticsMulti(ProgramState& state, MonteCarloModelWindow& window,
                                    const std::string& modelName);

// The Monte Carlo > Generate road after the window's own steps (MonteCarloModeText stored, boxes
// reduced to base values, holdDataSet): set-up, the Monte Carlo window shown by show (the model
// window's), put-back.
void GenerateMonteCarlo(ProgramState& state, MonteCarloModelWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show);

// ---- Data file ------------------------------------------------------------------------------------

// The section "[Begin Monte Carlo Data]" ... "[End MonteCarlo Data]" of the working set. The reader
// takes each item as its whole line; a bad marker, a number that is none, an iteration count below
// 1, unequal counts and the end of the file raise RuntimeError(62).
void WriteMonteCarloSection(frame::TextFileWriter& file, frame::MonteCarloWorkingSet& set);
void ReadMonteCarloSection(frame::TextFileReader& file, frame::MonteCarloWorkingSet& set);

// Start-up of the groundwater program, after the model sections are registered: registers the
// section and each kind's transfer with the project data file, the sample lookup of the drivers
// and the window's program interface (plot-file path, DataState of state).
void InstallMonteCarloSupport(ProgramState& state);

}  // namespace phrea::montecarlo
