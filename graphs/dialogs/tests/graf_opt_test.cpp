// "Graph Options" driven offscreen through its controls' object names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "graphs/core/graph_utils.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "graphs/dialogs/graf_opt.h"
#include "graphs/dialogs/graphoptions.h"
#include "platform/flexgrid.h"
#include "platform/keyboard.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace charvo1 {
namespace {

using platform::testing::ScriptedMessages;
using platform::testing::WhenModal;

std::string FixturePath(const std::string& name) {
  const std::string own = std::string(ORVANE_TEST_DATA) + "/tests/fixtures/" + name;
  if (FileIsPresent(own)) return own;
  return std::string(ORVANE_TEST_DATA) + "/../core/tests/fixtures/" + name;
}

void Load(Charvo1State& s, const std::string& name) {
  RecordingHost host;
  s.Plot.PlotFileArgument = FixturePath(name);
  ReadPlotFile(s, host);
  ASSERT_GT(s.Plot.DataDimension, 0) << name;
}

template <typename T>
T* Find(QWidget* dialog, const char* name) {
  T* w = dialog->findChild<T*>(name);
  EXPECT_NE(nullptr, w) << name;
  return w;
}

void Click(QWidget* dialog, const char* name) { Find<QAbstractButton>(dialog, name)->click(); }

void ClickItem(QWidget* dialog, const char* listName, const std::string& text, bool doubleClick = false) {
  auto* list = Find<QListWidget>(dialog, listName);
  const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(1, items.size()) << listName << " '" << text << "'";
  list->setCurrentItem(items[0]);
  if (doubleClick) emit list->itemDoubleClicked(items[0]);
  else emit list->itemClicked(items[0]);
}

void TypeCount(QWidget* dialog, const char* text) {
  auto* box = Find<QLineEdit>(dialog, "BT_Num_TextBox");
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

std::string Cell(QWidget* dialog, int row, int col) {
  return Find<platform::FlexGrid>(dialog, "BT_Grid")->TextMatrix(row, col);
}

bool Checked(QWidget* dialog, const char* name) { return Find<QAbstractButton>(dialog, name)->isChecked(); }
bool Enabled(QWidget* dialog, const char* name) { return Find<QWidget>(dialog, name)->isEnabled(); }

// Runs the dialog over parent with action; the dialog is cancelled after 5 s if still open.
int Show(QWidget& parent, Charvo1State& s, std::function<void(QWidget*)> action) {
  if (action) WhenModal(action);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "dialog still open";
      d->close();
    }
  });
  guard.start(5000);
  return ShowGraphOptions(&parent, s);
}

