// Calculate! on decay chains through the real window: the chain engine's concentrations against
// independent reference values, and the results of one chosen chemical handed
// to the graphing program through the chemical picker.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <fstream>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/tests/mcinputform_support.h"
#include "phrea/ui/uistate.h"
#include "platform/flexgrid.h"
#include "platform/testing/modal.h"

namespace phrea::ui::testing {
namespace {

class MCCalculateTest : public MCInputFormTest {
 protected:
  void SetUp() override {
    MCInputFormTest::SetUp();
    graph_ = Stub("charvo");
    editor_ = Stub("editor");
    frame::App().GraphProgramCommand = graph_;
    frame::App().GraphProgramPath = graph_;
    frame::App().TextEditorPath = editor_;
  }
  std::string Stub(const std::string& name) {
    const std::string path = Temp(name);
    std::ofstream(path) << "#!/bin/sh\n";
    return path;
  }
  std::string PlotPath() const { return temp_.path().toStdString() + "/phrea.plt"; }
  // Picks the chemical at row (from 0) in the next "Select Chemical", or cancels it (row -1).
  void Pick(int row) {
    platform::testing::WhenModal([row](QWidget* dialog) {
      auto* picker = qobject_cast<SelectChemicalForm*>(dialog);
      ASSERT_NE(picker, nullptr);
      ASSERT_EQ(picker->cmbChemicals()->count(), 2);
      if (row < 0) {
        picker->cmdCancel()->click();
        return;
      }
      picker->cmbChemicals()->setCurrentRow(row);
      picker->cmdOK()->click();
    });
  }

  platform::testing::ScriptedProcesses processes_;
  std::string graph_, editor_;
};

TEST_F(MCCalculateTest, TwoMemberChainIsTheEngineAndIndependentReferences) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  State().DataState = 1;
  W().Calculate();
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(State().DataState, 2);
  EXPECT_TRUE(W().mnuFile(30)->isEnabled());
  const DriverState& ds = Drivers();
  ASSERT_EQ(ds.ChainResults1D.UBound(1), 2);
  ASSERT_EQ(ds.ChainResults1D.UBound(2), 11);
  ASSERT_EQ(ds.ChainResults1D.UBound(3), 6);

  // The drivers' chain engine on the held model gives the same concentrations.
  ProgramState engine = State();
  DriverState engineDs;
  ASSERT_TRUE(CalculateChain(engine, engineDs, false));
  EXPECT_EQ(engine.ChemicalArrays.ChemicalResultsAtPoint, State().ChemicalArrays.ChemicalResultsAtPoint);

  // The window's grid is the engine's, and both agree with independent values of the coupled
  // closed form (evaluated at high precision): V .3, n .3, D 2.5, R 1, k .02 / .005, yield .8,
  // inflow 10 / 2.
  for (int x = 1; x <= 11; ++x) {
    for (int t = 1; t <= 6; ++t) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(t));
      EXPECT_DOUBLE_EQ(ds.ChainResults1D.At(1, x, t), engineDs.ChainResults1D.At(1, x, t));
      EXPECT_DOUBLE_EQ(ds.ChainResults1D.At(2, x, t), engineDs.ChainResults1D.At(2, x, t));
    }
  }
  struct Reference {
    int chemical, x, t;  // grid indexes: x 40 is 5, x 100 is 11, t 50 is 6
    double value;
  };
  for (const Reference& r : {Reference{1, 5, 6, 4.03946094961391}, Reference{2, 5, 6, 4.14879626715456},
                             Reference{2, 11, 6, 0.00622024912221281}})
    EXPECT_NEAR(ds.ChainResults1D.At(r.chemical, r.x, r.t), r.value, 1e-11 * r.value)
        << "chemical " << r.chemical << " at " << r.x << "," << r.t;

  // The result grid shows every chemical at the point (x 40, t 50).
  platform::FlexGrid* grid = W().ResultsGrid(1);
  EXPECT_EQ(grid->TextMatrix(0, 0), "Chemical");
  EXPECT_EQ(grid->TextMatrix(1, 0), "TCE");
  EXPECT_EQ(grid->TextMatrix(2, 0), "DCE");
  // The point values come from the driver's display text of the point, so they agree to its digits.
  for (int i : {1, 2}) {
    EXPECT_EQ(grid->TextMatrix(i, 1), frame::FormatByMagnitude(State().ChemicalArrays.ChemicalResultsAtPoint[i - 1]));
    EXPECT_NEAR(frame::Val(grid->TextMatrix(i, 1)), ds.ChainResults1D.At(i, 5, 6), 1e-4 * ds.ChainResults1D.At(i, 5, 6));
  }
  EXPECT_EQ(Get(1, 6), "40");
  EXPECT_EQ(Get(1, 7), "50");
}

