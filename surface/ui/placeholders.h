// The sediment window until its models are built: the window name, caption and File
// items, nothing computed.
#pragma once

#include <QDialog>

namespace surface::ui {

class sedimentForm : public QDialog {
 public:
  explicit sedimentForm(QWidget* parent = nullptr);
};

}  // namespace surface::ui
