// "Select Chemical": one of the model's selected chemicals, handed back in SelectedChemicalName
// (unchanged after Cancel). The entry of MonteCarloChemicalSlot is preselected.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace air::ui {

class SelectChemicalForm : public QDialog {
  Q_OBJECT
 public:
  explicit SelectChemicalForm(QWidget* parent = nullptr);
  QListWidget* chemicalList() const { return chemicalList_; }
  QPushButton* OkCB() const { return okCB_; }
  QPushButton* cancelCB() const { return cancelCB_; }
  void OkClick();

 private:
  QListWidget* chemicalList_ = nullptr;
  QPushButton* okCB_ = nullptr;
  QPushButton* cancelCB_ = nullptr;
};

}  // namespace air::ui
