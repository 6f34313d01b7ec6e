#include "air/ui/boxgas/LandGemForm.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/landgem_run.h"
#include "air/core/boxgas/reports.h"
#include "air/core/boxgas/validation.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/modelwindow.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace air::ui::boxgas {

namespace core = ::air::boxgas;

namespace {

constexpr int kHelpContext = 2000;
constexpr const char* kTitle = "Landfill Gas Emission Model";
const char* const kVolumeUnit = "cm\u00b3/mg";

struct Input {
  int index;
  const char* caption;
  const char* unit;
};
const Input kInputs[] = {
    {0, " Methane Generation Potential (Lo):", "cm3/mg"},
    {1, " Methame Generation Rate Constant (k):", "1/year"},
    {2, " Concentration of NMOC (CNMOC):", "ppm"},
    {3, " Average Annual Acceptance Rate (R):", "mg/yr"},
    {4, " Time Since Closure (c):", "years"},
    {5, " Age of Landfill (t):", "years"},
    {6, " Methane Generation Potential (Lo):", "cm3/mg"},
    {7, " Methame Generation Rate Constant (k):", "1/year"},
    {8, " Concentration of NMOC (CNMOC):", "ppm"},
    {9, " Landfill Capacity:", "mg"},
    {10, " Year Opened:", "      "},
    {11, " Current Year:", "   "},
};

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
double Leading(const std::string& text) { return frame::Val(frame::Trim(text)); }
const std::string& Element(const std::vector<std::string>& list, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : empty;
}

}  // namespace

