// The Monte Carlo road of a decay chain: Generate opens the shared Monte Carlo window with the
// chain's inputs, the Darcy velocity is drawn and put back as a marker, Calculate! runs every
// chemical once per draw, and Results > Graph hands the chosen chemical's draws to the graphing
// program.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <fstream>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/textfile.h"
#include "phrea/core/drivers/chain.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/tests/mcinputform_support.h"
#include "phrea/ui/tests/phrea_calc_run.h"
#include "platform/datagrid.h"
#include "platform/flexgrid.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace phrea::ui::testing {
namespace {

const char* const kVelocity = "Ground Water Darcy Velocity (V)";

void CloseIfOpen(QWidget* modal) {
  if (!modal->isVisible()) return;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  else modal->close();
}

class MCMonteCarloTest : public MCInputFormTest {
 protected:
  void SetUp() override {
    MCInputFormTest::SetUp();
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    montecarlo::InstallMonteCarloSupport(State());
    graph_ = Temp("charvo");
    std::ofstream(graph_) << "#!/bin/sh\n";
    frame::App().GraphProgramCommand = graph_;
    frame::App().GraphProgramPath = graph_;
  }
  void TearDown() override {
    for (int k = 0; k < kModelKindCount; ++k) RegisterModelSection(static_cast<ModelKind>(k), {});
    RegisterMonteCarloSection({});
    frame::SetMonteCarloProgram(nullptr);
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    MCInputFormTest::TearDown();
  }

  // One input drawn 100 times from a normal distribution (F7), its variants chosen, File > Exit.
  void DriveMonteCarloWindow(frame::MonteCarloForm& form, const std::string& variable = kVelocity,
                             const std::vector<std::string>& parameters = {"0.2", "0.4", "0.0004"}) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Monte Carlo Simulation (" + State().ModelData.ModelName + ")");
    std::vector<std::string> variables;
    for (int k = 0; k < form.VariantLB1()->count(); ++k) variables.push_back(form.VariantLB1()->item(k)->text().toStdString());
    ASSERT_FALSE(variables.empty());
    EXPECT_EQ(variables[0], kVelocity);
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    platform::DataGrid* inputs = form.InputTG();
    auto enter = [inputs](int col, const std::string& text) {
      inputs->SetCurrentCell(1, col);
      inputs->model()->setData(inputs->model()->index(0, col), QString::fromStdString(text), Qt::EditRole);
    };
    enter(0, variable);
    for (int k = 0; k < 3; ++k) enter(2 + k, parameters[static_cast<size_t>(k)]);
    enter(5, "100");
    enter(6, "Normal");
    QTest::keyClick(&form, Qt::Key_F7);
    EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 101);
    platform::DataGrid* results = form.ResultTG();
    results->SetCurrentCell(1, 0);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, results->visualRect(results->model()->index(0, 0)).center());
    for (QAction* action : form.findChildren<QAction*>())
      if (action->text() == "E&xit") action->trigger();
  }

  // Monte Carlo > Generate with the window driven as DriveMonteCarloWindow does; false when no Monte
  // Carlo window came up.
  bool Generate(const std::string& variable = kVelocity,
                const std::vector<std::string>& parameters = {"0.2", "0.4", "0.0004"}) {
    bool driven = false;
    platform::testing::WhenModal([&](QWidget* modal) {
      if (auto* form = qobject_cast<frame::MonteCarloForm*>(modal)) {
        driven = true;
        DriveMonteCarloWindow(*form, variable, parameters);
      }
      CloseIfOpen(modal);
    });
    W().menuMonteCarlo(10)->trigger();
    return driven;
  }

  std::string graph_;
  platform::testing::ScriptedProcesses processes_;
};

