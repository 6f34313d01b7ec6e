// Calculate! through the real window: the value at the point, Stop, Monte Carlo draws and the
// Results commands with their graphing program and text editor.
#include <QAction>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <fstream>

#include "base/text_utilities.h"
#include "phrea/core/drivers/threedim.h"
#include "phrea/core/drivers/twodim.h"
#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

// Ogata-Banks: semi-infinite column, first-type inflow of C0 = 1 from t = 0, no decay.
double OgataBanks(double v, double D, double x, double t) {
  const double root = 2.0 * std::sqrt(D * t);
  return 0.5 * (std::erfc((x - v * t) / root) + std::exp(v * x / D) * std::erfc((x + v * t) / root));
}

std::string Marker(const std::string& base, int variable) {
  return "Monte Carlo" + std::string(500, ' ') + "|" + base + ":" + std::to_string(variable);
}

class CalculateTest : public InputFormTest {
 protected:
  void SetUp() override {
    InputFormTest::SetUp();
    frame::App().TemporaryDataPath = temp_.path().toStdString();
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

  platform::testing::ScriptedProcesses processes_;
  std::string graph_, editor_;
};

TEST_F(CalculateTest, OneDimensionalPointValueIsOgataBanks) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  State().DataState = 1;
  W().Calculate();
  EXPECT_TRUE(messages_.Boxes().empty());
  const double expected = OgataBanks(0.3 / 0.3, 2.5, 40, 50);
  EXPECT_NEAR(State().ModelData.ValueAtPoint, expected, 1e-6 * expected);
  EXPECT_EQ(W().LabelResult(1)->text().toStdString(), frame::FormatByMagnitude(State().ModelData.ValueAtPoint));
  EXPECT_EQ(State().DataState, 2);
  EXPECT_TRUE(W().menuFile(30)->isEnabled());
  EXPECT_TRUE(W().mnuFile(30)->isEnabled());
  EXPECT_TRUE(W().MainElastic()->isEnabled());
  EXPECT_EQ(W().HelpPanel->text().toStdString(), " Please press Calculate before viewing the Results.");

  // Results > Graph writes the plot file and starts the graphing program with exactly its path.
  W().MenuResultsClick(10);
  ASSERT_EQ(processes_.Starts().size(), 1u);
  EXPECT_EQ(processes_.Starts()[0].program, graph_);
  EXPECT_EQ(processes_.Starts()[0].arguments, std::vector<std::string>{PlotPath()});
  EXPECT_TRUE(QFile::exists(QString::fromStdString(PlotPath())));
  // Results > View opens the same file in the editor.
  W().MenuResultsClick(20);
  ASSERT_EQ(processes_.Starts().size(), 2u);
  EXPECT_EQ(processes_.Starts()[1].program, editor_);
  EXPECT_EQ(processes_.Starts()[1].arguments, std::vector<std::string>{PlotPath()});
  EXPECT_TRUE(messages_.Boxes().empty());
}

