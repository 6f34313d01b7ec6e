#include "platform/windowframe.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef ORVANE_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

void ShowTitleWithoutButtons(QWidget* window) {
#if QT_CONFIG(xcb) && defined(ORVANE_HAVE_X11)
  if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return;
  // The frame hints window managers read: functions and decorations given, the window may be moved
  // only, and its frame is a border with a title.
  constexpr long kFunctionsGiven = 1, kDecorationsGiven = 2, kMove = 4, kBorder = 2, kTitle = 8;
  long hints[5] = {kFunctionsGiven | kDecorationsGiven, kMove, kBorder | kTitle, 0, 0};
  const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, static_cast<Window>(window->winId()), atom, atom, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(hints), 5);
  XFlush(display);
#else
  (void)window;
#endif
}

}  // namespace platform
