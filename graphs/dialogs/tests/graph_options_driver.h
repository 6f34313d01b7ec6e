// Drives the real "Graph Options" dialog of either graphing program as a user does: the contour
// choice at one time with the levels of the "Level ..." dialog, every offered level selected.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include "platform/testing/modal.h"

namespace charvo1::testing {

template <typename T>
T* Control(QWidget* dialog, const char* name) {
  T* w = dialog->findChild<T*>(name);
  EXPECT_NE(nullptr, w) << name;
  return w;
}

inline void ClickControl(QWidget* dialog, const char* name) {
  if (auto* b = Control<QAbstractButton>(dialog, name)) b->click();
}

// In the open Graph Options: the graph type (Graf_Style_Opt(2) Contour Plot, (3) the surface),
// Constant Time at the listed time, and the levels Maximum / Minimum / Interval through the level
// dialog, all of them selected. OK is left to the caller.
inline void ChooseLevelsAtTime(QWidget* dialog, const char* type, const char* time, const char* maximum,
                               const char* minimum, const char* interval) {
  ClickControl(dialog, type);
  ClickControl(dialog, "concentrationTypeOpt(0)");
  auto* times = Control<QListWidget>(dialog, "CP_Time_List");
  if (!times) return;
  const QList<QListWidgetItem*> found = times->findItems(QString::fromUtf8(time), Qt::MatchExactly);
  ASSERT_EQ(1, found.size()) << "time '" << time << "'";
  times->setCurrentItem(found[0]);
  emit times->itemClicked(found[0]);
  platform::testing::WhenModal([=](QWidget* levels) {
    ASSERT_EQ("frmMaxMinValue", levels->objectName().toStdString());
    Control<QLineEdit>(levels, "txtMaximum")->setText(maximum);
    Control<QLineEdit>(levels, "txtMinimum")->setText(minimum);
    Control<QLineEdit>(levels, "txtInterval")->setText(interval);
    ClickControl(levels, "cmdOK");
  });
  ClickControl(dialog, "cmdConcLevel1");
  if (auto* list = Control<QListWidget>(dialog, "CP_C_List")) list->selectAll();
}

}  // namespace charvo1::testing
