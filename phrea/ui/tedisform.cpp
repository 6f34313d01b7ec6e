#include "phrea/ui/tedisform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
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
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/modelwindow/messages.h"
#include "frame/montecarlo_workingset.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "frame/viewers.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/ui/Notes.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/ui/tedisform_report.h"
#include "phrea/ui/uistate.h"
#include "platform/dialogs.h"
#include "platform/formbuilder.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace phrea::ui {
namespace {

using platform::FieldKind;
using platform::FormField;

const std::string kCR = frame::CR;
const char* const kCaption = "Ground Water Model with Time Dependent Dispersion Coefficients";
const char* const kRangeHint = " You can input data by 2 formats: Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.";
const char* const kSquared = "\xc2\xb2";
const char* const kCubed = "\xc2\xb3";
constexpr int kPages[17] = {0, 0, 2, 0, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 2};

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
void DefaultPointer() { frame::SetMousePointer(frame::MousePointer::Default); }
void Hourglass() { frame::SetMousePointer(frame::MousePointer::Hourglass); }

FormField Box(int index, int page, const char* caption, const std::string& units, const char* hint = "",
              const char* frame = "") {
  return FormField{"Text2", index, page, caption, units, hint, frame, FieldKind::TextBox};
}

// The inputs of the window at design: Inches and Hours.
const std::vector<FormField>& TimeVaryingInputTable() {
  static const std::vector<FormField> table = {
      Box(0, 0, " X Coordinates (x)", "inch", kRangeHint),
      Box(1, 0, " Y Coordinates (y)", "inch", kRangeHint),
      Box(3, 0, " Time Range (t)", "hr", kRangeHint),
      Box(13, 0, " X Coordinate", "inch", "", "MCTwoDimElastic"),
      Box(12, 0, " Y Coordinate", "inch", "", "MCTwoDimElastic"),
      Box(14, 0, " Time Value", "hr", "", "MCTwoDimElastic"),
      FormField{"Text2", 15, 0, " Concentration:  ", std::string("mg/inch") + kCubed, "", "MCTwoDimElastic",
                FieldKind::Display},
      Box(11, 1, " Mass Injected at x=0, y=0 and at time t=0 (M)", "mg/inch"),
      Box(2, 2, " Steady-state Darcy Velocity in X-Direction (u)", "inch/hr"),
      Box(4, 2, " Steady-state Darcy Velocity in Y-Direction (v)", "inch/hr"),
      Box(5, 2, " Molecular Diffusion (Dm)", std::string("inch") + kSquared + "/hr"),
      Box(8, 2, " Maximum Diffusion Coefficient (Do)", std::string("inch") + kSquared + "/hr"),
      Box(6, 2, " Retardation Coefficient (R)", " "),
      Box(9, 2, " First-Order Decay Coefficient (mu)", "1/hr"),
      Box(7, 2, " Dispersion Ratio Coefficient (a)", " "),
      Box(16, 2, " Aquifer Porosity (n)", " "),
      Box(10, 2, " Mean Travel Time (k)", "hr"),
  };
  return table;
}

bool IsRangeBox(int index) { return index == 0 || index == 1 || index == 3; }
int PointBoxOf(int range) { return range == 0 ? 13 : range == 1 ? 12 : 14; }
const int kBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};

