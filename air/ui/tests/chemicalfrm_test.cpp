#include "air/ui/chemicalfrm.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QTextLayout>
#include <QListWidget>
#include <QTableWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "air/core/helpers.h"
#include "base/basic.h"
#include "platform/printer.h"
#include "ui_test.h"

namespace air::ui {
namespace {

using testing::UiTest;

class AirChemicalWindow : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame::App().ChemicalDatabasePath = database;
  }
  static std::vector<std::string> Column0(const chemicalfrm& form) {
    std::vector<std::string> names;
    for (int r = 0; r < form.ChemicalTG->rowCount(); ++r)
      names.push_back(form.ChemicalTG->item(r, 0) ? form.ChemicalTG->item(r, 0)->text().toStdString() : "");
    return names;
  }
  static std::vector<std::string> Listed(const chemicalfrm& form) {
    std::vector<std::string> names;
    for (int i = 0; i < form.selectedChemicalsLB->count(); ++i)
      names.push_back(form.selectedChemicalsLB->item(i)->text().toStdString());
    return names;
  }
  static void ClickSelector(chemicalfrm& form, int row, Qt::KeyboardModifiers modifiers) {
    QHeaderView* header = form.ChemicalTG->verticalHeader();
    const QPoint at(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
  }
};

TEST_F(AirChemicalWindow, ListsInNameOrderWithItsCaptions) {
  chemicalfrm form;
  form.show();
  EXPECT_EQ(form.windowTitle(), "Select Chemicals");
  EXPECT_EQ(Column0(form), (std::vector<std::string>{"Acetone", "Benzene", "Toluene"}));
  EXPECT_EQ(form.ChemicalTG->horizontalHeaderItem(5)->text(), QString::fromUtf8("KOC (cm\u00B3/g)"));
  EXPECT_EQ(form.ChemicalTG->horizontalHeaderItem(10)->text(), QString::fromUtf8("Measurement Temperature (\u00B0K)"));
  EXPECT_EQ(form.ChemicalTG->horizontalHeaderItem(1)->text(), "Molecular Weight (g/mol)");
  EXPECT_EQ(form.ChemicalTG->item(1, 1)->text(), "20.5");
  EXPECT_EQ(form.HelpPanel->text(), "Select chemicals.");
  EXPECT_TRUE(form.userDefinedChemicals->isEnabled());  // chemical.mdb is not CHEMICAL.MDB
}

// Records the texts the header paints, with their rectangles, flags and fonts.
class PaintedTexts : public QProxyStyle {
 public:
  struct Text {
    QRect rect;
    int flags;
    QString text;
    QFont font;
  };
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    texts.push_back({rect, flags, text, painter->font()});
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }
  mutable std::vector<Text> texts;
};

// Each column heading is painted whole in its section: its wrapped lines fit the header's height,
// no line break falls inside the unit in parentheses, and the painted text reads as the heading
// does. (The window is widened only to bring every section into view; the sections keep their widths.)
TEST_F(AirChemicalWindow, ColumnHeadingsWrapWholeUnitsAndShowEveryLine) {
  chemicalfrm form;
  form.show();
  QApplication::processEvents();
  QHeaderView* header = form.ChemicalTG->horizontalHeader();
  form.resize(3200, form.height());
  QApplication::processEvents();
  PaintedTexts style;
  header->setStyle(&style);
  header->grab(QRect(0, 0, header->length(), header->height()));
  header->setStyle(nullptr);
  const QString joiner(QChar(0x2060));
  std::set<QString> seen;
  for (const PaintedTexts::Text& painted : style.texts) {
    QString plain = painted.text;
    plain.remove(joiner);
    seen.insert(plain);
    SCOPED_TRACE(plain.toStdString());
    QFontMetricsF metrics(painted.font);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(painted.text), metrics.horizontalAdvance(plain));
    QTextLayout layout(painted.text, painted.font);
    QTextOption option;
    option.setWrapMode((painted.flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    std::vector<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(painted.rect.width());
      starts.push_back(line.textStart());
      height += line.height();
      EXPECT_LE(line.naturalTextWidth(), painted.rect.width() + 0.5);
    }
    layout.endLayout();
    EXPECT_LE(height, painted.rect.height() + 0.5);
    const int open = painted.text.lastIndexOf('(');
    const int close = painted.text.lastIndexOf(')');
    for (size_t i = 1; i < starts.size(); ++i)
      EXPECT_FALSE(open >= 0 && starts[i] > open && starts[i] <= close)
          << "a line starts inside the unit: " << painted.text.mid(starts[i]).toStdString();
  }
  EXPECT_EQ(seen.count(QStringLiteral("Molecular Weight (g/mol)")), 1u);
  EXPECT_EQ(seen.count(QString::fromUtf8("Henry's Law Constant at Reference Temperature (atm-m\u00B3/mol)")), 1u);
  EXPECT_EQ(seen.size(), 16u);
  // The heading texts themselves are unchanged.
  EXPECT_EQ(form.ChemicalTG->horizontalHeaderItem(1)->text(), "Molecular Weight (g/mol)");
}

