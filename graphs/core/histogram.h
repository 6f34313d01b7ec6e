// Monte Carlo histograms: the values of each variant counted into BarCount bars, turned into the
// quantity of the plot type shown, and the Y axis fitted to the bars of the variant shown.
#pragma once

#include "graphs/core/plot_data.h"

namespace charvo1 {

// New HistogramTable over XStart..XEnd (each variant's own range while both are 0), counts of
// every variant in BarValues. BarCount 0 becomes 10; it is kept within 1..100.
void BuildHistograms(Charvo1State& s);
void CountValuesIntoBars(Charvo1State& s);
// RawHistogramTable := the counts of HistogramTable.
void SaveRawFrequencies(Charvo1State& s);

void ComputeFrequency(Charvo1State& s);
void ComputeCumulativeFrequency(Charvo1State& s);
void ComputePF(Charvo1State& s);
void ComputeCumulativePF(Charvo1State& s);
void ComputeComplementaryCumulativePF(Charvo1State& s);
// The transform of a plot type (10, 20, 30, 40, 50); other types do nothing.
void ApplyPlotTypeTransform(Charvo1State& s, int plotType);

// Largest bar value of the variant shown (CurveCount); never below 0.
double MaxFrequency(const Charvo1State& s);
double NiceFrequencyStep(double x);
// YStart, YEnd and the Y steps from the bars of the variant shown.
void SetFrequencyAxis(Charvo1State& s);

// BuildHistograms, SaveRawFrequencies, the transform of the checked plot type, SetFrequencyAxis.
void RebuildBarChart(Charvo1State& s);

// Y-axis label and probability flag of a plot type.
const char* PlotTypeAxisLabel(int plotType);
bool PlotTypeIsProbability(int plotType);

}  // namespace charvo1
