// The multi-chemical window by model: which tab set, captions and inputs it shows, and the copy of
// its boxes and chain grids into the model data and back.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/ui/tests/grid_layout_support.h"
#include "phrea/ui/tests/mcinputform_support.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"

namespace phrea::ui::testing {
namespace {

bool Shown(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }

TEST_F(MCInputFormTest, DisplayFollowsTheModel) {
  struct Case {
    const char* model;
    const char* aquifer;
    const char* source;
    int dimension;
    std::vector<std::pair<int, const char*>> captions;  // panel index, caption
    std::vector<int> hidden;                             // panels hidden
    std::vector<std::pair<int, const char*>> units;
  };
  const std::vector<Case> cases = {
      {"One Dimensional", "Semi-Infinite", "Dirichlet", 1, {{11, " Number of Chemicals"}, {0, " Ground Water Darcy Velocity (V)"}},
       {2, 5, 9}, {{3, "m"}, {4, "day"}, {1, "m²/day"}}},
      {"Two Dimensional", "Infinite", "Gaussian", 2, {{2, " Standard Deviation of Gaussian Distribution"}}, {6, 7, 10, 17},
       {{2, "m"}, {0, "m"}}},
      {"Two Dimensional", "Infinite", "Continuous / Point", 2,
       {{2, " Fluid Injection Rate Per Unit Aquifer Thickness (Q')"}}, {10}, {{2, "m²/day"}}},
      {"Three Dimensional", "Infinite", "Continuous / Point", 3,
       {{7, " Contaminant Injection Rate (Q)"}, {4, " Center of Contaminant Source in X direction (Xc)"}}, {4, 9, 13, 21},
       {{7, "m³/day"}}},
      {"Three Dimensional", "Finite", "Finite / Patch", 3,
       {{4, " Width of Contaminant Source (Ws)"}, {7, " Height of Contaminant Source (Hs)"}}, {9, 13}, {{4, "m"}, {7, "m"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " / " + c.source);
    State() = ProgramState{};
    Open(c.model, c.aquifer, c.source);
    const int d = c.dimension;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Shown(W().Tab(k)), k == d);
    EXPECT_EQ(W().Tab(d)->tabText(1).toStdString(), "&Chemical Properties");
    for (const auto& [index, caption] : c.captions) EXPECT_EQ(W().Panel(d, index)->title().toStdString(), caption);
    for (int index : c.hidden) EXPECT_FALSE(Shown(W().Panel(d, index))) << "panel " << index;
    for (const auto& [index, unit] : c.units) EXPECT_EQ(W().Units(d, index)->text().toStdString(), unit) << "units " << index;
    EXPECT_EQ(W().ModelE()->text().toStdString(), c.model);
    EXPECT_EQ(W().windowTitle().toStdString(), "Ground Water Model (Saturated)");
    EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Regular");
    EXPECT_EQ(W().Label5(d)->text().toStdString(), "Computed at");
    EXPECT_TRUE(W().menuLength(30)->isChecked());
    EXPECT_TRUE(W().menuTime(20)->isChecked());
    // A new model starts with one empty chemical; the grids of the dimension are bound to the stores.
    EXPECT_EQ(Get(d, d == 1 ? 11 : d == 2 ? 19 : 23), "1");
    EXPECT_EQ(W().ChemicalInputTG(d)->Array(), &ChemicalTDBData());
    EXPECT_EQ(W().InputTG(d)->Array(), &MCSourceTDBData());
    EXPECT_EQ(W().InputTG(d)->Column(1).caption, "Time (day)");
    EXPECT_EQ(W().ChemicalInputTG(d)->Column(2).caption, "Decay rate (1/day)");
    EXPECT_EQ(W().ResultsGrid(d)->TextMatrix(0, 1), "Conc. (mg/l)");
  }
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(MCInputFormTest, UnknownAquiferIsReportedAndNoTabSetForUnknownModel) {
  messages_.Answer(platform::vbOK);
  Open("Two Dimensional", "Semi-Infinite", "Continuous / Point");
  ASSERT_FALSE(messages_.Boxes().empty());
  EXPECT_EQ(messages_.Boxes()[0].prompt, "Error in setDisplay()");
  EXPECT_TRUE(Shown(W().Panel(2, 10)));
  messages_.Clear();
  Open("", "", "");
  EXPECT_EQ(State().ModelData.ModelName, "Not Defined");
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Shown(W().Tab(k)));
}

TEST_F(MCInputFormTest, HoldAndShowRoundTripTheBoxesAndBothGrids) {
  Open("Two Dimensional", "Infinite", "Continuous / Point");
  FillTwoDim();
  Set(2, 10, "12");
  W().TitleTB()->setPlainText("  Chain site ");
  W().menuLength(10)->trigger();
  W().menuConc(40)->trigger();
  W().SendTGDataToGWData();
  W().holdDataSet();
  ProgramState& s = State();
  const ModelData& m = s.ModelData;
  EXPECT_EQ(m.Title, "Chain site");
  EXPECT_EQ(m.XRange, "0:100:50:50");
  EXPECT_EQ(m.InjectionRate, "5");
  EXPECT_EQ(m.SourceX, "0");  // always the start of the x range in two dimensions
  EXPECT_EQ(m.LengthUnit, "&Feet");
  EXPECT_EQ(m.ConcentrationUnit, "ppb");
  EXPECT_EQ(m.XCount, 3);
  EXPECT_EQ(m.YCount, 3);
  EXPECT_EQ(m.TCount, 3);
  EXPECT_EQ(m.SuperpositionCount, 1);
  ASSERT_EQ(s.ChemicalCount, 2);
  EXPECT_EQ(s.ChemicalArrays.ChemicalNames, (std::vector<std::string>{"TCE", "DCE"}));
  EXPECT_EQ(s.ChemicalArrays.ChemicalDecayRates, (std::vector<std::string>{"0.02", "0.005"}));
  EXPECT_EQ(s.ChemicalArrays.ChemicalYieldFactors, (std::vector<std::string>{"1", "0.8"}));
  EXPECT_EQ(s.ChemicalArrays.ChemicalSourceConcentrations, (std::vector<std::string>{"10", "2"}));
  // Regular mode decouples the chain: c' = V^-1 c0 with V = [[1, 0], [y k1 / (k2 - k1), 1]].
  ASSERT_EQ(s.ChemicalArrays.TransformedSources.size(), 2u);
  const double v21 = 0.8 * 0.02 / (0.005 - 0.02);
  EXPECT_NEAR(frame::Val(s.ChemicalArrays.TransformedSources[0]), 10, 1e-12);
  EXPECT_NEAR(frame::Val(s.ChemicalArrays.TransformedSources[1]), 2 - v21 * 10, 1e-9);

  // A fresh window on the held model shows every box and both grids again.
  std::map<int, std::string> shown;
  for (int i : {0, 1, 3, 2, 4, 5, 8, 9, 11, 15, 16, 18, 19}) shown[i] = Get(2, i);
  s.NewModelAccepted = false;
  ChemicalTDBData().ReDim(1, 0, 1, 4);
  MCSourceTDBData().ReDim(1, 0, 1, 3);
  window_.reset();
  window_ = std::make_unique<MCInputForm>();
  for (const auto& [i, text] : shown) EXPECT_EQ(Get(2, i), text) << "box " << i;
  EXPECT_EQ(W().TitleTB()->toPlainText().toStdString(), "Chain site");
  EXPECT_TRUE(W().menuLength(10)->isChecked());
  EXPECT_EQ(W().Units(2, 0)->text().toStdString(), "ft");
  ASSERT_EQ(ChemicalTDBData().RowHigh(), 2);
  EXPECT_EQ(ChemicalTDBData().Get(2, 1), "2");
  EXPECT_EQ(ChemicalTDBData().Get(2, 2), "DCE");
  EXPECT_EQ(ChemicalTDBData().Get(2, 4), "0.8");
  EXPECT_EQ(MCSourceTDBData().Get(1, 3), "10");
  EXPECT_EQ(W().InputTG(2)->Column(2).caption, "Contaminant Conc. in the Injection Field (ppb)");
  EXPECT_EQ(W().ResultsGrid(2)->TextMatrix(2, 0), "DCE");
}

// The grids use their panels' width and show every heading whole; the result grid shows six
// chemicals without a scroll bar.
TEST_F(MCInputFormTest, GridsShowTheirHeadingsWholeAcrossThePanel) {
  const std::vector<std::tuple<const char*, const char*, int>> kinds = {
      {"One Dimensional", "Dirichlet", 1}, {"Two Dimensional", "Continuous / Point", 2},
      {"Three Dimensional", "Continuous / Point", 3}};
  for (const auto& [model, source, d] : kinds) {
    SCOPED_TRACE(model);
    State() = ProgramState{};
    Open(model, "Infinite", source);
    W().show();
    for (int page = 0; page < W().Tab(d)->count(); ++page) {
      W().Tab(d)->setCurrentIndex(page);
      QApplication::processEvents();
    }
    W().Tab(d)->setCurrentIndex(0);
    QApplication::processEvents();
    platform::FlexGrid* results = W().ResultsGrid(d);
    ExpectHeadingsWhole(W().ChemicalInputTG(d), "chemical grid");
    ExpectHeadingsWhole(W().InputTG(d), "source grid");
    EXPECT_GE(results->columnWidth(0) + results->columnWidth(1), results->viewport()->width() - 2);
    EXPECT_GE(results->parentWidget()->width() - results->width(), 0);
    EXPECT_GE(results->width(), results->parentWidget()->width() * 9 / 10);  // the panel's width
    EXPECT_GE(results->viewport()->height(), 6 * results->rowHeight(1));
    W().hide();
  }
}

}  // namespace
}  // namespace phrea::ui::testing
