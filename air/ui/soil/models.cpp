// models: construction, layouts per model, display of a chemical, and the input boxes' events.
#include "frame/modelwindow/fit.h"
#include "air/ui/soil/models.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/core/soil/carryover.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace air::ui {
namespace {

const std::string kSquare = "\u00B2";
const std::string kCube = "\u00B3";

std::vector<platform::FormField> Fields() {
  const UnitLabels& u = air::Units();
  auto f = [](const char* array, int index, const char* frame, const std::string& caption, const std::string& units) {
    return platform::FormField{array, index, 0, caption, units.empty() ? " " : units, "", frame};
  };
  const std::string density = u.DensityUnitLabel, volume = u.VolumeFractionUnitLabel;
  return {
      f("Text1", 0, "FarmersLeft", " Contaminated Surface Area (A)", "m" + kSquare),
      f("Text1", 1, "FarmersLeft", " Clean Soil Thickness (d1)", "m"),
      f("Text1", 2, "FarmersLeft", " Background Air Concentration", density),
      f("Text1", 3, "FarmersLeft", " Total Soil Concentration (CT)", u.SoilConcentrationUnitLabel),
      f("Text1", 4, "FarmersLeft", " Soil Density", density),
      f("Text1", 5, "FarmersLeft", " Soil Porosity", volume),
      f("Text1", 6, "FarmersRight", " Soil Water Content", volume),
      f("Text1", 7, "FarmersRight", " Soil Carbon Content", "%"),
      f("Text1", 8, "FarmersRight", " Air Diffusion Coef.", "cm" + kSquare + "/sec"),
      f("Text1", 9, "FarmersRight", " Air Temperature", "\u00B0K"),
      f("Text1", 10, "FarmersRight", " Exposure Period (Te)", "years"),
      f("Text1", 11, "FarmersRight", " Emission Time (T)", "years"),
      f("Text2", 0, "cowherdLeft", " Area of Contaminated Soil (A)", u.AreaUnitLabel),
      f("Text2", 1, "cowherdLeft", " Frequency of Disturbance per month (f)", "days/month"),
      f("Text2", 2, "cowherdLeft", " Fastest Mile Wind Speed (u+)", u.VelocityUnitLabel),
      f("Text2", 3, "cowherdLeft", " Erosion Threshold Wind Speed (ut)", u.VelocityUnitLabel),
      f("Text2", 4, "cowherdRight", " Fraction of Vegetation Cover (V)", "%"),
      f("Text2", 5, "cowherdRight", " Thornwaite's Precipitation Evaporation Index", ""),
      f("Text2", 6, "cowherdRight", " Surface Concentration", "mg/kg"),
      f("Text3", 8, "juryLeft", "Soil Porosity ", volume),
      f("Text3", 5, "juryLeft", "Bulk Soil Density ", density),
      f("Text3", 9, "juryLeft", "Soil Water Content ", volume),
      f("Text3", 10, "juryLeft", "Soil Carbon Content ", "mg/mg"),
      f("Text3", 3, "juryLeft", "Incorporation Depth (L)", "cm"),
      f("Text3", 0, "juryLeft", "Clean Soil Thickness (D)", "cm"),
      f("Text3", 13, "juryLeft", "Exposure Period (t)", "years"),
      f("Text3", 7, "juryLeft", "Length of Soil Column (z)", "cm"),
      f("Text3", 1, "juryRight", "Infiltration Rate", "cm/day"),
      f("Text3", 15, "juryRight", "Source Length", "cm"),
      f("Text3", 14, "juryRight", "Source Width", "cm"),
      f("Text3", 6, "juryRight", "Air Boundary Layer Thickness ", "cm"),
      f("Text3", 2, "juryRight", "Initial Concentration ", "mg/cm" + kCube),
      f("Text3", 11, "juryRight", "Diffusion Coefficient in Air", "cm" + kSquare + "/s"),
      f("Text3", 12, "juryRight", "Diffusion Coefficient in Water", "cm" + kSquare + "/s"),
      f("Text3", 4, "juryRight", "Lumped Chemical Decay Rate", "1/day"),
  };
}

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

}  // namespace

