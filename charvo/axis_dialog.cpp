#include "charvo/axis_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <vector>

#include "charvo/text_dialogs.h"
#include "graphs/core/graph_utils.h"
#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"
#include "platform/msgbox.h"

namespace charvo {

QButtonGroup* OptionGroup(QWidget* parent, QLayout* layout, const char* name, const std::pair<const char*, int>* table,
                          int count) {
  auto* group = new QButtonGroup(parent);
  for (int i = 0; i < count; ++i) {
    auto* option = new QRadioButton(table[i].first, parent);
    option->setObjectName(QString("%1(%2)").arg(name).arg(i));
    group->addButton(option, i);
    layout->addWidget(option);
  }
  return group;
}

QComboBox* CodeList(QWidget* parent, const char* name, const std::pair<const char*, int>* table, int count) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (int i = 0; i < count; ++i) list->addItem(table[i].first, table[i].second);
  list->setCurrentIndex(-1);
  return list;
}

void SelectByCode(QButtonGroup* group, const std::pair<const char*, int>* table, int count, int value) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
  for (int i = 0; i < count; ++i)
    if (table[i].second == value) group->button(i)->setChecked(true);
}

int CheckedCode(QButtonGroup* group, const std::pair<const char*, int>* table, int keep) {
  const int id = group->checkedId();
  return id < 0 ? keep : table[id].second;
}

void SelectListByCode(QComboBox* list, int value) { list->setCurrentIndex(list->findData(value)); }

int ListCode(QComboBox* list, int keep) { return list->currentIndex() < 0 ? keep : list->currentData().toInt(); }

namespace {

constexpr std::pair<const char*, int> kMinorTicks[3] = {{"None", 2}, {"Inside", 0}, {"OutSide", 1}};

// The fields of the edited axis: which record fields and chart properties the controls stand for.
struct AxisFields {
  std::int16_t* scale;
  std::int16_t* mode;
  double* start;
  double* end;
  double* chartMin;
  double* chartMax;
  std::int16_t* manualTicks;
  double* step;
  std::int16_t* minorTicks;
  std::int16_t* longTicks;
  std::int16_t* tickMark;
  std::string* label;
};

AxisFields FieldsOf(CharvoState& s, int axis, bool surface, SciGraphProperties& p1, SurfaceGraphProperties& p2) {
  ChartAttributes& c = s.Chart;
  charvo1::AxisAttributes& a = s.Base.Graph.Axis;
  charvo1::GraphTexts& t = s.Base.Graph.Texts;
  const int type = s.Base.Graph.GraphType;
  if (axis == 0)
    return {&c.XAxisScaleControl, surface ? &c.SurfaceManualScaleX : &c.ManualScaleControlX, &a.XStart, &a.XEnd,
            surface ? &p2.ManualMinX : &p1.ManualMinX, surface ? &p2.ManualMaxX : &p1.ManualMaxX, &c.ManualXTicks,
            &c.XAxisLineStep, &c.XMinorTicks, &c.XAxisLongTicks, &c.ShowTickMarkX, &t.XAxisLabel};
  if (axis == 2)
    return {&c.SurfaceZScaleControl, &c.SurfaceManualScaleZ, &s.ZStart, &s.ZEnd, &p2.ManualMinY, &p2.ManualMaxY,
            &c.ManualZTicks, &c.ZAxisLineStep, &c.ZMinorTicks, &c.ZAxisLongTicks, &c.ShowTickMarkZ, &s.ZAxisLabel};
  std::int16_t* mode = surface                                    ? &c.SurfaceManualScaleY
                       : type == charvo1::kGraphContour           ? &c.ManualScaleControlYContour
                       : type == charvo1::kGraphMonteCarlo        ? &c.ManualScaleControlYBar
                                                                  : &c.ManualScaleControlY;
  return {&c.YAxisScaleControl, mode, &a.YStart, &a.YEnd, surface ? &p2.ManualMinZ : &p1.ManualMinY,
          surface ? &p2.ManualMaxZ : &p1.ManualMaxY, &c.ManualYTicks, &c.YAxisLineStep, &c.YMinorTicks,
          &c.YAxisLongTicks, &c.ShowTickMarkY, &t.YAxisLabel};
}

QString Number(double v) { return QString::fromStdString(charvo1::FormatGraphNumber(v)); }
double Number(const QLineEdit* box) { return charvo1::dialogs::ReadNumber(box->text()); }

}  // namespace

