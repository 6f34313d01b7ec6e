// "Concentration": the value of one offered contour level (ContourLevelValue).
#pragma once

#include <QDialog>

#include "graphs/core/plot_data.h"

class QLineEdit;
class QPushButton;

namespace charvo1 {

class frmConcValue : public QDialog {
  Q_OBJECT
 public:
  explicit frmConcValue(Charvo1State& state, QWidget* parent = nullptr);

  void OkClick();

  QLineEdit* txtValue;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Charvo1State& state_;
};

}  // namespace charvo1
