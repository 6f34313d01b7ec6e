// Layout of the saturated-zone window, the display of the model and the copy of its boxes into the
// model data, the inflow grids and the unit menus.
#include "phrea/ui/inputForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/gwwindow.h"
#include "platform/datagrid.h"
#include "platform/formbuilder.h"
#include "platform/msgbox.h"

namespace phrea::ui {
namespace {

const char* const kWindowCaption = "Ground Water Model (Saturated)";

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The skeleton's options of the saturated-zone window: F7 calculates on its release, after the
// focused box had the press.
frame::ModelWindow::Options SaturatedWindowOptions() {
  frame::ModelWindow::Options options = GroundwaterWindowOptions();
  options.keys.f7 = frame::KeyTrigger::Release;
  return options;
}

// Page indexes of TabElastic by dimension.
constexpr int kTabElastic[4][3] = {{-1, -1, -1}, {0, 1, 8}, {2, 3, 4}, {5, 6, 7}};

}  // namespace


// ---------------------------------------------------------------------------------------------
// Construction and layout

inputForm::inputForm(QWidget* parent)
    : SaturatedWindow(SaturatedWindowOptions(), false, parent) {
  setObjectName("inputForm");
  setWindowTitle(kWindowCaption);
  BuildWindow();
  Load();
}

inputForm::~inputForm() {
  for (platform::DataGrid* grid : grids_)
    if (grid) grid->SetArray(nullptr);
}

void inputForm::BuildWindow() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 0, 4, 0);
  outer->setSpacing(2);
  menuBar_ = new QMenuBar(this);
  outer->setMenuBar(menuBar_);
  BuildModelMenus(menuBar_, true);

  mainElastic_ = new QWidget(this);
  mainElastic_->setObjectName("mainElastic");
  mainElastic_->setMouseTracking(true);
  mainElastic_->installEventFilter(this);
  auto* mainLayout = new QVBoxLayout(mainElastic_);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->addWidget(BuildHeader());
  for (int d = 1; d <= 3; ++d) mainLayout->addWidget(BuildTabSet(d), 1);
  outer->addWidget(ScrollingInputArea(mainElastic_), 1);

  // The status line: the mode button, the hint, the progress and Stop.
  AddStatusLine(outer, mainElastic_, "Monte Carlo", {30, 40}, {10, 20, 30, 35, 40});
  ShowHintsOf(form_.get());
}


QWidget* inputForm::BuildHeader() {
  QWidget* header = BuildHeadingRow(mainElastic_, [this](QWidget* area, QVBoxLayout* kinds) {
    AddKindLabels(area, kinds);
    for (QLabel* label : {ModelE(), AquiferE(), ContaminantE()}) label->installEventFilter(this);
  });
  for (const HeaderLine& line : headerLines_)
    line.box->setStyleSheet("QPlainTextEdit { color: rgb(0,0,255); background: white; }");
  return header;
}

