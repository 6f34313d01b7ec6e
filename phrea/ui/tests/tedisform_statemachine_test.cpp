// The time-varying dispersion window driven by random command sequences:
// tests/support/window_machine.h's commands and house rules on the time-varying sample and the files
// saved from it. The result on show is the value at the point. The window has no File > New: Close
// is File > Exit (the save question answered No), then a new window on a new model, as the main
// window opens it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/tests/statemachine_program.h"
#include "tests/support/property.h"
#include "tests/support/window_machine.h"

namespace phrea::ui::testing {
namespace {

namespace m = orvane::machine;

class TimeVaryingWindow : public m::Sut {
 public:
  TimeVaryingWindow() {
    StartGroundwaterProgram(*this, Samples());
    RegisterTimeVaryingSections();
    timevarying::Results() = timevarying::TimeVaryingArrays{};
    NewWindow();
    emptyTitle_ = W().windowTitle().toStdString();
  }
  ~TimeVaryingWindow() override { window_.reset(); }

  void NewWindow() {
    window_.reset();
    ModelData& d = State().ModelData;
    d = ModelData{};
    d.ModelName = "Time Varying";
    d.SourceKind = "Point (instantaneous)";
    d.AquiferKind = "Constant";
    State().ModelLoaded = true;
    State().DataState = 0;
    window_ = std::make_unique<tedisform>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
  }
  tedisform& W() { return *window_; }

  std::vector<std::string> Samples() const override { return {"spill.var"}; }
  std::string SavedName(int slot) const override { return "varying" + std::to_string(slot) + ".var"; }
  std::string EmptyTitle() const override { return emptyTitle_; }
  int Changed() const override { return State().DataState; }

  m::Shown Now() override {
    m::Shown s;
    s.title = W().windowTitle().toStdString();
    s.changed = State().DataState;
    const std::string result = frame::Trim(W().LabelResult()->text().toStdString());
    if (result != "Result") s.result = result;
    for (int index = 0; index <= 16; ++index)
      if (QLineEdit* box = index == 15 ? nullptr : W().Text2(index)) s.boxes.push_back(std::to_string(index) + "=" + box->text().trimmed().toStdString());
    return s;
  }

  // The property boxes holding a number (not the range and point boxes, not "Not Used").
  std::vector<QLineEdit*> NumericBoxes() override {
    std::vector<QLineEdit*> boxes;
    for (int index : {2, 4, 5, 6, 7, 8, 9, 10, 11, 16}) {
      QLineEdit* box = W().Text2(index);
      QGroupBox* panel = W().Text2Panel(index);
      if (box == nullptr || !panel->isVisibleTo(panel->parentWidget()) || !box->isEnabled()) continue;
      if (m::PositiveNumber(frame::Trim(box->text().toStdString()))) boxes.push_back(box);
    }
    return boxes;
  }
  std::string Scaled(QLineEdit* box, double factor) override {
    return frame::FormatByMagnitude(*m::PositiveNumber(frame::Trim(box->text().toStdString())) * factor);
  }
  // Beyond its range: a porosity above one.
  std::string Refused(QLineEdit* box, const std::string& kind) override {
    if (kind != "beyond") return kind;
    return box == W().Text2(16) ? "1.5" : "";
  }

  void MenuOpen() override { W().MenuFileClick(10); }
  void MenuSave() override { W().MenuFileClick(20); }
  void MenuSaveAs() override { W().MenuFileClick(30); }
  void MenuClose() override {
    W().MenuFileClick(60);
    NewWindow();
  }
  void MenuGraph() override { W().MenuResultsClick(10); }
  void Calculate() override { W().Calculate(); }
  bool StopShown() override { return W().stopCB->isVisibleTo(window_.get()); }
  void PressStop() override { W().StopClick(); }
  void RequestStop() override { frame::App().StopRequested = true; }

 private:
  std::unique_ptr<tedisform> window_;
  std::string emptyTitle_;
};

// The sequence the search found, shrunk: a typed edit left the opened file's value at the point on
// show.
ORVANE_PROPERTY(TimeVaryingWindowFoundSequences, EachHoldsItsRule, 1, ()) {
  TimeVaryingWindow w;
  m::Replay(w, {std::make_shared<m::OpenSample>(0), std::make_shared<m::EditValid>(0, 0.5)});
}

ORVANE_PROPERTY(TimeVaryingWindowSequences, HouseRulesHoldAfterEveryStep, 8, ()) {
  TimeVaryingWindow w;
  m::RunSequences(w, true);
}

// Kept apart: Save of a file opened and not edited writes the bytes it read.
ORVANE_PROPERTY(TimeVaryingWindowSequences, SaveAfterAnUneditedOpenWritesTheSameBytes, 8, ()) {
  TimeVaryingWindow w;
  m::RunSequences(w, false);
}

}  // namespace
}  // namespace phrea::ui::testing
