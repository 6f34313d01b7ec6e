#include "graphs/dialogs/graf_opt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "graphs/core/graph_utils.h"
#include "graphs/dialogs/dialog_support.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/graphoptions.h"
#include "base/basic.h"
#include "platform/flexgrid.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"


namespace charvo1 {

namespace {

using frame::Contains;
using frame::Trim;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

template <typename W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

QGroupBox* Box(QWidget* parent, const char* name, const char* caption) {
  return Named(new QGroupBox(QString::fromUtf8(caption), parent), name);
}

QListWidget* List(QGroupBox* frame, const char* name, bool multi) {
  auto* list = Named(new QListWidget(frame), name);
  list->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  if (multi) list->setStyleSheet("QListWidget { background: yellow; }");
  auto* layout = frame->layout() ? static_cast<QVBoxLayout*>(frame->layout()) : new QVBoxLayout(frame);
  layout->addWidget(list);
  return list;
}

// A panel with a caption label and a value label.
QGroupBox* ValuePanel(QWidget* parent, const char* name, const char* caption, QLabel*& captionLabel,
                      QLabel*& value, int labelIndex) {
  auto* panel = Named(new QGroupBox(parent), name);
  auto* row = new QHBoxLayout(panel);
  captionLabel = new QLabel(QString::fromUtf8(caption), panel);
  value = Named(new QLabel(panel), Indexed("CP_Label", labelIndex));
  row->addWidget(captionLabel);
  row->addWidget(value, 1);
  return panel;
}


}  // namespace

GrafOpt::GrafOpt(Charvo1State& state, QWidget* parent) : QDialog(parent), live_(state), s_(state) {
  setObjectName("Graf_Opt");
  setWindowTitle("Graph Options");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);
  setStyleSheet("QDialog#Graf_Opt { background: white; }");
  rangeDialog_ = [](QWidget* p, Charvo1State& s) { return ShowContourRange(p, s); };
  valueDialog_ = [](QWidget* p, Charvo1State& s, std::string& text) { return ShowConcentrationValue(p, s, text); };
  Build();
}

void GrafOpt::SetLevelDialogs(RangeDialog range, ValueDialog value) {
  rangeDialog_ = std::move(range);
  valueDialog_ = std::move(value);
}

void GrafOpt::Build() {
  auto* outer = new QVBoxLayout(this);
  auto* Main_Panel = Named(new QWidget(this), "Main_Panel");
  outer->addWidget(Main_Panel, 1);
  auto* main = new QVBoxLayout(Main_Panel);
  main->addWidget(BuildTypePanel(Main_Panel));
  main->addWidget(BuildPointFrame(Main_Panel), 1);
  main->addWidget(BuildContourFrame(Main_Panel), 1);
  main->addLayout(BuildButtons(Main_Panel));
  outer->addWidget(BuildStatusBar());
  ConnectContourLists();
  AddHints(Main_Panel);
  resize(520, 600);
}

// The graph types.
QGroupBox* GrafOpt::BuildTypePanel(QWidget* Main_Panel) {
  Type_Panel = Box(Main_Panel, "Type_Panel", "  Graph Type");
  auto* typeRow = new QHBoxLayout(Type_Panel);
  const char* styles[3] = {"&Break Thru Curves", "&Normal Plot", "Contour &Plot"};
  for (int i = 0; i < 3; ++i) {
    Graf_Style_Opt[size_t(i)] = Named(new QRadioButton(styles[i], Type_Panel), Indexed("Graf_Style_Opt", i));
    Graf_Style_Opt[size_t(i)]->setAutoExclusive(false);
    typeRow->addWidget(Graf_Style_Opt[size_t(i)]);
    connect(Graf_Style_Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { SelectStyle(i); });
  }
  return Type_Panel;
}

// Break thru curves and normal plots: direction, count, coordinate lists and the point grid.
QGroupBox* GrafOpt::BuildPointFrame(QWidget* Main_Panel) {
  Break_Thru_Frame = Box(Main_Panel, "Break_Thru_Frame", "Break Thru Curves");
  auto* bt = new QVBoxLayout(Break_Thru_Frame);
  CXYZFrame = Box(Break_Thru_Frame, "CXYZFrame", "");
  auto* npRow = new QHBoxLayout(CXYZFrame);
  const char* directions[3] = {"C = C(x)", "C = C(y)", "C = C(z)"};
  for (int i = 0; i < 3; ++i) {
    NPType[size_t(i)] = Named(new QRadioButton(directions[i], CXYZFrame), Indexed("NPType", i));
    NPType[size_t(i)]->setAutoExclusive(false);
    npRow->addWidget(NPType[size_t(i)]);
    connect(NPType[size_t(i)], &QRadioButton::clicked, this, [this, i] { SelectDirection(i); });
  }
  bt->addWidget(CXYZFrame);
  BT_Num_Panel = Box(Break_Thru_Frame, "BT_Num_Panel", "");
  auto* numRow = new QHBoxLayout(BT_Num_Panel);
  BT_Num_Caption = new QLabel(" Number of Break Thru Curves to be plotted:", BT_Num_Panel);
  BT_Num_TextBox = Named(new QLineEdit(BT_Num_Panel), "BT_Num_TextBox");
  BT_Num_TextBox->setMaxLength(2);
  BT_Num_TextBox->installEventFilter(this);
  numRow->addWidget(BT_Num_Caption, 1);
  numRow->addWidget(BT_Num_TextBox);
  bt->addWidget(BT_Num_Panel);
  auto* lists = new QHBoxLayout;
  BT_XList_Frame = Box(Break_Thru_Frame, "BT_XList_Frame", "X Coordinates");
  BT_YList_Frame = Box(Break_Thru_Frame, "BT_YList_Frame", "Y Coordinates");
  BT_ZList_frame = Box(Break_Thru_Frame, "BT_ZList_frame", "Z Coordinates");
  BT_X_List = List(BT_XList_Frame, "BT_X_List", false);
  BT_Y_List = List(BT_YList_Frame, "BT_Y_List", false);
  BT_Z_List = List(BT_ZList_frame, "BT_Z_List", false);
  int column = 1;
  for (QListWidget* list : {BT_X_List, BT_Y_List, BT_Z_List}) {
    connect(list, &QListWidget::itemClicked, this, [this, column](QListWidgetItem* item) { ListClick(column, item); });
    ++column;
  }
  for (QGroupBox* f : {BT_XList_Frame, BT_YList_Frame, BT_ZList_frame}) lists->addWidget(f);
  bt->addLayout(lists);
  Grid_Panel = Box(Break_Thru_Frame, "Grid_Panel", "");
  BT_Grid = Named(new platform::FlexGrid(Grid_Panel), "BT_Grid");
  // The heading row stays in view above the data: row 0 is shown as the grid's column header.
  BT_Grid->setRowHidden(0, true);
  BT_Grid->horizontalHeader()->show();
  connect(BT_Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->row() == 0) ShowGridHeading();
  });
  (new QVBoxLayout(Grid_Panel))->addWidget(BT_Grid);
  bt->addWidget(Grid_Panel);
  Grid_Panel->hide();
  ScrollCheck = Named(new QCheckBox("Automatically fill the Grid when data is selected in the List(s).", Break_Thru_Frame),
                      "ScrollCheck");
  bt->addWidget(ScrollCheck);
  Break_Thru_Frame->hide();
  return Break_Thru_Frame;
}