// Decay and retardation through the window, against values computed independently (high-precision
// evaluation of the closed forms, and numerical inversion of the Laplace transform of the column).
TEST_F(CalculateTest, OneDimensionalPointValuesWithDecayAndRetardation) {
  struct Case {
    const char* aquifer;
    const char* source;
    const char* x;
    const char* t;
    const char* q;
    const char* n;
    const char* D;
    const char* halfLife;
    const char* R;
    double expected;
  };
  const std::vector<Case> cases = {
      {"Semi-Infinite", "Dirichlet", "0:100:10:40", "0:50:10", "0.3", "0.3", "2.5", "20", "2", 0.0558971300991926},
      {"Semi-Infinite", "Cauchy", "0:100:10:40", "0:50:10", "0.3", "0.3", "2.5", "20", "2", 0.0390765812721994},
      {"Finite", "Dirichlet", "0:30:10:20", "0:100:10", "0.3", "0.3", "2.5", "20", "2", 0.524910188262247},
      {"Finite", "Cauchy", "0:30:10:20", "0:100:10", "0.3", "0.3", "2.5", "20", "2", 0.484502401743613},
      {"Semi-Infinite", "Dirichlet", "0:50:5:25", "0:60:20", "0.2", "0.25", "1.8", "15", "3", 0.0898218308964984},
      {"Semi-Infinite", "Dirichlet", "0:24:6:12", "0:30:10", "0.2", "0.25", "1.8", "15", "3", 0.245709285999509},
      {"Semi-Infinite", "Cauchy", "0:50:5:25", "0:60:20", "0.2", "0.25", "1.8", "15", "3", 0.0615707766944156},
      {"Semi-Infinite", "Cauchy", "0:24:6:12", "0:30:10", "0.2", "0.25", "1.8", "15", "3", 0.159776856145812},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.aquifer) + " " + c.source + " q " + c.q + " at " + c.x + ", " + c.t);
    State() = ProgramState{};
    Open("One Dimensional", c.aquifer, c.source);
    FillOneDim(c.x, c.t);
    Set(1, 0, c.q);
    Set(1, 8, c.n);
    Set(1, 1, c.D);
    Set(1, 2, c.halfLife);
    Set(1, 10, c.R);
    State().DataState = 1;
    W().Calculate();
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_NEAR(State().ModelData.ValueAtPoint, c.expected, 1e-9 * c.expected);
  }
}

// Two and three dimensions through the window against independent reference values.
TEST_F(CalculateTest, MultiDimensionalPointValuesAgreeWithIndependentReferences) {
  struct Case {
    const char* model;
    const char* aquifer;
    const char* source;
    std::vector<std::pair<int, const char*>> boxes;
    double expected;
  };
  // 2-D: q .1, n .25, R 1.5, Dx 1.5, Dy .2, half-life 500, recharge .001, B 10, at (50, 10, 200); the
  // source box holds 8 (the injection rate Q', the strip width or the standard deviation).
  const std::vector<std::pair<int, const char*>> two = {
      {0, "0:100:50:50"}, {1, "0:20:10:10"}, {3, "0:200:100"}, {10, "0"}, {11, "0"}, {2, "8"}, {7, "1"},
      {4, "0.1"}, {5, "1.5"}, {8, "0.2"}, {6, "500"}, {9, "0.25"}, {15, "0.001"}, {16, "10"}, {18, "1.5"}};
  // 3-D: q .1, n .3, R 1.2, D 1.2/.15/.05, half-life 800, recharge 5e-4, B 12, at (30, 5, 0, 150).
  const std::vector<std::pair<int, const char*>> three = {
      {0, "0:30:10:30"}, {1, "0:10:5:5"}, {2, "0:10:5:0"}, {3, "0:150:50:150"}, {5, "0"}, {6, "0"}, {9, "1"},
      {8, "0.1"}, {10, "1.2"}, {11, "0.15"}, {12, "0.05"}, {13, "800"}, {14, "0.3"}, {19, "0.0005"}, {20, "12"},
      {22, "1.2"}};
  auto with = [](std::vector<std::pair<int, const char*>> boxes, std::vector<std::pair<int, const char*>> more) {
    boxes.insert(boxes.end(), more.begin(), more.end());
    return boxes;
  };
  const std::vector<Case> cases = {
      {"Two Dimensional", "Infinite", "Continuous / Point", two, 0.21219659233998},
      {"Two Dimensional", "Infinite", "Gaussian", two, 0.25613970112541},
      {"Two Dimensional", "Infinite", "Finite / Line", two, 0.079009257458306},
      {"Three Dimensional", "Infinite", "Continuous / Point", with(three, {{4, "0"}, {7, "2"}}), 0.030251036407074},
      {"Three Dimensional", "Infinite", "Finite / Patch", with(three, {{4, "6"}, {7, "4"}}), 0.11992915339437},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.source);
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    Open(c.model, c.aquifer, c.source);
    const int d = c.model[1] == 'w' ? 2 : 3;
    for (const auto& [index, text] : c.boxes) Set(d, index, text);
    SetRow(1, "0", "1");
    State().DataState = 1;
    W().Calculate();
    ASSERT_TRUE(messages_.Boxes().empty()) << messages_.Last().prompt;
    EXPECT_NEAR(State().ModelData.ValueAtPoint, c.expected, 1e-9 * c.expected);
  }
}

