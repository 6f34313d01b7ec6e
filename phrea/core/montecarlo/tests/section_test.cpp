// The Monte Carlo section of the project data file.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/basic.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/projectfile.h"
#include "test_support.h"

namespace phrea::montecarlo::testing {
namespace {

using SectionTest = MonteCarloSupportTest;

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(ORVANE_TEST_DATA) + "/tests/golden/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Written(frame::MonteCarloWorkingSet& set) {
  frame::TextFileWriter file("unused");
  WriteMonteCarloSection(file, set);
  return file.Text();
}

void Read(const std::string& text, frame::MonteCarloWorkingSet& set) {
  frame::TextFileReader file = frame::TextFileReader::FromText(text);
  ReadMonteCarloSection(file, set);
}

int ErrorOf(const std::string& text) {
  frame::MonteCarloWorkingSet set;
  try {
    Read(text, set);
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST_F(SectionTest, GoldenFilesRoundTripByteIdentical) {
  for (const char* name : {"empty_set.txt", "one_variable_two_draws.txt"}) {
    const std::string golden = Golden(name);
    ASSERT_FALSE(golden.empty()) << name;
    frame::MonteCarloWorkingSet set;
    Read(golden, set);
    EXPECT_EQ(Written(set), golden) << name;
  }
  frame::MonteCarloWorkingSet set;
  Read(Golden("one_variable_two_draws.txt"), set);
  EXPECT_EQ(set.MonteCarloIterations, 3);
  EXPECT_TRUE(set.MonteCarloInputRows(1, 1).Selected);
  EXPECT_TRUE(set.MonteCarloStatisticsRows(1, 1).HasResults);
  EXPECT_EQ(set.MonteCarloStatisticsRows(1, 1).Choice, "Variants");
  EXPECT_EQ(set.MonteCarloStatisticsRows(1, 1).Median, " .5");
  EXPECT_DOUBLE_EQ(set.MonteCarloSamples(1, 2, 1), 0.487654321);
}

TEST_F(SectionTest, NeverRunModelWritesTheEmptySectionAndKeepsIterationOne) {
  frame::MonteCarloWorkingSet set;
  EXPECT_EQ(Written(set), Golden("empty_set.txt"));
  EXPECT_EQ(set.MonteCarloIterations, 1);
}

TEST_F(SectionTest, TextsWithCommasQuotesAndBlanksRoundTrip) {
  GeneratedSet({"1,1,2-Trichloroethane's Decay Rate", "  \"quoted\", lead"}, 100, "Median");
  frame::MonteCarloWorkingSet& generated = frame::MonteCarlo();
  const std::string text = Written(generated);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + 2 * 8 + 2 * (9 + 100) + 2);
  frame::MonteCarloWorkingSet back;
  Read(text, back);
  for (int v = 1; v <= 2; ++v) {
    EXPECT_EQ(back.MonteCarloInputRows(v, 1), generated.MonteCarloInputRows(v, 1));
    EXPECT_EQ(back.MonteCarloStatisticsRows(v, 1), generated.MonteCarloStatisticsRows(v, 1));
    EXPECT_EQ(back.MonteCarloSamples(v, 100, 1), v * 10 + 100);
  }
  EXPECT_EQ(Written(back), text);
}

TEST_F(SectionTest, MalformedSectionsRaiseError62) {
  const std::string good = Golden("one_variable_two_draws.txt");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[Begin Chemical  1 ]", "[Begin Chemical 1 ]"},
      {"[End MonteCarlo Data]", "[End Monte Carlo Data]"},
      {"[Begin Monte Carlo Data]", "[Begin MonteCarlo Data]"},
      {"\r\n 3 \r\n", "\r\n 0 \r\n"},      // iteration count 0
      {"\r\n 3 \r\n", "\r\n-2 \r\n"},      // negative
      {" 1 \r\n 1 \r\n", " 1 \r\n 2 \r\n"},  // unequal counts
      {" .487654321 ", "abc"},             // a draw that is no number
  };
  for (const auto& [from, to] : cases) EXPECT_EQ(ErrorOf(Replace(good, from, to)), 62) << to;
  EXPECT_EQ(ErrorOf(good.substr(0, good.find(" .487654321"))), 62);  // cut off inside the draws
}

TEST_F(SectionTest, StoreGoesThroughTheSectionIntoAnotherProgramState) {
  GeneratedSet({"Ground Water Darcy Velocity (V)"}, 2, "Variants");
  SaveMonteCarloStore(state, "One Dimensional");
  frame::MonteCarloWorkingSet generated = frame::MonteCarlo();
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  TransferMonteCarlo1D(state, true);  // what the data-file writer does before the section
  const std::string text = Written(frame::MonteCarlo());
  EXPECT_EQ(text, Written(generated));

  ProgramState other;
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  Read(text, frame::MonteCarlo());
  TransferMonteCarlo1D(other, false);  // and the reader after it
  EXPECT_EQ(other.MonteCarloStoreOf(ModelKind::OneDimensional).Iterations, 3);
  EXPECT_EQ(StoredSample(other, ModelKind::OneDimensional, 1, 2), 12);
}

// Data files read with the groundwater program's sections and Monte Carlo support installed.
class DataFileTest : public MonteCarloSupportTest {
 protected:
  void SetUp() override {
    MonteCarloSupportTest::SetUp();
    RegisterDriverSections();
    InstallMonteCarloSupport(State());
    Drivers() = DriverState{};
  }
  void TearDown() override {
    for (int k = 0; k < kModelKindCount; ++k) RegisterModelSection(static_cast<ModelKind>(k), {});
    RegisterMonteCarloSection({});
    SetMonteCarloSampleLookup({});
    frame::SetMonteCarloProgram(nullptr);
    Drivers() = DriverState{};
    MonteCarloSupportTest::TearDown();
  }

