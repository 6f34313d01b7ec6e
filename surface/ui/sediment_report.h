// The printed report of a sediment model: title, data-file path, the visible input rows, the
// tributary or tank table and the computed concentration.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "surface/core/nearfield_plot.h"

namespace platform {
class Printer;
}

namespace surface::ui {

struct SedimentReportInput {
  std::vector<PlotRow> rows;  // the visible input rows in row order
  bool gridVisible = false;
  std::array<std::string, 3> gridCaptions;
  std::string concentration;  // the result label's caption
};

// A two-line caption as printed: the line break and the first character of the second line go;
// after a hyphen, the hyphen and the second character too.
std::string JoinReportCaption(const std::string& caption);

void PrintSedimentReport(platform::Printer& printer, const std::string& model, const SedimentReportInput& input);

}  // namespace surface::ui
