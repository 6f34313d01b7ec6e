#include "surface/ui/farForm.h"

#include <QAction>
#include <QKeySequence>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/basic.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "surface/core/modelrun.h"
#include "surface/core/ranges.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {
namespace {

const std::string kThree = kCubed;

std::string Unit(UnitText which) {
  const std::string& text = State().UnitTexts[which];
  return text.empty() ? BuildUnitTexts()[which] : text;
}

const char* kRangeStyle = "QGroupBox { background-color: rgb(128, 255, 255); }";

}  // namespace

farForm::farForm(QWidget* parent) : SurfaceWindow(4200, QStringLiteral(" Far-Field Mixing Model"), parent) {
  setObjectName("farForm");
  BuildWindow();
  SetHelpContextID(State().CurrentFarFieldModel);
  UnitLabel[2]->setText(QString::fromStdString(Unit(kgm3)));
  selectModelMenu();
  initBoxGrids();
  setResultVSElastic(State().CurrentFarFieldModel);
  markUnchanged();
}

farForm::~farForm() = default;

void farForm::BuildWindow() {
  auto* top = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  top->setMenuBar(bar);
  BuildMenus(bar);

  farElastic = new QGroupBox(this);
  farElastic->setMouseTracking(true);
  farElastic->installEventFilter(this);
  farElastic->setObjectName("farElastic");
  auto* main = new QVBoxLayout(farElastic);
  BuildRiverPanel(main);
  BuildBoxPanel(main);
  BuildResultArea(main);
  top->addWidget(farElastic, 1);

  ShowModeButton(true);
  MonteCarloElastic->installEventFilter(this);
  top->addLayout(StatusLine(true));
  LockWhileRunning(farElastic, {mnuFile, mnuWB, mnuMC, mnuResults});
  resize(900, 720);
}

QGroupBox* farForm::AddInputRow(int k, QWidget* parent) {
  QGroupBox* row = MakeRow(parent, k, this, QStringLiteral("Monte"));
  TrackEdits(riverDataTextBox[static_cast<size_t>(k)]);
  connect(riverDataTextBox[static_cast<size_t>(k)], &QLineEdit::textEdited, this, [this] { setResultsMenu(); });
  return row;
}

namespace {

QRadioButton* OptionButton(QGroupBox* panel, const char* caption, const QString& name) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), panel);
  button->setObjectName(name);
  return button;
}

}  // namespace

