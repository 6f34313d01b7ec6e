// Sequential reading of a plot file in the classic manner: whole lines, or items separated by
// commas and line ends. Every read is bounded by the file: reading past its end throws
// RuntimeError(62).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace charvo1 {

class PlotInput {
 public:
  explicit PlotInput(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  struct Mark {
    size_t line = 0;
    size_t column = 0;
  };
  Mark Position() const { return {line_, column_}; }
  void Seek(Mark mark) { line_ = mark.line; column_ = mark.column; }
  bool AtEnd() const { return line_ >= lines_.size(); }

  // The rest of the current line, without its line end.
  std::string ReadLine();
  // A text item: leading blanks and line ends skipped; ends at a comma or a line end; trailing
  // blanks removed.
  std::string ReadTextItem();
  // A number item: leading blanks and line ends skipped; ends at a comma, a blank or a line end.
  // An empty item is 0; an item that is not a number throws RuntimeError(13), one beyond the
  // range of a Double RuntimeError(6).
  double ReadNumber();
  // Characters left from the current position, line ends counted as one.
  size_t RemainingCharacters() const;

 private:
  void SkipToItem();
  void EndItem();
  std::vector<std::string> lines_;
  size_t line_ = 0;
  size_t column_ = 0;
};

}  // namespace charvo1
