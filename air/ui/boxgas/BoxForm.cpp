#include "air/ui/boxgas/BoxForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/reports.h"
#include "air/core/boxgas/results.h"
#include "air/core/boxgas/run.h"
#include "air/core/boxgas/validation.h"
#include "air/core/emission.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/emissionsource.h"
#include "air/ui/modelwindow.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace air::ui::boxgas {

namespace core = ::air::boxgas;
using core::Box;
using core::BoxRecord;
using core::kConcentrationUnit;
using core::kEmissionUnit;
using core::kLengthUnit;
using core::kWindSpeedUnit;

namespace {

constexpr int kHelpContext = 2600;
constexpr const char* kBoxKey = "Box Model";
const char* const kMainHint = "Data from the emission model can be selected by choosing the Emission from the Select menu.";

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
std::string Caption(const QGroupBox* panel) { return panel->title().toStdString(); }
void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
bool Has(const std::string& text, const char* find) { return frame::Contains(text, find); }

// The emission-source chooser's view of the box model and its window.
class BoxEmissionClient : public EmissionSourceClient {
 public:
  explicit BoxEmissionClient(BoxForm& form) : form_(form) {}
  EmissionSource Source(int c) const override { return core::BoxRecordOf(c).Source; }
  std::string EmissionRate(int c) const override { return core::BoxRecordOf(c).EmissionRate; }
  void SetSource(int c, const EmissionSource& source) override { core::BoxRecordOf(c).Source = source; }
  void SetEmissionRate(int c, const std::string& rate) override { core::BoxRecordOf(c).EmissionRate = rate; }
  int HandOffTerms(int c) override { return core::CopyModelEmissionsToBox(c); }
  void SetChemicalCaption(const std::string& name) override { form_.mainPanel->setTitle(QString::fromStdString(name)); }
  void SetEmissionBox(const std::string& text) override { SetText(form_.Emission_TextBox, text); }

 private:
  BoxForm& form_;
};

std::string ReadOnlyPrompt(const char* box) {
  return frame::ReadOnlyInBoxText(std::string(box) + " input box");
}

}  // namespace