models::models(QWidget* parent)
    : AirModelWindow(QStringLiteral("Emission Model"), 2000, parent, kPlainRunningText) {
  setObjectName("models");
  setWindowTitle(QStringLiteral("Emissions Data Entry"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  BuildWindow();
  BuildMenus();
  LockForRuns();
  AirProgramState& s = Air();
  // Load.
  mnuMain(7)->setVisible(s.JuryGroundwaterMode);
  SetSaveEnabled(true);
  SetControlColors(this);
  FillPending = 1;
  SetUseSameSoilData(true);
  CenterForm(this);
  if (s.NewModelFlag == 1) {
    s.CurrentModelState = 0;
    SetSaveEnabled(false);
    s.LoadingData = true;
  }
  SetGridRow(1);
  CurrentChemicalRow = 1;
  s.PresetTermCount = -1;
}

models::~models() {
  // The children outlive this part of the window: no more of their events come here.
  for (QWidget* w : {mainElastic, static_cast<QWidget*>(resultElastic), static_cast<QWidget*>(Calculation)})
    w->removeEventFilter(this);
}

void models::BuildWindow() {
  auto* layout = new QVBoxLayout(this);
  mainElastic = new QWidget(this);
  mainElastic->setObjectName("mainElastic");
  auto* mainLayout = new QVBoxLayout(mainElastic);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  QTabWidget* holder = form.AddTabSet("emissionBoxes", {"Boxes"}, Fields(), mainElastic);
  holder->hide();
  auto panel = [&](const char* name, const char* left, const char* right) {
    auto* box = new QGroupBox(mainElastic);
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    for (const char* frame : {left, right}) {
      QGroupBox* column = form.Frame(frame);
      column->setFlat(true);
      row->addWidget(column, 1, Qt::AlignTop);
    }
    mainLayout->addWidget(box);
    return box;
  };
  FarmersElastic = panel("FarmersElastic", "FarmersLeft", "FarmersRight");
  cowherdElastic = panel("cowherdElastic", "cowherdLeft", "cowherdRight");
  juryElastic = panel("juryElastic", "juryLeft", "juryRight");
  Units("Text2", 5)->setText(QString());

  resultElastic = new QGroupBox(QStringLiteral("Analytical Calculation Results"), mainElastic);
  resultElastic->setObjectName("resultElastic");
  auto* resultLayout = new QVBoxLayout(resultElastic);
  Calculation = new QTableWidget(resultElastic);
  Calculation->setObjectName("Calculation");
  Calculation->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Calculation->setSelectionBehavior(QAbstractItemView::SelectRows);
  Calculation->setSelectionMode(QAbstractItemView::SingleSelection);
  Calculation->verticalHeader()->hide();
  Calculation->setMinimumHeight(110);
  resultLayout->addWidget(Calculation);
  mainLayout->addWidget(resultElastic, 1);
  connect(Calculation, &QTableWidget::cellClicked, this, [this](int r, int) { GridClick(r + 1); });
  connect(Calculation, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { GridClick(r + 1); });

  // The skeleton's mode button sits under the grid, Stop at the end of the status line.
  MonteCarloElastic->setFlat(true);
  MonteCarloElastic->setFocusPolicy(Qt::NoFocus);
  mainLayout->addWidget(MonteCarloElastic);
  // The inputs and results scroll where the screen is smaller than the model's panel.
  layout->addWidget(frame::ScrollingArea(this, mainElastic), 1);

  pictureDest->setFixedSize(220, 20);
  StatusLineParts parts;  // the mode button sits under the grid
  parts.mode = StatusLineParts::Mode::Elsewhere;
  layout->addLayout(StatusLine(parts));

  std::vector<InputRow> rows;
  for (const char* family : {"Text1", "Text2", "Text3"}) {
    for (int i : form.Indexes(family)) {
      rows.push_back({form.Panel(family, i), form.Text(family, i), form.Units(family, i)});
      rowKeys_.emplace_back(family, i);
      TrackEdits(form.Text(family, i));  // a paste or a drop too
    }
  }
  InputRows::Hooks hooks;
  hooks.readOnly = [this](int k, bool) { ReadOnlyMessage(rowKeys_[static_cast<size_t>(k)].first, rowKeys_[static_cast<size_t>(k)].second); };
  hooks.keyTyped = [this](int) { MarkInputsChanged(); };
  hooks.deleteClears = [this](int k) { return rowKeys_[static_cast<size_t>(k)].first == "Text2"; };
  hooks.changedOnLeave = [](int) { SetModelChanged(Air().CurrentEmissionModel, true); };
  rows_ = std::make_unique<InputRows>(std::move(rows), hooks);
  for (QWidget* w : {mainElastic, static_cast<QWidget*>(resultElastic), static_cast<QWidget*>(Calculation)})
    w->installEventFilter(this);
  resize(760, 600);
}

// The save items and what a run locks (the menus are built by then).
void models::LockForRuns() {
  SetSaveItems({mnuFile(20), mnuFile(30)});
  std::vector<QAction*> menus;
  for (int index : {0, 5, 7, 10, 20}) menus.push_back(mnuMain(index));
  LockDuringRun({mainElastic}, menus);
}

void models::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = AddBarMenu(bar, "&File", Menu(kBar), 0);
  AddMenuItems(file, Menu(kFile),
               {{0, "&Open", Qt::CTRL | Qt::Key_O},
                {20, "&Save", Qt::CTRL | Qt::Key_S},
                {30, "Save &As"},
                {35, "-"},
                {50, "&Print", Qt::CTRL | Qt::Key_P},
                {60, "P&rinter Setup"},
                {70, "-"},
                {80, "E&xit", Qt::CTRL | Qt::Key_X}},
               [this](int i) { MenuFileClick(i); });

  // F7 is the skeleton's key, from any control.
  Menu(kBar)[5] = AddBarCommand(bar, "&Calculate!", [this] { CalculateEmissions(); });

  QMenu* results = AddBarMenu(bar, "&Results", Menu(kBar), 7);
  const auto resultsClick = [this](int i) { MenuResultsClick(i); };
  AddMenuItems(results, Menu(kResults), {{10, "&Graph"}}, resultsClick);
  QMenu* twang = results->addMenu(QStringLiteral("&Graph"));
  Menu(kResults)[12] = twang->menuAction();
  AddMenuItems(twang, Menu(kTWangGraph),
               {{10, "Avg. Emission Rate Over &Exposure Period"},
                {20, "Avg. Emission Rate Over &Depletion Period"},
                {30, "Em&ission Rate at Time (T)"}},
               [this](int i) { T_WangGraphClick(i); });
  QMenu* jury = results->addMenu(QStringLiteral("&Graph"));
  Menu(kResults)[14] = jury->menuAction();
  AddMenuItems(jury, Menu(kJuryGraph),
               {{10, "Soil &Concentration"}, {20, "Cumulative &Volatilization Flux"}, {30, "&Emission Rate"}},
               [this](int i) { JuryGraphClick(i); });
  for (int menu : {kTWangGraph, kJuryGraph})
    for (auto& [index, action] : Menu(menu)) action->setCheckable(true);
  menuT_WangGraph(20)->setChecked(true);
  menuJuryGraph(30)->setChecked(true);
  AddMenuItems(results, Menu(kResults), {{16, "-"}, {20, "&View"}}, resultsClick);

  QMenu* monte = AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 10);
  AddMenuItems(monte, Menu(kMonte), {{10, "&Generate...", Qt::Key_F2}}, [this](int i) { MonteCarloCommand(i); });

  QMenu* special = AddBarMenu(bar, "&Special", Menu(kBar), 20);
  AddMenuItems(special, Menu(kSpecial), {{10, "&Use Same Soil and Physical Data"}, {20, "C&hemical Constants Usage"}},
               [this](int i) { MenuSpecialClick(i); });
  menuSpecial(10)->setCheckable(true);

  menuHelp = AddBarCommand(bar, "&Help", [this] { MenuHelpClick(); });
}