LandGemForm::LandGemForm(QWidget* parent)
    : AirModelWindow(QStringLiteral("Emission Model"), kHelpContext, parent, kPlainRunningText, false, false) {
  setObjectName("LandGemForm");
  setWindowTitle(QStringLiteral("Landfill Gas Emissions Model"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  BuildWindow();
  resize(720, 530);
  SetSaveEnabled(true);
  SetControlColors(this);
  displayPending_ = true;
  CenterForm(this);
  AirProgramState& s = Air();
  if (s.NewModelFlag == 1) {
    core::LandGem().LandGemData.KnownRate = true;
    s.CurrentModelState = 0;
    SetSaveEnabled(false);
    SetResultsItemsEnabled(false);
    s.LoadingData = true;
  }
  RefreshLandGemDisplay();
  frame::MonteCarlo().MonteCarloChemicalSlot = 1;
  s.ChemicalCount = 1;
  platform::CellStyle& style = AccptRateGrid->AddStyle("MonteCarloStyle");
  style.foreColor = QColor(255, 0, 0);
  AccptRateGrid->AddConditionalStyle(2, "MonteCarloStyle", "Monte");
}

LandGemForm::~LandGemForm() = default;

void LandGemForm::BuildWindow() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  BuildMenus();
  mainElastic = new QWidget(this);
  mainElastic->setObjectName("mainElastic");
  mainElastic->setMouseTracking(true);
  mainElastic->installEventFilter(this);
  auto* main = new QVBoxLayout(mainElastic);
  LandGemElastic = new QGroupBox(mainElastic);
  LandGemElastic->setObjectName("LandGemElastic");
  auto* land = new QVBoxLayout(LandGemElastic);
  auto* frame1 = new QGroupBox(LandGemElastic);
  frame1->setObjectName("Frame1");
  auto* options = new QHBoxLayout(frame1);
  const char* optionCaptions[] = {"Known Solid Waste Acceptance Rate ", "Unknown Solid Waste Acceptance Rate "};
  for (int i = 0; i < 2; ++i) {
    optAcceptance[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(optionCaptions[i]), frame1);
    optAcceptance[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optAcceptance_%1").arg(i));
    options->addWidget(optAcceptance[static_cast<size_t>(i)]);
    connect(optAcceptance[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptionClick(i);
    });
    // The user's choice is an edit: the run reads it (and the switch clears the boxes).
    connect(optAcceptance[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this] { MarkInputsChanged(); });
  }
  land->addWidget(frame1);

  std::vector<InputRow> rows;
  KnownRateElasticOne = new QWidget(LandGemElastic);
  KnownRateElasticOne->setObjectName("KnownRateElasticOne");
  UnknownRateElasticOne = new QWidget(LandGemElastic);
  UnknownRateElasticOne->setObjectName("UnknownRateElasticOne");
  auto* known = new QGridLayout(KnownRateElasticOne);
  auto* unknown = new QGridLayout(UnknownRateElasticOne);
  for (const Input& input : kInputs) {
    QWidget* host = input.index >= 6 ? KnownRateElasticOne : UnknownRateElasticOne;
    InputRow row = MakeInputRow(host, "Text3", input.index, input.caption, input.unit);
    row.box->setFixedWidth(input.index >= 10 ? 70 : 100);
    const auto k = static_cast<size_t>(input.index);
    Text3[k] = row.box;
    Text3Panel[k] = row.panel;
    Text3Units[k] = row.unit;
    rows.push_back(row);
  }
  for (int i = 0; i < 6; ++i) unknown->addWidget(Text3Panel[static_cast<size_t>(i)], i / 2, i % 2);
  for (int i = 6; i < 10; ++i) known->addWidget(Text3Panel[static_cast<size_t>(i)], (i - 6) / 2, (i - 6) % 2);
  auto* years = new QHBoxLayout;
  years->addWidget(Text3Panel[10]);
  years->addWidget(Text3Panel[11]);
  known->addLayout(years, 2, 0, Qt::AlignTop);
  AccptRateGrid = new platform::DataGrid(KnownRateElasticOne);
  AccptRateGrid->setObjectName("AccptRateGrid");
  AccptRateGrid->SetColumnCount(3);
  AccptRateGrid->SetColumnCaption(0, "No.");
  AccptRateGrid->SetColumnCaption(1, "Year");
  AccptRateGrid->SetColumnCaption(2, "Acceptance (Mi) (mg)");
  AccptRateGrid->SetColumnWidth(0, 600);
  AccptRateGrid->SetColumnWidth(1, 900);
  AccptRateGrid->SetColumnWidth(2, 2400);
  AccptRateGrid->SetColumnLocked(0, true);
  AccptRateGrid->SetColumnLocked(1, true);
  AccptRateGrid->setMinimumHeight(150);
  AccptRateGrid->horizontalHeader()->setStretchLastSection(true);
  known->addWidget(AccptRateGrid, 2, 1, 2, 1);
  known->setRowStretch(3, 1);
  connect(AccptRateGrid, &platform::DataGrid::BeforeColEdit, this, [this](int col, bool* cancel) {
    const int r = AccptRateGrid->Row();
    if (r < AcceptanceRateStore.RowLow() || r > AcceptanceRateStore.RowHigh()) return;
    if (!frame::Contains(AcceptanceRateStore.Get(r, 3), "Monte")) return;
    frame::ShowReadOnlyFor("Acceptance Rate (" + AcceptanceRateStore.Get(r, 2) + ")");
    *cancel = true;
    AccptRateGrid->SetCurrentCell(r >= AcceptanceRateStore.RowHigh() ? AcceptanceRateStore.RowLow() : r + 1, col);
  });
  connect(AccptRateGrid, &platform::DataGrid::AfterColUpdate, this, [this](int) { MarkInputsChanged(); });
  land->addWidget(KnownRateElasticOne);
  land->addWidget(UnknownRateElasticOne);
  land->addStretch(1);
  main->addWidget(LandGemElastic, 1);

  auto* bottom = new QHBoxLayout;
  Output_Frame = new QGroupBox(QStringLiteral("Results"), mainElastic);
  Output_Frame->setObjectName("Output_Frame");
  auto* output = new QVBoxLayout(Output_Frame);
  ResultsPanel = new QGroupBox(QStringLiteral(" Total Mass Emmision Rate of NMOC (MNMOC):"), Output_Frame);
  ResultsPanel->setObjectName("ResultsPanel");
  auto* result = new QHBoxLayout(ResultsPanel);
  results_Label = new QLabel(QStringLiteral("Emission Rate"), ResultsPanel);
  results_Label->setObjectName("results_Label");
  results_Label->setStyleSheet(QStringLiteral("color: red"));
  results_Label->setMinimumWidth(120);
  resultPanelLabel = new QLabel(QStringLiteral("kg/yr"), ResultsPanel);
  resultPanelLabel->setObjectName("resultPanelLabel");
  result->addStretch(1);
  result->addWidget(results_Label);
  result->addWidget(resultPanelLabel);
  output->addWidget(ResultsPanel);
  bottom->addWidget(Output_Frame, 1);
  // The skeleton's Stop and mode buttons stand beside the result.
  stopCB->setMinimumSize(50, 46);
  MonteCarloElastic->setMinimumSize(80, 46);
  bottom->addWidget(stopCB);
  bottom->addWidget(MonteCarloElastic);
  main->addLayout(bottom);
  StatusLineParts parts;  // Stop and the mode button stand beside the result
  parts.mode = StatusLineParts::Mode::Elsewhere;
  parts.pictureStretch = 2;
  parts.stop = false;
  main->addLayout(StatusLine(parts));
  top->addWidget(mainElastic, 1);

  InputRows::Hooks hooks;
  hooks.anyModifier = false;
  hooks.readOnly = [this](int k, bool) {
    frame::ShowReadOnlyFor(Text3Panel[static_cast<size_t>(k)]->title().toStdString());
  };
  hooks.keyTyped = [this](int) { MarkInputsChanged(); };
  hooks.changedOnLeave = [](int) { SetModelChanged(Air().CurrentEmissionModel, true); };
  hooks.afterLeave = [this](int k) {
    if (k == 11) CheckLandfillYears();
  };
  rows_ = std::make_unique<InputRows>(rows, hooks);
  // Delete, Backspace, cut and paste are edits as typing is.
  for (QLineEdit* box : Text3) TrackEdits(box);
  SetSaveItems({mnuFile(20), mnuFile(30)});
  std::vector<QAction*> menus;
  for (int index : {0, 5, 7, 10}) menus.push_back(mnuMain(index));
  // The Stop button sits in the main area: its frames go off, not the area.
  LockDuringRun({LandGemElastic, Output_Frame}, menus);
}

void LandGemForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = AddBarMenu(bar, "&File", Menu(kBar), 0);
  AddMenuItems(file, Menu(kFile),
               {{0, "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
                {10, "&Close", {}, false},
                {20, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
                {30, "Save &As"},
                {35, "-"},
                {50, "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
                {60, "P&rinter Setup"},
                {70, "-"},
                {80, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)}},
               [this](int i) { MnuFileClick(i); });
  Menu(kBar)[5] = AddBarCommand(bar, "&Calculate!", [this] { CalculateClick(); });
  QMenu* results = AddBarMenu(bar, "&Results", Menu(kBar), 7);
  AddMenuItems(results, Menu(kResults), {{10, "&Graph"}, {16, "-"}, {20, "&View"}},
               [this](int i) { MenuResultsClick(i); });
  QMenu* monte = AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 10);
  AddMenuItems(monte, Menu(kMonte),
               {{10, "&Generate...", QKeySequence(Qt::Key_F2)},
                {15, "-", {}, false},
                {20, "G&raph", QKeySequence(Qt::SHIFT | Qt::Key_F2), false},
                {30, "&View", QKeySequence(Qt::CTRL | Qt::Key_F2), false}},
               [this](int i) { MnuMonteClick(i); });
  menuHelp = AddBarCommand(bar, "&Help", [this] { MenuHelpClick(); });
}

QAction* LandGemForm::mnuMain(int index) const { return Item(kBar, index); }
QAction* LandGemForm::mnuFile(int index) const { return Item(kFile, index); }
QAction* LandGemForm::menuResults(int index) const { return Item(kResults, index); }
QAction* LandGemForm::mnuMonte(int index) const { return Item(kMonte, index); }

// ---- events

bool LandGemForm::event(QEvent* event) {
  if (activation_.Event(event, Running())) Activate();
  return AirModelWindow::event(event);
}

// The first showing is an activation also where the platform sends none.
void LandGemForm::showEvent(QShowEvent* event) {
  AirModelWindow::showEvent(event);
  if (activation_.Shown()) Activate();
}

bool LandGemForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched == mainElastic && !Running())
    HelpPanel->setText(QString::fromStdString("Emission Model: " + Air().CurrentEmissionModel));
  return AirModelWindow::eventFilter(watched, event);
}

