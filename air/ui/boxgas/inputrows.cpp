#include "air/ui/boxgas/inputrows.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "frame/basic.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace air::ui::boxgas {

InputRow MakeInputRow(QWidget* parent, const std::string& name, int index, const std::string& caption,
                      const std::string& unit) {
  InputRow row;
  row.panel = new QGroupBox(QString::fromStdString(caption), parent);
  row.panel->setObjectName(QStringLiteral("%1Panel_%2").arg(QString::fromStdString(name)).arg(index));
  auto* layout = new QHBoxLayout(row.panel);
  layout->setContentsMargins(8, 2, 8, 4);
  layout->addStretch(1);
  row.box = new QLineEdit(row.panel);
  row.box->setObjectName(QStringLiteral("%1_%2").arg(QString::fromStdString(name)).arg(index));
  row.box->setFixedWidth(120);
  row.unit = new QLabel(QString::fromStdString(unit), row.panel);
  row.unit->setObjectName(QStringLiteral("%1Label_%2").arg(QString::fromStdString(name)).arg(index));
  row.unit->setMinimumWidth(60);
  layout->addWidget(row.box);
  layout->addWidget(row.unit);
  return row;
}

bool IsMarked(const QLineEdit* box) { return box->text().contains(QStringLiteral("Monte Carlo")); }

void ColourBox(QLineEdit* box) {
  box->setStyleSheet(IsMarked(box) ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

InputRows::InputRows(QWidget* window, std::vector<InputRow> rows, Hooks hooks)
    : QObject(window), window_(window), rows_(std::move(rows)), hooks_(std::move(hooks)) {
  for (const InputRow& row : rows_) {
    row.box->installEventFilter(this);
    row.panel->installEventFilter(this);
    QLineEdit* box = row.box;
    connect(box, &QLineEdit::textChanged, this, [box] { ColourBox(box); });
  }
}

int InputRows::RowOf(QObject* object) const {
  for (size_t k = 0; k < rows_.size(); ++k)
    if (object == rows_[k].box || object == rows_[k].panel) return static_cast<int>(k);
  return -1;
}

namespace {

void SendTab(QLineEdit* box) {
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(box, &tab);
}

void Look(const InputRow& row, bool focused, bool blueText) {
  row.panel->setStyleSheet(focused ? QStringLiteral("QGroupBox { color: blue; }") : QString());
  row.unit->setStyleSheet(focused ? QStringLiteral("color: blue") : QString());
  if (blueText) row.box->setStyleSheet(focused ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
  if (!focused) ColourBox(row.box);
}

}  // namespace

bool InputRows::eventFilter(QObject* watched, QEvent* event) {
  const int k = RowOf(watched);
  if (k < 0) return QObject::eventFilter(watched, event);
  const InputRow& row = rows_[static_cast<size_t>(k)];
  QLineEdit* box = row.box;
  const bool marked = IsMarked(box);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (marked) {
        if (hooks_.readOnly) hooks_.readOnly(k);
        event->accept();  // a click on the box is not passed on to its panel
        return true;
      }
      if (watched != box && box->isEnabled()) box->setFocus(Qt::MouseFocusReason);
      break;
    case QEvent::FocusIn:
      if (watched != box) break;
      if (marked) {
        box->setStyleSheet(QStringLiteral("color: red"));
        if (!(hooks_.keepMarkedFocus && hooks_.keepMarkedFocus())) SendTab(box);
        break;
      }
      Look(row, true, hooks_.blueText);
      focusText_ = frame::Trim(box->text().toStdString());
      break;
    case QEvent::FocusOut:
      if (watched != box) break;
      if (!marked) {
        Look(row, false, hooks_.blueText);
        if (frame::Trim(box->text().toStdString()) != focusText_ && hooks_.changedOnLeave) hooks_.changedOnLeave(k);
      }
      if (hooks_.afterLeave) hooks_.afterLeave(k);
      break;
    case QEvent::KeyPress: {
      if (watched != box) break;
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers held =
          hooks_.anyModifier ? (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) : Qt::ShiftModifier;
      frame::App().ModifierKeyDown = (key->modifiers() & held) != 0;
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) break;
      if (hooks_.dropSampledKeys && box->text().contains(QStringLiteral("Monte"))) return true;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        SendTab(box);
        return true;
      }
      const QString text = key->text();
      if (text.isEmpty()) break;  // navigation and editing keys
      int code = text.at(0).unicode();
      frame::FilterNumericKey(code);
      if (hooks_.keyTyped) hooks_.keyTyped(k);
      if (code == 0) return true;
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void AskStopCalculation() {
  frame::SetMousePointer(frame::MousePointer::Default);
  const int answer = platform::MsgBox(std::string("Do you want to stop computation process?") + frame::CR + frame::CR +
                                          "If YES is selected the output viewed through the Results menu would not be "
                                          "correct.",
                                      platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                      "Stop Calculation");
  if (answer == platform::vbYes) {
    frame::App().StopRequested = true;
  } else {
    frame::App().StopRequested = false;
    frame::SetMousePointer(frame::MousePointer::Hourglass);
  }
}

void AddMenuItems(QMenu* menu, std::map<int, QAction*>& items, const std::vector<MenuItem>& list,
                  const std::function<void(int index)>& click) {
  for (const MenuItem& item : list) {
    QAction* action = std::string(item.caption) == "-" ? menu->addSeparator() : menu->addAction(item.caption);
    if (!item.key.isEmpty()) action->setShortcut(item.key);
    action->setVisible(item.visible);
    const int index = item.index;
    QObject::connect(action, &QAction::triggered, menu, [click, index] { click(index); });
    items[index] = action;
  }
}

QAction* FindItem(const std::map<int, QAction*>& items, int index) {
  auto it = items.find(index);
  return it == items.end() ? nullptr : it->second;
}

void ShowWindowHelp(int contextId) {
  platform::ChangeFolder(frame::App().SuiteFolder);
  platform::ShowHelp(contextId);
}

}  // namespace air::ui::boxgas
