// "Select Chemical": picks one chemical of the decay chain. The answer is Windows().SelectedChemical
// (1-based; left as the caller set it on Cancel, 0 when OK is pressed with nothing chosen).
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace phrea::ui {

class SelectChemicalForm : public QDialog {
  Q_OBJECT
 public:
  explicit SelectChemicalForm(QWidget* parent = nullptr);

  // The simple-style combo box: an edit line above a list that is always open.
  QListWidget* cmbChemicals() const { return list_; }
  QLineEdit* cmbChemicalsText() const { return edit_; }
  QPushButton* cmdOK() const { return ok_; }
  QPushButton* cmdCancel() const { return cancel_; }

 protected:
  void reject() override;

 private:
  void Choose();
  void ChooseTyped(const QString& text);
  QLineEdit* edit_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool leaving_ = false;
};

}  // namespace phrea::ui