TEST_F(AirChemicalWindow, CtrlAloneClickOnARowSelectorPicksAndOkTakesThePicks) {
  chemicalfrm form;
  form.show();
  ClickSelector(form, 2, Qt::NoModifier);
  ClickSelector(form, 2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Listed(form).empty());
  ClickSelector(form, 2, Qt::ControlModifier);
  ClickSelector(form, 0, Qt::ControlModifier);
  EXPECT_EQ(Listed(form), (std::vector<std::string>{"Acetone", "Toluene"}));
  ClickSelector(form, 0, Qt::ControlModifier);  // again: deselects
  ClickSelector(form, 1, Qt::ControlModifier);
  EXPECT_EQ(Listed(form), (std::vector<std::string>{"Benzene", "Toluene"}));
  form.OkAction();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  ASSERT_EQ(Air().ChemicalCount, 2);
  EXPECT_EQ(Air().SelectedChemicals[0], testing::Chemical("Benzene", 20));
  EXPECT_EQ(Air().SelectedChemicals[1].ChemicalName, "Toluene");
}

// A picked chemical gone from the database: the window stays open and the program keeps its
// previous chemical set whole.
TEST_F(AirChemicalWindow, AFailedLookupLeavesThePreviousChemicalSetWhole) {
  Air().SelectedChemicals = {testing::Chemical("Acetone", 10)};
  Air().ChemicalCount = 1;
  chemicalfrm form;
  form.show();
  ClickSelector(form, 1, Qt::ControlModifier);
  ClickSelector(form, 2, Qt::ControlModifier);
  ASSERT_EQ(Listed(form), (std::vector<std::string>{"Acetone", "Benzene", "Toluene"}));
  ChemicalDatabase(database).Remove("Toluene");
  messages.Answer(platform::vbOK).Answer(platform::vbOK).Answer(platform::vbYes);
  form.OkAction();
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(Air().ChemicalCount, 1);
  ASSERT_GE(Air().SelectedChemicals.size(), 1u);
  EXPECT_EQ(Air().SelectedChemicals[0], testing::Chemical("Acetone", 10));
  bool told = false;
  for (const auto& box : messages.Boxes()) told = told || box.prompt.find("Database Inconsistency") != std::string::npos;
  EXPECT_TRUE(told);
  messages.Clear();
}

TEST_F(AirChemicalWindow, ActivationShowsTheSetWithoutThePseudoChemicalAndADifferentSetAsksWhenUnsaved) {
  Air().SelectedChemicals = {testing::Chemical("Nonmethane Organic Compound"), testing::Chemical("Benzene")};
  Air().ChemicalCount = 2;
  {
    chemicalfrm form;
    form.show();
    EXPECT_EQ(Listed(form), (std::vector<std::string>{"Benzene"}));
  }
  Air().SelectedChemicals = {testing::Chemical("Benzene")};
  Air().ChemicalCount = 1;
  SetModelChanged("Farmers", true);
  chemicalfrm form;
  form.show();
  form.RowSelectorClicked(0, true);
  messages.Answer(platform::vbNo);
  form.OkAction();
  EXPECT_EQ(messages.Last().title, "Chemical Set Do Not Match");
  EXPECT_EQ(messages.Last().prompt.substr(0, 119),
            "Previously selected chemicals do not match this new selection. \r\rNew chemicals selected: \r   Acetone"
            "\r   Benzene\r\rPrevio");
  EXPECT_EQ(Air().ChemicalCount, 1);
  EXPECT_EQ(Air().SelectedChemicals[0].ChemicalName, "Benzene");
}

