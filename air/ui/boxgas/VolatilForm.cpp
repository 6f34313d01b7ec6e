#include "air/ui/boxgas/VolatilForm.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "air/core/boxgas/reports.h"
#include "air/core/boxgas/validation.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/SelectChemicalForm.h"
#include "air/ui/modelwindow.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace air::ui::boxgas {

namespace core = ::air::boxgas;

namespace {

constexpr const char* kKey = "Volatilization";
const char* const kConcentrationUnit = "g/cm\u00b3";

struct Param {
  const char* caption;
  const char* unit;
  const char* status;
};
const Param kParams[] = {
    {" Concentration in Gas Phase at Outer Edge of the Film (Cg)", "g/cm3",
     " Status: ready to change concentration in gas phase at outer edge of the film"},
    {" Concentration in Liquid Phase at Outer Edge of the Film (Cl)", "g/cm3",
     " Status: ready to change concentration in liquid phase at outer edge of the film"},
    {" Embient Air Temperature (T)", "\u00b0K", " Status: ready to change embient air temperature"},
    {" Wind Speed in Embient Air (Vw)", "cm/s", " Status: ready to change wind speed in embient air"},
};
const char* const kResultCaptions[] = {" Volatilization of Volatile Contaminant from Water (N):",
                                       " Gas Phase Exchange Coefficient (kg):",
                                       " Liquid Phase Exchange Coefficient (kl):"};
const char* const kResultUnits[] = {"kg/year", "cm/s", "cm/s"};
const char* const kHint = " You can change chemical from menu Select.";

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

}  // namespace

