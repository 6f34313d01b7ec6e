// Contour Levels and Concentration.
#include <QLineEdit>
#include <QTest>

#include "graphs/core/builders.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/frmConcValue.h"
#include "graphs/dialogs/frmMaxMinValue.h"
#include "graphs/dialogs/tests/dialog_test_support.h"
#include "base/basic.h"
#include "platform/testing/modal.h"

namespace charvo1 {
namespace {

class LevelFormsTest : public testing::DialogTest {
 protected:
  LevelFormsTest() {
    state.Plot.MaxConcentration = 0.0037;
    state.Plot.MinConcentration = 0;
    state.Graph.ContourLevelInterval = 0.0005;
  }
};

TEST_F(LevelFormsTest, TheBoxesStartFromTheRoundedDataRange) {
  frmMaxMinValue dialog(state);
  EXPECT_EQ(dialog.txtMaximum->text(), "0.004");
  EXPECT_EQ(dialog.txtMinimum->text(), "0");
  EXPECT_EQ(dialog.txtInterval->text(), "5.e-4");
  dialog.OkClick();
  EXPECT_EQ(state.Graph.ContourLevelsAccepted, 1);
  EXPECT_DOUBLE_EQ(state.Graph.ContourLevelMaximum, 0.004);
  EXPECT_DOUBLE_EQ(state.Graph.ContourLevelInterval, 0.0005);

  frmMaxMinValue again(state);  // the same values once more: nothing new
  again.OkClick();
  EXPECT_EQ(state.Graph.ContourLevelsAccepted, 0);
}

TEST_F(LevelFormsTest, RangesAreCheckedByQuestion) {
  struct Case {
    const char *maximum, *minimum, *interval;
    bool accepted;
  };
  const Case cases[] = {{"10", "0", "2", true},   {"10", "0", "3", true},   {"10", "0", "10", true},
                        {"10", "0", "15", false}, {"10", "10", "1", false}, {"10", "0", "20", false},
                        {"5", "8", "1", false},   {"10", "0", "0", false},  {"1", "0", "-0.1", false},
                        {"1", "0", "1e-9", false}, {"1", "0", "3.0518e-5", true},  // 32767 levels
                        {"1", "0", "3.05e-5", false}, {"1e400", "0", "1", false},
                        {"10", "5", "7", false},  // no level between 5 and 10
                        {"10", "5", "5", true},   // one level, 10
                        {"0.3", "0.1", "0.2", true}, {"0.7", "0", "0.1", true}};  // whole counts in decimals
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maximum) + " " + c.minimum + " " + c.interval);
    for (int answer : {platform::vbYes, platform::vbNo}) {
      state.Graph.ContourLevelMaximum = state.Graph.ContourLevelMinimum = state.Graph.ContourLevelInterval = -1;
      frmMaxMinValue dialog(state);
      dialog.show();
      dialog.txtMaximum->setText(c.maximum);
      dialog.txtMinimum->setText(c.minimum);
      dialog.txtInterval->setText(c.interval);
      if (!c.accepted) messages.Answer(answer);
      dialog.OkClick();
      if (c.accepted) {
        EXPECT_TRUE(messages.Boxes().empty());
        EXPECT_EQ(state.Graph.ContourLevelsAccepted, 1);
        EXPECT_DOUBLE_EQ(state.Graph.ContourLevelInterval, frame::Val(c.interval));
        EXPECT_FALSE(RangeContourLevels(frame::Val(c.minimum), frame::Val(c.maximum), frame::Val(c.interval)).empty());
        break;
      }
      ASSERT_EQ(messages.Boxes().size(), 1u);
      EXPECT_EQ(messages.Last().prompt, "Input data are not correct, do you want to change them?");
      EXPECT_EQ(messages.Last().title, "Error Information");
      EXPECT_EQ(messages.Last().style, platform::vbYesNo + platform::vbExclamation);
      EXPECT_EQ(dialog.isVisible(), answer == platform::vbYes);
      EXPECT_EQ(state.Graph.ContourLevelsAccepted, 0);
      EXPECT_EQ(state.Graph.ContourLevelMaximum, -1);
      messages.Clear();
    }
  }
  EXPECT_EQ(RangeContourLevels(5, 10, 5), std::vector<std::string>{"10"});
  // Counted for the decimals as typed, not their binary quotients 0.99999999999999989 and 6.9999999999999991.
  EXPECT_EQ(RangeContourLevels(0.1, 0.3, 0.2), std::vector<std::string>{"0.3"});
  EXPECT_EQ(RangeContourLevels(0, 0.7, 0.1), (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}));
  EXPECT_EQ(RangeContourLevels(0, 0.75, 0.1).size(), 7u);
}

