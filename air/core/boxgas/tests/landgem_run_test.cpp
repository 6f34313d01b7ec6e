#include "air/core/boxgas/landgem_run.h"

#include <gtest/gtest.h>

#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/helpers.h"
#include "frame/basic.h"
#include "platform/testing/scripted.h"

namespace air::boxgas {
namespace {

class LandGemRunTest : public testing::BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    LandGem() = LandGemModelData{};
    LandGemInputs& d = LandGem().LandGemData;
    d.KnownRate = false;
    d.Lo = "170";
    d.k = ".05";
    d.CNMOC = "4000";
    d.R = "1000000";
    d.c = "0";
    d.t = "10";
  }
  static std::string Marker(const std::string& base, int variable) {
    std::string field = base;
    SetMonteCarloIndex(field, variable);
    return field;
  }
  platform::testing::ScriptedMessages messages;
};

TEST_F(LandGemRunTest, RegularRunWritesTheEmissionOrRefusesANegativeOne) {
  ComputeLandGemResults();
  const double expected = 2 * 170 * 1e6 * (1 - std::exp(-0.05 * 10)) * 4000 * 3.6e-9 * 1e-6;
  EXPECT_NEAR(frame::Val(LandGem().LandGemData.EmissionText), expected, 1e-12);
  EXPECT_EQ(LandGem().LandGemData.EmissionText.front(), ' ');
  EXPECT_TRUE(messages.Boxes().empty());

  LandGem().LandGemData.Lo = "-170";
  messages.Answer(platform::vbOK);
  ComputeLandGemResults();
  EXPECT_EQ(LandGem().LandGemData.EmissionText, "");
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Invalid Parameters");
}

TEST_F(LandGemRunTest, KnownRateMarkedAcceptanceAloneMakesAMonteCarloRunThatStopCanEnd) {
  LandGemInputs& d = LandGem().LandGemData;
  d.KnownRate = true;
  d.Capacity = "1";
  d.YearOpened = "1990";
  d.CurrentYear = "1991";
  d.AcceptanceRates = {"", "1000", Marker("2000", 1)};
  ASSERT_TRUE(IsLandGemMonteCarlo());
  MonteCarloStore& store = LandGemMonteCarloStore();
  store.Iterations = 4;
  store.Samples.ReDim(1, 3, 1);
  for (int j = 1; j <= 3; ++j) store.Samples(1, j, 1) = 1000.0 * j;
  d.EmissionText = " 5";
  ComputeLandGemResults([](int total, int current) {
    EXPECT_EQ(total, 3);
    if (current == 2) frame::App().StopRequested = true;
  });
  EXPECT_EQ(d.EmissionText, " 5");  // stopped: the former result stays
  EXPECT_FALSE(frame::App().StopRequested);
  auto term = [](double second) {
    return 2 * 0.05 * 170 * (1000 + second * std::exp(-0.05)) * 4000 * 3.6e-9 * 1e-6;
  };
  d.k = ".05";
  d.Lo = "170";
  d.CNMOC = "4000";
  EXPECT_NEAR(LandGem().LandGemTermResults(1, 1), term(1000), 1e-15);
  EXPECT_NEAR(LandGem().LandGemTermResults(2, 1), term(2000), 1e-15);
  EXPECT_EQ(LandGem().LandGemTermResults(3, 1), 0.0);
  ComputeLandGemResults();
  EXPECT_EQ(d.EmissionText, "Monte Carlo");
  EXPECT_NEAR(LandGem().LandGemTermResults(3, 1), term(3000), 1e-15);
}

}  // namespace
}  // namespace air::boxgas
