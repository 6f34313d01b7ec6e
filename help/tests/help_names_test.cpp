// The help names only what the windows have: every menu item of a "Menu > "Item"" path in a window's
// topic is a visible item of that menu in the window, and the grid columns the Monte Carlo topic
// names are the window's column headings.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/MonteCarloForm.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "frame/statusForm.h"
#include "help/tests/help_file.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/inputForm.h"
#include "platform/datagrid.h"
#include "platform/testing/scripted.h"

namespace {

std::string Plain(const QString& text) { return text.toStdString(); }

// The part of the help file from the heading that holds the anchor (or reads the text) to the next
// heading of its level or above, tags removed and the entities the help uses decoded.
std::string Section(const std::string& html, const std::string& anchor) {
  size_t at = html.find("<a name=\"" + anchor + "\"");
  if (at == std::string::npos) at = html.find(">" + anchor + "</h");
  if (at == std::string::npos) return {};
  const size_t heading = html.rfind("<h", at);
  const char level = html[heading + 2];
  size_t end = heading + 3;
  for (;;) {
    end = html.find("<h", end);
    if (end == std::string::npos || (html[end + 2] >= '1' && html[end + 2] <= level)) break;
    ++end;
  }
  std::string text;
  bool tag = false;
  for (size_t i = heading; i < std::min(end, html.size()); ++i) {
    if (html[i] == '<') tag = true;
    else if (html[i] == '>') tag = false;
    else if (!tag) text += html[i];
  }
  for (const auto& [entity, character] : std::vector<std::pair<std::string, std::string>>{
           {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}, {"&nbsp;", " "}}) {
    for (size_t p = text.find(entity); p != std::string::npos; p = text.find(entity, p))
      text.replace(p, entity.size(), character);
  }
  return text;
}

struct MenuPath {
  std::string menu, item;
};

// Every `Menu > "Item", "Item" (...)` of a text: the items outside parentheses (those inside name a
// submenu's items or a shortcut).
std::vector<MenuPath> MenuPaths(const std::string& text) {
  std::vector<MenuPath> paths;
  static const std::regex path(R"re(([A-Z][A-Za-z]*(?: [A-Z][A-Za-z]*)?) > ((?:"[^"]*"|\([^)]*\)|, | and | or |\s)+))re");
  for (std::sregex_iterator m(text.begin(), text.end(), path), end; m != end; ++m) {
    std::string list = (*m)[2];
    std::string outside;
    int depth = 0;
    for (char c : list) {
      if (c == '(') ++depth;
      else if (c == ')') --depth;
      else if (depth == 0) outside += c;
    }
    static const std::regex item("\"([^\"]+)\"");
    for (std::sregex_iterator i(outside.begin(), outside.end(), item); i != end; ++i)
      paths.push_back({(*m)[1], (*i)[1]});
  }
  return paths;
}

std::string WithoutMnemonic(QString text) { return Plain(text.remove('&')); }

// The visible items of the window's visible menus, "Menu > Item", submenus' titles included.
std::set<std::string> MenuItems(QWidget& window) {
  std::set<std::string> items;
  QMenuBar* bar = window.findChild<QMenuBar*>();
  if (!bar) return items;
  for (QAction* top : bar->actions()) {
    if (!top->isVisible() || !top->menu()) continue;
    for (QAction* action : top->menu()->actions())
      if (action->isVisible() && !action->isSeparator())
        items.insert(WithoutMnemonic(top->text()) + " > " + WithoutMnemonic(action->text()));
  }
  return items;
}

class HelpNames : public ::testing::Test {
 protected:
  void SetUp() override {
    html = helptest::HelpFileText();
    ASSERT_FALSE(html.empty()) << "no built help file";
    frame::App() = frame::FrameState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }
  void ExpectMenusOf(QWidget& window, const std::string& anchor) {
    const std::string text = Section(html, anchor);
    ASSERT_FALSE(text.empty()) << anchor;
    const std::set<std::string> items = MenuItems(window);
    std::set<std::string> menus;
    for (const std::string& item : items) menus.insert(item.substr(0, item.find(" > ")));
    const std::vector<MenuPath> paths = MenuPaths(text);
    EXPECT_FALSE(paths.empty()) << anchor;
    for (const MenuPath& p : paths) {
      if (!menus.count(p.menu)) continue;  // another window's menu, named in passing
      EXPECT_TRUE(items.count(p.menu + " > " + p.item)) << "topic " << anchor << " names " << p.menu << " > \""
                                                       << p.item << "\", which the window does not show";
    }
  }
  std::string html;
  platform::testing::ScriptedMessages messages;
};

TEST_F(HelpNames, TheGroundwaterWindowHasTheMenuItemsItsTopicNames) {
  phrea::ProgramState& s = phrea::State();
  s = phrea::ProgramState{};
  phrea::Drivers() = phrea::DriverState{};
  phrea::RegisterDriverSections();
  s.ModelData.ModelName = "One Dimensional";
  s.ModelData.AquiferKind = "Semi-Infinite";
  s.ModelData.SourceKind = "Dirichlet";
  s.ModelLoaded = true;
  phrea::ui::inputForm window;
  window.show();
  ExpectMenusOf(window, "Commands of every groundwater model window");
}

TEST_F(HelpNames, ThePreferencesHaveTheMenuItemsTheirTopicNames) {
  frame::statusForm form;
  form.show();
  ExpectMenusOf(form, "preferences");
}

TEST_F(HelpNames, TheMonteCarloWindowHasTheMenusAndColumnsItsTopicNames) {
  frame::MonteCarloWindowSetup setup;
  setup.Caption = "Monte Carlo Simulation (One Dimensional)";
  setup.Variables = {"Ground Water Darcy Velocity (V)"};
  setup.Means = {"0.5"};
  frame::MonteCarloForm form;
  form.ApplySetup(setup);
  form.show();
  ExpectMenusOf(form, "5000");
  // The input grid's columns as the topic's table names them in its first column.
  const std::string text = Section(html, "5000");
  std::set<std::string> headings;
  const QAbstractItemModel* model = form.InputTG()->model();
  for (int c = 0; c < model->columnCount(); ++c)
    headings.insert(Plain(model->headerData(c, Qt::Horizontal).toString().trimmed()));
  for (const char* named : {"Variants", "Mean", "Minimum", "Maximum", "Variance", "Number of Terms", "Distribution Type"}) {
    EXPECT_TRUE(headings.count(named)) << named << " is no column of the input grid";
    EXPECT_NE(text.find(std::string("\"") + named + "\""), std::string::npos) << "the topic names " << named;
  }
  EXPECT_EQ(text.find("labels under the grid"), std::string::npos) << "the window has no labels under the grid";
}

}  // namespace
