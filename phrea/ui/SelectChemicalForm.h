// "Select Chemical": picks one chemical of the decay chain. The answer is Windows().SelectedChemical
// (1-based; left as the caller set it on Cancel, 0 when OK is pressed with nothing chosen).
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace phrea::ui {

class SelectChemicalForm : public QDialog {
  Q_OBJECT
 public:
  explicit SelectChemicalForm(QWidget* parent = nullptr);

  QListWidget* cmbChemicals() const { return list_; }
  QPushButton* cmdOK() const { return ok_; }
  QPushButton* cmdCancel() const { return cancel_; }

 protected:
  void reject() override;

 private:
  void Choose();
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool leaving_ = false;
};

}  // namespace phrea::ui
