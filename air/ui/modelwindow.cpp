#include "air/ui/modelwindow.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/chemicalfrm.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace air::ui {

// ---- input boxes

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
      focusText_ = frame::Trim(box->text().toStdString());
      break;
    case QEvent::FocusOut:
      if (!onBox) break;
      if (!marked) {
        Look(row, false, hooks_.blueText);
        if (frame::Trim(box->text().toStdString()) != focusText_ && hooks_.changedOnLeave) hooks_.changedOnLeave(k);
      }
      if (hooks_.afterLeave) hooks_.afterLeave(k);
      break;
    case QEvent::KeyPress: {
      if (!onBox) break;
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers held =
          hooks_.anyModifier ? (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) : Qt::ShiftModifier;
      frame::App().ModifierKeyDown = (key->modifiers() & held) != 0;
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) break;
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
      frame::FilterNumericKey(code);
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
    box->setText(QString::fromStdString(frame::MonteCarloBaseValue(box->text().toStdString())));
}

bool AnySampled(const std::vector<QLineEdit*>& boxes) {
  for (const QLineEdit* box : boxes)
    if (box->text().contains(QStringLiteral("Monte"))) return true;
  return false;
}

// ---- status line and buttons

QLabel* MakeStatusPanel(QWidget* parent, const char* name, const QString& text) {
  auto* panel = new QLabel(text, parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  return panel;
}

QPushButton* MakeStopButton(QWidget* parent, const char* name) {
  auto* stop = new QPushButton(QStringLiteral("Stop"), parent);
  stop->setObjectName(name);
  stop->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  stop->hide();
  return stop;
}

// ---- calculation

void ComputationStatus::Begin(const Controls& c) {
  running_ = true;
  for (QWidget* w : c.inputs) w->setEnabled(false);
  c.mode->setEnabled(false);
  c.stop->show();
  c.stop->raise();
  frame::App().StopRequested = false;
  savedHelp_ = c.help->text().toStdString();
  c.help->setText(QString::fromUtf8(c.status));
  c.picture->Cls();
  c.picture->show();
  for (QAction* item : c.menus) item->setEnabled(false);
}

void ComputationStatus::End(const Controls& c) {
  frame::SetMousePointer(frame::MousePointer::Default);
  for (QWidget* w : c.inputs) w->setEnabled(true);
  c.mode->setEnabled(true);
  c.stop->hide();
  frame::App().StopRequested = false;
  if (running_) c.help->setText(QString::fromStdString(savedHelp_));
  c.picture->hide();
  for (QAction* item : c.menus) item->setEnabled(true);
  running_ = false;
}

// ---- menus

QMenu* AddBarMenu(QMenuBar* bar, const char* caption, std::map<int, QAction*>& barItems, int index) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  barItems[index] = menu->menuAction();
  return menu;
}

QAction* AddBarCommand(QMenuBar* bar, const char* caption, const std::function<void()>& command) {
  QAction* action = bar->addAction(QString::fromUtf8(caption));
  QObject::connect(action, &QAction::triggered, bar, command);
  return action;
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

QAction* AddCommandCheckItem(QMenu* menu, std::map<int, QAction*>& items, int index, const char* caption,
                             const std::function<void(int index)>& click) {
  QAction* action = menu->addAction(caption);
  action->setCheckable(true);
  // The triggered item has toggled its mark already: the command does it.
  QObject::connect(action, &QAction::triggered, menu, [action, click, index] {
    action->setChecked(!action->isChecked());
    click(index);
  });
  items[index] = action;
  return action;
}

bool ToggleSameModelParameters(QAction* item) {
  if (!item->isChecked())
    platform::MsgBox(
        "The selection of this option result in using the same model parameters for the chemicals in the model. "
        "Whenever a different chemical is selected the data from the previous chemical automatically copies to the "
        "new chemical. The chemical properties and Emission Rate are not changed.",
        platform::vbInformation, "Carryover Data");
  item->setChecked(!item->isChecked());
  return item->isChecked();
}

void CopyModelParameters(const std::function<void()>& copy) {
  try {
    copy();
  } catch (const frame::RuntimeError& e) {
    if (e.number() != frame::ErrSubscript) {
      ReportRunError(frame::CurrentError());
      return;
    }
    ReportCarryoverRefused();
  } catch (...) {
    ReportRunError(frame::CurrentError());
  }
}

void ShowWindowHelp(int contextId) {
  platform::ChangeFolder(frame::App().SuiteFolder);
  platform::ShowHelp(contextId);
}

// ---- model state and files

void SetItemsEnabled(std::initializer_list<QAction*> items, bool enabled) {
  for (QAction* item : items) item->setEnabled(enabled);
}

void MarkInputsChanged(std::initializer_list<QAction*> saveItems) {
  if (Air().LoadingData) return;
  Air().CurrentModelState = 1;
  SetItemsEnabled(saveItems, false);
}

namespace {
bool FiniteNumber(const std::string& text) {
  try {
    return std::isfinite(frame::Val(text));
  } catch (const frame::RuntimeError&) {
    return false;  // the conversion itself overflowed
  }
}
}  // namespace

bool RefuseNonFiniteInputs(QWidget* window) {
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (!box->isVisibleTo(window) || IsMarked(box)) continue;
    const std::string text = frame::Trim(box->text().toStdString());
    if (text.empty() || !frame::IsNumeric(text) || FiniteNumber(text)) continue;
    std::string caption;
    for (QWidget* w = box->parentWidget(); w && w != window && caption.empty(); w = w->parentWidget())
      if (auto* panel = qobject_cast<QGroupBox*>(w)) caption = frame::Trim(panel->title().toStdString());
    if (caption.empty()) caption = "An input";
    platform::MsgBox(caption + " holds " + text + ", a number too large to compute with." + frame::CR + frame::CR +
                         "Please type in a valid input data.",
                     platform::vbCritical, "Overflow");
    box->setFocus();
    return true;
  }
  return false;
}

