#include "surface/ui/sedimentForm.h"

#include <QAction>
#include <QKeySequence>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "surface/core/input_checks.h"
#include "platform/process.h"
#include "surface/ui/modelwindow.h"
#include "surface/core/ranges.h"
#include "surface/core/sediment_inputs.h"

namespace surface::ui {
namespace {

const char* const kRangeHint =
    " Min:Max:StepSize:Constant is e.g. 0:10:1:3 or 0:10:1 or 3. Displayed Concentration value is at Constant or Max "
    "value.";
const char* const kStatus = " Sediment Model";

}  // namespace

sedimentForm::sedimentForm(QWidget* parent) : SurfaceWindow(4300, QString::fromUtf8(kStatus), parent) {
  setObjectName("sedimentForm");
  setWindowTitle(QStringLiteral("Sediment Effects"));
  BuildWindow();
  SetHelpContextID(State().CurrentSedimentModel);
  // Showing the stored model is no change; displayData ends the loading phase.
  State().LoadingData = true;
  SelectModelMenu();
  setResultVSElastic(State().CurrentSedimentModel);
  MarkDataSaved();
}

sedimentForm::~sedimentForm() = default;

void sedimentForm::BuildWindow() {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  // Disabled captions (a disabled Results menu) stay readable on the grey.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    grey.setColor(QPalette::Disabled, role, QColor(0x70, 0x70, 0x70));
  setPalette(grey);
  setAutoFillBackground(true);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(4, 4, 4, 4);
  auto* bar = new QMenuBar(this);
  top->setMenuBar(bar);
  BuildMenus(bar);

  sedimentElastic = new QWidget(this);
  sedimentElastic->setObjectName("sedimentElastic");
  auto* main = new QVBoxLayout(sedimentElastic);
  main->setContentsMargins(0, 0, 0, 0);

  BuildInputRows(main);
  BuildResultArea(main);
  top->addWidget(sedimentElastic, 1);

  // Stop is outside the main panel, which a running calculation disables.
  sedimentModelLB = new QLabel(this);
  sedimentModelLB->setObjectName("sedimentModelLB");
  sedimentModelLB->hide();
  QHBoxLayout* status = StatusLine(false);
  MonteCarloElastic->show();  // in the result area, not on the status line
  top->addLayout(status);
  LockWhileRunning(sedimentElastic, {mnuFile, mnuWB, mnuResults, mnuMC});
  resize(800, 600);
}

// The input rows, with the grid of the river models in the place of rows 8 to 13.
void sedimentForm::BuildInputRows(QVBoxLayout* main) {
  riverFrame = new QGroupBox(sedimentElastic);
  riverFrame->setObjectName("riverFrame");
  riverFrame->setMouseTracking(true);
  riverFrame->installEventFilter(this);
  auto* rows = new QGridLayout(riverFrame);
  rows->setVerticalSpacing(3);
  for (int k = 0; k < kRows; ++k) {
    QFrame* panel = MakeRow(riverFrame, k, this, QStringLiteral("Monte Carlo"));
    QLineEdit* box = riverDataTextBox[static_cast<size_t>(k)];
    // A marked box is read only.
    connect(box, &QLineEdit::textChanged, this,
            [box](const QString& text) { box->setReadOnly(text.contains(QStringLiteral("Monte Carlo"))); });
    TrackEdits(box);
    rows->addWidget(panel, k / 2, k % 2);
  }
  // The grid takes the place of rows 8 to 13, which the river models hide.
  TG = new platform::DataGrid(riverFrame);
  TG->setObjectName("TG");
  TG->SetColumnCount(3);
  TG->SetHeadLines(2);
  connect(TG, &platform::DataGrid::AfterColUpdate, this, &sedimentForm::GridAfterColUpdate);
  connect(TG, &platform::DataGrid::KeyPress, this, [this](int*) { MarkInputsChanged(); });
  connect(TG, &platform::DataGrid::LostFocus, this, [this] { TG->Update(); });
  TG->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  rows->addWidget(TG, 4, 0, 3, 2);
  main->addWidget(riverFrame, 1);

}

// The result area, with the mode button beside it.
void sedimentForm::BuildResultArea(QVBoxLayout* main) {
  auto* foot = new QHBoxLayout;
  auto* resultColumn = new QVBoxLayout;
  PointLabel = new QLabel(QStringLiteral("Computed at"), sedimentElastic);
  PointLabel->setObjectName("PointLabel");
  resultColumn->addWidget(PointLabel);
  ResultVSElastic = new QGroupBox(sedimentElastic);
  ResultVSElastic->setObjectName("ResultVSElastic");
  auto* results = new QGridLayout(ResultVSElastic);
  results->setContentsMargins(4, 2, 4, 2);
  for (int p = 0; p < 3; ++p) {
    const size_t i = static_cast<size_t>(p);
    auto* panel = new QGroupBox(ResultVSElastic);
    panel->setObjectName(QStringLiteral("ResultPanel_%1").arg(p));
    auto* l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 2, 4, 2);
    if (p < 2) {
      ResultTextBox[i] = new QLineEdit(panel);
      ResultTextBox[i]->setObjectName(QStringLiteral("ResultTextBox_%1").arg(p));
      ResultTextBox[i]->setReadOnly(true);
      l->addWidget(ResultTextBox[i], 1);
    } else {
      panel->setTitle(QStringLiteral(" Concentration:"));
      ConcLabel = new QLabel(panel);
      ConcLabel->setObjectName("ConcLabel");
      ConcLabel->setFrameShape(QFrame::Panel);
      ConcLabel->setFrameShadow(QFrame::Sunken);
      l->addWidget(ConcLabel, 1);
    }
    UnitLabel[i] = new QLabel(panel);
    UnitLabel[i]->setObjectName(QStringLiteral("UnitLabel_%1").arg(p));
    UnitLabel[i]->setMinimumWidth(40);
    l->addWidget(UnitLabel[i]);
    ResultPanel[i] = panel;
    if (p < 2) results->addWidget(panel, 0, p);
    else results->addWidget(panel, 1, 0, 1, 2);
  }
  // Disabled so that nothing in it can be edited, but drawn readable.
  QPalette readable = ResultVSElastic->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
    readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
  ResultVSElastic->setPalette(readable);
  resultColumn->addWidget(ResultVSElastic);
  foot->addLayout(resultColumn, 1);
  auto* side = new QVBoxLayout;
  side->addStretch(1);
  ShowModeButton(false);
  MonteCarloElastic->setParent(sedimentElastic);
  MonteCarloElastic->setMinimumWidth(110);
  MonteCarloElastic->setAutoDefault(false);
  side->addWidget(MonteCarloElastic);
  foot->addLayout(side);
  main->addLayout(foot);
}

