// Layout of the multi-chemical saturated-zone window, the display of the model, the copy of its
// boxes and grids into the model data and the chain check, the chain grids and the unit menus.
#include "phrea/ui/MCInputForm.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/progress.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/chain.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/ranges.h"
#include "phrea/ui/MCInputForm_fields.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/gwwindow.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/formbuilder.h"
#include "platform/msgbox.h"

namespace phrea::ui {
namespace {

const char* const kWindowCaption = "Ground Water Model (Saturated)";
std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
int DimensionOfName(const std::string& name) {
  if (name == "One Dimensional") return 1;
  if (name == "Two Dimensional") return 2;
  if (name == "Three Dimensional") return 3;
  return 0;
}

std::string Cell(const platform::ArrayStore& store, int row, int col) {
  if (row < store.RowLow() || row > store.RowHigh() || col < store.ColLow() || col > store.ColHigh()) return {};
  return store.Get(row, col);
}

const std::string& Entry(const std::vector<std::string>& values, int i) {
  static const std::string empty;
  return i >= 1 && i <= static_cast<int>(values.size()) ? values[static_cast<size_t>(i - 1)] : empty;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and layout

MCInputForm::MCInputForm(QWidget* parent)
    : SaturatedWindow(GroundwaterWindowOptions(), true, parent) {
  setObjectName("MCInputForm");
  setWindowTitle(kWindowCaption);
  BuildWindow();
  Load();
}

MCInputForm::~MCInputForm() {
  for (int d = 1; d <= 3; ++d) {
    sourceGrids_[d]->SetArray(nullptr);
    chemicalGrids_[d]->SetArray(nullptr);
  }
}

void MCInputForm::BuildWindow() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 0, 4, 0);
  auto* bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  BuildModelMenus(bar, true);

  mainElastic_ = new QWidget(this);
  mainElastic_->setObjectName("mainElastic");
  AddHint(mainElastic_, kCalculateHint);
  auto* mainLayout = new QVBoxLayout(mainElastic_);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->addWidget(BuildHeader(mainElastic_));
  for (int d = 1; d <= 3; ++d) mainLayout->addWidget(BuildTabSet(d, mainElastic_), 1);
  outer->addWidget(ScrollingInputArea(mainElastic_), 1);

  // The status line: the mode button, the hint, the progress and Stop.
  AddStatusLine(outer, mainElastic_, "Monte Carlo", {30, 40}, {10, 20, 30, 35, 40});
  ShowHintsOf(form_.get());
}


QWidget* MCInputForm::BuildHeader(QWidget* parent) {
  auto* header = new QWidget(parent);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 2, 0, 2);
  auto* kinds = new QVBoxLayout;
  AddKindLabels(header, kinds);
  AddHint(modelE_, " This can be changed by selecting New from the File Menu.");
  AddHint(aquiferE_, " Type of the Aquifer.", true);
  AddHint(contaminantE_, " Contaminant Source type.", true);
  row->addLayout(kinds);
  auto* texts = new QVBoxLayout;
  for (int k = 0; k < 3; ++k) {
    const auto [label, box] = AddHeaderLine(header, texts, k);
    const char* hints[3] = {" Click to see the complete title.", " Click to see the author details.",
                            " Click to see complete comment."};
    AddHint(label, hints[k]);
  }
  row->addLayout(texts, 1);
  return header;
}

namespace {
platform::DataGrid* MakeGrid(QWidget* page, const QString& panelName, const QString& gridName, int columns,
                             QGroupBox** panelOut) {
  auto* panel = new QGroupBox(page);
  panel->setObjectName(panelName);
  auto* layout = new QVBoxLayout(panel);
  auto* grid = new platform::DataGrid(panel);
  grid->setObjectName(gridName);
  grid->SetColumnCount(columns);
  grid->SetHeadLines(2);
  grid->SetFillWidth(true);  // the columns share the panel's width, so the headings show whole
  grid->SetColumnLocked(0, true);
  grid->setMinimumHeight(120);
  grid->setStyleSheet(
      "QTableView { selection-color: white; selection-background-color: rgb(0,0,128); }"
      "QHeaderView::section { color: white; background-color: rgb(0,0,128); }");
  layout->addWidget(grid);
  page->layout()->addWidget(panel);
  *panelOut = panel;
  return grid;
}
}  // namespace

