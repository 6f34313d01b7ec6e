#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "base/text_utilities.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/timevarying/timevarying.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"

#ifdef PHREA_TIMEVARYING_PLOT_READER
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#endif

namespace phrea::timevarying {
namespace {

class SuiteLibraries : public ::testing::Environment {
 public:
  void SetUp() override { platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib"); }
};
const auto* const kSuiteLibraries = ::testing::AddGlobalTestEnvironment(new SuiteLibraries);

// A point-source model with every input filled.
ProgramState PointModel(const std::string& source = "Point (instantaneous)", const std::string& law = "Constant") {
  ProgramState s;
  ModelData& m = s.ModelData;
  m.ModelName = "Time Varying";
  m.SourceKind = source;
  m.AquiferKind = law;
  m.XRange = "10:50:20";
  m.YRange = IsLineSource(source) ? "Not Used" : "0:4:2";
  m.TimeRange = "20:40:10";
  m.MonteCarloX = "30";
  m.MonteCarloY = IsLineSource(source) ? "Not Used" : "2";
  m.MonteCarloT = "25";
  m.XConstant = 30, m.YConstant = IsLineSource(source) ? 0 : 2, m.TConstant = 25;
  m.SourceMagnitude = "1000";
  m.Retardation = "1.5";
  m.VelocityX = "0.3";
  m.VelocityY = IsLineSource(source) ? "Not Used" : "0.02";
  m.DecayCoefficient = "0.001";
  m.DispersionRatio = "2";
  m.MaxDispersivity = "1.2";
  m.MolecularDiffusion = "0.05";
  m.MeanTravelTime = law == "Constant" ? "Not Used" : "15";
  m.Porosity = "0.3";
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  return s;
}

TimeVaryingParams Params(ProgramState& s, bool monteCarlo = false, int16_t draw = 1) {
  TimeVaryingParams p;
  std::memset(&p, 0, sizeof p);
  copyToDLLStructure(s, p, monteCarlo, draw);
  return p;
}

void SetSamples(ProgramState& s, int variables, int iterations) {
  MonteCarloStore& store = s.MonteCarloStoreOf(ModelKind::TimeVarying);
  store.Iterations = iterations;
  store.Counts[1] = static_cast<int16_t>(variables);
  store.Samples.ReDim(variables, iterations - 1, 1);
  for (int v = 1; v <= variables; ++v)
    for (int d = 0; d < iterations; ++d) store.Samples(v, d, 1) = 100.0 * v + d;
}

// ---- Parameter record ------------------------------------------------------------------------------

TEST(TimeVaryingParams, RangesBecomeStartsEndsStepsAndCounts) {
  struct Case {
    const char* x;
    const char* y;
    const char* t;
    float xStart, xEnd, xStep;
    int xCount;
    float yStart, yEnd, yStep;
    int yCount;
    int tCount;
  } cases[] = {
      {"50", "Not Used", "0:1:0.1", 1e-5f, 50, 0, 1, 0, 0, 0, 1, 10},
      {"0:100:10", "7", "0:100:10:50", 0, 100, 10, 11, 0, 7, 0, 1, 11},
      {"1:1:1", "-5:5:2.5", "0:10:0.5", 1, 1, 1, 1, -5, 5, 2.5f, 5, 21},
  };
  for (const Case& c : cases) {
    ProgramState s = PointModel();
    s.ModelData.XRange = c.x, s.ModelData.YRange = c.y, s.ModelData.TimeRange = c.t;
    const TimeVaryingParams p = Params(s);
    SCOPED_TRACE(std::string(c.x) + " " + c.y + " " + c.t);
    EXPECT_EQ(p.XStart, c.xStart);
    EXPECT_EQ(p.XEnd, c.xEnd);
    EXPECT_EQ(p.XStep, c.xStep);
    EXPECT_EQ(p.XCount, c.xCount);
    EXPECT_EQ(p.YStart, c.yStart);
    EXPECT_EQ(p.YEnd, c.yEnd);
    EXPECT_EQ(p.YStep, c.yStep);
    EXPECT_EQ(p.YCount, c.yCount);
    EXPECT_EQ(p.TCount, c.tCount);
    EXPECT_EQ(s.ModelData.XCount, c.xCount);
    EXPECT_EQ(s.ModelData.YCount, c.yCount);
    EXPECT_EQ(s.ModelData.TCount, c.tCount);
  }
}

TEST(TimeVaryingParams, KindsLawsAndSeepageVelocities) {
  ProgramState s = PointModel("Point (initial)", "Exponential");
  s.ModelData.Porosity = "0.25";
  s.ModelData.VelocityX = "1";
  s.ModelData.VelocityY = "0.5";
  TimeVaryingParams p = Params(s);
  EXPECT_EQ(p.SourceType, 3);
  EXPECT_EQ(p.DispersionLaw, 4);
  EXPECT_EQ(p.VelocityX, 4.0f);
  EXPECT_EQ(p.VelocityY, 2.0f);
  EXPECT_EQ(p.MeanTravelTime, 15.0f);
  EXPECT_EQ(SourceKindCode("Line (with initial distribution)"), 6);

  // A source or dispersion law the library does not know is an error of the run, shown by no box.
  platform::testing::ScriptedMessages boxes;
  const struct {
    const char* source;
    const char* aquifer;
    const char* error;
  } unknown[] = {{"point (initial)", "Constant", "Contaminant Source not identified, copyToDLLStructure"},
                 {"Point (initial)", "Quadratic", "Dispersion Coefficient not identified, copyToDLLStructure"}};
  for (const auto& c : unknown) {
    ProgramState bad = s;
    bad.ModelData.SourceKind = c.source;
    bad.ModelData.AquiferKind = c.aquifer;
    try {
      Params(bad);
      ADD_FAILURE() << "no error for " << c.source << " / " << c.aquifer;
    } catch (const frame::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(boxes.Boxes().empty());

  s = PointModel();
  s.ModelData.Porosity = "";
  try {
    Params(s);
    ADD_FAILURE() << "no error for a porosity of 0";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrDivisionByZero);
  }
}

TEST(TimeVaryingParams, MonteCarloModeTakesThePointAndTheDrawsSamples) {
  ProgramState s = PointModel();
  s.ModelData.MonteCarloX = "25", s.ModelData.MonteCarloY = "3", s.ModelData.MonteCarloT = "100";
  s.ModelData.SourceMagnitude = "Monte Carlo" + std::string(500, ' ') + "|1000:3";
  SetSamples(s, 4, 11);
  const TimeVaryingParams p = Params(s, true, 7);
  EXPECT_EQ(p.XCount, 1);
  EXPECT_EQ(p.YCount, 1);
  EXPECT_EQ(p.TCount, 1);
  EXPECT_EQ(p.XStart, 25.0f);
  EXPECT_EQ(p.YStart, 3.0f);
  EXPECT_EQ(p.TStart, 100.0f);
  EXPECT_EQ(p.XEnd, 50.0f);  // ends and steps as parsed
  EXPECT_EQ(p.XStep, 20.0f);
  EXPECT_EQ(p.SourceMagnitude, 307.0f);
  EXPECT_EQ(s.ModelData.XCount, 1);
  // An unmarked input is the same in every draw; a marker beyond the store is error 9.
  EXPECT_EQ(Params(s, false, 2).Retardation, 1.5f);
  s.ModelData.Retardation = "Monte Carlo |1.5:9";
  EXPECT_THROW(Params(s, false, 2), frame::RuntimeError);
}

// ---- Solvers against an independent double-precision evaluation ------------------------------------

struct Reference {
  const TimeVaryingParams& p;
  double Alpha(double t) const {
    const double d0 = p.MaximumDispersivity, dm = p.MolecularDiffusion, r = p.Retardation, k = p.MeanTravelTime;
    switch (p.DispersionLaw) {
      case 1: return (d0 + dm) * t / r;
      case 2: return d0 * t * t / (2 * r * k) + dm * t / r;
      case 3: return (d0 + dm) * t / r - d0 * k * std::log(1 + t / k) / r;
      default: return (d0 + dm) * t / r + d0 * k * (std::exp(-t / k) - 1) / r;
    }
  }
  double Factor() const {
    const double fourPi = 12.566372;
    const double ratio = p.DispersionRatio, mass = p.SourceMagnitude, r = p.Retardation;
    switch (p.SourceType) {
      case 1: case 2: return ratio * mass / (r * fourPi);
      case 3: return ratio * mass / fourPi;
      case 4: case 5: return mass / (std::sqrt(fourPi) * r);
      default: return mass / std::sqrt(fourPi);
    }
  }
  double Point(double t, double x, double y, double a, double elapsed) const {
    const double r = p.Retardation;
    const double dx = x - elapsed * p.VelocityX / r, dy = y * p.DispersionRatio - elapsed * p.VelocityY / r;
    return std::exp(-p.DecayCoefficient * elapsed - (dx * dx + dy * dy) / (4 * a)) / a;
    (void)t;
  }
  double Line(double x, double a, double elapsed) const {
    const double dx = x - elapsed * p.VelocityX / p.Retardation;
    return std::exp(-p.DecayCoefficient * elapsed - dx * dx / (4 * a)) / std::sqrt(a);
  }
  double Value(double t, double x, double y) const {
    const double a = Alpha(t), f = Factor();
    double sum = 0;
    switch (p.SourceType) {
      case 1: case 3: return f * Point(t, x, y, a, t);
      case 4: case 6: return f * Line(x, a, t);
      default: {
        // The continuous sources: the release-time integral over the age Δ = u², by Simpson's rule in u.
        const int n = 4000;
        const double h = std::sqrt(t) / n;
        for (int i = 1; i <= n; ++i) {
          const double u = i * h, age = u * u, spread = a - Alpha(t - age);
          const double g = p.SourceType == 2 ? Point(t, x, y, spread, age) : Line(x, spread, age);
          sum += (i == n ? 1 : i % 2 ? 4 : 2) * g * 2 * u;
        }
        return f * sum * h / 3;
      }
    }
  }
};

TEST(TimeVaryingSolvers, GridAndPointMatchDoublePrecisionForEverySourceAndLaw) {
  const char* sources[] = {"Point (instantaneous)", "Point (continuous)", "Point (with initial distribution)",
                           "Line (instantaneous)", "Line (continuous)", "Line (with initial distribution)"};
  const char* laws[] = {"Constant", "Linear", "Asymptotic", "Exponential"};
  for (const char* source : sources) {
    for (const char* law : laws) {
      SCOPED_TRACE(std::string(source) + " / " + law);
      ProgramState s = PointModel(source, law);
      RunTimeVaryingModel(s, false);
      const TimeVaryingArrays& a = Results();
      const TimeVaryingParams p = Params(s);
      const Reference ref{p};
      const bool point = !IsLineSource(source);
      const int nx = p.XCount, ny = point ? p.YCount : 1, nt = p.TCount;
      ASSERT_EQ(UpperBound(a.TimeVaryingResults), nx * p.YCount * nt);
      for (int k = 1; k <= nt; ++k)
        for (int i = 1; i <= nx; ++i)
          for (int j = 1; j <= ny; ++j) {
            const double t = a.TimeVaryingT[k], x = a.TimeVaryingX[i], y = point ? a.TimeVaryingY[j] : 0.0;
            const size_t e = point ? 1 + (j - 1) + ny * (i - 1) + ny * nx * (k - 1) : i + nx * (k - 1);
            const double expected = ref.Value(t, x, y);
            EXPECT_NEAR(a.TimeVaryingResults[e], expected, 2e-4 * std::fabs(expected) + 1e-30)
                << "t " << t << " x " << x << " y " << y;
          }
      const double atPoint = ref.Value(25, 30, point ? 2 : 0);
      EXPECT_NEAR(s.ModelData.ValueAtPoint, atPoint, 2e-4 * std::fabs(atPoint));
      EXPECT_EQ(s.ModelData.ResultKind, frame::FormatByMagnitude(s.ModelData.ValueAtPoint));
    }
  }
}

// Right beside the source at early times, as the property runs drew them: each grid value holds the
// double-precision reference at the receptor the run laid, and receptors exactly across the flow axis
// agree. The receptors across are laid in single precision from the start by the step, so a range
// of -h:h:h/2 can end one step short (here -h, -h/2, 0 and about h/2, four of them): its ends are not
// mirrors of each other and differ as the plume does, as the reference says.
TEST(TimeVaryingSolvers, BesideTheSourceEarlyTheGridHoldsTheReferenceAndIsSymmetric) {
  struct Row {
    const char* source;
    const char* law;
    const char* y;
    const char* dispersion;  // molecular diffusion
    int receptors;           // across the flow, as the range's single-precision steps lay them
  };
  const Row rows[] = {
      {"Point (with initial distribution)", "Exponential", "-0.0444146003:0.0444146003:0.0222073002", "1e-6", 4},
      {"Point (instantaneous)", "Asymptotic", "-0.121:0.121:0.0605", "0", 5},
      {"Point (instantaneous)", "Exponential", "-0.0444146003:0.0444146003:0.0222073002", "0", 4},
      {"Point (continuous)", "Linear", "-0.049:0.049:0.0245", "3.1e-6", 5},
      {"Point (continuous)", "Exponential", "-0.0246230931:0.0246230931:0.0123115466", "1e-6", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.source) + " / " + row.law + " / " + row.y);
    ProgramState s = PointModel(row.source, row.law);
    ModelData& m = s.ModelData;
    m.XRange = "0.001:0.00101:0.000005", m.YRange = row.y, m.TimeRange = "0.001:0.00101:0.0000033333";
    m.XConstant = 0.001, m.YConstant = 0, m.TConstant = 0.001;
    m.SourceMagnitude = "0.001", m.Retardation = "1", m.VelocityX = "1e-4", m.VelocityY = "0";
    m.DecayCoefficient = "1e-6", m.DispersionRatio = "0.01", m.MaxDispersivity = "0.01";
    m.MolecularDiffusion = row.dispersion, m.MeanTravelTime = "0.1", m.Porosity = "0.01";
    RunTimeVaryingModel(s, false);
    const TimeVaryingArrays& a = Results();
    const TimeVaryingParams p = Params(s);
    ASSERT_EQ(p.YCount, row.receptors);
    const Reference ref{p};
    const int nx = p.XCount, ny = p.YCount, nt = p.TCount;
    auto at = [&](int i, int j, int k) { return a.TimeVaryingResults[size_t(1 + (j - 1) + ny * (i - 1) + ny * nx * (k - 1))]; };
    int mirrored = 0;
    for (int k = 1; k <= nt; ++k)
      for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
          const double t = a.TimeVaryingT[k], x = a.TimeVaryingX[i], y = a.TimeVaryingY[j];
          const double expected = ref.Value(t, x, y);
          EXPECT_GT(expected, 1e-30);
          EXPECT_NEAR(at(i, j, k), expected, 2e-4 * expected) << "t " << t << " x " << x << " y " << y;
          for (int across = j + 1; across <= ny; ++across) {
            if (a.TimeVaryingY[across] != -a.TimeVaryingY[j]) continue;
            EXPECT_NEAR(at(i, across, k), at(i, j, k), 1e-6 * at(i, j, k)) << "t " << t << " x " << x << " y " << y;
            ++mirrored;
          }
        }
    // With five receptors at least one pair lies exactly across the axis.
    if (row.receptors == 5) {
      EXPECT_GE(mirrored, nx * nt);
    }
  }
}

TEST(TimeVaryingSolvers, InitialDistributionIsInstantaneousTimesRetardation) {
  ProgramState instantaneous = PointModel("Line (instantaneous)");
  RunTimeVaryingModel(instantaneous, false);
  const std::vector<float> first = Results().TimeVaryingResults;
  ProgramState initial = PointModel("Line (with initial distribution)");
  RunTimeVaryingModel(initial, false);
  for (size_t e = 1; e < first.size(); ++e) EXPECT_NEAR(Results().TimeVaryingResults[e], first[e] * 1.5f, 1e-6f * first[e]);
}

TEST(TimeVaryingDriver, PlainValuesAreEvaluatedAtThePoint) {
  ProgramState s = PointModel();
  s.ModelData.XRange = "0:100:10", s.ModelData.YRange = "0:50:10", s.ModelData.TimeRange = "10";
  s.ModelData.TConstant = 10;
  RunTimeVaryingModel(s, false);
  EXPECT_EQ(UpperBound(Results().TimeVaryingResults), 66);
  EXPECT_EQ(Results().TimeVaryingT[1], 10.0f);

  s.ModelData.XRange = "30", s.ModelData.YRange = "2", s.ModelData.TimeRange = "25";
  s.ModelData.TConstant = 25;
  RunTimeVaryingModel(s, false);
  ASSERT_EQ(UpperBound(Results().TimeVaryingResults), 1);
  EXPECT_EQ(Results().TimeVaryingX[1], 30.0f);
  EXPECT_EQ(Results().TimeVaryingY[1], 2.0f);
  EXPECT_EQ(s.ModelData.ValueAtPoint, Results().TimeVaryingResults[1]);
  EXPECT_GT(s.ModelData.ValueAtPoint, 0);
}

TEST(TimeVaryingDriver, MonteCarloRunGivesOneValuePerDrawAndProgress) {
  ProgramState s = PointModel();
  s.ModelData.ResultKind = "Monte Carlo";
  s.ModelData.SourceMagnitude = "Monte Carlo |1000:1";
  SetSamples(s, 1, 101);
  std::vector<std::pair<int, int>> steps;
  RunTimeVaryingModel(s, true, [&](int32_t total, int32_t current) { steps.emplace_back(total, current); });
  const TimeVaryingArrays& a = Results();
  ASSERT_EQ(UpperBound(a.TimeVaryingMonteCarloResults), 100);
  EXPECT_EQ(a.TimeVaryingMonteCarloResults[0], 0.0f);
  // The mass of draw d is 100 + d and the solution is linear in the mass.
  EXPECT_NEAR(a.TimeVaryingMonteCarloResults[50] / a.TimeVaryingMonteCarloResults[1], 150.0 / 101.0, 1e-5);
  ASSERT_EQ(steps.size(), 100u);
  EXPECT_EQ(steps.back(), std::make_pair(101, 100));
  EXPECT_EQ(s.ModelData.ResultKind, "Monte Carlo");
}

TEST(TimeVaryingDriver, StopUnknownKindBadRangeAndTimeZero) {
  ProgramState s = PointModel();
  int calls = 0;
  // The serial run (Threads=1) stops at the point after the progress that asked for it.
  {
    const frame::ThreadsForTest serial("1");
    RunTimeVaryingModel(s, false, [&](int32_t, int32_t) {
      if (++calls == 2) frame::App().StopRequested = true;
    });
  }
  EXPECT_TRUE(frame::App().StopRequested) << "the request stays raised for the window that ends the run";
  frame::App().StopRequested = false;
  EXPECT_EQ(Results().TimeVaryingResults.back(), 0.0f);  // not reached
  EXPECT_NE(Results().TimeVaryingResults[1], 0.0f);
  EXPECT_EQ(s.ModelData.ValueAtPoint, 0.0);

  platform::testing::ScriptedMessages boxes;
  s.ModelData.SourceKind = "Area";
  s.ModelData.ResultKind = "x";
  EXPECT_THROW(RunTimeVaryingModel(s, false), frame::RuntimeError);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(s.ModelData.ResultKind, "x");

  s = PointModel();
  s.ModelData.XRange = "50:10:10";
  EXPECT_THROW(RunTimeVaryingModel(s, false), frame::RuntimeError);

  // A time grid that starts at 0 gives 0 there (the plume has not spread), not a division by zero.
  for (const char* source : {"Point (continuous)", "Line (instantaneous)"}) {
    s = PointModel(source);
    s.ModelData.TimeRange = "0:20:10";
    RunTimeVaryingModel(s, false);
    for (float v : Results().TimeVaryingResults) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(Results().TimeVaryingResults[1], 0.0f);
    EXPECT_GT(Results().TimeVaryingResults.back(), 0.0f);
  }
}

// ---- Data-file section -----------------------------------------------------------------------------

// The grid arrays (a regular block does not hold the per-draw results).
void ExpectSameGrid(const TimeVaryingArrays& a, const TimeVaryingArrays& b) {
  EXPECT_EQ(a.TimeVaryingT, b.TimeVaryingT);
  EXPECT_EQ(a.TimeVaryingX, b.TimeVaryingX);
  EXPECT_EQ(a.TimeVaryingY, b.TimeVaryingY);
  EXPECT_EQ(a.TimeVaryingResults, b.TimeVaryingResults);
}

std::string Section(const ProgramState& s, const TimeVaryingArrays& a) {
  frame::TextFileWriter w("unused");
  WriteTimeVaryingSection(w, s, a);
  return w.Text();
}

std::string RoundTrip(const std::string& text, ProgramState& into, TimeVaryingArrays& arrays) {
  frame::TextFileReader r = frame::TextFileReader::FromText(text + "next\r\n");
  ReadTimeVaryingSection(r, into, arrays);
  EXPECT_EQ(r.ReadLine(), "next");
  return Section(into, arrays);
}

TEST(TimeVaryingSection, RegularBlockLayoutAndByteIdenticalRoundTrip) {
  ProgramState s = PointModel();
  s.ModelData.XRange = "10:30:10", s.ModelData.YRange = "0:1:1", s.ModelData.TimeRange = "20:30:10";
  s.ModelData.VelocityY = "Monte Carlo" + std::string(500, ' ') + "|0.02:2";
  SetSamples(s, 2, 3);
  RunTimeVaryingModel(s, false);
  const std::string text = Section(s, Results());
  EXPECT_NE(text.find("Number of x terms:  3\r\nNumber of y terms:  2\r\nNumber of t terms:  2\r\n\r\n 20  30 \r\n"
                      " 10  20  30 \r\n 0  1 \r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" [End Output Data]\r\n\r\n"), std::string::npos);

  ProgramState back;
  TimeVaryingArrays arrays;
  EXPECT_EQ(RoundTrip(text, back, arrays), text);
  ExpectSameGrid(arrays, Results());
  EXPECT_EQ(back.ModelData.VelocityY, s.ModelData.VelocityY);
  EXPECT_EQ(back.ModelData.XCount, 3);
  EXPECT_EQ(back.ModelData.ValueAtPoint, frame::Val(s.ModelData.ResultKind));
  EXPECT_EQ(back.ModelData.TConstant, 25);
}

TEST(TimeVaryingSection, SingleValuesInTheClassicLayout) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, " 0"},        {0.5f, " .5"},           {-3.0f, "-3"},           {1e-5f, " 1E-05"},
      {0.1f, " .1"},       {1234567.0f, " 1234567"}, {1e7f, " 1E+07"},       {12345678.0f, " 1.2345678E+07"},
      {-2.5e8f, "-2.5E+08"}, {3e38f, " 3E+38"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(SingleStr(value), text) << value;
    EXPECT_EQ(std::strtof(SingleStr(value).c_str(), nullptr), value);
  }
  EXPECT_EQ(SingleStr(std::numeric_limits<float>::max()), " 3.4028235E+38");
  // No value that is not finite is ever written: it would not read back.
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    try {
      SingleStr(value);
      ADD_FAILURE() << value;
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrOverflow) << value;
    }
  }
}

