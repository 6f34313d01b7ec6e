#include "air/ui/gaussian/DataForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "air/core/gaussian/gaussian.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/modelwindow/fit.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/msgbox.h"

namespace air::ui {

namespace g = ::air::gaussian;

namespace {

const char* const kDesignHelp = "Data from the emission model can be selected by choosing the Emission from the Select menu.";

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// An option set or cleared; a cleared option of an exclusive group needs the group let go.
void SetOption(QRadioButton* option, bool on) {
  if (option->isChecked() == on) return;
  const bool exclusive = option->autoExclusive();
  if (!on) option->setAutoExclusive(false);
  option->setChecked(on);
  option->setAutoExclusive(exclusive);
}

template <std::size_t N>
int Selected(const std::array<QRadioButton*, N>& group) {
  for (std::size_t i = 0; i < N; ++i)
    if (group[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

template <std::size_t N>
void Highlight(const std::array<QRadioButton*, N>& group) {
  for (QRadioButton* o : group) o->setStyleSheet(o->isChecked() ? QStringLiteral("color: blue") : QString());
}

constexpr int kHelpContext = 2700;

}  // namespace

// The Gaussian window refuses a close while it calculates, and the run goes on.
DataForm::DataForm(QWidget* parent)
    : AirModelWindow(QString::fromUtf8(kDesignHelp), kHelpContext, parent, kPlainRunningText, true) {
  setObjectName("DataForm");
  setWindowTitle(QStringLiteral("Gaussian Air Model"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  BuildWindow();
  frame::FitToScreen(this, QSize(700, 0));
  SetControlColors(this);
  AirProgramState& s = Air();
  if (s.NewModelFlag == 1) {
    s.CurrentModelState = 0;
    SetSaveEnabled(false);
    s.LoadingData = true;
  }
  menuSpecial(10)->setChecked(g::Gaussian().UseSameParameters);
  GaussianTab->setCurrentIndex(0);
}

DataForm::~DataForm() = default;

// ---- building

void DataForm::RegisterBox(QLineEdit* box, Family family, int index, QGroupBox* panel, QLabel* unit) {
  builtRows_.push_back({panel, box, unit});
  rowInfo_.push_back({family, index});
}

namespace {
// The boxes take the room left of their unit labels.
InputRow MakeRow(QWidget* parent, const char* name, int index, const char* caption, const char* unit) {
  return MakeInputRow(parent, name, index, caption, unit, {0, 48, 6, 2});
}
}  // namespace

QWidget* DataForm::BuildSourcePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  ModelFrame = new QGroupBox(QStringLiteral("Dispersion Source Type"), page);
  ModelFrame->setObjectName("ModelFrame");
  auto* models = new QVBoxLayout(ModelFrame);
  const char* sourceCaptions[4] = {"Co&ntinuous Point Source", "Ins&tantaneous (Puff) Source", "&Infinite Line Source",
                                   "&Finite Line Source"};
  for (int i = 0; i < 4; ++i) {
    SourceOpt[i] = new QRadioButton(QString::fromUtf8(sourceCaptions[i]), ModelFrame);
    SourceOpt[i]->setObjectName(QStringLiteral("SourceOpt_%1").arg(i));
    connect(SourceOpt[i], &QRadioButton::clicked, this, [this, i] { SourceOptClick(i); });
    SourceOpt[i]->installEventFilter(this);
  }
  for (int i : {0, 2, 3, 1}) models->addWidget(SourceOpt[i]);
  grid->addWidget(ModelFrame, 0, 0);

  EmissionFrame = new QGroupBox(QStringLiteral("  Emission"), page);
  EmissionFrame->setObjectName("EmissionFrame");
  auto* emission = new QVBoxLayout(EmissionFrame);
  InputRow rate = MakeRow(EmissionFrame, "Emission_TextBox", 0, " Emission Rate", "kg/yr");
  EmissionPanel[0] = rate.panel;
  Emission_TextBox[0] = rate.box;
  EmissionPanelLabel[0] = rate.unit;
  RegisterBox(rate.box, Family::Emission, 0, rate.panel, rate.unit);
  emission->addWidget(rate.panel);
  Panel3D2 = new QGroupBox(QStringLiteral(" Emission File:"), EmissionFrame);
  Panel3D2->setObjectName("Panel3D2");
  auto* fileRow = new QHBoxLayout(Panel3D2);
  File_Name = new QLabel(QStringLiteral("Not Defined"), Panel3D2);
  File_Name->setObjectName("File_Name");
  fileRow->addWidget(File_Name, 1);
  emission->addWidget(Panel3D2);
  grid->addWidget(EmissionFrame, 0, 1);

  CoordinatesFrame = new QGroupBox(QStringLiteral("Coordinates"), page);
  CoordinatesFrame->setObjectName("CoordinatesFrame");
  auto* coords = new QGridLayout(CoordinatesFrame);
  const char* rows[3] = {"Minimum", "Maximum", "Interval"};
  for (int r = 0; r < 3; ++r) coords->addWidget(new QLabel(QString::fromUtf8(rows[r]), CoordinatesFrame), r + 1, 0);
  struct Column {
    const char* caption;
    const char* name;
    std::array<QLineEdit*, 3>* boxes;
  };
  const Column columns[4] = {{"X (meter)", "Xcoor", &Xcoor},
                             {"Y (meter)", "Ycoor", &Ycoor},
                             {"Z (meter)", "Zcoor", &Zcoor},
                             {"Time (second)", "TimeBox", &TimeBox}};
  for (int c = 0; c < 4; ++c) {
    auto* column = new QGroupBox(QString::fromUtf8(columns[c].caption), CoordinatesFrame);
    column->setObjectName(QStringLiteral("%1_Frame").arg(c == 3 ? QStringLiteral("Time") : QString(QChar('X' + c)) + "Coor"));
    auto* v = new QVBoxLayout(column);
    for (int r = 0; r < 3; ++r) {
      auto* box = new QLineEdit(column);
      box->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(columns[c].name)).arg(r));
      (*columns[c].boxes)[static_cast<std::size_t>(r)] = box;
      RegisterBox(box, Family::Coordinate, r, nullptr, nullptr);
      v->addWidget(box);
    }
    coords->addWidget(column, 0, c + 1, 4, 1);
    if (c == 3) Time_Frame = column;
  }
  grid->addWidget(CoordinatesFrame, 1, 0, 1, 2);

  MCCoordinatesFrame = new QGroupBox(QStringLiteral("Coordinates"), page);
  MCCoordinatesFrame->setObjectName("MCCoordinatesFrame");
  auto* mc = new QGridLayout(MCCoordinatesFrame);
  for (int k = 0; k < 4; ++k) {
    InputRow row = MakeRow(MCCoordinatesFrame, "Text1", k, g::kText1Captions[static_cast<std::size_t>(k)],
                      g::kText1Units[static_cast<std::size_t>(k)]);
    Text1Panel[k] = row.panel;
    Text1[k] = row.box;
    Text1Units[k] = row.unit;
    RegisterBox(row.box, Family::Coordinate, k, row.panel, row.unit);
    mc->addWidget(row.panel, k / 2, k % 2);
  }
  MCCoordinatesFrame->hide();
  grid->addWidget(MCCoordinatesFrame, 1, 0, 1, 2);

  HtFrame = new QGroupBox(QStringLiteral("Results"), page);
  HtFrame->setObjectName("HtFrame");
  auto* results = new QGridLayout(HtFrame);
  const char* resultCaptions[3] = {" Effective Stack Height (He):", " Distance to Final Plume Rise (Xf):",
                                   " Velocity at Effective Stack Height (U):"};
  QLabel** labels[3] = {&lblHt, &lblXf, &lblU};
  const char* labelNames[3] = {"lblHt", "lblXf", "lblU"};
  for (int i = 0; i < 3; ++i) {
    results->addWidget(new QLabel(QString::fromUtf8(resultCaptions[i]), HtFrame), i, 0);
    *labels[i] = new QLabel(QStringLiteral("Not calculated"), HtFrame);
    (*labels[i])->setObjectName(labelNames[i]);
    (*labels[i])->setStyleSheet(QStringLiteral("color: red"));
    results->addWidget(*labels[i], i, 1);
  }
  grid->addWidget(HtFrame, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* DataForm::BuildParameterPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);

  Wind_Frame = new QGroupBox(QStringLiteral("Wind Properties"), page);
  Wind_Frame->setObjectName("Wind_Frame");
  auto* wind = new QGridLayout(Wind_Frame);
  for (int k = 0; k < 3; ++k) {
    InputRow row = MakeRow(Wind_Frame, "Wind_TextBox", k, g::kWindCaptions[static_cast<std::size_t>(k)],
                      g::kWindUnits[static_cast<std::size_t>(k)]);
    WindPanel[k] = row.panel;
    Wind_TextBox[k] = row.box;
    WindPanelLabel[k] = row.unit;
    RegisterBox(row.box, Family::Wind, k, row.panel, row.unit);
    wind->addWidget(row.panel, k, 0);
  }
  auto* turbulence = new QWidget(Wind_Frame);
  auto* turbRow = new QHBoxLayout(turbulence);
  turbRow->setContentsMargins(0, 0, 0, 0);
  turbRow->addWidget(new QLabel(QStringLiteral("Wind Turbulence"), turbulence));
  const char* turbCaptions[2] = {"&Measured", "&Estimated"};
  for (int i = 0; i < 2; ++i) {
    Turb_Opt[i] = new QRadioButton(QString::fromUtf8(turbCaptions[i]), turbulence);
    Turb_Opt[i]->setObjectName(QStringLiteral("Turb_Opt_%1").arg(i));
    connect(Turb_Opt[i], &QRadioButton::clicked, this, [this, i] { TurbOptClick(i); });
    Turb_Opt[i]->installEventFilter(this);
    turbRow->addWidget(Turb_Opt[i]);
  }
  turbRow->addStretch(1);
  wind->addWidget(turbulence, 0, 1);
  DayInsol_Frame = new QGroupBox(QStringLiteral("   Day Time Insolation        Night Time Insolation"), Wind_Frame);
  DayInsol_Frame->setObjectName("DayInsol_Frame");
  auto* insolation = new QGridLayout(DayInsol_Frame);
  for (int i = 0; i < 4; ++i) {
    Day_Opt[i] = new QRadioButton(QString::fromUtf8(g::kInsolationCaptions[static_cast<std::size_t>(i)]), DayInsol_Frame);
    Day_Opt[i]->setObjectName(QStringLiteral("Day_Opt_%1").arg(i));
    connect(Day_Opt[i], &QRadioButton::clicked, this, [this, i] { DayOptClick(i); });
    Day_Opt[i]->installEventFilter(this);
    insolation->addWidget(Day_Opt[i], i / 2, i % 2);
  }
  for (int i = 0; i < 2; ++i) {
    Night_Opt[i] = new QRadioButton(QString::fromUtf8(g::kInsolationCaptions[static_cast<std::size_t>(4 + i)]), DayInsol_Frame);
    Night_Opt[i]->setObjectName(QStringLiteral("Night_Opt_%1").arg(i));
    connect(Night_Opt[i], &QRadioButton::clicked, this, [this, i] { NightOptClick(i); });
    Night_Opt[i]->installEventFilter(this);
    insolation->addWidget(Night_Opt[i], i, 2);
  }
  DayInsol_Frame->hide();
  wind->addWidget(DayInsol_Frame, 1, 1, 2, 1);
  Location_Frame = new QGroupBox(QStringLiteral("Location"), Wind_Frame);
  Location_Frame->setObjectName("Location_Frame");
  auto* location = new QHBoxLayout(Location_Frame);
  const char* locCaptions[2] = {"&Urban", "&Rural"};
  for (int i = 0; i < 2; ++i) {
    Loc_Opt[i] = new QRadioButton(QString::fromUtf8(locCaptions[i]), Location_Frame);
    Loc_Opt[i]->setObjectName(QStringLiteral("Loc_Opt_%1").arg(i));
    connect(Loc_Opt[i], &QRadioButton::clicked, this, [this, i] { LocOptClick(i); });
    Loc_Opt[i]->installEventFilter(this);
    location->addWidget(Loc_Opt[i]);
  }
  Location_Frame->hide();
  wind->addWidget(Location_Frame, 3, 1);
  wind->setColumnStretch(0, 1);
  wind->setColumnStretch(1, 1);
  v->addWidget(Wind_Frame);

  auto fourPanels = [this](QGroupBox* frame, const char* name, const std::array<const char*, 4>& captions,
                           const std::array<const char*, 4>& units, std::array<QGroupBox*, 4>& panels,
                           std::array<QLineEdit*, 4>& boxes, std::array<QLabel*, 4>& labels, Family family) {
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < 4; ++k) {
      InputRow row = MakeRow(frame, name, k, captions[static_cast<std::size_t>(k)], units[static_cast<std::size_t>(k)]);
      panels[k] = row.panel;
      boxes[k] = row.box;
      labels[k] = row.unit;
      RegisterBox(row.box, family, k, row.panel, row.unit);
      // Two columns and two rows: 0 and 1 on the left, 2 and 3 on the right.
      grid->addWidget(row.panel, k % 2, k / 2);
    }
  };
  auto* sourceHost = new QWidget(page);
  auto* sourceStack = new QVBoxLayout(sourceHost);
  sourceStack->setContentsMargins(0, 0, 0, 0);
  Stack_Frame = new QGroupBox(QStringLiteral("Exhaust Stack Properties"), sourceHost);
  Stack_Frame->setObjectName("Stack_Frame");
  fourPanels(Stack_Frame, "Stack_TextBox", g::kStackCaptions, g::kStackUnits, StackPanel, Stack_TextBox, stackPanelLabel,
             Family::Stack);
  LinePropsFrame = new QGroupBox(QStringLiteral("Line Source Properties"), sourceHost);
  LinePropsFrame->setObjectName("LinePropsFrame");
  fourPanels(LinePropsFrame, "Line_TextBox", g::kLineCaptions, g::kLineUnits, LinePanel, Line_TextBox, LinePanelLabel,
             Family::Line);
  LinePropsFrame->hide();
  sourceStack->addWidget(Stack_Frame);
  sourceStack->addWidget(LinePropsFrame);
  v->addWidget(sourceHost);

  Air_Frame = new QGroupBox(QStringLiteral("Air / Chemical Properties"), page);
  Air_Frame->setObjectName("Air_Frame");
  auto* air = new QGridLayout(Air_Frame);
  for (int k = 0; k < 5; ++k) {
    InputRow row = MakeRow(Air_Frame, "Air_TextBox", k, g::kAirCaptions[static_cast<std::size_t>(k)],
                      g::kAirUnits[static_cast<std::size_t>(k)]);
    AirPanel[k] = row.panel;
    Air_TextBox[k] = row.box;
    airpanelLabel[k] = row.unit;
    RegisterBox(row.box, Family::Air, k, row.panel, row.unit);
    // Panels 0 and 1 on the left; 2 above 3 and 4, which share a place, on the right.
    if (k < 2)
      air->addWidget(row.panel, k, 0);
    else
      air->addWidget(row.panel, k == 2 ? 0 : 1, 1);
  }
  AirPanel[4]->hide();
  v->addWidget(Air_Frame);

  OtherFrame = new QGroupBox(QStringLiteral("Other Properties"), page);
  OtherFrame->setObjectName("OtherFrame");
  auto* other = new QVBoxLayout(OtherFrame);
  InputRow avg = MakeRow(OtherFrame, "txtAvgTime", 0, " Averaging Time for Concentration (Default 60 minutes):", "minutes");
  AvgTimePanel = avg.panel;
  AvgTimePanel->setObjectName("AvgTimePanel");
  txtAvgTime = avg.box;
  txtAvgTime->setObjectName("txtAvgTime");
  lblAvgTime = avg.unit;
  lblAvgTime->setObjectName("lblAvgTime");
  RegisterBox(txtAvgTime, Family::AveragingTime, 0, AvgTimePanel, lblAvgTime);
  other->addWidget(AvgTimePanel);
  v->addWidget(OtherFrame);
  v->addStretch(1);
  return page;
}

void DataForm::BuildWindow() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  BuildMenus();
  mainPanel = new QGroupBox(QStringLiteral("Chemical Name"), this);
  mainPanel->setObjectName("mainPanel");
  auto* main = new QVBoxLayout(mainPanel);
  GaussianTab = new QTabWidget(mainPanel);
  GaussianTab->setObjectName("GaussianTab");
  GaussianTab->addTab(BuildSourcePage(), QStringLiteral("Source Type  and &Coordinates"));
  GaussianTab->addTab(BuildParameterPage(), QStringLiteral("Characteristic &Parameters"));
  // The pages scroll where the screen is smaller than they are; the status line stays below.
  main->addWidget(frame::ScrollingArea(mainPanel, GaussianTab), 1);
  top->addWidget(mainPanel, 1);

