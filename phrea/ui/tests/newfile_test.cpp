#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "phrea/ui/NewFile.h"
#include "phrea/ui/Notes.h"
#include "ui_test.h"

namespace phrea::ui {
namespace {

class NewModelDialog : public testing::UiTest {};

template <size_t N>
int Chosen(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> Captions(const std::array<QRadioButton*, 3>& group) {
  std::vector<std::string> captions;
  for (QRadioButton* option : group)
    if (!option->isHidden()) captions.push_back(option->text().toStdString());
  return captions;
}

std::vector<bool> Enabled(const std::array<QRadioButton*, 3>& group) {
  return {group[0]->isEnabled(), group[1]->isEnabled(), group[2]->isEnabled()};
}

TEST_F(NewModelDialog, EmptyModelShowsTheFirstOptionOfEveryGroup) {
  NewFile dialog;
  EXPECT_EQ(dialog.windowTitle(), "New Ground Water Model (Constant Dispersion Coefficients)");
  EXPECT_EQ(Chosen(dialog.optChemicals), 0);
  EXPECT_EQ(Chosen(dialog.Model_Type), 0);
  EXPECT_EQ(Chosen(dialog.Aquifer_Type), 0);
  EXPECT_EQ(Chosen(dialog.Contaminant), 0);
  EXPECT_EQ(Captions(dialog.Contaminant), (std::vector<std::string>{"Dirichlet", "Cauchy"}));
  EXPECT_EQ(dialog.Aquifer_Type[1]->text(), "Semi-Infinite");
  EXPECT_EQ(dialog.HelpContextId(), 3112);
  EXPECT_EQ(dialog.Highlighted(dialog.Model_Type), 0);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.HelpMenu->text(), "&Help");

  dialog.okCB->click();
  const ProgramState& state = State();
  EXPECT_EQ(state.ModelData.ModelName, "One Dimensional");
  EXPECT_EQ(state.ModelData.AquiferKind, "Finite");
  EXPECT_EQ(state.ModelData.SourceKind, "Dirichlet");
  EXPECT_FALSE(state.IsMultiChemical);
  EXPECT_TRUE(state.NewModelAccepted);
  EXPECT_TRUE(state.ModelLoaded);
}

TEST_F(NewModelDialog, OptionRulesByDimensionAndAquifer) {
  NewFile dialog;
  // Two dimensions with the finite aquifer: only the line source.
  dialog.Model_Type[1]->click();
  EXPECT_EQ(Captions(dialog.Contaminant),
            (std::vector<std::string>{"Continuous / Point", "Finite / Line", "Gaussian"}));
  EXPECT_EQ(dialog.Aquifer_Type[1]->text(), "Infinite");
  EXPECT_EQ(Enabled(dialog.Contaminant), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Chosen(dialog.Contaminant), 1);
  EXPECT_EQ(dialog.Highlighted(dialog.Contaminant), 1);
  EXPECT_EQ(dialog.HelpContextId(), 3122);

  // The infinite aquifer frees all three and keeps the choice; Gaussian then gives 3124.
  dialog.Aquifer_Type[1]->click();
  EXPECT_EQ(Enabled(dialog.Contaminant), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Chosen(dialog.Contaminant), 1);
  dialog.Contaminant[2]->click();
  EXPECT_EQ(dialog.HelpContextId(), 3124);
  dialog.Contaminant[0]->click();
  EXPECT_EQ(dialog.HelpContextId(), 3126);

  // Three dimensions: infinite with the point source 3132; finite forces the patch source.
  dialog.Model_Type[2]->click();
  EXPECT_EQ(Captions(dialog.Contaminant), (std::vector<std::string>{"Continuous / Point", "Finite / Patch"}));
  EXPECT_EQ(dialog.HelpContextId(), 3132);
  dialog.Aquifer_Type[0]->click();
  EXPECT_FALSE(dialog.Contaminant[0]->isEnabled());
  EXPECT_EQ(Chosen(dialog.Contaminant), 1);
  EXPECT_EQ(dialog.HelpContextId(), 3134);

  dialog.optChemicals[1]->click();
  dialog.okCB->click();
  EXPECT_TRUE(State().IsMultiChemical);
  EXPECT_EQ(State().ModelData.ModelName, "Three Dimensional");
  EXPECT_EQ(State().ModelData.SourceKind, "Finite / Patch");
}

TEST_F(NewModelDialog, GaussianDoesNotSurviveAChangeToADimensionWithoutIt) {
  struct Case {
    int dimension;
    const char* modelName;
    const char* source;
    int help;
  };
  const Case cases[] = {{0, "One Dimensional", "Dirichlet", 3116}, {2, "Three Dimensional", "Continuous / Point", 3132}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modelName);
    NewFile dialog;
    dialog.Model_Type[1]->click();
    dialog.Aquifer_Type[1]->click();
    dialog.Contaminant[2]->click();
    dialog.Model_Type[c.dimension]->click();
    EXPECT_EQ(Chosen(dialog.Contaminant), 0);
    EXPECT_EQ(dialog.HelpContextId(), c.help);
    dialog.okCB->click();
    EXPECT_EQ(State().ModelData.ModelName, c.modelName);
    EXPECT_EQ(State().ModelData.SourceKind, c.source);
  }
}

TEST_F(NewModelDialog, LoadShowsTheCurrentKindsAndCancelChangesNothing) {
  ProgramState& state = State();
  state.ModelData.ModelName = "Two Dimensional";
  state.ModelData.AquiferKind = "Infinite";
  state.ModelData.SourceKind = "Gaussian";
  state.DataState = 2;
  const ProgramState before = state;
  NewFile dialog;
  EXPECT_EQ(Chosen(dialog.Model_Type), 1);
  EXPECT_EQ(Chosen(dialog.Aquifer_Type), 1);
  EXPECT_EQ(Chosen(dialog.Contaminant), 2);
  EXPECT_EQ(dialog.HelpContextId(), 3124);
  dialog.cancelCB->click();
  EXPECT_FALSE(state.NewModelAccepted);
  EXPECT_EQ(state.ModelData, before.ModelData);
  EXPECT_EQ(state.DataState, 2);
}

TEST_F(NewModelDialog, FocusMovesTheBlueHighlightWithinAGroup) {
  NewFile dialog;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.Aquifer_Type[1]->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(dialog.Highlighted(dialog.Aquifer_Type), 1);
  EXPECT_EQ(dialog.Aquifer_Type[0]->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(dialog.Highlighted(dialog.Model_Type), 0);  // other groups keep theirs
}

TEST_F(NewModelDialog, HelpMenuOpensTheCurrentContext) {
  NewFile dialog;
  dialog.Model_Type[2]->click();
  dialog.HelpMenu->trigger();
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].contextId, 3134);  // three dimensions, finite aquifer
}