// Rivers, estuaries, small impoundments and oceans.
void farForm::BuildRiverPanel(QVBoxLayout* main) {
  RiverDataElastic = new QGroupBox(farElastic);
  RiverDataElastic->setObjectName("RiverDataElastic");
  auto* river = new QVBoxLayout(RiverDataElastic);
  auto* options = new QHBoxLayout;
  solutionPanel = new QGroupBox(RiverDataElastic);
  solutionPanel->setObjectName("solutionPanel");
  {
    auto* l = new QGridLayout(solutionPanel);
    const char* captions[] = {"Instantaneous Release", "Steady State Solution", "Continuous Source of Infinite Duration",
                              "Continuous Source of Finite Duration"};
    for (int i = 0; i < 4; ++i) {
      Solution[static_cast<size_t>(i)] = OptionButton(solutionPanel, captions[i], QStringLiteral("Solution_%1").arg(i));
      l->addWidget(Solution[static_cast<size_t>(i)], i / 2, i % 2);
      connect(Solution[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { SolutionClick(i); });
    }
  }
  sourceDimensionsPanel = new QGroupBox(RiverDataElastic);
  sourceDimensionsPanel->setObjectName("sourceDimensionsPanel");
  {
    auto* l = new QHBoxLayout(sourceDimensionsPanel);
    const char* captions[] = {"", "Insignificant Source Dimensions", "Significant Source Dimensions"};
    for (int i = 1; i <= 2; ++i) {
      SourceDimensions[static_cast<size_t>(i)] =
          OptionButton(sourceDimensionsPanel, captions[i], QStringLiteral("SourceDimensions_%1").arg(i));
      l->addWidget(SourceDimensions[static_cast<size_t>(i)]);
      connect(SourceDimensions[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { SourceDimensionsClick(i); });
    }
  }
  options->addWidget(solutionPanel);
  options->addWidget(sourceDimensionsPanel);
  river->addLayout(options);
  auto* riverRows = new QGridLayout;
  for (int k = 0; k <= 9; ++k) riverRows->addWidget(AddInputRow(k, RiverDataElastic), k / 2, k % 2);
  river->addLayout(riverRows);
  main->addWidget(RiverDataElastic);

}

// The box model: its reactions, rows and tributary lists.
void farForm::BuildBoxPanel(QVBoxLayout* main) {
  BoxVsElastic = new QGroupBox(farElastic);
  BoxVsElastic->setObjectName("BoxVsElastic");
  auto* box = new QVBoxLayout(BoxVsElastic);
  boxSolutionPannel = new QGroupBox(BoxVsElastic);
  boxSolutionPannel->setObjectName("boxSolutionPannel");
  {
    auto* l = new QGridLayout(boxSolutionPannel);
    auto* steady = new QLabel(QStringLiteral("Steady State"), boxSolutionPannel);
    steady->setObjectName("lblSteadyState");
    auto* transient = new QLabel(QStringLiteral("Transient State"), boxSolutionPannel);
    transient->setObjectName("lblTransientState");
    l->addWidget(steady, 0, 0);
    l->addWidget(transient, 0, 1);
    for (int i = 0; i < 4; ++i) {
      boxSolution[static_cast<size_t>(i)] = OptionButton(boxSolutionPannel, i % 2 == 0 ? "Zeroth-Order Reaction" : "First-Order Reaction",
                                                  QStringLiteral("boxSolution_%1").arg(i));
      l->addWidget(boxSolution[static_cast<size_t>(i)], 1 + i % 2, i / 2);
      connect(boxSolution[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { BoxSolutionClick(i); });
    }
  }
  box->addWidget(boxSolutionPannel);
  auto* boxRows = new QGridLayout;
  for (int k = 10; k <= 13; ++k) boxRows->addWidget(AddInputRow(k, BoxVsElastic), (k - 10) / 2, (k - 10) % 2 * 3, 1, 3);
  for (int k = 14; k <= 16; ++k) boxRows->addWidget(AddInputRow(k, BoxVsElastic), 2, (k - 14) * 2, 1, 2);
  box->addLayout(boxRows);
  auto* grids = new QHBoxLayout;
  auto makeGrid = [&](const char* name, const char* caption, int columns) {
    auto* panel = new QGroupBox(QString::fromUtf8(caption), BoxVsElastic);
    auto* l = new QVBoxLayout(panel);
    auto* grid = new platform::DataGrid(panel);
    grid->setObjectName(name);
    grid->SetColumnCount(columns);
    grid->SetHeadLines(2);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setMinimumHeight(120);
    connect(grid, &platform::DataGrid::KeyPress, this, [this](int*) { markChanged(); });
    connect(grid, &platform::DataGrid::AfterColUpdate, this, [this](int) { markChanged(); });
    connect(grid, &platform::DataGrid::LostFocus, this, [this, grid] {
      try {
        readBoxGrids();
      } catch (const frame::RuntimeError&) {
        // a cell that is no number is reported by the next check
      }
      grid->Refresh();
    });
    l->addWidget(grid);
    grids->addWidget(panel, columns);
    return grid;
  };
  inflowTG = makeGrid("inflowTG", "Inflow from Tributaries", 3);
  OutflowTG = makeGrid("OutflowTG", "Outflow from Tributaries", 2);
  ExternalTG = makeGrid("ExternalTG", "External Loading/Losses", 2);
  inflowTG->SetArray(&InflowTDBData);
  OutflowTG->SetArray(&OutflowTDBData);
  ExternalTG->SetArray(&ExternalTDBData);
  box->addLayout(grids);
  main->addWidget(BoxVsElastic);

}

// The result area: the range constants and the concentration.
void farForm::BuildResultArea(QVBoxLayout* main) {
  auto* resultRow = new QHBoxLayout;
  PointLabel = new QLabel(QStringLiteral("Compute Monte Carlo at"), farElastic);
  PointLabel->setObjectName("PointLabel");
  resultRow->addWidget(PointLabel);
  ResultVSElastic = new QGroupBox(farElastic);
  ResultVSElastic->setObjectName("ResultVSElastic");
  auto* results = new QVBoxLayout(ResultVSElastic);
  for (int p = 0; p < 3; ++p) {
    auto* panel = new QGroupBox(ResultVSElastic);
    panel->setObjectName(QStringLiteral("ResultPanel_%1").arg(p));
    auto* l = new QHBoxLayout(panel);
    if (p < 2) {
      ResultTextBox[static_cast<size_t>(p)] = new QLineEdit(panel);
      ResultTextBox[static_cast<size_t>(p)]->setObjectName(QStringLiteral("ResultTextBox_%1").arg(p));
      // Shown, not edited: read only in the normal text colour.
      ResultTextBox[static_cast<size_t>(p)]->setReadOnly(true);
      ResultTextBox[static_cast<size_t>(p)]->setFocusPolicy(Qt::NoFocus);
      l->addWidget(ResultTextBox[static_cast<size_t>(p)], 1);
    } else {
      panel->setTitle(QStringLiteral(" Concentration:"));
      ConcLabel = new QLabel(panel);
      ConcLabel->setObjectName("ConcLabel");
      ConcLabel->setFrameShape(QFrame::Panel);
      l->addWidget(ConcLabel, 1);
    }
    UnitLabel[static_cast<size_t>(p)] = new QLabel(panel);
    UnitLabel[static_cast<size_t>(p)]->setObjectName(QStringLiteral("UnitLabel_%1").arg(p));
    l->addWidget(UnitLabel[static_cast<size_t>(p)]);
    ResultPanel[static_cast<size_t>(p)] = panel;
    results->addWidget(panel);
  }
  resultRow->addWidget(ResultVSElastic, 1);
  main->addLayout(resultRow);
}

void farForm::BuildMenus(QMenuBar* bar) {
  BuildFileMenu(bar, "P&rinter Setup", [this](int index) { MenuFileClick(index); });
  mnuWB = bar->addMenu(QStringLiteral("&Water Body"));
  QMenu* rivers = mnuWB->addMenu(QStringLiteral("&Rivers"));
  menuWB_[kRivers] = rivers->menuAction();
  auto modelItem = [&](QMenu* menu, std::map<int, QAction*>& array, int index, const char* text, FarModel model) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, model] { MenuWaterBodyClick(model); });
    array[index] = action;
  };
  modelItem(rivers, menuRivers_, kTransverseMixing, "&Transverse Mixing", FarModel::Transverse);
  modelItem(rivers, menuRivers_, kLongitudinalAdvection, "&Longitudinal Advection and Dispersion", FarModel::Longitudinal);
  modelItem(mnuWB, menuWB_, kEstuaries, "&Estuaries", FarModel::Estuary);
  QMenu* lakes = mnuWB->addMenu(QStringLiteral("Small &Lakes and Reservoirs"));
  menuWB_[kLakes] = lakes->menuAction();
  modelItem(lakes, menuLakes_, kSmallImpoundment, "Small Impoundment", FarModel::SmallLakes);
  modelItem(lakes, menuLakes_, kBoxModel, "Box Model", FarModel::Box);
  modelItem(mnuWB, menuWB_, kOceans, "&Ocean and Great Lakes", FarModel::Oceans);
  menuRivers_[kTransverseMixing]->setChecked(true);

  BuildCalculate(bar);
  BuildResultsMenus(bar, true, false, [this](int index) { MenuResultsClick(index); },
                    [this](int index) { MenuMCClick(index); });
  BuildHelp(bar);
}

