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

std::string SectionReader::Value(const std::string& label) { return items_.ReadLabelled(label); }

void SectionReader::Expect(const std::string& text) { items_.ReadMarker(text); }

long long SectionReader::Number(const std::string& label) {
  const std::string line = ReadLine();
  return frame::LabelledCount(line, LineNumber(), label, -2147483648LL, 2147483647LL);
}

int SectionReader::GridCount(const std::string& text, const std::string& label) {
  return static_cast<int>(std::max(0LL, frame::LabelledCount(text, LineNumber(), label, -32768, 32767)));
}

void SectionReader::ExpectFields(long long count) const {
  if (count <= 0) return;
  const size_t room = items_.RemainingCharacters(static_cast<size_t>(2 * count));
  if (static_cast<long long>(room) < 2 * count - 1) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

int16_t SectionReader::WholeNumber(const std::string& line, const std::string& label) {
  return static_cast<int16_t>(frame::LabelledCount(line, LineNumber(), label, -32768, 32767));
}

double SectionReader::NumberField() { return items_.ReadNumber(); }

std::string SectionReader::TextField() { return items_.ReadText(); }

}  // namespace phrea::drivers
