// Program-wide state of the air program: the model keys and their menu indexes, the selected
// chemicals, the current models and their change marks, the remembered data files and the mode the
// program was started in. One object, reached through Air().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/montecarlo_workingset.h"

namespace air {

// The nine models, in the order of AirModelName.
enum class Model { Farmers, T_Wang, Cowherd, Jury, LandGem, Volatilization, Box, Gaussian, Indoor };
inline constexpr int kModelCount = 9;
inline constexpr std::array<Model, kModelCount> kAllModels = {Model::Farmers, Model::T_Wang, Model::Cowherd,
                                                              Model::Jury,    Model::LandGem, Model::Volatilization,
                                                              Model::Box,     Model::Gaussian, Model::Indoor};

enum class ModelKind { Emission, Concentration };

// What is fixed per model: its key, menu index, kind, window and file details.
struct AirModelName {
  Model model;
  const char* key;           // "Farmers", ..., "Indoor Air Model"
  int menuIndex;             // 10 .. 70
  ModelKind kind;
  const char* window;        // the window shown for it
  const char* titleLine;     // title line of its data file (the air mode's for Jury)
  const char* letters;       // extension letters (the air mode's for Jury)
  int filterIndex;           // of the file dialogs (the air mode's for Jury)
  const char* captionPrefix; // caption of its window after a save
};

const AirModelName& ModelInfo(Model model);
// nullptr for a text that is none of the keys (exact comparison) or an index outside the list.
const AirModelName* FindModelByKey(const std::string& key);
const AirModelName* FindModelByIndex(int menuIndex);
inline int Index(Model model) { return static_cast<int>(model); }

// One chemical: its name and fifteen properties, in the database's field order.
struct ChemicalProperties {
  std::string ChemicalName;
  double MolecularWeight = 0;
  double VaporPressure = 0;
  double Solubility = 0;
  double HenryCoefficient = 0;
  double Koc = 0;
  double AirDiffusion = 0;
  double WaterDiffusion = 0;
  double LogKow = 0;
  double Permeability = 0;
  double MeasurementTemperature = 0;
  double HenryConstantRef = 0;
  double HenryReferenceTemperature = 0;
  double NormalBoilingPoint = 0;
  double CriticalTemperature = 0;
  double VaporizationEnthalpy = 0;

  // The fifteen properties by position 0..14.
  double& Property(int i);
  double Property(int i) const { return const_cast<ChemicalProperties*>(this)->Property(i); }
  bool operator==(const ChemicalProperties& o) const;
};
inline constexpr int kPropertyCount = 15;
// The database field names: 0 "Chemical Name", 1..15 the properties.
extern const std::array<const char*, 16> kChemicalFields;

inline constexpr const char* kLandfillChemical = "Nonmethane Organic Compound";
// A name that contains the pseudo-chemical's name (exact case).
bool IsLandfillChemical(const std::string& name);

// Each model's saved copy of the Monte Carlo working set (a slot per chemical).
using MonteCarloStore = frame::MonteCarloStore;

struct AirProgramState {
  // Chemicals: entry n-1 is chemical number n, n = 1 .. ChemicalCount.
  std::vector<ChemicalProperties> SelectedChemicals;
  int ChemicalCount = 0;
  int ChemicalKind = 0;  // 0 none, 1 database chemicals, 2 the landfill pseudo-chemical
  std::string LandfillChemicalName;
  int CurrentChemicalNumber = 0;
  std::string SelectedChemicalName;

  std::string CurrentEmissionModel;
  std::string CurrentConcentrationModel;
  int CurrentModelState = 0;  // 0 nothing pending, 1 changed, 2 calculated not saved
  std::array<bool, kModelCount> ModelChangedFlags{};
  std::array<bool, kModelCount> ModelOpenFlags{};
  std::array<std::string, kModelCount> ModelFileName{};
  std::array<MonteCarloStore, kModelCount> Stores{};
  std::string LastEmissionFilePath;
  std::string LastConcentrationFilePath;
  int NewModelFlag = 0;
  bool LoadingData = false;
  int PresetTermCount = 0;

  bool JuryGroundwaterMode = false;
  int UnitSystem = 0;

  // The landfill model's time since closure (its input text), read by CheckMonteCarloModel.
  std::string LandfillTimeSinceClosure;

  // The main window's Close item of a model (menu index), enabled or disabled.
  std::function<void(int menuIndex, bool enabled)> SetCloseItemEnabled;
  // The caption of a model's window after a save.
  std::function<void(Model model, const std::string& caption)> SetModelWindowCaption;
};

AirProgramState& Air();

// The unit labels of the soil emission inputs (InitUnitLabels), UTF-8.
struct UnitLabels {
  std::string AreaUnitLabel;
  std::string VolumeFractionUnitLabel;
  std::string DensityUnitLabel;
  std::string SoilConcentrationUnitLabel;
  std::string VelocityUnitLabel;
};
UnitLabels& Units();

// Working values of the Farmers and Thibodeaux-Hwang formulas.
struct EmissionWorkingValues {
  double AirDiffusionCoefficient = 0;
  double SoilPorosity = 0;
  double EmissionAirTemperature = 0;
  float DiffusionReferenceTemperature = 0;
};
EmissionWorkingValues& EmissionWorking();

}  // namespace air
