// Series texts that charvo words its own way on top of the shared builders: ground-water files of
// one chemical of a decay chain show concentrations themselves, stating Co, not C/Co.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "charvo/chart_attributes.h"

namespace charvo {

// The warning of Graph Options when more than ten contour levels are picked.
extern const char* const kTooManyLevelsText;

// The part of text before the first marker, trimmed; text unchanged when the marker is absent.
std::string TextBefore(const std::string& text, const std::string& marker);

// True for a ground-water file of the unsaturated-zone model (not a time-varying source model).
bool IsUnsaturatedModel(const charvo1::PlotData& plot);

// The graph title of a ground-water file: the model kind without its chemical part, the model's
// name and, for one chemical of a chain, " - Chemical ...". Other families: empty.
std::string GroundWaterTitle(const charvo1::PlotData& plot, const std::string& chemicalLabel);

// The text after the first "-" of a ground-water model line ("Chemical Benzene"); empty for other
// families, for model lines without "-" and for the time-varying (source) models.
std::string ChemicalLabelOf(const charvo1::PlotData& plot);

// After a contour or surface build of two- or three-dimensional ground-water data with a chemical
// label: the legend title "Concentration Contours (Co = ...)" (constant time) or "Temporal
// Concentration Contours (Co = ...)" (constant concentration). Other graphs keep their title.
void SetChemicalContourLegendTitle(CharvoState& state);

// After a breakthrough or profile build: the unsaturated model names its one coordinate Z, and a
// chemical of a chain shows "Concentration (unit)" on the Y axis.
void SetLineSeriesTexts(CharvoState& state);

// The seven rows of the bar chart's statistics box: StatisticsTitle, then "Maximum: " ... with the
// statistics of the variant shown and "Number of Monte Carlo Terms: " with the term count.
std::array<std::string, 7> StatisticsTableTexts(const CharvoState& state);

// The percentage label of every bar of the variant shown ("#0.0#%"), empty on a bar of 0: the bar
// value itself when ProbabilityPlot is set, else the value divided by MonteCarloTermCount.
std::vector<std::string> PercentageLabels(const charvo1::Charvo1State& state);

}  // namespace charvo
