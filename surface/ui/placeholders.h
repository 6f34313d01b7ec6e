// The far-field and sediment windows until their models are built: the window names, captions and
// File items, nothing computed.
#pragma once

#include <QDialog>

namespace surface::ui {

class farForm : public QDialog {
 public:
  explicit farForm(QWidget* parent = nullptr);
};

class sedimentForm : public QDialog {
 public:
  explicit sedimentForm(QWidget* parent = nullptr);
};

}  // namespace surface::ui
