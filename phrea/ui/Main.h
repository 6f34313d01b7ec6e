// Main: the groundwater program's main window. The command line chooses the family of models it
// serves (constant dispersion, time-varying dispersion, unsaturated zone) and with it the window's
// title; File > New and File > Open show the family's new-model dialog and model windows modally.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "phrea/core/ranges.h"
#include "phrea/ui/modelwindows.h"
#include "phrea/ui/startup.h"

class QAction;
class QGroupBox;
class QLabel;

namespace phrea::ui {

class Main : public QMainWindow, public HelpContextTarget {
  Q_OBJECT
 public:
  // The window's load: resets the model flags, takes the family from the whole argument text,
  // runs the start-up checks (programFolder: see StartupChecks) and serves activation requests
  // under its title. The caller shows it (maximised).
  explicit Main(const std::string& argumentText, const std::string& programFolder = {}, QWidget* parent = nullptr);

  Family ModelFamily() const { return family_; }

  // The channel between File > Open and the file commands (Windows().Tag).
  std::string& Tag();

  // Menus by the indexes of their arrays; nullptr for an index that does not exist.
  QAction* menuFile(int index) const;
  QAction* mnuHelp(int index) const;
  QAction* menuStatus = nullptr;

  QLabel* vsElastic1 = nullptr;      // the panel that fills the window and carries the splash picture
  QGroupBox* filenamePanel = nullptr;  // never visible; its caption names the current file

  // "Filename: " + path, as the File commands and the model windows set it.
  void SetFilenameCaption(const std::string& path);

  int HelpContextId() const { return helpContextId_; }
  void SetHelpContextId(int id) override { helpContextId_ = id; }

  // Commands, as the menus run them.
  void MenuFileClick(int index);
  void MenuStatusClick();
  void MnuHelpClick(int index);

 protected:
  // Asks about unsaved work first: Cancel keeps the program running.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void FileNew();
  void FileOpen();
  void FileClose();
  void FileExit();
  // Shows the window of kind on the model. After an Open (refused given), a model the window
  // cannot show is refused naming its cause, and refused puts the model kept before back.
  void ShowModelWindow(ModelWindowKind kind, bool afterNew, const std::function<void()>& refused = {});

  Family family_ = Family::Constant;
  std::map<int, QAction*> menuFile_;
  std::map<int, QAction*> mnuHelp_;
  int helpContextId_ = 3100;
  bool exitConfirmed_ = false;
};

}  // namespace phrea::ui
