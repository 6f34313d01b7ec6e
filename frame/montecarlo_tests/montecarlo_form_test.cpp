// The shared Monte Carlo window: grid editing, validation, generation through stochk, statistics,
// the result choice and the results file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "frame/MonteCarloForm.h"
#include "frame/basic.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/datagrid.h"
#include "platform/testing/scripted.h"

namespace frame {
namespace {

TEST(ComputeStatistics, SixStatisticsWithTheTrueMedian) {
  const float even[] = {0, 4, 1, 3, 2};
  float maximum, minimum, median, mean, geometric, variance, deviation;
  ComputeStatistics(4, even, maximum, minimum, median, mean, geometric, variance, deviation);
  EXPECT_EQ(minimum, 1);
  EXPECT_EQ(maximum, 4);
  EXPECT_EQ(median, 2.5f);
  EXPECT_EQ(mean, 2.5f);
  EXPECT_FLOAT_EQ(variance, 5.0f / 3.0f);
  EXPECT_FLOAT_EQ(deviation, std::sqrt(5.0f / 3.0f));
  EXPECT_FLOAT_EQ(geometric, std::pow(24.0f, 0.25f));
  const float odd[] = {0, 3, 1, 2};
  ComputeStatistics(3, odd, maximum, minimum, median, mean, geometric, variance, deviation);
  EXPECT_EQ(median, 2);
  const float negative[] = {0, -1, 2};
  EXPECT_THROW(ComputeStatistics(2, negative, maximum, minimum, median, mean, geometric, variance, deviation),
               RuntimeError);
}

class TestProgram : public MonteCarloProgram {
 public:
  std::string folder;
  int dataState = 0;
  std::string PlotFilePath(const std::string& f) override { return f + "/phrea.plt"; }
  void SetDataState(int s) override { dataState = s; }
};

class MonteCarloFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MonteCarlo() = MonteCarloWorkingSet{};
    App() = FrameState{};
    App().TemporaryDataPath = temp.path().toStdString();
    SetMonteCarloProgram(&program);
    MonteCarloWindowSetup setup;
    setup.Caption = "Monte Carlo Simulation (One Dimensional)";
    setup.Variables = {"Ground Water Darcy Velocity (V)", "Aquifer Porosity (n)", "Retardation Coefficient (R)"};
    setup.Means = {"0.5", "0.3", "2"};
    form = std::make_unique<MonteCarloForm>();
    form->ApplySetup(setup);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    SetMonteCarloProgram(nullptr);
    EXPECT_EQ(messages.PendingAnswers(), 0);
    MonteCarloWorkingSet empty;
    MonteCarlo() = empty;
  }
  // Types text into the input grid's cell as the user would (grid row and column from 0).
  void Enter(int row, int col, const std::string& text) {
    platform::DataGrid* grid = form->InputTG();
    grid->SetCurrentCell(row + 1, col);
    grid->model()->setData(grid->model()->index(row, col), QString::fromStdString(text), Qt::EditRole);
  }
  void FillRow(int row, const std::string& variable, const std::vector<std::string>& values) {
    Enter(row, 0, variable);
    for (size_t c = 0; c < values.size(); ++c) Enter(row, static_cast<int>(c) + 1, values[c]);
  }
  std::string Input(int row, int col) const { return form->InputTDBData.Get(row, col); }
  std::string Result(int row, int col) const { return form->ResultTDBData.Get(row, col); }

  QTemporaryDir temp;
  TestProgram program;
  platform::testing::ScriptedMessages messages;
  std::unique_ptr<MonteCarloForm> form;
};

TEST_F(MonteCarloFormTest, EditingTheInputGrid) {
  EXPECT_EQ(MonteCarlo().MonteCarloCounts[0], 4);  // three inputs and "--REMOVE--"
  EXPECT_EQ(form->InputTDBData.RowCount(), 4);
  EXPECT_EQ(MonteCarlo().MonteCarloStatisticsRows(1, 1).Choice, "Nothing");

  Enter(0, 0, "Ground Water Darcy Velocity (V)");
  EXPECT_EQ(Input(1, 2), "0.5");  // the mean is the input's current value
  Enter(0, 5, "100");
  Enter(1, 0, "Aquifer Porosity (n)");
  EXPECT_EQ(Input(2, 6), "100");  // the shared number of terms

  messages.Answer(platform::vbOK);
  Enter(2, 0, "Ground Water Darcy Velocity (V)");
  EXPECT_EQ(messages.Last().prompt, "You have selected Ground Water Darcy Velocity (V), please select other parameter!");
  EXPECT_EQ(Input(3, 1), "");

  Enter(1, 5, "50");  // one row's count changes every row's
  EXPECT_EQ(Input(1, 6), "50");
  messages.Answer(platform::vbOK);
  Enter(0, 1, "abc");
  EXPECT_EQ(messages.Last().title, "Invalid Input Data");
  EXPECT_EQ(Input(1, 2), "");

  messages.Answer(platform::vbOK);
  Enter(2, 1, "3");  // no variable chosen in this row
  EXPECT_EQ(messages.Last().prompt, "Please select a parameter from variant list first!");
  EXPECT_EQ(Input(3, 2), "");
}

