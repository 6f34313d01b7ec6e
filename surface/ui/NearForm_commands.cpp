// NearForm: input checks, display and hold of the model data, Calculate!, Monte Carlo, plot files
// and the printed report.
#include <cmath>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "frame/viewers.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "surface/core/nearfield_plot.h"
#include "surface/core/ranges.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {
namespace {

constexpr const char* kCo = "Value of Initial Concentration (Co) must be greater than zero.";

}  // namespace

// One value check of row k: zero and/or negative values fail with message; markers pass.
bool NearForm::CheckRow(int k, const std::string& message, bool zero, bool negative) {
  const std::string text = Text(k);
  if (frame::Contains(text, "Monte")) return true;
  const double value = frame::Val(text);
  if ((zero && value == 0) || (negative && value < 0)) {
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
    platform::MsgBox(message, platform::vbOKOnly + platform::vbCritical, "Input Data Error");
    return false;
  }
  return true;
}

bool NearForm::dataIsOk() {
  for (int k = 0; k < kRows; ++k) {
    if (!Visible(k) || !frame::Trim(Text(k)).empty()) continue;
    platform::MsgBox("No input value has been given for " + frame::Trim(Caption(k)) + "." + frame::CR + frame::CR +
                         "Please give an appropriate input value.",
                     platform::vbExclamation, "No Input Data");
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
    return false;
  }
  if (!NoCommaInRows(*this, 0, kRows - 1, [this](int k) { riverDataTextBox[static_cast<size_t>(k)]->setFocus(); }))
    return false;
  const NearModel model = Current();
  if (model == NearModel::None) {
    platform::MsgBox("Problem in dataIsOk");
    return true;
  }
  readOption();
  const float code = NearField(model).SolutionCode;
  auto positive = [&](int k, const std::string& m) { return CheckRow(k, m, true, true); };
  auto notZero = [&](int k, const std::string& m) { return CheckRow(k, m, true, false); };
  auto notNegative = [&](int k, const std::string& m) { return CheckRow(k, m, false, true); };
  auto basics = [&](bool multiport) {
    if (!positive(0, "Discharge Velocity has an invalid value.It must be greater than zero.")) return false;
    if (!positive(1, "Ambient Density has an invalid value. It must be greater than zero.")) return false;
    if (!positive(2, "Discharge Density Deficit has an invalid value.It must be greater than zero.")) return false;
    if (!multiport) return positive(3, "Characteristic Length has an invalid value.It must be greater than zero.");
    if (!notZero(3, "Nozzle diameter has an invalid value.It must not be equal to zero.")) return false;
    return positive(4, "Lateral Spacing has an invalid value.It must be greater than zero.");
  };
  switch (model) {
    case NearModel::Surface:
      if (code == 3.3f) return basics(false) && positive(4, kCo);
      if (code == 3.7f || code == 3.1f)
        return basics(false) && notNegative(4, "Water Depth has an invalid value. It cannot be Negative.") &&
               positive(5, kCo);
      if (code == 3.12f)
        return notZero(0, "Equivalent Diameter has an invalid value. It cannot be Zero.") && positive(2, kCo);
      return true;
    case NearModel::Submerged:
      if (code == 3.16f)
        return basics(false) &&
               notNegative(4, "Distance Above the Nozzle has an invalid value. It must be non-negative.") &&
               positive(5, kCo);
      if (code == 3.17f)
        return basics(false) && notNegative(4, "Total Water Depth has an invalid value. It must be non-negative.") &&
               positive(5, kCo);
      return true;
    case NearModel::Multiport:
      if (code == 3.21f || code == 3.22f || code == 3.25f) return basics(true) && positive(6, kCo);
      if (code == 3.23f)
        return notZero(3, "Total Discharge Flow has an invalid value. It cannot be Zero.") && positive(4, kCo);
      if (code == 3.26f)
        return notZero(3, "Total Discharge Flow has an invalid value. It cannot be Zero.") &&
               positive(4, "Nozzle Diameter has an invalid value. It must be greater than zero.") &&
               positive(5, "Lateral Spacing has an invalid value. It cannot be equal to zero.") && positive(6, kCo);
      platform::MsgBox("error in SubmergedCondition, in CheckAndGetData");
      return true;
    case NearModel::None: break;
  }
  return true;
}

