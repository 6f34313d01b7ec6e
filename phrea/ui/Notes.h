// "Note Pad": edits the author, title or comments text of a model. The text goes in and out
// through Windows().NotesText, the title through Windows().NotesCaption.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace phrea::ui {

class Notes : public QDialog {
  Q_OBJECT
 public:
  explicit Notes(QWidget* parent = nullptr);

  QPlainTextEdit* Text1 = nullptr;
  QPushButton* okCB = nullptr;
  QPushButton* cancelCB = nullptr;

  void OkClick();
  void CancelClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { CancelClick(); }
};

}  // namespace phrea::ui
