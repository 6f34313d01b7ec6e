#include "air/core/registry.h"

#include <array>

#include "air/core/helpers.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"

namespace air {
namespace {

std::array<ModelBody, kModelCount>& Bodies() {
  static std::array<ModelBody, kModelCount> bodies;
  return bodies;
}

std::array<std::function<void(bool)>, kModelCount>& Transfers() {
  static std::array<std::function<void(bool)>, kModelCount> transfers;
  return transfers;
}

std::function<std::string()>& TimeSinceClosureSource() {
  static std::function<std::string()> source;
  return source;
}

const char* ClearQuestion(Model model) {
  switch (model) {
    case Model::Box: return "Data may be lost if you choose YES option. Clear Box Model Data?";
    case Model::Gaussian: return "Data may be lost if you choose YES option. Clear Gaussian Model data?";
    case Model::Indoor: return "Data may be lost if you choose YES option. Clear Indoor Air Model Data?";
    case Model::Farmers: return "Data may be lost if you choose YES option. Clear farmers model file?";
    case Model::T_Wang: return "Data may be lost if you choose YES option. \r\rClear Thibodeaux Hwang Model Data?";
    case Model::Cowherd: return "Data may be lost if you choose YES option. Clear Cowherd Model Data?";
    case Model::Jury: return "Data may be lost if you choose YES option. Clear Jury Model Data?";
    case Model::LandGem:
      return "Data may be lost if you choose YES option. Clear data of Landfill Gas Emission Model?";
    case Model::Volatilization:
      return "Data may be lost if you choose YES option. Clear data of volatilization Model?";
  }
  return "";
}

// Re-creates the store's arrays for n chemical slots, keeping their contents when only the chemical
// dimension changes.
void DimensionStore(MonteCarloStore& store, int slots) {
  store.InputRows.ReDimKeepingRows(store.Counts[0], slots);
  store.StatisticsRows.ReDimKeepingRows(store.Counts[0], slots);
  const int termHigh = store.Iterations - 1;
  if (store.Samples.VariableHigh() == store.Counts[1] && store.Samples.TermHigh() == termHigh &&
      store.Samples.SlotHigh() >= 0) {
    const frame::MonteCarloSampleArray old = store.Samples;
    store.Samples.ReDim(store.Counts[1], termHigh, slots);
    for (int v = 0; v <= old.VariableHigh(); ++v)
      for (int t = 0; t <= old.TermHigh(); ++t)
        for (int c = 0; c <= slots && c <= old.SlotHigh(); ++c) store.Samples(v, t, c) = old(v, t, c);
  } else {
    store.Samples.ReDim(store.Counts[1], termHigh, slots);
  }
}

class AirMonteCarloProgram : public frame::MonteCarloProgram {
 public:
  bool CheckMonteCarloModel(const frame::Ask& tell) override { return air::CheckMonteCarloModel(tell); }
  std::string PlotFilePath(const std::string& folder) override { return air::PlotFilePath(folder); }
  void SetDataState(int state) override { Air().CurrentModelState = state; }
};

}  // namespace

void RegisterModelBody(Model model, ModelBody body) { Bodies()[Index(model)] = std::move(body); }
const ModelBody& BodyOf(Model model) { return Bodies()[Index(model)]; }
void ClearModelBodies() {
  Bodies() = {};
  Transfers() = {};
}

void SetModelChanged(const std::string& modelKey, bool changed) {
  if (const AirModelName* m = FindModelByKey(modelKey)) Air().ModelChangedFlags[Index(m->model)] = changed;
}

bool DimensionModelArrays(const std::string& modelKey, int n) {
  AirProgramState& s = Air();
  try {
    s.SelectedChemicals.resize(static_cast<size_t>(n < 0 ? 0 : n));
    const AirModelName* m = FindModelByKey(modelKey);
    if (!m) return true;
    if (const ModelBody& body = BodyOf(m->model); body.Dimension) body.Dimension(n);
    if (m->kind == ModelKind::Emission || m->model == Model::Box)
      DimensionStore(s.Stores[Index(m->model)], m->model == Model::LandGem ? 1 : n);
    s.ModelOpenFlags[Index(m->model)] = true;
  } catch (...) {
    const frame::ErrorRecord error = frame::CurrentError();
    frame::SetMousePointer(frame::MousePointer::Default);
    if (frame::ReportError(error) != frame::kResume) return false;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return true;
}

bool ClearAirModelData(const std::string& modelKey, const frame::Ask& ask) {
  const AirModelName* m = FindModelByKey(modelKey);
  if (!m) return false;
  AirProgramState& s = Air();
  const int i = Index(m->model);
  if (s.ModelChangedFlags[i] &&
      ask({std::string("Data has not been saved. ") + frame::CR + frame::CR + ClearQuestion(m->model), "Data Not Saved",
           frame::vbYesNo + frame::vbDefaultButton2 + frame::vbCritical}) != frame::vbYes)
    return false;
  s.ModelFileName[i].clear();
  MonteCarloStore& store = s.Stores[i];
  store.InputRows.ReDim(-1, -1);
  store.StatisticsRows.ReDim(-1, -1);
  store.Samples.ReDim(-1, -1, -1);
  if (const ModelBody& body = BodyOf(m->model); body.Clear) body.Clear();
  SetModelChanged(modelKey, false);
  s.ModelOpenFlags[i] = false;
  return true;
}

void MoveMonteCarloStore(Model model, bool toWorkingSet) {
  AirProgramState& s = Air();
  MonteCarloStore& store = s.Stores[Index(model)];
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  try {
    const int chemicals = s.ChemicalCount;
    if (toWorkingSet) {
      w.MonteCarloCounts = store.Counts;
      w.MonteCarloIterations = store.Iterations;
    } else {
      store.Counts = w.MonteCarloCounts;
      store.Iterations = w.MonteCarloIterations;
    }
    const auto& counts = toWorkingSet ? store.Counts : w.MonteCarloCounts;
    const int iterations = toWorkingSet ? store.Iterations : w.MonteCarloIterations;
    auto& inputsTo = toWorkingSet ? w.MonteCarloInputRows : store.InputRows;
    auto& statisticsTo = toWorkingSet ? w.MonteCarloStatisticsRows : store.StatisticsRows;
    auto& samplesTo = toWorkingSet ? w.MonteCarloSamples : store.Samples;
    const auto& inputsFrom = toWorkingSet ? store.InputRows : w.MonteCarloInputRows;
    const auto& statisticsFrom = toWorkingSet ? store.StatisticsRows : w.MonteCarloStatisticsRows;
    const auto& samplesFrom = toWorkingSet ? store.Samples : w.MonteCarloSamples;
    inputsTo.ReDim(counts[0], chemicals);
    statisticsTo.ReDim(counts[0], chemicals);
    samplesTo.ReDim(counts[1], iterations - 1, chemicals);
    for (int c = 1; c <= chemicals; ++c) {
      for (int v = 1; v <= counts[0]; ++v) inputsTo.Set(v, c, inputsFrom(v, c));
      for (int v = 1; v <= counts[1]; ++v) {
        statisticsTo.Set(v, c, statisticsFrom(v, c));
        for (int t = 1; t <= iterations - 1; ++t) samplesTo(v, t, c) = samplesFrom(v, t, c);
      }
    }
  } catch (...) {
    const frame::ErrorRecord error = frame::CurrentError();
    frame::SetMousePointer(frame::MousePointer::Default);
    frame::ReportError(error);
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void TransferMonteCarloStore(Model model, bool toWorkingSet) {
  if (const auto& transfer = Transfers()[Index(model)]) return transfer(toWorkingSet);
  if (const ModelBody& body = BodyOf(model); body.TransferMonteCarlo) return body.TransferMonteCarlo(toWorkingSet);
  MoveMonteCarloStore(model, toWorkingSet);
}

void SetMonteCarloTransfer(Model model, std::function<void(bool toWorkingSet)> transfer) {
  Transfers()[Index(model)] = std::move(transfer);
}

namespace {
void Transfer(const std::string& modelKey, bool toWorkingSet) {
  if (const AirModelName* m = FindModelByKey(modelKey)) TransferMonteCarloStore(m->model, toWorkingSet);
}
}  // namespace

void SaveMonteCarloStore(const std::string& modelKey) { Transfer(modelKey, false); }
void LoadMonteCarloStore(const std::string& modelKey) { Transfer(modelKey, true); }

bool CheckMonteCarloModel(const frame::Ask& tell) {
  const frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  const int slot = w.MonteCarloChemicalSlot;
  for (int v = 1; v <= w.MonteCarloInputRows.RowHigh(); ++v) {
    if (!w.MonteCarloInputRows.Has(v, slot)) break;
    const frame::MonteCarloInput& row = w.MonteCarloInputRows(v, slot);
    if (frame::LCase(row.VariableName).find("age of landfill") == std::string::npos) continue;
    const std::string time = TimeSinceClosureSource() ? TimeSinceClosureSource()() : Air().LandfillTimeSinceClosure;
    if (!frame::IsNumeric(row.Minimum) || !frame::IsNumeric(row.Maximum)) {
      // A range that is no number generates nothing.
      frame::ReportError(frame::ErrorRecord::FromNumber(frame::ErrTypeMismatch));
      return false;
    }
    const double closure = frame::Val(time);
    if (closure > frame::Val(row.Minimum) || closure > frame::Val(row.Maximum)) {
      tell({"Minimum/Maximum value of Age of Landfill is less than Time Since Closure (c) " + time + " years!" +
                frame::CR + frame::CR + "Please give the appropriate values for Minimum/Maximum of Age of Landfill.",
            "Improper Input Data", frame::vbOKOnly + frame::vbCritical});
      return false;
    }
    return true;
  }
  return true;
}

void SetLandfillTimeSinceClosureSource(std::function<std::string()> source) {
  TimeSinceClosureSource() = std::move(source);
}

void InstallAirMonteCarloProgram() {
  static AirMonteCarloProgram program;
  frame::SetMonteCarloProgram(&program);
}

}  // namespace air