void NearForm::displayData() {
  const NearModel model = Current();
  if (model == NearModel::None) {
    platform::MsgBox("Problem in displayData");
    State().LoadingData = false;
    return;
  }
  NearFieldData& data = NearField(model);
  SetResultText(data.ResultStale ? "  " : frame::FormatByMagnitude(data.ResultKind));
  const std::string name = frame::FileNameOfPath(data.DataFilePath);
  setWindowTitle(QString::fromStdString(name.empty() ? "Near-Field Mixing" : "Near-Field Mixing (" + name + ")"));
  const int option = OptionOfCode(model, data.SolutionCode);
  if (option >= 0) {
    QRadioButton* button = model == NearModel::Surface     ? Solution[static_cast<size_t>(option)]
                           : model == NearModel::Submerged ? subSolution[static_cast<size_t>(option)]
                                                           : mulSolution[static_cast<size_t>(option)];
    if (!button->isChecked()) {
      button->setChecked(true);
      OptionClick(model, option);  // lays out, marks and displays again
      return;
    }
    const std::vector<RowSpec> rows = CaseRows(model, data.SolutionCode);
    for (size_t k = 0; k < rows.size(); ++k)
      SetText(static_cast<int>(k), frame::FormatByMagnitude(data.Inputs[static_cast<size_t>(rows[k].field)]));
  }
  State().LoadingData = false;
}

void NearForm::holdDataset() {
  const NearModel model = Current();
  if (model == NearModel::None) {
    platform::MsgBox("Problem in holdDataset");
    return;
  }
  readOption();
  NearFieldData& data = NearField(model);
  if (!KnownCode(model, data.SolutionCode)) {
    if (model == NearModel::Multiport) platform::MsgBox("error in SubmergedCondition, in CheckAndGetData");
    return;
  }
  const std::vector<RowSpec> rows = CaseRows(model, data.SolutionCode);
  for (size_t k = 0; k < rows.size(); ++k)
    data.Inputs[static_cast<size_t>(rows[k].field)] = frame::Trim(Text(static_cast<int>(k)));
}

void NearForm::SetRunning(bool running) {
  if (running) runStatus_.Begin();
  else runStatus_.End();
  for (QMenu* menu : {mnuFile, mnuDM, mnuMC}) menu->setEnabled(!running);
  menuCalculate->setEnabled(!running);
  MonteCarloElastic->setEnabled(!running);  // its Generate would change the inputs of the run
  if (running) mnuResults->setEnabled(false);
}

void NearForm::MenuCalculateClick() {
  // A refused Calculate! is no calculation: results changed since stay "not updated".
  bool ok = false;
  if (!RunCalculation([&] { ok = dataIsOk(); }, [] {})) ok = false;
  if (!ok) {
    const NearModel shown = Current();
    if (State().CurrentModelState == 1 && shown != NearModel::None) {
      NearField(shown).ResultStale = true;
      SetResultText("  ");
    }
    setResultsMenu();
    frame::SetMousePointer(frame::MousePointer::Default);
    return;
  }
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  holdDataset();
  const bool monte = AnyMonteCarloInput(*this, 6);
  State().PlotGraphType = monte ? 10 : 0;
  SetRunning(true);
  const NearModel model = Current();
  bool stopped = false;
  const bool ran = RunCalculation(
      [&] {
        if (model == NearModel::None) {
          platform::MsgBox("Error in calculateB_Click NearModel = " + State().CurrentNearFieldModel);
          return;
        }
        NearFieldData& data = NearField(model);
        const std::int32_t n = monte ? NearFieldStore(model).Iterations : 2;
        std::vector<double> results(static_cast<size_t>(n < 1 ? 1 : n), 0.0);
        const auto stop = ProgressOrStop(this);
        for (std::int32_t k = 1; k <= n - 1; ++k) {
          double co = 0;
          const double dilution = NearFieldDilution(model, data, k, co);
          if (dilution == 0 || !std::isfinite(co / dilution)) throw frame::RuntimeError(frame::ErrDivisionByZero);
          results[static_cast<size_t>(k)] = co / dilution;
          if (stop(n, k)) {
            stopped = true;  // a stopped run keeps the results it had
            return;
          }
        }
        data.Results = std::move(results);
        data.ResultKind = monte ? "Monte Carlo" : frame::ShortestText(data.Results[1]);
        SetResultText(frame::FormatByMagnitude(data.ResultKind));
        data.ResultStale = false;
      },
      [this] { SetRunning(false); });
  if (!ran || stopped) {
    setResultsMenu();
    return;
  }
  markCalculated();
  setResultsMenu();
}

void NearForm::StopClick() { frame::AskStopCalculation(); }

void NearForm::MenuResultsClick(int index) {
  if (!CalculatedSinceChange("Near-Field Mixing Model")) return;
  if (index == 10) MenuMCClick(20);
  else if (index == 20) MenuMCClick(30);
}

void NearForm::restoreBaseValues() {
  for (int k = 0; k < kRows; ++k)
    if (Visible(k) && frame::Contains(Text(k), "Monte")) SetText(k, frame::MonteCarloBaseValue(Text(k)));
}

