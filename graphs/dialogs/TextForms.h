// "Title Attributes" (TitleForm) and "Legend Attributes" (LegendFrm): one text and its font. The
// name button opens the font dialog with italic and bold; the size button passes and takes back
// only the bold choice. Nothing is stored before OK.
#pragma once

#include <QDialog>
#include <string>

#include "graphs/core/plot_data.h"

class QLineEdit;
class QPushButton;

namespace charvo1 {

class TextAttributesForm : public QDialog {
  Q_OBJECT
 public:
  void NameButtonClick();
  void SizeButtonClick();
  void OkClick();
  void CancelClick();

  QLineEdit* TextBox;       // TitleText or LegendTitle
  QPushButton* FontButton;  // TitleFont or LegendFont: shows the name
  QPushButton* SizeButton;  // TitleFontSize or LegendFontSize: shows the size
  QPushButton* Ok;
  QPushButton* Cancel;

 protected:
  struct Kind {
    const char* ObjectName;
    const char* Caption;
    const char* TextGroup;
    const char* TextBoxName;
    const char* FontGroup;
    const char* NameLabel;
    const char* SizeLabel;
    const char* NameButton;
    const char* SizeButton;
  };
  TextAttributesForm(const Kind& kind, std::string& text, GraphFont& font, bool& changed, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  std::string& text_;
  GraphFont& font_;
  bool& changed_;
  bool italic_ = false;
  bool bold_ = false;
  bool sizeDialogItalic_ = false;  // what the size button's font dialog showed last in this showing
};

class TitleForm : public TextAttributesForm {
  Q_OBJECT
 public:
  explicit TitleForm(Charvo1State& state, QWidget* parent = nullptr);
};

class LegendFrm : public TextAttributesForm {
  Q_OBJECT
 public:
  explicit LegendFrm(Charvo1State& state, QWidget* parent = nullptr);
};

}  // namespace charvo1
