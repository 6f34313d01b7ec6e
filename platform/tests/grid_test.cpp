// ArrayStore, the DataGrid bound to it, and the FlexGrid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <functional>

#include "base/runtime_error.h"
#include "platform/arraystore.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"

using namespace platform;

namespace {
int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}
}  // namespace

TEST(ArrayStore, BoundsReDimAndRows) {
  ArrayStore store(1, 3, 1, 2);
  for (int r = 1; r <= 3; ++r) store.Set(r, 1, "r" + std::to_string(r));
  EXPECT_EQ(ErrorOf([&] { store.Get(0, 1); }), 9);
  EXPECT_EQ(ErrorOf([&] { store.Set(1, 3, "x"); }), 9);

  store.ReDim(1, 4, 1, 2, true);  // growing keeps the rows
  EXPECT_EQ(store.Get(3, 1), "r3");
  EXPECT_EQ(store.Get(4, 1), "");
  store.ReDim(0, 2, 0, 2, true);  // a new lower bound keeps the cells at the same indexes
  EXPECT_EQ(store.Get(0, 1), "");
  EXPECT_EQ(store.Get(2, 1), "r2");
  store.ReDim(1, 2, 1, 2);  // without preserve every cell is empty
  EXPECT_EQ(store.Get(1, 1), "");
  EXPECT_EQ(store.RowCount(), 2);

  store.Set(1, 1, "a");
  store.Set(2, 1, "b");
  store.InsertRows(2);
  EXPECT_EQ(store.RowHigh(), 3);
  EXPECT_EQ(store.Get(2, 1), "");
  EXPECT_EQ(store.Get(3, 1), "b");
  store.DeleteRows(1, 2);
  EXPECT_EQ(store.RowCount(), 1);
  EXPECT_EQ(store.Get(1, 1), "b");
  EXPECT_EQ(ErrorOf([&] { store.DeleteRows(1, 2); }), 9);
}

class DataGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.ReDim(1, 2, 1, 2);
    store.Set(1, 1, "0");
    store.Set(1, 2, "1");
    store.Set(2, 1, "5");
    store.Set(2, 2, "Monte Carlo|1:1");
    grid.SetColumnCount(2);
    grid.SetColumnCaption(0, "Time (day)");
    grid.SetColumnCaption(1, "Contaminant Conc. at Inflow Boundary (mg/l)");
    grid.SetArray(&store);
    grid.resize(400, 200);
    grid.show();
  }
  QModelIndex Cell(int gridRow, int col) { return grid.model()->index(gridRow, col); }
  ArrayStore store;
  DataGrid grid;
};

TEST_F(DataGridTest, ShowsAndEditsTheStore) {
  EXPECT_EQ(grid.model()->rowCount(), 2);
  EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Contaminant Conc. at Inflow Boundary (mg/l)");
  EXPECT_EQ(Cell(1, 0).data().toString(), "5");

  std::vector<int> updated;
  QObject::connect(&grid, &DataGrid::AfterColUpdate, [&](int col) { updated.push_back(col); });
  bool refuse = true;
  QObject::connect(&grid, &DataGrid::BeforeColUpdate, [&](int, const QString& old, bool* cancel) {
    EXPECT_EQ(old, "1");
    *cancel = refuse;
  });
  EXPECT_FALSE(grid.model()->setData(Cell(0, 1), "2"));
  EXPECT_EQ(store.Get(1, 2), "1");
  refuse = false;
  EXPECT_TRUE(grid.model()->setData(Cell(0, 1), "2"));
  EXPECT_EQ(store.Get(1, 2), "2");
  EXPECT_EQ(updated, std::vector<int>{1});

  // Code changes the store, the grid re-reads it.
  store.ReDim(1, 3, 1, 2, true);
  grid.Rebind();
  EXPECT_EQ(grid.model()->rowCount(), 3);
}

