// The state of the keyboard's lock keys, for status bar panels.
#pragma once

#include <functional>

class QLabel;
class QStatusBar;

namespace platform {

struct LockKeys {
  bool capsLock = false;
  bool numLock = false;
};

// The lock keys as the display reports them (X11); elsewhere the state that the key presses seen
// by this program toggled.
LockKeys KeyboardLockState();

// Replaces the source of KeyboardLockState (tests); an empty function restores the display's.
void SetKeyboardLockSource(std::function<LockKeys()> source);

// The "Caps Lock" and "Num Lock" indicators of an X display (a Display*), found by name in its
// keymap. Each found sets its field and its flag in found; false when neither is found.
struct LockKeysFound {
  bool capsLock = false;
  bool numLock = false;
};
bool X11LockIndicators(void* display, LockKeys& keys, LockKeysFound& found);

// The "CAPS" and "NUM" panels of a status bar (object names capsPanel and numPanel): each greyed
// until its key is locked. AddLockKeyPanels keeps them up to date every 250 ms.
struct LockKeyPanels {
  QLabel* caps = nullptr;
  QLabel* num = nullptr;
  void Update() const;
};
LockKeyPanels AddLockKeyPanels(QStatusBar* bar);

}  // namespace platform
