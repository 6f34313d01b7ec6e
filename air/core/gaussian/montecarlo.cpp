// Markers of the Gaussian inputs: which are sampled, base values, the values of one term, the
// kernel emission strength and the receptor grid counts.
#include <cmath>
#include <string>
#include <utility>

#include "air/core/airstate.h"
#include "air/core/gaussian/arith.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air::gaussian {

using frame::Val;

namespace {

bool MeasuredTurbulence(const GaussianRecord& r) { return r.TurbulenceMode != kEstimatedTurbulence; }
bool IsLine(int sourceType) { return sourceType != kPointSource && sourceType != kPuffSource; }

// The plume inputs of the record's source type, in their order.
std::vector<std::string GaussianRecord::*> PlumeInputs(int sourceType) {
  if (!IsLine(sourceType)) {
    return {&GaussianRecord::ExitVelocity,  &GaussianRecord::GasTemperature,         &GaussianRecord::StackHeight,
            &GaussianRecord::StackDiameter, &GaussianRecord::AirTemperature, &GaussianRecord::AirTemperatureGradient,
            &GaussianRecord::MixingHeight,
            sourceType == kPointSource ? &GaussianRecord::DecayRate : &GaussianRecord::EmissionPeriod};
  }
  if (sourceType == kFiniteLineSource) {
    return {&GaussianRecord::ReleaseHeight, &GaussianRecord::LineAngle, &GaussianRecord::LineLength,
            &GaussianRecord::LineCenter, &GaussianRecord::DecayRate};
  }
  return {&GaussianRecord::ReleaseHeight, &GaussianRecord::LineAngle, &GaussianRecord::DecayRate};
}

std::vector<std::string GaussianRecord::*> CommonInputs(const GaussianRecord& r) {
  if (MeasuredTurbulence(r)) return {&GaussianRecord::WindSpeed, &GaussianRecord::SigmaTheta, &GaussianRecord::SigmaPhi};
  return {&GaussianRecord::WindSpeed};
}

bool AnyMarked(const GaussianRecord& r, const std::vector<std::string GaussianRecord::*>& fields) {
  for (auto field : fields)
    if (IsMarked(r.*field)) return true;
  return false;
}

// The sample of a marked text for a term.
double Sample(int chemical, int term, const std::string& text) {
  return Air().Stores[Index(Model::Gaussian)].Samples(MarkerVariable(text), term, chemical);
}

// The value of a saved text for a term: its sample when marked, else its number.
double TermValue(int chemical, int term, const std::string& saved) {
  return IsMarked(saved) ? Sample(chemical, term, saved) : Val(saved);
}

int CountOf(float minimum, float maximum, float interval) {
  if (interval == 0) return 1;
  const long long count = frame::RoundHalfEven(static_cast<double>((maximum - minimum) / interval + 1.0f));
  if (count < -32768 || count > 32767) throw frame::RuntimeError(6);
  return static_cast<int>(count);
}

}  // namespace

bool IsMarked(const std::string& text) { return text.find('M') != std::string::npos; }

bool AnySampledGaussianInput(int chemical) {
  const GaussianRecord& r = RecordOf(chemical);
  const bool modelEmission = r.Source.UseEmissionModel != 0 && IsMarked(r.Source.EmissionText);
  return IsMarked(r.EmissionRate) || modelEmission || AnyMarked(r, CommonInputs(r)) ||
         AnyMarked(r, PlumeInputs(r.SourceType));
}

bool EmissionIsSampled(int chemical) {
  const GaussianRecord& r = RecordOf(chemical);
  if (IsMarked(r.EmissionRate)) return true;
  switch (r.SourceType) {
    case kPuffSource: return IsMarked(r.EmissionPeriod);
    case kInfiniteLineSource: return IsMarked(r.LineAngle);
    case kFiniteLineSource: return IsMarked(r.LineLength) || IsMarked(r.LineAngle);
    default: return false;
  }
}

