// The indoor window's controls, layout, source modes, status line, record transfer and grids.
#include "frame/modelwindow/fit.h"
#include "air/ui/indoor/IndoorModelForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "air/core/helpers.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/formbuilder.h"
#include "platform/msgbox.h"

namespace air::ui {

namespace {

using platform::FormField;
using indoor::HoldsMarker;

const char* const kCubed = "\u00b3";
const char* const kSquared = "\u00b2";
const char* const kDegree = "\u00b0";

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

FormField Field(int index, int page, const char* caption, const char* units, const char* frame) {
  return FormField{"txtParams", index, page, caption, units, "", frame, platform::FieldKind::TextBox};
}

platform::GridColumn Column(const std::string& caption, int width, bool locked = false,
                            const std::vector<std::string>& values = {}) {
  platform::GridColumn column;
  column.caption = caption;
  column.width = width;
  column.locked = locked;
  column.valueList = values;
  return column;
}

const std::vector<FormField> kFields = {
    Field(0, 0, " Initial Soil Concentration (Cr):", "g/g", "SourcePropertyFrame"),
    Field(1, 0, " System Tempreture (Ts):", "oK", "SourcePropertyFrame"),
    Field(22, 0, " Volume of Contaminated Soil:", "cm3", "NAPLSourcePropertyFrame"),
    Field(23, 0, " System Tempreture (Ts):", "oK", "NAPLSourcePropertyFrame"),
    Field(19, 0, " Exposure Interval (tao):", "s", "FiniteSourceFrame"),
    Field(20, 0, " Initial Thickness of Contamination:", "cm", "FiniteSourceFrame"),
    Field(21, 0, " Source-Building Separation at time = 0:", "cm", "FiniteSourceFrame"),
    Field(2, 1, " Number of Distinct Soil Layers from Top to Bottom:", "", "Soil_Frame"),
    Field(3, 1, " Pressure Differential between Soil Surface and Enclosed Space:", "g/cm-s3", "ElasticOneForCrack"),
    Field(4, 1, " Viscosity of Air (Mu)", "g/cm-s", "ElasticOneForCrack"),
    Field(5, 1, " Volumetric Flow Rate of Soil Gas Into Building (Qs):", "cm3/s", "Soil_Frame"),
    Field(6, 1, " Height of Capillary Zone: ", "cm", "CapillaryZoneFrame"),
    Field(7, 1, " Soil Total Porosity in Capillary Zone:", "cm3/cm3", "CapillaryZoneFrame"),
    Field(9, 2, " Number of Distinct Wall Layers:", "", "WallFrame"),
    Field(10, 2, " Effective Vapor-Pressure Diffusion Coefficient through Crack (Dc):", "cm2/s", "CrackerFrame"),
    Field(11, 2, " Area of Cracks/Openings through Which Vapors Enter Building (Ac):", "cm2", "CrackerFrame"),
    Field(12, 2, " Thickness of Foundation in Building (Lc):", "cm", "CrackerFrame"),
    Field(13, 2, " Floor-Wall Seam Perimeter (Xcrack):", "cm", "CrackerFrame"),
    Field(14, 2, " Crack Depth below Grade (Zcrack):", "cm", "CrackerFrame"),
    Field(15, 2, " Length of the Buidling (Lb):", "cm", "BuildingFrame"),
    Field(16, 2, " Width of the Building (Wb):", "cm", "BuildingFrame"),
    Field(17, 2, " Height of the Building (Hb):", "cm", "BuildingFrame"),
    Field(18, 2, " Air Exchange Rate (ER):", "1/h", "BuildingFrame"),
};

const std::vector<std::string> kTextures = {"Clay",       "Clay Loam",  "Loam",       "Loamy Sand",
                                            "Silt",       "Silty Loam", "Silty Clay", "Silty Clay Loam",
                                            "Sand",       "Sandy Clay", "Sandy Clay Loam", "Sandy Loam"};

const std::map<int, const char*> kInputStatus = {
    {1, " Status: ready to change system temperature"},
    {2, " Status: ready to change number of distinct soil layers"},
    {3, " Status: ready to change pressure differential between soil surface and enclosed space"},
    {4, " Status: ready to change visocity of air"},
    {5, " Status: ready to change volumetric flow rate of soil gas into building"},
    {6, " Status: ready to change height of capillary zone"},
    {7, " Status: ready to change soil total porosity in capillary zone"},
    {9, " Status: ready to change number of distinct wall layers"},
    {10, " Status: ready to change effective vapor-pressure diffusion coefficient through crack "},
    {11, " Status: ready to change area of cracks/opening through which vapor enter building"},
    {12, " Status: ready to change thickness of foundation in building"},
    {13, " Status: ready to change floor-wall seam perimeter"},
    {14, " Status: ready to change crack depth below grad"},
    {15, " Status: ready to change length of the building"},
    {16, " Status: ready to change width of the building"},
    {17, " Status: ready to change height of the building"},
    {18, " Status: ready to change air change rate"},
    {19, " Status: ready to change exposure interval"},
    {20, " Status: ready to change initial thickness of contamination"},
    {21, " Status: ready to change source-building separation at time = 0"},
    {22, " Status: ready to change volume of contaminated soi"},
    {23, " Status: ready to change system temperature"},
};

int RoundedCount(const std::string& text) { return static_cast<int>(frame::RoundHalfEven(frame::Val(text))); }

indoor::IndoorRecord& RecordAt(int chemical) {
  auto& records = indoor::IndoorRecords();
  if (chemical < 0) chemical = 0;
  if (static_cast<size_t>(chemical) >= records.size()) records.resize(static_cast<size_t>(chemical) + 1);
  return records[static_cast<size_t>(chemical)];
}

std::string SelectedName(int n) {
  const auto& chemicals = Air().SelectedChemicals;
  return n >= 1 && n <= static_cast<int>(chemicals.size()) ? chemicals[static_cast<size_t>(n - 1)].ChemicalName
                                                           : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

IndoorModelForm::IndoorModelForm(QWidget* parent)
    : AirModelWindow(QStringLiteral(" You can change chemical from menu Select."), 2900, parent),
      form_(std::make_unique<platform::Form>()) {
  setObjectName("IndoorModelForm");
  setWindowTitle("Indoor Air Model");
  BuildWindow();
  Load();
}

IndoorModelForm::~IndoorModelForm() {
  rows_.reset();
  indoor::Indoor().Progress = nullptr;
  grdSoilLayers_->SetArray(nullptr);
  grdWallLayers_->SetArray(nullptr);
  grdChemicals_->SetArray(nullptr);
}

void IndoorModelForm::BuildWindow() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 0, 4, 2);
  BuildMenus();

