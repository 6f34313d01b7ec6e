// The decay-chain window (saturated zone, several chemicals) driven by random command sequences:
// tests/support/window_machine.h's commands and house rules on the chain samples of each dimension.
// The results on show are the per-chemical values at the point in the result grid.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/state.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCInputForm_fields.h"
#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/uistate.h"
#include "platform/flexgrid.h"
#include "platform/library.h"
#include "platform/testing/modal.h"
#include "tests/support/property.h"
#include "tests/support/window_machine.h"
#include "phrea/ui/tests/statemachine_program.h"

namespace phrea::ui::testing {
namespace {

namespace m = orvane::machine;

class ChainWindow : public m::Sut {
 public:
  ChainWindow() {
    StartGroundwaterProgram(*this, Samples());
    ProgramState& s = State();
    s.ModelData.ModelName = "One Dimensional";
    s.ModelData.AquiferKind = "Semi-Infinite";
    s.ModelData.SourceKind = "Dirichlet";
    s.IsMultiChemical = true;
    s.NewModelAccepted = true;
    s.ModelLoaded = true;
    window_ = std::make_unique<MCInputForm>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
  }
  ~ChainWindow() override { window_.reset(); }

  MCInputForm& W() { return *window_; }
  int Dimension() const { return ModelDimension(State().ModelData.ModelName); }

  std::vector<std::string> Samples() const override { return {"tcedce1d.mc1", "trench2d.mc2", "tankfarm3d.mc3"}; }
  std::string SavedName(int slot) const override {
    const int d = Dimension();
    return "chain" + std::to_string(slot) + (d == 1 ? ".mc1" : d == 2 ? ".mc2" : ".mc3");
  }
  std::string EmptyTitle() const override { return "Ground Water Model (Saturated)"; }
  int Changed() const override { return State().DataState; }

  m::Shown Now() override {
    m::Shown s;
    s.title = W().windowTitle().toStdString();
    s.changed = State().DataState;
    const int d = Dimension();
    if (d < 1) return s;
    platform::FlexGrid* grid = W().ResultsGrid(d);
    for (int row = 1; row < grid->Rows(); ++row) {
      const std::string value = frame::Trim(grid->TextMatrix(row, 1));
      if (!value.empty()) s.result += grid->TextMatrix(row, 0) + "=" + value + ";";
    }
    for (int index : W().Fields().Indexes(ArrayName(d)))
      if (index != ResultPanel(d))
        s.boxes.push_back(std::to_string(index) + "=" + W().Text(d, index)->text().trimmed().toStdString());
    return s;
  }

  // The boxes holding a plain positive number, shown and enabled (no range, point or count box).
  std::vector<QLineEdit*> NumericBoxes() override {
    const int d = Dimension();
    std::vector<QLineEdit*> boxes;
    if (d < 1) return boxes;
    for (int index : W().Fields().Indexes(ArrayName(d))) {
      if (index == ResultPanel(d) || index == ChemicalCountBox(d) || index == SuperpositionBox(d) ||
          IsRangeBox(d, index))
        continue;
      bool isPoint = false;
      for (const auto& [point, range] : PointBoxes(d)) isPoint = isPoint || point == index;
      QLineEdit* box = W().Text(d, index);
      QGroupBox* panel = W().Panel(d, index);
      const std::string text = frame::Trim(box->text().toStdString());
      if (isPoint || !panel->isVisibleTo(panel->parentWidget()) || !box->isEnabled()) continue;
      if (m::PositiveNumber(text)) boxes.push_back(box);
    }
    return boxes;
  }
  bool IsRetardation(QLineEdit* box) {
    const int d = Dimension();
    return box == W().Text(d, d == 1 ? 10 : d == 2 ? 18 : 22);
  }
  std::string Scaled(QLineEdit* box, double factor) override {
    const double value = *m::PositiveNumber(frame::Trim(box->text().toStdString()));
    return frame::FormatByMagnitude(IsRetardation(box) ? std::max(1.0, value * factor) : value * factor);
  }
  // Beyond its range: a retardation below one, a negative dispersion. (A porosity above one is
  // computed: the saturated checks take any number there.)
  std::string Refused(QLineEdit* box, const std::string& kind) override {
    if (kind != "beyond") return kind;
    const auto* panel = qobject_cast<QGroupBox*>(box->parentWidget());
    const std::string caption = panel ? panel->title().toStdString() : "";
    if (IsRetardation(box)) return "0.5";
    if (caption.find("Dispersi") != std::string::npos) return "-1";
    return "";
  }

  void MenuOpen() override { W().MenuFileClick(20); }
  void MenuSave() override { W().MenuFileClick(30); }
  void MenuSaveAs() override { W().MenuFileClick(40); }
  void MenuClose() override { W().MenuFileClick(45); }
  void MenuGraph() override {
    platform::testing::WhenModal([](QWidget* modal) {
      if (auto* picker = qobject_cast<SelectChemicalForm*>(modal)) {
        picker->cmbChemicals()->setCurrentRow(0);
        picker->cmdOK()->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      }
    });
    W().MenuResultsClick(10);
  }
  void Calculate() override { W().Calculate(); }
  bool StopShown() override { return W().stopCB->isVisibleTo(window_.get()); }
  void PressStop() override { W().StopClick(); }
  void RequestStop() override {
    frame::App().StopRequested = true;
    State().ChainStopRequested = true;
  }

 private:
  std::unique_ptr<MCInputForm> window_;
};

// The sequences the search found, shrunk, each with the house rule it broke.
ORVANE_PROPERTY(ChainWindowFoundSequences, EachHoldsItsRule, 1, ()) {
  const std::vector<std::vector<m::Step>> sequences = {
      // A typed edit left the opened file's values at the point in the result grid.
      {std::make_shared<m::OpenSample>(0), std::make_shared<m::EditValid>(0, 0.5)},
      // A stopped run kept its result kind: Save wrote it, and the file reopened drew the stopped
      // run's values without the "Results Not Updated" question.
      {std::make_shared<m::OpenSample>(1), std::make_shared<m::StopRun>(), std::make_shared<m::Save>(),
       std::make_shared<m::OpenSample>(1), std::make_shared<m::Graph>()},
      // Save after an edit wrote the results of the inputs before it; reopened, they were drawn.
      {std::make_shared<m::OpenSample>(2), std::make_shared<m::EditValid>(0, 2.0), std::make_shared<m::Save>(),
       std::make_shared<m::OpenSample>(2), std::make_shared<m::Graph>()},
  };
  for (const std::vector<m::Step>& steps : sequences) {
    ChainWindow w;
    m::Replay(w, steps);
  }
}

ORVANE_PROPERTY(ChainWindowSequences, HouseRulesHoldAfterEveryStep, 8, ()) {
  ChainWindow w;
  m::RunSequences(w, true);
}

// Kept apart: Save of a file opened and not edited writes the bytes it read.
ORVANE_PROPERTY(ChainWindowSequences, SaveAfterAnUneditedOpenWritesTheSameBytes, 8, ()) {
  ChainWindow w;
  m::RunSequences(w, false);
}

}  // namespace
}  // namespace phrea::ui::testing
