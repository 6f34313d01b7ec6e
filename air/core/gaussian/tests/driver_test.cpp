#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "frame/threads_for_test.h"
#include "base/runtime_error.h"
#include "platform/testing/scripted.h"

namespace air::gaussian::testing {
namespace {

double Val(const std::string& s) { return frame::Val(s); }

const std::string kWindMarker = "Monte Carlo            |5: 2";

class GaussianDriverTest : public GaussianTest {
 protected:
  void SetUp() override {
    GaussianTest::SetUp();
    Air() = AirProgramState{};
    Air().ChemicalCount = 2;
    GaussianRecord& r = R();
    r.SourceType = kPointSource;
    r.TurbulenceMode = kEstimatedTurbulence;
    r.Location = kRural;
    r.InsolationCategory = 3;  // overcast: D
    r.StabilityClass = 4;
    r.WindSpeed = "5";
    r.StackHeight = "50";
    r.StackDiameter = "2";
    r.ExitVelocity = "10";
    r.GasTemperature = "400";
    r.AirTemperature = "293";
    r.AirTemperatureGradient = "0";
    r.MixingHeight = "0";
    r.DecayRate = "0";
    r.EmissionRate = "31536";
    r.AveragingTime = "60";
    r.XMin = 100;
    r.XMax = 1000;
    r.XInterval = 100;
    r.YMin = 0;
    r.YMax = 50;
    r.YInterval = 50;
    r.ZMin = 0;
    r.ZMax = 0;
    r.ZInterval = 0;
    r.TMin = 0;
    r.TMax = 3600;
    r.TInterval = 600;
    R(2) = r;
  }
  MonteCarloStore& Store() { return Air().Stores[Index(Model::Gaussian)]; }
};

TEST_F(GaussianDriverTest, MarkersAndTests) {
  EXPECT_FALSE(IsMarked("2.5E+3"));
  EXPECT_EQ(MarkerVariable(kWindMarker), 2);
  R().EmissionRate = "Monte Carlo            |100: 1";
  EXPECT_TRUE(AnySampledGaussianInput(1));
  EXPECT_TRUE(PlumeInputsFixed(1));
  EXPECT_TRUE(EmissionIsSampled(1));
  EXPECT_FALSE(WindIsSampled(1));
  R().EmissionRate = "1";
  R().EmissionPeriod = kWindMarker;  // a point source has no emission period
  EXPECT_FALSE(AnySampledGaussianInput(1));
  R().SourceType = kPuffSource;
  R().EmissionPeriod = "1";
  R().DecayRate = kWindMarker;  // nor has a puff a decay
  EXPECT_FALSE(AnySampledGaussianInput(1));
  R().SigmaTheta = kWindMarker;
  EXPECT_FALSE(AnySampledGaussianInput(1));
  R().TurbulenceMode = 100;
  EXPECT_TRUE(AnySampledGaussianInput(1));
  EXPECT_FALSE(PlumeInputsFixed(1));
}

TEST_F(GaussianDriverTest, GridCounts) {
  struct Case {
    float max;
    int expected;
  } cases[] = {{1000, 10}, {1050, 10}, {1150, 12}};
  for (const Case& c : cases) {
    R().XMax = c.max;
    ComputeGridCounts(1);
    EXPECT_EQ(R().XCount, c.expected) << c.max;
  }
  EXPECT_EQ(R().TimeCount, 1);  // a point source ignores its time range
  R().SourceType = kPuffSource;
  ComputeGridCounts(1);
  EXPECT_EQ(R().TimeCount, 7);
  Gaussian().GaussianMonteCarloMode = true;
  ComputeGridCounts(1);
  EXPECT_EQ(R().XCount, 1);
  EXPECT_EQ(R().XMax, 100);
  EXPECT_EQ(R().TimeCount, 1);
}

TEST_F(GaussianDriverTest, KernelEmissionStrengthBySourceType) {
  struct Case {
    int type;
    const char* angle;
    double expected;
  } cases[] = {{kPointSource, "90", 1000},
               {kPuffSource, "90", 3600 * 1000 / 31536000.0},
               {kInfiniteLineSource, "90", 1000},
               {kInfiniteLineSource, "45", 1000 * std::sqrt(2.0)},
               {kInfiniteLineSource, "135", 1000 * std::sqrt(2.0)},
               {kFiniteLineSource, "90", 10}};
  for (const Case& c : cases) {
    R().SourceType = c.type;
    R().EmissionRate = "1000";
    R().EmissionPeriod = "3600";
    R().LineAngle = c.angle;
    R().LineLength = "100";
    const GaussianRecord saved = R();
    SetTermEmission(1, 1, saved);
    EXPECT_NEAR(Val(R().EmissionRate), c.expected, c.expected * 1e-6) << c.type << " " << c.angle;
  }
}

TEST_F(GaussianDriverTest, RegularGridMatchesTheKernelsAndRestoresTheInputs) {
  R().AveragingTime = "30";
  ComputeGaussian(1);
  const GaussianRecord& r = R();
  ASSERT_EQ(r.XCount, 10);
  ASSERT_EQ(r.YCount, 2);
  ASSERT_EQ(r.TimeCount, 1);
  EXPECT_EQ(r.EmissionRate, "31536");
  // Independent evaluation at x = 1000 m (beyond the final rise at 377.6 m), y = 50, z = 0.
  const double he = r.EffectiveHeight, u = 5 * std::pow(he / 10, 0.15);
  EXPECT_NEAR(Val(r.EffectiveHeightWind), u, 1e-9);
  const double sy = RuralSigmaY(4, 1000), sz = RuralSigmaZ(4, 1000);
  const double q = 31536;  // kg/yr = 1 g/s
  const double c = q / (sy * u * 6.283186f * sz) * std::exp(-0.5 * std::pow(50 / sy, 2)) * 2 *
                   std::exp(-0.5 * std::pow(he / sz, 2)) * 1e6 / 31536000 * std::pow(2.0, 0.17);
  EXPECT_NEAR(Gaussian().GaussianResults.At(10, 2, 1, 1, 1), c, c * 1e-9);
  // At x = 100 m the plume is still rising.
  EXPECT_LT(Gaussian().GaussianResults.At(1, 1, 1, 1, 1), 1);
}

TEST_F(GaussianDriverTest, PuffComputesEveryTimeLevel) {
  R().SourceType = kPuffSource;
  R().EmissionPeriod = "3600";
  R().TInterval = 0.1f;
  R().TMax = 0.3f;
  std::string lastTime;
  ComputeGaussian(1, [&](int, int) { lastTime = R().ReleaseTime; });
  ASSERT_EQ(R().TimeCount, 4);
  EXPECT_EQ(lastTime, ".3");
  R().TInterval = 600;
  R().TMax = 3600;
  ComputeGaussian(1);
  ASSERT_EQ(R().TimeCount, 7);
  EXPECT_EQ(Gaussian().GaussianResults.Count(3), 7);
  // Level 2 (600 s) at x = 1000 m, y = 0, z = 0, evaluated from the puff formula.
  const double he = R().EffectiveHeight, u = Val(R().EffectiveHeightWind);
  const double s = 0.06 * std::pow(1000.0, 0.920027), sz = 0.15 * std::pow(1000.0, 0.7001119);
  const double q = 3600 * 31536 / 31536000.0;
  const double c = q / (std::pow(6.283186f, 1.5) * s * s * sz) * std::exp(-0.5 * std::pow((1000 - 600 * u) / s, 2)) *
                   2 * std::exp(-0.5 * std::pow(he / sz, 2)) * 1e6;
  EXPECT_NEAR(Gaussian().GaussianResults.At(10, 1, 1, 2, 1), c, c * 1e-9);
}

// Chemical 1's run ends with the error number (the window reports it).
void ExpectError(int number) {
  try {
    ComputeGaussian(1);
    ADD_FAILURE() << "no error " << number;
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), number);
  }
}