// ---- display and store

bool LandGemForm::KnownCase() const { return optAcceptance[0]->isChecked(); }

// No rows while the years cannot give a count (the year check says why).
int LandGemForm::YearRows() const {
  const double opened = Leading(Text(Text3[10])), current = Leading(Text(Text3[11]));
  return core::AcceptanceYearsFit(opened, current) ? core::AcceptanceYearCount(opened, current) : 0;
}

std::string LandGemForm::Cell(int row) const {
  if (row < AcceptanceRateStore.RowLow() || row > AcceptanceRateStore.RowHigh() || AcceptanceRateStore.ColHigh() < 3)
    return {};
  return AcceptanceRateStore.Get(row, 3);
}

void LandGemForm::Activate() {
  (core::LandGem().LandGemData.KnownRate ? Text3[6] : Text3[0])->setFocus();
  AirProgramState& s = Air();
  if (s.NewModelFlag == 1) {
    ClearLandGemInputs();
    ResetAcceptanceGrid(1);
    s.NewModelFlag = 0;
  }
  UpdateMonteCarloMode();
  frame::SetMousePointer(frame::MousePointer::Default);
  Air().PresetTermCount = -1;
}

void LandGemForm::RefreshLandGemDisplay() {
  if (!displayPending_) return;
  SetLandGemDisplay();
  DisplayLandGemData();
  displayPending_ = false;
}

