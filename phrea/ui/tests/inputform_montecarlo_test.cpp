// The whole Monte Carlo road through the real windows: Monte Carlo > Generate opens the shared Monte
// Carlo window, the Darcy velocity is drawn there and put back as the marker, Calculate! runs once
// per draw, Monte Carlo > Graph writes the concentrations file, and Save As, Close and Open bring the
// saved set and the marker back.
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/tests/inputform_support.h"
#include "platform/datagrid.h"
#include "platform/testing/modal.h"
#include "platform/testing/scripted.h"

namespace phrea::ui::testing {
namespace {

const char* const kVelocity = "Ground Water Darcy Velocity (V)";
const std::string kVelocityMarker = "Monte Carlo" + std::string(500, ' ') + "|0.3: 1";

// A window left open by a failed step would hold the test in its modal loop.
void CloseIfOpen(QWidget* modal) {
  if (!modal->isVisible()) return;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  else modal->close();
}

class MonteCarloRoadTest : public InputFormTest {
 protected:
  void SetUp() override {
    InputFormTest::SetUp();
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
    InputFormTest::TearDown();
  }

  const MonteCarloStore& Store() const { return State().MonteCarloStoreOf(ModelKind::OneDimensional); }

  // What the user does in the Monte Carlo window: the velocity drawn 100 times from a normal
  // distribution (F7), its variants chosen by a double click, then File > Exit.
  void DriveMonteCarloWindow(frame::MonteCarloForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Monte Carlo Simulation (One Dimensional)");
    EXPECT_EQ(form.MonteElastic()->title().toStdString(), "AQUIFER: Semi-Infinite  CONTAMINANT: Dirichlet");
    std::vector<std::string> variables;
    for (int k = 0; k < form.VariantLB1()->count(); ++k) variables.push_back(form.VariantLB1()->item(k)->text().toStdString());
    EXPECT_EQ(variables, (std::vector<std::string>{kVelocity, "Longitudinal Dispersion Coefficient (D)",
                                                   "Contaminant Half-Life", "Aquifer Porosity (n)",
                                                   "Retardation Coefficient (R)", "Contaminant Conc. at Inflow Boundary",
                                                   "--REMOVE--"}));
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));

    platform::DataGrid* inputs = form.InputTG();
    auto enter = [inputs](int col, const std::string& text) {
      inputs->SetCurrentCell(1, col);
      inputs->model()->setData(inputs->model()->index(0, col), QString::fromStdString(text), Qt::EditRole);
    };
    enter(0, kVelocity);
    EXPECT_EQ(form.InputTDBData.Get(1, 2), "0.3");  // the box's value is the default mean
    enter(2, "0.2");
    enter(3, "0.4");
    enter(4, "0.0004");
    enter(5, "100");
    enter(6, "Normal");
    QTest::keyClick(&form, Qt::Key_F7);
    EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 101);
    EXPECT_EQ(form.ResultTDBData.Get(1, 1), kVelocity);

    platform::DataGrid* results = form.ResultTG();
    results->SetCurrentCell(1, 0);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {},
                       results->visualRect(results->model()->index(0, 0)).center());
    EXPECT_EQ(frame::MonteCarlo().MonteCarloStatisticsRows(1, 1).Choice, "Variants");

    for (QAction* action : form.findChildren<QAction*>())
      if (action->text() == "E&xit") action->trigger();
  }

  // The value at the point (x 40, t 50) for the given Darcy velocity, independently of the drivers:
  // the closed form of the first-type inflow into a semi-infinite column (porosity .3, D 2.5, R 1;
  // the half-life of 1E+20 days leaves no decay a double can hold).
  static double SingleRun(double velocity) {
    const double v = velocity / 0.3, D = 2.5, x = 40, t = 50;
    const double spread = 2 * std::sqrt(D * t);
    return 0.5 * (std::erfc((x - v * t) / spread) + std::exp(v * x / D) * std::erfc((x + v * t) / spread));
  }

  std::string graph_;
  platform::testing::ScriptedProcesses processes_;
};

