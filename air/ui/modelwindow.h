// The air program's words over the model-window skeleton (frame/modelwindow): the air calculation
// state, the carry-over of model parameters between chemicals, the file commands of a model
// window and the end of Generate. The input rows, status line, menus, keys and activation are the
// skeleton's.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "air/core/airstate.h"
#include "frame/modelwindow/calcstate.h"
#include "frame/modelwindow/inputrows.h"
#include "frame/modelwindow/keys.h"
#include "frame/modelwindow/menus.h"
#include "frame/modelwindow/modelwindow.h"
#include "frame/modelwindow/run.h"

class QAction;
class QPushButton;
class QWidget;

namespace air::ui {

// ---- the skeleton's parts, as the air windows name them

using frame::AnySampled;
using frame::ColourBox;
using frame::InputRow;
using frame::InputRows;
using frame::IsMarked;
using frame::MakeInputRow;
using frame::RowLook;
using frame::StripMonteCarloMarkers;
using frame::RefuseNonFiniteInputs;

using frame::ComputationStatus;
using frame::MakeStatusPanel;
using frame::MakeStopButton;
using frame::ReportRunError;
using frame::RunEnd;

using frame::AddBarCommand;
using frame::AddBarMenu;
using frame::AddCommandCheckItem;
using frame::AddMenuItems;
using frame::FindItem;
using frame::MenuItem;
using frame::SetItemsEnabled;

using frame::ActivationWatch;
using frame::WindowKeys;

// ---- calculation state

// CurrentModelState and LoadingData of the air program.
frame::CalcState AirCalcState();

// Graph, View and Print of a chemical that is not calculated are refused: "<name> has not been
// calculated." under "Error Information". True when calculated.
bool ChemicalCalculated(bool calculated, const std::string& name);

// ---- the air model window

// A model window of the air program: the skeleton with the air calculation state, the status line
// while a run lasts (" Computation Status:" unless the window has its own), and the menus by name. A window keeps its field table,
// its display rules, its menu items and its model's phases.
class AirModelWindow : public frame::ModelWindow {
  Q_OBJECT
 public:
  // The window's menu arrays.
  enum MenuId { kBar = 0, kFile, kResults, kMonte, kSelect, kSpecial };
  // closeLockedDuringRun: a close during a run is refused and the run goes on (else it stops it);
  // focusAfterShownRefusal: a refusal whose box its check showed still moves the focus.
  AirModelWindow(const QString& hint, int helpContextId, QWidget* parent,
                 const char* runningText = kAirRunningText, bool closeLockedDuringRun = false,
                 bool focusAfterShownRefusal = true);
  static constexpr const char* kAirRunningText = " Computation Status:";
  // The status line of the box, landfill, Gaussian and soil windows while they calculate.
  static constexpr const char* kPlainRunningText = "Computation Status:";

  // File > Open of the window's model (key) through the skeleton's Open: the save question, the
  // file read (clearsChemicals: the chemical list starts empty, the file brings its own) and shown
  // by ShowData. A file that cannot be read or shown leaves the model, the boxes, the title and the
  // save state as they were, its cause told. True when opened.
  bool OpenModelFile(const std::string& key, bool clearsChemicals = false);

 protected:
  // The engines' messages of a run (a sampled input refused, other chemicals' Monte Carlo results
  // cleared, a mixture not converged) are shown once each after it, not in its middle.
  void AroundRun(const std::function<void()>& run) override;
  bool OpenAllowed() override;
  std::function<void()> KeepModel() override;
  // The model opened is unchanged (a window that overrides calls this first).
  void Opened() override;

 private:
  bool ReadModelFile();
  std::string openKey_;
  bool openClearsChemicals_ = false;
  // The calculation and change state before the save question, which a failed Open puts back.
  int stateBeforeOpen_ = 0;
  std::array<bool, kModelCount> changedBeforeOpen_{};
};

// ---- menus

// Special > Use Same Model Parameters: the check mark toggles, and switching it on explains it first.
// Returns the new state.
bool ToggleSameModelParameters(QAction* item);

// The copy of "&Use Same Model Parameters" from one chemical to another: refused (no free Monte
// Carlo variable number) it says so and nothing is changed; any other error is reported as the
// run-time error it is. Parameters carried over are an edit of the chemical they reach: once they
// are copied, clearTarget takes its results. True when the parameters were copied.
bool CopyModelParameters(const std::function<void()>& copy, const std::function<void()>& clearTarget = {});

// ---- files

// File > Save / Save As: the data file written, the model is unchanged and current.
bool SaveModelFileOfWindow(const std::string& key, bool saveAs);

// ---- Monte Carlo

// The mode button's caption as Generate compares it ("monte carlo" or "regular").
std::string ModeText(const QPushButton* mode);
// After Generate: a mode that changed since modeBefore marks a change; a refused Generate (refused
// true) changes nothing.
void FinishGenerate(const std::string& modeBefore, const QPushButton* mode, const std::function<void()>& markChanged,
                    bool refused = false);

}  // namespace air::ui
