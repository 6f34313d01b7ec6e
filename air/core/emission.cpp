#include "air/core/emission.h"

#include <map>

#include "air/core/airstate.h"
#include "base/basic.h"
#include "base/message.h"

namespace air {

namespace {
std::map<std::string, EmissionModelAccess>& Accesses() {
  static std::map<std::string, EmissionModelAccess> accesses;
  return accesses;
}
}  // namespace

void RegisterEmissionModelAccess(const std::string& key, EmissionModelAccess access) {
  if (!access.Emission || !access.TermValue)
    Accesses().erase(key);
  else
    Accesses()[key] = std::move(access);
}

const EmissionModelAccess* FindEmissionModelAccess(const std::string& key) {
  auto it = Accesses().find(key);
  return it == Accesses().end() ? nullptr : &it->second;
}

bool CheckEmissionFileLoaded(const std::string& chemicalName, const EmissionSource& source, const frame::Ask& ask) {
  if (source.UseEmissionModel == 0) return true;
  const char* sentence = nullptr;
  Model model;
  if (source.EmissionModel == "Farmers") {
    model = Model::Farmers;
    sentence = " The Emission Data is an output of a Farmers emission model file. ";
  } else if (source.EmissionModel == "T_Wang") {
    model = Model::T_Wang;
    sentence = " The Emission Data is an output of a Thibodeaux-Hwang emission model file.";
  } else if (source.EmissionModel == "Cowherd") {
    model = Model::Cowherd;
    sentence = " The Emission Data is an output of a Cowherd emission model file. ";
  } else if (source.EmissionModel == "Jury") {
    model = Model::Jury;
    sentence = " The Emission Data is an output of a Jury emission model file. ";
  } else {
    return true;
  }
  if (frame::LCase(frame::Trim(Air().ModelFileName[Index(model)])) == frame::LCase(frame::Trim(source.EmissionFile)))
    return true;
  const std::string CR = frame::CR;
  return ask({"Chemical Name: " + chemicalName + CR + CR + source.EmissionFile + "   has not been loaded." + CR + CR +
                  sentence + "In order to unselect emission file must be loaded.",
              "Warning", frame::vbOKCancel + frame::vbCritical}) != frame::vbCancel;
}

int EmissionModelTermCount(const std::string& key) {
  const std::string k = frame::LCase(frame::Trim(key));
  const AirProgramState& s = Air();
  for (Model m : {Model::Farmers, Model::T_Wang, Model::Cowherd, Model::Jury, Model::LandGem})
    if (k == frame::LCase(ModelInfo(m).key)) return s.Stores[Index(m)].Iterations;
  return -1;
}

void GetEmissionMonteCarloTerms(int chemical, const std::string& modelName, const std::vector<EmissionSource>& sources,
                                bool useSameParameters) {
  AirProgramState& s = Air();
  s.PresetTermCount = -1;
  Model model;
  if (modelName == "Box Model") model = Model::Box;
  else if (modelName == "Gaussian Model") model = Model::Gaussian;
  else return;
  const int first = useSameParameters ? 1 : chemical;
  const int last = useSameParameters ? s.ChemicalCount : chemical;
  const EmissionSource* found = nullptr;
  for (int n = first; n <= last && !found; ++n) {
    if (n < 1 || n > static_cast<int>(sources.size())) continue;
    const EmissionSource& source = sources[n - 1];
    if (source.UseEmissionModel != 0 && source.EmissionText.find('M') != std::string::npos) found = &source;
  }
  if (!found) return;
  s.PresetTermCount = found->MonteCarloTerms;
  if (s.PresetTermCount > 0) return;
  s.PresetTermCount = static_cast<std::int16_t>(s.Stores[Index(model)].Iterations);
  if (s.PresetTermCount > 0) return;
  s.PresetTermCount = EmissionModelTermCount(found->EmissionModel);
}

}  // namespace air