QWidget* MCInputForm::BuildTabSet(int d, QWidget* parent) {
  QTabWidget* tabs = form_->AddTabSet(TabSetName(d), MCInputPageCaptions(), MCInputFields(d), parent);
  tabs_[static_cast<size_t>(d)] = tabs;
  auto* rangeHint = new QLabel(d == 2 ? " Minimum : Maximum : StepSize : Constant" : "Minimum : Maximum : StepSize : Constant",
                               tabs->widget(kMCCoordinatesPage));
  static_cast<QVBoxLayout*>(tabs->widget(kMCCoordinatesPage)->layout())->insertWidget(0, rangeHint);
  QGroupBox* frame = form_->Frame(PointFrameName(d));
  auto* heading = new QLabel("Computed at", frame);
  heading->setObjectName(QString("Label5(%1)").arg(d));
  static_cast<QVBoxLayout*>(frame->layout())->insertWidget(0, heading);
  label5_[d] = heading;
  Panel(d, ResultPanel(d))->hide();
  Panel(d, HalfLifeBox(d))->hide();
  Panel(d, SuperpositionBox(d))->hide();
  Panel(d, SuperpositionBox(d))->setEnabled(false);
  Text(d, SuperpositionBox(d))->setText("1");
  if (d > 1)
    for (const auto& [point, range] : PointBoxes(d)) Text(d, point)->setEnabled(false);

  BuildPointResultGrid(d, tabs);
  BuildChainGrids(d, tabs);
  ConnectBoxes(d);
  tabs->hide();
  return tabs;
}

// The grid of the chemicals' values at the point, beside the point boxes.
void MCInputForm::BuildPointResultGrid(int d, QTabWidget* tabs) {
  auto* resultPanel = new QGroupBox(tabs->widget(kMCCoordinatesPage));
  resultPanel->setObjectName(d == 1 ? "Result1DPanel" : d == 2 ? "result2DPanel" : "Result3DPanel");
  auto* resultLayout = new QVBoxLayout(resultPanel);
  auto* results = new platform::FlexGrid(resultPanel);
  results->setObjectName(QString("grd%1DResults").arg(d));
  results->SetCols(2);
  results->SetRows(5);
  results->SetFixedRows(1);
  results->SetFixedCols(0);
  const int rowHeight = results->fontMetrics().height() + 6;
  results->verticalHeader()->setDefaultSectionSize(rowHeight);
  results->setMinimumHeight(7 * rowHeight + 8);  // the heading and six chemicals
  results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the two columns share the width
  results->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  resultLayout->addWidget(results);
  tabs->widget(kMCCoordinatesPage)->layout()->addWidget(resultPanel);
  resultGrids_[static_cast<size_t>(d)] = results;

}