BoxForm::BoxForm(QWidget* parent)
    : AirModelWindow(QString::fromUtf8(kMainHint), kHelpContext, parent, kPlainRunningText) {
  setObjectName("BoxForm");
  setWindowTitle(QStringLiteral("Box Model"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  BuildWindow();
  resize(720, 470);
  CenterForm(this);
  SetControlColors(this);
  AirProgramState& s = Air();
  SetModelChanged(kBoxKey, false);
  resultPanelLabel->setText(QString::fromUtf8(kConcentrationUnit));
  if (s.NewModelFlag == 1) {
    s.CurrentModelState = 0;
    SetSaveEnabled(false);
    s.LoadingData = true;
  }
  if (s.ChemicalKind == 2 && !s.SelectedChemicals.empty())
    mainPanel->setTitle(QString::fromStdString(frame::Trim(s.SelectedChemicals.front().ChemicalName)));
  menuSpecial(10)->setChecked(Box().UseSameParameters);
}

BoxForm::~BoxForm() = default;

void BoxForm::BuildWindow() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  BuildMenus();

  mainPanel = new QGroupBox(QStringLiteral("Chemical Name"), this);
  mainPanel->setObjectName("mainPanel");
  mainPanel->setMouseTracking(true);
  mainPanel->installEventFilter(this);
  auto* main = new QVBoxLayout(mainPanel);

  EmissionFrame = new QGroupBox(QStringLiteral("Emission"), mainPanel);
  EmissionFrame->setObjectName("EmissionFrame");
  auto* emission = new QVBoxLayout(EmissionFrame);
  InputRow rate = MakeInputRow(EmissionFrame, "Emission_TextBox", 0, " Emission Rate ", kEmissionUnit);
  EmissionPanel = rate.panel;
  EmissionPanel->setObjectName("EmissionPanel");
  Emission_TextBox = rate.box;
  Emission_TextBox->setObjectName("Emission_TextBox");
  EmissionLabel = rate.unit;
  EmissionLabel->setObjectName("EmissionLabel");
  emission->addWidget(EmissionPanel);
  EmissionFilePanel = new QGroupBox(QStringLiteral(" Emission File Name:"), EmissionFrame);
  EmissionFilePanel->setObjectName("EmissionFilePanel");
  auto* fileRow = new QHBoxLayout(EmissionFilePanel);
  File_Name = new QLabel(EmissionFilePanel);
  File_Name->setObjectName("File_Name");
  File_Name->setStyleSheet(QStringLiteral("color: blue"));
  fileRow->addWidget(File_Name, 1);
  emission->addWidget(EmissionFilePanel);
  main->addWidget(EmissionFrame);

  Data_Frame = new QGroupBox(QStringLiteral("Model Parameters"), mainPanel);
  Data_Frame->setObjectName("Data_Frame");
  auto* data = new QVBoxLayout(Data_Frame);
  const char* captions[] = {" Mean Annual Wind Speed", " Width of Box Perpendicular to Wind Direction  ",
                            " Height of Mixing Zone (Top of the Box)"};
  const char* units[] = {kWindSpeedUnit, kLengthUnit, kLengthUnit};
  std::vector<InputRow> rows{rate};
  for (size_t i = 0; i < 3; ++i) {
    InputRow row = MakeInputRow(Data_Frame, "Data_TextBox", static_cast<int>(i), captions[i], units[i]);
    row.panel->setObjectName(QStringLiteral("ModelPanel_%1").arg(i));
    row.unit->setObjectName(QStringLiteral("ModelLabel_%1").arg(i));
    ModelPanel[i] = row.panel;
    Data_TextBox[i] = row.box;
    ModelLabel[i] = row.unit;
    data->addWidget(row.panel);
    rows.push_back(row);
  }
  main->addWidget(Data_Frame);

  Output_Frame = new QGroupBox(QStringLiteral("Results"), mainPanel);
  Output_Frame->setObjectName("Output_Frame");
  auto* output = new QVBoxLayout(Output_Frame);
  ResultsPanel = new QGroupBox(QStringLiteral(" Concentration of Chemical in Air"), Output_Frame);
  ResultsPanel->setObjectName("ResultsPanel");
  auto* result = new QHBoxLayout(ResultsPanel);
  results_Label = new QLabel(QStringLiteral("Concentration"), ResultsPanel);
  results_Label->setObjectName("results_Label");
  results_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  results_Label->setStyleSheet(QStringLiteral("color: red"));
  results_Label->setMinimumWidth(120);
  resultPanelLabel = new QLabel(QStringLiteral("mg/m3"), ResultsPanel);
  resultPanelLabel->setObjectName("resultPanelLabel");
  resultPanelLabel->setMinimumWidth(60);
  result->addStretch(1);
  result->addWidget(results_Label);
  result->addWidget(resultPanelLabel);
  output->addWidget(ResultsPanel);
  auto* outputRow = new QHBoxLayout;
  outputRow->addWidget(Output_Frame, 1);
  // The skeleton's Stop and mode buttons stand beside the results.
  stopCB->setMinimumSize(50, 46);
  MonteCarloElastic->setText(QStringLiteral("Monte Carlo"));
  MonteCarloElastic->setMinimumSize(80, 46);
  outputRow->addWidget(stopCB);
  outputRow->addWidget(MonteCarloElastic);
  main->addLayout(outputRow);
  main->addStretch(1);
  top->addWidget(mainPanel, 1);

  emissionOptionPanel = MakeStatusPanel(this, "emissionOptionPanel", QStringLiteral(" User Defined"));
  emissionOptionPanel->setMinimumWidth(110);
  HelpPanel->setMinimumWidth(100);
  HelpPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  StatusLineParts parts;  // Stop and the mode button stand beside the results
  parts.mode = StatusLineParts::Mode::Elsewhere;
  parts.lead = emissionOptionPanel;
  parts.pictureStretch = 1;
  parts.stop = false;
  QHBoxLayout* status = StatusLine(parts);
  status->setContentsMargins(4, 0, 4, 4);
  top->addLayout(status);

  for (QWidget* w : std::initializer_list<QWidget*>{EmissionFilePanel, EmissionPanel, Output_Frame})
    w->installEventFilter(this);

  InputRows::Hooks hooks;
  hooks.blueText = true;
  hooks.anyModifier = false;
  hooks.readOnly = [this](int k, bool) {
    if (k > 0) Data_TextBox[static_cast<size_t>(k - 1)]->setStyleSheet(QStringLiteral("color: red"));
    platform::MsgBox(ReadOnlyPrompt(k == 0 ? "emission" : "wind velocity"), platform::vbExclamation, frame::kReadOnlyTitle);
  };
  hooks.keepMarkedFocus = [this] { return AllBoxInputsSampled(); };
  hooks.keyTyped = [this](int) {
    MarkInputsChanged();
    RefreshBoxMenus();
  };
  hooks.changedOnLeave = [](int) { SetModelChanged(Air().CurrentConcentrationModel, true); };
  rows_ = std::make_unique<InputRows>(rows, hooks);
  SetSaveItems({mnuFile(3), mnuFile(4)});
  std::vector<QAction*> menus;
  for (int index : {10, 20, 25, 30, 60, 70}) menus.push_back(mnuMain(index));
  // The Stop button sits in the main panel: the frames go off, not the panel.
  LockDuringRun({EmissionFrame, Data_Frame, Output_Frame}, menus);
}

void BoxForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = AddBarMenu(bar, "&File", Menu(kBar), 10);
  AddMenuItems(file, Menu(kFile),
               {{0, "&New", {}, false},
                {1, "&Open...", Qt::CTRL | Qt::Key_O},
                {2, "&Close", {}, false},
                {3, "&Save", Qt::CTRL | Qt::Key_S},
                {4, "Save &As..."},
                {5, "-"},
                {6, "&Print", Qt::CTRL | Qt::Key_P},
                {7, "P&rinter Setup"},
                {8, "-"},
                {9, "E&xit", Qt::CTRL | Qt::Key_X}},
               [this](int i) { MnuFileClick(i); });
  Menu(kBar)[20] = AddBarCommand(bar, "&Calculate!", [this] { CalculateClick(); });
  QMenu* results = AddBarMenu(bar, "&Results", Menu(kBar), 25);
  AddMenuItems(results, Menu(kResults), {{10, "&Graph"}, {15, "-"}, {20, "&View"}},
               [this](int i) { MenuResultsClick(i); });
  QMenu* monte = AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 30);
  AddMenuItems(monte, Menu(kMonte),
               {{10, "&Generate...", Qt::Key_F2},
                {15, "-", {}, false},
                {20, "G&raph", Qt::SHIFT | Qt::Key_F2, false},
                {30, "&View", Qt::CTRL | Qt::Key_F2, false}},
               [this](int i) { MenuMonteClick(i); });
  QMenu* select = AddBarMenu(bar, "Se&lect", Menu(kBar), 60);
  AddMenuItems(select, Menu(kSelect), {{10, "Chemical/&Model..."}, {20, "&Emission File...", {}, false}},
               [this](int i) { MenuSelectClick(i); });
  QMenu* special = AddBarMenu(bar, "&Special", Menu(kBar), 70);
  AddCommandCheckItem(special, Menu(kSpecial), 10, "&Use Same Model Parameters", [this](int i) { MenuSpecialClick(i); });
  mnuHelp = AddBarCommand(bar, "&Help", [this] { MnuHelpClick(); });
}

