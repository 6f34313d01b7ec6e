#include "phrea/ui/saturated_shared.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "phrea/core/ranges.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/uistate.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"

namespace phrea::ui {
namespace {
const std::string kCR = frame::CR;
}  // namespace

void SetFilenamePanel(QWidget* window, const std::string& text) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == window) continue;
    QWidget* panel = top->objectName() == "filenamePanel" ? top : top->findChild<QWidget*>("filenamePanel");
    if (!panel) continue;
    if (auto* label = qobject_cast<QLabel*>(panel)) label->setText(QString::fromStdString(text));
    else if (auto* group = qobject_cast<QGroupBox*>(panel)) group->setTitle(QString::fromStdString(text));
    return;
  }
}

platform::ArrayStore& SourceTDBData() {
  static platform::ArrayStore store(1, 0, 1, 2);
  return store;
}

platform::ArrayStore& MCSourceTDBData() {
  static platform::ArrayStore store(1, 0, 1, 3);
  return store;
}

platform::ArrayStore& ChemicalTDBData() {
  static platform::ArrayStore store(1, 0, 1, 4);
  return store;
}

const char* const kCalculateHint = " Please press Calculate before viewing the Results.";

int16_t StoredRangePoints(const std::string& range, double& constant) {
  double minimum = 0, maximum = 0, interval = 0;
  try {
    return ParseRange(range, minimum, maximum, interval, constant);
  } catch (const frame::RuntimeError&) {
    return 0;
  }
}

std::string LengthUnitText(int index) {
  switch (index) {
    case 10: return "ft";
    case 20: return "inch";
    case 30: return "m";
    case 40: return "cm";
    default: return "";
  }
}

std::string TimeUnitText(int index) {
  switch (index) {
    case 10: return "yr";
    case 20: return "day";
    case 30: return "hr";
    case 40: return "sec";
    default: return "";
  }
}

std::string UnitKey(const std::string& caption) { return frame::LCase(frame::ReplaceFirst("&", "", caption)); }

bool IgnoredFocusReason(QEvent* event) {
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

namespace {

class InputScrollArea : public QScrollArea {
 public:
  explicit InputScrollArea(QWidget* parent) : QScrollArea(parent) {}
  QSize sizeHint() const override {
    const QWidget* inputs = widget();
    if (!inputs) return QScrollArea::sizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return inputs->sizeHint().expandedTo(inputs->minimumSizeHint()) + QSize(2 * frameWidth() + bar, 2 * frameWidth());
  }
};

}  // namespace

QWidget* ScrollingInputArea(QWidget* inputs, QWidget* parent) {
  auto* area = new InputScrollArea(parent);
  area->setObjectName("InputScrollArea");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setWidget(inputs);
  // Tab captions show whole: the pages are as wide as their tab bar.
  for (QTabWidget* tabs : inputs->findChildren<QTabWidget*>()) tabs->setUsesScrollButtons(false);
  return area;
}

namespace {

void Fit(QWidget* window);

// Fits the window once more when it is first shown: only then are the hints of its polished pages
// final.
class FitOnShow : public QObject {
 public:
  explicit FitOnShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      Fit(static_cast<QWidget*>(watched));
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void FitToScreen(QWidget* window) {
  Fit(window);
  if (!window->isVisible()) new FitOnShow(window);
}

namespace {

void Fit(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (window->layout()) {
    window->layout()->invalidate();
    window->layout()->activate();
  }
  // At least the design width of the suite's model windows (8532 twips).
  QSize size = window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(QSize(8532 / 15, 0));
  if (const QWidget* inputs = window->findChild<QWidget*>("InputScrollArea")) {
    const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
    size = size.expandedTo(QSize(inputs->sizeHint().width() + margins.left() + margins.right(), 0));
  }
  if (!screen) {
    window->resize(size);
    return;
  }
  const QRect area = screen->availableGeometry();
  // Room for the window manager's title bar and frame.
  const QSize room = area.size() - QSize(16, 40);
  size = size.boundedTo(room);
  window->resize(size);
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2 + 12));
}

}  // namespace

namespace {
// QPlainTextEdit keeps the document margin above the first line only; once scrolled, the top line
// sits at the viewport's edge and the bottom margin shows the top of the next line. The padding
// therefore lies around the viewport instead, and the document has no margin.
class HeaderTextBox : public QPlainTextEdit {
 public:
  explicit HeaderTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    constexpr int kLines = 2;
    constexpr int kPadding = 2;
    document()->setDocumentMargin(0);
    setViewportMargins(kPadding + 1, kPadding, kPadding, kPadding);
    // The text wraps at the box's width; at some widths the margins leave the wrapped lines a few
    // pixels wider than the view, and a horizontal bar would take the second line's room.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFixedHeight(kLines * fontMetrics().lineSpacing() + 2 * kPadding + 2 * frameWidth());
  }
};
}  // namespace

QPlainTextEdit* NewHeaderTextBox(QWidget* parent) { return new HeaderTextBox(parent); }

std::string PrintableValue(const std::string& text) {
  return frame::Contains(text, "Monte") ? "Monte Carlo" : frame::FormatByMagnitude(text);
}
std::string PrintableValue(double value) { return frame::FormatByMagnitude(value); }