std::string models::Family() const {
  const std::string& key = Air().CurrentEmissionModel;
  if (key == "Farmers" || key == "T_Wang") return "Text1";
  if (key == "Cowherd") return "Text2";
  if (key == "Jury") return "Text3";
  return {};
}

int models::BoxCount() const {
  const std::string& key = Air().CurrentEmissionModel;
  if (key == "Farmers") return 10;
  if (key == "T_Wang") return 12;
  if (key == "Cowherd") return 7;
  if (key == "Jury") return 16;
  return 0;
}

int models::ResultColumns() const {
  const std::string& key = Air().CurrentEmissionModel;
  return key == "T_Wang" || key == "Jury" ? 3 : key.empty() ? 0 : 1;
}

void models::SetGridRow(int row) {
  gridRow_ = row;
  if (row >= 1 && row <= Calculation->rowCount()) {
    const QSignalBlocker block(Calculation);
    Calculation->setCurrentCell(row - 1, Calculation->columnCount() > 1 ? 1 : 0);
    Calculation->selectRow(row - 1);
  }
}

void models::SetSaveEnabled(bool enabled) {
  mnuFile(20)->setEnabled(enabled);
  mnuFile(30)->setEnabled(enabled);
}

bool models::UseSameSoilData() const { return menuSpecial(10)->isChecked(); }