  mainPanel_ = new QGroupBox("Chemical Name", this);
  mainPanel_->setObjectName("mainPanel");
  mainPanel_->installEventFilter(this);
  auto* mainLayout = new QVBoxLayout(mainPanel_);
  indoorTab_ = form_->AddTabSet("IndoorTab", {"Contaminant &Source", "S&oil", "Foundation and &Building", "Results"},
                                kFields, mainPanel_);
  indoorTab_->setObjectName("IndoorTab");
  // The pages scroll where the screen is smaller than they are; the result and the status line stay below.
  mainLayout->addWidget(frame::ScrollingArea(mainPanel_, indoorTab_), 1);
  for (int p = 0; p < 4; ++p) {
    QWidget* page = form_->Page("IndoorTab", p);
    page->setObjectName(Q("ElasticOneParams" + std::to_string(p)));
    page->installEventFilter(this);
  }
  for (const char* name : {"SourcePropertyFrame", "NAPLSourcePropertyFrame", "FiniteSourceFrame", "Soil_Frame",
                           "ElasticOneForCrack", "CapillaryZoneFrame", "WallFrame", "CrackerFrame", "BuildingFrame"})
    frames_[name] = form_->Frame(name);
  frames_["SourcePropertyFrame"]->setTitle("Source Properties");
  frames_["NAPLSourcePropertyFrame"]->setTitle("Source Properties");
  frames_["FiniteSourceFrame"]->setTitle("Finite Source Conditions");
  frames_["Soil_Frame"]->setTitle("Properties of Unsaturated Zone");
  frames_["CapillaryZoneFrame"]->setTitle("Properties of Capillary Zone");
  frames_["WallFrame"]->setTitle("Foundation Wall Properties");
  frames_["CrackerFrame"]->setTitle("Crack Properties");
  frames_["BuildingFrame"]->setTitle("Building Properties");
  frames_["ElasticOneForCrack"]->setFlat(true);
  BuildSourcePage();
  BuildSoilPage();
  BuildFoundationPage();
  BuildResultsPage();

  // Result frame, Stop and Monte Carlo buttons under the tabs.
  auto* bottom = new QHBoxLayout;
  resultFrame_ = new QGroupBox("Result", mainPanel_);
  resultFrame_->setObjectName("ResultFrame");
  auto* resultLayout = new QHBoxLayout(resultFrame_);
  panelResult_ = new QGroupBox(" Contaminant Vapor Concentration in the Building:", resultFrame_);
  panelResult_->setObjectName("panelResult");
  auto* panelLayout = new QHBoxLayout(panelResult_);
  lblResult_ = new QLabel(panelResult_);
  lblResult_->setObjectName("lblResult");
  lblResult_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblResult_->setMinimumWidth(160);
  lblResultUnit_ = new QLabel("g/cm3", panelResult_);
  lblResultUnit_->setObjectName("lblResultUnit");
  panelLayout->addWidget(lblResult_, 1);
  panelLayout->addWidget(lblResultUnit_);
  resultLayout->addWidget(panelResult_);
  bottom->addWidget(resultFrame_, 1);
  bottom->addStretch();
  // The skeleton's Stop (an icon here) and mode buttons stand beside the result.
  stopCB->setObjectName("StopCB");
  stopCB->setText(QString());
  stopCB->setStyleSheet(QString());
  stopCB->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  stopCB->setToolTip("Stop");
  stopCB->setFixedSize(50, 46);
  bottom->addWidget(stopCB);
  MonteCarloElastic->setText("Monte Carlo");
  MonteCarloElastic->setMinimumSize(84, 46);
  MonteCarloElastic->installEventFilter(this);
  bottom->addWidget(MonteCarloElastic);
  mainLayout->addLayout(bottom);
  outer->addWidget(mainPanel_, 1);

  auto* status = new QWidget(this);
  pictureDest->setFixedSize(240, 18);
  StatusLineParts parts;  // Stop and the mode button stand beside the result
  parts.mode = StatusLineParts::Mode::Elsewhere;
  parts.stop = false;
  QHBoxLayout* statusLayout = StatusLine(parts);
  statusLayout->setContentsMargins(0, 0, 0, 0);
  status->setLayout(statusLayout);
  outer->addWidget(status);

  WireBoxes();
  WireGrids();
  SetSaveItems({mnuFile(20), mnuFile(30)});
  std::vector<QAction*> menus;
  for (int i : {0, 1, 5, 7, 10, 30}) menus.push_back(mnuMain(i));
  LockDuringRun({}, menus);
}

void IndoorModelForm::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* file = AddBarMenu(bar, "&File", Menu(kBar), 0);
  AddMenuItems(file, Menu(kFile),
               {{0, "&Open...", QKeySequence("Ctrl+O")},
                {20, "&Save", QKeySequence("Ctrl+S")},
                {30, "Save &As..."},
                {40, "-"},
                {50, "P&rinter Setup"},
                {60, "&Print", QKeySequence("Ctrl+P")},
                {70, "-"},
                {80, "E&xit", QKeySequence("Ctrl+X")}},
               [this](int i) { MenuFileClick(i); });

  Menu(kBar)[1] = AddBarCommand(bar, "&Calculate!", [this] { CalculateClick(); });

  QMenu* results = AddBarMenu(bar, "&Results", Menu(kBar), 5);
  AddMenuItems(results, Menu(kResults), {{10, "&Graph"}, {15, "-"}, {20, "&View"}}, [this](int i) { MenuResultsClick(i); });

  QMenu* monte = AddBarMenu(bar, "&Monte Carlo", Menu(kBar), 7);
  AddMenuItems(monte, Menu(kMonte), {{10, "&Generate...", QKeySequence(Qt::Key_F2)}}, [this](int i) { MenuMonteClick(i); });

  selectMenu_ = AddBarMenu(bar, "Se&lect", Menu(kBar), 10);
  AddMenuItems(selectMenu_, Menu(kSelect), {{10, "Chemical..."}}, [this](int) { MenuSelectClick(); });

  specialMenu_ = AddBarMenu(bar, "&Special", Menu(kBar), 30);
  AddMenuItems(specialMenu_, Menu(kSpecial), {{10, "&Use Same Model Parameters"}}, [this](int i) { MenuSpecialClick(i); });
  Menu(kSpecial)[10]->setCheckable(true);

  menuHelp_ = AddBarCommand(bar, "&Help", [this] { HelpClick(); });
}

