// The printed report of the single-chemical saturated-zone window: the model's inputs as one
// document on a printer. Reads only the model data, the source time table and the captions of the
// window's unit labels, so it runs without the window.
#pragma once

#include <string>
#include <vector>

#include "phrea/core/modeldata.h"
#include "phrea/ui/report_writer.h"

namespace platform {
class Printer;
}

namespace phrea::ui {

// What the report takes from the window: the captions of the unit labels of the active tab set
// (Text1Units, Text2Units or Text3Units) by box index, as they currently read.
struct SaturatedReportLabels {
  std::vector<std::string> UnitCaptions;
  // The caption at a box index; "" for an index without a label.
  std::string UnitCaption(int index) const;
};

// The unit label captions of window's tab set for modelName ("One Dimensional" array 1, "Two
// Dimensional" 2, "Three Dimensional" 3; none for any other name).
SaturatedReportLabels CollectReportLabels(const UnitLabels& window, const std::string& modelName);

// Prints the report of model, its source time table (element i-1 is row i) and the unit labels on
// printer, and ends the document (the window's PrintReport, under the skeleton's print guard).
void PrintSaturatedPages(const ModelData& model, const std::vector<SuperpositionStep>& table,
                         const SaturatedReportLabels& labels, platform::Printer& printer);
// The same under the print guard: on a failure the document is abandoned, the error reported, and
// the answer is false.
bool PrintSaturatedReport(const ModelData& model, const std::vector<SuperpositionStep>& table,
                          const SaturatedReportLabels& labels, platform::Printer& printer);

// Pieces of the saturated report that the multi-chemical report prints too; d is the dimension of
// the model, 1 to 3.

// The dimension by the model's name: 1 to 3, 0 for any other name.
int SaturatedDimension(const std::string& modelName);
// The Y, Z and time rows, the Monte Carlo points and the boundary heading with the superposition
// index, each block followed by a blank line.
void PrintSaturatedCoordinates(ReportWriter& writer, const ModelData& model, int d);
// The source lines of a two or three dimensional model (none for one dimension). False for the
// kinds without source lines, which print no property lines either.
bool PrintSaturatedSourceLines(ReportWriter& writer, const ModelData& model, const SaturatedReportLabels& labels,
                               int d);

}  // namespace phrea::ui
