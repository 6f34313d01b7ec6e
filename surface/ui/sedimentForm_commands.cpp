// sedimentForm: the input check, Calculate!, the Results and Monte Carlo menus, the File menu and
// the printed report.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <optional>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "frame/viewers.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "surface/core/ranges.h"
#include "surface/core/sediment_inputs.h"
#include "surface/core/sediment_plot.h"
#include "surface/ui/sedimentForm.h"
#include "surface/ui/modelwindow.h"
#include "surface/ui/sediment_report.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input check

bool sedimentForm::dataisOk() {
  const std::optional<SedimentInputProblem> problem =
      CheckSedimentInputs(Current(), *this, SedimentArrays());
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
    runStatus_.Begin();
    for (QMenu* menu : {mnuFile, mnuWB, mnuResults, mnuMC}) menu->setEnabled(false);
    menuCalculate->setEnabled(false);
    return;
  }
  runStatus_.End();
  frame::App().StopRequested = true;
  for (QMenu* menu : {mnuFile, mnuWB, mnuMC}) menu->setEnabled(true);
  menuCalculate->setEnabled(true);
}

void sedimentForm::MenuCalculateClick() {
  const std::string key = State().CurrentSedimentModel;
  // A refused, failed or stopped run never counts as calculated.
  bool checked = false, completed = false;
  const bool ran = RunCalculation(
      [&] {
        TG->Update();
        StoreGridValues(key);
        checked = dataisOk();
        if (!checked) return;
        frame::SetMousePointer(frame::MousePointer::Hourglass);
        holdDataSet();
        const bool monte = AnyMonteCarloInput(*this, kRows - 1);
        SetRunning(true);
        const SedimentModel model = Current();
        if (model == SedimentModel::None) {
          platform::MsgBox("There is an error due to " + key + " .(Inside calculate)", platform::vbOKOnly, kMainTitle);
          return;
        }
        completed = CalculateSediment(model, monte, ProgressOrStop(this));
      },
      [this] { SetRunning(false); });
  if (completed) {
    ConcLabel->setText(QString::fromStdString(frame::FormatByMagnitude(Sediment(Current()).ResultKind)));
    setResultVSElastic(State().CurrentSedimentModel);
    MarkCalculated();
  } else if (State().CurrentModelState == 1 && Current() != SedimentModel::None) {
    // The inputs changed since the results: they stay "not updated".
    Sediment(Current()).ResultStale = true;
    ConcLabel->setText(QStringLiteral("  "));
  }
  if (ran) UpdateResultsMenu();
}

void sedimentForm::StopClick() { frame::AskStopCalculation(); }

// ---------------------------------------------------------------------------------------------
// Results

void sedimentForm::MenuResultsClick(int index) {
  if (!CalculatedSinceChange("Sediment Model")) return;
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
  const std::vector<PlotRow> rows = ShownRows(*this, {riverDataLabel.begin(), riverDataLabel.end()});
  const std::string unit = frame::Trim(UnitLabel[2]->text().toStdString());
  ShowPlotFile(
      [&](frame::TextFileWriter& file) {
        if (model != SedimentModel::None) WriteSedimentPlotData(file, model, rows, unit, State().PlotGraphType);
      },
      viewer);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void sedimentForm::StripMonteCarloMarkers() {
  for (int k = 0; k < kRows; ++k)
    if (Visible(k)) SetText(k, frame::MonteCarloBaseValue(Text(k)));
}

void sedimentForm::MenuMCClick(int index) {
  if (index == 10) {
    MonteCarloRoad road = GenerateRoad(this, this, kRows - 1);
    road.check = [this] { return dataisOk(); };
    road.stripMarkers = [this] { StripMonteCarloMarkers(); };
    road.hold = [this] { holdDataSet(); };
    road.setup = [this] {
      copyMCtoSediment(State().CurrentSedimentModel, false);
      return SedimentMonteCarloSetup(Current(), *this);
    };
    road.storeBack = [] { copyMCtoSediment(State().CurrentSedimentModel, true); };
    road.showMode = [this] { ShowMonteCarloMode(); };
    road.markChanged = [this] { MarkInputsChanged(); };
    GenerateMonteCarlo(road);
    return;
  }
  if (index != 20 && index != 30) return;
  frame::GuardedStep([&] {
    holdDataSet();
    if (OutputCanBeShown(ResultsFitRanges(), index))
      WriteSedimentPlotFile(State().CurrentSedimentModel, index == 20 ? "Charvo" : "Numbers");
  });
}

// ---------------------------------------------------------------------------------------------
// File menu and report

void sedimentForm::MenuFileClick(int index) {
  FileCommandRoad road = FileRoad(this, kSedimentFamily, State().CurrentSedimentModel, GetSedimentFileName);
  road.prepare = [this] { StoreGridValues(State().CurrentSedimentModel); };
  road.hold = [this] { holdDataSet(); };
  road.remember = [](const std::string& path) {
    const SedimentModel model = SedimentModelOf(State().CurrentSedimentModel);
    if (model == SedimentModel::None) return;
    Sediment(model).DataFilePath = path;
  };
  road.markSaved = [this] { MarkDataSaved(); };
  road.afterOpen = [this](bool opened) {
    const std::string& model = State().CurrentSedimentModel;
    if (opened) {
      displayed_ = SedimentModel::None;  // the rows show the file's model only after its display
      SelectModelMenu();
      ShowMonteCarloMode();
      setResultVSElastic(model);
    }
    SetHelpContextID(model);
  };
  road.afterSave = [this](bool saved, const std::string&) {
    if (saved && Current() != SedimentModel::None) setWindowTitle(QString::fromStdString(WindowCaption(Current())));
  };
  road.afterClose = [this](bool closed) {
    // Cancel at the save question leaves the state, the Save items and the window as they were.
    if (!closed) return;
    ClearFormInputs();
    setWindowTitle(QString::fromStdString("Sediment (" + State().CurrentSedimentModel + ")"));
    MarkDataSaved();
  };
  road.checkSave = [this] {
    return NoCommaInRows(*this, 0, kRows - 1, [this](int k) { riverDataTextBox[static_cast<size_t>(k)]->setFocus(); });
  };
  road.print = [this] { printRoutine(); };
  RunFileCommand(index, road);
}

void sedimentForm::printRoutine() {
  SedimentReportInput input;
  input.rows = ShownRows(*this, {riverDataLabel.begin(), riverDataLabel.end()});
  input.gridVisible = !TG->isHidden();
  for (int c = 0; c < 3; ++c) input.gridCaptions[static_cast<size_t>(c)] = TG->Column(c).caption;
  input.concentration = ConcLabel->text().toStdString();
  PrintSedimentReport(platform::CurrentPrinter(), State().CurrentSedimentModel, input);
}

}  // namespace surface::ui