QWidget* IndoorModelForm::BuildSourcePage() {
  QWidget* page = form_->Page("IndoorTab", 0);
  auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());
  auto frame = [&](const char* name, const char* title) {
    auto* box = new QGroupBox(title, page);
    box->setObjectName(name);
    box->installEventFilter(this);
    frames_[name] = box;
    return box;
  };
  QGroupBox* type = frame("SourceTypeFrame", "Source Types");
  auto* typeLayout = new QVBoxLayout(type);
  const char* captions[4] = {"Soil Contamintion without a Residual Phase", "Groundwater Contamination",
                             "Soil Contamintion with a Residual Phase", "Soil Gas Contamination"};
  for (int i = 0; i < 4; ++i) {
    optContamination_[static_cast<size_t>(i)] = new QRadioButton(captions[i], type);
    optContamination_[static_cast<size_t>(i)]->setObjectName(Q("OptContamination" + std::to_string(i)));
    connect(optContamination_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { ContaminationClick(i); });
  }
  // On screen: 0, 2, 3, 1 and the check box under the groundwater option.
  for (int i : {0, 2, 3, 1}) typeLayout->addWidget(optContamination_[static_cast<size_t>(i)]);
  chkCapillaryZone_ = new QCheckBox("Capillary Zone Exists", type);
  chkCapillaryZone_->setObjectName("ChkCapillaryZone");
  typeLayout->addWidget(chkCapillaryZone_, 0, Qt::AlignRight);
  // The capillary zone is an input of the groundwater runs: a click is an edit.
  connect(chkCapillaryZone_, &QCheckBox::clicked, this, [this] {
    CapillaryClick();
    MarkIndoorModelChanged();
  });

  QGroupBox* intrusion = frame("SourceIntrusionFrame", "Vapor Intrusion Type");
  auto* intrusionLayout = new QVBoxLayout(intrusion);
  const char* intrusions[2] = {"Foundation Cracks and Opening", "Permeable Foundation Walls"};
  for (int i = 0; i < 2; ++i) {
    optIntrusion_[static_cast<size_t>(i)] = new QRadioButton(intrusions[i], intrusion);
    optIntrusion_[static_cast<size_t>(i)]->setObjectName(Q("OptIntrusion" + std::to_string(i)));
    optIntrusion_[static_cast<size_t>(i)]->installEventFilter(this);
    intrusionLayout->addWidget(optIntrusion_[static_cast<size_t>(i)]);
    connect(optIntrusion_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { IntrusionClick(i); });
  }
  QGroupBox* solution = frame("SourceSolutionFrame", "Source Solutions");
  auto* solutionLayout = new QVBoxLayout(solution);
  const char* solutions[2] = {"Infinite Source Solutions", "Finite Source Solutions in Time-Average"};
  for (int i = 0; i < 2; ++i) {
    optSourceSolution_[static_cast<size_t>(i)] = new QRadioButton(solutions[i], solution);
    optSourceSolution_[static_cast<size_t>(i)]->setObjectName(Q("OptSourceSolution" + std::to_string(i)));
    solutionLayout->addWidget(optSourceSolution_[static_cast<size_t>(i)]);
    connect(optSourceSolution_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { SolutionClick(i); });
  }
  auto* top = new QWidget(page);
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(type, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(intrusion);
  right->addWidget(solution);
  topLayout->addLayout(right, 1);
  // The source frames stand 720 twips lower when the finite frame is absent.
  sourceSpacer_ = new QWidget(page);
  sourceSpacer_->setFixedHeight(48);
  pageLayout->insertWidget(0, sourceSpacer_);
  pageLayout->insertWidget(1, top);

  // Chemicals grid at the top of the mixture's source frame.
  grdChemicals_ = new platform::DataGrid(frames_["NAPLSourcePropertyFrame"]);
  grdChemicals_->setObjectName("grdChemicals");
  grdChemicals_->SetColumnCount(3);
  grdChemicals_->SetColumn(0, Column("No.", 500, true));
  grdChemicals_->SetColumn(1, Column("Chemical Name", 3600, true));
  grdChemicals_->SetColumn(2, Column("Initial Concentration (mg/kg)", 2800));
  grdChemicals_->setMinimumHeight(110);
  grdChemicals_->installEventFilter(this);
  static_cast<QVBoxLayout*>(frames_["NAPLSourcePropertyFrame"]->layout())->insertWidget(0, grdChemicals_);
  return page;
}

void IndoorModelForm::BuildSoilPage() {
  QWidget* page = form_->Page("IndoorTab", 1);
  auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());
  soilSpacer_ = new QWidget(page);
  soilSpacer_->setFixedHeight(56);
  pageLayout->insertWidget(0, soilSpacer_);
  QGroupBox* soil = frames_["Soil_Frame"];
  soil->installEventFilter(this);
  auto* soilLayout = static_cast<QVBoxLayout*>(soil->layout());
  grdSoilLayers_ = new platform::DataGrid(soil);
  grdSoilLayers_->setObjectName("grdSoilLayers");
  grdSoilLayers_->SetColumnCount(8);
  grdSoilLayers_->SetColumn(0, Column("Layer No.", 700, true));
  grdSoilLayers_->SetColumn(1, Column("Soil Texture", 1300, false, kTextures));
  const char* captions[6] = {"Soil Property", "Water-Filled Porosity", "Dry Bulk Density (g/cm3)",
                             "Vapor Permeability (cm2)", "Organic Carbon Fraction", "Layer Thickness (cm)"};
  for (int c = 2; c <= 7; ++c) grdSoilLayers_->SetColumn(c, Column(captions[c - 2], 1150));
  grdSoilLayers_->SetHeadLines(3);
  grdSoilLayers_->setMinimumHeight(97);
  grdSoilLayers_->installEventFilter(this);
  soilLayout->insertWidget(1, grdSoilLayers_);
  QGroupBox* crack = frames_["ElasticOneForCrack"];
  pageLayout->removeWidget(crack);
  crack->setParent(soil);
  crack->setTitle("");
  soilLayout->insertWidget(2, crack);

  QGroupBox* capillary = frames_["CapillaryZoneFrame"];
  auto* row = new QHBoxLayout;
  auto* textureLabel = new QLabel(" Soil Texture in Capillary Zone:", capillary);
  cmbSoilTexture_ = new QComboBox(capillary);
  cmbSoilTexture_->setObjectName("cmbSoilTexture");
  for (const std::string& t : kTextures) cmbSoilTexture_->addItem(Q(t));
  cmbSoilTexture_->setCurrentIndex(-1);
  cmbSoilTexture_->installEventFilter(this);
  connect(cmbSoilTexture_, &QComboBox::activated, this, [this](int) { TextureChosen(); });
  viewProperties_ = new QPushButton("View Properties", capillary);
  viewProperties_->setObjectName("ViewProperties");
  connect(viewProperties_, &QPushButton::clicked, this, [this] { ViewPropertiesClick(); });
  row->addWidget(textureLabel);
  row->addWidget(cmbSoilTexture_, 1);
  row->addWidget(viewProperties_);
  static_cast<QVBoxLayout*>(capillary->layout())->insertLayout(0, row);
}

void IndoorModelForm::BuildFoundationPage() {
  QGroupBox* wall = frames_["WallFrame"];
  grdWallLayers_ = new platform::DataGrid(wall);
  grdWallLayers_->setObjectName("grdWallLayers");
  grdWallLayers_->SetColumnCount(5);
  grdWallLayers_->SetColumn(0, Column("No.", 500, true));
  const char* captions[4] = {"Wall Property", "Moisture Content (cm3 Water/g of Soil)", "Bulk Soil Density (g/cm3)",
                             "Layer Thickness (cm)"};
  for (int c = 1; c <= 4; ++c) grdWallLayers_->SetColumn(c, Column(captions[c - 1], 1700));
  grdWallLayers_->SetHeadLines(3);
  grdWallLayers_->setMinimumHeight(100);
  grdWallLayers_->installEventFilter(this);
  static_cast<QVBoxLayout*>(wall->layout())->addWidget(grdWallLayers_);
}

void IndoorModelForm::BuildResultsPage() {
  QWidget* page = form_->Page("IndoorTab", 3);
  auto* results = new QGroupBox("Contamiant Vapor Concentrations in Building", page);
  results->setObjectName("ResultsFrame");
  frames_["ResultsFrame"] = results;
  auto* layout = new QVBoxLayout(results);
  grdResults_ = new platform::FlexGrid(results);
  grdResults_->setObjectName("grdResults");
  grdResults_->SetCols(3);
  grdResults_->SetRows(14);
  grdResults_->SetFixedCols(0);
  grdResults_->setMinimumHeight(250);
  grdResults_->installEventFilter(this);
  grdResults_->viewport()->installEventFilter(this);
  connect(grdResults_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ResultDoubleClick(row); });
  layout->addWidget(grdResults_);
  static_cast<QVBoxLayout*>(page->layout())->addWidget(results);
}