void models::SetUseSameSoilData(bool checked) {
  menuSpecial(10)->setChecked(checked);
  const std::string& key = Air().CurrentEmissionModel;
  if (key == "Farmers") soil::Farmers().UseSameSoilData = checked;
  if (key == "T_Wang") soil::Thibodeaux().UseSameSoilData = checked;
  if (key == "Cowherd") soil::Cowherd().UseSameSoilData = checked;
  if (key == "Jury") soil::Jury().UseSameSoilData = checked;
}

void models::SyncUseSameFromModel() {
  const std::string& key = Air().CurrentEmissionModel;
  bool flag = UseSameSoilData();
  if (key == "Farmers") flag = soil::Farmers().UseSameSoilData;
  if (key == "T_Wang") flag = soil::Thibodeaux().UseSameSoilData;
  if (key == "Cowherd") flag = soil::Cowherd().UseSameSoilData;
  if (key == "Jury") flag = soil::Jury().UseSameSoilData;
  SetUseSameSoilData(flag);
}

// ---- Activation ----

bool models::event(QEvent* event) {
  if (activation_.Event(event, Running())) Activate();
  return AirModelWindow::event(event);
}

// The first showing is an activation also where the platform sends none. Coming back from a
// message box of the window is none (it would check the carry-over item again).
void models::showEvent(QShowEvent* event) {
  AirModelWindow::showEvent(event);
  if (activation_.Shown()) Activate();
}