void sedimentForm::BuildMenus(QMenuBar* bar) {
  BuildFileMenu(bar, "P&rinter Setup", [this](int index) { MenuFileClick(index); });
  mnuWB = bar->addMenu(QStringLiteral("&Water Body"));
  mnuRivers = mnuWB->addMenu(QStringLiteral("&Rivers"));
  menuWB_[kRivers] = mnuRivers->menuAction();
  connect(mnuRivers, &QMenu::aboutToShow, this, [this] { MenuWBClick(kRivers); });
  auto item = [&](QMenu* menu, std::map<int, QAction*>& array, int index, const char* text, auto click) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, index, click] { (this->*click)(index); });
    array[index] = action;
  };
  item(mnuRivers, menuRivers_, kFletcherDotson, "&Fletcher-Dotson Model", &sedimentForm::MenuRiversClick);
  item(mnuRivers, menuRivers_, kOnishi, "&Onishi Mixing-Tank Model", &sedimentForm::MenuRiversClick);
  item(mnuWB, menuWB_, kEstuaries, "&Estuaries", &sedimentForm::MenuWBClick);
  item(mnuWB, menuWB_, kLakes, "&Lakes", &sedimentForm::MenuWBClick);

  BuildCalculate(bar);
  BuildResultsMenus(bar, true, true, [this](int index) { MenuResultsClick(index); },
                    [this](int index) { MenuMCClick(index); });
  BuildHelp(bar);
}

// ---------------------------------------------------------------------------------------------
// Rows

bool sedimentForm::IsReadOnly(int k) const { return frame::Contains(Text(k), "Monte Carlo"); }

SedimentModel sedimentForm::Current() const { return SedimentModelOf(State().CurrentSedimentModel); }