  static std::string Folder() {
    const auto dir =
        std::filesystem::temp_directory_path() / ("phrea_montecarlo_datafile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }

  static ProgramState OneDimensionalModel() {
    ProgramState s;
    ModelData& m = s.ModelData;
    m.ModelName = "One Dimensional";
    m.AquiferKind = "Semi-Infinite";
    m.SourceKind = "Dirichlet";
    m.XRange = "0:50:10";
    m.TimeRange = "5:20:5";
    m.Velocity = "0.6";
    m.Porosity = "0.3";
    m.DispersionX = "2.5";
    m.HalfLife = "30";
    m.Retardation = "1.25";
    m.LengthUnit = "&Meters";
    m.TimeUnit = "&Days";
    m.ConcentrationUnit = "mg/l";
    s.SuperpositionTable = {{"1", "0"}};
    m.SuperpositionCount = 1;
    return s;
  }
};

void ExpectSameStore(const MonteCarloStore& actual, const MonteCarloStore& expected, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(actual.Counts[0], expected.Counts[0]);
  EXPECT_EQ(actual.Counts[1], expected.Counts[1]);
  EXPECT_EQ(actual.Iterations, expected.Iterations);
  ASSERT_EQ(actual.InputRows.RowHigh(), expected.InputRows.RowHigh());
  ASSERT_EQ(actual.InputRows.SlotHigh(), expected.InputRows.SlotHigh());
  ASSERT_EQ(actual.StatisticsRows.RowHigh(), expected.StatisticsRows.RowHigh());
  ASSERT_EQ(actual.StatisticsRows.SlotHigh(), expected.StatisticsRows.SlotHigh());
  for (int r = 0; r <= expected.InputRows.RowHigh(); ++r)
    for (int slot = 0; slot <= expected.InputRows.SlotHigh(); ++slot)
      EXPECT_EQ(actual.InputRows(r, slot), expected.InputRows(r, slot)) << r;
  for (int r = 0; r <= expected.StatisticsRows.RowHigh(); ++r)
    for (int slot = 0; slot <= expected.StatisticsRows.SlotHigh(); ++slot)
      EXPECT_EQ(actual.StatisticsRows(r, slot), expected.StatisticsRows(r, slot)) << r;
  const frame::MonteCarloSampleArray& a = actual.Samples;
  const frame::MonteCarloSampleArray& e = expected.Samples;
  ASSERT_EQ(a.VariableHigh(), e.VariableHigh());
  ASSERT_EQ(a.TermHigh(), e.TermHigh());
  ASSERT_EQ(a.SlotHigh(), e.SlotHigh());
  for (int v = 0; v <= e.VariableHigh(); ++v)
    for (int k = 0; k <= e.TermHigh(); ++k)
      for (int slot = 0; slot <= e.SlotHigh(); ++slot) EXPECT_EQ(a(v, k, slot), e(v, k, slot)) << v << "," << k;
}

TEST_F(DataFileTest, TruncatedFileLeavesTheSavedSetsAsTheyWere) {
  const std::string folder = Folder();
  const std::string whole = folder + "/saved.one";
  ProgramState saved = OneDimensionalModel();
  GeneratedSet({"Ground Water Darcy Velocity (V)", "Aquifer Porosity (n)"}, 4, "Variants");
  SaveMonteCarloStore(saved, "One Dimensional");
  WriteDataFile(saved, whole);

  // The state read into holds another set of the same kind.
  GeneratedSet({"Aquifer Porosity (n)"}, 2, "Median");
  SaveMonteCarloStore(state, "One Dimensional");
  const MonteCarloStore before = state.MonteCarloStoreOf(ModelKind::OneDimensional);
  // Stores outside the state that the section readers fill: the working set and the results.
  frame::MonteCarlo().MonteCarloCounts = {7, 7};
  frame::MonteCarlo().MonteCarloIterations = 77;
  Drivers().GridX.Redim(2);
  Drivers().GridX(2) = 5.0;

  const std::vector<std::string> lines = frame::TextFileReader(whole).Lines();
  auto lineOf = [&lines](const std::string& text) {
    const auto at = std::find(lines.begin(), lines.end(), text);
    EXPECT_NE(at, lines.end()) << text;
    return static_cast<size_t>(at - lines.begin());
  };
  const size_t begin = lineOf("[Begin Monte Carlo Data]");
  const size_t end = lineOf("[End MonteCarlo Data]");
  ASSERT_EQ(lineOf("[End File]"), end + 1);
  const std::vector<std::pair<const char*, size_t>> cuts = {
      {"in the model section", begin - 2},
      {"in the draws", end - 4},
      {"before the end marker of the file", end + 1},
  };
  for (const auto& [where, cut] : cuts) {
    std::string text;
    for (size_t i = 0; i < cut; ++i) text += lines[i] + frame::CRLF;
    const std::string truncated = folder + "/truncated.one";
    frame::WriteFileAtomically(truncated, text);
    EXPECT_THROW(ReadDataFile(state, truncated), frame::RuntimeError) << where;
    ExpectSameStore(state.MonteCarloStoreOf(ModelKind::OneDimensional), before, where);
    EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 77) << where;
    EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 7) << where;
    EXPECT_EQ(Drivers().GridX.UBound(), 2) << where;
    EXPECT_EQ(Drivers().GridX(2), 5.0) << where;
  }

  // The whole file replaces the set.
  ReadDataFile(state, whole);
  ExpectSameStore(state.MonteCarloStoreOf(ModelKind::OneDimensional), saved.MonteCarloStoreOf(ModelKind::OneDimensional),
                  "whole file");
  EXPECT_EQ(StoredSample(state, ModelKind::OneDimensional, 2, 4), 24);
}

}  // namespace
}  // namespace phrea::montecarlo::testing