// ---------------------------------------------------------------------------------------------
// Rows

void farForm::SetRow(int k, const std::string& caption, const std::string& unit, bool visible, bool range) {
  QGroupBox* panel = RiverDataPanel[static_cast<size_t>(k)];
  panel->setTitle(QString::fromStdString(caption));
  riverDataLabel[static_cast<size_t>(k)]->setText(QString::fromStdString(unit));
  panel->setVisible(visible);
  if (range) panel->setStyleSheet(kRangeStyle);
}

void farForm::resetPanelBackColors() {
  for (int k = 0; k <= 9; ++k) RiverDataPanel[static_cast<size_t>(k)]->setStyleSheet({});
}

FarModel farForm::Current() const { return FarModelOf(State().CurrentFarFieldModel); }

bool farForm::isMonteCarloInput(int k) const { return frame::Contains(Text(k), "Monte"); }

// ---------------------------------------------------------------------------------------------
// Layouts

namespace {

const char* const kCoRow = " Initial Concentration (Co)";
const char* const kXRow = " X Coordinates (Min:Max:Step:Cons)";
const char* const kYRow = " Y Coordinates (Min:Max:Step:Cons)";
const char* const kTimeRow = " Time Range (Min:Max:Step:Cons)";

}  // namespace

void farForm::layoutModel(FarModel model) {
  if (model != FarModel::Box) resetPanelBackColors();
  RiverDataElastic->setVisible(model != FarModel::Box);
  BoxVsElastic->setVisible(model == FarModel::Box);
  solutionPanel->setVisible(model == FarModel::Longitudinal);
  sourceDimensionsPanel->setVisible(model == FarModel::Transverse);
  State().CurrentFarFieldModel = FarModelKey(model);
  switch (model) {
    case FarModel::Transverse: layoutTransverse(); break;
    case FarModel::Longitudinal: layoutLongitudinal(); break;
    case FarModel::Estuary: layoutEstuary(); break;
    case FarModel::Oceans: layoutOceans(); break;
    case FarModel::SmallLakes: layoutSmallLakes(); break;
    case FarModel::Box: layoutBox(); break;
    case FarModel::None: break;
  }
  FitHeight();
}

void farForm::ShowTitle() {
  const FarModel model = Current();
  const char* place = model == FarModel::Estuary        ? "Estuaries"
                      : model == FarModel::Oceans       ? "Oceans and Great Lakes"
                      : model == FarModel::SmallLakes   ? "Small Impoundment"
                      : model == FarModel::Box          ? "Small Lakes and Reservoirs - Box Model"
                                                        : "Rivers";
  const std::string path = model == FarModel::None ? std::string() : FarField(model).DataFilePath;
  setWindowTitle(QString::fromStdString(ModelWindowTitle("Far-Field Mixing", place, path)));
}

