#include <cmath>

#include "air/core/soil/tests/soil_fixture.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "platform/testing/scripted.h"

namespace air::soil::testing {
namespace {

using FarmersTest = SoilTest;

// Independent evaluation: Cw = (0.1*0.98227+1.5)*1e-4/(0.1+0.3*0.2+1.5*0.01*100), Cg = 0.2*Cw,
// De = Da*0.3^(10/3)/0.16, E = 1000*100*De*(Cg-1e-7)/0.5*31536.
TEST_F(FarmersTest, EmissionMatchesHandComputedCases) {
  struct Case {
    const char* temperature;
    double koc, logKow, expected;
  } cases[] = {
      {"293", 100, -1, 1364.8551449065078},
      {"586", 100, -1, 4590.807194769885},  // Da corrected by 2^1.75
      {"293", -1, 2.21, 1364.8551449065078},  // Koc estimated as 10^(2.21-0.21) = 100
  };
  for (const Case& c : cases) {
    SetUp();
    Air().SelectedChemicals[0].Koc = c.koc;
    Air().SelectedChemicals[0].LogKow = c.logKow;
    FarmersOf(1).AirTemperatureText = c.temperature;
    ASSERT_EQ(CalculateFarmers(1, false), CalcOutcome::Done);
    EXPECT_NEAR(frame::Val(FarmersOf(1).EmissionText), c.expected, 1e-9 * c.expected) << c.temperature;
    EXPECT_EQ(FarmersOf(1).EmissionText[0], ' ');
    EXPECT_DOUBLE_EQ(Air().SelectedChemicals[0].Koc, 100);
  }
}

TEST_F(FarmersTest, LimitsAndInvalidResults) {
  FarmersOf(1).WaterContentText = ".4";  // no air-filled porosity
  ASSERT_EQ(CalculateFarmers(1, false), CalcOutcome::Done);
  EXPECT_EQ(frame::Val(FarmersOf(1).EmissionText), 0);

  FarmersOf(1).WaterContentText = ".1";
  FarmersOf(1).EmissionText = " 5";
  FarmersOf(1).BackgroundConcentrationText = "1";  // above the soil-gas concentration
  EXPECT_EQ(CalculateFarmers(1, false), CalcOutcome::InvalidParameters);
  EXPECT_EQ(FarmersOf(1).EmissionText, "");

  FarmersOf(1).BackgroundConcentrationText = "1E-07";
  FarmersOf(1).AirTemperatureText = "-293";  // a negative base under the power 1.75
  try {
    CalculateFarmers(1, false);
    ADD_FAILURE();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrInvalidArgument);
  }

  FarmersOf(1).SoilDensityText = "";
  try {
    CalculateFarmers(1, false);
    FAIL();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrTypeMismatch);
  }
}

TEST_F(FarmersTest, MonteCarloTermsUseDrawsAndKeepOtherChemicals) {
  FillStore(Model::Farmers, 3, 5, 0);
  // The base value before ":" is not used; the blank before the variable number is skipped.
  FarmersOf(1).CarbonContentText = "Monte Carlo            |7:  4";
  ASSERT_EQ(CalculateFarmers(1, true), CalcOutcome::Done);
  EXPECT_EQ(FarmersOf(1).EmissionText, "Monte Carlo");
  // Carbon content of term t is t percent; term 1 equals the regular case above.
  EXPECT_NEAR(Farmers().Results.At(1, 1), 1364.8551449065078, 1e-6);
  EXPECT_LT(Farmers().Results.At(2, 1), Farmers().Results.At(1, 1));

  FarmersOf(2).CarbonContentText = FarmersOf(1).CarbonContentText;
  CalculateFarmers(2, true);
  EXPECT_NEAR(Farmers().Results.At(1, 1), 1364.8551449065078, 1e-6);  // same terms: kept
  FillStore(Model::Farmers, 4, 5, 0);
  {
    // Term count changed: chemical 1's terms are gone, so it is no Monte Carlo result any more. The
    // run tells it once, naming the chemical; a window shows it after the run.
    platform::testing::ScriptedMessages messages;
    RunMessages run;
    CalculateFarmers(2, true);
    EXPECT_TRUE(messages.Boxes().empty());
    ASSERT_EQ(run.Kept().size(), 1u);
    EXPECT_EQ(run.Kept()[0].kind, RunMessageKind::TermResultsCleared);
    EXPECT_EQ(run.Kept()[0].numbers, std::vector<int>{1});
    EXPECT_EQ(run.Kept()[0].title, "Monte Carlo Results");
    EXPECT_NE(run.Kept()[0].prompt.find(Air().SelectedChemicals[0].ChemicalName), std::string::npos);
  }
  EXPECT_EQ(FarmersOf(1).EmissionText, "");
  EXPECT_EQ(FarmersOf(2).EmissionText, "Monte Carlo");
  EXPECT_EQ(Farmers().Results.At(1, 1), 0);
  EXPECT_NE(Farmers().Results.At(3, 2), 0);
}

