// The calculation state of the model a window shows, as its program keeps it (CurrentModelState
// of the air and surface-water programs): 0 unchanged since it was opened or saved, 1 inputs
// changed since the last calculation, 2 calculated after a change; and the program's flag of a
// data file being loaded into the window, during which the texts the program sets are no edits.
#pragma once

#include <vector>

class QAction;

namespace frame {

struct CalcState {
  int* modelState = nullptr;
  bool* loading = nullptr;
};

// How a window's edits treat a data file being loaded.
enum class LoadingCheck {
  Skip,  // an edit while data load marks nothing (the air and surface-water windows)
  None,  // every edit marks the model changed
};

// After a complete calculation: which save items go on.
enum class CalculatedItems {
  Always,       // the save items go on after every complete run (air)
  AfterChange,  // only a run after a change (state 1) turns them on (surface water)
};

void SetItemsEnabled(const std::vector<QAction*>& items, bool enabled);

// An edit: the results are out of date (state 1) and the save items go off. False when nothing
// was marked (data loading under LoadingCheck::Skip).
bool MarkInputsChanged(const CalcState& state, const std::vector<QAction*>& saveItems,
                       LoadingCheck check = LoadingCheck::Skip);
// The data file was written or read: state 0, the save items on.
void MarkDataSaved(const CalcState& state, const std::vector<QAction*>& saveItems);

// How a Calculate! ended: Complete (every point computed), Refused (validation said no, nothing
// computed) or Ended (a run-time error or Stop after the results were touched).
enum class RunEnd { Complete, Refused, Ended };

// After Calculate!: only a complete run makes a changed model calculated (1 becomes 2) with the
// save items on (see CalculatedItems); an ended run leaves the results "not updated" (state 1,
// save items off); a refused one changes nothing.
void FinishCalculation(const CalcState& state, RunEnd end, const std::vector<QAction*>& saveItems,
                       CalculatedItems items = CalculatedItems::Always);

}  // namespace frame
