#include "graphs/dialogs/dialog_support.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/graph_utils.h"
#include "frame/aboutform.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "platform/dialogs.h"

namespace charvo1::dialogs {

double ReadNumber(const QString& text) {
  // The leading-number rule, with "." whatever the locale. A number beyond the double range is an
  // infinity here, which every dialog refuses with its own message.
  try {
    return frame::Val(text.toStdString());
  } catch (const frame::RuntimeError& e) {
    if (e.number() != frame::ErrOverflow) throw;
    return text.trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
  }
}

QString GraphNumber(double value) {
  return QString::fromStdString(FormatGraphNumber(value));
}

std::string StrText(double value) {
  return frame::Str(value);
}

std::string PlainNumberText(double value) {
  std::string s = frame::ShortestText(value);
  if (s.rfind(".", 0) == 0) s.insert(0, "0");
  else if (s.rfind("-.", 0) == 0) s.insert(1, "0");
  return s;
}

QString SizeText(double size) {
  return QString::fromStdString(frame::ShortestText(size));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

QColor ToQColor(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t FromQColor(const QColor& colour) { return Rgb(colour.red(), colour.green(), colour.blue()); }

bool ChooseGraphFont(FontChoice& choice) {
  QFont font(choice.Name);
  if (choice.Size > 0) font.setPointSizeF(choice.Size);
  font.setItalic(choice.Italic);
  font.setBold(choice.Bold);
  const QString substitute = QFontInfo(font).family();
  if (!platform::Dialogs().ChooseFont(font)) return false;
  if (font.family() != substitute || choice.Name.isEmpty()) choice.Name = font.family();
  choice.Size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pointSize();
  choice.Italic = font.italic();
  choice.Bold = font.bold();
  return true;
}

void CentreDialog(QDialog* dialog) {
  dialog->adjustSize();
  frame::CentreOnScreen(dialog);
}

double ScreenTwipsPerPixel(const QWidget* widget) {
  const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96;
  return 1440.0 / (dpi > 0 ? dpi : 96);
}

void CentreDialogHigh(QDialog* dialog) {
  dialog->adjustSize();
  if (dialog->isMinimized() || dialog->isMaximized()) return;
  const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const double kTwipsPerPixel = ScreenTwipsPerPixel(dialog);
  const QRect area = screen->geometry();
  const QSize size = dialog->frameGeometry().size();
  const FormPosition p = CenterFormHigh(area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel,
                                        size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
  dialog->move(area.left() + static_cast<int>(p.Left / kTwipsPerPixel),
               std::max(area.top(), area.top() + static_cast<int>(p.Top / kTwipsPerPixel)));
}

std::string AxisRangeRefusal(const std::vector<double>& values, double start, double end) {
  for (double v : values)
    if (!std::isfinite(v)) return "The axis values must be numbers within the range of a Double. ";
  if (end < start) return "Value of Axis Starting Point must be less than the the value of Axis Ending Point. ";
  return {};
}

const char* const kImproperAxisRangeTitle = "Improper Axis Range";

bool AxisRangeRefused(const std::vector<double>& values, double start, double end) {
  const std::string refusal = AxisRangeRefusal(values, start, end);
  if (refusal.empty()) return false;
  platform::MsgBox(refusal + "\r\r" + "Please give appropriate values.", platform::vbCritical, kImproperAxisRangeTitle);
  return true;
}

void EnterAsTab::Watch(QWidget* widget) { widget->installEventFilter(this); }

namespace {

// The control Tab moves to from w: the next in the focus chain of w's window that takes the focus by
// Tab, leaving out w's own parts (the view and scroll bars of a note).
QWidget* NextAsTab(QWidget* w) {
  QWidget* window = w->window();
  for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
    if (w->isAncestorOf(n) || n->window() != window || n->focusProxy()) continue;
    if (n->isEnabled() && n->isVisibleTo(window) && (n->focusPolicy() & Qt::TabFocus)) return n;
  }
  return w;
}

}  // namespace

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
  if (auto* note = qobject_cast<QPlainTextEdit*>(w)) {
    QString text = note->toPlainText();
    if (!text.contains('\n')) return false;
    if (text.endsWith('\n')) {
      text.chop(1);
      note->setPlainText(text);
    }
  }
  NextAsTab(w)->setFocus(Qt::TabFocusReason);
  return true;
}

void LevelKeyFilter::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool LevelKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    switch (key->key()) {
      case Qt::Key_Backspace: code = 8; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: code = 13; break;
      case Qt::Key_Escape: return QObject::eventFilter(watched, event);  // the dialog's Cancel
      default: {
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
          return QObject::eventFilter(watched, event);  // moving, selecting and editing keys
        code = text.at(0).unicode();
      }
    }
    if (!FilterLevelKey(code)) {
      QApplication::beep();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace charvo1::dialogs