// Contour plots: plane and type above the selection by levels (constant time) and by times
// (constant concentration).
QGroupBox* GrafOpt::BuildContourFrame(QWidget* Main_Panel) {
  CP_Frame = Box(Main_Panel, "CP_Frame", "Contour Plots");
  auto* cp = new QVBoxLayout(CP_Frame);
  auto* top = new QHBoxLayout;
  CP_Select_Frame = Box(CP_Frame, "CP_Select_Frame", "Contour Plane");
  auto* planes = new QVBoxLayout(CP_Select_Frame);
  const char* planeCaptions[3] = {"&X - Y Plane", "X - &Z Plane", "&Y - Z Plane"};
  for (int i = 0; i < 3; ++i) {
    CP_Plane_Opt[size_t(i)] = Named(new QRadioButton(planeCaptions[i], CP_Select_Frame), Indexed("CP_Plane_Opt", i));
    CP_Plane_Opt[size_t(i)]->setAutoExclusive(false);
    planes->addWidget(CP_Plane_Opt[size_t(i)]);
    connect(CP_Plane_Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { SelectPlane(i); });
  }
  Frame3D1 = Box(CP_Frame, "Frame3D1", "Contour Type");
  auto* kinds = new QVBoxLayout(Frame3D1);
  const char* kindCaptions[2] = {"Constant &Time", "Constant C&oncentration"};
  for (int i = 0; i < 2; ++i) {
    concentrationTypeOpt[size_t(i)] =
        Named(new QRadioButton(kindCaptions[i], Frame3D1), Indexed("concentrationTypeOpt", i));
    concentrationTypeOpt[size_t(i)]->setAutoExclusive(false);
    kinds->addWidget(concentrationTypeOpt[size_t(i)]);
    connect(concentrationTypeOpt[size_t(i)], &QRadioButton::clicked, this, [this, i] { SelectContourKind(i); });
  }
  top->addWidget(CP_Select_Frame);
  top->addWidget(Frame3D1);
  cp->addLayout(top);

  cp->addWidget(BuildLevelSelection(), 1);
  cp->addWidget(BuildTimeSelection(), 1);
  CP_CV_Frame->hide();
  CP_Frame->hide();
  return CP_Frame;
}

// Constant time: the coordinate, the time and the levels to contour.
QGroupBox* GrafOpt::BuildLevelSelection() {
  QLabel* unused = nullptr;
  CP_SV_Frame = Box(CP_Frame, "CP_SV_Frame", "Range of Conc. Values with Const. Coordinate and Time Values");
  auto* sv = new QVBoxLayout(CP_SV_Frame);
  CP_Coor_Panel = ValuePanel(CP_SV_Frame, "CP_Coor_Panel", " Constant Coordinate Value:", CP_Coor_Caption,
                             CP_Label[2], 2);
  CP_Time_Panel = ValuePanel(CP_SV_Frame, "CP_Time_Panel", " Constant Time Value: ", unused, CP_Label[3], 3);
  sv->addWidget(CP_Coor_Panel);
  sv->addWidget(CP_Time_Panel);
  auto* svLists = new QHBoxLayout;
  CP_Coor_Frame = Box(CP_SV_Frame, "CP_Coor_Frame", "Coordinates");
  cp_Concentration_Frame = Box(CP_SV_Frame, "cp_Concentration_Frame", " Concentration");
  CP_Time_Frame = Box(CP_SV_Frame, "CP_Time_Frame", "Time Values");
  CP_Coor_List = List(CP_Coor_Frame, "CP_Coor_List", false);
  CP_C_List = List(cp_Concentration_Frame, "CP_C_List", true);
  cmdConcLevel1 = Named(new QPushButton("Level ...", cp_Concentration_Frame), "cmdConcLevel1");
  cp_Concentration_Frame->layout()->addWidget(cmdConcLevel1);
  CP_Time_List = List(CP_Time_Frame, "CP_Time_List", false);
  for (QGroupBox* f : {CP_Coor_Frame, cp_Concentration_Frame, CP_Time_Frame}) svLists->addWidget(f);
  sv->addLayout(svLists);

  return CP_SV_Frame;
}

// Constant concentration: the coordinate, the concentration and the times to contour.
QGroupBox* GrafOpt::BuildTimeSelection() {
  QLabel* unused = nullptr;
  CP_CV_Frame = Box(CP_Frame, "CP_CV_Frame", "Range of Time Values with Const.Coordinate and Conc. Values");
  auto* cv = new QVBoxLayout(CP_CV_Frame);
  cp_concCoor_Panel = ValuePanel(CP_CV_Frame, "cp_concCoor_Panel", " Constant Z Coordinate Value:",
                                 cp_concCoor_Caption, CP_Label[4], 4);
  cp_conc_Panel = ValuePanel(CP_CV_Frame, "cp_conc_Panel", " Constant Concentration Value:", unused, CP_Label[6], 6);
  cv->addWidget(cp_concCoor_Panel);
  cv->addWidget(cp_conc_Panel);
  auto* cvLists = new QHBoxLayout;
  cp_concCoor_Frame = Box(CP_CV_Frame, "cp_concCoor_Frame", "Coordinates");
  cp_conc_Frame = Box(CP_CV_Frame, "cp_conc_Frame", "Concentration");
  cp_concTimeFrame = Box(CP_CV_Frame, "cp_concTimeFrame", "Time Values");
  cp_concCoor_List = List(cp_concCoor_Frame, "cp_concCoor_List", false);
  CP_concentration_list = List(cp_conc_Frame, "CP_concentration_list", false);
  cmdConcLevel = Named(new QPushButton("Level ...", cp_conc_Frame), "cmdConcLevel");
  cp_conc_Frame->layout()->addWidget(cmdConcLevel);
  cp_concTime_list = List(cp_concTimeFrame, "cp_concTime_list", true);
  for (QGroupBox* f : {cp_concCoor_Frame, cp_conc_Frame, cp_concTimeFrame}) cvLists->addWidget(f);
  cv->addLayout(cvLists);
  return CP_CV_Frame;
}

QHBoxLayout* GrafOpt::BuildButtons(QWidget* Main_Panel) {
  auto* buttons = new QHBoxLayout;
  auto* Ok_Panel = Named(new QWidget(Main_Panel), "Ok_Panel");
  auto* Cancel_Panel = Named(new QWidget(Main_Panel), "Cancel_Panel");
  Ok = Named(new QPushButton("&OK", Ok_Panel), "Ok");
  Cancel = Named(new QPushButton("&Cancel", Cancel_Panel), "Cancel");
  (new QHBoxLayout(Ok_Panel))->addWidget(Ok);
  (new QHBoxLayout(Cancel_Panel))->addWidget(Cancel);
  Ok->setAutoDefault(false);
  Cancel->setAutoDefault(false);
  buttons->addWidget(Ok_Panel);
  buttons->addWidget(Cancel_Panel);
  connect(Ok, &QPushButton::clicked, this, &GrafOpt::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &GrafOpt::CancelClick);
  return buttons;
}

// The status bar: the hint of the control under the mouse, CAPS and NUM.
QStatusBar* GrafOpt::BuildStatusBar() {
  HelpPanel = Named(new QStatusBar(this), "HelpPanel");
  HelpText = Named(new QLabel("Status: ready", HelpPanel), "HelpPanel(1)");
  HelpPanel->addWidget(HelpText, 1);
  platform::AddLockKeyPanels(HelpPanel);
  return HelpPanel;
}

