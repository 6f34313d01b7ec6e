// chemicalfrm: "Select Chemicals", the window over the chemical database. It lists the table
// Chemical in name order, lets the user pick chemicals with Ctrl + click on the row selectors, and
// on OK makes the picked chemicals the program's chemical set. It also adds, edits and deletes
// records, opens another database file and prints the picked chemicals.
#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "air/core/chemicals.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;

namespace air::ui {

class chemicalfrm : public QDialog {
  Q_OBJECT
 public:
  // The load sequence runs here (shown or not).
  explicit chemicalfrm(QWidget* parent = nullptr);
  ~chemicalfrm() override;

  // Empties the selection and runs the OK action: the chemical set becomes empty unless the
  // database file is missing. Used on a hidden window before an emission file is read.
  void clearCBByUser();

  QTableWidget* ChemicalTG = nullptr;
  QListWidget* selectedChemicalsLB = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* HelpPanel = nullptr;
  QPushButton* OkCB = nullptr;
  QPushButton* cancelCB = nullptr;
  QPushButton* clearCB = nullptr;
  QWidget* vsElastic1 = nullptr;
  QMenu* userDefinedChemicals = nullptr;

  QAction* mnuFile(int index) const;
  QAction* userDefinedChemicalsItem(int index) const;

  // Commands, as the controls and menus run them.
  void OkAction();
  void Cancel();
  void Clear();
  void MnuFileClick(int index);
  void UserDefinedChemicalsClick(int index);
  // A click on the row selector of a grid row (Ctrl alone held: it toggles the row).
  void RowSelectorClicked(int row, bool ctrlAlone);
  void GoToChemical(const std::string& name);
  bool Updating() const { return updating_; }
  bool Adding() const { return adding_; }
  // The grid row being edited holds a change not yet written.
  bool HasPendingChange() const { return pendingRow_ >= 0; }
  bool WritePendingRow();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The close box and Escape: the record being edited is written first (Cancel drops it).
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LoadSequence();
  void FillGrid();
  void RefreshListFromSelection();
  void ReselectChemicalRows();
  bool ConfirmChemicalSetChange();
  void PrintSelectedChemicals();
  void OpenDatabase();
  void SetEditing(bool adding, bool updating);
  void PaintRow(int row);
  void DataError(int code, const std::string& name);
  std::string RowName(int row) const;
  int RowOf(const std::string& name) const;

  std::unique_ptr<ChemicalDatabase> db_;
  std::set<std::string> picked_;  // names of the selected rows
  std::map<int, QAction*> mnuFile_;
  std::map<int, QAction*> chemicalsItems_;
  bool cancelPressed_ = false;
  bool adding_ = false;
  bool updating_ = false;
  bool filling_ = false;
  int pendingRow_ = -1;     // grid row with an unsaved change
  int newRow_ = -1;         // grid row of a record being added
};

// Shows the window modally from the main window (hourglass before, normal pointer after).
void ShowChemicalDatabase(QWidget* parent);

}  // namespace air::ui
