#include "air/core/soil/jury.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "air/core/soil/tests/soil_fixture.h"
#include "air/core/tests/memory_limit.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "platform/testing/scripted.h"
#include "base/textfile.h"

namespace air::soil::testing {
namespace {

JuryRecord Sample() {
  JuryRecord r;
  r.ChemicalNameText = "Benzene";
  r.InfiltrationRateText = "0";
  r.BulkDensityText = "1.35";
  r.CarbonContentText = ".0125";
  r.KocText = "59";
  r.WaterContentText = ".2";
  r.AirContentText = ".2";
  r.HenryCoefficientText = ".22";
  r.IncorporationDepthText = "100";
  r.CleanSoilThicknessText = "10";
  r.InitialConcentrationText = "1";
  r.DecayRateText = ".001";
  r.ExposurePeriodText = "1";
  r.AirDiffusionText = ".077";
  r.WaterDiffusionText = "1E-05";
  r.BoundaryLayerText = ".5";
  r.PorosityText = ".4";
  r.SoilColumnLengthText = "50";
  r.SourceLengthText = "1000";
  r.SourceWidthText = "1000";
  return r;
}

// erf, erfc and exp(a)·erfc(b) against the long-double library over b from −30 to 30 and a up to 700: the
// reported calls (once 0 for 5 < b < 10, and off by 0.5 % and 0.07 % at b = 10 and 26) and a fixed-seed
// draw; the overflow error only where the product leaves the double range.
TEST(JuryErf, ErfcAndItsProductWithAnExponentialHoldEverywhere) {
  struct Row {
    double a, b;
  };
  std::vector<Row> rows = {{50, 7},     {30, 5.2},   {100, 10},  {700, 26},   {0, -12},  {3, 1.5},  {0, 4},
                           {0, 4.5},    {0, 5},      {0, 6},     {0, 27},     {-40, 3},  {650, -3}, {700, 0.3},
                           {10, 9.999}, {400, 20.1}, {1, -30},   {0, 0},      {0, 0.46875}, {5, 30}};
  std::mt19937_64 random(20261229);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  for (int i = 0; i < 400; ++i) {
    const double b = uniform(-30, 30);
    const double a = uniform(0, 1) < 0.3 ? uniform(-50, 50) : std::min(uniform(0, 700), b * b + uniform(-40, 600));
    rows.push_back({a, b});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "a " << row.a << " b " << row.b);
    const long double b = row.b;
    EXPECT_NEAR(SeriesErf(row.b), static_cast<double>(std::erf(b)), 4e-16);
    const double erfc = static_cast<double>(std::erfc(b));
    EXPECT_NEAR(SeriesErfc(row.b), erfc, 4e-16 * erfc);
    const long double product = std::exp(static_cast<long double>(row.a)) * std::erfc(b);
    if (product > static_cast<long double>(std::numeric_limits<double>::max())) {
      try {
        ExpTimesErfc(row.a, row.b);
        ADD_FAILURE() << "no overflow error";
      } catch (const frame::RuntimeError& e) {
        EXPECT_EQ(e.number(), frame::ErrOverflow);
      }
      continue;
    }
    const double expected = static_cast<double>(product);
    EXPECT_NEAR(ExpTimesErfc(row.a, row.b), expected, 2e-14 * expected + 1e-300);
  }
  for (double a : {5000.0, 1000.0, 720.0}) EXPECT_THROW(ExpTimesErfc(a, 1), frame::RuntimeError) << a;
}

TEST(JuryCoefficients, HandComputed) {
  const JuryRecord r = Sample();
  const double re = 1.35 * 0.0125 * 59 + 0.2 + 0.2 * 0.22;
  const double de = (86400 * 1e-5 * std::pow(0.2, 10.0 / 3) + 86400 * 0.22 * 0.077 * std::pow(0.2, 10.0 / 3)) /
                    0.16 / re;
  EXPECT_NEAR(JuryEffectiveDiffusion(r), de, 1e-12 * de);
  EXPECT_NEAR(JuryBoundaryLayerCoefficient(r), 0.22 * (86400 * 0.077 / 0.5) / re, 1e-9);
  JuryRecord up = r;
  up.InfiltrationRateText = "-1";  // upward flux
  EXPECT_NEAR(JuryConvectionVelocity(up), -1 / re, 1e-15);
}

// Late times where the concentration's closed form cancels to rounding: a positive true value below
// 1e-33 of C0 (by Laplace inversion of the equation, Talbot and de Hoog) once came out negative
// (−7.05e-37, −2.60e-40, −3.53e-96, −1.58e-54). Texts in the order InfiltrationRate, BulkDensity,
// CarbonContent, Koc, WaterContent, AirContent, HenryCoefficient, IncorporationDepth, SoilColumnLength,
// InitialConcentration, DecayRate, ExposurePeriod, AirDiffusion, WaterDiffusion, BoundaryLayer, Porosity.
TEST(JurySolutionLimits, AConcentrationCancellingAtLateTimesIsNeverNegative) {
  const char* rows[][16] = {
      {"0.043972687306110488", "1.6831479959587068", "0.016440235739790792", "1.0052047011217098",
       "0.16929298268534465", "0.10380943877434619", "0.00016553479396073137", "1.0879143677683178",
       "0.54395718388415892", "0.017945100958641713", "0.052357723582430328", "0.21265171920094558",
       "0.010496315274040742", "1.1255291661570354e-06", "0.10415622510010727", "0.36942080131845367"},
      {"0.16971883112503997", "1.3552273339430183", "0.00012157526742010292", "23.392536708408024",
       "0.24697475852607087", "0.1238448018010227", "0.006375344577596055", "7.7183566939028427",
       "3.8591783469514214", "0.11935277535125496", "0.0095056104486082385", "1.0243321528831379",
       "0.036899317264964031", "3.4483008691515661e-06", "0.20338456325018922", "0.4174424644281427"},
      {"0.1756124069695858", "1.7789401877980606", "0.0095598986077119648", "1.1822880210059097",
       "0.31606058174342483", "0.30637085315636575", "0.0077480737722821717", "1.1608517327807606", "0",
       "0.035653314699888708", "0.0031744881510522281", "19.101847956352714", "0.030808604391019047",
       "7.2381086032586688e-06", "0.59711866745151265", "0.69999999999999996"},
      {"0.051937742260445188", "1.6298232451846726", "0.00039900526805728169", "432.45795238035362",
       "0.30731152901193004", "0.064471904796001969", "0.0024255007983509324", "120.70312973550911",
       "60.351564867754554", "0.021001433755325531", "0.00012990504034291256", "16.778294812357341",
       "0.016528316070554414", "5.9813346537581022e-06", "0.14085703319404125", "0.46761974420514063"},
  };
  for (const auto& row : rows) {
    JuryRecord r;
    std::string* fields[] = {&r.InfiltrationRateText, &r.BulkDensityText,      &r.CarbonContentText,
                             &r.KocText,              &r.WaterContentText,     &r.AirContentText,
                             &r.HenryCoefficientText, &r.IncorporationDepthText, &r.SoilColumnLengthText,
                             &r.InitialConcentrationText, &r.DecayRateText,   &r.ExposurePeriodText,
                             &r.AirDiffusionText,     &r.WaterDiffusionText,   &r.BoundaryLayerText,
                             &r.PorosityText};
    for (int i = 0; i < 16; ++i) *fields[i] = row[i];
    double f = 0, c = -1;
    JuryIncorporatedSolution(r, f, c);
    SCOPED_TRACE(row[0]);
    EXPECT_GE(c, 0.0);
    EXPECT_LE(c, 1e-30 * std::stod(row[9]));
  }
}

// Where C/C0 is small the bracket's terms cancel: their exponents, formed apart, once left the
// concentration up to 1.1e-2 off. Rows in the order above against the inversion of the equation's
// Laplace transform (jury_laplace_reference.py, Talbot and de Hoog agreeing to 12 digits): the review's
// four late-time records (C/C0 3.5e-9 .. 1.8e-8), then fixed-seed late-time records drawn down to
// C/C0 1e-30.
struct JuryReferenceRow {
  const char* texts[16];
  double concentration;
};
#include "jury_small_concentration_rows.inc"

TEST(JurySolutionValue, SmallConcentrationsKeepTheirDigits) {
  double worst = 0;
  for (const JuryReferenceRow& row : kJurySmallConcentrationRows) {
    JuryRecord r;
    std::string* fields[] = {&r.InfiltrationRateText, &r.BulkDensityText,      &r.CarbonContentText,
                             &r.KocText,              &r.WaterContentText,     &r.AirContentText,
                             &r.HenryCoefficientText, &r.IncorporationDepthText, &r.SoilColumnLengthText,
                             &r.InitialConcentrationText, &r.DecayRateText,   &r.ExposurePeriodText,
                             &r.AirDiffusionText,     &r.WaterDiffusionText,   &r.BoundaryLayerText,
                             &r.PorosityText};
    for (int i = 0; i < 16; ++i) *fields[i] = row.texts[i];
    double f = 0, c = -1;
    JuryIncorporatedSolution(r, f, c);
    SCOPED_TRACE(std::string(row.texts[0]) + " " + row.texts[11]);
    const double error = std::fabs(c - row.concentration) / row.concentration;
    worst = std::max(worst, error);
    EXPECT_LE(error, 1e-6) << c << " against " << row.concentration;
  }
  ::testing::Test::RecordProperty("worst", std::to_string(worst));
}

TEST(JurySolutionLimits, EarlyTimeNoSurfaceLayerAndMassBalance) {
  // Inside the layer and far from its edges, after one day: the initial concentration, decayed.
  JuryRecord r = Sample();
  r.CleanSoilThicknessText = "0";
  r.ExposurePeriodText = std::to_string(1.0 / 365);
  double f = 0, c = 0;
  r.IncorporationDepthText = "100";
  JuryIncorporatedSolution(r, f, c);
  EXPECT_NEAR(c, std::exp(-0.001), 1e-6);

  // A layer of thickness 0 holds nothing.
  r.IncorporationDepthText = "0";
  JuryIncorporatedSolution(r, f, c);
  EXPECT_NEAR(f, 0, 1e-12);
  EXPECT_NEAR(c, 0, 1e-12);

  // A year: what left through the surface is positive and below the initial mass C0 * L per area.
  JuryRecord year = Sample();
  year.IncorporationDepthText = "1e1";
  const JuryResults res = JurySolution(year);
  EXPECT_EQ(year.IncorporationDepthText, " 10");
  EXPECT_GT(res.Cumulative, 0);
  const double area = 10 * 10;  // m2
  EXPECT_LT(res.Cumulative, 1 * 10 * area * 10);  // mg/cm2 -> g/m2 is x 10
  EXPECT_DOUBLE_EQ(res.Rate, res.Cumulative);
}

// Independent high-precision evaluation of the closed form for a buried layer (D 10, L 100) with
// infiltration 0.5 cm/day, z 50, one year; its cumulative flux also equals the time integral of
// H_E * C(0, t), which ties the flux formula to the concentration formula.
TEST(JurySolutionValue, BuriedLayerWithInfiltration) {
  JuryRecord r = Sample();
  r.InfiltrationRateText = ".5";
  const JuryResults res = JurySolution(r);
  EXPECT_NEAR(res.Concentration, 0.0203601782622278, 1e-9);
  EXPECT_NEAR(res.Cumulative, 45005.4433533441, 1e-6);
  EXPECT_NEAR(res.Rate, 45005.4433533441, 1e-6);
  EXPECT_EQ(r.IncorporationDepthText, " 100");
}

class JuryEmission : public SoilTest {
 protected:
  void SetUp() override {
    SoilTest::SetUp();
    Jury() = JuryData{};
    Jury().Records = {JuryRecord{}, Sample(), Sample()};
  }
};

TEST_F(JuryEmission, RegularRunWritesAirContentAndResults) {
  JuryOf(1).AirContentText = "";
  JuryOf(1).WaterContentText = ".1";
  ASSERT_EQ(ComputeJuryEmission(1, false), CalcOutcome::Done);
  EXPECT_EQ(JuryOf(1).AirContentText, " .3");
  JuryRecord copy = JuryOf(1);
  const JuryResults expected = JurySolution(copy);
  EXPECT_EQ(JuryOf(1).EmissionRateText, frame::Str(expected.Rate));
  EXPECT_EQ(JuryOf(1).SoilConcentrationText, frame::Str(expected.Concentration));
}

TEST_F(JuryEmission, MonteCarloTakesMarkedDrawsOnly) {
  MonteCarloStore& s = Air().Stores[Index(Model::Jury)];
  s.Iterations = 3;
  s.Samples.ReDim(11, 2, 2);
  s.Samples(4, 1, 1) = 20;  // incorporation depth of term 1
  s.Samples(4, 2, 1) = 40;
  JuryOf(1).IncorporationDepthText = "Monte Carlo            |100: 4";
  ASSERT_EQ(ComputeJuryEmission(1, true), CalcOutcome::Done);
  EXPECT_EQ(JuryOf(1).EmissionRateText, "Monte Carlo");
  EXPECT_EQ(JuryOf(1).IncorporationDepthText, "Monte Carlo            |100: 4");
  for (int t = 1; t <= 2; ++t) {
    JuryRecord plain = Sample();
    plain.IncorporationDepthText = t == 1 ? "20" : "40";
    EXPECT_DOUBLE_EQ(Jury().Results[2].At(t, 1), JurySolution(plain).Rate) << t;
  }
  s.Iterations = 2;
  JuryOf(2).EmissionRateText = "x";
  platform::testing::ScriptedMessages messages;
  RunMessages told;  // what the run tells, for the window to show after it
  ASSERT_EQ(ComputeJuryEmission(2, true), CalcOutcome::Done);
  EXPECT_EQ(JuryOf(2).EmissionRateText, "Monte Carlo");
  // Chemical 1's terms were of another count: it is not calculated any more, and is told so.
  ASSERT_EQ(told.Kept().size(), 1u);
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(told.Kept().back().title, "Monte Carlo Results");
  EXPECT_EQ(JuryOf(1).EmissionRateText, "");
  EXPECT_EQ(JuryOf(1).SoilConcentrationText, "");
}

TEST(JuryRanges, PointCounts) {
  struct Case {
    const char* text;
    int count;
  } cases[] = {{"0:10:50", 6}, {"0:15:50", 4}, {"5:0:50", 1},   {"1:.5:2", 3},
               {"0:.1:.3", 4},  {".1:.1:.7", 7}, {"0:.1:.35", 4}};
  const auto lenient = frame::RangeNumbers::Lenient;
  for (const Case& c : cases) EXPECT_EQ(frame::ParseStepRange(c.text, lenient)->Count(), c.count) << c.text;
  EXPECT_THROW(frame::ParseStepRange("0:1e-300:1", lenient)->Count(), frame::RuntimeError);  // beyond the Long range
}

// Times are Singles: the grid section writes them with seven significant digits.
TEST_F(JuryEmission, GridSectionWritesTimesAsSingles) {
  JuryResultGrid& g = Jury().Grid;
  g.TimeCount = 2;
  g.DepthCount = 1;
  g.Depths.assign(3, {0, 0.1});
  g.Times.assign(3, {0, 0.1f, 0.7f});
  g.Values.assign(3, std::vector<double>(2 * 3 * 4, 0.0));
  g.Value(1, 1, 2, 3) = 0.25;
  frame::TextFileWriter out("unused");
  WriteJuryResults(out);
  EXPECT_EQ(out.Text().substr(0, out.Text().find("[End")),
            " 2 \r\n 1 \r\n[Begin Chemical  1 ]\r\n .1 \r\n .1 \r\n 0  0  0 \r\n .7 \r\n 0  0  .25 \r\n");
  auto in = frame::TextFileReader::FromText(out.Text());
  ReadJuryResults(in);
  EXPECT_EQ(Jury().Grid.Times[2][2], 0.7f);
  EXPECT_EQ(Jury().Grid.Value(1, 1, 2, 3), 0.25);

  // A damaged time line fails instead of reading as its leading number; the grid stays.
  std::string bad = out.Text();
  bad.replace(bad.find(" .7 \r\n"), 6, " .7x \r\n");
  auto badIn = frame::TextFileReader::FromText(bad);
  try {
    ReadJuryResults(badIn);
    ADD_FAILURE();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrTypeMismatch);
  }
  EXPECT_EQ(Jury().Grid.Times[2][2], 0.7f);
}

