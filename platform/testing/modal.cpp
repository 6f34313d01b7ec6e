#include "platform/testing/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace platform::testing {
namespace {

constexpr int kPollMs = 10;

// Polls from the event loop until find() gives a widget, then runs action with it.
void Poll(std::function<QWidget*()> find, std::function<void(QWidget*)> action, int timeoutMs,
          std::string what) {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto timer = new QTimer(qApp);
  timer->setInterval(kPollMs);
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    if (QWidget* widget = find()) {
      timer->stop();
      timer->deleteLater();
      action(widget);
    } else if (clock->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << what << " did not appear within " << timeoutMs << " ms";
    }
  });
  timer->start();
}

}  // namespace

void WhenModal(std::function<void(QWidget*)> action, int timeoutMs) {
  Poll([] { return QApplication::activeModalWidget(); }, std::move(action), timeoutMs, "no modal window");
}

void WhenWindow(const std::string& title, std::function<void(QWidget*)> action, int timeoutMs) {
  const QString wanted = QString::fromStdString(title);
  Poll(
      [wanted]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && w->windowTitle() == wanted) return w;
        return nullptr;
      },
      std::move(action), timeoutMs, "window \"" + title + "\"");
}

}  // namespace platform::testing
