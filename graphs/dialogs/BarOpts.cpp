#include "graphs/dialogs/BarOpts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace charvo1 {

using namespace dialogs;

namespace {
// Whole pixels of a length in twips on the widget's screen.
int Px(const QWidget* widget, int twips) { return static_cast<int>(twips / ScreenTwipsPerPixel(widget)); }
constexpr int kSwatchLeft[2] = {210, 1110};
constexpr int kSwatchTop[4] = {303, 759, 1214, 1669};
constexpr int kSwatchWidth = 735;
constexpr int kSwatchHeight = 349;
constexpr Qt::BrushStyle kSwatchPattern[7] = {Qt::SolidPattern,  Qt::BDiagPattern, Qt::HorPattern,
                                              Qt::CrossPattern,  Qt::VerPattern,   Qt::DiagCrossPattern,
                                              Qt::FDiagPattern};
}  // namespace

// ---- ColourPanel

ColourPanel::ColourPanel(int index, QWidget* parent) : QFrame(parent), index_(index) {
  setObjectName(QString("clr%1").arg(index));
  setFixedSize(Px(parent, 375), Px(parent, 375));
  setToolTip("Double click to get more colors");
}

void ColourPanel::SetColour(std::uint32_t colour) {
  colour_ = colour;
  update();
}

void ColourPanel::SetMarked(bool marked) {
  marked_ = marked;
  update();
}

void ColourPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked(index_);
}

void ColourPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked(index_);
}

void ColourPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, ToQColor(colour_));
  if (marked_) {
    // Border setting 2: a sunken double edge.
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r.adjusted(3, 3, -4, -4));
  } else {
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

// ---- FillPatternFrame

FillPatternFrame::FillPatternFrame(QWidget* parent) : QWidget(parent), fill_(Rgb(255, 0, 0)) {
  setObjectName("BarFillFrame");
  setFixedSize(sizeHint());
}

QSize FillPatternFrame::sizeHint() const { return {Px(this, 2040), Px(this, 2130)}; }

void FillPatternFrame::SetFillColour(std::uint32_t colour) {
  fill_ = colour;
  update();
}

void FillPatternFrame::SetFramed(int swatch) {
  framed_ = swatch;
  update();
}

int FillPatternFrame::SwatchAt(int x, int y) {
  int column = -1;
  if (x >= 210 && x <= 945) column = 0;
  else if (x >= 1110 && x <= 1845) column = 1;
  int row = -1;
  for (int r = 0; r < 4; ++r)
    if (y >= 300 + 450 * r && y <= 645 + 450 * r) row = r;
  if (column < 0 || row < 0) return -1;
  const int i = column + 2 * row;
  return i < 7 ? i : -1;
}

void FillPatternFrame::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const double tpp = ScreenTwipsPerPixel(this);
  const int swatch = SwatchAt(static_cast<int>(at.x() * tpp), static_cast<int>(at.y() * tpp));
  if (swatch >= 0) emit Pressed(swatch);
}

void FillPatternFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const auto px = [this](int twips) { return Px(this, twips); };
  for (int i = 0; i < 7; ++i) {
    const QRect r(px(kSwatchLeft[i % 2]), px(kSwatchTop[i / 2]), px(kSwatchWidth), px(kSwatchHeight));
    p.fillRect(r, Qt::white);
    p.fillRect(r, QBrush(ToQColor(fill_), kSwatchPattern[i]));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  // BFHL(0..3): white left and top, dark grey right and bottom, width 2.
  const int L = kSwatchLeft[framed_ % 2];
  const int T = kSwatchTop[framed_ / 2];
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(px(L - 30), px(T - 30), px(L - 30), px(T + 375));
  p.drawLine(px(L - 15), px(T - 30), px(L + 765), px(T - 30));
  p.setPen(QPen(Qt::darkGray, 2));
  p.drawLine(px(L + 765), px(T - 15), px(L + 765), px(T + 375));
  p.drawLine(px(L - 15), px(T + 375), px(L + 765), px(T + 375));
}

// ---- BarOpts