// Picks and double clicks in the contour lists.
void GrafOpt::ConnectContourLists() {
  connect(CP_Coor_List, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { CP_Label[2]->setText(i->text()); });
  connect(CP_Time_List, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { CP_Label[3]->setText(i->text()); });
  connect(cp_concCoor_List, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { CP_Label[4]->setText(i->text()); });
  connect(CP_concentration_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { CP_Label[6]->setText(i->text()); });
  connect(CP_Coor_List, &QListWidget::itemDoubleClicked, this, [this] { OkClick(); });
  connect(cp_concCoor_List, &QListWidget::itemDoubleClicked, this, [this] { OkClick(); });
  connect(CP_Time_List, &QListWidget::itemDoubleClicked, this, [this] {
    if (Contains(s_.Graph.Texts.LeftFootnote, "Puff")) OkClick();
  });
  connect(CP_C_List, &QListWidget::itemDoubleClicked, this, [this] { LevelEdit(CP_C_List); });
  connect(CP_concentration_list, &QListWidget::itemDoubleClicked, this, [this] { LevelEdit(CP_concentration_list); });
  connect(cmdConcLevel, &QPushButton::clicked, this, &GrafOpt::LevelButtonClick);
  connect(cmdConcLevel1, &QPushButton::clicked, this, &GrafOpt::LevelButtonClick);
}

// The status-bar hint of each control.
void GrafOpt::AddHints(QWidget* Main_Panel) {
  Hint(Main_Panel, "Status: ready ");
  Hint(Type_Panel, "Click the radio button to change graph type");
  Hint(Frame3D1, "Click the radio button to change contour type");
  Hint(Break_Thru_Frame, [this] {
    return std::string(Style(1) ? "Status: ready to change Normal Plot parameters"
                                : "Status: ready to change Break Thru Curves parameters");
  });
  Hint(BT_Grid, "Select/change the data by clicking data item above list box");
  Hint(BT_Num_Panel, "Input number of curves to be drawn");
  for (QWidget* w : std::initializer_list<QWidget*>{BT_X_List, BT_XList_Frame, BT_Y_List, BT_YList_Frame, BT_Z_List,
                                                    BT_ZList_frame})
    Hint(w, "Select data by clicking the data item");
  for (QWidget* w : std::initializer_list<QWidget*>{CP_Frame, CP_SV_Frame, CP_CV_Frame})
    Hint(w, "Status: ready to change contour parameters");
  Hint(CP_Select_Frame, "Click the radio button to change contour plane");
  Hint(cmdConcLevel, "Click button to change contour levels");
  Hint(cmdConcLevel1, "Click the button to change contour levels");
  Hint(CP_C_List, "Click the data items to select/deselect concentrations for contour");
  Hint(cp_Concentration_Frame, "Click the data items to select/deselect concentrations for contour");
  Hint(CP_concentration_list, "Click the data item to change concentration to contour");
  Hint(cp_conc_Frame, "Click the data item to change concentration to contour");
  Hint(CP_Coor_List, "Click the data item to change coordinate to contour");
  Hint(CP_Coor_Frame, "Click the data item to change coordinate to contour");
  Hint(cp_concCoor_List, "Click the data item to change coordinate for contour");
  Hint(cp_concCoor_Frame, "Click the data items to change coordinate to contour");
  Hint(CP_Time_List, "Click the data items to change time value for contour");
  Hint(CP_Time_Frame, "Click the data items to change time value for contour");
  Hint(cp_concTime_list, " Select multiple time values by clicking on the required time data.");
  Hint(CXYZFrame, "Click the radio button to change normal plot type");
}

void GrafOpt::Hint(QWidget* widget, std::function<std::string()> text) {
  hints_[widget] = std::move(text);
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

void GrafOpt::Hint(QWidget* widget, const std::string& text) {
  Hint(widget, std::function<std::string()>([text] { return text; }));
}

void GrafOpt::OfferSurfaceStyle() {
  if (surfaceStyle_) return;
  QRadioButton* contour = Graf_Style_Opt[2];
  surfaceStyle_ = Named(new QRadioButton("&Surface Plot", Type_Panel), "Graf_Style_Opt(3)");
  surfaceStyle_->setAutoExclusive(false);
  auto* row = static_cast<QBoxLayout*>(Type_Panel->layout());
  row->insertWidget(row->indexOf(contour) + 1, surfaceStyle_);
  surfaceStyle_->setEnabled(contour->isEnabled());
  contour->installEventFilter(this);  // offered exactly when Contour Plot is (see eventFilter)
  connect(surfaceStyle_, &QRadioButton::clicked, this, [this] { SurfaceStyleClick(); });
  for (int i = 0; i <= 2; ++i)
    connect(Graf_Style_Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { OtherStyleClick(i); });
}

bool GrafOpt::SurfaceStyleChosen() const { return surfaceStyle_ && surfaceStyle_->isChecked(); }

bool GrafOpt::ConstantTimeChosen() const { return concentrationTypeOpt[0]->isChecked(); }

void GrafOpt::SurfaceStyleClick() {
  // The surface is the contour selection at one time: Contour Plot's choices are set up (unless
  // Contour Plot or the surface holds them already), and only Surface Plot shows as chosen.
  if (!OtherStylesClear(2)) Graf_Style_Opt[2]->click();
  Graf_Style_Opt[2]->setChecked(false);
  surfaceStyle_->setChecked(true);
  if (SurfaceWater()) return;
  if (concentrationTypeOpt[1]->isChecked()) concentrationTypeOpt[0]->click();
  concentrationTypeOpt[1]->setEnabled(false);
  cp_Concentration_Frame->setEnabled(false);
}

void GrafOpt::OtherStyleClick(int index) {
  surfaceStyle_->setChecked(false);
  if (index != 2 || SurfaceWater()) return;
  const bool steadyState = Contains(s_.Plot.ModelFamily, "Gaussian") && !Contains(s_.Graph.Texts.LeftFootnote, "Puff");
  concentrationTypeOpt[1]->setEnabled(!steadyState);
  cp_Concentration_Frame->setEnabled(true);
}

bool GrafOpt::eventFilter(QObject* watched, QEvent* event) {
  if (surfaceStyle_ && watched == Graf_Style_Opt[2] && event->type() == QEvent::EnabledChange) {
    surfaceStyle_->setEnabled(Graf_Style_Opt[2]->isEnabled());
    if (!Graf_Style_Opt[2]->isEnabled()) surfaceStyle_->setChecked(false);
  }
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    auto h = hints_.find(watched);
    if (h != hints_.end()) HelpText->setText(Q(h->second()));
  }
  if (watched == BT_Num_TextBox) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      if (key->key() == Qt::Key_Backspace) {
        QString t = BT_Num_TextBox->text();
        t.chop(1);
        BT_Num_TextBox->setText(t);
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        TakeCurveCount();
        return true;
      }
      if (text.size() == 1 && text[0].isDigit()) return false;
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
      return true;
    }
    if (event->type() == QEvent::FocusOut) TakeCurveCount();
  }
  return QDialog::eventFilter(watched, event);
}

