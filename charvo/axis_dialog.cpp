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

int ShowAxisForm(QWidget* parent, CharvoState& s, const std::string& axisName, SciGraphProperties& picture1,
                 SurfaceGraphProperties& picture2) {
  ChartAttributes& c = s.Chart;
  const int type = s.Base.Graph.GraphType;
  const bool surface = type == kGraphSurface;
  const bool bar = type == charvo1::kGraphMonteCarlo;
  const int axis = frame::Contains(axisName, "X Axis") ? 0 : frame::Contains(axisName, "Z Axis") && surface ? 2 : 1;
  const AxisFields f = FieldsOf(s, axis, surface, picture1, picture2);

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

  // Gridlines.
  auto* gridFrame = new QGroupBox("Gridlines", mainPanel);
  auto* gridLayout = new QVBoxLayout(gridFrame);
  auto* gridRow = new QHBoxLayout;
  QButtonGroup* gridlines = OptionGroup(gridFrame, gridRow, "optGridlines", kGridLineOptions, 4);
  gridLayout->addLayout(gridRow);
  auto* minorGrid = new QCheckBox("Show Minor Gridlines", gridFrame);
  minorGrid->setObjectName("chkShowMinorGridline");
  gridLayout->addWidget(minorGrid);
  auto* styleForm = new QFormLayout;
  QComboBox* lineStyle = CodeList(gridFrame, "cmbLineStyle", kGridLineStyles, 5);
  styleForm->addRow("Line Style:", lineStyle);
  gridLayout->addLayout(styleForm);
  auto* inFront = new QCheckBox("Gridlines in Front of Data", gridFrame);
  inFront->setObjectName("chkGridLineInFront");
  gridLayout->addWidget(inFront);
  panelLayout->addWidget(gridFrame);

  // Axis properties.
  auto* propsFrame = new QGroupBox("Axis Properties", mainPanel);
  auto* propsLayout = new QVBoxLayout(propsFrame);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel("Axis Type", propsFrame));
  QButtonGroup* scale = OptionGroup(propsFrame, typeRow, "optLinear_Log", kScaleOptions, 2);
  propsLayout->addLayout(typeRow);
  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(new QLabel("Axis Range:", propsFrame));
  QButtonGroup* range = OptionGroup(propsFrame, rangeRow, "OptMin_Max", kRangeOptions, 4);
  propsLayout->addLayout(rangeRow);
  auto* rangeForm = new QFormLayout;
  auto* start = new QLineEdit(propsFrame);
  start->setObjectName("AxisStart");
  auto* end = new QLineEdit(propsFrame);
  end->setObjectName("AxisEnd");
  rangeForm->addRow("Min:", start);
  rangeForm->addRow("Max:", end);
  propsLayout->addLayout(rangeForm);
  auto* ticksFrame = new QGroupBox("Ticks", propsFrame);
  auto* ticksForm = new QFormLayout(ticksFrame);
  auto* userTicks = new QCheckBox("User-Defined Ticks", ticksFrame);
  userTicks->setObjectName("chkUserDefinedTicks");
  ticksForm->addRow(userTicks);
  auto* majorStep = new QLineEdit(ticksFrame);
  majorStep->setObjectName("IntervalMajorTick");
  ticksForm->addRow("Interval of Major Tick:", majorStep);
  QComboBox* minorStyle = CodeList(ticksFrame, "cmbMinorTickStyle", kMinorTicks, 3);
  ticksForm->addRow("Minor Tick:", minorStyle);
  auto* minorCount = new QLineEdit(ticksFrame);
  minorCount->setObjectName("MinorTicksPerMajor");
  ticksForm->addRow("Minor Ticks per Major:", minorCount);
  propsLayout->addWidget(ticksFrame);
  panelLayout->addWidget(propsFrame);

  // Label properties.
  auto* labelFrame = new QGroupBox("Label Properties", mainPanel);
  auto* labelForm = new QFormLayout(labelFrame);
  auto* label = new QLineEdit(QString::fromStdString(frame::Trim(*f.label)), labelFrame);
  label->setObjectName("LabelText");
  labelForm->addRow("Axis Label:", label);
  FontFrame font(&d, labelForm, "ChangeFont(0)", "ChangeFont(1)", "AaBbCcDdEeFfGgHhIiJjKk", c.LabelFont,
                 FontScaleToPoints(c.FontSizeALCntl), c.LabelBold != 0, c.LabelItalic != 0, "Label Font:",
                 "Label Font Size:");
  font.Sample()->setObjectName("lblExample");
  panelLayout->addWidget(labelFrame);
  QPushButton* ok = OkCancelRow(d, layout, "OK", false);
  auto* enter = new charvo1::dialogs::EnterAsTab(&d);
  for (QLineEdit* box : {label, start, end}) enter->Watch(box);

  auto setRangeBoxes = [&](int option) {
    start->setEnabled(option != 0 && option != 2);
    end->setEnabled(option != 0 && option != 1);
  };
  auto setGridControls = [&](int code) {
    lineStyle->setEnabled(code != 3);
    inFront->setEnabled(code != 3 && !surface);
  };

  // Filling.
  if (!surface) {
    inFront->setChecked(c.GridInFront != 0);
    minorGrid->setChecked(*f.longTicks != 0);
    if (axis == 0 && bar) minorGrid->setEnabled(false);
    SelectByCode(gridlines, kGridLineOptions, 4, bar ? c.GridLineControlBar : c.GridLineControl);
    SelectListByCode(lineStyle, c.GridStyle);
    if (bar) *f.scale = 1;
    scale->button(1)->setEnabled(!bar);
  } else {
    inFront->setVisible(false);
    minorGrid->setChecked(*f.longTicks != 0);
    SelectByCode(gridlines, kGridLineOptions, 4, c.GridLineControl);
    SelectListByCode(lineStyle, c.SurfaceGridStyle);
  }
  setGridControls(CheckedCode(gridlines, kGridLineOptions, 0));
  SelectByCode(scale, kScaleOptions, 2, *f.scale == 2 ? 2 : 1);
  SelectByCode(range, kRangeOptions, 4, *f.mode);
  const int mode = *f.mode;
  start->setText(Number(mode == 1 || mode == 3 ? *f.chartMin : *f.start));
  end->setText(Number(mode == 2 || mode == 3 ? *f.chartMax : *f.end));
  setRangeBoxes(mode >= 1 && mode <= 3 ? mode : 0);
  userTicks->setChecked(*f.manualTicks != 0);
  majorStep->setText(QString::fromStdString(frame::ShortestText(*f.step)));
  minorCount->setText(QString::number(*f.minorTicks));
  majorStep->setEnabled(userTicks->isChecked());
  minorCount->setEnabled(userTicks->isChecked());
  if (surface) {
    SelectListByCode(minorStyle, 2);
    minorStyle->setEnabled(false);
  } else {
    SelectListByCode(minorStyle, axis == 0 ? picture1.ShowTickMarkX : picture1.ShowTickMarkY);
  }

  // Events.
  QObject::connect(range, &QButtonGroup::idClicked, &d, setRangeBoxes);
  QObject::connect(userTicks, &QCheckBox::toggled, &d, [&](bool on) {
    majorStep->setEnabled(on);
    minorCount->setEnabled(on);
  });
  QObject::connect(gridlines, &QButtonGroup::idClicked, &d, [&](int i) { setGridControls(kGridLineOptions[i].second); });
  QObject::connect(ok, &QPushButton::clicked, &d, [&] {
    for (const QLineEdit* box : {start, end, majorStep})
      if (box->isEnabled() && !std::isfinite(Number(box))) {
        platform::MsgBox("The axis values must be numbers within the range of a Double. \r\rPlease give appropriate values.",
                         platform::vbCritical, "Improper Axis Range");
        start->setFocus();
        return;
      }
    if (Number(end) < Number(start)) {
      platform::MsgBox("Value of Axis Starting Point must be less than the the value of Axis Ending Point. \r\rPlease give appropriate values.",
                       platform::vbCritical, "Improper Axis Range");
      start->setFocus();
      return;
    }
    d.accept();
  });
  if (d.exec() != QDialog::Accepted) return 0;

  // Collect.
  if (!surface) {
    c.GridInFront = Flag(inFront->isChecked());
    std::int16_t& grid = bar ? c.GridLineControlBar : c.GridLineControl;
    grid = static_cast<std::int16_t>(CheckedCode(gridlines, kGridLineOptions, grid));
    c.GridStyle = static_cast<std::int16_t>(ListCode(lineStyle, c.GridStyle));
  } else {
    c.GridLineControl = static_cast<std::int16_t>(CheckedCode(gridlines, kGridLineOptions, c.GridLineControl));
    c.SurfaceGridStyle = static_cast<std::int16_t>(ListCode(lineStyle, c.SurfaceGridStyle));
  }
  *f.longTicks = Flag(minorGrid->isChecked());
  *f.scale = static_cast<std::int16_t>(CheckedCode(scale, kScaleOptions, 1));
  const int option = range->checkedId();
  if (option >= 0) {
    *f.mode = static_cast<std::int16_t>(kRangeOptions[option].second);
    if (option == 1 || option == 3) *f.start = *f.chartMin = Number(start);
    if (option == 2 || option == 3) *f.end = *f.chartMax = Number(end);
  }
  *f.manualTicks = Flag(userTicks->isChecked());
  *f.tickMark = static_cast<std::int16_t>(surface ? 2 : ListCode(minorStyle, *f.tickMark));
  if (userTicks->isChecked()) {
    *f.step = Number(majorStep);
    *f.minorTicks = static_cast<std::int16_t>(frame::RoundHalfEven(Number(minorCount)));
  }
  *f.label = frame::Trim(label->text().toStdString());
  c.LabelFont = font.Name();
  c.LabelBold = Flag(font.Bold());
  c.LabelItalic = Flag(font.Italic());
  c.FontSizeALCntl = FontPointsToScale(font.Points());
  const int bars = s.Base.Graph.BarOptions.BarCount > 0 ? s.Base.Graph.BarOptions.BarCount : c.BarCount;
  if (bar && axis == 0 && bars > 0)
    s.Base.Graph.Axis.XMinorInterval = s.Base.Graph.Axis.XMajorInterval = (s.Base.Graph.Axis.XEnd - s.Base.Graph.Axis.XStart) / bars;
  return -1;
}

}  // namespace charvo
