#include "air/core/boxgas/volatil.h"

#include <cmath>

#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/gaussian/files.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/testing/scripted.h"
#include "base/runtime_error.h"

namespace air::boxgas {
namespace {

class VolatilTest : public testing::BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    Volatil() = VolatilModelData{};
    Chemicals(1);
    ChemicalProperties& p = Air().SelectedChemicals[0];
    p.MolecularWeight = 78;
    p.HenryCoefficient = 0.23;
    p.AirDiffusion = 0.1;
    p.WaterDiffusion = 1e-5;
    Volatil().VolatilRecords.assign(2, VolatilRecord{});
    VolatilRecord& r = VolatilRecordOf(1);
    r.ChemicalName = "Benzene";
    r.GasConcentration = "1E-09";
    r.LiquidConcentration = "1E-06";
    r.AirTemperature = "298";
    r.WindSpeed = "100";
  }
  // The rate from the coefficients' texts, written from the two-film formulas.
  static double Rate(const VolatilRecord& r, const ChemicalProperties& p) {
    const double v = p.HenryCoefficient / (frame::Val(r.AirTemperature) * (8.31e6 / p.MolecularWeight));
    const double k = 1 / (v / frame::Val(r.LiquidExchangeCoefficient) + 1 / frame::Val(r.GasExchangeCoefficient));
    return (frame::Val(r.GasConcentration) - v * frame::Val(r.LiquidConcentration)) * k * 31536;
  }
};

TEST_F(VolatilTest, StillAirCoefficientsFollowMolecularWeight) {
  VolatilRecord& r = VolatilRecordOf(1);
  r.WindSpeed = "0";
  Air().SelectedChemicals[0].MolecularWeight = 18;
  ComputeFilmCoefficients(1);
  EXPECT_EQ(r.GasExchangeCoefficient, frame::FormatByMagnitude(0.833));
  Air().SelectedChemicals[0].MolecularWeight = 44;
  ComputeFilmCoefficients(1);
  EXPECT_EQ(r.LiquidExchangeCoefficient, frame::FormatByMagnitude(0.00556));
}

// Hand values of the two-film correlations (kg = 0.001 + ScG^-0.67 u* 0.0462 m/s, kl by the u*
// range), ScG = 1.33, ScL = 1300, in cm/s: the coefficients are shown to five digits.
TEST_F(VolatilTest, WindCoefficientsByFrictionVelocityRange) {
  VolatilRecord& r = VolatilRecordOf(1);
  struct Case {
    double vw, kg, kl;
  } cases[] = {{100, 0.237011122586, 1.26460533901e-4}, {4000, 4.33322757684, 0}, {1e5, 84.5803733859, 0}};
  for (const Case& c : cases) {
    r.WindSpeed = frame::ShortestText(c.vw);
    ComputeFilmCoefficients(1);
    EXPECT_NEAR(frame::Val(r.GasExchangeCoefficient), c.kg, c.kg * 5e-5) << c.vw;
    EXPECT_NEAR(frame::Val(r.LiquidExchangeCoefficient), c.kl, c.kl * 5e-5) << c.vw;
  }
  EXPECT_EQ(r.LiquidExchangeCoefficient, "0");  // u* above 1
}

// Benzene over water in a 3 m/s wind, evaluated by hand: u* = 0.0997280, ScG = 1.51136,
// ScL = 1326.53, kg = 0.00449367 m/s, kl = 3.47971e-6 m/s (u* below 0.3); v = 1.750581e-10;
// rate 2.8339993e-8 (from the unrounded coefficients).
TEST_F(VolatilTest, HandEvaluatedBenzeneCase) {
  ChemicalProperties& p = Air().SelectedChemicals[0];
  p.MolecularWeight = 78.11;
  p.HenryCoefficient = 0.00555;
  p.AirDiffusion = 0.088;
  p.WaterDiffusion = 9.8e-6;
  VolatilRecord& r = VolatilRecordOf(1);
  r.GasConcentration = "2E-12";
  r.LiquidConcentration = "1E-06";
  r.AirTemperature = "298";
  r.WindSpeed = "300";
  ComputeVolatilization(1);
  EXPECT_EQ(r.GasExchangeCoefficient, "0.44937");
  EXPECT_NEAR(frame::Val(r.LiquidExchangeCoefficient), 3.4797e-4, 1e-12);
  // The rate takes the coefficients as shown (five digits).
  EXPECT_NEAR(frame::Val(r.VolatilizationRate), 2.8339993365e-8, 2.834e-8 * 1e-4);
  // 17 m/s: u* = 0.500509, the linear form of kl; kg = 0.0185338 m/s, kl = 4.77232e-5 m/s.
  r.WindSpeed = "1700";
  ComputeFilmCoefficients(1);
  EXPECT_EQ(r.GasExchangeCoefficient, "1.8534");
  EXPECT_EQ(r.LiquidExchangeCoefficient, "0.004772");
}