bool GrafOpt::Style(int i) const { return Graf_Style_Opt[size_t(i)]->isChecked(); }
bool GrafOpt::Direction(int i) const { return NPType[size_t(i)]->isChecked(); }
bool GrafOpt::SteadyGaussian() const {
  return Contains(s_.Plot.ModelFamily, "Gaussian") && !Contains(s_.Graph.Texts.LeftFootnote, "Puff");
}
bool GrafOpt::SurfaceWater() const { return Contains(s_.Plot.ModelFamily, "Surface Water"); }

// ---------------------------------------------------------------------------------------------
// Showing, Load and Activate

int GrafOpt::Run() {
  s_ = live_;
  s_.Graph.GraphOptionsChanged = false;
  if (!loaded_) {
    loaded_ = true;
    Load();
  }
  QTimer::singleShot(0, this, [this] { Activate(); });
  exec();
  return result() == QDialog::Accepted ? -1 : 0;
}

void GrafOpt::Load() {
  const PlotData& p = s_.Plot;
  // The family line names the dialog; a file that is no plot file must not put control bytes there.
  QString caption = Q(p.ModelFamily);
  caption.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter; });
  setWindowTitle(caption);
  for (QRadioButton* b : Graf_Style_Opt) b->setEnabled(true);
  if (p.DataDimension == 1) Graf_Style_Opt[2]->setEnabled(false);
  for (int i = 0; i < 3; ++i) NPType[size_t(i)]->setEnabled(i < p.DataDimension);
  if (p.XTermCount <= 2) NPType[0]->setEnabled(false);
  if (p.YTermCount <= 2) NPType[1]->setEnabled(false);
  if (p.ZTermCount <= 2) NPType[2]->setEnabled(false);
  for (QRadioButton* b : NPType) b->setChecked(false);
  for (int i = 0; i < 3; ++i)
    if (NPType[size_t(i)]->isEnabled()) {
      SelectDirection(i);
      break;
    }
  if (p.DataDimension == 1) SetUpFor1DData();
  else if (p.DataDimension == 2) SetUpFor2DData();
  else if (p.DataDimension == 3) SetUpFor3DData();
  if (p.TimeTermCount <= 2) Graf_Style_Opt[0]->setEnabled(false);
}

void GrafOpt::Activate() {
  if (Break_Thru_Frame->isVisible() && BT_Num_TextBox->isEnabled()) BT_Num_TextBox->setFocus();
  s_.Graph.Menus.PlotTypeEnabled = true;
  const bool surface = Contains(frame::LCase(Trim(s_.Plot.ModelFamily)), "surface");
  const bool bothOffered = Graf_Style_Opt[0]->isEnabled() && Graf_Style_Opt[1]->isEnabled();
  if (surface && !bothOffered && Break_Thru_Frame->isVisible() && !BT_Num_TextBox->isEnabled()) {
    s_.Graph.Menus.PlotTypeEnabled = false;
    OkClick();
  }
}

void GrafOpt::SetUpFor1DData() {
  const PlotData& p = s_.Plot;
  Break_Thru_Frame->show();
  BT_XList_Frame->show();
  BT_YList_Frame->hide();
  BT_ZList_frame->hide();
  CP_Frame->hide();
  Graf_Style_Opt[0]->setChecked(false);
  SelectStyle(1);
  Graf_Style_Opt[2]->setChecked(false);
  Graf_Style_Opt[2]->setEnabled(false);
  const bool manyX = p.XTermCount > 2, manyT = p.TimeTermCount > 2;
  if (manyX && !manyT) {
    Graf_Style_Opt[0]->setEnabled(false);
  } else if (!manyX && manyT) {
    Graf_Style_Opt[0]->setEnabled(true);
    Graf_Style_Opt[1]->setEnabled(false);
    SelectStyle(0);
  } else if (manyX && manyT) {
    Graf_Style_Opt[0]->setEnabled(true);
    Graf_Style_Opt[1]->setEnabled(true);
  }
  if (!SurfaceWater()) return;
  const int kind = p.SurfaceGraphKind;
  if (kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 7) {
    Graf_Style_Opt[0]->setEnabled(false);
    Graf_Style_Opt[1]->setEnabled(true);
    SelectStyle(1);
  } else if (kind == 6) {
    Graf_Style_Opt[0]->setEnabled(true);
    Graf_Style_Opt[1]->setEnabled(true);
    SelectStyle(1);
  } else if (kind == 8 || kind == 9) {
    Graf_Style_Opt[0]->setEnabled(true);
    Graf_Style_Opt[1]->setEnabled(false);
    SelectStyle(0);
    Graf_Style_Opt[1]->setEnabled(false);
    Graf_Style_Opt[2]->setEnabled(false);
  }
  Graf_Style_Opt[2]->setEnabled(false);
}

void GrafOpt::SetUpFor2DData() {
  const PlotData& p = s_.Plot;
  Break_Thru_Frame->hide();
  BT_XList_Frame->show();
  BT_YList_Frame->show();
  BT_ZList_frame->hide();
  CP_Frame->show();
  CP_Select_Frame->hide();
  Frame3D1->show();
  CP_SV_Frame->show();
  CP_Time_Panel->show();
  CP_Coor_Panel->hide();
  CP_Coor_Frame->hide();
  CP_CV_Frame->hide();
  cp_conc_Panel->show();
  cp_concCoor_Panel->hide();
  cp_concCoor_Frame->hide();
  SelectContourKind(0);
  for (QRadioButton* b : Graf_Style_Opt) b->setEnabled(true);
  Graf_Style_Opt[0]->setChecked(false);
  Graf_Style_Opt[1]->setChecked(false);
  SelectStyle(2);
  if (p.XTermCount <= 2 || p.YTermCount <= 2) {
    Graf_Style_Opt[2]->setEnabled(false);
    SelectStyle(1);
  } else if (p.TimeTermCount <= 2) {
    Graf_Style_Opt[0]->setEnabled(false);
  }
  if (SurfaceWater()) {
    concentrationTypeOpt[1]->setEnabled(false);
    CP_Time_Frame->setEnabled(false);
  }
}

void GrafOpt::SetUpFor3DData() {
  const PlotData& p = s_.Plot;
  Break_Thru_Frame->hide();
  BT_XList_Frame->show();
  BT_YList_Frame->show();
  BT_ZList_frame->show();
  CP_Frame->show();
  CP_Select_Frame->show();
  Frame3D1->show();
  CP_SV_Frame->show();
  CP_CV_Frame->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{CP_Coor_Panel, CP_Time_Panel, cp_concCoor_Panel, cp_conc_Panel,
                                                    CP_Coor_Frame, cp_concCoor_Frame})
    w->show();
  SelectContourKind(0);
  for (QRadioButton* b : Graf_Style_Opt) b->setEnabled(true);
  SelectStyle(2);
  for (QRadioButton* b : CP_Plane_Opt) b->setEnabled(true);
  SelectPlane(0);
  const int few = (p.XTermCount <= 2) + (p.YTermCount <= 2) + (p.ZTermCount <= 2);
  const bool fewAxes = few >= 2;
  if (p.TimeTermCount > 2 && fewAxes) {
    Graf_Style_Opt[2]->setEnabled(false);
    SelectStyle(0);
    for (QRadioButton* b : CP_Plane_Opt) b->setEnabled(false);
    CP_Plane_Opt[0]->setChecked(true);
  } else if (p.TimeTermCount <= 2 && fewAxes) {
    Graf_Style_Opt[0]->setEnabled(false);
    Graf_Style_Opt[2]->setEnabled(false);
    SelectStyle(1);
  } else {
    if (p.TimeTermCount <= 2) Graf_Style_Opt[0]->setEnabled(false);
    ApplyPlaneRule(false);
  }
  concentrationTypeOpt[1]->setEnabled(true);
  if (SteadyGaussian()) {
    SelectContourKind(0);
    concentrationTypeOpt[1]->setEnabled(false);
    CP_Label[3]->setText("Steady State");
    CP_Time_List->clear();
    CP_Time_List->addItem("Steady State");
    CP_Time_List->item(0)->setSelected(true);
    CP_Time_List->setCurrentRow(0);
  }
}

