// Reading the comma-separated items of the surface data files: the suite's item reader with its
// default rules (items end at a comma or a line end; a number item also ends at a blank and reads
// as Val does; a text item loses its leading blanks; quotes are plain text).
#pragma once

#include <string>

#include "base/items.h"
#include "base/textfile.h"

namespace surface {

using ItemReader = frame::ItemReader;

namespace detail {
struct OneLine {
  frame::TextFileReader line;
};
}  // namespace detail

// The items of one line of a data file (a model's record, a row of a box or sediment table, a Monte
// Carlo row), read from that line alone: the rest of the current line, else the next line. An item
// after a comma that ends the line is empty; reading past the line throws RuntimeError(62).
class RecordLine : private detail::OneLine, public ItemReader {
 public:
  explicit RecordLine(ItemReader& file);
  // Refuses (RuntimeError(62)) a line that holds more than the items read: the record was cut
  // short, or its line holds the next one's items.
  void End();
};

}  // namespace surface