void LandGemForm::SetLandGemDisplay() {
  mnuMain(10)->setVisible(true);
  mnuMain(7)->setVisible(true);
  menuResults(10)->setVisible(true);
  const std::string& file = Air().ModelFileName[Index(Model::LandGem)];
  setWindowTitle(QString::fromStdString(file.empty() ? std::string(kTitle)
                                                     : std::string(kTitle) + "  -- FileName: " +
                                                           frame::UCase(frame::FileNameOfPath(file))));
  Text3Units[0]->setText(QString::fromUtf8(kVolumeUnit));
  Text3Units[6]->setText(QString::fromUtf8(kVolumeUnit));
  HelpPanel->setText(QStringLiteral("Landfill Gas Emission Model."));
}

void LandGemForm::DisplayLandGemData() {
  const core::LandGemInputs& d = core::LandGem().LandGemData;
  const int option = d.KnownRate ? 0 : 1;
  if (optAcceptance[static_cast<size_t>(option)]->isChecked())
    OptionClick(option);
  else
    optAcceptance[static_cast<size_t>(option)]->setChecked(true);
  if (d.KnownRate) {
    const std::string* texts[] = {&d.Lo, &d.k, &d.CNMOC, &d.Capacity, &d.YearOpened, &d.CurrentYear};
    for (size_t i = 0; i < 6; ++i) SetText(Text3[6 + i], frame::FormatByMagnitude(*texts[i]));
    const int n = core::AcceptanceYearCount(Leading(d.YearOpened), Leading(d.CurrentYear));
    if (Air().NewModelFlag != 1) LoadAcceptanceGrid(n);
    bool marked = false;
    for (int i = 1; i <= n; ++i) marked = marked || frame::Contains(Element(d.AcceptanceRates, i), "M");
    const bool lock = !frame::Trim(d.YearOpened).empty() && !frame::Trim(d.CurrentYear).empty() && marked;
    SetYearBoxesEnabled(!lock);
  } else {
    const std::string* texts[] = {&d.Lo, &d.k, &d.CNMOC, &d.R, &d.c, &d.t};
    for (size_t i = 0; i < 6; ++i) SetText(Text3[i], frame::FormatByMagnitude(*texts[i]));
  }
  const bool monteCarlo = frame::Contains(d.EmissionText, "M");
  results_Label->setText(QString::fromStdString(monteCarlo ? std::string("Monte Carlo")
                                                           : frame::FormatByMagnitude(d.EmissionText)));
  SetResultsItemsEnabled(monteCarlo);
  LandGemElastic->setTitle(QString::fromUtf8(kLandfillChemical));
  Air().LoadingData = false;
}

void LandGemForm::OptionClick(int index) {
  if (!displayPending_) {
    core::LandGemMonteCarloStore().Counts = {0, 0};
    ClearLandGemInputs();
    ResetAcceptanceGrid(1);
  }
  KnownRateElasticOne->setVisible(index == 0);
  UnknownRateElasticOne->setVisible(index == 1);
  if (isVisible()) (index == 0 ? Text3[6] : Text3[0])->setFocus();
  UpdateMonteCarloMode();
}