void models::Activate() {
  AirProgramState& s = Air();
  const std::string& key = s.CurrentEmissionModel;
  SetHelpContextId(key == "Jury" && s.JuryGroundwaterMode ? 3320
                   : key == "Farmers"                  ? 2100
                   : key == "T_Wang"                   ? 2200
                   : key == "Cowherd"                  ? 2300
                                                       : 2400);
  SetUseSameSoilData(true);
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    if (FillPending == 1) {
      FillPending = 0;
      soil::CopyChemicalConstantsToModel(key);
      DisplayEmissionModel();
      DisplayEmissionChemical(CurrentChemicalRow);
    }
    if (s.NewModelFlag == 1) {
      ClearForNewModel();
      s.NewModelFlag = 0;
    }
    UpdateMonteCarloMode();
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void models::ClearForNewModel() {
  const std::string family = Family();
  const std::string& key = Air().CurrentEmissionModel;
  for (int i = 0; i < BoxCount() + (key == "Farmers" ? 2 : 0); ++i) {
    if ((family == "Text1" && i == 8) || (family == "Text3" && (i == 11 || i == 12))) continue;
    form.Text(family, i)->clear();
  }
  for (int r = 0; r < Calculation->rowCount(); ++r)
    for (int c = 1; c <= ResultColumns(); ++c)
      if (QTableWidgetItem* cell = Calculation->item(r, c)) cell->setText(QString());
}

// ---- Layout and display ----

void models::DisplayEmissionModel() {
  const std::string& key = Air().CurrentEmissionModel;
  const int count = Air().ChemicalCount;
  const int columns = ResultColumns();
  Calculation->clear();
  Calculation->setRowCount(count);
  Calculation->setColumnCount(columns + 1);
  QStringList headings{QStringLiteral("Chemical Name")};
  if (key == "Jury")
    headings << Q("Soil Concentration\n( mg/cm" + kCube + " )") << Q("Cumulative volatilization flux ( g )")
             << Q("Emission rate \n( g/yr )");
  else if (key == "T_Wang")
    headings << "Avg. Emission Rate Over\nExposure Period\n( kg/yr )"
             << "Avg. Emission Rate Over\nDepletion Period\n( kg/yr )" << "Emission Rate at\nTime (T)\n( kg/yr )";
  else if (columns == 1)
    headings << "Emission Rate\n( kg/yr )";
  Calculation->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < count; ++r) {
    const std::string name = r < static_cast<int>(Air().SelectedChemicals.size())
                                 ? Air().SelectedChemicals[static_cast<size_t>(r)].ChemicalName
                                 : std::string();
    Calculation->setItem(r, 0, new QTableWidgetItem(Q(name)));
    for (int c = 1; c <= columns; ++c) Calculation->setItem(r, c, new QTableWidgetItem);
  }
  // Every column as wide as its heading (the one-line Jury flux heading is the widest); the last
  // takes the rest.
  QHeaderView* header = Calculation->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setStretchLastSection(true);
  if (key == "Farmers" || key == "T_Wang") SetFarmersDisplay(key == "T_Wang");
  if (key == "Cowherd") SetCowherdDisplay();
  if (key == "Jury") SetJuryDisplay();
  SetGridRow(1);
  // The window was sized with every model's panel in it; fit it to the one now shown, within the screen.
  frame::FitToScreen(this, QSize(width(), 0));
}

void models::ShowModelPanel(QGroupBox* panel) {
  for (QGroupBox* p : {FarmersElastic, cowherdElastic, juryElastic}) p->setVisible(p == panel);
  mnuMain(7)->setVisible(true);
  mnuMain(10)->setVisible(true);
}

std::string models::WindowTitle() const { return S(windowTitle()); }

void models::SetFarmersDisplay(bool thibodeaux) {
  menuResults(10)->setVisible(!thibodeaux);
  menuResults(12)->setVisible(thibodeaux);
  menuResults(14)->setVisible(false);
  const Model model = thibodeaux ? Model::T_Wang : Model::Farmers;
  const std::string& path = Air().ModelFileName[Index(model)];
  const std::string title =
      thibodeaux ? "The Thibodeaux-Hwang Volatile Emissions Model" : "Farmer Volatile Emissions Model";
  const std::string separator = thibodeaux ? "  -- FileName: " : " -- FileName: ";
  setWindowTitle(Q(path.empty() ? title : title + separator + frame::UCase(frame::FileNameOfPath(path))));
  const UnitLabels& u = air::Units();
  const std::array<std::string, 12> units = {"m" + kSquare,
                                             "m",
                                             thibodeaux ? "m" : u.DensityUnitLabel,
                                             u.SoilConcentrationUnitLabel,
                                             u.DensityUnitLabel,
                                             u.VolumeFractionUnitLabel,
                                             u.VolumeFractionUnitLabel,
                                             "%",
                                             "cm" + kSquare + "/sec",
                                             "",
                                             "years",
                                             "years"};
  for (int i = 0; i < 12; ++i)
    if (i != 9) Units("Text1", i)->setText(Q(units[static_cast<size_t>(i)]));
  Panel("Text1", 10)->setVisible(thibodeaux);
  Panel("Text1", 11)->setVisible(thibodeaux);
  Panel("Text1", 2)->setTitle(thibodeaux ? QStringLiteral(" Depth to the bottom of Cont. (d2)")
                                         : QStringLiteral(" Background Air Concentration"));
  HelpPanel->setText(thibodeaux ? QStringLiteral("The Thibodeaux-Hwang Volatile Emission's Model.")
                                : QStringLiteral("Farmer Volatile Emission's Model."));
  ShowModelPanel(FarmersElastic);
  Text1(0)->setFocus();
}