TEST(TimeVaryingSection, MonteCarloBlockMissingPorosityAndUncalculatedModel) {
  ProgramState s = PointModel();
  s.ModelData.ResultKind = "Monte Carlo";
  SetSamples(s, 1, 101);
  RunTimeVaryingModel(s, true);
  const std::string text = Section(s, Results());
  EXPECT_NE(text.find("Number of Monte Carlo Iterations:  101\r\n"), std::string::npos);
  ProgramState back;
  TimeVaryingArrays arrays;
  EXPECT_EQ(RoundTrip(text, back, arrays), text);
  EXPECT_EQ(TimeVaryingIterations(back), 101);
  EXPECT_EQ(arrays.TimeVaryingMonteCarloResults, Results().TimeVaryingMonteCarloResults);
  EXPECT_EQ(back.ModelData.ValueAtPoint, 0.0);

  // An older file without the porosity line reads as porosity 1, every later field in place.
  std::string old = Section(PointModel(), Results());
  old.erase(old.find("Aquifer Porosity: "), std::string("Aquifer Porosity: 0.3\r\n").size());
  ProgramState older;
  RoundTrip(old, older, arrays);
  EXPECT_EQ(older.ModelData.Porosity, "1");

  // A model saved before any calculation has an empty output block that reads back.
  ProgramState fresh = PointModel();
  const std::string empty = Section(fresh, TimeVaryingArrays{});
  ProgramState emptyBack;
  EXPECT_EQ(RoundTrip(empty, emptyBack, arrays), empty);
}

