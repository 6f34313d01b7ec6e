#include "charvo/series_texts.h"

#include "graphs/core/graph_utils.h"
#include "graphs/core/statistics.h"
#include "base/basic.h"

namespace charvo {

const char* const kTooManyLevelsText =
    "Charvo could only plot concentration contours for a maximum of 10 concentration values.\r\r"
    " Please select at most 10 time values.";

namespace {
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

std::string TextBefore(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  return at == std::string::npos ? text : frame::Trim(text.substr(0, at));
}

bool IsUnsaturatedModel(const charvo1::PlotData& plot) {
  return frame::Trim(plot.ModelFamily) == "Ground Water" && Has(plot.ModelKind, "Unsaturated") &&
         !Has(plot.ModelKind, "Source");
}

std::string GroundWaterTitle(const charvo1::PlotData& plot, const std::string& chemicalLabel) {
  if (frame::Trim(plot.ModelFamily) != "Ground Water") return {};
  const std::string& k = plot.ModelKind;
  if (Has(k, "Source")) return "Ground Water Model with Time Varying Dispersion Coefficients";
  const std::string kind = Has(k, "- Chemical") ? TextBefore(k, "- Chemical") : k;
  const std::string model = kind + (Has(k, "Unsaturated") ? " Marino Ground Water Model" : " Ground Water Model");
  return chemicalLabel.empty() ? model : model + " - " + chemicalLabel;
}

std::string ChemicalLabelOf(const charvo1::PlotData& plot) {
  if (frame::Trim(plot.ModelFamily) != "Ground Water" || Has(plot.ModelKind, "Source")) return {};
  if (!Has(plot.ModelKind, "-")) return {};
  return charvo1::TextAfter(plot.ModelKind, "-");
}

void SetChemicalContourLegendTitle(CharvoState& state) {
  const charvo1::PlotData& p = state.Base.Plot;
  charvo1::GraphModel& g = state.Base.Graph;
  if (g.GraphType != charvo1::kGraphContour && g.GraphType != kGraphSurface) return;
  if (p.DataDimension != 2 && p.DataDimension != 3) return;
  if (!Has(p.ModelFamily, "Ground Water") || frame::Trim(state.ChemicalLabel).empty()) return;
  if (p.TimeVaryingMarker == "Time Varying") return;
  const std::string co = "(Co = " + charvo1::FormatGraphNumber(p.InitialConcentration) + " " +
                         frame::Trim(p.ConcentrationUnit) + ")";
  g.Texts.LegendTitle = state.ContourMode == kContourConstantTime ? "Concentration Contours " + co
                                                                  : "Temporal Concentration Contours " + co;
}

void SetLineSeriesTexts(CharvoState& state) {
  const charvo1::PlotData& p = state.Base.Plot;
  charvo1::GraphTexts& t = state.Base.Graph.Texts;
  const int type = state.Base.Graph.GraphType;
  if (type != charvo1::kGraphBreakthrough && type != charvo1::kGraphProfile) return;
  if (state.UnsaturatedModel && p.DataDimension == 1) {
    const std::string unit = frame::Trim(p.LengthUnit);
    if (type == charvo1::kGraphBreakthrough) t.LegendTitle = "Z Coordinate (" + frame::LCase(unit) + ")";
    else t.XAxisLabel = "Distance in Z Direction (" + unit + ")";
  }
  if (Has(p.ModelFamily, "Ground Water") && !frame::Trim(state.ChemicalLabel).empty() &&
      p.TimeVaryingMarker != "Time Varying")
    t.YAxisLabel = "Concentration (" + frame::Trim(p.ConcentrationUnit) + ")";
}

std::array<std::string, 7> StatisticsTableTexts(const CharvoState& state) {
  const charvo1::StatisticsBox b = charvo1::StatisticsShown(state.Base);
  using charvo1::FormatGraphNumber;
  return {state.Chart.StatisticsTitle,
          "Maximum: " + FormatGraphNumber(b.Maximum),
          "Minimum: " + FormatGraphNumber(b.Minimum),
          "Mean: " + FormatGraphNumber(b.Mean),
          "Variance: " + FormatGraphNumber(b.Variance),
          "Standard Derivation: " + FormatGraphNumber(b.StandardDeviation),
          "Number of Monte Carlo Terms: " + frame::Str(b.TermCount)};
}

std::vector<std::string> PercentageLabels(const charvo1::Charvo1State& state) {
  const charvo1::GraphModel& g = state.Graph;
  const int v = g.CurveCount;
  if (v < 0 || v >= static_cast<int>(g.HistogramTable.size())) return {};
  const charvo1::Histogram& h = g.HistogramTable[static_cast<std::size_t>(v)];
  const int terms = state.MonteCarlo.MonteCarloTermCount;
  std::vector<std::string> labels;
  for (int b = 1; b <= g.BarOptions.BarCount && b < static_cast<int>(h.BarValues.size()); ++b) {
    const double value = h.BarValues[static_cast<std::size_t>(b)];
    double share = value;
    if (!g.ProbabilityPlot) share = terms > 0 ? value / terms : 0;
    labels.push_back(value == 0 || share == 0 ? std::string() : frame::Format(share * 100, "#0.0#") + "%");
  }
  return labels;
}

}  // namespace charvo
