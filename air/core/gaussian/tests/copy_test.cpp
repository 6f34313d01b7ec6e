#include "air/core/airstate.h"
#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "base/runtime_error.h"

namespace air::gaussian::testing {
namespace {

std::string Marker(const char* base, int v) {
  return "Monte Carlo" + std::string(12, ' ') + "|" + base + ": " + std::to_string(v);
}

class GaussianCopyTest : public GaussianTest {
 protected:
  void SetUp() override {
    GaussianTest::SetUp();
    Air() = AirProgramState{};
    Air().ChemicalCount = 2;
    MonteCarloStore& s = Store();
    s.Counts = {3, 3};
    s.Iterations = 3;  // terms 1, 2
    s.InputRows.ReDim(3, 2);
    s.StatisticsRows.ReDim(3, 2);
    s.Samples.ReDim(3, 2, 2);
    for (int c = 1; c <= 2; ++c)
      for (int v = 1; v <= 3; ++v) {
        s.InputRows(v, c).VariableName = "in" + std::to_string(v) + "/" + std::to_string(c);
        s.StatisticsRows(v, c).VariableName = "st" + std::to_string(v) + "/" + std::to_string(c);
        for (int t = 0; t <= 2; ++t) s.Samples(v, t, c) = 100 * c + 10 * v + t;
      }
    R(1).SourceType = kPointSource;
    R(1).TurbulenceMode = kEstimatedTurbulence;
    R(1).WindSpeed = Marker("4", 2);
    R(1).StackHeight = "30";
    R(1).XMax = 900;
    R(1).EmissionRate = "10";
    R(1).DecayRate = "0";
    R(1).AveragingTime = "60";
    R(2).EmissionRate = Marker("7", 2);
    R(2).DecayRate = "0.5";
    R(2).AveragingTime = "30";
  }
  MonteCarloStore& Store() { return Air().Stores[Index(Model::Gaussian)]; }
};

TEST_F(GaussianCopyTest, TargetEmissionMovesToTheLowestFreeNumber) {
  CopyGaussianParameters(1, 2);
  MonteCarloStore& s = Store();
  EXPECT_EQ(R(2).EmissionRate, Marker("7", 1));
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "in2/2");
  EXPECT_EQ(s.StatisticsRows(1, 2).VariableName, "st2/2");
  EXPECT_EQ(s.Samples(1, 1, 2), 221);
  EXPECT_EQ(s.Samples(1, 2, 2), 222);
  // Rows 2 and 3 are the source's now; term 0 stays.
  EXPECT_EQ(s.InputRows(2, 2).VariableName, "in2/1");
  EXPECT_EQ(s.StatisticsRows(3, 2).VariableName, "st3/1");
  EXPECT_EQ(s.Samples(2, 1, 2), 121);
  EXPECT_EQ(s.Samples(2, 0, 2), 220);
  // Fields: shared inputs copied, own emission, decay and averaging time kept.
  EXPECT_EQ(R(2).WindSpeed, R(1).WindSpeed);
  EXPECT_EQ(R(2).StackHeight, "30");
  EXPECT_EQ(R(2).XMax, 900);
  EXPECT_EQ(R(2).DecayRate, "0.5");
  EXPECT_EQ(R(2).AveragingTime, "30");
}

TEST_F(GaussianCopyTest, SourceEmissionRowsAreNotCopied) {
  R(1).WindSpeed = "4";
  R(1).EmissionRate = Marker("10", 1);
  R(2).EmissionRate = "7";
  CopyGaussianParameters(1, 2);
  EXPECT_EQ(Store().InputRows(1, 2).VariableName, "in1/2");
  EXPECT_EQ(Store().Samples(1, 1, 2), 211);
  EXPECT_EQ(Store().InputRows(2, 2).VariableName, "in2/1");
  EXPECT_EQ(R(2).EmissionRate, "7");
}

TEST_F(GaussianCopyTest, EmissionModelMonteCarloEmissionHasNoProtectedNumber) {
  R(2).Source.UseEmissionModel = -1;
  R(2).Source.EmissionText = "Monte Carlo";
  CopyGaussianParameters(1, 2);
  EXPECT_EQ(R(2).EmissionRate, Marker("7", 2));
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(Store().StatisticsRows(v, 2).VariableName, "st" + std::to_string(v) + "/1");
}

TEST_F(GaussianCopyTest, NoFreeNumberOrBadMarkerChangesNothing) {
  R(1).TurbulenceMode = 100;
  R(1).SigmaTheta = Marker("5", 1);
  R(1).SigmaPhi = Marker("5", 3);
  const GaussianRecord before = R(2);
  EXPECT_THROW(CopyGaussianParameters(1, 2), frame::RuntimeError);
  EXPECT_EQ(R(2).EmissionRate, before.EmissionRate);
  EXPECT_EQ(R(2).XMax, before.XMax);
  EXPECT_EQ(Store().InputRows(2, 2).VariableName, "in2/2");
  R(1).SigmaTheta = "5";
  R(1).SigmaPhi = Marker("5", 9);
  EXPECT_THROW(CopyGaussianParameters(1, 2), frame::RuntimeError);
  EXPECT_EQ(Store().InputRows(2, 2).VariableName, "in2/2");
}

}  // namespace
}  // namespace air::gaussian::testing
