// What the window manager draws around a top-level window.
#pragma once

class QWidget;

namespace platform {

// The window's frame shows its title and no title-bar buttons (no close, minimise or maximise), for
// a box that closes only through its own button. Call once the window exists (its showEvent); does
// nothing where the window system takes no such request.
void ShowTitleWithoutButtons(QWidget* window);

}  // namespace platform