void IndoorModelForm::WireBoxes() {
  std::vector<InputRow> rows;
  for (int i : form_->Indexes("txtParams")) {
    rows.push_back({panelParams(i), txtParams(i), lblParamUnit(i)});
    rowIndex_.push_back(i);
  }
  auto index = [this](int k) { return rowIndex_[static_cast<size_t>(k)]; };
  InputRows::Hooks hooks;
  hooks.readOnly = [this](int, bool) { ReadOnlyMessage(); };
  hooks.keyTyped = [this](int) { MarkIndoorModelChanged(); };
  hooks.entered = [this, index](int k) {
    if (index(k) == 2) savedSoilLayerCount_ = S(txtParams(2)->text());
    if (index(k) == 9) savedWallLayerCount_ = S(txtParams(9)->text());
  };
  hooks.afterLeave = [this, index](int k) { BoxLostFocus(index(k)); };
  hooks.hovered = [this, index](int k) { ShowInputStatus(index(k)); };
  rows_ = std::make_unique<InputRows>(std::move(rows), hooks);
  // Delete, Backspace, cut and paste are edits as typing is.
  for (int i : rowIndex_) TrackEdits(txtParams(i));
  txtParams(7)->setToolTip("Its range: 0.34 - 0.53");
  txtParams(17)->setToolTip("its range: 244 - 488");
  txtParams(18)->setToolTip("Its range: 0.18 - 1.26");
}

void IndoorModelForm::WireGrids() {
  grdSoilLayers_->SetArray(&SoilLayerData);
  grdWallLayers_->SetArray(&WallLayerData);
  grdChemicals_->SetArray(&ChemicalData);
  connect(grdSoilLayers_, &platform::DataGrid::BeforeColEdit, this,
          [this](int col, bool* cancel) { SoilBeforeEdit(col, cancel); });
  // A cell edit in any of the grids is an edit of the model.
  connect(grdSoilLayers_, &platform::DataGrid::AfterColUpdate, this, [this](int col) {
    SoilAfterEdit(col);
    MarkIndoorModelChanged();
  });
  for (platform::DataGrid* grid : {grdWallLayers_, grdChemicals_})
    connect(grid, &platform::DataGrid::AfterColUpdate, this, [this](int) { MarkIndoorModelChanged(); });
  connect(grdWallLayers_, &platform::DataGrid::BeforeColEdit, this, [this](int col, bool* cancel) {
    static const char* phrases[5] = {"", "Wall Porosity is read only.", "Moisture Content is read only.",
                                     "Bulk Soil Density is read only.", "Layer Thickness is read only."};
    const int row = grdWallLayers_->Row();
    if (col < 1 || col > 4 || row < 1 || row > WallLayerData.RowHigh()) return;
    if (HoldsMarker(WallLayerData.Get(row, col + 1))) RefuseEdit(grdWallLayers_, phrases[col], cancel);
  });
  connect(grdChemicals_, &platform::DataGrid::BeforeColEdit, this, [this](int col, bool* cancel) {
    const int row = grdChemicals_->Row();
    if (col != 2 || row < 1 || row > ChemicalData.RowHigh()) return;
    if (HoldsMarker(ChemicalData.Get(row, 3))) RefuseEdit(grdChemicals_, "Initial Conccentration is read only.", cancel);
  });
}

// ---------------------------------------------------------------------------------------------
// Controls

QLineEdit* IndoorModelForm::txtParams(int i) const { return form_->Text("txtParams", i); }
QGroupBox* IndoorModelForm::panelParams(int i) const { return form_->Panel("txtParams", i); }
QLabel* IndoorModelForm::lblParamUnit(int i) const {
  return form_->HasUnits("txtParams", i) ? form_->Units("txtParams", i) : nullptr;
}
QGroupBox* IndoorModelForm::Frame(const std::string& name) const { return frames_.at(name); }
std::string IndoorModelForm::MainCaption() const { return S(mainPanel_->title()); }
void IndoorModelForm::SetMainCaption(const std::string& caption) { mainPanel_->setTitle(Q(caption)); }
void IndoorModelForm::SetStatus(const std::string& text) { HelpPanel->setText(Q(text)); }
void IndoorModelForm::SetBox(int index, const std::string& text) { txtParams(index)->setText(Q(text)); }
std::string IndoorModelForm::Box(int index) const { return frame::Trim(S(txtParams(index)->text())); }
bool IndoorModelForm::MonteCarloMode() const { return MonteCarloElastic->text().contains("Monte"); }

int IndoorModelForm::CurrentChemical() const {
  return GetCurrentChemicalNumber(frame::Trim(MainCaption()), platform::ShowMessage).value_or(0);
}

// An option the program sets lays the window out as a click does, but is no edit.
void IndoorModelForm::SelectOption(QRadioButton* option) {
  const bool was = settingOption_;
  settingOption_ = true;
  option->setChecked(true);
  emit option->clicked(true);
  settingOption_ = was;
}

// ---------------------------------------------------------------------------------------------
// Load and activation

void IndoorModelForm::Load() {
  AirProgramState& s = Air();
  resize(700, 640);
  CenterForm(this);
  indoor::BuildSoilTextureTable();
  SetUnitLabels();
  indoorTab_->setCurrentIndex(0);
  SelectOption(OptContamination(0));
  SelectOption(OptIntrusion(0));
  SelectOption(OptSourceSolution(0));
  SetControlColors(this);
  PrepareSoilLayers();
  if (s.NewModelFlag == 1) {
    s.CurrentModelState = 0;
    mnuFile(20)->setEnabled(false);
    mnuFile(30)->setEnabled(false);
    s.LoadingData = true;
    menuSpecial(10)->setChecked(!menuSpecial(10)->isChecked());
    indoor::Indoor().UseSameModelParameters = menuSpecial(10)->isChecked();
  } else {
    menuSpecial(10)->setChecked(indoor::Indoor().UseSameModelParameters);
  }
  for (auto [grid, name] : {std::pair{grdSoilLayers_, "MonteCarloStyleForSoil"}, {grdWallLayers_, "MonteCarloStyleForWall"},
                            {grdChemicals_, "MonteCarloStyleForChemical"}})
    grid->AddStyle(name).foreColor = QColor(255, 0, 0);
  s.PresetTermCount = -1;
  indoor::Indoor().Progress = [this](int total, int current) { frame::DrawProgress(this, total, current); };
}

void IndoorModelForm::showEvent(QShowEvent* event) {
  AirModelWindow::showEvent(event);
  if (activated_) return;
  activated_ = true;
  frame::GuardedStep(frame::SilentResume::Leave, [this] { Activate(); });
}

