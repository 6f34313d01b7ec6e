#include "phrea/ui/unsatWindow_shared.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/basic.h"
#include "frame/modelwindow/inputrows.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "frame/viewers.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/Notes.h"
#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/report_writer.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/ui/uistate.h"
#include "platform/arraystore.h"
#include "phrea/ui/window_progress.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/formbuilder.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace phrea::ui {
namespace {

const std::string kCR = "\r";
const char* const kModel = "Unsaturated One Dimensional";
const char* const kRangeHint =
    " You can input data by 2 formats: Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.";
const char* const kSuperpositionHint =
    " Choosing superposition index > 1 allows superposing new concentration at given instances.";
const char* const kCaption = "Ground Water Model (Unsaturated)";

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

bool IsUnsaturated(const std::string& name) {
  return name == kModel || name == "Unsaturated Two Dimensional" || name == "Unsaturated Three Dimensional";
}

using platform::FieldKind;
using platform::FormField;

FormField Box(int index, int page, const char* caption, const char* units, const char* hint = "",
              const char* frame = "") {
  return FormField{"Text1", index, page, caption, units, hint, frame, FieldKind::TextBox};
}

std::vector<FormField> Fields(bool multi) {
  const int coordinates = 0, chemical = 1, boundary = multi ? 2 : 1, field = multi ? 3 : 2;
  std::vector<FormField> f = {
      Box(3, coordinates, " Z Coordinates (z)", "inch", kRangeHint),
      Box(4, coordinates, " Time Range (t)", "hr", kRangeHint),
      Box(6, coordinates, " Z Coordinate", "inch", "", "MCOneDimElastic"),
      Box(7, coordinates, " Time Value", "hr", "", "MCOneDimElastic"),
      FormField{"Text1", 13, coordinates, " Concentration (C/Co):", "", "", "MCOneDimElastic", FieldKind::Display},
  };
  if (multi) f.push_back(Box(14, chemical, " Number of Chemicals", "  "));
  f.push_back(Box(5, boundary, " Superposition Index", "  ", kSuperpositionHint));
  f.push_back(Box(12, boundary, " Source Conc. Decay Rate", "1/hr"));
  f.push_back(Box(0, field, " Steady-State Percolation Rate (Q)", "inch/hr"));
  f.push_back(Box(1, field, " Dispersion Coefficient (Dv)", "inch\xC2\xB2/hr"));
  f.push_back(Box(2, field, " Contaminant Halflife", "hr"));
  f.push_back(Box(8, field, " Bulk Density of Unsaturated Zone", "g/cc"));
  f.push_back(Box(9, field, " Contaminant Distribution Coefficient (Kd)", "cc/g"));
  f.push_back(Box(10, field, " Aquifer Porosity (n)", "  "));
  f.push_back(Box(11, field, " Saturation (Sw)", "  "));
  return f;
}

// The boxes of the single-chemical run and the Monte Carlo mode test.
constexpr int kBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

void DefaultPointer() { frame::SetMousePointer(frame::MousePointer::Default); }
void Hourglass() { frame::SetMousePointer(frame::MousePointer::Hourglass); }

}  // namespace

bool& UnsatResultsOutdated() { return State().ModelChangedFlags[ChangedUnsaturated1D]; }
bool& ChainUnsatResultsOutdated() { return State().ModelChangedFlags[ChangedMultiUnsaturated1D]; }

// ---------------------------------------------------------------------------------------------
// Construction

UnsatWindow::UnsatWindow(QWidget* parent, bool multi)
    : GroundwaterWindow(GroundwaterWindowOptions(3300), parent), multi_(multi), form_(std::make_unique<platform::Form>()) {
  setObjectName(multi ? "MCUnsatForm" : "unsatForm");
  BuildWindow();
  Load();
}

UnsatWindow::~UnsatWindow() = default;

void UnsatWindow::BuildWindow() {
  auto* outer = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  BuildModelMenus(bar, false);
  outer->setMenuBar(bar);

  mainElastic_ = new QWidget(this);
  mainElastic_->setObjectName("mainElastic");
  auto* main = new QVBoxLayout(mainElastic_);
  auto* head = new QHBoxLayout;
  auto* kinds = new QVBoxLayout;
  modelE_ = new QLabel(mainElastic_);
  modelE_->setObjectName("ModelE");
  aquiferE_ = new QLabel(mainElastic_);
  aquiferE_->setObjectName("AquiferE");
  contaminantE_ = new QLabel(mainElastic_);
  contaminantE_->setObjectName("ContaminantE");
  for (QLabel* l : {modelE_, aquiferE_, contaminantE_}) {
    l->setFrameShape(QFrame::Panel);
    l->installEventFilter(this);
    kinds->addWidget(l);
  }
  head->addLayout(kinds);
  auto* header = new QGridLayout;
  const char* words[3] = {"TITLE:", "AUTHOR:", "COMMENT:"};
  const char* names[3] = {"TitleTB", "AuthorTB", "CommentsTB"};
  const char* labels[3] = {"TitleE", "authorE", "CommentsE"};
  for (int i = 0; i < 3; ++i) {
    headerLabels_[i] = new QLabel(words[i], mainElastic_);
    headerLabels_[i]->setObjectName(labels[i]);
    headerLabels_[i]->installEventFilter(this);
    headerLabels_[i]->setStyleSheet("color: blue;");
    headerBoxes_[i] = NewHeaderTextBox(mainElastic_);
    headerBoxes_[i]->setObjectName(names[i]);
    headerBoxes_[i]->installEventFilter(this);
    frame::OnUserEdit(headerBoxes_[i], this, [] {
      if (State().DataState == 0) State().DataState = 2;
    });
    headerLines_[static_cast<size_t>(i)] = {headerLabels_[i], headerBoxes_[i]};
    header->addWidget(headerLabels_[i], i, 0);
    header->addWidget(headerBoxes_[i], i, 1);
  }
  head->addLayout(header, 1);
  main->addLayout(head);

  const std::vector<std::string> pages =
      multi_ ? std::vector<std::string>{"Coor&dinates", "&Chemical Properties", "&Boundary Conditions",
                                        "Fi&eld and Parameters"}
             : std::vector<std::string>{"Coor&dinates", "&Boundary Conditions", "Fi&eld and Chemical Constants"};
  tab_ = form_->AddTabSet("OneDimTab", pages, Fields(multi_), mainElastic_);
  tab_->setObjectName("OneDimTab");
  mainElastic_->installEventFilter(this);
  for (int page = 0; page < tab_->count(); ++page) tab_->widget(page)->installEventFilter(this);
  main->addWidget(tab_, 1);
  connect(form_.get(), &platform::Form::Hint, this, [this](const QString& hint) { HelpPanel->setText(hint); });

  // Labels of the coordinates page and the point group.
  label5_[0] = new QLabel("Minimum:Maximum:StepSize:Constant", form_->Page("OneDimTab", 0));
  qobject_cast<QVBoxLayout*>(form_->Page("OneDimTab", 0)->layout())->insertWidget(0, label5_[0]);
  label5_[1] = new QLabel("Compute Monte Carlo at:", form_->Frame("MCOneDimElastic"));
  form_->Frame("MCOneDimElastic")->setTitle("");
  qobject_cast<QBoxLayout*>(form_->Frame("MCOneDimElastic")->layout())->insertWidget(0, label5_[1]);

  for (int i : form_->Indexes("Text1")) {
    if (i == 13) continue;
    QLineEdit* box = Text1(i);
    box->installEventFilter(this);
    TrackEdits(box);
    connect(box, &QLineEdit::textChanged, this, [box](const QString& text) {
      box->setStyleSheet(text.contains("Monte Carlo") ? "color: red;" : "");
    });
    Text1Panel(i)->installEventFilter(this);
    if (Text1Units(i)) Text1Units(i)->installEventFilter(this);
  }
  LabelResult()->setObjectName("LabelResult");
  LabelResult()->setText("Result");

  SetupGrids();
  // A chain takes each chemical's decay from the chemical grid: its half-life box only shows the model's value.
  if (multi_) Text1(2)->setEnabled(false);
  outer->addWidget(ScrollingInputArea(mainElastic_), 1);

  // The status line: the hint, the progress, Stop and the mode button.
  AddStatusLine(outer, mainElastic_, nullptr, {30, 40}, {10, 20, 30, 35, 40});
}


