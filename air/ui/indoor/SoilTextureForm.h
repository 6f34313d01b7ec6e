// "Soil Texture Properties": the eleven tabulated properties of the soil texture last chosen in
// the indoor window. It changes no data.
#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace air::ui {

class SoilTextureForm : public QDialog {
  Q_OBJECT
 public:
  explicit SoilTextureForm(QWidget* parent = nullptr);
  QGroupBox* SoilTextureFrame() const { return frame_; }
  QGroupBox* PanelParams(int i) const { return panels_.at(static_cast<size_t>(i)); }
  QLineEdit* txtParams(int i) const { return boxes_.at(static_cast<size_t>(i)); }
  QLabel* lblParamUnit(int i) const { return units_.at(static_cast<size_t>(i)); }
  QPushButton* cmdOK() const { return ok_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* frame_ = nullptr;
  std::array<QGroupBox*, 11> panels_{};
  std::array<QLineEdit*, 11> boxes_{};
  std::array<QLabel*, 11> units_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace air::ui
