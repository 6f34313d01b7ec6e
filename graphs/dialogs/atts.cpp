#include "graphs/dialogs/atts.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <map>

#include "graphs/core/builders.h"
#include "graphs/core/device_context.h"
#include "graphs/core/graph_defaults.h"
#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace charvo1 {

using namespace dialogs;

namespace {

struct NamedColour {
  const char* Name;
  std::uint32_t Value;
};
constexpr NamedColour kColours[16] = {
    {"Red", 0x0000FF},       {"Orange", 0x0180FF},      {"Yellow", 0x01FFFF},     {"Green", 0x01FF00},
    {"Cyan", 0xFFFF00},      {"Blue", 0xFF0001},        {"Majenta", 0xFF00FF},    {"Brown", 0x306090},
    {"Black", 0x000000},     {"Dark Red", 0x000080},    {"Dark Yellow", 0x018080}, {"Dark Green", 0x018000},
    {"Dark Cyan", 0x808000}, {"Dark Blue", 0x800001},   {"Dark Majenta", 0x800080}, {"White", 0xFFFFFF}};

constexpr const char* kSymbols[11] = {"None", "Circle", "Square",     "Triangle",          "Asterisk", "Plus",
                                      "X",    "Diamond", "Hour Glass", "Inverted Triangle", "Bow Tie"};

// The plot-symbol painter's calls on a QPainter, for the symbol pictures.
class PictureDC : public DeviceContext {
 public:
  explicit PictureDC(QPainter& p) : p_(p) {}
  DcObject CreatePen(int style, int width, std::uint32_t colour) override {
    QPen pen(ToQColor(colour), width);
    pen.setStyle(style == PenDash ? Qt::DashLine : style == PenDot ? Qt::DotLine : Qt::SolidLine);
    pens_[++last_] = pen;
    return last_;
  }
  DcObject CreateBrushIndirect(const DcLogBrush& brush) override {
    brushes_[++last_] = brush.Style == BrushNull ? QBrush() : QBrush(ToQColor(brush.Colour));
    return last_;
  }
  DcObject SelectObject(DcObject object) override {
    if (pens_.count(object)) {
      p_.setPen(pens_[object]);
      return std::exchange(pen_, object);
    }
    if (brushes_.count(object)) {
      p_.setBrush(brushes_[object]);
      return std::exchange(brush_, object);
    }
    return 0;
  }
  bool DeleteObject(DcObject object) override { return pens_.erase(object) + brushes_.erase(object) > 0; }
  void MoveTo(int x, int y) override { at_ = QPoint(x, y); }
  void LineTo(int x, int y) override {
    p_.drawLine(at_, QPoint(x, y));
    at_ = QPoint(x, y);
  }
  void Ellipse(int l, int t, int r, int b) override { p_.drawEllipse(QRect(QPoint(l, t), QPoint(r - 1, b - 1))); }
  void Polygon(const std::vector<DcPoint>& points) override {
    QPolygon polygon;
    for (const DcPoint& q : points) polygon << QPoint(q.x, q.y);
    p_.drawPolygon(polygon);
  }
  void Rectangle(int l, int t, int r, int b) override { p_.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1))); }

 private:
  QPainter& p_;
  std::map<DcObject, QPen> pens_;
  std::map<DcObject, QBrush> brushes_;
  DcObject last_ = 0, pen_ = 0, brush_ = 0;
  QPoint at_;
};

// Twips per pixel at which the symbol pictures draw the plot symbols (larger than on the graph).
constexpr double kPictureTwipsPerPixel = 5;

}  // namespace

std::string ColorName(std::uint32_t colour) {
  for (const NamedColour& c : kColours)
    if (c.Value == colour) return c.Name;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(colour));
  return std::string("&H") + hex;
}