QAction* BoxForm::mnuMain(int index) const { return Item(kBar, index); }
QAction* BoxForm::mnuFile(int index) const { return Item(kFile, index); }
QAction* BoxForm::menuResults(int index) const { return Item(kResults, index); }
QAction* BoxForm::menuMonte(int index) const { return Item(kMonte, index); }
QAction* BoxForm::menuSelect(int index) const { return Item(kSelect, index); }
QAction* BoxForm::menuSpecial(int index) const { return Item(kSpecial, index); }

// ---- events

bool BoxForm::event(QEvent* event) {
  // A message box closing over the window is no activation: the boxes keep what was typed.
  if (activation_.Event(event, Running())) Activate();
  return AirModelWindow::event(event);
}

void BoxForm::Activate() {
  RefreshBoxChemicalNames();
  DisplayBoxChemical(CurrentChemical());
  UpdateBoxMode();
  frame::SetMousePointer(frame::MousePointer::Default);
}

// The first showing is an activation also where the platform sends none.
void BoxForm::showEvent(QShowEvent* event) {
  AirModelWindow::showEvent(event);
  if (activation_.Shown()) Activate();
}

bool BoxForm::eventFilter(QObject* watched, QEvent* event) {
  const char* hint = nullptr;
  if (event->type() == QEvent::Enter) {
    if (watched == EmissionFilePanel) hint = "The selected emission file name.";
    if (watched == EmissionPanel) hint = "Displays emission from the current emission model in the program.";
    if (watched == Output_Frame) hint = "To update results click on the Calculate menu or press F7.";
  } else if (event->type() == QEvent::MouseMove && watched == mainPanel) {
    hint = kMainHint;
  }
  if (hint && !Running()) HelpPanel->setText(QString::fromUtf8(hint));
  return AirModelWindow::eventFilter(watched, event);
}

