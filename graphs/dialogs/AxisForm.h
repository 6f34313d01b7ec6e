// "Axis Attributes": range, gridline intervals, gridline and minor-tick switches, label and fonts of
// the X or Y axis (EditedAxisName). Nothing reaches the model before OK has passed its checks.
#pragma once

#include <QDialog>

#include "graphs/core/plot_data.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace charvo1 {

class AxisForm : public QDialog {
  Q_OBJECT
 public:
  explicit AxisForm(Charvo1State& state, QWidget* parent = nullptr);

  void ChangeFontClick(int index);  // 0 the label font, 1 the tick-number font
  void OkClick();
  void CancelClick();

  QGroupBox* MainPanel;  // captioned with the edited axis
  QLineEdit* AxisStart;
  QLineEdit* AxisEnd;
  QCheckBox* ShowMajor;
  QCheckBox* ShowMinor;
  QCheckBox* ShowMinorTicks;
  QLineEdit* MajorText;
  QLineEdit* MinorText;
  QLineEdit* LabelText;
  QLabel* Label_Font_Name;
  QLabel* Label_Font_Size;
  QLabel* Axis_Font_Name;
  QLabel* Axis_Font_Size;
  QPushButton* ChangeFont[2];
  QPushButton* Ok;
  QPushButton* Cancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  QGroupBox* BuildGridlineFrame();
  QGroupBox* BuildIntervalFrame();
  QGroupBox* BuildEndPointFrame();
  QGroupBox* BuildLabelFrame();
  QGroupBox* BuildNumberFrame();
  void SetFocusOrder();
  void Load();
  bool XAxis() const;
  void Refuse(const std::string& text, const std::string& title);
  // The number a box stands for: the stored value while its text is still the one Load wrote (the
  // text is rounded for display), else the text read.
  double BoxValue(const QLineEdit* box, double stored) const;
  Charvo1State& state_;
  bool labelItalic_ = false;
  int labelWeight_ = 400;
  bool numberItalic_ = false;
  int numberWeight_ = 400;
};

}  // namespace charvo1