// The chemical and source grids of the chain, their captions, hints and read-only rule.
void MCInputForm::BuildChainGrids(int d, QTabWidget* tabs) {
  QGroupBox* panel = nullptr;
  platform::DataGrid* chemical = MakeGrid(tabs->widget(kMCChemicalPage), QString("MCInput%1TGPanel").arg(d),
                                          QString("ChemicalInput%1TG").arg(d), 4, &panel);
  chemicalGrids_[static_cast<size_t>(d)] = chemical;
  platform::DataGrid* source =
      MakeGrid(tabs->widget(kMCBoundaryPage), InflowPanelName(d), QString("Input%1TG").arg(d), 3, &panel);
  sourceGrids_[static_cast<size_t>(d)] = source;
  for (platform::DataGrid* grid : {chemical, source}) ShowCellsOnOneLine(grid);
  if (d < 3) {
    AddHint(source, kSuperpositionHint);
    AddHint(source->viewport(), kSuperpositionHint);
  }
  for (int p = 0; p < tabs->count(); ++p) AddHint(tabs->widget(p), kCalculateHint);
  chemical->SetColumnCaption(0, "Chemical No.");
  chemical->SetColumnCaption(1, "Chemical name");
  chemical->SetColumnCaption(2, "Decay rate (1/hr)");
  chemical->SetColumnCaption(3, "Effective yield factor (M/M)");
  source->SetColumnCaption(0, "Chemical No.");
  source->SetColumnCaption(1, "Time (hr)");
  source->SetColumnCaption(2, "Contaminant Conc. at Inflow Boundary (mg/l)");
  for (int c = 0; c < 4; ++c) chemical->SetColumnWidth(c, c == 0 ? 1200 : 1800);
  for (int c = 0; c < 3; ++c) source->SetColumnWidth(c, c == 2 ? 3600 : 1400);
  for (platform::DataGrid* grid : {chemical, source}) {
    const bool chemicalGrid = grid == chemical;
    // A row with a drawn concentration (source) or a drawn rate or yield (chemical) is read-only.
    connect(grid, &platform::DataGrid::BeforeColEdit, this, [grid, chemicalGrid](int, bool* cancel) {
      platform::ArrayStore* store = grid->Array();
      const int row = grid->Row();
      if (!store || row < store->RowLow() || row > store->RowHigh()) return;
      const bool marked = chemicalGrid ? frame::Contains(Cell(*store, row, 3), "Monte") ||
                                             frame::Contains(Cell(*store, row, 4), "Monte")
                                       : frame::Contains(Cell(*store, row, 3), "Monte");
      if (!marked) return;
      const std::string what = chemicalGrid ? "decay rate and yield factor" : "Contaminant Conc. at Inflow Boundary";
      frame::ShowReadOnlyFor(what);
      *cancel = true;
    });
    ShowGridFocus(grid, qobject_cast<QGroupBox*>(grid->parentWidget()));
    connect(grid, &platform::DataGrid::KeyPress, this, [this, d](int* key) {
      if (*key != 13) MarkChanged();
    });
  }

}

// The boxes of dimension d: their panels, units and boxes known by index, edits tracked, a marker
// shown red and read-only.
void MCInputForm::ConnectBoxes(int d) {
  for (int i : form_->Indexes(ArrayName(d))) {
    if (i == ResultPanel(d)) continue;
    panelOf_[Panel(d, i)] = {d, i};
    Panel(d, i)->installEventFilter(this);
    if (QLabel* units = Units(d, i)) {
      unitsOf_[units] = {d, i};
      units->installEventFilter(this);
    }
    QLineEdit* box = Text(d, i);
    boxOf_[box] = {d, i};
    box->installEventFilter(this);
    TrackEdits(box);
    connect(box, &QLineEdit::textChanged, this, [box] {
      const bool marked = frame::Contains(Std(box->text()), "Monte Carlo");
      QPalette palette = box->palette();
      palette.setColor(QPalette::Text, marked ? QColor(255, 0, 0) : QColor(0, 0, 0));
      box->setPalette(palette);
      box->setReadOnly(marked);
      if (marked) box->setCursorPosition(0);  // the marker shows its "Monte Carlo"
    });
  }
}

void MCInputForm::Load() {
  loading_ = true;
  SetHelpContext(*this, State().ModelData);
  menuFile(30)->setEnabled(true);
  menuFile(40)->setEnabled(true);
  form_->Frame(PointFrameName(1))->setTitle(QString());
  for (int d = 1; d <= 3; ++d) tabs_[static_cast<size_t>(d)]->setCurrentIndex(0);
  if (State().NewModelAccepted) ClearTGData(State().ModelData.ModelName);
  for (int d = 1; d <= 3; ++d) InitialResultMSFlexGrid(resultGrids_[static_cast<size_t>(d)]);
  setDisplay();
  // Source grid headings; the time heading of the model's grid follows its label in ShowModelData.
  for (int d = 1; d <= 3; ++d) {
    sourceGrids_[static_cast<size_t>(d)]->SetColumnCaption(1, "Time (day)");
    sourceGrids_[static_cast<size_t>(d)]->SetColumnCaption(
        2, "Contaminant Conc. at Inflow Boundary (" + frame::Trim(State().ModelData.ConcentrationUnit) + ")");
  }
  SetTGConcentrationUnit();
  ShowModelData();
  ShowPointResults();
  if (windowState() == Qt::WindowNoState) FitToScreen();
  loading_ = false;
}

