// The printed report of the time-varying dispersion window: the model's inputs on the printer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "phrea/core/modeldata.h"

namespace platform {
class Printer;
}

namespace phrea::ui {

// The lines that printWrapped makes of text: each line break of the text starts a new line, and a
// piece that does not fit (fits answers false) is cut at the longest head that fits. A head ending
// in a blank is printed whole; otherwise its last character opens the next line, and the rest of the
// head is printed as it is when the head's third-last character is a blank, else followed by "-".
std::vector<std::string> WrapTimeVaryingText(const std::string& text,
                                             const std::function<bool(const std::string&)>& fits);

// Prints the report of model on printer and ends the document; unitCaption(k) is the caption of the
// window's unit label Text2Units(k) (the window's PrintReport, under the skeleton's print guard).
void PrintTimeVaryingPages(const ModelData& model, const std::function<std::string(int)>& unitCaption,
                           platform::Printer& printer);
// The same under the print guard: on a failure the document is abandoned, the error reported, and
// the answer is false.
bool PrintTimeVaryingReport(const ModelData& model, const std::function<std::string(int)>& unitCaption,
                            platform::Printer& printer);

}  // namespace phrea::ui