// ---- window procedures

int BoxForm::CurrentChemical() const {
  if (Air().ChemicalKind != 1) return 1;
  return GetCurrentChemicalNumber(frame::Trim(Caption(mainPanel)), platform::ShowMessage).value_or(0);
}

void BoxForm::DisplayBoxChemical(int n) {
  AirProgramState& s = Air();
  const std::string& file = s.ModelFileName[Index(Model::Box)];
  setWindowTitle(QString::fromStdString(file.empty() ? std::string("Box Model ")
                                                     : "Box Model -- Filename: " + frame::FileNameOfPath(file)));
  const BoxRecord& r = core::BoxRecordOf(n);
  if (r.Source.UseEmissionModel != 0) {
    emissionOptionPanel->setText(QString::fromStdString(r.Source.EmissionModel));
    SetText(Emission_TextBox, frame::FormatByMagnitude(Has(r.EmissionRate, "Monte") ? r.EmissionRate : r.Source.EmissionText));
    File_Name->setText(QString::fromStdString(r.Source.EmissionFile));
  } else {
    emissionOptionPanel->setText(QStringLiteral(" User Defined"));
    const bool shown = !Has(r.EmissionRate, "Monte") || Has(r.EmissionRate, "|");
    SetText(Emission_TextBox, shown ? r.EmissionRate : std::string());
    File_Name->setText(QStringLiteral("Not Defined"));
  }
  mainPanel->setTitle(QString::fromStdString(frame::Trim(r.ChemicalName)));
  // Typed inputs come back as they were typed.
  SetText(Data_TextBox[0], r.WindSpeed);
  SetText(Data_TextBox[1], r.BoxWidth);
  SetText(Data_TextBox[2], r.MixingHeight);
  results_Label->setText(QString::fromStdString(frame::FormatByMagnitude(r.Concentration)));
  s.LoadingData = false;
}

void BoxForm::StoreBoxChemical(int n) {
  BoxRecord& r = core::BoxRecordOf(n);
  r.ChemicalName = frame::Trim(Caption(mainPanel));
  r.EmissionRate = frame::Trim(Text(Emission_TextBox));
  r.WindSpeed = frame::Trim(Text(Data_TextBox[0]));
  r.BoxWidth = frame::Trim(Text(Data_TextBox[1]));
  r.MixingHeight = frame::Trim(Text(Data_TextBox[2]));
  // The concentration is the engine's; the label only shows it.
}

void BoxForm::RefreshBoxChemicalNames() {
  const AirProgramState& s = Air();
  for (int i = 1; i <= s.ChemicalCount && i <= static_cast<int>(s.SelectedChemicals.size()); ++i)
    core::BoxRecordOf(i).ChemicalName = frame::Trim(s.SelectedChemicals[static_cast<size_t>(i - 1)].ChemicalName);
}

