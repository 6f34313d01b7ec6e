#include "platform/keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QObject>
#include <utility>

namespace platform {
namespace {

std::function<LockKeys()>& Source() {
  static std::function<LockKeys()> source;
  return source;
}

// Lock keys toggled by the presses this program received (where the display cannot be asked).
class PressTracker : public QObject {
 public:
  LockKeys state;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_CapsLock) state.capsLock = !state.capsLock;
      if (key == Qt::Key_NumLock) state.numLock = !state.numLock;
    }
    return QObject::eventFilter(watched, event);
  }
};

PressTracker* Tracker() {
  static PressTracker* tracker = [] {
    auto* t = new PressTracker;
    if (QCoreApplication::instance()) {
      t->setParent(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(t);
    }
    return t;
  }();
  return tracker;
}

// The lock keys of the X display the program runs on; a key the keymap does not name comes from the
// presses seen. False when the program does not run on X11 or neither is named.
bool DisplayLockKeys(LockKeys& keys) {
#if QT_CONFIG(xcb) && defined(ORVANE_HAVE_X11)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return false;
  LockKeysFound found;
  keys = Tracker()->state;
  return X11LockIndicators(x11->display(), keys, found);
#else
  (void)keys;
  return false;
#endif
}

}  // namespace

LockKeys KeyboardLockState() {
  if (Source()) return Source()();
  LockKeys keys;
  if (DisplayLockKeys(keys)) return keys;
  return Tracker()->state;
}

void SetKeyboardLockSource(std::function<LockKeys()> source) { Source() = std::move(source); }

void LockKeyPanels::Update() const {
  const LockKeys locks = KeyboardLockState();
  caps->setEnabled(locks.capsLock);
  num->setEnabled(locks.numLock);
}

LockKeyPanels AddLockKeyPanels(QStatusBar* bar) {
  LockKeyPanels panels;
  panels.caps = new QLabel("CAPS", bar);
  panels.caps->setObjectName("capsPanel");
  panels.num = new QLabel("NUM", bar);
  panels.num->setObjectName("numPanel");
  bar->addPermanentWidget(panels.caps);
  bar->addPermanentWidget(panels.num);
  auto* poll = new QTimer(bar);
  poll->setInterval(250);
  QObject::connect(poll, &QTimer::timeout, bar, [panels] { panels.Update(); });
  poll->start();
  panels.Update();
  return panels;
}

}  // namespace platform

// The X headers come last: their macros (KeyPress, None, Bool) would change the Qt code above.
#ifdef ORVANE_HAVE_X11
#include <X11/XKBlib.h>

bool platform::X11LockIndicators(void* display, LockKeys& keys, LockKeysFound& found) {
  auto* x = static_cast<Display*>(display);
  if (!x) return false;
  auto indicator = [x](const char* name, bool& on) {
    const Atom atom = XInternAtom(x, name, True);
    if (atom == None) return false;
    Bool state = False;
    if (!XkbGetNamedIndicator(x, atom, nullptr, &state, nullptr, nullptr)) return false;
    on = state != False;
    return true;
  };
  found.capsLock = indicator("Caps Lock", keys.capsLock);
  found.numLock = indicator("Num Lock", keys.numLock);
  return found.capsLock || found.numLock;
}
#else
bool platform::X11LockIndicators(void*, LockKeys&, LockKeysFound&) { return false; }
#endif
