#include "graphs/core/plot_input.h"

namespace charvo1 {
namespace {

frame::ItemRules PlotRules() {
  frame::ItemRules rules;
  rules.textSkipsBlankLines = true;
  rules.textDropsTrailingBlanks = true;
  rules.numbers = frame::ItemRules::Numbers::StrictEmptyZero;
  rules.tabEndsNumber = true;
  rules.trailingCommaEndsLine = false;
  return rules;
}

}  // namespace

PlotInput::PlotInput(std::initializer_list<std::string> lines) : PlotInput(frame::TextFileReader::FromLines(lines)) {}

PlotInput::PlotInput(frame::TextFileReader file) : file_(std::move(file)), items_(file_, PlotRules()) {}

}  // namespace charvo1