void SetTextColour(QLineEdit* box, const char* colour) {
  box->setStyleSheet(QString("QLineEdit { color: %1; }").arg(colour));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and load

tedisform::tedisform(QWidget* parent)
    : GroundwaterWindow(GroundwaterWindowOptions(3200), parent), form_(std::make_unique<platform::Form>()) {
  setObjectName("tedisform");
  setWindowTitle(kCaption);
  setStyleSheet("QDialog#tedisform { background: white; }");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 0, 2, 0);
  auto* bar = new QMenuBar(this);
  BuildMenus(bar);
  outer->setMenuBar(bar);

  mainElastic_ = new QWidget(this);
  mainElastic_->setObjectName("mainElastic");
  auto* mainLayout = new QVBoxLayout(mainElastic_);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->addWidget(BuildHeader());
  tabs_ = form_->AddTabSet("TwoDimTab", {"Coor&dinates", "&Boundary Conditions", "Fi&eld and Chemical Constants"},
                           TimeVaryingInputTable(), mainElastic_);
  const char* pageNames[3] = {"TabElastic(3)", "TabElastic(4)", "vsElastic2"};
  for (int p = 0; p < 3; ++p) tabs_->widget(p)->setObjectName(pageNames[p]);
  auto* hint = new QLabel("Minimum:Maximum:StepSize:Constant", tabs_->widget(0));
  hint->setObjectName("Label5(6)");
  static_cast<QVBoxLayout*>(tabs_->widget(0)->layout())->insertWidget(0, hint);
  label5_[6] = hint;
  QGroupBox* point = form_->Frame("MCTwoDimElastic");
  point->setObjectName("MCTwoDimElastic");
  auto* heading = new QLabel("Compute Monte Carlo at:", point);
  heading->setObjectName("Label5(2)");
  if (auto* layout = qobject_cast<QBoxLayout*>(point->layout())) layout->insertWidget(0, heading);
  label5_[2] = heading;
  if (auto* layout = qobject_cast<QBoxLayout*>(point->layout())) {
    pointGrid_ = new QGridLayout;
    for (int index : {13, 12, 14, 15}) layout->removeWidget(Text2Panel(index));
    layout->addLayout(pointGrid_);
  }
  LabelResult()->setObjectName("LabelResult");
  LabelResult()->setText("Result");
  LabelResult()->setStyleSheet("color: rgb(255,0,0);");
  mainLayout->addWidget(tabs_, 1);
  outer->addWidget(ScrollingInputArea(mainElastic_), 1);

  // The status line: the mode button, the hint, the progress and Stop.
  AddStatusLine(outer, mainElastic_, "Regular", {20, 30}, {10, 20, 30, 40, 45});

  ConnectBoxes();
  ShowHintsOf(form_.get());

  // Load.
  menuFile(20)->setEnabled(true);
  menuFile(30)->setEnabled(true);
  State().ModelData.ModelName = "Time Varying";
  SetHelpContext(*this, State().ModelData);
  tabs_->setCurrentIndex(0);
  frame::GuardedStep(frame::SilentResume::Leave, [this] { setDisplay(); });
  frame::GuardedStep(frame::SilentResume::Leave, [this] { showDataSet(); });
  FitToScreen();
  DefaultPointer();
}

tedisform::~tedisform() = default;

void tedisform::BuildMenus(QMenuBar* bar) {
  auto restoreOnOpen = [this](QMenu* menu) { connect(menu, &QMenu::aboutToShow, this, [this] { RestoreWindow(); }); };
  QMenu* file = frame::AddBarMenu(bar, "&File", Menu(kBar), 10);
  restoreOnOpen(file);
  frame::AddMenuItems(file, Menu(kFile),
                      {{10, "&Open...", QKeySequence("Ctrl+O")},
                       {15, "-"},
                       {20, "&Save", QKeySequence("Ctrl+S")},
                       {30, "Save &As..."},
                       {35, "-"},
                       {40, "&Print", QKeySequence("Ctrl+P")},
                       {50, "P&rinter Setup"},
                       {55, "-"},
                       {60, "E&xit", QKeySequence("Ctrl+X")}},
                      [this](int i) { MenuFileClick(i); });

  Menu(kBar)[20] = frame::AddBarCommand(bar, "&Calculate!", [this] { Calculate(); });

  QMenu* results = frame::AddBarMenu(bar, "&Results", Menu(kBar), 30);
  restoreOnOpen(results);
  frame::AddMenuItems(results, Menu(kResults), {{10, "&Graph"}, {20, "&View"}}, [this](int i) { MenuResultsClick(i); });

  QMenu* units = frame::AddBarMenu(bar, "&Units", Menu(kBar), 40);
  restoreOnOpen(units);
  AddUnitItems(units->addMenu("&Length"), kLength, {"&Feet", "&Inches", "&Meters", "&Centimeters"}, true,
               [this](int i) { MenuLengthClick(i); });
  AddUnitItems(units->addMenu("&Time"), kTime, {"&Years", "&Days", "&Hours", "&Seconds"}, true,
               [this](int i) { MenuTimeClick(i); });
  menuLength(20)->setChecked(true);
  menuTime(30)->setChecked(true);

  QMenu* monte = frame::AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 45);
  restoreOnOpen(monte);
  frame::AddMenuItems(monte, Menu(kMonteCarlo), {{10, "&Generate...", QKeySequence(Qt::Key_F2)}},
                      [this](int i) { MenuMonteCarloClick(i); });

  Menu(kBar)[50] = frame::AddBarCommand(bar, "&Help", [this] { HelpClick(); });
}

QWidget* tedisform::BuildHeader() {
  return BuildHeadingRow(mainElastic_, [this](QWidget* vsElastic1, QVBoxLayout* kinds) {
    modelE_ = new QLabel("Time Varying", vsElastic1);
    modelE_->setObjectName("ModelE");
    modelE_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    kinds->addWidget(modelE_);
    auto kindPanel = [&](const char* name, const char* caption, const char* labelName) {
      auto* panel = new QGroupBox(caption, vsElastic1);
      panel->setObjectName(name);
      auto* layout = new QVBoxLayout(panel);
      layout->setContentsMargins(2, 2, 2, 2);
      auto* label = new QLabel(panel);
      label->setObjectName(labelName);
      label->setStyleSheet("background: yellow;");
      label->setMinimumWidth(200);
      layout->addWidget(label);
      kinds->addWidget(panel);
      return label;
    };
    contaminantSourceL_ = kindPanel("ContaminantSourceE", "Contaminant Source", "ContaminantSourceL");
    dispersionCoefficientL_ = kindPanel("DispersionCoefficientE", "Dispersion Coefficient Function", "dispersionCoefficientL");
  });
}