TEST_F(MCMonteCarloTest, GenerateCalculateAndGraphOneChemical) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  ASSERT_TRUE(Generate());
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_TRUE(Get(1, 0).rfind("Monte Carlo", 0) == 0) << Get(1, 0);
  EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(W().Label5(1)->text().toStdString(), "Monte Carlo Computed at");
  messages_.Answer(platform::vbOK);
  W().PanelClick(1, 0);  // a marked box is read-only
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Read Only");
  messages_.Clear();
  const MonteCarloStore& stored = State().MonteCarloStoreOf(ModelKind::Multi1D);
  ASSERT_EQ(stored.Iterations, 101);

  W().Calculate();
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(State().ChemicalArrays.ChemicalResultsAtPoint, (std::vector<std::string>{"Monte Carlo", "Monte Carlo"}));
  EXPECT_EQ(W().ResultsGrid(1)->TextMatrix(2, 1), "Monte Carlo");
  const DriverState& ds = Drivers();
  ASSERT_EQ(ds.ChainMonteCarloResults1D.UBound(1), 2);
  ASSERT_EQ(ds.ChainMonteCarloResults1D.UBound(2), 100);
  // The parent of the chain at draw k, independently of the drivers: its source 10 times the closed
  // form of a first-type inflow with first-order decay into a semi-infinite column, with that draw's
  // velocity (porosity .3, D 2.5, R 1, k .02) at x 40, t 50.
  auto parent = [](double darcy) {
    const double v = darcy / 0.3, D = 2.5, k = 0.02, x = 40, t = 50;
    const double u = v * std::sqrt(1 + 4 * k * D / (v * v));
    const double spread = 2 * std::sqrt(D * t);
    return 0.5 * (std::exp((v - u) * x / (2 * D)) * std::erfc((x - u * t) / spread) +
                  std::exp((v + u) * x / (2 * D)) * std::erfc((x + u * t) / spread));
  };
  for (int k = 1; k <= 100; ++k) {
    const double expected = 10 * parent(stored.Samples(1, k, 1));
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(ds.ChainMonteCarloResults1D.At(1, k), expected, 1e-9 * expected) << "draw " << k;
  }

  platform::testing::WhenModal([](QWidget* modal) {
    auto* picker = qobject_cast<SelectChemicalForm*>(modal);
    ASSERT_NE(picker, nullptr);
    picker->cmbChemicals()->setCurrentRow(1);
    picker->cmdOK()->click();
  });
  W().MenuResultsClick(10);
  const std::string plot = temp_.path().toStdString() + "/phrea.plt";
  ASSERT_EQ(processes_.Starts().size(), 1u);
  EXPECT_EQ(processes_.Starts()[0].arguments, std::vector<std::string>{plot});
  frame::TextFileReader file(plot);
  const std::vector<std::string>& lines = file.Lines();
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines[0], "Monte Carlo");
  const size_t first = lines.size() - 100;
  for (int k = 1; k <= 100; ++k) {
    const double value = ds.ChainMonteCarloResults1D.At(2, k);
    EXPECT_NEAR(frame::Val(lines[first + static_cast<size_t>(k) - 1]), value, 1e-3 * value + 1e-12) << k;
  }
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(MCMonteCarloTest, DrawnSourceConcentrationLocksTheSourceTimes) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  ChemicalTDBData().Set(1, 2, "MTBE");  // a name with an "M" in it is no marker
  ASSERT_TRUE(Generate("MTBE's Concentration", {"8", "12", "0.01"}));
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(ChemicalTDBData().Get(1, 2), "MTBE");
  // The marker stays in the grid store and reaches the chain arrays.
  EXPECT_TRUE(frame::Contains(MCSourceTDBData().Get(1, 3), "Monte Carlo")) << MCSourceTDBData().Get(1, 3);
  EXPECT_TRUE(frame::Contains(State().ChemicalArrays.ChemicalSourceConcentrations.at(0), "Monte Carlo"));
  EXPECT_EQ(MCSourceTDBData().Get(2, 3), "2");
  EXPECT_TRUE(State().SourceIsStochastic);
  EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(W().Label5(1)->text().toStdString(), "Monte Carlo Computed at");
  EXPECT_FALSE(W().Text(1, 4)->isEnabled());
  EXPECT_FALSE(W().Text(1, 5)->isEnabled());
  EXPECT_TRUE(W().InputTG(1)->Column(1).locked);
  // The whole row of a drawn source is read-only, its time included; the other row is not.
  platform::DataGrid* sources = W().InputTG(1);
  messages_.Answer(platform::vbOK);
  bool cancel = false;
  sources->SetCurrentCell(1, 1);
  emit sources->BeforeColEdit(1, &cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Read Only");
  EXPECT_EQ(messages_.Last().prompt,
            "Monte Carlo selected values for Contaminant Conc. at Inflow Boundary are read only.\r\r"
            "To unselect a monte carlo option please use Generate from the Monte Carlo menu.");
  cancel = false;
  sources->SetCurrentCell(2, 1);
  emit sources->BeforeColEdit(1, &cancel);
  EXPECT_FALSE(cancel);
}

