#include "air/core/boxgas/landgem.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/gaussian/files.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "graphs/core/plot_dump.h"

namespace air::boxgas {
namespace {

class LandGemTest : public testing::BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    LandGem() = LandGemModelData{};
    Air().ChemicalCount = 1;
    Air().SelectedChemicals.assign(1, ChemicalProperties{});
  }
  static void Known(double k, double lo, double cnmoc, double opened, double current, std::vector<double> rates) {
    LandGemNumbers& v = LandGem().LandGemValues;
    LandGem().LandGemData.KnownRate = true;
    v.k = k;
    v.Lo = lo;
    v.CNMOC = cnmoc;
    v.YearOpened = opened;
    v.CurrentYear = current;
    rates.insert(rates.begin(), 0.0);
    v.AcceptanceRates = rates;
  }
  static std::string Write() {
    frame::TextFileWriter file("unused");
    WriteLandGemSection(file);
    return file.Text();
  }
  static void Read(const std::string& text) {
    frame::TextFileReader file = frame::TextFileReader::FromText(text);
    ReadLandGemSection(file);
  }
};

// The Tier 1 equation Q = 2 k Lo sum R(i) e^(-k (n - i)) CNMOC 3.6e-9 Mg/yr, shown in kg/yr;
// values evaluated by hand to 16 digits (k = 0.05/yr, Lo = 170, CNMOC = 4000).
TEST_F(LandGemTest, KnownRateRefuseDecaysForItsAge) {
  struct Case {
    double opened, current;
    std::vector<double> rates;
    double kgPerYear;
  } cases[] = {
      {1990, 1992, {100, 200, 300}, 1.421626126170752e-4},  // the oldest refuse decays most
      {1990, 1999, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1.560913715170101e-5},
      {1990, 1990, {100}, 2.448e-5},  // accepted this year: no decay
  };
  for (const Case& c : cases) {
    Known(0.05, 170, 4000, c.opened, c.current, c.rates);
    EXPECT_NEAR(LandGemEmission(), c.kgPerYear, c.kgPerYear * 1e-13) << c.current;
  }
  Known(0.05, 170, 4000, 1993, 1990, {});
  EXPECT_EQ(LandGemEmission(), 0);
  Known(0, 170, 4000, 1990, 1993, {5, 5, 5, 5});
  EXPECT_EQ(LandGemEmission(), 0);
}

TEST_F(LandGemTest, YearCountBeyondSixteenBitsIsAnOverflow) {
  EXPECT_EQ(AcceptanceYearCount(1990, 1992), 3);
  EXPECT_FALSE(AcceptanceYearsFit(1990, 1e12));
  try {
    AcceptanceYearCount(1990, 1e12);
    ADD_FAILURE() << "no overflow";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrOverflow);
  }
}

TEST_F(LandGemTest, AverageRateForm) {
  LandGemNumbers& v = LandGem().LandGemValues;
  LandGem().LandGemData.KnownRate = false;
  v = {};
  v.k = 0.05;
  v.Lo = 170;
  v.CNMOC = 4000;
  v.R = 1e5;
  v.c = 2;
  v.t = 10;
  v.Capacity = 1e9;  // enters no form
  EXPECT_NEAR(LandGemEmission(), 0.1460509888751005, 1e-15);  // by hand, kg/yr
  v.c = 0;
  EXPECT_NEAR(LandGemEmission(), 0.1926425890046947, 1e-15);
  v.k = 0.02;
  v.c = 3;
  v.t = 25;
  EXPECT_NEAR(LandGemEmission(), 0.1641305046475428, 1e-15);
  v.k = 0.05;
  v.t = 10;
  v.c = 10;
  EXPECT_EQ(LandGemEmission(), 0);
  v.c = 12;
  EXPECT_LT(LandGemEmission(), 0);
}

