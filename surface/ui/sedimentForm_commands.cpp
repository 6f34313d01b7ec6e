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
#include "surface/core/modelrun.h"
#include "surface/core/ranges.h"
#include "surface/core/sediment_inputs.h"
#include "surface/core/sediment_plot.h"
#include "surface/ui/sedimentForm.h"
#include "surface/ui/modelwindow.h"
#include "surface/ui/sediment_report.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input check

void sedimentForm::HoldData() {
  TG->Update();
  StoreGridValues(State().CurrentSedimentModel);
}

std::optional<frame::InputRefusal> sedimentForm::Validate() {
  return CheckSedimentInputs(Current(), *this, SedimentArrays());
}

void sedimentForm::FocusInput(int focus) { FocusRow(focus); }

bool sedimentForm::dataisOk() { return InputsAccepted(); }

// ---------------------------------------------------------------------------------------------
// Calculate!

void sedimentForm::Setup() {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  holdDataSet();
  monteCarloRun_ = AnyMonteCarloInput(*this, kRows - 1);
}

bool sedimentForm::Run(const std::function<bool(int, int)>& progress) {
  const SedimentModel model = Current();
  if (model == SedimentModel::None) {
    platform::MsgBox("There is an error due to " + State().CurrentSedimentModel + " .(Inside calculate)",
                     platform::vbOKOnly, kMainTitle);
    return false;
  }
  return RunNamingDomainErrors([&] { return CalculateSediment(model, monteCarloRun_, progress); });
}

void sedimentForm::ShowResults() {
  ConcLabel->setText(QString::fromStdString(frame::FormatByMagnitude(Sediment(Current()).ResultKind)));
  setResultVSElastic(State().CurrentSedimentModel);
}

void sedimentForm::CalculationEnded(frame::RunEnd end) {
  frame::App().StopRequested = true;
  KeepUnfinishedRunStale(end, [this] { ConcLabel->setText(QStringLiteral("  ")); });
  UpdateResultsMenu();
}

std::optional<SurfaceWindow::ModelResult> sedimentForm::CurrentResult() const {
  const SedimentModel model = Current();
  if (model == SedimentModel::None) return std::nullopt;
  return ModelResult{Sediment(model).ResultStale, Sediment(model).ResultKind};
}

// ---------------------------------------------------------------------------------------------
// Results

void sedimentForm::MenuResultsClick(int index) {
  ResultsCommand(index, "Sediment Model", [this](int item) { MenuMCClick(item); });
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

void sedimentForm::WritePlot(frame::TextFileWriter& file, const std::string&) {
  const SedimentModel model = Current();
  const std::vector<PlotRow> rows = ShownRows(*this, {riverDataLabel.begin(), riverDataLabel.end()});
  const std::string unit = frame::Trim(UnitLabel[2]->text().toStdString());
  if (model != SedimentModel::None) WriteSedimentPlotData(file, model, rows, unit, State().PlotGraphType);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void sedimentForm::StripMonteCarloMarkers() {
  for (int k = 0; k < kRows; ++k)
    if (Visible(k)) SetText(k, frame::MonteCarloBaseValue(Text(k)));
}

std::optional<frame::MonteCarloWindowSetup> sedimentForm::MonteCarloSetup() {
  if (!dataisOk()) return std::nullopt;
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  StripMonteCarloMarkers();
  holdDataSet();
  copyMCtoSediment(State().CurrentSedimentModel, false);
  return SedimentMonteCarloSetup(Current(), *this);
}

void sedimentForm::PutBackStatistics() {
  ApplyMonteCarloStatistics(*this, kRows - 1);
  copyMCtoSediment(State().CurrentSedimentModel, true);
}

void sedimentForm::MenuMCClick(int index) {
  if (index == kMonteCarloGenerate) {
    GenerateMonteCarlo();
    return;
  }
  if (index != kMonteCarloGraph && index != kMonteCarloView) return;
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    holdDataSet();
    if (OutputCanBeShown(ResultsFitRanges(), index)) ShowPlot(index == kMonteCarloGraph ? "Charvo" : "Numbers");
  });
}

// ---------------------------------------------------------------------------------------------
// File menu and report

void sedimentForm::MenuFileClick(int index) {
  FileCommandRoad road = FileRoad(kSedimentFamily, State().CurrentSedimentModel, GetSedimentFileName);
  road.leave = [this] {
    exiting_ = true;
    Leave();
  };
  road.prepare = [this] { StoreGridValues(State().CurrentSedimentModel); };
  road.hold = [this] { holdDataSet(); };
  road.remember = [](const std::string& path) {
    const SedimentModel model = SedimentModelOf(State().CurrentSedimentModel);
    if (model == SedimentModel::None) return;
    Sediment(model).DataFilePath = path;
  };
  road.afterSave = [this](bool saved, const std::string&) {
    if (saved && Current() != SedimentModel::None) setWindowTitle(QString::fromStdString(WindowCaption(Current())));
  };
  road.afterClose = [this](bool closed) {
    // Cancel at the save question leaves the state, the Save items and the window as they were.
    if (!closed) return;
    ClearFormInputs();
    if (Current() != SedimentModel::None) setWindowTitle(QString::fromStdString(WindowCaption(Current())));
    MarkDataSaved();
  };
  road.checkSave = [this] { return SaveRowsHaveNoComma(*this, 0, kRows - 1); };
  road.print = [this] { Print(); };
  FileCommand(index, road);
}

void sedimentForm::PrintReport(platform::Printer& printer) {
  SedimentReportInput input;
  input.rows = ShownRows(*this, {riverDataLabel.begin(), riverDataLabel.end()});
  input.gridVisible = !TG->isHidden();
  for (int c = 0; c < 3; ++c) input.gridCaptions[static_cast<size_t>(c)] = TG->Column(c).caption;
  input.concentration = ConcLabel->text().toStdString();
  PrintSedimentReport(printer, State().CurrentSedimentModel, input);
}

}  // namespace surface::ui
