// The plot files of the sediment models: the "Surface Water" family for a regular run over a
// range grid, the "Monte Carlo" family for the results per draw.
#pragma once

#include <string>
#include <vector>

#include "base/textfile.h"
#include "surface/core/nearfield_plot.h"
#include "surface/core/sediment.h"

namespace surface {

// Sets graphType (0, 6, 7, 8, 9 or 10) and answers whether the stored results have the size that
// the model's ranges (or its Monte Carlo iterations) call for.
bool SedimentResultsFit(SedimentModel model, bool monteCarlo, int& graphType);

// A two-line row caption as one line.
std::string JoinPlotCaption(const std::string& caption);

// Writes the model's plot data. rows: the window's visible input rows in row order;
// resultUnit: the caption of the window's result unit label. A row 0 (Onishi: row 2) text that is
// not a number throws RuntimeError(13), an Onishi Sn of 0 RuntimeError(11).
void WriteSedimentPlotData(frame::TextFileWriter& file, SedimentModel model, const std::vector<PlotRow>& rows,
                           const std::string& resultUnit, int graphType);

}  // namespace surface