// F7 calculates when the key is released, after the focused box has had the key press, with or
// without a shift key.
TEST_F(CalculateTest, F7RunsCalculateOnKeyRelease) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  QLineEdit* box = W().Text(1, 0);
  QTest::keyPress(box, Qt::Key_F7);
  EXPECT_EQ(State().ModelData.ValueAtPoint, 0.0);
  EXPECT_TRUE(State().ModelData.ResultKind.empty());
  QTest::keyRelease(box, Qt::Key_F7);
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_GT(State().ModelData.ValueAtPoint, 0.0);

  // Whatever shift keys are held.
  State().ModelData.ResultKind.clear();
  QTest::keyRelease(box, Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_FALSE(State().ModelData.ResultKind.empty());
}

TEST_F(CalculateTest, TwoAndThreeDimensionsAgreeWithTheDrivers) {
  for (int d : {2, 3}) {
    SCOPED_TRACE(d);
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    Drivers() = DriverState{};
    if (d == 2) {
      Open("Two Dimensional", "Infinite", "Continuous / Point");
      FillTwoDim();
    } else {
      Open("Three Dimensional", "Finite", "Finite / Patch");
      FillThreeDim();
    }
    W().Calculate();
    EXPECT_TRUE(messages_.Boxes().empty());
    ProgramState copy = State();
    DriverState ds;
    double direct = 0;
    if (d == 2) {
      TwoDimParams p{};
      Setup2D(copy, p, false, 1);
      direct = (Compute2D(copy, ds, p, false, 1), copy.ModelData.ValueAtPoint);
    } else {
      ThreeDimParams p{};
      Setup3D(copy, p, false, 1);
      direct = (Compute3D(copy, ds, p, false, 1), copy.ModelData.ValueAtPoint);
    }
    EXPECT_GT(direct, 0);
    EXPECT_DOUBLE_EQ(State().ModelData.ValueAtPoint, direct);
    EXPECT_EQ(W().LabelResult(d)->text().toStdString(), frame::FormatByMagnitude(direct));
  }
}

TEST_F(CalculateTest, ASinglePointIsViewedButNotGraphed) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("25:25:1", "0:0:1");
  W().Calculate();
  messages_.Answer(platform::vbOK);
  W().MenuResultsClick(10);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().prompt, "Only single value at x = 25 and t = 0 is computed! \r\r");
  EXPECT_EQ(messages_.Last().title, "Error Information");
  EXPECT_EQ(messages_.Last().style, platform::vbCritical);
  EXPECT_TRUE(processes_.Starts().empty());
  W().MenuResultsClick(20);
  ASSERT_EQ(processes_.Starts().size(), 1u);
  EXPECT_EQ(processes_.Starts()[0].program, editor_);
}