namespace {

// The controls of the dialog.
struct AxisControls {
  QButtonGroup* gridlines = nullptr;
  QCheckBox* minorGrid = nullptr;
  QComboBox* lineStyle = nullptr;
  QCheckBox* inFront = nullptr;
  QButtonGroup* scale = nullptr;
  QButtonGroup* range = nullptr;
  QLineEdit* start = nullptr;
  QLineEdit* end = nullptr;
  QCheckBox* userTicks = nullptr;
  QLineEdit* majorStep = nullptr;
  QComboBox* minorStyle = nullptr;
  QLineEdit* minorCount = nullptr;
  QLineEdit* label = nullptr;
  std::unique_ptr<FontFrame> font;
};

// What the edited axis is: which one, of which chart, and the record fields it stands for.
struct EditedAxis {
  int axis = 1;  // 0 X, 1 Y, 2 Z (surface)
  bool surface = false;
  bool bar = false;
  AxisFields f;
};

QGroupBox* BuildGridFrame(QWidget* parent, AxisControls& k) {
  auto* gridFrame = new QGroupBox("Gridlines", parent);
  auto* gridLayout = new QVBoxLayout(gridFrame);
  auto* gridRow = new QHBoxLayout;
  k.gridlines = OptionGroup(gridFrame, gridRow, "optGridlines", kGridLineOptions, 4);
  gridLayout->addLayout(gridRow);
  k.minorGrid = new QCheckBox("Show Minor Gridlines", gridFrame);
  k.minorGrid->setObjectName("chkShowMinorGridline");
  gridLayout->addWidget(k.minorGrid);
  auto* styleForm = new QFormLayout;
  k.lineStyle = CodeList(gridFrame, "cmbLineStyle", kGridLineStyles, 5);
  styleForm->addRow("Line Style:", k.lineStyle);
  gridLayout->addLayout(styleForm);
  k.inFront = new QCheckBox("Gridlines in Front of Data", gridFrame);
  k.inFront->setObjectName("chkGridLineInFront");
  gridLayout->addWidget(k.inFront);
  return gridFrame;
}

QGroupBox* BuildPropertiesFrame(QWidget* parent, AxisControls& k) {
  auto* propsFrame = new QGroupBox("Axis Properties", parent);
  auto* propsLayout = new QVBoxLayout(propsFrame);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel("Axis Type", propsFrame));
  k.scale = OptionGroup(propsFrame, typeRow, "optLinear_Log", kScaleOptions, 2);
  propsLayout->addLayout(typeRow);
  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(new QLabel("Axis Range:", propsFrame));
  k.range = OptionGroup(propsFrame, rangeRow, "OptMin_Max", kRangeOptions, 4);
  propsLayout->addLayout(rangeRow);
  auto* rangeForm = new QFormLayout;
  k.start = new QLineEdit(propsFrame);
  k.start->setObjectName("AxisStart");
  k.end = new QLineEdit(propsFrame);
  k.end->setObjectName("AxisEnd");
  rangeForm->addRow("Min:", k.start);
  rangeForm->addRow("Max:", k.end);
  propsLayout->addLayout(rangeForm);
  auto* ticksFrame = new QGroupBox("Ticks", propsFrame);
  auto* ticksForm = new QFormLayout(ticksFrame);
  k.userTicks = new QCheckBox("User-Defined Ticks", ticksFrame);
  k.userTicks->setObjectName("chkUserDefinedTicks");
  ticksForm->addRow(k.userTicks);
  k.majorStep = new QLineEdit(ticksFrame);
  k.majorStep->setObjectName("IntervalMajorTick");
  ticksForm->addRow("Interval of Major Tick:", k.majorStep);
  k.minorStyle = CodeList(ticksFrame, "cmbMinorTickStyle", kMinorTicks, 3);
  ticksForm->addRow("Minor Tick:", k.minorStyle);
  k.minorCount = new QLineEdit(ticksFrame);
  k.minorCount->setObjectName("MinorTicksPerMajor");
  ticksForm->addRow("Minor Ticks per Major:", k.minorCount);
  propsLayout->addWidget(ticksFrame);
  return propsFrame;
}

