#include "platform/testing/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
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

QStringList ListedFiles(QFileDialog* dialog, int timeoutMs) {
  QStringList listed;
  auto* view = dialog->findChild<QListView*>("listView");
  auto* files = dialog->findChild<QFileSystemModel*>();
  if (!view || !files) {
    ADD_FAILURE() << "no file list in the dialog";
    return listed;
  }
  bool loaded = false;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog, [&loaded](const QString&) { loaded = true; });
  QElapsedTimer clock;
  clock.start();
  // The folder may have been read before the connection.
  while (!loaded && clock.elapsed() < timeoutMs && view->model()->rowCount(view->rootIndex()) == 0)
    QApplication::processEvents(QEventLoop::AllEvents, kPollMs);
  QApplication::processEvents();
  QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
    const QModelIndex index = model->index(row, 0, view->rootIndex());
    const QFileInfo file(model->data(index, QFileSystemModel::FilePathRole).toString());
    if (file.isFile() && (model->flags(index) & Qt::ItemIsEnabled)) listed << file.fileName();
  }
  listed.sort();
  return listed;
}

}  // namespace platform::testing