TEST(TimeVaryingSection, ProjectFileThroughTheRegisteredSection) {
  RegisterTimeVaryingSections();
  ProgramState s = PointModel("Line (continuous)", "Linear");
  RunTimeVaryingModel(s, false);
  const TimeVaryingArrays saved = Results();
  const std::string path = (std::filesystem::temp_directory_path() / "tedis_section_test.var").string();
  WriteDataFile(s, path);
  Results() = TimeVaryingArrays{};
  ProgramState back;
  back.ModelData.ModelName = "Time Varying";
  ReadDataFile(back, path);
  ExpectSameGrid(Results(), saved);
  EXPECT_EQ(back.ModelData.SourceKind, "Line (continuous)");
  EXPECT_EQ(back.ModelData.MeanTravelTime, "15");
  std::filesystem::remove(path);
}

// ---- Plot files ------------------------------------------------------------------------------------

const PlotCaptions kCaptions{" Mass Injected at x=0, y=0 and at time t=0 (M)", "mg/m", "mg/m\xc2\xb3"};

std::string FileText(const std::string& path) { return frame::Cp1252ToUtf8(frame::ReadFileBytes(path)); }

TEST(TimeVaryingPlots, LineAndPointFilesInTheirLayout) {
  const std::string path = (std::filesystem::temp_directory_path() / "tedis_plot_test.plt").string();
  ProgramState line = PointModel("Line (instantaneous)");
  line.ModelData.XRange = "10:30:10", line.ModelData.TimeRange = "20:30:10";
  line.ModelData.DecayCoefficient = "Monte Carlo |0.001:1";
  SetSamples(line, 1, 2);
  RunTimeVaryingModel(line, false);
  frame::TextFileWriter file(path);
  WriteLineSourcePlot(file, line, Results(), kCaptions);
  file.Commit();
  std::string text = FileText(path);
  EXPECT_EQ(text.rfind("Ground Water\r\nModel: Line Source\r\nDispersion Coefficient: Constant\r\n", 0), 0u);
  EXPECT_NE(text.find("Contaminant:Line (instantaneous)\r\n"), std::string::npos);
  EXPECT_NE(text.find("Number of X Terms:  3 \r\nNumber of Time Terms:  2 \r\nRetardation"), std::string::npos);
  EXPECT_EQ(text.find("Number of Y Terms"), std::string::npos);
  EXPECT_NE(text.find("First Order Decay Coefficient: Monte Carlo |0.001:1\r\n"), std::string::npos);
  EXPECT_NE(text.find("Data File Name: Input Data Not Saved\r\n\r\n\r\nTime:, 20, 30\r\n10, "), std::string::npos);
  EXPECT_NE(text.back(), '\n');

  ProgramState point = PointModel();
  point.ModelData.XRange = "10:20:10", point.ModelData.YRange = "0:1:1", point.ModelData.TimeRange = "20";
  point.ModelData.TConstant = 20;
  point.ModelData.Retardation = "Monte Carlo |1.5:1";
  point.ModelData.DataFilePath = "/data/site.var";
  SetSamples(point, 1, 2);
  point.MonteCarloStoreOf(ModelKind::TimeVarying).Samples(1, 1, 1) = 1.5;
  RunTimeVaryingModel(point, false);
  frame::TextFileWriter pointFile(path);
  WritePointSourcePlot(pointFile, point, Results(), kCaptions);
  pointFile.Commit();
  text = FileText(path);
  EXPECT_NE(text.find("Number of X Terms:  2 \r\nNumber of Y Terms:  2 \r\nNumber of Time Terms:  1 \r\n"
                      "Retardation Coefficient: 1.5\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Mass Injected at x=0, y=0 and at time t=0 (M): 1000 mg/m\r\n"), std::string::npos);
  const auto rows = text.find("Time:, 20\r\n");
  ASSERT_NE(rows, std::string::npos);
  const auto& r = Results().TimeVaryingResults;
  auto f = [](float v) { return frame::FormatByMagnitude(static_cast<double>(v)); };
  EXPECT_EQ(text.substr(rows + 11), " 10,  0, " + f(r[1]) + "\r\n 10,  1, " + f(r[2]) + "\r\n 20,  0, " + f(r[3]) +
                                        "\r\n 20,  1, " + f(r[4]) + "\r\n");
  EXPECT_NE(text.find("Data File Name: /data/site.var\r\n"), std::string::npos);
  std::filesystem::remove(path);
}