  emissionOptionPanel = MakeStatusPanel(this, "emissionOptionPanel", QStringLiteral(" User Defined"));
  emissionOptionPanel->setMinimumWidth(110);
  HelpPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  HelpPanel->setWordWrap(true);  // the whole hint shows at the window's default size
  MonteCarloElastic->setText(QStringLiteral("Monte Carlo"));
  MonteCarloElastic->setMinimumWidth(90);
  MonteCarloElastic->installEventFilter(this);
  StatusLineParts parts;
  parts.mode = StatusLineParts::Mode::Last;
  parts.lead = emissionOptionPanel;
  parts.pictureStretch = 1;
  QHBoxLayout* status = StatusLine(parts);
  status->setContentsMargins(4, 0, 4, 4);
  top->addLayout(status);

  InputRows::Hooks hooks;
  auto family = [this](int k) { return rowInfo_[static_cast<std::size_t>(k)].family; };
  hooks.readOnly = [this, family](int k, bool onPanel) {
    const Family f = family(k);
    // Only the emission and wind panels explain a marker; another panel hands on to its box.
    if (onPanel && f != Family::Emission && f != Family::Wind)
      rows_->Row(k).box->setFocus();
    else
      ShowReadOnly(f);
  };
  hooks.keyTyped = [this](int) { MarkGaussianInputsChanged(); };
  hooks.deleteClears = [family](int k) { return family(k) == Family::Air || family(k) == Family::Stack; };
  hooks.changedOnLeave = [family](int k) {
    if (family(k) != Family::Wind) SetModelChanged(Air().CurrentConcentrationModel, true);
  };
  hooks.afterLeave = [this, family](int k) {
    if (family(k) == Family::Wind && rowInfo_[static_cast<std::size_t>(k)].index == 0) ApplyNightRule();
  };
  rows_ = std::make_unique<InputRows>(std::move(builtRows_), hooks);
  SetSaveItems({mnuFile(20), mnuFile(30)});
  std::vector<QAction*> menus;
  for (int index : {0, 1, 5, 7, 10, 30}) menus.push_back(mnuMain(index));
  LockDuringRun({mainPanel}, menus);
}

void DataForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = AddBarMenu(bar, "&File", Menu(kBar), 0);
  AddMenuItems(file, Menu(kFile),
               {{0, "&Open...", Qt::CTRL | Qt::Key_O},
                {20, "&Save", Qt::CTRL | Qt::Key_S},
                {30, "Save &As..."},
                {40, "-"},
                {50, "P&rinter Setup"},
                {60, "&Print", Qt::CTRL | Qt::Key_P},
                {70, "-"},
                {80, "E&xit", Qt::CTRL | Qt::Key_X}},
               [this](int i) { MenuFileClick(i); });
  Menu(kBar)[1] = AddBarCommand(bar, "&Calculate!", [this] { CalculateClick(); });
  QMenu* results = AddBarMenu(bar, "&Results", Menu(kBar), 5);
  AddMenuItems(results, Menu(kResults), {{10, "&Graph"}, {15, "-"}, {20, "&View"}},
               [this](int i) { MenuResultsClick(i); });
  QMenu* monte = AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 7);
  AddMenuItems(monte, Menu(kMonte), {{10, "&Generate...", Qt::Key_F2}, {20, "G&raph", {}, false}, {30, "&View", {}, false}},
               [this](int i) { MenuMonteClick(i); });
  QMenu* select = AddBarMenu(bar, "Se&lect", Menu(kBar), 10);
  AddMenuItems(select, Menu(kSelect), {{10, "Chemical/&Model..."}}, [this](int i) { MenuSelectClick(i); });
  QMenu* special = AddBarMenu(bar, "&Special", Menu(kBar), 30);
  AddCommandCheckItem(special, Menu(kSpecial), 10, "&Use Same Model Parameters", [this](int i) { MenuSpecialClick(i); });
  menuHelp = AddBarCommand(bar, "&Help", [this] { MenuHelpClick(); });
}

