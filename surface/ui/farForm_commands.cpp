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
#include "surface/core/modelrun.h"
#include "surface/core/ranges.h"
#include "surface/ui/farForm.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input checks

bool farForm::isNegativeInput(int k, const std::string& message) {
  if (frame::Val(Text(k)) >= 0) return false;
  riverDataTextBox[static_cast<size_t>(k)]->setFocus();
  platform::MsgBox(message, platform::vbOKOnly + platform::vbCritical, "Input Data Error");
  return true;
}

bool farForm::isZeroInput(int k, const std::string& message) {
  if (frame::Val(Text(k)) != 0) return false;
  riverDataTextBox[static_cast<size_t>(k)]->setFocus();
  platform::MsgBox(message, platform::vbOKOnly + platform::vbCritical, "Input Data Error");
  return true;
}

// One value check: true when row k passes.
bool farForm::CheckValue(int k, const std::string& suffix, bool zero, bool negative, bool zeroFirst) {
  if (isMonteCarloInput(k)) return true;
  const std::string message = "The value of '" + frame::Trim(Caption(k)) + suffix;
  if (zero && negative) {
    if (zeroFirst) return !isZeroInput(k, message) && !isNegativeInput(k, message);
    return !isNegativeInput(k, message) && !isZeroInput(k, message);
  }
  if (zero) return !isZeroInput(k, message);
  return !isNegativeInput(k, message);
}

bool farForm::TributaryMessage(const std::string& first, const std::string& second, platform::DataGrid* grid) {
  platform::MsgBox(first + frame::CR + frame::CR + second, platform::vbInformation, "Error Imformation");
  grid->setFocus();
  rebuildBoxGrids();
  return false;
}

