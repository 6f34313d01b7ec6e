#include "air/ui/modelwindow.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/chemicalfrm.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace air::ui {

// ---- menus

bool ToggleSameModelParameters(QAction* item) {
  if (!item->isChecked())
    platform::MsgBox(
        "The selection of this option result in using the same model parameters for the chemicals in the model. "
        "Whenever a different chemical is selected the data from the previous chemical automatically copies to the "
        "new chemical. The chemical properties and Emission Rate are not changed.",
        platform::vbInformation, "Carryover Data");
  item->setChecked(!item->isChecked());
  return item->isChecked();
}

bool CopyModelParameters(const std::function<void()>& copy, const std::function<void()>& clearTarget) {
  try {
    copy();
    if (clearTarget) clearTarget();
    return true;
  } catch (const NoFreeMonteCarloVariable&) {
    platform::ShowMessage(CarryoverRefusedMessage());
  } catch (...) {
    ReportRunError(frame::CurrentError());
  }
  return false;
}

// ---- model state and files

frame::CalcState AirCalcState() { return {&Air().CurrentModelState, &Air().LoadingData}; }

bool ChemicalCalculated(bool calculated, const std::string& name) {
  if (calculated) return true;
  platform::MsgBox(frame::Trim(name) + " has not been calculated." + frame::CR + frame::CR +
                       "Please select Calculation first.",
                   platform::vbCritical, "Error Information");
  return false;
}

namespace {
frame::ModelWindow::Options AirOptions(const QString& hint, int helpContextId, const char* runningText,
                                       bool closeLockedDuringRun, bool focusAfterShownRefusal) {
  frame::ModelWindow::Options o;
  o.state = AirCalcState();
  o.hint = hint;
  o.helpContextId = helpContextId;
  o.runningText = runningText;
  o.closeLockedDuringRun = closeLockedDuringRun;
  o.focusAfterShownRefusal = focusAfterShownRefusal;
  return o;
}
}  // namespace

AirModelWindow::AirModelWindow(const QString& hint, int helpContextId, QWidget* parent, const char* runningText,
                               bool closeLockedDuringRun, bool focusAfterShownRefusal)
    : frame::ModelWindow(AirOptions(hint, helpContextId, runningText, closeLockedDuringRun, focusAfterShownRefusal),
                         parent) {}

void AirModelWindow::AroundRun(const std::function<void()>& run) {
  RunMessages messages;
  run();
  for (const RunMessage& m : messages.Take()) platform::ShowMessage(m);
}

bool AirModelWindow::OpenModelFile(const std::string& key, bool clearsChemicals) {
  openKey_ = key;
  openClearsChemicals_ = clearsChemicals;
  return Open([this] { return ReadModelFile(); });
}

bool AirModelWindow::OpenAllowed() {
  stateBeforeOpen_ = Air().CurrentModelState;
  changedBeforeOpen_ = Air().ModelChangedFlags;
  return QuerySaveChanges(openKey_, platform::ShowMessage, platform::ChooseFile);
}

std::function<void()> AirModelWindow::KeepModel() {
  const std::function<void()> model = KeepProgramModel();
  const QString title = windowTitle();
  return [this, model, title] {
    model();
    AirProgramState& s = Air();
    const bool loading = s.LoadingData;
    s.LoadingData = true;  // the texts shown again are no edits
    frame::GuardedStep(frame::SilentResume::Leave, [this] { ShowData(); });
    s.LoadingData = loading;
    s.CurrentModelState = stateBeforeOpen_;
    s.ModelChangedFlags = changedBeforeOpen_;
    setWindowTitle(title);
  };
}

// A read that fails leaves everything as it was (OpenModelDataFile puts its model back), the
// chemical list emptied for it included.
bool AirModelWindow::ReadModelFile() {
  AirProgramState& s = Air();
  const std::vector<ChemicalProperties> chemicals = s.SelectedChemicals;
  const int count = s.ChemicalCount;
  if (openClearsChemicals_) {
    chemicalfrm hidden(this);
    hidden.clearCBByUser();
  }
  if (!OpenModelDataFile(openKey_, platform::ShowMessage, platform::ChooseFile)) {
    s.SelectedChemicals = chemicals;
    s.ChemicalCount = count;
    return false;
  }
  Air().CurrentModelState = 0;
  Air().LoadingData = true;
  return true;
}

void AirModelWindow::Opened() { SetModelChanged(openKey_, false); }

bool SaveModelFileOfWindow(const std::string& key, bool saveAs) {
  if (!SaveModelDataFile(key, saveAs ? 1 : 0, platform::ChooseFile)) return false;
  SetModelChanged(key, false);
  Air().CurrentModelState = 0;
  return true;
}

// ---- Monte Carlo

std::string ModeText(const QPushButton* mode) { return frame::LCase(frame::Trim(mode->text().toStdString())); }

void FinishGenerate(const std::string& modeBefore, const QPushButton* mode, const std::function<void()>& markChanged,
                    bool refused) {
  if (refused) return;
  if (ModeText(mode) != modeBefore) markChanged();
  if (Air().CurrentModelState == 1) markChanged();
}

}  // namespace air::ui