std::uint32_t ColorFromName(const std::string& name) {
  for (const NamedColour& c : kColours)
    if (name == c.Name) return c.Value;
  if (frame::UCase(frame::Left(name, 2)) == "&H") {
    std::uint32_t value = 0;
    for (char ch : name.substr(2)) {
      const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                     : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
      if (d < 0) break;
      value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
  }
  return 0;
}

std::string SymbolName(int kind) { return kind >= 0 && kind <= 10 ? kSymbols[kind] : ""; }

int SymbolFromName(const std::string& name) {
  for (int k = 0; k <= 10; ++k)
    if (name == kSymbols[k]) return k;
  return 0;
}

// ---- AttsPicture

AttsPicture::AttsPicture(Kind kind, int index, QWidget* parent) : QWidget(parent), kind_(kind), index_(index) {
  setFocusPolicy(Qt::StrongFocus);
  const char* array = kind == Kind::Colour ? "Color_Pict" : kind == Kind::Symbol ? "Symbol_Pict" : "LineStyle";
  setObjectName(QString("%1%2").arg(array).arg(index));
  setFixedSize(sizeHint());
}

QSize AttsPicture::sizeHint() const { return kind_ == Kind::LineStyle ? QSize(150, 22) : QSize(30, 30); }

void AttsPicture::SetColour(std::uint32_t colour) {
  colour_ = colour;
  update();
}

void AttsPicture::SetChosen(bool chosen) {
  chosen_ = chosen;
  update();
}

void AttsPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const QRect inner = r.adjusted(4, 4, -4, -4);
  switch (kind_) {
    case Kind::Colour:
      p.fillRect(inner, ToQColor(colour_));
      p.setPen(Qt::gray);
      p.drawRect(inner.adjusted(0, 0, -1, -1));
      break;
    case Kind::Symbol: {
      p.fillRect(inner, Qt::white);
      PictureDC dc(p);
      CurveAttribute black;
      DrawPlotSymbol(dc, r.center().x(), r.center().y(), index_ + 1, 1, black, kPictureTwipsPerPixel);
      break;
    }
    case Kind::LineStyle: {
      const LineStyleChoice& s = kLineStyles[static_cast<size_t>(index_)];
      QPen pen(Qt::black, s.PenWidth);
      pen.setStyle(s.PenStyle == 1 ? Qt::DashLine : s.PenStyle == 2 ? Qt::DotLine : Qt::SolidLine);
      p.setPen(pen);
      p.drawLine(24, r.center().y(), r.right() - 6, r.center().y());
      if (chosen_) {  // HiLite3
        QPainterPath arrow;
        arrow.moveTo(4, r.center().y() - 6);
        arrow.lineTo(16, r.center().y());
        arrow.lineTo(4, r.center().y() + 6);
        arrow.closeSubpath();
        p.fillPath(arrow, QColor(0, 0, 128));
      }
      break;
    }
  }
  if (hasFocus() && kind_ != Kind::LineStyle) {  // HiLite1, HiLite2
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
  }
}

void AttsPicture::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked(index_);
}

void AttsPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked(index_);
}

void AttsPicture::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit EnterPressed(index_);
    return;
  }
  QWidget::keyPressEvent(event);
}

void AttsPicture::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  emit Focused(index_);
}

void AttsPicture::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// ---- atts

atts::atts(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("atts");
  setWindowTitle("Line Properties");
  setModal(true);
  BuildContourPanel();
  BuildGrid();
  QGroupBox* colours = BuildColours();
  QGroupBox* symbols = BuildSymbols();
  QGroupBox* styles = BuildLineStyles();
  BuildButtons();
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(colours);
  pictures->addWidget(symbols);
  pictures->addWidget(styles);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ContourPanel);
  layout->addWidget(Grid);
  layout->addLayout(pictures);
  layout->addLayout(buttons);

  LoadRows();
  SizeColumns();
  LoadLineStyle();
  ContourPanel->setVisible(Contour());
  if (Contour()) NumBox->setText(Q(std::to_string(state_.Graph.CurveCount)));
  SelectRow(1);
}

void atts::BuildContourPanel() {
  ContourPanel = new QWidget(this);
  ContourPanel->setObjectName("ContourPanel");
  NumBox = new QLineEdit(ContourPanel);
  NumBox->setObjectName("NumBox");
  NumBox->setMaxLength(2);
  NumBox->setFixedWidth(40);
  NumBox->installEventFilter(this);
  MaxValueLabel = new QLabel(Q("Maximum Contour Value: ") + GraphNumber(state_.Plot.MaxConcentration), ContourPanel);
  auto* contourLayout = new QHBoxLayout(ContourPanel);
  contourLayout->setContentsMargins(0, 0, 0, 0);
  contourLayout->addWidget(new QLabel("Enter the Number of Contours (Max. 10):", ContourPanel));
  contourLayout->addWidget(NumBox);
  contourLayout->addSpacing(20);
  contourLayout->addWidget(MaxValueLabel);
  contourLayout->addStretch();
}

