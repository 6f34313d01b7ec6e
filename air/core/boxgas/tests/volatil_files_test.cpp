#include <filesystem>
#include <unistd.h>

#include "air/core/boxgas/body.h"
#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/boxgas/volatil.h"
#include "graphs/core/plot_dump.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::boxgas {
namespace {

class VolatilFilesTest : public testing::BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    Volatil() = VolatilModelData{};
    Chemicals(3);
    Volatil().VolatilRecords.assign(4, VolatilRecord{});
    for (int n = 1; n <= 3; ++n) {
      VolatilRecord& r = VolatilRecordOf(n);
      r = {"Chem, " + std::to_string(n), "1.5E-05", "1E-09", "1E-06", "298", "100", ".5", ".002"};
    }
    MonteCarloStore& s = VolatilMonteCarloStore();
    s.Counts = {1, 1};
    s.Iterations = 3;
    s.InputRows.ReDim(1, 3);
    s.StatisticsRows.ReDim(1, 3);
    s.Samples.ReDim(1, 2, 3);
    s.InputRows(1, 2) = {"Wind Speed", "100", "50", "150", "", "2", "Uniform", true};
    s.Samples(1, 1, 2) = 75;
    s.Samples(1, 2, 2) = 125;
    VolatilRecordOf(2).WindSpeed = Marker("100", 1);
    VolatilRecordOf(2).VolatilizationRate = "Monte Carlo";
    Volatil().VolatilTermResults.ReDim(2, 3);
    Volatil().VolatilTermResults(1, 2) = 2.5e-6;
    Volatil().VolatilTermResults(2, 2) = -1.25;
    Volatil().UseSameParameters = true;
  }
  static std::string Write() {
    frame::TextFileWriter file("unused");
    WriteVolatilSection(file);
    return file.Text();
  }
  static void Read(const std::string& text) {
    frame::TextFileReader file = frame::TextFileReader::FromText(text);
    ReadVolatilSection(file);
  }
};

TEST_F(VolatilFilesTest, BodyWritesReadsAndWritesTheSameBytes) {
  const std::string first = Write();
  const std::vector<std::string> lines = frame::TextFileReader::FromText(first).Lines();
  int sections = 0;
  for (const auto& l : lines) sections += l == "[Begin Monte Carlo Data]";
  EXPECT_EQ(sections, 3);
  EXPECT_EQ(lines[1], "Chem, 1");

  Volatil() = VolatilModelData{};
  VolatilMonteCarloStore() = MonteCarloStore{};
  Read(first);
  EXPECT_TRUE(Volatil().UseSameParameters);
  EXPECT_EQ(VolatilRecordOf(3).ChemicalName, "Chem, 3");
  EXPECT_EQ(VolatilRecordOf(2).WindSpeed, Marker("100", 1));
  EXPECT_EQ(Volatil().VolatilTermResults(2, 2), -1.25);
  EXPECT_EQ(VolatilMonteCarloStore().Samples(1, 2, 2), 125);
  EXPECT_EQ(VolatilMonteCarloStore().Iterations, 3);
  EXPECT_EQ(Write(), first);
}

// Every byte of the body of the first chemical: its eight trimmed fields, the Monte Carlo section
// (as its own writer gives it), the marker without a leading blank and the two term values.
TEST_F(VolatilFilesTest, BodyOfAChemicalByteForByte) {
  VolatilRecordOf(1) = {"  Toluene ", " 1.5E-05", "1E-09", "1E-06", "298", "100", ".5", ".002"};
  Volatil().VolatilTermResults(1, 1) = 3.25e-6;
  Volatil().VolatilTermResults(2, 1) = -4;
  const std::string body = Write();
  frame::TextFileWriter section("unused");
  WriteAirMonteCarloSection(section);
  const std::string expected = "True\r\nToluene\r\n1.5E-05\r\n1E-09\r\n1E-06\r\n298\r\n100\r\n.5\r\n.002\r\n" +
                               section.Text() +
                               "[Begin Monte Carlo Result Values : 1 ]\r\n 3.25E-06 \r\n-4 \r\n";
  EXPECT_EQ(body.substr(0, expected.size()), expected);
  EXPECT_EQ(body.substr(expected.size(), 9), "Chem, 2\r\n");
}

