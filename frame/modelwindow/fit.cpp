#include "frame/modelwindow/fit.h"

#include <QEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace frame {
namespace {

// Room for the window manager's title bar and frame, wherever it places the window over its parent.
const QSize kFrameRoom(16, 72);

class InputScrollArea : public QScrollArea {
 public:
  explicit InputScrollArea(QWidget* parent) : QScrollArea(parent) {}
  QSize sizeHint() const override {
    const QWidget* inputs = widget();
    if (!inputs) return QScrollArea::sizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return inputs->sizeHint().expandedTo(inputs->minimumSizeHint()) + QSize(2 * frameWidth() + bar, 2 * frameWidth());
  }
};

void Fit(QWidget* window, QSize atLeast);

// The window and its frame within the screen's available area, made smaller down to its minimum size
// where it is larger. The room keeps the frame's width and height spare on the right and at the
// bottom: a window manager may place the frame where the program asked for the window itself, one
// frame's thickness further than the program knows.
void KeepInside(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen || !window->isVisible() || window->isFullScreen()) return;
  const QRect area = screen->availableGeometry();
  const QSize extra = window->frameGeometry().size() - window->size();
  const QRect inner = area.adjusted(0, 0, -extra.width(), -extra.height());
  const QSize room = (inner.size() - extra).expandedTo(window->minimumSize());
  if (window->width() > room.width() || window->height() > room.height()) window->resize(window->size().boundedTo(room));
  const QRect frame(window->frameGeometry().topLeft(), window->size() + extra);
  QPoint at = frame.topLeft();
  if (frame.right() > inner.right()) at.setX(inner.right() - frame.width() + 1);
  if (frame.bottom() > inner.bottom()) at.setY(inner.bottom() - frame.height() + 1);
  at.setX(std::max(at.x(), area.left()));
  at.setY(std::max(at.y(), area.top()));
  if (at != frame.topLeft()) window->move(at);
}

// Keeps a window within the screen each time it is shown: its size bounded before it is mapped, and
// its frame moved inside once the window manager has placed it (over its parent, maybe partly off).
class KeepOnScreen : public QObject {
 public:
  static constexpr const char* kName = "keepOnScreen";
  explicit KeepOnScreen(QWidget* window) : QObject(window) {
    setObjectName(kName);
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      auto* window = static_cast<QWidget*>(watched);
      if (const QScreen* screen = window->screen(); screen && !window->isMaximized()) {
        const QSize room = screen->availableGeometry().size() - kFrameRoom;
        if (window->width() > room.width() || window->height() > room.height())
          window->resize(window->size().boundedTo(room.expandedTo(window->minimumSize())));
      }
      for (int ms : {150, 500}) QTimer::singleShot(ms, window, [window] { KeepInside(window); });
    }
    return false;
  }
};

// Fits the window once more when it is first shown: only then are the hints of its polished pages
// final.
class FitOnShow : public QObject {
 public:
  FitOnShow(QWidget* window, QSize atLeast) : QObject(window), atLeast_(atLeast) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      auto* window = static_cast<QWidget*>(watched);
      Fit(window, atLeast_);
      deleteLater();
    }
    return false;
  }

 private:
  QSize atLeast_;
};

void Fit(QWidget* window, QSize atLeast) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (window->layout()) {
    window->layout()->invalidate();
    window->layout()->activate();
  }
  QSize size = window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(atLeast);
  if (const QWidget* inputs = window->findChild<InputScrollArea*>()) {
    const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
    size = size.expandedTo(QSize(inputs->sizeHint().width() + margins.left() + margins.right(), 0));
  }
  if (!screen) {
    window->resize(size);
    return;
  }
  const QRect area = screen->availableGeometry();
  const QSize room = area.size() - kFrameRoom;
  size = size.boundedTo(room);
  window->resize(size);
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2 + 12));
}

}  // namespace

QWidget* ScrollingArea(QWidget* parent, QWidget* inputs) {
  auto* area = new InputScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setWidget(inputs);
  // Tab captions show whole: the pages are as wide as their tab bar.
  for (QTabWidget* tabs : inputs->findChildren<QTabWidget*>()) tabs->setUsesScrollButtons(false);
  return area;
}

void KeepWithinScreenOnceShown(QWidget* window) {
  if (!window->findChild<QObject*>(KeepOnScreen::kName, Qt::FindDirectChildrenOnly)) new KeepOnScreen(window);
}

void FitToScreen(QWidget* window, QSize atLeast) {
  KeepWithinScreenOnceShown(window);
  Fit(window, atLeast);
  if (!window->isVisible()) new FitOnShow(window, atLeast);
}

}  // namespace frame