// Chains through the window against values computed independently (numerical inversion of the
// Laplace transform of the coupled column equations), at the last grid point.
TEST_F(MCCalculateTest, ChainsAgreeWithIndependentReferences) {
  struct Case {
    const char* name;
    const char* source;
    const char *q, *n, *D, *R;
    std::vector<ChainRow> chain;
    const char *x, *t;
    std::vector<double> expected;  // per chemical
  };
  const std::vector<ChainRow> eight = {{"A", "0.05", "1", "0", "8"}, {"B", "0.01", "0.6", "0", "1"}};
  const std::vector<Case> cases = {
      {"V .15, D 1.2, near", "Dirichlet", "0.15", "0.25", "1.2", "1", eight, "0:20:5", "0:40:10",
       {1.69620561313523, 2.70417929942246}},
      {"V .15, D 1.2, far", "Dirichlet", "0.15", "0.25", "1.2", "1", eight, "0:45:15", "0:70:35",
       {0.242772451623349, 1.67170940974930}},
      {"V .45, D 4.1, R 1.8", "Dirichlet", "0.45", "0.28", "4.1", "1.8",
       {{"A", "0.013", "1", "0", "7"}, {"B", "0.0041", "0.66", "0", "0.5"}}, "0:45:15", "0:90:30",
       {4.80973114652397, 1.67671889441394}},
      {"three chemicals, third-type inflow", "Cauchy", "0.3", "0.3", "2.5", "2",
       {{"PCE", "0.01", "1", "0", "5"}, {"TCE", "0.03", "0.79", "0", "1"}, {"DCE", "0.006", "0.74", "0", "0"}},
       "0:40:10", "0:100:25", {2.59895762905625, 0.771024840477194, 0.554106260414407}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    Drivers() = DriverState{};
    Open("One Dimensional", "Semi-Infinite", c.source);
    Set(1, 3, c.x);
    Set(1, 4, c.t);
    Set(1, 0, c.q);
    Set(1, 8, c.n);
    Set(1, 1, c.D);
    Set(1, 10, c.R);
    SetChain(1, c.chain);
    W().Calculate();
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    const DriverState& ds = Drivers();
    ASSERT_EQ(ds.ChainResults1D.UBound(1), static_cast<int>(c.expected.size()));
    const int x = ds.ChainResults1D.UBound(2), t = ds.ChainResults1D.UBound(3);
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_NEAR(ds.ChainResults1D.At(static_cast<int>(k) + 1, x, t), c.expected[k], 1e-11 * c.expected[k])
          << "chemical " << k + 1;
  }
}

TEST_F(MCCalculateTest, ResultsOfTheChosenChemicalGoToTheGraphingProgram) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  W().Calculate();
  ASSERT_TRUE(messages_.Boxes().empty());

  // Cancel in the picker: nothing is written or started.
  Pick(-1);
  W().MenuResultsClick(10);
  EXPECT_TRUE(processes_.Starts().empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PlotPath())));

  Pick(1);
  W().MenuResultsClick(10);
  EXPECT_EQ(Windows().SelectedChemical, 2);
  ASSERT_EQ(processes_.Starts().size(), 1u);
  EXPECT_EQ(processes_.Starts()[0].program, graph_);
  EXPECT_EQ(processes_.Starts()[0].arguments, std::vector<std::string>{PlotPath()});
  // The hand-over arrays hold the daughter's chain results, the plot file names it.
  const DriverState& ds = Drivers();
  for (int x = 1; x <= 11; ++x)
    for (int t = 1; t <= 6; ++t) ASSERT_DOUBLE_EQ(ds.Results1D.At(x, t), ds.ChainResults1D.At(2, x, t));
  std::ifstream plot(PlotPath());
  const std::string text((std::istreambuf_iterator<char>(plot)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("DCE"), std::string::npos);
  EXPECT_EQ(text.find("TCE"), std::string::npos);
  EXPECT_EQ(State().SuperpositionTable[0].Concentration, "2");

  Pick(0);
  W().MenuResultsClick(20);
  ASSERT_EQ(processes_.Starts().size(), 2u);
  EXPECT_EQ(processes_.Starts()[1].program, editor_);
  EXPECT_EQ(processes_.Starts()[1].arguments, std::vector<std::string>{PlotPath()});
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(MCCalculateTest, ThreeDimensionalSinglePointGraphIsRefusedWhateverTheZCount) {
  Open("Three Dimensional", "Infinite", "Continuous / Point");
  SetChain(3, kTwoChemicals);
  W().SendTGDataToGWData();
  ModelData& m = State().ModelData;
  m.XCount = 1;
  m.YCount = 1;
  m.ZCount = 4;
  m.TCount = 1;
  m.XConstant = 50;
  m.TConstant = 100;
  State().DataState = 1;  // nothing fits the boxes
  messages_.Answer(platform::vbOK);
  Pick(0);
  W().MenuResultsClick(10);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Error Information");
  EXPECT_EQ(messages_.Last().prompt, "Only single value at x = 50 and t = 100 is computed! \r\r");
  EXPECT_TRUE(processes_.Starts().empty());
}

TEST_F(MCCalculateTest, PickerAnswersByListPosition) {
  State().ChemicalCount = 3;
  State().ChemicalArrays.ChemicalNames = {"A", "B", "A"};
  Windows().SelectedChemical = 0;
  {
    SelectChemicalForm picker;
    ASSERT_EQ(picker.cmbChemicals()->count(), 3);
    picker.cmdOK()->click();  // nothing chosen
    EXPECT_EQ(Windows().SelectedChemical, 0);
  }
  SelectChemicalForm picker;
  picker.cmbChemicals()->setCurrentRow(2);
  emit picker.cmbChemicals()->itemDoubleClicked(picker.cmbChemicals()->item(2));
  EXPECT_EQ(Windows().SelectedChemical, 3);
}

// The picker is a simple-style combo box: the edit line shows the chosen name, and a typed name
// chooses the first item it begins; the answer is still the list position.
TEST_F(MCCalculateTest, PickerEditLineShowsAndChoosesANameByTyping) {
  State().ChemicalCount = 3;
  State().ChemicalArrays.ChemicalNames = {"PCE", "TCE", "DCE"};
  struct Case {
    const char* typed;
    int answer;
  };
  for (const Case& c : {Case{"t", 2}, Case{"dce", 3}, Case{"PC", 1}, Case{"vinyl", 0}}) {
    SCOPED_TRACE(c.typed);
    Windows().SelectedChemical = 0;
    SelectChemicalForm picker;
    picker.show();
    EXPECT_EQ(picker.cmbChemicalsText()->text(), "");
    picker.cmbChemicalsText()->setFocus();
    QTest::keyClicks(picker.cmbChemicalsText(), c.typed);
    EXPECT_EQ(picker.cmbChemicals()->currentRow(), c.answer - 1);
    picker.cmdOK()->click();
    EXPECT_EQ(Windows().SelectedChemical, c.answer);
  }
  SelectChemicalForm picker;
  picker.cmbChemicals()->setCurrentRow(2);
  EXPECT_EQ(picker.cmbChemicalsText()->text(), "DCE");
}

}  // namespace
}  // namespace phrea::ui::testing
