// The preferences dialog "Orvane Preferences": shows and edits the preference variables and writes
// orvane.ini. Browse buttons use the open-file dialog or DirectoryForm.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace frame {

class statusForm : public QDialog {
  Q_OBJECT
 public:
  explicit statusForm(QWidget* parent = nullptr);

  // Text1 index -> preference variable: 0 text editor, 1 chemical database, 2 temporary folder,
  // 3 ground-water, 4 air/soil, 5 surface, 6 plant and animal data folder.
  static std::string& Variable(int index);
  // The type-list item of a data-folder family (BrowseDirCB index 2 to 6): the label, blanks that
  // push the pattern out of sight, ":" and the pattern.
  static std::string FamilyItem(int index);

  void ShowPreferences();
  void CollectPreferences();
  // Collects and writes orvane.ini to SuiteIniPath; true when written.
  bool SavePreferences();
  void BrowseFile(int index);       // BrowseFileCB 0, 1
  // BrowseDirCB 2 to 6: temporary, air/soil, ground-water, surface, plant and animal folder.
  void BrowseDirectory(int index);
  // File > Exit and the close box: asks "Save changes" when a box was edited.
  void TryClose();
  bool Changed() const { return changed_; }
  QString Hint() const;

  std::array<QLineEdit*, 7> Text1{};
  std::array<QPushButton*, 2> BrowseFileCB{};
  std::array<QPushButton*, 7> BrowseDirCB{};  // 2 to 6
  std::array<QRadioButton*, 2> optGraph{};
  QLabel* InitializationFilePanel;
  QLabel* freespacePanel;
  QPushButton* saveCB;
  QStatusBar* StatusBar1;
  QLabel* capsPanel;  // enabled while Caps Lock is on
  QLabel* numPanel;   // enabled while Num Lock is on
  QAction* mnuSave;
  QAction* mnuExit;
  std::map<std::string, QAction*> EditMenu;  // by caption

  void reject() override { TryClose(); }
  // Shows the lock keys' state in capsPanel and numPanel (also every 250 ms).
  void UpdateLockPanels();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The steps of building the dialog: the rows of boxes (the body), the status bar, the menus
  // (with their actions), the buttons' handlers, the hover hints and the focus order.
  QWidget* BuildPreferenceRows();
  void BuildStatusBar();
  QMenuBar* BuildMenus();
  void ConnectControls();
  void SetHints(QWidget* body);
  void SetFocusOrder();
  void SetHint(QWidget* control, const char* hint);
  QLabel* hintPanel_;
  std::map<QObject*, QString> hints_;
  std::map<QObject*, std::string> focusText_;
  bool changed_ = false;
  bool closing_ = false;
  bool centred_ = false;
};

}  // namespace frame
