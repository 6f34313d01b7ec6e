#include <cmath>
#include <cstdio>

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
// averages the depleted mass, and a shorter one the rate over the exposure itself; the depletion
// average equals 2 A De Cg / (d1 + d2) * 31536.
TEST_F(ThibodeauxTest, RatesMatchHandComputedCases) {
  struct Case {
    const char* exposure;
    double exposureAverage;
  } cases[] = {{"30", 7.991135000000002}, {".001", 1360.4005}};
  for (const Case& c : cases) {
    ThibodeauxOf(1).ExposurePeriodText = c.exposure;
    ASSERT_EQ(CalculateThibodeaux(1, false), CalcOutcome::Done);
    const ThibodeauxRecord& r = ThibodeauxOf(1);
    EXPECT_NEAR(frame::Val(r.ExposureAverageResult), c.exposureAverage, 1e-6 * c.exposureAverage) << c.exposure;
    EXPECT_NEAR(frame::Val(r.DepletionAverageResult), 548.7920750269649, 1e-7);
    EXPECT_NEAR(frame::Val(r.RateAtTimeResult), 104.40397716438059, 1e-8);
  }
  ThibodeauxOf(1).PorosityText = "0";
  EXPECT_THROW(CalculateThibodeaux(1, false), frame::RuntimeError);
}

// An exposure shorter than the depletion time: its average is the mean of the rate at time over the
// exposure, here taken by 20-point Gauss-Legendre panels over the program's rate at time (run at the
// nodes), and it lies between the rates at the exposure's ends. Listed values: the review's closed
// form 2·R(0)·R(Te)/(R(0) + R(Te)) of the rates at the ends.
TEST_F(ThibodeauxTest, AShortExposureAveragesTheRateOverTheExposure) {
  ChemicalProperties& c = Air().SelectedChemicals[0];
  c.HenryCoefficient = 0.02;
  c.Koc = 1000;
  c.LogKow = -1;
  struct Row {
    const char* cleanSoil;
    const char* bottom;
    const char* soil;
    const char* exposure;
    double listed;
  } rows[] = {{".1", "1", "10000", "1", 307.42}, {".02", "3", "50000", "5", 950.31}};
  // The 20-point Gauss-Legendre rule on [-1, 1], half of it (symmetric).
  const double nodes[10] = {0.0765265211334973, 0.2277858511416451, 0.3737060887154195, 0.5108670019508271,
                            0.6360536807265150, 0.7463319064601508, 0.8391169718222188, 0.9122344282513259,
                            0.9639719272779138, 0.9931285991850949};
  const double weights[10] = {0.1527533871307258, 0.1491729864726037, 0.1420961093183820, 0.1316886384491766,
                              0.1181945319615184, 0.1019301198172404, 0.0832767415767048, 0.0626720483341091,
                              0.0406014298003869, 0.0176140071391521};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.exposure);
    ThibodeauxRecord& r = ThibodeauxOf(1);
    r.ContaminatedAreaText = "100";
    r.CleanSoilThicknessText = row.cleanSoil;
    r.BottomDepthText = row.bottom;
    r.TotalSoilConcentrationText = row.soil;
    r.ExposurePeriodText = row.exposure;
    r.AirDiffusionText = ".08";
    const double te = frame::Val(row.exposure);
    auto rateAt = [&](double t) {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", t);
      ThibodeauxOf(1).EmissionTimeText = text;
      EXPECT_EQ(CalculateThibodeaux(1, false), CalcOutcome::Done);
      return frame::Val(ThibodeauxOf(1).RateAtTimeResult);
    };
    // Panels halving towards t = 0, where the rate falls fastest.
    double mean = 0;
    for (int panel = 0; panel < 40; ++panel) {
      const double hi = te * std::ldexp(1.0, -panel), lo = panel == 39 ? 0.0 : hi / 2, half = (hi - lo) / 2;
      for (int i = 0; i < 10; ++i)
        mean += weights[i] * half * (rateAt(lo + half * (1 - nodes[i])) + rateAt(lo + half * (1 + nodes[i]))) / te;
    }
    const double first = rateAt(0), last = rateAt(te);
    const double average = frame::Val(ThibodeauxOf(1).ExposureAverageResult);
    EXPECT_NEAR(average, mean, 1e-6 * mean);
    EXPECT_NEAR(average, row.listed, 5e-5 * row.listed);
    EXPECT_LE(last, average);
    EXPECT_LE(average, first);
    EXPECT_GT(average, frame::Val(ThibodeauxOf(1).DepletionAverageResult));  // the early, faster years
  }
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
