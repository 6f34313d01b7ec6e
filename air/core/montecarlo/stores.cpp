#include <algorithm>
#include <vector>

#include "air/core/boxgas/landgem.h"
#include "air/core/montecarlo/internal.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"

namespace air {
namespace {

constexpr std::int32_t kLargest = 32767;  // rows and terms count in 16 bits

// How one model's store moves.
struct TransferPlan {
  explicit TransferPlan(Model m) : model(m) {}
  Model model;
  bool singleChemical = false;   // landfill gas: chemical 1, slots 0..1
  bool shortIterations = false;  // Thibodeaux-Hwang: 16-bit Iterations in the store
  bool align = false;
  std::vector<std::string> protectedPhrases;  // soil emission models: copy to the other chemicals
  bool copyToOthers = false;
};

std::function<SoilEmissionWindowState()>& WindowState() {
  static std::function<SoilEmissionWindowState()> state;
  return state;
}

bool StoredUseSameSoilData(Model model) {
  switch (model) {
    case Model::Farmers: return soil::Farmers().UseSameSoilData;
    case Model::T_Wang: return soil::Thibodeaux().UseSameSoilData;
    case Model::Cowherd: return soil::Cowherd().UseSameSoilData;
    case Model::Jury: return soil::Jury().UseSameSoilData;
    default: return false;
  }
}

// Counts, iterations and every element of rows and terms from 1 of chemicals 1..chemicals; an
// element the source lacks stays empty in the destination.
void Move(const TransferPlan& plan, MonteCarloStore& store, bool toWorkingSet) {
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  const int chemicals = plan.singleChemical ? 1 : Air().ChemicalCount;
  if (toWorkingSet) {
    w.MonteCarloCounts = store.Counts;
    w.MonteCarloIterations = store.Iterations;
  } else {
    store.Counts = w.MonteCarloCounts;
    if (plan.shortIterations && (w.MonteCarloIterations > kLargest || w.MonteCarloIterations < -kLargest - 1))
      throw frame::RuntimeError(frame::ErrOverflow);
    store.Iterations = w.MonteCarloIterations;
  }
  const std::array<std::int32_t, 2> counts = store.Counts;
  const std::int32_t iterations = store.Iterations;
  auto& inputsTo = toWorkingSet ? w.MonteCarloInputRows : store.InputRows;
  auto& statisticsTo = toWorkingSet ? w.MonteCarloStatisticsRows : store.StatisticsRows;
  auto& samplesTo = toWorkingSet ? w.MonteCarloSamples : store.Samples;
  const auto& inputsFrom = toWorkingSet ? store.InputRows : w.MonteCarloInputRows;
  const auto& statisticsFrom = toWorkingSet ? store.StatisticsRows : w.MonteCarloStatisticsRows;
  const auto& samplesFrom = toWorkingSet ? store.Samples : w.MonteCarloSamples;
  inputsTo.ReDim(counts[0], chemicals);
  statisticsTo.ReDim(counts[1], chemicals);
  samplesTo.ReDim(counts[1], iterations - 1, chemicals);
  if (counts[0] > kLargest || counts[1] > kLargest) throw frame::RuntimeError(frame::ErrOverflow);
  for (int c = 1; c <= chemicals; ++c) {
    for (int r = 1; r <= counts[0]; ++r)
      if (inputsFrom.Has(r, c)) inputsTo.Set(r, c, inputsFrom(r, c));
    for (int r = 1; r <= counts[1]; ++r) {
      if (statisticsFrom.Has(r, c)) statisticsTo.Set(r, c, statisticsFrom(r, c));
      if (iterations - 1 > kLargest) throw frame::RuntimeError(frame::ErrOverflow);
      for (int t = 1; t <= iterations - 1; ++t)
        if (samplesFrom.Has(r, t, c)) samplesTo(r, t, c) = samplesFrom(r, t, c);
    }
  }
}

void CopyToOtherChemicals(const TransferPlan& plan, MonteCarloStore& store) {
  SoilEmissionWindowState window;
  if (WindowState()) {
    window = WindowState()();
  } else {
    if (montecarlo_detail::PutBackChemical() > 0) window.CurrentChemical = montecarlo_detail::PutBackChemical();
    window.UseSameSoilData = StoredUseSameSoilData(plan.model);
  }
  if (!window.UseSameSoilData) return;
  for (int c = 1; c <= Air().ChemicalCount; ++c)
    if (c != window.CurrentChemical) soil::CopyStoreRows(store, window.CurrentChemical, c, plan.protectedPhrases);
}

void Transfer(const TransferPlan& plan, bool toWorkingSet) {
  MonteCarloStore& store = Air().Stores[Index(plan.model)];
  const bool moved = frame::GuardedStep(frame::SilentResume::Report, [&] { Move(plan, store, toWorkingSet); });
  if (moved && !toWorkingSet) {
    // A name list that is full leaves the store unaligned and the copy goes on.
    const bool aligned = !plan.align || frame::GuardedStep(frame::SilentResume::Allowed, [&] { AlignMonteCarloRows(store); });
    if (aligned && plan.copyToOthers) frame::GuardedStep(frame::SilentResume::Report, [&] { CopyToOtherChemicals(plan, store); });
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

TransferPlan Plain(Model model) { return TransferPlan(model); }
TransferPlan Soil(Model model, std::vector<std::string> phrases) {
  TransferPlan plan(model);
  plan.align = true;
  plan.copyToOthers = true;
  plan.protectedPhrases = std::move(phrases);
  return plan;
}

TransferPlan PlanOf(Model model) {
  switch (model) {
    case Model::LandGem: {
      TransferPlan plan(model);
      plan.singleChemical = true;
      return plan;
    }
    case Model::Indoor: {
      TransferPlan plan(model);
      plan.align = true;
      return plan;
    }
    case Model::Cowherd: return Soil(model, {"Surface Concentration"});
    case Model::Farmers: return Soil(model, {"Total Soil Concentration", "Air Diffusion Coef"});
    case Model::T_Wang: {
      TransferPlan plan = Soil(model, {"Total Soil Concentration", "Air Diffusion Coef"});
      plan.shortIterations = true;
      return plan;
    }
    case Model::Jury: return Soil(model, {"Diffusion Coefficient in", "Initial Concentration"});
    default: return Plain(model);
  }
}

}  // namespace

int& montecarlo_detail::PutBackChemical() {
  static int chemical = 0;
  return chemical;
}

void AlignMonteCarloRows(MonteCarloStore& store) {
  const frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  const int inputs = w.MonteCarloCounts[0];
  const int statistics = w.MonteCarloCounts[1];
  const int terms = w.MonteCarloIterations - 1;
  const int chemicals = Air().ChemicalCount;
  std::vector<std::string> names;
  for (int c = 1; c <= chemicals; ++c)
    for (int r = 1; r <= inputs; ++r) {
      const std::string name = store.InputRows.Get(r, c).VariableName;
      if (frame::Trim(name).empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
      if (static_cast<int>(names.size()) == inputs) throw frame::RuntimeError(frame::ErrSubscript);
      names.push_back(name);
    }
  const MonteCarloStore old = store;
  store.InputRows.ReDim(inputs, chemicals);
  store.StatisticsRows.ReDim(statistics, chemicals);
  store.Samples.ReDim(statistics, terms, chemicals);
  for (int c = 1; c <= chemicals; ++c)
    for (int m = 1; m <= static_cast<int>(names.size()); ++m) {
      int j = 1;
      while (j <= inputs && old.InputRows(j, c).VariableName != names[static_cast<size_t>(m - 1)]) ++j;
      if (j > inputs) continue;
      store.InputRows.Set(m, c, old.InputRows(j, c));
      if (old.StatisticsRows.Has(j, c) && store.StatisticsRows.Has(m, c))
        store.StatisticsRows.Set(m, c, old.StatisticsRows(j, c));
      for (int t = 1; t <= terms; ++t)
        if (old.Samples.Has(j, t, c) && store.Samples.Has(m, t, c)) store.Samples(m, t, c) = old.Samples(j, t, c);
    }
}

void TransferMonteCarloGaussian(bool w) { Transfer(PlanOf(Model::Gaussian), w); }
void TransferMonteCarloVolatilization(bool w) { Transfer(PlanOf(Model::Volatilization), w); }
void TransferMonteCarloLandGem(bool w) { Transfer(PlanOf(Model::LandGem), w); }
void TransferMonteCarloIndoor(bool w) { Transfer(PlanOf(Model::Indoor), w); }
void TransferMonteCarloFarmers(bool w) { Transfer(PlanOf(Model::Farmers), w); }
void TransferMonteCarloThibodeaux(bool w) { Transfer(PlanOf(Model::T_Wang), w); }
void TransferMonteCarloCowherd(bool w) { Transfer(PlanOf(Model::Cowherd), w); }
void TransferMonteCarloJury(bool w) { Transfer(PlanOf(Model::Jury), w); }

void SetSoilEmissionWindowState(std::function<SoilEmissionWindowState()> state) { WindowState() = std::move(state); }

void InstallAirMonteCarloSupport() {
  for (Model model : kAllModels)
    SetMonteCarloTransfer(model, [plan = PlanOf(model)](bool toWorkingSet) { Transfer(plan, toWorkingSet); });
  SetLandfillTimeSinceClosureSource([] { return boxgas::LandGem().LandGemData.c; });
  InstallAirMonteCarloProgram();
}

}  // namespace air
