#include "surface/core/items.h"

#include "base/basic.h"
#include "base/runtime_error.h"

namespace surface {
namespace {

frame::ItemRules LineRules() {
  frame::ItemRules rules;
  rules.trailingCommaEndsLine = false;
  return rules;
}

}  // namespace

RecordLine::RecordLine(ItemReader& file)
    : OneLine{frame::TextFileReader::FromLines({file.ReadLine()})}, ItemReader(line, LineRules()) {}

void RecordLine::End() {
  if (!AtEnd() && !frame::Trim(ReadLine()).empty()) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

}  // namespace surface