VolatilForm::VolatilForm(QWidget* parent) : AirModelWindow(QString::fromUtf8(kHint), 0, parent) {
  setObjectName("VolatilForm");
  setWindowTitle(QStringLiteral("Volatilization from Water"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  BuildWindow();
  resize(640, 450);
  CenterForm(this);
  SetControlColors(this);
  InitVolatilUnitLabels();
  AirProgramState& s = Air();
  if (s.NewModelFlag == 1) {
    s.CurrentModelState = 0;
    SetSaveEnabled(false);
    s.LoadingData = true;
  }
  Air().PresetTermCount = -1;
  menuSpecial(10)->setChecked(core::Volatil().UseSameParameters);
}

VolatilForm::~VolatilForm() = default;

void VolatilForm::BuildWindow() {
  setStyleSheet(QStringLiteral("QDialog#VolatilForm { background: #C0C0C0; }"));
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  BuildMenus();
  mainPanel = new QGroupBox(QStringLiteral("Chemical Name"), this);
  mainPanel->setObjectName("mainPanel");
  mainPanel->installEventFilter(this);
  auto* main = new QVBoxLayout(mainPanel);
  frmParams = new QGroupBox(QStringLiteral("Characteristic Parameters"), mainPanel);
  frmParams->setObjectName("frmParams");
  frmParams->setStyleSheet(QStringLiteral("QGroupBox#frmParams { color: blue; }"));
  frmParams->installEventFilter(this);
  auto* params = new QVBoxLayout(frmParams);
  std::vector<InputRow> rows;
  for (size_t i = 0; i < 4; ++i) {
    InputRow row = MakeInputRow(frmParams, "txtParams", static_cast<int>(i), kParams[i].caption, kParams[i].unit);
    row.panel->setObjectName(QStringLiteral("panelParams_%1").arg(i));
    row.unit->setObjectName(QStringLiteral("lblParamUnit_%1").arg(i));
    panelParams[i] = row.panel;
    txtParams[i] = row.box;
    lblParamUnit[i] = row.unit;
    params->addWidget(row.panel);
    rows.push_back(row);
  }
  main->addWidget(frmParams);
  auto* lower = new QHBoxLayout;
  ResultFrame = new QGroupBox(QStringLiteral("Results"), mainPanel);
  ResultFrame->setObjectName("ResultFrame");
  ResultFrame->setStyleSheet(QStringLiteral("QGroupBox#ResultFrame { color: blue; }"));
  ResultFrame->installEventFilter(this);
  auto* results = new QVBoxLayout(ResultFrame);
  for (size_t i = 0; i < 3; ++i) {
    panelResult[i] = new QGroupBox(QString::fromUtf8(kResultCaptions[i]), ResultFrame);
    panelResult[i]->setObjectName(QStringLiteral("panelResult_%1").arg(i));
    auto* row = new QHBoxLayout(panelResult[i]);
    lblResult[i] = new QLabel(panelResult[i]);
    lblResult[i]->setObjectName(QStringLiteral("lblResult_%1").arg(i));
    lblResult[i]->setStyleSheet(QStringLiteral("color: red"));
    lblResult[i]->setMinimumWidth(110);
    lblResultUnit[i] = new QLabel(QString::fromUtf8(kResultUnits[i]), panelResult[i]);
    lblResultUnit[i]->setObjectName(QStringLiteral("lblResultUnit_%1").arg(i));
    lblResultUnit[i]->setMinimumWidth(60);
    row->addStretch(1);
    row->addWidget(lblResult[i]);
    row->addWidget(lblResultUnit[i]);
    results->addWidget(panelResult[i]);
  }
  lower->addWidget(ResultFrame, 1);
  auto* buttons = new QVBoxLayout;
  // The skeleton's Stop and mode buttons stand beside the results.
  StopCB = stopCB;
  StopCB->setObjectName("StopCB");
  StopCB->setMinimumSize(56, 48);
  MonteCarloElastic->setMinimumSize(80, 48);
  MonteCarloElastic->installEventFilter(this);
  buttons->addWidget(StopCB);
  buttons->addWidget(MonteCarloElastic);
  buttons->addStretch(1);
  lower->addLayout(buttons);
  main->addLayout(lower);
  StatusLineParts parts;  // Stop and the mode button stand beside the result
  parts.mode = StatusLineParts::Mode::Elsewhere;
  parts.pictureStretch = 2;
  parts.stop = false;
  main->addLayout(StatusLine(parts));
  top->addWidget(mainPanel, 1);

  InputRows::Hooks hooks;
  hooks.readOnly = [](int, bool) { frame::ShowReadOnlyInBox("input box"); };
  hooks.keepMarkedFocus = [this] { return AllInputsMonteCarlo(); };
  hooks.keyTyped = [this](int) { MarkInputsChanged(); };
  hooks.hovered = [this](int k) {
    if (!Running()) SetStatus(kParams[k].status);
  };
  rows_ = std::make_unique<InputRows>(rows, hooks);
  SetSaveItems({mnuFile(20), mnuFile(30)});
  std::vector<QAction*> menus;
  for (int index : {0, 1, 5, 7, 10, 30}) menus.push_back(mnuMain(index));
  // The Stop button sits in the main panel: its frames go off, not the panel.
  LockDuringRun({frmParams, ResultFrame}, menus);
}

void VolatilForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = AddBarMenu(bar, "&File", Menu(kBar), 0);
  AddMenuItems(file, Menu(kFile),
               {{0, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
                {10, "&Close", {}, false},
                {20, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
                {30, "Save &As..."},
                {40, "-"},
                {50, "P&rinter Setup"},
                {60, "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
                {70, "-"},
                {80, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)}},
               [this](int i) { MnuFileClick(i); });
  Menu(kBar)[1] = AddBarCommand(bar, "&Calculate!", [this] { CalculateClick(); });
  QMenu* results = AddBarMenu(bar, "&Results", Menu(kBar), 5);
  AddMenuItems(results, Menu(kResults), {{10, "&Graph"}, {15, "-"}, {20, "&View"}},
               [this](int i) { MenuResultsClick(i); });
  QMenu* monte = AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 7);
  AddMenuItems(monte, Menu(kMonte),
               {{10, "&Generate...", QKeySequence(Qt::Key_F2)},
                {15, "-", {}, false},
                {20, "G&raph", QKeySequence(Qt::SHIFT | Qt::Key_F2), false},
                {30, "&View", QKeySequence(Qt::CTRL | Qt::Key_F2), false}},
               [this](int i) { MenuMonteClick(i); });
  QMenu* select = AddBarMenu(bar, "Se&lect", Menu(kBar), 10);
  AddMenuItems(select, Menu(kSelect), {{10, "Chemical..."}}, [this](int i) { MenuSelectClick(i); });
  QMenu* special = AddBarMenu(bar, "&Special", Menu(kBar), 30);
  AddCommandCheckItem(special, Menu(kSpecial), 10, "&Use Same Model Parameters", [this](int i) { MenuSpecialClick(i); });
  menuHelp = AddBarCommand(bar, "&Help", [this] { MenuHelpClick(); });
}

QAction* VolatilForm::mnuMain(int index) const { return Item(kBar, index); }
QAction* VolatilForm::mnuFile(int index) const { return Item(kFile, index); }
QAction* VolatilForm::menuResults(int index) const { return Item(kResults, index); }
QAction* VolatilForm::menuMonte(int index) const { return Item(kMonte, index); }
QAction* VolatilForm::menuSelect(int index) const { return Item(kSelect, index); }
QAction* VolatilForm::menuSpecial(int index) const { return Item(kSpecial, index); }

// ---- events

bool VolatilForm::event(QEvent* event) {
  if (activation_.Event(event, Running())) Activate();
  if (event->type() == QEvent::Enter && !Running()) SetStatus(" Status: ready");
  return AirModelWindow::event(event);
}

// The first showing is an activation also where the platform sends none.
void VolatilForm::showEvent(QShowEvent* event) {
  AirModelWindow::showEvent(event);
  if (activation_.Shown()) Activate();
}

bool VolatilForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && !Running()) {
    if (watched == mainPanel || watched == ResultFrame) SetStatus(" Status: ready");
    if (watched == frmParams) SetStatus(" Status: ready to change characteristic parameters");
    if (watched == MonteCarloElastic) SetStatus(" Select/deselect the variables for Monte Carlo simulation by clicking the button");
  }
  return AirModelWindow::eventFilter(watched, event);
}

