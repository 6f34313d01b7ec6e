// The about box "About Orvane", shared by every program; its "Disclaimer" button shows frmDeclaimer.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {

// Centres a top-level window on its screen unless it is minimised or maximised.
void CentreOnScreen(QWidget* window);

class aboutform : public QDialog {
  Q_OBJECT
 public:
  explicit aboutform(QWidget* parent = nullptr);

  // The team list of "Development Team", as its message box shows it.
  static std::string DevelopmentTeamText();

  QLabel* Label1;  // the version line, written at load
  QPushButton* okCB;
  QPushButton* Command3D1;  // "Development Team"
  QPushButton* Command3D2;  // "Disclaimer"

  void ShowDevelopmentTeam();
  void ShowDisclaimer();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace frame