TEST_F(GaussianDriverTest, EachChemicalKeepsItsOwnGridShape) {
  EXPECT_TRUE(ComputeGaussian(1));
  const double first = Gaussian().GaussianResults.At(10, 1, 1, 1, 1);
  ASSERT_GT(first, 0);
  R(2).XMax = 500;
  EXPECT_TRUE(ComputeGaussian(2));
  EXPECT_EQ(Gaussian().GaussianResults.Count(0, 2), 5);
  EXPECT_EQ(Gaussian().GaussianResults.Count(0, 1), 10);
  EXPECT_EQ(Gaussian().GaussianResults.At(10, 1, 1, 1, 1), first);
  EXPECT_TRUE(HasCompleteResults(1));
  EXPECT_TRUE(HasCompleteResults(2));
}

TEST_F(GaussianDriverTest, MonteCarloTermsUseTheSampledWind) {
  Store().Iterations = 4;  // terms 1..3
  Store().Samples.ReDim(2, 3, 2);
  for (int t = 1; t <= 3; ++t) Store().Samples(2, t, 1) = 2.0 * t;
  R().WindSpeed = kWindMarker;
  R().InsolationCategory = 0;
  ComputeGaussian(1);
  EXPECT_TRUE(Gaussian().GaussianMonteCarloMode);
  EXPECT_EQ(R().WindSpeed, kWindMarker);
  EXPECT_EQ(R().XCount, 1);
  EXPECT_EQ(R().XMax, 100);
  EXPECT_EQ(Gaussian().GaussianTermResults.TermHigh(), 3);
  // Each term must equal a regular calculation with the sampled wind (and its class).
  for (int t = 1; t <= 3; ++t) {
    R(2) = R();
    R(2).WindSpeed = frame::ShortestText(2.0 * t);
    R(2).StabilityClass = StabilityClassFromInsolation(2, 2.0 * t);
    ComputeGaussian(2);
    EXPECT_NEAR(Gaussian().GaussianTermResults.At(t, 1), Gaussian().GaussianResults.At(1, 1, 1, 1, 2),
                1e-12 + 1e-9 * Gaussian().GaussianResults.At(1, 1, 1, 1, 2))
        << t;
  }
}