TEST_F(LevelFormsTest, LevelBoxesTakeOnlyNumberKeys) {
  frmConcValue dialog(state);
  dialog.show();
  dialog.txtValue->clear();
  dialog.txtValue->setFocus();
  QTest::keyClicks(dialog.txtValue, "-1a.5e3");
  QTest::keyClick(dialog.txtValue, Qt::Key_Backspace);
  QTest::keyClick(dialog.txtValue, Qt::Key_Return);  // dropped: the dialog stays open
  EXPECT_EQ(dialog.txtValue->text(), "-1.5");
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(LevelFormsTest, ConcentrationStoresTheTypedValueOnlyOnOk) {
  state.Graph.ContourLevelValue = 0.25;
  std::string text = "unchanged";
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<frmConcValue*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtValue->text(), "0.25");
    d->txtValue->setText("7");
    d->cmdCancel->click();
  });
  EXPECT_EQ(ShowConcentrationValue(nullptr, state, text), 0);
  EXPECT_EQ(state.Graph.ContourLevelValue, 0.25);
  EXPECT_EQ(text, "unchanged");

  for (const auto& [typed, value, listText] :
       {std::tuple{"1.2.3", 1.2, " 1.2"}, std::tuple{"-", 0.0, " 0"}, std::tuple{"-0.5", -0.5, "-.5"}}) {
    platform::testing::WhenModal([typed = typed](QWidget* w) {
      auto* d = qobject_cast<frmConcValue*>(w);
      ASSERT_TRUE(d);
      d->txtValue->setText(typed);
      d->cmdOK->click();
    });
    EXPECT_EQ(ShowConcentrationValue(nullptr, state, text), -1);
    EXPECT_DOUBLE_EQ(state.Graph.ContourLevelValue, value);
    EXPECT_EQ(text, listText);
  }
}

TEST_F(LevelFormsTest, ALevelBeyondADoubleIsAskedAboutAndNotStored) {
  state.Graph.ContourLevelValue = 0.25;
  for (int answer : {platform::vbYes, platform::vbNo}) {
    frmConcValue dialog(state);
    dialog.show();
    dialog.txtValue->setText("1e400");
    messages.Answer(answer);
    dialog.cmdOK->click();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Last().prompt, "Input data are not correct, do you want to change them?");
    EXPECT_EQ(dialog.isVisible(), answer == platform::vbYes);
    EXPECT_EQ(state.Graph.ContourLevelValue, 0.25);
    messages.Clear();
  }
}

TEST_F(LevelFormsTest, NumbersUseAPointWhateverTheLocale) {
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
  frmMaxMinValue dialog(state);
  EXPECT_EQ(dialog.txtMaximum->text(), "0.004");
  dialog.txtMaximum->setText("0.5");
  dialog.txtInterval->setText("0.1");
  dialog.OkClick();
  EXPECT_EQ(state.Graph.ContourLevelsAccepted, 1);
  EXPECT_DOUBLE_EQ(state.Graph.ContourLevelMaximum, 0.5);
  EXPECT_DOUBLE_EQ(state.Graph.ContourLevelInterval, 0.1);
}

}  // namespace
}  // namespace charvo1
