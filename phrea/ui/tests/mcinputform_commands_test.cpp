// Stop during a chain calculation, leaving the window, and the help line.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/tests/mcinputform_support.h"
#include "base/basic.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/testing/modal.h"

namespace phrea::ui::testing {
namespace {

TEST_F(MCInputFormTest, StoppedChainIsNotMappedBackAndStaysOutdated) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  messages_.Answer(platform::vbYes);  // the stop question
  QTimer::singleShot(0, &W(), [this] {
    EXPECT_TRUE(W().stopCB->isVisibleTo(&W()));
    EXPECT_FALSE(W().mnuFile(20)->isEnabled());
    EXPECT_TRUE(W().mnuFile(50)->isEnabled());
    EXPECT_EQ(W().HelpPanel->text().toStdString(), " Computation Status:");
    W().StopClick();
  });
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Stop Calculation");
  EXPECT_EQ(messages_.Last().style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
  EXPECT_FALSE(State().ChainStopRequested);
  EXPECT_FALSE(W().stopCB->isVisibleTo(&W()));
  EXPECT_TRUE(W().mnuFile(20)->isEnabled());
  EXPECT_EQ(W().HelpPanel->text().toStdString(), frame::kStoppedText);
  EXPECT_TRUE(State().ModelChangedFlags[ChangedMulti1D]);

  // The results are asked about after the chemical is chosen; No ends the command.
  platform::testing::WhenModal([](QWidget* modal) {
    auto* picker = qobject_cast<SelectChemicalForm*>(modal);
    ASSERT_NE(picker, nullptr);
    picker->cmbChemicals()->setCurrentRow(0);
    picker->cmdOK()->click();
  });
  messages_.Answer(platform::vbNo);
  platform::testing::ScriptedProcesses processes;
  W().MenuResultsClick(10);
  ASSERT_EQ(messages_.Boxes().size(), 2u);
  EXPECT_EQ(messages_.Last().title, "Results Not Updated");
  EXPECT_TRUE(processes.Starts().empty());
}

// After a complete run, new ranges and a stopped run: the grid shows no value of the earlier run, as
// Graph and View refuse to give one.
TEST_F(MCInputFormTest, StopAfterACompleteRunClearsTheValuesOfTheResultGrid) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  W().Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  platform::FlexGrid* grid = W().ResultsGrid(1);
  const std::string first = grid->TextMatrix(1, 1);
  ASSERT_GT(frame::Val(first), 0.0);
  EXPECT_EQ(grid->TextMatrix(1, 0), "TCE");

  W().Text(1, 3)->setText("0:1000:0.05:40");
  W().Text(1, 4)->setText("0:500:0.5");
  messages_.Answer(platform::vbYes);  // the stop question
  QTimer::singleShot(0, &W(), [this] { W().StopClick(); });
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Stop Calculation");
  EXPECT_EQ(State().DataState, 1);
  for (int row = 1; row <= 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(grid->TextMatrix(row, 1), "");
  }
  EXPECT_EQ(grid->TextMatrix(1, 0), "TCE");  // the chemicals stay named
  for (const std::string& value : State().ChemicalArrays.ChemicalResultsAtPoint) EXPECT_EQ(value, "");
}

TEST_F(MCInputFormTest, LeavingWithUnsavedResultsCanBeCancelled) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  W().show();
  State().DataState = 2;
  messages_.Answer(platform::vbCancel);
  W().MenuFileClick(70);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Data Not Saved");
  EXPECT_TRUE(W().isVisible());
  // The unload held the window's inputs, grids included.
  EXPECT_EQ(State().ModelData.XRange, "0:100:10:40");
  EXPECT_EQ(State().ChemicalArrays.ChemicalNames, (std::vector<std::string>{"TCE", "DCE"}));
  messages_.Answer(platform::vbNo);
  W().MenuFileClick(70);
  EXPECT_FALSE(W().isVisible());
  EXPECT_EQ(State().DataState, 0);
}