TEST_F(GaussianDriverTest, StopKeepsStoredPointsAndRestoresInputs) {
  // On one thread the stop asked for at the first progress (after the first x row) ends the run there.
  const frame::ThreadsForTest serial("1");
  R().AveragingTime = "30";
  int calls = 0;
  EXPECT_FALSE(ComputeGaussian(1, [&](int, int) {
    if (++calls == 1) Gaussian().StopRequested = true;
  }));
  EXPECT_FALSE(HasCompleteResults(1));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Gaussian().StopRequested);
  EXPECT_GT(Gaussian().GaussianResults.At(1, 1, 1, 1, 1), 0);
  EXPECT_EQ(Gaussian().GaussianResults.At(2, 1, 1, 1, 1), 0);
  EXPECT_EQ(R().EmissionRate, "31536");
}

TEST_F(GaussianDriverTest, EmissionModelRateIsUsedAndTheTypedTextComesBack) {
  R().Source.UseEmissionModel = -1;
  R().Source.EmissionText = "63072";
  R().EmissionRate = "1";
  ComputeGaussian(1);
  const double doubled = Gaussian().GaussianResults.At(10, 1, 1, 1, 1);
  EXPECT_EQ(R().EmissionRate, "1");
  R().Source.UseEmissionModel = 0;
  R().EmissionRate = "31536";
  ComputeGaussian(1);
  EXPECT_NEAR(doubled, 2 * Gaussian().GaussianResults.At(10, 1, 1, 1, 1), doubled * 1e-12);
}

