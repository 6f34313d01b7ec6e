// The near-field Monte Carlo plot file ("Monte Carlo" family, "Type: Concentrations").
#pragma once

#include <string>
#include <vector>

#include "base/textfile.h"

namespace surface {

struct PlotRow {
  std::string caption;  // panel caption
  std::string text;     // box text
  std::string unit;
};

// Writes the lines of one model's plot file: N is the store's iteration count, results the model's
// NearFieldResults (only the terms it holds are written).
void WriteNearFieldMonteCarloPlot(frame::TextFileWriter& file, const std::string& title,
                                  const std::vector<PlotRow>& visibleRows, int iterations,
                                  const std::vector<double>& results, const std::string& dataFilePath);

}  // namespace surface
