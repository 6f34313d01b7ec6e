#include "air/core/boxgas/body.h"
#include "air/core/boxgas/install.h"

#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/tests/memory_limit.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::boxgas {
namespace {

class BoxBodyTest : public testing::BoxTest {
 protected:
  // Two chemicals, N = 4, the second with a sampled emission-model emission, a sampled wind speed.
  void Fill() {
    Chemicals(2, 4, 2, 2);
    Box().UseSameParameters = true;
    BoxRecord& a = BoxRecordOf(1);
    a.ChemicalName = "Benzene, 1,2-dichloro";
    a.WindSpeed = Marker("2", 1);
    a.Concentration = "Monte Carlo";
    a.Source.EmissionFile = "C:\\data\\x.far";
    BoxRecord& b = BoxRecordOf(2);
    b.EmissionRate = "Monte Carlo";
    b.Concentration = " .0158548951149";
    b.Source = {-1, "Monte Carlo", 3, 1, "land.gem", "LandGem"};
    MonteCarloStore& s = BoxMonteCarloStore();
    for (int j = 1; j <= 3; ++j) {
      Box().BoxTermConcentrations(j, 1) = 0.125 * j;
      Box().BoxTermConcentrations(j, 2) = -1.5e-7 * j;
      Box().BoxTermEmissions(j, 2) = 10.0 + j;
      Box().BoxTermEmissions(j, 1) = 99;  // not listed: chemical 1's emission is typed
      s.Samples(1, j, 1) = 1.0 / 3.0 + j;
    }
    s.InputRows(1, 1) = {"Mean Annual Wind Speed", "2", "1", "3", "", "3", "Uniform", true};
    s.StatisticsRows(1, 1).VariableName = "Mean Annual Wind Speed";
    s.StatisticsRows(1, 1).HasResults = true;
    s.StatisticsRows(1, 1).Choice = "Variants";
  }