void UnsatWindow::SetupGrids() {
  SetupSourceGrid();
  if (multi_) SetupChainGrids();
}

void UnsatWindow::SetupSourceGrid() {
  QWidget* boundary = form_->Page("OneDimTab", BoundaryPage());
  auto* sourcePanel = new QGroupBox(boundary);
  sourcePanel->setObjectName("input1TGPanel");
  auto* sourceLayout = new QVBoxLayout(sourcePanel);
  sourceGrid_ = new platform::DataGrid(sourcePanel);
  sourceGrid_->setObjectName("Input1TG");
  ShowCellsOnOneLine(sourceGrid_);
  sourceLayout->addWidget(sourceGrid_);
  boundary->layout()->addWidget(sourcePanel);
  ShowGridFocus(sourceGrid_, sourcePanel);
  platform::ArrayStore& sources = SourceTDBData();
  sourceGrid_->SetArray(&sources);
  if (multi_) {
    sourceGrid_->SetColumnCount(3);
    sourceGrid_->SetColumnCaption(0, "Chemical No.");
    sourceGrid_->SetColumnLocked(0, true);
    sourceGrid_->SetColumnCaption(1, "Time (day)");
    sourceGrid_->SetColumnCaption(2, "Contaminant Conc. at Inflow Boundary (mg/l)");
    for (int c : {0, 1, 2}) sourceGrid_->SetColumnWidth(c, c == 2 ? 3600 : 1400);
  } else {
    sourceGrid_->SetColumnCount(2);
    sourceGrid_->SetColumnCaption(0, "Time (day)");
    sourceGrid_->SetColumnCaption(1, "Contaminant Conc. at Inflow Boundary (mg/l)");
    for (int c : {0, 1}) sourceGrid_->SetColumnWidth(c, c == 1 ? 4800 : 1800);
  }
  // The columns share the grid's width under a heading of two lines, so no caption is cut.
  sourceGrid_->SetHeadLines(2);
  sourceGrid_->SetFillWidth(true);
  sourceGrid_->AddStyle("MonteCarloStyle").foreColor = Qt::red;
  sourceGrid_->AddConditionalStyle(multi_ ? 2 : 1, "MonteCarloStyle", "Monte");
  // A key typed into the table is an input change.
  connect(sourceGrid_, &platform::DataGrid::KeyPress, this, [this](int* key) {
    if (*key == 13) return;
    State().DataState = 1;
    UpdateResultsMenu();
    menuFile(30)->setEnabled(false);
    menuFile(40)->setEnabled(false);
  });
  // A row whose concentration holds a Monte Carlo marker is read only.
  connect(sourceGrid_, &platform::DataGrid::BeforeColEdit, this, [this](int col, bool* cancel) {
    const platform::ArrayStore& store = SourceTDBData();
    const int row = sourceGrid_->Row(), concentration = multi_ ? 3 : 2;
    if (row >= store.RowLow() && row <= store.RowHigh() && concentration <= store.ColHigh() &&
        frame::Contains(store.Get(row, concentration), "Monte")) {
      frame::ShowReadOnlyFor("Contaminant Conc. at Inflow Boundary");
      *cancel = true;
    }
    if (multi_ && col == 0) *cancel = true;
  });
  sourceGrid_->setMouseTracking(true);
  sourceGrid_->viewport()->installEventFilter(this);
}

void UnsatWindow::SetupChainGrids() {
  QWidget* chemicalPage = form_->Page("OneDimTab", ChemicalPage());
  auto* chemicalPanel = new QGroupBox(chemicalPage);
  chemicalPanel->setObjectName("MCInput3TGPanel");
  auto* chemicalLayout = new QVBoxLayout(chemicalPanel);
  chemicalGrid_ = new platform::DataGrid(chemicalPanel);
  chemicalGrid_->setObjectName("ChemicalInput1TG");
  ShowCellsOnOneLine(chemicalGrid_);
  chemicalGrid_->SetArray(&ChemicalTDBData());
  chemicalGrid_->SetColumnCount(4);
  chemicalGrid_->SetColumnCaption(0, "Chemical No.");
  chemicalGrid_->SetColumnLocked(0, true);
  chemicalGrid_->SetColumnCaption(1, "Chemical name");
  chemicalGrid_->SetColumnCaption(2, "Decay rate (1/hr)");
  chemicalGrid_->SetColumnCaption(3, "Effective yield factor (M/M)");
  for (int c = 0; c < 4; ++c) chemicalGrid_->SetColumnWidth(c, c == 0 ? 1200 : 1800);
  chemicalGrid_->SetHeadLines(2);
  chemicalGrid_->SetFillWidth(true);
  chemicalGrid_->AddStyle("MonteCarloStyle").foreColor = Qt::red;
  chemicalGrid_->AddConditionalStyle(2, "MonteCarloStyle", "Monte");
  chemicalGrid_->AddConditionalStyle(3, "MonteCarloStyle", "Monte");
  chemicalLayout->addWidget(chemicalGrid_);
  chemicalPage->layout()->addWidget(chemicalPanel);
  ShowGridFocus(chemicalGrid_, chemicalPanel);

  auto* resultPanel = new QGroupBox(form_->Page("OneDimTab", 0));
  resultPanel->setObjectName("Result1DPanel");
  auto* resultLayout = new QVBoxLayout(resultPanel);
  resultGrid_ = new platform::FlexGrid(resultPanel);
  resultGrid_->setObjectName("grd1DResults");
  resultGrid_->SetCols(2);
  resultGrid_->SetRows(5);
  resultGrid_->SetFixedRows(1);
  resultGrid_->SetFixedCols(0);
  SplitResultColumns(resultGrid_);
  resultLayout->addWidget(resultGrid_);
  form_->Page("OneDimTab", 0)->layout()->addWidget(resultPanel);
  Text1Panel(13)->hide();
  Text1Panel(5)->hide();
  Text1Panel(5)->setEnabled(false);
}

void UnsatWindow::Load() {
  SetHelpContext(*this, State().ModelData);
  menuFile(30)->setEnabled(true);
  menuFile(40)->setEnabled(true);
  if (State().ModelData.SourceKind != "Dirichlet") {
    Text1Panel(12)->show();
  } else {
    Text1Panel(12)->hide();
    if (!multi_) {
      Text1(5)->setEnabled(true);
      Text1Panel(5)->setEnabled(true);
    }
  }
  tab_->setCurrentIndex(0);
  if (multi_ && State().NewModelAccepted) {
    ClearTGData();
    InitialResultGrid();
  }
  ResetUnits();
  setDisplay();
  if (multi_) ShowChainPointResults();
  SetResultPanel();
  FitToScreen();
}

// ---------------------------------------------------------------------------------------------
// Controls