void IndoorModelForm::Activate() {
  const int count = Air().ChemicalCount;
  if (static_cast<int>(indoor::IndoorRecords().size()) < count + 1)
    indoor::IndoorRecords().resize(static_cast<size_t>(count) + 1);
  indoor::SizeMixtureArrays(count, RecordAt(1));
  FillMixtureChemicalNames();
  if (frame::Trim(MainCaption()).empty())
    SetMainCaption(OptContamination(2)->isChecked() ? "Chemical Mixture" : SelectedName(1));
  DisplayIndoorData(CurrentChemical());
  UpdateIndoorMode();
  frame::SetMousePointer(frame::MousePointer::Default);
  for (int c = 2; c <= 7; ++c) grdSoilLayers_->AddConditionalStyle(c, "MonteCarloStyleForSoil", "Monte");
  for (int c = 1; c <= 4; ++c) grdWallLayers_->AddConditionalStyle(c, "MonteCarloStyleForWall", "Monte");
  grdChemicals_->AddConditionalStyle(2, "MonteCarloStyleForChemical", "Monte");
  resultRowChosen_ = false;
  menuSelect(10)->setEnabled(count > 1);
  menuSpecial(10)->setEnabled(count > 1);
}

void IndoorModelForm::MarkIndoorModelChanged() {
  if (!settingOption_) MarkChanged();
}

// An edit leaves the chemical shown without results until it is calculated again.
void IndoorModelForm::InputsChanged() {
  menuResults(10)->setEnabled(false);
  const int n = CurrentChemical();
  if (n < 1 || !frame::GuardedStep(frame::SilentResume::Report, [&] { indoor::ClearIndoorResults(n); })) return;
  lblResult_->clear();
}

// ---------------------------------------------------------------------------------------------
// Options and layout

void IndoorModelForm::ContaminationClick(int index) {
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    if (OptContamination(2)->isChecked()) {
      FillChemicalGrid();
      SetGridResults();
    }
    ArrangeSourceLayout();
    ResetMonteCarloInputs();
    MarkIndoorModelChanged();
    UpdateIndoorMode();
    if (index == 0 || index == 1) {
      if (Box(1).empty()) SetBox(1, frame::MonteCarloBaseValue(S(txtParams(23)->text())));
    } else if (index == 2) {
      if (Box(23).empty()) SetBox(23, frame::MonteCarloBaseValue(S(txtParams(1)->text())));
    }
  });
}

void IndoorModelForm::IntrusionClick(int index) {
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    if (index == 1) {
      indoor::IndoorRecord& r = RecordAt(CurrentChemical());
      if (r.WallLayerCount < 1) {
        r.WallLayerCount = 1;
        r.WallLayers.assign(2, indoor::WallLayer{});
      }
      SetBox(9, frame::IntText(r.WallLayerCount));
      FillWallLayerGrid();
    }
    ArrangeSourceLayout();
    MarkIndoorModelChanged();
  });
}

void IndoorModelForm::SolutionClick(int) {
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    ArrangeSourceLayout();
    MarkIndoorModelChanged();
  });
}

void IndoorModelForm::CapillaryClick() {
  const bool visible = OptContamination(1)->isChecked() && chkCapillaryZone_->isChecked();
  frames_["CapillaryZoneFrame"]->setVisible(visible);
  soilSpacer_->setVisible(!visible);
}

void IndoorModelForm::ArrangeSourceLayout() {
  const bool mixture = OptContamination(2)->isChecked();
  const bool cracks = OptIntrusion(0)->isChecked();
  int source = 3;
  for (int i = 0; i < 3; ++i)
    if (OptContamination(i)->isChecked()) source = i;
  if (!mixture) {
    frames_["SourcePropertyFrame"]->setVisible(true);
    frames_["NAPLSourcePropertyFrame"]->setVisible(false);
    OptSourceSolution(1)->setEnabled(true);
    if (source != 0) {
      if (!OptSourceSolution(0)->isChecked()) SelectOption(OptSourceSolution(0));
      OptSourceSolution(1)->setEnabled(false);
    }
    if (source == 0) {
      panelParams(0)->setTitle(" Initial Soil Concentration (Cr):");
      lblParamUnit(0)->setText("g/g");
    } else if (source == 1) {
      panelParams(0)->setTitle(" Groundwater Concentration (Cw):");
      lblParamUnit(0)->setText(Q(std::string("g/cm") + kCubed + "-w"));
    } else {
      panelParams(0)->setTitle(" Initial Soil Gas Concentration (Cg):");
      lblParamUnit(0)->setText(Q(std::string("g/cm") + kCubed + "-v"));
    }
    const bool finite = !OptSourceSolution(0)->isChecked();
    frames_["FiniteSourceFrame"]->setVisible(finite);
    sourceSpacer_->setVisible(!finite);
    mnuMain(10)->setVisible(true);
    mnuMain(30)->setVisible(true);
    int& slot = frame::MonteCarlo().MonteCarloChemicalSlot;
    if (slot < 1) slot = 1;
    SetMainCaption(SelectedName(slot));
  } else {
    frames_["SourcePropertyFrame"]->setVisible(false);
    frames_["FiniteSourceFrame"]->setVisible(false);
    frames_["NAPLSourcePropertyFrame"]->setVisible(true);
    if (!OptSourceSolution(0)->isChecked()) SelectOption(OptSourceSolution(0));
    OptSourceSolution(1)->setEnabled(false);
    sourceSpacer_->setVisible(false);
    mnuMain(10)->setVisible(false);
    mnuMain(30)->setVisible(false);
    SetMainCaption("Chemical Mixture");
  }
  chkCapillaryZone_->setEnabled(source == 1);
  CapillaryClick();
  frames_["WallFrame"]->setVisible(!cracks);
  panelParams(5)->setVisible(!cracks);
  frames_["CrackerFrame"]->setVisible(cracks);
  frames_["ElasticOneForCrack"]->setVisible(cracks);
  grdSoilLayers_->setMinimumHeight(cracks ? 97 : 114);
  indoorTab_->setTabText(1, "Soil");
  indoorTab_->setTabText(2, cracks ? "Crack and &Building" : "Foundation and &Building");
  indoorTab_->setTabVisible(3, mixture);
  resultFrame_->setVisible(!mixture);
}

void IndoorModelForm::SetUnitLabels() {
  panelParams(0)->setTitle(OptContamination(0)->isChecked() ? "Initial Soil Concentration (Cr):"
                                                             : "Groundwater Concentration (Cw):");
  lblParamUnit(0)->setText(Q(std::string("g/cm") + kCubed + "-v"));
  lblParamUnit(1)->setText(Q(std::string(kDegree) + "K"));
  lblParamUnit(23)->setText(Q(std::string(kDegree) + "K"));
  lblParamUnit(3)->setText(Q(std::string("g/cm-s") + kCubed));
  lblParamUnit(4)->setText("g/cm-s");
  lblParamUnit(5)->setText(Q(std::string("cm") + kCubed + "/s"));
  lblParamUnit(7)->setText(Q(std::string("cm") + kCubed + "/cm" + kCubed));
  lblParamUnit(10)->setText(Q(std::string("cm") + kSquared + "/s"));
  lblParamUnit(11)->setText(Q(std::string("cm") + kSquared));
  lblParamUnit(22)->setText(Q(std::string("cm") + kCubed));
  grdSoilLayers_->SetColumnCaption(4, std::string("Dry Bulk Density (g/cm") + kCubed + ")");
  grdSoilLayers_->SetColumnCaption(5, std::string("Vapor Permeability (cm") + kSquared + ")");
  grdWallLayers_->SetColumnCaption(2, std::string("Water Content (cm") + kCubed + " Water/g of Soil)");
  grdWallLayers_->SetColumnCaption(3, std::string("Bulk Soil Density (g/cm") + kCubed + ")");
  lblResultUnit_->setText(Q(std::string("g/cm") + kCubed));
}

