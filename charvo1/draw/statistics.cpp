#include "charvo1/draw/statistics.h"

#include "charvo1/core/graph_utils.h"

namespace charvo1 {

std::array<std::string, 6> StatisticsValues(const Charvo1State& s, bool forPrintedBox) {
  const StatisticsBox& summary = s.MonteCarlo.StatisticsBoxValues;
  double max = summary.Maximum, min = summary.Minimum, mean = summary.Mean, var = summary.Variance,
         sd = summary.StandardDeviation;
  const int shown = s.Graph.CurveCount;
  if (forPrintedBox && s.MonteCarlo.MonteCarloTypeLine == "Type: Generated" && shown >= 1 && shown <= kMaxVariants) {
    const MonteCarloVariant& v = s.MonteCarlo.MonteCarloVariantSet.Variants[shown];
    max = v.Maximum;
    min = v.Minimum;
    mean = v.Mean;
    var = v.Variance;
    sd = v.StandardDeviation;
  }
  return {std::string(), FormatGraphNumber(max), FormatGraphNumber(min), FormatGraphNumber(mean),
          FormatGraphNumber(var), FormatGraphNumber(sd)};
}

}  // namespace charvo1
