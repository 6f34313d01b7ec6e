#include "air/core/boxgas/run.h"

#include <vector>

#include "air/core/boxgas/tests/box_fixture.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "platform/testing/scripted.h"

namespace air::boxgas {
namespace {

using testing::BoxTest;

// The box concentration written independently of the code under test.
double Expected(double e, double u, double w, double h) {
  return static_cast<double>(static_cast<float>(e / 31536.0)) * 1000.0 / (h * (u * w));
}

TEST_F(BoxTest, RegularRunUsesEmissionTextOfAnEmissionFile) {
  Chemicals(1);
  BoxRecord& r = BoxRecordOf(1);
  r.EmissionRate = "1001";  // the rounded copy the emission box shows
  r.Source.UseEmissionModel = -1;
  r.Source.EmissionText = "1000.6";
  r.Source.EmissionModel = "Farmers";
  BoxModelData before = Box();
  Box().BoxSamplesChanged = true;
  RunBoxChemical(1, false);
  EXPECT_EQ(r.Concentration, frame::Str(Expected(1000.6, 2, 100, 10)));
  EXPECT_EQ(r.EmissionRate, "1001");
  EXPECT_FALSE(Box().BoxSamplesChanged);
}

TEST_F(BoxTest, MonteCarloRunDrawsSampledFieldsPerTerm) {
  Chemicals(2, 4, 2, 2);
  BoxRecord& r = BoxRecordOf(2);
  r.WindSpeed = Marker("2", 2);
  r.EmissionRate = Marker("1000", 1);
  MonteCarloStore& s = BoxMonteCarloStore();
  for (int j = 1; j <= 3; ++j) {
    s.Samples(2, j, 2) = j;           // wind speed
    s.Samples(1, j, 2) = 500.0 * j;   // emission
  }
  const BoxRecord before = r;
  std::vector<int> progress;
  RunBoxChemical(2, true, [&](int total, int current) {
    EXPECT_EQ(total, 3);
    progress.push_back(current);
  });
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
  for (int j = 1; j <= 3; ++j)
    EXPECT_NEAR(Box().BoxTermConcentrations(j, 2), Expected(500.0 * j, j, 100, 10), 1e-15) << j;
  EXPECT_EQ(Box().BoxTermConcentrations(1, 1), 0);
  EXPECT_EQ(r.Concentration, "Monte Carlo");
  EXPECT_EQ(r.WindSpeed, before.WindSpeed);
  EXPECT_EQ(r.EmissionRate, before.EmissionRate);
  EXPECT_EQ(r.BoxWidth, "100");
}

// Two terms of a sampled emission and box width over a typed 3.5 m/s wind and 50 m mixing height,
// evaluated by hand with E / 31536 in single precision: 5000 kg/yr across 200 m and 12000 across 350 m.
TEST_F(BoxTest, MonteCarloTermsMatchHandValues) {
  Chemicals(1, 3, 2, 2);
  BoxRecord& r = BoxRecordOf(1);
  r.EmissionRate = Marker("1000", 1);
  r.WindSpeed = "3.5";
  r.BoxWidth = Marker("100", 2);
  r.MixingHeight = "50";
  MonteCarloStore& s = BoxMonteCarloStore();
  s.Samples(1, 1, 1) = 5000;
  s.Samples(1, 2, 1) = 12000;
  s.Samples(2, 1, 1) = 200;
  s.Samples(2, 2, 1) = 350;
  RunBoxChemical(1, true);
  EXPECT_EQ(Box().BoxTermConcentrations(1, 1), 0.00452997045857566);
  EXPECT_EQ(Box().BoxTermConcentrations(2, 1), 0.00621253081730434);
}

TEST_F(BoxTest, MonteCarloRunTakesSampledModelEmissions) {
  Chemicals(1, 3);
  BoxRecord& r = BoxRecordOf(1);
  r.EmissionRate = "Monte Carlo";
  r.Source.UseEmissionModel = -1;
  r.Source.EmissionText = "Monte Carlo";
  Box().BoxTermEmissions(1, 1) = 100;
  Box().BoxTermEmissions(2, 1) = 200;
  RunBoxChemical(1, true);
  EXPECT_NEAR(Box().BoxTermConcentrations(2, 1), Expected(200, 2, 100, 10), 1e-15);
  EXPECT_EQ(r.EmissionRate, "Monte Carlo");
}

TEST_F(BoxTest, StopOrNoGeneratedTermsLeaveTheChemicalNotCalculated) {
  Chemicals(1, 5);
  BoxRecordOf(1).Concentration = "Monte Carlo";
  EXPECT_FALSE(RunBoxChemical(1, true, [](int, int current) {
    if (current == 2) frame::App().StopRequested = true;
  }));
  EXPECT_FALSE(frame::App().StopRequested);
  EXPECT_EQ(BoxRecordOf(1).Concentration, "");  // a stopped run is no result, nor is the one before
  EXPECT_EQ(Box().BoxTermConcentrations(2, 1), 0);

  // One iteration: no term to calculate; the run is refused with a message and computes nothing.
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  Chemicals(1, 1);
  BoxRecordOf(1).Concentration = "Monte Carlo";
  int calls = 0;
  EXPECT_FALSE(RunBoxChemical(1, true, [&](int, int) { ++calls; }));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(BoxRecordOf(1).Concentration, "");
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_NE(told.Kept().back().prompt.find("Please generate the samples first"), std::string::npos);
}

// Chem1 calculated over 2 terms, Chem2 then over 4: Chem1's concentrations are gone, which one
// message says, and its record and file hold no result.
TEST_F(BoxTest, RunWithAnotherTermCountClearsTheOtherChemicalWithOneMessage) {
  Chemicals(2, 3, 1, 1);
  for (int c = 1; c <= 2; ++c) BoxRecordOf(c).WindSpeed = Marker("2", 1);
  for (int j = 1; j <= 2; ++j) BoxMonteCarloStore().Samples(1, j, 1) = j;
  ASSERT_TRUE(RunBoxChemical(1, true));
  ASSERT_EQ(BoxRecordOf(1).Concentration, "Monte Carlo");
  BoxMonteCarloStore().Iterations = 5;
  BoxMonteCarloStore().Samples.ReDim(1, 4, 2);
  for (int j = 1; j <= 4; ++j) BoxMonteCarloStore().Samples(1, j, 2) = j;
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  ASSERT_TRUE(RunBoxChemical(2, true));
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(told.Kept().back().prompt,
            "The Monte Carlo results of\r  Chem1\rwere made with another number of terms and have been "
            "cleared.\r\rPlease calculate them again.");
  EXPECT_EQ(BoxRecordOf(1).Concentration, "");
  EXPECT_EQ(BoxRecordOf(2).Concentration, "Monte Carlo");
  EXPECT_NEAR(Box().BoxTermConcentrations(4, 2), Expected(1000, 4, 100, 10), 1e-15);
  EXPECT_EQ(Box().BoxTermConcentrations(1, 1), 0);
  ASSERT_TRUE(RunBoxChemical(2, true));  // the same count again: nothing cleared, nothing said
  EXPECT_EQ(told.Kept().size(), 1u);
}

TEST_F(BoxTest, FailingTermRestoresTheInputs) {
  Chemicals(1, 3, 1, 1);
  BoxRecord& r = BoxRecordOf(1);
  r.BoxWidth = Marker("100", 1);  // samples stay 0: a zero denominator
  r.Concentration = " 5";
  const BoxRecord before = r;
  try {
    RunBoxChemical(1, true);
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrDivisionByZero);
  }
  EXPECT_EQ(r.BoxWidth, before.BoxWidth);
  EXPECT_EQ(r.EmissionRate, before.EmissionRate);
  EXPECT_EQ(r.Concentration, "");  // a failed run leaves the chemical not calculated
}

}  // namespace
}  // namespace air::boxgas
