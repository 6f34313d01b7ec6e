// The shared inputs of "Use Same Model Parameters": record fields and the Monte Carlo rows.
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air::gaussian {

namespace {

// The marker of field with variable number n, its base value kept.
// The emission's own variable number, 0 for none.
int EmissionVariable(const GaussianRecord& r) {
  if (!IsMarked(r.EmissionRate)) return 0;
  if (IsMarked(r.Source.EmissionText) && r.Source.UseEmissionModel != 0) return 0;
  return MarkerVariable(r.EmissionRate);
}

void CopyFields(const GaussianRecord& s, GaussianRecord& t) {
  t.TimeCount = s.TimeCount;
  t.XCount = s.XCount;
  t.YCount = s.YCount;
  t.ZCount = s.ZCount;
  t.SpareFlag = s.SpareFlag;
  t.WindSpeed = s.WindSpeed;
  t.SourceType = s.SourceType;
  t.TurbulenceMode = s.TurbulenceMode;
  t.SigmaTheta = s.SigmaTheta;
  t.SigmaPhi = s.SigmaPhi;
  t.Location = s.Location;
  t.InsolationCaption = s.InsolationCaption;
  t.StabilityClass = s.StabilityClass;
  t.GasTemperature = s.GasTemperature;
  t.StackHeight = s.StackHeight;
  t.ExitVelocity = s.ExitVelocity;
  t.StackDiameter = s.StackDiameter;
  t.AirTemperature = s.AirTemperature;
  t.AirTemperatureGradient = s.AirTemperatureGradient;
  t.MixingHeight = s.MixingHeight;
  t.EmissionPeriod = s.EmissionPeriod;
  t.ReleaseTime = s.ReleaseTime;
  t.ReleaseHeight = s.ReleaseHeight;
  t.LineAngle = s.LineAngle;
  t.LineLength = s.LineLength;
  t.LineCenter = s.LineCenter;
  t.XMin = s.XMin;
  t.XMax = s.XMax;
  t.XInterval = s.XInterval;
  t.YMin = s.YMin;
  t.YMax = s.YMax;
  t.YInterval = s.YInterval;
  t.ZMin = s.ZMin;
  t.ZMax = s.ZMax;
  t.ZInterval = s.ZInterval;
  t.TMin = s.TMin;
  t.TMax = s.TMax;
  t.TInterval = s.TInterval;
}

// The source's inputs whose variables the copy carries over.
std::vector<const std::string*> CopiedInputs(const GaussianRecord& s) {
  std::vector<const std::string*> inputs = {&s.WindSpeed};
  if (s.TurbulenceMode != kEstimatedTurbulence) {
    inputs.push_back(&s.SigmaTheta);
    inputs.push_back(&s.SigmaPhi);
  }
  if (s.SourceType == kInfiniteLineSource || s.SourceType == kFiniteLineSource) {
    inputs.push_back(&s.ReleaseHeight);
    inputs.push_back(&s.LineAngle);
    if (s.SourceType == kFiniteLineSource) {
      inputs.push_back(&s.LineLength);
      inputs.push_back(&s.LineCenter);
    }
    inputs.push_back(&s.DecayRate);
  } else if (s.SourceType == kPointSource || s.SourceType == kPuffSource) {
    for (const std::string* f : {&s.ExitVelocity, &s.GasTemperature, &s.StackHeight, &s.StackDiameter,
                                 &s.AirTemperature, &s.AirTemperatureGradient, &s.MixingHeight})
      inputs.push_back(f);
    inputs.push_back(s.SourceType == kPointSource ? &s.DecayRate : &s.EmissionPeriod);
  }
  return inputs;
}

}  // namespace

void CopyGaussianParameters(int sourceNumber, int targetNumber) {
  const GaussianRecord& source = RecordOf(sourceNumber);
  GaussianRecord& target = RecordOf(targetNumber);
  MonteCarloStore& store = Air().Stores[Index(Model::Gaussian)];
  const int statisticsRows = store.Counts[1];
  const int inputRows = store.Counts[0];
  const int lastTerm = store.Iterations - 1;
  auto checked = [statisticsRows](int v) {
    if (v < 1 || v > statisticsRows) throw frame::RuntimeError(9);
    return v;
  };

  const int targetEmission = EmissionVariable(target);
  const int sourceEmission = EmissionVariable(source);
  if (targetEmission != 0) checked(targetEmission);
  if (sourceEmission != 0) checked(sourceEmission);
  std::vector<bool> taken(static_cast<size_t>(statisticsRows) + 1, false);
  for (const std::string* input : CopiedInputs(source))
    if (input->find("Monte") != std::string::npos) taken[static_cast<size_t>(checked(MarkerVariable(*input)))] = true;

  int protectedNumber = targetEmission;
  if (targetEmission != 0 && taken[static_cast<size_t>(targetEmission)]) {
    int free = 0;
    for (int f = 1; f <= statisticsRows && free == 0; ++f)
      if (!taken[static_cast<size_t>(f)]) free = f;
    if (free == 0) throw NoFreeMonteCarloVariable();
    const int e = targetEmission;
    SetMonteCarloIndex(target.EmissionRate, free);
    store.InputRows.Set(free, targetNumber, store.InputRows.Get(e, targetNumber));
    store.StatisticsRows.Set(free, targetNumber, store.StatisticsRows.Get(e, targetNumber));
    store.InputRows.Set(e, targetNumber, {});
    store.StatisticsRows.Set(e, targetNumber, {});
    for (int term = 1; term <= lastTerm; ++term) {
      store.Samples(free, term, targetNumber) = store.Samples(e, term, targetNumber);
      store.Samples(e, term, targetNumber) = 0;
    }
    protectedNumber = free;
  }

  CopyFields(source, target);
  auto excluded = [&](int v) { return v == protectedNumber || v == sourceEmission; };
  for (int v = 1; v <= inputRows; ++v)
    if (!excluded(v)) store.InputRows.Set(v, targetNumber, store.InputRows.Get(v, sourceNumber));
  for (int v = 1; v <= statisticsRows; ++v) {
    if (excluded(v)) continue;
    store.StatisticsRows.Set(v, targetNumber, store.StatisticsRows.Get(v, sourceNumber));
    for (int term = 1; term <= lastTerm; ++term)
      store.Samples(v, term, targetNumber) = store.Samples(v, term, sourceNumber);
  }
}

}  // namespace air::gaussian