void FinishCalculation(RunEnd end, std::initializer_list<QAction*> saveItems) {
  AirProgramState& s = Air();
  switch (end) {
    case RunEnd::Complete:
      if (s.CurrentModelState == 1) s.CurrentModelState = 2;
      SetItemsEnabled(saveItems, true);
      break;
    case RunEnd::Ended:
      s.CurrentModelState = 1;
      SetItemsEnabled(saveItems, false);
      break;
    case RunEnd::Refused: break;
  }
}

void ReportRunError(const frame::ErrorRecord& error) {
  if (error.Number != 0) frame::ReportCalculationError(error);
}

bool OpenModelFileOfWindow(const std::string& key, QWidget* clearingChemicalsFor) {
  if (!QuerySaveChanges(key)) return false;
  AirProgramState& s = Air();
  const std::vector<ChemicalProperties> chemicals = s.SelectedChemicals;
  const int count = s.ChemicalCount;
  if (clearingChemicalsFor) {
    chemicalfrm hidden(clearingChemicalsFor);
    hidden.clearCBByUser();
  }
  if (!OpenModelDataFile(key)) {
    if (clearingChemicalsFor) {
      s.SelectedChemicals = chemicals;
      s.ChemicalCount = count;
    }
    return false;
  }
  Air().CurrentModelState = 0;
  Air().LoadingData = true;
  return true;
}

bool SaveModelFileOfWindow(const std::string& key, bool saveAs) {
  if (!SaveModelDataFile(key, saveAs ? 1 : 0)) return false;
  SetModelChanged(key, false);
  Air().CurrentModelState = 0;
  return true;
}

// ---- Monte Carlo

std::string ModeText(const QPushButton* mode) { return frame::LCase(frame::Trim(mode->text().toStdString())); }

void FinishGenerate(const std::string& modeBefore, const QPushButton* mode, const std::function<void()>& markChanged,
                    bool refused) {
  if (refused) return;
  if (ModeText(mode) != modeBefore) markChanged();
  if (Air().CurrentModelState == 1) markChanged();
}

// ---- keys

WindowKeys::WindowKeys(QWidget* window, Hooks hooks) : QObject(window), window_(window), hooks_(std::move(hooks)) {
  // The application sees a key before the focused box does, so the keys work from every control.
  QCoreApplication::instance()->installEventFilter(this);
}

QAction* WindowKeys::ActionOf(int key) const {
  for (QAction* a : window_->findChildren<QAction*>())
    if (a->shortcut() == QKeySequence(key)) return a;
  return nullptr;
}

bool WindowKeys::Handles(int key) const {
  if (key == Qt::Key_F7 && hooks_.calculate) return true;
  if (key == Qt::Key_F1 && hooks_.help) return true;
  return (key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F7) && ActionOf(key);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  if (!watched->isWidgetType()) return false;
  QWidget* widget = static_cast<QWidget*>(watched);
  if (widget != window_ && !window_->isAncestorOf(widget)) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int key = keyEvent->key();
  if (keyEvent->modifiers() == Qt::NoModifier && Handles(key)) {
    // The window's keys are handled here alone: no item shortcut takes them as well.
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (type == QEvent::KeyRelease || keyEvent->isAutoRepeat()) return true;
    const bool running = hooks_.running && hooks_.running();
    if (key == Qt::Key_F1 && hooks_.help) {
      hooks_.help();
    } else if (key == Qt::Key_F7 && hooks_.calculate) {
      if (!running) hooks_.calculate();
    } else if (QAction* action = ActionOf(key); action && action->isEnabled() && !(running && key != Qt::Key_F1)) {
      action->trigger();
    }
    return true;
  }
  if (type != QEvent::KeyPress || watched != window_) return false;
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(window_, &tab);
  return true;
}

// ---- activation

bool ActivationWatch::Event(const QEvent* event, bool running) {
  if (event->type() == QEvent::WindowDeactivate)
    skip_ = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
  if (event->type() != QEvent::WindowActivate) return false;
  const bool due = !skip_ && !running;
  skip_ = false;
  return due;
}

bool ActivationWatch::Shown() {
  if (shown_) return false;
  shown_ = true;
  return true;
}

}  // namespace air::ui