QAction* DataForm::mnuMain(int index) const { return Item(kBar, index); }
QAction* DataForm::mnuFile(int index) const { return Item(kFile, index); }
QAction* DataForm::menuResults(int index) const { return Item(kResults, index); }
QAction* DataForm::menuMonte(int index) const { return Item(kMonte, index); }
QAction* DataForm::menuSelect(int index) const { return Item(kSelect, index); }
QAction* DataForm::menuSpecial(int index) const { return Item(kSpecial, index); }

// ---- form transfer

g::GaussianForm DataForm::ReadForm() const {
  g::GaussianForm f;
  auto text = [](const QLineEdit* box) { return S(box->text()); };
  f.WindowCaption = S(windowTitle());
  f.ChemicalCaption = S(mainPanel->title());
  f.Source = Selected(SourceOpt);
  f.Turbulence = Selected(Turb_Opt);
  const int day = Selected(Day_Opt);
  const int night = Selected(Night_Opt);
  f.Insolation = day >= 0 ? day : night >= 0 ? 4 + night : -1;
  f.Location = Selected(Loc_Opt);
  f.Emission = text(Emission_TextBox[0]);
  f.EmissionSourceCaption = S(emissionOptionPanel->text());
  f.EmissionFileLabel = S(File_Name->text());
  for (std::size_t i = 0; i < 3; ++i) {
    f.Wind[i] = text(Wind_TextBox[i]);
    f.X[i] = text(Xcoor[i]);
    f.Y[i] = text(Ycoor[i]);
    f.Z[i] = text(Zcoor[i]);
    f.Time[i] = text(TimeBox[i]);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    f.Stack[i] = text(Stack_TextBox[i]);
    f.Line[i] = text(Line_TextBox[i]);
    f.Text1[i] = text(Text1[i]);
  }
  for (std::size_t i = 0; i < 5; ++i) f.AirBox[i] = text(Air_TextBox[i]);
  f.AveragingTime = text(txtAvgTime);
  f.MonteCarloCoordinates = !MCCoordinatesFrame->isHidden();
  f.HeightLabel = S(lblHt->text());
  f.RiseLabel = S(lblXf->text());
  f.WindLabel = S(lblU->text());
  return f;
}