void BoxForm::UpdateBoxMode() {
  bool sampled = Has(frame::Trim(Text(Emission_TextBox)), "Monte");
  for (const QLineEdit* box : Data_TextBox) sampled = sampled || Has(frame::Trim(Text(box)), "Monte");
  MonteCarloElastic->setText(sampled ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  RefreshBoxMenus();
  menuSpecial(10)->setEnabled(Air().ChemicalCount > 1);
}

bool BoxForm::AllBoxInputsSampled() const {
  if (!Has(Text(Emission_TextBox), "Monte")) return false;
  for (const QLineEdit* box : Data_TextBox)
    if (!Has(Text(box), "Monte")) return false;
  return true;
}

void BoxForm::FocusInput(int focus) {
  if (focus == 0) Emission_TextBox->setFocus();
  else if (focus >= 1 && focus <= 3) Data_TextBox[static_cast<size_t>(focus - 1)]->setFocus();
}

bool BoxForm::ValidateBoxInputs() {
  const std::optional<frame::InputRefusal> refusal = Validate();
  if (refusal) ShowRefusal(*refusal);
  return !refusal;
}

// The non-finite check shows its own message: its refusal is marked shown.
std::optional<frame::InputRefusal> BoxForm::Validate() {
  if (RefuseNonFiniteInputs(this)) return frame::ShownRefusal(-1);
  return core::ValidateBoxTexts(Text(Emission_TextBox), {Text(Data_TextBox[0]), Text(Data_TextBox[1]), Text(Data_TextBox[2])},
                                {Caption(ModelPanel[0]), Caption(ModelPanel[1]), Caption(ModelPanel[2])});
}

void BoxForm::SetSaveEnabled(bool enabled) { SetItemsEnabled({mnuFile(3), mnuFile(4)}, enabled); }

void BoxForm::MarkInputsChanged() { MarkChanged(); }

// An edit leaves the chemical shown without its result until it is calculated again.
void BoxForm::InputsChanged() {
  const int n = CurrentChemical();
  if (n < 1) return;
  core::ClearBoxResults(n);
  results_Label->clear();
}

void BoxForm::RefreshBoxMenus() {
  const AirProgramState& s = Air();
  const int n = GetCurrentChemicalNumber(frame::Trim(Caption(mainPanel)), platform::ShowMessage).value_or(0);
  bool selectable = true;
  if (s.ChemicalKind == 2 && Has(Text(Emission_TextBox), "Monte") && n >= 0 &&
      n < static_cast<int>(Box().BoxRecords.size()) && Box().BoxRecords[static_cast<size_t>(n)].Source.UseEmissionModel == 0)
    selectable = false;
  menuSelect(10)->setEnabled(selectable);
  mnuMain(25)->setEnabled(s.CurrentModelState != 1 && MonteCarloElastic->text().contains(QStringLiteral("Monte")));
}

bool BoxForm::BoxModelDoMC(int n) const {
  const BoxRecord& r = core::BoxRecordOf(n);
  return Has(r.EmissionRate, "Monte") || Has(r.WindSpeed, "Monte") || Has(r.BoxWidth, "Monte") ||
         Has(r.MixingHeight, "Monte");
}

// ---- calculation

// The box texts reach the record once they pass validation: a refused Calculate! stores nothing.
void BoxForm::Setup() { StoreBoxChemical(CurrentChemical()); }

bool BoxForm::Run(const std::function<bool(int total, int done)>& progress) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  struct Pointer {
    ~Pointer() { frame::SetMousePointer(frame::MousePointer::Default); }
  } pointer;
  const int t = CurrentChemical();
  // The model stops at the request the skeleton's progress takes up.
  return core::RunBoxChemical(t, BoxModelDoMC(t), [&](int total, int current) {
    if (progress(total, current)) frame::App().StopRequested = true;
  });
}

void BoxForm::ShowResults() {
  results_Label->setText(QString::fromStdString(frame::FormatByMagnitude(core::BoxRecordOf(CurrentChemical()).Concentration)));
}

// After a run that ended, the chemical has no result to show.
void BoxForm::CalculationEnded(RunEnd end) {
  frame::SetMousePointer(frame::MousePointer::Default);
  if (end == RunEnd::Ended)
    results_Label->setText(QString::fromStdString(frame::FormatByMagnitude(core::BoxRecordOf(CurrentChemical()).Concentration)));
  RefreshBoxMenus();
}

