// "Contour Levels": the range and spacing from which Graph Options offers contour levels.
#pragma once

#include <QDialog>

#include "graphs/core/plot_data.h"

class QLineEdit;
class QPushButton;

namespace charvo1 {

class frmMaxMinValue : public QDialog {
  Q_OBJECT
 public:
  explicit frmMaxMinValue(Charvo1State& state, QWidget* parent = nullptr);

  void OkClick();
  void CancelClick();

  QLineEdit* txtMinimum;
  QLineEdit* txtMaximum;
  QLineEdit* txtInterval;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Charvo1State& state_;
};

}  // namespace charvo1