// A sampled wind or mixing height below the bounds a run takes, or a sampled fluctuation angle
// outside 0 ... 90 degrees, ends the run before any term, naming the input, its value and the term.
TEST_F(GaussianDriverTest, SampledWindOrLidBelowItsBoundEndsTheRunNamingInputAndTerm) {
  struct Case {
    std::string GaussianRecord::*field;
    double value;
    const char* message;
  } cases[] = {
      {&GaussianRecord::SigmaTheta, -10,
       "The sampled Horizontal Wind Fluctuation -10 \xC2\xB0 of term 2 is not above 0\xC2\xB0."},
      {&GaussianRecord::SigmaPhi, 0, "The sampled Vertical Wind Fluctuation 0 \xC2\xB0 of term 2 is not above 0\xC2\xB0."},
      {&GaussianRecord::SigmaPhi, 90, "The sampled Vertical Wind Fluctuation 90 \xC2\xB0 of term 2 is not below 90\xC2\xB0."},
      {&GaussianRecord::WindSpeed, 1e-30,
       "The sampled Wind Speed 1E-30 m/s of term 2 is below the least wind speed of 0.01 m/s."},
      {&GaussianRecord::MixingHeight, 1e-7,
       "The sampled Mixing Height 1E-07 m of term 2 is below the least mixing height of 1 m (0 is no lid)."},
      {&GaussianRecord::MixingHeight, -5, "The sampled Mixing Height -5 m of term 2 is below zero."},
  };
  R().SigmaTheta = "10";
  R().SigmaPhi = "10";
  for (const Case& c : cases) {
    const bool angle = c.field == &GaussianRecord::SigmaTheta || c.field == &GaussianRecord::SigmaPhi;
    R().TurbulenceMode = angle ? 100 : kEstimatedTurbulence;
    const std::string typed = R().*c.field;
    R().*c.field = std::string("Monte Carlo | 5:1");
    Store().Iterations = 3;
    Store().Samples.ReDim(1, 2, 2);
    Store().Samples(1, 1, 1) = c.field == &GaussianRecord::WindSpeed ? 4 : angle ? 10 : 800;
    Store().Samples(1, 2, 1) = c.value;
    RunMessages told;  // what the run tells, for the window to show after it
    EXPECT_FALSE(ComputeGaussian(1));
    ASSERT_EQ(told.Kept().size(), 1u);
    EXPECT_EQ(told.Kept().back().prompt.rfind(c.message, 0), 0u) << told.Kept().back().prompt;
    EXPECT_FALSE(HasCompleteResults(1));
    R().*c.field = typed;
  }
}

// A grid too large for the memory the process may have (24 995 x 20 001 receptors, 4 GB, under a
// 2 GB address-space limit) ends the run naming its points, not with the general advice about
// chemicals and Monte Carlo terms.
TEST_F(GaussianDriverTest, GridTooLargeForMemoryNamesItsPoints) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer reserves more address space than the limit";
#else
  R().XMin = 11, R().XMax = 49999, R().XInterval = 2;
  R().YMin = -1000, R().YMax = 1000, R().YInterval = 0.1f;
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
  rlimit limited = before;
  limited.rlim_cur = rlim_t{2} << 30;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
  RunMessages told;  // what the run tells, for the window to show after it
  const bool computed = ComputeGaussian(1);
  setrlimit(RLIMIT_AS, &before);
  EXPECT_FALSE(computed);
  ASSERT_EQ(told.Kept().size(), 1u);
  const RunMessage& m = told.Kept().back();
  EXPECT_EQ(m.title, "Out Of Memory");
  EXPECT_EQ(m.prompt.rfind("The receptor grid of 499924995 points (24995 X, 20001 Y, 1 Z)", 0), 0u) << m.prompt;
  EXPECT_NE(m.prompt.find("Please give fewer X, Y or Z points"), std::string::npos);
  EXPECT_FALSE(HasCompleteResults(1));
#endif
}