TEST_F(MCInputFormTest, HelpLineFollowsThePointer) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  auto move = [](QWidget* w) {
    QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
  };
  auto click = [](QWidget* w) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
  };
  auto line = [this] { return W().HelpPanel->text().toStdString(); };
  move(W().InputTG(1)->viewport());
  EXPECT_EQ(line(), " Choosing superposition index > 1 allows superposing new concentration at given instances.");
  move(W().Tab(1)->widget(0));
  EXPECT_EQ(line(), " Please press Calculate before viewing the Results.");
  move(W().ModelE());
  EXPECT_EQ(line(), " This can be changed by selecting New from the File Menu.");
  move(W().AquiferE());
  EXPECT_EQ(line(), " This can be changed by selecting New from the File Menu.");
  click(W().AquiferE());
  EXPECT_EQ(line(), " Type of the Aquifer.");
  move(W().ChemicalInputTG(1)->viewport());
  EXPECT_EQ(line(), " Type of the Aquifer.");
}

TEST_F(MCInputFormTest, CountAndRangeBoxesActWhenLeft) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  W().show();
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  W().Tab(1)->setCurrentIndex(1);
  auto leave = [this](int index, const std::string& text) {
    W().Text(1, index)->setFocus();
    Set(1, index, text);
    W().Text(1, 10)->setFocus();  // elsewhere
    QApplication::processEvents();
  };
  // Fewer chemicals drop the last rows, more add empty ones; earlier rows are kept.
  leave(11, "3");
  EXPECT_EQ(State().ChemicalCount, 3);
  ASSERT_EQ(ChemicalTDBData().RowHigh(), 3);
  EXPECT_EQ(ChemicalTDBData().Get(2, 2), "DCE");
  EXPECT_EQ(ChemicalTDBData().Get(3, 1), "3");
  EXPECT_EQ(ChemicalTDBData().Get(3, 2), "");
  EXPECT_EQ(MCSourceTDBData().RowHigh(), 3);
  EXPECT_TRUE(State().ModelChangedFlags[ChangedMulti1D]);
  messages_.Answer(platform::vbOK);
  leave(11, "0");
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Improper input value");
  EXPECT_EQ(messages_.Last().prompt,
            "'0' is not a valid input value.\r\rThe number of chemicals must be greater than or equal to 1.");
  EXPECT_EQ(State().ChemicalCount, 3);
  EXPECT_EQ(W().focusWidget(), W().Text(1, 11));  // back in the box until it holds a count
  Set(1, 11, "3");

  // A range box refreshes its point box in the print layout: a blank before it, no zero before the point.
  W().Tab(1)->setCurrentIndex(0);
  leave(3, "0:200:20:120");
  EXPECT_EQ(Get(1, 6), " 120");
  leave(4, "0:1:0.1:0.5");
  EXPECT_EQ(Get(1, 7), " .5");
  // Letters are kept out of the boxes and change nothing; a typed digit marks the model changed.
  State().DataState = 0;
  W().Text(1, 0)->setFocus();
  QTest::keyClicks(W().Text(1, 0), "x");
  EXPECT_EQ(State().DataState, 0);
  EXPECT_TRUE(W().menuFile(30)->isEnabled());
  QTest::keyClicks(W().Text(1, 0), "5");
  EXPECT_EQ(State().DataState, 1);
  EXPECT_FALSE(W().menuFile(30)->isEnabled());
  EXPECT_FALSE(W().mnuFile(30)->isEnabled());
}

QColor TextColor(QWidget* w) { return w->palette().color(QPalette::WindowText); }

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