QLineEdit* UnsatWindow::Text1(int index) const { return form_->Text("Text1", index); }
QGroupBox* UnsatWindow::Text1Panel(int index) const { return form_->Panel("Text1Panel", index); }
QLabel* UnsatWindow::Text1Units(int index) const {
  return form_->HasUnits("Text1", index) ? form_->Units("Text1Units", index) : nullptr;
}
QLabel* UnsatWindow::LabelResult() const { return form_->Display("Text1", 13); }
QPlainTextEdit* UnsatWindow::HeaderBox(int which) const { return headerBoxes_[which]; }


std::string UnsatWindow::UnitCaption(int array, int position) const {
  if (array != 1) return {};
  QLabel* label = form_->Has("Text1", position) ? Text1Units(position) : nullptr;
  return label ? Std(label->text()) : std::string();
}

void UnsatWindow::SetUnitCaption(int array, int position, const std::string& caption) {
  if (array != 1 || !form_->Has("Text1", position)) return;
  if (QLabel* label = Text1Units(position)) label->setText(Q(caption));
}

std::string UnsatWindow::PanelCaption(int array, int index) const {
  return array == 1 && form_->Has("Text1", index) ? Std(Text1Panel(index)->title()) : std::string();
}

void UnsatWindow::SetBoxText(int array, int index, const std::string& text) {
  if (array == 1 && form_->Has("Text1", index) && index != 13) Text1(index)->setText(Q(text));
}

platform::ArrayStore& UnsatWindow::SourceData() { return SourceTDBData(); }
platform::ArrayStore& UnsatWindow::ChemicalData() { return ChemicalTDBData(); }

// ---------------------------------------------------------------------------------------------
// Display and units

void UnsatWindow::SetWindowCaptionFromPath() {
  const std::string& path = State().ModelData.DataFilePath;
  setWindowTitle(Q(path.empty() ? std::string(kCaption)
                                : std::string(kCaption) + " -- FileName: " + frame::FileNameOfPath(path)));
}

void UnsatWindow::UpdateResultsMenu() { mnuFile(30)->setEnabled(State().DataState != 1); }

void UnsatWindow::setDisplay() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  ShowModelHeading(m);
  if (m.ModelName == kModel) {
    auto show = [](const std::string& text) { return Q(frame::FormatByMagnitude(text)); };
    Text1(3)->setText(show(m.XRange));
    Text1(4)->setText(show(m.TimeRange));
    // The indicator follows the rule of Calculate!: a marker in an input of the model.
    const bool marked = UnsatUsesMonteCarlo(state, multi_);
    MonteCarloElastic->setText(marked ? "Monte Carlo" : "Regular");
    form_->Frame("MCOneDimElastic")->show();
    Text1(6)->setText(show(m.MonteCarloX));
    Text1(7)->setText(show(m.MonteCarloT));
    m.XConstant = frame::Val(m.MonteCarloX);
    m.TConstant = frame::Val(m.MonteCarloT);
    ShowComputedAtHeading(label5_[1], marked);
    Text1(0)->setText(show(m.Velocity));
    Text1(1)->setText(show(m.DispersionX));
    Text1(2)->setText(show(m.HalfLife));
    Text1(8)->setText(show(m.MaxDispersivity));
    Text1(9)->setText(show(m.MeanTravelTime));
    Text1(10)->setText(show(m.Porosity));
    Text1(11)->setText(show(m.MolecularDiffusion));
    Text1Panel(12)->setVisible(m.SourceKind != "Dirichlet");
    LabelResult()->setText(Q(frame::Trim(m.ResultKind)));
    Text1(12)->setText(show(m.DecayCoefficient));
    if (m.SuperpositionCount <= 0) m.SuperpositionCount = 1;
    state.SuperpositionTable.resize(static_cast<size_t>(m.SuperpositionCount));
    Text1(5)->setText(Q(frame::Str(m.SuperpositionCount)));
    if (multi_) Text1(14)->setText(Q(frame::FormatByMagnitude(std::max<int>(state.ChemicalCount, 1))));
    SendGWDataToTGData();
    sourceGrid_->SetColumnCaption(multi_ ? 1 : 0, "Time (" + Std(Text1Units(4)->text()) + ")");
  }
  state.ModelLoaded = false;
  UpdateResultsMenu();
}

void UnsatWindow::ResetUnits() {
  MenuLengthClick(30);
  MenuTimeClick(30);
  if (State().ModelData.ModelName == kModel) tab_->show();
  const std::string unit = frame::Trim(State().ModelData.ConcentrationUnit);
  State().ModelData.ConcentrationUnit = unit.empty() ? "mg/l" : unit;
  for (int index : {10, 20, 30, 40})
    menuConc(index)->setChecked(Std(menuConc(index)->text()) == State().ModelData.ConcentrationUnit);
  sourceGrid_->SetColumnCaption(multi_ ? 2 : 1,
                                "Contaminant Conc. at Inflow Boundary (" + State().ModelData.ConcentrationUnit + ")");
}

void UnsatWindow::MarkUnitChange() {
  ProgramState& state = State();
  if (!state.ModelLoaded && state.DataState == 0) state.DataState = 2;
}

namespace {
// The first checked item of a unit menu, 0 for none.
int Checked(const std::map<int, QAction*>& menu) {
  for (int index : {10, 20, 30, 40})
    if (menu.at(index)->isChecked()) return index;
  return 0;
}

std::string GridUnitCaption(const std::string& caption, const std::string& oldUnit, const std::string& newUnit) {
  const size_t open = caption.find('(');
  const std::string head = open == std::string::npos ? std::string() : caption.substr(0, open + 1);
  const std::string rest = open == std::string::npos ? caption : caption.substr(open + 1);
  return head + frame::ReplaceFirst(oldUnit, newUnit, rest);
}
}  // namespace

void UnsatWindow::MenuLengthClick(int index) {
  if (const int was = Checked(Menu(kLength))) menuLength(was)->setChecked(false);
  menuLength(index)->setChecked(true);
  const std::string oldUnit =
      State().ModelData.ModelName == kModel ? frame::Trim(Std(Text1Units(3)->text())) : std::string();
  const std::string newUnit = LengthUnitText(index);
  if (newUnit == oldUnit) return;
  RelabelUnits(State().ModelData.ModelName, oldUnit, newUnit, *this);
  if (State().ModelData.ModelName == kModel) {
    const int col = multi_ ? 1 : 0;
    sourceGrid_->SetColumnCaption(col, GridUnitCaption(sourceGrid_->Column(col).caption, oldUnit, newUnit));
  }
  MarkUnitChange();
}

void UnsatWindow::MenuTimeClick(int index) {
  const int was = Checked(Menu(kTime));
  const std::string oldUnit = TimeUnitText(was);
  if (was) menuTime(was)->setChecked(false);
  menuTime(index)->setChecked(true);
  const std::string newUnit = TimeUnitText(index);
  if (newUnit == oldUnit) return;
  RelabelUnits(State().ModelData.ModelName, oldUnit, newUnit, *this);
  if (State().ModelData.ModelName == kModel) {
    const int col = multi_ ? 1 : 0;
    sourceGrid_->SetColumnCaption(col, GridUnitCaption(sourceGrid_->Column(col).caption, oldUnit, newUnit));
    if (chemicalGrid_)
      chemicalGrid_->SetColumnCaption(2, GridUnitCaption(chemicalGrid_->Column(2).caption, oldUnit, newUnit));
  }
  MarkUnitChange();
}