QWidget* inputForm::BuildTabSet(int d) {
  QTabWidget* tabs = form_->AddTabSet(TabSetName(d), InputPageCaptions(), InputFields(d), mainElastic_);
  tabs_[d] = tabs;
  for (int p = 0; p < 3; ++p) {
    QWidget* page = tabs->widget(p);
    page->setObjectName(QString("TabElastic(%1)").arg(kTabElastic[d][p]));
    page->setMouseTracking(true);
    page->installEventFilter(this);
  }
  // Range hint above the range boxes.
  const int hintIndex = RangeHintLabel(d);
  const char* hintText = d == 1   ? "Minimum:Maximum:StepSize:Constant"
                         : d == 2 ? " Minimum : Maximum : StepSize : Constant"
                                  : "Minimum : Maximum : StepSize : Constant";
  auto* rangeHint = new QLabel(hintText, tabs->widget(kCoordinatesPage));
  rangeHint->setObjectName(QString("Label5(%1)").arg(hintIndex));
  static_cast<QVBoxLayout*>(tabs->widget(kCoordinatesPage)->layout())->insertWidget(0, rangeHint);
  label5_[hintIndex] = rangeHint;
  // Heading of the point frame.
  QGroupBox* frame = form_->Frame(PointFrameName(d));
  auto* heading = new QLabel(d == 1 ? "Compute Monte Carlo at:" : "Compute Monte Carlo At:", frame);
  heading->setObjectName(QString("Label5(%1)").arg(d));
  static_cast<QVBoxLayout*>(frame->layout())->insertWidget(0, heading);
  label5_[d] = heading;
  LabelResult(d)->setObjectName(QString("LabelResult%1D").arg(d));
  LabelResult(d)->setText("Result");
  LabelResult(d)->setStyleSheet("color: rgb(255,0,0);");
  if (d > 1)
    for (const auto& [point, range] : PointBoxes(d)) Text(d, point)->setEnabled(false);

  // The inflow table.
  auto* panel = new QGroupBox(tabs->widget(kBoundaryPage));
  panel->setObjectName(InflowPanelName(d));
  auto* panelLayout = new QVBoxLayout(panel);
  auto* grid = new platform::DataGrid(panel);
  grid->setObjectName(QString("Input%1TG").arg(d));
  ShowCellsOnOneLine(grid);
  grid->SetColumnCount(2);
  grid->SetHeadLines(2);
  grid->SetColumnWidth(0, 1800);
  grid->SetColumnWidth(1, 4800);
  grid->setMinimumHeight(120);
  grid->setMouseTracking(true);
  grid->installEventFilter(this);
  grid->viewport()->installEventFilter(this);
  panelLayout->addWidget(grid);
  tabs->widget(kBoundaryPage)->layout()->addWidget(panel);
  grids_[d] = grid;
  gridPanels_[d] = panel;
  connect(grid, &platform::DataGrid::BeforeColEdit, this, [this, grid](int, bool* cancel) {
    platform::ArrayStore* store = grid->Array();
    const int row = grid->Row();
    if (!store || row < store->RowLow() || row > store->RowHigh()) return;
    if (!frame::Contains(store->Get(row, 2), "Monte")) return;
    frame::ShowReadOnlyFor("Contaminant Conc. at Inflow Boundary");
    *cancel = true;
  });
  connect(grid, &platform::DataGrid::KeyPress, this, [this](int* key) {
    if (*key == 13) return;
    MarkChanged();
  });
  connect(grid, &platform::DataGrid::GotFocus, this, [panel, d] {
    if (d == 1) panel->setStyleSheet("QGroupBox { color: rgb(0,0,255); border: 2px outset gray; }");
  });
  connect(grid, &platform::DataGrid::LostFocus, this, [panel] { panel->setStyleSheet(QString()); });

  // Behaviour of the boxes, their panels and unit labels.
  for (int i : form_->Indexes(ArrayName(d))) {
    QGroupBox* boxPanel = Panel(d, i);
    boxOf_[boxPanel] = {d, i};
    boxPanel->installEventFilter(this);
    if (i == SuperpositionBox(d)) boxPanel->setMouseTracking(true);  // its hint
    if (QLabel* units = Units(d, i)) {
      boxOf_[units] = {d, i};
      units->installEventFilter(this);
    }
    if (!form_->Has(ArrayName(d), i) || i == ResultPanel(d)) continue;
    QLineEdit* box = Text(d, i);
    boxOf_[box] = {d, i};
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, d, i] { BoxChanged({d, i}); });
    TrackEdits(box);
  }
  tabs->hide();
  return tabs;
}

void inputForm::Load() {
  loading_ = true;
  SetHelpContext(*this, State().ModelData);
  menuFile(30)->setEnabled(true);
  menuFile(40)->setEnabled(true);
  form_->Frame(PointFrameName(1))->setTitle(QString());
  for (int d = 1; d <= 3; ++d) tabs_[d]->setCurrentIndex(0);
  // Grids: headings and colours.
  for (int d = 1; d <= 3; ++d) {
    platform::DataGrid* grid = grids_[d];
    grid->SetColumnCaption(0, "Time (day)");
    grid->SetColumnCaption(1, "Contaminant Conc. at Inflow Boundary (" +
                                  frame::Trim(State().ModelData.ConcentrationUnit) + ")");
    grid->setStyleSheet(
        "QTableView { selection-color: white; selection-background-color: rgb(0,0,128); }"
        "QHeaderView::section { color: white; background-color: rgb(0,0,128); }");
  }
  setDisplay();
  SetTGConcentrationUnit();
  ShowModelData();
  ShowPointAndResult();
  CreateMonteCarloStyles();
  MonteCarloDisplayStyle();
  FitToScreen();
  loading_ = false;
}

