// Validation of the saturated-zone window's inputs before a calculation: the first bad input is
// reported, its page brought forward and the input focused.
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/ranges.h"
#include "phrea/core/validation.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/gwwindow.h"
#include "platform/datagrid.h"
#include "platform/formbuilder.h"
#include "platform/msgbox.h"

namespace phrea::ui {
namespace {

std::string F(double value) { return frame::FormatByMagnitude(value); }

}  // namespace

void inputForm::FocusBox(int d, int index) {
  QLineEdit* box = Text(d, index);
  QWidget* page = PageOf(box);
  if (page) tabs_[d]->setCurrentWidget(page);
  if (box->isEnabled() && (!page || box->isVisibleTo(page))) {
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A point box only displays: its range box takes the focus.
  for (const auto& [point, range] : PointBoxes(d))
    if (point == index && Text(d, range)->isEnabled()) Text(d, range)->setFocus(Qt::OtherFocusReason);
}

void inputForm::FocusGrid(int d) {
  QWidget* page = PageOf(grids_[d]);
  if (page) tabs_[d]->setCurrentWidget(page);
  grids_[d]->setFocus(Qt::OtherFocusReason);
}

bool inputForm::ValidateInput() {
  std::optional<InputRefusal> refusal;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] {
        SendTGDataToGWData();
        refusal = CheckInputs();
      })) {
    frame::SetMousePointer(frame::MousePointer::Default);
    return false;
  }
  if (refusal) ShowRefusal(*refusal);
  frame::SetMousePointer(frame::MousePointer::Default);
  return !refusal;
}

std::optional<InputRefusal> inputForm::CheckInputs() {
  ProgramState& state = State();
  const int d = DimensionOfModelE();
  if (d == 0) return std::nullopt;
  platform::DataGrid* grid = grids_[d];
  grid->Update();
  SaturatedInputs inputs;
  for (int index : form_->Indexes(ArrayName(d)))
    if (index != ResultPanel(d)) inputs.Boxes[index] = Text(d, index)->text().toStdString();
  inputs.TimeHeading = grid->Column(0).caption;
  inputs.ConcentrationHeading = grid->Column(1).caption;
  const SaturatedCheck check = d == 1   ? ValidateOneDimensional(state, inputs)
                               : d == 2 ? ValidateTwoDimensional(state, inputs)
                                        : ValidateThreeDimensional(state, inputs);
  for (const auto& [box, constant] : check.Points) Text(d, box)->setText(QString::fromStdString(F(constant)));
  return check.Refusal;
}

}  // namespace phrea::ui