void atts::BuildGrid() {
  Grid = new QTableWidget(this);
  Grid->setObjectName("Grid");
  Grid->setColumnCount(4);
  Grid->setHorizontalHeaderLabels({"Number", "Value", "Color", "Symbol"});
  Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  Grid->verticalHeader()->setVisible(false);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->installEventFilter(this);
  Grid->setMinimumWidth(420);
}

QGroupBox* atts::BuildColours() {
  auto* colours = new QGroupBox("Colors", this);
  auto* colourGrid = new QGridLayout(colours);
  for (int i = 0; i < 16; ++i) {
    Color_Pict[i] = new AttsPicture(AttsPicture::Kind::Colour, i, colours);
    Color_Pict[i]->SetColour(kColours[i].Value);
    colourGrid->addWidget(Color_Pict[i], i / 4, i % 4);
    connect(Color_Pict[i], &AttsPicture::Clicked, this, &atts::ColourPictureClick);
    connect(Color_Pict[i], &AttsPicture::DoubleClicked, this, &atts::ColourPictureDoubleClick);
    connect(Color_Pict[i], &AttsPicture::EnterPressed, this, [this](int k) {
      ColourPictureClick(k);
      Symbol_Pict[0]->setFocus();
    });
  }

  return colours;
}

QGroupBox* atts::BuildSymbols() {
  auto* symbols = new QGroupBox("Symbols", this);
  auto* symbolGrid = new QGridLayout(symbols);
  for (int i = 0; i < 10; ++i) {
    Symbol_Pict[i] = new AttsPicture(AttsPicture::Kind::Symbol, i, symbols);
    symbolGrid->addWidget(Symbol_Pict[i], i / 4, i % 4);
    connect(Symbol_Pict[i], &AttsPicture::Clicked, this, [this](int k) { SymbolPictureClick(k + 1); });
    connect(Symbol_Pict[i], &AttsPicture::EnterPressed, this, [this](int k) {
      SymbolPictureClick(k + 1);
      LineStyle[0]->setFocus();
    });
  }
  PictNone = new QLabel("None", symbols);
  PictNone->setObjectName("PictNone");
  PictNone->installEventFilter(this);
  symbolGrid->addWidget(PictNone, 2, 2, 1, 2, Qt::AlignCenter);

  return symbols;
}

QGroupBox* atts::BuildLineStyles() {
  auto* styles = new QGroupBox("Line Style", this);
  auto* styleLayout = new QVBoxLayout(styles);
  for (int i = 0; i < 5; ++i) {
    LineStyle[i] = new AttsPicture(AttsPicture::Kind::LineStyle, i, styles);
    styleLayout->addWidget(LineStyle[i]);
    connect(LineStyle[i], &AttsPicture::Focused, this, &atts::LineStyleFocus);
    connect(LineStyle[i], &AttsPicture::Clicked, this, &atts::LineStyleFocus);
    connect(LineStyle[i], &AttsPicture::EnterPressed, this, [this] { Grid->setFocus(); });
  }

  return styles;
}

void atts::BuildButtons() {
  Ok = new QPushButton("&OK", this);
  Ok->setObjectName("Ok");
  Cancel = new QPushButton("&Cancel", this);
  Cancel->setObjectName("Cancel");
  for (QPushButton* b : {Ok, Cancel}) b->setAutoDefault(false);
  connect(Ok, &QPushButton::clicked, this, &atts::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &atts::CancelClick);
}

// One row a curve: its number, level (contour) or legend, colour and symbol.
void atts::LoadRows() {
  const GraphModel& g = state_.Graph;
  const int n = std::max(0, g.CurveCount);
  Grid->setRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const CurveAttribute& c = g.CurveAttributes[static_cast<size_t>(std::min(i, 15))];
    SetCell(i, NumberColumn, std::to_string(i));
    const auto& levels = state_.Selection.ContourLevels;
    const double level = static_cast<size_t>(i) < levels.size() ? levels[static_cast<size_t>(i)] : 0;
    SetCell(i, ValueColumn, Contour() ? StrText(level) : c.LegendText);
    SetCell(i, ColorColumn, ColorName(c.Colour));
    SetCell(i, SymbolColumn, SymbolName(c.Symbol));
  }
}

