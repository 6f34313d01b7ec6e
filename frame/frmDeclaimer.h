// The disclaimer box "Declaimer": no close box; only its OK button closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {

class frmDeclaimer : public QDialog {
  Q_OBJECT
 public:
  explicit frmDeclaimer(QWidget* parent = nullptr);

  QLabel* lblDeclaimer;
  QPushButton* cmdOK;

  // Escape and the window manager's close do nothing; OK closes.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The box the launcher waits for cannot be lost: minimised, it comes straight back.
  void changeEvent(QEvent* event) override;
};

}  // namespace frame