void BoxForm::CalculateClick() { Calculate(); }

std::string BoxForm::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

// ---- results

// The chemical's Monte Carlo plot file for the graph (its inputs stored first), or its table of
// terms for the text editor.
void BoxForm::WritePlot(frame::TextFileWriter& file, const std::string& viewer) {
  const int n = CurrentChemical();
  if (viewer == "Charvo") {
    StoreBoxChemical(n);
    core::WriteBoxPlotFile(file, n);
  } else {
    core::WriteBoxViewFile(file, n, File_Name->text().toStdString());
  }
}

void BoxForm::PrintBoxReport() { Print(); }

void BoxForm::ShowData() {
  RefreshBoxChemicalNames();
  DisplayBoxChemical(1);
  menuSpecial(10)->setChecked(Box().UseSameParameters);
  UpdateBoxMode();
}

void BoxForm::PrintReport(platform::Printer& printer) {
  core::BoxReportTexts t;
  t.emissionFile = File_Name->text().toStdString();
  t.chemical = Caption(mainPanel);
  t.emission = Text(Emission_TextBox);
  t.emissionUnit = EmissionLabel->text().toStdString();
  for (size_t i = 0; i < 3; ++i) {
    t.parameters[i] = Text(Data_TextBox[i]);
    t.parameterUnits[i] = ModelLabel[i]->text().toStdString();
  }
  t.concentration = results_Label->text().toStdString();
  t.concentrationUnit = resultPanelLabel->text().toStdString();
  core::PrintBoxReport(printer, t);
}

void BoxForm::MenuResultsClick(int index) {
  if (index == 10) MenuMonteClick(20);
  if (index == 20) MenuMonteClick(30);
}

void BoxForm::MenuMonteClick(int index) {
  const int n = CurrentChemical();
  AirProgramState& s = Air();
  frame::MonteCarloWorkingSet& mc = frame::MonteCarlo();
  auto message = [](const std::string& first, const std::string& second, const char* title) {
    platform::MsgBox(first + frame::CR + frame::CR + second, platform::vbExclamation, title);
  };
  if (index == 10) {
    const bool valid = ValidateBoxInputs();
    if (valid) {
      frame::GuardedStep(frame::SilentResume::Report, [&] {
        frame::SetMousePointer(frame::MousePointer::Hourglass);
        std::vector<EmissionSource> sources;
        for (int i = 1; i < static_cast<int>(Box().BoxRecords.size()); ++i)
          sources.push_back(Box().BoxRecords[static_cast<size_t>(i)].Source);
        GetEmissionMonteCarloTerms(n, s.CurrentConcentrationModel, sources, UseSameModelParameters());
        const BoxRecord& r = core::BoxRecordOf(n);
        if (!Has(r.Source.EmissionText, "M") || r.Source.UseEmissionModel == 0)
          SetText(Emission_TextBox, frame::MonteCarloBaseValue(Text(Emission_TextBox)));
        StripMonteCarloMarkers({Data_TextBox.begin(), Data_TextBox.end()});
        StoreBoxChemical(n);
        mc.MonteCarloChemicalSlot = n;
        mc.MonteCarloModeText = ModeText(MonteCarloElastic);
        air::GenerateMonteCarlo(kBoxKey, n, *this, MonteCarloShow());
        QApplication::processEvents();
      });
      frame::SetMousePointer(frame::MousePointer::Default);
    }
    UpdateBoxMode();
    FinishGenerate(mc.MonteCarloModeText, MonteCarloElastic, [this] { MarkInputsChanged(); }, !valid);
    RefreshBoxMenus();
    return;
  }
  if (index != 20 && index != 30) return;
  if (!BoxModelDoMC(n)) {
    platform::MsgBox(frame::NoMonteCarloInputText(), platform::vbExclamation, frame::kNoMonteCarloTitle);
  } else if (results_Label->text().contains(QStringLiteral("M"))) {
    if (!Box().BoxSamplesChanged) {
      if (index == 20) frame::SetMousePointer(frame::MousePointer::Hourglass);
      ShowPlot(index == 20 ? "Charvo" : "Numbers");
    } else {
      message("Values from Monte Carlo simulation have been changed.",
              "  Analytical computations have not been updated using the new Monte Carlo simulations. Please select "
              "Calculate from the menu.",
              "Monte Carlo Simulation Changed");
    }
  } else {
    platform::MsgBox(frame::NoMonteCarloOutputText({/*beforeChoosing=*/false, /*crBreaks=*/true}),
                     platform::vbExclamation, frame::kNoMonteCarloTitle);
  }
}