// A draw whose soil gas lies below the background is refused as the regular run refuses the input:
// the run names the draw with its soil-gas and background concentrations and keeps none of its draws. The
// chemical: Henry 0.2, Koc 100; carbon 1 %, water .1, porosity .4; 1 mg/kg of soil gives 1.9256e-7
// g/cm³ of soil gas (the regular run with background 0 gives +182.93069 kg/yr over 1e6 m², 30 cm).
TEST_F(FarmersTest, AMonteCarloDrawBelowTheBackgroundIsRefusedNamingTheDraw) {
  FarmersRecord& r = FarmersOf(1);
  r.ContaminatedAreaText = "1000000";
  r.CleanSoilThicknessText = "30";
  r.CarbonContentText = "1";
  r.BackgroundConcentrationText = "0";
  r.TotalSoilConcentrationText = "1";
  r.AirDiffusionText = ".08";
  ASSERT_EQ(CalculateFarmers(1, false), CalcOutcome::Done);
  EXPECT_NEAR(frame::Val(r.EmissionText), 182.93069, 1e-5);

  r.BackgroundConcentrationText = "0.001";
  EXPECT_EQ(CalculateFarmers(1, false), CalcOutcome::InvalidParameters);

  // Draws of the soil concentration: 10 000 mg/kg (above the background) then 1 mg/kg (below it).
  MonteCarloStore& s = Air().Stores[Index(Model::Farmers)];
  s.Iterations = 3;
  s.Samples.ReDim(5, 2, 2);
  s.Samples(1, 1, 1) = 10000;
  s.Samples(1, 2, 1) = 1;
  r.TotalSoilConcentrationText = "Monte Carlo            |1:1";
  {
    RunMessages run;
    EXPECT_EQ(CalculateFarmers(1, true), CalcOutcome::InvalidParameters);
    ASSERT_EQ(run.Kept().size(), 1u);
    const RunMessage& m = run.Kept()[0];
    EXPECT_EQ(m.kind, RunMessageKind::SampledValueRefused);
    EXPECT_EQ(m.sampled.term, 2);
    EXPECT_NEAR(m.sampled.value, 1.9256e-7, 1e-10);
    EXPECT_NE(m.prompt.find("of term 2 "), std::string::npos) << m.prompt;
    EXPECT_NE(m.prompt.find("0.001"), std::string::npos) << m.prompt;
  }
  EXPECT_EQ(r.EmissionText, "");
  EXPECT_EQ(Farmers().Results.At(1, 1), 0.0);  // nothing stored
  EXPECT_EQ(Farmers().Results.At(2, 1), 0.0);

  // Both draws above the background: the run stores both, positive.
  s.Samples(1, 2, 1) = 10000;
  ASSERT_EQ(CalculateFarmers(1, true), CalcOutcome::Done);
  EXPECT_GT(Farmers().Results.At(1, 1), 0);
  EXPECT_GT(Farmers().Results.At(2, 1), 0);
}

