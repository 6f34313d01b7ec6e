// "New Ground Water Model (Constant Dispersion Coefficients)": the new-model dialog of the
// constant-dispersion family. The user chooses single or multiple species, the dimension, the
// aquifer and the contaminant source; OK stores the choice in the model state.
#pragma once

#include <QDialog>
#include <array>

#include "phrea/core/ranges.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QPushButton;
class QMenuBar;

namespace phrea::ui {

class NewFile : public QDialog, public HelpContextTarget {
  Q_OBJECT
 public:
  explicit NewFile(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> optChemicals{};
  std::array<QRadioButton*, 3> Model_Type{};
  std::array<QRadioButton*, 2> Aquifer_Type{};
  std::array<QRadioButton*, 3> Contaminant{};
  QGroupBox* ChemicalsFrame = nullptr;
  QPushButton* okCB = nullptr;
  QPushButton* cancelCB = nullptr;
  QAction* HelpMenu = nullptr;  // the menu bar's only item, "&Help"

  int HelpContextId() const { return helpContextId_; }
  void SetHelpContextId(int id) override { helpContextId_ = id; }

  // The option of a group that carries the focus highlight (blue), -1 for none.
  int Highlighted(const std::array<QRadioButton*, 3>& group) const;
  int Highlighted(const std::array<QRadioButton*, 2>& group) const;

  // The choices, as a click on an option runs them.
  void ModelTypeClick(int m);
  void AquiferTypeClick(int a);
  void ContaminantClick(int c);
  void OkClick();
  void CancelClick();
  void HelpClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { CancelClick(); }

 private:
  void Choose(QRadioButton* option);
  void Highlight(QRadioButton* option);
  void ApplyHelpRule();
  int ChosenModelType() const;
  int ChosenAquifer() const;
  int ChosenContaminant() const;

  int helpContextId_ = 3110;
};

}  // namespace phrea::ui
