#include "air/core/soil/tests/soil_fixture.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::soil::testing {
namespace {

using CowherdTest = SoilTest;

// (10-5)*(10*0.83*100*6.7)*(1-V/100)/(PE/50)^2/1e6*8760*Cs/1e6.
TEST_F(CowherdTest, EmissionMatchesHandComputedCases) {
  struct Case {
    const char *vegetation, *index;
    double expected;
  } cases[] = {{"0", "50", 243.5718}, {"50", "50", 121.7859}, {"0", "100", 60.89295}, {"100", "50", 0}};
  for (const Case& c : cases) {
    CowherdOf(1).VegetationCoverText = c.vegetation;
    CowherdOf(1).EvaporationIndexText = c.index;
    ASSERT_EQ(CalculateCowherd(1, false), CalcOutcome::Done);
    EXPECT_NEAR(frame::Val(CowherdOf(1).EmissionText), c.expected, 1e-9) << c.vegetation << " " << c.index;
  }
}

TEST_F(CowherdTest, RegularRunReadsLeadingNumbersAndRejectsNegative) {
  CowherdOf(1).SurfaceConcentrationText = "1000000 mg";  // leading number
  CalculateCowherd(1, false);
  EXPECT_NEAR(frame::Val(CowherdOf(1).EmissionText), 243.5718, 1e-9);
  CowherdOf(1).ThresholdWindSpeedText = "12";
  EXPECT_EQ(CalculateCowherd(1, false), CalcOutcome::InvalidParameters);
  EXPECT_EQ(CowherdOf(1).EmissionText, "");
  CowherdOf(1).EvaporationIndexText = "x";  // no number: 0, and a zero index divides by zero
  EXPECT_THROW(CalculateCowherd(1, false), frame::RuntimeError);
}

// A term whose threshold wind is above the fastest mile wind has no wind erosion: it is stored as 0, never
// as the formula's negative value, and the note names it. Any other negative term refuses the run.
TEST_F(CowherdTest, MonteCarloHoldsCalmTermsAtZeroWithANoteAndNeedsStrictNumbers) {
  FillStore(Model::Cowherd, 3, 7, 9);  // threshold drawn 10 and 11
  CowherdOf(1).ThresholdWindSpeedText = "Monte Carlo            |5:4";
  std::string note = "stale";
  ASSERT_EQ(CalculateCowherd(1, true, {}, &note), CalcOutcome::Done);
  EXPECT_EQ(CowherdOf(1).EmissionText, "Monte Carlo");
  EXPECT_NEAR(Cowherd().Results.At(1, 1), 0, 1e-12);
  EXPECT_EQ(Cowherd().Results.At(2, 1), 0.0);
  EXPECT_EQ(note, "Benzene: in 1 of 2 Monte Carlo terms (2) the erosion threshold wind speed is above the fastest "
                  "mile wind speed (term 2: 11 against 10). There is no wind erosion in those terms: their emission "
                  "is 0.");
  // With the threshold at 5 no term is calm: no note.
  CowherdOf(1).ThresholdWindSpeedText = "5";
  ASSERT_EQ(CalculateCowherd(1, true, {}, &note), CalcOutcome::Done);
  EXPECT_EQ(note, "");
  EXPECT_NEAR(Cowherd().Results.At(2, 1), 243.5718, 1e-9);
  // A vegetation cover above 100 % makes a term negative for another reason: the run is refused.
  CowherdOf(1).VegetationCoverText = "150";
  EXPECT_EQ(CalculateCowherd(1, true, {}, &note), CalcOutcome::InvalidParameters);
  EXPECT_EQ(CowherdOf(1).EmissionText, "");
  CowherdOf(1).VegetationCoverText = "0";
  CowherdOf(1).SurfaceConcentrationText = "1000000 mg";
  EXPECT_THROW(CalculateCowherd(1, true), frame::RuntimeError);
}

TEST_F(CowherdTest, CopyKeepsChemicalSpecificInputs) {
  CowherdOf(1).ContaminatedAreaText = "250";
  CowherdOf(1).SurfaceConcentrationText = "7";
  CopyCowherdParameters(1, 2);
  EXPECT_EQ(CowherdOf(2).ContaminatedAreaText, "250");
  EXPECT_EQ(CowherdOf(2).SurfaceConcentrationText, "1000000");
}

TEST_F(CowherdTest, BodyRoundTripsByteIdentical) {
  FillStore(Model::Cowherd, 3, 7, 9);
  CowherdOf(2).ThresholdWindSpeedText = "Monte Carlo            |5:4";
  CalculateCowherd(1, false);
  CalculateCowherd(2, true);
  frame::TextFileWriter first("unused");
  WriteCowherdSection(first);
  EXPECT_EQ(first.Text().substr(0, first.Text().find("Toluene")),
            "False\r\nBenzene," + frame::Trim(CowherdOf(1).EmissionText) + ",100,10,10,5,0,50,1000000\r\n");
  CowherdData written = Cowherd();
  written.Records[1].EmissionText = frame::Trim(written.Records[1].EmissionText);  // fields are written trimmed
  Cowherd().Records.assign(3, CowherdRecord{});
  Cowherd().Results = frame::TermArray{};
  auto in = frame::TextFileReader::FromText(first.Text());
  ReadCowherdSection(in);
  EXPECT_EQ(Cowherd().Records, written.Records);
  frame::TextFileWriter second("unused");
  WriteCowherdSection(second);
  EXPECT_EQ(second.Text(), first.Text());
}

}  // namespace
}  // namespace air::soil::testing
