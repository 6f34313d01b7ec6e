// The groundwater program's model: every input held as text, the source time table and the flags
// that tell the windows and the file routines where the model stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/montecarlo_workingset.h"

namespace phrea {

// The model record. Texts are stored as typed (the windows trim them); counts and constants are
// derived by ParseRange when a window copies its boxes in.
struct ModelData {
  std::string ModelName;           // "One Dimensional", ..., "Time Varying", "Unsaturated One Dimensional"
  std::string AquiferKind;
  std::string SourceKind;
  std::string ResultKind;          // "", "Regular", "Monte Carlo" or the formatted value at the point
  std::string Description;         // older layout only
  std::string DataFilePath;
  std::string Author;
  std::string Title;
  std::string Comments;
  std::string XRange;
  std::string YRange;
  std::string ZRange;
  std::string LengthUnit;          // menu caption with its "&" ("&Meters")
  std::string SourceX;
  std::string SourceY;
  std::string SourceZ;
  std::string TimeUnit;            // menu caption with its "&" ("&Years")
  std::string TimeRange;
  std::string MonteCarloX;
  std::string MonteCarloY;
  std::string MonteCarloZ;
  std::string MonteCarloT;
  std::string ConcentrationUnit;
  int16_t SuperpositionCount = 0;
  std::string SourceWidth;
  std::string SourceHeight;
  std::string SourceStdDev;
  std::string Velocity;            // unsaturated: steady-state percolation rate
  std::string HalfLife;
  std::string Porosity;
  std::string DispersionX;
  std::string DispersionY;
  std::string DispersionZ;
  std::string InjectionRate;
  std::string NetRecharge;
  std::string AquiferThickness;
  int16_t XCount = 0;
  int16_t YCount = 0;
  int16_t ZCount = 0;
  int16_t TCount = 0;
  std::string SourceMagnitude;     // time varying
  std::string Retardation;
  std::string VelocityX;           // time varying
  std::string VelocityY;           // time varying
  std::string DecayCoefficient;    // time varying: first-order decay; unsaturated: source decay rate
  std::string DispersionRatio;     // time varying
  std::string MaxDispersivity;     // time varying; unsaturated: bulk density
  std::string MolecularDiffusion;  // time varying; unsaturated: saturation
  std::string MeanTravelTime;      // time varying; unsaturated: distribution coefficient
  double XConstant = 0;
  double YConstant = 0;
  double ZConstant = 0;
  double TConstant = 0;
  double ValueAtPoint = 0;

  bool operator==(const ModelData& other) const;
  bool operator!=(const ModelData& other) const { return !(*this == other); }
};

// One row of the source time table: from Time on the source concentration is Concentration.
struct SuperpositionStep {
  std::string Concentration;
  std::string Time;
  bool operator==(const SuperpositionStep& o) const { return Concentration == o.Concentration && Time == o.Time; }
};

// The chemicals of a decay chain; element i-1 holds chemical i (1..ChemicalCount).
struct ChemicalArrays {
  std::vector<std::string> ChemicalNames;
  std::vector<std::string> ChemicalDecayRates;
  std::vector<std::string> ChemicalYieldFactors;
  std::vector<int16_t> ChemicalSuperpositionIndex;
  std::vector<std::string> ChemicalSourceTimes;
  std::vector<std::string> ChemicalSourceConcentrations;
  std::vector<std::string> TransformedSources;
  std::vector<std::string> ChemicalResultsAtPoint;
  void Clear();
};

// Model kinds that own a data-file section and a saved Monte Carlo set.
enum class ModelKind : int {
  None = -1,
  OneDimensional = 0,
  TwoDimensional,
  ThreeDimensional,
  TimeVarying,
  Unsaturated,
  Multi1D,
  Multi2D,
  Multi3D,
  MultiUnsaturated,
};
inline constexpr int kModelKindCount = 9;

// The kind that ModelName and IsMultiChemical select (a "Time Varying" model is one kind either way).
ModelKind KindOf(const std::string& modelName, bool isMultiChemical);
// The file extension of a kind with its ".", ("" for None): ".one", ".mc1", ".var", ".u1d", ...
const char* KindExtension(ModelKind kind);

// The changed flags, one per model kind of the windows.
enum ModelChangedFlag : int {
  ChangedOneDimensional = 0,
  ChangedTwoDimensional,
  ChangedThreeDimensional,
  ChangedTimeVarying,
  ChangedUnsaturated1D,
  ChangedUnsaturated2D,
  ChangedUnsaturated3D,
  ChangedMulti1D,
  ChangedMulti2D,
  ChangedMulti3D,
  ChangedMultiUnsaturated1D,
  kModelChangedFlagCount
};

// A model kind's saved Monte Carlo set (slots 0..1). Part of the program state, so that a copy of
// the state holds the whole set.
using MonteCarloStore = frame::MonteCarloStore;

// The program-wide state of phrea. One instance per program (State()); the routines below take it
// explicitly so that they can be tested on their own instance.
struct ProgramState {
  phrea::ModelData ModelData;
  std::vector<SuperpositionStep> SuperpositionTable;  // element i-1 is row i
  int DataState = 0;       // 0 nothing pending, 1 inputs changed, 2 something to save
  bool ModelLoaded = false;
  bool IsMultiChemical = false;
  bool ChainStopRequested = false;  // StopRequested is the frame's (frame::App())
  bool SourceIsStochastic = false;
  bool ChainSourceIsStochastic = false;
  bool NewModelAccepted = false;
  std::array<bool, kModelChangedFlagCount> ModelChangedFlags{};
  int16_t ChemicalCount = 0;
  phrea::ChemicalArrays ChemicalArrays;
  std::array<MonteCarloStore, kModelKindCount> MonteCarloStores{};  // by ModelKind