void VolatilForm::SetStatus(const std::string& text) { HelpPanel->setText(QString::fromStdString(text)); }

// ---- window procedures

void VolatilForm::Activate() {
  SyncVolatilChemicalNames();
  DisplayVolatilData(CurrentChemical());
  UpdateMonteCarloMode();
  frame::SetMousePointer(frame::MousePointer::Default);
}

int VolatilForm::CurrentChemical() const {
  return GetCurrentChemicalNumber(frame::Trim(mainPanel->title().toStdString()), platform::ShowMessage).value_or(0);
}

void VolatilForm::MarkInputsChanged() { MarkChanged(); }

// An edit leaves the chemical without results: its rate and coefficients go, in the record and in
// the window.
void VolatilForm::InputsChanged() {
  const int n = CurrentChemical();
  if (n < 1) return;
  core::ClearVolatilResults(n);
  ShowVolatilResults(n);
  SetStatus(kHint);
}

void VolatilForm::SetSaveEnabled(bool enabled) { SetItemsEnabled({mnuFile(20), mnuFile(30)}, enabled); }

void VolatilForm::ClearVolatilInputs() {
  for (QLineEdit* box : txtParams) box->clear();
}

bool VolatilForm::ValidateVolatilInputs() {
  const std::optional<frame::InputRefusal> refusal = Validate();
  if (refusal) ShowRefusal(*refusal);
  return !refusal;
}

