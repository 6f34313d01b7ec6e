#include "frame/error_reporter.h"
#include "frame/state.h"
#include "phrea/core/montecarlo/montecarlo.h"

namespace phrea::montecarlo {
namespace {

constexpr int kSlots = 1;  // slots 0..1; slot 1 is the one used
constexpr int kSlot = 1;

// The row and term counters of a transfer are 16-bit: stepping on from the last value they hold
// overflows, after the element of that value has been copied.
void StepCounter(std::int32_t value) {
  if (value > frame::kMaxMonteCarloTerms) throw frame::RuntimeError(frame::ErrOverflow);
}

int16_t StoreCount(std::int32_t count) {
  if (count > 32767 || count < -32768) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int16_t>(count);
}

}  // namespace

MonteCarloStore& StoreArrays(ProgramState& state, ModelKind kind) {
  if (kind == ModelKind::None) throw frame::RuntimeError(frame::ErrSubscript);
  return state.MonteCarloStoreOf(kind);
}

const MonteCarloStore& StoreArrays(const ProgramState& state, ModelKind kind) {
  if (kind == ModelKind::None) throw frame::RuntimeError(frame::ErrSubscript);
  return state.MonteCarloStores[static_cast<size_t>(kind)];
}

void ResetStoreArrays(ProgramState& state) {
  for (MonteCarloStore& store : state.MonteCarloStores) {
    store.StatisticsRows = {};
    store.InputRows = {};
    store.Samples = {};
  }
}

void ResetStoreArrays() { ResetStoreArrays(State()); }

void TransferMonteCarlo(ProgramState& state, ModelKind kind, bool toWorkingSet) {
  if (kind == ModelKind::None) return;
  MonteCarloStore& store = state.MonteCarloStoreOf(kind);
  frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
  frame::ErrorRecord error;
  try {
    std::int32_t inputs = 0, statistics = 0, iterations = 0;
    if (toWorkingSet) {
      ws.MonteCarloCounts = {store.Counts[0], store.Counts[1]};
      ws.MonteCarloIterations = store.Iterations;
      inputs = store.Counts[0];
      statistics = store.Counts[1];
    } else {
      store.Counts[0] = StoreCount(ws.MonteCarloCounts[0]);
      store.Counts[1] = StoreCount(ws.MonteCarloCounts[1]);
      store.Iterations = ws.MonteCarloIterations;
      inputs = ws.MonteCarloCounts[0];
      statistics = ws.MonteCarloCounts[1];
    }
    auto& inputRows = toWorkingSet ? ws.MonteCarloInputRows : store.InputRows;
    auto& statisticsRows = toWorkingSet ? ws.MonteCarloStatisticsRows : store.StatisticsRows;
    auto& samples = toWorkingSet ? ws.MonteCarloSamples : store.Samples;
    const auto& sourceInputs = toWorkingSet ? store.InputRows : ws.MonteCarloInputRows;
    const auto& sourceStatistics = toWorkingSet ? store.StatisticsRows : ws.MonteCarloStatisticsRows;
    const auto& sourceSamples = toWorkingSet ? store.Samples : ws.MonteCarloSamples;
    inputRows.ReDim(inputs, kSlots);
    statisticsRows.ReDim(statistics, kSlots);
    if (toWorkingSet && ws.MonteCarloIterations == 0) ws.MonteCarloIterations = 1;
    iterations = toWorkingSet ? ws.MonteCarloIterations : store.Iterations;
    samples.ReDim(statistics, iterations - 1, kSlots);
    for (std::int32_t j = 1; j <= inputs; ++j) {
      inputRows.Set(j, kSlot, sourceInputs(j, kSlot));
      StepCounter(j);
    }
    for (std::int32_t j = 1; j <= statistics; ++j) {
      statisticsRows.Set(j, kSlot, sourceStatistics(j, kSlot));
      for (std::int32_t k = 1; k <= iterations - 1; ++k) {
        // A working set re-sized by the window without a generation has no draws for new rows.
        samples(j, k, kSlot) = sourceSamples.Has(j, k, kSlot) ? sourceSamples(j, k, kSlot) : 0.0;
        StepCounter(k);
      }
      StepCounter(j);
    }
  } catch (...) {
    error = frame::CurrentError();
  }
  if (error.Number != 0) frame::ReportError(error);
  frame::SetMousePointer(frame::MousePointer::Default);
}

void TransferMonteCarlo1D(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::OneDimensional, w); }
void TransferMonteCarlo2D(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::TwoDimensional, w); }
void TransferMonteCarlo3D(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::ThreeDimensional, w); }
void TransferMonteCarloTimeVarying(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::TimeVarying, w); }
void TransferMonteCarloUnsat(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::Unsaturated, w); }
void TransferMonteCarloMulti1D(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::Multi1D, w); }
void TransferMonteCarloMulti2D(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::Multi2D, w); }
void TransferMonteCarloMulti3D(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::Multi3D, w); }
void TransferMonteCarloMultiUnsat(ProgramState& s, bool w) { TransferMonteCarlo(s, ModelKind::MultiUnsaturated, w); }

void SaveMonteCarloStore(ProgramState& state, const std::string& modelName) {
  TransferMonteCarlo(state, KindOf(modelName, state.IsMultiChemical), false);
}

void LoadMonteCarloStore(ProgramState& state, const std::string& modelName) {
  TransferMonteCarlo(state, KindOf(modelName, state.IsMultiChemical), true);
}

double StoredSample(const ProgramState& state, ModelKind kind, int variable, int draw) {
  const MonteCarloStore& store = StoreArrays(state, kind);
  if (variable < 1 || variable > store.Counts[1] || draw < 1 || draw > store.Iterations - 1)
    throw frame::RuntimeError(frame::ErrSubscript);
  return store.Samples(variable, draw, kSlot);
}

}  // namespace phrea::montecarlo
