// Monte Carlo > Generate as a user does it in the real Monte Carlo window, for the air window tests.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "base/basic.h"
#include "frame/MonteCarloForm.h"
#include "platform/datagrid.h"
#include "platform/library.h"
#include "platform/testing/modal.h"

namespace air::ui::testing {

// The input row whose variable name contains variable filled as typed (mean, minimum, maximum,
// variance, number of terms, distribution), Generate!, "Variants" chosen for its result row and
// the window left; open is the command that shows the window (Monte Carlo > Generate).
inline void GenerateInTheWindow(const std::function<void()>& open, const std::string& variable,
                                const std::vector<std::string>& values) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");  // the sampler
  bool shown = false;
  platform::testing::WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<frame::MonteCarloForm*>(w);
    ASSERT_NE(form, nullptr);
    shown = true;
    struct Leave {
      frame::MonteCarloForm* form;
      ~Leave() {
        if (form->isVisible()) form->close();
      }
    } leave{form};
    // The variable as the window lists it; its row, else the first empty one.
    std::string name, names;
    for (int i = 0; i < form->VariantLB1()->count(); ++i) {
      const std::string item = form->VariantLB1()->item(i)->text().toStdString();
      names += item + "; ";
      if (name.empty() && frame::Contains(item, variable)) name = item;
    }
    ASSERT_FALSE(name.empty()) << variable << " is not among " << names;
    int row = 0;
    for (int r = 1; r <= form->InputTDBData.RowHigh() && row == 0; ++r)
      if (form->InputTDBData.Get(r, 1) == name) row = r;
    for (int r = 1; r <= form->InputTDBData.RowHigh() && row == 0; ++r)
      if (form->InputTDBData.Get(r, 1).empty()) row = r;
    ASSERT_GT(row, 0);
    platform::DataGrid* grid = form->InputTG();
    grid->SetCurrentCell(row, 0);
    grid->model()->setData(grid->model()->index(row - 1, 0), QString::fromStdString(name), Qt::EditRole);
    for (size_t c = 0; c < values.size(); ++c) {
      const int col = static_cast<int>(c) + 1;
      grid->SetCurrentCell(row, col);
      grid->model()->setData(grid->model()->index(row - 1, col), QString::fromStdString(values[c]), Qt::EditRole);
    }
    form->Generate();
    int result = 0;
    for (int r = 1; r <= form->ResultTDBData.RowHigh() && result == 0; ++r)
      if (frame::Contains(form->ResultTDBData.Get(r, 1), variable)) result = r;
    ASSERT_GT(result, 0) << variable << " has no result row";
    form->ResultTG()->SetCurrentCell(result, 0);
    form->ChooseResult();
    form->Exit();
  });
  open();
  ASSERT_TRUE(shown);
}

}  // namespace air::ui::testing
