// The screen's mouse pointer over every window of the program.
#pragma once

namespace platform {

// Shows the wait pointer, or the usual one again; nothing before the application object of a
// windowed program exists (a command-line tool).
void ShowWaitPointer(bool wait);
// The way of showing it (the application object installs the Qt one).
using WaitPointerShower = void (*)(bool wait);
void SetWaitPointerShower(WaitPointerShower shower);
// The Qt one: the application-wide override cursor.
void ShowQtWaitPointer(bool wait);

}  // namespace platform
