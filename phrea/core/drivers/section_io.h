// Line and field reading of the model sections: a line's value is the text after its first ":",
// trimmed; fields of the output parts end at a comma, a blank or a line end.
#pragma once

#include <cstdint>
#include <string>

#include "base/items.h"
#include "base/textfile.h"

namespace phrea::drivers {

// The suite's item reader with strict numbers, and the section's line words.
class SectionReader {
 public:
  explicit SectionReader(frame::TextFileReader& file);

  // The rest of a partly read line, else the next line.
  std::string ReadLine();
  void Skip(int lines);
  std::string Value();        // the value of the next line (error 62 when it has no ":")
  // The value's number, to the nearest integer (error 13 when it is not wholly a number, 6 when it
  // does not fit 32 bits).
  long long Number();
  // A grid count after the text's ":" (13 when not a number, 6 above 32767); negative counts are 0.
  int GridCount(const std::string& text);
  // Refuses (error 62, input past the end) a count of fields the rest of the file cannot hold, each
  // field taking at least one character and a separator: checked before anything is allocated.
  void ExpectFields(long long count) const;
  // A whole number after the line's ":" (error 13 when it is not a number, 6 beyond 16 bits).
  int16_t WholeNumber(const std::string& line);

  // A number ending at a comma, blank or line end (13 when the field is not wholly a number, 6 when
  // it overflows).
  double NumberField();
  std::string TextField();    // the text up to the next comma or line end, leading blanks dropped

 private:
  frame::ItemReader items_;
};

}  // namespace phrea::drivers