// The non-finite check shows its own message: its refusal is marked shown.
std::optional<frame::InputRefusal> VolatilForm::Validate() {
  if (RefuseNonFiniteInputs(this)) return frame::ShownRefusal(-1);
  auto problem = core::ValidateVolatilTexts({Text(txtParams[0]), Text(txtParams[1]), Text(txtParams[2]), Text(txtParams[3])});
  const int n = CurrentChemical();
  if (!problem && n >= 1 && static_cast<size_t>(n) <= Air().SelectedChemicals.size())
    problem = core::CheckVolatilChemical(Air().SelectedChemicals[static_cast<size_t>(n) - 1], Text(txtParams[3]));
  return problem;
}

void VolatilForm::FocusInput(int focus) {
  if (focus >= 0 && focus < 4) txtParams[static_cast<size_t>(focus)]->setFocus();
}

void VolatilForm::DisplayVolatilData(int n) {
  const std::string& file = Air().ModelFileName[Index(Model::Volatilization)];
  setWindowTitle(QString::fromStdString(file.empty() ? std::string("Volatilization from Water ")
                                                     : "Volatilization from Water -- Filename: " +
                                                           frame::FileNameOfPath(file)));
  const core::VolatilRecord& r = core::VolatilRecordOf(n);
  mainPanel->setTitle(QString::fromStdString(r.ChemicalName));
  const std::string* fields[] = {&r.GasConcentration, &r.LiquidConcentration, &r.AirTemperature, &r.WindSpeed};
  for (size_t i = 0; i < 4; ++i) {
    const std::string text = frame::Trim(*fields[i]);
    SetText(txtParams[i], text);  // as typed
  }
  ShowVolatilResults(n);
  Air().LoadingData = false;
}

void VolatilForm::ShowVolatilResults(int n) {
  const core::VolatilRecord& r = core::VolatilRecordOf(n);
  const std::string* results[] = {&r.VolatilizationRate, &r.GasExchangeCoefficient, &r.LiquidExchangeCoefficient};
  for (size_t i = 0; i < 3; ++i) lblResult[i]->setText(QString::fromStdString(frame::FormatByMagnitude(frame::Trim(*results[i]))));
}

void VolatilForm::StoreVolatilInputs(int n) {
  core::VolatilRecord& r = core::VolatilRecordOf(n);
  r.ChemicalName = frame::Trim(mainPanel->title().toStdString());
  r.GasConcentration = frame::Trim(Text(txtParams[0]));
  r.LiquidConcentration = frame::Trim(Text(txtParams[1]));
  r.AirTemperature = frame::Trim(Text(txtParams[2]));
  r.WindSpeed = frame::Trim(Text(txtParams[3]));
}

void VolatilForm::UpdateMonteCarloMode() {
  const bool sampled = AnySampled({txtParams.begin(), txtParams.end()});
  MonteCarloElastic->setText(sampled ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  menuResults(10)->setEnabled(sampled);
  menuSelect(10)->setEnabled(Air().ChemicalCount > 1);
  menuSpecial(10)->setEnabled(Air().ChemicalCount > 1);
}

void VolatilForm::StripMonteCarloMarkers() { ui::StripMonteCarloMarkers({txtParams.begin(), txtParams.end()}); }

void VolatilForm::InitVolatilUnitLabels() {
  lblParamUnit[0]->setText(QString::fromUtf8(kConcentrationUnit));
  lblParamUnit[1]->setText(QString::fromUtf8(kConcentrationUnit));
  lblResultUnit[0]->setText(QStringLiteral("kg/year"));
}

void VolatilForm::SyncVolatilChemicalNames() {
  const AirProgramState& s = Air();
  for (int i = 1; i <= s.ChemicalCount && i <= static_cast<int>(s.SelectedChemicals.size()); ++i)
    core::VolatilRecordOf(i).ChemicalName = frame::Trim(s.SelectedChemicals[static_cast<size_t>(i - 1)].ChemicalName);
}

bool VolatilForm::AllInputsMonteCarlo() const {
  for (const QLineEdit* box : txtParams)
    if (!frame::Contains(Text(box), "Monte")) return false;
  return true;
}

// ---- calculation

void VolatilForm::HoldData() { StoreVolatilInputs(CurrentChemical()); }

bool VolatilForm::Run(const std::function<bool(int total, int done)>& progress) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  struct Pointer {
    ~Pointer() { frame::SetMousePointer(frame::MousePointer::Default); }
  } pointer;
  // The model stops at the request the skeleton's progress takes up.
  return core::ComputeVolatilization(CurrentChemical(), [&](int total, int current) {
    if (progress(total, current)) frame::App().StopRequested = true;
  });
}

