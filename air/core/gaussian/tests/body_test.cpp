#include "air/core/airstate.h"
#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "air/core/registry.h"

namespace air::gaussian::testing {
namespace {

class GaussianBodyTest : public GaussianTest {
 protected:
  void SetUp() override {
    GaussianTest::SetUp();
    Air() = AirProgramState{};
    ClearModelBodies();
    InstallGaussianModel();
  }
  void TearDown() override { ClearModelBodies(); }
};

TEST_F(GaussianBodyTest, RecordsFollowTheChemicalsAndClearErasesEverything) {
  R(1).WindSpeed = "3";
  ASSERT_TRUE(DimensionModelArrays("Gaussian Model", 4));
  ASSERT_EQ(Gaussian().GaussianRecords.size(), 5u);
  EXPECT_EQ(R(1).WindSpeed, "3");
  Gaussian().GaussianResults.ReDim(1, 1, 1, 1, 4);
  Gaussian().GaussianTermEmissions.ReDim(2, 4);
  const auto restore = BodyOf(Model::Gaussian).Snapshot();
  ASSERT_TRUE(ClearAirModelData("Gaussian Model", [](const frame::Message& m) {
    ADD_FAILURE() << "asked: " << m.prompt;  // an unchanged model is cleared without a question
    return frame::vbNo;
  }));
  EXPECT_TRUE(Gaussian().GaussianRecords.empty());
  EXPECT_TRUE(Gaussian().GaussianResults.Empty());
  EXPECT_TRUE(Gaussian().GaussianTermEmissions.Empty());
  restore();
  EXPECT_EQ(R(1).WindSpeed, "3");
  EXPECT_FALSE(Gaussian().GaussianResults.Empty());
}

}  // namespace
}  // namespace air::gaussian::testing
