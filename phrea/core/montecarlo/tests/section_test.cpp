// The Monte Carlo section of the project data file.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "frame/basic.h"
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
  EXPECT_EQ(other.MonteCarloStoreOf(ModelKind::OneDimensional).IterationCount, 3);
  EXPECT_EQ(StoredSample(other, ModelKind::OneDimensional, 1, 2), 12);
}

}  // namespace
}  // namespace phrea::montecarlo::testing