void farForm::layoutTransverse() {
  ShowTitle();
  farElastic->setTitle(QStringLiteral("Transverse Mixing"));
  const bool significant = SourceDimensions[2]->isChecked();
  SetRow(0, kCoRow, Unit(kgm3), true);
  SetRow(1, " Effluent Flow Rate (Qo)", Unit(m3s), true);
  SetRow(2, " Decay (Lambda)", "1/s", true);
  SetRow(3, " Ambient Velocity (V)", "m/s", true);
  SetRow(4, " Transverse Diff. Coeff. (Dy)", Unit(m2s), true);
  SetRow(5, kXRow, "m", true, true);
  SetRow(6, " Uniform River Depth (H)", "m", true);
  SetRow(7, kYRow, "m", true, true);
  SetRow(8, " River Width (W)", "m", significant);
  SetRow(9, " Lateral Distance (y2)", "m", significant);
  UnitLabel[2]->setText(QString::fromStdString(Unit(kgm3)));
}

void farForm::layoutLongitudinal() {
  ShowTitle();
  farElastic->setTitle(QStringLiteral("Longitudinal Advection and Dispersion"));
  int option = 0;
  for (int i = 0; i < 4; ++i)
    if (Solution[static_cast<size_t>(i)]->isChecked()) option = i;
  if (option == 0) SetRow(0, " Mass (Mo)", "kg", true);
  else SetRow(0, kCoRow, Unit(kgm3), true);
  if (option == 1) SetRow(1, " Effluent Discharge (Qo)", Unit(m3s), true);
  else SetRow(1, kTimeRow, "s", true, true);
  SetRow(2, " Decay (Lambda)", "1/s", true);
  SetRow(3, " Ambient Velocity (V)", "m/s", true);
  SetRow(4, " Long. Dispersion Coeff. (Dx)", Unit(m2s), true);
  SetRow(5, kXRow, "m", true, true);
  if (option == 3) SetRow(6, " Duration of Continuous Source (T)", "s", true);
  else SetRow(6, " Uniform River Depth (H)", "m", option != 2);
  SetRow(7, " River Width (W)", "m", option <= 1);
  SetRow(8, Caption(8), riverDataLabel[8]->text().toStdString(), false);
  SetRow(9, Caption(9), riverDataLabel[9]->text().toStdString(), false);
}

void farForm::layoutEstuary() {
  ShowTitle();
  farElastic->setTitle(QStringLiteral("Estuary"));
  SetRow(0, kCoRow, Unit(kgm3), true);
  SetRow(1, " Effluent Discharge (Qo)", Unit(m3s), true);
  SetRow(2, " Decay (Lambda)", "1/s", true);
  SetRow(3, " Avg. Fresh Water Vel. (Vf)", "m/s", true);
  SetRow(4, " Tidal Disp. Coeff. (DT)", Unit(m2s), true);
  SetRow(5, kXRow, "m", true, true);
  SetRow(6, " Fresh Water Flow Rate (QR)", Unit(m3s), true);
  SetRow(7, " Upstream Distance (L)", "m", true);
  RiverDataPanel[8]->hide();
  RiverDataPanel[9]->hide();
}

void farForm::layoutOceans() {
  ShowTitle();
  farElastic->setTitle(QStringLiteral("Oceans"));
  SetRow(0, kCoRow, Unit(kgm3), true);
  SetRow(1, " Eddy Diffusivity (Dy)", Unit(m2s), true);
  SetRow(2, " Decay (Lambda)", "1/s", true);
  SetRow(3, " Water Velocity (V)", "m/s", true);
  SetRow(4, " Depth (h)", "m", true);
  SetRow(5, " Width (b)", "m", true);
  SetRow(6, kXRow, " m", true, true);
  SetRow(7, kYRow, "m", true, true);
  RiverDataPanel[8]->hide();
  RiverDataPanel[9]->hide();
}

void farForm::layoutSmallLakes() {
  ShowTitle();
  farElastic->setTitle(QStringLiteral("Small Impoundment Model"));
  SetRow(0, " Concentr. Release into Lake (Co)", Unit(kgm3), true);
  SetRow(1, " Circulation Rate/Inflow (qo)", Unit(m3day), true);
  SetRow(2, " Decay (Lambda)", "1/day", true);
  SetRow(3, " Net ThroughFlow (q)", Unit(m3day), true);
  SetRow(4, " Water Body Volume", Unit(m3), true);
  SetRow(5, kTimeRow, "day", true, true);
  for (int k = 6; k <= 9; ++k) RiverDataPanel[static_cast<size_t>(k)]->hide();
}

void farForm::layoutBox() {
  ShowTitle();
  farElastic->setTitle(QStringLiteral("Small Lakes (Box Model)"));
  int option = 0;
  for (int i = 0; i < 4; ++i)
    if (boxSolution[static_cast<size_t>(i)]->isChecked()) option = i;
  const bool transient = option >= 2;
  SetRow(10, " Initial Concentration in Lakes (Co)", "g/m" + kThree, transient);
  SetRow(11, kTimeRow, "day", transient, true);
  SetRow(12, " Volume of Lake or Reservoir (V)", Unit(m3), true);
  if (option % 2 == 1) SetRow(13, " First-Order Loss Rate (K1)", "1/day", true);
  else SetRow(13, " Zeroth-Order Loss Rate (Ko)", "g/m" + kThree + "/day", true);
  SetRow(14, " No. of Inflow Tributaries ", " ", true);
  SetRow(15, " No. of Outflow Tributaries", " ", true);
  SetRow(16, " No. of External Sources", " ", true);
}

