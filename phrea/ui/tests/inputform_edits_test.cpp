// Edits and focus moves, the File commands' names and header texts, refused calculations, the lock
// during a run and the window on the screen, through the real saturated-zone window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

#include "base/basic.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "platform/datagrid.h"
#include "platform/process.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

std::string Marker(const std::string& base, int variable) {
  return "Monte Carlo" + std::string(500, ' ') + "|" + base + ":" + std::to_string(variable);
}

class EditsTest : public InputFormTest {
 protected:
  void SetUp() override {
    InputFormTest::SetUp();
    Open("One Dimensional", "Semi-Infinite", "Dirichlet");
    FillOneDim();
    W().show();
    QApplication::setActiveWindow(&W());
    State().DataState = 0;
  }
  void TearDown() override {
    State().DataState = 0;
    InputFormTest::TearDown();
  }
  platform::testing::ScriptedDialogs dialogs_;
  void Paste(const QString& text, const std::function<void()>& paste) {
    QApplication::clipboard()->setText(text);
    paste();
  }
};

TEST_F(EditsTest, EditsMarkTheModelAndFocusMovesDoNot) {
  struct Case {
    const char* name;
    std::function<void(QLineEdit*)> act;
    int state;  // DataState afterwards, from 0
  };
  const std::vector<Case> cases = {
      {"Tab", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Tab); }, 0},
      {"Shift+Tab", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Backtab, Qt::ShiftModifier); }, 0},
      {"Enter", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Return); }, 0},
      {"a click", [](QLineEdit* b) { QTest::mouseClick(b, Qt::LeftButton); }, 0},
      {"Esc", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Escape); }, 0},
      {"copy",
       [](QLineEdit* b) {
         QApplication::clipboard()->clear();
         b->selectAll();
         QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
         EXPECT_EQ(QApplication::clipboard()->text(), b->text());
         EXPECT_EQ(b->text(), "0:100:10:40");
       },
       0},
      {"digit", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_5); }, 1},
      {"Delete", [](QLineEdit* b) { b->setCursorPosition(0); QTest::keyClick(b, Qt::Key_Delete); }, 1},
      {"Backspace", [](QLineEdit* b) { b->end(false); QTest::keyClick(b, Qt::Key_Backspace); }, 1},
      {"context-menu paste", [this](QLineEdit* b) { Paste("7", [b] { b->paste(); }); }, 1},
      {"cut", [](QLineEdit* b) { b->selectAll(); b->cut(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(1, 3, "0:100:10:40");
    State().DataState = 0;
    QLineEdit* box = W().Text(1, 3);
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    c.act(box);
    QApplication::processEvents();
    EXPECT_EQ(State().DataState, c.state);
    EXPECT_EQ(W().menuFile(30)->isEnabled(), c.state != 1);
  }
  // Header boxes: an edit there needs no calculation (0 -> 2); moving on is no edit.
  const std::vector<Case> headers = {
      {"Tab", [this](QLineEdit*) { QTest::keyClick(W().AuthorTB(), Qt::Key_Tab); }, 0},
      {"letter", [this](QLineEdit*) { QTest::keyClick(W().AuthorTB(), Qt::Key_J); }, 2},
      {"paste", [this](QLineEdit*) { Paste("Jane", [this] { W().AuthorTB()->paste(); }); }, 2},
  };
  for (const Case& c : headers) {
    SCOPED_TRACE(std::string("header ") + c.name);
    State().DataState = 0;
    W().AuthorTB()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    c.act(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(State().DataState, c.state);
  }
  EXPECT_TRUE(messages_.Boxes().empty());
}

// A text a box cannot take, left with Tab, in the saturated and chain windows: the message names
// the box and what it takes, the box keeps the focus, and its point box and count stay as they were.
TEST_F(EditsTest, ABoxLeftWithATextItCannotTakeSaysWhyAndKeepsTheFocus) {
  const std::string grid = " gives more than 32767 points, more than a grid holds.\r\rPlease give a proper input value.";
  const std::string beyond =
      " holds a number beyond the range of numbers the program computes with.\r\rPlease give a proper input value.";
  auto range = [](const char* caption, const char* typed, const std::string& rule) {
    return std::string("The input data give for ") + caption + " = " + typed + rule;
  };
  auto count = [](const char* typed, const char* subject) {
    return std::string("'") + typed + "' is not a valid input value.\r\r" + subject + " must be between 1 and 32767.";
  };
  struct Case {
    bool chain;
    const char* model;
    int d, box;
    const char* typed;
    const char* title;
    std::string prompt;
  };
  const char* const k1D = "One Dimensional";
  const char* const k2D = "Two Dimensional";
  const char* const k3D = "Three Dimensional";
  const char* const kIndex = "The value of Superposition Index";
  const char* const kChemicals = "The number of chemicals";
  const std::string kFormats = " is not in the proper format.\r\rPlease use the following two formats: \r"
                               "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.";
  const std::vector<Case> cases = {
      {false, k1D, 1, 3, "0:100000:1", "Overflow", range("X Coordinates (x)", "0:100000:1", grid)},
      {false, k1D, 1, 3, "1e999", "Overflow", range("X Coordinates (x)", "1e999", beyond)},
      {false, k1D, 1, 3, "0:100:10:1e999", "Overflow", range("X Coordinates (x)", "0:100:10:1e999", beyond)},
      {false, k1D, 1, 4, "0:100:0.001", "Overflow", range("Time Range (t)", "0:100:0.001", grid)},
      {false, k2D, 2, 1, "0:100:10:1e999", "Overflow", range("Y Coordinates (y)", "0:100:10:1e999", beyond)},
      {false, k3D, 3, 2, "1e999", "Overflow", range("Z Coordinates (z)", "1e999", beyond)},
      {false, k1D, 1, 5, "40000", "Improper input value", count("40000", kIndex)},
      {false, k1D, 1, 5, "1e999", "Improper input value", count("1e999", kIndex)},
      {true, k1D, 1, 3, "0:100000:1", "Overflow", range("X Coordinates (x)", "0:100000:1", grid)},
      {true, k1D, 1, 3, "1e999", "Overflow", range("X Coordinates (x)", "1e999", beyond)},
      {true, k1D, 1, 3, "0:100:10:1e999", "Overflow", range("X Coordinates (x)", "0:100:10:1e999", beyond)},
      {true, k2D, 2, 0, "0:100000:1", "Overflow", range("X Coordinates (x)", "0:100000:1", grid)},
      {true, k1D, 1, 11, "1e999", "Improper input value", count("1e999", kChemicals)},
      {true, k1D, 1, 11, "40000", "Improper input value", count("40000", kChemicals)},
      // A text that is no range and no number is refused as a range of the wrong form is (the panel
      // caption as it stands).
      {false, k1D, 1, 3, "abc", "Input Error", range(" X Coordinates (x)", "abc", kFormats)},
      {true, k1D, 1, 3, "abc", "Input Error", range(" X Coordinates (x)", "abc", kFormats)},
      {false, k1D, 1, 3, "0:100", "Input Error", range(" X Coordinates (x)", "0:100", kFormats)},
      {false, k1D, 1, 3, "0:100:10:", "Input Error", range(" X Coordinates (x)", "0:100:10:", kFormats)},
  };
  std::unique_ptr<MCInputForm> chain;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chain ? "chain " : "saturated ") + c.model + " " + c.typed);
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    chain.reset();
    QWidget* window = nullptr;
    std::function<QLineEdit*(int)> text;
    if (c.chain) {
      State().ModelData.ModelName = c.model;
      State().ModelData.AquiferKind = "Infinite";
      State().ModelData.SourceKind = "Continuous / Point";
      State().IsMultiChemical = true;
      State().NewModelAccepted = true;
      State().ModelLoaded = true;
      window_.reset();
      chain = std::make_unique<MCInputForm>();
      window = chain.get();
      text = [&chain, d = c.d](int i) { return chain->Text(d, i); };
    } else {
      window = &Open(c.model, "Infinite", "Continuous / Point");
      text = [this, d = c.d](int i) { return W().Text(d, i); };
    }
    window->show();
    QApplication::setActiveWindow(window);
    QLineEdit* box = text(c.box);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
      for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(box)) tabs->setCurrentIndex(page);
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    std::map<QLineEdit*, QString> before;
    for (QLineEdit* other : window->findChildren<QLineEdit*>())
      if (other != box) before[other] = other->text();
    const int16_t counts[2] = {State().ModelData.SuperpositionCount, State().ChemicalCount};
    box->setText(c.typed);
    messages_.Answer(platform::vbOK);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, c.title);
    EXPECT_EQ(messages_.Last().prompt, c.prompt);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text().toStdString(), c.typed);
    for (const auto& [other, shown] : before) EXPECT_EQ(other->text(), shown) << other->objectName().toStdString();
    EXPECT_EQ(State().ModelData.SuperpositionCount, counts[0]);
    EXPECT_EQ(State().ChemicalCount, counts[1]);
    messages_.Clear();
    box->setText("1");
    window->hide();
  }
}