TEST_F(GaussianDriverTest, SampledWindNotAboveZeroEndsTheRunNamingWindSpeedAndTerm) {
  R().WindSpeed = kWindMarker;  // base value 5, but sampled as 4 and then 0
  Store().Iterations = 3;
  Store().Samples.ReDim(2, 2, 2);
  Store().Samples(2, 1, 1) = 4;
  Gaussian().GaussianTermResults.ReDim(2, 2);
  Gaussian().GaussianTermResults.At(1, 1) = 42;
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  EXPECT_FALSE(ComputeGaussian(1));
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_NE(told.Kept().back().prompt.find("The sampled Wind Speed 0 m/s of term 2 is not above zero."), std::string::npos)
      << told.Kept().back().prompt;
  EXPECT_FALSE(HasCompleteResults(1));
  EXPECT_EQ(R().WindSpeed, kWindMarker);
  EXPECT_EQ(R().EmissionRate, "31536");
  EXPECT_EQ(R().StabilityClass, 4);
  EXPECT_EQ(Gaussian().GaussianTermResults.At(1, 1), 42);  // refused before any term ran
}

TEST_F(GaussianDriverTest, MonteCarloRunWithoutGeneratedTermsIsRefused) {
  R().WindSpeed = kWindMarker;
  Store().Iterations = 1;
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  EXPECT_FALSE(ComputeGaussian(1));
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_NE(told.Kept().back().prompt.find("Please generate the samples first"), std::string::npos);
  EXPECT_FALSE(HasCompleteResults(1));
}

// Benzene's terms were of 3; Toluene's run of 5 clears them with one message naming Benzene, and
// the file then holds Benzene as not calculated (no term values) and reads it back so.
TEST_F(GaussianDriverTest, RunWithAnotherTermCountClearsTheOtherChemicalsThroughSaveAndOpen) {
  Air().SelectedChemicals.resize(2);
  Air().SelectedChemicals[0].ChemicalName = "Benzene";
  Air().SelectedChemicals[1].ChemicalName = "Toluene";
  R(1).WindSpeed = kWindMarker;
  R(2).WindSpeed = kWindMarker;
  R(1).ChemicalName = "Benzene";
  R(2).ChemicalName = "Toluene";
  Store().Iterations = 4;
  Store().Samples.ReDim(2, 3, 2);
  for (int t = 1; t <= 3; ++t) Store().Samples(2, t, 1) = 1.5 + t;
  ASSERT_TRUE(ComputeGaussian(1));
  ASSERT_TRUE(HasCompleteResults(1));
  ASSERT_GT(Gaussian().GaussianTermResults.At(1, 1), 0);

  Store().Iterations = 6;
  Store().Samples.ReDim(2, 5, 2);
  for (int t = 1; t <= 5; ++t) Store().Samples(2, t, 2) = 1.5 + t;
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  ASSERT_TRUE(ComputeGaussian(2));
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(told.Kept().back().title, "Monte Carlo Results");
  EXPECT_NE(told.Kept().back().prompt.find("  Benzene\r"), std::string::npos);
  EXPECT_EQ(told.Kept().back().prompt.find("Toluene"), std::string::npos);
  EXPECT_FALSE(HasCompleteResults(1));
  EXPECT_TRUE(HasCompleteResults(2));

  frame::TextFileWriter file("unused");
  WriteGaussianSection(file);
  const std::string text = file.Text();
  EXPECT_NE(text.find("[Begin Gauss Calculation Output : 1 ]\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n[End Chemical  1 ]"),
            std::string::npos);
  EXPECT_NE(text.find("[Begin Monte Carlo Result Values : 2 ]"), std::string::npos);
  EXPECT_EQ(text.find("[Begin Monte Carlo Result Values : 1 ]"), std::string::npos);
  Gaussian() = GaussianModelData{};
  Gaussian().GaussianRecords.resize(3);
  frame::TextFileReader in = frame::TextFileReader::FromText(text);
  ReadGaussianSection(in);
  EXPECT_FALSE(HasCompleteResults(1));  // zeros are never complete
  EXPECT_TRUE(HasCompleteResults(2));
  EXPECT_EQ(R(1).WindSpeed, kWindMarker);
}

