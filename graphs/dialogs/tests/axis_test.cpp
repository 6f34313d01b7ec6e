// Axis Attributes: the checks of OK, what it stores and when it reports a change.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "graphs/dialogs/AxisForm.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/tests/dialog_test_support.h"
#include "platform/testing/modal.h"

namespace charvo1 {
namespace {

class AxisTest : public testing::DialogTest {
 protected:
  AxisTest() {
    state.Graph.GraphType = kGraphBreakthrough;
    AxisAttributes& a = state.Graph.Axis;
    a.XStart = 0;
    a.XEnd = 100;
    a.XMajorInterval = 10;
    a.XMinorInterval = 2;
    a.YStart = 0;
    a.YEnd = 0.5;
    a.YMajorInterval = 0.05;
    a.YMinorInterval = 0.01;
    a.ShowXMinorTicks = true;
    state.Graph.Texts.XAxisLabel = "Time (days)";
    state.Graph.Texts.YAxisLabel = "Concentration";
    state.Graph.BarOptions.BarCount = 10;
  }
  void Open(const char* axis) {
    state.Graph.EditedAxisName = axis;
    form = std::make_unique<AxisForm>(state);
    form->show();
  }
  void Type(const char* start, const char* end, const char* major, const char* minor) {
    form->AxisStart->setText(start);
    form->AxisEnd->setText(end);
    form->MajorText->setText(major);
    form->MinorText->setText(minor);
  }
  std::unique_ptr<AxisForm> form;
};

TEST_F(AxisTest, LoadsTheEditedAxis) {
  Open("Y Axis");
  EXPECT_EQ(form->MainPanel->title(), "Y Axis");
  EXPECT_EQ(form->AxisEnd->text(), "0.5");
  EXPECT_EQ(form->MajorText->text(), "0.05");
  EXPECT_EQ(form->MinorText->text(), "0.01");
  EXPECT_EQ(form->LabelText->text(), "Concentration");
  EXPECT_EQ(form->Label_Font_Size->text(), "10");
  EXPECT_EQ(form->Axis_Font_Size->text(), "8");
  EXPECT_FALSE(form->ShowMinorTicks->isChecked());
}

TEST_F(AxisTest, RefusedInputsStoreNothingAndKeepTheDialogOpen) {
  struct Case {
    const char* axis;
    int graphType;
    const char* start;
    const char* end;
    const char* major;
    const char* minor;
    const char* text;
    const char* title;
  };
  const char* range = "Improper Axis Range";
  const Case cases[] = {
      {"X Axis", 100, "10", "5", "1", "1", "Value of Axis Starting Point must be less than the the value of Axis Ending Point. ", range},
      {"X Axis", 400, "0", "10", "1", "2", "The interval value of Minor Gridline must be less than interval value of Major Gridline . ", range},
      {"Y Axis", 100, "0", "1", "0", "0.5", "The interval value of Minor Gridline must be less than interval value of Major Gridline . ", range},
      {"Y Axis", 100, "0", "1", "2", "0.5", "The interval value of Major Gridline must be less than the Axis Length. ", range},
      {"X Axis", 100, "5", "5", "1", "0", "The interval value of Major Gridline must be less than the Axis Length. ", range},
      {"Y Axis", 400, "0", "1", "2", "0.5", "The interval value of Major Gridline must be less than the Axis Length. ", range},
      {"Y Axis", 400, "0.1", "1", "0.5", "0.1", "Value of Y-Axis Starting Point must be less or equal to 0", "Improper Axis Starting Point"},
      // Numbers beyond a Double are not plotted.
      {"Y Axis", 100, "0", "1e400", "0.2", "0.04", "The axis values must be numbers within the range of a Double. ", range},
      {"X Axis", 100, "-1e400", "1e400", "0.2", "0.04", "The axis values must be numbers within the range of a Double. ", range},
      {"X Axis", 100, "0", "1", "1e400", "0.04", "The axis values must be numbers within the range of a Double. ", range},
      // More gridlines than an axis can carry.
      {"X Axis", 100, "0", "1000000", "0.001", "0.0001", "The interval value of Major Gridline gives more than 10000 gridlines on the Axis Length. ", range},
      {"Y Axis", 100, "0", "1", "0.1", "1e-5", "The interval value of Minor Gridline gives more than 10000 gridlines on the Axis Length. ", range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + c.text);
    state.Graph.GraphType = c.graphType;
    const AxisAttributes before = state.Graph.Axis;
    Open(c.axis);
    Type(c.start, c.end, c.major, c.minor);
    form->ShowMinorTicks->setChecked(true);
    messages.Answer(platform::vbOK);
    form->OkClick();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().prompt, std::string(c.text) + "\r\rPlease give appropriate values.");
    EXPECT_EQ(messages.Last().title, c.title);
    EXPECT_EQ(messages.Last().Icon(), platform::vbCritical);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);
    EXPECT_FALSE(state.Graph.AxisAttributesChanged);
    EXPECT_EQ(state.Graph.Axis.XStart, before.XStart);
    EXPECT_EQ(state.Graph.Axis.YStart, before.YStart);
    EXPECT_EQ(state.Graph.Axis.YMajorInterval, before.YMajorInterval);
    EXPECT_EQ(state.Graph.Axis.XEnd, before.XEnd);
    EXPECT_EQ(state.Graph.Axis.YEnd, before.YEnd);
    EXPECT_EQ(form->AxisEnd->text(), c.end);  // the text stays as typed
    messages.Clear();
  }
}

