// A saved decay-chain model whose boxes or chain cells hold Monte Carlo markers reopens as a Monte
// Carlo model and runs as one; chain counts and ranges at their bounds.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <functional>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/ui/tests/mcinputform_support.h"

namespace phrea::ui::testing {
namespace {

std::string Marker(int blanksBefore, int blanksAfter, const std::string& base, int variable) {
  return "Monte Carlo" + std::string(static_cast<size_t>(blanksBefore), ' ') + "|" + base + ":" +
         std::to_string(variable) + std::string(static_cast<size_t>(blanksAfter), ' ');
}

TEST_F(MCInputFormTest, MarkersInAnyBoxOrChainCellReopenAsMonteCarlo) {
  struct Case {
    const char* name;
    const char* model;
    const char* aquifer;
    const char* source;
    std::function<void(MCInputFormTest&)> mark;
  };
  const std::string box = "Monte Carlo" + std::string(500, ' ') + "|";
  const std::vector<Case> cases = {
      {"1-D retardation", "One Dimensional", "Semi-Infinite", "Dirichlet",
       [&](MCInputFormTest& t) { t.Set(1, 10, box + "1:1"); }},
      {"2-D Gaussian source centre", "Two Dimensional", "Infinite", "Gaussian",
       [&](MCInputFormTest& t) { t.Set(2, 11, box + "5:1"); }},
      {"2-D Gaussian porosity", "Two Dimensional", "Infinite", "Gaussian",
       [&](MCInputFormTest& t) { t.Set(2, 9, box + "0.3:1"); }},
      {"2-D recharge", "Two Dimensional", "Infinite", "Gaussian",
       [&](MCInputFormTest& t) { t.Set(2, 15, box + "0:1"); }},
      {"decay-rate cell", "One Dimensional", "Semi-Infinite", "Dirichlet",
       [](MCInputFormTest&) { ChemicalTDBData().Set(2, 3, Marker(40, 30, "0.005", 1)); }},
      {"yield cell", "One Dimensional", "Semi-Infinite", "Dirichlet",
       [](MCInputFormTest&) { ChemicalTDBData().Set(2, 4, Marker(40, 30, "0.8", 1)); }},
      {"source concentration cell", "One Dimensional", "Semi-Infinite", "Dirichlet",
       [](MCInputFormTest&) { MCSourceTDBData().Set(1, 3, Marker(40, 30, "10", 1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    Open(c.model, c.aquifer, c.source);
    const int d = c.model[1] == 'n' ? 1 : 2;
    d == 1 ? FillOneDim() : FillTwoDim();
    c.mark(*this);
    W().SendTGDataToGWData();
    W().holdDataSet();
    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp(std::string("marked.mc") + std::to_string(d));
    QFile::remove(QString::fromStdString(path));
    dialogs.ChooseFile(path);
    W().MenuFileClick(40);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

    State() = ProgramState{};
    Open(c.model, c.aquifer, c.source);
    dialogs.ChooseFile(path);
    W().MenuFileClick(20);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
    // A Monte Carlo run: with the store empty it asks for Generate instead of computing with 0.
    const bool drawnSource = std::string(c.name) == "source concentration cell";
    if (drawnSource) messages_.Answer(platform::vbOK);  // the not-normalized information first
    messages_.Answer(platform::vbOK);
    W().Calculate();
    ASSERT_EQ(messages_.Boxes().size(), drawnSource ? 2u : 1u);
    EXPECT_EQ(messages_.Last().title, "No Monte Carlo Simulation");
    EXPECT_NE(State().DataState, 2);
    messages_.Clear();
  }
}

TEST_F(MCInputFormTest, SubscriptErrorInsideAChainRunIsShownAndTheRunAbandoned) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  ChemicalTDBData().Set(2, 3, Marker(40, 30, "0.005", 5));  // variable 5 of a one-variable store
  State().MonteCarloStoreOf(ModelKind::Multi1D).Iterations = 3;
  SetMonteCarloSampleLookup([](const ProgramState&, ModelKind, int variable, int) -> double {
    if (variable != 1) throw frame::RuntimeError(frame::ErrSubscript);
    return 0.005;
  });
  W().SendTGDataToGWData();
  W().holdDataSet();
  W().ShowModelData();
  ASSERT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
  State().DataState = 1;
  messages_.Answer(platform::vbOK);
  W().Calculate();
  SetMonteCarloSampleLookup({});
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Error");
  EXPECT_NE(messages_.Last().prompt.find("Error # 9 "), std::string::npos);
  EXPECT_EQ(State().DataState, 1);
  EXPECT_FALSE(W().menuFile(30)->isEnabled());
}

TEST_F(MCInputFormTest, ChemicalCountAboveATableIsRefusedAtOnce) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  QLineEdit* count = W().Text(1, 11);
  const int16_t before = State().ChemicalCount;
  W().show();
  QApplication::setActiveWindow(&W());
  count->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  count->setText("40000");
  messages_.Answer(platform::vbOK);
  W().Text(1, 0)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Improper input value");
  EXPECT_EQ(messages_.Last().prompt,
            "'40000' is not a valid input value.\r\rThe number of chemicals must be between 1 and 32767.");
  EXPECT_EQ(State().ChemicalCount, before);
}

TEST_F(MCInputFormTest, RangeConstantIsComparedUnrounded) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:12.3456789:1");
  State().DataState = 1;
  W().Calculate();
  EXPECT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(State().DataState, 2);
}

}  // namespace
}  // namespace phrea::ui::testing

namespace phrea::ui::testing {
namespace {

// A two-member first-type chain through the window against independent reference values (the
// Bateman-coupled closed form evaluated at high precision): V .3, n .3, D 2.5, R 1, k .02 / .005,
// yield .8, inflow 10 / 2.
TEST_F(MCInputFormTest, TwoMemberChainGridAgreesWithIndependentReferences) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  State().DataState = 1;
  W().Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  const DriverState& ds = Drivers();
  ASSERT_EQ(ds.GridX(5), 40);
  ASSERT_EQ(ds.GridX(11), 100);
  ASSERT_EQ(ds.GridT(6), 50);
  EXPECT_NEAR(ds.ChainResults1D(1, 5, 6), 4.03946094961391, 1e-11);
  EXPECT_NEAR(ds.ChainResults1D(2, 5, 6), 4.14879626715456, 1e-11);
  EXPECT_NEAR(ds.ChainResults1D(2, 11, 6), 0.00622024912221281, 1e-13);
}

}  // namespace
}  // namespace phrea::ui::testing