bool WindIsSampled(int chemical) { return IsMarked(RecordOf(chemical).WindSpeed); }

bool PlumeInputsFixed(int chemical) {
  const GaussianRecord& r = RecordOf(chemical);
  return !AnyMarked(r, CommonInputs(r)) && !AnyMarked(r, PlumeInputs(r.SourceType));
}

void ComputeGridCounts(int chemical) {
  GaussianRecord& r = RecordOf(chemical);
  if (Gaussian().GaussianMonteCarloMode) {
    r.XMax = r.XMin;
    r.XInterval = 0;
    r.YMax = r.YMin;
    r.YInterval = 0;
    r.ZMax = r.ZMin;
    r.ZInterval = 0;
    r.TMax = r.TMin;
    r.TInterval = 0;
  }
  r.XCount = CountOf(r.XMin, r.XMax, r.XInterval);
  r.YCount = CountOf(r.YMin, r.YMax, r.YInterval);
  r.ZCount = CountOf(r.ZMin, r.ZMax, r.ZInterval);
  r.TimeCount = r.SourceType == kPuffSource && r.TInterval != 0 ? CountOf(r.TMin, r.TMax, r.TInterval) : 1;
}

void SaveGaussianInputs(int chemical, GaussianRecord& saved) { saved = RecordOf(chemical); }

void RestoreGaussianInputs(int chemical, const GaussianRecord& saved) { RecordOf(chemical) = saved; }

void UseBaseValues(int chemical, const GaussianRecord& saved) {
  GaussianRecord& r = RecordOf(chemical);
  std::vector<std::string GaussianRecord::*> fields = CommonInputs(saved);
  if (IsLine(saved.SourceType)) {
    for (auto f : {&GaussianRecord::ReleaseHeight, &GaussianRecord::LineAngle, &GaussianRecord::LineLength,
                   &GaussianRecord::LineCenter, &GaussianRecord::DecayRate})
      fields.push_back(f);
  } else {
    for (auto f : {&GaussianRecord::ExitVelocity, &GaussianRecord::GasTemperature, &GaussianRecord::StackHeight,
                   &GaussianRecord::StackDiameter, &GaussianRecord::AirTemperature,
                   &GaussianRecord::AirTemperatureGradient, &GaussianRecord::MixingHeight, &GaussianRecord::DecayRate,
                   &GaussianRecord::EmissionPeriod})
      fields.push_back(f);
  }
  for (auto f : fields) r.*f = frame::MonteCarloBaseValue(saved.*f);
}

void SetTermEmission(int chemical, int term, const GaussianRecord& saved) {
  GaussianRecord& r = RecordOf(chemical);
  double e0;
  if (!IsMarked(saved.EmissionRate)) e0 = Val(saved.EmissionRate);
  else if (IsMarked(saved.Source.EmissionText) && saved.Source.UseEmissionModel != 0)
    e0 = Gaussian().GaussianTermEmissions.At(term, chemical);
  else e0 = Sample(chemical, term, saved.EmissionRate);
  switch (saved.SourceType) {
    case kPointSource: r.EmissionRate = frame::ShortestText(e0); break;
    case kPuffSource:
      r.EmissionRate = frame::ShortestText(TermValue(chemical, term, saved.EmissionPeriod) * e0 / 86400 / 365);
      break;
    case kInfiniteLineSource:
      r.EmissionRate = frame::ShortestText(Div(e0, std::sin(TermValue(chemical, term, saved.LineAngle) * kPi / 180)));
      break;
    case kFiniteLineSource: {
      const double length = IsMarked(saved.LineLength) ? Sample(chemical, term, saved.LineLength) : Val(r.LineLength);
      const double angle = TermValue(chemical, term, saved.LineAngle);
      r.EmissionRate = frame::ShortestText(Div(Div(e0, length), std::sin(angle * kPi / 180)));
      break;
    }
    default: break;
  }
}

