// What the printed reports of the groundwater model windows have in common: the line and column
// primitives on a printer, the head every report opens with, and the document run that abandons
// the job on a failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "phrea/core/modeldata.h"

namespace platform {
class Printer;
}

namespace phrea::ui {

// "Monte Carlo" for a marked value, else the value in the format of its magnitude (a text that is
// no number comes out as it stands).
std::string PrintableValue(const std::string& text);
std::string PrintableValue(double value);
// A unit menu caption without its access key: "&Feet" -> "Feet".
std::string UnitName(const std::string& caption);
// The printed minimum, maximum and interval of a range text. A single value is its own minimum and
// maximum; "a:b" has the maximum b (a when b is empty); both have the interval 0.
struct RangeColumns {
  std::string Minimum;
  std::string Maximum;
  std::string Interval;
};
RangeColumns PrintableRange(const std::string& range);

// The lines a header text prints on, for a page on which fits(piece) tells whether a piece is
// narrower than the printable width. A break inside a word ends the line with "-" in place of its
// last fitting character, which starts the next line; a lone character after a blank moves on to
// the next line; no blank is dropped. Line breaks in the text (CR, LF or CRLF) start new lines.
// Widths are taken to grow with the length of a piece.
std::vector<std::string> WrapToWidth(const std::string& text, const std::function<bool(const std::string&)>& fits);

// The lines of a text that must be read whole (a file path): each line the longest piece that fits,
// cut anywhere; no character is added or dropped.
std::vector<std::string> CutToWidth(const std::string& text, const std::function<bool(const std::string&)>& fits);

// How a report breaks its header texts (title, author, comments) into lines.
using WrapRule = std::vector<std::string> (*)(const std::string& text,
                                              const std::function<bool(const std::string&)>& fits);

// A labelled value of the head's model block ("Model: " and the model's kinds).
struct HeadRow {
  std::string Label;
  std::string Value;
};

class ReportWriter {
 public:
  explicit ReportWriter(platform::Printer& printer, WrapRule wrap = WrapToWidth) : p_(printer), wrap_(wrap) {}

  void Blank();
  void Line(const std::string& text);
  void Bold(const std::string& text, bool endLine);
  // text from print column column on.
  void At(int column, const std::string& text, bool endLine = false);
  // label, then value at column, ending the line; Labelled prints the label bold.
  void Column(const std::string& label, int column, const std::string& value);
  void Labelled(const std::string& label, int column, const std::string& value);
  // A header text on the lines of the wrap rule, at the printable width.
  void Wrapped(const std::string& text);
  // label, then the minimum, maximum and interval of range (as columnsOf splits it) under the
  // coordinate headings. The label is out before columnsOf runs.
  void RangeRow(const std::string& label, const std::string& range,
                RangeColumns (*columnsOf)(const std::string&) = PrintableRange);
  // "Coordinate and Time Data" with its column headings.
  void CoordinateHeading();

  // The report's opening: title in 14 point bold, the model's title, author and comments, its data
  // file, the model block (values at kindColumn) and the units.
  void Head(const std::string& title, const ModelData& model, const std::vector<HeadRow>& kinds, int kindColumn);
  // The same with the model name, aquifer and contaminant at column 20.
  void Head(const std::string& title, const ModelData& model);

 private:
  platform::Printer& p_;
  WrapRule wrap_;
};

}  // namespace phrea::ui