std::string PointBoxText(const std::string& range, bool printLayout) {
  if (frame::Trim(range).empty()) return {};
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
  try {
    ParseRange(range, minimum, maximum, interval, constant);
  } catch (const frame::RuntimeError&) {
    return {};
  }
  const std::string shown = frame::FormatByMagnitude(constant);
  return printLayout ? frame::Str(frame::Val(shown)) : shown;
}

std::string UnitName(const std::string& caption) { return frame::ReplaceFirst("&", "", caption); }

RangeColumns PrintableRange(const std::string& range) {
  const std::string text = frame::Trim(range);
  const std::vector<std::string> parts = frame::RangeParts(text);
  if (parts.size() == 1) {
    const std::string value = PrintableValue(text);
    return {value, value, PrintableValue(0.0)};
  }
  const std::string minimum = PrintableValue(frame::Val(parts[0]));
  if (parts.size() == 2) {
    const std::string rest = frame::Trim(parts[1]);
    return {minimum, rest.empty() ? minimum : PrintableValue(frame::Val(rest)), PrintableValue(0.0)};
  }
  return {minimum, PrintableValue(frame::Val(parts[1])), PrintableValue(frame::Val(parts[2]))};
}

bool CheckRangeFormat(const std::string& text, const std::string& name) {
  std::optional<std::string> message = frame::RangeFormatMessage(text, name);
  if (!message) return true;
  platform::MsgBox(*message, platform::vbExclamation + platform::vbOKOnly, "Input Error");
  return false;
}

bool AskResultsNotUpdated() {
  return platform::MsgBox("Input data has been changed. The results shown would be from a previous computation."
                          "In order to update the results please press calculate from the menu." +
                              kCR + kCR + "Do you want to continue ?",
                          platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                          "Results Not Updated") != platform::vbNo;
}

std::string CountRangeMessage(const std::string& typed, double value, const std::string& subject) {
  return "'" + frame::Trim(typed) + "' is not a valid input value." + kCR + kCR + subject +
         (value < 1 ? " must be greater than or equal to 1." : " must be between 1 and 32767.");
}

bool CheckRangeBox(const std::string& text, const std::string& caption) {
  if (!CheckRangeFormat(text, caption)) return false;
  const std::optional<std::string> overflow = RangeOverflowMessage(frame::Trim(caption), text);
  if (!overflow) return true;
  platform::MsgBox(*overflow, platform::vbOKOnly + platform::vbExclamation, kOverflowTitle);
  return false;
}

std::optional<int> CheckCountBox(const std::string& text, const std::string& caption, const std::string& subject) {
  const std::string typed = frame::Trim(text);
  if (!frame::IsNumeric(typed)) {
    platform::MsgBox(NotCorrectMessage(frame::Trim(caption), typed), platform::vbOKOnly + platform::vbExclamation,
                     kInvalidInputFormat);
    return std::nullopt;
  }
  double value = 0;
  try {
    value = frame::Val(typed);
  } catch (const frame::RuntimeError&) {
    value = typed[0] == '-' ? -1e300 : 1e300;  // beyond the double range: below or above every count
  }
  const long long n = value < 1 || value > 1e9 ? 0 : frame::RoundHalfEven(value);
  if (value < 1 || n < 1 || n > 32767) {
    platform::MsgBox(CountRangeMessage(typed, value, subject), platform::vbExclamation, "Improper input value");
    return std::nullopt;
  }
  return static_cast<int>(n);
}

void LeaveBoxGuarded(QLineEdit* box, const std::function<bool()>& leave) {
  bool accepted = false;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { accepted = leave(); }))
    frame::SetMousePointer(frame::MousePointer::Default);
  else if (accepted)
    return;
  for (QWidget* parent = box->parentWidget(); parent; parent = parent->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(parent))
      for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(box)) tabs->setCurrentIndex(page);
  QPointer<QLineEdit> kept(box);
  QTimer::singleShot(0, box, [kept] {
    if (kept && kept->isEnabled()) kept->setFocus(Qt::OtherFocusReason);
  });
}

bool CloseAfterSaveQuestion(const std::function<void()>& hold) {
  ProgramState& state = State();
  bool goOn = false;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] {
        hold();
        goOn = QuerySaveChanges(state, Windows().Tag);
      }))
    goOn = false;
  frame::SetMousePointer(frame::MousePointer::Default);
  if (goOn) state.DataState = 0;
  return goOn;
}

void ShowCellsOnOneLine(platform::DataGrid* grid) {
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);
}

void ShowGridFocus(platform::DataGrid* grid, QGroupBox* panel) {
  static const char* const kIdle = "QGroupBox { color: rgb(0,0,0); border: 2px inset gray; }";
  static const char* const kFocused = "QGroupBox { color: rgb(0,0,255); border: 2px outset gray; }";
  panel->setStyleSheet(kIdle);
  QObject::connect(grid, &platform::DataGrid::GotFocus, panel, [panel] { panel->setStyleSheet(kFocused); });
  QObject::connect(grid, &platform::DataGrid::LostFocus, panel, [panel] { panel->setStyleSheet(kIdle); });
}

void SplitResultColumns(platform::FlexGrid* grid) {
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QString MonteCarloIndicatorHint(const QString& indicator) {
  return indicator == "Monte Carlo"
             ? " Atleast one of the variables is using values from the Monte Carlo simulation."
             : " No variable is using values from the Monte Carlo simulation. Click to run Monte Carlo simulation.";
}



}  // namespace phrea::ui
