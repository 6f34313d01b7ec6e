#include <cmath>
#include "air/core/boxgas/landgem_run.h"

#include "air/core/boxgas/landgem.h"
#include "air/core/helpers.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/message.h"

namespace air::boxgas {

namespace {

const std::string& Entry(const std::vector<std::string>& list, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : empty;
}

int Years(const LandGemInputs& d) {
  return AcceptanceYearCount(frame::Val(frame::Trim(d.YearOpened)), frame::Val(frame::Trim(d.CurrentYear)));
}

}  // namespace

bool IsLandGemMonteCarlo() {
  const LandGemInputs& d = LandGem().LandGemData;
  auto sampled = [](const std::string& text) { return frame::Contains(text, "Monte"); };
  if (sampled(d.Lo) || sampled(d.k) || sampled(d.CNMOC)) return true;
  if (!d.KnownRate) return sampled(d.R) || sampled(d.c) || sampled(d.t);
  const int n = Years(d);
  for (int i = 1; i <= n; ++i)
    if (sampled(Entry(d.AcceptanceRates, i))) return true;
  return false;
}

bool ComputeLandGemResults(const std::function<void(int total, int current)>& progress) {
  LandGemModelData& g = LandGem();
  LandGemInputs& d = g.LandGemData;
  LandGemNumbers& v = g.LandGemValues;
  // The emission belongs to this run: a run that ends or stops leaves none.
  d.EmissionText.clear();
  int n = 0;
  if (d.KnownRate) {
    v.Capacity = FieldValue(d.Capacity);
    v.YearOpened = FieldValue(d.YearOpened);
    v.CurrentYear = FieldValue(d.CurrentYear);
    n = AcceptanceYearCount(v.YearOpened, v.CurrentYear);
    v.AcceptanceRates.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, 0.0);
  }
  if (!IsLandGemMonteCarlo()) {
    v.Lo = FieldValue(d.Lo);
    v.k = FieldValue(d.k);
    v.CNMOC = FieldValue(d.CNMOC);
    if (d.KnownRate) {
      for (int i = 1; i <= n; ++i) v.AcceptanceRates[static_cast<size_t>(i)] = frame::Val(frame::Trim(Entry(d.AcceptanceRates, i)));
    } else {
      v.R = FieldValue(d.R);
      v.c = FieldValue(d.c);
      v.t = FieldValue(d.t);
    }
    const double e = LandGemEmission();
    if (progress) progress(1, 1);
    if (!std::isfinite(e)) throw frame::RuntimeError(frame::ErrOverflow);
    if (e >= 0) {
      d.EmissionText = frame::Str(e);
      return true;
    }
    frame::RunMessages::Tell({"Invalid input parameters. Please input valid parameters!", "Invalid Parameters",
                              frame::vbQuestion});
    d.EmissionText.clear();
    return false;
  }
  const MonteCarloStore& store = LandGemMonteCarloStore();
  const int terms = store.Iterations;
  if (!MonteCarloTermsGenerated(terms)) return false;
  g.LandGemTermResults.ReDimKeepingTerms(terms - 1, 1);
  frame::FrameState& app = frame::App();
  for (int term = 1; term <= terms - 1; ++term) {
    if (app.StopRequested) {
      app.StopRequested = false;
      return false;
    }
    auto value = [&](const std::string& text) {
      return frame::Contains(text, "M") ? store.Samples(MarkerVariable(frame::Trim(text)), term, 1) : FieldValue(text);
    };
    v.Lo = value(d.Lo);
    v.k = value(d.k);
    v.CNMOC = value(d.CNMOC);
    if (d.KnownRate) {
      for (int i = 1; i <= n; ++i) v.AcceptanceRates[static_cast<size_t>(i)] = value(Entry(d.AcceptanceRates, i));
    } else {
      v.R = value(d.R);
      v.c = value(d.c);
      v.t = value(d.t);
    }
    const double e = LandGemEmission();
    if (!std::isfinite(e)) throw frame::RuntimeError(frame::ErrOverflow);
    if (e < 0) {  // as the regular run refuses it
      ReportSampledValueRefused({"NMOC Emission", e, "kg/yr", term, "below zero", "the landfill inputs"});
      g.LandGemTermResults.ReDim(0, 1);
      return false;
    }
    g.LandGemTermResults(term, 1) = e;
    if (progress) progress(terms - 1, term);
  }
  d.EmissionText = "Monte Carlo";
  return true;
}

}  // namespace air::boxgas