void tedisform::ConnectBoxes() {
  for (int index : kBoxes) {
    QLineEdit* box = Text2(index);
    box->installEventFilter(this);
    TrackEdits(box);
    connect(box, &QLineEdit::textChanged, this, [this, index](const QString& text) {
      const bool marker = text.contains("Monte Carlo");
      SetTextColour(Text2(index), marker ? "rgb(255,0,0)" : Text2(index)->hasFocus() ? "rgb(0,0,255)" : "black");
      Text2(index)->setReadOnly(marker);
    });
  }
  for (int index = 0; index <= 16; ++index) {
    if (form_->Has("Text2", index) || index == 15) {
      Text2Panel(index)->installEventFilter(this);
      if (form_->HasUnits("Text2", index)) Text2Units(index)->installEventFilter(this);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Controls

QLineEdit* tedisform::Text2(int index) const { return form_->Text("Text2", index); }
QGroupBox* tedisform::Text2Panel(int index) const { return form_->Panel("Text2Panel", index); }
QLabel* tedisform::Text2Units(int index) const { return form_->Units("Text2Units", index); }
QLabel* tedisform::LabelResult() const { return form_->Display("Text2", 15); }
QLabel* tedisform::Label5(int index) const {
  auto it = label5_.find(index);
  return it == label5_.end() ? nullptr : it->second;
}


std::string tedisform::UnitCaption(int array, int position) const {
  if (array != 2 || !form_->HasUnits("Text2", position)) return {};
  return Std(Text2Units(position)->text());
}

void tedisform::SetUnitCaption(int array, int position, const std::string& caption) {
  if (array == 2 && form_->HasUnits("Text2", position)) Text2Units(position)->setText(Q(caption));
}

std::string tedisform::PanelCaption(int array, int index) const {
  if (array != 2 || !(form_->Has("Text2", index) || index == 15)) return {};
  return Std(Text2Panel(index)->title());
}

void tedisform::SetBoxText(int array, int index, const std::string& text) {
  if (array == 2 && form_->Has("Text2", index) && index != 15) Text2(index)->setText(Q(text));
}


void tedisform::ShowMonteCarloPointPage() { tabs_->setCurrentIndex(kPages[13]); }

void tedisform::SetMonteCarloPointEnabled(int index, bool enabled) {
  Text2(index)->setEnabled(enabled);
  Text2Panel(index)->setEnabled(enabled);
  Text2Units(index)->setEnabled(enabled);
}

std::string tedisform::Caption(int index) const { return frame::Trim(Std(Text2Panel(index)->title())); }

bool tedisform::HoldsMarker(int index) const { return Text2(index)->text().contains("Monte Carlo"); }

// ---------------------------------------------------------------------------------------------
// Layout and display

void tedisform::setDisplay() {
  const ModelData& m = State().ModelData;
  MonteCarloElastic->setText(frame::Contains(m.ResultKind, "Monte Carlo") ? Q(frame::Trim(m.ResultKind)) : "Regular");
  const bool monteCarlo = timevarying::UsesMonteCarlo(m);
  const std::string kind = frame::Trim(m.SourceKind);
  const std::string caption = timevarying::SourceMassCaption(kind);
  if (!caption.empty()) {
    Text2Panel(11)->setTitle(Q(caption));
    Text2Units(11)->setText(Q(timevarying::SourceMassUnit(kind, "m", "day")));
  }
  const bool line = timevarying::IsLineSource(kind);
  auto notUsedToEmpty = [this](int index) {
    if (Text2(index)->text() == "Not Used") Text2(index)->setText("");
  };
  if (line) {
    Text2(12)->setEnabled(false);
    Text2(12)->setText("Not Used");
  } else if (monteCarlo) {
    notUsedToEmpty(12);
  }
  if (monteCarlo) {
    notUsedToEmpty(13);
    notUsedToEmpty(14);
  }
  for (int index = 12; index <= 15; ++index) {
    Text2Panel(index)->setEnabled(true);
    Text2Units(index)->setEnabled(true);
  }
  for (int index : {12, 13, 14}) Text2(index)->setEnabled(false);
  Text2Units(15)->setText(Q(std::string("mg/m") + kCubed));
  MenuLengthClick(30);
  MenuTimeClick(20);
  Text2Panel(1)->setVisible(!line);
  Text2Panel(12)->setVisible(!line);
  // The point group: x and time over y and the result; a line source has time under x.
  const int cells[2][4][2] = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {1, 0}, {1, 1}}};
  const int group[4] = {13, 12, 14, 15};
  for (int k = 0; k < 4; ++k) {
    pointGrid_->removeWidget(Text2Panel(group[k]));
    pointGrid_->addWidget(Text2Panel(group[k]), cells[line][k][0], cells[line][k][1]);
  }
  if (frame::Trim(m.AquiferKind) == "Constant") {
    Text2Panel(10)->setEnabled(false);
    Text2(10)->setEnabled(false);
    Text2(10)->setText("Not Used");
  } else {
    Text2Panel(10)->setEnabled(true);
    Text2(10)->setEnabled(true);
    notUsedToEmpty(10);
  }
  for (int index : {1, 4}) {
    Text2Panel(index)->setEnabled(!line);
    Text2(index)->setEnabled(!line);
  }
  if (line) {
    Text2(1)->setText("Not Used");
    Text2(4)->setText("Not Used");
  } else {
    notUsedToEmpty(4);
  }
}

void tedisform::showDataSet() {
  ProgramState& state = State();
  const ModelData m = state.ModelData;
  TitleTB()->setPlainText(Q(frame::Trim(m.Title)));
  AuthorTB()->setPlainText(Q(frame::Trim(m.Author)));
  CommentsTB()->setPlainText(Q(frame::Trim(m.Comments)));
  setWindowTitle(m.DataFilePath.empty() ? QString("Ground Water Model with Variable Dispersion Coefficients")
                                        : Q("Ground Water Model  -- FileName: " + frame::FileNameOfPath(m.DataFilePath)));
  for (int index : {10, 20, 30, 40}) {
    const std::string time = UnitKey(m.TimeUnit), timeItem = UnitKey(Std(menuTime(index)->text()));
    if (!time.empty() && time == timeItem) MenuTimeClick(index);
    const std::string length = UnitKey(m.LengthUnit), lengthItem = UnitKey(Std(menuLength(index)->text()));
    if (!length.empty() && length == lengthItem) MenuLengthClick(index);
  }
  contaminantSourceL_->setText(Q(frame::Trim(m.SourceKind)));
  dispersionCoefficientL_->setText(Q(frame::Trim(m.AquiferKind)));
  const std::pair<int, const std::string*> boxes[] = {
      {11, &m.SourceMagnitude}, {6, &m.Retardation}, {2, &m.VelocityX}, {4, &m.VelocityY},
      {9, &m.DecayCoefficient}, {7, &m.DispersionRatio}, {8, &m.MaxDispersivity}, {5, &m.MolecularDiffusion},
      {10, &m.MeanTravelTime}, {0, &m.XRange}, {1, &m.YRange}, {3, &m.TimeRange}, {13, &m.MonteCarloX},
      {12, &m.MonteCarloY}, {14, &m.MonteCarloT}, {16, &m.Porosity}};
  for (const auto& [index, text] : boxes) Text2(index)->setText(Q(frame::Trim(*text)));
  ShowComputedAtHeading(label5_[2], timevarying::UsesMonteCarlo(State().ModelData));
  if (frame::Trim(m.AquiferKind) == "Constant") Text2(10)->setText("Not Used");
  if (frame::Contains(m.SourceKind, "Line")) Text2(4)->setText("Not Used");
  showPointValues();
  state.ModelLoaded = false;
}

void tedisform::showPointValues() {
  const std::string x = Std(Text2(0)->text()), y = Std(Text2(1)->text()), t = Std(Text2(3)->text());
  const ModelData& m = State().ModelData;
  Text2(13)->setText(Q(ShownPoint(x, m.MonteCarloX)));
  Text2(12)->setText(y == "Not Used"              ? QString("Not Used")
                     : frame::Contains(y, "Inf") ? Q(frame::FormatByMagnitude(0.0))
                                                 : Q(ShownPoint(y, m.MonteCarloY)));
  Text2(14)->setText(Q(ShownPoint(t, m.MonteCarloT)));
  const std::string& result = State().ModelData.ResultKind;
  LabelResult()->setText(!frame::Contains(result, "R") && !frame::Contains(result, "M")
                             ? Q(frame::FormatByMagnitude(result))
                             : Q(frame::Trim(result)));
}

void tedisform::Unit(std::map<int, QAction*>& menu, int index, bool length) {
  int old = 0;
  for (int i : {10, 20, 30, 40})
    if (menu[i]->isChecked()) {
      old = i;
      menu[i]->setChecked(false);
      break;
    }
  menu[index]->setChecked(true);
  const std::string oldText = length ? LengthUnitText(old) : TimeUnitText(old);
  const std::string newText = length ? LengthUnitText(index) : TimeUnitText(index);
  if (oldText == newText) return;
  Hourglass();
  RelabelUnits("Time Varying", oldText, newText, *this);
  DefaultPointer();
  ProgramState& state = State();
  if (!state.ModelLoaded && state.DataState == 0) state.DataState = 2;
}

void tedisform::MenuLengthClick(int index) { Unit(Menu(kLength), index, true); }
void tedisform::MenuTimeClick(int index) { Unit(Menu(kTime), index, false); }

// ---------------------------------------------------------------------------------------------
// Validation

void tedisform::ShowPageOf(int index) { tabs_->setCurrentIndex(kPages[index]); }

void tedisform::Fail(int index, const std::string& prompt, const std::string& title) {
  platform::MsgBox(prompt, platform::vbOKOnly + platform::vbExclamation, title);
  ShowPageOf(index);
  Text2(index)->setFocus(Qt::OtherFocusReason);
}

bool tedisform::ValidateInput() {
  WindowBoxes boxes;
  for (int index : form_->Indexes("Text2")) {
    if (index == 15) continue;
    bool shown = Text2Panel(index)->isEnabled();
    if (index == 0 || index == 1) shown = shown && !Text2(index)->isHidden() && Text2Panel(index)->isVisibleTo(this);
    boxes[index] = {Std(Text2(index)->text()), Caption(index), shown};
  }
  const WindowCheck check = timevarying::ValidateTimeVarying(State(), boxes);
  for (const auto& [index, text] : check.Points) Text2(index)->setText(Q(text));
  if (check.Refusal) Fail(check.Refusal->focus, check.Refusal->prompt, check.Refusal->title);
  return !check.Refusal;
}

// ---------------------------------------------------------------------------------------------
// Model record

void tedisform::holdDataSet() {
  ModelData& m = State().ModelData;
  auto text = [this](int index) { return frame::Trim(Std(Text2(index)->text())); };
  HoldModelHeading(m);
  // The unit a file gave stays the model's: the label shows the window's own unit text.
  if (m.ConcentrationUnit.empty()) m.ConcentrationUnit = frame::Trim(Std(Text2Units(15)->text()));
  m.SourceKind = frame::Trim(Std(contaminantSourceL_->text()));
  m.AquiferKind = frame::Trim(Std(dispersionCoefficientL_->text()));
  m.SourceMagnitude = text(11);
  m.Retardation = text(6);
  m.VelocityX = text(2);
  m.VelocityY = text(4);
  m.DecayCoefficient = text(9);
  m.DispersionRatio = text(7);
  m.MaxDispersivity = text(8);
  m.MolecularDiffusion = text(5);
  m.MeanTravelTime = text(10);
  m.Porosity = text(16);
  m.XRange = text(0), m.YRange = text(1), m.TimeRange = text(3);
  m.MonteCarloX = text(13), m.MonteCarloY = text(12), m.MonteCarloT = text(14);
  m.ResultKind = frame::Trim(Std(LabelResult()->text()));
  if (timevarying::UsesMonteCarlo(m)) m.ResultKind = "Monte Carlo";
  // The counts follow the ranges as stored (StoredRangePoints).
  m.XCount = StoredRangePoints(m.XRange, m.XConstant);
  m.YCount = StoredRangePoints(m.YRange, m.YConstant);
  m.TCount = StoredRangePoints(m.TimeRange, m.TConstant);
  m.ValueAtPoint = 0;
}

void tedisform::RestoreBaseValues(const std::string& modelName) {
  if (modelName != "Time Varying") return;
  for (int index : kBoxes) Text2(index)->setText(Q(frame::MonteCarloBaseValue(Std(Text2(index)->text()))));
}

// ---------------------------------------------------------------------------------------------
// Calculate!

void tedisform::RestoreWindow() {
  // The window after a menu or the help outside a run: the Results menu follows the model's state.
  if (Running()) return;
  DefaultPointer();
  mainElastic_->setEnabled(true);
  for (int index : {10, 20, 40, 45}) menuMain(index)->setEnabled(true);
  UpdateResultsMenu();
}

void tedisform::ShowData() {
  setDisplay();
  showDataSet();
}

void tedisform::HoldShownModel() { holdDataSet(); }

void tedisform::PrintReport(platform::Printer& printer) {
  holdDataSet();
  PrintTimeVaryingPages(State().ModelData, [this](int k) { return UnitCaption(2, k); }, printer);
}

std::optional<frame::InputRefusal> tedisform::Validate() {
  tabs_->setCurrentIndex(0);
  // A refusal marked shown: its message has been shown.
  bool valid = false;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { valid = ValidateInput(); }) || !valid) return frame::ShownRefusal();
  holdDataSet();
  if (timevarying::UsesMonteCarlo(State().ModelData) &&
      !frame::HasMonteCarloDraws(timevarying::TimeVaryingIterations(State())))
    return frame::ShownRefusal();
  return std::nullopt;
}

