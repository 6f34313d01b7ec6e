#include "air/core/soil/tests/soil_fixture.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::soil::testing {
namespace {

class ThibodeauxTest : public SoilTest {
 protected:
  void SetUp() override {
    SoilTest::SetUp();
    Thibodeaux() = ThibodeauxData{};
    Thibodeaux().Records.resize(3);
    for (int n = 1; n <= 2; ++n) {
      ThibodeauxRecord& r = ThibodeauxOf(n);
      r.ChemicalNameText = Air().SelectedChemicals[static_cast<size_t>(n - 1)].ChemicalName;
      r.ContaminatedAreaText = "1000";
      r.SoilDensityText = "1.5";
      r.CleanSoilThicknessText = ".5";
      r.BottomDepthText = "2";
      r.CarbonContentText = "1";
      r.TotalSoilConcentrationText = "100";
      r.EmissionTimeText = "5";
      r.WaterContentText = ".1";
      r.PorosityText = ".4";
      r.ExposurePeriodText = "30";
      r.AirDiffusionText = ".1";
      r.AirTemperatureText = "293";
    }
  }
};

// Independent evaluation of the layer-depletion rates: tau = .4368 yr, so a 30-year exposure period
// averages the depleted mass and a shorter one keeps the depletion average; the depletion average
// equals 2 A De Cg / (d1 + d2) * 31536.
TEST_F(ThibodeauxTest, RatesMatchHandComputedCases) {
  struct Case {
    const char* exposure;
    double exposureAverage;
  } cases[] = {{"30", 7.991135000000002}, {".001", 548.7920750269649}};
  for (const Case& c : cases) {
    ThibodeauxOf(1).ExposurePeriodText = c.exposure;
    ASSERT_EQ(CalculateThibodeaux(1, false), CalcOutcome::Done);
    const ThibodeauxRecord& r = ThibodeauxOf(1);
    EXPECT_NEAR(frame::Val(r.ExposureAverageResult), c.exposureAverage, 1e-9 * c.exposureAverage) << c.exposure;
    EXPECT_NEAR(frame::Val(r.DepletionAverageResult), 548.7920750269649, 1e-7);
    EXPECT_NEAR(frame::Val(r.RateAtTimeResult), 104.40397716438059, 1e-8);
  }
  ThibodeauxOf(1).PorosityText = "0";
  EXPECT_THROW(CalculateThibodeaux(1, false), frame::RuntimeError);
}

TEST_F(ThibodeauxTest, MonteCarloFillsThreeKindsAndBodyRoundTrips) {
  FillStore(Model::T_Wang, 3, 5, 0);
  ThibodeauxOf(2).CarbonContentText = "Monte Carlo            |1:2";  // term t: t percent
  CalculateThibodeaux(1, false);
  ASSERT_EQ(CalculateThibodeaux(2, true), CalcOutcome::Done);
  EXPECT_EQ(ThibodeauxOf(2).RateAtTimeResult, "Monte Carlo");
  EXPECT_NEAR(Thibodeaux().Results[1].At(1, 2), 548.7920750269649, 1e-7);
  EXPECT_NEAR(Thibodeaux().Results[2].At(1, 2), 104.40397716438059, 1e-8);
  EXPECT_LT(Thibodeaux().Results[1].At(2, 2), Thibodeaux().Results[1].At(1, 2));

  CopyThibodeauxParameters(2, 1);
  EXPECT_EQ(ThibodeauxOf(1).CarbonContentText, ThibodeauxOf(2).CarbonContentText);
  EXPECT_EQ(ThibodeauxOf(1).AirDiffusionText, ".1");
  ThibodeauxOf(1).CarbonContentText = "1";

  frame::TextFileWriter first("unused");
  WriteThibodeauxSection(first);
  ThibodeauxData written = Thibodeaux();
  for (int n = 1; n <= 2; ++n)
    for (std::string* t : {&written.Records[static_cast<size_t>(n)].ExposureAverageResult,
                           &written.Records[static_cast<size_t>(n)].DepletionAverageResult,
                           &written.Records[static_cast<size_t>(n)].RateAtTimeResult})
      *t = frame::Trim(*t);
  Thibodeaux().Records.assign(3, ThibodeauxRecord{});
  Thibodeaux().Results = {};
  auto in = frame::TextFileReader::FromText(first.Text());
  ReadThibodeauxSection(in);
  EXPECT_EQ(Thibodeaux().Records, written.Records);
  EXPECT_DOUBLE_EQ(Thibodeaux().Results[2].At(2, 2), written.Results[2].At(2, 2));
  frame::TextFileWriter second("unused");
  WriteThibodeauxSection(second);
  EXPECT_EQ(second.Text(), first.Text());
}

}  // namespace
}  // namespace air::soil::testing