// New samples with four terms came back from the Monte Carlo window before the next computation:
// each chemical still gets VolatilTermCount - 1 value lines (0 for a term not computed).
TEST_F(VolatilFilesTest, NewTermCountBeforeComputing) {
  VolatilMonteCarloStore().Iterations = 5;
  VolatilMonteCarloStore().Samples.ReDim(1, 4, 3);
  const std::string text = Write();
  const std::vector<std::string> lines = frame::TextFileReader::FromText(text).Lines();
  size_t at = 0;
  while (lines[at] != "[Begin Monte Carlo Result Values : 2 ]") ++at;
  EXPECT_EQ(lines[at + 2], "-1.25 ");
  EXPECT_EQ(lines[at + 4], " 0 ");
  EXPECT_EQ(lines[at + 5], "Chem, 3");
  Read(text);
  EXPECT_EQ(Volatil().VolatilTermResults(2, 2), -1.25);
  EXPECT_EQ(Volatil().VolatilTermResults.TermHigh(), 4);
}

TEST_F(VolatilFilesTest, LandfillFormOfResultMarkerIsRefused) {
  std::string text = Write();
  const std::string marker = "[Begin Monte Carlo Result Values : 2 ]";
  text.replace(text.find(marker), marker.size(), "[Begin Monte Carlo Result Values : 2");
  RegisterVolatilModelBody();
  const auto restore = BodyOf(Model::Volatilization).Snapshot();
  const std::string before = Write();
  try {
    Read(text);
    ADD_FAILURE() << "read";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
  }
  restore();
  EXPECT_EQ(Write(), before);
}

// A result value is read whole: a text that is not wholly a number is refused naming its line
// and its text, never read as 0 or as the number it begins with.
TEST_F(VolatilFilesTest, AResultValueThatIsNotANumberIsRefusedNamingItsLine) {
  const std::string good = Write();
  std::vector<std::string> lines = frame::TextFileReader::FromText(good).Lines();
  size_t marker = 0;
  while (lines[marker] != "[Begin Monte Carlo Result Values : 2 ]") ++marker;
  RegisterVolatilModelBody();
  for (const char* text : {" abc ", " 2.5x ", "", " 1,5 "}) {
    SCOPED_TRACE(text);
    std::vector<std::string> damaged = lines;
    damaged[marker + 2] = text;
    std::string bytes;
    for (const std::string& line : damaged) bytes += line + "\r\n";
    const auto restore = BodyOf(Model::Volatilization).Snapshot();
    try {
      Read(bytes);
      ADD_FAILURE() << "read";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrTypeMismatch);
      EXPECT_EQ(std::string(e.what()), "line " + std::to_string(marker + 3) + ": the Monte Carlo result value \"" +
                                           frame::Trim(text) + "\" is not a number");
    }
    restore();
    EXPECT_EQ(Write(), good);
  }
}

TEST_F(VolatilFilesTest, PlotFileAndResultText) {
  namespace fs = std::filesystem;
  const fs::path path = fs::temp_directory_path() / ("air_volatil_" + std::to_string(::getpid()) + ".plt");
  frame::TextFileWriter file(path.string());
  ASSERT_TRUE(WriteVolatilPlotFile(2, file));
  file.Commit();
  const std::vector<std::string> lines = frame::TextFileReader(path.string()).Lines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[2], "Number of Terms:  2");
  EXPECT_EQ(lines[8], "Wind Speed in Embient Air (Vw): " + Marker("100", 1) + " cm/s");
  EXPECT_EQ(lines[11], "TITLE: Chem, 2 Volatilization");
  EXPECT_EQ(lines[12], "Volatilization Unit: g/cm\u00b2s");
  charvo1::Charvo1State state;
  state.Plot.PlotFileArgument = path.string();
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(state, host);
  EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 2);
  EXPECT_NEAR(state.MonteCarlo.MonteCarloValues(1, 2), -1.25, 1e-9);
  fs::remove(path);

  frame::TextFileWriter text("unused");
  ASSERT_TRUE(WriteVolatilResultText(1, text));
  const std::vector<std::string> view = frame::TextFileReader::FromText(text.Text()).Lines();
  EXPECT_EQ(view[11], "Volatilization Unit: g/cm\u00b2s");
  EXPECT_EQ(view[14], "Volatilization of Volatile Contaminant from Water: " + frame::FormatByMagnitude("1.5E-05") +
                          " g/cm\u00b2s");
  frame::TextFileWriter none("unused");
  EXPECT_FALSE(WriteVolatilPlotFile(7, none));
}

}  // namespace
}  // namespace air::boxgas