// A saved chain model whose decay-rate cell holds a marker of variable 5 while its Monte Carlo set
// holds one variable (a file edited by hand): reopened and calculated, the subscript error is shown
// and the run abandoned; nothing is computed with a missing draw.
TEST_F(MCMonteCarloTest, AMarkerBeyondTheSavedVariablesAbandonsTheRunOfTheReopenedModel) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  ASSERT_TRUE(Generate());
  W().Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  // The set as a file of one variable holds it: one input row, one result row.
  State().MonteCarloStoreOf(ModelKind::Multi1D).Counts = {1, 1};
  frame::MonteCarlo().MonteCarloCounts = {1, 1};
  platform::testing::ScriptedDialogs dialogs;
  const std::string path = Temp("edited.mc1");
  dialogs.ChooseFile(path);
  W().MenuFileClick(40);
  std::string file = frame::ReadFileBytes(path);
  const std::string rates = "Decay Rates:\r\n0.02\r\n0.005\r\n";
  const size_t at = file.find(rates);
  ASSERT_NE(at, std::string::npos);
  const std::string marker = "Monte Carlo" + std::string(40, ' ') + "|0.005: 5";
  file.replace(at, rates.size(), "Decay Rates:\r\n0.02\r\n" + marker + "\r\n");
  frame::WriteFileAtomically(path, file);

  State() = ProgramState{};
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  dialogs.ChooseFile(path);
  W().MenuFileClick(20);
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  EXPECT_EQ(frame::Trim(ChemicalTDBData().Get(2, 3)), marker);
  const MonteCarloStore& stored = State().MonteCarloStoreOf(ModelKind::Multi1D);
  ASSERT_EQ(stored.Counts[1], 1);
  ASSERT_EQ(stored.Iterations, 101);
  EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");

  State().DataState = 1;
  messages_.Answer(platform::vbOK);
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Error");
  EXPECT_NE(messages_.Last().prompt.find("Error # 9 "), std::string::npos) << messages_.Last().prompt;
  EXPECT_EQ(State().DataState, 1);
  EXPECT_FALSE(W().menuFile(30)->isEnabled());
}

// A drawn decay rate of the parent, and the daughter's rate typed equal to one of its draws: that
// draw's chain cannot be decoupled. Calculate! shows the engine's message and the run is an error:
// the model stays not calculated, the grid shows no value of the earlier run, Save is off.
TEST_F(MCMonteCarloTest, ADrawThatCannotBeDecoupledLeavesTheModelNotCalculated) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  ASSERT_TRUE(Generate("TCE's Decay Rate", {"0.01", "0.03", "0.00001"}));
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  W().Calculate();
  ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
  ASSERT_EQ(State().DataState, 2);
  platform::FlexGrid* grid = W().ResultsGrid(1);
  ASSERT_EQ(grid->TextMatrix(1, 1), "Monte Carlo");

  // Equal rates make one eigenvector twice; rounding lets a few such chains decouple all the same,
  // so the draw is one whose chain the engine cannot decouple.
  const MonteCarloStore& stored = State().MonteCarloStoreOf(ModelKind::Multi1D);
  auto decouples = [](double k) {
    SquareMatrix matrix;
    matrix.Resize(2);
    matrix(1, 1) = matrix(2, 2) = -k;
    matrix(2, 1) = 0.8 * k;
    std::vector<double> eigenvalues;
    FlatMatrix vectors, inverse;
    return EigenDecompose(matrix, eigenvalues, vectors) && InvertEigenvectors(2, vectors, inverse);
  };
  int draw = 1;
  while (draw < 100 && decouples(stored.Samples(1, draw, 1))) ++draw;
  ASSERT_FALSE(decouples(stored.Samples(1, draw, 1)));
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.17g", stored.Samples(1, draw, 1));  // the draw exactly
  platform::DataGrid* chemicals = W().ChemicalInputTG(1);
  chemicals->SetCurrentCell(2, 2);
  // Typed: the first key opens the cell's editor with it, the editor takes the others.
  QTest::keyClicks(chemicals, QString(rate).left(1));
  ASSERT_TRUE(chemicals->EditActive());
  QWidget* editor = chemicals->indexWidget(chemicals->currentIndex());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QString(rate).mid(1));
  chemicals->Update();
  ASSERT_EQ(ChemicalTDBData().Get(2, 3), rate);
  EXPECT_EQ(State().DataState, 1);
  messages_.Answer(platform::vbOK);
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Error in Data");
  EXPECT_TRUE(messages_.Last().prompt == kNoInverseMessage || messages_.Last().prompt == kComplexEigenvaluesMessage)
      << messages_.Last().prompt;
  EXPECT_EQ(State().DataState, 1);
  EXPECT_TRUE(State().ModelChangedFlags[ChangedMulti1D]);
  for (int row = 1; row <= 2; ++row) EXPECT_EQ(grid->TextMatrix(row, 1), "") << row;
  EXPECT_FALSE(W().menuFile(30)->isEnabled());
  EXPECT_FALSE(W().menuFile(40)->isEnabled());
}

