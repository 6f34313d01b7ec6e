#include "phrea/ui/saturated_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <functional>
#include <set>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/validation.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/saturated_shared.h"
#include "phrea/ui/uistate.h"
#include "platform/dialogs.h"

namespace phrea::ui {

SaturatedWindow::SaturatedWindow(Options options, bool chain, QWidget* parent)
    : GroundwaterWindow(std::move(options), parent), chain_(chain) {}

bool SaturatedWindow::ShowLayoutBoxes(int d) {
  const ProgramState& state = State();
  const std::set<int> elsewhere = d == 1   ? std::set<int>{5, 6, 7, 11}
                                  : d == 2 ? std::set<int>{7, 12, 13, 14, 19}
                                           : std::set<int>{9, 15, 16, 17, 18, 23};
  const int halfLife = d == 1 ? 2 : d == 2 ? 6 : 13;  // no box of the chain window
  bool marked = false;
  for (const auto& [index, text] : SaturatedInputsOf(state).Boxes) {
    if (elsewhere.count(index) || (chain_ && index == halfLife)) continue;
    marked = marked || frame::Contains(text, "Monte");
    Text(d, index)->setText(QString::fromStdString(frame::FormatByMagnitude(text)));
  }
  return marked;
}

void SaturatedWindow::HoldData() {
  // The rows typed into the grids are part of the model.
  SendTGDataToGWData();
  holdDataSet();
}

void SaturatedWindow::ShowData() {
  setDisplay();
  ShowModelData();
}

bool SaturatedWindow::CloseAllowed() { return CloseAfterSaveQuestion([this] { HoldData(); }); }

void SaturatedWindow::PrintCommand() {
  // A range holding a number no report can print is refused naming its box.
  const int d = DimensionOfModelE();
  if (d > 0) {
    WindowBoxes boxes;
    for (int i : RangeBoxes(d))
      boxes[i] = {Text(d, i)->text().toStdString(), frame::Trim(Panel(d, i)->title().toStdString())};
    if (const auto refusal = RangeNumberOverflow(boxes, {0, 1, 2, 3, 4})) {
      ShowRefusal(*refusal);
      return;
    }
  }
  Print();
}

void SaturatedWindow::MenuFileClick(int index) { FileCommand(index); }

int SaturatedWindow::FileChooser() const { return chain_ ? 2 : 1; }

void SaturatedWindow::NewModelShown() {
  NewModelCleared();
  setDisplay();
  ShowModelData();
}

}  // namespace phrea::ui
