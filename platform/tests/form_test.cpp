// The form builder lays out a table of inputs on tab pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <functional>

#include "base/runtime_error.h"
#include "platform/formbuilder.h"

using namespace platform;

namespace {

const std::vector<FormField> kFields = {
    {"Text2", 0, 0, " X Coordinates (x)", "inch", " Range of x."},
    {"Text2", 3, 0, " Time Range (t)", "hr", " Range of t."},
    {"Text2", 13, 0, " X Coordinate", "inch", " Point x.", "MCTwoDimElastic"},
    {"Text2", 17, 0, " Concentration (C/Co): ", "", " Result.", "MCTwoDimElastic", FieldKind::Display},
    {"Text2", 4, 1, " Ground Water Darcy Velocity (V)", "inch/hr", " Darcy velocity."},
    {"Text2", 9, 1, " Aquifer Porosity (n)", "", " Porosity."},
};

// The next widget that Tab moves to.
QWidget* NextTabStop(QWidget* w) {
  for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain())
    if (next->focusPolicy() & Qt::TabFocus) return next;
  return nullptr;
}

bool IsInside(QWidget* widget, QWidget* ancestor) { return ancestor->isAncestorOf(widget); }

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

TEST(Form, LaysOutATwoPageTable) {
  QWidget window;
  Form form;
  QTabWidget* tabs = form.AddTabSet("TwoDimTab", {"Coor&dinates", "Fi&eld and Chemical Constants"}, kFields, &window);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Fi&eld and Chemical Constants");
  EXPECT_EQ(form.Tabs("TwoDimTab"), tabs);

  QWidget* coordinates = form.Page("TwoDimTab", 0);
  QWidget* field = form.Page("TwoDimTab", 1);
  EXPECT_TRUE(IsInside(form.Text("Text2", 0), coordinates));
  EXPECT_TRUE(IsInside(form.Text("Text2", 4), field));
  EXPECT_FALSE(IsInside(form.Text("Text2", 4), coordinates));
  EXPECT_TRUE(IsInside(form.Text("Text2", 13), form.Frame("MCTwoDimElastic")));
  EXPECT_TRUE(IsInside(form.Frame("MCTwoDimElastic"), coordinates));

  EXPECT_EQ(form.Panel("Text2Panel", 3)->title(), " Time Range (t)");
  EXPECT_EQ(form.Units("Text2Units", 4)->text(), "inch/hr");
  EXPECT_TRUE(IsInside(form.Text("Text2", 4), form.Panel("Text2Panel", 4)));
  EXPECT_TRUE(IsInside(form.Units("Text2Units", 4), form.Panel("Text2Panel", 4)));
  EXPECT_TRUE(IsInside(form.Display("Text2", 17), form.Panel("Text2Panel", 17)));
  EXPECT_FALSE(form.HasUnits("Text2Units", 9));
  EXPECT_EQ(form.Indexes("Text2"), (std::vector<int>{0, 3, 13, 17, 4, 9}));

  // Missing controls are run-time errors, not null pointers.
  EXPECT_EQ(ErrorOf([&] { form.Text("Text2", 17); }), 340);
  EXPECT_EQ(ErrorOf([&] { form.Units("Text2Units", 9); }), 340);
  EXPECT_EQ(ErrorOf([&] { form.Panel("Text2Panel", 99); }), 340);

  // Focus follows the table.
  EXPECT_EQ(NextTabStop(form.Text("Text2", 0)), form.Text("Text2", 3));
  EXPECT_EQ(NextTabStop(form.Text("Text2", 13)), form.Text("Text2", 4));

  QSignalSpy hints(&form, &Form::Hint);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(form.Panel("Text2Panel", 9), &enter);
  ASSERT_EQ(hints.count(), 1);
  EXPECT_EQ(hints.at(0).at(0).toString(), " Porosity.");
}
