// The commands of the Gaussian window: Calculate!, results, file, Monte Carlo, chemical selection,
// special, help and Stop.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <vector>

#include "air/core/emission.h"
#include "air/core/files.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/emissionsource.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/modelwindow.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace air::ui {

namespace g = ::air::gaussian;

namespace {

const char* const kGaussianKey = "Gaussian Model";
const char* const kDesignHelp = "Data from the emission model can be selected by choosing the Emission from the Select menu.";

std::string S(const QString& text) { return text.toStdString(); }

// The chooser's view of the Gaussian model and its window.
class GaussianEmissionClient : public EmissionSourceClient {
 public:
  explicit GaussianEmissionClient(DataForm& form) : form_(form) {}
  EmissionSource Source(int c) const override { return g::RecordOf(c).Source; }
  std::string EmissionRate(int c) const override { return g::RecordOf(c).EmissionRate; }
  void SetSource(int c, const EmissionSource& source) override { g::RecordOf(c).Source = source; }
  void SetEmissionRate(int c, const std::string& rate) override { g::RecordOf(c).EmissionRate = rate; }
  int HandOffTerms(int c) override { return g::SetEmissionFromModel(c); }
  void SetChemicalCaption(const std::string& name) override { form_.mainPanel->setTitle(QString::fromStdString(name)); }
  void SetEmissionBox(const std::string& text) override { form_.Emission_TextBox[0]->setText(QString::fromStdString(text)); }

 private:
  DataForm& form_;
};

}  // namespace

// ---- validation

bool DataForm::ValidateGaussianInputs() {
  const std::optional<frame::InputRefusal> refusal = Validate();
  if (refusal) ShowRefusal(*refusal);
  return !refusal;
}

// The non-finite check shows its own message: its refusal is marked shown. A refusal of the checks
// turns to the tab of its input, which takes the focus after the message.
std::optional<frame::InputRefusal> DataForm::Validate() {
  refusedArray_.clear();
  if (CurrentChemical() < 1) return frame::ShownRefusal(-1);
  if (RefuseNonFiniteInputs(this)) return frame::ShownRefusal(-1);
  const g::ValidationResult r = g::ValidateGaussianInputs(ReadForm());
  GaussianTab->setCurrentIndex(0);
  CoordinatesFrame->setVisible(!r.MonteCarloCoordinates);
  MCCoordinatesFrame->setVisible(r.MonteCarloCoordinates);
  if (r.Passed) return std::nullopt;
  const g::ValidationFailure& f = r.Failure;
  GaussianTab->setCurrentIndex(f.Tab);
  refusedArray_ = f.FocusArray;
  return frame::InputRefusal{f.focus, f.prompt, f.title, platform::vbOKOnly + f.style};
}

void DataForm::FocusInput(int focus) {
  if (focus < 0 || refusedArray_.empty()) return;
  const std::size_t k = static_cast<std::size_t>(focus);
  QWidget* target = nullptr;
  const std::string& a = refusedArray_;
  if (a == "Emission_TextBox") target = Emission_TextBox[0];
  else if (a == "Text1") target = Text1[k];
  else if (a == "Xcoor") target = Xcoor[k];
  else if (a == "Ycoor") target = Ycoor[k];
  else if (a == "Zcoor") target = Zcoor[k];
  else if (a == "TimeBox") target = TimeBox[k];
  else if (a == "Wind_TextBox") target = Wind_TextBox[k];
  else if (a == "Loc_Opt") target = Loc_Opt[0];
  else if (a == "Day_Opt") target = Day_Opt[0];
  else if (a == "Stack_TextBox") target = Stack_TextBox[k];
  else if (a == "Line_TextBox") target = Line_TextBox[k];
  else if (a == "Air_TextBox") target = Air_TextBox[k];
  else if (a == "txtAvgTime") target = txtAvgTime;
  if (target) target->setFocus();
}

// ---- calculation

// The window's texts reach the record once they pass validation.
void DataForm::Setup() {
  g::Gaussian().StopRequested = false;
  StoreGaussianRecord(CurrentChemical());
}

bool DataForm::Run(const std::function<bool(int total, int done)>& progress) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  // The Stop question answers through the skeleton's progress.
  return g::ComputeGaussian(CurrentChemical(), [&](std::int32_t total, std::int32_t current) {
    if (progress(total, current)) g::Gaussian().StopRequested = true;
  });
}

void DataForm::ShowResults() {
  const int n = CurrentChemical();
  if (n < 1) return;
  Air().CurrentChemicalNumber = n;
  g::GaussianForm f = ReadForm();
  frame::GuardedStep(frame::SilentResume::Leave, [&] { g::DisplayCalculatedResults(n, f); });
  lblHt->setText(QString::fromStdString(f.HeightLabel));
  lblXf->setText(QString::fromStdString(f.RiseLabel));
  lblU->setText(QString::fromStdString(f.WindLabel));
}

void DataForm::CalculationEnded(RunEnd) { g::Gaussian().StopRequested = false; }

void DataForm::CalculateClick() { Calculate(); }

std::string DataForm::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

// ---- results

void DataForm::ShowResultsFile(int n, bool graph, bool monteCarlo) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  if (monteCarlo && graph && !frame::GuardedStep(frame::SilentResume::Report, [&] { StoreGaussianRecord(n); })) {
    frame::SetMousePointer(frame::MousePointer::Default);
    return;
  }
  plotMonteCarlo_ = monteCarlo;
  ShowPlot(graph ? "Charvo" : "Numbers");
}