TEST_F(GaussianDriverTest, MonteCarloRunWithMissingTermsIsRefused) {
  struct Case {
    const char* name;
    int emissionTerms;   // terms handed over by the emission model, -1: typed emission
    int sampledTerms;    // samples held for the wind's variable
  } cases[] = {{"emission model handed over 2 of 3 terms", 2, 3}, {"wind sampled for 2 of 3 terms", -1, 2}};
  for (const Case& c : cases) {
    Store().Iterations = 4;  // terms 1..3
    Store().Samples.ReDim(2, c.sampledTerms, 2);
    for (int t = 1; t <= c.sampledTerms; ++t) Store().Samples(2, t, 1) = 4;
    R().WindSpeed = kWindMarker;
    R().Source = EmissionSource{};
    R().EmissionRate = "31536";
    if (c.emissionTerms >= 0) {
      R().Source.UseEmissionModel = -1;
      R().Source.EmissionText = "Monte Carlo";
      R().EmissionRate = "1";
      Gaussian().GaussianTermEmissions.ReDim(c.emissionTerms, 2);
      for (int t = 1; t <= c.emissionTerms; ++t) Gaussian().GaussianTermEmissions.At(t, 1) = 31536;
    }
    Gaussian().GaussianTermResults.ReDim(3, 2);
    for (int t = 1; t <= 3; ++t) Gaussian().GaussianTermResults.At(t, 1) = 42;
    ExpectError(frame::ErrInvalidArgument);
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(Gaussian().GaussianTermResults.At(t, 1), 42) << c.name;
    EXPECT_EQ(R().WindSpeed, kWindMarker) << c.name;
    EXPECT_EQ(R().EmissionRate, c.emissionTerms >= 0 ? "1" : "31536") << c.name;
  }
}

// The x rows of a grid computed side by side give the serial run's numbers, bit for bit, for the
// plume and the puff; a stop asked for during a long side-by-side run ends it.
TEST_F(GaussianDriverTest, RowsSideBySideGiveTheSerialResults) {
  R().EmissionPeriod = "3600";
  for (int source : {kPointSource, kPuffSource}) {
    R().SourceType = source;
    R().XMin = 50, R().XMax = 5000, R().XInterval = 50;
    R().YMin = -500, R().YMax = 500, R().YInterval = 25;
    R().ZMin = 0, R().ZMax = 20, R().ZInterval = 5;
    std::vector<double> serial, side;
    for (const char* threads : {"1", "8"}) {
      const frame::ThreadsForTest setting(threads);
      ASSERT_TRUE(ComputeGaussian(1));
      const GaussianResultArray& a = Gaussian().GaussianResults;
      std::vector<double>& out = std::string(threads) == "1" ? serial : side;
      for (int i = 1; i <= R().XCount; ++i)
        for (int j = 1; j <= R().YCount; ++j)
          for (int k = 1; k <= R().ZCount; ++k)
            for (int t = 1; t <= R().TimeCount; ++t) out.push_back(a.At(i, j, k, t, 1));
    }
    ASSERT_GE(serial.size(), static_cast<size_t>(100 * 41 * 5));
    EXPECT_EQ(side, serial) << source;
    EXPECT_GT(*std::max_element(serial.begin(), serial.end()), 0.0);
  }

  R().SourceType = kPointSource;
  R().XMin = 1, R().XMax = 20000, R().XInterval = 1;
  R().YMin = -200, R().YMax = 200, R().YInterval = 1;
  R().ZMin = 0, R().ZMax = 0, R().ZInterval = 0;
  int last = 0, total = 0;
  const frame::ThreadsForTest threads("8");
  // Stop asked before the run starts: the first look at the request ends it, however busy the
  // machine is (a request after some progress calls can come after the whole grid on a loaded one).
  Gaussian().StopRequested = true;
  EXPECT_FALSE(ComputeGaussian(1, [&](int all, int done) { total = all, last = done; }));
  if (total > 0) {
    EXPECT_LT(last, total);  // no progress is drawn when the first look ends the run
  }
  EXPECT_FALSE(Gaussian().StopRequested);
  EXPECT_FALSE(HasCompleteResults(1));
}

}  // namespace
}  // namespace air::gaussian::testing