void sedimentForm::PaintRow(int k, bool focused) {
  const size_t i = static_cast<size_t>(k);
  QFrame* panel = RiverDataPanel[i];
  panel->setFrameShadow(focused ? QFrame::Sunken : QFrame::Raised);
  // A styled panel no longer hands the window's bold font on to its labels; the sheet restores it.
  const QString range = QStringLiteral("QFrame#%1 { background-color: rgb(128, 255, 255); } QLabel { font-weight: bold; }");
  panel->setStyleSheet(range_[i] ? range.arg(panel->objectName()) : QString());
  // A label's own sheet drops the inherited bold font: the weight is part of every sheet.
  const QString colour = focused ? QStringLiteral("color: blue; font-weight: bold")
                                 : QStringLiteral("color: black; font-weight: bold");
  RiverDataCaption[i]->setStyleSheet(colour);
  riverDataLabel[i]->setStyleSheet(colour);
  // The boxes keep the one weight their text colour sheet gives them, focused or not.
  if (!IsReadOnly(k)) riverDataTextBox[i]->setStyleSheet(focused ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
}

void sedimentForm::resetPanelBackColors() {
  range_.fill(false);
  for (int k = 0; k < kRows; ++k) PaintRow(k, false);
}

void sedimentForm::SetHelpContextID(const std::string& model) {
  SetHelpContextId(SedimentLayout(SedimentModelOf(model)).helpContext);
}

// ---------------------------------------------------------------------------------------------
// Model choice and layouts

void sedimentForm::layoutModel(SedimentModel model) {
  resetPanelBackColors();
  const SedimentModelLayout layout = SedimentLayout(model);
  setWindowTitle(QString::fromStdString(layout.windowCaption));
  State().CurrentSedimentModel = SedimentModelKey(model);
  sedimentModelLB->setText(QString::fromStdString(State().CurrentSedimentModel));
  riverFrame->setTitle(QString::fromStdString(layout.frameCaption));
  for (int k = 0; k < kRows; ++k) {
    const size_t i = static_cast<size_t>(k);
    const bool shown = k < static_cast<int>(layout.rows.size());
    if (shown) {
      const SedimentRowLayout& row = layout.rows[i];
      SetCaption(k, row.caption);
      riverDataLabel[i]->setText(QString::fromStdString(row.unit));
      range_[i] = row.range;
      PaintRow(k, false);
    }
    RiverDataPanel[i]->setVisible(shown);
  }
  if (layout.countRow < 0) {
    TG->hide();
    return;
  }
  // The grid from the stored count and arrays.
  std::string& count = Sediment(model).Inputs[static_cast<size_t>(layout.countRow)];
  if (frame::Trim(count).empty()) count = frame::Str(1);
  if (const std::optional<int> n = RowCount(count)) FillGridStore(model, *n);
  ShowGrid(model);
}

void sedimentForm::FillGridStore(SedimentModel model, int count) {
  SedimentArraySet& a = SedimentArrays();
  std::vector<double>& first = model == SedimentModel::Fletcher ? a.TributaryFlows : a.TankFlowDischarges;
  std::vector<double>& second = model == SedimentModel::Fletcher ? a.TributaryConcentrations : a.TankWaterVolumes;
  first.resize(static_cast<size_t>(count) + 1, 0.0);
  second.resize(static_cast<size_t>(count) + 1, 0.0);
  GridStore.ReDim(1, count, 1, 3);
  for (int i = 1; i <= count; ++i) {
    GridStore.Set(i, 1, frame::IntText(i));
    GridStore.Set(i, 2, frame::ShortestText(first[static_cast<size_t>(i)]));
    GridStore.Set(i, 3, frame::ShortestText(second[static_cast<size_t>(i)]));
  }
}

void sedimentForm::ShowGrid(SedimentModel model) {
  TG->SetArray(&GridStore);
  const std::vector<std::string> captions = SedimentGridCaptions(model);
  for (int c = 0; c < 3; ++c) TG->SetColumnCaption(c, captions[static_cast<size_t>(c)]);
  TG->show();
  TG->Rebind();
  TG->Refresh();
}

void sedimentForm::UncheckModels() {
  for (QAction* action : {menuRivers_[kFletcherDotson], menuRivers_[kOnishi], menuWB_[kEstuaries], menuWB_[kLakes]}) action->setChecked(false);
}

void sedimentForm::AfterModelChoice() {
  displayData();
  setResultVSElastic(State().CurrentSedimentModel);
  ShowMonteCarloMode();
  UpdateResultsMenu();
  SetHelpContextID(State().CurrentSedimentModel);
}

void sedimentForm::ChooseModel(SedimentModel model, bool changed) {
  HoldShownRows();
  UncheckModels();
  QAction* item = model == SedimentModel::Fletcher ? menuRivers_[kFletcherDotson]
                  : model == SedimentModel::Onishi ? menuRivers_[kOnishi]
                  : model == SedimentModel::Estuaries ? menuWB_[kEstuaries]
                                                      : menuWB_[kLakes];
  item->setChecked(true);
  marked_ = model;
  layoutModel(model);
  if (changed) MarkInputsChanged();
  AfterModelChoice();
}

void sedimentForm::MenuRiversClick(int index) {
  frame::GuardedStep(frame::SilentResume::Leave, [&] { ChooseModel(index == kOnishi ? SedimentModel::Onishi : SedimentModel::Fletcher, true); });
}

void sedimentForm::MenuWBClick(int index) {
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    if (index == kRivers) {
      HoldShownRows();  // opening the submenu changes nothing
      AfterModelChoice();
      return;
    }
    // A repeated choice of the marked water body is no change.
    const SedimentModel model = index == kEstuaries ? SedimentModel::Estuaries : SedimentModel::Lakes;
    ChooseModel(model, marked_ != model);
  });
}

