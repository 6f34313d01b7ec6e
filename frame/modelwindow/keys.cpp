#include "frame/modelwindow/keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace frame {

WindowKeys::WindowKeys(QWidget* window, Hooks hooks, KeyOptions options)
    : QObject(window), window_(window), hooks_(std::move(hooks)), options_(options) {
  // The application sees a key before the focused box does, so the keys work from every control.
  QCoreApplication::instance()->installEventFilter(this);
}

QAction* WindowKeys::ActionOf(int key) const {
  for (QAction* a : window_->findChildren<QAction*>())
    if (a->shortcut() == QKeySequence(key)) return a;
  return nullptr;
}

std::pair<QMenuBar*, QAction*> WindowKeys::MenuOf(const QKeyEvent& key) const {
  if (key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z) return {};
  const QKeySequence wanted(Qt::ALT | static_cast<Qt::Key>(key.key()));
  for (QMenuBar* bar : window_->findChildren<QMenuBar*>())
    for (QAction* a : bar->actions())
      if (a->menu() && a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == wanted)
        return {bar, a};
  return {};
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
  if (key == Qt::Key_F7 && options_.f7 == KeyTrigger::Release && hooks_.calculate) {
    // The control keeps the key; the calculation follows its release.
    if (type == QEvent::KeyRelease && !keyEvent->isAutoRepeat() && !Running() &&
        (options_.f7AnyModifier || keyEvent->modifiers() == Qt::NoModifier))
      hooks_.calculate();
    return false;
  }
  const bool plain =
      keyEvent->modifiers() == Qt::NoModifier || (key == Qt::Key_F7 && options_.f7AnyModifier && hooks_.calculate);
  if (plain && Handles(key)) {
    // The window's keys are handled here alone: no item shortcut takes them as well.
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (type == QEvent::KeyRelease || keyEvent->isAutoRepeat()) return true;
    const bool running = Running();
    if (key == Qt::Key_F1 && hooks_.help) {
      hooks_.help();
    } else if (key == Qt::Key_F7 && hooks_.calculate) {
      if (!running) hooks_.calculate();
    } else if (QAction* action = ActionOf(key); action && action->isEnabled() && !(running && key != Qt::Key_F1)) {
      action->trigger();
    }
    return true;
  }
  // Alt and a menu's letter open that menu, also where a control's caption has the same letter.
  if (const auto [bar, menu] = MenuOf(*keyEvent); menu) {
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (type == QEvent::KeyPress && !keyEvent->isAutoRepeat()) bar->setActiveAction(menu);
    return true;
  }
  if (!options_.enterMovesOn || type != QEvent::KeyPress || watched != window_) return false;
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(window_, &tab);
  return true;
}

}  // namespace frame
