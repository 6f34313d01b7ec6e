// The chemical database window over the database the build ships: every chemical listed, names with
// commas and apostrophes picked and looked up, and the picks shown again without an inconsistency.
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "air/core/tests/shipped_database.h"
#include "air/ui/chemicalfrm.h"
#include "ui_test.h"

namespace air::ui {
namespace {

class ShippedChemicalWindow : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_EQ(::air::testing::InstallShippedDatabase(database), "");
    frame::App().ChemicalDatabasePath = database;
  }
  static int RowOf(const chemicalfrm& form, const std::string& name) {
    for (int r = 0; r < form.ChemicalTG->rowCount(); ++r)
      if (const QTableWidgetItem* item = form.ChemicalTG->item(r, 0); item && item->text().toStdString() == name)
        return r;
    return -1;
  }
  static std::vector<std::string> Listed(const chemicalfrm& form) {
    std::vector<std::string> names;
    for (int i = 0; i < form.selectedChemicalsLB->count(); ++i)
      names.push_back(form.selectedChemicalsLB->item(i)->text().toStdString());
    return names;
  }
  static void CtrlClickSelector(chemicalfrm& form, int row) {
    form.ChemicalTG->scrollToItem(form.ChemicalTG->item(row, 0));
    QHeaderView* header = form.ChemicalTG->verticalHeader();
    const QPoint at(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
  }
};

TEST_F(ShippedChemicalWindow, PicksNamesWithCommasAndApostrophesAndShowsThemAgain) {
  const std::vector<std::string> names = {"DDE, p,p'-", "Benzene", "Butadiene, 1,3-", "Biphenyl, 1,1'-"};
  {
    chemicalfrm form;
    form.show();
    ASSERT_EQ(form.ChemicalTG->rowCount(), 287);
    EXPECT_EQ(form.ChemicalTG->item(0, 0)->text().toStdString(), "Acenaphthene");
    const int butadiene = RowOf(form, "Butadiene, 1,3-");
    ASSERT_GE(butadiene, 0);
    EXPECT_EQ(form.ChemicalTG->item(butadiene, 1)->text().toStdString(), "54.092");
    EXPECT_EQ(form.ChemicalTG->item(butadiene, 5)->text().toStdString(), "39.6");
    for (const std::string& name : names) {
      const int row = RowOf(form, name);
      ASSERT_GE(row, 0) << name;
      CtrlClickSelector(form, row);
    }
    // In the grid's order: the program's chemical n is the n-th picked row.
    EXPECT_EQ(Listed(form), (std::vector<std::string>{"Benzene", "Biphenyl, 1,1'-", "Butadiene, 1,3-", "DDE, p,p'-"}));
    form.OkAction();
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  ASSERT_EQ(Air().ChemicalCount, 4);
  for (int n = 1; n <= 4; ++n) {
    const ChemicalProperties& picked = Air().SelectedChemicals.at(static_cast<size_t>(n - 1));
    ChemicalProperties stored;
    ASSERT_EQ(GetChemicalProperties(picked.ChemicalName, stored), picked.ChemicalName);
    EXPECT_EQ(picked, stored);
  }
  EXPECT_DOUBLE_EQ(Air().SelectedChemicals[2].HenryConstantRef, 0.0736);

  // Shown again, the window selects the same rows and names each of them.
  chemicalfrm again;
  again.show();
  QApplication::processEvents();
  EXPECT_EQ(Listed(again), (std::vector<std::string>{"Benzene", "Biphenyl, 1,1'-", "Butadiene, 1,3-", "DDE, p,p'-"}));
  again.OkAction();
  EXPECT_EQ(Air().ChemicalCount, 4);
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
}

}  // namespace
}  // namespace air::ui