TEST_F(AirChemicalWindow, AddEditAndDeleteRecords) {
  chemicalfrm form;
  form.show();
  messages.Answer(platform::vbYes);
  form.UserDefinedChemicalsClick(10);
  EXPECT_EQ(form.userDefinedChemicalsItem(20)->text(), "Disable &Edit");
  const int row = form.ChemicalTG->rowCount() - 1;
  form.ChemicalTG->item(row, 0)->setText("O'Neil's Ether");
  form.ChemicalTG->item(row, 1)->setText("88.5");
  form.UserDefinedChemicalsClick(40);  // Refresh writes it
  EXPECT_EQ(form.userDefinedChemicalsItem(20)->text(), "Enable &Edit");
  EXPECT_EQ(Column0(form), (std::vector<std::string>{"Acetone", "Benzene", "O'Neil's Ether", "Toluene"}));
  ChemicalProperties found;
  EXPECT_EQ(GetChemicalProperties("O'Neil's Ether", found), "O'Neil's Ether");
  EXPECT_EQ(found.MolecularWeight, 88.5);

  // A duplicate name is refused with the window's own message.
  messages.Answer(platform::vbYes).Answer(platform::vbOK);
  form.UserDefinedChemicalsClick(10);
  form.ChemicalTG->item(form.ChemicalTG->rowCount() - 1, 0)->setText("benzene");
  EXPECT_FALSE(form.WritePendingRow());
  EXPECT_EQ(messages.Last().title, "Duplicate Chemical Name");
  EXPECT_EQ(messages.Last().prompt, "Chemical: BENZENE already exists.\r\rAll chemicals must have distinct chemical names.");
  form.ChemicalTG->item(form.ChemicalTG->rowCount() - 1, 0)->setText("");
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(form.WritePendingRow());
  EXPECT_EQ(messages.Last().title, "Invalid Chemical Name");
  form.ChemicalTG->item(form.ChemicalTG->rowCount() - 1, 0)->setText("Xylene");
  form.UserDefinedChemicalsClick(40);

  // Edit an existing record's value.
  form.UserDefinedChemicalsClick(20);
  EXPECT_TRUE(form.Updating());
  form.ChemicalTG->item(0, 3)->setText("1.25E-3");
  form.UserDefinedChemicalsClick(40);
  ASSERT_EQ(GetChemicalProperties("Acetone", found), "Acetone");
  EXPECT_EQ(found.Solubility, 0.00125);

  // Delete: refused while the chemical is picked.
  form.RowSelectorClicked(1, true);
  form.ChemicalTG->setCurrentCell(1, 0);
  messages.Answer(platform::vbOK).Answer(platform::vbOK);
  form.UserDefinedChemicalsClick(30);
  EXPECT_EQ(messages.Boxes()[messages.Boxes().size() - 2].prompt, "Delete chemical record: Benzene");
  EXPECT_EQ(messages.Last().title, "Unselect Chemical");
  form.RowSelectorClicked(1, true);
  messages.Answer(platform::vbOK);
  form.UserDefinedChemicalsClick(30);
  EXPECT_EQ(Column0(form), (std::vector<std::string>{"Acetone", "O'Neil's Ether", "Toluene", "Xylene"}));
}

TEST_F(AirChemicalWindow, MissingDatabaseIsAClearMessageAndChangesNothing) {
  frame::App().ChemicalDatabasePath = (root / "Chem Data" / "Mixed.mdb").string();  // shown as given
  Air().SelectedChemicals = {testing::Chemical("Benzene")};
  Air().ChemicalCount = 1;
  messages.Answer(platform::vbOK);
  chemicalfrm form;
  EXPECT_EQ(messages.Last().title, "Database not found");
  EXPECT_EQ(messages.Last().prompt, "Cannot find chemical database '" +
                                        frame::App().ChemicalDatabasePath +
                                        "'.\r\rPlease open a database using the file menu.");
  EXPECT_FALSE(form.vsElastic1->isEnabled());
  EXPECT_FALSE(form.userDefinedChemicals->isEnabled());
  EXPECT_FALSE(form.mnuFile(20)->isEnabled());
  form.show();
  EXPECT_EQ(form.HelpPanel->text(), "Please open a chemical database.");
  form.clearCBByUser();
  EXPECT_EQ(Air().ChemicalCount, 1);

  // Another database can still be opened.
  dialogs.ChooseFile(database);
  form.MnuFileClick(10);
  EXPECT_EQ(frame::App().ChemicalDatabasePath, database);
  EXPECT_TRUE(form.vsElastic1->isEnabled());
  EXPECT_EQ(form.ChemicalTG->rowCount(), 3);
  form.clearCBByUser();
  EXPECT_EQ(Air().ChemicalCount, 0);
}