// ---------------------------------------------------------------------------------------------
// Control access

QLabel* inputForm::LabelResult(int d) const { return form_->Display(ArrayName(d), ResultPanel(d)); }
QTabWidget* inputForm::Tab(int d) const { return tabs_.at(static_cast<size_t>(d)); }
platform::DataGrid* inputForm::InputTG(int d) const { return grids_.at(static_cast<size_t>(d)); }
QGroupBox* inputForm::InputTGPanel(int d) const { return gridPanels_.at(static_cast<size_t>(d)); }
QLabel* inputForm::Label5(int index) const { return label5_.at(index); }


int inputForm::DimensionOfName(const std::string& name) {
  if (name == "One Dimensional") return 1;
  if (name == "Two Dimensional") return 2;
  if (name == "Three Dimensional") return 3;
  return 0;
}

int inputForm::ActiveDimension() const { return DimensionOfName(State().ModelData.ModelName); }
int inputForm::DimensionOfModelE() const { return DimensionOfName(frame::Trim(Std(modelE_->text()))); }

// ---------------------------------------------------------------------------------------------
// Display of the model

void inputForm::setDisplay() {
  MenuLengthClick(30);
  MenuTimeClick(20);
  const ModelData& m = State().ModelData;
  const std::string& aquifer = m.AquiferKind;
  const std::string& source = m.SourceKind;
  const int d = ActiveDimension();
  auto trimmedUnits = [this](int dim, int index) { return frame::Trim(UnitCaption(dim, index)); };
  auto error = [] { platform::MsgBox("Error in setDisplay()", platform::vbOKOnly, frame::App().ProgramName); };
  if (d == 2) {
    Panel(2, 2)->setTitle(" Fluid Injection Rate Per Unit Aquifer Thickness (Q')");
    SetUnitCaption(2, 2, trimmedUnits(2, 0) + "²/" + trimmedUnits(2, 3));
    Panel(2, 10)->show();
    Panel(2, 9)->show();
    auto width = [&] {
      Panel(2, 10)->hide();
      Panel(2, 2)->setTitle(" Width of Contaminant Source (Ws)");
      SetUnitCaption(2, 2, trimmedUnits(2, 0));
    };
    if (aquifer == "Finite") {
      width();
    } else if (aquifer == "Infinite") {
      if (source == "Finite Line" || source == "Finite / Line") {
        width();
      } else if (source == "Gaussian") {
        Panel(2, 10)->hide();
        Panel(2, 2)->setTitle(" Standard Deviation of Gaussian Distribution");
        SetUnitCaption(2, 2, trimmedUnits(2, 0));
      }
    } else {
      error();
    }
  } else if (d == 3) {
    Panel(3, 14)->show();
    Panel(3, 4)->setTitle(" Width of Contaminant Source (Ws)");
    SetUnitCaption(3, 4, trimmedUnits(3, 0));
    Panel(3, 7)->setTitle(" Height of Contaminant Source (Hs)");
    SetUnitCaption(3, 7, trimmedUnits(3, 0));
    if (aquifer == "Finite") {
    } else if (aquifer == "Infinite") {
      if (source == "Finite Patch" || source == "Finite / Patch") {
      } else if (IsContinuousPoint(source)) {
        Panel(3, 4)->setTitle(" Center of Contaminant Source in X direction (Xc)");
        SetUnitCaption(3, 4, trimmedUnits(3, 0));
        Panel(3, 7)->setTitle(" Contaminant Injection Rate (Q)");
        SetUnitCaption(3, 7, trimmedUnits(3, 0) + "³/" + trimmedUnits(3, 3));
      } else {
        error();
      }
    } else {
      error();
    }
  }
  for (int k = 1; k <= 3; ++k) tabs_[k]->setVisible(k == d);
  SetTGConcentrationUnit();
}