void DataForm::ShowForm(const g::GaussianForm& f) {
  auto set = [](QLineEdit* box, const std::string& t) {
    if (box->text() != Q(t)) box->setText(Q(t));
  };
  setWindowTitle(Q(f.WindowCaption));
  mainPanel->setTitle(Q(f.ChemicalCaption));
  set(Emission_TextBox[0], f.Emission);
  emissionOptionPanel->setText(Q(f.EmissionSourceCaption));
  File_Name->setText(Q(f.EmissionFileLabel));
  for (std::size_t i = 0; i < 3; ++i) {
    set(Wind_TextBox[i], f.Wind[i]);
    set(Xcoor[i], f.X[i]);
    set(Ycoor[i], f.Y[i]);
    set(Zcoor[i], f.Z[i]);
    set(TimeBox[i], f.Time[i]);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    set(Stack_TextBox[i], f.Stack[i]);
    set(Line_TextBox[i], f.Line[i]);
    set(Text1[i], f.Text1[i]);
  }
  for (std::size_t i = 0; i < 5; ++i) set(Air_TextBox[i], f.AirBox[i]);
  set(txtAvgTime, f.AveragingTime);
  lblHt->setText(Q(f.HeightLabel));
  lblXf->setText(Q(f.RiseLabel));
  lblU->setText(Q(f.WindLabel));
  for (std::size_t i = 0; i < 4; ++i) SourceOpt[i]->setEnabled(true);
  if (f.Source >= 0 && f.Source <= 3) SetOption(SourceOpt[static_cast<std::size_t>(f.Source)], true);
  if (f.Location >= 0 && f.Location <= 1) SetOption(Loc_Opt[static_cast<std::size_t>(f.Location)], true);
  if (f.Insolation >= 0 && f.Insolation <= 3) SetOption(Day_Opt[static_cast<std::size_t>(f.Insolation)], true);
  if (f.Insolation >= 4 && f.Insolation <= 5) SetOption(Night_Opt[static_cast<std::size_t>(f.Insolation - 4)], true);
  if (f.Turbulence >= 0 && f.Turbulence <= 1) SetOption(Turb_Opt[static_cast<std::size_t>(f.Turbulence)], true);
  ArrangeSourceTypePanels();
  const int turbulence = Selected(Turb_Opt);
  if (turbulence >= 0) {
    DayInsol_Frame->setVisible(turbulence == 1);
    Location_Frame->setVisible(turbulence == 1);
    WindPanel[1]->setVisible(turbulence == 0);
    WindPanel[2]->setVisible(turbulence == 0);
    ApplyNightRule();
  }
  const bool puff = Selected(SourceOpt) == g::kPuffSource;
  CoordinatesFrame->setVisible(!f.MonteCarloCoordinates);
  MCCoordinatesFrame->setVisible(f.MonteCarloCoordinates);
  Time_Frame->setVisible(puff);
  Text1Panel[3]->setVisible(puff);
  Highlight(SourceOpt);
  Highlight(Turb_Opt);
  Highlight(Loc_Opt);
  Highlight(Day_Opt);
  Highlight(Night_Opt);
}