void LandGemForm::StoreLandGemInputs() {
  core::LandGemInputs& d = core::LandGem().LandGemData;
  d.KnownRate = KnownCase();
  auto text = [this](int i) { return frame::Trim(Text(Text3[static_cast<size_t>(i)])); };
  if (!d.KnownRate) {
    d.Lo = text(0), d.k = text(1), d.CNMOC = text(2), d.R = text(3), d.c = text(4), d.t = text(5);
    return;
  }
  d.Lo = text(6), d.k = text(7), d.CNMOC = text(8), d.Capacity = text(9), d.YearOpened = text(10), d.CurrentYear = text(11);
  const int n = YearRows();
  d.AcceptanceRates.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, std::string());
  for (int i = 1; i <= n; ++i) d.AcceptanceRates[static_cast<size_t>(i)] = Cell(i);
}

void LandGemForm::ClearLandGemInputs() {
  for (QLineEdit* box : Text3) box->clear();
}

void LandGemForm::BindGrid() {
  AccptRateGrid->SetArray(&AcceptanceRateStore);
  AccptRateGrid->Rebind();
  AccptRateGrid->Refresh();
}

void LandGemForm::ResetAcceptanceGrid(int n) {
  const int m = n <= 0 ? 1 : n;
  AcceptanceRateStore.ReDim(1, m, 1, 3);
  for (int i = 1; i <= m; ++i) AcceptanceRateStore.Set(i, 1, frame::IntText(i - 1));
  BindGrid();
}

void LandGemForm::LoadAcceptanceGrid(int n) {
  const core::LandGemInputs& d = core::LandGem().LandGemData;
  const int m = n <= 0 ? 1 : n;
  AcceptanceRateStore.ReDim(1, m, 1, 3);
  for (int i = 1; i <= m; ++i) {
    AcceptanceRateStore.Set(i, 1, frame::IntText(i - 1));
    AcceptanceRateStore.Set(i, 2, frame::ShortestText(Leading(d.YearOpened) + i - 1));
    AcceptanceRateStore.Set(i, 3, Element(d.AcceptanceRates, i));
  }
  BindGrid();
}

void LandGemForm::AcceptanceRateGridRefresh() {
  if (!KnownCase()) return;
  Text3[6]->setFocus();
  AccptRateGrid->Update();
  AccptRateGrid->Rebind();
}

void LandGemForm::CheckLandfillYears() {
  if (!KnownCase()) return;
  int n = 0;
  const auto problem = core::CheckLandfillYears(Text(Text3[10]), Text(Text3[11]), &n);
  if (problem) {
    platform::MsgBox(problem->prompt, problem->style, problem->title);
    Text3[static_cast<size_t>(problem->focus)]->setFocus();
    return;
  }
  if (n == 0) return;
  AcceptanceRateStore.ReDim(1, n, 1, 3, true);
  for (int i = 1; i <= n; ++i) {
    AcceptanceRateStore.Set(i, 1, frame::IntText(i - 1));
    AcceptanceRateStore.Set(i, 2, frame::ShortestText(Leading(Text(Text3[10])) + i - 1));
  }
  BindGrid();
  QApplication::processEvents();
}

bool LandGemForm::ValidateLandGemInputs() {
  const std::optional<frame::InputRefusal> refusal = CheckInputs();
  if (refusal) ShowRefusal(*refusal);
  return !refusal;
}

// The non-finite check shows its own message: its refusal is marked shown.
std::optional<frame::InputRefusal> LandGemForm::CheckInputs() {
  if (RefuseNonFiniteInputs(this)) return frame::ShownRefusal(-1);
  std::array<std::string, 12> boxes;
  for (size_t i = 0; i < 12; ++i) boxes[i] = Text(Text3[i]);
  return core::ValidateLandGemTexts(KnownCase(), boxes, [this](int row) { return Cell(row); });
}

// Calculate! first lays the acceptance grid out from the year boxes of the known case.
std::optional<frame::InputRefusal> LandGemForm::Validate() {
  if (KnownCase()) AcceptanceRateGridRefresh();
  return CheckInputs();
}

// After a refusal's message the acceptance grid is laid out again before the focus moves.
void LandGemForm::FocusInput(int focus) {
  AcceptanceRateGridRefresh();
  if (focus == core::kAcceptanceGridField)
    AccptRateGrid->setFocus();
  else if (focus >= 0 && focus < 12)
    Text3[static_cast<size_t>(focus)]->setFocus();
}