// Only F1 makes the suite folder the current folder; typing leaves it as it is.
TEST_F(EditsTest, OnlyHelpChangesTheCurrentFolder) {
  const std::string before = platform::CurrentFolder();
  frame::App().SuiteFolder = Temp("");
  platform::testing::ScriptedHelp help;
  QLineEdit* box = W().Text(1, 0);
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, Qt::Key_5);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(platform::CurrentFolder(), before);
  QTest::keyClick(W().Text(1, 1), Qt::Key_F1);
  EXPECT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(QDir(QString::fromStdString(platform::CurrentFolder())).canonicalPath(),
            QDir(QString::fromStdString(Temp(""))).canonicalPath());
  platform::ChangeFolder(before);
}

TEST_F(EditsTest, AnEditByDeleteIsAskedAboutOnExit) {
  dialogs_.ChooseFile(Temp("edited.one"));
  W().MenuFileClick(40);
  ASSERT_EQ(State().DataState, 0);
  QLineEdit* box = W().Text(1, 3);
  box->setFocus(Qt::OtherFocusReason);
  box->setCursorPosition(4);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(Get(1, 3), "0:10:10");
  EXPECT_EQ(State().DataState, 1);
  messages_.Answer(platform::vbYes);  // calculate first: the window stays
  W().MenuFileClick(70);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Data Changed");
  EXPECT_TRUE(W().isVisible());
}