void NearForm::initMCForm(frame::MonteCarloWindowSetup& setup) {
  const std::string key = State().CurrentNearFieldModel;
  copyMCtoNearField(key, false);
  setup.Caption = "Monte Carlo Simulation (Near Field Mixing)";
  setup.Header = key;
  setup.Variables.clear();
  setup.Means.clear();
  const NearModel model = NearModelOf(key);
  if (model == NearModel::None) {
    platform::MsgBox("There is an error due to " + key + ".(Inside initMCForm)");
  } else {
    const NearFieldData& data = NearField(model);
    if (KnownCode(model, data.SolutionCode)) {
      const std::vector<RowSpec> rows = CaseRows(model, data.SolutionCode);
      for (size_t k = 0; k < rows.size(); ++k) {
        setup.Variables.push_back(frame::Trim(Caption(static_cast<int>(k))));
        setup.Means.push_back(frame::FormatByMagnitude(data.Inputs[static_cast<size_t>(rows[k].field)]));
      }
    } else if (model == NearModel::Multiport) {
      platform::MsgBox("error in SubmergedCondition, in initMcform");
    }
  }
  MatchWorkingSet(setup.Variables);
}

void NearForm::MenuMCClick(int index) {
  if (index == 10) {
    MonteCarloRoad road = GenerateRoad(this, this, 6);
    road.check = [this] { return dataIsOk(); };
    road.stripMarkers = [this] { restoreBaseValues(); };
    road.hold = [this] { holdDataset(); };
    road.setup = [this] {
      frame::MonteCarloWindowSetup setup;
      initMCForm(setup);
      return setup;
    };
    road.storeBack = [] { copyMCtoNearField(State().CurrentNearFieldModel, true); };
    road.showMode = [this] { showMonteCarloMode(); };
    road.markChanged = [this] { markChanged(); };
    GenerateMonteCarlo(road);
    return;
  }
  if (index != 20 && index != 30) return;
  if (RESULTLABEL->text() != QStringLiteral("Monte Carlo")) {
    platform::MsgBox(std::string("No Monte Carlo Output Data! ") + frame::CR + frame::CR +
                         "  Analytical computations have not been performed using the Monte Carlo simulations. "
                         "Please select Calculate from the menu before choosing this option.",
                     platform::vbCritical, "No Monte Carlo Simulation");
    return;
  }
  holdDataset();
  ShowResults(State().CurrentNearFieldModel, index == 20 ? "Charvo" : "Numbers");
}

std::string NearForm::PlotTitle() const {
  switch (Current()) {
    case NearModel::Surface:
      for (QRadioButton* b : Solution)
        if (b->isChecked()) return "Near-Field Surface Point Discharges-" + b->text().toStdString();
      return "Near-Field Surface Point Discharges-";
    case NearModel::Submerged:
      for (QRadioButton* b : subSolution)
        if (b->isChecked()) return "Near-Field Submerged Point Discharges-" + b->text().toStdString();
      return "Near-Field Submerged Point Discharges-";
    case NearModel::Multiport:
      for (size_t i = 0; i < 5; ++i) {
        if (!mulSolution[i]->isChecked()) continue;
        if (i < 3) return "Near-Field Submerged Multiport Diffuser-Deep receiving Water ";
        return "Near-Field Submerged Multiport Diffuser-Shallow receiving Water '" + mulSolution[i]->text().toStdString();
      }
      return "Near-Field Submerged Multiport Diffuser-";
    case NearModel::None: break;
  }
  return {};
}

void NearForm::ShowResults(const std::string& key, const std::string& graphMode) {
  ShowPlotFile(
      [&](frame::TextFileWriter& file) {
        const NearModel model = NearModelOf(key);
        if (model == NearModel::None) return;
        WriteNearFieldMonteCarloPlot(file, PlotTitle(), ShownRows(*this, {riverDataLabel.begin(), riverDataLabel.end()}),
                                     NearFieldStore(model).Iterations, NearField(model).Results,
                                     NearField(model).DataFilePath);
      },
      graphMode);
}

void NearForm::printRoutine() {
  platform::Printer& printer = platform::CurrentPrinter();
  PrintReportHead(printer, "Near-Field Mixing Model (" + State().CurrentNearFieldModel + ")", solutionDescription(),
                  GetNearFieldFileName(State().CurrentNearFieldModel));
  for (int k = 0; k < kRows; ++k)
    if (Visible(k))
      PrintReportRow(printer, frame::Trim(Caption(k)), Text(k), riverDataLabel[static_cast<size_t>(k)]->text().toStdString());
  printer.Print();
  printer.Print();
  printer.Tab(7);
  printer.Print("Bulk Dilution : ", false);
  printer.SetFontBold(true);
  printer.Print(RESULTLABEL->text().toStdString());
  printer.SetFontBold(false);
  printer.EndDoc();
}

}  // namespace surface::ui