// The chemical's grid of concentrations, or its Monte Carlo terms; the status line says so while
// the grid is written.
void DataForm::WritePlot(frame::TextFileWriter& file, const std::string& viewer) {
  const int n = CurrentChemical();
  if (plotMonteCarlo_) {
    if (!g::WriteGaussianMonteCarloPlot(n, file)) NoPlot();
    return;
  }
  HelpPanel->setText(viewer == "Charvo" ? QStringLiteral("Transferring data to graph may take a few seconds, please wait...")
                                        : QStringLiteral("Outputing data to text editor may take a few seconds, please wait..."));
  struct Hint {
    QLabel* panel;
    ~Hint() { panel->setText(QString::fromUtf8(kDesignHelp)); }
  } hint{HelpPanel};
  if (!g::WriteGaussianResults(n, file, platform::ShowMessage)) NoPlot();
}

void DataForm::MenuResultsClick(int index) {
  if (index != 10 && index != 20) return;
  if (Air().CurrentModelState == 1) {
    platform::MsgBox(std::string("Gaussion Model parameters and results are inconsistent.") + frame::CR + frame::CR +
                         "Please select Calculation first.",
                     platform::vbCritical, "Error Information");
    return;
  }
  const int n = CurrentChemical();
  if (n < 1 || !ResultsExist(n)) return;
  if (GaussianInputsUseMonteCarlo()) {
    MenuMonteClick(index == 10 ? 20 : 30);
    return;
  }
  ShowResultsFile(n, index == 10, false);
}

bool DataForm::ResultsExist(int n) { return ChemicalCalculated(g::HasCompleteResults(n), S(mainPanel->title())); }

// ---- Monte Carlo

void DataForm::MenuMonteClick(int index) {
  const int n = CurrentChemical();
  if (n < 1) return;
  if (index == 20 || index == 30) {
    if (ResultsExist(n)) ShowResultsFile(n, index == 20, true);
    return;
  }
  if (index != 10 || Running()) return;
  AirProgramState& s = Air();
  frame::MonteCarloWorkingSet& mc = frame::MonteCarlo();
  const bool valid = ValidateGaussianInputs();
  if (valid) {
    frame::GuardedStep(frame::SilentResume::Report, [&] {
      std::vector<EmissionSource> sources;
      for (int c = 1; c <= s.ChemicalCount; ++c) sources.push_back(g::RecordOf(c).Source);
      GetEmissionMonteCarloTerms(n, s.CurrentConcentrationModel, sources, UseSameModelParameters());
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      g::GaussianForm f = ReadForm();
      g::ResetMonteCarloInputs(f, n);
      ShowForm(f);
      StoreGaussianRecord(n);
      s.CurrentChemicalNumber = n;
      mc.MonteCarloModeText = ModeText(MonteCarloElastic);
      air::GenerateMonteCarlo(kGaussianKey, n, *this, MonteCarloShow());
      QApplication::processEvents();
    });
    frame::SetMousePointer(frame::MousePointer::Default);
  }
  RefreshMonteCarloMode();
  FinishGenerate(mc.MonteCarloModeText, MonteCarloElastic, [this] { MarkGaussianInputsChanged(); }, !valid);
}

// ---- file

void DataForm::MenuFileClick(int index) {
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    switch (index) {
      case 0: OpenModelFile(kGaussianKey); break;
      case 20:
      case 30: {
        const int n = CurrentChemical();
        if (n >= 1) StoreGaussianRecord(n);
        SaveModelFileOfWindow(kGaussianKey, index == 30);  // the frame captions the window after a save
        break;
      }
      case 50: platform::Dialogs().PrinterSetup(); break;
      case 60: Print(); break;
      case 80:
        if (!QuerySaveChanges(kGaussianKey, platform::ShowMessage, platform::ChooseFile)) break;
        UnloadMonteCarloWindow();
        Leave();
        break;
      default: break;
    }
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void DataForm::ShowData() {
  g::StoreChemicalNames();
  DisplayGaussianRecord(1);
  menuSpecial(10)->setChecked(g::Gaussian().UseSameParameters);
  RefreshMonteCarloMode();
}

void DataForm::PrintReport(platform::Printer& printer) {
  const int n = CurrentChemical();
  if (n >= 1) g::PrintGaussianReport(n, ReadForm(), printer);
}

bool DataForm::CloseAllowed() { return QuerySaveChanges(kGaussianKey, platform::ShowMessage, platform::ChooseFile); }


// ---- select, special, help

void DataForm::MenuSelectClick(int index) {
  if (index != 10) return;
  const int n = CurrentChemical();
  if (n < 1) return;
  const std::string fileBefore = frame::LCase(frame::Trim(S(File_Name->text())));
  if (!CheckEmissionFileLoaded(frame::Trim(S(mainPanel->title())), g::RecordOf(n).Source, platform::ShowMessage)) return;
  StoreGaussianRecord(n);
  Air().CurrentChemicalNumber = n;
  if (selectAvailChem) {
    selectAvailChem(*this);
  } else {
    GaussianEmissionClient client(*this);
    SelectAvailChem chooser(client, this);
    chooser.exec();
  }
  const int m = CurrentChemical();
  if (m < 1) return;
  // Parameters carried over are an edit of chemical m: its results go and the model is changed.
  if (m != n && UseSameModelParameters() &&
      CopyModelParameters([&] { g::CopyGaussianParameters(n, m); }, [&] { g::ClearGaussianResults(m); }))
    MarkChangedKeepingResults();
  DisplayGaussianRecord(m);
  RefreshMonteCarloMode();
  if (frame::LCase(frame::Trim(S(File_Name->text()))) != fileBefore) MarkChangedKeepingResults();
}

void DataForm::MenuSpecialClick(int index) {
  if (index != 10) return;
  g::Gaussian().UseSameParameters = ToggleSameModelParameters(menuSpecial(10));
}

void DataForm::MenuHelpClick() { ShowHelp(); }

}  // namespace air::ui
