// The printed report of the time-varying dispersion window: the model's inputs on the printer.
#pragma once

#include <functional>
#include <string>

#include "phrea/core/modeldata.h"

namespace platform {
class Printer;
}

namespace phrea::ui {

// Prints the report of model on printer and ends the document; unitCaption(k) is the caption of the
// window's unit label Text2Units(k). On a failure the document is abandoned, the error goes to
// frame::ReportError and the answer is false.
bool PrintTimeVaryingReport(const ModelData& model, const std::function<std::string(int)>& unitCaption,
                            platform::Printer& printer);
// The same on the program's printer with the labels of window.
bool PrintTimeVaryingReport(const ModelData& model, const UnitLabels& window);

}  // namespace phrea::ui