  // ProgramFolder + "/glq.pts", set at start-up (the other folders are the frame's).
  std::string GaussLegendrePath;

  MonteCarloStore& MonteCarloStoreOf(ModelKind kind) { return MonteCarloStores[static_cast<int>(kind)]; }
};

// The program's one state object.
ProgramState& State();

// Empties every model input, the source table and the chemical tables (ModelName, AquiferKind,
// SourceKind, the constants and ValueAtPoint stay; the next copy from a window rewrites them).
void ClearModelData(ProgramState& state);

// mode "Complete": ClearModelData, zero the kind's Monte Carlo counts, empty ModelName unless it
// names the time-varying or unsaturated family, empty both kinds. "Partial": ClearModelData and the
// Monte Carlo counts. Any mode clears the model's changed flag first. Returns true for "Partial" and
// "Complete": the caller then unloads the Monte Carlo window so that it starts empty.
bool ResetModel(ProgramState& state, const std::string& mode);

// Zeroes the counts of the saved Monte Carlo set of modelName's kind; clears IsMultiChemical.
void ClearMonteCarloCounts(ProgramState& state, const std::string& modelName);

// The Author as the data file holds it, on one line: each run of line breaks (a pasted second line)
// becomes one blank, the ends trimmed.
std::string AuthorLine(const std::string& text);

// Sets the changed flag of the kind that modelName and IsMultiChemical select.
void SetModelChanged(ProgramState& state, const std::string& modelName, bool changed);
// That flag: the inputs changed (or a run stopped) since the results were computed.
bool ModelChanged(const ProgramState& state, const std::string& modelName);

// The unit labels of a model window: label array 1, 2 or 3 (Text1Units, Text2Units, Text3Units)
// and a position in it.
class UnitLabels {
 public:
  virtual ~UnitLabels() = default;
  virtual std::string UnitCaption(int array, int position) const = 0;
  virtual void SetUnitCaption(int array, int position, const std::string& caption) = 0;
};

// One caption after a unit change: the first occurrence of oldUnit becomes newUnit. With
// keepMilligram a caption holding "mg" is searched after the "m" of its first "mg", so that "mg"
// itself survives a change of the metre.
std::string RelabelCaption(const std::string& caption, const std::string& oldUnit,
                           const std::string& newUnit, bool keepMilligram = false);

// Rewrites the unit labels of the window of modelName after a length or time unit change.
void RelabelUnits(const std::string& modelName, const std::string& oldUnit, const std::string& newUnit,
                  UnitLabels& window);

}  // namespace phrea