void farForm::FitHeight() {
  // The height follows the layout of the model, the width is kept; both stay on the screen, with room
  // for the window manager's frame.
  if (layout()) layout()->activate();
  int height = sizeHint().height();
  int wide = width();
  if (const QScreen* s = screen()) {
    height = std::min(height, s->availableGeometry().height() - 60);
    wide = std::min(wide, s->availableGeometry().width() - 16);
  }
  resize(std::max(wide, minimumSizeHint().width()), std::max(height, minimumSizeHint().height()));
}

void farForm::ShowData() {
  selectModelMenu();
  markUnchanged();
  showMonteCarloMode();
  setResultVSElastic(State().CurrentFarFieldModel);
}

void farForm::selectModelMenu() {
  FarModel model = Current();
  if (model == FarModel::None) model = FarModel::Transverse;
  // The layout of the load does not count as a change; displayData ends the loading phase.
  State().LoadingData = true;
  MenuWaterBodyClick(model);
}

void farForm::MenuWaterBodyClick(FarModel model) {
  const FarModel before = Current();
  for (auto* menu : {&menuWB_, &menuRivers_, &menuLakes_})
    for (auto& [index, action] : *menu)
      if (action->isCheckable()) action->setChecked(false);
  QAction* item = model == FarModel::Transverse     ? menuRivers_[kTransverseMixing]
                  : model == FarModel::Longitudinal ? menuRivers_[kLongitudinalAdvection]
                  : model == FarModel::Estuary      ? menuWB_[kEstuaries]
                  : model == FarModel::SmallLakes   ? menuLakes_[kSmallImpoundment]
                  : model == FarModel::Box          ? menuLakes_[kBoxModel]
                                                    : menuWB_[kOceans];
  item->setChecked(true);
  // Options of the model in force come from its stored data before the layout.
  const FarFieldData& data = FarField(model);
  if (model == FarModel::Transverse) SourceDimensions[data.Option == 1 ? 2 : 1]->setChecked(true);
  if (model == FarModel::Longitudinal) {
    const int option = data.Option == 1 ? 0 : data.Option == 0 ? 1 : data.Option == 2 ? 2 : 3;
    Solution[static_cast<size_t>(option)]->setChecked(true);
  }
  if (model == FarModel::Box && data.Option >= 0 && data.Option <= 3) boxSolution[static_cast<size_t>(data.Option)]->setChecked(true);
  layoutModel(model);
  const bool sameWaterBody = before == model && (model == FarModel::Estuary || model == FarModel::Oceans);
  if (!sameWaterBody) markChanged();
  State().LoadingData = true;
  displayData();
  setResultVSElastic(State().CurrentFarFieldModel);
  showMonteCarloMode();
  SetHelpContextID(State().CurrentFarFieldModel);
}

