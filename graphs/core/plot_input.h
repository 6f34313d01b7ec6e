// Sequential reading of a plot file in the classic manner: whole lines, or items separated by
// commas and line ends (the suite's item reader with the plot-file rules). Every read is bounded by
// the file: reading past its end throws RuntimeError(62).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/items.h"
#include "base/textfile.h"

namespace charvo1 {

class PlotInput {
 public:
  explicit PlotInput(std::initializer_list<std::string> lines);
  explicit PlotInput(frame::TextFileReader file);
  PlotInput(const PlotInput&) = delete;
  PlotInput& operator=(const PlotInput&) = delete;

  using Mark = frame::ItemReader::Mark;
  Mark Position() const { return items_.Position(); }
  void Seek(const Mark& mark) { items_.Seek(mark); }
  bool AtEnd() const { return items_.AtEnd(); }

  // The rest of the current line, without its line end (empty after a comma that ends its line).
  std::string ReadLine() { return items_.ReadLine(); }
  // A text item: leading blanks and line ends skipped; ends at a comma or a line end; trailing
  // blanks removed.
  std::string ReadTextItem() { return items_.ReadText(); }
  // A number item: leading blanks and line ends skipped; ends at a comma, a blank, a tab or a line
  // end. An empty item is 0; an item that is not a number throws RuntimeError(13), one beyond the
  // range of a Double RuntimeError(6).
  double ReadNumber() { return items_.ReadNumber(); }
  // Characters left from the current position, line ends counted as one.
  size_t RemainingCharacters() const { return items_.RemainingCharacters(); }

 private:
  frame::TextFileReader file_;
  frame::ItemReader items_;
};

}  // namespace charvo1
