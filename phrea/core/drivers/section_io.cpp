#include "phrea/core/drivers/section_io.h"

#include <algorithm>
#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace phrea::drivers {

namespace {

frame::ItemRules SectionRules() {
  frame::ItemRules rules;
  rules.numbers = frame::ItemRules::Numbers::Strict;
  return rules;
}

}  // namespace

SectionReader::SectionReader(frame::TextFileReader& file) : items_(file, SectionRules()) {}

std::string SectionReader::ReadLine() { return items_.ReadLine(); }

void SectionReader::Skip(int lines) {
  for (int i = 0; i < lines; ++i) ReadLine();
}

// Every value line is labelled: a line without its ":" is out of its place (a line added, lost or
// shifted), and its neighbours' values would land in the wrong inputs.
std::string SectionReader::Value() {
  const std::string line = ReadLine();
  if (line.find(':') == std::string::npos) throw frame::RuntimeError(frame::ErrInputPastEnd);
  return frame::TextAfter(line, ":");
}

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
  const size_t room = items_.RemainingCharacters(static_cast<size_t>(2 * count));
  if (static_cast<long long>(room) < 2 * count - 1) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

int16_t SectionReader::WholeNumber(const std::string& line) {
  const std::string text = frame::TextAfter(line, ":");
  if (!frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  const long long value = frame::RoundHalfEven(frame::Val(text));
  if (value < -32768 || value > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int16_t>(value);
}

double SectionReader::NumberField() { return items_.ReadNumber(); }

std::string SectionReader::TextField() { return items_.ReadText(); }

}  // namespace phrea::drivers