void MCInputForm::AddHint(QWidget* control, const char* text, bool onClick) {
  (onClick ? clickHints_ : moveHints_)[control] = QString(text);
  if (!onClick) control->setMouseTracking(true);
  control->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Control access



int MCInputForm::ActiveDimension() const { return DimensionOfName(State().ModelData.ModelName); }
int MCInputForm::DimensionOfModelE() const { return DimensionOfName(frame::Trim(Std(modelE_->text()))); }

// ---------------------------------------------------------------------------------------------
// Display of the model

void MCInputForm::setDisplay() {
  MenuLengthClick(30);
  MenuTimeClick(20);
  const ModelData& m = State().ModelData;
  const std::string& aquifer = m.AquiferKind;
  const std::string& source = m.SourceKind;
  const int d = ActiveDimension();
  auto units = [this](int dim, int index) { return frame::Trim(UnitCaption(dim, index)); };
  auto error = [] { platform::MsgBox("Error in setDisplay()", platform::vbOKOnly, frame::App().ProgramName); };
  if (d == 2) {
    Panel(2, 2)->setTitle(" Fluid Injection Rate Per Unit Aquifer Thickness (Q')");
    SetUnitCaption(2, 2, units(2, 0) + "²/" + units(2, 3));
    Panel(2, 10)->show();
    auto width = [&] {
      Panel(2, 10)->hide();
      Panel(2, 2)->setTitle(" Width of Contaminant Source (Ws)");
      SetUnitCaption(2, 2, units(2, 0));
    };
    if (aquifer == "Finite") {
      width();
    } else if (aquifer == "Infinite") {
      if (source == "Finite Line" || source == "Finite / Line") {
        width();
      } else if (IsContinuousPoint(source)) {
        Panel(2, 10)->hide();
      } else if (source == "Gaussian") {
        Panel(2, 10)->hide();
        Panel(2, 2)->setTitle(" Standard Deviation of Gaussian Distribution");
        SetUnitCaption(2, 2, units(2, 0));
      }
    } else {
      error();
    }
  } else if (d == 3) {
    Panel(3, 14)->show();
    Panel(3, 4)->setTitle(" Width of Contaminant Source (Ws)");
    SetUnitCaption(3, 4, units(3, 0));
    Panel(3, 7)->setTitle(" Height of Contaminant Source (Hs)");
    SetUnitCaption(3, 7, units(3, 0));
    Panel(3, 4)->show();
    if (aquifer == "Finite") {
    } else if (aquifer == "Infinite") {
      if (source == "Finite Patch" || source == "Finite / Patch") {
      } else if (IsContinuousPoint(source)) {
        Panel(3, 4)->setTitle(" Center of Contaminant Source in X direction (Xc)");
        SetUnitCaption(3, 4, units(3, 0));
        Panel(3, 7)->setTitle(" Contaminant Injection Rate (Q)");
        SetUnitCaption(3, 7, units(3, 0) + "³/" + units(3, 3));
        Panel(3, 4)->hide();
      } else {
        error();
      }
    } else {
      error();
    }
  }
  for (int k = 1; k <= 3; ++k) tabs_[static_cast<size_t>(k)]->setVisible(k == d);
  for (int k = 1; k <= 3; ++k) Panel(k, SuperpositionBox(k))->setEnabled(false);
  SetTGConcentrationUnit();
}

void MCInputForm::SetWindowCaptionFromPath() {
  const std::string& path = State().ModelData.DataFilePath;
  setWindowTitle(path.empty() ? QString(kWindowCaption)
                              : Q(std::string(kWindowCaption) + " -- FileName: " + frame::FileNameOfPath(path)));
}

void MCInputForm::ShowModelData() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  ShowModelHeading(m);

  const int d = ActiveDimension();
  if (d != 0) {
    auto has = [](const std::string& text) { return frame::Contains(text, "Monte"); };
    if (frame::Trim(m.Retardation).empty()) m.Retardation = "1";
    ShowLayoutBoxes(d);
    std::vector<std::pair<int, const std::string*>> points;
    if (d == 1) {
      points = {{6, &m.MonteCarloX}, {7, &m.MonteCarloT}};
    } else if (d == 2) {
      points = {{13, &m.MonteCarloX}, {12, &m.MonteCarloY}, {14, &m.MonteCarloT}};
    } else {
      points = {{16, &m.MonteCarloX}, {17, &m.MonteCarloY}, {18, &m.MonteCarloZ}, {15, &m.MonteCarloT}};
    }
    // Drawn chain cells (a file read sets no flag): decay rates or yields, source concentrations.
    auto anyMarked = [&has](const std::vector<std::string>& cells) {
      return std::any_of(cells.begin(), cells.end(), has);
    };
    const ChemicalArrays& chain = state.ChemicalArrays;
    if (anyMarked(chain.ChemicalDecayRates) || anyMarked(chain.ChemicalYieldFactors)) state.ChainSourceIsStochastic = true;
    if (anyMarked(chain.ChemicalSourceConcentrations)) state.SourceIsStochastic = true;
    // The chain's rule: a marker in a box of the layout or in a chain cell.
    const bool monte = ChainUsesMonteCarlo(state);
    MonteCarloElastic->setText(monte ? "Monte Carlo" : "Regular");
    if (monte)
      for (const auto& [box, field] : points) Text(d, box)->setText(Q(frame::FormatByMagnitude(*field)));
    form_->Frame(PointFrameName(d))->show();
    if (m.SuperpositionCount == 0) m.SuperpositionCount = 1;
    state.SuperpositionTable.resize(static_cast<size_t>(std::max<int16_t>(m.SuperpositionCount, 1)));
    Text(d, SuperpositionBox(d))->setText(QString::number(m.SuperpositionCount));
    Text(d, ChemicalCountBox(d))->setText(QString::number(state.ChemicalCount));
  }
  ShowPointHeading();
  ShowPointResults();
  SetSourceGridTimeCaption();
  SendGWDataToTGData();
  state.ModelLoaded = false;
  ShowMonteCarloState();
  MonteCarloDisplayStyle();
}