void sedimentForm::ShowData() {
  displayed_ = SedimentModel::None;  // the rows show the file's model only after its display
  const SedimentModel model = Current();
  if (model == SedimentModel::Estuaries || model == SedimentModel::Lakes) ChooseModel(model, marked_ != model);
  else ChooseModel(model == SedimentModel::Onishi ? SedimentModel::Onishi : SedimentModel::Fletcher, true);
  ShowMonteCarloMode();
  setResultVSElastic(State().CurrentSedimentModel);
}

void sedimentForm::SelectModelMenu() {
  switch (Current()) {
    case SedimentModel::Onishi: MenuRiversClick(kOnishi); break;
    case SedimentModel::Estuaries: MenuWBClick(kEstuaries); break;
    case SedimentModel::Lakes: MenuWBClick(kLakes); break;
    default: MenuRiversClick(kFletcherDotson); break;
  }
}

// ---------------------------------------------------------------------------------------------
// Display and hold

std::string sedimentForm::WindowCaption(SedimentModel model) const {
  return ModelWindowTitle("Sediment Mixing", SedimentModelKey(model), Sediment(model).DataFilePath);
}

void sedimentForm::HoldShownRows() {
  // The typed inputs of the model shown are kept before another layout replaces them.
  if (displayed_ != SedimentModel::None && displayed_ == Current()) holdDataSet();
}

void sedimentForm::displayData() {
  const SedimentModel model = Current();
  displayed_ = model;
  if (model == SedimentModel::None) {
    State().LoadingData = false;
    return;
  }
  setWindowTitle(QString::fromStdString(WindowCaption(model)));
  const SedimentData& data = Sediment(model);
  for (size_t k = 0; k < data.Inputs.size(); ++k) SetText(static_cast<int>(k), frame::Trim(data.Inputs[k]));
  const int countRow = SedimentLayout(model).countRow;
  if (countRow >= 0) {
    ShowGridOfCount(countRow);
    TG->Rebind();
    TG->Refresh();
  }
  State().LoadingData = false;
}

void sedimentForm::holdDataSet() {
  const SedimentModel model = Current();
  if (model == SedimentModel::None) return;
  SedimentData& data = Sediment(model);
  for (size_t k = 0; k < data.Inputs.size(); ++k) data.Inputs[k] = frame::Trim(Text(static_cast<int>(k)));
}

// ---------------------------------------------------------------------------------------------
// Count rows and the grid

void sedimentForm::ResizeGridToCount(int k) {
  const SedimentModel model = Current();
  if (k != SedimentLayout(model).countRow) return;
  // The one count rule: a refused count is named, the focus goes back to its row and the grid
  // keeps its rows and values.
  if (const std::optional<frame::InputRefusal> refusal = SedimentCountRefusal(model, *this)) {
    ShowRefusal(*refusal);
    return;
  }
  ShowGridOfCount(k);
}

void sedimentForm::ShowGridOfCount(int k) {
  const SedimentModel model = Current();
  if (k < 0 || k != SedimentLayout(model).countRow) return;
  const std::optional<int> n = RowCount(Text(k));
  if (!n) return;  // a drawn count, or one the rule refuses when its row is left
  SetText(k, frame::Str(*n));
  FillGridStore(model, *n);
  TG->Rebind();
  TG->Refresh();
}