void tedisform::Setup() {
  Hourglass();
  QApplication::processEvents();
}

bool tedisform::Run(const std::function<bool(int, int)>&) {
  ProgramState& state = State();
  const bool monteCarlo = timevarying::UsesMonteCarlo(state.ModelData);
  // The model reads (and clears) the Stop request itself; the progress notes that one came.
  bool stopped = frame::App().StopRequested;
  try {
    timevarying::RunTimeVaryingModel(state, monteCarlo, [this, &stopped](int32_t total, int32_t current) {
      stopped = stopped || frame::App().StopRequested;
      frame::DrawProgress(this, total, current);
      stopped = stopped || frame::App().StopRequested;
    });
  } catch (const timevarying::NonFiniteValue& e) {
    // The message of the error, with the point whose value is not finite.
    DefaultPointer();
    const frame::ErrorMessage message = frame::ErrorMessageOf(frame::ErrorRecord::FromNumber(e.number()));
    platform::MsgBox(message.Text + kCR + kCR + e.what(), message.Style, message.Title);
    return false;
  }
  DefaultPointer();
  return !stopped && !frame::App().StopRequested;
}

void tedisform::ShowResults() {
  ProgramState& state = State();
  state.ModelChangedFlags[ChangedTimeVarying] = false;
  ModelData& m = state.ModelData;
  if (MonteCarloElastic->text().contains("Monte")) {
    m.ResultKind = "Monte Carlo";
    LabelResult()->setText("Monte Carlo");
  } else {
    m.ResultKind = frame::Format(m.ValueAtPoint, "General Number");
    LabelResult()->setText(Q(frame::FormatByMagnitude(m.ResultKind)));
  }
}