TEST(TimeVaryingPlots, MonteCarloFile) {
  ProgramState s = PointModel();
  s.ModelData.ResultKind = "Monte Carlo";
  s.ModelData.SourceMagnitude = "Monte Carlo |1000:1";
  SetSamples(s, 1, 101);
  RunTimeVaryingModel(s, true);
  frame::TextFileWriter w("unused");
  WriteTimeVaryingMonteCarloPlot(w, s, Results(), kCaptions);
  const std::string& text = w.Text();
  EXPECT_EQ(text.rfind("Monte Carlo\r\nType: Concentrations\r\nNumber of Terms:  100\r\n", 0), 0u);
  EXPECT_NE(text.find("Magnitude of Source: 1000\r\n"), std::string::npos);
  EXPECT_NE(text.find("Length Units: Meters\r\nTime Units: Days\r\nConcentration Units: mg/m\xc2\xb3\r\n"),
            std::string::npos);
  const auto values = text.find("Data File Name: Input Data Not Saved\r\n\r\n");
  ASSERT_NE(values, std::string::npos);
  int lines = 0;
  for (size_t i = values + 40; i < text.size(); ++i) lines += text[i] == '\n';
  EXPECT_EQ(lines, 100);
}

#ifdef PHREA_TIMEVARYING_PLOT_READER
TEST(TimeVaryingPlots, GraphingReaderReadsBothGroundWaterFiles) {
  const std::string path = (std::filesystem::temp_directory_path() / "tedis_reader_test.plt").string();
  for (const char* source : {"Point (continuous)", "Line (continuous)"}) {
    SCOPED_TRACE(source);
    ProgramState s = PointModel(source);
    RunTimeVaryingModel(s, false);
    const TimeVaryingArrays a = Results();
    frame::TextFileWriter file(path);
    if (IsLineSource(source))
      WriteLineSourcePlot(file, s, a, kCaptions);
    else
      WritePointSourcePlot(file, s, a, kCaptions);
    file.Commit();
    charvo1::Charvo1State plot;
    plot.Plot.PlotFileArgument = path;
    charvo1::RecordingHost host;
    charvo1::ReadPlotFile(plot, host);
    EXPECT_TRUE(host.Events.empty()) << host.Events.front();
    const int nx = UpperBound(a.TimeVaryingX), nt = UpperBound(a.TimeVaryingT);
    const int ny = IsLineSource(source) ? 1 : UpperBound(a.TimeVaryingY);
    ASSERT_EQ(plot.Plot.XTermCount, nx);
    ASSERT_EQ(plot.Plot.TimeTermCount, nt);
    EXPECT_EQ(plot.Plot.TimeValues(2), a.TimeVaryingT[2]);
    EXPECT_EQ(plot.Plot.XCoordinates(3), a.TimeVaryingX[3]);
    const size_t e = IsLineSource(source) ? 3 + nx * 1 : static_cast<size_t>(ny * (2 + nx * 1) + 2);
    const double c = IsLineSource(source) ? plot.Plot.Concentrations(3, 1, 1, 2) : plot.Plot.Concentrations(3, 2, 1, 2);
    EXPECT_NEAR(c, a.TimeVaryingResults[e], 1e-3 * a.TimeVaryingResults[e]);
  }
  std::filesystem::remove(path);
}
#endif

}  // namespace
}  // namespace phrea::timevarying