// Grid counts the rest of the file cannot hold are refused (62) before any array is sized by
// them, within 100 MB, and the grid in memory stays.
TEST_F(JuryEmission, GridCountsBeyondTheFileAreRefusedBeforeSizing) {
  JuryResultGrid& g = Jury().Grid;
  g.TimeCount = 1;
  g.DepthCount = 1;
  g.Depths.assign(3, {0, 0.5});
  g.Times.assign(3, {0, 2.0f});
  g.Values.assign(3, std::vector<double>(2 * 2 * 4, 0.0));
  g.Value(2, 1, 1, 1) = 0.125;
  frame::TextFileWriter out("unused");
  WriteJuryResults(out);
  const std::string good = out.Text();
  ASSERT_EQ(good.substr(0, 10), " 1 \r\n 1 \r\n");
  const std::string body = good.substr(10);
  const struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"40000 times and depths", " 40000 \r\n 40000 \r\n" + body},
      {"the largest depth count", " 1 \r\n 2147483647 \r\n" + body},
      {"99999999 times, no depth", " 99999999 \r\n 0 \r\n" + body},
      {"one time too many", " 2 \r\n 1 \r\n" + body},
      // Empty lines hold no value: as many as the counts ask for do not make them fit.
      {"2000 x 750 over empty lines", " 2000 \r\n 750 \r\n" + std::string(3100000, '\n') + body},
  };
  for (const Case& c : cases) {
    const air::testing::LimitedRun run = air::testing::RunUnderMemoryLimit([&] {
      auto in = frame::TextFileReader::FromText(c.text);
      try {
        ReadJuryResults(in);
        return 1;
      } catch (const frame::RuntimeError& e) {
        if (e.number() != frame::ErrInputPastEnd) return 2;
      }
      frame::TextFileWriter again("unused");
      WriteJuryResults(again);
      return again.Text() == good ? 0 : 3;
    });
    EXPECT_EQ(run.exitCode, 0) << c.what << " (1: read, 2: other error, 3: grid changed, 99: out of memory)";
    EXPECT_LT(run.grownKiB, 100 * 1024) << c.what;
  }
  // The good text still reads back whole.
  Jury().Grid = JuryResultGrid{};
  auto in = frame::TextFileReader::FromText(good);
  ReadJuryResults(in);
  EXPECT_EQ(Jury().Grid.Value(2, 1, 1, 1), 0.125);
}

