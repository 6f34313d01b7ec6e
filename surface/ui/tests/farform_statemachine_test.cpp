// The far-field window (estuary and ocean) driven by random command sequences:
// tests/support/window_machine.h's commands and house rules on the samples and the files saved from
// them. The result on show is the concentration label. Save and Save As are off after an edit until
// Calculate! has run: a Save then leaves the file and the changed mark as they were.
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "platform/library.h"
#include "surface/core/farfield.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/farForm.h"
#include "tests/support/property.h"
#include "tests/support/window_machine.h"

namespace surface::ui::testing {
namespace {

namespace m = orvane::machine;

class FarFieldWindow : public m::Sut {
 public:
  // model: the water body of the window; sample: its sample file.
  FarFieldWindow(const char* model, std::string sample) : sample_(std::move(sample)) {
    Keep("ORVANE_SUITE", Path("Suite"));
    Keep("XDG_CONFIG_HOME", Path("config"));
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    frame::App() = frame::FrameState{};
    frame::App().TemporaryDataPath = temp.path().toStdString();
    frame::App().SurfaceDataPath = temp.path().toStdString();
    State() = SurfaceState{};
    State().UnitTexts = BuildUnitTexts();
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    RegisterFarFieldFamily();
    for (int k = 0; k < 6; ++k) {
      ResetFarFieldModel(FarModelKey(static_cast<FarModel>(k)));
      FarField(static_cast<FarModel>(k)).Results = {};
    }
    State().CurrentModelState = 0;
    const std::string graph = Path("charvo1");
    std::ofstream(graph) << "";
    frame::App().GraphProgramPath = frame::App().GraphProgramCommand = graph;
    CopyIn(ORVANE_SOURCE_DIR "/samples/surface/" + sample_, sample_);
    State().CurrentFarFieldModel = model;
    window_ = std::make_unique<farForm>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    emptyTitle_ = W().windowTitle().toStdString();
  }
  ~FarFieldWindow() override {
    window_.reset();
    frame::App() = frame::FrameState{};
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
      if (it->had) ::setenv(it->name.c_str(), it->value.c_str(), 1);
      else ::unsetenv(it->name.c_str());
    }
  }
  farForm& W() { return *window_; }

  std::vector<std::string> Samples() const override { return {sample_}; }
  std::string SavedName(int slot) const override {
    return "far" + std::to_string(slot) + sample_.substr(sample_.rfind('.'));
  }
  std::string EmptyTitle() const override { return emptyTitle_; }
  int Changed() const override { return State().CurrentModelState == 0 ? 0 : 1; }
  bool SaveOn() override { return W().menuFile(30)->isEnabled(); }

  m::Shown Now() override {
    m::Shown s;
    s.title = W().windowTitle().toStdString();
    s.changed = Changed();
    s.result = frame::Trim(W().ConcLabel->text().toStdString());
    for (QLineEdit* box : W().riverDataTextBox)
      if (box != nullptr) s.boxes.push_back(box->text().trimmed().toStdString());
    return s;
  }
  std::vector<QLineEdit*> NumericBoxes() override {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : W().riverDataTextBox)
      if (box != nullptr && box->isVisibleTo(window_.get()) && box->isEnabled() &&
          m::PositiveNumber(frame::Trim(box->text().toStdString())))
        boxes.push_back(box);
    return boxes;
  }
  std::string Scaled(QLineEdit* box, double factor) override {
    return frame::FormatByMagnitude(*m::PositiveNumber(frame::Trim(box->text().toStdString())) * factor);
  }
  std::string Refused(QLineEdit*, const std::string& kind) override { return kind == "beyond" ? "-1" : kind; }

  void MenuOpen() override { W().MenuFileClick(10); }
  void MenuSave() override { W().MenuFileClick(30); }
  void MenuSaveAs() override { W().MenuFileClick(40); }
  void MenuClose() override { W().MenuFileClick(45); }
  void MenuGraph() override { W().MenuResultsClick(10); }
  void Calculate() override { W().MenuCalculateClick(); }
  bool StopShown() override { return W().stopCB->isVisibleTo(window_.get()); }
  void PressStop() override { W().StopClick(); }
  void RequestStop() override { frame::App().StopRequested = true; }

 private:
  struct Variable {
    std::string name, value;
    bool had;
  };
  void Keep(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    kept_.push_back({name, old ? old : "", old != nullptr});
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::string sample_;
  std::string emptyTitle_;
  std::vector<Variable> kept_;
  std::unique_ptr<farForm> window_;
};

ORVANE_PROPERTY(FarFieldWindowSequences, HouseRulesHoldAfterEveryStep, 6, ()) {
  const bool ocean = *rc::gen::arbitrary<bool>();
  FarFieldWindow w(ocean ? kOceans : kEstuary, ocean ? "coast.oce" : "estuary.est");
  m::RunSequences(w, true);
}

// Kept apart: Save of a file opened and not edited writes the bytes it read (estuary.est's "1E-05"
// stays "1E-05").
ORVANE_PROPERTY(FarFieldWindowSequences, SaveAfterAnUneditedOpenWritesTheSameBytes, 6, ()) {
  const bool ocean = *rc::gen::arbitrary<bool>();
  FarFieldWindow w(ocean ? kOceans : kEstuary, ocean ? "coast.oce" : "estuary.est");
  m::RunSequences(w, false);
}

}  // namespace
}  // namespace surface::ui::testing