void inputForm::SetWindowCaptionFromPath() {
  const std::string& path = State().ModelData.DataFilePath;
  if (!path.empty())
    setWindowTitle(Q(std::string(kWindowCaption) + " -- FileName: " + frame::FileNameOfPath(path)));
  else
    setWindowTitle(kWindowCaption);
}

void inputForm::ShowModelData() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  ShowModelHeading(m);

  const int d = ActiveDimension();
  if (d != 0) {
    if (frame::Trim(m.Retardation).empty()) m.Retardation = "1";
    ShowLayoutBoxes(d);
    // The indicator follows the rule of Calculate!: a marker in an input of the model's layout.
    MonteCarloElastic->setText(UsesMonteCarlo(state) ? "Monte Carlo" : "Regular");
    form_->Frame(PointFrameName(d))->show();
    if (m.SuperpositionCount == 0) m.SuperpositionCount = 1;
    state.SuperpositionTable.resize(static_cast<size_t>(std::max<int16_t>(m.SuperpositionCount, 1)));
    Text(d, SuperpositionBox(d))->setText(QString::number(m.SuperpositionCount));
  }
  ShowPointHeading();
  ShowPointAndResult();
  SetTimeColumnHeading();
  SendGWDataToTGData();
  mainElastic_->update();
  state.ModelLoaded = false;
  showConcentrationKind();
}

void inputForm::ShowPointAndResult() {
  const ModelData& m = State().ModelData;
  const int d = ActiveDimension();
  if (d == 0) return;
  auto constant = [](const std::string& range, const std::string& stored) { return Q(ShownPoint(range, stored)); };
  if (d == 1) {
    Text(1, 6)->setText(constant(m.XRange, m.MonteCarloX));
    Text(1, 7)->setText(constant(m.TimeRange, m.MonteCarloT));
  } else if (d == 2) {
    Text(2, 13)->setText(constant(m.XRange, m.MonteCarloX));
    Text(2, 12)->setText(constant(m.YRange, m.MonteCarloY));
    Text(2, 14)->setText(constant(m.TimeRange, m.MonteCarloT));
  } else {
    Text(3, 16)->setText(constant(m.XRange, m.MonteCarloX));
    Text(3, 17)->setText(constant(m.YRange, m.MonteCarloY));
    Text(3, 18)->setText(constant(m.ZRange, m.MonteCarloZ));
    Text(3, 15)->setText(constant(m.TimeRange, m.MonteCarloT));
  }
  const std::string& kind = m.ResultKind;
  LabelResult(d)->setText(Q(frame::Contains(kind, "R") || frame::Contains(kind, "M") ? frame::Trim(kind)
                                                                                        : frame::FormatByMagnitude(kind)));
}

void inputForm::enableResultsMenu() { mnuFile(30)->setEnabled(State().DataState != 1); }

void inputForm::showConcentrationKind() {
  const int d = ActiveDimension();
  if (d != 0) {
    const bool sampled = State().SourceIsStochastic;
    const int resultPanel = ResultPanel(d);
    const int timeBox = TimeRangeBox(d);
    const int indexBox = SuperpositionBox(d);
    const std::string lead = d == 3 ? std::string(26, ' ') : std::string(" ");
    Panel(d, resultPanel)->setTitle(Q(lead + (sampled ? "Concentration (C):" : "Concentration (C/Co):")));
    Text(d, timeBox)->setEnabled(!sampled);
    Text(d, indexBox)->setEnabled(!sampled);
    InputTG(d)->SetColumnLocked(0, sampled);
    if (sampled) MonteCarloElastic->setText("Monte Carlo");
  }
  mainElastic_->update();
}

void inputForm::CreateMonteCarloStyles() {
  for (int d = 1; d <= 3; ++d) {
    platform::CellStyle& style = grids_[d]->AddStyle("MonteCarloStyle" + std::to_string(d));
    style.foreColor = QColor(255, 0, 0);
  }
}