TEST_F(MonteCarloRoadTest, GenerateCalculateGraphSaveAndReopen) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  Set(1, 6, "40");
  Set(1, 7, "50");

  // Monte Carlo > Generate: the modal window, then the put-back.
  bool driven = false;
  platform::testing::WhenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frame::MonteCarloForm*>(modal);
    if (form) {
      driven = true;
      DriveMonteCarloWindow(*form);
    }
    CloseIfOpen(modal);
  });
  W().menuMonteCarlo(10)->trigger();
  ASSERT_TRUE(driven);
  EXPECT_TRUE(messages_.Boxes().empty());

  EXPECT_EQ(Get(1, 0), kVelocityMarker);
  EXPECT_EQ(W().Text(1, 0)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(W().Label5(1)->text().toStdString(), "Monte Carlo Computed at");
  EXPECT_EQ(Get(1, 8), "0.3");  // inputs not drawn keep their values
  // A new choice in the window changed the model: no saving before the next calculation.
  EXPECT_EQ(State().DataState, 1);
  EXPECT_FALSE(W().menuFile(30)->isEnabled());
  EXPECT_FALSE(W().menuFile(40)->isEnabled());
  messages_.Answer(platform::vbOK);
  W().PanelClick(1, 0);  // read-only
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Read Only");

  const MonteCarloStore stored = Store();
  ASSERT_EQ(stored.Iterations, 101);
  ASSERT_EQ(stored.Counts[1], 7);
  EXPECT_EQ(stored.Counts[0], 7);
  EXPECT_EQ(stored.InputRows(1, 1).DistributionName, "Normal");
  EXPECT_TRUE(stored.StatisticsRows(1, 1).HasResults);
  std::vector<double> velocities(101);
  for (int k = 1; k <= 100; ++k) {
    velocities[static_cast<size_t>(k)] = stored.Samples(1, k, 1);
    EXPECT_GT(velocities[static_cast<size_t>(k)], 0.2 - 1e-6) << k;
    EXPECT_LT(velocities[static_cast<size_t>(k)], 0.4 + 1e-6) << k;
  }
  EXPECT_NE(velocities[1], velocities[2]);

  // Calculate!: one run per draw with that draw's velocity.
  W().Calculate();
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
  EXPECT_EQ(W().LabelResult(1)->text().toStdString(), "Monte Carlo");
  const std::vector<double> draws = Drivers().MonteCarloResults1D;
  ASSERT_EQ(draws.size(), 101u);
  for (int k = 1; k <= 100; ++k) {
    const double expected = SingleRun(velocities[static_cast<size_t>(k)]);
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(draws[static_cast<size_t>(k)], expected, 1e-12 * expected) << "draw " << k;
  }

  // Monte Carlo > Graph: the concentrations file, handed to the graphing program.
  W().menuMonteCarlo(20)->trigger();
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  const std::string plot = temp_.path().toStdString() + "/phrea.plt";
  ASSERT_EQ(processes_.Starts().size(), 1u);
  EXPECT_EQ(processes_.Starts()[0].program, graph_);
  EXPECT_EQ(processes_.Starts()[0].arguments, std::vector<std::string>{plot});
  {
    frame::TextFileReader file(plot);
    const std::vector<std::string>& lines = file.Lines();
    ASSERT_GT(lines.size(), 104u);
    EXPECT_EQ(lines[0], "Monte Carlo");
    EXPECT_EQ(lines[1], "Type: Concentrations");
    EXPECT_EQ(frame::Val(frame::TextAfter(lines[2], ":")), 100) << lines[2];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ground Water Darcy Velocity: 0.3"), lines.end());
    const size_t first = lines.size() - 100;
    EXPECT_EQ(lines[first - 1], "");
    for (int k = 1; k <= 100; ++k) {
      const std::string& line = lines[first + static_cast<size_t>(k) - 1];
      ASSERT_TRUE(frame::IsNumeric(line)) << line;
      EXPECT_NEAR(frame::Val(line), draws[static_cast<size_t>(k)], 1e-3 * draws[static_cast<size_t>(k)]) << k;
    }
  }

  // Save As, Close, Open.
  EXPECT_EQ(State().DataState, 2);
  ASSERT_TRUE(W().menuFile(40)->isEnabled());
  platform::testing::ScriptedDialogs dialogs;
  const std::string path = Temp("road.one");
  dialogs.ChooseFile(path);
  W().MenuFileClick(40);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_EQ(State().DataState, 0);
  W().MenuFileClick(45);
  EXPECT_EQ(Get(1, 0), "");
  EXPECT_EQ(Store().Counts[1], 0);
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};

  dialogs.ChooseFile(path);
  W().MenuFileClick(20);
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(Get(1, 0), kVelocityMarker);
  EXPECT_EQ(W().Text(1, 0)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(W().Label5(1)->text().toStdString(), "Monte Carlo Computed at");
  const MonteCarloStore& reopened = Store();
  EXPECT_EQ(reopened.Counts[0], stored.Counts[0]);
  EXPECT_EQ(reopened.Counts[1], stored.Counts[1]);
  EXPECT_EQ(reopened.Iterations, stored.Iterations);
  for (int r = 1; r <= stored.Counts[1]; ++r) {
    EXPECT_EQ(reopened.InputRows(r, 1), stored.InputRows(r, 1)) << r;
    EXPECT_EQ(reopened.StatisticsRows(r, 1), stored.StatisticsRows(r, 1)) << r;
  }
  // The draws are the sampler's single-precision values; the file keeps them to 15 digits.
  for (int k = 1; k <= 100; ++k)
    EXPECT_EQ(static_cast<float>(reopened.Samples(1, k, 1)), static_cast<float>(velocities[static_cast<size_t>(k)])) << k;

  // Generate again on the reopened model: the window shows the saved rows; leaving it without a
  // new generation keeps the draws and puts the marker back.
  bool reshown = false;
  platform::testing::WhenModal([&](QWidget* modal) {
    if (auto* form = qobject_cast<frame::MonteCarloForm*>(modal)) {
      reshown = true;
      EXPECT_EQ(form->InputTDBData.Get(1, 1), kVelocity);
      EXPECT_EQ(form->InputTDBData.Get(1, 7), "Normal");
      EXPECT_EQ(form->ResultTDBData.Get(1, 1), kVelocity);
      EXPECT_EQ(form->ResultTDBData.Get(1, 2), frame::FormatByMagnitude(stored.StatisticsRows(1, 1).ArithmeticMean));
      form->Exit();
    }
    CloseIfOpen(modal);
  });
  W().menuMonteCarlo(10)->trigger();
  ASSERT_TRUE(reshown);
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(Get(1, 0), kVelocityMarker);
  EXPECT_EQ(Store().Iterations, 101);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(Store().Samples(1, k, 1), reopened.Samples(1, k, 1)) << k;

  // The reopened model calculates the same draws.
  W().Calculate();
  EXPECT_EQ(messages_.Boxes().size(), 1u);
  const std::vector<double>& again = Drivers().MonteCarloResults1D;
  ASSERT_EQ(again.size(), draws.size());
  for (size_t k = 1; k < draws.size(); ++k) EXPECT_NEAR(again[k], draws[k], 1e-12 * draws[k]) << k;
}

