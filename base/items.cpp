#include "base/items.h"

#include <cmath>

#include "base/basic.h"
#include "base/numbers.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace frame {

void ItemReader::Load() {
  if (inLine_) return;
  file_.ReadLine(line_);
  column_ = 0;
  inLine_ = true;
}

// Lines empty or blank from the current position on are passed over.
void ItemReader::SkipBlankLines() {
  for (;;) {
    Load();
    size_t c = column_;
    while (c < line_.size() && line_[c] == ' ') ++c;
    if (c < line_.size()) return;
    inLine_ = false;
  }
}

// After an item: blanks are passed over, then a comma or the line end is consumed.
void ItemReader::EndItem() {
  while (column_ < line_.size() && line_[column_] == ' ') ++column_;
  if (column_ < line_.size() && line_[column_] == ',') {
    ++column_;
    if (column_ >= line_.size() && rules_.trailingCommaEndsLine) inLine_ = false;
    return;
  }
  if (column_ >= line_.size()) inLine_ = false;
}

void ItemReader::Seek(const Mark& mark) {
  file_.Seek(mark.inLine ? mark.line - 1 : mark.line);
  inLine_ = false;
  if (mark.inLine) {
    Load();
    column_ = mark.column;
  }
}

std::string ItemReader::ReadLine() {
  Load();
  std::string rest = column_ < line_.size() ? line_.substr(column_) : std::string();
  inLine_ = false;
  return rest;
}

std::string ItemReader::ReadText() {
  if (rules_.textSkipsBlankLines) SkipBlankLines();
  else Load();
  if (rules_.textDropsLeadingBlanks)
    while (column_ < line_.size() && line_[column_] == ' ') ++column_;
  std::string item = NextField(line_, column_, rules_.quoting);
  if (rules_.textDropsTrailingBlanks) item = RTrim(item);
  EndItem();
  return item;
}

double ItemReader::ReadNumber() {
  // Blanks before the item, then lines empty or blank (SkipBlankLines) where the line holds no more.
  const char* line = line_.data();
  const char* lineEnd = line + line_.size();
  const char* p = line + column_;
  if (inLine_)
    while (p < lineEnd && *p == ' ') ++p;
  if (!inLine_ || p == lineEnd) {
    SkipBlankLines();
    line = line_.data();
    lineEnd = line + line_.size();
    p = line + column_;
    while (p < lineEnd && *p == ' ') ++p;
  }
  const char* const start = p;
  if (rules_.numbers != ItemRules::Numbers::Lenient) {
    // A plain number that ends where the item ends is the item.
    double value;
    const char* const end = PlainNumberAt(start, lineEnd, value);
    if (end != nullptr && end < lineEnd && *end == ',') {  // EndItem of an item its comma follows
      column_ = static_cast<size_t>(end - line) + 1;
      if (column_ >= line_.size() && rules_.trailingCommaEndsLine) inLine_ = false;
      return value;
    }
    if (end != nullptr && (end == lineEnd || *end == ' ' || (rules_.tabEndsNumber && *end == '\t'))) {
      column_ = static_cast<size_t>(end - line);
      EndItem();
      return value;
    }
  }
  if (rules_.tabEndsNumber)
    while (p < lineEnd && *p != ',' && *p != ' ' && *p != '\t') ++p;
  else
    while (p < lineEnd && *p != ',' && *p != ' ') ++p;
  column_ = static_cast<size_t>(p - line);
  const std::string item(start, static_cast<size_t>(p - start));
  EndItem();
  if (rules_.numbers == ItemRules::Numbers::Lenient) return Val(item);
  if (item.empty() && rules_.numbers == ItemRules::Numbers::StrictEmptyZero) return 0;
  return StrictNumber(item);
}

size_t ItemReader::RemainingCharacters(size_t enough) const {
  size_t n = inLine_ && column_ <= line_.size() ? line_.size() - column_ + 1 : 0;
  for (size_t i = file_.Position(); i < file_.LineCount() && n < enough; ++i) n += file_.LineLength(i) + 1;
  return n;
}

