#include "frame/modelwindow/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

namespace frame {

QMenu* AddBarMenu(QMenuBar* bar, const char* caption, MenuArray& barItems, int index) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  barItems[index] = menu->menuAction();
  return menu;
}

QAction* AddBarCommand(QMenuBar* bar, const char* caption, const std::function<void()>& command) {
  QAction* action = bar->addAction(QString::fromUtf8(caption));
  QObject::connect(action, &QAction::triggered, bar, command);
  return action;
}

void AddMenuItems(QMenu* menu, MenuArray& items, const std::vector<MenuItem>& list,
                  const std::function<void(int index)>& click) {
  for (const MenuItem& item : list) {
    QAction* action =
        std::string(item.caption) == "-" ? menu->addSeparator() : menu->addAction(QString::fromUtf8(item.caption));
    if (!item.key.isEmpty()) action->setShortcut(item.key);
    action->setVisible(item.visible);
    const int index = item.index;
    QObject::connect(action, &QAction::triggered, menu, [click, index] { click(index); });
    items[index] = action;
  }
}

QAction* FindItem(const MenuArray& items, int index) {
  auto it = items.find(index);
  return it == items.end() ? nullptr : it->second;
}

QAction* AddCommandCheckItem(QMenu* menu, MenuArray& items, int index, const char* caption,
                             const std::function<void(int index)>& click) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setCheckable(true);
  // The triggered item has toggled its mark already: the command does it.
  QObject::connect(action, &QAction::triggered, menu, [action, click, index] {
    action->setChecked(!action->isChecked());
    click(index);
  });
  items[index] = action;
  return action;
}

}  // namespace frame