int DataForm::CurrentChemical() const { return GetCurrentChemicalNumber(frame::Trim(S(mainPanel->title())), platform::ShowMessage).value_or(0); }

void DataForm::DisplayGaussianRecord(int n) {
  g::GaussianForm f = ReadForm();
  g::DisplayGaussianRecord(n, f);
  ShowForm(f);
}

void DataForm::StoreGaussianRecord(int n) { g::StoreGaussianRecord(n, ReadForm()); }

void DataForm::DisplayCoordinates() {
  const int n = CurrentChemical();
  g::GaussianForm f = ReadForm();
  frame::GuardedStep(frame::SilentResume::Leave, [&] { g::DisplayCoordinates(n, f); });
  ShowForm(f);
}

bool DataForm::GaussianInputsUseMonteCarlo() const { return g::GaussianInputsUseMonteCarlo(ReadForm()); }

// ---- window state

void DataForm::SetSaveEnabled(bool enabled) { SetItemsEnabled({mnuFile(20), mnuFile(30)}, enabled); }

void DataForm::MarkGaussianInputsChanged() { MarkChanged(); }

// An edit leaves the chemical shown without results until it is calculated again.
void DataForm::InputsChanged() {
  const int n = CurrentChemical();
  if (n < 1) return;
  g::ClearGaussianResults(n);
  for (QLabel* label : {lblHt, lblXf, lblU}) label->setText(QStringLiteral("Not calculated"));
}