TEST_F(MonteCarloFormTest, ValidationRefusesBadRows) {
  struct Case {
    std::vector<std::string> values;  // mean, minimum, maximum, variance, terms, distribution
    std::string prompt;
  };
  const std::string name = "Ground Water Darcy Velocity (V)";
  const std::vector<Case> cases = {
      {{"5", "1", "9", "-1", "10", "Normal"},
       std::string("Negative input value.") + CR + CR + " The variance value of " + name + " has been given as negative."},
      {{"5", "0", "9", "1", "10", "Normal"},
       std::string("Zero input value.") + CR + CR + " The minimum value of " + name + " has been given as zero."},
      {{"1", "1", "9", "1", "10", "Normal"}, name + ": Invalid upper and lower bounds."},
      {{"5", "1", "9", "1", "40000", "Normal"}, name + ": Invalid number of terms."},
      {{"5", "1", "9", "1", "0.4", "Normal"}, name + ": Invalid number of terms."},
  };
  for (const Case& c : cases) {
    FillRow(0, name, c.values);
    messages.Answer(platform::vbOK);
    EXPECT_FALSE(form->ValidateInputData());
    EXPECT_EQ(messages.Last().prompt.substr(0, c.prompt.size()), c.prompt);
  }
  FillRow(0, name, {"-5", "-9", "-1", "1", "10", "Normal"});  // a negative mean passes
  EXPECT_TRUE(form->ValidateInputData());
}

TEST_F(MonteCarloFormTest, GenerateChooseRemoveAndExit) {
  FillRow(0, "Ground Water Darcy Velocity (V)", {"0.5", "0.1", "1", "0.01", "100", "Normal"});
  FillRow(1, "Aquifer Porosity (n)", {"0.3", "0.1", "0.5", "0.001", "100", "Uniform"});
  QTest::keyClick(form.get(), Qt::Key_F7);
  const MonteCarloWorkingSet& ws = MonteCarlo();
  EXPECT_TRUE(ws.MonteCarloGenerated);
  EXPECT_EQ(ws.MonteCarloIterations, 101);
  EXPECT_EQ(Result(1, 1), "Ground Water Darcy Velocity (V)");
  EXPECT_EQ(Result(2, 1), "Aquifer Porosity (n)");
  for (int c = 2; c <= 7; ++c) EXPECT_TRUE(IsNumeric(Result(1, c))) << c;
  EXPECT_GE(Val(Result(1, 5)), 0.1);
  EXPECT_LE(Val(Result(1, 6)), 1.0);
  EXPECT_NE(ws.MonteCarloSamples(2, 101, 1), 0.0);

  // The results file: 4 header lines, two blocks of 16 + 100 lines, the end marker.
  messages.Answer(platform::vbOK);  // no text editor in the preferences
  form->ViewOutput("Numbers");
  EXPECT_EQ(messages.Last().title, "Missing Text Editor");
  const std::string path = temp.path().toStdString() + "/phrea.plt";
  TextFileReader file(path);
  ASSERT_EQ(file.LineCount(), 237u);
  EXPECT_EQ(file.Lines()[2], "Total variants:  2 ");
  EXPECT_EQ(file.Lines()[3], "Number of Monte Carlo Iterations: 100");
  EXPECT_EQ(file.Lines()[4], "Variant: Ground Water Darcy Velocity (V)");
  EXPECT_EQ(file.Lines()[10], "Distribution Type: Normal");
  EXPECT_EQ(file.Lines()[19], "Simulation Output:");
  EXPECT_EQ(file.Lines()[20], PrintForm(ws.MonteCarloSamples(1, 1, 1)));
  EXPECT_EQ(file.Lines()[120], "Variant: Aquifer Porosity (n)");
  EXPECT_EQ(file.Lines()[236], "[End File]");

  // A double click chooses the column, a second one on it chooses nothing; the deviation never.
  platform::DataGrid* results = form->ResultTG();
  auto doubleClick = [&](int row, int col) {
    results->SetCurrentCell(row, col);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {},
                       results->visualRect(results->model()->index(row - 1, col)).center());
  };
  doubleClick(1, 3);
  EXPECT_EQ(ws.MonteCarloStatisticsRows(1, 1).Choice, "Median");
  EXPECT_EQ(program.dataState, 1);
  doubleClick(1, 6);
  EXPECT_EQ(ws.MonteCarloStatisticsRows(1, 1).Choice, "Median");
  doubleClick(1, 3);
  EXPECT_EQ(ws.MonteCarloStatisticsRows(1, 1).Choice, "Nothing");
  doubleClick(2, 0);
  EXPECT_EQ(ws.MonteCarloStatisticsRows(2, 1).Choice, "Variants");
  EXPECT_EQ(results->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));

  Enter(0, 0, kRemoveItem);
  for (int c = 1; c <= 7; ++c) {
    EXPECT_EQ(Input(1, c), "");
    EXPECT_EQ(Result(1, c), "");
  }
  EXPECT_EQ(ws.MonteCarloStatisticsRows(1, 1), MonteCarloStatistics{});
  EXPECT_FALSE(ws.MonteCarloInputRows(1, 1).Selected);

  form->ResultTDBData.Set(2, 4, "0.25");  // File > Exit takes what the result grid shows
  form->Exit();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(ws.MonteCarloStatisticsRows(2, 1).Median, "0.25");
  EXPECT_TRUE(ws.MonteCarloStatisticsRows(2, 1).HasResults);
}

TEST_F(MonteCarloFormTest, BoundsThatAdmitNoDrawShowNoResult) {
  FillRow(0, "Ground Water Darcy Velocity (V)", {"0.5", "-1", "1", "0.01", "10", "Loguniform"});
  messages.Answer(platform::vbOK);
  form->Generate();
  EXPECT_EQ(messages.Last().prompt.substr(0, 59), "Ground Water Darcy Velocity (V): No samples could be drawn.");
  EXPECT_FALSE(MonteCarlo().MonteCarloStatisticsRows(1, 1).HasResults);
  EXPECT_EQ(Result(1, 1), "");
  messages.Answer(platform::vbOK);
  form->ViewOutput("Numbers");
  EXPECT_EQ(messages.Last().prompt, "No output data to be viewed.");
}

}  // namespace
}  // namespace frame
