// The plot file of a far-field model's results (Results and Monte Carlo > Graph/View), from the
// model's data and a snapshot of what the window shows.
#pragma once

#include <string>
#include <vector>

#include "base/textfile.h"
#include "surface/core/farfield.h"
#include "surface/core/nearfield_plot.h"

namespace surface {

struct FarFieldPlotView {
  int graphType = 0;                 // PlotGraphType of the results
  double initialConcentration = 0;   // the divisor of the relative concentrations
  std::string optionCaption;         // the chosen option's caption, as the titles name it
  bool instantaneous = false;        // longitudinal: instantaneous release (absolute concentrations)
  bool steady = false;               // longitudinal: steady state
  std::string concentrationUnit;     // the unit of the shown concentration
  std::vector<PlotRow> rows;         // the model's shown input rows
  std::string resultPoint;           // the first coordinate or time of the shown result
};

// Writes the plot file of the model's results (Monte Carlo or regular, by its ResultKind).
void WriteFarFieldPlot(frame::TextFileWriter& file, FarModel model, const FarFieldPlotView& view);

}  // namespace surface
