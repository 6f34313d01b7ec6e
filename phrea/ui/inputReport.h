// The printed report of the single-chemical saturated-zone window: the model's inputs as one
// document on a printer. Reads only the model data, the source time table and the captions of the
// window's unit labels, so it runs without the window.
#pragma once

#include <functional>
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
// The model's coordinates and inputs after the report's head (and the chain's chemical table): the
// coordinate heading and rows, the Monte Carlo points, the boundary heading, the window's inflow
// table (inflow), the source lines and, for the kinds that have them, the "Field and Chemical
// Properties:" block (properties), then the retardation coefficient. Nothing after the X row for
// a model of no dimension.
void PrintSaturatedBody(ReportWriter& writer, const ModelData& model, const SaturatedReportLabels& labels,
                        const std::function<void(int d)>& inflow, const std::function<void(int d)>& properties);

}  // namespace phrea::ui
