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

bool ComputeGaussian(int n, const ProgressHook& progress) {
  GaussianModelData& g = Gaussian();
  const int chemicals = Air().ChemicalCount;
  GaussianRecord& r = RecordOf(n);
  // Whatever ends the calculation, the record gets its own inputs back.
  struct Restore {
    int chemical;
    std::string typedEmission;
    GaussianRecord saved;
    bool savedTaken = false;
    ~Restore() {
      try {
        if (savedTaken) RestoreGaussianInputs(chemical, saved);
        RecordOf(chemical).EmissionRate = typedEmission;
      } catch (...) {
      }
    }
  } restore{n, r.EmissionRate, {}, false};
  GaussianRecord& saved = restore.saved;

  SetComplete(n, false);
  if (!IsMarked(r.EmissionRate) && r.Source.UseEmissionModel != 0) r.EmissionRate = r.Source.EmissionText;
  g.GaussianMonteCarloMode = AnySampledGaussianInput(n);
  const bool emissionSampled = EmissionIsSampled(n);
  const bool windSampled = WindIsSampled(n);
  const bool plumeFixed = PlumeInputsFixed(n);
  ComputeGridCounts(n);
  SaveGaussianInputs(n, saved);
  restore.savedTaken = true;
  UseBaseValues(n, saved);
  double p = PlumeQuantities(n);
  saved.EffectiveHeight = r.EffectiveHeight;
  saved.FinalRiseDistance = r.FinalRiseDistance;
  saved.EffectiveHeightWind = r.EffectiveHeightWind;
  if (!emissionSampled) SetTermEmission(n, 1, saved);
  if (!windSampled) SetTermWind(n, 1, saved);

  int termCount = 1;
  if (g.GaussianMonteCarloMode) {
    const int iterations = Air().Stores[Index(Model::Gaussian)].Iterations;
    termCount = iterations - 1;
    if (!MonteCarloTermsGenerated(iterations)) return false;
    // A missing term is refused before any result changes.
    CheckTermValues(n, saved, termCount);
    if (!SampledWindAndLidHold(n, saved, termCount)) return false;
    SizeTermResults(n, iterations, chemicals);
  } else {
    GaussianResultArray& a = g.GaussianResults;
    if (a.Count(4) < chemicals) a.SetChemicalHigh(chemicals);
    // Each chemical keeps its own grid; this one gets a grid of its own counts.
    if (!a.Holds(n, r.XCount, r.YCount, r.ZCount, r.TimeCount)) {
      try {
        a.ReDimChemical(n, r.XCount, r.YCount, r.ZCount, r.TimeCount);
      } catch (const std::bad_alloc&) {  // also for a size beyond any vector
        ReportGridTooLarge(r.XCount, r.YCount, r.ZCount, r.TimeCount);
        return false;
      } catch (const std::length_error&) {
        ReportGridTooLarge(r.XCount, r.YCount, r.ZCount, r.TimeCount);
        return false;
      }
    }
  }

  const std::int32_t total = termCount * r.TimeCount * r.XCount * r.YCount * r.ZCount;
  const std::int32_t perRow = r.YCount * r.ZCount;
  std::int32_t counter = 0;
  // One x row of the grid at the current term and time: reads the record only and writes its own
  // results, so the rows of a time are computed side by side.
  auto row = [&](int term, int t, int i) {
    const double x = static_cast<double>(i - 1) * r.XInterval + r.XMin;
    double H, u, df, sy = 0, sz = 0;
    if (Val(r.FinalRiseDistance) > x) {
      H = GradualPlumeHeight(n, x, p);
      u = TransportWindSpeed(n, p, H);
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
        const double c = ConvertEmissionRate(n, SourceConcentration(n, df, sy, sy, sz, x, y, z, p, H, u));
        // A concentration that is not a number is an overflow, never a result.
        if (!std::isfinite(c)) throw frame::RuntimeError(frame::ErrOverflow);
        if (g.GaussianMonteCarloMode) g.GaussianTermResults.At(term, n) = c;
        else g.GaussianResults.At(i, j, k, t, n) = c;
      }
    }
  };
  for (int term = 1; term <= termCount; ++term) {
    SetTermInputs(n, term, saved, emissionSampled, windSampled);
    if (g.GaussianMonteCarloMode && !plumeFixed) p = PlumeQuantities(n);
    for (int t = 1; t <= r.TimeCount; ++t) {
      r.ReleaseTime = SingleText(static_cast<float>((t - 1) * r.TInterval + r.TMin));
      const bool completed = frame::ParallelFor(
          r.XCount, [&](int64_t i) { row(term, t, static_cast<int>(i) + 1); },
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
  ApplyAveragingTime(g.GaussianMonteCarloMode, n, termCount);
  SetComplete(n, true);
  return true;
}

}  // namespace air::gaussian