void models::SetCowherdDisplay() {
  menuResults(10)->setVisible(true);
  menuResults(12)->setVisible(false);
  menuResults(14)->setVisible(false);
  const std::string& path = Air().ModelFileName[Index(Model::Cowherd)];
  const std::string title = "Cowherd Particulate Emissions Model";
  setWindowTitle(Q(path.empty() ? title : title + "  -- FileName: " + frame::UCase(frame::FileNameOfPath(path))));
  const UnitLabels& u = air::Units();
  Units("Text2", 0)->setText(Q(u.AreaUnitLabel));
  Units("Text2", 1)->setText(QStringLiteral("days/month"));
  Units("Text2", 2)->setText(Q(u.VelocityUnitLabel));
  Units("Text2", 3)->setText(Q(u.VelocityUnitLabel));
  Units("Text2", 4)->setText(QStringLiteral("%"));
  Units("Text2", 6)->setText(QStringLiteral("mg/kg"));
  ShowModelPanel(cowherdElastic);
  HelpPanel->setText(QStringLiteral("Cowherd Particulate Emission's Model."));
  Text2(0)->setFocus();
}

void models::SetJuryDisplay() {
  const AirProgramState& s = Air();
  menuResults(10)->setVisible(false);
  menuResults(12)->setVisible(false);
  menuResults(14)->setVisible(true);
  if (s.JuryGroundwaterMode) {
    Panel("Text3", 13)->setTitle(QStringLiteral(" Time: (ti:step:tf)"));
    Panel("Text3", 7)->setTitle(QStringLiteral(" Depth: (zi:step:zf)"));
    for (int i : {7, 13}) {
      QGroupBox* panel = Panel("Text3", i);
      QPalette p = panel->palette();
      p.setColor(QPalette::Window, QColor(0, 255, 255));
      panel->setPalette(p);
      panel->setAutoFillBackground(true);
      SetPanelColor("Text3", i, "red");
    }
    resultElastic->setTitle(QStringLiteral("Analytical Calculation Results (z = zi, t = tf)"));
  }
  const std::string& path = s.ModelFileName[Index(Model::Jury)];
  setWindowTitle(Q(path.empty() ? std::string("Jury's Unsaturated Zone Model ")
                                : "Jury's Unsaturated Zone Model -- FileName:" +
                                      frame::UCase(frame::FileNameOfPath(path))));
  const UnitLabels& u = air::Units();
  Units("Text3", 2)->setText(Q("mg/cm" + kCube));
  Units("Text3", 5)->setText(Q(u.DensityUnitLabel));
  Units("Text3", 8)->setText(Q(u.VolumeFractionUnitLabel));
  Units("Text3", 9)->setText(Q(u.VolumeFractionUnitLabel));
  Units("Text3", 11)->setText(Q("cm" + kSquare + "/s"));
  Units("Text3", 12)->setText(Q("cm" + kSquare + "/s"));
  HelpPanel->setText(QStringLiteral("Jury's Unsaturated Zone Model."));
  ShowModelPanel(juryElastic);
  Text3(8)->setFocus();
}