void VolatilForm::ShowResults() {
  const int n = CurrentChemical();
  frame::MonteCarlo().MonteCarloChemicalSlot = n;
  ShowVolatilResults(n);
  SetStatus(" Status: ready to look at results");
}

// After a run that ended, the chemical has no results and the status line its hint again.
void VolatilForm::CalculationEnded(RunEnd end) {
  menuSelect(10)->setEnabled(Air().ChemicalCount > 1);
  menuSpecial(10)->setEnabled(Air().ChemicalCount > 1);
  if (end != RunEnd::Ended) return;
  ShowVolatilResults(CurrentChemical());
  SetStatus(kHint);
}

void VolatilForm::CalculateClick() { Calculate(); }

std::string VolatilForm::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

// ---- results, Monte Carlo, select, special

void VolatilForm::MenuResultsClick(int index) {
  if (Air().CurrentModelState == 1) {
    platform::MsgBox(std::string("Parameters of Volatilization Model and results are inconsistent.") + frame::CR +
                         frame::CR + "Please select Calculation first.",
                     platform::vbCritical, "Error Information");
    return;
  }
  if (index != 10 && index != 20) return;
  const int n = CurrentChemical();
  if (!ChemicalCalculated(!frame::Trim(core::VolatilRecordOf(n).VolatilizationRate).empty(),
                          mainPanel->title().toStdString()))
    return;
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  const bool graph = index == 10;
  if (!graph) SetStatus(" Outputing data to text editor may take a few seconds, please wait...");
  else SetStatus(" Transferring data to graph may take a few seconds, please wait...");
  if (ShowPlot(graph ? "Charvo" : "Numbers")) SetStatus(" Status: ");
  frame::SetMousePointer(frame::MousePointer::Default);
}

// The chemical's plot file (a regular rate for the graph, every Monte Carlo run), or its result
// text for the text editor.
void VolatilForm::WritePlot(frame::TextFileWriter& file, const std::string& viewer) {
  const int n = CurrentChemical();
  const bool plot = viewer == "Charvo" || frame::Contains(core::VolatilRecordOf(n).VolatilizationRate, "Monte");
  if (!(plot ? core::WriteVolatilPlotFile(n, file) : core::WriteVolatilResultText(n, file))) NoPlot();
}

void VolatilForm::MenuMonteClick(int index) {
  if (index != 10) return;
  frame::MonteCarloWorkingSet& mc = frame::MonteCarlo();
  const int n = CurrentChemical();
  const bool valid = ValidateVolatilInputs();
  if (valid) {
    frame::GuardedStep(frame::SilentResume::Report, [&] {
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      StripMonteCarloMarkers();
      StoreVolatilInputs(n);
      mc.MonteCarloChemicalSlot = n;
      mc.MonteCarloModeText = ModeText(MonteCarloElastic);
      air::GenerateMonteCarlo(kKey, n, *this, MonteCarloShow());
      StoreVolatilInputs(n);
    });
  }
  UpdateMonteCarloMode();
  FinishGenerate(mc.MonteCarloModeText, MonteCarloElastic, [this] { MarkInputsChanged(); }, !valid);
}

