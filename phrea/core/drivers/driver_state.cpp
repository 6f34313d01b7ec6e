#include "phrea/core/drivers/driver_state.h"

#include "base/runtime_error.h"

namespace phrea {
namespace {

MonteCarloSampleLookup& SampleLookup() {
  static MonteCarloSampleLookup lookup;
  return lookup;
}

}  // namespace

DriverState& Drivers() {
  static DriverState state;
  return state;
}

void SetMonteCarloSampleLookup(MonteCarloSampleLookup lookup) { SampleLookup() = std::move(lookup); }

double MonteCarloSample(const ProgramState& state, ModelKind kind, int variable, int draw) {
  const MonteCarloSampleLookup& lookup = SampleLookup();
  if (!lookup) throw frame::RuntimeError(frame::ErrSubscript);
  return lookup(state, kind, variable, draw);
}

}  // namespace phrea