TEST_F(AxisTest, TheXAxisOfABarChartSkipsTheLengthChecksAndIntervalsFollowTheBars) {
  state.Plot.ModelFamily = "Monte Carlo";
  state.Graph.GraphType = kGraphMonteCarlo;
  Open("X Axis");
  EXPECT_FALSE(form->ShowMajor->isEnabled());
  EXPECT_FALSE(form->MajorText->isEnabled());
  Type("0", "20", "50", "50");
  form->OkClick();
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_TRUE(state.Graph.AxisAttributesChanged);
  EXPECT_DOUBLE_EQ(state.Graph.Axis.XMajorInterval, 2);
  EXPECT_DOUBLE_EQ(state.Graph.Axis.XMinorInterval, 2);

  // Editing the Y axis of a bar chart also sets the X intervals to one bar.
  state.Graph.Axis.XMajorInterval = 7;
  Open("Y Axis");
  Type("-0", "0.8", "0.2", "0.1");
  form->OkClick();
  EXPECT_TRUE(state.Graph.AxisAttributesChanged);
  EXPECT_DOUBLE_EQ(state.Graph.Axis.YEnd, 0.8);
  EXPECT_DOUBLE_EQ(state.Graph.Axis.XMajorInterval, 2);
}

TEST_F(AxisTest, ZeroIntervalsTurnTheGridlinesOffAndAreStored) {
  state.Graph.Axis.ShowYMajorGrid = true;
  state.Graph.Axis.ShowYMinorGrid = true;
  Open("Y Axis");
  Type("0.3", "0.3", "0", "0");  // a zero-length axis with zero intervals passes every check
  form->OkClick();
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_FALSE(form->isVisible());
  const AxisAttributes& a = state.Graph.Axis;
  EXPECT_FALSE(a.ShowYMajorGrid);
  EXPECT_FALSE(a.ShowYMinorGrid);
  EXPECT_EQ(a.YMajorInterval, 0);
  EXPECT_EQ(a.YMinorInterval, 0);
  EXPECT_EQ(a.YStart, 0.3);
  EXPECT_EQ(a.YEnd, 0.3);
  EXPECT_TRUE(state.Graph.AxisAttributesChanged);
}

TEST_F(AxisTest, ChangesAreReportedOnlyWhenTheyShow) {
  Open("X Axis");
  form->OkClick();
  EXPECT_FALSE(state.Graph.AxisAttributesChanged);  // nothing changed

  // Non-round ranges show rounded ("0.123", "1.23e+4"): OK untouched keeps every value to the bit.
  struct Range {
    const char* axis;
    double start, end, major, minor;
  };
  for (const Range r : {Range{"Y Axis", 0, 0.123456789, 0.0246913578, 0.00493827156},
                        Range{"X Axis", 0, 12345.678, 2469.1356, 493.82712},
                        Range{"Y Axis", -0.0123456789, 0.987654321, 0.3333333333, 0.1111111111}}) {
    SCOPED_TRACE(std::string(r.axis) + " " + std::to_string(r.end));
    const bool x = std::string(r.axis) == "X Axis";
    AxisAttributes& a = state.Graph.Axis;
    (x ? a.XStart : a.YStart) = r.start;
    (x ? a.XEnd : a.YEnd) = r.end;
    (x ? a.XMajorInterval : a.YMajorInterval) = r.major;
    (x ? a.XMinorInterval : a.YMinorInterval) = r.minor;
    (x ? a.ShowXMinorTicks : a.ShowYMinorTicks) = true;
    const AxisAttributes before = a;
    Open(r.axis);
    EXPECT_NE(form->AxisEnd->text().toDouble(), r.end);  // the box shows fewer digits
    form->OkClick();
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_FALSE(state.Graph.AxisAttributesChanged);
    EXPECT_EQ(before.XStart, a.XStart);
    EXPECT_EQ(before.XEnd, a.XEnd);
    EXPECT_EQ(before.XMajorInterval, a.XMajorInterval);
    EXPECT_EQ(before.XMinorInterval, a.XMinorInterval);
    EXPECT_EQ(before.YStart, a.YStart);
    EXPECT_EQ(before.YEnd, a.YEnd);
    EXPECT_EQ(before.YMajorInterval, a.YMajorInterval);
    EXPECT_EQ(before.YMinorInterval, a.YMinorInterval);

    // Only an edited box is read: the others keep their full values.
    Open(r.axis);
    form->AxisStart->setText("-1");
    form->OkClick();
    EXPECT_TRUE(state.Graph.AxisAttributesChanged);
    EXPECT_EQ(x ? a.XStart : a.YStart, -1);
    EXPECT_EQ(x ? a.XEnd : a.YEnd, r.end);
    EXPECT_EQ(x ? a.XMajorInterval : a.YMajorInterval, r.major);
    EXPECT_EQ(x ? a.XMinorInterval : a.YMinorInterval, r.minor);
  }
  state.Graph.Axis = AxisAttributes{};
  state.Graph.Axis.XEnd = 100;
  state.Graph.Axis.XMajorInterval = 10;
  state.Graph.Axis.XMinorInterval = 2;

  state.Graph.Axis.ShowXMinorTicks = false;
  Open("X Axis");
  form->MinorText->setText("5");
  form->OkClick();
  EXPECT_EQ(state.Graph.Axis.XMinorInterval, 5);  // stored, but nothing draws it
  EXPECT_FALSE(state.Graph.AxisAttributesChanged);

  Open("X Axis");
  form->ShowMinorTicks->setChecked(true);
  form->MinorText->setText("4");
  form->OkClick();
  EXPECT_EQ(state.Graph.Axis.XMinorInterval, 4);
  EXPECT_TRUE(state.Graph.AxisAttributesChanged);
}