TEST_F(EditsTest, PastedTwoLineAuthorSavesAndReopensOnOneLine) {
  W().TitleTB()->setPlainText("North plume");
  W().AuthorTB()->setFocus(Qt::OtherFocusReason);
  Paste("Jane Doe\nHydro Dept.", [this] { W().AuthorTB()->paste(); });
  const std::string path = Temp("author.one");
  for (int save = 0; save < 2; ++save) {  // a second save adds nothing to the title
    dialogs_.ChooseFile(path);
    if (save == 1) messages_.Answer(platform::vbYes);  // replace the first
    W().MenuFileClick(40);
    W().MenuFileClick(45);
    dialogs_.ChooseFile(path);
    W().MenuFileClick(20);
    EXPECT_EQ(messages_.Boxes().size(), static_cast<size_t>(save));
    EXPECT_EQ(W().AuthorTB()->toPlainText().toStdString(), "Jane Doe Hydro Dept.");
    EXPECT_EQ(W().TitleTB()->toPlainText().toStdString(), "North plume");
  }
  EXPECT_NE(frame::ReadFileBytes(path).find("\r\nAuthor: Jane Doe Hydro Dept.\r\n\r\n[Begin Title]\r\nTitle: North plume\r\n"),
            std::string::npos);
}

TEST_F(EditsTest, SaveNamesReadBackAsTheModelsKind) {
  // Another kind's extension typed: the file is saved under the model's own and reopens.
  dialogs_.ChooseFile(Temp("site.mc1"));
  W().MenuFileClick(40);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Temp("site.mc1"))));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(Temp("site.one"))));
  EXPECT_EQ(State().ModelData.DataFilePath, Temp("site.one"));
  W().MenuFileClick(45);
  dialogs_.ChooseFile(Temp("site.one"));
  W().MenuFileClick(20);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(Get(1, 3), "0:100:10");

  // The name box's pattern is no name: refused, nothing written, the model's file kept.
  dialogs_.ChooseFile(Temp("*.one"));
  messages_.Answer(platform::vbOK);
  W().MenuFileClick(40);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_NE(messages_.Last().prompt.find("wildcards"), std::string::npos);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Temp("*.one"))));
  EXPECT_EQ(State().ModelData.DataFilePath, Temp("site.one"));
}