void farForm::SolutionClick(int option) {
  for (int i = 0; i < 4; ++i)
    Solution[static_cast<size_t>(i)]->setStyleSheet(i == option ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
  layoutModel(FarModel::Longitudinal);
  const FarFieldData& data = FarField(FarModel::Longitudinal);
  SetText(1, frame::Trim(data.Inputs[option == 1 ? la::Qo : la::TimeRange]));
  ConcLabel->clear();
  markChanged();
}

void farForm::SourceDimensionsClick(int option) {
  RiverDataPanel[8]->setVisible(option == 2);
  RiverDataPanel[9]->setVisible(option == 2);
  FarField(FarModel::Transverse).Option = option == 2 ? 1 : 0;
  ConcLabel->clear();
  SourceDimensions[1]->setStyleSheet(option == 1 ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
  SourceDimensions[2]->setStyleSheet(option == 2 ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
  markChanged();
}

void farForm::BoxSolutionClick(int option) {
  layoutModel(FarModel::Box);
  if (option <= 1) {
    ResultTextBox[0]->setText(QStringLiteral("Steady"));
  } else {
    double mn, mx, iv, cs;
    try {
      ParseRange(Text(11), mn, mx, iv, cs);
      ResultTextBox[0]->setText(QString::fromStdString(frame::Trim(frame::Str(frame::Contains(Text(11), ":") ? cs : frame::Val(Text(11))))));
    } catch (const frame::RuntimeError&) {
      ResultTextBox[0]->clear();  // an incomplete range shows no time
    }
  }
  markChanged();
  showMonteCarloMode();
  setResultsMenu();
}

// ---------------------------------------------------------------------------------------------
// State and result area

void farForm::markChanged() { MarkChanged(); }

void farForm::markUnchanged() {
  MarkSaved();
  setResultsMenu();
}

void farForm::setResultsMenu() {
  if (State().CurrentModelState == 1) {
    mnuResults->setEnabled(false);
    return;
  }
  if (MonteCarloElastic->text().contains(QStringLiteral("Monte"))) {
    mnuResults->setEnabled(true);
    return;
  }
  auto many = [this](int k) {
    double mn, mx, iv, cs;
    try {
      return ParseRange(Text(k), mn, mx, iv, cs) > 1;
    } catch (const frame::RuntimeError&) {
      return false;
    }
  };
  switch (Current()) {
    case FarModel::Transverse: mnuResults->setEnabled(many(5) || many(7)); break;
    case FarModel::Longitudinal: mnuResults->setEnabled(Solution[1]->isChecked() ? many(5) : many(5) || many(1)); break;
    case FarModel::Estuary:
    case FarModel::SmallLakes: mnuResults->setEnabled(many(5)); break;
    case FarModel::Box:
      mnuResults->setEnabled((boxSolution[2]->isChecked() || boxSolution[3]->isChecked()) && many(11));
      break;
    case FarModel::Oceans: mnuResults->setEnabled(many(6) || many(7)); break;
    case FarModel::None: break;
  }
}

void farForm::setResultVSElastic(const std::string& key) {
  ResultVSElastic->setVisible(true);
  const FarModel model = FarModelOf(key);
  auto panels = [this](const char* first, const char* firstUnit, const char* second, const char* secondUnit) {
    ResultPanel[0]->setTitle(QString::fromUtf8(first));
    UnitLabel[0]->setText(QString::fromUtf8(firstUnit));
    ResultPanel[1]->setVisible(second != nullptr);
    if (second) {
      ResultPanel[1]->setTitle(QString::fromUtf8(second));
      UnitLabel[1]->setText(QString::fromUtf8(secondUnit));
    }
  };
  switch (model) {
    case FarModel::Transverse:
    case FarModel::Oceans: panels(" X Coordinate:", "m", " Y Coordinate:", "m"); break;
    case FarModel::Longitudinal:
      for (int i = 0; i < 4; ++i)
        Solution[static_cast<size_t>(i)]->setStyleSheet(Solution[static_cast<size_t>(i)]->isChecked() ? QStringLiteral("color: blue")
                                                                                                    : QStringLiteral("color: black"));
      if (Solution[1]->isChecked()) panels(" X Coordinate:", "m", nullptr, nullptr);
      else panels(" X Coordinate:", "m", " Time:", "sec");
      break;
    case FarModel::Estuary: panels(" X Cordinate:", "m", nullptr, nullptr); break;
    case FarModel::SmallLakes:
    case FarModel::Box: panels(" Time:", "day", nullptr, nullptr); break;
    case FarModel::None: break;
  }
  UnitLabel[2]->setText(QString::fromStdString(model == FarModel::Box ? "g/m" + kThree : Unit(kgm3)));
  if (model == FarModel::None)
    platform::MsgBox("There is an error due to " + key + ".(Inside displayData)", platform::vbOKOnly, kMainTitle);
  showStoredResult();
}

void farForm::showStoredResult() {
  const FarModel model = Current();
  if (model == FarModel::None) return;
  const FarFieldData& data = FarField(model);
  // Results the inputs changed after are shown as not updated.
  ConcLabel->setText(data.ResultStale ? QStringLiteral("  ")
                                      : QString::fromStdString(frame::FormatByMagnitude(frame::Trim(data.ResultKind))));
  auto constant = [](const std::string& text) {
    if (!frame::Contains(text, ":")) return frame::Trim(frame::Str(frame::Val(text)));
    double mn, mx, iv, cs;
    ParseRange(text, mn, mx, iv, cs);
    return frame::Trim(frame::Str(cs));
  };
  const bool lake = model == FarModel::SmallLakes || model == FarModel::Box;
  const int firstField = model == FarModel::Box            ? int{bx::TimeRange}
                         : model == FarModel::SmallLakes   ? int{sl::TimeRange}
                         : model == FarModel::Oceans       ? int{oc::XRange}
                         : model == FarModel::Longitudinal ? int{la::XRange}
                         : model == FarModel::Estuary      ? int{es::XRange}
                                                           : int{tm::XRange};
  const std::string first = data.Inputs[static_cast<size_t>(firstField)];
  if (frame::Trim(first).empty()) {
    ResultTextBox[0]->clear();
    ConcLabel->clear();
    if (lake) ResultTextBox[1]->clear();
  } else {
    ResultTextBox[0]->setText(QString::fromStdString(constant(first)));
    if (lake) ResultTextBox[1]->setText(QString::fromStdString(constant(first)));
  }
  std::string second;
  bool hasSecond = false;
  if (model == FarModel::Transverse) hasSecond = true, second = data.Inputs[tm::YRange];
  if (model == FarModel::Oceans) hasSecond = true, second = data.Inputs[oc::YRange];
  if (model == FarModel::Longitudinal && !Solution[1]->isChecked()) hasSecond = true, second = data.Inputs[la::TimeRange];
  if (hasSecond) {
    if (frame::Trim(second).empty()) {
      ResultTextBox[1]->clear();
      ConcLabel->clear();
    } else {
      ResultTextBox[1]->setText(QString::fromStdString(constant(second)));
    }
  }
  if (model == FarModel::Box && (boxSolution[0]->isChecked() || boxSolution[1]->isChecked()))
    ResultTextBox[0]->setText(QStringLiteral("Steady"));
}

bool farForm::hasMonteCarloInput() const {
  // Only the rows of the current model's panel count: the other panel keeps the texts of its last
  // model, markers included.
  const bool box = Current() == FarModel::Box;
  const int first = box ? (boxSolution[0]->isChecked() || boxSolution[1]->isChecked() ? 12 : 10) : 0;
  const int last = box ? 13 : 9;
  for (int k = first; k <= last; ++k)
    if (Visible(k) && isMonteCarloInput(k)) return true;
  return false;
}

void farForm::showMonteCarloMode() {
  const bool monte = hasMonteCarloInput();
  MonteCarloElastic->setText(monte ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  PointLabel->setText(monte ? QStringLiteral("Monte Carlo Computed at") : QStringLiteral("Computed at"));
  ConcLabel->setStyleSheet(monte ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: rgb(0, 0, 0)"));
  setResultsMenu();
}

void farForm::showRangeConstant(int k) {
  const FarModel model = Current();
  int box = -1;
  switch (model) {
    case FarModel::Transverse: box = k == 5 ? 0 : k == 7 ? 1 : -1; break;
    case FarModel::Longitudinal: box = k == 5 ? 0 : (k == 1 && !Solution[1]->isChecked()) ? 1 : -1; break;
    case FarModel::Estuary:
    case FarModel::SmallLakes: box = k == 5 ? 0 : -1; break;
    case FarModel::Box: box = k == 11 ? 0 : -1; break;
    case FarModel::Oceans: box = k == 6 ? 0 : k == 7 ? 1 : -1; break;
    case FarModel::None:
      platform::MsgBox("There is an error due to " + State().CurrentFarFieldModel + ".(Inside displayData)",
                       platform::vbOKOnly, kMainTitle);
      return;
  }
  if (box < 0) return;
  double mn, mx, iv, cs;
  try {
    ParseRange(Text(k), mn, mx, iv, cs);
  } catch (const frame::RuntimeError&) {
    return;
  }
  const double value = frame::Contains(Text(k), ":") ? cs : frame::Val(Text(k));
  ResultTextBox[static_cast<size_t>(box)]->setText(QString::fromStdString(frame::Trim(frame::PrintForm(value))));
}

// ---------------------------------------------------------------------------------------------
// Display and hold

void farForm::displayData() {
  ConcLabel->clear();
  const FarModel model = Current();
  if (model == FarModel::None) {
    platform::MsgBox("There is an error due to " + State().CurrentFarFieldModel + ".(Inside displayData)",
                     platform::vbOKOnly, kMainTitle);
    State().LoadingData = false;
    return;
  }
  FarFieldData& data = FarField(model);
  State().LoadingData = true;
  ConcLabel->setText(QString::fromStdString(data.ResultStale ? "  " : frame::FormatByMagnitude(data.ResultKind)));
  ShowTitle();
  // A row shows its text as read or typed, so Save of an unedited model writes the bytes it read.
  auto show = [&](int box, int field) { SetText(box, frame::Trim(data.Inputs[static_cast<size_t>(field)])); };
  switch (model) {
    case FarModel::Longitudinal:
      show(0, data.Option == 1 ? la::Mo : la::Co);
      show(1, data.Option == 0 ? la::Qo : la::TimeRange);
      for (int k = 2; k <= 7; ++k) show(k, k + 2);
      break;
    case FarModel::Transverse:
      for (int k = 0; k <= 6; ++k) show(k, k);
      show(7, tm::YRange);
      if (data.Option == 1) {
        show(8, tm::W);
        show(9, tm::y2);
      }
      break;
    case FarModel::Box:
      show(10, bx::Co);
      show(11, bx::TimeRange);
      show(12, bx::Volume);
      show(13, bx::LossRate);
      show(14, bx::InflowCount);
      show(15, bx::OutflowCount);
      show(16, bx::ExternalSourceCount);
      showStoredBoxLists();
      break;
    default:
      for (int k = 0; k < static_cast<int>(data.Inputs.size()); ++k) show(k, k);
      break;
  }
  State().LoadingData = false;
}

void farForm::holdDataSet() {
  const FarModel model = Current();
  if (model == FarModel::None) {
    platform::MsgBox("There is an error due to " + State().CurrentFarFieldModel + ".(Inside holdDataSet)",
                     platform::vbOKOnly, kMainTitle);
    return;
  }
  FarFieldData& data = FarField(model);
  auto hold = [&](int field, int box) { data.Inputs[static_cast<size_t>(field)] = frame::Trim(Text(box)); };
  switch (model) {
    case FarModel::Transverse:
      for (int k = 0; k <= 6; ++k) hold(k, k);
      data.Option = SourceDimensions[2]->isChecked() ? 1 : 0;
      hold(tm::YRange, 7);
      if (data.Option == 1) {
        hold(tm::W, 8);
        hold(tm::y2, 9);
      }
      break;
    case FarModel::Longitudinal: {
      data.Option = Solution[1]->isChecked() ? 0 : Solution[0]->isChecked() ? 1 : Solution[2]->isChecked() ? 2 : 3;
      if (data.Option == 0) hold(la::Co, 0), hold(la::Qo, 1);
      else if (data.Option == 1) hold(la::Mo, 0), hold(la::TimeRange, 1);
      else hold(la::Co, 0), hold(la::TimeRange, 1);
      for (int k = 2; k <= 7; ++k) hold(k + 2, k);
      break;
    }
    case FarModel::Box:
      hold(bx::Co, 10);
      hold(bx::Volume, 12);
      hold(bx::LossRate, 13);
      hold(bx::InflowCount, 14);
      hold(bx::OutflowCount, 15);
      hold(bx::ExternalSourceCount, 16);
      hold(bx::TimeRange, 11);
      for (int i = 0; i < 4; ++i)
        if (boxSolution[static_cast<size_t>(i)]->isChecked()) data.Option = static_cast<std::int16_t>(i);
      readBoxGrids();
      break;
    default:
      for (int k = 0; k < static_cast<int>(data.Inputs.size()); ++k) hold(k, k);
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Events

const char* farForm::RowHint(int k) {
  switch (k) {
    case 10: return " Initial concentration in lakes with larger than or equal to zero value";
    case 11:
      return " Min:Max:Step:Cons is e.g. 0:10:1:3 or 0:10:1 or 3. Displayed Concentration value is at Constant or Max "
             "value.";
    case 12: return " Volume of the lake with larger than zero value";
    case 13: return " Zeroth/first order loss rate with positive or negativr value";
    case 14: return " Number of inflow tributaries with larger than zero integer";
    case 15: return " Number of outflow tributaries with larger than zero integer";
    case 16: return " Number of external loading/loss sources tributaries with larger than zero integer";
    default: return " Far-Field Mixing Model";
  }
}

RowEventHooks farForm::RowHooks() {
  auto rangeRow = [this](int k) {
    return RiverDataPanel[static_cast<size_t>(k)]->styleSheet() == QString::fromUtf8(kRangeStyle);
  };
  RowEventHooks h = PanelRowHooks();
  h.paint = [this](int k, bool focused) { PaintBoxAndUnit(k, focused); };
  h.focusText = [this](int k) { return &focusText_[static_cast<size_t>(k)]; };
  h.changedOnLeave = [this](int) {
    if (Current() == FarModel::None) return;
    FarField(Current()).ResultStale = true;
    ConcLabel->setText(QStringLiteral("  "));
  };
  h.afterEnter = [this, rangeRow](int k) {
    HELPpANEL->setText(rangeRow(k) ? QStringLiteral(" Min:Max:StepSize:Constant is e.g. 0:10:1:3 or 0:10:1 or 3. "
                                                    "Displayed Concentration value is at Constant or Max value.")
                                   : QStringLiteral(" Far-Field Mixing Model"));
  };
  h.afterLeave = [this](int k) {
    if (k >= 14) resizeBoxList(k);
    showRangeConstant(k);
    setResultsMenu();
  };
  h.hovered = [this, rangeRow](QObject* watched, int k) {
    const size_t i = static_cast<size_t>(k);
    if (watched == riverDataTextBox[i]) HELPpANEL->setText(QString::fromUtf8(RowHint(k)));
    else if (watched == RiverDataPanel[i])
      HELPpANEL->setText(rangeRow(k) ? QStringLiteral(" Min:Max:Step:Constant is e.g. 0:10:1:3 or 0:10:1 or 3. "
                                                      "Displayed Concentration value is at Constant or Max value.")
                                     : QStringLiteral(" Far-Field Mixing Model"));
    return false;
  };
  h.edited = [this] {
    markChanged();
    setResultsMenu();
  };
  return h;
}

bool farForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == farElastic || watched == MonteCarloElastic) {
    if (event->type() == QEvent::MouseMove) HELPpANEL->setText(QStringLiteral(" Far-Field Mixing Model"));
    return QDialog::eventFilter(watched, event);
  }
  const int k = RowOf(watched);
  if (k >= 0 && RowEvent(watched, event, k, rowHooks_)) return true;
  return QDialog::eventFilter(watched, event);
}

void farForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!centred_) {
    centred_ = true;
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
  showMonteCarloMode();
  SetHelpContextID(State().CurrentFarFieldModel);
}

bool farForm::CloseAllowed() {
  MenuFileClick(kFileExit);
  return false;
}

void farForm::SetHelpContextID(const std::string& model) {
  const std::string key = frame::LCase(frame::Trim(model));
  SetHelpContextId(key == "transverse mixing"         ? 4212
                   : key == "longitudinal advection"  ? 4214
                   : key == "estuary"                 ? 4220
                   : key == "small lakes"             ? 4230
                   : key == "small lakes (box model)" ? 4230
                   : key == "oceans"                  ? 4240
                                                      : 4200);
}

}  // namespace surface::ui