class NotePad : public testing::UiTest {};

TEST_F(NotePad, ExchangesItsTextThroughTheProgramWideTexts) {
  WindowState& w = Windows();
  struct Case {
    const char* caption;
    const char* expectedTitle;
    std::function<void(Notes&)> act;
    const char* result;
  };
  const Case cases[] = {
      {"TITLE", "TITLE", [](Notes& n) { n.okCB->click(); }, "old text"},
      {"", "Note Pad", [](Notes& n) { n.Text1->setPlainText("new text"); n.okCB->click(); }, "new text"},
      {"AUTHOR", "AUTHOR", [](Notes& n) { n.Text1->clear(); n.okCB->click(); }, ""},
      {"COMMENTS", "COMMENTS", [](Notes& n) { n.Text1->setPlainText("changed"); n.cancelCB->click(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedTitle);
    w.NotesText = "old text";
    w.NotesCaption = c.caption;
    Notes notes;
    EXPECT_EQ(notes.windowTitle().toStdString(), c.expectedTitle);
    EXPECT_EQ(notes.Text1->toPlainText(), "old text");
    c.act(notes);
    EXPECT_EQ(w.NotesText, c.result);
  }
}

TEST_F(NotePad, EnterInsertsNoLineBreak) {
  Windows().NotesText = "ab";
  Notes notes;
  notes.show();
  notes.Text1->setFocus();
  notes.Text1->moveCursor(QTextCursor::End);
  QTest::keyClick(notes.Text1, Qt::Key_Return);
  QTest::keyClick(notes.Text1, Qt::Key_Enter);
  QTest::keyClick(notes.Text1, Qt::Key_C);
  EXPECT_EQ(notes.Text1->toPlainText(), "abc");
  EXPECT_TRUE(notes.isVisible());
}

}  // namespace
}  // namespace phrea::ui