TEST_F(CalculateTest, StoppedRunLeavesResultsOutdated) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim();
  messages_.Answer(platform::vbYes);  // the stop question
  QTimer::singleShot(0, &W(), [this] {
    EXPECT_TRUE(W().stopCB->isVisibleTo(&W()));
    EXPECT_FALSE(W().mnuFile(20)->isEnabled());
    EXPECT_TRUE(W().mnuFile(50)->isEnabled());
    EXPECT_EQ(W().HelpPanel->text().toStdString(), " Computation Status:");
    W().StopClick();
  });
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Stop Calculation");
  // A stopped run is no calculation: no value shown, nothing to save as fresh, Results refused.
  EXPECT_EQ(W().LabelResult(1)->text().toStdString(), "Result");
  EXPECT_EQ(State().DataState, 1);
  EXPECT_FALSE(W().menuFile(30)->isEnabled());
  EXPECT_FALSE(W().menuFile(40)->isEnabled());
  EXPECT_FALSE(W().mnuFile(30)->isEnabled());
  EXPECT_FALSE(W().stopCB->isVisibleTo(&W()));
  EXPECT_TRUE(W().mnuFile(20)->isEnabled());
  messages_.Answer(platform::vbNo);
  W().MenuResultsClick(10);
  ASSERT_EQ(messages_.Boxes().size(), 2u);
  EXPECT_EQ(messages_.Last().title, "Results Not Updated");
  EXPECT_EQ(messages_.Last().prompt,
            "Input data has been changed. The results shown would be from a previous computation.In order to update "
            "the results please press calculate from the menu.\r\rDo you want to continue ?");
  EXPECT_TRUE(processes_.Starts().empty());
}

TEST_F(CalculateTest, MonteCarloRunDrawsAtThePointAndScalesBySampledSource) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  const std::vector<double> porosity = {0, 0.3, 0.25, 0.2};
  const std::vector<double> source = {0, 10, 20, 30};
  SetMonteCarloSampleLookup([&](const ProgramState&, ModelKind kind, int variable, int draw) {
    EXPECT_EQ(kind, ModelKind::OneDimensional);
    return variable == 1 ? porosity.at(static_cast<size_t>(draw)) : source.at(static_cast<size_t>(draw));
  });
  State().MonteCarloStoreOf(ModelKind::OneDimensional).Iterations = 4;
  W().SetBoxText(1, 8, Marker("0.3", 1));
  EXPECT_EQ(W().Text(1, 8)->palette().color(QPalette::Text), QColor(255, 0, 0));
  SetRow(1, "0", std::string(30, ' ') + "Monte Carlo" + std::string(30, ' ') + "|1:2");
  State().SourceIsStochastic = true;
  messages_.Answer(platform::vbOK);  // the "not normalized" information
  W().Calculate();
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Information");
  EXPECT_EQ(State().ModelData.ResultKind, "Monte Carlo");
  EXPECT_EQ(W().LabelResult(1)->text().toStdString(), "Monte Carlo");
  EXPECT_EQ(W().Panel(1, 9)->title().toStdString(), " Concentration (C):");
  const std::vector<double>& draws = Drivers().MonteCarloResults1D;
  ASSERT_EQ(draws.size(), 4u);
  for (int i = 1; i <= 3; ++i) {
    const double expected = source[i] * OgataBanks(0.3 / porosity[i], 2.5, 40, 50);
    EXPECT_NEAR(draws[i], expected, 1e-6 * expected) << "draw " << i;
  }
  // Results > Graph takes the Monte Carlo road.
  W().MenuResultsClick(10);
  ASSERT_EQ(processes_.Starts().size(), 1u);
  EXPECT_EQ(processes_.Starts()[0].arguments, std::vector<std::string>{PlotPath()});
  QFile plot(QString::fromStdString(PlotPath()));
  ASSERT_TRUE(plot.open(QIODevice::ReadOnly));
  EXPECT_TRUE(plot.readAll().contains("Monte Carlo"));
}

TEST_F(CalculateTest, ResultsBeforeAnyCalculation) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("25:25:1", "0:0:1");
  W().holdDataSet();
  messages_.Answer(platform::vbOK);
  W().MenuResultsClick(20);
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "No output data");
  messages_.Answer(platform::vbOK);
  W().MenuMonteCarloClick(20);
  EXPECT_EQ(messages_.Last().title, "No Monte Carlo Simulation");
  EXPECT_TRUE(processes_.Starts().empty());
}

}  // namespace
}  // namespace phrea::ui::testing