void inputForm::MonteCarloDisplayStyle() {
  const int d = ActiveDimension();
  if (d == 0) return;
  grids_[d]->AddConditionalStyle(1, "MonteCarloStyle" + std::to_string(d), "Monte");
}

// ---------------------------------------------------------------------------------------------
// Copy of the boxes into the model data

void inputForm::holdDataSet() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  HoldModelHeading(m);
  const int d = DimensionOfName(m.ModelName);
  if (d == 0) {
    platform::MsgBox("Error in holddataset()", platform::vbOKOnly, frame::App().ProgramName);
    return;
  }
  InputTG(d)->Update();
  HoldLayoutBoxes(d);
  auto text = [this, d](int index) { return frame::Trim(Std(Text(d, index)->text())); };
  // A negative index is taken as 1; one beyond the 16-bit range is an overflow for the caller.
  const long long count = frame::RoundHalfEven(frame::Val(text(SuperpositionBox(d))));
  if (count > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  m.SuperpositionCount = static_cast<int16_t>(count < 1 ? 1 : count);
  state.SuperpositionTable.resize(static_cast<size_t>(m.SuperpositionCount));

  // The counts follow the ranges as stored (StoredRangePoints).
  m.XCount = StoredRangePoints(m.XRange, m.XConstant);
  if (d >= 2) m.YCount = StoredRangePoints(m.YRange, m.YConstant);
  if (d == 3) m.ZCount = StoredRangePoints(m.ZRange, m.ZConstant);
  m.TCount = StoredRangePoints(m.TimeRange, m.TConstant);
  m.ValueAtPoint = 0;
}

// ---------------------------------------------------------------------------------------------
// Inflow table

void inputForm::SetTimeColumnHeading() {
  const int d = ActiveDimension();
  if (d == 0) return;
  grids_[d]->SetColumnCaption(0, "Time (" + UnitCaption(d, TimeRangeBox(d)) + ")");
}

void inputForm::CheckConcUnit(int index) {
  for (int item : {10, 20, 30, 40}) menuConc(item)->setChecked(item == index);
}

void inputForm::SetTGConcentrationUnit() {
  ModelData& m = State().ModelData;
  if (frame::Trim(m.ConcentrationUnit).empty()) m.ConcentrationUnit = "mg/l";
  const std::string& unit = m.ConcentrationUnit;
  if (unit == "mg/l") CheckConcUnit(10);
  else if (unit == "ug/l") CheckConcUnit(20);
  else if (unit == "ppm") CheckConcUnit(30);
  else if (unit == "ppb") CheckConcUnit(40);
  const int d = ActiveDimension();
  if (d == 0) return;
  std::string heading = "Contaminant Conc. at Inflow Boundary (" + frame::Trim(unit) + ")";
  if (d > 1 && m.AquiferKind == "Infinite" && IsContinuousPoint(m.SourceKind))
    heading = "Contaminant Conc. in the Injection Field (" + frame::Trim(unit) + ")";
  grids_[d]->SetColumnCaption(1, heading);
}

void inputForm::SendGWDataToTGData() {
  ProgramState& state = State();
  const int count = state.ModelData.SuperpositionCount;
  platform::ArrayStore& store = SourceTDBData();
  if (count >= 1) {
    store.ReDim(1, count, 1, 2);
    for (int i = 1; i <= count && i <= static_cast<int>(state.SuperpositionTable.size()); ++i) {
      store.Set(i, 1, state.SuperpositionTable[static_cast<size_t>(i - 1)].Time);
      store.Set(i, 2, state.SuperpositionTable[static_cast<size_t>(i - 1)].Concentration);
    }
  }
  const int d = ActiveDimension();
  if (d == 0) return;
  for (int k = 1; k <= 3; ++k)
    if (k != d && grids_[k]->Array() == &store) grids_[k]->SetArray(nullptr);
  grids_[d]->SetArray(&store);
  grids_[d]->Refresh();
}