// A stopped run is no result: the chemical's earlier emission goes with it.
TEST_F(FarmersTest, StopLeavesTheChemicalWithoutAResult) {
  FillStore(Model::Farmers, 4, 5, 0);
  FarmersOf(1).CarbonContentText = "Monte Carlo            |1:4";
  FarmersOf(1).EmissionText = " 7";
  int calls = 0;
  auto status = [&](int, int current) {
    ++calls;
    if (current == 2) frame::App().StopRequested = true;
  };
  EXPECT_EQ(CalculateFarmers(1, true, status), CalcOutcome::Stopped);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(frame::App().StopRequested);
  EXPECT_EQ(FarmersOf(1).EmissionText, "");
  EXPECT_NE(Farmers().Results.At(2, 1), 0);
  EXPECT_EQ(Farmers().Results.At(3, 1), 0);
}

TEST_F(FarmersTest, CopyCarriesSoilDataOnly) {
  FarmersOf(1).PorosityText = ".35";
  FarmersOf(1).TotalSoilConcentrationText = "5";
  CopyFarmersParameters(1, 2);
  EXPECT_EQ(FarmersOf(2).PorosityText, ".35");
  EXPECT_EQ(FarmersOf(2).TotalSoilConcentrationText, "100");
  EXPECT_EQ(FarmersOf(2).ChemicalNameText, "Toluene");
}

TEST_F(FarmersTest, BodyRoundTripsByteIdentical) {
  FillStore(Model::Farmers, 3, 5, 0);
  FarmersOf(1).CarbonContentText = "Monte Carlo            |1:4";
  CalculateFarmers(1, true);
  FarmersOf(2).ChemicalNameText = "1,1-Dichloroethane";
  Farmers().UseSameSoilData = true;
  frame::TextFileWriter first("unused");
  WriteFarmersSection(first);
  EXPECT_EQ(first.Text().substr(0, 6), "True\r\n");
  EXPECT_NE(first.Text().find("Benzene,Monte Carlo,1000,.5,Monte Carlo            |1:4,1.5,100,1E-07,.1,.4,.1,293\r\n"
                              "[Begin Monte Carlo Data]\r\n"),
            std::string::npos);
  EXPECT_NE(first.Text().find("[End MonteCarlo Data]\r\n[Begin Monte Carlo Result Values : 1 ]\r\n"),
            std::string::npos);

  const FarmersData written = Farmers();
  Farmers().Records.assign(3, FarmersRecord{});
  Farmers().Results = frame::TermArray{};
  auto in = frame::TextFileReader::FromText(first.Text());
  ReadFarmersSection(in);
  EXPECT_EQ(FarmersOf(2).ChemicalNameText, "1,1-Dichloroethane");
  EXPECT_EQ(Farmers().Records, written.Records);
  EXPECT_DOUBLE_EQ(Farmers().Results.At(2, 1), written.Results.At(2, 1));
  frame::TextFileWriter second("unused");
  WriteFarmersSection(second);
  EXPECT_EQ(second.Text(), first.Text());
}

TEST_F(FarmersTest, TruncatedOrWrongBodyFails) {
  frame::TextFileWriter out("unused");
  FarmersOf(1).EmissionText = "Monte Carlo";
  Air().Stores[Index(Model::Farmers)].Iterations = 1;
  WriteFarmersSection(out);
  std::string text = out.Text();
  text.replace(text.find(": 1 ]"), 5, ": 2 ]");
  for (const std::string& bad : {std::string("False\n"), text, std::string("False\na,b\n")}) {
    auto in = frame::TextFileReader::FromText(bad);
    try {
      ReadFarmersSection(in);
      ADD_FAILURE() << bad;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrInputPastEnd);
    }
  }
}

// A damaged term value is a type mismatch, not a silent 0.
TEST_F(FarmersTest, DamagedResultValueFails) {
  FillStore(Model::Farmers, 3, 5, 0);
  FarmersOf(1).CarbonContentText = "Monte Carlo            |1:4";
  CalculateFarmers(1, true);
  frame::TextFileWriter out("unused");
  WriteFarmersSection(out);
  std::string text = out.Text();
  const size_t values = text.find("\r\n", text.find("Result Values : 1 ]")) + 2;
  text.replace(values, text.find("\r\n", values) - values, "1.5x");
  auto in = frame::TextFileReader::FromText(text);
  try {
    ReadFarmersSection(in);
    ADD_FAILURE();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrTypeMismatch);
  }
}

}  // namespace
}  // namespace air::soil::testing