void UnsatWindow::MenuConcClick(int index) {
  static const std::map<int, std::string> units = {{10, "mg/l"}, {20, "ug/l"}, {30, "ppm"}, {40, "ppb"}};
  if (units.count(index)) State().ModelData.ConcentrationUnit = units.at(index);
  for (int i : {10, 20, 30, 40}) menuConc(i)->setChecked(units.at(i) == State().ModelData.ConcentrationUnit);
  sourceGrid_->SetColumnCaption(multi_ ? 2 : 1,
                                "Contaminant Conc. at Inflow Boundary (" + State().ModelData.ConcentrationUnit + ")");
  if (resultGrid_) resultGrid_->SetTextMatrix(0, 1, "Conc. (" + State().ModelData.ConcentrationUnit + ")");
  MarkUnitChange();
}

void UnsatWindow::StripMonteCarloMarkers() {
  if (State().ModelData.ModelName != kModel) return;
  for (int i : kBoxes) Text1(i)->setText(Q(frame::MonteCarloBaseValue(Std(Text1(i)->text()))));
  platform::ArrayStore& store = SourceTDBData();
  const int col = multi_ ? 3 : 2;
  const long long rows = multi_ ? State().ChemicalCount : frame::RoundHalfEven(frame::Val(Std(Text1(5)->text())));
  for (int r = 1; r <= rows && r <= store.RowHigh(); ++r)
    if (col <= store.ColHigh()) store.Set(r, col, frame::MonteCarloBaseValue(store.Get(r, col)));
  if (multi_) {
    platform::ArrayStore& chem = ChemicalTDBData();
    for (int r = 1; r <= chem.RowHigh(); ++r)
      for (int c : {3, 4})
        if (c <= chem.ColHigh()) chem.Set(r, c, frame::MonteCarloBaseValue(chem.Get(r, c)));
    chemicalGrid_->Rebind();
  }
  sourceGrid_->Rebind();
}

// ---------------------------------------------------------------------------------------------
// Grids and the chain

namespace {
std::string At(const std::vector<std::string>& table, int i) {
  return i >= 1 && static_cast<size_t>(i) <= table.size() ? table[static_cast<size_t>(i - 1)] : std::string();
}
void Resize(ChemicalArrays& c, int n) {
  const size_t size = static_cast<size_t>(std::max(n, 0));
  for (auto* table : {&c.ChemicalNames, &c.ChemicalDecayRates, &c.ChemicalYieldFactors, &c.ChemicalSourceTimes,
                      &c.ChemicalSourceConcentrations, &c.ChemicalResultsAtPoint})
    table->resize(size);
  c.ChemicalSuperpositionIndex.resize(size, 0);
}
}  // namespace

void UnsatWindow::ClearTGData() {
  ProgramState& state = State();
  state.ChemicalCount = 1;
  state.ChemicalArrays = ChemicalArrays{};
  Resize(state.ChemicalArrays, 1);
  SourceTDBData().Clear();
  ChemicalTDBData().Clear();
  sourceGrid_->Rebind();
  if (chemicalGrid_) chemicalGrid_->Rebind();
}

void UnsatWindow::SendGWDataToTGData() {
  ProgramState& state = State();
  platform::ArrayStore& store = SourceTDBData();
  if (!multi_) {
    const int n = std::max<int>(state.ModelData.SuperpositionCount, 1);
    store.ReDim(1, n, 1, 2);
    for (int r = 1; r <= n && static_cast<size_t>(r) <= state.SuperpositionTable.size(); ++r) {
      store.Set(r, 1, state.SuperpositionTable[static_cast<size_t>(r - 1)].Time);
      store.Set(r, 2, state.SuperpositionTable[static_cast<size_t>(r - 1)].Concentration);
    }
    sourceGrid_->Rebind();
    return;
  }
  const int n = std::max<int>(state.ChemicalCount, 1);
  Resize(state.ChemicalArrays, n);
  const ChemicalArrays& c = state.ChemicalArrays;
  store.ReDim(1, n, 1, 3);
  platform::ArrayStore& chem = ChemicalTDBData();
  chem.ReDim(1, n, 1, 4);
  for (int r = 1; r <= n; ++r) {
    store.Set(r, 1, frame::IntText(r));
    store.Set(r, 2, At(c.ChemicalSourceTimes, r));
    store.Set(r, 3, At(c.ChemicalSourceConcentrations, r));
    chem.Set(r, 1, frame::IntText(r));
    chem.Set(r, 2, At(c.ChemicalNames, r));
    chem.Set(r, 3, At(c.ChemicalDecayRates, r));
    chem.Set(r, 4, At(c.ChemicalYieldFactors, r));
  }
  sourceGrid_->Rebind();
  chemicalGrid_->Rebind();
}

void UnsatWindow::SendTGDataToGWData() {
  ProgramState& state = State();
  if (sourceGrid_->EditActive()) sourceGrid_->Update();
  const platform::ArrayStore& store = SourceTDBData();
  // A cell outside the store reads empty.
  auto cell = [](const platform::ArrayStore& from, int r, int c) {
    return r >= 1 && r <= from.RowHigh() && c <= from.ColHigh() ? from.Get(r, c) : std::string();
  };
  if (!multi_) {
    const int n = state.ModelData.SuperpositionCount;
    if (n < 1) return;
    if (state.SuperpositionTable.size() < static_cast<size_t>(n)) state.SuperpositionTable.resize(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
      state.SuperpositionTable[static_cast<size_t>(r - 1)].Time = cell(store, r, 1);
      state.SuperpositionTable[static_cast<size_t>(r - 1)].Concentration = cell(store, r, 2);
    }
    return;
  }
  if (chemicalGrid_->EditActive()) chemicalGrid_->Update();
  const platform::ArrayStore& chem = ChemicalTDBData();
  ChemicalArrays& c = state.ChemicalArrays;
  Resize(c, state.ChemicalCount);
  for (int r = 1; r <= state.ChemicalCount; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    c.ChemicalSuperpositionIndex[i] = 1;
    c.ChemicalSourceTimes[i] = cell(store, r, 2);
    c.ChemicalSourceConcentrations[i] = cell(store, r, 3);
    c.ChemicalNames[i] = cell(chem, r, 2);
    c.ChemicalDecayRates[i] = cell(chem, r, 3);
    c.ChemicalYieldFactors[i] = cell(chem, r, 4);
  }
  state.SuperpositionTable.assign(1, SuperpositionStep{At(c.ChemicalSourceConcentrations, 1), At(c.ChemicalSourceTimes, 1)});
}

void UnsatWindow::PrepareChain() {
  ProgramState& state = State();
  const long long n = frame::RoundHalfEven(frame::Val(Std(Text1(14)->text())));
  state.ChemicalCount = static_cast<int16_t>(std::clamp<long long>(n, 1, 32767));
  SendTGDataToGWData();
  Resize(state.ChemicalArrays, state.ChemicalCount);
  std::fill(state.ChemicalArrays.ChemicalSuperpositionIndex.begin(), state.ChemicalArrays.ChemicalSuperpositionIndex.end(),
            state.ModelData.SuperpositionCount);
}

void UnsatWindow::DecoupleChain() {
  // A chain that cannot be decoupled is said before the run.
  frame::RunMessages told;
  PrepareUnsatChain(State(), Drivers());
  for (const frame::Message& m : told.Take()) platform::ShowMessage(m);
}

void UnsatWindow::InitialResultGrid() {
  resultGrid_->Clear();
  SplitResultColumns(resultGrid_);
  resultGrid_->SetTextMatrix(0, 0, "Chemical");
  resultGrid_->SetTextMatrix(0, 1, "Conc. (mg/l)");
}

