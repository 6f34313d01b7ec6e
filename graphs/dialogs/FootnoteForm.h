// "Foot Note Properties": the centre and right footnotes (at most 96 characters and one line
// break each) and the footnote font, with the plot file's header texts offered for copying.
#pragma once

#include <QDialog>
#include <QString>

#include "graphs/core/plot_data.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace charvo1 {

inline constexpr int kFootnoteMaxLength = 96;

class FootnoteForm : public QDialog {
  Q_OBJECT
 public:
  explicit FootnoteForm(Charvo1State& state, QWidget* parent = nullptr);

  void FontButtonClick();
  void OkClick();
  void CancelClick();
  // A footnote box's text in the model's form (line break CR LF).
  static std::string NoteText(const QPlainTextEdit* box);

  QPlainTextEdit* CenterNote;
  QPlainTextEdit* RightNote;
  QPushButton* Foot_FontName;
  QPushButton* Foot_FontSize;
  QLabel* InfoText;
  QComboBox* MiscItems;
  QWidget* InstructPanel;
  QPushButton* Ok;
  QPushButton* Cancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void LimitLength(QPlainTextEdit* box, QString& lastGood);
  Charvo1State& state_;
  bool italic_ = false;
  bool bold_ = false;
  QString centerGood_, rightGood_;
};

}  // namespace charvo1
