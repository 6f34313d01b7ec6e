// The printed report of the multi-chemical saturated-zone window: the model's inputs and the chain
// (chemical and source tables) as one document on a printer.
#pragma once

#include "phrea/core/modeldata.h"
#include "phrea/ui/inputReport.h"

namespace platform {
class Printer;
}

namespace phrea::ui {

// Prints state's model and chain with the window's unit labels and ends the document. On a failure
// the document is abandoned, the error goes to frame::ReportError and the answer is false.
bool PrintMultiChemicalReport(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer);
// The window's Print: State(), the window's unit labels, the program's printer.
bool PrintMultiChemicalReport(const UnitLabels& window);

}  // namespace phrea::ui