void tedisform::CalculationEnded(frame::RunEnd end) {
  DefaultPointer();
  if (end == frame::RunEnd::Ended) {
    // A stopped or failed run leaves no results that belong to the inputs: its partial grid is
    // dropped, so that Graph and View refuse as they do before any calculation.
    ProgramState& state = State();
    state.ModelChangedFlags[ChangedTimeVarying] = true;
    timevarying::TimeVaryingArrays& results = timevarying::Results();
    results.TimeVaryingResults.clear();
    results.TimeVaryingMonteCarloResults.clear();
    state.ModelData.ResultKind.clear();
    LabelResult()->setText("Result");
  }
  UpdateResultsMenu();
}

bool tedisform::HasResults() const { return !State().ModelData.ResultKind.empty(); }

bool tedisform::CloseAllowed() { return CloseAfterSaveQuestion([this] { holdDataSet(); }); }

void tedisform::ModeClicked() {
  QTimer::singleShot(0, this, [this] { MenuMonteCarloClick(10); });
}

void tedisform::HelpClick() {
  GroundwaterWindow::HelpClick();
  RestoreWindow();
}

// ---------------------------------------------------------------------------------------------
// Results

void tedisform::UpdateResultsMenu() { menuMain(30)->setEnabled(State().DataState != 1); }