namespace phrea::timevarying {
namespace {

TEST(TimeVaryingSection, GridAboveTheFileLimitIsRefusedBeforeWriting) {
  RegisterTimeVaryingSections();
  ProgramState s = PointModel();
  s.ModelData.XRange = "1:200:1", s.ModelData.YRange = "0:200:1", s.ModelData.TimeRange = "10:10:1";
  RunTimeVaryingModel(s, false);
  ASSERT_EQ(Results().TimeVaryingResults.size(), 200u * 201u + 1u);
  EXPECT_NE(TimeVaryingSaveRefusal(s, Results()).find("40200 grid values; a data file holds at most 32767"),
            std::string::npos);
  EXPECT_EQ(DataFileSaveRefusal(s), TimeVaryingSaveRefusal(s, Results()));
  // The earlier file stays as it was: nothing is written.
  const std::string path = (std::filesystem::temp_directory_path() / "tedis_section_limit.var").string();
  { frame::TextFileWriter earlier(path); earlier.WriteLine("earlier"); earlier.Commit(); }
  try {
    WriteDataFile(s, path);
    ADD_FAILURE() << "a grid the reader refuses was written";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrOverflow);
  }
  EXPECT_EQ(frame::ReadFileBytes(path), "earlier\r\n");
  // At the limit the file is written and reads back.
  s.ModelData.XRange = "1:163:1", s.ModelData.YRange = "0:200:1";
  RunTimeVaryingModel(s, false);
  ASSERT_EQ(Results().TimeVaryingResults.size(), 163u * 201u + 1u);
  EXPECT_EQ(TimeVaryingSaveRefusal(s, Results()), "");
  WriteDataFile(s, path);
  const TimeVaryingArrays saved = Results();
  Results() = TimeVaryingArrays{};
  ProgramState back;
  ReadDataFile(back, path);
  ExpectSameGrid(Results(), saved);
  std::filesystem::remove(path);
}

TEST(TimeVaryingSection, MonteCarloBlockWithoutDrawsReadsAsNoValues) {
  ProgramState s = PointModel();
  s.ModelData.ResultKind = "Monte Carlo";
  for (const char* count : {"0", "1"}) {
    SCOPED_TRACE(count);
    s.MonteCarloStoreOf(ModelKind::TimeVarying).Iterations = static_cast<int32_t>(frame::Val(count));
    TimeVaryingArrays none;
    const std::string text = Section(s, none);
    EXPECT_NE(text.find(std::string("Number of Monte Carlo Iterations:  ") + count + "\r\n"), std::string::npos);
    ProgramState back;
    back.MonteCarloStoreOf(ModelKind::TimeVarying).Iterations = 77;
    TimeVaryingArrays arrays;
    arrays.TimeVaryingMonteCarloResults.assign(5, 1.0f);
    RoundTrip(text, back, arrays);
    EXPECT_EQ(back.ModelData.XRange, s.ModelData.XRange);
    EXPECT_LE(TimeVaryingIterations(back), 1);
    EXPECT_EQ(arrays.TimeVaryingMonteCarloResults.size(), 1u);
  }
}

TEST(TimeVaryingSection, DamagedCountsAndFieldsAreRefused) {
  ProgramState s = PointModel();
  RunTimeVaryingModel(s, false);
  const std::string regular = Section(s, Results());
  ProgramState mc = PointModel();
  mc.ModelData.ResultKind = "Monte Carlo";
  mc.MonteCarloStoreOf(ModelKind::TimeVarying).Iterations = 3;
  TimeVaryingArrays draws;
  draws.TimeVaryingMonteCarloResults = {0.0f, 1.0f, 2.0f};
  const std::string monteCarlo = Section(mc, draws);
  // The text with the value of the line that starts with head replaced, or something appended to it.
  auto field = [](std::string text, const std::string& head, const std::string& value, bool append) {
    const size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << head;
    const size_t colon = text.find(':', at) + 1, end = text.find("\r\n", at);
    if (append) return text.insert(end, value);
    return text.replace(colon, end - colon, value);
  };
  auto replaced = [&](const std::string& from, const std::string& to) {
    return [&regular, from, to] {
      std::string text = regular;
      EXPECT_NE(text.find(from), std::string::npos);
      return text.replace(text.find(from), from.size(), to);
    };
  };
  struct Damage {
    const char* name;
    std::function<std::string()> damaged;
    int error;
  };
  const std::vector<Damage> damages = {
      {"grid value not a number", replaced(" 20  30  40 \r\n", " 20  3x0  40 \r\n"), frame::ErrTypeMismatch},
      {"time beyond the single range", replaced(" 20  30  40 \r\n", " 20  30  1E+308 \r\n"), frame::ErrOverflow},
      {"time beyond the single range, D exponent", replaced(" 20  30  40 \r\n", " 20  -1D+39  40 \r\n"),
       frame::ErrOverflow},
      {"grid count not wholly a number", [&] { return field(regular, "Number of x terms", "x", true); },
       frame::ErrInputPastEnd},
      {"grid count of letters", [&] { return field(regular, "Number of t terms", " abc", false); },
       frame::ErrInputPastEnd},
      {"huge Monte Carlo count", [&] { return field(monteCarlo, "Number of Monte Carlo Iterations", "  1e400", false); },
       frame::ErrInputPastEnd},
      {"Monte Carlo count of letters",
       [&] { return field(monteCarlo, "Number of Monte Carlo Iterations", "  abc", false); }, frame::ErrInputPastEnd},
      {"Monte Carlo count not wholly a number",
       [&] { return field(monteCarlo, "Number of Monte Carlo Iterations", "  2x", false); }, frame::ErrInputPastEnd},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    ProgramState back;
    TimeVaryingArrays arrays;
    frame::TextFileReader r = frame::TextFileReader::FromText(d.damaged() + "next\r\n");
    try {
      ReadTimeVaryingSection(r, back, arrays);
      ADD_FAILURE() << "read";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), d.error);
    }
  }
}

}  // namespace
}  // namespace phrea::timevarying

