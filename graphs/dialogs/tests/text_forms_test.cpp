// Title, legend and footnote dialogs.
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "graphs/core/plot_dump.h"
#include "graphs/dialogs/FootnoteForm.h"
#include "graphs/dialogs/TextForms.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/tests/dialog_test_support.h"
#include "platform/testing/modal.h"

namespace charvo1 {
namespace {

class TextFormsTest : public testing::DialogTest {
 protected:
  TextFormsTest() {
    state.Graph.Texts.Title = "Breakthrough Curves";
    state.Graph.Texts.LegendTitle = "Observation Points";
    state.Graph.Texts.CenterFootnote = "Mean = 1\r\nVariance = 2";
    state.Graph.Texts.RightFootnote = "\\F";
    state.Graph.LegendFont.Weight = 700;
    state.Graph.FootnoteFont.Italic = true;
  }
  static QFont Font(const char* family, double size, bool italic, bool bold) {
    QFont f(family);
    f.setPointSizeF(size);
    f.setItalic(italic);
    f.setBold(bold);
    return f;
  }
};

TEST_F(TextFormsTest, OkWithoutAChangeReportsNothingAndKeepsBoldAndItalic) {
  {
    LegendFrm legend(state);
    legend.OkClick();
  }
  EXPECT_FALSE(state.Graph.LegendAttributesChanged);
  EXPECT_EQ(state.Graph.LegendFont.Weight, 700);
  {
    FootnoteForm footnote(state);
    footnote.OkClick();
  }
  EXPECT_FALSE(state.Graph.FootnotePropertiesChanged);
  EXPECT_TRUE(state.Graph.FootnoteFont.Italic);
  EXPECT_EQ(state.Graph.Texts.CenterFootnote, "Mean = 1\r\nVariance = 2");
}

TEST_F(TextFormsTest, TitleIsStoredAsTypedAndShownTrimmed) {
  state.Graph.Texts.Title = "  Padded  ";
  {
    TitleForm title(state);
    EXPECT_EQ(title.TextBox->text(), "Padded");
    title.OkClick();  // the box differs from the stored text: the trimmed title is stored
  }
  EXPECT_TRUE(state.Graph.TitleAttributesChanged);
  EXPECT_EQ(state.Graph.Texts.Title, "Padded");
  {
    TitleForm title(state);
    title.TextBox->setText(" New title ");
    title.OkClick();
  }
  EXPECT_EQ(state.Graph.Texts.Title, " New title ");
  {
    TitleForm title(state);
    title.TextBox->setText("Discarded");
    title.CancelClick();
  }
  EXPECT_FALSE(state.Graph.TitleAttributesChanged);
  EXPECT_EQ(state.Graph.Texts.Title, " New title ");
}

TEST_F(TextFormsTest, TheSizeButtonTakesBoldButNotItalic) {
  TitleForm title(state);
  commonDialogs.ChooseFontAnswer(Font("Test Serif", 20, true, false));
  title.SizeButtonClick();
  EXPECT_EQ(title.SizeButton->text(), "20");
  EXPECT_EQ(title.FontButton->text(), "Test Serif");
  title.OkClick();
  EXPECT_FALSE(state.Graph.TitleFont.Italic);
  EXPECT_EQ(state.Graph.TitleFont.Weight, 400);
  EXPECT_EQ(state.Graph.TitleFont.Size, 20);
  EXPECT_TRUE(state.Graph.TitleAttributesChanged);

  LegendFrm legend(state);
  commonDialogs.ChooseFontAnswer(Font("Test Sans", 9.5, true, false));
  legend.NameButtonClick();
  legend.OkClick();
  EXPECT_TRUE(state.Graph.LegendFont.Italic);
  EXPECT_EQ(state.Graph.LegendFont.Weight, 400);
  EXPECT_EQ(state.Graph.LegendFont.Size, 9.5);
  EXPECT_EQ(state.Graph.LegendFont.Name, "Test Sans");
}

TEST_F(TextFormsTest, AFaceSubstitutedForTheShownNameKeepsTheName) {
  TitleForm title(state);
  const QString substitute = QFontInfo(QFont("Times New Roman")).family();
  commonDialogs.ChooseFontAnswer(Font(substitute.toUtf8().constData(), 16, false, true));
  title.NameButtonClick();
  EXPECT_EQ(title.FontButton->text(), "Times New Roman");
  title.OkClick();
  EXPECT_FALSE(state.Graph.TitleAttributesChanged);
}

TEST_F(TextFormsTest, FootnotesAreStoredTrimmedWithCrLf) {
  FootnoteForm form(state);
  EXPECT_EQ(form.CenterNote->toPlainText(), "Mean = 1\nVariance = 2");
  form.CenterNote->setPlainText("  Run 4\nDate \\D  ");
  form.OkClick();
  EXPECT_TRUE(state.Graph.FootnotePropertiesChanged);
  EXPECT_EQ(state.Graph.Texts.CenterFootnote, "Run 4\r\nDate \\D");
  EXPECT_EQ(state.Graph.Texts.RightFootnote, "\\F");
}

TEST_F(TextFormsTest, EnterInTheTitleBoxMovesOnAsTabDoes) {
  TitleForm title(state);
  title.show();
  title.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&title));
  QLineEdit* box = title.TextBox;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Tab);
  QWidget* tab = title.focusWidget();
  ASSERT_NE(tab, box);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    box->setFocus();
    QTest::keyClick(box, key);
    EXPECT_EQ(title.focusWidget(), tab);
    EXPECT_TRUE(title.isVisible());
  }
}

