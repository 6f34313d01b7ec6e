// The Monte Carlo section of the air data files.
#include "air/core/montecarlo/tests/fixture.h"
#include "air/core/montecarlo_section.h"
#include "air/core/tests/memory_limit.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::mctest {
namespace {

class SectionTest : public MonteCarloTest {
 protected:
  static std::string Write() {
    frame::TextFileWriter file("unused");
    WriteMonteCarloSection(file);
    return file.Text();
  }
  static void Read(const std::string& text) {
    frame::TextFileReader file = frame::TextFileReader::FromText(text);
    ReadMonteCarloSection(file);
    EXPECT_TRUE(file.AtEnd());
  }
  static std::vector<std::string> Lines(const std::string& text) {
    return frame::TextFileReader::FromText(text).Lines();
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
  }
  // Two chemicals, two rows, two draws; texts with a comma and a quote.
  static void Fill() {
    Chemicals(2);
    FillStore(Model::Box, {{"Wind, at 10 m", "\"Width\""}, {"Wind, at 10 m", ""}}, 2);
    StoreOf(Model::Box).Samples(1, 1, 2) = -1.0 / 3.0;
    StoreOf(Model::Box).StatisticsRows(2, 1).Choice = "";
    LoadMonteCarloStore("Box Model");
  }
};

TEST_F(SectionTest, WriteReadWriteGivesTheSameBytes) {
  Fill();
  const std::string first = Write();
  const frame::MonteCarloWorkingSet written = frame::MonteCarlo();
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  Read(first);
  const frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  EXPECT_EQ(w.MonteCarloCounts, written.MonteCarloCounts);
  EXPECT_EQ(w.MonteCarloIterations, 3);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(w.MonteCarloInputRows(r, c), written.MonteCarloInputRows(r, c)) << r << c;
      EXPECT_EQ(w.MonteCarloStatisticsRows(r, c), written.MonteCarloStatisticsRows(r, c)) << r << c;
      for (int t = 1; t <= 2; ++t)  // 15 digits
        EXPECT_EQ(w.MonteCarloSamples(r, t, c), frame::Val(frame::Str(written.MonteCarloSamples(r, t, c))));
    }
  EXPECT_EQ(Write(), first);
}

TEST_F(SectionTest, Layout) {
  Fill();
  const std::vector<std::string> lines = Lines(Write());
  // 4 header lines, per chemical 2 + 8 x 2 + 2 x (9 + 2) lines, the end marker.
  ASSERT_EQ(lines.size(), 4u + 2 * 40 + 1);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"[Begin Monte Carlo Data]", " 2 ", " 2 ", " 3 ", "[Begin Chemical  1 ]",
                                      "\"Wind, at 10 m\""}));
  EXPECT_EQ(lines[11], "Normal");
  EXPECT_EQ(lines[12], "-1 ");
  EXPECT_EQ(lines[13], "\"\"\"Width\"\"\"");
  EXPECT_EQ(lines[29], "Median");
  EXPECT_EQ(lines[30], " 111 ");
  EXPECT_EQ(lines[43], "[End Chemical  1 ]");
  EXPECT_EQ(lines.back(), "[End MonteCarlo Data]");

  // Never simulated, no chemicals: the iteration count stays 0 and there are no blocks.
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  Air().ChemicalCount = 0;
  EXPECT_EQ(Write(), "[Begin Monte Carlo Data]\r\n 0 \r\n 0 \r\n 0 \r\n[End MonteCarlo Data]\r\n");
  Air().ChemicalCount = 2;
  frame::MonteCarlo().MonteCarloInputRows.ReDim(0, 2);
  const std::string empty = Write();
  EXPECT_EQ(Lines(empty).size(), 4u + 2 * 2 + 1);
  Read(empty);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 0);
}

TEST_F(SectionTest, LeadingBlanksOfTextsAreNotReadBack) {
  Chemicals(1);
  FillStore(Model::Farmers, {{" Soil Porosity"}}, 0);
  LoadMonteCarloStore("Farmers");
  Read(Write());
  EXPECT_EQ(frame::MonteCarlo().MonteCarloInputRows(1, 1).VariableName, "Soil Porosity");
}

TEST_F(SectionTest, WrongMarkersAndCountsAreRefused) {
  Fill();
  const std::vector<std::string> good = Lines(Write());
  auto edited = [&](size_t line, const std::string& text) {
    std::vector<std::string> lines = good;
    lines[line] = text;
    return Join(lines);
  };
  const struct {
    const char* what;
    std::string text;
    int error;
  } cases[] = {
      {"begin marker", edited(0, "[Begin Monte Carlo Data] "), frame::ErrInputPastEnd},
      {"one blank before the chemical", edited(4, "[Begin Chemical 1 ]"), frame::ErrInputPastEnd},
      {"end marker in two words", edited(good.size() - 1, "[End Monte Carlo Data]"), frame::ErrInputPastEnd},
      {"flag without a number", edited(12, "True"), frame::ErrInputPastEnd},
      {"count beyond 16 bits", edited(1, " 40000 "), frame::ErrOverflow},
      {"more statistics than inputs", edited(2, " 3 "), frame::ErrInputPastEnd},
      // A quote never closed would read as a text that saves into another.
      {"a minimum after an unclosed quote", edited(7, " \" .3"), frame::ErrInputPastEnd},
      {"a name whose quotes are all doubled", edited(5, "\"Soil \"\"A\"\""), frame::ErrInputPastEnd},
      {"a chemical block missing", Join(std::vector<std::string>(good.begin(), good.begin() + 44)) +
                                       "[End MonteCarlo Data]\r\n", frame::ErrInputPastEnd},
  };
  for (const auto& c : cases) {
    frame::SetMousePointer(frame::MousePointer::Hourglass);
    try {
      frame::TextFileReader file = frame::TextFileReader::FromText(c.text);
      ReadMonteCarloSection(file);
      ADD_FAILURE() << c.what;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error) << c.what;
    }
    EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default) << c.what;
  }
}

// A few hundred bytes may declare 32767 x 32768 samples: refused before the store is sized.
TEST_F(SectionTest, VastCountsAreRefusedBeforeTheStoreIsSized) {
  Fill();
  const std::vector<std::string> good = Lines(Write());
  std::vector<std::string> lines = good;
  lines[1] = " 32767 ", lines[2] = " 32767 ", lines[3] = " 32768 ";
  const std::string text = Join(lines);
  const air::testing::LimitedRun run = air::testing::RunUnderMemoryLimit([&] {
    try {
      frame::TextFileReader file = frame::TextFileReader::FromText(text);
      ReadMonteCarloSection(file);
    } catch (const frame::RuntimeError& e) {
      return e.number() == frame::ErrInputPastEnd ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(run.exitCode, 0) << "1: read, 2: other error, 99: out of memory";
  EXPECT_LT(run.grownKiB, 100 * 1024);
}

}  // namespace
}  // namespace air::mctest