// A model read with a marker in any input of its layout shows "Monte Carlo", as Calculate! runs it
// (the inputs of the run's rule), and one without a marker shows "Regular".
// Each input of the single-chemical window marked for Monte Carlo, per dimension, aquifer and source
// kind, saved and reopened: the indicator agrees with the run's rule, and says "Monte Carlo" exactly
// for the inputs the layout shows (and the inflow grid), "Regular" for an input it hides.
TEST_F(InputFormTest, IndicatorOfAReadModelFollowsTheRunsRule) {
  struct Input {
    const char* name;
    std::string ModelData::*field;  // nullptr: the inflow grid's first concentration
  };
  const std::vector<Input> inputs = {
      {"V", &ModelData::Velocity},          {"half-life", &ModelData::HalfLife},
      {"Dx", &ModelData::DispersionX},      {"n", &ModelData::Porosity},
      {"R", &ModelData::Retardation},       {"Dy", &ModelData::DispersionY},
      {"Dz", &ModelData::DispersionZ},      {"Xc", &ModelData::SourceX},
      {"Yc", &ModelData::SourceY},          {"Zc", &ModelData::SourceZ},
      {"recharge", &ModelData::NetRecharge}, {"B", &ModelData::AquiferThickness},
      {"width", &ModelData::SourceWidth},   {"height", &ModelData::SourceHeight},
      {"sigma", &ModelData::SourceStdDev},  {"Q", &ModelData::InjectionRate},
      {"inflow", nullptr},
  };
  struct Layout {
    const char* model;
    const char* aquifer;
    const char* source;
    std::vector<std::string> marked;  // the inputs that make it a Monte Carlo model
  };
  const std::vector<std::string> k1D = {"V", "half-life", "Dx", "n", "R", "inflow"};
  auto with = [&k1D](std::vector<std::string> more) {
    more.insert(more.end(), k1D.begin(), k1D.end());
    for (const char* plane : {"Dy", "Yc", "recharge", "B"}) more.push_back(plane);
    return more;
  };
  const std::vector<Layout> layouts = {
      {"One Dimensional", "Semi-Infinite", "Dirichlet", k1D},
      {"One Dimensional", "Semi-Infinite", "Cauchy", k1D},
      {"One Dimensional", "Finite", "Dirichlet", k1D},
      {"Two Dimensional", "Infinite", "Continuous / Point", with({"Xc", "Q"})},
      {"Two Dimensional", "Infinite", "Finite / Line", with({"width"})},
      {"Two Dimensional", "Infinite", "Gaussian", with({"sigma"})},
      {"Two Dimensional", "Finite", "Finite / Line", with({"Xc", "width"})},
      {"Three Dimensional", "Infinite", "Continuous / Point", with({"Dz", "Zc", "Xc", "Q"})},
      {"Three Dimensional", "Infinite", "Finite / Patch", with({"Dz", "Zc", "width", "height"})},
      {"Three Dimensional", "Finite", "Finite / Patch", with({"Dz", "Zc", "width", "height"})},
  };
  const std::string marker = "Monte Carlo" + std::string(500, ' ') + "|1.5:1";
  platform::testing::ScriptedDialogs dialogs;
  for (const Layout& layout : layouts) {
    for (const Input& input : inputs) {
      SCOPED_TRACE(std::string(layout.model) + " " + layout.aquifer + " " + layout.source + ": " + input.name);
      State() = ProgramState{};
      State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
      Open(layout.model, layout.aquifer, layout.source);
      W().ShowModelData();
      EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Regular");
      if (input.field) {
        State().ModelData.*input.field = marker;
      } else {
        State().SuperpositionTable = {{marker, "0"}};
        State().ModelData.SuperpositionCount = 1;
      }
      W().ShowModelData();
      const std::string path = Temp(std::string("marked") + (layout.model[1] == 'n' ? ".one" : layout.model[1] == 'w' ? ".two" : ".tri"));
      QFile::remove(QString::fromStdString(path));
      dialogs.ChooseFile(path);
      W().MenuFileClick(40);
      ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

      State() = ProgramState{};
      State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
      Open(layout.model, layout.aquifer, layout.source);
      dialogs.ChooseFile(path);
      W().MenuFileClick(20);
      ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
      const bool expected =
          std::find(layout.marked.begin(), layout.marked.end(), input.name) != layout.marked.end();
      EXPECT_EQ(UsesMonteCarlo(State()), expected);
      EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), UsesMonteCarlo(State()) ? "Monte Carlo" : "Regular");
    }
  }
}

}  // namespace
}  // namespace phrea::ui::testing
