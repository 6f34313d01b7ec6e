// Bar Chart Options and the Monte Carlo variant chooser.
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "graphs/dialogs/BarOpts.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/mcoptForm.h"
#include "graphs/dialogs/tests/dialog_test_support.h"
#include "platform/testing/modal.h"

namespace charvo1 {
namespace {

using platform::testing::WhenModal;

class BarOptionsTest : public testing::DialogTest {
 protected:
  BarOptionsTest() {
    state.Graph.GraphType = kGraphMonteCarlo;
    state.Graph.BarOptions.BarColor = 255;
    state.Graph.BarOptions.BarFillStyle = 3;
    state.Graph.Axis.XStart = 2;
    state.Graph.Axis.XEnd = 12;
  }
};

TEST_F(BarOptionsTest, BarCountIsCheckedAndSetsOneIntervalPerBar) {
  struct Case {
    const char* text;
    const char* complaint;  // nullptr: accepted
    int bars;
  };
  const Case cases[] = {{"4", "Number of Bars inputed is less than 5!", 0},
                        {"101", "Number of Bars inputed is larger than 100!", 0},
                        {"100.4", "Number of Bars inputed is larger than 100!", 0},
                        {"ten", "Number of Bars inputed is not an numeric integer!", 0},
                        {"5", nullptr, 5},
                        {"100", nullptr, 100},
                        {" 30", nullptr, 30},
                        {"7.5", nullptr, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BarOpts dialog(state);
    dialog.show();
    dialog.Combo->setEditText(c.text);
    if (c.complaint) messages.Answer(platform::vbOK);
    dialog.OkClick();
    EXPECT_EQ(c.complaint == nullptr, state.Graph.BarOptionsChanged);
    if (c.complaint) {
      ASSERT_EQ(messages.Boxes().size(), 1u);
      EXPECT_EQ(messages.Last().prompt,
                std::string(c.complaint) + "\r\nPlease input proper number of bars with range [5, 100].");
      EXPECT_EQ(messages.Last().title, "Error");
      EXPECT_EQ(messages.Last().Icon(), platform::vbCritical);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(state.Graph.BarOptions.BarCount, 0);
    } else {
      EXPECT_TRUE(messages.Boxes().empty());
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(state.Graph.BarOptions.BarCount, c.bars);
      EXPECT_DOUBLE_EQ(state.Graph.Axis.XMajorInterval, 10.0 / c.bars);
      EXPECT_DOUBLE_EQ(state.Graph.Axis.XMinorInterval, 10.0 / c.bars);
    }
    messages.Clear();
    state.Graph.BarOptions.BarCount = 0;
    state.Graph.BarOptionsChanged = false;
  }
}

TEST_F(BarOptionsTest, LoadsOnceAndShowsTheTenthBarCountAndTheModelFlags) {
  state.Graph.BarOptions.BarCount = 25;
  state.Graph.BarOptions.ShowLine = true;
  BarOpts dialog(state);
  dialog.show();
  EXPECT_EQ(dialog.Combo->count(), 21);
  EXPECT_EQ(dialog.Combo->itemText(20), " 30");
  EXPECT_EQ(dialog.Combo->currentText(), " 10");
  EXPECT_TRUE(dialog.showLineCh->isChecked());
  EXPECT_TRUE(dialog.clr[1]->Marked());  // red, the bar colour
  EXPECT_FALSE(dialog.clr[0]->Marked());
  EXPECT_EQ(dialog.BarFillFrame->Framed(), 0);
}

TEST_F(BarOptionsTest, NeitherBarsNorLineTicksBarsAgain) {
  BarOpts dialog(state);
  dialog.show();
  dialog.showBarsCh->click();
  EXPECT_TRUE(state.Graph.BarOptions.ShowBars);  // the chart's options wait for OK
  dialog.OkClick();
  EXPECT_TRUE(state.Graph.BarOptions.ShowBars);
  EXPECT_TRUE(dialog.showBarsCh->isChecked());
}

// The colour and pattern clicked show in the dialog at once; the chart takes them, and the palette,
// on OK only.
TEST_F(BarOptionsTest, ColourAndPatternAreTakenOnOkOnly) {
  const BarChartOptions set = state.Graph.BarOptions;
  BarOpts dialog(state);
  dialog.show();
  commonDialogs.ChooseColorAnswer(QColor(10, 20, 30));
  dialog.ColourDoubleClick(4);
  const std::uint32_t custom = Rgb(10, 20, 30);
  EXPECT_EQ(dialog.BarFillFrame->FillColour(), custom);
  EXPECT_TRUE(dialog.clr[4]->Marked());
  dialog.SelectFillPattern(6);
  EXPECT_EQ(dialog.BarFillFrame->Framed(), 6);
  EXPECT_EQ(state.Graph.BarOptions.BarColor, set.BarColor);
  EXPECT_EQ(state.Graph.BarOptions.BarFillStyle, set.BarFillStyle);
  dialog.CancelClick();
  EXPECT_FALSE(state.Graph.BarOptionsChanged);
  EXPECT_EQ(state.Graph.BarOptions.BarColor, set.BarColor);
  EXPECT_EQ(state.Graph.BarOptions.BarFillStyle, set.BarFillStyle);
  EXPECT_EQ(state.Graph.ColorTable[4], Rgb(0, 255, 255));

  commonDialogs.Cancel();
  dialog.ColourDoubleClick(0);  // a dismissed colour dialog changes nothing
  dialog.OkClick();
  EXPECT_EQ(state.Graph.BarOptions.BarColor, custom);
  EXPECT_EQ(state.Graph.BarOptions.BarFillStyle, 2);
  EXPECT_EQ(state.Graph.ColorTable[4], custom);
}

TEST_F(BarOptionsTest, PressesInThePatternFrameFindTheirSwatch) {
  struct Press {
    int x, y, swatch;
  };
  const Press presses[] = {{210, 300, 0},  {945, 645, 0},  {1110, 300, 1}, {500, 800, 2},  {1500, 1250, 5},
                           {300, 1700, 6}, {1500, 1700, -1},  // the empty eighth place
                           {1000, 400, -1}, {500, 700, -1},  {100, 400, -1}};
  for (const Press& p : presses) EXPECT_EQ(FillPatternFrame::SwatchAt(p.x, p.y), p.swatch) << p.x << "," << p.y;

  BarOpts dialog(state);
  for (int i = 0; i < 7; ++i) {
    dialog.show();
    dialog.SelectFillPattern(i);
    EXPECT_EQ(dialog.BarFillFrame->Framed(), i);
    dialog.OkClick();
    EXPECT_EQ(state.Graph.BarOptions.BarFillStyle, BarOpts::kSwatchFillStyle[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(BarOpts::kSwatchFillStyle, (std::array<int, 7>{-2, 3, 0, 4, 1, 5, 2}));
  dialog.show();
  QTest::mouseClick(dialog.BarFillFrame, Qt::LeftButton, {}, QPoint(1500 / 15, 1250 / 15));
  dialog.OkClick();
  EXPECT_EQ(state.Graph.BarOptions.BarFillStyle, 5);
}

TEST_F(BarOptionsTest, TheDialogIsHiddenAndKeepsItsControlsBetweenShowings) {
  QWidget window;
  commonDialogs.ChooseColorAnswer(QColor(1, 2, 3));
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<BarOpts*>(w);
    ASSERT_TRUE(d);
    d->ColourDoubleClick(2);
    d->Combo->setEditText("12");
    d->Cancel->click();
  });
  const std::uint32_t set = state.Graph.BarOptions.BarColor;
  EXPECT_EQ(ShowBarOptions(&window, state), 0);
  EXPECT_EQ(state.Graph.BarOptions.BarColor, set);  // cancelled: the chart's colour stays

  state.Graph.BarOptions.BarColor = 0;  // changed elsewhere: the dialog shows its own last state
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<BarOpts*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->clr[2]->Colour(), Rgb(1, 2, 3));
    EXPECT_TRUE(d->clr[2]->Marked());
    EXPECT_EQ(d->Combo->currentText(), "12");
    d->Ok->click();
  });
  EXPECT_EQ(ShowBarOptions(&window, state), -1);
  EXPECT_EQ(state.Graph.BarOptions.BarCount, 12);
  EXPECT_EQ(state.Graph.BarOptions.BarColor, Rgb(1, 2, 3));
  EXPECT_EQ(state.Graph.ColorTable[2], Rgb(1, 2, 3));
}

// A generated-samples file of three variants as the reader leaves it.
class VariantTest : public testing::DialogTest {
 protected:
  VariantTest() {
    MonteCarloData& mc = state.MonteCarlo;
    state.Plot.ModelFamily = "Monte Carlo";
    state.Graph.GraphType = kGraphMonteCarlo;
    state.Graph.BarOptions.BarCount = 10;
    state.Graph.CurveCount = 1;
    mc.VariantCount = 3;
    mc.VariantSetCount = 1;
    mc.MonteCarloTermCount = 4;
    mc.MonteCarloVariantSet.Count = 3;
    mc.MonteCarloValues.Resize(3, 4);
    mc.VariantLines.Resize(3, kVariantLineSlots);
    const char* names[] = {"Porosity", "Velocity", "Decay"};
    for (int v = 1; v <= 3; ++v) {
      MonteCarloVariant& s = mc.MonteCarloVariantSet.Variants[static_cast<size_t>(v)];
      s.VariantNumber = v;
      s.Minimum = v;
      s.Maximum = 10 * v;
      s.Mean = 5 * v;
      s.Variance = 0.25 * v;
      s.StandardDeviation = 0.5 * v;
      for (int k = 1; k <= 4; ++k) mc.MonteCarloValues(v, k) = v * (1 + 2 * k);
      mc.VariantLines(v, 1) = std::string("Name: ") + names[v - 1];
      mc.VariantLines(v, 2) = "Data File Name: C:\\runs\\v" + std::to_string(v) + ".dat";
      mc.VariantLines(v, 3) = "  MINIMUM VALUE:  " + std::to_string(v - 0.5);
      mc.VariantLines(v, 4) = "Maximum Value: " + std::to_string(20 * v) + "xyz";
      state.Graph.Chooser.variantLB.push_back(" " + std::to_string(v) + ": " + names[v - 1]);
    }
    state.Graph.Chooser.SelectedIndex = 0;
  }
};

TEST_F(VariantTest, HeaderValuesAreFoundByWordInAnyCase) {
  EXPECT_DOUBLE_EQ(FindVariantHeaderValue(state, 2, "minimum"), 1.5);
  EXPECT_DOUBLE_EQ(FindVariantHeaderValue(state, 3, "Maximum"), 60);
  EXPECT_DOUBLE_EQ(FindVariantHeaderValue(state, 1, "median"), 0);
  EXPECT_DOUBLE_EQ(FindVariantHeaderValue(state, 7, "minimum"), 0);  // no such variant
}

TEST_F(VariantTest, ChoosingAVariantShowsItsRangeStatisticsAndHeader) {
  state.Graph.BarOptions.ShowStatistics = true;
  mcoptForm dialog(state);
  dialog.Prepare(state, false);
  dialog.show();
  ASSERT_EQ(dialog.variantLB->count(), 3);
  dialog.variantLB->setCurrentRow(2);
  dialog.OkClick();

  const GraphModel& g = state.Graph;
  EXPECT_TRUE(g.GraphOptionsChanged);
  EXPECT_EQ(g.CurveCount, 3);
  EXPECT_EQ(g.Chooser.SelectedIndex, 2);
  EXPECT_EQ(g.Texts.Title, "Decay");
  EXPECT_DOUBLE_EQ(g.Axis.XStart, 2.5);
  EXPECT_DOUBLE_EQ(g.Axis.XEnd, 60);
  EXPECT_DOUBLE_EQ(g.Axis.XMajorInterval, 5.75);
  EXPECT_DOUBLE_EQ(g.Axis.XMinorInterval, 5.75);
  EXPECT_EQ(g.Texts.LeftFootnote, "Monte Carlo Simulation Model");
  EXPECT_EQ(g.Texts.CenterFootnote, "Number Of Monte Carlo Iterations:  4\r\nMinimum = 3, Maximum = 30");
  EXPECT_EQ(g.Texts.RightFootnote, "Mean = 15, Variance = 0.75\r\nStandard Deviation = 1.5");
  ASSERT_EQ(g.MonteList.size(), 6u);
  EXPECT_EQ(g.MonteList[1], "Minimum            3");
  EXPECT_EQ(g.MonteList[5], "Standard Deviation 1.5");
  EXPECT_EQ(state.Plot.HeaderLines[1], "Name: Decay");
  EXPECT_EQ(state.Plot.DataFileName, "C:\\runs\\v3.dat");
  // The bars were rebuilt over the chosen variant's header range.
  ASSERT_GE(g.HistogramTable.size(), 4u);
  EXPECT_DOUBLE_EQ(g.HistogramTable[3].Minimum, 2.5);
  EXPECT_DOUBLE_EQ(g.HistogramTable[3].Maximum, 60);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(VariantTest, WhileLoadingTheDialogCannotBeLeftWithoutAChoice) {
  QWidget window;
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->Cancel->isEnabled());
    d->variantLB->setCurrentRow(1);
    d->close();  // the close box takes the selected line, as OK does
  });
  EXPECT_EQ(ShowVariantChooser(&window, state, true), -1);
  EXPECT_EQ(state.Graph.CurveCount, 2);
  EXPECT_EQ(state.Graph.Texts.Title, "Velocity");
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    ASSERT_TRUE(d);
    d->variantLB->setCurrentRow(2);
    QTest::keyClick(d, Qt::Key_Escape);  // so does Esc
  });
  EXPECT_EQ(ShowVariantChooser(&window, state, true), -1);
  EXPECT_EQ(state.Graph.CurveCount, 3);
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    ASSERT_TRUE(d);
    d->variantLB->setCurrentRow(-1);
    d->close();  // no line selected: the first
  });
  EXPECT_EQ(ShowVariantChooser(&window, state, true), -1);
  EXPECT_EQ(state.Graph.CurveCount, 1);
  EXPECT_EQ(state.Graph.Texts.Title, "Porosity");
  state.Graph.CurveCount = 1;

  // From the menu Cancel works, and the close box is Cancel; the list keeps its selection.
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Cancel->isEnabled());
    d->variantLB->setCurrentRow(2);
    d->close();
  });
  EXPECT_EQ(ShowVariantChooser(&window, state, false), 0);
  EXPECT_FALSE(state.Graph.GraphOptionsChanged);
  EXPECT_EQ(state.Graph.CurveCount, 1);
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<mcoptForm*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->variantLB->currentRow(), 2);
    d->Ok->click();
  });
  EXPECT_EQ(ShowVariantChooser(&window, state, false), -1);
  EXPECT_EQ(state.Graph.CurveCount, 3);
}

}  // namespace
}  // namespace charvo1
