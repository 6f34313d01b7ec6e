// farForm: input checks, Calculate!, result views and plot files, Monte Carlo, File menu and the
// printed report.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "frame/viewers.h"
#include "platform/datagrid.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "surface/core/farfield_plot.h"
#include "surface/core/input_checks.h"
#include "surface/core/modelrun.h"
#include "surface/core/ranges.h"
#include "surface/ui/farForm.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input checks

std::optional<frame::InputRefusal> farForm::Validate() {
  FarFieldChoice choice;
  choice.significantSource = SourceDimensions[2]->isChecked();
  for (int i = 0; i < 4; ++i)
    if (Solution[static_cast<size_t>(i)]->isChecked()) choice.release = i;
  std::optional<frame::InputRefusal> refusal = CheckFarFieldInputs(*this, Current(), choice);
  if (refusal || Current() != FarModel::Box) return refusal;
  // The lists are read once their counts passed.
  readBoxGrids();
  return CheckBoxModelLists(*this, BoxModelArrays());
}

void farForm::FocusInput(int focus) {
  if (focus == kInflowList || focus == kOutflowList) {
    (focus == kInflowList ? inflowTG : OutflowTG)->setFocus();
    rebuildBoxGrids();
    return;
  }
  FocusRow(focus);
}

bool farForm::dataisOK() { return InputsAccepted(); }

bool farForm::outputDataIsOK() {
  const FarModel model = Current();
  if (model == FarModel::None) {
    platform::MsgBox("There is an error due to " + State().CurrentFarFieldModel + ".(Inside holdDataSet)",
                     platform::vbOKOnly, kMainTitle);
    return false;
  }
  int type = 0;
  const bool fits = FarFieldOutputFits(model, MonteCarloElastic->text() == QStringLiteral("Monte Carlo"), type);
  State().PlotGraphType = type;
  return fits;
}

// ---------------------------------------------------------------------------------------------
// Calculate!

bool farForm::plotDivisorIsOK() {
  const FarModel model = Current();
  if (FarField(model).ResultKind == "Monte Carlo" || (model == FarModel::Longitudinal && Solution[0]->isChecked()))
    return true;
  const int row = model == FarModel::Box ? 10 : 0;
  if (frame::Val(Text(row)) != 0) return true;
  platform::MsgBox("The concentrations are plotted relative to '" + frame::Trim(Caption(row)) +
                       "', which is zero." + frame::CR + frame::CR +
                       "Please give a value other than zero and select Calculate again.",
                   platform::vbExclamation, "Input Data Error");
  riverDataTextBox[static_cast<size_t>(row)]->setFocus();
  return false;
}

void farForm::Setup() {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  holdDataSet();
  monteCarloRun_ = hasMonteCarloInput();
}

bool farForm::Run(const std::function<bool(int, int)>& progress) {
  const FarModel model = Current();
  if (model == FarModel::None) {
    platform::MsgBox("There is an error in selection in calculateB_Click", platform::vbOKOnly, kMainTitle);
    return false;
  }
  return RunNamingDomainErrors([&] { return CalculateFarField(model, monteCarloRun_, progress); });
}

void farForm::ShowResults() {
  ConcLabel->setText(QString::fromStdString(frame::FormatByMagnitude(FarField(Current()).ResultKind)));
  setResultVSElastic(State().CurrentFarFieldModel);
}

void farForm::CalculationEnded(frame::RunEnd end) {
  KeepUnfinishedRunStale(end, [this] { ConcLabel->setText(QStringLiteral("  ")); });
  if (end == frame::RunEnd::Refused) setResultVSElastic(State().CurrentFarFieldModel);
  setResultsMenu();
  frame::SetMousePointer(frame::MousePointer::Default);
}

std::optional<SurfaceWindow::ModelResult> farForm::CurrentResult() const {
  const FarModel model = Current();
  if (model == FarModel::None) return std::nullopt;
  return ModelResult{FarField(model).ResultStale, FarField(model).ResultKind};
}

