// AirMain: the air program's main window. The command line chooses its mode (the air and soil
// models, or the Jury model of the groundwater family) and with it the title and File menu; the
// File menus create, open and close the nine models and show their windows modally.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

class QAction;
class QDialog;
class QLabel;
class QMenu;

namespace air::ui {

class AirMain : public QMainWindow {
  Q_OBJECT
 public:
  // The window's load: mode, start-up checks, start values, Close items disabled; serves
  // activation requests under its title. The caller shows it (maximised).
  explicit AirMain(const std::string& argumentText, const std::string& programFolder = {}, QWidget* parent = nullptr);
  ~AirMain() override;

  // Menu items by the indexes of their arrays; nullptr for an index that does not exist.
  QAction* mnuMain(int index) const;
  QAction* mnuFile(int index) const;
  QAction* menuSpecial(int index) const;
  QAction* menuHelp(int index) const;
  QAction* NewEFileMenu(int index) const { return Find(newE_, index); }
  QAction* NewCFileMenu(int index) const { return Find(newC_, index); }
  QAction* OpenEFileMenu(int index) const { return Find(openE_, index); }
  QAction* OpenCFileMenu(int index) const { return Find(openC_, index); }
  QAction* CloseEFileMenu(int index) const { return Find(closeE_, index); }
  QAction* CloseCFileMenu(int index) const { return Find(closeC_, index); }

  QLabel* vsElastic1 = nullptr;

  // Disables every item of the File > Close submenus.
  void DisabledCloseInitialMenu();

  // Commands, as the menus run them.
  void NewModelMenu(int index);   // New > Emission or Transport Models
  void OpenModelMenu(int index);  // Open > Emission or Transport Models
  void CloseModel(int index);     // Close > ...
  void MnuFileClick(int index);   // items 60, 80, 120, 140
  void ChemicalsClick();
  void MenuSpecialClick(int index);
  void MenuHelpClick(int index);

  void NewModel(int index);
  void ShowModelForm(int index);
  void OpenModel(int index);

  // The model window on show, or nullptr.
  QDialog* ModelWindowShown() const { return shown_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static QAction* Find(const std::map<int, QAction*>& items, int index);
  void BuildMenus();
  void ApplyJuryGroundwaterMode();
  bool ModelWindow(int index);
  void SetCloseItem(int index, bool enabled);

  std::map<int, QAction*> mnuMain_, mnuFile_, menuSpecial_, menuHelp_;
  std::map<int, QAction*> newE_, newC_, openE_, openC_, closeE_, closeC_;
  QDialog* shown_ = nullptr;
  int shownModel_ = -1;
};

}  // namespace air::ui