TEST_F(TextFormsTest, AFootnoteTakesOneLineBreakAndNinetySixCharacters) {
  FootnoteForm form(state);
  form.show();
  QPlainTextEdit* box = form.RightNote;
  box->setFocus();
  box->clear();
  QTest::keyClicks(box, "first");
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, "second");
  QTest::keyClick(box, Qt::Key_Return);  // the second Enter moves on
  EXPECT_EQ(box->toPlainText(), "first\nsecond");
  EXPECT_FALSE(box->hasFocus());
  QWidget* afterEnter = form.focusWidget();
  box->setTabChangesFocus(true);  // Tab as the reference
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Tab);
  box->setTabChangesFocus(false);
  EXPECT_EQ(form.focusWidget(), afterEnter);

  box->setFocus();
  box->clear();
  QTest::keyClicks(box, "line");
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->toPlainText(), "line");

  box->clear();
  box->setFocus();
  QTest::keyClicks(box, QString(100, 'x'));
  EXPECT_EQ(FootnoteForm::NoteText(box).size(), static_cast<size_t>(kFootnoteMaxLength));
}

TEST_F(TextFormsTest, FileInformationListsHeaderTextsUpToTheFirstUnwritten) {
  state.Plot.HeaderLines[1] = "  Aquifer: sand  ";
  state.Plot.HeaderLines[2] = "Chemical: benzene";
  state.Plot.HeaderLines[4] = "after a gap";
  FootnoteForm form(state);
  ASSERT_EQ(form.MiscItems->count(), 2);
  EXPECT_EQ(form.MiscItems->itemText(0), "Aquifer: sand");
  EXPECT_EQ(form.MiscItems->currentText(), "Miscellaneous File Information");
  EXPECT_TRUE(form.InfoText->text().contains("\\F, \\T, or \\D"));
}

TEST_F(TextFormsTest, AWrittenEmptyHeaderValueDoesNotHideTheLaterLines) {
  std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/graphs/core/tests/fixtures/gw_1d.plt", std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  const std::string aquifer = "Aquifer: Infinite Aquifer";
  text.replace(text.find(aquifer), aquifer.size(), "Aquifer: ");
  const std::string path = ::testing::TempDir() + "charvo1_empty_aquifer_" + std::to_string(::getpid()) + ".plt";
  std::ofstream(path, std::ios::binary) << text;
  state.Plot.PlotFileArgument = path;
  RecordingHost host;
  ReadPlotFile(state, host);
  std::remove(path.c_str());
  ASSERT_TRUE(host.Events.empty());
  FootnoteForm form(state);
  ASSERT_EQ(form.MiscItems->count(), 5);
  EXPECT_EQ(form.MiscItems->itemText(0), "");  // the aquifer, written empty
  EXPECT_EQ(form.MiscItems->itemText(1), "Continuous Source");
  EXPECT_EQ(form.MiscItems->itemText(4), "Data File Name: C:\\data\\site1.one");
}

TEST_F(TextFormsTest, ShowFunctionsReturnTheChangeFlag) {
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TitleForm*>(w);
    ASSERT_TRUE(d);
    d->TextBox->setText("Changed");
    d->Ok->click();
  });
  EXPECT_EQ(ShowTitleAttributes(nullptr, state), -1);
  platform::testing::WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_EQ(ShowFootnoteAttributes(nullptr, state), 0);
}

}  // namespace
}  // namespace charvo1
