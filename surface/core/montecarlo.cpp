#include "surface/core/montecarlo.h"

#include <algorithm>

#include "base/basic.h"
#include "base/text_utilities.h"

namespace surface {

bool AnyMonteCarloInput(const InputRowAccess& rows, int last) {
  for (int k = 0; k <= last; ++k)
    if (rows.Visible(k) && frame::Contains(rows.Text(k), "Monte")) return true;
  return false;
}

double GetMCValue(const std::string& text, const frame::MonteCarloSampleArray& samples, int k) {
  if (frame::Contains(text, "Monte")) {
    return samples(static_cast<int>(frame::MarkerVariable(text)), k, 1);
  }
  return frame::Val(text);
}

void ApplyMonteCarloStatistics(InputRowAccess& rows, int last) {
  const frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  for (int k = 0; k <= last; ++k) {
    for (int i = 1; i <= set.MonteCarloCounts[1]; ++i) {
      const frame::MonteCarloStatistics result = set.MonteCarloStatisticsRows(i, 1);
      if (!result.HasResults || frame::Trim(result.VariableName) != frame::Trim(rows.Caption(k))) continue;
      const std::string choice = frame::LCase(result.Choice);
      if (choice == "minimum") rows.SetText(k, frame::FormatByMagnitude(result.Minimum));
      else if (choice == "maximum") rows.SetText(k, frame::FormatByMagnitude(result.Maximum));
      else if (choice == "standard deviation") rows.SetText(k, frame::FormatByMagnitude(result.StandardDeviation));
      else if (choice == "arithematic mean") rows.SetText(k, frame::FormatByMagnitude(result.ArithmeticMean));
      else if (choice == "geometric mean") rows.SetText(k, frame::FormatByMagnitude(result.GeometricMean));
      else if (choice == "median") rows.SetText(k, frame::FormatByMagnitude(result.Median));
      else if (choice == "variant" || choice == "variants")
        rows.SetText(k, MonteCarloMarker(set.MonteCarloInputRows(i, 1).Mean, i));
      else if (choice == "nothing") rows.SetText(k, frame::FormatByMagnitude(set.MonteCarloInputRows(i, 1).Mean));
    }
  }
}

namespace {

// Rows 1..inputs and, per result row, the statistics and the samples of terms 1..iterations-1.
// A row beyond either side's bounds is skipped.
template <typename Inputs, typename Statistics, typename Samples>
void CopyRows(const Inputs& fromInputs, Inputs& toInputs, const Statistics& fromStats, Statistics& toStats,
              const Samples& fromSamples, Samples& toSamples, int inputs, int results, int iterations) {
  for (int i = 1; i <= inputs; ++i)
    if (fromInputs.Has(i, 1) && toInputs.Has(i, 1)) toInputs.Set(i, 1, fromInputs(i, 1));
  for (int v = 1; v <= results; ++v) {
    if (fromStats.Has(v, 1) && toStats.Has(v, 1)) toStats.Set(v, 1, fromStats(v, 1));
    for (int t = 1; t <= iterations - 1; ++t)
      if (fromSamples.Has(v, t, 1) && toSamples.Has(v, t, 1)) toSamples(v, t, 1) = fromSamples(v, t, 1);
  }
}

}  // namespace

void MatchWorkingSet(const std::vector<std::string>& variables) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  const int n = static_cast<int>(variables.size()) + 1;  // and "--REMOVE--"
  // Every variable the set holds a row for must be one of these (the rows are in the user's order).
  bool sameNames = true;
  for (int v = 0; v <= set.MonteCarloInputRows.RowHigh() && sameNames; ++v) {
    if (!set.MonteCarloInputRows.Has(v, 1)) continue;
    const std::string held = frame::Trim(set.MonteCarloInputRows.Get(v, 1).VariableName);
    if (held.empty() || held == "--REMOVE--") continue;
    sameNames = std::any_of(variables.begin(), variables.end(),
                            [&](const std::string& name) { return frame::Trim(name) == held; });
  }
  if (n == set.MonteCarloCounts[0] && sameNames) {
    set.MonteCarloDataLoaded = true;
  } else {
    set.MonteCarloCounts = {n, n};
    set.MonteCarloDataLoaded = false;
  }
}

void CopyWorkingSetToStore(MonteCarloStore& store) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  // The surface store keeps its counts in 16 bits.
  store.Counts = {static_cast<std::int16_t>(set.MonteCarloCounts[0]), static_cast<std::int16_t>(set.MonteCarloCounts[1])};
  store.Iterations = set.MonteCarloIterations;
  store.InputRows.ReDim(store.Counts[0], 1);
  store.StatisticsRows.ReDim(store.Counts[0], 1);
  store.Samples.ReDim(store.Counts[1], store.Iterations - 1, 1);
  store.HasInputRows = true;
  CopyRows(set.MonteCarloInputRows, store.InputRows, set.MonteCarloStatisticsRows, store.StatisticsRows,
           set.MonteCarloSamples, store.Samples, store.Counts[0], store.Counts[1], store.Iterations);
}

void CopyStoreToWorkingSet(MonteCarloStore& store) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {store.Counts[0], store.Counts[1]};
  set.MonteCarloIterations = store.Iterations;
  set.MonteCarloInputRows.ReDim(store.Counts[0], 1);
  set.MonteCarloStatisticsRows.ReDim(store.Counts[0], 1);
  if (set.MonteCarloIterations == 0) set.MonteCarloIterations = 1;
  set.MonteCarloSamples.ReDim(store.Counts[1], set.MonteCarloIterations - 1, 1);
  if (!store.HasInputRows || store.InputRows.RowHigh() != store.Counts[0]) {
    store.InputRows.ReDim(store.Counts[0], 1);
    store.StatisticsRows.ReDim(store.Counts[0], 1);
    store.Samples.ReDim(store.Counts[1], set.MonteCarloIterations - 1, 1);
    store.HasInputRows = true;
  }
  CopyRows(store.InputRows, set.MonteCarloInputRows, store.StatisticsRows, set.MonteCarloStatisticsRows,
           store.Samples, set.MonteCarloSamples, set.MonteCarloCounts[0], set.MonteCarloCounts[1],
           set.MonteCarloIterations);
}

}  // namespace surface
