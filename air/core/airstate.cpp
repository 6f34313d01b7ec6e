#include "air/core/airstate.h"

namespace air {
namespace {

const AirModelName kModels[kModelCount] = {
    {Model::Farmers, "Farmers", 10, ModelKind::Emission, "models", "Farmers Model", "frm", 1,
     "Farmer Volatile Emissions Model -- Filename: "},
    {Model::T_Wang, "T_Wang", 20, ModelKind::Emission, "models", "Thibodeaux - Hwang Model", "tbx", 2,
     "Thibodeaux-Hwang Volatile Emissions Model -- Filename: "},
    {Model::Cowherd, "Cowherd", 30, ModelKind::Emission, "models", "Cowherd Model", "cwh", 3,
     "Cowherd Particulate Emissions Model -- Filename: "},
    {Model::Jury, "Jury", 40, ModelKind::Emission, "models", "Jury's Model", "jry", 4,
     "Jury's Unsaturated Zone Model -- Filename: "},
    {Model::LandGem, "LandGem", 45, ModelKind::Emission, "LandGemForm", "Landfill Gas Emission Model", "gem", 5,
     "Landfill Gas Emissions Model -- Filename: "},
    {Model::Volatilization, "Volatilization", 48, ModelKind::Emission, "VolatilForm", "Volatilization from Water",
     "vol", 6, "Volatilization from Water -- Filename: "},
    {Model::Box, "Box Model", 50, ModelKind::Concentration, "BoxForm", "Box Model", "box", 1,
     "Box Model  -- Filename: "},
    {Model::Gaussian, "Gaussian Model", 60, ModelKind::Concentration, "DataForm", "Gaussian Model", "gas", 2,
     "Gaussian Air Model -- Filename: "},
    {Model::Indoor, "Indoor Air Model", 70, ModelKind::Concentration, "IndoorModelForm", "Indoor Air Model", "ind", 3,
     "Indoor Air Model -- Filename: "},
};

}  // namespace

const std::array<const char*, 16> kChemicalFields = {
    "Chemical Name",
    "Molecular Weight (g/mol)",
    "Vapor Pressure (atm)",
    "Solubility in Water (mg/l)",
    "Henry's Law Coefficient",
    "KOC (cm3/g)",
    "Air Diffusion Coefficient (cm2/s)",
    "Water Diffusion Coefficient (cm2/s)",
    "Log KOW",
    "Permeability Coefficient (cm2/s)",
    "Measurement Temperature (K)",
    "Henry's Law Constant at Reference Temperature (atm-m^3/mol)",
    "Henry's Law Constant Reference Temperature (K)",
    "Normal Boiling Point (K)",
    "Critical Temperature (K)",
    "Enthalpy of Vaporization at Normal Boiling Point (cal/mol)",
};

const AirModelName& ModelInfo(Model model) { return kModels[Index(model)]; }

const AirModelName* FindModelByKey(const std::string& key) {
  for (const AirModelName& m : kModels)
    if (key == m.key) return &m;
  return nullptr;
}

const AirModelName* FindModelByIndex(int menuIndex) {
  for (const AirModelName& m : kModels)
    if (menuIndex == m.menuIndex) return &m;
  return nullptr;
}

double& ChemicalProperties::Property(int i) {
  double* fields[kPropertyCount] = {&MolecularWeight, &VaporPressure,          &Solubility,
                                    &HenryCoefficient, &Koc,                   &AirDiffusion,
                                    &WaterDiffusion,   &LogKow,                &Permeability,
                                    &MeasurementTemperature, &HenryConstantRef, &HenryReferenceTemperature,
                                    &NormalBoilingPoint, &CriticalTemperature, &VaporizationEnthalpy};
  return *fields[i];
}

bool ChemicalProperties::operator==(const ChemicalProperties& o) const {
  if (ChemicalName != o.ChemicalName) return false;
  for (int i = 0; i < kPropertyCount; ++i)
    if (Property(i) != o.Property(i)) return false;
  return true;
}

bool IsLandfillChemical(const std::string& name) { return name.find(kLandfillChemical) != std::string::npos; }

AirProgramState& Air() {
  static AirProgramState state;
  return state;
}

UnitLabels& Units() {
  static UnitLabels labels;
  return labels;
}

EmissionWorkingValues& EmissionWorking() {
  static EmissionWorkingValues values;
  return values;
}

}  // namespace air
