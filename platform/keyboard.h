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

}  // namespace platform
