// Reading and writing the comma-separated items of the surface data files: items end at a comma
// or a line end; a number item also ends at a blank; a text item loses its leading blanks.
#pragma once

#include <string>

#include "base/textfile.h"

namespace surface {

class ItemReader {
 public:
  explicit ItemReader(frame::TextFileReader& file) : file_(file) {}
  // The rest of the current line (or the next whole line).
  std::string ReadLine();
  std::string ReadText();
  double ReadNumber();
  // Position before the next item, and back to it.
  struct Mark {
    size_t line;
    size_t column;
    bool inLine;
  };
  Mark Position() const { return {file_.Position(), column_, inLine_}; }
  void Seek(const Mark& mark);
  // Whole lines not yet begun: a count read from the file is checked against them.
  size_t LinesLeft() const { return file_.LineCount() - file_.Position(); }
  // Characters not yet read: the rest of the current line and the lines not yet begun, each line
  // end counted as one. A count of items is checked against them (an item takes two at least).
  size_t CharactersLeft() const;

 private:
  void Load();
  void EndItem();
  frame::TextFileReader& file_;
  std::string line_;
  size_t column_ = 0;
  bool inLine_ = false;
};


}  // namespace surface
