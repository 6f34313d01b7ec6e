// A model window on the screen: a form taller or wider than the screen scrolls inside its window,
// and the window opens within the screen's available area (1024 x 768 included), its status line,
// results and Stop in view below the scrolling part.
#pragma once

#include <QSize>

class QWidget;

namespace frame {

// inputs in a scroll area of parent (no frame, bars as needed); its size hint is the whole of inputs,
// so a window fits it where the screen has room.
QWidget* ScrollingArea(QWidget* parent, QWidget* inputs);
// Sizes window to its layout (at least atLeast, and wide enough for its scroll area's inputs), bounded
// by the screen's available area less the window manager's frame, and centres it there; once more
// when the window is first shown, when the hints of its polished pages are final.
void FitToScreen(QWidget* window, QSize atLeast = {});
// Each time window is shown: a window larger than the screen's available area is made that small
// (down to its minimum size), and once the window manager has placed it its frame is moved inside the
// area. Every model window keeps to this.
void KeepWithinScreenOnceShown(QWidget* window);

}  // namespace frame
