// Line and field reading of the model sections: a line's value is the text after its first ":",
// trimmed; fields of the output parts end at a comma, a blank or a line end.
#pragma once

#include <cstdint>
#include <string>

#include "frame/textfile.h"

namespace phrea::drivers {

class SectionReader {
 public:
  explicit SectionReader(frame::TextFileReader& file) : file_(file) {}

  // The rest of a partly read line, else the next line.
  std::string ReadLine();
  void Skip(int lines);
  std::string Value();        // the value of the next line
  long long Number();         // the value's number, to the nearest integer
  // A whole number after the line's ":" (error 13 when it is not a number, 6 beyond 16 bits).
  int16_t WholeNumber(const std::string& line);

  double NumberField();       // a number ending at a comma, blank or line end
  std::string TextField();    // the text up to the next comma or line end, leading blanks dropped

 private:
  void Fill();
  frame::TextFileReader& file_;
  std::string line_;
  size_t pos_ = 0;
  bool partial_ = false;
};

}  // namespace phrea::drivers