// ---- file, select, special, help

void BoxForm::MnuFileClick(int index) {
  AirProgramState& s = Air();
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    switch (index) {
      case 1:
        s.CurrentEmissionModel = kBoxKey;
        OpenModelFile(kBoxKey);
        break;
      case 3:
      case 4: {
        const int iterations = core::BoxMonteCarloStore().Iterations;
        if (MonteCarloElastic->text() == QStringLiteral("Monte Carlo") &&
            Box().BoxTermConcentrations.TermHigh() + 1 != iterations) {
          platform::MsgBox(std::string("Please select Calculate before save! Otherwise, the data is not complete.") +
                               frame::CR + frame::CR,
                           platform::vbOKOnly, "Error information");
          break;
        }
        StoreBoxChemical(CurrentChemical());
        SaveModelFileOfWindow(kBoxKey, index == 4);
        break;
      }
      case 6: PrintBoxReport(); break;
      case 7: platform::Dialogs().PrinterSetup(); break;
      case 9:
        if (QuerySaveChanges(kBoxKey, platform::ShowMessage, platform::ChooseFile)) Leave();
        break;
      default: break;
    }
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void BoxForm::MenuSelectClick(int index) {
  if (index != 10) return;
  const int n = CurrentChemical();
  const std::string fileBefore = frame::LCase(frame::Trim(File_Name->text().toStdString()));
  if (!CheckEmissionFileLoaded(frame::Trim(Caption(mainPanel)), core::BoxRecordOf(n).Source, platform::ShowMessage)) return;
  StoreBoxChemical(n);
  frame::MonteCarlo().MonteCarloChemicalSlot = n;
  Air().CurrentChemicalNumber = n;
  if (selectAvailChem) {
    selectAvailChem(*this);
  } else {
    BoxEmissionClient client(*this);
    SelectAvailChem chooser(client, this);
    chooser.exec();
  }
  const int m = CurrentChemical();
  if (m != n) {
    // Parameters carried over are an edit of chemical m: its result goes.
    if (UseSameModelParameters())
      CopyModelParameters([&] { core::CopyBoxParameters(n, m); }, [&] { core::ClearBoxResults(m); });
    MarkChangedKeepingResults();
    UpdateBoxMode();
  }
  DisplayBoxChemical(m);
  if (frame::LCase(frame::Trim(File_Name->text().toStdString())) != fileBefore) MarkChangedKeepingResults();
}

void BoxForm::MenuSpecialClick(int index) {
  if (index != 10) return;
  Box().UseSameParameters = ToggleSameModelParameters(menuSpecial(10));
}

void BoxForm::MnuHelpClick() { ShowHelp(); }

// ---- Monte Carlo put-back

std::string BoxForm::PanelCaption(const std::string& group, int k) const {
  if (group == "EmissionPanel" && k == 0) return Caption(EmissionPanel);
  if (group == "ModelPanel" && k >= 0 && k < 3) return Caption(ModelPanel[static_cast<size_t>(k)]);
  return {};
}

void BoxForm::SetBoxText(const std::string& group, int k, const std::string& text) {
  if (group == "EmissionPanel" && k == 0) SetText(Emission_TextBox, text);
  if (group == "ModelPanel" && k >= 0 && k < 3) SetText(Data_TextBox[static_cast<size_t>(k)], text);
}

bool BoxForm::UseSameModelParameters() const { return menuSpecial(10)->isChecked(); }

}  // namespace air::ui::boxgas