// ---------------------------------------------------------------------------------------------
// Results

void farForm::MenuResultsClick(int index) {
  ResultsCommand(index, "Far-Field Mixing Model", [this](int item) { MenuMCClick(item); });
}

std::string farForm::OptionCaption() const {
  switch (Current()) {
    case FarModel::Longitudinal:
      for (QRadioButton* b : Solution)
        if (b->isChecked()) return frame::Trim(b->text().toStdString());
      return {};
    case FarModel::Transverse:
      for (int i = 1; i <= 2; ++i)
        if (SourceDimensions[static_cast<size_t>(i)]->isChecked())
          return frame::Trim(SourceDimensions[static_cast<size_t>(i)]->text().toStdString());
      return {};
    case FarModel::Box:
      for (int i = 0; i < 4; ++i)
        if (boxSolution[static_cast<size_t>(i)]->isChecked())
          return std::string(i < 2 ? "Steady State " : "Transient State ") +
                 frame::Trim(boxSolution[static_cast<size_t>(i)]->text().toStdString());
      return {};
    default: return {};
  }
}

void farForm::WritePlot(frame::TextFileWriter& file, const std::string&) {
  const FarModel model = Current();
  if (model == FarModel::None) return;
  FarFieldPlotView view;
  view.graphType = State().PlotGraphType;
  view.initialConcentration = frame::Val(Text(model == FarModel::Box ? 10 : 0));
  view.optionCaption = OptionCaption();
  view.instantaneous = Solution[0]->isChecked();
  view.steady = Solution[1]->isChecked();
  view.concentrationUnit = UnitLabel[2]->text().toStdString();
  view.resultPoint = ResultTextBox[0]->text().toStdString();
  const bool box = model == FarModel::Box;
  for (int k = box ? 10 : 0; k <= (box ? 16 : 9); ++k)
    if (Visible(k)) view.rows.push_back({Caption(k), Text(k), riverDataLabel[static_cast<size_t>(k)]->text().toStdString()});
  WriteFarFieldPlot(file, model, view);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void farForm::initMCForm(frame::MonteCarloWindowSetup& setup) {
  const std::string key = State().CurrentFarFieldModel;
  copyMCtoFarField(key, false);
  setup.Caption = "Monte Carlo Simulation (Far Field Mixing)";
  setup.Header = key;
  setup.Variables.clear();
  setup.Means.clear();
  const FarModel model = FarModelOf(key);
  std::vector<int> rows;
  std::string ending = ")";
  switch (model) {
    case FarModel::Transverse:
      rows = {2, 0, 1, 3, 4, 6};
      if (SourceDimensions[2]->isChecked()) rows.push_back(8), ending = ", Significant S.D.)";
      else ending = ",Insignificant S.D.)";
      break;
    case FarModel::Longitudinal:
      if (Solution[1]->isChecked()) rows = {2, 4, 3, 0, 1, 6, 7}, ending = ",S.S. Release)";
      else if (Solution[0]->isChecked()) rows = {2, 4, 3, 0, 6, 7}, ending = ",Instant Release)";
      else if (Solution[2]->isChecked()) rows = {2, 4, 3, 0}, ending = ",Continuous Source of Infinite Duration )";
      else rows = {2, 4, 3, 0, 6}, ending = ",Continuous Source of finite Duration )";
      break;
    case FarModel::Estuary: rows = {2, 0, 1, 3, 4, 6, 7}; break;
    case FarModel::SmallLakes: rows = {2, 0, 1, 3, 4}; break;
    case FarModel::Box:
      if (Visible(10)) rows = {10, 12, 13};
      else rows = {12, 13};
      break;
    case FarModel::Oceans: rows = {2, 1, 0, 3, 4, 5}; break;
    case FarModel::None:
      platform::MsgBox("There is an error due to " + key + ".(Inside initMCForm)", platform::vbOKOnly, kMainTitle);
      break;
  }
  for (int k : rows) {
    setup.Variables.push_back(frame::Trim(Caption(k)));
    setup.Means.push_back(frame::FormatByMagnitude(Text(k)));
  }
  if (model != FarModel::None) setup.Caption = "Monte Carlo Simulation (" + key + ending;
  MatchWorkingSet(setup.Variables);
}

std::optional<frame::MonteCarloWindowSetup> farForm::MonteCarloSetup() {
  if (!dataisOK()) return std::nullopt;
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  const bool box = Current() == FarModel::Box;
  for (int k = box ? 10 : 0; k <= (box ? 13 : 9); ++k)
    if (k != 11 && Visible(k) && frame::Contains(Text(k), "M")) SetText(k, frame::MonteCarloBaseValue(Text(k)));
  holdDataSet();
  frame::MonteCarloWindowSetup setup;
  initMCForm(setup);
  return setup;
}

void farForm::PutBackStatistics() {
  ApplyMonteCarloStatistics(*this, kGenerateRowsLast);
  copyMCtoFarField(State().CurrentFarFieldModel, true);
}

void farForm::MenuMCClick(int index) {
  if (index == kMonteCarloGenerate) {
    GenerateMonteCarlo();
    return;
  }
  if (index != kMonteCarloGraph && index != kMonteCarloView) return;
  holdDataSet();
  if (!OutputCanBeShown(outputDataIsOK(), index)) return;
  if (!plotDivisorIsOK()) return;
  ShowPlot(index == kMonteCarloGraph ? "Charvo" : "Numbers");
}

// ---------------------------------------------------------------------------------------------
// File menu and report

void farForm::MenuFileClick(int index) {
  FileCommandRoad road = FileRoad(kFarFieldFamily, State().CurrentFarFieldModel, GetFarFieldFileName);
  road.hold = [this] { holdDataSet(); };
  road.checkSave = [this] {
    const bool box = Current() == FarModel::Box;
    return SaveRowsHaveNoComma(*this, box ? 10 : 0, box ? 16 : 9);
  };
  road.remember = [](const std::string& path) {
    const FarModel model = FarModelOf(State().CurrentFarFieldModel);
    if (model == FarModel::None) return;
    FarField(model).DataFilePath = path;
  };
  road.markSaved = [this] { markUnchanged(); };
  road.afterSave = [this](bool, const std::string&) { ShowTitle(); };
  road.afterClose = [this](bool closed) {
    if (!closed) return;
    for (QLineEdit* box : riverDataTextBox) box->clear();
    ConcLabel->clear();
    ResultTextBox[0]->clear();
    ResultTextBox[1]->clear();
    ShowTitle();
    markUnchanged();
  };
  road.print = [this] { Print(); };
  FileCommand(index, road);
}

// The box model's tributary and source lists and its result, in the printed report.
void farForm::PrintBoxModelLists(platform::Printer& printer) {
  readBoxGrids();
  const BoxModelArraySet& a = BoxModelArrays();
  auto count = [&](int k) { return RowCount(Text(k)).value_or(0); };
  auto value = [](const std::vector<double>& v, int i) {
    return i < static_cast<int>(v.size()) ? frame::FormatByMagnitude(v[static_cast<size_t>(i)]) : std::string("0");
  };
  const std::string flow = std::string("Flow Rate (m") + kCubed + "/day)";
  printer.Print();
  printer.SetFontBold(true);
  printer.Tab(7);
  printer.Print("Inflow from tributaries");
  printer.SetFontBold(false);
  printer.Tab(7);
  printer.Print("Tributary", false);
  printer.Tab(20);
  printer.Print(flow, false);
  printer.Tab(40);
  printer.Print("Concentration (mg/l)");
  for (int i = 1; i <= count(14); ++i) {
    printer.Tab(11);
    printer.Print(frame::PrintForm(i), false);
    printer.Tab(28);
    printer.Print(value(a.InflowRates, i), false);
    printer.Tab(50);
    printer.Print(value(a.InflowConcentrations, i));
  }
  printer.Print();
  printer.SetFontBold(true);
  printer.Tab(7);
  printer.Print("Outflow from tributaries");
  printer.SetFontBold(false);
  printer.Tab(7);
  printer.Print("Tributary", false);
  printer.Tab(20);
  printer.Print(flow);
  for (int i = 1; i <= count(15); ++i) {
    printer.Tab(11);
    printer.Print(frame::PrintForm(i), false);
    printer.Tab(28);
    printer.Print(value(a.OutflowRates, i));
  }
  printer.Print();
  printer.SetFontBold(true);
  printer.Tab(7);
  printer.Print("External Loading/Loss");
  printer.SetFontBold(false);
  printer.Tab(7);
  printer.Print("Source", false);
  printer.Tab(20);
  printer.Print("Mass (g/day)");
  for (int i = 1; i <= count(16); ++i) {
    printer.Tab(11);
    printer.Print(frame::PrintForm(i), false);
    printer.Tab(24);
    printer.Print(value(a.ExternalLoads, i));
  }
  printer.Print();
  printer.Print();
  printer.Tab(7);
  printer.Print("Time : ", false);
  printer.SetFontBold(true);
  printer.Print(ResultTextBox[0]->text().toStdString() + " " + UnitLabel[0]->text().toStdString());
  printer.SetFontBold(false);
  printer.Tab(7);
  printer.Print("Concentration : ", false);
  printer.SetFontBold(true);
  printer.Print(ConcLabel->text().toStdString() + " " + UnitLabel[2]->text().toStdString());
  printer.SetFontBold(false);
}

void farForm::PrintReport(platform::Printer& printer) {
  const FarModel model = Current();
  std::string title;
  switch (model) {
    case FarModel::Transverse: title = "Far-Field Mixing (Rivers, Transverse Mixing)"; break;
    case FarModel::Longitudinal: title = "Far-Field Mixing (Rivers, Longitudinal Advection)"; break;
    case FarModel::Estuary: title = "Far-Field Mixing (Estuaries)"; break;
    case FarModel::SmallLakes: title = "Far-Field Mixing (Small Impoundment)"; break;
    case FarModel::Box: title = "Far-Field Mixing (Small Lakes and Reservoirs - Box Model)"; break;
    case FarModel::Oceans: title = "Far-Field Mixing (Oceans and Great Lakes)"; break;
    case FarModel::None:
      platform::MsgBox("There is an error due to " + State().CurrentFarFieldModel + ".(Inside printRoutine)",
                       platform::vbOKOnly, kMainTitle);
      break;
  }
  PrintReportHead(printer, title, std::nullopt, GetFarFieldFileName(State().CurrentFarFieldModel));
  if (model == FarModel::Transverse || model == FarModel::Longitudinal) {
    printer.SetFontItalic(true);
    printer.Tab(6);
    printer.Print(OptionCaption() + (model == FarModel::Transverse ? "." : " of Contaminant."));
    printer.SetFontItalic(false);
    printer.Print();
  }
  const int first = model == FarModel::Box ? 10 : 0, last = model == FarModel::Box ? 16 : 9;
  for (int k = first; k <= last; ++k)
    if (Visible(k)) PrintReportRow(printer, Caption(k), Text(k), riverDataLabel[static_cast<size_t>(k)]->text().toStdString());
  if (model != FarModel::Box) {
    printer.Print();
    printer.Print();
    printer.Tab(7);
    printer.Print("Concentration : ", false);
    printer.SetFontBold(true);
    printer.Print(ConcLabel->text().toStdString());
    printer.SetFontBold(false);
  } else {
    PrintBoxModelLists(printer);
  }
  printer.EndDoc();
}

}  // namespace surface::ui
