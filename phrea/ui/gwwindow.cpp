#include "phrea/ui/gwwindow.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/runtime_error.h"
#include "frame/montecarlo_workingset.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/core/validation.h"
#include "frame/error_reporter.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/saturated_shared.h"
#include "phrea/ui/uistate.h"
#include "platform/arraystore.h"

namespace phrea::ui {

frame::ModelWindow::Options GroundwaterWindowOptions(int helpContextId) {
  frame::ModelWindow::Options options;
  options.state = {&State().DataState, nullptr};
  options.helpContextId = helpContextId;
  options.hint = kCalculateHint;
  options.runningText = " Computation Status:";
  options.keys.f7AnyModifier = true;
  options.loading = frame::LoadingCheck::None;
  options.closeLockedDuringRun = true;
  options.focusAfterShownRefusal = false;
  return options;
}

GroundwaterWindow::GroundwaterWindow(Options options, QWidget* parent) : frame::ModelWindow(std::move(options), parent) {}

bool GroundwaterWindow::OpenModelFile(int chooser, const std::string& requiredModel) {
  return Open([&] { return OpenDataFile(State(), Windows().Tag, chooser, State().ModelData.ModelName, requiredModel); });
}

bool GroundwaterWindow::OpenAllowed() { return QuerySaveChanges(State(), Windows().Tag); }

namespace {

// Everything a read replaces: the model, the results of every kind, the Monte Carlo working set
// and the grids' stores.
std::function<void()> KeepProgramModel() {
  struct Kept {
    ProgramState state = State();
    DriverState drivers = Drivers();
    UnsatState unsat = Unsat();
    timevarying::TimeVaryingArrays timeVarying = timevarying::Results();
    frame::MonteCarloWorkingSet monteCarlo = frame::MonteCarlo();
    platform::ArrayStore source = SourceTDBData(), chainSource = MCSourceTDBData(), chemicals = ChemicalTDBData();
  };
  auto kept = std::make_shared<Kept>();
  return [kept] {
    State() = kept->state;
    Drivers() = kept->drivers;
    Unsat() = kept->unsat;
    timevarying::Results() = kept->timeVarying;
    frame::MonteCarlo() = kept->monteCarlo;
    SourceTDBData() = kept->source;
    MCSourceTDBData() = kept->chainSource;
    ChemicalTDBData() = kept->chemicals;
  };
}

}  // namespace

// The model as the window shows it is the model with the boxes held; the model itself stays as it
// is until a file is read (an edit not yet held stays an edit).
std::function<void()> GroundwaterWindow::KeepModel() {
  const std::function<void()> model = KeepProgramModel();
  HoldShownModel();
  const std::function<void()> shown = KeepProgramModel();
  model();
  return [this, model, shown] {
    shown();
    frame::GuardedStep(frame::SilentResume::Leave, [this] { ShowData(); });
    model();
  };
}

std::optional<frame::InputRefusal> GroundwaterWindow::OpenRefusal() { return UnshowableSaturatedValue(State()); }

std::optional<frame::InputRefusal> UnshowableSaturatedValue(const ProgramState& state) {
  const ModelData& m = state.ModelData;
  const int d = ModelDimension(m.ModelName);
  if (d == 0) return std::nullopt;
  const std::vector<int> ranges = RangeBoxes(d);  // shown as typed
  for (const auto& [index, text] : SaturatedInputsOf(state).Boxes) {
    if (!SaturatedBoxShown(m, state.IsMultiChemical, d, index)) continue;
    if (std::find(ranges.begin(), ranges.end(), index) != ranges.end()) continue;
    WindowBoxes box = {{index, {text, SaturatedCaption(m, state.IsMultiChemical, d, index)}}};
    try {
      if (auto refusal = RangeNumberOverflow(box, {index})) return refusal;
    } catch (const frame::RuntimeError&) {
      // A text that is no number shows as it stands; Calculate! refuses it.
    }
  }
  return std::nullopt;
}

}  // namespace phrea::ui
