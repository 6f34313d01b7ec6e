// The launcher's main window: starts the modelling programs in their families (or brings a running
// one to the front), opens the preferences, the suite help and the small boxes.
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QToolBar;
class QToolButton;

namespace orvane {

// The six ways to start a modelling program.
enum class Pathway { Air, SaturatedConstant, SaturatedVariable, UnsaturatedJury, UnsaturatedMarino, Surface };

// How one pathway is started: the main-window title tried first, then the program in its folder.
struct ProgramStart {
  std::string title;
  std::string folder;
  std::string program;
  std::vector<std::string> arguments;
};

class shellfrm : public QMainWindow {
  Q_OBJECT
 public:
  // Loads the window: folders, picture, menus and the suite preferences.
  explicit shellfrm(QWidget* parent = nullptr);

  // The disclaimer, then the window itself, maximised.
  void Start();

  ProgramStart StartOf(Pathway pathway) const;
  // Activates the running program of that title, else starts it; a missing program is told.
  void StartProgram(Pathway pathway);

  // Command handlers, by control-array index and toolbar key.
  void menuPathways_Click(int index);  // airpath 0, overland 2, surfacewater 4, exit 6
  void menuSaturated_Click(int index);    // 10, 20
  void menuUnsaturated_Click(int index);  // 10, 20
  void menuConfigure_Click();
  void mnuhelp_Click(int index);
  void Toolbar1_ButtonClick(const QString& key);
  void Toolbar1_ButtonMenuClick(const QString& key);

  std::string HelpFilePath() const;

  std::string AirProgramFolder;
  std::string SurfaceProgramFolder;
  std::string GroundwaterProgramFolder;
  std::string StartPicturePath;

  QToolBar* Toolbar1;
  QToolButton* GroundwaterButton;  // the drop-down button "GROUNDWATER"
  QWidget* vsElastic1;
  QLabel* Image1;
  QLabel* StatusPanel;
  QLabel* DatePanel;
  QLabel* TimePanel;
  std::map<int, QAction*> menuPathways;  // 0 air, 2 plants/animals, 4 surface, 6 quit
  std::map<int, QAction*> menuSaturated;
  std::map<int, QAction*> menuUnsaturated;
  std::map<int, QAction*> mnuhelp;
  QAction* menuConfigure;
  std::map<QString, QAction*> ToolbarButtons;     // by key
  std::map<QString, QAction*> GroundwaterEntries;  // drop-down entries by key

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildStatusBar();
  void LayOutPicture();
};

}  // namespace orvane