void UnsatWindow::ShowChainPointResults() {
  if (!multi_) return;
  const ProgramState& state = State();
  Text1(6)->setText(Q(ShownPoint(state.ModelData.XRange, state.ModelData.MonteCarloX)));
  Text1(7)->setText(Q(ShownPoint(state.ModelData.TimeRange, state.ModelData.MonteCarloT)));
  resultGrid_->Clear();
  resultGrid_->SetRows(std::max(state.ChemicalCount + 1, 5));
  SplitResultColumns(resultGrid_);
  resultGrid_->SetTextMatrix(0, 0, "Chemical");
  resultGrid_->SetTextMatrix(0, 1, "Conc. (" + state.ModelData.ConcentrationUnit + ")");
  for (int k = 1; k <= state.ChemicalCount; ++k) {
    const std::string value = At(state.ChemicalArrays.ChemicalResultsAtPoint, k);
    resultGrid_->SetTextMatrix(k, 0, At(state.ChemicalArrays.ChemicalNames, k));
    resultGrid_->SetTextMatrix(k, 1, frame::Contains(value, "R") || frame::Contains(value, "M")
                                         ? value
                                         : frame::FormatByMagnitude(value));
  }
}

// ---------------------------------------------------------------------------------------------
// holdDataSet

void UnsatWindow::holdDataSet() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  HoldModelHeading(m);
  if (m.ModelName == kModel) {
    if (sourceGrid_->EditActive()) sourceGrid_->Update();
    auto text = [this](int i) { return frame::Trim(Std(Text1(i)->text())); };
    m.XRange = text(3);
    m.TimeRange = text(4);
    m.MonteCarloX = text(6);
    m.MonteCarloT = text(7);
    m.Velocity = text(0);
    m.DispersionX = text(1);
    if (!multi_) m.HalfLife = text(2);
    m.MaxDispersivity = text(8);
    m.MeanTravelTime = text(9);
    m.Porosity = text(10);
    m.MolecularDiffusion = text(11);
    if (m.SourceKind != "Dirichlet") m.DecayCoefficient = text(12);
    // A count below 1 (never accepted by the box) still leaves the one row the table needs.
    // A count that is no number (or beyond the double range) keeps the table as it is.
    long long count = m.SuperpositionCount;
    try {
      if (frame::IsNumeric(text(5))) count = frame::RoundHalfEven(std::min(frame::Val(text(5)), 1e9));
    } catch (const frame::RuntimeError&) {
    }
    m.SuperpositionCount = static_cast<int16_t>(count < 1 ? 1 : std::min<long long>(count, 32767));
    state.SuperpositionTable.resize(static_cast<size_t>(m.SuperpositionCount));
    // The counts follow the ranges as stored (StoredRangePoints).
    m.XCount = StoredRangePoints(m.XRange, m.XConstant);
    m.TCount = StoredRangePoints(m.TimeRange, m.TConstant);
    m.ValueAtPoint = 0;
    if (multi_) state.IsMultiChemical = true;
  } else if (!IsUnsaturated(m.ModelName)) {
    platform::MsgBox("Error in holddataset()", platform::vbOKOnly, "");
  }
  if (multi_) PrepareChain();
}

bool UnsatWindow::ResultsMatchInputs() {
  const ProgramState& state = State();
  if (state.ModelData.ModelName != kModel) {
    platform::MsgBox("There is an error due to Unsaturated Model.(Inside holdDataSet)", platform::vbOKOnly, "");
    return false;
  }
  try {
    if (frame::Contains(state.ModelData.ResultKind, "Monte Carlo") &&
        static_cast<int32_t>(Unsat().MonteCarloResults.size()) - 1 ==
            state.MonteCarloStores[static_cast<int>(ModelKind::Unsaturated)].Iterations - 1)
      return true;
    double a, b, c, d;
    const int nz = ParseRange(Std(Text1(3)->text()), a, b, c, d);
    const int nt = ParseRange(Std(Text1(4)->text()), a, b, c, d);
    if (nz > 1 || nt > 1) return Drivers().ResultsUnsat.UBound(1) == nz && Drivers().ResultsUnsat.UBound(2) == nt;
    return false;
  } catch (...) {
    return false;
  }
}

void UnsatWindow::SetResultPanel() {
  const bool stochastic = State().SourceIsStochastic;
  if (!multi_) Text1Panel(13)->setTitle(stochastic ? " Concentration (C):" : " Concentration (C/Co):");
  Text1(4)->setEnabled(!stochastic);
  Text1(5)->setEnabled(!stochastic && !multi_);
  sourceGrid_->SetColumnLocked(multi_ ? 1 : 0, stochastic);
  if (stochastic) MonteCarloElastic->setText("Monte Carlo");
}

// ---------------------------------------------------------------------------------------------
// Box behaviour

void UnsatWindow::SetBoxLook(int index, bool focused) {
  const char* colour = focused ? "blue" : "black";
  Text1Panel(index)->setStyleSheet(QString("QGroupBox { color: %1; }").arg(colour));
  if (QLabel* units = Text1Units(index)) units->setStyleSheet(QString("color: %1;").arg(colour));
  Text1(index)->setStyleSheet(QString("color: %1;").arg(colour));
}

void UnsatWindow::BoxGotFocus(int index) {
  const std::string text = Std(Text1(index)->text());
  if (frame::Contains(text, "Monte Carlo")) {
    Text1(index)->setStyleSheet("color: red;");
    QTimer::singleShot(0, this, [this] { focusNextChild(); });
    return;
  }
  SetBoxLook(index, true);
  focusValue_ = frame::Trim(text);
}

void UnsatWindow::BoxClick(int index) {
  const std::string text = Std(Text1(index)->text());
  if (frame::Contains(text, "Monte Carlo"))
    frame::ShowReadOnlyFor(Std(Text1Panel(index)->title()));
  if (index == 5 && State().ModelData.SourceKind != "Dirichlet") {
    platform::MsgBox("Superposition Index values for Dirichlet/Exponential Condition" + kCR + kCR + "is read only.",
                     platform::vbExclamation, frame::kReadOnlyTitle);
    QTimer::singleShot(0, this, [this] { focusNextChild(); });
  }
}

bool UnsatWindow::BoxLostFocus(int index) {
  ProgramState& state = State();
  const std::string text = Std(Text1(index)->text());
  const bool rangeBox = index == 3 || index == 4;
  if (rangeBox && !CheckRangeBox(text, Std(Text1Panel(index)->title()))) return false;
  const int countBox = multi_ ? 14 : 5;
  if (index == countBox) {
    const std::optional<int> n = CheckCountBox(text, Std(Text1Panel(index)->title()),
                                               multi_ ? "The number of chemicals" : "The value of Superposition Index");
    if (!n) return false;
    const int16_t count = static_cast<int16_t>(*n);
    if (multi_) {
      state.ChemicalCount = count;
      Resize(state.ChemicalArrays, count);
    } else {
      state.ModelData.SuperpositionCount = count;
      state.SuperpositionTable.resize(static_cast<size_t>(count));
    }
    SendGWDataToTGData();
  }
  if (!frame::Contains(text, "Monte Carlo")) {
    SetBoxLook(index, false);
    if (frame::Trim(text) != focusValue_) {
      state.ModelChangedFlags[multi_ ? ChangedMultiUnsaturated1D : ChangedUnsaturated1D] = true;
      (multi_ ? ChainUnsatResultsOutdated() : UnsatResultsOutdated()) = true;
      // The values at the point belong to the inputs before the edit.
      LabelResult()->setText("Result");
      if (multi_) {
        for (std::string& value : state.ChemicalArrays.ChemicalResultsAtPoint) value.clear();
        for (int k = 1; k < resultGrid_->Rows(); ++k) resultGrid_->SetTextMatrix(k, 1, "");
      }
    }
  }
  if (rangeBox) Text1(index == 3 ? 6 : 7)->setText(Q(PointBoxText(text, true)));
  return true;
}

