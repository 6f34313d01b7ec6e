// Key preview of a window: it sees every key before its controls. On every key release anywhere in
// the window the suite folder becomes the current folder; F1 opens the help at the window's
// current help context.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace phrea::ui {

class KeyPreview : public QObject {
 public:
  // Installs itself on the application for window (and is owned by it).
  KeyPreview(QWidget* window, std::function<int()> helpContext);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<int()> helpContext_;
};

}  // namespace phrea::ui
