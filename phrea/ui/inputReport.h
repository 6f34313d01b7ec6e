// The printed report of the single-chemical saturated-zone window: the model's inputs as one
// document on a printer. Reads only the model data, the source time table and the captions of the
// window's unit labels, so it runs without the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "phrea/core/modeldata.h"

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
// printer, and ends the document. On a failure the document is abandoned (KillDoc), the error goes
// to frame::ReportError, and the answer is false. The pointer shows the hourglass while it prints.
bool PrintSaturatedReport(const ModelData& model, const std::vector<SuperpositionStep>& table,
                          const SaturatedReportLabels& labels, platform::Printer& printer);

// The window's Print: State()'s model data and table, window's unit labels, the program's printer.
bool PrintSaturatedReport(const UnitLabels& window);

// The lines a header text prints on, for a page on which fits(piece) tells whether a piece is
// narrower than the printable width. A break inside a word ends the line with "-" in place of its
// last fitting character, which starts the next line; a lone character after a blank moves on to
// the next line; no blank is dropped. Line breaks in the text (CR, LF or CRLF) start new lines.
// Widths are taken to grow with the length of a piece.
std::vector<std::string> WrapToWidth(const std::string& text, const std::function<bool(const std::string&)>& fits);

}  // namespace phrea::ui
