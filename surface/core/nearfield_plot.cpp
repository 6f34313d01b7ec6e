#include "surface/core/nearfield_plot.h"

#include <algorithm>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "surface/core/surfacestate.h"

namespace surface {

void WriteNearFieldMonteCarloPlot(frame::TextFileWriter& file, const std::string& title,
                                  const std::vector<PlotRow>& visibleRows, int iterations,
                                  const std::vector<double>& results, const std::string& dataFilePath) {
  // The count is that of the values that follow.
  const int terms = std::max(0, std::min(iterations - 1, static_cast<int>(results.size()) - 1));
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Concentrations");
  file.WriteLine("Number of Terms: " + frame::IntText(terms));
  file.WriteLine(title);
  file.WriteLine("Model: Surface Water Model");
  for (const PlotRow& row : visibleRows)
    file.WriteLine(frame::Trim(row.caption) + ": " + frame::FormatByMagnitude(frame::MonteCarloBaseValue(row.text)) +
                   " " + frame::Trim(row.unit));
  file.WriteLine(std::string("Concentration Unit: kg/m") + kCubed);
  file.WriteLine(frame::DataFileLine(dataFilePath));
  file.WriteLine();
  for (int k = 1; k <= terms; ++k)
    file.WriteLine(frame::FormatByMagnitude(results[static_cast<size_t>(k)]));
}

}  // namespace surface