void DataForm::ArrangeSourceTypePanels() {
  const int source = Selected(SourceOpt);
  Turb_Opt[0]->setEnabled(true);
  if (source < 0) return;
  const g::SourceLayout l = g::LayoutFor(source);
  Stack_Frame->setVisible(l.StackFrame);
  LinePropsFrame->setVisible(l.LineFrame);
  for (std::size_t k = 0; k < 4; ++k) LinePanel[k]->setVisible(l.LinePanels[k]);
  for (std::size_t k = 0; k < 5; ++k) AirPanel[k]->setVisible(l.AirPanels[k]);
  Air_Frame->setTitle(Q(l.AirFrameCaption));
  EmissionPanel[0]->setTitle(Q(l.EmissionCaption));
  EmissionPanelLabel[0]->setText(Q(l.EmissionUnits));
  if (l.ForceEstimated) {
    SetOption(Turb_Opt[1], true);
    Turb_Opt[0]->setEnabled(false);
    DayInsol_Frame->show();
    Location_Frame->show();
    WindPanel[1]->hide();
    WindPanel[2]->hide();
    ApplyNightRule();
  }
}

void DataForm::ApplyNightRule() {
  if (!Turb_Opt[1]->isChecked()) return;
  const bool calm = frame::Val(S(Wind_TextBox[0]->text())) <= 2;
  for (QRadioButton* o : Night_Opt) {
    if (calm) SetOption(o, false);
    o->setEnabled(!calm);
  }
}