  static std::string Write() {
    frame::TextFileWriter file("unused");
    WriteBoxSection(file);
    return file.Text();
  }
  static void Read(const std::string& text) {
    frame::TextFileReader file = frame::TextFileReader::FromText(text);
    ReadBoxSection(file);
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
  }
  static std::vector<std::string> Lines(const std::string& text) {
    return frame::TextFileReader::FromText(text).Lines();
  }
};

TEST_F(BoxBodyTest, WriteReadWriteGivesTheSameBytes) {
  Fill();
  const std::string first = Write();
  Box() = BoxModelData{};
  Box().BoxRecords.resize(3);
  BoxMonteCarloStore() = MonteCarloStore{};
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  Read(first);
  EXPECT_TRUE(Box().UseSameParameters);
  EXPECT_EQ(BoxRecordOf(1).ChemicalName, "Benzene, 1,2-dichloro");
  EXPECT_EQ(BoxRecordOf(2).Concentration, " .0158548951149");  // as written, its leading blank too
  EXPECT_EQ(BoxRecordOf(2).Source.EmissionModel, "LandGem");
  EXPECT_EQ(Box().BoxTermEmissions(3, 2), 13);
  EXPECT_EQ(Box().BoxTermConcentrations(2, 2), -3e-7);
  EXPECT_EQ(BoxMonteCarloStore().Samples(1, 2, 1), frame::Val(frame::Str(1.0 / 3.0 + 2)));  // 15 digits
  EXPECT_EQ(BoxMonteCarloStore().InputRows(1, 1).DistributionName, "Uniform");
  EXPECT_EQ(BoxMonteCarloStore().Iterations, 4);
  EXPECT_EQ(Write(), first);
}

TEST_F(BoxBodyTest, LayoutOfChemicalBlocksAndEmissionList) {
  Fill();
  const std::vector<std::string> lines = Lines(Write());
  EXPECT_EQ(lines[0], "True");
  EXPECT_EQ(lines[3], " 4 ");
  EXPECT_EQ(lines[4], "[Begin Chemical  1 ]");
  EXPECT_EQ(lines[6], "1000");
  EXPECT_EQ(lines[7], "100");  // box width before wind speed
  EXPECT_EQ(lines[19], "[Begin Monte Carlo Result Values : 1 ]");
  EXPECT_EQ(lines[23], "[End Chemical  1 ]");  // 17 + 3 lines a block
  EXPECT_EQ(lines[24], "[Begin Chemical  2 ]");
  const size_t list = 4 + 2 * 20;
  EXPECT_EQ(lines[list], "[Begin Emission values from Emission model]");
  EXPECT_EQ(lines[list + 1], " 11 ");
  EXPECT_EQ(lines[list + 3], " 13 ");
  EXPECT_EQ(lines[list + 4], "[End Emission values from Emission model]");
  EXPECT_EQ(lines[list + 5], "[Begin User Monte Carlo Emission]");
  EXPECT_EQ(lines[list + 6], "[Begin Monte Carlo Data]");
  EXPECT_EQ(lines.back(), "[End User Monte Carlo Emission]");
}

// Every byte of a body: N = 3, no Monte Carlo rows, the second chemical's emission from a sampled
// emission model (its two terms listed), the Monte Carlo section as its own writer gives it.
TEST_F(BoxBodyTest, WholeBodyByteForByte) {
  Chemicals(2, 3);
  BoxRecord& a = BoxRecordOf(1);
  a.ChemicalName = "Toluene";
  a.Concentration = " .0158548951149";
  BoxRecord& b = BoxRecordOf(2);
  b.ChemicalName = "Benzene";
  b.EmissionRate = "Monte Carlo";
  b.Concentration = "Monte Carlo";
  b.Source = {-1, "Monte Carlo", 2, 1, "pond.vol", "Volatilization"};
  Box().BoxTermConcentrations(1, 2) = 0.5;
  Box().BoxTermConcentrations(2, 2) = -2.5e-7;
  Box().BoxTermEmissions(1, 2) = 12;
  Box().BoxTermEmissions(2, 2) = 1.25;
  const std::string body = Write();
  frame::TextFileWriter section("unused");
  WriteAirMonteCarloSection(section);
  const std::string expected =
      "False\r\n 0 \r\n 0 \r\n 3 \r\n"
      "[Begin Chemical  1 ]\r\nToluene\r\n1000\r\n100\r\n2\r\n10\r\n .0158548951149\r\n"
      "[Begin --- from emission model]\r\n 0 \r\n\r\n 0 \r\n 0 \r\n\r\n\r\n[End --- from emission model]\r\n"
      "[Begin Monte Carlo Result Values : 1 ]\r\n 0 \r\n 0 \r\n[End Chemical  1 ]\r\n"
      "[Begin Chemical  2 ]\r\nBenzene\r\nMonte Carlo\r\n100\r\n2\r\n10\r\nMonte Carlo\r\n"
      "[Begin --- from emission model]\r\n-1 \r\nMonte Carlo\r\n 2 \r\n 1 \r\npond.vol\r\nVolatilization\r\n"
      "[End --- from emission model]\r\n"
      "[Begin Monte Carlo Result Values : 2 ]\r\n .5 \r\n-2.5E-07 \r\n[End Chemical  2 ]\r\n"
      "[Begin Emission values from Emission model]\r\n 12 \r\n 1.25 \r\n[End Emission values from Emission model]\r\n"
      "[Begin User Monte Carlo Emission]\r\n" +
      section.Text() + "[End User Monte Carlo Emission]\r\n";
  EXPECT_EQ(body, expected);
  EXPECT_EQ(section.Text().rfind("[Begin Monte Carlo Data]\r\n", 0), 0u);
}

TEST_F(BoxBodyTest, OneIterationWritesNoTermLines) {
  Chemicals(1, 1);
  const std::vector<std::string> lines = Lines(Write());
  EXPECT_EQ(lines[4 + 16], "[End Chemical  1 ]");
  EXPECT_EQ(lines[4 + 17], "[Begin Emission values from Emission model]");
  EXPECT_EQ(lines[4 + 18], "[End Emission values from Emission model]");
}

// The Monte Carlo window (or a sampled emission model) brought N = 4 after the last calculation:
// the per-term arrays still end at term 0, yet the body must hold N - 1 lines per chemical.
TEST_F(BoxBodyTest, SaveBeforeCalculatingWithNewTermCount) {
  Chemicals(1, 1);
  BoxRecord& r = BoxRecordOf(1);
  r.EmissionRate = "Monte Carlo";
  r.Source = {-1, "Monte Carlo", 3, 1, "pond.vol", "Volatilization"};
  BoxMonteCarloStore().Iterations = 4;
  Box().BoxTermEmissions.ReDim(3, 1);
  Box().BoxTermEmissions(2, 1) = 7;
  const std::vector<std::string> lines = Lines(Write());
  EXPECT_EQ(lines[3], " 4 ");
  EXPECT_EQ(lines[19], "[Begin Monte Carlo Result Values : 1 ]");
  EXPECT_EQ(lines[20], " 0 ");
  EXPECT_EQ(lines[22], " 0 ");
  EXPECT_EQ(lines[23], "[End Chemical  1 ]");
  EXPECT_EQ(lines[26], " 7 ");
  EXPECT_EQ(lines[28], "[End Emission values from Emission model]");
  Read(Join(lines));
  EXPECT_EQ(Box().BoxTermConcentrations.TermHigh(), 3);
  EXPECT_EQ(Box().BoxTermEmissions(2, 1), 7);
}

TEST_F(BoxBodyTest, SkippedMarkersAreNotChecked) {
  Fill();
  std::vector<std::string> lines = Lines(Write());
  lines[0] = "False";
  lines[4] = "[Begin edited]";
  lines[23] = "anything";
  Read(Join(lines));
  EXPECT_FALSE(Box().UseSameParameters);
  EXPECT_EQ(BoxRecordOf(2).Source.EmissionText, "Monte Carlo");
}

TEST_F(BoxBodyTest, FailedReadThroughTheFrameKeepsTheModel) {
  Fill();
  RegisterBoxModelBody();
  const std::string good = Write();
  const auto restore = BodyOf(Model::Box).Snapshot();
  std::vector<std::string> badMarker = Lines(good);
  badMarker[11] = "[Begin -- edited]";
  std::vector<std::string> early = Lines(good);
  early.resize(early.size() - 3);
  const std::pair<const char*, std::vector<std::string>> cases[] = {{"emission source marker", badMarker},
                                                                   {"early end", early}};
  for (const auto& [what, lines] : cases) {
    try {
      Read(Join(lines));
      ADD_FAILURE() << what;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd) << what;
    }
    restore();
    EXPECT_EQ(Write(), good) << what;
  }
}

