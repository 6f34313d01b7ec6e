// Menus of a model window by index: each menu's items are kept in an array (a map) of the window
// under the indexes its commands switch on, the bar's own menus and commands in another.
#pragma once

#include <QKeySequence>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace frame {

using MenuArray = std::map<int, QAction*>;

// A menu of the bar, its item kept in the window's array of bar items at index.
QMenu* AddBarMenu(QMenuBar* bar, const char* caption, MenuArray& barItems, int index);
// A command straight on the bar (Calculate!, Help).
QAction* AddBarCommand(QMenuBar* bar, const char* caption, const std::function<void()>& command);

// Menu items of an array by index; a "-" caption adds a separator (kept at its index too).
struct MenuItem {
  int index;
  const char* caption;
  QKeySequence key = {};
  bool visible = true;
};
void AddMenuItems(QMenu* menu, MenuArray& items, const std::vector<MenuItem>& list,
                  const std::function<void(int index)>& click);
// The item at index, nullptr when the array has none.
QAction* FindItem(const MenuArray& items, int index);
// A checkable item whose check mark changes only through its command (which toggles it).
QAction* AddCommandCheckItem(QMenu* menu, MenuArray& items, int index, const char* caption,
                             const std::function<void(int index)>& click);

}  // namespace frame
