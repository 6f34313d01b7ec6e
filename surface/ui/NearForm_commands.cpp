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
#include "surface/core/input_checks.h"
#include "surface/core/modelrun.h"
#include "surface/core/nearfield_plot.h"
#include "surface/core/ranges.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {
std::optional<frame::InputRefusal> NearForm::Validate() {
  const NearModel model = Current();
  if (model != NearModel::None) readOption();
  const float code = model == NearModel::None ? 0.0f : NearField(model).SolutionCode;
  if (auto refusal = CheckNearFieldInputs(*this, model, code)) return refusal;
  // Typed inputs that pass every row's rule can still give a dilution below 1; drawn ones are
  // checked draw by draw.
  if (model == NearModel::None || AnyMonteCarloInput(*this, 6)) return std::nullopt;
  double co = 0;
  return DilutionRefusal(model, code, NearFieldDilution(model, TypedData(model), 1, co));
}

NearFieldData NearForm::TypedData(NearModel model) const {
  NearFieldData data = NearField(model);
  const std::vector<RowSpec> rows = CaseRows(model, data.SolutionCode);
  for (size_t k = 0; k < rows.size(); ++k)
    data.Inputs[static_cast<size_t>(rows[k].field)] = frame::Trim(Text(static_cast<int>(k)));
  return data;
}

void NearForm::FocusInput(int focus) { FocusRow(focus); }

bool NearForm::dataIsOk() { return InputsAccepted(); }

void NearForm::displayData() {
  const NearModel model = Current();
  if (model == NearModel::None) {
    platform::MsgBox("Problem in displayData");
    State().LoadingData = false;
    return;
  }
  NearFieldData& data = NearField(model);
  SetResultText(data.ResultStale ? "  " : frame::FormatByMagnitude(data.ResultKind));
  ShowTitle();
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
      SetText(static_cast<int>(k), frame::Trim(data.Inputs[static_cast<size_t>(rows[k].field)]));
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
  data = TypedData(model);
}

void NearForm::Setup() {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  holdDataset();
  monteCarloRun_ = AnyMonteCarloInput(*this, 6);
  State().PlotGraphType = monteCarloRun_ ? 10 : 0;
}

bool NearForm::Run(const std::function<bool(int, int)>& progress) {
  const NearModel model = Current();
  if (model == NearModel::None) {
    platform::MsgBox("Error in calculateB_Click NearModel = " + State().CurrentNearFieldModel);
    return false;
  }
  NearFieldData& data = NearField(model);
  const std::int32_t n = monteCarloRun_ ? NearFieldStore(model).Iterations : 2;
  std::vector<double> results(static_cast<size_t>(n < 1 ? 1 : n), 0.0);
  const bool complete = RunNamingDomainErrors([&] {
    for (std::int32_t k = 1; k <= n - 1; ++k) {
      results[static_cast<size_t>(k)] = NearFieldConcentration(model, data, k, monteCarloRun_);
      if (progress(n, k)) return false;  // a stopped run keeps the results it had
    }
    return true;
  });
  if (!complete) return false;
  data.Results = std::move(results);
  data.ResultKind = monteCarloRun_ ? "Monte Carlo" : frame::ShortestText(data.Results[1]);
  data.ResultStale = false;
  return true;
}

void NearForm::ShowResults() { SetResultText(frame::FormatByMagnitude(NearField(Current()).ResultKind)); }

void NearForm::CalculationEnded(frame::RunEnd end) {
  KeepUnfinishedRunStale(end, [this] { SetResultText("  "); });
  setResultsMenu();
  frame::SetMousePointer(frame::MousePointer::Default);
}

std::optional<SurfaceWindow::ModelResult> NearForm::CurrentResult() const {
  const NearModel model = Current();
  if (model == NearModel::None) return std::nullopt;
  return ModelResult{NearField(model).ResultStale, NearField(model).ResultKind};
}

bool NearForm::HasMonteCarloResults() const { return RESULTLABEL->text() == QStringLiteral("Monte Carlo"); }

void NearForm::MenuResultsClick(int index) {
  ResultsCommand(index, "Near-Field Mixing Model", [this](int item) { MenuMCClick(item); });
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

std::optional<frame::MonteCarloWindowSetup> NearForm::MonteCarloSetup() {
  if (!dataIsOk()) return std::nullopt;
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  restoreBaseValues();
  holdDataset();
  frame::MonteCarloWindowSetup setup;
  initMCForm(setup);
  return setup;
}

void NearForm::PutBackStatistics() {
  ApplyMonteCarloStatistics(*this, kGenerateRowsLast);
  copyMCtoNearField(State().CurrentNearFieldModel, true);
}

void NearForm::MenuMCClick(int index) {
  if (index == kMonteCarloGenerate) {
    GenerateMonteCarlo();
    return;
  }
  if (index != kMonteCarloGraph && index != kMonteCarloView) return;
  if (!MonteCarloResultsReady()) return;
  holdDataset();
  ShowPlot(index == kMonteCarloGraph ? "Charvo" : "Numbers");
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

void NearForm::WritePlot(frame::TextFileWriter& file, const std::string&) {
  const NearModel model = Current();
  if (model == NearModel::None) return;
  WriteNearFieldMonteCarloPlot(file, PlotTitle(), ShownRows(*this, {riverDataLabel.begin(), riverDataLabel.end()}),
                               NearFieldStore(model).Iterations, NearField(model).Results, NearField(model).DataFilePath);
}

void NearForm::PrintReport(platform::Printer& printer) {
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