// The planes a contour may take. The style switch enables all three and then leaves out the two
// planes that hold an axis of 3 or fewer coordinates, keeping the chosen plane; the set-up gives
// an axis of 2 or fewer coordinates the one plane without it, enabled and selected.
void GrafOpt::ApplyPlaneRule(bool styleSwitch) {
  const PlotData& p = s_.Plot;
  const int shortAxis = styleSwitch ? 3 : 2;
  std::array<bool, 3> on = {true, true, true};
  if (styleSwitch) {
    if (p.XTermCount <= shortAxis) on[0] = on[1] = false;
    if (p.YTermCount <= shortAxis) on[0] = on[2] = false;
    if (p.ZTermCount <= shortAxis) on[1] = on[2] = false;
  } else if (p.XTermCount <= shortAxis) {
    on = {false, false, true};
  } else if (p.YTermCount <= shortAxis) {
    on = {false, true, false};
  } else if (p.ZTermCount <= shortAxis) {
    on = {true, false, false};
  }
  for (int i = 0; i < 3; ++i) CP_Plane_Opt[size_t(i)]->setEnabled(on[size_t(i)]);
  if (styleSwitch) return;
  for (int i = 0; i < 3; ++i)
    if (on[size_t(i)]) {
      SelectPlane(i);
      return;
    }
}

// ---------------------------------------------------------------------------------------------
// Option arrays

void GrafOpt::SelectStyle(int index) {
  for (int i = 0; i < 3; ++i) Graf_Style_Opt[size_t(i)]->setChecked(i == index);
  StyleClick(index);
}

void GrafOpt::SelectDirection(int index) {
  for (int i = 0; i < 3; ++i) NPType[size_t(i)]->setChecked(i == index);
  DirectionClick(index);
}

void GrafOpt::SelectPlane(int index) {
  for (int i = 0; i < 3; ++i) CP_Plane_Opt[size_t(i)]->setChecked(i == index);
  PlaneClick(index);
}

void GrafOpt::SelectContourKind(int index) {
  for (int i = 0; i < 2; ++i) concentrationTypeOpt[size_t(i)]->setChecked(i == index);
  ContourKindClick(index, true);
}

void GrafOpt::InitializeNewGraph() { charvo1::InitializeNewGraph(s_); }

void GrafOpt::ClearGrid() {
  for (int c = 1; c < BT_Grid->Cols(); ++c)
    for (int r = 1; r < BT_Grid->Rows(); ++r) BT_Grid->SetTextMatrix(r, c, "");
}

void GrafOpt::FillList(QListWidget* list, const Array1<double>& values, int count) {
  list->clear();
  for (int i = 1; i <= count && i <= values.Count(); ++i) list->addItem(Q(ListText(values(i))));
}

bool GrafOpt::OtherStylesClear(int index) const {
  for (int i = 0; i < 3; ++i)
    if (i != index && Style(i)) return false;
  return true;
}

void GrafOpt::FillLevelList(QListWidget* list, const std::vector<std::string>& levels, bool selectFirstTen) {
  list->clear();
  for (size_t l = 0; l < levels.size(); ++l) {
    list->addItem(Q(levels[l]));
    if (selectFirstTen && l < 10) list->item(int(l))->setSelected(true);
  }
}

void GrafOpt::OfferDefaultLevels(bool tenths) {
  const std::vector<std::string> levels = DefaultContourLevels(s_, tenths);
  FillLevelList(CP_concentration_list, levels, false);
  FillLevelList(CP_C_List, levels, true);
  if (CP_concentration_list->count() > 0) {
    CP_concentration_list->setCurrentRow(0);
    CP_Label[6]->setText(Q(Trim(S(CP_concentration_list->item(0)->text()))));
  }
}

void GrafOpt::OfferOnlyTheXYPlane() {
  CP_Plane_Opt[1]->hide();
  CP_Plane_Opt[2]->hide();
  CP_Plane_Opt[0]->setChecked(true);
  CP_Plane_Opt[1]->setChecked(false);
  CP_Plane_Opt[2]->setChecked(false);
}

void GrafOpt::OfferSteadyStateTime() {
  CP_Label[3]->setText("Steady State");
  CP_Time_List->clear();
  CP_Time_List->addItem("Steady State");
  CP_Time_List->item(0)->setSelected(true);
  CP_Time_List->setCurrentRow(0);
}

void GrafOpt::SelectFirstAndLastTimes() {
  if (cp_concTime_list->count() > 0) {
    cp_concTime_list->item(0)->setSelected(true);
    cp_concTime_list->item(cp_concTime_list->count() - 1)->setSelected(true);
  }
}

void GrafOpt::StyleClick(int index) {
  if (SurfaceWater()) {
    ApplySurfaceWaterGraphStyle(index);
  } else {
    if (OtherStylesClear(index)) InitializeNewGraph();
    if (index == 0) ShowBreakthroughStyle();
    else if (index == 1) ShowProfileStyle();
    else ShowContourStyle();
  }
  if (Break_Thru_Frame->isVisible() && BT_Num_TextBox->isEnabled()) BT_Num_TextBox->setFocus();
}

void GrafOpt::ShowBreakthroughStyle() {
  const PlotData& p = s_.Plot;
  const int dim = p.DataDimension;
  s_.Graph.SelectedGraphStyle = kGraphBreakthrough;
  CP_Frame->hide();
  Break_Thru_Frame->show();
  Break_Thru_Frame->setTitle("Break Thru Curves");
  BT_Num_Caption->setText(" Number of Break Thru Curves to Be Plotted:");
  ClearGrid();
  CXYZFrame->hide();
  SuggestCurveCount();
  TakeCurveCount();
  if (dim >= 1 && dim <= 3) BT_Grid->SetCols(dim + 1);
  LayoutPointGrid();
  BT_Grid->SetTextMatrix(0, 1, "X Coordinates");
  BT_XList_Frame->setTitle("X Coordinates");
  FillList(BT_X_List, p.XCoordinates, p.XTermCount);
  if (dim == 2 || dim == 3) {
    BT_Grid->SetTextMatrix(0, 2, "Y Coordinates");
    BT_YList_Frame->setTitle("Y Coordinates");
    FillList(BT_Y_List, p.YCoordinates, p.YTermCount);
  }
  if (dim == 3) {
    BT_Grid->SetTextMatrix(0, 3, "Z Coordinates");
    BT_ZList_frame->setTitle("Z Coordinates");
    FillList(BT_Z_List, p.ZCoordinates, p.ZTermCount);
  }
  BT_Grid->setCurrentCell(1, 1);
}