void sedimentForm::StoreGridValues(const std::string& key) {
  const SedimentModel model = SedimentModelOf(key);
  if (model != SedimentModel::Fletcher && model != SedimentModel::Onishi) return;
  // Nothing is sized or stored by a count the rule has not taken.
  const std::optional<int> count = RowCount(Text(SedimentLayout(model).countRow));
  if (!count) return;
  const long long n = *count;
  SedimentArraySet& a = SedimentArrays();
  std::vector<double>& first = model == SedimentModel::Fletcher ? a.TributaryFlows : a.TankFlowDischarges;
  std::vector<double>& second = model == SedimentModel::Fletcher ? a.TributaryConcentrations : a.TankWaterVolumes;
  // Rows beyond the store or the arrays are left as they are.
  for (long long i = 1; i <= n && i <= GridStore.RowHigh(); ++i) {
    const int r = static_cast<int>(i);
    if (i < static_cast<long long>(first.size())) first[static_cast<size_t>(i)] = frame::Val(GridStore.Get(r, 2));
    if (i < static_cast<long long>(second.size())) second[static_cast<size_t>(i)] = frame::Val(GridStore.Get(r, 3));
  }
}

void sedimentForm::GridAfterColUpdate(int col) {
  const int row = TG->Row();
  const std::string text = TG->CellText(row, col);
  if (!frame::IsNumeric(text)) {
    platform::MsgBox(text + " is not a proper input value." + frame::CR + frame::CR + "Please give a numeric input.",
                     platform::vbCritical, "Invalid Input Data");
    GridStore.Set(row, GridStore.ColLow() + col, "");
  }
  TG->Rebind();
  TG->Refresh();
}

void sedimentForm::ClearFormInputs() {
  displayed_ = SedimentModel::None;
  for (QLineEdit* box : riverDataTextBox) box->clear();
  for (QLineEdit* box : ResultTextBox) box->clear();
  if (GridStore.RowCount() > 0) {
    GridStore.ReDim(1, 1, 1, 3);
    TG->Rebind();
    TG->Refresh();
  }
  ConcLabel->clear();
}

// ---------------------------------------------------------------------------------------------
// Save state, mode and result area

void sedimentForm::MarkInputsChanged() { MarkChanged(); }
void sedimentForm::MarkDataSaved() { MarkSaved(); }

