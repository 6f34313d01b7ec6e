#include "phrea/core/modeldata.h"

#include <tuple>

#include "base/basic.h"
#include "base/text_utilities.h"

namespace phrea {
namespace {

auto Fields(const ModelData& m) {
  return std::tie(m.ModelName, m.AquiferKind, m.SourceKind, m.ResultKind, m.Description, m.DataFilePath,
                  m.Author, m.Title, m.Comments, m.XRange, m.YRange, m.ZRange, m.LengthUnit, m.SourceX,
                  m.SourceY, m.SourceZ, m.TimeUnit, m.TimeRange, m.MonteCarloX, m.MonteCarloY,
                  m.MonteCarloZ, m.MonteCarloT, m.ConcentrationUnit, m.SuperpositionCount, m.SourceWidth,
                  m.SourceHeight, m.SourceStdDev, m.Velocity, m.HalfLife, m.Porosity, m.DispersionX,
                  m.DispersionY, m.DispersionZ, m.InjectionRate, m.NetRecharge, m.AquiferThickness,
                  m.XCount, m.YCount, m.ZCount, m.TCount, m.SourceMagnitude, m.Retardation, m.VelocityX,
                  m.VelocityY, m.DecayCoefficient, m.DispersionRatio, m.MaxDispersivity,
                  m.MolecularDiffusion, m.MeanTravelTime, m.XConstant, m.YConstant, m.ZConstant,
                  m.TConstant, m.ValueAtPoint);
}

bool IsFamilyName(const std::string& name) {
  return name == "Unsaturated One Dimensional" || name == "Time Varying" ||
         name == "Unsaturated Two Dimensional" || name == "Unsaturated Three Dimensional" ||
         name == "Unsaturated";
}

}  // namespace

bool ModelData::operator==(const ModelData& other) const { return Fields(*this) == Fields(other); }

void ChemicalArrays::Clear() { *this = ChemicalArrays{}; }

ModelKind KindOf(const std::string& name, bool multi) {
  if (name == "One Dimensional") return multi ? ModelKind::Multi1D : ModelKind::OneDimensional;
  if (name == "Two Dimensional") return multi ? ModelKind::Multi2D : ModelKind::TwoDimensional;
  if (name == "Three Dimensional") return multi ? ModelKind::Multi3D : ModelKind::ThreeDimensional;
  if (name == "Time Varying") return ModelKind::TimeVarying;
  if (name == "Unsaturated One Dimensional") return multi ? ModelKind::MultiUnsaturated : ModelKind::Unsaturated;
  return ModelKind::None;
}

const char* KindExtension(ModelKind kind) {
  switch (kind) {
    case ModelKind::OneDimensional: return ".one";
    case ModelKind::TwoDimensional: return ".two";
    case ModelKind::ThreeDimensional: return ".tri";
    case ModelKind::TimeVarying: return ".var";
    case ModelKind::Unsaturated: return ".u1d";
    case ModelKind::Multi1D: return ".mc1";
    case ModelKind::Multi2D: return ".mc2";
    case ModelKind::Multi3D: return ".mc3";
    case ModelKind::MultiUnsaturated: return ".mcu";
    case ModelKind::None: break;
  }
  return "";
}

ProgramState& State() {
  static ProgramState state;
  return state;
}

void ClearModelData(ProgramState& state) {
  state.ModelChangedFlags.fill(false);
  ModelData& m = state.ModelData;
  // Everything but the model's name and kinds, which ResetModel decides on; the constants and the
  // value at the point are rewritten by the next copy from a window.
  ModelData cleared;
  cleared.ModelName = m.ModelName;
  cleared.AquiferKind = m.AquiferKind;
  cleared.SourceKind = m.SourceKind;
  cleared.XConstant = m.XConstant;
  cleared.YConstant = m.YConstant;
  cleared.ZConstant = m.ZConstant;
  cleared.TConstant = m.TConstant;
  cleared.ValueAtPoint = m.ValueAtPoint;
  m = std::move(cleared);
  state.SuperpositionTable.clear();
  state.ChemicalCount = 0;
  state.ChemicalArrays.Clear();
}

bool ResetModel(ProgramState& state, const std::string& mode) {
  ModelData& m = state.ModelData;
  SetModelChanged(state, m.ModelName, false);
  if (mode == "Complete") {
    ClearModelData(state);
    ClearMonteCarloCounts(state, m.ModelName);
    if (!IsFamilyName(m.ModelName)) m.ModelName.clear();
    m.AquiferKind.clear();
    m.SourceKind.clear();
    return true;
  }
  if (mode == "Partial") {
    ClearModelData(state);
    ClearMonteCarloCounts(state, m.ModelName);
    return true;
  }
  return false;
}

void ClearMonteCarloCounts(ProgramState& state, const std::string& modelName) {
  ModelKind kind = KindOf(modelName, state.IsMultiChemical);
  if (kind != ModelKind::None) state.MonteCarloStoreOf(kind) = MonteCarloStore{};
  state.IsMultiChemical = false;
}

namespace {
int ModelChangedIndex(const ProgramState& state, const std::string& name) {
  const bool multi = state.IsMultiChemical;
  int flag = -1;
  if (name == "One Dimensional") flag = multi ? ChangedMulti1D : ChangedOneDimensional;
  else if (name == "Two Dimensional") flag = multi ? ChangedMulti2D : ChangedTwoDimensional;
  else if (name == "Three Dimensional") flag = multi ? ChangedMulti3D : ChangedThreeDimensional;
  else if (name == "Unsaturated One Dimensional") flag = multi ? ChangedMultiUnsaturated1D : ChangedUnsaturated1D;
  else if (name == "Time Varying") flag = ChangedTimeVarying;
  else if (name == "Unsaturated Two Dimensional") flag = ChangedUnsaturated2D;
  else if (name == "Unsaturated Three Dimensional") flag = ChangedUnsaturated3D;
  return flag;
}
}  // namespace

void SetModelChanged(ProgramState& state, const std::string& name, bool changed) {
  const int flag = ModelChangedIndex(state, name);
  if (flag >= 0) state.ModelChangedFlags[static_cast<size_t>(flag)] = changed;
}

bool ModelChanged(const ProgramState& state, const std::string& name) {
  const int flag = ModelChangedIndex(state, name);
  return flag >= 0 && state.ModelChangedFlags[static_cast<size_t>(flag)];
}

std::string RelabelCaption(const std::string& caption, const std::string& oldUnit, const std::string& newUnit,
                           bool keepMilligram) {
  if (keepMilligram) {
    size_t mg = caption.find("mg");
    if (mg != std::string::npos)
      return caption.substr(0, mg + 1) + frame::ReplaceFirst(oldUnit, newUnit, caption.substr(mg + 1));
  }
  return frame::ReplaceFirst(oldUnit, newUnit, caption);
}

void RelabelUnits(const std::string& modelName, const std::string& oldUnit, const std::string& newUnit,
                  UnitLabels& window) {
  int array = 0, last = -1;
  bool timeVarying = false, unsaturated = false;
  if (modelName == "One Dimensional") array = 1, last = 7;
  else if (modelName == "Two Dimensional") array = 2, last = 16;
  else if (modelName == "Three Dimensional") array = 3, last = 20;
  else if (modelName == "Time Varying") array = 2, last = 15, timeVarying = true;
  else if (modelName == "Unsaturated One Dimensional") array = 1, last = 12, unsaturated = true;
  for (int pos = 0; pos <= last; ++pos) {
    if (unsaturated && pos == 9) continue;  // not a unit label
    const bool milligram = timeVarying && (pos == 11 || pos == 15);
    std::string caption = window.UnitCaption(array, pos);
    std::string relabelled = RelabelCaption(caption, oldUnit, newUnit, milligram);
    if (relabelled != caption) window.SetUnitCaption(array, pos, relabelled);
  }
}

std::string AuthorLine(const std::string& text) {
  std::string line;
  bool inBreak = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      inBreak = true;
      continue;
    }
    if (inBreak && !line.empty()) line += ' ';
    inBreak = false;
    line += c;
  }
  return frame::Trim(line);
}

}  // namespace phrea