TEST_F(AirChemicalWindow, AnotherDatabaseReloadsTheGridAndKeepsTheList) {
  chemicalfrm form;
  form.show();
  form.RowSelectorClicked(1, true);
  // The same path reloads nothing.
  dialogs.ChooseFile(database);
  form.MnuFileClick(10);
  EXPECT_EQ(dialogs.Calls().back().request.title, "Open New Chemical Database");
  EXPECT_EQ(dialogs.Calls().back().request.filter, "Chemical Database (*.mdb)|*.mdb|All Files (*.*)|*.*");
  EXPECT_EQ(dialogs.Calls().back().request.fileName, "chemical.mdb");
  EXPECT_EQ(dialogs.Calls().back().request.initialFolder, (suite / "chemical").string());
  EXPECT_EQ(Listed(form), (std::vector<std::string>{"Benzene"}));

  // A file that is no chemical database: reported, the database stays.
  const std::string foreign = (root / "notes.mdb").string();
  testing::Touch(foreign, "not a database");
  dialogs.ChooseFile(foreign);
  messages.Answer(platform::vbOK);
  form.MnuFileClick(10);
  EXPECT_EQ(frame::App().ChemicalDatabasePath, database);
  EXPECT_EQ(form.ChemicalTG->rowCount(), 3);

  // Another database: its records, the list as it was, and a CHEMICAL.MDB path locks the editing menu.
  const std::string other = (root / "CHEMICAL.MDB").string();
  CreateChemicalDatabase(other);
  ChemicalDatabase(other).Add(testing::Chemical("Xylene"));
  dialogs.ChooseFile(other);
  form.MnuFileClick(10);
  EXPECT_EQ(frame::App().ChemicalDatabasePath, other);
  EXPECT_EQ(Column0(form), (std::vector<std::string>{"Xylene"}));
  EXPECT_EQ(Listed(form), (std::vector<std::string>{"Benzene"}));
  EXPECT_FALSE(form.userDefinedChemicals->isEnabled());
}

TEST_F(AirChemicalWindow, PrintsTenPropertiesOfEachPickedChemicalInListOrder) {
  chemicalfrm form;
  form.show();
  messages.Answer(platform::vbOK);
  form.MnuFileClick(20);
  EXPECT_EQ(messages.Last().title, "No Chemicals Selected");
  EXPECT_EQ(messages.Last().prompt, "Please select the chemicals to be printed.");

  form.RowSelectorClicked(2, true);
  form.RowSelectorClicked(0, true);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("chemicals.pdf");
  platform::CurrentPrinter().SetOutputFile(pdf.toStdString());
  form.MnuFileClick(20);
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(10000));
  std::vector<std::string> lines;
  for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
    if (!line.simplified().isEmpty()) lines.push_back(line.simplified().toStdString());
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "Chemical Properties:");
  EXPECT_EQ(lines[1], "Acetone");
  EXPECT_EQ(lines[2], "Molecular Weight 10.5");
  EXPECT_EQ(lines[11], "Measurement Temperature (K) 19.5");
  EXPECT_EQ(lines[12], "Toluene");
  EXPECT_EQ(lines[17], "KOC (cm\u00B3/g) 34.5");
}

TEST_F(AirChemicalWindow, ASetNamedInOtherLetterCaseFindsItsDatabaseRows) {
  // A data file may carry a name in another letter case than the database holds it.
  Air().SelectedChemicals = {testing::Chemical("toluene")};
  Air().ChemicalCount = 1;
  chemicalfrm form;
  form.show();
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Last().prompt;
  EXPECT_EQ(Listed(form), (std::vector<std::string>{"toluene"}));
  form.RowSelectorClicked(0, true);
  EXPECT_EQ(Listed(form), (std::vector<std::string>{"Acetone", "Toluene"}));
  form.OkAction();
  ASSERT_EQ(Air().ChemicalCount, 2);
  EXPECT_EQ(Air().SelectedChemicals[1].ChemicalName, "Toluene");
}

TEST_F(AirChemicalWindow, ClosingKeepsAnEditInProgressAndCancelDropsIt) {
  struct Case {
    const char* how;
    const char* typed;
    double stored;
  };
  ChemicalProperties found;
  for (const Case& c : {Case{"close box", "21.25", 21.25}, Case{"escape", "22.5", 22.5}, Case{"cancel", "99", 22.5}}) {
    chemicalfrm form;
    form.show();
    form.UserDefinedChemicalsClick(20);
    form.ChemicalTG->item(1, 1)->setText(c.typed);
    ASSERT_TRUE(form.HasPendingChange()) << c.how;
    if (std::string(c.how) == "close box") form.close();
    if (std::string(c.how) == "escape") QTest::keyClick(&form, Qt::Key_Escape);
    if (std::string(c.how) == "cancel") form.Cancel();
    EXPECT_FALSE(form.isVisible()) << c.how;
    ASSERT_EQ(GetChemicalProperties("Benzene", found), "Benzene");
    EXPECT_EQ(found.MolecularWeight, c.stored) << c.how;
  }
}

}  // namespace
}  // namespace air::ui