namespace phrea::timevarying {
namespace {

// A value the single-precision solution cannot hold is an error of the inputs naming the point,
// never a 0 or an infinity in the results: the overflow when a quantity grew beyond the single range
// on the way (also where an infinity then met a 0), the illegal function call for a square root of a
// negative spread. Alpha or t not above 0 stays a plain 0.
TEST(TimeVaryingDriver, NonFiniteValuesAreAnErrorAndTimeZeroIsZero) {
  struct Case {
    const char* name;
    const char* source;
    const char* law;
    std::function<void(ModelData&)> change;
    int error;            // 0: no error, the value below
    float first;          // the value at the first point
    const char* message;  // of the error
  };
  const char* const atFirstPoint = "The Time Varying model gives no finite value at x = 10, y = 0, t = 20.";
  const std::vector<Case> cases = {
      {"mass beyond what the solution holds", "Point (instantaneous)", "Constant",
       [](ModelData& m) { m.SourceMagnitude = "1E+38"; m.Retardation = "1E-30"; }, frame::ErrOverflow, 0, atFirstPoint},
      {"decay growing beyond the single range", "Point (instantaneous)", "Constant",
       [](ModelData& m) { m.DecayCoefficient = "-1E+30"; }, frame::ErrOverflow, 0, atFirstPoint},
      {"growth times a vanishing mass", "Point (instantaneous)", "Constant",
       [](ModelData& m) { m.DecayCoefficient = "-1E+30"; m.SourceMagnitude = "0"; }, frame::ErrOverflow, 0,
       atFirstPoint},
      // A negative linear growth of the dispersion: alpha(20) is below alpha(s) for 10 < s < 20, and
      // the continuous line source takes the square root of the difference.
      {"spread shrinking below an earlier one", "Line (continuous)", "Linear",
       [](ModelData& m) {
         m.XRange = "0:20:10";
         m.VelocityX = "0";
         m.MaxDispersivity = "-1";
         m.MolecularDiffusion = "1";
       },
       frame::ErrInvalidArgument, 0, "The Time Varying model gives no finite value at x = 0, t = 20."},
      // The continuous point source's release-time integral diverges at the source itself.
      {"continuous point source at the source", "Point (continuous)", "Constant",
       [](ModelData& m) { m.XRange = "0:20:10"; m.YRange = "0:2:2"; }, frame::ErrOverflow, 0,
       "The Time Varying model gives no finite value at x = 0, y = 0, t = 20."},
      {"alpha zero", "Point (instantaneous)", "Constant",
       [](ModelData& m) { m.MaxDispersivity = "0"; m.MolecularDiffusion = "0"; }, 0, 0.0f, ""},
      {"alpha negative", "Point (continuous)", "Constant",
       [](ModelData& m) { m.MaxDispersivity = "-2"; }, 0, 0.0f, ""},
      {"alpha negative, line source", "Line (instantaneous)", "Constant",
       [](ModelData& m) { m.Retardation = "-1.5"; }, 0, 0.0f, ""},
      {"time zero", "Point (instantaneous)", "Constant", [](ModelData& m) { m.TimeRange = "0:20:10"; }, 0, 0.0f, ""},
      {"time negative", "Line (continuous)", "Constant", [](ModelData& m) { m.TimeRange = "-20:20:20"; }, 0, 0.0f,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s = PointModel(c.source, c.law);
    c.change(s.ModelData);
    try {
      RunTimeVaryingModel(s, false);
      EXPECT_EQ(c.error, 0) << "no error";
      for (float v : Results().TimeVaryingResults) EXPECT_TRUE(std::isfinite(v));
      EXPECT_EQ(Results().TimeVaryingResults.at(1), c.first);
    } catch (const NonFiniteValue& e) {
      EXPECT_EQ(e.number(), c.error);
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace phrea::timevarying