void atts::SizeColumns() {
  const GraphModel& g = state_.Graph;
  const int n = std::max(0, g.CurveCount);
  const QFontMetrics fm = Grid->fontMetrics();
  Grid->setColumnWidth(NumberColumn, fm.horizontalAdvance("XXNumber"));
  const std::string first = n > 0 && !Contour() ? g.CurveAttributes[1].LegendText : std::string();
  Grid->setColumnWidth(ValueColumn, std::max(Grid->minimumWidth() / 5, fm.horizontalAdvance(Q("XX" + first))));
  Grid->setColumnWidth(ColorColumn, fm.horizontalAdvance("XXDark Majenta"));
  Grid->setColumnWidth(SymbolColumn, fm.horizontalAdvance("XXInverted Triangle"));
  Grid->setMinimumHeight(Grid->horizontalHeader()->height() + 6 + Grid->verticalHeader()->defaultSectionSize() * 5);
}

// The line style of the first curve is marked (the third where none matches).
void atts::LoadLineStyle() {
  const GraphModel& g = state_.Graph;
  const CurveAttribute& first_curve = g.CurveAttributes[1];
  int chosen = 2;
  for (int i = 0; i < 5; ++i)
    if (kLineStyles[static_cast<size_t>(i)].PenStyle == first_curve.PenStyle &&
        kLineStyles[static_cast<size_t>(i)].PenWidth == first_curve.PenWidth)
      chosen = i;
  for (int i = 0; i < 5; ++i) LineStyle[i]->SetChosen(i == chosen);
}

std::string atts::Cell(int row, int column) const {
  const QTableWidgetItem* item = Grid->item(row - 1, column);
  return item ? S(item->text()) : std::string();
}