bool farForm::dataisOK() {
  const FarModel model = Current();
  const int first = model == FarModel::Box ? 10 : 0, last = model == FarModel::Box ? 16 : 9;
  for (int k = first; k <= last; ++k) {
    if (!Visible(k) || !frame::Trim(Text(k)).empty()) continue;
    platform::MsgBox("No input value has been given for " + frame::Trim(Caption(k)) + "." + frame::CR + frame::CR +
                         "Please give an appropriate input value.",
                     platform::vbExclamation, "No Input Data");
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
    return false;
  }
  if (!NoCommaInRows(*this, first, last, [this](int k) { riverDataTextBox[static_cast<size_t>(k)]->setFocus(); }))
    return false;
  if (!rangesAreOK()) return false;
  const std::string positive = "' cannot be less than or equal to zero.";
  const std::string notNegative = "' cannot be less than zero.";
  const std::string notZero = "' cannot be zero.";
  auto pos = [&](int k) { return CheckValue(k, positive, true, true); };
  auto nonNeg = [&](int k) { return CheckValue(k, notNegative, false, true); };
  auto nonZero = [&](int k) { return CheckValue(k, notZero, true, false); };
  auto nonNegPositiveWording = [&](int k) { return CheckValue(k, positive, false, true); };
  auto failInput = [&](const std::string& text, int focus) {
    platform::MsgBox(text + frame::CR + frame::CR + "Please give an appropriate input value.", platform::vbExclamation,
                     "Input Data Error");
    riverDataTextBox[static_cast<size_t>(focus)]->setFocus();
    return false;
  };
  switch (model) {
    case FarModel::Transverse: {
      const bool significant = SourceDimensions[2]->isChecked();
      if (!nonNeg(0) || !nonNeg(3) || !pos(5) || !pos(4)) return false;
      if (significant && (!pos(8) || !pos(9))) return false;
      // y = 0 is the plume axis (point source) or the near bank (significant source).
      if (!nonNeg(7)) return false;
      if (significant) {
        const Range y = ParseRangeText(Text(7));
        if (!(frame::Val(Text(9)) > y.maximum))
          return failInput("The maximum value of Lateral Distance (y) must be less than Lateral Distance (y2) " +
                               frame::Trim(Text(9)) + "!",
                           7);
        if (!isMonteCarloInput(8) && !isMonteCarloInput(9) && frame::Val(Text(9)) > frame::Val(Text(8)))
          return failInput("The value of '" + frame::Trim(Caption(9)) + "' " + frame::Trim(Text(9)) +
                               " cannot be larger than the value of '" + frame::Trim(Caption(8)) + "' " +
                               frame::Trim(Text(8)) + ".",
                           9);
      }
      return true;
    }
    case FarModel::Longitudinal:
      if (!nonNegPositiveWording(0)) return false;
      if (Solution[1]->isChecked() ? !CheckValue(1, positive, true, true, false) : !nonNegPositiveWording(1)) return false;
      if (!nonNegPositiveWording(2) || !pos(3) || !pos(4) || !pos(5)) return false;
      if (!Solution[2]->isChecked() && !pos(6)) return false;
      if ((Solution[0]->isChecked() || Solution[1]->isChecked()) && !pos(7)) return false;
      return true;
    case FarModel::Estuary: {
      if (!nonNeg(2) || !nonZero(3) || !pos(4) || !nonZero(6)) return false;
      const Range x = ParseRangeText(Text(5));
      if (!(frame::Val(Text(7)) <= x.minimum))
        return failInput(std::string("The minimum value of X coordinate must be large than or equal to") +
                             " Upstream Distance(L) value " + frame::Trim(Text(7)) + "!",
                         5);
      return true;
    }
    case FarModel::SmallLakes: return pos(4) && nonNeg(2);
    case FarModel::Box: {
      if (Visible(10) && !nonNeg(10)) return false;
      if (!pos(12) || !pos(14) || !pos(15) || !pos(16)) return false;
      for (int k = 14; k <= 16; ++k) {
        if (isMonteCarloInput(k) || frame::Val(Text(k)) < 32767.5) continue;
        platform::MsgBox(frame::Trim(Caption(k)) + " cannot be larger than 32767.", platform::vbCritical, "Overflow");
        riverDataTextBox[static_cast<size_t>(k)]->setFocus();
        return false;
      }
      readBoxGrids();
      const BoxModelArraySet& a = BoxModelArrays();
      auto count = [&](int k) {
        const std::string text = frame::Trim(Text(k));
        if (!frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
        return static_cast<int>(Count16(frame::Val(text)));
      };
      const int nIn = count(14), nOut = count(15);
      if (nIn >= static_cast<int>(a.InflowRates.size()) || nIn >= static_cast<int>(a.InflowConcentrations.size()) ||
          nOut >= static_cast<int>(a.OutflowRates.size()))
        throw frame::RuntimeError(frame::ErrSubscript);
      double totalIn = 0, totalOut = 0;
      for (int i = 1; i <= nIn; ++i) {
        const size_t e = static_cast<size_t>(i);
        if (a.InflowRates[e] < 0)
          return TributaryMessage("The inflow rate of the tributary cannot be negative. ",
                                  "Please input the inflow with proper value.", inflowTG);
        if (a.InflowConcentrations[e] < 0)
          return TributaryMessage("The concentration in inflow  of the tributary cannot be negative. ",
                                  "Please input the concentration with proper value.", inflowTG);
        totalIn += a.InflowRates[e];
      }
      for (int i = 1; i <= nOut; ++i) {
        if (a.OutflowRates[static_cast<size_t>(i)] < 0)
          return TributaryMessage("The outflow rate of the tributary cannot be negative. ",
                                  "Please input the outflow with proper value.", OutflowTG);
        totalOut += a.OutflowRates[static_cast<size_t>(i)];
      }
      const double m = totalIn >= totalOut ? totalIn : totalOut;
      if (!(std::fabs(m) <= 1e-10 || std::fabs((totalIn - totalOut) / m) <= 0.001))
        return TributaryMessage("The total inflow rate and the total outflow rate are not balanced. ",
                                "Please check the inflow and outflow values inputed.", inflowTG);
      return true;
    }
    case FarModel::Oceans: return nonZero(3) && pos(4) && pos(1) && pos(6);
    case FarModel::None: break;
  }
  platform::MsgBox("There is an error due to " + State().CurrentFarFieldModel + ".(Inside dataisOK)",
                   platform::vbOKOnly, kMainTitle);
  return true;
}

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

void farForm::SetRunning(bool running) {
  if (running) runStatus_.Begin();
  else runStatus_.End();
  for (QMenu* menu : {mnuFile, mnuWB, mnuMC}) menu->setEnabled(!running);
  menuCalculate->setEnabled(!running);
  MonteCarloElastic->setEnabled(!running);
  if (running) mnuResults->setEnabled(false);
}

bool farForm::rangesAreOK() {
  std::vector<int> rows;
  switch (Current()) {
    case FarModel::Transverse: rows = {5, 7}; break;
    case FarModel::Longitudinal: rows = Solution[1]->isChecked() ? std::vector<int>{5} : std::vector<int>{5, 1}; break;
    case FarModel::Estuary:
    case FarModel::SmallLakes: rows = {5}; break;
    case FarModel::Box: rows = {11}; break;
    case FarModel::Oceans: rows = {6, 7}; break;
    case FarModel::None: break;
  }
  std::vector<int> shown;
  for (int k : rows) {
    if (!Visible(k)) continue;
    if (const auto message = RangeMessage(Text(k), Caption(k), ZeroInterval::OnePoint)) {
      riverDataTextBox[static_cast<size_t>(k)]->setFocus();
      ShowRangeMessage(*message);
      return false;
    }
    shown.push_back(k);
  }
  if (shown.size() == 2) {
    if (const auto message = GridMessage(Text(shown[0]), Caption(shown[0]), Text(shown[1]), Caption(shown[1]))) {
      riverDataTextBox[static_cast<size_t>(shown[1])]->setFocus();
      ShowRangeMessage(*message);
      return false;
    }
  }
  return true;
}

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

void farForm::MenuCalculateClick() {
  // The checks parse the inputs: an error there is reported here, and nothing is computed.
  bool ok = false;
  if (!RunCalculation([&] { ok = dataisOK(); }, [] {})) ok = false;
  if (!ok) {
    setResultVSElastic(State().CurrentFarFieldModel);
    setResultsMenu();
    frame::SetMousePointer(frame::MousePointer::Default);
    return;
  }
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  holdDataSet();
  const bool monte = hasMonteCarloInput();
  SetRunning(true);
  const FarModel model = Current();
  if (model == FarModel::None) {
    platform::MsgBox("There is an error in selection in calculateB_Click", platform::vbOKOnly, kMainTitle);
    SetRunning(false);
    setResultsMenu();
    return;
  }
  bool completed = false;
  if (!RunCalculation([&] { completed = CalculateFarField(model, monte, ProgressOrStop(this)); },
                      [this] { SetRunning(false); }))
    return;
  if (completed) {
    ConcLabel->setText(QString::fromStdString(frame::FormatByMagnitude(FarField(model).ResultKind)));
    markCalculated();
    setResultsMenu();
    setResultVSElastic(State().CurrentFarFieldModel);
  }
  setResultsMenu();
}

void farForm::StopClick() { frame::AskStopCalculation(); }

// ---------------------------------------------------------------------------------------------
// Results

void farForm::MenuResultsClick(int index) {
  if (!CalculatedSinceChange("Far-Field Mixing Model")) return;
  if (index == 10) MenuMCClick(20);
  else if (index == 20) MenuMCClick(30);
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

void farForm::writePlot(frame::TextFileWriter& file, FarModel model) {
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

void farForm::showResultsFile(const std::string& key, const std::string& mode) {
  ShowPlotFile(
      [&](frame::TextFileWriter& file) {
        const FarModel model = FarModelOf(key);
        if (model != FarModel::None) writePlot(file, model);
      },
      mode);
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

void farForm::MenuMCClick(int index) {
  if (index == 10) {
    // The count rows 14 to 16 take no statistics.
    MonteCarloRoad road = GenerateRoad(this, this, 13);
    road.check = [this] { return dataisOK(); };
    road.stripMarkers = [this] {
      const bool box = Current() == FarModel::Box;
      for (int k = box ? 10 : 0; k <= (box ? 13 : 9); ++k)
        if (k != 11 && Visible(k) && frame::Contains(Text(k), "M")) SetText(k, frame::MonteCarloBaseValue(Text(k)));
    };
    road.hold = [this] { holdDataSet(); };
    road.setup = [this] {
      frame::MonteCarloWindowSetup setup;
      initMCForm(setup);
      return setup;
    };
    road.storeBack = [] { copyMCtoFarField(State().CurrentFarFieldModel, true); };
    road.showMode = [this] { showMonteCarloMode(); };
    road.markChanged = [this] { markChanged(); };
    GenerateMonteCarlo(road);
    return;
  }
  if (index != 20 && index != 30) return;
  holdDataSet();
  if (!OutputCanBeShown(outputDataIsOK(), index)) return;
  if (!plotDivisorIsOK()) return;
  showResultsFile(State().CurrentFarFieldModel, index == 20 ? "Charvo" : "Numbers");
}

// ---------------------------------------------------------------------------------------------
// File menu and report

void farForm::MenuFileClick(int index) {
  FileCommandRoad road = FileRoad(this, kFarFieldFamily, State().CurrentFarFieldModel, GetFarFieldFileName);
  road.hold = [this] { holdDataSet(); };
  road.checkSave = [this] {
    const bool box = Current() == FarModel::Box;
    return NoCommaInRows(*this, box ? 10 : 0, box ? 16 : 9,
                         [this](int k) { riverDataTextBox[static_cast<size_t>(k)]->setFocus(); });
  };
  road.remember = [](const std::string& path) {
    const FarModel model = FarModelOf(State().CurrentFarFieldModel);
    if (model == FarModel::None) return;
    FarField(model).DataFilePath = path;
  };
  road.markSaved = [this] { markUnchanged(); };
  road.afterOpen = [this](bool opened) {
    if (!opened) return;
    const std::string& model = State().CurrentFarFieldModel;
    SetHelpContextID(model);
    selectModelMenu();
    markUnchanged();
    showMonteCarloMode();
    setResultVSElastic(model);
  };
  road.afterSave = [this](bool, const std::string& path) {
    const std::string name = frame::FileNameOfPath(path);
    setWindowTitle(QString::fromStdString(name.empty() ? "Far-Field Mixing" : "Far-Field Mixing (" + name + ")"));
  };
  road.afterClose = [this](bool closed) {
    if (!closed) return;
    for (QLineEdit* box : riverDataTextBox) box->clear();
    ConcLabel->clear();
    ResultTextBox[0]->clear();
    ResultTextBox[1]->clear();
    setWindowTitle(QStringLiteral("Far-Field Mixing"));
    markUnchanged();
  };
  road.print = [this] { printRoutine(); };
  RunFileCommand(index, road);
}

void farForm::printRoutine() {
  platform::Printer& printer = platform::CurrentPrinter();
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
    readBoxGrids();
    const BoxModelArraySet& a = BoxModelArrays();
    auto count = [&](int k) { return static_cast<int>(Count16(frame::Val(Text(k)))); };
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
  printer.EndDoc();
}

}  // namespace surface::ui