void DataForm::RefreshMonteCarloMode() {
  const AirProgramState& s = Air();
  MonteCarloElastic->setText(GaussianInputsUseMonteCarlo() ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  bool selectable = true;
  if (s.ChemicalKind == 2 && Emission_TextBox[0]->text().contains(QStringLiteral("Monte"))) {
    const auto& records = g::Gaussian().GaussianRecords;
    selectable = records.size() > 1 && records[1].Source.UseEmissionModel != 0 &&
                 frame::Contains(records[1].Source.EmissionText, "Monte");
  }
  menuSelect(10)->setEnabled(selectable);
  menuSpecial(10)->setEnabled(s.ChemicalCount > 1);
}

// ---- events

bool DataForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !Running()) {
    frame::GuardedStep(frame::SilentResume::Leave, [&] {
      g::StoreChemicalNames();
      const int n = CurrentChemical();
      if (n >= 1) DisplayGaussianRecord(n);
    });
    RefreshMonteCarloMode();
    frame::SetMousePointer(frame::MousePointer::Default);
  } else if (e->type() == QEvent::WindowDeactivate && !Running()) {
    const int n = CurrentChemical();
    if (n >= 1) frame::GuardedStep(frame::SilentResume::Report, [&] { StoreGaussianRecord(n); });
  }
  return AirModelWindow::event(e);
}

int DataForm::OptionGroupIndex(QObject* option) const {
  for (QRadioButton* o : SourceOpt)
    if (o == option) return 0;
  for (QRadioButton* o : Turb_Opt)
    if (o == option) return 1;
  for (QRadioButton* o : Loc_Opt)
    if (o == option) return 2;
  for (QRadioButton* o : Day_Opt)
    if (o == option) return 3;
  for (QRadioButton* o : Night_Opt)
    if (o == option) return 3;
  return -1;
}

void DataForm::ShowReadOnly(Family family) {
  const std::string box = family == Family::Emission ? "emission input box" : "input box";
  frame::ShowReadOnlyInBox(box);
}

