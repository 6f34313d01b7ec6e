// The shared Monte Carlo window: grid editing, validation, generation through stochk, statistics,
// the result choice and the results file.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QHeaderView>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "frame/MonteCarloForm.h"
#include "base/basic.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/printer.h"
#include "platform/process.h"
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
  // The result rows keep the shown digits in Str form.
  EXPECT_EQ(StatisticText(0.123456), " .12346");
  EXPECT_EQ(StatisticText(-2.5), "-2.5");
}

// A removed first row, a drawn second row and a third row chosen but never generated: only the
// second row is written, and line 4 carries the number of terms that every drawn row shares (the
// graphing program reads that many values per block).
TEST(MonteCarloResultsFile, WritesTheRowsWithResultsByteForByte) {
  MonteCarloWorkingSet ws;
  ws.MonteCarloChemicalSlot = 1;
  ws.MonteCarloCounts = {3, 3};
  ws.MonteCarloInputRows.ReDim(3, 1);
  ws.MonteCarloStatisticsRows.ReDim(3, 1);
  ws.MonteCarloSamples.ReDim(3, 4, 1);
  ws.MonteCarloInputRows(2, 1) = {"Aquifer Porosity (n)", "0.3", "0.1", "0.5", "0.001", "3", "Uniform", true};
  ws.MonteCarloInputRows(3, 1) = {"Retardation Coefficient (R)", "2", "1", "3", "0.1", "3", "Normal", true};
  ws.MonteCarloStatisticsRows(2, 1) = {"Aquifer Porosity (n)", " .31", " .1", " .5", " .3", " .29", " .02", true,
                                       "Median"};
  ws.MonteCarloStatisticsRows(3, 1).Choice = "Nothing";
  ws.MonteCarloSamples(2, 1, 1) = static_cast<double>(0.1f);
  ws.MonteCarloSamples(2, 2, 1) = -2.5;
  ws.MonteCarloSamples(2, 3, 1) = 12;
  ws.MonteCarloSamples(2, 4, 1) = 99;  // the extra draw enters the statistics only
  TextFileWriter file("unused");
  WriteMonteCarloFile(file, ws);
  const std::string expected =
      "Monte Carlo\r\nType: Generated\r\nTotal variants:  1 \r\nNumber of Monte Carlo Iterations: 3\r\n"
      "Variant: Aquifer Porosity (n)\r\nInput Data:\r\nMean: 0.3\r\nVariance: 0.001\r\nMinimum: 0.1\r\n"
      "Maximum: 0.5\r\nDistribution Type: Uniform\r\nNumber of Monte Carlo Iterations: 3\r\nOutput Data:\r\n"
      "Arithmetic Mean: 0.3\r\nGeometric Mean: 0.29\r\nMedian: 0.31\r\nMinimum: 0.1\r\nMaximum: 0.5\r\n"
      "Standard Deviation: 0.02\r\nSimulation Output:\r\n .100000001490116 \r\n-2.5 \r\n 12 \r\n[End File]\r\n";
  EXPECT_EQ(file.Text(), expected);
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
    // The suite's kernels are found without ctest's environment too.
    ::setenv("ORVANE_SUITE", ORVANE_SUITE_DIR, 0);
    MonteCarlo() = MonteCarloWorkingSet{};
    App() = FrameState{};
    App().ProgramName = "phrea";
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
  // A fresh window for other inputs (the working set emptied, presetTerms as the program imposes).
  void Reopen(const std::vector<std::string>& variables, const std::vector<std::string>& means, int presetTerms = 0) {
    form.reset();
    MonteCarlo() = MonteCarloWorkingSet{};
    MonteCarlo().PresetTermCount = presetTerms;
    MonteCarloWindowSetup setup;
    setup.Variables = variables;
    setup.Means = means;
    form = std::make_unique<MonteCarloForm>();
    form->ApplySetup(setup);
    form->show();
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
  Enter(1, 5, "many");  // no number: the shared count comes back
  EXPECT_EQ(messages.Last().prompt, std::string("many is not a proper input value.") + CR + CR +
                                        "Please give a numeric input.");
  EXPECT_EQ(Input(2, 6), "50");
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
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(form->ValidateInputData());
  EXPECT_EQ(messages.Last().prompt, "No variable selected for Monte Carlo Analysis!");
  EXPECT_EQ(messages.Last().title, "Error Information");

  const std::string name = "Ground Water Darcy Velocity (V)";
  const std::vector<Case> cases = {
      {{"5", "1", "9", "-1", "10", "Normal"},
       std::string("Negative input value.") + CR + CR + " The variance value of " + name + " has been given as negative."},
      {{"5", "0", "9", "1", "10", "Normal"},
       std::string("Zero input value.") + CR + CR + " The minimum value of " + name + " has been given as zero."},
      {{"1", "1", "9", "1", "10", "Normal"}, name + ": Invalid upper and lower bounds."},
      {{"5", "1", "9", "1", "40000", "Normal"}, name + ": Invalid number of terms."},
      {{"5", "1", "9", "1", "0.4", "Normal"}, name + ": Invalid number of terms."},
      {{"-5", "-9", "-1", "1", "10", "Normal"}, name + ": Negative values can be drawn."},
      // A law that cannot meet its parameters: a triangle on 0.5..3 has a mean from 1.333 to 2.167.
      {{"0.6", "0.5", "3", "0.1", "50", "Triangle"},
       name + ": Invalid mean of a Triangle distribution." + CR + CR + "On 0.5 to 3 the mean must be from 1.3333 to "
           "2.1667."},
      {{"2.5", "0.5", "3", "0.1", "50", "Triangle"}, name + ": Invalid mean of a Triangle distribution."},
      {{"-2", "-3", "1", "0.1", "50", "Lognormal"}, name + ": Invalid mean of a Lognormal distribution."},
      // Numbers beyond the double range, or beyond the sampler's single precision, named with their cell.
      {{"1e309", "0.5", "3", "0.1", "50", "Normal"},
       name + ": Invalid mean." + CR + CR + "The mean value 1e309 holds a number beyond the range of numbers the "
           "program computes with."},
      {{"1", "0.5", "1e309", "0.1", "50", "Uniform"}, name + ": Invalid maximum." + CR + CR + "The maximum value 1e309"},
      {{"1", "0.5", "3", "1e40", "50", "Normal"}, name + ": Invalid variance." + CR + CR + "The variance value 1.e+40"},
      {{"1", "0.5", "1e40", "0.1", "50", "Uniform"}, name + ": Invalid maximum." + CR + CR + "The maximum value 1.e+40"},
      {{"1", "0.5", "3", "0.1", "1e309", "Normal"}, name + ": Invalid number of terms."},
      {{"1", "0.5", "3", "0.1", "-1e309", "Normal"}, name + ": Invalid number of terms."},
  };
  for (const Case& c : cases) {
    FillRow(0, name, c.values);
    MonteCarlo().MonteCarloGenerated = false;
    const size_t boxes = messages.Boxes().size();
    messages.Answer(platform::vbOK);
    form->Generate();
    ASSERT_EQ(messages.Boxes().size(), boxes + 1) << c.prompt;
    EXPECT_EQ(messages.Last().prompt.substr(0, c.prompt.size()), c.prompt);
    EXPECT_EQ(messages.Last().title, "Improper Input Data") << c.prompt;
    EXPECT_FALSE(MonteCarlo().MonteCarloGenerated) << c.prompt;
  }
  // The controls: a triangle whose mean lies in its range, at its edge, and a positive lognormal mean.
  for (const std::vector<std::string>& values : std::vector<std::vector<std::string>>{
           {"1.5", "0.5", "3", "0.1", "50", "Triangle"},
           {"2.1667", "0.5", "3", "0.1", "50", "Triangle"},
           {"2", "0.5", "3", "0.1", "50", "Lognormal"}}) {
    FillRow(0, name, values);
    MonteCarlo().MonteCarloGenerated = false;
    const size_t boxes = messages.Boxes().size();
    form->Generate();
    EXPECT_EQ(messages.Boxes().size(), boxes) << values[5] << " " << values[0];
    EXPECT_TRUE(MonteCarlo().MonteCarloGenerated) << values[5] << " " << values[0];
  }
}

// Every law truncated to a range reaching below zero, or an exponential law about a negative mean,
// is refused before anything is drawn; laws whose draws stay positive go on.
TEST_F(MonteCarloFormTest, LawsThatCanDrawNegativeValuesAreRefusedNamingTheVariable) {
  const std::string yc = "Center of Contaminant Source in Y Direction (Yc)";
  Reopen({yc, "Aquifer Porosity (n)"}, {"0", "0.3"});
  struct Case {
    std::vector<std::string> values;  // mean, minimum, maximum, variance, terms, distribution
    bool refused;
    std::string why;
  };
  const std::vector<Case> cases = {
      {{"1", "-1", "3", "1", "50", "Normal"}, true, "The Normal distribution with a negative minimum"},
      {{"1", "-1", "3", "1", "50", "Uniform"}, true, "The Uniform distribution with a negative minimum"},
      {{"-1", "-3", "1", "1", "50", "Normal"}, true, "The Normal distribution with a negative minimum"},
      {{"1", "-1", "3", "1", "50", "Triangle"}, true, "The Triangle distribution with a negative minimum"},
      {{"1", "-1", "3", "1", "50", "Gumbel"}, true, "The Gumbel distribution with a negative minimum"},
      {{"-1", "-3", "-0.5", "1", "50", "Exponential"}, true, "The Exponential distribution about a negative mean"},
      {{"1", "-1", "3", "1", "50", "Exponential"}, false, ""},  // draws of a positive mean are positive
      {{"1", "-1", "3", "0.2", "50", "Lognormal"}, false, ""},
      {{"2", "0.5", "3", "0.1", "50", "Normal"}, false, ""},  // the positive control
  };
  for (const Case& c : cases) {
    const std::string label = c.values[5] + " mean " + c.values[0] + " minimum " + c.values[1];
    MonteCarlo().MonteCarloGenerated = false;
    FillRow(0, yc, c.values);
    const size_t boxes = messages.Boxes().size();
    if (c.refused) messages.Answer(platform::vbOK);
    form->Generate();
    if (c.refused) {
      ASSERT_EQ(messages.Boxes().size(), boxes + 1) << label;
      EXPECT_EQ(messages.Last().title, "Improper Input Data") << label;
      const std::string& prompt = messages.Last().prompt;
      const std::string head = yc + ": Negative values can be drawn.";
      EXPECT_EQ(prompt.substr(0, head.size()), head) << label;
      EXPECT_NE(prompt.find(c.why), std::string::npos) << prompt;
      EXPECT_FALSE(MonteCarlo().MonteCarloGenerated) << label;
      EXPECT_FALSE(MonteCarlo().MonteCarloStatisticsRows(1, 1).HasResults) << label;
      EXPECT_EQ(Result(1, 1), "") << label;
    } else {
      EXPECT_EQ(messages.Boxes().size(), boxes) << label << ": " << (boxes < messages.Boxes().size() ? messages.Last().prompt : "");
      EXPECT_TRUE(MonteCarlo().MonteCarloGenerated) << label;
      EXPECT_EQ(Result(1, 1), yc) << label;
      EXPECT_GT(Val(Result(1, 3)), 0) << label << ": a geometric mean";
      // The next row starts without results.
      MonteCarlo().MonteCarloStatisticsRows(1, 1).HasResults = false;
    }
  }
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
  EXPECT_EQ(results->Row(), 1);  // the result grid follows to the removed row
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

TEST_F(MonteCarloFormTest, HeadingsAreWholeAndTheGridsFillThePanel) {
  QApplication::processEvents();
  for (const char* name : {"InputTG", "ResultTG"}) {
    SCOPED_TRACE(name);
    auto* grid = form->findChild<platform::DataGrid*>(name);
    ASSERT_NE(grid, nullptr);
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    int total = 0;
    for (int c = 0; c < grid->ColumnCount(); ++c) {
      const QString caption = QString::fromStdString(grid->Column(c).caption);
      for (const QString& word : caption.split(QLatin1Char(' ')))
        EXPECT_GT(grid->columnWidth(c), metrics.horizontalAdvance(word) + 4) << caption.toStdString();
      total += grid->columnWidth(c);
    }
    EXPECT_NEAR(total, grid->viewport()->width(), 1);
  }
  // The same after the user widens the window.
  form->resize(form->width() + 200, form->height());
  QApplication::processEvents();
  auto* result = form->findChild<platform::DataGrid*>("ResultTG");
  int total = 0;
  for (int c = 0; c < result->ColumnCount(); ++c) total += result->columnWidth(c);
  EXPECT_NEAR(total, result->viewport()->width(), 1);
}

TEST_F(MonteCarloFormTest, MenusAndHelpLines) {
  struct Item {
    QAction* action;
    const char* caption;
    QKeySequence shortcut;
  };
  const Item items[] = {{form->menuFile(10), "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
                        {form->menuFile(20), "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)},
                        {form->menuOptions(10), "&Graph", {}},
                        {form->menuOptions(20), "&View", {}}};
  for (const Item& item : items) {
    ASSERT_NE(item.action, nullptr) << item.caption;
    EXPECT_EQ(item.action->text().toStdString(), item.caption);
    EXPECT_EQ(item.action->shortcut(), item.shortcut) << item.caption;
  }
  EXPECT_TRUE(form->menuFile(15)->isSeparator());
  EXPECT_TRUE(form->menuOptions(15)->isSeparator());

  EXPECT_EQ(form->HelpText(), "Monte Carlo Simulation");
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(form->InputTG(), &enter);
  EXPECT_EQ(form->HelpText(), "To select a variant or distribution click in the appropriate column.");
  // The variable drop-down is the editor of column 0.
  platform::DataGrid* grid = form->InputTG();
  grid->SetCurrentCell(1, 0);
  static_cast<QAbstractItemView*>(grid)->edit(grid->currentIndex());
  auto* variantLB = grid->viewport()->findChild<QComboBox*>("variantLB");
  ASSERT_NE(variantLB, nullptr);
  QCoreApplication::sendEvent(variantLB, &enter);
  EXPECT_EQ(form->HelpText(), "Select REMOVE to remove a variable from simulation.");
}

TEST_F(MonteCarloFormTest, PrintedResultsListInputAndOutputPerDrawnRow) {
  FillRow(0, "Ground Water Darcy Velocity (V)", {"0.5", "0.1", "1", "0.01", "100", "Normal"});
  FillRow(2, "Retardation Coefficient (R)", {"2", "1", "3", "0.1", "100", "Triangle"});
  form->Generate();
  const std::string pdf = temp.path().toStdString() + "/results.pdf";
  platform::CurrentPrinter().SetOutputFile(pdf);
  form->PrintResults();
  platform::CurrentPrinter().SetOutputFile({});
  QProcess text;
  text.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  QStringList lines;
  QString printed = QString::fromUtf8(text.readAllStandardOutput());
  printed.replace(QChar(0xFB01), "fi").replace(QChar(0xFB03), "ffi").replace(QChar(0xFB00), "ff");
  for (const QString& line : printed.split('\n'))
    if (!line.trimmed().isEmpty()) lines << line.simplified();
  const MonteCarloStatistics& out = MonteCarlo().MonteCarloStatisticsRows(3, 1);
  const QStringList expected = {
      "Monte Carlo Simulation (One Dimensional)",
      "Variant: Ground Water Darcy Velocity (V)",
      "Input Data:",
      "Mean: 0.5",
      "Variance: 0.01",
      "Minimum: 0.1",
      "Maximum: 1",
      "Distribution Type: Normal",
      "Number of Monte Carlo Iterations:",
      "100",  // the label reaches past print column 40, so the value starts the next line there
      "Output Data:",
  };
  ASSERT_GE(lines.size(), 33);
  for (int k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[k], expected[k]);
  EXPECT_EQ(lines[16], "Standard Deviation: " + QString::fromStdString(FormatByMagnitude(
                                                    MonteCarlo().MonteCarloStatisticsRows(1, 1).StandardDeviation)));
  EXPECT_EQ(lines[17], "Variant: Retardation Coefficient (R)");
  EXPECT_EQ(lines[29], "Median: " + QString::fromStdString(FormatByMagnitude(out.Median)));
  EXPECT_EQ(lines.size(), 33);
}

TEST_F(MonteCarloFormTest, ASavedSetWithoutItsRowsDoesNotBringTheWindowDown) {
  form.reset();
  MonteCarlo() = MonteCarloWorkingSet{};
  MonteCarlo().MonteCarloDataLoaded = true;
  MonteCarlo().MonteCarloCounts = {3, 3};  // rows never dimensioned
  MonteCarloWindowSetup setup;
  setup.Variables = {"Aquifer Porosity (n)", "Retardation Coefficient (R)"};
  setup.Means = {"0.3", "2"};
  form = std::make_unique<MonteCarloForm>();
  form->ApplySetup(setup);
  form->show();  // the subscript error is resumed silently
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(MonteCarloFormTest, SoilWaterContentAndWindAngleRules) {
  Reopen({"Soil Porosity (n)", "Soil Water Content (w)"}, {"0.4", "0.35"});
  FillRow(0, "Soil Porosity (n)", {"0.4", "0.3", "0.5", "0.001", "10", "Normal"});
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(form->ValidateInputData());
  EXPECT_EQ(messages.Last().prompt, std::string("The minimum value of soil porosity  .3 is less than the soil water "
                                                "content  .35!") +
                                        CR + CR +
                                        "The minimum value of soil porosity must be greater than soil water content "
                                        " .35." +
                                        CR + "Please give the appropriate values for soil porosity.");
  EXPECT_EQ(messages.Last().title, "Improper Input Data");
  FillRow(1, "Soil Water Content (w)", {"0.2", "0.1", "0.25", "0.001", "10", "Normal"});
  EXPECT_TRUE(form->ValidateInputData());  // both drawn: water maximum below porosity minimum

  Reopen({"Line Source - Wind Vector Angle (deg)"}, {"90"});
  FillRow(0, "Line Source - Wind Vector Angle (deg)", {"90", "45", "135", "100", "10", "Uniform"});
  EXPECT_TRUE(form->ValidateInputData());
  Enter(0, 2, "44.9");
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(form->ValidateInputData());
  EXPECT_EQ(messages.Last().prompt.substr(0, 51), "The valid range for Line Source - Wind Vector Angle");
}

TEST_F(MonteCarloFormTest, ImposedTermCountIsFilledInAndClosedToTheUser) {
  Reopen({"Aquifer Porosity (n)"}, {"0.3"}, 101);
  Enter(0, 0, "Aquifer Porosity (n)");
  EXPECT_EQ(Input(1, 6), " 100");
  EXPECT_FALSE(form->InputTG()->model()->flags(form->InputTG()->model()->index(0, 5)) & Qt::ItemIsEditable);
}

TEST_F(MonteCarloFormTest, GraphAndViewHandTheSameFileOn) {
  platform::testing::ScriptedProcesses processes;
  const std::string graph = temp.path().toStdString() + "/charvo1";
  const std::string editor = temp.path().toStdString() + "/editor";
  TextFileWriter(graph).Commit();
  TextFileWriter(editor).Commit();
  App().GraphProgramCommand = graph;
  App().TextEditorPath = editor;
  FillRow(0, "Aquifer Porosity (n)", {"0.3", "0.1", "0.5", "0.001", "10", "Uniform"});
  form->Generate();
  form->menuOptions(10)->trigger();
  form->menuOptions(20)->trigger();
  const std::string path = temp.path().toStdString() + "/phrea.plt";
  ASSERT_EQ(processes.Starts().size(), 2u);
  EXPECT_EQ(processes.Starts()[0].program, graph);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{path});
  EXPECT_EQ(processes.Starts()[1].program, editor);
  EXPECT_EQ(processes.Starts()[1].arguments, std::vector<std::string>{path});
  EXPECT_EQ(TextFileReader(path).LineCount(), 4u + 16u + 10u + 1u);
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

namespace frame {
namespace {

TEST_F(MonteCarloFormTest, AnIndexErrorInTheDrawsEndsTheGenerationWithItsMessage) {
  FillRow(0, "Ground Water Darcy Velocity (V)", {"0.5", "0.1", "1", "0.01", "10", "Normal"});
  FillRow(1, "Aquifer Porosity (n)", {"0.3", "0.1", "0.5", "0.001", "10", "Uniform"});
  MonteCarlo().MonteCarloCounts[1] = 1;  // the draws hold one variable: the second row's index fails
  messages.Answer(platform::vbOK);
  form->Generate();
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Error");
  EXPECT_NE(messages.Last().prompt.find("Subscript out of range."), std::string::npos) << messages.Last().prompt;
  EXPECT_FALSE(MonteCarlo().MonteCarloGenerated) << "a failed generation is no result";
}

}  // namespace
}  // namespace frame
