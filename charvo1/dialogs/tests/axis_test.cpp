// Axis Attributes: the checks of OK, what it stores and when it reports a change.
#include <QGroupBox>
#include <QLabel>

#include "charvo1/dialogs/AxisForm.h"
#include "charvo1/dialogs/dialogs.h"
#include "charvo1/dialogs/tests/dialog_test_support.h"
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + c.text);
    state.Graph.GraphType = c.graphType;
    const AxisAttributes before = state.Graph.Axis;
    Open(c.axis);
    Type(c.start, c.end, c.major, c.minor);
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

}  // namespace
}  // namespace charvo1