BarOpts::BarOpts(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(&state) {
  setObjectName("BarOpts");
  setWindowTitle("Bar Chart Options");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* barsFrame = new QGroupBox("Number of Bars", this);
  Combo = new QComboBox(barsFrame);
  Combo->setObjectName("Combo");
  Combo->setEditable(true);
  Combo->setInsertPolicy(QComboBox::NoInsert);
  Combo->installEventFilter(this);
  if (Combo->lineEdit()) Combo->lineEdit()->installEventFilter(this);
  (new QVBoxLayout(barsFrame))->addWidget(Combo);

  showBarsCh = new QCheckBox("Show &Bars", this);
  showBarsCh->setObjectName("showBarsCh");
  showLineCh = new QCheckBox("Show &Line", this);
  showLineCh->setObjectName("showLineCh");
  showPercentagesCheckBox = new QCheckBox("Show &Percentages", this);
  showPercentagesCheckBox->setObjectName("showPercentagesCheckBox");
  showStatisticsCB = new QCheckBox("Show &Statistics", this);
  showStatisticsCB->setObjectName("showStatisticsCB");

  auto* colourFrame = new QGroupBox("Bar Fill Color", this);
  colourFrame->setObjectName("BarColorFrame");
  auto* colourGrid = new QGridLayout(colourFrame);
  colourGrid->setSpacing(Px(this, 100));
  for (int i = 0; i < 16; ++i) {
    clr[i] = new ColourPanel(i, colourFrame);
    colourGrid->addWidget(clr[i], i / 4, i % 4);
    connect(clr[i], &ColourPanel::Clicked, this, &BarOpts::ColourClick);
    connect(clr[i], &ColourPanel::DoubleClicked, this, &BarOpts::ColourDoubleClick);
  }

  auto* fillGroup = new QGroupBox("Bar Fill Styles", this);
  BarFillFrame = new FillPatternFrame(fillGroup);
  (new QVBoxLayout(fillGroup))->addWidget(BarFillFrame);
  connect(BarFillFrame, &FillPatternFrame::Pressed, this, &BarOpts::SelectFillPattern);

  Ok = new QPushButton("&OK", this);
  Ok->setObjectName("Ok");
  Cancel = new QPushButton("&Cancel", this);
  Cancel->setObjectName("Cancel");
  connect(Ok, &QPushButton::clicked, this, &BarOpts::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &BarOpts::CancelClick);

  auto* left = new QVBoxLayout;
  left->addWidget(barsFrame);
  for (QCheckBox* box : {showBarsCh, showLineCh, showPercentagesCheckBox, showStatisticsCB}) left->addWidget(box);
  left->addStretch();
  left->addWidget(Ok);
  left->addWidget(Cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(colourFrame, 0, Qt::AlignTop);
  layout->addWidget(fillGroup, 0, Qt::AlignTop);

  connect(showBarsCh, &QCheckBox::clicked, this, [this](bool on) { options_.ShowBars = on; });
  connect(showLineCh, &QCheckBox::clicked, this, [this](bool on) { options_.ShowLine = on; });
  connect(showPercentagesCheckBox, &QCheckBox::clicked, this,
          [this](bool on) { options_.ShowPercentages = on; });
  connect(showStatisticsCB, &QCheckBox::clicked, this,
          [this](bool on) { options_.ShowStatistics = on; });
}

void BarOpts::showEvent(QShowEvent* event) {
  if (!loaded_) FormLoad();
  QDialog::showEvent(event);
}

void BarOpts::FormLoad() {
  loaded_ = true;
  options_ = state_->Graph.BarOptions;
  Combo->clear();
  for (int n = 5; n <= 20; ++n) Combo->addItem(Q(frame::Str(n)));
  for (int n = 22; n <= 30; n += 2) Combo->addItem(Q(frame::Str(n)));
  Combo->setCurrentIndex(5);  // " 10", whatever BarCount holds
  showBarsCh->setChecked(options_.ShowBars);
  showLineCh->setChecked(options_.ShowLine);
  showPercentagesCheckBox->setChecked(options_.ShowPercentages);
  showStatisticsCB->setChecked(options_.ShowStatistics);
  for (int i = 0; i < 16; ++i) {
    clr[i]->SetColour(state_->Graph.ColorTable[i]);
    clr[i]->SetMarked(clr[i]->Colour() == options_.BarColor);
  }
  BarFillFrame->SetFramed(0);
  CentreDialog(this);
}

void BarOpts::SelectFillPattern(int swatch) {
  if (swatch < 0 || swatch >= 7) return;
  BarFillFrame->SetFramed(swatch);
  options_.BarFillStyle = kSwatchFillStyle[swatch];
}

void BarOpts::ColourClick(int panel) {
  if (panel < 0 || panel > 15) return;
  for (int i = 0; i < 16; ++i) clr[i]->SetMarked(i == panel);
  BarFillFrame->SetFillColour(clr[panel]->Colour());
  options_.BarColor = clr[panel]->Colour();
}

void BarOpts::ColourDoubleClick(int panel) {
  if (panel < 0 || panel > 15) return;
  QColor colour = ToQColor(clr[panel]->Colour());
  if (!platform::Dialogs().ChooseColor(colour)) return;
  clr[panel]->SetColour(FromQColor(colour));
  BarFillFrame->SetFillColour(clr[panel]->Colour());
  ColourClick(panel);
}

void BarOpts::OkClick() {
  const std::string text = S(Combo->currentText());
  const double value = ReadNumber(Combo->currentText());
  std::string complaint;
  if (!frame::IsNumeric(text)) complaint = "Number of Bars inputed is not an numeric integer!";
  else if (value > 100) complaint = "Number of Bars inputed is larger than 100!";
  else if (value < 5) complaint = "Number of Bars inputed is less than 5!";
  if (!complaint.empty()) {
    platform::MsgBox(complaint + frame::CRLF + "Please input proper number of bars with range [5, 100].",
                     platform::vbCritical, "Error");
    return;
  }

  GraphModel& g = state_->Graph;
  BarChartOptions o = options_;
  if (!options_.ShowLine && !options_.ShowBars) {
    o.ShowBars = true;
    showBarsCh->setChecked(true);
  } else {
    o.ShowBars = showBarsCh->isChecked();
    o.ShowLine = showLineCh->isChecked();
  }
  o.BarCount = static_cast<int>(frame::RoundHalfEven(value));
  g.BarOptions = o;
  g.BarOptionsChanged = true;
  g.Axis.XMajorInterval = (g.Axis.XEnd - g.Axis.XStart) / o.BarCount;
  g.Axis.XMinorInterval = g.Axis.XMajorInterval;
  for (int i = 0; i < 16; ++i) g.ColorTable[i] = clr[i]->Colour();
  accept();
}

void BarOpts::CancelClick() {
  state_->Graph.BarOptionsChanged = false;
  QDialog::reject();
}

void BarOpts::reject() { CancelClick(); }

bool BarOpts::eventFilter(QObject* watched, QEvent* event) {
  // Esc in the bar count box is Cancel.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    CancelClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace charvo1