void GrafOpt::ShowProfileStyle() {
  const int dim = s_.Plot.DataDimension;
  s_.Graph.SelectedGraphStyle = kGraphProfile;
  CP_Frame->hide();
  Break_Thru_Frame->show();
  Break_Thru_Frame->setTitle("Normal Plot");
  BT_Num_Caption->setText(" Number of Curves to Be Constructed:");
  SuggestCurveCount();
  TakeCurveCount();
  if (dim >= 1 && dim <= 3) BT_Grid->SetCols(dim + 1);
  LayoutPointGrid();
  for (int r = 1; r < BT_Grid->Rows(); ++r) BT_Grid->SetTextMatrix(r, 0, std::to_string(r));
  ClearGrid();
  BT_Grid->setCurrentCell(1, 1);
  for (int i = 0; i < 3; ++i)
    if (Direction(i)) {
      DirectionClick(i);
      break;
    }
  CXYZFrame->show();
}

void GrafOpt::ShowContourStyle() {
  const PlotData& p = s_.Plot;
  s_.Graph.SelectedGraphStyle = kGraphContour;
  Break_Thru_Frame->hide();
  CP_Frame->show();
  FillList(CP_Time_List, p.TimeValues, p.TimeTermCount);
  if (CP_Time_List->count() > 0) {
    QListWidgetItem* last = CP_Time_List->item(CP_Time_List->count() - 1);
    CP_Time_List->setCurrentItem(last);
    last->setSelected(true);
    CP_Label[3]->setText(Q(Trim(S(last->text()))));
  }
  FillList(cp_concTime_list, p.TimeValues, p.TimeTermCount);
  SelectFirstAndLastTimes();
  OfferDefaultLevels(false);
  if (p.DataDimension == 2) OfferOnlyTheXYPlane();
  else ApplyPlaneRule(true);
  if (SteadyGaussian()) OfferSteadyStateTime();
}

void GrafOpt::FixedChoice() {
  BT_Grid->setCurrentCell(1, 1);
  if (BT_X_List->count() > 0 && BT_Grid->Rows() > 1 && BT_Grid->Cols() > 1)
    BT_Grid->SetTextMatrix(1, 1, S(BT_X_List->item(0)->text()));
  BT_Grid->setEnabled(false);
  BT_X_List->setEnabled(false);
  BT_Num_TextBox->setEnabled(false);
}

void GrafOpt::ApplySurfaceWaterGraphStyle(int index) {
  if (OtherStylesClear(index)) InitializeNewGraph();
  if (index == 0) ShowSurfaceBreakthroughStyle();
  else if (index == 1) ShowSurfaceProfileStyle();
  else ShowSurfaceContourStyle();
  if (Break_Thru_Frame->isVisible() && BT_Num_TextBox->isEnabled()) BT_Num_TextBox->setFocus();
}

void GrafOpt::ShowSurfaceBreakthroughStyle() {
  const PlotData& p = s_.Plot;
  const int kind = p.SurfaceGraphKind;
  const int dim = p.DataDimension;
  s_.Graph.SelectedGraphStyle = kGraphBreakthrough;
  CP_Frame->hide();
  Break_Thru_Frame->show();
  CXYZFrame->hide();
  if (dim == 1) {
    Break_Thru_Frame->setTitle("Break Thru Curves");
    BT_Num_Caption->setText(" Number of Break Thru Curves to be plotted:");
    BT_XList_Frame->setTitle("X Coordinates");
  }
  if (kind != 6) BT_Num_TextBox->setText("1");
  SuggestSurfaceWaterCurveCount();
  TakeCurveCount();
  BT_Grid->SetCols(dim == 2 ? 3 : 2);
  ClearGrid();
  LayoutPointGrid();
  BT_X_List->clear();
  if (kind == 6 || kind == 8) FillList(BT_X_List, p.XCoordinates, p.XTermCount);
  else if (kind == 9) BT_X_List->addItem("Local");
  if (dim == 1) {
    BT_Grid->SetTextMatrix(0, 1, "X Coordinates");
    if (kind == 8 || kind == 9) FixedChoice();
  }
}

void GrafOpt::ShowSurfaceProfileStyle() {
  const PlotData& p = s_.Plot;
  const int kind = p.SurfaceGraphKind;
  s_.Graph.SelectedGraphStyle = kGraphProfile;
  CP_Frame->hide();
  Break_Thru_Frame->show();
  Break_Thru_Frame->setTitle("Normal Plot");
  CXYZFrame->show();
  BT_Num_Caption->setText(" Number of Curves to Be Constructed:");
  if (kind != 6 && kind != 1) BT_Num_TextBox->setText("1");
  SuggestSurfaceWaterCurveCount();
  TakeCurveCount();
  BT_Grid->SetCols(2);
  LayoutPointGrid();
  ClearGrid();
  if (kind == 1 && Direction(0)) {
    BT_XList_Frame->setTitle("Y Cordinates");
    BT_Grid->SetTextMatrix(0, 1, "Y Cordinate");
  } else if (kind == 1 && Direction(1)) {
    BT_XList_Frame->setTitle("X Cordinates");
    BT_Grid->SetTextMatrix(0, 1, "X Cordinate");
  } else if (kind != 1) {
    BT_XList_Frame->setTitle("Time Values");
    BT_Grid->SetTextMatrix(0, 1, "Time");
  }
  BT_X_List->clear();
  if (kind == 1 && Direction(1)) FillList(BT_X_List, p.XCoordinates, p.XTermCount);
  else if (kind == 1) FillList(BT_X_List, p.YCoordinates, p.YTermCount);
  else if (kind == 6 || kind == 7) FillList(BT_X_List, p.TimeValues, p.TimeTermCount);
  else BT_X_List->addItem("Steady State");
  if (kind != 6 && kind != 1) FixedChoice();
}

void GrafOpt::ShowSurfaceContourStyle() {
  s_.Graph.SelectedGraphStyle = kGraphContour;
  Break_Thru_Frame->hide();
  CP_Frame->show();
  OfferSteadyStateTime();
  SelectFirstAndLastTimes();
  OfferDefaultLevels(true);
  OfferOnlyTheXYPlane();
}