void IndoorModelForm::PrepareSoilLayers() {
  SetUnitLabels();
  indoor::IndoorRecord& r = RecordAt(CurrentChemical());
  if (Air().NewModelFlag == 1 || r.SoilLayerCount <= 0) {
    r.SoilLayerCount = 1;
    r.SoilLayers.assign(2, indoor::SoilLayer{});
  }
}

void IndoorModelForm::UpdateIndoorMode() {
  bool monte = false;
  auto boxes = [&](std::initializer_list<int> indexes) {
    for (int i : indexes)
      if (HoldsMarker(S(txtParams(i)->text()))) monte = true;
  };
  auto store = [&](const platform::ArrayStore& data, int rows, int first, int last) {
    for (int r = 1; r <= rows && r <= data.RowHigh(); ++r)
      for (int c = first; c <= last && c <= data.ColHigh(); ++c)
        if (HoldsMarker(data.Get(r, c))) monte = true;
  };
  const bool cracks = OptIntrusion(0)->isChecked();
  if (OptContamination(2)->isChecked()) {
    grdChemicals_->Update();
    store(ChemicalData, Air().ChemicalCount, 3, 3);
    boxes({22, 23});
  } else {
    boxes({0, 1});
  }
  store(SoilLayerData, RoundedCount(S(txtParams(2)->text())), 3, 8);
  if (cracks) boxes({3, 4}); else boxes({5});
  if (OptContamination(1)->isChecked() && chkCapillaryZone_->isChecked()) boxes({6, 7});
  if (cracks) boxes({10, 11, 12, 13, 14}); else store(WallLayerData, RoundedCount(S(txtParams(9)->text())), 2, 5);
  boxes({15, 16, 17, 18});
  if (OptSourceSolution(1)->isChecked()) boxes({19, 20, 21});
  MonteCarloElastic->setText(monte ? "Monte Carlo" : "Regular");
  menuResults(10)->setEnabled(monte);
  menuSelect(10)->setEnabled(Air().ChemicalCount > 1);
  menuSpecial(10)->setEnabled(Air().ChemicalCount > 1);
}

void IndoorModelForm::ResetMonteCarloInputs() {
  auto boxes = [&](std::initializer_list<int> indexes) {
    for (int i : indexes) SetBox(i, frame::MonteCarloBaseValue(S(txtParams(i)->text())));
  };
  auto store = [&](platform::ArrayStore& data, int rows, int first, int last) {
    for (int r = 1; r <= rows && r <= data.RowHigh(); ++r)
      for (int c = first; c <= last && c <= data.ColHigh(); ++c) data.Set(r, c, frame::MonteCarloBaseValue(data.Get(r, c)));
  };
  const bool cracks = OptIntrusion(0)->isChecked();
  if (OptContamination(2)->isChecked()) {
    store(ChemicalData, Air().ChemicalCount, 3, 3);
    grdChemicals_->Update();
    grdChemicals_->Refresh();
    boxes({22, 23});
  } else {
    boxes({0, 1});
  }
  store(SoilLayerData, RoundedCount(S(txtParams(2)->text())), 3, 8);
  grdSoilLayers_->Update();
  grdSoilLayers_->Refresh();
  if (cracks) boxes({3, 4}); else boxes({5});
  if (OptContamination(1)->isChecked() && chkCapillaryZone_->isChecked()) boxes({6, 7});
  if (cracks) {
    boxes({10, 11, 12, 13, 14});
  } else {
    store(WallLayerData, RoundedCount(S(txtParams(9)->text())), 2, 5);
    grdWallLayers_->Update();
    grdWallLayers_->Refresh();
  }
  boxes({15, 16, 17, 18});
  if (OptSourceSolution(1)->isChecked()) boxes({19, 20, 21});
}

void IndoorModelForm::ShowInputStatus(int index) {
  if (index == 0) {
    SetStatus(OptContamination(0)->isChecked() ? " Status: ready to change initial soil concentration"
                                               : " Status: ready to change groundwater concentration");
    return;
  }
  auto it = kInputStatus.find(index);
  if (it != kInputStatus.end()) SetStatus(it->second);
}

// ---------------------------------------------------------------------------------------------
// Record transfer

indoor::IndoorInputValues IndoorModelForm::InputValues() const {
  indoor::IndoorInputValues v;
  v.Contamination = 3;
  for (int i = 2; i >= 0; --i)
    if (OptContamination(i)->isChecked()) v.Contamination = i;
  v.CapillaryZone = chkCapillaryZone_->isChecked();
  v.Intrusion = OptIntrusion(0)->isChecked() ? 0 : 1;
  v.SourceSolution = OptSourceSolution(0)->isChecked() ? 0 : 1;
  v.ChemicalCaption = MainCaption();
  for (int i : form_->Indexes("txtParams")) v.Boxes[static_cast<size_t>(i)] = Box(i);
  v.CapillaryTextureName = S(cmbSoilTexture_->currentText());
  v.SoilLayerRows.resize(static_cast<size_t>(std::max(0, SoilLayerData.RowHigh())) + 1);
  for (int r = 1; r <= SoilLayerData.RowHigh(); ++r)
    for (int c = 1; c <= 8; ++c) v.SoilLayerRows[static_cast<size_t>(r)][static_cast<size_t>(c - 1)] = SoilLayerData.Get(r, c);
  v.WallLayerRows.resize(static_cast<size_t>(std::max(0, WallLayerData.RowHigh())) + 1);
  for (int r = 1; r <= WallLayerData.RowHigh(); ++r)
    for (int c = 1; c <= 5; ++c) v.WallLayerRows[static_cast<size_t>(r)][static_cast<size_t>(c - 1)] = WallLayerData.Get(r, c);
  v.MixtureConcentrations.assign(static_cast<size_t>(std::max(0, ChemicalData.RowHigh())) + 1, std::string());
  for (int r = 1; r <= ChemicalData.RowHigh(); ++r) v.MixtureConcentrations[static_cast<size_t>(r)] = ChemicalData.Get(r, 3);
  return v;
}

void IndoorModelForm::StoreIndoorData(int chemical) {
  indoor::IndoorInputValues v = InputValues();
  const int count = Air().ChemicalCount;
  RecordAt(std::max(chemical, 1));
  // Rows that the grid data lack raise the subscript error, as a short grid data object does.
  const int soil = static_cast<int>(frame::RoundHalfEven(indoor::StrictNumber(v.Boxes[2])));
  if (soil > SoilLayerData.RowHigh()) throw frame::RuntimeError(frame::ErrSubscript);
  if (v.Intrusion != 0) {
    const int walls = static_cast<int>(frame::RoundHalfEven(indoor::StrictNumber(v.Boxes[9])));
    if (walls > WallLayerData.RowHigh()) throw frame::RuntimeError(frame::ErrSubscript);
  }
  if (v.Contamination == 2 && ChemicalData.RowHigh() < count) throw frame::RuntimeError(frame::ErrSubscript);
  indoor::StoreIndoorInputs(v, chemical);
}