bool tedisform::ResultsAvailable() {
  try {
    const ProgramState& state = State();
    const ModelData& m = state.ModelData;
    const timevarying::TimeVaryingArrays& a = timevarying::Results();
    const int32_t iterations = timevarying::TimeVaryingIterations(state);
    const int16_t code = timevarying::SourceKindCode(m.SourceKind);
    auto product = [](std::initializer_list<int> counts) {
      int32_t p = 1;
      for (int c : counts) {
        p *= c;
        if (p > 32767 || p < -32768) throw frame::RuntimeError(frame::ErrOverflow);
      }
      return p;
    };
    if (code >= 1 && code <= 3) {
      if (MonteCarloElastic->text().contains("Monte Carlo") && !a.TimeVaryingMonteCarloResults.empty() &&
          timevarying::UpperBound(a.TimeVaryingMonteCarloResults) == iterations - 1)
        return true;
      if (m.XCount > 1 || m.YCount > 1 || m.TCount > 1)
        return !a.TimeVaryingResults.empty() &&
               timevarying::UpperBound(a.TimeVaryingResults) == product({m.XCount, m.YCount, m.TCount});
      return false;
    }
    if (code >= 4 && code <= 6) {
      if (frame::Contains(m.ResultKind, "Monte Carlo") && !a.TimeVaryingMonteCarloResults.empty() &&
          timevarying::UpperBound(a.TimeVaryingMonteCarloResults) == iterations - 1)
        return true;
      if (m.XCount > 1 || m.YCount > 1 || m.TCount > 1)
        return !a.TimeVaryingResults.empty() &&
               timevarying::UpperBound(a.TimeVaryingResults) == product({m.XCount, m.TCount});
      return false;
    }
    platform::MsgBox("There is an error due to Time Varying Model.(Inside holdDataSet)", platform::vbOKOnly);
    return false;
  } catch (...) {
    return false;
  }
}