bool UnsatWindow::BoxKeyPress(int index, QKeyEvent* event) {
  (void)index;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    QTimer::singleShot(0, this, [this] { focusNextChild(); });
    return true;
  }
  if (event->text().isEmpty() && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete) return false;
  frame::App().ModifierKeyDown = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  int key = event->text().isEmpty() ? 8 : static_cast<int>(event->text().at(0).unicode());
  frame::FilterNumericKey(key);
  // The edit itself marks the model changed; a key that edits nothing does not.
  return key == 0;
}

void UnsatWindow::PanelClick(int index) {
  if (index > 12) return;
  if (frame::Contains(Std(Text1(index)->text()), "Monte Carlo")) {
    BoxClick(index);
    return;
  }
  if (index != 6 && index != 7 && Text1(index)->isEnabled()) Text1(index)->setFocus();
}

bool UnsatWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int i : form_->Indexes("Text1")) {
    if (i == 13) continue;
    if (watched == Text1(i)) {
      if (type == QEvent::FocusIn && !IgnoredFocusReason(event)) BoxGotFocus(i);
      if (type == QEvent::FocusOut && !IgnoredFocusReason(event))
        LeaveBoxGuarded(Text1(i), [this, i] { return BoxLostFocus(i); });
      if (type == QEvent::MouseButtonRelease) BoxClick(i);
      if (type == QEvent::KeyPress && BoxKeyPress(i, static_cast<QKeyEvent*>(event))) return true;
      return frame::ModelWindow::eventFilter(watched, event);
    }
    if ((watched == Text1Panel(i) || watched == Text1Units(i)) && type == QEvent::MouseButtonRelease) {
      if (watched == Text1Units(i) && (i == 6 || i == 7)) Text1(i)->setFocus();
      else PanelClick(i);
    }
    if (watched == Text1Panel(i) && i == 5 && type == QEvent::Enter) HelpPanel->setText(kSuperpositionHint);
  }
  static const char* const headerHints[3] = {" Click to see the complete title.", " Click to see the author details.",
                                            " Click to see complete comment."};
  for (int w = 0; w < 3; ++w) {
    if (watched == headerLabels_[w] && type == QEvent::MouseButtonRelease) HeaderLabelClick(w);
    if (watched == headerLabels_[w] && type == QEvent::Enter) HelpPanel->setText(headerHints[w]);
    if (watched == headerBoxes_[w]) {
      if (type == QEvent::FocusIn) {
        headerLabels_[w]->setStyleSheet("color: red;");
        headerBoxes_[w]->setStyleSheet("color: red;");
        focusValue_ = frame::Trim(Std(headerBoxes_[w]->toPlainText()));
      } else if (type == QEvent::FocusOut) {
        headerLabels_[w]->setStyleSheet("color: blue;");
        headerBoxes_[w]->setStyleSheet("");
        if (frame::Trim(Std(headerBoxes_[w]->toPlainText())) != focusValue_ && Std(modelE_->text()) == kModel)
          State().ModelChangedFlags[multi_ ? ChangedMultiUnsaturated1D : ChangedUnsaturated1D] = true;
      } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          QTimer::singleShot(0, this, [this] { focusNextChild(); });
          return true;
        }
      }
    }
  }
  if (watched == MonteCarloElastic && (type == QEvent::MouseMove || type == QEvent::Enter))
    HelpPanel->setText(MonteCarloIndicatorHint(MonteCarloElastic->text()));
  if (sourceGrid_ && watched == sourceGrid_->viewport() && type == QEvent::MouseMove) HelpPanel->setText(kSuperpositionHint);
  if (type == QEvent::Enter && (watched == mainElastic_ || (tab_ && tab_->indexOf(qobject_cast<QWidget*>(watched)) >= 0)))
    HelpPanel->setText(kCalculateHint);
  if (watched == modelE_ && type == QEvent::Enter)
    HelpPanel->setText(" This can be changed by selecting New from the File Menu.");
  if (watched == aquiferE_ && type == QEvent::MouseButtonRelease) HelpPanel->setText(" Type of the Aquifer.");
  if (watched == contaminantE_ && type == QEvent::MouseButtonRelease) HelpPanel->setText(" Contaminant Source type.");
  return frame::ModelWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Validation

int UnsatWindow::PageOfBox(int index) const {
  switch (index) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 13:
      return CoordinatesPage();
    case 14:
      return ChemicalPage();
    case 5:
    case 12:
      return BoundaryPage();
    default:
      return FieldPage();
  }
}

UnsatInputs UnsatWindow::Inputs() const {
  UnsatInputs inputs;
  for (int i : form_->Indexes("Text1")) {
    if (i == 13) continue;
    inputs.Boxes[i] = {Std(Text1(i)->text()), frame::Trim(Std(Text1Panel(i)->title())),
                       !Text1(i)->isHidden() && !Text1Panel(i)->isHidden()};
  }
  inputs.ModelName = Std(modelE_->text());
  inputs.TimeHeading = sourceGrid_->Column(0).caption;
  inputs.ConcentrationHeading = sourceGrid_->Column(1).caption;
  return inputs;
}

bool UnsatWindow::ValidateInput() {
  // A run-time error ends the validation through the error reporter.
  try {
    SendTGDataToGWData();
    ProgramState& state = State();
    const WindowCheck check = multi_ ? ValidateUnsaturatedChain(state, Inputs()) : ValidateUnsaturated(state, Inputs());
    for (const auto& [box, text] : check.Points) Text1(box)->setText(Q(text));
    // The chain's tables are checked with its chemical page in front.
    if (multi_ && (check.ReachedTable || (check.Refusal && check.Refusal->focus < 0))) tab_->setCurrentIndex(ChemicalPage());
    DefaultPointer();
    if (check.Refusal) ShowRefusal(*check.Refusal);
    return !check.Refusal;
  } catch (...) {
    DefaultPointer();
    frame::ReportError(frame::CurrentError());
    return false;
  }
}

void UnsatWindow::FocusInput(int focus) {
  if (focus == kChemicalTableFocus) {
    tab_->setCurrentIndex(CoordinatesPage());
  } else if (focus == kSourceTableFocus) {
    tab_->setCurrentIndex(BoundaryPage());
  } else if (focus == kInflowTableFocus) {
    tab_->setCurrentIndex(BoundaryPage());
    if (sourceGrid_->isEnabled()) sourceGrid_->setFocus();
  } else {
    tab_->setCurrentIndex(PageOfBox(focus));
    if (Text1(focus)->isEnabled()) Text1(focus)->setFocus();
  }
}

// ---------------------------------------------------------------------------------------------
// Calculation

void UnsatWindow::ShowData() {
  ResetUnits();
  setDisplay();
  if (multi_) ShowChainPointResults();
  SetResultPanel();
}

void UnsatWindow::HoldShownModel() {
  SendTGDataToGWData();
  holdDataSet();
}

void UnsatWindow::HoldData() {
  // The rows typed into the source grid are part of what is calculated.
  SendTGDataToGWData();
}