void models::DisplayEmissionChemical(int n) {
  const std::string& key = Air().CurrentEmissionModel;
  if (n < 1 || n > Air().ChemicalCount) return;
  SetGridRow(n);
  // A box shows its text as typed (and saved), not a reformatted number.
  auto put = [](QLineEdit* box, const std::string& text) { box->setText(Q(frame::Trim(text))); };
  if (key == "Farmers") {
    const soil::FarmersRecord& r = soil::FarmersOf(n);
    const std::array<const std::string*, 10> fields = {
        &r.ContaminatedAreaText, &r.CleanSoilThicknessText, &r.BackgroundConcentrationText,
        &r.TotalSoilConcentrationText, &r.SoilDensityText, &r.PorosityText, &r.WaterContentText,
        &r.CarbonContentText, &r.AirDiffusionText, &r.AirTemperatureText};
    for (int i = 0; i < 10; ++i) put(Text1(i), *fields[static_cast<size_t>(i)]);
    FarmersElastic->setTitle(Q(frame::Trim(r.ChemicalNameText)));
  } else if (key == "T_Wang") {
    const soil::ThibodeauxRecord& r = soil::ThibodeauxOf(n);
    const std::array<const std::string*, 12> fields = {
        &r.ContaminatedAreaText, &r.CleanSoilThicknessText, &r.BottomDepthText, &r.TotalSoilConcentrationText,
        &r.SoilDensityText, &r.PorosityText, &r.WaterContentText, &r.CarbonContentText, &r.AirDiffusionText,
        &r.AirTemperatureText, &r.ExposurePeriodText, &r.EmissionTimeText};
    for (int i = 0; i < 12; ++i) put(Text1(i), *fields[static_cast<size_t>(i)]);
    FarmersElastic->setTitle(Q(frame::Trim(r.ChemicalNameText)));
  } else if (key == "Cowherd") {
    const soil::CowherdRecord& r = soil::CowherdOf(n);
    const std::array<const std::string*, 7> fields = {
        &r.ContaminatedAreaText, &r.DisturbanceFrequencyText, &r.FastestMileWindSpeedText,
        &r.ThresholdWindSpeedText, &r.VegetationCoverText, &r.EvaporationIndexText, &r.SurfaceConcentrationText};
    for (int i = 0; i < 7; ++i) put(Text2(i), *fields[static_cast<size_t>(i)]);
    cowherdElastic->setTitle(Q(frame::Trim(r.ChemicalNameText)));
  } else if (key == "Jury") {
    const soil::JuryRecord& r = soil::JuryOf(n);
    const std::array<const std::string*, 16> fields = {
        &r.CleanSoilThicknessText, &r.InfiltrationRateText, &r.InitialConcentrationText, &r.IncorporationDepthText,
        &r.DecayRateText, &r.BulkDensityText, &r.BoundaryLayerText, &r.SoilColumnLengthText, &r.PorosityText,
        &r.WaterContentText, &r.CarbonContentText, &r.AirDiffusionText, &r.WaterDiffusionText,
        &r.ExposurePeriodText, &r.SourceWidthText, &r.SourceLengthText};
    for (int i = 0; i < 16; ++i) put(Text3(i), *fields[static_cast<size_t>(i)]);
    juryElastic->setTitle(Q(frame::Trim(r.ChemicalNameText)));
  }
  ShowResultCells(n);
  SetGridRow(n);
  Air().LoadingData = false;
}

void models::ShowResultCells(int n) {
  const std::string& key = Air().CurrentEmissionModel;
  std::vector<std::string> cells;
  if (key == "Farmers") cells = {soil::FarmersOf(n).EmissionText};
  if (key == "Cowherd") cells = {soil::CowherdOf(n).EmissionText};
  if (key == "T_Wang") {
    const soil::ThibodeauxRecord& r = soil::ThibodeauxOf(n);
    cells = {r.ExposureAverageResult, r.DepletionAverageResult, r.RateAtTimeResult};
  }
  if (key == "Jury") {
    const soil::JuryRecord& r = soil::JuryOf(n);
    cells = {r.SoilConcentrationText, r.CumulativeFluxText, r.EmissionRateText};
    // Before a first result the layout's choice (the graph submenu) stands.
    if (r.SoilConcentrationText.find('M') != std::string::npos) {
      menuResults(10)->setVisible(false);
      menuResults(14)->setVisible(true);
    } else if (Air().JuryGroundwaterMode && !frame::Trim(r.SoilConcentrationText).empty()) {
      menuResults(10)->setVisible(true);
      menuResults(14)->setVisible(false);
    }
  }
  for (size_t c = 0; c < cells.size(); ++c)
    if (QTableWidgetItem* cell = Calculation->item(n - 1, static_cast<int>(c) + 1))
      cell->setText(Q(frame::FormatByMagnitude(cells[c])));
}

