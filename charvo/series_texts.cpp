#include "charvo/series_texts.h"

#include "charvo1/core/graph_utils.h"
#include "frame/basic.h"

namespace charvo {

namespace {
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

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

}  // namespace charvo