TEST_F(DataGridTest, StylesLockingAndConditionalStyles) {
  CellStyle& red = grid.AddStyle("MonteCarloStyle1");
  red.foreColor = QColor(255, 0, 0);
  grid.AddConditionalStyle(1, "MonteCarloStyle1", "Monte");
  EXPECT_EQ(Cell(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_FALSE(Cell(0, 1).data(Qt::ForegroundRole).isValid());
  // A marker written later is styled too.
  store.Set(1, 2, "Monte Carlo|2:1");
  EXPECT_EQ(Cell(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));

  grid.SetColumnLocked(0, true);
  EXPECT_FALSE(grid.model()->flags(Cell(0, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.model()->flags(Cell(0, 1)) & Qt::ItemIsEditable);
  grid.AddStyle("ReadOnly").locked = true;
  grid.SetCellStyle(2, 1, "ReadOnly");
  EXPECT_FALSE(grid.model()->flags(Cell(1, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(ErrorOf([&] { grid.SetCellStyle(1, 1, "NoSuchStyle"); }), 5);
}

TEST_F(DataGridTest, KeyPressAndBeforeColEditCanRefuseTheEdit) {
  grid.setFocus();
  grid.SetCurrentCell(1, 0);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 0);

  std::vector<int> keys;
  QObject::connect(&grid, &DataGrid::KeyPress, [&](int* key) {
    keys.push_back(*key);
    if (grid.Col() == 0) *key = 0;  // this column takes no typing
  });
  QTest::keyClick(&grid, Qt::Key_7);
  EXPECT_FALSE(grid.EditActive());
  EXPECT_EQ(keys, std::vector<int>{'7'});

  bool refuse = true;
  int asked = 0;
  QObject::connect(&grid, &DataGrid::BeforeColEdit, [&](int, bool* cancel) {
    ++asked;
    *cancel = refuse;
  });
  grid.SetCurrentCell(1, 1);
  QTest::keyClick(&grid, Qt::Key_F2);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(grid.EditActive());

  refuse = false;
  QTest::keyClick(&grid, Qt::Key_F2);
  ASSERT_TRUE(grid.EditActive());
  QWidget* editor = grid.indexWidget(grid.currentIndex());
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "3");
  EXPECT_EQ(keys.back(), '3');  // keys typed into the editor are seen too
  grid.Update();
  EXPECT_EQ(store.Get(1, 2), "3");
}

TEST_F(DataGridTest, RowColChangeAndDropDownColumn) {
  std::vector<std::pair<int, int>> changes;
  QObject::connect(&grid, &DataGrid::RowColChange, [&](int row, int col) { changes.push_back({row, col}); });
  grid.SetCurrentCell(1, 0);
  grid.SetCurrentCell(2, 1);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], std::make_pair(1, 0));

  grid.SetColumnValueList(0, {"Normal", "Lognormal"});
  grid.SetCurrentCell(1, 0);
  grid.edit(grid.currentIndex());
  auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  combo->setCurrentIndex(1);
  grid.Update();
  EXPECT_EQ(store.Get(1, 1), "Lognormal");
}

TEST(FlexGrid, TextMatrixFixedCellsAndWidths) {
  FlexGrid grid;
  grid.SetRows(3);
  grid.SetCols(4);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetTextMatrix(0, 1, "x");
  grid.SetTextMatrix(2, 3, "1.5E-03");
  EXPECT_EQ(grid.TextMatrix(0, 1), "x");
  EXPECT_EQ(grid.TextMatrix(2, 3), "1.5E-03");
  EXPECT_EQ(grid.TextMatrix(1, 1), "");
  EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsSelectable);
  EXPECT_TRUE(grid.item(1, 1)->flags() & Qt::ItemIsSelectable);
  EXPECT_EQ(ErrorOf([&] { grid.TextMatrix(3, 0); }), 381);
  grid.SetColWidth(1, 1440);
  EXPECT_NEAR(grid.ColWidth(1), 1440, 20);
  grid.SetRows(5);  // growing keeps the texts
  EXPECT_EQ(grid.TextMatrix(2, 3), "1.5E-03");
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(2, 3), "");
}
