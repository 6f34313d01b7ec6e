// The state of the keyboard's lock keys, for status bar panels.
#pragma once

#include <functional>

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

}  // namespace platform