TEST_F(VolatilTest, RateSignFollowsTheConcentrationDifference) {
  VolatilRecord& r = VolatilRecordOf(1);
  const ChemicalProperties& p = Air().SelectedChemicals[0];
  ComputeVolatilization(1);
  EXPECT_EQ(r.VolatilizationRate, frame::ShortestText(Rate(r, p)));
  r.LiquidConcentration = "0";
  EXPECT_GT(ComputeVolatilizationRate(1), 0);
  r.GasConcentration = "0";
  r.LiquidConcentration = "1E-06";
  EXPECT_LT(ComputeVolatilizationRate(1), 0);
}

// A Monte Carlo run that cannot complete ends aloud and is never a result: a sampled wind above
// the correlations' bound (with a message naming it, its term and the bound), or a marker naming a
// variable the store does not hold (the index error the window reports).
TEST_F(VolatilTest, MonteCarloRunThatCannotCompleteEndsAloud) {
  MonteCarloStore& s = VolatilMonteCarloStore();
  s.Counts = {1, 1};
  s.Iterations = 4;
  s.Samples.ReDim(1, 3, 1);
  s.Samples(1, 1, 1) = 300, s.Samples(1, 2, 1) = 5000, s.Samples(1, 3, 1) = 300;
  VolatilRecord& r = VolatilRecordOf(1);
  r.VolatilizationRate = " 1";
  r.WindSpeed = Marker("100", 1);
  const std::string wind = r.WindSpeed;
  {
    platform::testing::ScriptedMessages messages;
    RunMessages told;  // what the run tells, for the window to show after it
    EXPECT_FALSE(ComputeVolatilization(1));
    ASSERT_EQ(told.Kept().size(), 1u);
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_NE(told.Kept().back().prompt.find("Wind Speed 5000 cm/s of term 2 is above 3578.17752273"), std::string::npos)
        << told.Kept().back().prompt;
  }
  EXPECT_EQ(r.WindSpeed, wind);
  EXPECT_EQ(r.VolatilizationRate, "");  // an ended run leaves no result, nor the one before

  r.WindSpeed = "300";
  r.AirTemperature = Marker("298", 5);  // the store holds variable 1 only
  try {
    ComputeVolatilization(1);
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrSubscript);
  }
  EXPECT_EQ(r.VolatilizationRate, "");
  EXPECT_EQ(r.AirTemperature, Marker("298", 5));
}

TEST_F(VolatilTest, MonteCarloRunSamplesPerTermAndRestoresMarkers) {
  MonteCarloStore& s = VolatilMonteCarloStore();
  s.Counts = {1, 1};
  s.Iterations = 4;
  s.Samples.ReDim(1, 3, 1);
  for (int j = 1; j <= 3; ++j) s.Samples(1, j, 1) = 50.0 * j;
  VolatilRecord& r = VolatilRecordOf(1);
  r.WindSpeed = Marker("100", 1);
  const std::string marker = r.WindSpeed;
  ASSERT_TRUE(IsVolatilMonteCarlo(1));
  ComputeVolatilization(1);
  EXPECT_EQ(r.WindSpeed, marker);
  EXPECT_EQ(r.VolatilizationRate, "Monte Carlo");
  EXPECT_EQ(r.GasExchangeCoefficient, "Monte Carlo");
  for (int j = 1; j <= 3; ++j) {
    r.WindSpeed = frame::ShortestText(50.0 * j);
    ComputeFilmCoefficients(1);
    EXPECT_DOUBLE_EQ(Volatil().VolatilTermResults(j, 1), ComputeVolatilizationRate(1)) << j;
  }

  // Hand-over to the box model.
  gaussian::InstallEmissionModelAccess();
  BoxRecordOf(1).Source.EmissionModel = "Volatilization";
  EXPECT_EQ(CopyModelEmissionsToBox(1), 4);
  EXPECT_EQ(Box().BoxTermEmissions(2, 1), Volatil().VolatilTermResults(2, 1));
}