// Evaluated by hand: k = 0.05/yr, Lo = 170, CNMOC = 4000 ppm.
TEST_F(LandGemTest, HandEvaluatedLandfills) {
  // Three years: 17 * 4000 * (1e5 e^-0.1 + 1.2e5 e^-0.05 + 1.5e5) * 3.6e-12 kg/yr.
  Known(0.05, 170, 4000, 1990, 1992, {1e5, 1.2e5, 1.5e5});
  EXPECT_NEAR(LandGemEmission(), 8.681373556765327e-02, 1e-15);
  // Average rate 1e5 over 20 years, closed 5 years ago: 1.36e11 * (e^-0.25 - e^-1) * 3.6e-15.
  LandGemNumbers& v = LandGem().LandGemValues;
  LandGem().LandGemData.KnownRate = false;
  v.R = 1e5;
  v.c = 5;
  v.t = 20;
  EXPECT_NEAR(LandGemEmission(), 0.2011870889942217, 1e-15);
}

TEST_F(LandGemTest, BodyRoundTripKeepsMarkedCellBlanks) {
  LandGemInputs& d = LandGem().LandGemData;
  d.EmissionText = " 1.5E-03";
  d.Lo = " 170";
  d.k = ".05";
  d.CNMOC = "4000";
  d.Capacity = "1E6";
  d.YearOpened = "1990";
  d.CurrentYear = "1992";
  const std::string cell = std::string(15, ' ') + "Monte Carlo" + std::string(10, ' ') + "|100: 1";
  d.AcceptanceRates = {"", "50", cell, "  70"};
  const std::string first = Write();
  const std::vector<std::string> lines = frame::TextFileReader::FromText(first).Lines();
  ASSERT_EQ(lines.size(), 7u);  // no Monte Carlo tail
  EXPECT_EQ(lines[1], "Nonmethane Organic Compound,1.5E-03");
  EXPECT_EQ(lines[2], "170,.05,4000");

  LandGem() = LandGemModelData{};
  LandGem().LandGemChemicalName.clear();
  Read(first);
  EXPECT_EQ(LandGem().LandGemChemicalName, "Nonmethane Organic Compound");
  EXPECT_EQ(d.AcceptanceRates[2], cell);
  EXPECT_EQ(d.AcceptanceRates[3], "70");
  EXPECT_EQ(d.Lo, "170");
  d.AcceptanceRates[3] = "  70";
  EXPECT_EQ(Write(), first);

  // An edited current year far beyond any landfill's life is refused before the rates are sized.
  std::string edited = first;
  edited.replace(edited.find(",1992"), 5, ",1E12");
  try {
    Read(edited);
    ADD_FAILURE() << "read";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrOverflow);
  }

  ClearLandGem();
  EXPECT_TRUE(d.KnownRate);
  EXPECT_EQ(d.Capacity, "1E6");
  EXPECT_EQ(d.AcceptanceRates.size(), 4u);
  EXPECT_TRUE(d.Lo.empty() && d.k.empty() && d.EmissionText.empty() && d.YearOpened.empty());
}

