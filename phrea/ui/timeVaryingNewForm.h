// "New Ground Water Model (Time Varying Dispersion Coefficients)": the new-model dialog of the
// time-varying family. The user chooses the source geometry, its release type and the law of the
// dispersion coefficient; OK stores them as SourceKind and AquiferKind.
#pragma once

#include <QDialog>
#include <array>

#include "phrea/core/ranges.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace phrea::ui {

class timeVaryingNewForm : public QDialog, public HelpContextTarget {
  Q_OBJECT
 public:
  explicit timeVaryingNewForm(QWidget* parent = nullptr);

  QGroupBox* contaminantSourceF = nullptr;
  QGroupBox* Frame3D1 = nullptr;
  QGroupBox* DispersionCoefficientFunctionF = nullptr;
  std::array<QRadioButton*, 2> contaminantSourceO{};
  std::array<QRadioButton*, 3> sourceTypeO{};
  std::array<QRadioButton*, 4> DispersionCoefficientFunctionO{};
  QPushButton* okCB = nullptr;
  QPushButton* cancelCB = nullptr;

  int HelpContextId() const { return helpContextId_; }
  void SetHelpContextId(int id) override { helpContextId_ = id; }

  void OkClick();
  void CancelClick();

 protected:
  void reject() override { CancelClick(); }

 private:
  void SelectCurrentOptions();
  void StoreTimeVaryingSelection();
  int helpContextId_ = 3200;
};

}  // namespace phrea::ui