TEST_F(VolatilTest, StopLeavesNoRateAndKeepsTheMarkers) {
  MonteCarloStore& s = VolatilMonteCarloStore();
  s.Counts = {1, 1};
  s.Iterations = 4;
  s.Samples.ReDim(1, 3, 1);
  for (int j = 1; j <= 3; ++j) s.Samples(1, j, 1) = 50.0 * j;
  VolatilRecord& r = VolatilRecordOf(1);
  r.WindSpeed = Marker("100", 1);
  r.VolatilizationRate = "1.5";
  ComputeVolatilization(1, [](int, int current) {
    if (current == 1) frame::App().StopRequested = true;
  });
  EXPECT_EQ(r.VolatilizationRate, "");
  EXPECT_EQ(r.GasExchangeCoefficient, "");
  EXPECT_EQ(MarkerVariable(r.WindSpeed), 1);
  EXPECT_FALSE(frame::App().StopRequested);
}

}  // namespace
}  // namespace air::boxgas

namespace air::boxgas {
namespace {

class VolatilCopyTest : public testing::BoxTest {
 protected:
  // Two chemicals, three variables, two terms; rows "in<v>/<c>" and samples 10c + v + 100j - 100.
  void SetUp() override {
    BoxTest::SetUp();
    Chemicals(2);
    Volatil() = VolatilModelData{};
    Volatil().VolatilRecords.assign(3, VolatilRecord{});
    MonteCarloStore& s = VolatilMonteCarloStore();
    s.Counts = {3, 3};
    s.Iterations = 3;
    s.InputRows.ReDim(3, 2);
    s.StatisticsRows.ReDim(3, 2);
    s.Samples.ReDim(3, 2, 2);
    for (int v = 1; v <= 3; ++v)
      for (int c = 1; c <= 2; ++c) {
        s.InputRows(v, c).VariableName = "in" + std::to_string(v) + "/" + std::to_string(c);
        s.StatisticsRows(v, c).VariableName = "st" + std::to_string(v) + "/" + std::to_string(c);
        for (int j = 1; j <= 2; ++j) s.Samples(v, j, c) = 10 * c + v + 100 * (j - 1);
      }
  }
};

TEST_F(VolatilCopyTest, CarryOverMovesCollidingConcentrationVariable) {
  const MonteCarloStore& s = VolatilMonteCarloStore();
  VolatilRecord& src = VolatilRecordOf(1);
  src.AirTemperature = Marker("298", 1);
  src.WindSpeed = "100";
  VolatilRecord& dst = VolatilRecordOf(2);
  dst.GasConcentration = Marker("1E-09", 1);
  dst.LiquidConcentration = "1E-06";
  dst.VolatilizationRate = "7";
  CopyVolatilParameters(1, 2);
  EXPECT_EQ(MarkerVariable(dst.GasConcentration), 2);
  EXPECT_EQ(s.InputRows(2, 2).VariableName, "in1/2");
  EXPECT_EQ(s.Samples(2, 1, 2), 21);
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "in1/1");  // the source's temperature row
  EXPECT_EQ(s.Samples(1, 1, 2), 11);
  EXPECT_EQ(s.InputRows(3, 2).VariableName, "in3/1");
  EXPECT_EQ(dst.AirTemperature, src.AirTemperature);
  EXPECT_EQ(dst.LiquidConcentration, "1E-06");
  EXPECT_EQ(dst.VolatilizationRate, "7");
}

// The gas concentration must move while the liquid concentration holds the next number: the move
// may not land on it.
TEST_F(VolatilCopyTest, MovedConcentrationDoesNotOverwriteTheOtherOne) {
  const MonteCarloStore& s = VolatilMonteCarloStore();
  VolatilRecordOf(1).AirTemperature = Marker("298", 1);
  VolatilRecord& dst = VolatilRecordOf(2);
  dst.GasConcentration = Marker("1E-09", 1);
  dst.LiquidConcentration = Marker("1E-06", 2);
  CopyVolatilParameters(1, 2);
  EXPECT_EQ(MarkerVariable(dst.GasConcentration), 3);
  EXPECT_EQ(MarkerVariable(dst.LiquidConcentration), 2);
  EXPECT_EQ(frame::MonteCarloBaseValue(dst.GasConcentration), "1E-09");
  EXPECT_EQ(s.InputRows(3, 2).VariableName, "in1/2");
  EXPECT_EQ(s.StatisticsRows(3, 2).VariableName, "st1/2");
  EXPECT_EQ(s.Samples(3, 2, 2), 121);
  EXPECT_EQ(s.InputRows(2, 2).VariableName, "in2/2");
  EXPECT_EQ(s.StatisticsRows(2, 2).VariableName, "st2/2");
  EXPECT_EQ(s.Samples(2, 1, 2), 22);
  EXPECT_EQ(s.Samples(2, 2, 2), 122);
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "in1/1");  // the carried temperature
  EXPECT_EQ(s.Samples(1, 2, 2), 111);
}

}  // namespace
}  // namespace air::boxgas
