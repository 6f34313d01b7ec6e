// sedimentForm: the input check, Calculate!, the Results and Monte Carlo menus, the File menu and
// the printed report.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <optional>

#include "frame/MonteCarloForm.h"
#include "frame/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "frame/utilities.h"
#include "frame/viewers.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "surface/core/ranges.h"
#include "surface/core/sediment_inputs.h"
#include "surface/core/sediment_plot.h"
#include "surface/ui/sedimentForm.h"
#include "surface/ui/sediment_report.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input check

bool sedimentForm::dataisOk() {
  const std::optional<SedimentInputProblem> problem =
      CheckSedimentInputs(Current(), *this, SedimentArrays().TankWaterVolumes);
  if (!problem) return true;
  QLineEdit* box = problem->row >= 0 ? riverDataTextBox[static_cast<size_t>(problem->row)] : nullptr;
  if (box && problem->focusFirst) box->setFocus();
  platform::MsgBox(problem->message, problem->style, problem->title);
  if (box && !problem->focusFirst) box->setFocus();
  return false;
}

// ---------------------------------------------------------------------------------------------
// Calculate!

void sedimentForm::SetRunning(bool running) {
  if (running) {
    running_ = true;
    savedHelpCaption_ = HELPpANEL->text().toStdString();
    HELPpANEL->setText(QStringLiteral(" Computation Status:"));
    pictureDest->show();
    sedimentElastic->setEnabled(false);
    stopCB->show();
    stopCB->raise();
    frame::App().StopRequested = false;
    for (QMenu* menu : {mnuFile, mnuWB, mnuResults, mnuMC}) menu->setEnabled(false);
    menuCalculate->setEnabled(false);
    return;
  }
  pictureDest->hide();
  if (running_) HELPpANEL->setText(QString::fromStdString(savedHelpCaption_));
  running_ = false;
  frame::SetMousePointer(frame::MousePointer::Default);
  sedimentElastic->setEnabled(true);
  stopCB->hide();
  frame::App().StopRequested = true;
  for (QMenu* menu : {mnuFile, mnuWB, mnuMC}) menu->setEnabled(true);
  menuCalculate->setEnabled(true);
}

void sedimentForm::MenuCalculateClick() {
  const std::string key = State().CurrentSedimentModel;
  frame::ErrorRecord error;
  bool failed = false;
  try {
    TG->Update();
    StoreGridValues(key);
    bool finish = true;  // the final steps also follow a failed check
    if (dataisOk()) {
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      holdDataSet();
      const bool monte = AnyMonteCarloInput(*this, kRows - 1);
      SetRunning(true);
      const SedimentModel model = Current();
      if (model == SedimentModel::None) {
        platform::MsgBox("There is an error due to " + key + " .(Inside calculate)", platform::vbOKOnly, kMainTitle);
      } else {
        finish = CalculateSediment(model, monte, [this](int total, int done) {
          if (frame::App().StopRequested) {
            frame::App().StopRequested = false;
            return true;
          }
          frame::DrawProgress(this, total, done);
          return false;
        });
        if (finish) ConcLabel->setText(QString::fromStdString(frame::FormatByMagnitude(Sediment(model).ResultKind)));
      }
    }
    if (finish) {
      setResultVSElastic(State().CurrentSedimentModel);
      MarkCalculated();
      UpdateResultsMenu();
    }
  } catch (...) {
    error = frame::CurrentError();
    failed = true;
  }
  SetRunning(false);
  if (failed) {
    frame::ReportError(error);
    return;
  }
  UpdateResultsMenu();
}

void sedimentForm::StopClick() {
  frame::SetMousePointer(frame::MousePointer::Default);
  const int answer = platform::MsgBox(std::string("Do you want to stop computation process?") + frame::CR + frame::CR +
                                          "If YES is selected the output viewed through the Results menu would not be correct.",
                                      platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                      "Stop Calculation");
  if (answer == platform::vbYes) {
    frame::App().StopRequested = true;
  } else {
    frame::App().StopRequested = false;
    frame::SetMousePointer(frame::MousePointer::Hourglass);
  }
}

// ---------------------------------------------------------------------------------------------
// Results

void sedimentForm::MenuResultsClick(int index) {
  if (State().CurrentModelState == 1) {
    platform::MsgBox(std::string("Sediment Model parameters have been changed.") + frame::CR + frame::CR +
                         "Please select Calculate first!",
                     platform::vbInformation, "Error Information");
    return;
  }
  MenuMCClick(index == 10 ? 20 : 30);
}

bool sedimentForm::ResultsFitRanges() {
  const SedimentModel model = Current();
  if (model == SedimentModel::None) return false;
  int type = 0;
  bool fits = false;
  try {
    fits = SedimentResultsFit(model, MonteCarloElastic->text() == QStringLiteral("Monte Carlo"), type);
  } catch (const frame::RuntimeError&) {
    fits = false;  // results never computed for these ranges
  }
  State().PlotGraphType = type;
  return fits;
}

