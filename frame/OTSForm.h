// The technical-support contact box "Obtaining Technical Support".
#pragma once

#include <QDialog>

class QPushButton;

namespace frame {

class OTSForm : public QDialog {
  Q_OBJECT
 public:
  explicit OTSForm(QWidget* parent = nullptr);

  QPushButton* okCB;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace frame
