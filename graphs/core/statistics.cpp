#include "graphs/core/statistics.h"

#include "graphs/core/graph_utils.h"

namespace charvo1 {

StatisticsBox StatisticsShown(const Charvo1State& s) {
  StatisticsBox box = s.MonteCarlo.StatisticsBoxValues;
  const int shown = s.Graph.CurveCount;
  if (s.MonteCarlo.MonteCarloTypeLine == "Type: Generated" && shown >= 1 && shown <= kMaxVariants) {
    const MonteCarloVariant& v = s.MonteCarlo.MonteCarloVariantSet.Variants[shown];
    box.Maximum = v.Maximum;
    box.Minimum = v.Minimum;
    box.Mean = v.Mean;
    box.Variance = v.Variance;
    box.StandardDeviation = v.StandardDeviation;
  }
  box.TermCount = s.MonteCarlo.MonteCarloTermCount;
  return box;
}

std::array<std::string, 6> StatisticsValues(const Charvo1State& s) {
  const StatisticsBox b = StatisticsShown(s);
  return {std::string(), FormatGraphNumber(b.Maximum), FormatGraphNumber(b.Minimum), FormatGraphNumber(b.Mean),
          FormatGraphNumber(b.Variance), FormatGraphNumber(b.StandardDeviation)};
}

}  // namespace charvo1