QGroupBox* BuildLabelFrame(QDialog& d, QWidget* parent, const ChartAttributes& c, const std::string& text,
                           AxisControls& k) {
  auto* labelFrame = new QGroupBox("Label Properties", parent);
  auto* labelForm = new QFormLayout(labelFrame);
  k.label = new QLineEdit(QString::fromStdString(frame::Trim(text)), labelFrame);
  k.label->setObjectName("LabelText");
  labelForm->addRow("Axis Label:", k.label);
  k.font = std::make_unique<FontFrame>(&d, labelForm, "ChangeFont(0)", "ChangeFont(1)", "AaBbCcDdEeFfGgHhIiJjKk",
                                       c.LabelFont, FontScaleToPoints(c.FontSizeALCntl), c.LabelBold != 0,
                                       c.LabelItalic != 0, "Label Font:", "Label Font Size:");
  k.font->Sample()->setObjectName("lblExample");
  return labelFrame;
}

// The range boxes open by range option; the grid-line style by grid-line code.
void SetRangeBoxes(const AxisControls& k, int option) {
  k.start->setEnabled(option != 0 && option != 2);
  k.end->setEnabled(option != 0 && option != 1);
}
void SetGridControls(const AxisControls& k, int code, bool surface) {
  k.lineStyle->setEnabled(code != 3);
  k.inFront->setEnabled(code != 3 && !surface);
}

void LoadAxisForm(const AxisControls& k, const EditedAxis& e, ChartAttributes& c, const SciGraphProperties& picture1) {
  const AxisFields& f = e.f;
  if (!e.surface) {
    k.inFront->setChecked(c.GridInFront != 0);
    k.minorGrid->setChecked(*f.longTicks != 0);
    if (e.axis == 0 && e.bar) k.minorGrid->setEnabled(false);
    SelectByCode(k.gridlines, kGridLineOptions, 4, e.bar ? c.GridLineControlBar : c.GridLineControl);
    SelectListByCode(k.lineStyle, c.GridStyle);
    if (e.bar) *f.scale = 1;
    k.scale->button(1)->setEnabled(!e.bar);
  } else {
    k.inFront->setVisible(false);
    k.minorGrid->setChecked(*f.longTicks != 0);
    SelectByCode(k.gridlines, kGridLineOptions, 4, c.GridLineControl);
    SelectListByCode(k.lineStyle, c.SurfaceGridStyle);
  }
  SetGridControls(k, CheckedCode(k.gridlines, kGridLineOptions, 0), e.surface);
  SelectByCode(k.scale, kScaleOptions, 2, *f.scale == 2 ? 2 : 1);
  SelectByCode(k.range, kRangeOptions, 4, *f.mode);
  const int mode = *f.mode;
  k.start->setText(Number(mode == 1 || mode == 3 ? *f.chartMin : *f.start));
  k.end->setText(Number(mode == 2 || mode == 3 ? *f.chartMax : *f.end));
  SetRangeBoxes(k, mode >= 1 && mode <= 3 ? mode : 0);
  k.userTicks->setChecked(*f.manualTicks != 0);
  k.majorStep->setText(QString::fromStdString(frame::ShortestText(*f.step)));
  k.minorCount->setText(QString::number(*f.minorTicks));
  k.majorStep->setEnabled(k.userTicks->isChecked());
  k.minorCount->setEnabled(k.userTicks->isChecked());
  if (e.surface) {
    SelectListByCode(k.minorStyle, 2);
    k.minorStyle->setEnabled(false);
  } else {
    SelectListByCode(k.minorStyle, e.axis == 0 ? picture1.ShowTickMarkX : picture1.ShowTickMarkY);
  }
}

// OK: the open boxes hold numbers and the range runs upwards, else the refusal and the dialog stays.
void CheckAndAccept(QDialog& d, const AxisControls& k) {
  std::vector<double> values;
  for (const QLineEdit* box : {k.start, k.end, k.majorStep})
    if (box->isEnabled()) values.push_back(Number(box));
  if (charvo1::dialogs::AxisRangeRefused(values, Number(k.start), Number(k.end))) {
    k.start->setFocus();
    return;
  }
  d.accept();
}

void ConnectAxisForm(QDialog& d, QPushButton* ok, const AxisControls& k, bool surface) {
  QObject::connect(k.range, &QButtonGroup::idClicked, &d, [&k](int option) { SetRangeBoxes(k, option); });
  QObject::connect(k.userTicks, &QCheckBox::toggled, &d, [&k](bool on) {
    k.majorStep->setEnabled(on);
    k.minorCount->setEnabled(on);
  });
  QObject::connect(k.gridlines, &QButtonGroup::idClicked, &d,
                   [&k, surface](int i) { SetGridControls(k, kGridLineOptions[i].second, surface); });
  QObject::connect(ok, &QPushButton::clicked, &d, [&d, &k] { CheckAndAccept(d, k); });
}