void sedimentForm::WriteSedimentPlotFile(const std::string& key, const std::string& viewer) {
  const SedimentModel model = SedimentModelOf(key);
  std::string path;
  std::optional<frame::TextFileWriter> file;
  if (frame::GuardedStep([&] {
        path = PlotFilePath(frame::App().TemporaryDataPath);
        file.emplace(path);
      })) {
    std::vector<PlotRow> rows;
    for (int k = 0; k < kRows; ++k)
      if (Visible(k)) rows.push_back({Caption(k), Text(k), riverDataLabel[static_cast<size_t>(k)]->text().toStdString()});
    const std::string unit = frame::Trim(UnitLabel[2]->text().toStdString());
    // On a resumed error the file is handed on as far as it was written.
    const bool written = frame::GuardedStep([&] {
      if (model != SedimentModel::None) WriteSedimentPlotData(*file, model, rows, unit, State().PlotGraphType);
    });
    if (written && frame::GuardedStep([&] { file->Commit(); })) {
      frame::GuardedStep([&] {
        if (viewer == "Charvo") frame::ShowGraphFile(path);
        else frame::OpenInTextEditor(path);
      });
    }
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void sedimentForm::StripMonteCarloMarkers() {
  for (int k = 0; k < kRows; ++k)
    if (Visible(k)) SetText(k, frame::MonteCarloBaseValue(Text(k)));
}

void sedimentForm::MenuMCClick(int index) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  if (index == 10) {
    const std::string before = frame::LCase(frame::Trim(MonteCarloElastic->text().toStdString()));
    frame::GuardedStep([&] {
      if (!dataisOk()) return;
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      StripMonteCarloMarkers();
      holdDataSet();
      const std::string key = State().CurrentSedimentModel;
      copyMCtoSediment(key, false);
      const frame::MonteCarloWindowSetup setup = SedimentMonteCarloSetup(Current(), *this);
      set.MonteCarloModeText = before;
      frame::SetMousePointer(frame::MousePointer::Default);
      frame::ShowMonteCarloWindow(setup, this);
      ApplyMonteCarloStatistics(*this, kRows - 1);
      copyMCtoSediment(key, true);
    });
    ShowMonteCarloMode();
    if (State().CurrentModelState == 1) MarkInputsChanged();
    // A change between regular and Monte Carlo mode is an input change.
    if (frame::LCase(frame::Trim(MonteCarloElastic->text().toStdString())) != before) MarkInputsChanged();
    frame::SetMousePointer(frame::MousePointer::Default);
    return;
  }
  if (index != 20 && index != 30) return;
  frame::GuardedStep([&] {
    holdDataSet();
    if (!ResultsFitRanges()) {
      platform::MsgBox(std::string("Output Data are not correct! ") + frame::CR + frame::CR +
                           "  Please select calculate before choosing this option.",
                       platform::vbCritical, "Error Information");
      return;
    }
    if (index == 20 && State().PlotGraphType == 0) {
      platform::MsgBox(std::string("No Graphics Output Data! ") + frame::CR + frame::CR +
                           "  In this application the concentration is calculated at a point.",
                       platform::vbCritical, "No Display");
      return;
    }
    WriteSedimentPlotFile(State().CurrentSedimentModel, index == 20 ? "Charvo" : "Numbers");
  });
}

// ---------------------------------------------------------------------------------------------
// File menu and report

void sedimentForm::MenuFileClick(int index) {
  const std::string family = kSedimentFamily;
  std::string& model = State().CurrentSedimentModel;
  const bool ok = frame::GuardedStep([&] {
    switch (index) {
      case 10: {
        const std::string start = GetSedimentFileName(model);
        CMDialog1.Tag = start;
        std::string familyKey = family;
        if (!OpenDataFile(CMDialog1, familyKey, model)) {
          SetHelpContextID(model);
          break;
        }
        const std::string path = CMDialog1.Tag == kFileError ? start : CMDialog1.Tag;
        State().LoadingData = true;
        MarkDataSaved();
        const SedimentModel read = SedimentModelOf(model);
        if (read != SedimentModel::None) {
          Sediment(read).DataFilePath = path;
          Sediment(read).ResultStale = false;
        }
        SelectModelMenu();
        ShowMonteCarloMode();
        setResultVSElastic(model);
        SetHelpContextID(model);
        break;
      }
      case 30:
      case 40: {
        StoreGridValues(model);
        holdDataSet();
        CMDialog1.Tag = GetSedimentFileName(model);
        if (!SaveDataFile(CMDialog1, family, model, index == 30 ? "Save" : "Save As")) {
          platform::MsgBox("File Not Saved.", platform::vbExclamation, kMainTitle);
          break;
        }
        if (Current() != SedimentModel::None) {
          Sediment(Current()).DataFilePath = CMDialog1.Tag;
          Sediment(Current()).ResultStale = false;
          setWindowTitle(QString::fromStdString(WindowCaption(Current())));
        }
        MarkDataSaved();
        break;
      }
      case 45:
        StoreGridValues(model);
        // A save from the question writes the shown model's own file, not the last one used.
        CMDialog1.Tag = GetSedimentFileName(model);
        if (CloseModel(CMDialog1, family, model)) {
          ClearFormInputs();
          setWindowTitle(QString::fromStdString("Sediment (" + model + ")"));
        }
        MarkDataSaved();
        break;
      case 50:
        StoreGridValues(model);
        printRoutine();
        break;
      case 60: platform::Dialogs().PrinterSetup(); break;
      case 70:
        holdDataSet();
        StoreGridValues(model);
        CMDialog1.Tag = GetSedimentFileName(model);
        if (QuerySaveChanges(CMDialog1, family, model)) {
          MarkDataSaved();
          exiting_ = true;
          accept();
        }
        break;
      default: break;
    }
  });
  if (!ok) CMDialog1.Tag = kFileError;
  frame::SetMousePointer(frame::MousePointer::Default);
}

void sedimentForm::printRoutine() {
  SedimentReportInput input;
  for (int k = 0; k < kRows; ++k)
    if (Visible(k)) input.rows.push_back({Caption(k), Text(k), riverDataLabel[static_cast<size_t>(k)]->text().toStdString()});
  input.gridVisible = !TG->isHidden();
  for (int c = 0; c < 3; ++c) input.gridCaptions[static_cast<size_t>(c)] = TG->Column(c).caption;
  input.concentration = ConcLabel->text().toStdString();
  PrintSedimentReport(platform::CurrentPrinter(), State().CurrentSedimentModel, input);
}

}  // namespace surface::ui
