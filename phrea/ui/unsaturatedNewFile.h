// "New Ground Water Model (Unsaturated)": the new-model dialog of the unsaturated family. The user
// chooses one chemical or a decay chain and the contaminant source at the inflow boundary (the
// model is always one-dimensional in an infinite column); OK stores the choice in the model state.
#pragma once

#include <QDialog>
#include <array>

#include "phrea/core/ranges.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace phrea::ui {

class unsaturatedNewFile : public QDialog, public HelpContextTarget {
  Q_OBJECT
 public:
  explicit unsaturatedNewFile(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> optChemicals{};
  std::array<QRadioButton*, 3> Model_Type{};    // 1 and 2 hidden and disabled
  std::array<QRadioButton*, 2> Aquifer_Type{};  // 1 hidden
  std::array<QRadioButton*, 2> Contaminant{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* okCB = nullptr;
  QPushButton* cancelCB = nullptr;
  QAction* menuHelp = nullptr;

  int HelpContextId() const { return helpContextId_; }
  void SetHelpContextId(int id) override { helpContextId_ = id; }
  // The option of a group drawn in blue (the focus highlight), -1 for none.
  template <size_t N>
  static int Highlighted(const std::array<QRadioButton*, N>& group);

  void OkClick();
  void CancelClick();
  void HelpClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { CancelClick(); }

 private:
  void Highlight(QRadioButton* option);
  int helpContextId_ = 3300;
};

}  // namespace phrea::ui