// ---------------------------------------------------------------------------------------------
// Holding the data set

void MCInputForm::holdDataSet() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  HoldModelHeading(m);
  for (int index : {10, 20, 30, 40})
    if (menuConc(index)->isChecked()) m.ConcentrationUnit = frame::Trim(Std(menuConc(index)->text()));
  const int d = DimensionOfName(m.ModelName);
  if (d == 0) {
    platform::MsgBox("Error in HoldDataset()", platform::vbOKOnly, frame::App().ProgramName);
    chainChecked_ = CheckChainMatrix();
    return;
  }
  HoldLayoutBoxes(d);
  auto text = [this, d](int i) { return frame::Trim(Std(Text(d, i)->text())); };
  const long long count = frame::RoundHalfEven(frame::Val(text(SuperpositionBox(d))));
  if (count > 32767 || count < -32768) throw frame::RuntimeError(frame::ErrOverflow);
  m.SuperpositionCount = static_cast<int16_t>(count == 0 ? 1 : count);
  // The counts follow the ranges; a range still being typed (or too long for a grid) has none, so
  // that it never blocks Save, Print or Exit: Calculate! validates it first.
  double minimum = 0, maximum = 0, interval = 0;
  auto pointsOf = [&](const std::string& range, double& constant, bool& read) -> int16_t {
    try {
      read = true;
      return ParseRange(range, minimum, maximum, interval, constant);
    } catch (const frame::RuntimeError&) {
      read = false;
      return 0;
    }
  };
  bool xRead = false, read = false;
  m.XCount = pointsOf(m.XRange, m.XConstant, xRead);
  const double xMinimum = minimum;
  if (d >= 2) m.YCount = pointsOf(m.YRange, m.YConstant, read);
  if (d == 3) m.ZCount = pointsOf(m.ZRange, m.ZConstant, read);
  m.TCount = pointsOf(m.TimeRange, m.TConstant, read);
  m.ValueAtPoint = 0;
  if (d == 2 && xRead) m.SourceX = frame::ShortestText(xMinimum);
  chainChecked_ = CheckChainMatrix();
}

