#include "frame/modelwindow/calcstate.h"

#include <QAction>

namespace frame {

void SetItemsEnabled(const std::vector<QAction*>& items, bool enabled) {
  for (QAction* item : items)
    if (item) item->setEnabled(enabled);
}

bool MarkInputsChanged(const CalcState& state, const std::vector<QAction*>& saveItems, LoadingCheck check) {
  if (check == LoadingCheck::Skip && state.loading && *state.loading) return false;
  *state.modelState = 1;
  SetItemsEnabled(saveItems, false);
  return true;
}

void MarkDataSaved(const CalcState& state, const std::vector<QAction*>& saveItems) {
  *state.modelState = 0;
  SetItemsEnabled(saveItems, true);
}

void FinishCalculation(const CalcState& state, RunEnd end, const std::vector<QAction*>& saveItems,
                       CalculatedItems items) {
  int& s = *state.modelState;
  switch (end) {
    case RunEnd::Complete:
      if (items == CalculatedItems::AfterChange && s != 1) return;
      if (s == 1) s = 2;
      SetItemsEnabled(saveItems, true);
      break;
    case RunEnd::Ended:
      s = 1;
      SetItemsEnabled(saveItems, false);
      break;
    case RunEnd::Refused: break;
  }
}

}  // namespace frame