void IndoorModelForm::DisplayIndoorData(int chemical) {
  AirProgramState& s = Air();
  const std::string& path = s.ModelFileName[Index(Model::Indoor)];
  setWindowTitle(Q(path.empty() ? std::string("Indoor Air Model ")
                                : "Indoor Air Model -- Filename: " + frame::FileNameOfPath(path)));
  RecordAt(chemical);
  const indoor::IndoorDisplay d = indoor::PrepareIndoorDisplay(chemical);
  // The option clicks name the panel after the Monte Carlo chemical: keep it on the shown one.
  if (d.Contamination != 2 && chemical >= 1) frame::MonteCarlo().MonteCarloChemicalSlot = chemical;
  SetMainCaption(d.Caption);
  SelectOption(OptContamination(d.Contamination));
  chkCapillaryZone_->setChecked(d.CapillaryZone);
  CapillaryClick();
  SelectOption(OptIntrusion(d.Intrusion));
  SelectOption(OptSourceSolution(d.SourceSolution));
  SetMainCaption(d.Caption);
  if (d.Contamination == 2) {
    FillChemicalGrid();
    SetGridResults();
  }
  for (int i = 0; i < 24; ++i)
    if (d.Boxes[static_cast<size_t>(i)] && i != 8) SetBox(i, *d.Boxes[static_cast<size_t>(i)]);
  FillSoilLayerGrid();
  if (d.CapillaryTexture) cmbSoilTexture_->setCurrentIndex(cmbSoilTexture_->findText(Q(*d.CapillaryTexture)));
  if (d.Intrusion != 0) FillWallLayerGrid();
  if (d.Result) lblResult_->setText(Q(*d.Result));
  s.LoadingData = false;
}

// ---------------------------------------------------------------------------------------------
// Grids

void IndoorModelForm::FillSoilLayerGrid() {
  const indoor::IndoorRecord& r = RecordAt(CurrentChemical());
  const int n = std::max(0, r.SoilLayerCount);
  SoilLayerData.ReDim(1, n, 1, 8);
  for (int i = 1; i <= n; ++i) {
    SoilLayerData.Set(i, 1, frame::IntText(i));
    if (i >= static_cast<int>(r.SoilLayers.size())) continue;
    const indoor::SoilLayer& l = r.SoilLayers[static_cast<size_t>(i)];
    const std::string* fields[7] = {&l.Texture,         &l.TotalPorosity,          &l.WaterFilledPorosity, &l.DryBulkDensity,
                                    &l.VaporPermeability, &l.OrganicCarbonFraction, &l.Thickness};
    for (int c = 0; c < 7; ++c) SoilLayerData.Set(i, c + 2, *fields[c]);
  }
  grdSoilLayers_->SetArray(&SoilLayerData);
  grdSoilLayers_->Rebind();
  grdSoilLayers_->Refresh();
}

void IndoorModelForm::FillWallLayerGrid() {
  const indoor::IndoorRecord& r = RecordAt(CurrentChemical());
  const int n = std::max(0, r.WallLayerCount);
  WallLayerData.ReDim(1, n, 1, 6);
  for (int i = 1; i <= n; ++i) {
    WallLayerData.Set(i, 1, frame::IntText(i));
    if (i >= static_cast<int>(r.WallLayers.size())) continue;
    const indoor::WallLayer& l = r.WallLayers[static_cast<size_t>(i)];
    WallLayerData.Set(i, 2, l.Porosity);
    WallLayerData.Set(i, 3, l.MoistureContent);
    WallLayerData.Set(i, 4, l.BulkDensity);
    WallLayerData.Set(i, 5, l.Thickness);
  }
  grdWallLayers_->SetArray(&WallLayerData);
  grdWallLayers_->Rebind();
  grdWallLayers_->Refresh();
}

void IndoorModelForm::FillChemicalGrid() {
  const int count = Air().ChemicalCount;
  indoor::IndoorRecord& r = RecordAt(1);
  indoor::SizeMixtureArrays(count, r);
  ChemicalData.ReDim(1, count, 1, 3);
  for (int i = 1; i <= count; ++i) {
    ChemicalData.Set(i, 1, frame::IntText(i));
    ChemicalData.Set(i, 2, r.MixtureNames[static_cast<size_t>(i)]);
    ChemicalData.Set(i, 3, r.MixtureInitialConcentrations[static_cast<size_t>(i)]);
  }
  grdChemicals_->SetArray(&ChemicalData);
  grdChemicals_->Rebind();
  grdChemicals_->Refresh();
}

void IndoorModelForm::FillMixtureChemicalNames() {
  const int count = Air().ChemicalCount;
  indoor::SizeMixtureArrays(count, RecordAt(1));
  for (int i = 1; i <= count; ++i) {
    const std::string name = frame::Trim(SelectedName(i));
    RecordAt(i).ChemicalName = name;
    RecordAt(1).MixtureNames[static_cast<size_t>(i)] = name;
  }
}

void IndoorModelForm::SetGridResults() {
  const int count = Air().ChemicalCount;
  grdResults_->SetRows(count >= 13 ? count + 1 : 14);
  grdResults_->SetCols(3);
  // Twips; a grid not laid out yet takes the width of its frame as designed.
  const float w = static_cast<float>(std::max(grdResults_->width() * 15, 7000)) / 7.0f;
  grdResults_->SetColWidth(0, static_cast<int>(frame::RoundHalfEven(w * 0.8)));
  grdResults_->SetColWidth(1, static_cast<int>(frame::RoundHalfEven(w * 3.5)));
  grdResults_->SetColWidth(2, static_cast<int>(frame::RoundHalfEven(w * 2.7)));
  grdResults_->SetTextMatrix(0, 0, "No.");
  grdResults_->SetTextMatrix(0, 1, "Chemical Name");
  grdResults_->SetTextMatrix(0, 2, std::string("Concentration (g/cm") + kCubed + ")");
  for (int r = 1; r <= count; ++r) {
    grdResults_->SetTextMatrix(r, 0, frame::Str(r));
    grdResults_->SetTextMatrix(r, 1, SelectedName(r));
    if (QTableWidgetItem* item = grdResults_->item(r, 0)) item->setTextAlignment(Qt::AlignCenter);
  }
  ShowComputedResultsInGrids();
}

void IndoorModelForm::ShowComputedResultsInGrids() {
  try {
    const indoor::IndoorRecord& r = indoor::IndoorRecords().at(1);
    for (int i = 1; i <= Air().ChemicalCount; ++i)
      grdResults_->SetTextMatrix(i, 2, frame::FormatByMagnitude(r.MixtureBuildingConcentrations.at(static_cast<size_t>(i))));
  } catch (...) {
  }
}

void IndoorModelForm::ResultDoubleClick(int row) {
  if (Air().CurrentModelState == 1) return;
  if (row < 1 || row > Air().ChemicalCount) return;
  grdResults_->setCurrentCell(row, 2);
  if (!frame::Contains(grdResults_->TextMatrix(row, 2), "Monte")) return;
  chosenResultRow_ = row;
  resultRowChosen_ = true;
  MenuResultsClick(10);
}

void IndoorModelForm::RefuseEdit(platform::DataGrid* grid, const std::string& text, bool* cancel) {
  platform::MsgBox(text, platform::vbExclamation, frame::kReadOnlyTitle);
  *cancel = true;
  const int row = grid->Row();
  const int last = grid->Array() ? grid->Array()->RowHigh() : 1;
  QTimer::singleShot(0, grid, [grid, row, last] { grid->SetCurrentCell(row >= last ? 1 : row + 1, grid->Col()); });
}