// Damaged number and count lines: a non-number is a type mismatch (13), a count beyond 16 bits an
// overflow (6), a count the file cannot hold "input past end" (62) before anything is sized by it;
// the model is put back, and the refusal stays within 100 MB.
TEST_F(BoxBodyTest, DamagedNumbersAndCountsAreRefused) {
  Fill();
  RegisterBoxModelBody();
  const std::vector<std::string> good = Lines(Write());
  std::size_t term = 0;
  while (good[term].rfind("[Begin Monte Carlo Result Values", 0) != 0) ++term;
  auto edited = [&](std::size_t line, const char* text) {
    std::vector<std::string> l = good;
    l[line] = text;
    return Join(l);
  };
  struct Case {
    const char* what;
    std::string text;
    int error;
  } cases[] = {
      {"two hundred million terms", edited(3, " 200000000 "), frame::ErrInputPastEnd},
      {"32767 sampled variables", edited(2, " 32767 "), frame::ErrInputPastEnd},
      {"input count 1e9", edited(1, " 1e9 "), frame::ErrOverflow},
      {"term count beyond 32 bits", edited(3, " 1E12 "), frame::ErrOverflow},
      {"a term value abc", edited(term + 1, "abc"), frame::ErrTypeMismatch},
      {"a term value 1.5x", edited(term + 1, " 1.5x "), frame::ErrTypeMismatch},
      {"a flag abc", edited(0, "abc"), frame::ErrTypeMismatch},
      {"a flag 2x", edited(0, "2x"), frame::ErrTypeMismatch},
      {"a flag true", edited(0, "true"), frame::ErrTypeMismatch},
  };
  for (const Case& c : cases) {
    const air::testing::LimitedRun run = air::testing::RunUnderMemoryLimit([&] {
      const auto restore = BodyOf(Model::Box).Snapshot();
      const auto stores = Air().Stores;
      int code = 1;
      try {
        Read(c.text);
      } catch (const frame::RuntimeError& e) {
        code = e.number() == c.error ? 0 : 2;
      }
      // A refused count is never kept: a later sizing of the model by its store would use it.
      const MonteCarloStore& kept = BoxMonteCarloStore();
      const MonteCarloStore& before = stores[Index(Model::Box)];
      if (code == 0 && (kept.Iterations != before.Iterations || kept.Counts != before.Counts)) code = 4;
      restore();
      Air().Stores = stores;
      if (code == 0 && Write() != Join(good)) code = 3;
      return code;
    });
    EXPECT_EQ(run.exitCode, 0) << c.what
                               << " (1: read, 2: other error, 3: model changed, 4: count kept, 99: out of memory)";
    EXPECT_LT(run.grownKiB, 100 * 1024) << c.what;
  }
}

TEST_F(BoxBodyTest, InstallPlugsEveryBodyIntoTheFrame) {
  InstallBoxGasModels();
  for (Model m : {Model::Box, Model::LandGem, Model::Volatilization}) {
    EXPECT_TRUE(BodyOf(m).Write && BodyOf(m).Read && BodyOf(m).Snapshot && BodyOf(m).Clear) << Index(m);
  }
  Chemicals(2, 3);
  BoxRecordOf(2).Concentration = "5";
  BodyOf(Model::Box).Dimension(3);
  EXPECT_EQ(Box().BoxRecords.size(), 4u);
  EXPECT_EQ(BoxRecordOf(2).Concentration, "5");
  EXPECT_EQ(Box().BoxTermConcentrations.ChemicalHigh(), 3);
}

}  // namespace
}  // namespace air::boxgas