void tedisform::MenuResultsClick(int index) {
  UpdateResultsMenu();
  ProgramState& state = State();
  if (state.ModelChangedFlags[ChangedTimeVarying] && !AskResultsNotUpdated()) return;
  const ModelData& m = state.ModelData;
  const std::string notCorrect = "Output Data are not correct! " + kCR + kCR + "  Please select calculate before choosing this option.";
  const bool available = ResultsAvailable();
  if (index == 10) {
    if (available) {
      if (MonteCarloElastic->text().contains("Monte Carlo")) MenuMonteCarloClick(20);
      else PlotResults("Charvo");
    } else if (m.XCount == 1 && m.TCount == 1) {
      platform::MsgBox(" Only single value is computed! " + kCR + kCR, platform::vbOKOnly + platform::vbCritical, "Error Information");
    } else {
      platform::MsgBox(notCorrect, platform::vbOKOnly + platform::vbCritical, "Error Information");
    }
  } else if (index == 20) {
    if (available || (m.XCount == 1 && m.TCount == 1)) {
      if (m.ResultKind == "Monte Carlo") MenuMonteCarloClick(30);
      else PlotResults("Numbers");
    } else {
      platform::MsgBox(notCorrect, platform::vbOKOnly + platform::vbCritical, "Error Information");
    }
  }
}

namespace {
timevarying::PlotCaptions CaptionsOf(const tedisform& w) {
  return {Std(w.Text2Panel(11)->title()), Std(w.Text2Units(11)->text()), Std(w.Text2Units(15)->text())};
}
}  // namespace

void tedisform::PlotResults(const std::string& viewer) {
  const std::string kind = frame::LCase(State().ModelData.SourceKind);
  if (ResultsReady() && (frame::Contains(kind, "point") || frame::Contains(kind, "line"))) ShowResultsPlot(viewer);
  DefaultPointer();
}

void tedisform::WriteResultsPlot(frame::TextFileWriter& file) {
  ProgramState& state = State();
  if (frame::Contains(frame::LCase(state.ModelData.SourceKind), "point"))
    timevarying::WritePointSourcePlot(file, state, timevarying::Results(), CaptionsOf(*this));
  else
    timevarying::WriteLineSourcePlot(file, state, timevarying::Results(), CaptionsOf(*this));
}

void tedisform::WriteMonteCarloPlot(frame::TextFileWriter& file) {
  if (State().ModelData.ModelName == "Time Varying")
    timevarying::WriteTimeVaryingMonteCarloPlot(file, State(), timevarying::Results(), CaptionsOf(*this));
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void tedisform::MenuMonteCarloClick(int index) {
  if (Running()) return;
  ProgramState& state = State();
  if (index == 10) {
    bool valid = false;
    frame::GuardedStep(frame::SilentResume::Report, [&] { valid = ValidateInput(); });
    if (valid) {
      Hourglass();
      frame::MonteCarlo().MonteCarloModeText = frame::LCase(frame::Trim(Std(MonteCarloElastic->text())));
      if (frame::GuardedStep(frame::SilentResume::Report, [&] {
            RestoreBaseValues(state.ModelData.ModelName);
            holdDataSet();
          })) {
        DefaultPointer();
        montecarlo::GenerateMonteCarlo(state, *this, MonteCarloShow());
        if (state.DataState == 1) {
          menuFile(20)->setEnabled(false);
          menuFile(30)->setEnabled(false);
          UpdateResultsMenu();
        }
      }
      // The heading follows the rule over the model as it is now shown.
      frame::GuardedStep(frame::SilentResume::Leave, [this] { holdDataSet(); });
    }
    ShowComputedAtHeading(label5_[2], timevarying::UsesMonteCarlo(State().ModelData));
  } else if (index == 20 || index == 30) {
    ShowMonteCarloPlot(index == 20 ? "Charvo" : "Numbers");
  }
  DefaultPointer();
}

// ---------------------------------------------------------------------------------------------
// File

void tedisform::MenuFileClick(int index) {
  ProgramState& state = State();
  state.NewModelAccepted = false;
  auto guarded = [](const std::function<void()>& step) { return frame::GuardedStep(frame::SilentResume::Leave, step); };
  switch (index) {
    case 10:
      OpenModelFile(0, "Time Varying");
      break;
    case 20:
    case 30: {
      const bool saveAs = index == 30;
      bool written = false;
      if (!guarded([this] { holdDataSet(); })) break;
      guarded([&] { written = SaveDataFile(state, Windows().Tag, saveAs ? "Save As" : "Save", state.ModelData.ModelName); });
      if (!saveAs) Hourglass();
      const std::string& path = state.ModelData.DataFilePath;
      SetFilenamePanel((saveAs ? "Filename: " : " Filename: ") + path);
      setWindowTitle(path.empty() ? QString(kCaption) : Q("Ground Water Model  -- FileName: " + frame::FileNameOfPath(path)));
      if (written) state.DataState = 0;
      break;
    }
    case 40: {
      // A range holding a number no report can print is refused naming its box.
      WindowBoxes boxes;
      for (int i : {0, 1, 3}) boxes[i] = {Std(Text2(i)->text()), Caption(i)};
      if (const auto refusal = RangeNumberOverflow(boxes, {0, 1, 3})) {
        Fail(refusal->focus, refusal->prompt, refusal->title);
        break;
      }
      Print();
      break;
    }
    case 50:
      guarded([] { platform::Dialogs().PrinterSetup(); });
      break;
    case 60:
      close();
      break;
    default:
      break;
  }
  DefaultPointer();
}

void tedisform::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) DefaultPointer();
  frame::ModelWindow::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Input boxes