void atts::SetCell(int row, int column, const std::string& text) {
  QTableWidgetItem* item = Grid->item(row - 1, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setTextAlignment(column == NumberColumn ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setItem(row - 1, column, item);
  }
  item->setText(Q(text));
}

int atts::RowCount() const { return Grid->rowCount(); }

int atts::CurrentRow() const { return Grid->currentRow() + 1; }

void atts::SelectRow(int row) {
  if (row < 1 || row > RowCount()) return;
  Grid->setCurrentCell(row - 1, ValueColumn);
  Grid->selectRow(row - 1);
}

int atts::ChosenLineStyle() const {
  for (int i = 0; i < 5; ++i)
    if (LineStyle[i]->Chosen()) return i;
  return 2;
}

void atts::showEvent(QShowEvent* event) {
  CentreDialog(this);
  QDialog::showEvent(event);
}

void atts::ColourPictureClick(int index) {
  if (CurrentRow() < 1) return;
  SetCell(CurrentRow(), ColorColumn, ColorName(Color_Pict[index]->Colour()));
}

void atts::ColourPictureDoubleClick(int index) {
  QColor colour = ToQColor(Color_Pict[index]->Colour());
  if (!platform::Dialogs().ChooseColor(colour)) return;
  Color_Pict[index]->SetColour(FromQColor(colour));
  ColourPictureClick(index);
}

void atts::SymbolPictureClick(int kind) {
  if (CurrentRow() < 1) return;
  SetCell(CurrentRow(), SymbolColumn, SymbolName(kind));
}

void atts::LineStyleFocus(int index) {
  for (int i = 0; i < 5; ++i) LineStyle[i]->SetChosen(i == index);
}

void atts::SetRowCount(int rows) {
  const int before = RowCount();
  Grid->setRowCount(rows);
  for (int r = before + 1; r <= rows; ++r) {
    SetCell(r, NumberColumn, std::to_string(r));
    SetCell(r, ValueColumn, "");
    SetCell(r, ColorColumn, ColorName(state_.Graph.DefaultCurveColors[static_cast<size_t>(r)]));
    SetCell(r, SymbolColumn, SymbolName(r));
  }
}

void atts::CountEntered() {
  const double n = ReadNumber(NumBox->text());
  if (n > 10) {
    platform::MsgBox("Maximum number of Contour curves is 10.\r\rPlease enter a number less than or equal to 10.",
                     platform::vbCritical, "Maximum Curves Exceeded");
    NumBox->setFocus();
    return;
  }
  if (n < 1) {
    platform::MsgBox("Minimum number of Contour curves is 1.\r\rPlease enter a number greater than or equal to 1.",
                     platform::vbCritical, "Too Few Curves Selected");
    NumBox->setFocus();
    return;
  }
  SetRowCount(static_cast<int>(frame::RoundHalfEven(n)));
  SelectRow(1);
  Grid->setFocus();
}

bool atts::GridKey(QKeyEvent* key) {
  const int row = CurrentRow();
  if (row < 1) return false;
  const bool valueCell = Contour() && Grid->currentColumn() == ValueColumn;
  const QString text = key->text();
  if (valueCell) {
    if (text.size() == 1 && (text[0].isDigit() || text[0] == '.')) {
      SetCell(row, ValueColumn, Cell(row, ValueColumn) + S(text));
      return true;
    }
    if (key->key() == Qt::Key_Backspace) {
      std::string v = Cell(row, ValueColumn);
      if (!v.empty()) v.pop_back();
      SetCell(row, ValueColumn, v);
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      SetCell(row, ValueColumn, "");
      return true;
    }
    return false;
  }
  if (key->key() == Qt::Key_N) {
    SetCell(row, SymbolColumn, SymbolName(0));
    return true;
  }
  return false;
}

bool atts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid && event->type() == QEvent::KeyPress && GridKey(static_cast<QKeyEvent*>(event))) return true;
  if (watched == PictNone && event->type() == QEvent::MouseButtonPress) {
    SymbolPictureClick(0);
    return true;
  }
  if (watched == NumBox) {
    if (event->type() == QEvent::FocusIn) {
      QTimer::singleShot(0, NumBox, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!closing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) CountEntered();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        CountEntered();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void atts::OkClick() {
  bool complete = !(Contour() && frame::Trim(S(NumBox->text())).empty());
  for (int r = 1; complete && r <= RowCount(); ++r)
    for (int c = ValueColumn; complete && c <= SymbolColumn; ++c) complete = !frame::Trim(Cell(r, c)).empty();
  if (!complete) {
    platform::MsgBox("All Data Fields have not been Filled or contain Bad Values.  Please supply data for the blank "
                     "or incorrect fields.",
                     platform::vbOKOnly, "Incomplete Data");
    return;
  }

  // Built aside: the window's state takes the grid only when the graph can be drawn with it.
  Charvo1State work = state_;
  GraphModel& w = work.Graph;
  ChangeRecorder record;
  if (Contour()) record.Store(w.CurveCount, RowCount());
  const LineStyleChoice style = kLineStyles[static_cast<size_t>(ChosenLineStyle())];
  const int curves = std::min(w.CurveCount, RowCount());
  if (w.CurveAttributes.size() < static_cast<size_t>(curves) + 1) w.CurveAttributes.resize(static_cast<size_t>(curves) + 1);
  auto& levels = work.Selection.ContourLevels;
  if (Contour() && levels.size() < 16) levels.resize(16, 0.0);
  for (int i = 1; i <= curves; ++i) {
    CurveAttribute& c = w.CurveAttributes[static_cast<size_t>(i)];
    if (Contour()) {
      const double level = ReadNumber(Q(Cell(i, ValueColumn)));
      if (levels[static_cast<size_t>(i)] != level) {
        levels[static_cast<size_t>(i)] = level;
        c.LegendText = StrText(level);
        record.MarkChanged();
      }
    }
    record.Store(c.Colour, ColorFromName(Cell(i, ColorColumn)));
    record.Store(c.Symbol, SymbolFromName(Cell(i, SymbolColumn)));
    record.Store(c.PenStyle, style.PenStyle);
    record.Store(c.PenWidth, style.PenWidth);
  }
  if (Contour() && record.Changed()) {
    // The contour's lines for the levels now set; with no line left the dialog stays open.
    const BuildResult r = RecomputeContourLines(work);
    for (const BuildMessage& m : r.Messages) platform::MsgBox(m.Prompt, m.Style, m.Title);
    if (!r.Built) return;
  }
  w.LinePropertiesChanged = record.Changed();
  state_ = std::move(work);
  closing_ = true;
  accept();
}

void atts::CancelClick() {
  state_.Graph.LinePropertiesChanged = false;
  closing_ = true;
  QDialog::reject();
}

void atts::reject() { CancelClick(); }

}  // namespace charvo1
