#include "frame/modelwindow/inputrows.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/msgbox.h"

namespace frame {

InputRow MakeInputRow(QWidget* parent, const std::string& name, int index, const std::string& caption,
                      const std::string& unit, const RowLook& look) {
  const QString base = QString::fromStdString(name);
  InputRow row;
  row.panel = new QGroupBox(QString::fromStdString(caption), parent);
  row.panel->setObjectName(QStringLiteral("%1Panel_%2").arg(base).arg(index));
  auto* layout = new QHBoxLayout(row.panel);
  layout->setContentsMargins(look.sideMargin, 2, look.sideMargin, look.bottomMargin);
  if (look.boxWidth > 0) layout->addStretch(1);
  row.box = new QLineEdit(row.panel);
  row.box->setObjectName(QStringLiteral("%1_%2").arg(base).arg(index));
  if (look.boxWidth > 0) row.box->setFixedWidth(look.boxWidth);
  row.unit = new QLabel(QString::fromStdString(unit), row.panel);
  row.unit->setObjectName(QStringLiteral("%1Label_%2").arg(base).arg(index));
  row.unit->setMinimumWidth(look.unitWidth);
  layout->addWidget(row.box, look.boxWidth > 0 ? 0 : 1);
  layout->addWidget(row.unit);
  return row;
}

bool IsMarked(const QLineEdit* box) { return box->text().contains(QStringLiteral("Monte Carlo")); }

void ColourBox(QLineEdit* box) {
  const bool marked = IsMarked(box);
  box->setStyleSheet(marked ? QStringLiteral("color: red") : QStringLiteral("color: black"));
  box->setReadOnly(marked);
}

InputRows::InputRows(std::vector<InputRow> rows, Hooks hooks) : rows_(std::move(rows)), hooks_(std::move(hooks)) {
  for (const InputRow& row : rows_) {
    for (QWidget* w : {static_cast<QWidget*>(row.box), static_cast<QWidget*>(row.panel), static_cast<QWidget*>(row.unit)})
      if (w) w->installEventFilter(this);
    QLineEdit* box = row.box;
    connect(box, &QLineEdit::textChanged, this, [box] { ColourBox(box); });
  }
}

int InputRows::RowOf(const QObject* object) const {
  for (size_t k = 0; k < rows_.size(); ++k)
    if (object == rows_[k].box || object == rows_[k].panel || object == rows_[k].unit) return static_cast<int>(k);
  return -1;
}

int InputRows::RowOfBox(const QObject* box) const {
  for (size_t k = 0; k < rows_.size(); ++k)
    if (box == rows_[k].box) return static_cast<int>(k);
  return -1;
}

namespace {

void SendTab(QLineEdit* box) {
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(box, &tab);
}

void Look(const InputRow& row, bool focused, bool blueText) {
  if (row.panel) row.panel->setStyleSheet(focused ? QStringLiteral("QGroupBox { color: blue; }") : QString());
  if (row.unit) row.unit->setStyleSheet(focused ? QStringLiteral("color: blue") : QString());
  if (blueText && focused) row.box->setStyleSheet(QStringLiteral("color: blue"));
  if (!focused) ColourBox(row.box);
}

}  // namespace

bool InputRows::eventFilter(QObject* watched, QEvent* event) {
  const int k = RowOf(watched);
  if (k < 0) return QObject::eventFilter(watched, event);
  const InputRow& row = rows_[static_cast<size_t>(k)];
  QLineEdit* box = row.box;
  const bool marked = IsMarked(box);
  const bool onBox = watched == box;
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (hooks_.hovered && watched != row.unit) hooks_.hovered(k);
      break;
    case QEvent::MouseButtonPress:
      if (watched == row.unit) {
        if (box->isEnabled()) box->setFocus(Qt::MouseFocusReason);
        return true;
      }
      if (marked) {
        if (hooks_.readOnly) hooks_.readOnly(k, !onBox);
        return true;  // a click on the box is not passed on to its panel
      }
      if (!onBox) {
        if (box->isEnabled()) box->setFocus(Qt::MouseFocusReason);
        return true;
      }
      break;
    case QEvent::FocusIn:
      if (!onBox) break;
      if (hooks_.entered) hooks_.entered(k);
      if (marked) {
        if (!(hooks_.keepMarkedFocus && hooks_.keepMarkedFocus()))
          QTimer::singleShot(0, box, [box] {
            if (box->hasFocus()) SendTab(box);
          });
        break;
      }
      Look(row, true, hooks_.blueText);
      focusText_ = Trim(box->text().toStdString());
      break;
    case QEvent::FocusOut:
      if (!onBox) break;
      if (!marked) {
        Look(row, false, hooks_.blueText);
        if (Trim(box->text().toStdString()) != focusText_ && hooks_.changedOnLeave) hooks_.changedOnLeave(k);
      }
      if (hooks_.afterLeave) hooks_.afterLeave(k);
      break;
    case QEvent::KeyPress: {
      if (!onBox) break;
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers held =
          hooks_.anyModifier ? (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) : Qt::ShiftModifier;
      App().ModifierKeyDown = (key->modifiers() & held) != 0;
      // Escape closes the window and edits nothing.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape) break;
      if (box->text().contains(QStringLiteral("Monte"))) return true;  // a sampled box takes no keys
      if (key->key() == Qt::Key_Delete && hooks_.deleteClears && hooks_.deleteClears(k)) {
        box->clear();
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        SendTab(box);
        return true;
      }
      const QString text = key->text();
      if (text.isEmpty()) break;  // navigation and editing keys
      int code = text.at(0).unicode();
      FilterNumericKey(code);
      if (hooks_.keyTyped) hooks_.keyTyped(k);
      if (code == 0) return true;
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void StripMonteCarloMarkers(const std::vector<QLineEdit*>& boxes) {
  for (QLineEdit* box : boxes)
    box->setText(QString::fromStdString(MonteCarloBaseValue(box->text().toStdString())));
}

bool AnySampled(const std::vector<QLineEdit*>& boxes) {
  for (const QLineEdit* box : boxes)
    if (box->text().contains(QStringLiteral("Monte"))) return true;
  return false;
}

void OnUserEdit(QLineEdit* box, QObject* context, std::function<void()> edited) {
  QObject::connect(box, &QLineEdit::textEdited, context, [edited = std::move(edited)] { edited(); });
}

void OnUserEdit(QPlainTextEdit* box, QObject* context, std::function<void()> edited) {
  // setPlainText replaces the text with undo switched off; every edit of the user is undoable.
  QObject::connect(box, &QPlainTextEdit::textChanged, context, [box, edited = std::move(edited)] {
    if (box->document()->isUndoRedoEnabled()) edited();
  });
}

namespace {
bool FiniteNumber(const std::string& text) {
  try {
    return std::isfinite(Val(text));
  } catch (const RuntimeError&) {
    return false;  // the conversion itself overflowed
  }
}
}  // namespace

bool RefuseNonFiniteInputs(QWidget* window) {
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (!box->isVisibleTo(window) || IsMarked(box)) continue;
    const std::string text = Trim(box->text().toStdString());
    if (text.empty() || !IsNumeric(text) || FiniteNumber(text)) continue;
    std::string caption;
    for (QWidget* w = box->parentWidget(); w && w != window && caption.empty(); w = w->parentWidget())
      if (auto* panel = qobject_cast<QGroupBox*>(w)) caption = Trim(panel->title().toStdString());
    if (caption.empty()) caption = "An input";
    platform::MsgBox(caption + " holds " + text + ", a number too large to compute with." + CR + CR +
                         "Please type in a valid input data.",
                     platform::vbCritical, "Overflow");
    box->setFocus();
    return true;
  }
  return false;
}

}  // namespace frame