// ---- Mode and state ----

void models::MarkInputsChanged() { MarkChanged(); }

// An edit leaves the chemical of the current row without results until it is calculated again.
void models::InputsChanged() {
  const int n = CurrentChemicalRow;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { soil::ClearEmissionResults(Air().CurrentEmissionModel, n); }))
    return;
  ShowResultCells(n);
}

std::vector<QLineEdit*> models::FamilyBoxes(int count) const {
  std::vector<QLineEdit*> boxes;
  const std::string family = Family();
  for (int i = 0; i < count && !family.empty(); ++i) boxes.push_back(form.Text(family, i));
  return boxes;
}

void models::UpdateMonteCarloMode() {
  const bool monte = AnySampled(FamilyBoxes(Family() == "Text1" ? 12 : BoxCount()));
  MonteCarloElastic->setText(monte ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  EnableResultsMenu();
}

void models::EnableResultsMenu() {
  mnuMain(7)->setEnabled(MonteCarloElastic->text().contains(QStringLiteral("Monte")) || Air().JuryGroundwaterMode);
}

// ---- MonteCarloAirWindow and the report's view of the window ----

std::string models::PanelCaption(const std::string& group, int k) const {
  const std::string family = frame::ReplaceFirst("Panel", "", group);
  if (!form.Has(family, k)) return {};
  return S(form.Panel(family, k)->title());
}

void models::SetBoxText(const std::string& group, int k, const std::string& text) {
  const std::string family = frame::ReplaceFirst("Panel", "", group);
  if (form.Has(family, k)) form.Text(family, k)->setText(Q(text));
}

std::string models::BoxText(int j) const { return S(form.Text(Family(), j)->text()); }
std::string models::PanelCaption(int j) const { return S(form.Panel(Family(), j)->title()); }
std::string models::UnitCaption(int j) const { return S(form.Units(Family(), j)->text()); }
std::string models::ResultCell(int i, int c) const {
  const QTableWidgetItem* cell = Calculation->item(i - 1, c);
  return cell ? S(cell->text()) : std::string();
}

void models::SelectChemical(int i) {
  SetGridRow(i);
  GridClick(i);
}

// ---- Input boxes ----

void models::SetPanelColor(const std::string& family, int i, const char* color) {
  const QColor c(QString::fromLatin1(color));
  QGroupBox* panel = form.Panel(family, i);
  QPalette p = panel->palette();
  p.setColor(QPalette::WindowText, c);
  panel->setPalette(p);
  QLabel* units = form.Units(family, i);
  QPalette u = units->palette();
  u.setColor(QPalette::WindowText, c);
  units->setPalette(u);
}

void models::ReadOnlyMessage(const std::string& family, int i) {
  frame::ShowReadOnlyFor(S(form.Panel(family, i)->title()));
}

bool models::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && !Running()) {
    if (watched == mainElastic) HelpPanel->setText(Q("Emission Model: " + Air().CurrentEmissionModel));
    if (watched == resultElastic) HelpPanel->setText(QStringLiteral("To update results click on the Calculate menu or press F7."));
    if (watched == Calculation) HelpPanel->setText(QStringLiteral("Click on the chemical name to select its data set."));
  }
  if (watched == Calculation && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    QPalette p = resultElastic->palette();
    p.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn ? Qt::blue : Qt::red);
    resultElastic->setPalette(p);
  }
  return AirModelWindow::eventFilter(watched, event);
}

// A close no run stops asks to save the changes first.
bool models::CloseAllowed() { return QuerySaveChanges(Air().CurrentEmissionModel, platform::ShowMessage, platform::ChooseFile); }

}  // namespace air::ui
