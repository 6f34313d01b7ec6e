// ComputeGaussian: one chemical's concentrations over its receptor grid, or at its single point
// once per Monte Carlo term.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/gaussian/gaussian.h"
#include "frame/basic.h"
#include "frame/error_reporter.h"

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
std::string SingleText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return frame::ShortestText(Val(buffer));
}

}  // namespace

void ComputeGaussian(int n, const ProgressHook& progress) {
  GaussianModelData& g = Gaussian();
  const int chemicals = Air().ChemicalCount;
  std::string typedEmission;
  GaussianRecord saved;
  bool savedTaken = false;
  bool emissionSampled = false, windSampled = false, plumeFixed = false;
  double p = 0;
  int termCount = 1;
  bool finished = false;

  const std::vector<std::function<void()>> steps = {
      [&] { typedEmission = RecordOf(n).EmissionRate; },
      [&] {
        GaussianRecord& r = RecordOf(n);
        if (!IsMarked(r.EmissionRate) && r.Source.UseEmissionModel != 0) r.EmissionRate = r.Source.EmissionText;
      },
      [&] {
        g.GaussianMonteCarloMode = AnySampledGaussianInput(n);
        emissionSampled = EmissionIsSampled(n);
        windSampled = WindIsSampled(n);
        plumeFixed = PlumeInputsFixed(n);
      },
      [&] { ComputeGridCounts(n); },
      [&] {
        SaveGaussianInputs(n, saved);
        savedTaken = true;
        UseBaseValues(n, saved);
      },
      [&] { p = PlumeQuantities(n); },
      [&] {
        const GaussianRecord& r = RecordOf(n);
        saved.EffectiveHeight = r.EffectiveHeight;
        saved.FinalRiseDistance = r.FinalRiseDistance;
        saved.EffectiveHeightWind = r.EffectiveHeightWind;
      },
      [&] {
        if (!emissionSampled) SetTermEmission(n, 1, saved);
        if (!windSampled) SetTermWind(n, 1, saved);
      },
      [&] {
        const GaussianRecord& r = RecordOf(n);
        if (g.GaussianMonteCarloMode) {
          const int iterations = Air().Stores[Index(Model::Gaussian)].Iterations;
          termCount = iterations - 1;
          // A missing term would end the loops half-way without a word (subscript errors resume
          // silently), so the run is refused before any result changes.
          CheckTermValues(n, saved, termCount);
          GaussianTermArray& a = g.GaussianTermResults;
          if (!(a.Empty() || a.TermHigh() == iterations - 1) || a.ChemicalHigh() != chemicals) {
            GaussianTermArray resized;
            resized.ReDim(iterations - 1, chemicals);
            if (a.TermHigh() == iterations - 1)
              for (int t = 0; t <= a.TermHigh(); ++t)
                for (int c = 0; c <= a.ChemicalHigh() && c <= chemicals; ++c) resized.At(t, c) = a.At(t, c);
            a = std::move(resized);
          }
        } else {
          termCount = 1;
          GaussianResultArray& a = g.GaussianResults;
          const bool sameShape = !a.Empty() && a.Count(0) == r.XCount && a.Count(1) == r.YCount &&
                                 a.Count(2) == r.ZCount && a.Count(3) == r.TimeCount;
          if (!sameShape || a.Count(4) != chemicals) {
            GaussianResultArray resized;
            resized.ReDim(r.XCount, r.YCount, r.ZCount, r.TimeCount, chemicals);
            if (sameShape)
              for (int i = 0; i <= r.XCount; ++i)
                for (int j = 0; j <= r.YCount; ++j)
                  for (int k = 0; k <= r.ZCount; ++k)
                    for (int t = 0; t <= r.TimeCount; ++t)
                      for (int c = 0; c <= a.Count(4) && c <= chemicals; ++c)
                        resized.At(i, j, k, t, c) = a.At(i, j, k, t, c);
            a = std::move(resized);
          }
        }
      },
      [&] {
        GaussianRecord& r = RecordOf(n);
        const std::int32_t total = termCount * r.TimeCount * r.XCount * r.YCount * r.ZCount;
        std::int32_t counter = 0;
        for (int term = 1; term <= termCount; ++term) {
          SetTermInputs(n, term, saved, emissionSampled, windSampled);
          if (g.GaussianMonteCarloMode && !plumeFixed) p = PlumeQuantities(n);
          for (int t = 1; t <= r.TimeCount; ++t) {
            r.ReleaseTime = SingleText(static_cast<float>((t - 1) * r.TInterval + r.TMin));
            for (int i = 1; i <= r.XCount; ++i) {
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
                  if (g.GaussianMonteCarloMode) g.GaussianTermResults.At(term, n) = c;
                  else g.GaussianResults.At(i, j, k, t, n) = c;
                  ++counter;
                  if (progress) progress(total, counter);
                  if (g.StopRequested) {
                    g.StopRequested = false;
                    return;
                  }
                }
              }
            }
          }
        }
        finished = true;
      },
      [&] {
        if (finished) ApplyAveragingTime(g.GaussianMonteCarloMode, n, termCount);
      },
  };

  for (const auto& step : steps)
    if (!frame::GuardedStep(step)) break;

  // Whatever ended the calculation, the record gets its own inputs back.
  if (savedTaken) frame::GuardedStep([&] { RestoreGaussianInputs(n, saved); });
  frame::GuardedStep([&] { RecordOf(n).EmissionRate = typedEmission; });
}

}  // namespace air::gaussian