void LandGemForm::UpdateMonteCarloMode() {
  bool sampled = false;
  if (KnownCase()) {
    for (int i = 6; i <= 8; ++i) sampled = sampled || frame::Contains(frame::Trim(Text(Text3[static_cast<size_t>(i)])), "Monte");
    for (int r = AcceptanceRateStore.RowLow(); r <= AcceptanceRateStore.RowHigh(); ++r)
      sampled = sampled || frame::Contains(Cell(r), "Monte");
  } else {
    for (int i = 0; i <= 5; ++i) sampled = sampled || frame::Contains(frame::Trim(Text(Text3[static_cast<size_t>(i)])), "Monte");
  }
  MonteCarloElastic->setText(sampled ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  RefreshResultsMenu();
}

void LandGemForm::RefreshResultsMenu() {
  if (MonteCarloElastic->text().contains(QStringLiteral("Monte"))) mnuMain(7)->setEnabled(true);
}

void LandGemForm::MarkInputsChanged() { MarkChanged(); }

// An edit leaves the landfill without its result until it is calculated again.
void LandGemForm::InputsChanged() {
  core::LandGem().LandGemData.EmissionText.clear();
  results_Label->clear();
}

void LandGemForm::SetSaveEnabled(bool enabled) { SetItemsEnabled({mnuFile(20), mnuFile(30)}, enabled); }

void LandGemForm::SetResultsItemsEnabled(bool enabled) { SetItemsEnabled({menuResults(10), menuResults(20)}, enabled); }

void LandGemForm::StripMonteCarloMarkers() {
  const auto first = Text3.begin() + (KnownCase() ? 6 : 0);
  ui::StripMonteCarloMarkers({first, first + 6});
  if (KnownCase()) {
    const int n = YearRows();
    for (int r = 1; r <= n && r <= AcceptanceRateStore.RowHigh(); ++r)
      AcceptanceRateStore.Set(r, 3, frame::MonteCarloBaseValue(AcceptanceRateStore.Get(r, 3)));
  }
  AccptRateGrid->Update();
  AccptRateGrid->Rebind();
}

// ---- calculation

// The inputs reach the landfill data once they pass validation.
void LandGemForm::Setup() { StoreLandGemInputs(); }

bool LandGemForm::Run(const std::function<bool(int total, int done)>& progress) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  // The model stops at the request the skeleton's progress takes up.
  return core::ComputeLandGemResults([&](int total, int current) {
    if (progress(total, current)) frame::App().StopRequested = true;
  });
}

void LandGemForm::ShowEmission() {
  const std::string& emission = core::LandGem().LandGemData.EmissionText;
  results_Label->setText(QString::fromStdString(frame::Contains(emission, "M") ? emission : frame::FormatByMagnitude(emission)));
}

void LandGemForm::ShowResults() { ShowEmission(); }

// After every run the label shows what the run left; the results items follow a complete Monte
// Carlo result only.
void LandGemForm::CalculationEnded(RunEnd end) {
  frame::SetMousePointer(frame::MousePointer::Default);
  if (end == RunEnd::Ended) ShowEmission();
  RefreshResultsMenu();
  SetResultsItemsEnabled(end == RunEnd::Complete && results_Label->text().contains(QStringLiteral("M")));
}

void LandGemForm::CalculateClick() { Calculate(); }

std::string LandGemForm::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

// ---- results and Monte Carlo

void LandGemForm::MenuResultsClick(int index) {
  if (Air().CurrentModelState == 1) {
    platform::MsgBox(Air().CurrentEmissionModel + " Model parameters have been changed." + frame::CR + frame::CR +
                         "Please select Calculation first!",
                     platform::vbInformation, "Error Information");
    return;
  }
  if (index == 10) MnuMonteClick(20);
  if (index == 20) MnuMonteClick(30);
}

