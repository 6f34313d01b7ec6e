// Line Properties: colour and symbol names, the contour count, and what OK stores.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "graphs/dialogs/atts.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/tests/dialog_test_support.h"
#include "platform/testing/modal.h"

namespace charvo1 {
namespace {

TEST(AttsNames, ColoursAndSymbolsTranslateBothWays) {
  const std::pair<std::uint32_t, const char*> colours[] = {
      {0x0000FF, "Red"}, {0x0180FF, "Orange"}, {0x01FF00, "Green"}, {0x800080, "Dark Majenta"},
      {0xFFFFFF, "White"}, {0x0080FF, "&H80FF"}, {0xC0C0C0, "&HC0C0C0"}, {0x008000, "&H8000"}};
  for (const auto& [value, name] : colours) {
    EXPECT_EQ(ColorName(value), name);
    EXPECT_EQ(ColorFromName(name), value) << name;
  }
  EXPECT_EQ(ColorName(0x0080FF), "&H80FF");  // orange is (255, 128, 1), not (255, 128, 0)
  EXPECT_EQ(SymbolName(0), "None");
  EXPECT_EQ(SymbolName(9), "Inverted Triangle");
  EXPECT_EQ(SymbolName(11), "");
  EXPECT_EQ(SymbolFromName("Hour Glass"), 8);
  EXPECT_EQ(SymbolFromName("Star"), 0);
}

class AttsTest : public testing::DialogTest {
 protected:
  void Curves(int n) {
    state.Graph.GraphType = kGraphBreakthrough;
    state.Graph.CurveCount = n;
    for (int i = 1; i <= n; ++i) state.Graph.CurveAttributes[static_cast<size_t>(i)].LegendText = "x = " + std::to_string(i);
  }
  // A contour of n levels 0.5, 1, ... on a plane of one cell valued 0, 1, 2 and 3 at its corners:
  // every level up to 3 has a line.
  void Contours(int n) {
    PlotData& p = state.Plot;
    p.DataDimension = 2;
    p.XTermCount = p.YTermCount = 2;
    p.ZTermCount = p.TimeTermCount = 1;
    for (Array1<double>* v : {&p.XCoordinates, &p.YCoordinates, &p.ZCoordinates, &p.TimeValues}) v->Resize(2);
    p.XCoordinates(2) = p.YCoordinates(2) = 10;
    p.Concentrations.Resize(2, 2, 1, 1);
    p.Concentrations(2, 1, 1, 1) = 1;
    p.Concentrations(1, 2, 1, 1) = 2;
    p.Concentrations(2, 2, 1, 1) = 3;
    state.Graph.GraphType = kGraphContour;
    state.Graph.CurveCount = n;
    state.Plot.MaxConcentration = 0.0037;
    state.Selection.ContourLevels.assign(16, 0.0);
    for (int i = 1; i <= n; ++i) {
      state.Selection.ContourLevels[static_cast<size_t>(i)] = 0.5 * i;
      state.Graph.CurveAttributes[static_cast<size_t>(i)].LegendText = "level " + std::to_string(i);
    }
  }
  void Count(atts& dialog, const char* text) {
    dialog.NumBox->setText(text);
    dialog.CountEntered();
  }
};

TEST_F(AttsTest, RaisingTheContourCountAddsRowsThatMustBeFilled) {
  Contours(3);
  atts dialog(state);
  EXPECT_EQ(dialog.NumBox->text(), "3");
  EXPECT_EQ(dialog.Cell(2, atts::ValueColumn), " 1");
  EXPECT_TRUE(dialog.MaxValueLabel->text().endsWith("0.0037"));
  Count(dialog, "4");
  ASSERT_EQ(dialog.RowCount(), 4);
  EXPECT_EQ(dialog.Cell(4, atts::NumberColumn), "4");
  EXPECT_EQ(dialog.Cell(4, atts::ColorColumn), "Green");
  EXPECT_EQ(dialog.Cell(4, atts::SymbolColumn), "Asterisk");
  EXPECT_EQ(dialog.Cell(4, atts::ValueColumn), "");

  messages.Answer(platform::vbOK);
  dialog.OkClick();
  EXPECT_EQ(messages.Last().title, "Incomplete Data");
  EXPECT_EQ(messages.Last().prompt,
            "All Data Fields have not been Filled or contain Bad Values.  Please supply data for the blank or "
            "incorrect fields.");
  EXPECT_EQ(state.Graph.CurveCount, 3);

  // Typing into the value cell: digits and "." are appended, Backspace and Delete edit.
  dialog.show();
  dialog.Grid->setFocus();
  dialog.Grid->setCurrentCell(3, atts::ValueColumn);
  QTest::keyClicks(dialog.Grid, "2.75x");
  QTest::keyClick(dialog.Grid, Qt::Key_Backspace);
  QTest::keyClick(dialog.Grid, Qt::Key_N);  // nothing in a value cell
  EXPECT_EQ(dialog.Cell(4, atts::ValueColumn), "2.7");
  EXPECT_EQ(dialog.Cell(4, atts::SymbolColumn), "Asterisk");
  dialog.OkClick();
  EXPECT_TRUE(state.Graph.LinePropertiesChanged);
  EXPECT_EQ(state.Graph.CurveCount, 4);
  EXPECT_DOUBLE_EQ(state.Selection.ContourLevels[4], 2.7);
  EXPECT_EQ(state.Graph.CurveAttributes[4].LegendText, " 2.7");
  EXPECT_EQ(state.Graph.CurveAttributes[4].Symbol, 4);
  EXPECT_EQ(state.Graph.CurveAttributes[2].LegendText, "level 2");  // level unchanged: legend untouched
}

TEST_F(AttsTest, ContourCountsOutsideOneToTenAreRefused) {
  Contours(5);
  atts dialog(state);
  const std::pair<const char*, const char*> refused[] = {
      {"12", "Maximum Curves Exceeded"}, {"0", "Too Few Curves Selected"}, {"", "Too Few Curves Selected"}};
  for (const auto& [text, title] : refused) {
    messages.Answer(platform::vbOK);
    Count(dialog, text);
    EXPECT_EQ(messages.Last().title, title);
    EXPECT_EQ(messages.Last().Icon(), platform::vbCritical);
    EXPECT_EQ(dialog.RowCount(), 5);
  }
  Count(dialog, "2");
  EXPECT_EQ(dialog.RowCount(), 2);
  dialog.OkClick();
  EXPECT_EQ(state.Graph.CurveCount, 2);
  EXPECT_DOUBLE_EQ(state.Selection.ContourLevels[5], 2.5);  // kept, no longer drawn
}

TEST_F(AttsTest, OkWithoutAChangeReportsNothing) {
  Contours(3);
  {
    atts dialog(state);
    dialog.SetCell(2, atts::ValueColumn, "1.0");  // retyped to the value it had
    dialog.OkClick();
  }
  EXPECT_FALSE(state.Graph.LinePropertiesChanged);
  EXPECT_EQ(state.Graph.CurveAttributes[2].LegendText, "level 2");
}

TEST_F(AttsTest, PicturesSetTheCurrentRowAndTheLineStyleAppliesToEveryCurve) {
  Curves(3);
  atts dialog(state);
  EXPECT_FALSE(dialog.ContourPanel->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.Cell(1, atts::ValueColumn), "x = 1");
  EXPECT_EQ(dialog.ChosenLineStyle(), 2);
  dialog.SelectRow(2);
  commonDialogs.ChooseColorAnswer(QColor(0xC0, 0xC0, 0xC0));
  dialog.ColourPictureDoubleClick(5);
  EXPECT_EQ(dialog.Cell(2, atts::ColorColumn), "&HC0C0C0");
  dialog.SymbolPictureClick(7);
  dialog.show();
  dialog.Grid->setFocus();
  dialog.SelectRow(3);
  QTest::keyClick(dialog.Grid, Qt::Key_N);
  QTest::mouseClick(dialog.LineStyle[0], Qt::LeftButton);
  EXPECT_EQ(dialog.ChosenLineStyle(), 0);
  dialog.OkClick();

  const auto& c = state.Graph.CurveAttributes;
  EXPECT_EQ(c[2].Colour, 0xC0C0C0u);
  EXPECT_EQ(c[2].Symbol, 7);
  EXPECT_EQ(c[3].Symbol, 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(c[static_cast<size_t>(i)].PenStyle, 2) << i;
    EXPECT_EQ(c[static_cast<size_t>(i)].PenWidth, 1) << i;
  }
  EXPECT_EQ(c[4].PenStyle, 0);  // beyond the curve count
  EXPECT_TRUE(state.Graph.LinePropertiesChanged);
}

TEST_F(AttsTest, ShowLinePropertiesCancelStoresNothing) {
  Curves(2);
  platform::testing::WhenModal([](QWidget* w) {
    auto* d = qobject_cast<atts*>(w);
    ASSERT_TRUE(d);
    d->SymbolPictureClick(3);
    d->Cancel->click();
  });
  EXPECT_EQ(ShowLineProperties(nullptr, state), 0);
  EXPECT_EQ(state.Graph.CurveAttributes[1].Symbol, 1);
}

}  // namespace
}  // namespace charvo1