void IndoorModelForm::SoilBeforeEdit(int col, bool* cancel) {
  const int row = grdSoilLayers_->Row();
  if (row < 1 || row > SoilLayerData.RowHigh()) return;
  const std::string tail = frame::UnselectMonteCarloText();
  const std::string cr2 = std::string(frame::CR) + frame::CR;
  if (col == 1) {
    int k = 0;
    for (int c = 3; c <= 6; ++c)
      if (HoldsMarker(SoilLayerData.Get(row, c))) ++k;
    if (k == 0) return;
    RefuseEdit(grdSoilLayers_,
               std::string(k == 1 ? "A property of the soil layer is selected to do Monte Carlo analysis."
                                  : "The some properties of the soil layer are selected to do Monte Carlo analysis.") +
                   "You cannot change soil texture." + cr2 + tail,
               cancel);
    return;
  }
  static const char* phrases[8] = {"", "", "Soil Porosity is read only.", "Water-Filled Porosity is read only.",
                                    "Bulk Soil Density is read only.", "Vapor Permeability is read only.",
                                    "Organic Carbon Fraction is read only.", "Layer Thickness is read only."};
  if (col >= 2 && col <= 7 && HoldsMarker(SoilLayerData.Get(row, col + 1)))
    RefuseEdit(grdSoilLayers_, std::string("Monte Carlo selected value for ") + phrases[col] + cr2 + tail, cancel);
}

void IndoorModelForm::SoilAfterEdit(int col) {
  if (col != 1) return;
  grdSoilLayers_->Update();
  const int row = grdSoilLayers_->Row();
  if (row < 1 || row > SoilLayerData.RowHigh()) return;
  std::string& current = indoor::Indoor().CurrentSoilTexture;
  current = SoilLayerData.Get(row, 2);
  indoor::SoilTextureRow t;
  indoor::LookupSoilTexture(current, t);
  if (t.Name.empty()) return;  // a name the table lacks: the row keeps its values
  SoilLayerData.Set(row, 3, frame::Trim(indoor::CheckedSingleText(t.SaturatedWaterContent)));
  SoilLayerData.Set(row, 4, frame::Trim(indoor::CheckedSingleText(t.WaterFilledPorosity)));
  SoilLayerData.Set(row, 5, frame::Trim(indoor::CheckedSingleText(t.DryBulkDensity)));
  SoilLayerData.Set(row, 6, frame::FormatByMagnitude(static_cast<double>(indoor::VaporPermeabilityFromTexture(t))));
  grdSoilLayers_->Rebind();
  grdSoilLayers_->Refresh();
}

void IndoorModelForm::TextureChosen() {
  std::string& current = indoor::Indoor().CurrentSoilTexture;
  current = S(cmbSoilTexture_->currentText());
  indoor::SoilTextureRow t;
  indoor::LookupSoilTexture(current, t);
  SetBox(6, frame::Trim(indoor::CheckedSingleText(t.CapillaryHeight)));
  SetBox(7, frame::Trim(indoor::CheckedSingleText(t.SaturatedWaterContent)));
}

void IndoorModelForm::CommitLayerCount(int box, bool quiet) {
  const std::string text = S(txtParams(box)->text());
  if (quiet) {
    if (!frame::IsNumeric(text) || frame::Val(text) <= 0 || frame::Val(text) > 32767) return;
  } else if (const auto refusal = indoor::PositiveInputRefusal(text); refusal || frame::Val(text) > 32767) {
    if (refusal) {
      platform::MsgBox(refusal->prompt, refusal->style, refusal->title);
    } else {
      platform::MsgBox("Input data is too large! ", platform::vbExclamation, "Input Data Error");
    }
    SetBox(box, box == 2 ? savedSoilLayerCount_ : savedWallLayerCount_);
    return;
  }
  if (HoldsMarker(text)) return;
  const int n = RoundedCount(text);
  platform::ArrayStore& data = box == 2 ? SoilLayerData : WallLayerData;
  platform::DataGrid* grid = box == 2 ? grdSoilLayers_ : grdWallLayers_;
  if (data.RowHigh() == n && data.RowLow() == 1) return;
  data.ReDim(1, n, 1, box == 2 ? 8 : 6, true);
  for (int r = 1; r <= n; ++r) data.Set(r, 1, frame::IntText(r));
  grid->SetArray(&data);
  grid->Rebind();
  grid->Refresh();
}

void IndoorModelForm::BoxLostFocus(int index) {
  if (index == 2 || index == 9) CommitLayerCount(index, false);
}

void IndoorModelForm::ReadOnlyMessage() {
  frame::ShowReadOnlyInBox("input box");
}

bool IndoorModelForm::eventFilter(QObject* watched, QEvent* event) {
  if (!rows_) return AirModelWindow::eventFilter(watched, event);  // still being built
  const QEvent::Type type = event->type();
  const bool move = type == QEvent::MouseMove || type == QEvent::Enter;
  // The capillary texture cannot change while its height or porosity is sampled.
  if (watched == cmbSoilTexture_ && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel) &&
      (HoldsMarker(S(txtParams(6)->text())) || HoldsMarker(S(txtParams(7)->text()))))
    return true;
  if (move) {
    if (watched == mainPanel_) SetStatus(" Status: ready");
    else if (watched == form_->Page("IndoorTab", 3) || watched == grdResults_ || watched == grdResults_->viewport())
      SetStatus(" Status: this page show the computed results and cannot be edit");
    else if (watched == form_->Page("IndoorTab", 0) || watched == form_->Page("IndoorTab", 1) ||
             watched == form_->Page("IndoorTab", 2))
      SetStatus(" Status: ready");
    else if (watched == frames_["SourceTypeFrame"]) SetStatus(" Status: ready to change contaminant source");
    else if (watched == frames_["SourceIntrusionFrame"]) SetStatus(" Status: ready to change vapor intrusion type");
    else if (watched == frames_["SourceSolutionFrame"]) SetStatus(" Status: ready to change source solutions");
    else if (watched == OptIntrusion(0))
      SetStatus(" Status: select foundation crack/opening intrusion by clicking this button");
    else if (watched == grdSoilLayers_) SetStatus(" Status: change soil properties");
    else if (watched == grdWallLayers_) SetStatus(" Status: change wall properties");
    else if (watched == grdChemicals_) SetStatus(" Status: ready to change initial concentration of the sources");
    else if (watched == MonteCarloElastic)
      SetStatus(" Select/deselect the variables for Monte Carlo simulation by clicking the button");
  }
  return AirModelWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo put-back

std::string IndoorModelForm::PanelCaption(const std::string& group, int k) const {
  if (group != "panelParams" || !form_->Has("txtParams", k)) return {};
  return S(panelParams(k)->title());
}

void IndoorModelForm::SetBoxText(const std::string& group, int k, const std::string& text) {
  if (group == "panelParams" && form_->Has("txtParams", k)) SetBox(k, text);
}

bool IndoorModelForm::UseSameModelParameters() const {
  return mnuMain(30)->isVisible() && menuSpecial(10)->isChecked();
}

void IndoorModelForm::RefreshGrid(const std::string& grid) {
  if (grid == "grdSoilLayers") FillSoilLayerGrid();
  else if (grid == "grdWallLayers") FillWallLayerGrid();
  else if (grid == "grdChemicals") FillChemicalGrid();
}

}  // namespace air::ui