void ItemReader::PutBackRest() {
  if (!inLine_) return;
  file_.PutBackLine(column_ < line_.size() ? line_.substr(column_) : std::string());
  inLine_ = false;
}

std::string ItemReader::ReadLabelled(const std::string& label) {
  const std::string line = ReadLine();
  return LabelledValue(line, LineNumber(), label);
}

void ItemReader::ReadMarker(const std::string& text) {
  const std::string line = ReadLine();
  if (LCase(Trim(line)) != LCase(Trim(text))) throw FileLineError(LineNumber(), text);
}

namespace {

std::string LabelKey(std::string_view text) {
  std::string key;
  for (char c : text)
    if (c != ' ' && c != '\t') key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return key;
}

// The label of a label text: what comes before its ":", all of it when it has none.
std::string LabelName(const std::string& label) { return label.substr(0, label.find(':')); }

}  // namespace

bool HasLabel(const std::string& line, const std::string& label) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  return LabelKey(std::string_view(line).substr(0, colon)) == LabelKey(LabelName(label));
}

std::string LabelledValue(const std::string& line, size_t lineNumber, const std::string& label) {
  if (!HasLabel(line, label)) throw FileLineError(lineNumber, LabelName(label) + ":");
  return TextAfter(line, ":");
}

std::string LineExpected(size_t lineNumber, const std::string& what) {
  return "line " + std::to_string(lineNumber) + ": " + (what.empty() ? "an empty line" : "\"" + what + "\"") +
         " expected";
}

RuntimeError FileLineError(size_t lineNumber, const std::string& what) {
  return RuntimeError(ErrInputPastEnd, LineExpected(lineNumber, what));
}

long long LabelledCount(const std::string& line, size_t lineNumber, const std::string& label, long long low,
                        long long high) {
  const std::string text = Trim(LabelledValue(line, lineNumber, label));
  const std::string named = "line " + std::to_string(lineNumber) + ": " + LabelName(label) + " = " + text;
  if (!IsNumeric(text)) throw RuntimeError(ErrInputPastEnd, named + " is not a number");
  double value = 0;
  try {
    value = Val(text);
  } catch (const RuntimeError&) {  // beyond the double range
    value = !text.empty() && text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  if (!(value >= static_cast<double>(low) - 0.5)) throw RuntimeError(ErrInputPastEnd, named + " is less than the program can hold");
  if (!(value <= static_cast<double>(high) + 0.5)) throw RuntimeError(ErrInputPastEnd, named + " is more than the program can hold");
  const long long count = RoundHalfEven(value);
  if (count < low || count > high) throw RuntimeError(ErrInputPastEnd, named + " is more than the program can hold");
  return count;
}

std::string NextField(const std::string& line, size_t& i, const Quoting& quoting) {
  if (quoting.on && quoting.blanksBeforeQuote)
    while (i < line.size() && line[i] == ' ') ++i;
  if (!quoting.on || i >= line.size() || line[i] != '"') {
    const size_t comma = line.find(',', i);
    std::string field = line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
    i = comma == std::string::npos ? line.size() : comma;
    return field;
  }
  std::string field;
  ++i;
  while (i < line.size()) {
    if (line[i] == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    field += line[i++];
  }
  while (i < line.size() && line[i] != ',') {
    if (quoting.keepAfterQuote) field += line[i];
    ++i;
  }
  return field;
}

std::string FieldText(const std::string& text, const Quoting& quoting) {
  if (!quoting.on) return text;
  size_t lead = 0;
  if (quoting.blanksBeforeQuote)
    while (lead < text.size() && text[lead] == ' ') ++lead;
  if (text.find(',') == std::string::npos && (lead >= text.size() || text[lead] != '"')) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::vector<std::string> SplitFields(const std::string& line, const Quoting& quoting) {
  std::vector<std::string> fields;
  size_t i = 0;
  for (;;) {
    fields.push_back(NextField(line, i, quoting));
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return fields;
}

std::string JoinFields(const std::vector<std::string>& fields, const Quoting& quoting) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k) line += ',';
    line += FieldText(fields[k], quoting);
  }
  return line;
}

}  // namespace frame
