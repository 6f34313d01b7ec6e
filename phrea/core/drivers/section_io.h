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
  // The value of the next line, which must carry label (frame::LabelledValue: error 62 naming the
  // line and the label otherwise).
  std::string Value(const std::string& label);
  // The next line, which must be text ("" an empty line): error 62 naming the line otherwise.
  void Expect(const std::string& text);
  // The number of the next line, labelled label, to the nearest integer: 32 bits (error 62 naming
  // the line, the label and the text when it is not a number or does not fit).
  long long Number(const std::string& label);
  // A grid count of text, a field labelled label ("Number of x terms"): 16 bits, negative counts 0;
  // error 62 naming the line, the label and the text otherwise.
  int GridCount(const std::string& text, const std::string& label);
  // Refuses (error 62, input past the end) a count of fields the rest of the file cannot hold, each
  // field taking at least one character and a separator: checked before anything is allocated.
  void ExpectFields(long long count) const;
  // A whole number of the line labelled label: 16 bits, or error 62 naming the line, the label and the text.
  int16_t WholeNumber(const std::string& line, const std::string& label);
  // The number of the line last read.
  size_t LineNumber() const { return items_.LineNumber(); }

  // A number ending at a comma, blank or line end (13 when the field is not wholly a number, 6 when
  // it overflows).
  double NumberField();
  std::string TextField();    // the text up to the next comma or line end, leading blanks dropped

 private:
  frame::ItemReader items_;
};

}  // namespace phrea::drivers
