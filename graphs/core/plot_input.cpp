#include "graphs/core/plot_input.h"

#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace charvo1 {

std::string PlotInput::ReadLine() {
  if (AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const std::string& l = lines_[line_];
  std::string rest = column_ < l.size() ? l.substr(column_) : std::string();
  ++line_;
  column_ = 0;
  return rest;
}

void PlotInput::SkipToItem() {
  while (!AtEnd()) {
    const std::string& l = lines_[line_];
    while (column_ < l.size() && l[column_] == ' ') ++column_;
    if (column_ < l.size()) return;
    ++line_;
    column_ = 0;
  }
  throw frame::RuntimeError(frame::ErrInputPastEnd);
}

// After an item: blanks are skipped, then one comma or the line end is consumed.
void PlotInput::EndItem() {
  if (AtEnd()) return;
  const std::string& l = lines_[line_];
  while (column_ < l.size() && l[column_] == ' ') ++column_;
  if (column_ >= l.size()) {
    ++line_;
    column_ = 0;
  } else if (l[column_] == ',') {
    ++column_;
  }
}

std::string PlotInput::ReadTextItem() {
  SkipToItem();
  const std::string& l = lines_[line_];
  const size_t start = column_;
  while (column_ < l.size() && l[column_] != ',') ++column_;
  std::string item = frame::RTrim(l.substr(start, column_ - start));
  EndItem();
  return item;
}

double PlotInput::ReadNumber() {
  SkipToItem();
  const std::string& l = lines_[line_];
  const size_t start = column_;
  while (column_ < l.size() && l[column_] != ',' && l[column_] != ' ' && l[column_] != '\t') ++column_;
  const std::string item = l.substr(start, column_ - start);
  EndItem();
  if (item.empty()) return 0;
  if (!frame::IsNumeric(item)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  const double value = frame::Val(item);
  if (!std::isfinite(value)) throw frame::RuntimeError(frame::ErrOverflow);
  return value;
}

size_t PlotInput::RemainingCharacters() const {
  size_t n = 0;
  for (size_t i = line_; i < lines_.size(); ++i) n += lines_[i].size() + 1;
  if (line_ < lines_.size()) n -= column_ < lines_[line_].size() ? column_ : lines_[line_].size();
  return n;
}

}  // namespace charvo1