void LandGemForm::MnuMonteClick(int index) {
  AirProgramState& s = Air();
  if (index == 20 || index == 30) {
    if (!MonteCarloResultsReady({/*beforeChoosing=*/false, /*crBreaks=*/true})) {
      frame::SetMousePointer(frame::MousePointer::Default);
      return;
    }
    if (index == 20) {
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      StoreLandGemInputs();
    }
    ShowPlot(index == 20 ? "Charvo" : "Numbers");
    return;
  }
  if (index != 10) return;
  frame::MonteCarloWorkingSet& mc = frame::MonteCarlo();
  if (KnownCase()) AcceptanceRateGridRefresh();
  const bool valid = ValidateLandGemInputs();
  if (valid) {
    frame::GuardedStep(frame::SilentResume::Report, [&] {
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      StripMonteCarloMarkers();
      StoreLandGemInputs();
      mc.MonteCarloModeText = ModeText(MonteCarloElastic);
      mc.MonteCarloChemicalSlot = 1;
      air::GenerateMonteCarlo(s.CurrentEmissionModel.empty() ? std::string("LandGem") : s.CurrentEmissionModel, 1, *this,
                         MonteCarloShow());
      UpdateMonteCarloMode();
    });
  }
  FinishGenerate(mc.MonteCarloModeText, MonteCarloElastic, [this] { MarkInputsChanged(); }, !valid);
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---- file, report, help

// The Monte Carlo emissions' plot file for the graph, or their table for the text editor.
void LandGemForm::WritePlot(frame::TextFileWriter& file, const std::string& viewer) {
  if (viewer == "Charvo") core::WriteLandGemPlotFile(file);
  else core::WriteLandGemViewFile(file);
}

void LandGemForm::PrintLandGemReport() { Print(); }

bool LandGemForm::HasMonteCarloResults() const { return results_Label->text().contains(QStringLiteral("M")); }

void LandGemForm::ShowData() {
  displayPending_ = true;
  RefreshLandGemDisplay();
  UpdateMonteCarloMode();
}

void LandGemForm::PrintReport(platform::Printer& printer) {
  core::LandGemReportTexts t;
  t.modelFileName = Air().ModelFileName[Index(Model::LandGem)];
  t.chemicalName = core::LandGem().LandGemChemicalName;
  t.knownRate = KnownCase();
  for (size_t i = 0; i < 12; ++i) {
    t.captions[i] = Text3Panel[i]->title().toStdString();
    t.boxes[i] = Text(Text3[i]);
    t.units[i] = Text3Units[i]->text().toStdString();
  }
  const int n = YearRows();
  for (int i = 1; i <= n; ++i) t.acceptance.push_back(Cell(i));
  t.result = results_Label->text().toStdString();
  core::PrintLandGemReport(printer, t);
}

void LandGemForm::MnuFileClick(int index) {
  AirProgramState& s = Air();
  const std::string key = s.CurrentEmissionModel.empty() ? std::string("LandGem") : s.CurrentEmissionModel;
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    switch (index) {
      case 0: OpenModelFile(key, true); break;
      case 20:
      case 30:
        StoreLandGemInputs();
        if (SaveModelFileOfWindow(key, index == 30)) SetSaveEnabled(true);
        break;
      case 50: PrintLandGemReport(); break;
      case 60: platform::Dialogs().PrinterSetup(); break;
      case 80:
        if (QuerySaveChanges(key, platform::ShowMessage, platform::ChooseFile)) Leave();
        break;
      default: break;
    }
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void LandGemForm::MenuHelpClick() { ShowHelp(); }

// ---- Monte Carlo put-back

std::string LandGemForm::PanelCaption(const std::string& group, int k) const {
  if (group != "Text3Panel" || k < 0 || k >= 12) return {};
  return Text3Panel[static_cast<size_t>(k)]->title().toStdString();
}

void LandGemForm::SetBoxText(const std::string& group, int k, const std::string& text) {
  if (group == "Text3Panel" && k >= 0 && k < 12) SetText(Text3[static_cast<size_t>(k)], text);
}

void LandGemForm::RefreshGrid(const std::string& grid) {
  if (grid != "AccptRateGrid") return;
  const core::LandGemInputs& d = core::LandGem().LandGemData;
  for (int r = AcceptanceRateStore.RowLow(); r <= AcceptanceRateStore.RowHigh(); ++r)
    AcceptanceRateStore.Set(r, 3, Element(d.AcceptanceRates, r));
  AccptRateGrid->Update();
  BindGrid();
}

void LandGemForm::SetYearBoxesEnabled(bool enabled) {
  Text3[10]->setEnabled(enabled);
  Text3[11]->setEnabled(enabled);
}

}  // namespace air::ui::boxgas