TEST_F(EditsTest, CalculateRefusesTextsThatAreNoNumbersAndMonteCarloWithoutDraws) {
  Set(1, 0, "0,3");
  messages_.Answer(platform::vbOK);
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Invalid input format");
  EXPECT_EQ(messages_.Last().prompt, "The input data give for " + frame::Trim(Caption(1, 0)) +
                                         " = 0,3 is not correct.\r\rPlease give a proper input value.\r");
  EXPECT_TRUE(W().Text(1, 0)->hasFocus());
  EXPECT_NE(State().DataState, 2);

  Set(1, 0, "0.3");
  W().SetBoxText(1, 8, Marker("0.3", 1));
  State().MonteCarloStoreOf(ModelKind::OneDimensional).Iterations = 0;
  State().DataState = 1;
  messages_.Answer(platform::vbOK);
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 2u);
  EXPECT_EQ(messages_.Last().title, "No Monte Carlo Simulation");
  EXPECT_EQ(State().DataState, 1);
  EXPECT_NE(W().LabelResult(1)->text().toStdString(), "Monte Carlo");
}

TEST_F(EditsTest, TheWindowCannotBeClosedWhileARunGoes) {
  bool checked = false;
  QTimer::singleShot(0, &W(), [&] {
    W().close();
    QTest::keyClick(&W(), Qt::Key_Escape);
    EXPECT_TRUE(W().isVisible());
    checked = true;
  });
  State().DataState = 1;
  W().Calculate();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(State().DataState, 2);
  EXPECT_NE(W().LabelResult(1)->text().toStdString(), "Result");
}

// On a 1366x768 display with a 40-pixel task bar, less the window manager's title bar and frame,
// every dimension's window fits with its status line and Stop in view; its inputs scroll.
TEST_F(EditsTest, EveryDimensionFitsTheScreenWithItsStatusLineAndStop) {
  const QSize room = QSize(1366, 768 - 40) - QSize(16, 40);
  for (const char* model : {"One Dimensional", "Two Dimensional", "Three Dimensional"}) {
    SCOPED_TRACE(model);
    State() = ProgramState{};
    Open(model, "Infinite", "Continuous / Point");
    W().show();
    W().stopCB->show();
    QApplication::processEvents();
    const QRect screen = W().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(W().frameGeometry())) << W().width() << "x" << W().height();

    const QSize needed = W().minimumSizeHint().expandedTo(W().minimumSize());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    W().resize(W().sizeHint().boundedTo(room));
    QApplication::processEvents();
    EXPECT_LE(W().width(), room.width());
    EXPECT_LE(W().height(), room.height());
    for (QWidget* part : {static_cast<QWidget*>(W().stopCB), static_cast<QWidget*>(W().HelpPanel)}) {
      EXPECT_TRUE(part->isVisible());
      EXPECT_TRUE(W().rect().contains(QRect(part->mapTo(&W(), QPoint(0, 0)), part->size())));
    }
    auto* inputs = W().findChild<QScrollArea*>("InputScrollArea");
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(inputs->widget(), nullptr);
    EXPECT_GE(inputs->verticalScrollBar()->maximum() + inputs->viewport()->height(), inputs->widget()->height());
    W().stopCB->hide();
  }
}

TEST_F(EditsTest, OpeningAnotherDimensionLabelsItsOwnTimeUnit) {
  // The time heading of the inflow grid as the grid shows it.
  auto Heading = [this](int d) {
    return W().InputTG(d)->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
  };
  W().menuTime(20)->trigger();  // days
  EXPECT_EQ(UnitsOf(1, 4), "day");
  const std::string path = Temp("days.one");
  dialogs_.ChooseFile(path);
  W().MenuFileClick(40);
  State() = ProgramState{};
  Open("Two Dimensional", "Infinite", "Gaussian");
  W().menuTime(10)->trigger();  // years
  EXPECT_EQ(UnitsOf(2, 3), "yr");
  EXPECT_EQ(Heading(2), "Time (yr)");
  State().DataState = 0;
  dialogs_.ChooseFile(path);
  W().MenuFileClick(20);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(UnitsOf(1, 4), "day");
  EXPECT_EQ(UnitsOf(1, 2), "day");
  EXPECT_EQ(Heading(1), "Time (day)");
  EXPECT_TRUE(W().menuTime(20)->isChecked());
  EXPECT_EQ(State().ModelData.TimeUnit, "&Days");
}

}  // namespace
}  // namespace phrea::ui::testing
