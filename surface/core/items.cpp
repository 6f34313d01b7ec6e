#include "surface/core/items.h"

#include <cstdio>
#include <cstdlib>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace surface {

void ItemReader::Load() {
  if (!inLine_) {
    line_ = file_.ReadLine();
    column_ = 0;
    inLine_ = true;
  }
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
  std::string rest = line_.substr(column_);
  inLine_ = false;
  return rest;
}

// After an item: a comma or the line end is consumed.
void ItemReader::EndItem() {
  if (column_ < line_.size() && line_[column_] == ',') {
    ++column_;
    if (column_ >= line_.size()) inLine_ = false;  // a trailing comma ends the line's items
    return;
  }
  if (column_ >= line_.size()) inLine_ = false;
}

std::string ItemReader::ReadText() {
  Load();
  while (column_ < line_.size() && line_[column_] == ' ') ++column_;
  const size_t end = line_.find(',', column_);
  std::string item = line_.substr(column_, end == std::string::npos ? std::string::npos : end - column_);
  column_ = end == std::string::npos ? line_.size() : end;
  EndItem();
  return item;
}

size_t ItemReader::CharactersLeft() const {
  size_t left = inLine_ && column_ < line_.size() ? line_.size() - column_ + 1 : 0;
  const std::vector<std::string>& lines = file_.Lines();
  for (size_t i = file_.Position(); i < lines.size(); ++i) left += lines[i].size() + 1;
  return left;
}

double ReadNumberItem(std::string& line, size_t& column) {
  while (column < line.size() && line[column] == ' ') ++column;
  size_t end = column;
  while (end < line.size() && line[end] != ' ' && line[end] != ',') ++end;
  const double value = frame::Val(line.substr(column, end - column));
  column = end;
  while (column < line.size() && line[column] == ' ') ++column;
  return value;
}

double ItemReader::ReadNumber() {
  Load();
  // Number items skip whole empty lines before them.
  while (true) {
    size_t c = column_;
    while (c < line_.size() && line_[c] == ' ') ++c;
    if (c < line_.size()) break;
    inLine_ = false;
    Load();
  }
  const double value = ReadNumberItem(line_, column_);
  EndItem();
  return value;
}


}  // namespace surface