TEST_F(MCInputFormTest, FocusLooksUnitLabelsAndHeaderBoxes) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  W().show();
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  const QColor blue(0, 0, 255), black(0, 0, 0), red(255, 0, 0);

  // The box with the focus: distinct panel, blue caption, unit label and text; black again when left.
  W().Tab(1)->setCurrentIndex(3);
  W().Text(1, 0)->setFocus();
  EXPECT_TRUE(W().Panel(1, 0)->styleSheet().contains("rgb(0,0,255)"));
  EXPECT_EQ(TextColor(W().Units(1, 0)), blue);
  EXPECT_EQ(W().Text(1, 0)->palette().color(QPalette::Text), blue);
  W().Text(1, 1)->setFocus();
  EXPECT_TRUE(W().Panel(1, 0)->styleSheet().isEmpty());
  EXPECT_EQ(TextColor(W().Units(1, 0)), black);
  EXPECT_EQ(W().Text(1, 0)->palette().color(QPalette::Text), black);

  // A unit label stands for its box: the count box behind its blank label takes the focus; a
  // disabled box does not; a drawn box explains that it is read-only.
  W().Tab(1)->setCurrentIndex(1);
  Click(W().Units(1, 11));
  EXPECT_EQ(W().focusWidget(), W().Text(1, 11));
  W().Tab(1)->setCurrentIndex(3);
  W().Text(1, 1)->setEnabled(false);
  Click(W().Units(1, 1));
  EXPECT_NE(W().focusWidget(), W().Text(1, 1));
  Set(1, 0, "Monte Carlo |0.3: 1");
  messages_.Answer(platform::vbOK);
  Click(W().Units(1, 0));
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Read Only");
  EXPECT_EQ(messages_.Last().prompt,
            "Monte Carlo selected values for  Ground Water Darcy Velocity (V) are read only.\r\r"
            "To unselect a monte carlo option please use Generate from the Monte Carlo menu.");
  EXPECT_NE(W().focusWidget(), W().Text(1, 0));
  // Clicking into the drawn box says the same; the point-box labels do nothing.
  messages_.Answer(platform::vbOK);
  Click(W().Text(1, 0));
  EXPECT_EQ(messages_.Boxes().size(), 2u);
  EXPECT_EQ(W().Text(1, 0)->palette().color(QPalette::Text), red);
  W().Tab(1)->setCurrentIndex(0);
  Click(W().Units(1, 6));
  EXPECT_EQ(messages_.Boxes().size(), 2u);

  // Header boxes: red while focused; Enter moves on without a line break or a change of state.
  State().DataState = 0;
  W().TitleTB()->setFocus();
  EXPECT_EQ(W().TitleTB()->palette().color(QPalette::Text), red);
  QTest::keyClick(W().TitleTB(), Qt::Key_Return);
  EXPECT_EQ(W().TitleTB()->toPlainText(), "");
  EXPECT_EQ(State().DataState, 0);
  QApplication::processEvents();
  EXPECT_NE(W().focusWidget(), W().TitleTB());
  EXPECT_EQ(W().TitleTB()->palette().color(QPalette::Text), black);
  QTest::keyClicks(W().AuthorTB(), "A");
  EXPECT_EQ(State().DataState, 2);

  // The panel of the grid with the focus is raised and blue.
  W().Tab(1)->setCurrentIndex(1);
  auto* panel = qobject_cast<QWidget*>(W().ChemicalInputTG(1)->parentWidget());
  W().ChemicalInputTG(1)->setFocus();
  EXPECT_TRUE(panel->styleSheet().contains("outset"));
  W().Text(1, 11)->setFocus();
  EXPECT_TRUE(panel->styleSheet().contains("inset"));
}

TEST_F(MCInputFormTest, MonteCarloPanelExplainsItselfAndStartsGenerate) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  Set(1, 0, "");
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(W().MonteCarloElastic, &move);
  EXPECT_EQ(W().HelpPanel->text().toStdString(),
            " No variable is using values from the Monte Carlo simulation. Click to run Monte Carlo simulation.");
  W().Label5(1)->setText("Compute Monte Carlo at:");
  messages_.Answer(platform::vbOK);
  Click(W().MonteCarloElastic);
  ASSERT_EQ(messages_.Boxes().size(), 1u);  // Generate validates first
  EXPECT_EQ(messages_.Last().title, "No input data");
  EXPECT_EQ(W().Label5(1)->text().toStdString(), "Computed at");
  W().MonteCarloElastic->setText("Monte Carlo");
  QApplication::sendEvent(W().MonteCarloElastic, &move);
  EXPECT_EQ(W().HelpPanel->text().toStdString(),
            " Atleast one of the variables is using values from the Monte Carlo simulation.");
}

}  // namespace
}  // namespace phrea::ui::testing