bool DataForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == MonteCarloElastic) {
    if (e->type() == QEvent::Enter && !Running())
      HelpPanel->setText(MonteCarloElastic->text() == QStringLiteral("Monte Carlo")
                             ? QStringLiteral("At least one of the variables is using values from the Monte Carlo simulation.")
                             : QStringLiteral("No variables is using values from the Monte Carlo simulation. Click "
                                              "\"Regular\" to run Monte Carlo simulation."));
    return AirModelWindow::eventFilter(watched, e);
  }
  if (const int group = OptionGroupIndex(watched); group >= 0) {
    auto selectedOf = [this](int g) {
      switch (g) {
        case 0: return Selected(SourceOpt);
        case 1: return Selected(Turb_Opt);
        case 2: return Selected(Loc_Opt);
        default: {
          const int day = Selected(Day_Opt), night = Selected(Night_Opt);
          return day >= 0 ? day : night >= 0 ? 4 + night : -1;
        }
      }
    };
    if (e->type() == QEvent::FocusIn && !groupIndexAtFocus_.count(group)) groupIndexAtFocus_[group] = selectedOf(group);
    if (e->type() == QEvent::FocusOut) {
      QTimer::singleShot(0, this, [this, group, selectedOf] {
        if (OptionGroupIndex(QApplication::focusWidget()) == group || !groupIndexAtFocus_.count(group)) return;
        const int before = groupIndexAtFocus_[group];
        groupIndexAtFocus_.erase(group);
        const int now = selectedOf(group);
        if (now >= 0 && now != before) SetModelChanged(Air().CurrentConcentrationModel, true);
      });
    }
    if (e->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(e);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
      }
    }
    return AirModelWindow::eventFilter(watched, e);
  }
  return AirModelWindow::eventFilter(watched, e);
}

// ---- option groups

void DataForm::SourceOptClick(int) {
  ArrangeSourceTypePanels();
  Highlight(SourceOpt);
  DisplayCoordinates();
  MarkGaussianInputsChanged();
}

void DataForm::TurbOptClick(int index) {
  Highlight(Turb_Opt);
  DayInsol_Frame->setVisible(index == 1);
  Location_Frame->setVisible(index == 1);
  WindPanel[1]->setVisible(index == 0);
  WindPanel[2]->setVisible(index == 0);
  ApplyNightRule();
  MarkGaussianInputsChanged();
}

void DataForm::DayOptClick(int) {
  for (QRadioButton* o : Night_Opt) SetOption(o, false);
  Highlight(Day_Opt);
  Highlight(Night_Opt);
  MarkGaussianInputsChanged();
}

void DataForm::NightOptClick(int) {
  for (QRadioButton* o : Day_Opt) SetOption(o, false);
  Highlight(Day_Opt);
  Highlight(Night_Opt);
  MarkGaussianInputsChanged();
}

void DataForm::LocOptClick(int) {
  Highlight(Loc_Opt);
  MarkGaussianInputsChanged();
}

// ---- MonteCarloAirWindow

namespace {
template <std::size_t N>
QGroupBox* PanelAt(const std::array<QGroupBox*, N>& panels, int k) {
  return k >= 0 && k < static_cast<int>(N) ? panels[static_cast<std::size_t>(k)] : nullptr;
}
template <std::size_t N>
QLineEdit* BoxAt(const std::array<QLineEdit*, N>& boxes, int k) {
  return k >= 0 && k < static_cast<int>(N) ? boxes[static_cast<std::size_t>(k)] : nullptr;
}
}  // namespace

std::string DataForm::PanelCaption(const std::string& group, int k) const {
  QGroupBox* panel = nullptr;
  if (group == "EmissionPanel") panel = PanelAt(EmissionPanel, k);
  if (group == "WindPanel") panel = PanelAt(WindPanel, k);
  if (group == "StackPanel") panel = PanelAt(StackPanel, k);
  if (group == "AirPanel") panel = PanelAt(AirPanel, k);
  if (group == "LinePanel") panel = PanelAt(LinePanel, k);
  if (group == "Text1Panel") panel = PanelAt(Text1Panel, k);
  return panel ? S(panel->title()) : std::string();
}

void DataForm::SetBoxText(const std::string& group, int k, const std::string& text) {
  QLineEdit* box = nullptr;
  if (group == "EmissionPanel") box = BoxAt(Emission_TextBox, k);
  if (group == "WindPanel") box = BoxAt(Wind_TextBox, k);
  if (group == "StackPanel") box = BoxAt(Stack_TextBox, k);
  if (group == "AirPanel") box = BoxAt(Air_TextBox, k);
  if (group == "LinePanel") box = BoxAt(Line_TextBox, k);
  if (group == "Text1Panel") box = BoxAt(Text1, k);
  if (box) box->setText(Q(text));
}

bool DataForm::UseSameModelParameters() const { return menuSpecial(10)->isChecked(); }

}  // namespace air::ui