TEST(GraphOptionsDialog, BreakthroughCurvesAtTwoPointsMatchThePlotFile) {
  Charvo1State s;
  Load(s, "gw_2d_grid.plt");
  QWidget parent;
  const int result = Show(parent, s, [](QWidget* d) {
    EXPECT_EQ("Graf_Opt", d->objectName().toStdString());
    EXPECT_TRUE(Checked(d, "Graf_Style_Opt(2)"));  // 3 x 3 points and 3 times open on contours
    Click(d, "Graf_Style_Opt(0)");
    EXPECT_TRUE(Find<QWidget>(d, "Break_Thru_Frame")->isVisible());
    EXPECT_FALSE(Find<QWidget>(d, "CP_Frame")->isVisible());
    EXPECT_EQ("9", Find<QLineEdit>(d, "BT_Num_TextBox")->text().toStdString());  // 3 x 3 proposed
    TypeCount(d, "2");
    Find<QCheckBox>(d, "ScrollCheck")->setChecked(true);
    ClickItem(d, "BT_X_List", " 30");
    ClickItem(d, "BT_X_List", " 10");
    ClickItem(d, "BT_Y_List", "-5");
    ClickItem(d, "BT_Y_List", " 5");
    EXPECT_EQ(" 30", Cell(d, 1, 1));
    EXPECT_EQ(" 5", Cell(d, 2, 2));
    Click(d, "Ok");
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_EQ(-1, result);
  EXPECT_EQ(kGraphBreakthrough, s.Graph.GraphType);
  ASSERT_EQ(2, s.Graph.CurveCount);
  // Sorted by x: (10, 5) first.
  EXPECT_EQ("(10, 5)", s.Graph.CurveAttributes[1].LegendText);
  EXPECT_EQ("(30, -5)", s.Graph.CurveAttributes[2].LegendText);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(s.Plot.Concentrations(1, 3, 1, t), s.Series.BreakthroughCurveValues(1, t));
    EXPECT_EQ(s.Plot.Concentrations(3, 1, 1, t), s.Series.BreakthroughCurveValues(2, t));
  }
  EXPECT_EQ("X and Y Coordinates (X, Y)  (m)", s.Graph.Texts.LegendTitle);

  // Shown again, the dialog still holds the sorted choice.
  const int again = Show(parent, s, [](QWidget* d) {
    EXPECT_TRUE(Checked(d, "Graf_Style_Opt(0)"));
    EXPECT_EQ(" 10", Cell(d, 1, 1));
    EXPECT_EQ(" 5", Cell(d, 1, 2));
    Click(d, "Cancel");
  });
  EXPECT_EQ(0, again);
  EXPECT_FALSE(s.Graph.GraphOptionsChanged);
}

TEST(GraphOptionsDialog, IncompleteChoiceKeepsTheDialogOpen) {
  Charvo1State s;
  Load(s, "gw_2d_grid.plt");
  QWidget parent;
  ScriptedMessages boxes;
  boxes.Answer(platform::vbOK).Answer(platform::vbOK);
  const int result = Show(parent, s, [&](QWidget* d) {
    Click(d, "Graf_Style_Opt(0)");
    TypeCount(d, "12");  // above ten: warned and emptied
    EXPECT_EQ("Warning", boxes.Last().title);
    EXPECT_EQ("", Find<QLineEdit>(d, "BT_Num_TextBox")->text().toStdString());
    TypeCount(d, "2");
    ClickItem(d, "BT_X_List", " 10");
    ClickItem(d, "BT_Y_List", " 5");
    Click(d, "Ok");
    EXPECT_EQ("Insufficient Data", boxes.Last().title);
    EXPECT_EQ("All data has not been supplied.  Please fill in the missing data.", boxes.Last().prompt);
    EXPECT_TRUE(d->isVisible());
    Click(d, "Cancel");
  });
  EXPECT_EQ(0, result);
  EXPECT_EQ(0, s.Graph.GraphType);
  EXPECT_EQ(2u, boxes.Boxes().size());
}

// Escape does what Cancel does wherever the focus is, the curve-count box (which takes digits only)
// included: the dialog closes and the options stay unchanged.
TEST(GraphOptionsDialog, EscapeCancelsWhereverTheFocusIs) {
  for (const char* focus : {"BT_Num_TextBox", "BT_X_List", "Ok"}) {
    SCOPED_TRACE(focus);
    Charvo1State s;
    Load(s, "gw_2d_grid.plt");
    s.Graph.GraphOptionsChanged = true;
    QWidget parent;
    ScriptedMessages boxes;
    bool closed = false;
    const int result = Show(parent, s, [&](QWidget* d) {
      Click(d, "Graf_Style_Opt(0)");
      QWidget* w = Find<QWidget>(d, focus);
      w->setFocus();
      QTest::keyClick(w, Qt::Key_Escape);
      closed = !d->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(0, result);
    EXPECT_FALSE(s.Graph.GraphOptionsChanged);
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

TEST(GraphOptionsDialog, ProfilesOfOneDimensionalData) {
  Charvo1State s;
  Load(s, "gw_1d.plt");
  QWidget parent;
  const int result = Show(parent, s, [](QWidget* d) {
    EXPECT_TRUE(Checked(d, "Graf_Style_Opt(1)"));
    EXPECT_FALSE(Enabled(d, "Graf_Style_Opt(2)"));
    EXPECT_TRUE(Checked(d, "NPType(0)"));
    EXPECT_FALSE(Enabled(d, "NPType(1)"));
    EXPECT_EQ("4", Find<QLineEdit>(d, "BT_Num_TextBox")->text().toStdString());
    EXPECT_EQ("Time Values", Find<QGroupBox>(d, "BT_XList_Frame")->title().toStdString());
    TypeCount(d, "2");
    Find<QCheckBox>(d, "ScrollCheck")->setChecked(true);
    ClickItem(d, "BT_X_List", " 40");
    ClickItem(d, "BT_X_List", " 40");  // already in the column: only selects
    ClickItem(d, "BT_X_List", " 20");
    Click(d, "Ok");
  });
  EXPECT_EQ(-1, result);
  EXPECT_EQ(kGraphProfile, s.Graph.GraphType);
  EXPECT_EQ("20", s.Graph.CurveAttributes[1].LegendText);
  EXPECT_EQ("40", s.Graph.CurveAttributes[2].LegendText);
  EXPECT_EQ(s.Plot.Concentrations(2, 1, 1, 2), s.Series.ProfileCurveValues(2, 1));
}

TEST(GraphOptionsDialog, ContourMapOfAThreeDimensionalPlane) {
  Charvo1State s;
  Load(s, "gw_3d_grid.plt");
  QWidget parent;
  const int result = Show(parent, s, [](QWidget* d) {
    EXPECT_TRUE(Checked(d, "Graf_Style_Opt(2)"));
    EXPECT_TRUE(Checked(d, "CP_Plane_Opt(0)"));
    // Three coordinates on every axis: the set-up offers all three planes, a later switch to the
    // contour style none, keeping the plane chosen before.
    for (const char* plane : {"CP_Plane_Opt(0)", "CP_Plane_Opt(1)", "CP_Plane_Opt(2)"}) EXPECT_TRUE(Enabled(d, plane));
    Click(d, "CP_Plane_Opt(2)");
    Click(d, "Graf_Style_Opt(1)");
    Click(d, "Graf_Style_Opt(2)");
    for (const char* plane : {"CP_Plane_Opt(0)", "CP_Plane_Opt(1)", "CP_Plane_Opt(2)"}) EXPECT_FALSE(Enabled(d, plane));
    EXPECT_TRUE(Checked(d, "CP_Plane_Opt(2)"));
    EXPECT_EQ("X Coordinates", Find<QGroupBox>(d, "CP_Coor_Frame")->title().toStdString());
    EXPECT_EQ("5", Find<QLabel>(d, "CP_Label(3)")->text().toStdString());
    ClickItem(d, "CP_Coor_List", " 7");
    EXPECT_EQ(" 7", Find<QLabel>(d, "CP_Label(2)")->text().toStdString());
    ClickItem(d, "CP_Coor_List", " 7", true);  // a double click is OK
  });
  EXPECT_EQ(-1, result);
  EXPECT_EQ(kGraphContour, s.Graph.GraphType);
  // Of the ten levels chosen (1150, 1300 .. 2500, every 150 over the file's 1111 .. 3332), the plane
  // of x = 7 at 5 days (2112 .. 2332) holds a line of 2200 only.
  ASSERT_EQ(1, s.Graph.CurveCount);
  EXPECT_EQ("2200", s.Graph.CurveAttributes[1].LegendText);
  EXPECT_EQ(2200, s.Selection.ContourLevels[1]);
  EXPECT_GT(s.Series.ContourSegmentCount[1], 1);
  EXPECT_EQ("Y", s.Selection.ContourAxisH);
  EXPECT_EQ("Z", s.Selection.ContourAxisV);
  EXPECT_EQ(2, s.Selection.ContourFixedIndex);
  EXPECT_EQ(2, s.Selection.ContourTimeIndex);
  EXPECT_EQ(0, s.Graph.Axis.XStart);
  EXPECT_EQ(6, s.Graph.Axis.XEnd);
}

// More than ten picked levels: one warning, worded by the dialog's owner, then the first ten.
TEST(GraphOptionsDialog, TooManyLevelsWarnWithTheOwnersText) {
  for (const std::string& text : {std::string(kTooManyLevelsText), std::string("Only ten.\r\r Pick fewer.")}) {
    SCOPED_TRACE(text);
    ScriptedMessages messages;
    messages.Answer(platform::vbOK);
    Charvo1State s;
    Load(s, "gw_3d_chain.plt");
    QWidget parent;
    auto* dialog = new GrafOpt(s, &parent);
    dialog->setObjectName("Graf_Opt");
    if (text != kTooManyLevelsText) dialog->SetTooManyLevelsText(text);
    const int result = Show(parent, s, [](QWidget* d) {
      auto* levels = Find<QListWidget>(d, "CP_C_List");
      ASSERT_GT(levels->count(), 10);
      levels->selectAll();
      ClickItem(d, "CP_Coor_List", " 1");
      Click(d, "Ok");
    });
    EXPECT_EQ(-1, result);
    ASSERT_EQ(1u, messages.Boxes().size());
    EXPECT_EQ(text, messages.Last().prompt);
    EXPECT_EQ("Too many curves", messages.Last().title);
    EXPECT_EQ(platform::vbExclamation, messages.Last().Icon());
    EXPECT_EQ(10, s.Graph.CurveCount);
  }
}

TEST(GraphOptionsDialog, FewAxesLeaveOnlyTheNormalPlot) {
  Charvo1State s;
  Load(s, "gw_3d.plt");  // 2 x 2 x 3 points, 2 times
  QWidget parent;
  Show(parent, s, [](QWidget* d) {
    EXPECT_TRUE(Checked(d, "Graf_Style_Opt(1)"));
    EXPECT_FALSE(Enabled(d, "Graf_Style_Opt(0)"));
    EXPECT_FALSE(Enabled(d, "Graf_Style_Opt(2)"));
    EXPECT_TRUE(Checked(d, "NPType(2)"));
    Click(d, "Cancel");
  });
}

TEST(GraphOptionsDialog, LevelDialogsRebuildAndEditTheOfferedLevels) {
  Charvo1State s;
  Load(s, "gw_2d_grid.plt");
  QWidget parent;
  auto* dialog = new GrafOpt(s, &parent);
  dialog->SetLevelDialogs(
      [](QWidget*, Charvo1State& st) {
        st.Graph.ContourLevelMinimum = 100;
        st.Graph.ContourLevelMaximum = 300;
        st.Graph.ContourLevelInterval = 40;
        st.Graph.ContourLevelsAccepted = 1;
        return 1;
      },
      [edits = 0](QWidget*, Charvo1State&, std::string& text) mutable {
        if (++edits == 1) {
          EXPECT_EQ("180", text);
          text = "175.50";
        } else {
          EXPECT_EQ("220", text);
          text = ".004";
        }
        return 1;
      });
  ScriptedMessages boxes;
  const int result = Show(parent, s, [](QWidget* d) {
    Click(d, "cmdConcLevel1");
    auto* levels = Find<QListWidget>(d, "CP_C_List");
    ASSERT_EQ(5, levels->count());  // 140, 180, ..., 300
    EXPECT_EQ("180", levels->item(1)->text().toStdString());
    EXPECT_EQ(5, levels->selectedItems().size());
    levels->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    emit levels->itemDoubleClicked(levels->item(1));
    EXPECT_EQ("175.5", levels->item(1)->text().toStdString());
    EXPECT_EQ(5, levels->selectedItems().size());
    levels->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    emit levels->itemDoubleClicked(levels->item(2));
    EXPECT_EQ("0.004", levels->item(2)->text().toStdString());  // as the Concentration box shows it
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Find<QWidget>(d, "cp_Concentration_Frame"), &enter);
    EXPECT_EQ("Click the data items to select/deselect concentrations for contour",
              Find<QLabel>(d, "HelpPanel(1)")->text().toStdString());
    Click(d, "Ok");
  });
  EXPECT_EQ(-1, result);
  // 0.004 lies below the plane's values: it has no line and the legend leaves it out.
  ASSERT_EQ(4, s.Graph.CurveCount);
  EXPECT_EQ(175.5, s.Selection.ContourLevels[2]);
  EXPECT_EQ("175.5", s.Graph.CurveAttributes[2].LegendText);
  for (int k = 1; k <= 4; ++k) EXPECT_NE(0.004, s.Selection.ContourLevels[static_cast<size_t>(k)]);
}

TEST(GraphOptionsDialog, SurfaceWaterWithNothingToChooseBuildsAtOnce) {
  Charvo1State s;
  Load(s, "surface_kind6.plt");
  s.Plot.SurfaceGraphKind = 8;
  QWidget parent;
  const int result = Show(parent, s, nullptr);
  EXPECT_EQ(-1, result);
  EXPECT_FALSE(s.Graph.Menus.PlotTypeEnabled);
  EXPECT_EQ(kGraphBreakthrough, s.Graph.GraphType);
  EXPECT_EQ(1, s.Graph.CurveCount);
  EXPECT_EQ("0", s.Graph.CurveAttributes[1].LegendText);
  EXPECT_EQ(s.Plot.Concentrations(1, 1, 1, 3), s.Series.BreakthroughCurveValues(1, 3));
}

TEST(GraphOptionsDialog, ACountBeyondADoubleIsRefusedLikeAnyCountAboveTen) {
  Charvo1State s;
  Load(s, "gw_2d_grid.plt");
  QWidget parent;
  ScriptedMessages boxes;
  boxes.Answer(platform::vbOK);
  boxes.Answer(platform::vbOK);
  Show(parent, s, [](QWidget* d) {
    Click(d, "Graf_Style_Opt(0)");
    TypeCount(d, "1e400");
    TypeCount(d, "11");
    Click(d, "Cancel");
  });
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes().front().prompt, boxes.Boxes().back().prompt);
}

TEST(GraphOptionsDialog, AFileThatIsNoPlotFileGivesAPrintableCaption) {
  Charvo1State s;
  s.Plot.ModelFamily = std::string("\x7f" "ELF\x02\x01\x01\x00\x00\x1b[0m", 13) + std::string(27, ' ');
  QWidget parent;
  Show(parent, s, [](QWidget* d) {
    const QString caption = d->windowTitle();
    for (QChar c : caption) EXPECT_NE(QChar::Other_Control, c.category()) << caption.toStdString();
    EXPECT_TRUE(caption.startsWith("ELF")) << caption.toStdString();
    d->close();
  });
}

TEST(GraphOptionsDialog, PointGridShowsSixRowsAndFollowsTheRowBeingFilled) {
  Charvo1State s;
  Load(s, "gw_2d_grid.plt");
  QWidget parent;
  Show(parent, s, [](QWidget* d) {
    Click(d, "Graf_Style_Opt(0)");
    TypeCount(d, "10");
    Find<QCheckBox>(d, "ScrollCheck")->setChecked(true);  // each click fills the next row
    auto* grid = Find<platform::FlexGrid>(d, "BT_Grid");
    const char* xs[] = {" 10", " 20", " 30"};
    for (int k = 0; k < 9; ++k) ClickItem(d, "BT_X_List", xs[k % 3]);
    ASSERT_EQ(" 30", Cell(d, 9, 1));
    QApplication::processEvents();
    std::vector<int> shown;
    for (int r = 1; r < grid->Rows(); ++r)
      if (grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(r, 1)))) shown.push_back(r);
    // The heading stays above six data rows: rows 4 to 9, the row just filled the last.
    EXPECT_EQ(std::vector<int>({4, 5, 6, 7, 8, 9}), shown);
    QHeaderView* heading = grid->horizontalHeader();
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(0, heading->geometry().top() - grid->frameWidth());
    EXPECT_EQ("Num", grid->horizontalHeaderItem(0)->text().toStdString());
    EXPECT_EQ("X Coordinates", grid->horizontalHeaderItem(1)->text().toStdString());
    EXPECT_EQ("Y Coordinates", grid->horizontalHeaderItem(2)->text().toStdString());
    // The coordinate columns fill the grid's width; the number column is the narrowest.
    int used = 0;
    for (int c = 0; c < grid->Cols(); ++c) used += grid->columnWidth(c);
    EXPECT_GE(used, grid->viewport()->width() - 2);
    EXPECT_LT(grid->columnWidth(0), grid->columnWidth(1));
    Click(d, "Cancel");
  });
}

// The CAPS and NUM panels of the status bar are greyed until their key is locked, and follow it.
TEST(GraphOptionsDialog, LockKeyPanelsFollowTheKeys) {
  platform::LockKeys locks{true, false};
  platform::SetKeyboardLockSource([&] { return locks; });
  Charvo1State s;
  Load(s, "gw_1d.plt");
  GrafOpt dialog(s);
  QLabel* caps = Find<QLabel>(&dialog, "capsPanel");
  QLabel* num = Find<QLabel>(&dialog, "numPanel");
  ASSERT_TRUE(caps && num);
  EXPECT_EQ("CAPS", caps->text().toStdString());
  EXPECT_EQ("NUM", num->text().toStdString());
  EXPECT_TRUE(caps->isEnabled());
  EXPECT_FALSE(num->isEnabled());
  locks = {false, true};
  EXPECT_TRUE(QTest::qWaitFor([&] { return !caps->isEnabled() && num->isEnabled(); }, 5000));
  platform::SetKeyboardLockSource({});
}

}  // namespace
}  // namespace charvo1
