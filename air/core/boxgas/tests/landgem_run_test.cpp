#include "air/core/boxgas/landgem_run.h"

#include <gtest/gtest.h>

#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/tests/box_fixture.h"
#include "air/core/helpers.h"
#include "base/basic.h"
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
  EXPECT_TRUE(ComputeLandGemResults());
  EXPECT_NEAR(frame::Val(LandGem().LandGemData.EmissionText), 1.926425890046947, 1e-12);  // kg/yr by hand
  EXPECT_EQ(LandGem().LandGemData.EmissionText.front(), ' ');
  EXPECT_TRUE(messages.Boxes().empty());

  // A negative emission ends the run with its message, kept for the window to show after it.
  LandGem().LandGemData.Lo = "-170";
  frame::RunMessages told;
  EXPECT_FALSE(ComputeLandGemResults());
  EXPECT_EQ(LandGem().LandGemData.EmissionText, "");
  EXPECT_TRUE(messages.Boxes().empty());
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_EQ(told.Kept()[0].title, "Invalid Parameters");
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
  EXPECT_FALSE(ComputeLandGemResults([](int total, int current) {
    EXPECT_EQ(total, 3);
    if (current == 2) frame::App().StopRequested = true;
  }));
  EXPECT_EQ(d.EmissionText, "");  // stopped: no result, the former one included
  EXPECT_FALSE(frame::App().StopRequested);
  // By hand (kg/yr): the 1990 refuse 1000 has decayed a year, the 1991 sample none.
  auto term = [](double second) {
    return second == 1000 ? 4.776609631177748e-4 : second == 2000 ? 7.224609631177748e-4 : 9.672609631177748e-4;
  };
  d.k = ".05";
  d.Lo = "170";
  d.CNMOC = "4000";
  EXPECT_NEAR(LandGem().LandGemTermResults(1, 1), term(1000), 1e-16);
  EXPECT_NEAR(LandGem().LandGemTermResults(2, 1), term(2000), 1e-16);
  EXPECT_EQ(LandGem().LandGemTermResults(3, 1), 0.0);
  EXPECT_TRUE(ComputeLandGemResults());
  EXPECT_EQ(d.EmissionText, "Monte Carlo");
  EXPECT_NEAR(LandGem().LandGemTermResults(3, 1), term(3000), 1e-16);
}

}  // namespace
}  // namespace air::boxgas