std::optional<frame::InputRefusal> UnsatWindow::Validate() {
  // A refusal marked shown: its message has been shown.
  if (!ValidateInput()) return frame::ShownRefusal();
  ProgramState& state = State();
  if (const auto note = montecarlo::NotNormalizedNote(state)) platform::ShowMessage(*note);
  tab_->setCurrentIndex(0);
  // Holding the model writes the cells as typed (Save holds it so); decoupling the chain is the run's.
  if (!frame::GuardedStep(frame::SilentResume::Report, [this] {
        holdDataSet();
        if (multi_) DecoupleChain();
      }))
    return frame::ShownRefusal();
  if (UsesMonteCarlo() &&
      !frame::HasMonteCarloDraws(drivers::StoredIterations(state, multi_ ? ModelKind::MultiUnsaturated : ModelKind::Unsaturated)))
    return frame::ShownRefusal();
  return std::nullopt;
}

void UnsatWindow::Setup() {
  runIncomplete_ = false;
  QApplication::processEvents();
}

bool UnsatWindow::Run(const std::function<bool(int, int)>&) {
  ProgramState& state = State();
  const std::string& name = state.ModelData.ModelName;
  if (name != kModel) {
    if (!IsUnsaturated(name))
      platform::MsgBox(multi_ ? "Error in calculateRoutine, MCunsatForm" : "Error in calculateRoutine, unsatForm",
                       platform::vbOKOnly, "");
    return false;
  }
  if (!multi_) return RunSolution() && !runIncomplete_;
  const bool monteCarlo = UsesMonteCarlo();
  state.ChainStopRequested = false;
  // A stopped or failed chemical ends the chain.
  const bool chainDone = CalculateUnsatChain(state, Drivers(), Unsat(), monteCarlo, [this] {
    if (!RunSolution()) State().ChainStopRequested = true;
  });
  return chainDone && !runIncomplete_;
}

void UnsatWindow::ShowResults() {
  const ProgramState& state = State();
  if (multi_) ShowChainPointResults();
  UpdateResultsMenu();
  LabelResult()->setText(frame::Contains(state.ModelData.ResultKind, "Monte Carlo")
                             ? QString("Monte Carlo")
                             : Q(frame::FormatByMagnitude(state.ModelData.ValueAtPoint)));
}

void UnsatWindow::CalculationEnded(frame::RunEnd end) {
  DefaultPointer();
  if (end == frame::RunEnd::Refused) return;
  if (end == frame::RunEnd::Ended) {
    // A stopped or failed run leaves no results that belong to the inputs.
    (multi_ ? ChainUnsatResultsOutdated() : UnsatResultsOutdated()) = true;
    UpdateResultsMenu();
    LabelResult()->setText("Result");
  }
  SetResultPanel();
}

bool UnsatWindow::HasResults() const { return !State().ModelData.ResultKind.empty(); }

bool UnsatWindow::CloseAllowed() {
  return CloseAfterSaveQuestion([this] {
    SendTGDataToGWData();
    holdDataSet();
  });
}

bool UnsatWindow::UsesMonteCarlo() { return UnsatUsesMonteCarlo(State(), multi_); }

bool UnsatWindow::RunSolution() {
  ProgramState& state = State();
  UnsatRunOptions options;
  options.chain = multi_;
  options.monteCarlo = UsesMonteCarlo();
  options.progress = WindowProgress(multi_ ? nullptr : this, multi_ ? this : nullptr);
  options.drawProgress = [this](int32_t total, int32_t current) { frame::DrawProgress(this, total, current); };
  bool rootFailed = false;
  options.rootFailed = &rootFailed;
  Hourglass();
  bool completed = false;
  try {
    completed = RunUnsatSolution(state, Drivers(), Unsat(), options);
  } catch (...) {
    DefaultPointer();
    frame::ReportCalculationError(frame::CurrentError());
    completed = false;
  }
  completed = completed && !frame::App().StopRequested;
  if (!completed) runIncomplete_ = true;
  if (rootFailed) tab_->setCurrentIndex(FieldPage());
  (multi_ ? ChainUnsatResultsOutdated() : UnsatResultsOutdated()) = !completed;
  DefaultPointer();
  return completed;
}

// ---------------------------------------------------------------------------------------------
// Results and Monte Carlo

bool UnsatWindow::SelectChemicalForGraph() {
  Windows().SelectedChemical = 0;
  SelectChemicalForm chooser(this);
  chooser.exec();
  const int k = Windows().SelectedChemical;
  if (k == 0) return false;
  LoadUnsatChemicalResults(State(), Drivers(), Unsat(), k, Std(MonteCarloElastic->text()).find("Monte") != std::string::npos);
  return true;
}

void UnsatWindow::MenuResultsClick(int index) {
  UpdateResultsMenu();
  if (multi_ && !SelectChemicalForGraph()) return;
  const ModelData& m = State().ModelData;
  if (m.ModelName == kModel && (multi_ ? ChainUnsatResultsOutdated() : UnsatResultsOutdated()) && !AskResultsNotUpdated())
    return;
  const std::string notCorrect =
      "Output Data are not correct! " + kCR + kCR + "  Please select calculate before choosing this option.";
  const bool match = ResultsMatchInputs();
  if (index == 10) {
    if (match) {
      if (m.ResultKind == "Monte Carlo") MenuMonteCarloClick(20);
      else PlotResults("Charvo");
    } else if (m.XCount == 1 && m.TCount == 1) {
      platform::MsgBox("Only single value at x = " + frame::FormatByMagnitude(m.XConstant) + " and t = " +
                           frame::FormatByMagnitude(m.TConstant) + " is computed! ",
                       platform::vbCritical, "Error Information");
    } else {
      platform::MsgBox(notCorrect, platform::vbCritical, "Error Information");
    }
  } else if (index == 20) {
    if (match || (m.XCount == 1 && m.TCount == 1)) {
      if (m.ResultKind == "Monte Carlo") MenuMonteCarloClick(30);
      else PlotResults("Numbers");
    } else {
      platform::MsgBox(notCorrect, platform::vbCritical, "Error Information");
    }
  }
}

void UnsatWindow::PlotResults(const std::string& viewer) {
  if (ResultsReady() && Std(modelE_->text()) == kModel) ShowResultsPlot(viewer);
  DefaultPointer();
}

void UnsatWindow::WriteResultsPlot(frame::TextFileWriter& file) {
  UnsatPlotOptions options;
  options.SelectedChemical = Windows().SelectedChemical;
  WriteUnsatPlot(file, State(), Drivers(), options);
}

void UnsatWindow::WriteMonteCarloPlot(frame::TextFileWriter& file) {
  UnsatPlotOptions options;
  options.SelectedChemical = Windows().SelectedChemical;
  if (State().ModelData.ModelName == kModel) WriteUnsatMonteCarloPlot(file, State(), Unsat(), options);
}

void UnsatWindow::MenuMonteCarloClick(int index) {
  if (index == 20 || index == 30) {
    ShowMonteCarloPlot(index == 20 ? "Charvo" : "Numbers");
    return;
  }
  if (index == 10) GenerateMonteCarlo();
}

std::optional<frame::MonteCarloWindowSetup> UnsatWindow::MonteCarloSetup() {
  generateChecked_ = ValidateInput();
  if (!generateChecked_) return std::nullopt;
  Hourglass();
  StripMonteCarloMarkers();
  if (!frame::GuardedStep(frame::SilentResume::Report, [this] { holdDataSet(); })) return std::nullopt;
  return montecarlo::SetupMonteCarloWindow(State(), *this);
}

void UnsatWindow::PutBackStatistics() {
  montecarlo::ApplyMonteCarloStatistics(State(), *this, State().ModelData.ModelName);
  (multi_ ? ChainUnsatResultsOutdated() : UnsatResultsOutdated()) = frame::MonteCarlo().MonteCarloGenerated;
}