void VolatilForm::MenuSelectClick(int index) {
  if (index != 10) return;
  AirProgramState& s = Air();
  const int a = CurrentChemical();
  const std::string kept = frame::LCase(frame::Trim(mainPanel->title().toStdString()));
  StoreVolatilInputs(a);
  frame::MonteCarlo().MonteCarloChemicalSlot = a;
  QApplication::processEvents();
  s.SelectedChemicalName = kept;
  if (selectChemical) {
    s.SelectedChemicalName = selectChemical(kept);
  } else {
    SelectChemicalForm picker(this);
    picker.exec();
  }
  // The caption shows the name as the database has it, whatever case the choice came back in.
  const std::optional<int> chosen = GetCurrentChemicalNumber(frame::Trim(s.SelectedChemicalName), platform::ShowMessage);
  const bool known = chosen && *chosen >= 1 && static_cast<size_t>(*chosen) <= s.SelectedChemicals.size();
  mainPanel->setTitle(QString::fromStdString(known ? s.SelectedChemicals[static_cast<size_t>(*chosen) - 1].ChemicalName
                                                   : s.SelectedChemicalName));
  const int b = CurrentChemical();
  if (b == a) return;
  if (UseSameModelParameters())
    CopyModelParameters([&] { core::CopyVolatilParameters(a, b); }, [&] { core::ClearVolatilResults(b); });
  MarkChangedKeepingResults();
  DisplayVolatilData(b);
}

void VolatilForm::MenuSpecialClick(int index) {
  if (index != 10) return;
  core::Volatil().UseSameParameters = ToggleSameModelParameters(menuSpecial(10));
}

void VolatilForm::MenuHelpClick() { ShowHelp(); }

// ---- file and report

void VolatilForm::PrintVolatilReport() { Print(); }

void VolatilForm::ShowData() {
  SyncVolatilChemicalNames();
  DisplayVolatilData(1);
  menuSpecial(10)->setChecked(core::Volatil().UseSameParameters);
  UpdateMonteCarloMode();
}

void VolatilForm::PrintReport(platform::Printer& printer) {
  core::VolatilReportTexts t;
  t.chemical = mainPanel->title().toStdString();
  for (size_t i = 0; i < 4; ++i) {
    t.captions[i] = panelParams[i]->title().toStdString();
    t.boxes[i] = Text(txtParams[i]);
    t.units[i] = lblParamUnit[i]->text().toStdString();
  }
  for (size_t i = 0; i < 3; ++i) {
    t.resultCaptions[i] = panelResult[i]->title().toStdString();
    t.results[i] = lblResult[i]->text().toStdString();
    t.resultUnits[i] = lblResultUnit[i]->text().toStdString();
  }
  core::PrintVolatilReport(printer, t);
}

void VolatilForm::MnuFileClick(int index) {
  AirProgramState& s = Air();
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    switch (index) {
      case 0: OpenModelFile(kKey); break;
      case 20:
      case 30:
        StoreVolatilInputs(CurrentChemical());
        SaveModelFileOfWindow(kKey, index == 30);
        break;
      case 50: platform::Dialogs().PrinterSetup(); break;
      case 60: PrintVolatilReport(); break;
      case 80:
        if (QuerySaveChanges(s.CurrentEmissionModel.empty() ? std::string(kKey) : s.CurrentEmissionModel, platform::ShowMessage, platform::ChooseFile)) Leave();
        break;
      default: break;
    }
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---- Monte Carlo put-back

std::string VolatilForm::PanelCaption(const std::string& group, int k) const {
  if (group != "panelParams" || k < 0 || k >= 4) return {};
  return panelParams[static_cast<size_t>(k)]->title().toStdString();
}

void VolatilForm::SetBoxText(const std::string& group, int k, const std::string& text) {
  if (group == "panelParams" && k >= 0 && k < 4) SetText(txtParams[static_cast<size_t>(k)], text);
}

bool VolatilForm::UseSameModelParameters() const { return menuSpecial(10)->isChecked(); }

}  // namespace air::ui::boxgas