void GrafOpt::DirectionClick(int index) {
  const PlotData& p = s_.Plot;
  BT_X_List->clear();
  BT_Y_List->clear();
  BT_Z_List->clear();
  ClearGrid();
  InitializeNewGraph();
  for (int i = 0; i < 3; ++i)
    if (Direction(i)) {
      s_.Selection.ProfileAxis = i + 1;
      break;
    }
  const int dim = p.DataDimension;
  auto heading = [&](int col, const char* text) {
    if (col < BT_Grid->Cols()) BT_Grid->SetTextMatrix(0, col, text);
  };
  if (dim == 1) {
    BT_XList_Frame->setTitle("Time Values");
    FillList(BT_X_List, p.TimeValues, p.TimeTermCount);
    heading(1, "Time");
  } else if (dim == 2 && SurfaceWater()) {
    if (Direction(1)) {
      BT_XList_Frame->setTitle("X Coordinates");
      FillList(BT_X_List, p.XCoordinates, p.XTermCount);
      heading(1, "X Coordinate");
    } else {
      BT_XList_Frame->setTitle("Y Coordinates");
      FillList(BT_X_List, p.YCoordinates, p.YTermCount);
      heading(1, "Y Coordinate");
    }
  } else if (dim == 2) {
    BT_YList_Frame->setTitle("Time Values");
    FillList(BT_Y_List, p.TimeValues, p.TimeTermCount);
    heading(2, "Time");
    if (index == 0) {
      BT_XList_Frame->setTitle("Y Coordinates");
      FillList(BT_X_List, p.YCoordinates, p.YTermCount);
      heading(1, "Y Coordinates");
    } else if (index == 1) {
      BT_XList_Frame->setTitle("X Coordinates");
      FillList(BT_X_List, p.XCoordinates, p.XTermCount);
      heading(1, "X Coordinates");
    }
  } else if (dim == 3) {
    if (!(SteadyGaussian() && Style(1))) {
      BT_ZList_frame->setTitle("Time Values");
      FillList(BT_Z_List, p.TimeValues, p.TimeTermCount);
      heading(3, "Time");
    }
    const char* first = index == 0 ? "Y Coordinates" : "X Coordinates";
    const char* second = index == 2 ? "Y Coordinates" : "Z Coordinates";
    BT_XList_Frame->setTitle(first);
    BT_YList_Frame->setTitle(second);
    FillList(BT_X_List, index == 0 ? p.YCoordinates : p.XCoordinates, index == 0 ? p.YTermCount : p.XTermCount);
    FillList(BT_Y_List, index == 2 ? p.YCoordinates : p.ZCoordinates, index == 2 ? p.YTermCount : p.ZTermCount);
    heading(1, first);
    heading(2, second);
  }
  SuggestCurveCount();
  if (BT_Grid->Rows() > 1 && BT_Grid->Cols() > 1) BT_Grid->setCurrentCell(1, 1);
}

void GrafOpt::PlaneClick(int index) {
  const PlotData& p = s_.Plot;
  CP_Coor_List->clear();
  cp_concCoor_List->clear();
  CP_Label[4]->setText("");
  CP_Label[2]->setText("");
  static const char* const kFrames[3] = {"Z Coordinates", "Y Coordinates", "X Coordinates"};
  static const char* const kPanels[3] = {" Constant Z Coordinate Value:", " Constant Y Coordinate Value:",
                                         "C onstant X Coordinate Value:"};
  static const char* const kConcPanels[3] = {" Constant Z Coordinate Value:", " Constant Y Coordinate Value:",
                                             " Constant X Coordinate Value:"};
  const Array1<double>& v = index == 0 ? p.ZCoordinates : index == 1 ? p.YCoordinates : p.XCoordinates;
  const int n = index == 0 ? p.ZTermCount : index == 1 ? p.YTermCount : p.XTermCount;
  FillList(CP_Coor_List, v, n);
  FillList(cp_concCoor_List, v, n);
  CP_Coor_Frame->setTitle(kFrames[index]);
  cp_concCoor_Frame->setTitle(kFrames[index]);
  CP_Coor_Caption->setText(kPanels[index]);
  cp_concCoor_Caption->setText(kConcPanels[index]);
  AxisAttributes& a = s_.Graph.Axis;
  a.XStart = a.XEnd = a.YStart = a.YEnd = 0;
}

void GrafOpt::ContourKindClick(int, bool value) {
  if (concentrationTypeOpt[0]->isChecked()) {
    CP_SV_Frame->setVisible(value);
    CP_CV_Frame->setVisible(!value);
  } else if (concentrationTypeOpt[1]->isChecked()) {
    CP_CV_Frame->setVisible(value);
    CP_SV_Frame->setVisible(!value);
  }
  s_.Graph.ContourConstantTime = concentrationTypeOpt[0]->isChecked();
}

// ---------------------------------------------------------------------------------------------
// Point frame

void GrafOpt::LayoutPointGrid() {
  const int dim = s_.Plot.DataDimension;
  Grid_Panel->hide();
  if (RequestedCurveCount == 0) BT_Grid->SetRows(2);
  BT_Grid->SetTextMatrix(0, 0, "Num");
  if (dim == 1) {
    BT_YList_Frame->hide();
    BT_ZList_frame->hide();
  } else if (dim == 2) {
    BT_ZList_frame->hide();
    BT_YList_Frame->setVisible(!SurfaceWater());
  } else if (dim == 3) {
    BT_YList_Frame->show();
    const bool steadyNormal = SteadyGaussian() && Style(1);
    BT_ZList_frame->setVisible(!steadyNormal);
    BT_Grid->SetCols(steadyNormal ? 3 : 4);
  }
  BT_XList_Frame->show();
  // The number column narrow, the coordinate columns sharing the rest; the heading and six data
  // rows in view.
  QHeaderView* columns = BT_Grid->horizontalHeader();
  columns->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  for (int c = 1; c < BT_Grid->Cols(); ++c) columns->setSectionResizeMode(c, QHeaderView::Stretch);
  BT_Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ShowGridHeading();
  BT_Grid->setFixedHeight(columns->sizeHint().height() + 6 * BT_Grid->verticalHeader()->defaultSectionSize() +
                          2 * BT_Grid->frameWidth());
  Grid_Panel->show();
}

void GrafOpt::ShowGridHeading() {
  BT_Grid->setRowHidden(0, true);
  for (int c = 0; c < BT_Grid->Cols(); ++c) {
    QTableWidgetItem* heading = BT_Grid->horizontalHeaderItem(c);
    if (!heading) BT_Grid->setHorizontalHeaderItem(c, heading = new QTableWidgetItem);
    heading->setText(Q(BT_Grid->TextMatrix(0, c)));
  }
}

void GrafOpt::TakeCurveCount() {
  // A count beyond 16 bits (or beyond a Double) is as out of range as 11.
  const double typed = std::clamp(dialogs::ReadNumber(BT_Num_TextBox->text()), -32768.0, 32767.0);
  RequestedCurveCount = static_cast<int>(frame::RoundHalfEven(typed));
  const int n = RequestedCurveCount;
  if (n >= 1 && n <= 10) {
    BT_Grid->SetRows(n + 1);
    for (int r = 1; r <= n; ++r) BT_Grid->SetTextMatrix(r, 0, frame::Str(r));
    if (BT_Grid->Cols() > 1) BT_Grid->setCurrentCell(1, 1);
  } else if (n > 10) {
    platform::MsgBox(kCurveCountText, platform::vbOKOnly + platform::vbCritical, kCurveCountTitle);
    BT_Num_TextBox->setText("");
    BT_Num_TextBox->setFocus();
  }
}

void GrafOpt::SuggestCurveCount() {
  const int style = Style(0) ? 0 : Style(1) ? 1 : -1;
  if (style < 0) return;
  std::array<bool, 3> np{Direction(0), Direction(1), Direction(2)};
  const bool otherStyle = style == 0 ? s_.Graph.ProfileCountSuggested : !s_.Graph.ProfileCountSuggested;
  if (!Trim(S(BT_Num_TextBox->text())).empty() && !otherStyle) return;
  BT_Num_TextBox->setText(QString::number(SuggestedCurveCount(s_.Plot, style, np)));
  s_.Graph.ProfileCountSuggested = style == 1;
}