void sedimentForm::ShowMonteCarloMode() {
  // Rows of the model shown: hidden rows may still hold another model's texts.
  bool monte = false;
  for (int k = 0; k < kRows && !monte; ++k) monte = Visible(k) && frame::Contains(frame::Trim(Text(k)), "Monte");
  MonteCarloElastic->setText(monte ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  PointLabel->setText(monte ? QStringLiteral("Monte Carlo Computed at") : QStringLiteral("Computed at"));
  ConcLabel->setStyleSheet(monte ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: black"));
  UpdateResultsMenu();
}

void sedimentForm::UpdateResultsMenu() {
  if (MonteCarloElastic->text().contains(QStringLiteral("Monte"))) {
    mnuResults->setEnabled(true);
    return;
  }
  auto many = [this](int k) {
    double mn, mx, iv, cs;
    try {
      return ParseRange(Text(k), mn, mx, iv, cs) > 1;
    } catch (const frame::RuntimeError&) {
      return false;  // an incomplete range has no points to show
    }
  };
  switch (Current()) {
    case SedimentModel::Estuaries: mnuResults->setEnabled(many(se::XRange) || many(se::TimeRange)); break;
    case SedimentModel::Onishi: mnuResults->setEnabled(many(on::TimeRange)); break;
    case SedimentModel::Lakes: mnuResults->setEnabled(many(sk::TimeRange)); break;
    default: mnuResults->setEnabled(false); break;
  }
}

std::string sedimentForm::RangeConstant(const std::string& text) const {
  double mn, mx, iv, cs;
  try {
    ParseRange(text, mn, mx, iv, cs);
  } catch (const frame::RuntimeError&) {
    return {};  // an incomplete range has no constant yet
  }
  return frame::Trim(frame::Str(frame::Contains(text, ":") ? cs : frame::Val(text)));
}

void sedimentForm::setResultVSElastic(const std::string& key) {
  ResultVSElastic->setVisible(true);
  ResultVSElastic->setEnabled(false);
  const SedimentModel model = SedimentModelOf(key);
  ResultPanel[0]->setVisible(true);
  ResultPanel[2]->setVisible(true);
  ResultPanel[1]->setVisible(model == SedimentModel::Estuaries);
  auto first = [this](const char* caption, const char* unit) {
    ResultPanel[0]->setTitle(QString::fromUtf8(caption));
    UnitLabel[0]->setText(QString::fromUtf8(unit));
  };
  switch (model) {
    case SedimentModel::Fletcher:
      first("X Coordinate", "m");
      ResultTextBox[0]->setText(QStringLiteral("Local"));
      break;
    case SedimentModel::Estuaries:
      first(" X Coordinate:", "m");
      ResultPanel[1]->setTitle(QStringLiteral(" Time:"));
      UnitLabel[1]->setText(QStringLiteral("yrs"));
      break;
    case SedimentModel::Onishi:
    case SedimentModel::Lakes: first(" Time:", "yrs"); break;
    case SedimentModel::None: break;
  }
  ShowResultPoint(key);
  const std::string& kg = State().UnitTexts[kgm3];
  UnitLabel[2]->setText(QString::fromStdString(kg.empty() ? BuildUnitTexts()[kgm3] : kg));
}

void sedimentForm::ShowResultPoint(const std::string& key) {
  const SedimentModel model = SedimentModelOf(key);
  if (model == SedimentModel::None) return;
  const SedimentData& data = Sediment(model);
  const std::vector<int> ranges = SedimentLayout(model).rangeRows;
  for (size_t b = 0; b < ranges.size() && b < 2; ++b) {
    const std::string& range = data.Inputs[static_cast<size_t>(ranges[b])];
    ResultTextBox[b]->setText(frame::Trim(range).empty() ? QString() : QString::fromStdString(RangeConstant(range)));
  }
  // A model without a result, or with results the inputs changed after, shows none.
  const std::string& kind = data.ResultKind;
  if (frame::Trim(kind).empty() || data.ResultStale) {
    ConcLabel->setText(QStringLiteral("  "));
    return;
  }
  ConcLabel->setText(QString::fromStdString(frame::Contains(kind, "R") || frame::Contains(kind, "Monte")
                                                ? kind
                                                : frame::FormatByMagnitude(frame::Val(kind))));
}

void sedimentForm::ShowRangeConstant(int k) {
  const std::vector<int> ranges = SedimentLayout(Current()).rangeRows;
  for (size_t b = 0; b < ranges.size() && b < 2; ++b)
    if (ranges[b] == k) ResultTextBox[b]->setText(QString::fromStdString(RangeConstant(Text(k))));
}

// ---------------------------------------------------------------------------------------------
// Events

void sedimentForm::reject() {
  // Escape closes like the close box.
  if (!exiting_) {
    close();
    return;
  }
  QDialog::reject();
}

RowEventHooks sedimentForm::RowHooks() {
  auto hint = [this](int k) { HELPpANEL->setText(QString::fromUtf8(range_[static_cast<size_t>(k)] ? kRangeHint : kStatus)); };
  RowEventHooks h = PanelRowHooks();
  h.paint = [this](int k, bool focused) { PaintRow(k, focused); };
  h.focusText = [this](int) { return &focusText_[State().CurrentSedimentModel]; };
  h.changedOnLeave = [this](int) {
    if (Current() == SedimentModel::None) return;
    Sediment(Current()).ResultStale = true;
    ConcLabel->setText(QStringLiteral("  "));
  };
  h.afterEnter = hint;
  h.afterLeave = [this](int k) {
    if (frame::Contains(Caption(k), "Number of T")) ResizeGridToCount(k);
    ShowRangeConstant(k);
    UpdateResultsMenu();
  };
  h.hovered = [this, hint](QObject* watched, int k) {
    // Used up, or the frame around the rows, which the labels and panels pass it on to, would
    // put its own hint over the row's.
    if (watched == riverDataTextBox[static_cast<size_t>(k)]) return false;
    hint(k);
    return true;
  };
  h.edited = [this] { MarkInputsChanged(); };
  h.panelClickUsedUp = true;
  return h;
}

bool sedimentForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == riverFrame) {
    if (event->type() == QEvent::MouseMove) HELPpANEL->setText(QString::fromUtf8(kStatus));
    return QDialog::eventFilter(watched, event);
  }
  const int k = RowOf(watched);
  if (k < 0) return QDialog::eventFilter(watched, event);
  bool handled = false;
  frame::GuardedStep(frame::SilentResume::Leave, [&] { handled = RowEvent(watched, event, k, rowHooks_); });
  return handled || QDialog::eventFilter(watched, event);
}

void sedimentForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowMonteCarloMode();
  SetHelpContextID(State().CurrentSedimentModel);
}

bool sedimentForm::CloseAllowed() {
  // The close box and Esc follow the save question as Exit does: Cancel keeps the window.
  MenuFileClick(kFileExit);
  return false;
}

}  // namespace surface::ui