void inputForm::SendTGDataToGWData() {
  const int d = ActiveDimension();
  if (d == 0) return;
  grids_[d]->Update();
  grids_[d]->Refresh();
  ProgramState& state = State();
  const int count = state.ModelData.SuperpositionCount;
  if (static_cast<int>(state.SuperpositionTable.size()) < count) state.SuperpositionTable.resize(static_cast<size_t>(count));
  const platform::ArrayStore& store = SourceTDBData();
  auto cell = [&store](int row, int col) {
    return row >= store.RowLow() && row <= store.RowHigh() && col <= store.ColHigh() ? store.Get(row, col)
                                                                                     : std::string();
  };
  for (int i = 1; i <= count; ++i) {
    SuperpositionStep& step = state.SuperpositionTable[static_cast<size_t>(i - 1)];
    step.Time = cell(i, 1);
    step.Concentration = cell(i, 2);
  }
}

// ---------------------------------------------------------------------------------------------
// Units

QString inputForm::LengthUnitOf(int d) const {
  if (d == 0) return {};
  return Q(frame::Trim(UnitCaption(d, RangeBoxes(d).front())));
}

void inputForm::ApplyChangedStateRule() {
  ProgramState& state = State();
  if (!state.ModelLoaded && state.DataState == 0) state.DataState = 2;
}

void inputForm::MenuLengthClick(int index) {
  bool found = false;
  for (int item : {10, 20, 30, 40}) {
    if (menuLength(item)->isChecked()) {
      menuLength(item)->setChecked(false);
      found = true;
      break;
    }
  }
  menuLength(index)->setChecked(found);
  // RelabelUnits rewrites the labels of the model's dimension: their own unit is the old one.
  const int d = ActiveDimension() != 0 ? ActiveDimension() : DimensionOfModelE();
  const std::string oldUnit = Std(LengthUnitOf(d));
  const std::string newUnit = LengthUnitText(index);
  if (newUnit == oldUnit || oldUnit.empty()) return;
  RelabelUnits(State().ModelData.ModelName, oldUnit, newUnit, *this);
  ChangeTDBGridUnits(oldUnit, newUnit);
  ApplyChangedStateRule();
}

void inputForm::MenuTimeClick(int index) {
  int previous = 0;
  for (int item : {10, 20, 30, 40}) {
    if (menuTime(item)->isChecked()) {
      previous = item;
      menuTime(item)->setChecked(false);
      break;
    }
  }
  menuTime(index)->setChecked(true);
  // The labels RelabelUnits rewrites (those of the model's dimension) say their own unit: the menu
  // may have shown another dimension's last.
  const int d = ActiveDimension() != 0 ? ActiveDimension() : DimensionOfModelE();
  const std::string labelled = d == 0 ? std::string() : frame::Trim(UnitCaption(d, TimeRangeBox(d)));
  const std::string oldUnit = labelled.empty() ? TimeUnitText(previous) : labelled;
  const std::string newUnit = TimeUnitText(index);
  if (oldUnit == newUnit) return;
  RelabelUnits(State().ModelData.ModelName, oldUnit, newUnit, *this);
  ChangeTDBGridUnits(oldUnit, newUnit);
  ApplyChangedStateRule();
}

void inputForm::MenuConcClick(int index) {
  SetConcentrationUnit(index);
  ApplyChangedStateRule();
}

void inputForm::ChangeTDBGridUnits(const std::string& oldUnit, const std::string& newUnit) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  const int d = ActiveDimension();
  if (d != 0) {
    const std::string heading = grids_[d]->Column(0).caption;
    const size_t paren = heading.find('(');
    grids_[d]->SetColumnCaption(0, paren == std::string::npos
                                       ? frame::ReplaceFirst(oldUnit, newUnit, heading)
                                       : heading.substr(0, paren + 1) +
                                             frame::ReplaceFirst(oldUnit, newUnit, heading.substr(paren + 1)));
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void inputForm::UnitLabelClick(int d, int index) { PanelClick(d, index); }

// ---------------------------------------------------------------------------------------------
// What the Monte Carlo support writes into the window


platform::ArrayStore& inputForm::ChemicalData() {
  static platform::ArrayStore none(1, 0, 1, 0);
  return none;
}

}  // namespace phrea::ui