void SetTermWind(int chemical, int term, const GaussianRecord& saved) {
  GaussianRecord& r = RecordOf(chemical);
  r.WindSpeed = IsMarked(saved.WindSpeed) ? frame::ShortestText(Sample(chemical, term, saved.WindSpeed)) : saved.WindSpeed;
  r.StabilityClass = StabilityClassFromInsolation(chemical, Val(r.WindSpeed));
}

void SetTermInputs(int chemical, int term, const GaussianRecord& saved, bool emissionSampled, bool windSampled) {
  if (emissionSampled) SetTermEmission(chemical, term, saved);
  if (windSampled) SetTermWind(chemical, term, saved);
  GaussianRecord& r = RecordOf(chemical);
  std::vector<std::string GaussianRecord::*> fields;
  if (MeasuredTurbulence(saved)) fields = {&GaussianRecord::SigmaTheta, &GaussianRecord::SigmaPhi};
  for (auto f : PlumeInputs(saved.SourceType)) fields.push_back(f);
  for (auto f : fields)
    if (IsMarked(saved.*f)) r.*f = frame::ShortestText(Sample(chemical, term, saved.*f));
}

bool SampledWindAndLidHold(int chemical, const GaussianRecord& saved, int termCount) {
  for (int term = 1; term <= termCount; ++term) {
    if (IsMarked(saved.WindSpeed)) {
      const double u = Sample(chemical, term, saved.WindSpeed);
      if (!(u >= kLeastWindSpeed)) {
        ReportSampledValueRefused("Wind Speed", u, "m/s", term,
                                  u > 0 ? "below the least wind speed of 0.01 m/s" : "not above zero", "the wind speed");
        return false;
      }
    }
    if (IsMarked(saved.MixingHeight)) {
      const double lid = Sample(chemical, term, saved.MixingHeight);
      if (!(lid == 0 || lid >= kLeastMixingHeight)) {
        ReportSampledValueRefused("Mixing Height", lid, "m", term,
                                  lid > 0 ? "below the least mixing height of 1 m (0 is no lid)" : "below zero",
                                  "the mixing height");
        return false;
      }
    }
    if (!MeasuredTurbulence(saved)) continue;
    const std::pair<std::string GaussianRecord::*, const char*> angles[] = {
        {&GaussianRecord::SigmaTheta, "Horizontal Wind Fluctuation"}, {&GaussianRecord::SigmaPhi, "Vertical Wind Fluctuation"}};
    for (const auto& [field, input] : angles) {
      if (!IsMarked(saved.*field)) continue;
      const double angle = Sample(chemical, term, saved.*field);
      if (!(angle > 0 && angle < 90)) {
        ReportSampledValueRefused(input, angle, "\xC2\xB0", term, angle >= 90 ? "not below 90\xC2\xB0" : "not above 0\xC2\xB0",
                                  "the angle");
        return false;
      }
    }
  }
  return true;
}

void CheckTermValues(int chemical, const GaussianRecord& saved, int termCount) {
  if (termCount < 1) return;
  const frame::MonteCarloSampleArray& samples = Air().Stores[Index(Model::Gaussian)].Samples;
  auto sampled = [&](const std::string& text) {
    if (IsMarked(text) && !samples.Has(MarkerVariable(text), termCount, chemical)) throw frame::RuntimeError(5);
  };
  if (IsMarked(saved.EmissionRate)) {
    if (IsMarked(saved.Source.EmissionText) && saved.Source.UseEmissionModel != 0) {
      const GaussianTermArray& emissions = Gaussian().GaussianTermEmissions;
      if (emissions.TermHigh() < termCount || emissions.ChemicalHigh() < chemical) throw frame::RuntimeError(5);
    } else {
      sampled(saved.EmissionRate);
    }
  }
  for (auto f : CommonInputs(saved)) sampled(saved.*f);
  for (auto f : PlumeInputs(saved.SourceType)) sampled(saved.*f);
}

}  // namespace air::gaussian
