#include "graphs/dialogs/AxisForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "graphs/core/graph_utils.h"
#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"
#include "platform/msgbox.h"

namespace charvo1 {

using namespace dialogs;

namespace {

QLineEdit* Box(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

QLabel* Display(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(120);
  return label;
}

}  // namespace

AxisForm::AxisForm(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("AxisForm");
  setWindowTitle("Axis Attributes");
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
  MainPanel = new QGroupBox(this);
  MainPanel->setObjectName("MainPanel");
  QGroupBox* grid = BuildGridlineFrame();
  QGroupBox* intervals = BuildIntervalFrame();
  QGroupBox* ends = BuildEndPointFrame();
  QGroupBox* label = BuildLabelFrame();
  QGroupBox* numbers = BuildNumberFrame();
  Ok = new QPushButton("&OK", this);
  Ok->setObjectName("Ok");
  Cancel = new QPushButton("&Cancel", this);
  Cancel->setObjectName("Cancel");
  connect(Ok, &QPushButton::clicked, this, &AxisForm::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &AxisForm::CancelClick);

  auto* panel = new QGridLayout(MainPanel);
  panel->addWidget(grid, 0, 0);
  panel->addWidget(intervals, 0, 1);
  panel->addWidget(ends, 1, 0, 1, 2);
  panel->addWidget(label, 2, 0);
  panel->addWidget(numbers, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainPanel);
  layout->addLayout(buttons);
  SetFocusOrder();
  Load();
}

QGroupBox* AxisForm::BuildGridlineFrame() {
  auto* grid = new QGroupBox("Show Gridlines", MainPanel);
  ShowMajor = new QCheckBox("Major Gridlines", grid);
  ShowMajor->setObjectName("ShowMajor");
  ShowMinor = new QCheckBox("Minor Gridlines", grid);
  ShowMinor->setObjectName("ShowMinor");
  ShowMinorTicks = new QCheckBox("Minor Ticks", grid);
  ShowMinorTicks->setObjectName("ShowMinorTicks");
  auto* gridLayout = new QVBoxLayout(grid);
  gridLayout->addWidget(ShowMajor);
  gridLayout->addWidget(ShowMinor);
  gridLayout->addWidget(ShowMinorTicks);
  return grid;
}

QGroupBox* AxisForm::BuildIntervalFrame() {
  auto* intervals = new QGroupBox("Gridline Intervals", MainPanel);
  MajorText = Box("MajorText", intervals);
  MinorText = Box("MinorText", intervals);
  auto* intervalLayout = new QFormLayout(intervals);
  intervalLayout->addRow("Interval Between Major Gridlines:", MajorText);
  intervalLayout->addRow("Interval Between Minor Gridlines:", MinorText);
  return intervals;
}

QGroupBox* AxisForm::BuildEndPointFrame() {
  auto* ends = new QGroupBox("Axis End Points", MainPanel);
  AxisStart = Box("AxisStart", ends);
  AxisEnd = Box("AxisEnd", ends);
  auto* endLayout = new QHBoxLayout(ends);
  auto* startForm = new QFormLayout;
  startForm->addRow("Axis Starting Point:", AxisStart);
  auto* endForm = new QFormLayout;
  endForm->addRow("Axis Ending Point:", AxisEnd);
  endLayout->addLayout(startForm);
  endLayout->addLayout(endForm);
  return ends;
}

QGroupBox* AxisForm::BuildLabelFrame() {
  auto* label = new QGroupBox("Label Properties", MainPanel);
  LabelText = Box("LabelText", label);
  Label_Font_Name = Display("Label_Font_Name", label);
  Label_Font_Size = Display("Label_Font_Size", label);
  ChangeFont[0] = new QPushButton("&Change Font ", label);
  auto* labelLayout = new QFormLayout(label);
  labelLayout->addRow("Axis Label:", LabelText);
  labelLayout->addRow("Font Name:", Label_Font_Name);
  labelLayout->addRow("Font Size:", Label_Font_Size);
  labelLayout->addRow(ChangeFont[0]);
  return label;
}

QGroupBox* AxisForm::BuildNumberFrame() {
  auto* numbers = new QGroupBox("Axis Properties", MainPanel);
  Axis_Font_Name = Display("Axis_Font_Name", numbers);
  Axis_Font_Size = Display("Axis_Font_Size", numbers);
  ChangeFont[1] = new QPushButton("Change &Font", numbers);
  auto* numberLayout = new QFormLayout(numbers);
  numberLayout->addRow("Font Name:", Axis_Font_Name);
  numberLayout->addRow("Font Size:", Axis_Font_Size);
  numberLayout->addRow(ChangeFont[1]);
  for (int i = 0; i < 2; ++i) {
    ChangeFont[i]->setObjectName(QString("ChangeFont%1").arg(i));
    ChangeFont[i]->setAutoDefault(false);
    connect(ChangeFont[i], &QPushButton::clicked, this, [this, i] { ChangeFontClick(i); });
  }
  return numbers;
}

// Focus order top to bottom as laid out; Enter moves on as Tab does.
void AxisForm::SetFocusOrder() {
  setTabOrder(ShowMajor, ShowMinor);
  setTabOrder(ShowMinor, ShowMinorTicks);
  setTabOrder(ShowMinorTicks, MajorText);
  setTabOrder(MajorText, MinorText);
  setTabOrder(MinorText, AxisStart);
  setTabOrder(AxisStart, AxisEnd);
  setTabOrder(AxisEnd, LabelText);
  setTabOrder(LabelText, ChangeFont[0]);
  setTabOrder(ChangeFont[0], ChangeFont[1]);
  setTabOrder(ChangeFont[1], Ok);
  setTabOrder(Ok, Cancel);
  auto* enter = new EnterAsTab(this);
  for (QWidget* w : std::initializer_list<QWidget*>{AxisStart, AxisEnd, LabelText, MajorText, MinorText, ShowMajor,
                                                    ShowMinor})
    enter->Watch(w);
}

void AxisForm::Load() {
  const GraphModel& g = state_.Graph;
  const AxisAttributes& a = g.Axis;
  MainPanel->setTitle(Q(g.EditedAxisName));
  const bool x = XAxis();
  ShowMajor->setChecked(x ? a.ShowXMajorGrid : a.ShowYMajorGrid);
  ShowMinor->setChecked(x ? a.ShowXMinorGrid : a.ShowYMinorGrid);
  ShowMinorTicks->setChecked(x ? a.ShowXMinorTicks : a.ShowYMinorTicks);
  MajorText->setText(GraphNumber(x ? a.XMajorInterval : a.YMajorInterval));
  MinorText->setText(GraphNumber(x ? a.XMinorInterval : a.YMinorInterval));
  AxisStart->setText(GraphNumber(x ? a.XStart : a.YStart));
  AxisEnd->setText(GraphNumber(x ? a.XEnd : a.YEnd));
  LabelText->setText(Q(frame::Trim(x ? g.Texts.XAxisLabel : g.Texts.YAxisLabel)));
  const GraphFont& lf = x ? g.XAxisLabelFont : g.YAxisLabelFont;
  Label_Font_Name->setText(Q(lf.Name));
  Label_Font_Size->setText(SizeText(lf.Size));
  labelItalic_ = lf.Italic;
  labelWeight_ = lf.Weight;
  if (x) {
    const bool enabled = !frame::Contains(state_.Plot.ModelFamily, "Monte");
    for (QWidget* w : std::initializer_list<QWidget*>{ShowMajor, ShowMinor, ShowMinorTicks, MajorText, MinorText})
      w->setEnabled(enabled);
  }
  Axis_Font_Name->setText(Q(g.AxisNumberFont.Name));
  Axis_Font_Size->setText(SizeText(g.AxisNumberFont.Size));
  numberItalic_ = g.AxisNumberFont.Italic;
  numberWeight_ = g.AxisNumberFont.Weight;
}

bool AxisForm::XAxis() const { return MainPanel->title() != "Y Axis"; }

void AxisForm::showEvent(QShowEvent* event) {
  CentreDialog(this);
  QDialog::showEvent(event);
}

void AxisForm::ChangeFontClick(int index) {
  QLabel* name = index == 0 ? Label_Font_Name : Axis_Font_Name;
  QLabel* size = index == 0 ? Label_Font_Size : Axis_Font_Size;
  bool& italic = index == 0 ? labelItalic_ : numberItalic_;
  int& weight = index == 0 ? labelWeight_ : numberWeight_;
  FontChoice choice{name->text(), ReadNumber(size->text()), italic, weight == 700};
  if (!ChooseGraphFont(choice)) return;
  name->setText(choice.Name);
  size->setText(SizeText(choice.Size));
  italic = choice.Italic;
  weight = choice.Bold ? 700 : 400;
}

void AxisForm::Refuse(const std::string& text, const std::string& title) {
  platform::MsgBox(text + "\r\r" + "Please give appropriate values.", platform::vbCritical, title);
  AxisStart->setFocus();
}

double AxisForm::BoxValue(const QLineEdit* box, double stored) const {
  if (box->text() == GraphNumber(stored)) return stored;
  return ReadNumber(box->text());
}

void AxisForm::OkClick() {
  GraphModel& g = state_.Graph;
  AxisAttributes& a = g.Axis;
  const bool x = XAxis();
  g.AxisAttributesChanged = false;

  const double S0 = BoxValue(AxisStart, x ? a.XStart : a.YStart);
  const double E = BoxValue(AxisEnd, x ? a.XEnd : a.YEnd);
  const double Ma = BoxValue(MajorText, x ? a.XMajorInterval : a.YMajorInterval);
  const double Mi = BoxValue(MinorText, x ? a.XMinorInterval : a.YMinorInterval);
  const bool lengthChecks = !(x && g.GraphType == kGraphMonteCarlo);
  if (AxisRangeRefused({S0, E, Ma, Mi}, S0, E)) {
    AxisStart->setFocus();
    return;
  }
  if (Mi > Ma)
    return Refuse("The interval value of Minor Gridline must be less than interval value of Major Gridline . ",
                  "Improper Axis Range");
  if (lengthChecks && E - S0 < Ma)
    return Refuse("The interval value of Major Gridline must be less than the Axis Length. ", "Improper Axis Range");
  if (lengthChecks && E - S0 < Mi)
    return Refuse("The interval value of Minor Gridline must be less than the Axis Length. ", "Improper Axis Range");
  // The painters draw at most kMaxAxisSteps gridlines or ticks of an interval.
  if (lengthChecks && Ma > 0 && (E - S0) / Ma > kMaxAxisSteps)
    return Refuse("The interval value of Major Gridline gives more than " + std::to_string(kMaxAxisSteps) +
                      " gridlines on the Axis Length. ",
                  "Improper Axis Range");
  if (lengthChecks && Mi > 0 && (E - S0) / Mi > kMaxAxisSteps &&
      (ShowMinor->isChecked() || ShowMinorTicks->isChecked()))
    return Refuse("The interval value of Minor Gridline gives more than " + std::to_string(kMaxAxisSteps) +
                      " gridlines on the Axis Length. ",
                  "Improper Axis Range");

  if (Ma <= 0) ShowMajor->setChecked(false);
  if (Mi <= 0) ShowMinor->setChecked(false);

  if (!x && g.GraphType == kGraphMonteCarlo && S0 > 0)
    return Refuse("Value of Y-Axis Starting Point must be less or equal to 0", "Improper Axis Starting Point");

  ChangeRecorder record;
  record.Store(x ? a.ShowXMajorGrid : a.ShowYMajorGrid, ShowMajor->isChecked());
  record.Store(x ? a.XMajorInterval : a.YMajorInterval, Ma);
  record.Store(x ? a.ShowXMinorGrid : a.ShowYMinorGrid, ShowMinor->isChecked());
  double& minor = x ? a.XMinorInterval : a.YMinorInterval;
  if (minor != Mi && (ShowMinorTicks->isChecked() || ShowMinor->isChecked())) record.MarkChanged();
  minor = Mi;
  record.Store(x ? a.ShowXMinorTicks : a.ShowYMinorTicks, ShowMinorTicks->isChecked());
  record.Store(x ? g.Texts.XAxisLabel : g.Texts.YAxisLabel, S(LabelText->text()));
  GraphFont& lf = x ? g.XAxisLabelFont : g.YAxisLabelFont;
  record.Store(lf.Name, S(Label_Font_Name->text()));
  record.Store(lf.Size, ReadNumber(Label_Font_Size->text()));
  record.Store(lf.Italic, labelItalic_);
  record.Store(lf.Weight, labelWeight_);
  GraphFont& nf = g.AxisNumberFont;
  record.Store(nf.Name, S(Axis_Font_Name->text()));
  record.Store(nf.Size, ReadNumber(Axis_Font_Size->text()));
  record.Store(nf.Italic, numberItalic_);
  record.Store(nf.Weight, numberWeight_);
  record.Store(x ? a.XStart : a.YStart, S0);
  record.Store(x ? a.XEnd : a.YEnd, E);
  g.AxisAttributesChanged = record.Changed();

  if (record.Changed() && g.GraphType == kGraphMonteCarlo && g.BarOptions.BarCount > 0) {
    a.XMajorInterval = (a.XEnd - a.XStart) / g.BarOptions.BarCount;
    a.XMinorInterval = a.XMajorInterval;
  }
  accept();
}

void AxisForm::CancelClick() {
  state_.Graph.AxisAttributesChanged = false;
  QDialog::reject();
}

void AxisForm::reject() { CancelClick(); }

}  // namespace charvo1