// A chain of each dimension drawn, calculated and saved by the window: phrea-calc computes the saved
// file, and the window reopens it to the same model with the same draws.
TEST_F(MCMonteCarloTest, SavedMonteCarloChainOfEachDimensionIsCalculatedByPhreaCalcAndReopens) {
  const struct {
    const char* model;
    const char* aquifer;
    const char* source;
    const char* file;
  } kinds[] = {{"One Dimensional", "Semi-Infinite", "Dirichlet", "drawn.mc1"},
               {"Two Dimensional", "Infinite", "Gaussian", "drawn.mc2"},
               {"Three Dimensional", "Infinite", "Continuous / Point", "drawn.mc3"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.file);
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    Drivers() = DriverState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    Open(kind.model, kind.aquifer, kind.source);
    const int d = kind.model[1] == 'n' ? 1 : kind.model[1] == 'w' ? 2 : 3;
    d == 1 ? FillOneDim("0:100:10:40", "0:50:10") : d == 2 ? FillTwoDim() : FillThreeDim();
    W().holdDataSet();
    const double velocity = frame::Val(State().ModelData.Velocity);
    ASSERT_GT(velocity, 0);
    ASSERT_TRUE(Generate(kVelocity, {frame::ShortestText(0.8 * velocity), frame::ShortestText(1.2 * velocity),
                                     frame::ShortestText(0.01 * velocity * velocity)}));
    W().Calculate();
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    ASSERT_EQ(State().DataState, 2);
    const ModelKind chainKind = KindOf(kind.model, true);
    const DoubleArray2 draws = d == 1 ? Drivers().ChainMonteCarloResults1D
                                      : d == 2 ? Drivers().ChainMonteCarloResults2D : Drivers().ChainMonteCarloResults3D;
    ASSERT_EQ(draws.UBound(2), 100);

    platform::testing::ScriptedDialogs dialogs;
    const std::string path = Temp(kind.file);
    dialogs.ChooseFile(path);
    W().MenuFileClick(40);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    ASSERT_EQ(State().DataState, 0);
    const auto [status, errors] = RunCalc(path, Temp("drawn.plt"), Temp("errors.txt"));
    EXPECT_EQ(status, 0) << errors;

    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    Drivers() = DriverState{};
    Open(kind.model, kind.aquifer, kind.source);
    dialogs.ChooseFile(path);
    W().MenuFileClick(20);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_EQ(State().MonteCarloStoreOf(chainKind).Iterations, 101);
    const DoubleArray2& read = d == 1 ? Drivers().ChainMonteCarloResults1D
                                      : d == 2 ? Drivers().ChainMonteCarloResults2D : Drivers().ChainMonteCarloResults3D;
    ASSERT_EQ(read.UBound(2), 100);
    for (int c = 1; c <= 2; ++c)
      for (int k = 1; k <= 100; ++k)
        ASSERT_NEAR(read.At(c, k), draws.At(c, k), 1e-6 * std::abs(draws.At(c, k)) + 1e-300)
            << "chemical " << c << " draw " << k;

    // Saved again as it was opened.
    const std::string again = Temp(std::string("again") + kind.file);
    dialogs.ChooseFile(again);
    W().MenuFileClick(40);
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    const auto [status2, errors2] = RunCalc(again, Temp("again.plt"), Temp("errors.txt"));
    EXPECT_EQ(status2, 0) << errors2;
    // The same plot but for the data file's name.
    const auto withoutName = [](std::string plot) {
      const size_t at = plot.find("Data File Name: ");
      return at == std::string::npos ? plot : plot.erase(at, plot.find('\n', at) - at);
    };
    EXPECT_EQ(withoutName(frame::ReadFileBytes(Temp("again.plt"))), withoutName(frame::ReadFileBytes(Temp("drawn.plt"))));
  }
}

}  // namespace
}  // namespace phrea::ui::testing