TEST_F(LandGemTest, MonteCarloTailAndHandOver) {
  LandGemInputs& d = LandGem().LandGemData;
  d.KnownRate = false;
  d.EmissionText = "Monte Carlo";
  d.R = "1E5";
  MonteCarloStore& s = LandGemMonteCarloStore();
  s.Counts = {1, 1};
  s.Iterations = 3;
  s.InputRows.ReDim(1, 1);
  s.StatisticsRows.ReDim(1, 1);
  s.Samples.ReDim(1, 2, 1);
  s.Samples(1, 2, 1) = 0.07;
  LandGem().LandGemTermResults.ReDim(2, 1);
  LandGem().LandGemTermResults(1, 1) = 1.25e-3;
  LandGem().LandGemTermResults(2, 1) = 2.5e-3;
  const std::string first = Write();
  const std::vector<std::string> lines = frame::TextFileReader::FromText(first).Lines();
  EXPECT_EQ(lines[0], "False");
  EXPECT_EQ(lines[1], "Nonmethane Organic Compound,Monte Carlo");
  EXPECT_EQ(lines[3], "1E5,,");
  EXPECT_EQ(lines[4], "[Begin Monte Carlo Data]");
  EXPECT_EQ(lines[lines.size() - 3], "[Begin Monte Carlo Result Values : 1");
  EXPECT_EQ(lines[lines.size() - 2], " .00125 ");
  EXPECT_EQ(lines.back(), " .0025 ");
  EXPECT_EQ(first.substr(first.size() - 2), "\r\n");

  LandGem().LandGemTermResults = TermArray{};
  LandGemMonteCarloStore() = MonteCarloStore{};
  Read(first);
  EXPECT_EQ(LandGemMonteCarloStore().Iterations, 3);
  EXPECT_EQ(LandGemMonteCarloStore().Samples(1, 2, 1), 0.07);
  EXPECT_EQ(Write(), first);

  Chemicals(1);
  gaussian::InstallEmissionModelAccess();
  BoxRecordOf(1).Source.EmissionModel = "LandGem";
  BoxRecordOf(1).Source.EmissionRateKind = 1;
  EXPECT_EQ(CopyModelEmissionsToBox(1), 3);
  EXPECT_EQ(Box().BoxTermEmissions(2, 1), 2.5e-3);
  EXPECT_EQ(Box().BoxTermEmissions.ChemicalHigh(), 1);

  // New samples with one more term, saved before the next calculation: the new term reads 0.
  s.Iterations = 4;
  s.Samples.ReDim(1, 3, 1);
  EXPECT_EQ(frame::TextFileReader::FromText(Write()).Lines().back(), " 0 ");
  s.Iterations = 3;
  s.Samples.ReDim(1, 2, 1);

  // A result value that is not wholly a number is refused naming its line.
  for (const char* value : {" abc ", " 2.5x "}) {
    std::string damaged = first;
    damaged.replace(damaged.rfind(" .0025 "), 7, value);
    try {
      Read(damaged);
      ADD_FAILURE() << value;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrTypeMismatch);
      EXPECT_EQ(std::string(e.what()), "line " + std::to_string(lines.size()) + ": the Monte Carlo result value \"" +
                                           frame::Trim(value) + "\" is not a number");
    }
  }

  std::string edited = first;
  edited.replace(edited.find("[Begin Monte Carlo Result Values : 1"), 36, "[Begin Monte Carlo Result Values : 1 ]");
  try {
    Read(edited);
    ADD_FAILURE() << "read";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
  }
}

TEST_F(LandGemTest, PlotFileReadsBackAndViewListsTheTerms) {
  LandGemInputs& d = LandGem().LandGemData;
  d.EmissionText = "Monte Carlo";
  d.Lo = "170  ";
  d.YearOpened = "1990";
  d.CurrentYear = "1991";
  d.AcceptanceRates = {"", "50", std::string(15, ' ') + "Monte Carlo" + std::string(10, ' ') + "|70: 1"};
  LandGemMonteCarloStore().Iterations = 3;
  LandGem().LandGemTermResults.ReDim(2, 1);
  LandGem().LandGemTermResults(1, 1) = 0.5;
  LandGem().LandGemTermResults(2, 1) = 0.75;
  namespace fs = std::filesystem;
  const fs::path path = fs::temp_directory_path() / ("air_landgem_" + std::to_string(::getpid()) + ".plt");
  frame::TextFileWriter file(path.string());
  WriteLandGemPlotFile(file);
  file.Commit();
  const std::vector<std::string> lines = frame::TextFileReader(path.string()).Lines();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[5], "Methane Generation Potential (Lo): 170 cm\u00b3/mg");
  EXPECT_EQ(lines[12], "  1990 50");
  EXPECT_EQ(lines[14], "TITLE: Nonmethane Organic Compound Emissions");
  charvo1::Charvo1State state;
  state.Plot.PlotFileArgument = path.string();
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(state, host);
  EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 2);
  EXPECT_NEAR(state.MonteCarlo.MonteCarloValues(1, 2), 0.75, 1e-12);
  fs::remove(path);

  frame::TextFileWriter view("unused");
  WriteLandGemViewFile(view);
  const std::vector<std::string> text = frame::TextFileReader::FromText(view.Text()).Lines();
  ASSERT_EQ(text.size(), 9u);
  EXPECT_EQ(text[4], "Chemical Name:  NONMETHANE ORGANIC COMPOUND");
  EXPECT_EQ(text[7], frame::FormatByMagnitude(0.75));
}

}  // namespace
}  // namespace air::boxgas
