#include "platform/keyboard.h"

#include <dlfcn.h>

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

// The X server's indicator bits (bit 0 Caps Lock, bit 1 Num Lock), read through libX11 when the
// program runs on X11. False when they cannot be read.
bool X11Indicators(unsigned int& bits) {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return false;
  using GetIndicatorState = int (*)(void*, unsigned int, unsigned int*);
  static GetIndicatorState get = [] {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<GetIndicatorState>(dlsym(library, "XkbGetIndicatorState")) : nullptr;
  }();
  constexpr unsigned int kUseCoreKeyboard = 0x0100;
  return get && get(x11->display(), kUseCoreKeyboard, &bits) == 0;
#else
  (void)bits;
  return false;
#endif
}

}  // namespace

LockKeys KeyboardLockState() {
  if (Source()) return Source()();
  unsigned int bits = 0;
  if (X11Indicators(bits)) return {(bits & 1u) != 0, (bits & 2u) != 0};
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
