// The printed report of the multi-chemical saturated-zone window: the model's inputs and the chain
// (chemical and source tables) as one document on a printer.
#pragma once

#include "phrea/core/modeldata.h"
#include "phrea/ui/inputReport.h"

namespace platform {
class Printer;
}

namespace phrea::ui {

// Prints state's model and chain with the window's unit labels and ends the document (the window's
// PrintReport, under the skeleton's print guard).
void PrintMultiChemicalPages(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer);
// The same under the print guard: on a failure the document is abandoned, the error reported, and
// the answer is false.
bool PrintMultiChemicalReport(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer);
// The unit captions of the chain window's tab set for modelName.
SaturatedReportLabels ChainReportLabels(const UnitLabels& window, const std::string& modelName);

}  // namespace phrea::ui