bool MCInputForm::CheckChainMatrix() {
  ProgramState& state = State();
  ChemicalArrays& chem = state.ChemicalArrays;
  try {
    const int d = DimensionOfName(state.ModelData.ModelName);
    if (d != 0) {
      const long long n = frame::RoundHalfEven(frame::Val(Std(Text(d, ChemicalCountBox(d))->text())));
      if (n > 32767 || n < -32768) throw frame::RuntimeError(frame::ErrOverflow);
      state.ChemicalCount = static_cast<int16_t>(n);
    }
    const size_t n = static_cast<size_t>(std::max<int16_t>(state.ChemicalCount, 0));
    chem.ChemicalNames.assign(n, {});
    chem.ChemicalDecayRates.assign(n, {});
    chem.ChemicalYieldFactors.assign(n, {});
    chem.ChemicalSuperpositionIndex.assign(n, 0);
    chem.ChemicalSourceTimes.assign(n, {});
    chem.ChemicalSourceConcentrations.assign(n, {});
    const platform::ArrayStore& chemicals = ChemicalTDBData();
    const platform::ArrayStore& sources = MCSourceTDBData();
    for (size_t i = 1; i <= n; ++i) {
      const int row = static_cast<int>(i);
      chem.ChemicalNames[i - 1] = Cell(chemicals, row, 2);
      chem.ChemicalDecayRates[i - 1] = Cell(chemicals, row, 3);
      chem.ChemicalYieldFactors[i - 1] = Cell(chemicals, row, 4);
    }
    for (size_t i = 1; i <= n; ++i) {
      const int row = static_cast<int>(i);
      chem.ChemicalSuperpositionIndex[i - 1] = state.ModelData.SuperpositionCount;
      chem.ChemicalSourceTimes[i - 1] = Cell(sources, row, 2);
      chem.ChemicalSourceConcentrations[i - 1] = Cell(sources, row, 3);
    }
    if (!frame::Contains(Std(MonteCarloElastic->text()), "Regular") || n == 0) return true;
    DriverState& ds = Drivers();
    BuildChainMatrix(state, ds.ChainMatrix);
    if (!EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix)) {
      platform::MsgBox(kComplexEigenvaluesMessage, platform::vbCritical, kChainErrorTitle);
      return false;
    }
    if (!InvertEigenvectors(static_cast<int>(n), ds.EigenvectorMatrix, ds.InverseEigenvectorMatrix)) {
      platform::MsgBox(kNoInverseMessage, platform::vbCritical, kChainErrorTitle);
      return false;
    }
    TransformSources(state, static_cast<int>(n), ds.InverseEigenvectorMatrix);
    return true;
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Chain grids

void MCInputForm::SetSourceGridTimeCaption() {
  const int d = ActiveDimension();
  if (d == 0) return;
  sourceGrids_[static_cast<size_t>(d)]->SetColumnCaption(1, "Time (" + frame::Trim(UnitCaption(d, TimeRangeBox(d))) + ")");
}

void MCInputForm::SetTGConcentrationUnit() {
  ModelData& m = State().ModelData;
  if (frame::Trim(m.ConcentrationUnit).empty()) m.ConcentrationUnit = "mg/l";
  const std::string unit = frame::Trim(m.ConcentrationUnit);
  const std::map<std::string, int> items = {{"mg/l", 10}, {"ug/l", 20}, {"ppm", 30}, {"ppb", 40}};
  auto it = items.find(unit);
  if (it != items.end())
    for (int item : {10, 20, 30, 40}) menuConc(item)->setChecked(item == it->second);
  const int d = ActiveDimension();
  if (d == 0) return;
  std::string heading = "Contaminant Conc. at Inflow Boundary (" + unit + ")";
  if (d > 1 && m.AquiferKind == "Infinite" && IsContinuousPoint(m.SourceKind))
    heading = "Contaminant Conc. in the Injection Field (" + unit + ")";
  sourceGrids_[static_cast<size_t>(d)]->SetColumnCaption(2, heading);
}

void MCInputForm::SendGWDataToTGData() {
  const ProgramState& state = State();
  const ChemicalArrays& chem = state.ChemicalArrays;
  const int n = state.ChemicalCount;
  platform::ArrayStore& sources = MCSourceTDBData();
  platform::ArrayStore& chemicals = ChemicalTDBData();
  if (n >= 1) {
    sources.ReDim(1, n, 1, 3);
    chemicals.ReDim(1, n, 1, 4);
    for (int i = 1; i <= n; ++i) {
      sources.Set(i, 1, std::to_string(i));
      sources.Set(i, 2, Entry(chem.ChemicalSourceTimes, i));
      sources.Set(i, 3, Entry(chem.ChemicalSourceConcentrations, i));
      chemicals.Set(i, 1, std::to_string(i));
      chemicals.Set(i, 2, Entry(chem.ChemicalNames, i));
      chemicals.Set(i, 3, Entry(chem.ChemicalDecayRates, i));
      chemicals.Set(i, 4, Entry(chem.ChemicalYieldFactors, i));
    }
  }
  const int d = ActiveDimension();
  if (d == 0) return;
  for (int k = 1; k <= 3; ++k) {
    sourceGrids_[static_cast<size_t>(k)]->SetArray(k == d ? &sources : nullptr);
    chemicalGrids_[static_cast<size_t>(k)]->SetArray(k == d ? &chemicals : nullptr);
  }
  sourceGrids_[static_cast<size_t>(d)]->Refresh();
  chemicalGrids_[static_cast<size_t>(d)]->Refresh();
}

void MCInputForm::SendTGDataToGWData() {
  const int d = ActiveDimension();
  if (d == 0) return;
  sourceGrids_[static_cast<size_t>(d)]->Update();
  chemicalGrids_[static_cast<size_t>(d)]->Update();
  ProgramState& state = State();
  ChemicalArrays& chem = state.ChemicalArrays;
  const platform::ArrayStore& sources = MCSourceTDBData();
  const platform::ArrayStore& chemicals = ChemicalTDBData();
  const size_t n = static_cast<size_t>(std::max(chemicals.RowHigh(), 0));
  chem.ChemicalNames.resize(n);
  chem.ChemicalDecayRates.resize(n);
  chem.ChemicalYieldFactors.resize(n);
  chem.ChemicalSuperpositionIndex.assign(n, 1);
  chem.ChemicalSourceTimes.resize(n);
  chem.ChemicalSourceConcentrations.resize(n);
  for (size_t i = 1; i <= n; ++i) {
    const int row = static_cast<int>(i);
    chem.ChemicalNames[i - 1] = Cell(chemicals, row, 2);
    chem.ChemicalDecayRates[i - 1] = Cell(chemicals, row, 3);
    chem.ChemicalYieldFactors[i - 1] = Cell(chemicals, row, 4);
    chem.ChemicalSourceTimes[i - 1] = Cell(sources, row, 2);
    chem.ChemicalSourceConcentrations[i - 1] = Cell(sources, row, 3);
  }
  if (!state.SuperpositionTable.empty() && n >= 1) {
    state.SuperpositionTable[0].Time = chem.ChemicalSourceTimes[0];
    state.SuperpositionTable[0].Concentration = chem.ChemicalSourceConcentrations[0];
  }
}

void MCInputForm::ClearMultiChemicalData() {
  ProgramState& state = State();
  state.ChemicalCount = 1;
  state.ChemicalArrays.Clear();
  ChemicalArrays& chem = state.ChemicalArrays;
  chem.ChemicalNames.assign(1, {});
  chem.ChemicalDecayRates.assign(1, {});
  chem.ChemicalYieldFactors.assign(1, {});
  chem.ChemicalSuperpositionIndex.assign(1, 1);
  chem.ChemicalSourceTimes.assign(1, {});
  chem.ChemicalSourceConcentrations.assign(1, {});
  chem.TransformedSources.assign(1, {});
  chem.ChemicalResultsAtPoint.assign(1, {});
  MCSourceTDBData().ReDim(1, 0, 1, 3);
  ChemicalTDBData().ReDim(1, 0, 1, 4);
}

void MCInputForm::ClearTGData(const std::string& model) {
  ClearMultiChemicalData();
  const int d = DimensionOfName(model);
  for (int k = 1; k <= 3; ++k) {
    sourceGrids_[static_cast<size_t>(k)]->SetArray(k == d ? &MCSourceTDBData() : nullptr);
    chemicalGrids_[static_cast<size_t>(k)]->SetArray(k == d ? &ChemicalTDBData() : nullptr);
  }
}

void MCInputForm::CommitChemicalCount(int d) {
  ProgramState& state = State();
  const long long n = frame::RoundHalfEven(frame::Val(Std(Text(d, ChemicalCountBox(d))->text())));
  if (n < 1 || n > 32767 || n == state.ChemicalCount) return;
  SendTGDataToGWData();
  state.ChemicalCount = static_cast<int16_t>(n);
  ChemicalArrays& chem = state.ChemicalArrays;
  const size_t size = static_cast<size_t>(n);
  chem.ChemicalNames.resize(size);
  chem.ChemicalDecayRates.resize(size);
  chem.ChemicalYieldFactors.resize(size);
  chem.ChemicalSuperpositionIndex.resize(size, 1);
  chem.ChemicalSourceTimes.resize(size);
  chem.ChemicalSourceConcentrations.resize(size);
  chem.TransformedSources.resize(size);
  chem.ChemicalResultsAtPoint.resize(size);
  SendGWDataToTGData();
}

void MCInputForm::ShowMonteCarloState() {
  const ProgramState& state = State();
  const int d = ActiveDimension();
  if (d == 0) return;
  const bool sampled = state.SourceIsStochastic;
  Text(d, TimeRangeBox(d))->setEnabled(!sampled);
  Text(d, SuperpositionBox(d))->setEnabled(!sampled);
  sourceGrids_[static_cast<size_t>(d)]->SetColumnLocked(1, sampled);
  // Drawn decay rates or yields make the calculation a Monte Carlo one too.
  if (sampled || state.ChainSourceIsStochastic) MonteCarloElastic->setText("Monte Carlo");
}

void MCInputForm::MonteCarloDisplayStyle() {
  const int d = ActiveDimension();
  if (d == 0) return;
  // Red text for the drawn cells: the concentration of a source, the decay rate and yield of a chemical.
  const std::vector<std::pair<platform::DataGrid*, std::vector<int>>> styled = {
      {sourceGrids_[static_cast<size_t>(d)], {2}}, {chemicalGrids_[static_cast<size_t>(d)], {2, 3}}};
  int number = d;
  for (const auto& [grid, columns] : styled) {
    const std::string name = "MonteCarloStyle" + std::to_string(number);
    platform::CellStyle& style = grid->AddStyle(name);
    style.foreColor = QColor(255, 0, 0);
    for (int col : columns) grid->AddConditionalStyle(col, name, "Monte");
    grid->Refresh();
    number += 3;
  }
}

// ---------------------------------------------------------------------------------------------
// Units

void MCInputForm::MenuLengthClick(int index) {
  for (int item : {10, 20, 30, 40}) menuLength(item)->setChecked(false);
  menuLength(index)->setChecked(true);
  const int d = DimensionOfModelE() != 0 ? DimensionOfModelE() : ActiveDimension();
  if (d == 0) return;
  const std::string oldUnit = frame::Trim(UnitCaption(d, RangeBoxes(d).front()));
  const std::string newUnit = LengthUnitText(index);
  if (newUnit == oldUnit || oldUnit.empty()) return;
  RelabelUnits(State().ModelData.ModelName, oldUnit, newUnit, *this);
  if (!State().ModelLoaded && State().DataState == 0) State().DataState = 2;
}

void MCInputForm::ChangeGridTimeUnit(const std::string& oldUnit, const std::string& newUnit) {
  const int d = ActiveDimension();
  if (d == 0 || oldUnit.empty()) return;
  platform::DataGrid* chemical = chemicalGrids_[static_cast<size_t>(d)];
  chemical->SetColumnCaption(2, frame::ReplaceFirst("(1/" + oldUnit, "(1/" + newUnit, chemical->Column(2).caption));
  SetSourceGridTimeCaption();
}

void MCInputForm::MenuTimeClick(int index) {
  int previous = 0;
  for (int item : {10, 20, 30, 40}) {
    if (menuTime(item)->isChecked()) previous = item;
    menuTime(item)->setChecked(false);
  }
  menuTime(index)->setChecked(true);
  const std::string oldUnit = TimeUnitText(previous);
  const std::string newUnit = TimeUnitText(index);
  if (oldUnit == newUnit) return;
  RelabelUnits(State().ModelData.ModelName, oldUnit, newUnit, *this);
  ChangeGridTimeUnit(oldUnit, newUnit);
  if (!State().ModelLoaded && State().DataState == 0) State().DataState = 2;
}

void MCInputForm::MenuConcClick(int index) {
  SetConcentrationUnit(index);
  ShowPointResults();
  if (!State().ModelLoaded && State().DataState == 0) State().DataState = 2;
}

}  // namespace phrea::ui
