// mainform: the surface-water program's main window. It starts, opens and closes a model of one of
// the three families and shows the family's modal window.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

#include "surface/ui/family.h"

class QAction;
class QLabel;

namespace surface::ui {

class mainform : public QMainWindow {
  Q_OBJECT
 public:
  // The window's load (start-up included); programFolder: see InitProgramPaths.
  explicit mainform(const std::string& programFolder = {}, QWidget* parent = nullptr);

  CommonDialog CMDialog1;
  QLabel* vsElastic1 = nullptr;
  QLabel* statusPanel = nullptr;

  QAction* menuNewTP(int index) const { return Find(menuNewTP_, index); }
  QAction* menuOpenTP(int index) const { return Find(menuOpenTP_, index); }
  QAction* menuEditTP(int index) const { return Find(menuEditTP_, index); }
  QAction* menuCloseTP(int index) const { return Find(menuCloseTP_, index); }
  QAction* menuFile(int index) const { return Find(menuFile_, index); }
  QAction* menuHelp(int index) const { return Find(menuHelp_, index); }
  int HelpContextId() const { return 4000; }

  void MenuNewClick(int index);
  void MenuOpenClick(int index);
  void MenuEditClick(int index);
  void MenuCloseClick(int index);
  void MenuFileClick(int index);
  void MenuStatusClick();
  void MenuHelpClick(int index);

  // Shows the family's window modally (10 near field, 20 far field, 30 sediment).
  void ShowFamilyWindow(int index);

 protected:
  bool event(QEvent* event) override;

 private:
  static QAction* Find(const std::map<int, QAction*>& menu, int index) {
    auto it = menu.find(index);
    return it == menu.end() ? nullptr : it->second;
  }
  void BuildMenus();
  std::map<int, QAction*> menuNewTP_, menuOpenTP_, menuEditTP_, menuCloseTP_, menuFile_, menuHelp_;
};

// The family key and the current-model variable of a menu index (10, 20, 30).
const char* FamilyKeyOf(int index);
std::string& CurrentModelOf(int index);

}  // namespace surface::ui