void CollectAxisForm(const AxisControls& k, const EditedAxis& e, CharvoState& s) {
  ChartAttributes& c = s.Chart;
  const AxisFields& f = e.f;
  if (!e.surface) {
    c.GridInFront = Flag(k.inFront->isChecked());
    std::int16_t& grid = e.bar ? c.GridLineControlBar : c.GridLineControl;
    grid = static_cast<std::int16_t>(CheckedCode(k.gridlines, kGridLineOptions, grid));
    c.GridStyle = static_cast<std::int16_t>(ListCode(k.lineStyle, c.GridStyle));
  } else {
    c.GridLineControl = static_cast<std::int16_t>(CheckedCode(k.gridlines, kGridLineOptions, c.GridLineControl));
    c.SurfaceGridStyle = static_cast<std::int16_t>(ListCode(k.lineStyle, c.SurfaceGridStyle));
  }
  *f.longTicks = Flag(k.minorGrid->isChecked());
  *f.scale = static_cast<std::int16_t>(CheckedCode(k.scale, kScaleOptions, 1));
  const int option = k.range->checkedId();
  if (option >= 0) {
    *f.mode = static_cast<std::int16_t>(kRangeOptions[option].second);
    if (option == 1 || option == 3) *f.start = *f.chartMin = Number(k.start);
    if (option == 2 || option == 3) *f.end = *f.chartMax = Number(k.end);
  }
  *f.manualTicks = Flag(k.userTicks->isChecked());
  *f.tickMark = static_cast<std::int16_t>(e.surface ? 2 : ListCode(k.minorStyle, *f.tickMark));
  if (k.userTicks->isChecked()) {
    *f.step = Number(k.majorStep);
    *f.minorTicks = static_cast<std::int16_t>(frame::RoundHalfEven(Number(k.minorCount)));
  }
  *f.label = frame::Trim(k.label->text().toStdString());
  c.LabelFont = k.font->Name();
  c.LabelBold = Flag(k.font->Bold());
  c.LabelItalic = Flag(k.font->Italic());
  c.FontSizeALCntl = FontPointsToScale(k.font->Points());
  const int bars = s.Base.Graph.BarOptions.BarCount > 0 ? s.Base.Graph.BarOptions.BarCount : c.BarCount;
  charvo1::AxisAttributes& a = s.Base.Graph.Axis;
  if (e.bar && e.axis == 0 && bars > 0) a.XMinorInterval = a.XMajorInterval = (a.XEnd - a.XStart) / bars;
}

}  // namespace

int ShowAxisForm(QWidget* parent, CharvoState& s, const std::string& axisName, SciGraphProperties& picture1,
                 SurfaceGraphProperties& picture2) {
  EditedAxis e;
  const int type = s.Base.Graph.GraphType;
  e.surface = type == kGraphSurface;
  e.bar = type == charvo1::kGraphMonteCarlo;
  e.axis = frame::Contains(axisName, "X Axis") ? 0 : frame::Contains(axisName, "Z Axis") && e.surface ? 2 : 1;
  e.f = FieldsOf(s, e.axis, e.surface, picture1, picture2);

  QDialog d(parent);
  d.setObjectName("AxisForm");
  d.setWindowTitle("Axis Attributes");
  d.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&d);
  auto* mainPanel = new QGroupBox(QString::fromStdString(axisName), &d);
  mainPanel->setObjectName("Main_Panel");
  mainPanel->setFont(QFont("Arial"));
  auto* panelLayout = new QVBoxLayout(mainPanel);
  layout->addWidget(mainPanel);
  AxisControls k;
  panelLayout->addWidget(BuildGridFrame(mainPanel, k));
  panelLayout->addWidget(BuildPropertiesFrame(mainPanel, k));
  panelLayout->addWidget(BuildLabelFrame(d, mainPanel, s.Chart, *e.f.label, k));
  QPushButton* ok = OkCancelRow(d, layout, "OK", false);
  auto* enter = new charvo1::dialogs::EnterAsTab(&d);
  for (QLineEdit* box : {k.label, k.start, k.end}) enter->Watch(box);

  LoadAxisForm(k, e, s.Chart, picture1);
  ConnectAxisForm(d, ok, k, e.surface);
  if (d.exec() != QDialog::Accepted) return 0;
  CollectAxisForm(k, e, s);
  return -1;
}

}  // namespace charvo