std::string UnsatWindow::MonteCarloInputTexts() const {
  std::string texts;
  for (int i : form_->Indexes("Text1"))
    if (i != 6 && i != 7 && i != 13) texts += Text1(i)->text().toStdString() + "\n";  // 13: no box
  for (const platform::ArrayStore* cells : {&SourceTDBData(), &ChemicalTDBData()})
    for (int r = cells->RowLow(); r <= cells->RowHigh(); ++r)
      for (int c = cells->ColLow(); c <= cells->ColHigh(); ++c) texts += cells->Get(r, c) + "\t";
  return texts;
}

void UnsatWindow::MonteCarloEnded() {
  if (!generateChecked_) return DefaultPointer();
  generateChecked_ = false;
  // The heading follows the rule over the model as it is now shown (a marker the run put in a box).
  frame::GuardedStep(frame::SilentResume::Leave, [this] { holdDataSet(); });
  ShowComputedAtHeading(label5_[1], UsesMonteCarlo());
  SetResultPanel();
  if (State().DataState == 1) {
    menuFile(30)->setEnabled(false);
    menuFile(40)->setEnabled(false);
  }
  UpdateResultsMenu();
  DefaultPointer();
}

// ---------------------------------------------------------------------------------------------
// File commands and closing

void UnsatWindow::MenuFileClick(int index) {
  State().NewModelAccepted = false;
  FileCommand(index);
}

int UnsatWindow::FileChooser() const { return multi_ ? 2 : 1; }

// The depth and time ranges show as typed; a value box beyond the double range is refused.
std::optional<frame::InputRefusal> UnsatWindow::OpenRefusal() {
  WindowBoxes boxes = Inputs().Boxes;
  boxes.erase(3);
  boxes.erase(4);
  return FirstNumberBeyondRange(boxes);
}

void UnsatWindow::NewModelShown() {
  if (multi_) {
    ClearTGData();
    InitialResultGrid();
  }
  ResetUnits();
  setDisplay();
}

void UnsatWindow::PrintCommand() {
  // A range holding a number no report can print is refused naming its box.
  if (const auto refusal = RangeNumberOverflow(Inputs().Boxes, {3, 4})) {
    ShowRefusal(*refusal);
    return;
  }
  // The table as the grid shows it now, not as the last validation copied it (HoldData).
  Print();
}

void UnsatWindow::PrintReport(platform::Printer& printer) {
  holdDataSet();
  std::vector<std::string> units;
  for (int i = 0; i <= 12; ++i) units.push_back(Text1Units(i) ? Std(Text1Units(i)->text()) : std::string());
  PrintUnsatPages(State(), units, multi_, printer);
}

namespace {

class UnsatReport {
 public:
  UnsatReport(const ProgramState& state, const std::vector<std::string>& units, bool multi, platform::Printer& printer)
      : s_(state), m_(state.ModelData), units_(units), multi_(multi), w_(printer) {}

  void Print() {
    w_.Head("Unsaturated Ground Water Model", m_);
    if (multi_) ChemicalTable();
    w_.Blank();
    w_.CoordinateHeading();
    RangeRow(" X Axis", m_.XRange);
    if (m_.ModelName == kModel) Model();
  }

 private:
  void ChemicalTable() {
    w_.Blank();
    w_.Bold("Chemical Properties", true);
    w_.Line("Chemical Name Decay rate (1/" + UnitName(m_.TimeUnit) + ")  Effective yield factor (M/M)");
    const ChemicalArrays& c = s_.ChemicalArrays;
    for (int k = 1; k <= s_.ChemicalCount; ++k) {
      w_.At(3, At(c.ChemicalNames, k));
      w_.At(23, At(c.ChemicalDecayRates, k));
      w_.At(47, At(c.ChemicalYieldFactors, k), true);
    }
  }

  void Model() {
    RangeRow(" Time Range", m_.TimeRange);
    w_.Blank();
    w_.Line(" Monte Carlo simulation at x: " + m_.MonteCarloX);
    w_.Line(" Monte Carlo simulation at t: " + m_.MonteCarloT);
    w_.Blank();
    w_.Bold("Boundary Conditions:", true);
    w_.Line("  Superposition Index: " + frame::IntText(m_.SuperpositionCount));
    w_.Blank();
    const std::string time = "Time (" + UnitName(m_.TimeUnit) + ")";
    const std::string concentration = "Concentration(" + UnitName(m_.ConcentrationUnit) + ")";
    if (multi_) {
      w_.At(3, "Chemical Name");
      w_.At(25, time);
      w_.At(45, concentration, true);
      const ChemicalArrays& c = s_.ChemicalArrays;
      for (int k = 1; k <= s_.ChemicalCount; ++k) {
        w_.At(5, At(c.ChemicalNames, k));
        w_.At(26, PrintableValue(At(c.ChemicalSourceTimes, k)));
        w_.At(49, PrintableValue(At(c.ChemicalSourceConcentrations, k)), true);
      }
    } else {
      w_.At(9, time);
      w_.At(29, concentration, true);
      for (int row = 1; row <= m_.SuperpositionCount; ++row) {
        if (static_cast<size_t>(row) > s_.SuperpositionTable.size()) throw frame::RuntimeError(frame::ErrSubscript);
        const SuperpositionStep& step = s_.SuperpositionTable[static_cast<size_t>(row - 1)];
        w_.At(10, PrintableValue(step.Time));
        w_.At(33, frame::Trim(PrintableValue(step.Concentration)), true);
      }
    }
    w_.Blank();
    w_.Bold("Field and Chemical Properties:", true);
    Property("  Ground Water Steady-State Percolation Rate: ", m_.Velocity, 0);
    Property("  Dispersion Coefficient(Dv): ", m_.DispersionX, 1);
    Property("  Contaminant HalfLife: ", m_.HalfLife, 2);
    Property("  Bulk Density: ", m_.MaxDispersivity, 8);
    Property("  Contaminant Distribution Coefficient(Kdv): ", m_.MeanTravelTime, 9);
    Property("  Aquifer Porosity: ", m_.Porosity, -1);
    Property("  Saturation(Sw): ", m_.MolecularDiffusion, -1);
    if (m_.SourceKind != "Dirichlet") Property("  Source Concentration Decay Rate: ", m_.DecayCoefficient, 12);
  }

  void RangeRow(const std::string& label, const std::string& range) { w_.RangeRow(label, range, SplitRange); }
  // A range text that cannot be split stops the report (invalid argument).
  static RangeColumns SplitRange(const std::string& range) {
    return {PrintableValue(RangeMinimum(range)), PrintableValue(RangeMaximum(range)), PrintableValue(RangeInterval(range))};
  }
  // unitIndex -1: a property without a unit.
  void Property(const std::string& label, const std::string& value, int unitIndex) {
    std::string text = PrintableValue(value);
    if (unitIndex >= 0)
      text += " " + (static_cast<size_t>(unitIndex) < units_.size() ? units_[static_cast<size_t>(unitIndex)] : std::string());
    w_.Column(label, 50, text);
  }

  const ProgramState& s_;
  const ModelData& m_;
  const std::vector<std::string>& units_;
  bool multi_;
  ReportWriter w_;
};

}  // namespace

void PrintUnsatPages(const ProgramState& state, const std::vector<std::string>& unitCaptions, bool multiChemical,
                     platform::Printer& printer) {
  UnsatReport(state, unitCaptions, multiChemical, printer).Print();
  printer.EndDoc();
}

bool PrintUnsatReport(const ProgramState& state, const std::vector<std::string>& unitCaptions, bool multiChemical,
                      platform::Printer& printer) {
  return frame::PrintGuarded(printer, [&](platform::Printer& p) { PrintUnsatPages(state, unitCaptions, multiChemical, p); });
}

}  // namespace phrea::ui