TEST_F(AxisTest, LabelIsStoredAsTypedAndFontsChangeSeparately) {
  Open("X Axis");
  form->LabelText->setText("  Distance (m)");
  QFont italic("Test Sans");
  italic.setPointSizeF(14);
  italic.setItalic(true);
  commonDialogs.ChooseFontAnswer(italic);
  form->ChangeFontClick(1);
  EXPECT_EQ(form->Axis_Font_Size->text(), "14");
  form->OkClick();
  const GraphModel& g = state.Graph;
  EXPECT_EQ(g.Texts.XAxisLabel, "  Distance (m)");
  EXPECT_EQ(g.AxisNumberFont.Name, "Test Sans");
  EXPECT_EQ(g.AxisNumberFont.Size, 14);
  EXPECT_TRUE(g.AxisNumberFont.Italic);
  EXPECT_EQ(g.AxisNumberFont.Weight, 400);
  EXPECT_FALSE(g.XAxisLabelFont.Italic);
  EXPECT_EQ(g.XAxisLabelFont.Name, "Times New Roman");
  EXPECT_TRUE(g.AxisAttributesChanged);

  Open("X Axis");
  EXPECT_EQ(form->LabelText->text(), "Distance (m)");
  commonDialogs.Cancel();
  form->ChangeFontClick(0);  // a dismissed font dialog changes nothing
  EXPECT_EQ(form->Label_Font_Name->text(), "Times New Roman");
}

TEST_F(AxisTest, NumbersUseAPointWhateverTheLocale) {
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
  Open("Y Axis");
  EXPECT_EQ(form->AxisEnd->text(), "0.5");
  Type("0", "0.75", "0.25", "0.05");
  form->OkClick();
  EXPECT_DOUBLE_EQ(state.Graph.Axis.YEnd, 0.75);
  EXPECT_DOUBLE_EQ(state.Graph.Axis.YMajorInterval, 0.25);
  EXPECT_DOUBLE_EQ(state.Graph.Axis.YMinorInterval, 0.05);
}

TEST_F(AxisTest, ShowAxisAttributesEditsTheNamedAxisAndCancelStoresNothing) {
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<AxisForm*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->MainPanel->title(), "Y Axis");
    d->AxisEnd->setText("2");
    d->Cancel->click();
  });
  EXPECT_EQ(ShowAxisAttributes(nullptr, state, "Y Axis"), 0);
  EXPECT_EQ(state.Graph.Axis.YEnd, 0.5);
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<AxisForm*>(w);
    ASSERT_TRUE(d);
    d->AxisEnd->setText("2");
    d->Ok->click();
  });
  EXPECT_EQ(ShowAxisAttributes(nullptr, state, "Y Axis"), -1);
  EXPECT_EQ(state.Graph.Axis.YEnd, 2);
}

// The focus after key in w, the dialog active.
QWidget* FocusAfter(QWidget* w, Qt::Key key) {
  w->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(w, key);
  return w->window()->focusWidget();
}

// Enter in the boxes and the two check boxes is swallowed and moves on exactly as Tab does.
TEST_F(AxisTest, EnterMovesTheFocusAsTabDoes) {
  Open("X Axis");
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (QWidget* w : std::initializer_list<QWidget*>{form->AxisStart, form->AxisEnd, form->LabelText, form->MajorText,
                                                    form->MinorText, form->ShowMajor, form->ShowMinor}) {
    QWidget* tab = FocusAfter(w, Qt::Key_Tab);
    EXPECT_NE(tab, w) << w->objectName().toStdString();
    EXPECT_EQ(tab, FocusAfter(w, Qt::Key_Return)) << w->objectName().toStdString();
    EXPECT_EQ(tab, FocusAfter(w, Qt::Key_Enter)) << w->objectName().toStdString();
    EXPECT_TRUE(form->isVisible());
  }
}

}  // namespace
}  // namespace charvo1