void tedisform::SetFocusColours(int index, bool focused) {
  const char* colour = focused ? "rgb(0,0,255)" : "black";
  Text2Panel(index)->setStyleSheet(QString("QGroupBox { color: %1; }").arg(colour));
  if (form_->HasUnits("Text2", index)) Text2Units(index)->setStyleSheet(QString("color: %1;").arg(colour));
  SetTextColour(Text2(index), HoldsMarker(index) ? "rgb(255,0,0)" : colour);
}

void tedisform::ReadOnlyMessage(int index) {
  frame::ShowReadOnlyFor(Std(Text2Panel(index)->title()));
}

void tedisform::PanelClick(int index) {
  if (index >= 12 && index <= 15) return;
  if (HoldsMarker(index)) ReadOnlyMessage(index);
  else Text2(index)->setFocus(Qt::MouseFocusReason);
}

void tedisform::BoxGotFocus(int index) {
  if (HoldsMarker(index)) {
    SetTextColour(Text2(index), "rgb(255,0,0)");
    QTimer::singleShot(0, this, [this] { focusNextChild(); });
    return;
  }
  SetFocusColours(index, true);
  textAtFocus_ = frame::Trim(Std(Text2(index)->text()));
}

bool tedisform::BoxLostFocus(int index) {
  QLineEdit* box = Text2(index);
  const std::string text = Std(box->text());
  if (IsRangeBox(index) && !CheckRangeBox(text, Std(Text2Panel(index)->title()))) return false;
  if (!HoldsMarker(index)) {
    SetFocusColours(index, false);
    if (frame::Trim(text) != textAtFocus_) {
      // The value at the point belongs to the inputs before the edit.
      State().ModelChangedFlags[ChangedTimeVarying] = true;
      LabelResult()->setText("Result");
    }
  }
  if (IsRangeBox(index)) {
    Text2(PointBoxOf(index))->setText(Q(PointBoxText(text)));
  }
  return true;
}

bool tedisform::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int index : kBoxes) {
    QLineEdit* box = Text2(index);
    if (watched == box) {
      if (type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) BoxGotFocus(index);
      } else if (type == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
          LeaveBoxGuarded(box, [this, index] { return BoxLostFocus(index); });
      } else if (type == QEvent::MouseButtonPress) {
        if (HoldsMarker(index)) {
          ReadOnlyMessage(index);
          return true;
        }
      } else if (type == QEvent::MouseMove || type == QEvent::Enter) {
        if (IsRangeBox(index)) HelpPanel->setText(kRangeHint);
      } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty()) return false;
        frame::App().ModifierKeyDown =
            (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
        int code = typed.at(0).unicode();
        if (code == '\n') code = 13;
        frame::FilterNumericKey(code);
        if (code == 13) {
          QTimer::singleShot(0, this, [this] { focusNextChild(); });
          return true;
        }
        // The edit itself marks the model changed; a key that edits nothing does not.
        return code == 0;
      }
      return false;
    }
  }
  for (int index = 0; index <= 16; ++index) {
    if (!form_->Has("Text2", index) && index != 15) continue;
    const bool units = form_->HasUnits("Text2", index) && watched == Text2Units(index);
    if ((watched == Text2Panel(index) || units) && type == QEvent::MouseButtonPress) {
      PanelClick(index);
      return false;
    }
  }
  for (int k = 0; k < 3; ++k) {
    const HeaderLine& header = headerLines_[static_cast<size_t>(k)];
    if (watched == header.box) {
      if (type == QEvent::FocusIn) {
        header.label->setStyleSheet("color: rgb(255,0,0);");
        header.box->setStyleSheet("QPlainTextEdit { color: rgb(255,0,0); }");
      } else if (type == QEvent::FocusOut) {
        header.label->setStyleSheet("color: rgb(0,0,255);");
        header.box->setStyleSheet("QPlainTextEdit { color: black; }");
      } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          QTimer::singleShot(0, this, [this] { focusNextChild(); });
          return true;
        }
      }
      return false;
    }
    if (watched == header.label && type == QEvent::MouseButtonPress) {
      HeaderLabelClick(k);
      return false;
    }
  }
  if (watched == MonteCarloElastic) {
    if (type == QEvent::MouseMove || type == QEvent::Enter)
      HelpPanel->setText(MonteCarloIndicatorHint(MonteCarloElastic->text()));
    return false;
  }
  return frame::ModelWindow::eventFilter(watched, event);
}

}  // namespace phrea::ui
