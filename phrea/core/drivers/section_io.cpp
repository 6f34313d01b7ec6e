#include "phrea/core/drivers/section_io.h"

#include <algorithm>
#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace phrea::drivers {

void SectionReader::Fill() {
  if (partial_) return;
  line_ = file_.ReadLine();
  pos_ = 0;
  partial_ = true;
}

std::string SectionReader::ReadLine() {
  if (partial_) {
    partial_ = false;
    return line_.substr(pos_);
  }
  return file_.ReadLine();
}

void SectionReader::Skip(int lines) {
  for (int i = 0; i < lines; ++i) ReadLine();
}

std::string SectionReader::Value() { return frame::TextAfter(ReadLine(), ":"); }

namespace {

// The number of a count or value text: 13 when it is not wholly a number, 6 when not finite.
double CheckedNumber(const std::string& text) {
  if (!frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  const double value = frame::Val(text);
  if (!std::isfinite(value)) throw frame::RuntimeError(frame::ErrOverflow);
  return value;
}

}  // namespace

long long SectionReader::Number() {
  const double value = CheckedNumber(frame::Trim(Value()));
  if (value < -2147483648.0 || value > 2147483647.0) throw frame::RuntimeError(frame::ErrOverflow);
  return frame::RoundHalfEven(value);
}

int SectionReader::GridCount(const std::string& text) {
  const double value = CheckedNumber(frame::Trim(frame::TextAfter(text, ":")));
  if (value < -32768.0 || value > 32767.0) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int>(std::max(0LL, frame::RoundHalfEven(value)));
}

void SectionReader::ExpectFields(long long count) const {
  if (count <= 0) return;
  long long room = partial_ ? static_cast<long long>(line_.size() - pos_) + 1 : 0;
  const std::vector<std::string>& lines = file_.Lines();
  for (size_t i = file_.Position(); i < lines.size() && room < 2 * count; ++i)
    room += static_cast<long long>(lines[i].size()) + 1;
  if (room < 2 * count - 1) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

int16_t SectionReader::WholeNumber(const std::string& line) {
  const std::string text = frame::TextAfter(line, ":");
  if (!frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  const long long value = frame::RoundHalfEven(frame::Val(text));
  if (value < -32768 || value > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int16_t>(value);
}

double SectionReader::NumberField() {
  for (;;) {
    Fill();
    while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
    if (pos_ < line_.size()) break;
    partial_ = false;  // a blank rest of line: the number stands on a later line
  }
  const size_t start = pos_;
  while (pos_ < line_.size() && line_[pos_] != ',' && line_[pos_] != ' ') ++pos_;
  const double value = CheckedNumber(line_.substr(start, pos_ - start));
  while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
  if (pos_ < line_.size() && line_[pos_] == ',') ++pos_;
  if (pos_ >= line_.size()) partial_ = false;
  return value;
}

std::string SectionReader::TextField() {
  Fill();
  while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
  const size_t comma = line_.find(',', pos_);
  std::string text;
  if (comma == std::string::npos) {
    text = line_.substr(pos_);
    partial_ = false;
  } else {
    text = line_.substr(pos_, comma - pos_);
    pos_ = comma + 1;
    if (pos_ >= line_.size()) partial_ = false;
  }
  return text;
}

}  // namespace phrea::drivers