void GrafOpt::SuggestSurfaceWaterCurveCount() {
  const PlotData& p = s_.Plot;
  const bool empty = Trim(S(BT_Num_TextBox->text())).empty();
  const bool normalFlag = s_.Graph.ProfileCountSuggested;
  if (Style(0) && p.SurfaceGraphKind == 6) {
    if (!empty && !normalFlag) return;
    BT_Num_TextBox->setText(QString::number(std::min(p.XTermCount, 10)));
    s_.Graph.ProfileCountSuggested = false;
  } else if (Style(1) && p.SurfaceGraphKind == 6 && p.DataDimension == 1) {
    if (!empty && normalFlag) return;
    BT_Num_TextBox->setText(QString::number(std::min(p.TimeTermCount, 10)));
    s_.Graph.ProfileCountSuggested = true;
  } else if (Style(1) && p.SurfaceGraphKind == 1 && p.DataDimension == 2) {
    if (!empty && normalFlag) return;
    const int n = Direction(0) ? p.YTermCount : Direction(1) ? p.XTermCount : 0;
    BT_Num_TextBox->setText(QString::number(std::min(n, 10)));
    s_.Graph.ProfileCountSuggested = true;
  }
}

bool GrafOpt::IsValueInGridColumn(const std::string& value) const {
  if (s_.Plot.DataDimension != 1 || BT_Grid->Cols() < 2) return false;
  for (int r = 1; r < BT_Grid->Rows(); ++r)
    if (Trim(BT_Grid->TextMatrix(r, 1)) == Trim(value)) return true;
  return false;
}

void GrafOpt::ScrollGridToRow(int visibleRows, int row, int column) {
  bool blank = false;
  for (int r = 1; r < BT_Grid->Rows(); ++r) blank = blank || Trim(BT_Grid->TextMatrix(r, column)).empty();
  if (!blank) return;
  const int first = row > visibleRows ? row - visibleRows + 1 : 1;
  if (QTableWidgetItem* item = BT_Grid->item(first, column)) BT_Grid->scrollToItem(item, QAbstractItemView::PositionAtTop);
  else BT_Grid->scrollTo(BT_Grid->model()->index(first, column), QAbstractItemView::PositionAtTop);
}

void GrafOpt::ListClick(int column, QListWidgetItem* item) {
  if (column >= BT_Grid->Cols() || BT_Grid->Rows() < 2) return;
  const std::string text = S(item->text());
  const bool duplicate = column == 1 && IsValueInGridColumn(text);
  int row = BT_Grid->currentRow();
  if (row < 1) row = 1;
  if (ScrollCheck->isChecked()) {
    const int remembered = row;
    int r = 1;
    for (;; ++r) {
      if (Trim(BT_Grid->TextMatrix(r, column)).empty() || r == RequestedCurveCount || r == BT_Grid->Rows() - 1) break;
    }
    row = Trim(BT_Grid->TextMatrix(r, column)).empty() ? r : remembered;
  }
  BT_Grid->setCurrentCell(row, column);
  if (duplicate) return;
  ScrollGridToRow(6, row, column);
  BT_Grid->SetTextMatrix(row, column, text);
}

// ---------------------------------------------------------------------------------------------
// Levels

void GrafOpt::RebuildLevelList() {
  const GraphModel& g = s_.Graph;
  QListWidget* target = concentrationTypeOpt[1]->isChecked() ? CP_concentration_list : CP_C_List;
  FillLevelList(target, RangeContourLevels(g.ContourLevelMinimum, g.ContourLevelMaximum, g.ContourLevelInterval),
                target == CP_C_List);
}

void GrafOpt::LevelButtonClick() {
  if (!rangeDialog_) return;
  s_.Graph.ContourLevelsAccepted = 0;
  rangeDialog_(this, s_);
  if (s_.Graph.ContourLevelsAccepted == 1) RebuildLevelList();
}

void GrafOpt::LevelEdit(QListWidget* list) {
  QListWidgetItem* item = list->currentItem();
  if (!item) return;
  s_.Graph.ContourLevelValue = frame::Val(S(item->text()));
  std::string text = dialogs::PlainNumberText(s_.Graph.ContourLevelValue);
  if (valueDialog_) {
    valueDialog_(this, s_, text);
    s_.Graph.ContourLevelValue = dialogs::ReadNumber(Q(text));
  }
  item->setText(Q(dialogs::PlainNumberText(s_.Graph.ContourLevelValue)));
  item->setSelected(true);
  if (list == CP_concentration_list) CP_Label[6]->setText(item->text());
}

// ---------------------------------------------------------------------------------------------
// OK and Cancel

GraphChoice GrafOpt::Choice() const {
  GraphChoice c;
  for (int i = 0; i < 3; ++i) {
    c.StyleSet[size_t(i)] = Style(i) || (i == 2 && SurfaceStyleChosen());  // the surface is a contour choice
    c.DirectionSet[size_t(i)] = Direction(i);
    c.DirectionEnabled[size_t(i)] = NPType[size_t(i)]->isEnabled();
    c.PlaneSet[size_t(i)] = CP_Plane_Opt[size_t(i)]->isChecked();
  }
  c.CountText = S(BT_Num_TextBox->text());
  c.RequestedCurveCount = RequestedCurveCount;
  c.GridCols = BT_Grid->Cols();
  for (int r = 1; r < BT_Grid->Rows(); ++r)
    for (int col = 1; col < BT_Grid->Cols(); ++col) c.SetCell(r, col, BT_Grid->TextMatrix(r, col));
  for (int k = 0; k < 2; ++k) c.ContourKindSet[size_t(k)] = concentrationTypeOpt[size_t(k)]->isChecked();
  for (const auto& [index, label] : CP_Label) c.Label[size_t(index)] = S(label->text());
  for (int i = 0; i < CP_C_List->count(); ++i) {
    c.LevelItems.push_back(S(CP_C_List->item(i)->text()));
    c.LevelSelected.push_back(CP_C_List->item(i)->isSelected());
  }
  for (int i = 0; i < cp_concTime_list->count(); ++i) c.TimeSelected.push_back(cp_concTime_list->item(i)->isSelected());
  c.TooManyLevelsText = tooManyLevelsText_;
  c.Surface = SurfaceStyleChosen();
  return c;
}

void GrafOpt::OkClick() {
  GraphChoice c = Choice();
  const BuildResult r = RunGraphOptionsOk(s_, c);
  for (const BuildMessage& m : r.Messages) platform::MsgBox(m.Prompt, m.Style, m.Title);
  if (r.GridSorted)
    for (int row = 1; row < BT_Grid->Rows(); ++row)
      for (int col = 1; col < BT_Grid->Cols(); ++col) BT_Grid->SetTextMatrix(row, col, c.Cell(row, col));
  if (!r.Built) return;
  live_ = s_;
  hide();
  done(QDialog::Accepted);
}

void GrafOpt::CancelClick() {
  live_.Graph.GraphOptionsChanged = false;
  hide();
  done(QDialog::Rejected);
}

void GrafOpt::closeEvent(QCloseEvent* event) {
  live_.Graph.GraphOptionsChanged = false;
  event->accept();
  // The closed dialog is unloaded: the next show loads it afresh.
  deleteLater();
  setObjectName("Graf_Opt (closed)");
  QDialog::closeEvent(event);
}

int ShowGraphOptions(QWidget* parent, Charvo1State& state) {
  GrafOpt* dialog = parent ? parent->findChild<GrafOpt*>("Graf_Opt", Qt::FindDirectChildrenOnly) : nullptr;
  if (!dialog) dialog = new GrafOpt(state, parent);
  const int result = dialog->Run();
  if (!parent) delete dialog;
  return result;
}

}  // namespace charvo1
