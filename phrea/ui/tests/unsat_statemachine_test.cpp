// The unsaturated-zone window (one chemical) driven by random command sequences:
// tests/support/window_machine.h's commands and house rules on the unsaturated sample and the files
// saved from it. The result on show is the value at the point.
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
#include "phrea/ui/tests/statemachine_program.h"
#include "phrea/ui/unsatForm.h"
#include "tests/support/property.h"
#include "tests/support/window_machine.h"

namespace phrea::ui::testing {
namespace {

namespace m = orvane::machine;

// Boxes of the single-chemical window: percolation rate, dispersion, half-life, bulk density,
// distribution coefficient, porosity, saturation (and the source decay rate of its other kind).
const std::vector<int> kNumeric = {0, 1, 2, 8, 9, 10, 11, 12};

class UnsatWindowSut : public m::Sut {
 public:
  UnsatWindowSut() {
    StartGroundwaterProgram(*this, Samples());
    ProgramState& s = State();
    s.ModelData.ModelName = "Unsaturated One Dimensional";
    s.ModelData.AquiferKind = "Infinite";
    s.ModelData.SourceKind = "Dirichlet";
    s.ModelLoaded = true;
    s.NewModelAccepted = true;
    window_ = std::make_unique<unsatForm>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
  }
  ~UnsatWindowSut() override { window_.reset(); }

  unsatForm& W() { return *window_; }

  std::vector<std::string> Samples() const override { return {"lagoon.u1d"}; }
  std::string SavedName(int slot) const override { return "unsat" + std::to_string(slot) + ".u1d"; }
  std::string EmptyTitle() const override { return "Ground Water Model (Unsaturated)"; }
  int Changed() const override { return State().DataState; }

  m::Shown Now() override {
    m::Shown s;
    s.title = W().windowTitle().toStdString();
    s.changed = State().DataState;
    const std::string result = frame::Trim(W().LabelResult()->text().toStdString());
    if (result != "Result") s.result = result;
    for (int index = 0; index <= 12; ++index)
      if (QLineEdit* box = W().Text1(index))
        s.boxes.push_back(std::to_string(index) + "=" + box->text().trimmed().toStdString());
    return s;
  }

  std::vector<QLineEdit*> NumericBoxes() override {
    std::vector<QLineEdit*> boxes;
    for (int index : kNumeric) {
      QLineEdit* box = W().Text1(index);
      QGroupBox* panel = W().Text1Panel(index);
      if (box == nullptr || !panel->isVisibleTo(panel->parentWidget()) || !box->isEnabled()) continue;
      if (m::PositiveNumber(frame::Trim(box->text().toStdString()))) boxes.push_back(box);
    }
    return boxes;
  }
  std::string Scaled(QLineEdit* box, double factor) override {
    return frame::FormatByMagnitude(*m::PositiveNumber(frame::Trim(box->text().toStdString())) * factor);
  }
  // Beyond its range: a porosity or saturation above one, any other value negative.
  std::string Refused(QLineEdit* box, const std::string& kind) override {
    if (kind != "beyond") return kind;
    return box == W().Text1(10) || box == W().Text1(11) ? "1.5" : "-1";
  }

  void MenuOpen() override { W().MenuFileClick(20); }
  void MenuSave() override { W().MenuFileClick(30); }
  void MenuSaveAs() override { W().MenuFileClick(40); }
  void MenuClose() override { W().MenuFileClick(45); }
  void MenuGraph() override { W().MenuResultsClick(10); }
  void Calculate() override { W().Calculate(); }
  bool StopShown() override { return W().stopCB->isVisibleTo(window_.get()); }
  void PressStop() override { W().StopClick(); }
  void RequestStop() override { frame::App().StopRequested = true; }

 private:
  std::unique_ptr<unsatForm> window_;
};

// The sequence the search found, shrunk: a typed edit left the opened file's value at the point on
// show.
ORVANE_PROPERTY(UnsatWindowFoundSequences, EachHoldsItsRule, 1, ()) {
  UnsatWindowSut w;
  m::Replay(w, {std::make_shared<m::OpenSample>(0), std::make_shared<m::EditValid>(0, 0.5)});
}

ORVANE_PROPERTY(UnsatWindowSequences, HouseRulesHoldAfterEveryStep, 8, ()) {
  UnsatWindowSut w;
  m::RunSequences(w, true);
}

// Kept apart: Save of a file opened and not edited writes the bytes it read.
ORVANE_PROPERTY(UnsatWindowSequences, SaveAfterAnUneditedOpenWritesTheSameBytes, 8, ()) {
  UnsatWindowSut w;
  m::RunSequences(w, false);
}

}  // namespace
}  // namespace phrea::ui::testing