TEST_F(JuryEmission, GroundwaterGridEvaluatesEveryPointAndPutsTheRangesBack) {
  JuryRecord& r = JuryOf(1);
  r.SoilColumnLengthText = "20:30:50";
  r.ExposurePeriodText = "1:1:2";
  ASSERT_EQ(ComputeJuryGrid(1, false), CalcOutcome::Done);
  EXPECT_EQ(r.SoilColumnLengthText, "20:30:50");
  EXPECT_EQ(r.ExposurePeriodText, "1:1:2");
  JuryResultGrid& g = Jury().Grid;
  ASSERT_EQ(g.DepthCount, 2);
  ASSERT_EQ(g.TimeCount, 2);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      JuryRecord point = Sample();
      point.SoilColumnLengthText = j == 1 ? "20" : "50";
      point.ExposurePeriodText = i == 1 ? "1" : "2";
      const JuryResults res = JurySolution(point);
      EXPECT_DOUBLE_EQ(g.Value(1, j, i, 1), res.Concentration) << i << j;
      EXPECT_DOUBLE_EQ(g.Value(1, j, i, 3), res.Rate) << i << j;
    }
  EXPECT_EQ(g.Times[1][2], 2.0f);
  EXPECT_EQ(r.EmissionRateText, frame::Str(g.Value(1, 1, 2, 3)));  // first depth, last time

  // The grid section reads back into the same grid and writes the same text.
  frame::TextFileWriter first("unused");
  WriteJuryResults(first);
  EXPECT_EQ(first.Text().substr(0, 30), " 2 \r\n 2 \r\n[Begin Chemical  1 ]");
  const JuryResultGrid before = g;
  Jury().Grid = JuryResultGrid{};
  auto in = frame::TextFileReader::FromText(first.Text());
  ReadJuryResults(in);
  EXPECT_EQ(Jury().Grid.Times, before.Times);
  EXPECT_EQ(Jury().Grid.Depths, before.Depths);
  frame::TextFileWriter second("unused");
  WriteJuryResults(second);
  EXPECT_EQ(second.Text(), first.Text());
  std::string bad = first.Text();
  bad.replace(bad.find("[End Chemical  1 ]"), 18, "[End Chemical 1 ]");
  auto badIn = frame::TextFileReader::FromText(bad);
  EXPECT_THROW(ReadJuryResults(badIn), frame::RuntimeError);
  EXPECT_EQ(Jury().Grid.Depths, before.Depths);  // a failed read leaves the grid

  // A stopped grid is no result: the chemical's texts of the run before go.
  r.SoilConcentrationText = r.CumulativeFluxText = r.EmissionRateText = "1";
  auto stopAtThird = [](int, int point) {
    if (point == 3) frame::App().StopRequested = true;
  };
  EXPECT_EQ(ComputeJuryGrid(1, false, stopAtThird), CalcOutcome::Stopped);
  EXPECT_EQ(r.SoilColumnLengthText, "20:30:50");
  EXPECT_EQ(r.SoilConcentrationText + r.CumulativeFluxText + r.EmissionRateText, "");
}

}  // namespace
}  // namespace air::soil::testing
