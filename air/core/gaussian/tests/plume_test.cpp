#include <cmath>

#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "base/basic.h"
#include "base/runtime_error.h"

namespace air::gaussian::testing {
namespace {

class GaussianPlumeTest : public GaussianTest {
 protected:
  // A hot 50 m stack in rural neutral air with a 5 m/s wind.
  void SetUp() override {
    GaussianTest::SetUp();
    GaussianRecord& r = R();
    r.SourceType = kPointSource;
    r.Location = kRural;
    r.StabilityClass = 4;
    r.WindSpeed = "5";
    r.StackHeight = "50";
    r.StackDiameter = "2";
    r.ExitVelocity = "10";
    r.GasTemperature = "400";
    r.AirTemperature = "293";
    r.AirTemperatureGradient = "0";
  }
};

TEST_F(GaussianPlumeTest, ExponentByClassLocationAndSource) {
  struct Case {
    int cls, location, source;
    double expected;
  } cases[] = {{23, kRural, 0, 0.085}, {56, kUrban, 0, 0.30}, {0, kRural, 0, 0},    {6, kRural, 1, 0.55},
               {45, kRural, 0, 0.25},  {4, 0, 0, 0.25},       {4, kRural, 2, 0},    {1, kRural, 3, 0}};
  for (const Case& c : cases) {
    R().StabilityClass = c.cls;
    R().Location = c.location;
    R().SourceType = c.source;
    EXPECT_DOUBLE_EQ(WindProfileExponent(1), c.expected) << c.cls << " " << c.location << " " << c.source;
  }
}

TEST_F(GaussianPlumeTest, WindProfileClampsHeight) {
  EXPECT_DOUBLE_EQ(WindSpeedAtHeight(1, 0.15, 250), 5 * std::pow(20.0, 0.15));
  EXPECT_DOUBLE_EQ(WindSpeedAtHeight(1, 0.15, 5), 5);
  EXPECT_DOUBLE_EQ(WindSpeedAtHeight(1, 0.15, -30), 5 * std::pow(3.0, 0.15));
  R().WindSpeed = "Monte Carlo            |3.5: 2";
  EXPECT_DOUBLE_EQ(WindSpeedAtHeight(1, 0.15, 100), 0);
  R().WindSpeed = "5";
  R().SourceType = kFiniteLineSource;
  EXPECT_DOUBLE_EQ(TransportWindSpeed(1, 0.15, 100), 5);
}

TEST_F(GaussianPlumeTest, BuoyantNeutralRiseAndFinalDistance) {
  EXPECT_NEAR(BuoyancyFlux(1), 26.24175, 1e-9);
  EXPECT_NEAR(MomentumFlux(1), 73.25, 1e-9);
  ComputeEffectiveHeight(1);
  ComputeFinalRiseDistance(1);
  EXPECT_NEAR(R().EffectiveHeight, 89.0253188119827, 1e-9);
  EXPECT_NEAR(frame::Val(R().FinalRiseDistance), 377.630076109798, 1e-9);
  EXPECT_NEAR(GradualPlumeHeight(1, 100, WindProfileExponent(1)), 66.09294062354792, 1e-9);
  EXPECT_DOUBLE_EQ(GradualPlumeHeight(1, 5000, WindProfileExponent(1)), R().EffectiveHeight);
}

TEST_F(GaussianPlumeTest, StableBuoyantRiseAndShortFinalDistance) {
  R().StabilityClass = 6;
  R().AirTemperatureGradient = "0.02";
  ComputeEffectiveHeight(1);
  ComputeFinalRiseDistance(1);
  EXPECT_NEAR(R().EffectiveHeight, 85.7507561994801, 1e-9);  // with downwash to 47.30 m
  EXPECT_NEAR(frame::Val(R().FinalRiseDistance), 1.2713281089274662, 1e-12);
}

TEST_F(GaussianPlumeTest, MomentumDominatedRiseAndGradualRise) {
  R().ExitVelocity = "20";
  R().StackDiameter = "1";
  R().GasTemperature = "300";
  ComputeEffectiveHeight(1);
  EXPECT_NEAR(R().EffectiveHeight, 59.426180362781174, 1e-9);
  const double p = WindProfileExponent(1);
  EXPECT_NEAR(GradualPlumeHeight(1, 2, p), 53.241678869821385, 1e-9);
  EXPECT_NEAR(GradualPlumeHeight(1, 5, p), 54.399635115793316, 1e-9);
  EXPECT_DOUBLE_EQ(GradualPlumeHeight(1, 50, p), R().EffectiveHeight);
}

TEST_F(GaussianPlumeTest, StableMomentumRiseAndGradualRise) {
  // A cool 30 m jet in class F with a 2 m/s wind: Ts - Ta = 2 K is below the crossover 2.24 K.
  GaussianRecord& r = R();
  r.StabilityClass = 6;
  r.WindSpeed = "2";
  r.StackHeight = "30";
  r.StackDiameter = "0.5";
  r.ExitVelocity = "15";
  r.GasTemperature = "295";
  r.AirTemperatureGradient = "0.02";
  ComputeEffectiveHeight(1);
  ComputeFinalRiseDistance(1);
  EXPECT_NEAR(r.EffectiveHeight, 37.925132160470156, 1e-9);
  EXPECT_NEAR(frame::Val(r.FinalRiseDistance), 0.3839731249953608, 1e-12);
  EXPECT_NEAR(GradualPlumeHeight(1, 0.2, WindProfileExponent(1)), 31.233617612983647, 1e-9);
}

TEST_F(GaussianPlumeTest, DownwashStopsAtVelocityRatioOneAndAHalf) {
  // Cold gas so that the rise is the momentum one: 3 ds vs / us.
  R().GasTemperature = "293";
  const double us = 5 * std::pow(5.0, 0.15);
  R().ExitVelocity = frame::ShortestText(1.5 * us);
  ComputeEffectiveHeight(1);
  EXPECT_NEAR(R().EffectiveHeight, 50 + 3 * 2 * 1.5, 1e-9);
  R().ExitVelocity = "0";
  ComputeEffectiveHeight(1);
  EXPECT_NEAR(R().EffectiveHeight, 50 - 3 * 2, 1e-12);
}

TEST_F(GaussianPlumeTest, FluxOfFiftyFiveTakesTheUpperBranches) {
  // Fb = 9.81 vs ds^2/4 (1 - Ta/Ts) = 55 with ds 2, Ts 400, Ta 293.
  double vs = 55 / (9.81 * (1 - 293.0 / 400));
  R().ExitVelocity = frame::ShortestText(vs);
  if (BuoyancyFlux(1) < 55) R().ExitVelocity = frame::ShortestText(vs * (1 + 1e-14));
  vs = frame::Val(R().ExitVelocity);
  ASSERT_GE(BuoyancyFlux(1), 55);
  ASSERT_NEAR(BuoyancyFlux(1), 55, 1e-9);
  const double fb = BuoyancyFlux(1);
  EXPECT_NEAR(CrossoverTemperatureDifference(1, fb), 0.00575 * 400 * std::pow(vs, 2.0 / 3) / std::cbrt(2.0), 1e-9);
  ComputeFinalRiseDistance(1);
  EXPECT_NEAR(frame::Val(R().FinalRiseDistance), 3.5 * 34 * std::pow(fb, 0.4), 1e-6);
  // Just below 55 the lower branches apply.
  R().ExitVelocity = frame::ShortestText(vs * 0.999);
  const double lower = BuoyancyFlux(1);
  ComputeFinalRiseDistance(1);
  EXPECT_NEAR(frame::Val(R().FinalRiseDistance), 3.5 * 14 * std::pow(lower, 0.625), 1e-6);
}

TEST_F(GaussianPlumeTest, LineSourcesHaveNoRise) {
  R().SourceType = kInfiniteLineSource;
  R().ReleaseHeight = "3";
  ComputeEffectiveHeight(1);
  ComputeFinalRiseDistance(1);
  EXPECT_EQ(R().EffectiveHeight, 3);
  EXPECT_EQ(R().FinalRiseDistance, "0");
  EXPECT_EQ(GradualPlumeHeight(1, 10, 0), 3);
  R().SourceType = 9;
  ComputeEffectiveHeight(1);
  EXPECT_EQ(R().EffectiveHeight, 0);
}

TEST_F(GaussianPlumeTest, InvalidInputsRaiseRunTimeErrors) {
  R().GasTemperature = "250";  // colder than the air: negative buoyancy flux
  try {
    ComputeFinalRiseDistance(1);
    FAIL() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
  }
  R().GasTemperature = "400";
  R().WindSpeed = "0";
  try {
    ComputeEffectiveHeight(1);
    FAIL() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), 11);
  }
  R().WindSpeed = "5";
  R().StabilityClass = 5;  // stable air without a gradient: no finite rise
  try {
    ComputeEffectiveHeight(1);
    FAIL() << "no error, height " << R().EffectiveHeight;
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), 11);
  }
}

}  // namespace
}  // namespace air::gaussian::testing
