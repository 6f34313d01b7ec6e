// ComputeGaussian: one chemical's concentrations over its receptor grid, or at its single point
// once per Monte Carlo term.
#include <cmath>
#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/helpers.h"
#include "air/core/termcount.h"
#include "base/basic.h"
#include "base/numbers.h"
#include "frame/parallel.h"
#include "base/runtime_error.h"

namespace air::gaussian {

using frame::Val;

double ConvertEmissionRate(int chemical, double concentration) {
  if (RecordOf(chemical).SourceType == kPuffSource) return concentration * 1000000.0;
  return concentration * 1000000.0 / 31536000.0;
}

namespace {

// Plume rise, wind profile exponent and the wind at the effective height from the record's values.
double PlumeQuantities(int n) {
  ComputeEffectiveHeight(n);
  ComputeFinalRiseDistance(n);
  const double p = WindProfileExponent(n);
  GaussianRecord& r = RecordOf(n);
  r.EffectiveHeightWind = frame::ShortestText(TransportWindSpeed(n, p, r.EffectiveHeight));
  return p;
}

// Text of a single-precision value, to the seven digits it holds.
std::string SingleText(float value) { return frame::ShortestText(frame::SevenDigitValue(value)); }

}  // namespace

bool HasCompleteResults(int n) {
  const std::vector<char>& done = Gaussian().ResultsComplete;
  return n >= 0 && static_cast<std::size_t>(n) < done.size() && done[static_cast<std::size_t>(n)] != 0;
}

namespace {

void SetComplete(int n, bool complete) {
  std::vector<char>& done = Gaussian().ResultsComplete;
  if (static_cast<std::size_t>(n) >= done.size()) done.resize(static_cast<std::size_t>(n) + 1, 0);
  done[static_cast<std::size_t>(n)] = complete ? 1 : 0;
}

// The term results sized to the store's terms (the one rule for another term count).
void SizeTermResults(int n, int iterations, int chemicals) {
  HeldTermResults model;
  model.held = [](int c) { return AnySampledGaussianInput(c) && HasCompleteResults(c); };
  model.clear = [](int c) { SetComplete(c, false); };
  air::SizeTermResults(Gaussian().GaussianTermResults, n, iterations - 1, chemicals, model);
}

}  // namespace

void ClearGaussianResults(int n) {
  GaussianModelData& g = Gaussian();
  SetComplete(n, false);
  if (n >= 1 && static_cast<std::size_t>(n) < g.GaussianRecords.size()) {
    GaussianRecord& r = RecordOf(n);
    r.EffectiveHeight = 0;
    r.FinalRiseDistance.clear();
    r.EffectiveHeightWind.clear();
  }
  g.GaussianResults.Drop(n);
  GaussianTermArray& a = g.GaussianTermResults;
  if (n >= 0 && n <= a.ChemicalHigh())
    for (int t = 0; t <= a.TermHigh(); ++t) a.At(t, n) = 0;
}

namespace {

// Whatever ends the calculation, the record gets its own inputs back.
struct RestoreInputs {
  int chemical;
  std::string typedEmission;
  GaussianRecord saved;
  bool savedTaken = false;
  ~RestoreInputs() {
    try {
      if (savedTaken) RestoreGaussianInputs(chemical, saved);
      RecordOf(chemical).EmissionRate = typedEmission;
    } catch (...) {
    }
  }
};

// What the run of chemical n settled before its first point.
struct GaussianRun {
  int n;
  GaussianRecord& r;
  const GaussianRecord& saved;
  bool emissionSampled, windSampled, plumeFixed;
  double p;  // the plume quantity of the base values (of the term, when the plume is sampled)
  int termCount = 1;
};

// The terms of a Monte Carlo run checked and their results sized, or this chemical's grid of its
// own counts; false (with its message) when the run cannot go on.
bool SizeRunResults(GaussianRun& run) {
  GaussianModelData& g = Gaussian();
  const int chemicals = Air().ChemicalCount;
  const GaussianRecord& r = run.r;
  if (g.GaussianMonteCarloMode) {
    const int iterations = Air().Stores[Index(Model::Gaussian)].Iterations;
    run.termCount = iterations - 1;
    if (!MonteCarloTermsGenerated(Air().Stores[Index(Model::Gaussian)], run.n)) return false;
    // A missing term is refused before any result changes.
    CheckTermValues(run.n, run.saved, run.termCount);
    if (!SampledWindAndLidHold(run.n, run.saved, run.termCount)) return false;
    SizeTermResults(run.n, iterations, chemicals);
    return true;
  }
  GaussianResultArray& a = g.GaussianResults;
  if (a.Count(4) < chemicals) a.SetChemicalHigh(chemicals);
  // Each chemical keeps its own grid; this one gets a grid of its own counts.
  if (a.Holds(run.n, r.XCount, r.YCount, r.ZCount, r.TimeCount)) return true;
  try {
    a.ReDimChemical(run.n, r.XCount, r.YCount, r.ZCount, r.TimeCount);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {  // a size beyond any vector
  }
  ReportGridTooLarge(r.XCount, r.YCount, r.ZCount, r.TimeCount);
  return false;
}

// One x row of the grid at a term and time: reads the record only and writes its own results, so
// the rows of a time are computed side by side.
void ComputeRow(const GaussianRun& run, int term, int t, int i) {
  GaussianModelData& g = Gaussian();
  const GaussianRecord& r = run.r;
  const int n = run.n;
  const double x = static_cast<double>(i - 1) * r.XInterval + r.XMin;
  double H, u, df, sy = 0, sz = 0;
  if (Val(r.FinalRiseDistance) > x) {
    H = GradualPlumeHeight(n, x, run.p);
    u = TransportWindSpeed(n, run.p, H);
  } else {
    H = r.EffectiveHeight;
    u = Val(r.EffectiveHeightWind);
  }
  if (r.SourceType == kPuffSource) {
    df = 1;
    PuffDispersionCoefficients(n, x, sy, sz);
  } else {
    df = DecayFactor(n, x, u);
    DispersionCoefficients(n, x, sy, sz);
  }
  for (int j = 1; j <= r.YCount; ++j) {
    const double y = static_cast<double>(j - 1) * r.YInterval + r.YMin;
    for (int k = 1; k <= r.ZCount; ++k) {
      const double z = static_cast<double>(k - 1) * r.ZInterval + r.ZMin;
      const double c = ConvertEmissionRate(n, SourceConcentration(n, df, sy, sy, sz, x, y, z, run.p, H, u));
      // A concentration that is not a number is an overflow, never a result.
      if (!std::isfinite(c)) throw frame::RuntimeError(frame::ErrOverflow);
      if (g.GaussianMonteCarloMode) g.GaussianTermResults.At(term, n) = c;
      else g.GaussianResults.At(i, j, k, t, n) = c;
    }
  }
}

// Every term and time, the x rows side by side; false when a stop ended it.
bool ComputeTerms(GaussianRun& run, const ProgressHook& progress) {
  GaussianModelData& g = Gaussian();
  GaussianRecord& r = run.r;
  const std::int32_t total = run.termCount * r.TimeCount * r.XCount * r.YCount * r.ZCount;
  const std::int32_t perRow = r.YCount * r.ZCount;
  std::int32_t counter = 0;
  for (int term = 1; term <= run.termCount; ++term) {
    SetTermInputs(run.n, term, run.saved, run.emissionSampled, run.windSampled);
    if (g.GaussianMonteCarloMode && !run.plumeFixed) run.p = PlumeQuantities(run.n);
    for (int t = 1; t <= r.TimeCount; ++t) {
      r.ReleaseTime = SingleText(static_cast<float>((t - 1) * r.TInterval + r.TMin));
      const bool completed = frame::ParallelFor(
          r.XCount, [&](int64_t i) { ComputeRow(run, term, t, static_cast<int>(i) + 1); },
          [&g] {
            if (!g.StopRequested) return false;
            g.StopRequested = false;
            return true;
          },
          [&](int64_t rows) {
            if (progress) progress(total, counter + static_cast<std::int32_t>(rows) * perRow);
          });
      if (!completed) return false;
      counter += r.XCount * perRow;
    }
  }
  return true;
}

}  // namespace

bool ComputeGaussian(int n, const ProgressHook& progress) {
  GaussianModelData& g = Gaussian();
  GaussianRecord& r = RecordOf(n);
  RestoreInputs restore{n, r.EmissionRate, {}, false};
  GaussianRecord& saved = restore.saved;

  SetComplete(n, false);
  if (!IsMarked(r.EmissionRate) && r.Source.UseEmissionModel != 0) r.EmissionRate = r.Source.EmissionText;
  g.GaussianMonteCarloMode = AnySampledGaussianInput(n);
  GaussianRun run{n, r, saved, EmissionIsSampled(n), WindIsSampled(n), PlumeInputsFixed(n), 0};
  ComputeGridCounts(n);
  SaveGaussianInputs(n, saved);
  restore.savedTaken = true;
  UseBaseValues(n, saved);
  run.p = PlumeQuantities(n);
  saved.EffectiveHeight = r.EffectiveHeight;
  saved.FinalRiseDistance = r.FinalRiseDistance;
  saved.EffectiveHeightWind = r.EffectiveHeightWind;
  if (!run.emissionSampled) SetTermEmission(n, 1, saved);
  if (!run.windSampled) SetTermWind(n, 1, saved);

  if (!SizeRunResults(run) || !ComputeTerms(run, progress)) return false;
  ApplyAveragingTime(g.GaussianMonteCarloMode, n, run.termCount);
  SetComplete(n, true);
  return true;
}

}  // namespace air::gaussian
