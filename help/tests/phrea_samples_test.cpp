// The groundwater program's shipped sample models: each opens headless, calculates, and gives the
// value at the point that its worked example in the help quotes. With ORVANE_WRITE_SAMPLES set, the
// samples are first built and saved by the program's own save code into that folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "frame/state.h"
#include "help/tests/help_file.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/ranges.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "platform/library.h"

namespace {

using phrea::ProgramState;

const char* const kGlq = ORVANE_SUITE_DIR "/phrea/glq.pts";

void Units(phrea::ModelData& m, const char* time) {
  m.LengthUnit = "&Meters";
  m.TimeUnit = time;
  m.ConcentrationUnit = "mg/l";
}

void Source(ProgramState& s, const char* concentration, const char* time) {
  s.SuperpositionTable = {{concentration, time}};
  s.ModelData.SuperpositionCount = 1;
}

// Point constants as the windows take them from the range texts.
void Point(phrea::ModelData& m) {
  double a, b, c;
  phrea::ParseRange(m.XRange, a, b, c, m.XConstant);
  m.MonteCarloX = frame::ShortestText(m.XConstant);
  if (!m.YRange.empty()) phrea::ParseRange(m.YRange, a, b, c, m.YConstant), m.MonteCarloY = frame::ShortestText(m.YConstant);
  if (!m.ZRange.empty()) phrea::ParseRange(m.ZRange, a, b, c, m.ZConstant), m.MonteCarloZ = frame::ShortestText(m.ZConstant);
  phrea::ParseRange(m.TimeRange, a, b, c, m.TConstant);
  m.MonteCarloT = frame::ShortestText(m.TConstant);
}

// A solvent spill reaching the water table: a constant first-type inflow into a long column.
ProgramState Column1D() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "One Dimensional";
  m.AquiferKind = "Semi-Infinite";
  m.SourceKind = "Dirichlet";
  m.Title = "Sample: TCE front along the flow line";
  m.Author = "Orvane samples";
  m.Comments = "Constant inflow concentration from day 0; value at x = 100 m, t = 500 days.";
  m.XRange = "0:200:10:100";
  m.TimeRange = "0:1000:50:500";
  m.Velocity = "0.1";
  m.Porosity = "0.3";
  m.DispersionX = "0.5";
  m.HalfLife = "1000";
  m.Retardation = "1.5";
  Units(m, "&Days");
  Source(s, "1", "0");
  Point(m);
  return s;
}

// A strip source across the flow (a leaking trench) in an infinite aquifer.
ProgramState Strip2D() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "Two Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = "Finite / Line";
  m.Title = "Sample: plume from a 50 m trench";
  m.Author = "Orvane samples";
  m.Comments = "Strip source of width 50 m at the origin; value on the plume axis at x = 200 m, t = 600 days.";
  m.XRange = "0:500:25:200";
  m.YRange = "-100:100:20:0";
  m.TimeRange = "0:900:150:600";
  m.SourceX = "0";
  m.SourceY = "0";
  m.SourceWidth = "50";
  m.SourceStdDev = "10";
  m.InjectionRate = "0";
  m.Velocity = "0.1";
  m.Porosity = "0.3";
  m.DispersionX = "3";
  m.DispersionY = "0.3";
  m.HalfLife = "2000";
  m.NetRecharge = "0";
  m.AquiferThickness = "10";
  m.Retardation = "1";
  Units(m, "&Days");
  Source(s, "1", "0");
  Point(m);
  s.GaussLegendrePath = kGlq;
  return s;
}

// A patch source at the water table (a tank farm) in an infinite aquifer: the trench's aquifer
// with a vertical dimension.
ProgramState Patch3D() {
  ProgramState s = Strip2D();
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "Three Dimensional";
  m.SourceKind = "Finite / Patch";
  m.Title = "Sample: plume below a tank farm";
  m.Comments = "Patch 40 m wide and 5 m high centred at z = 2.5 m; value at x = 100 m, y = 0, z = 2.5 m, t = 600 days.";
  m.XRange = "0:300:25:100";
  m.YRange = "-40:40:20:0";
  m.ZRange = "0:10:2.5:2.5";
  m.TimeRange = "0:900:300:600";
  m.SourceZ = "2.5";
  m.SourceWidth = "40";
  m.SourceHeight = "5";
  m.Velocity = "0.09";
  m.DispersionZ = "0.03";
  m.HalfLife = "700";
  m.AquiferThickness = "30";
  Point(m);
  return s;
}

// Leachate percolating through the vadose zone below a lagoon.
ProgramState Unsaturated() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = phrea::kUnsaturatedModelName;
  m.AquiferKind = "Infinite";
  m.SourceKind = "Dirichlet";
  m.Title = "Sample: leachate below a lagoon";
  m.Author = "Orvane samples";
  m.Comments = "Constant inflow of 10 mg/l at the surface; value at a depth of 2 m after 180 days.";
  m.XRange = "0:5:0.25:2";
  m.TimeRange = "0:360:20:180";
  m.Velocity = "0.004";
  m.DispersionX = "0.002";
  m.HalfLife = "365";
  m.MaxDispersivity = "1.6";
  m.MeanTravelTime = "0.05";
  m.Porosity = "0.4";
  m.MolecularDiffusion = "0.35";
  m.DecayCoefficient = "";
  Units(m, "&Days");
  Source(s, "10", "0");
  Point(m);
  return s;
}

// The chemicals of a decay chain, each with its decay rate, yield factor and one source row.
struct Member {
  const char* name;
  const char* rate;
  const char* yield;
  const char* concentration;
};

void MakeChain(ProgramState& s, const std::vector<Member>& members) {
  s.IsMultiChemical = true;
  s.ChemicalCount = static_cast<int>(members.size());
  phrea::ChemicalArrays& c = s.ChemicalArrays;
  for (const Member& member : members) {
    c.ChemicalNames.push_back(member.name);
    c.ChemicalDecayRates.push_back(member.rate);
    c.ChemicalYieldFactors.push_back(member.yield);
    c.ChemicalSourceTimes.push_back("0");
    c.ChemicalSourceConcentrations.push_back(member.concentration);
    c.ChemicalSuperpositionIndex.push_back(1);
  }
  s.ModelData.HalfLife = "";
}

// TCE degrading to cis-DCE (yield 96.9/131.4 by mass) in the column of tce1d.one.
ProgramState Chain1D() {
  ProgramState s = Column1D();
  phrea::ModelData& m = s.ModelData;
  m.Title = "Sample: TCE and its daughter DCE along the flow line";
  m.Comments = "TCE enters at 1 mg/l from day 0 and degrades to DCE; DCE at x = 100 m, t = 500 days.";
  MakeChain(s, {{"TCE", "0.001", "0", "1"}, {"DCE", "0.0005", "0.74", "0"}});
  return s;
}

// PCE degrading to TCE (yield 131.4/165.8) below the trench of trench2d.two.
ProgramState Chain2D() {
  ProgramState s = Strip2D();
  phrea::ModelData& m = s.ModelData;
  m.Title = "Sample: PCE and TCE from a 50 m trench";
  m.Comments = "PCE leaks at 1 mg/l and degrades to TCE; TCE on the plume axis at x = 200 m, t = 600 days.";
  MakeChain(s, {{"PCE", "0.0005", "0", "1"}, {"TCE", "0.001", "0.79", "0"}});
  return s;
}

// TCE, DCE and vinyl chloride (yield 62.5/96.9) below the tank farm of tankfarm3d.tri.
ProgramState Chain3D() {
  ProgramState s = Patch3D();
  phrea::ModelData& m = s.ModelData;
  m.Title = "Sample: TCE, DCE and vinyl chloride below a tank farm";
  m.Comments = "TCE at 1 mg/l from the patch; vinyl chloride at x = 100 m, y = 0, z = 2.5 m, t = 600 days.";
  MakeChain(s, {{"TCE", "0.002", "0", "1"}, {"DCE", "0.0015", "0.74", "0"}, {"VC", "0.001", "0.64", "0"}});
  return s;
}

// Aldicarb oxidising to aldicarb sulfoxide (yield 206.3/190.3) below the lagoon of lagoon.u1d.
ProgramState UnsaturatedChain() {
  ProgramState s = Unsaturated();
  phrea::ModelData& m = s.ModelData;
  m.Title = "Sample: aldicarb and its sulfoxide below a lagoon";
  m.Comments = "Aldicarb enters at 10 mg/l; aldicarb sulfoxide at a depth of 2 m after 180 days.";
  MakeChain(s, {{"Aldicarb", "0.01", "0", "10"}, {"Aldicarb sulfoxide", "0.004", "1.08", "0"}});
  return s;
}

// An instantaneous spill of a mass of 1000 whose dispersion grows linearly with travel time.
ProgramState Spill() {
  ProgramState s;
  phrea::ModelData& m = s.ModelData;
  m.ModelName = "Time Varying";
  m.AquiferKind = "Linear";
  m.SourceKind = "Point (instantaneous)";
  m.Title = "Sample: spill plume with growing dispersion";
  m.Author = "Orvane samples";
  m.Comments = "A mass of 1000 released at the origin at t = 0; value on the plume axis at x = 50 m, t = 50 days.";
  m.XRange = "10:100:10:50";
  m.YRange = "-20:20:5:0";
  m.TimeRange = "10:100:10:50";
  m.SourceMagnitude = "1000";
  m.VelocityX = "0.45";
  m.VelocityY = "0";
  m.MolecularDiffusion = "0.01";
  m.MaxDispersivity = "1";
  m.DispersionRatio = "0.2";
  m.MeanTravelTime = "20";
  m.DecayCoefficient = "0.001";
  m.Retardation = "1.5";
  m.Porosity = "0.3";
  Units(m, "&Days");
  Point(m);
  return s;
}

struct Sample {
  const char* name;  // under samples/
  ProgramState (*build)();
};

const Sample kSamples[] = {
    {"phrea/tce1d.one", Column1D},       {"phrea/trench2d.two", Strip2D},   {"phrea/tankfarm3d.tri", Patch3D},
    {"phrea/lagoon.u1d", Unsaturated},   {"phrea/tcedce1d.mc1", Chain1D},   {"phrea/trench2d.mc2", Chain2D},
    {"phrea/tankfarm3d.mc3", Chain3D},   {"phrea/lagoon.mcu", UnsaturatedChain}, {"phrea/spill.var", Spill},
};

class PhreaSamples : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::timevarying::RegisterTimeVaryingSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
  }

  // The calculation of Calculate! and the value at the point the window shows (of a chain: its
  // last chemical's).
  static bool Calculate(ProgramState& s, double& value) {
    phrea::DriverState& ds = phrea::Drivers();
    ds = phrea::DriverState{};
    bool done = false;
    const std::string& name = s.ModelData.ModelName;
    if (name == "Time Varying") {
      phrea::timevarying::Results() = phrea::timevarying::TimeVaryingArrays{};
      phrea::timevarying::RunTimeVaryingModel(s, false);
      done = !frame::App().StopRequested;
    } else if (name == phrea::kUnsaturatedModelName) {
      phrea::SetRangeCounts(s);
      phrea::Unsat() = phrea::UnsatState{};
      done = s.IsMultiChemical ? phrea::PrepareUnsatChain(s, ds) &&
                                     phrea::CalculateUnsatChain(s, ds, phrea::Unsat(), false, {})
                               : phrea::RunUnsatSolution(s, ds, phrea::Unsat(), phrea::UnsatRunOptions{});
    } else {
      phrea::SetRangeCounts(s);
      done = s.IsMultiChemical ? phrea::CalculateChain(s, ds, false) : phrea::CalculateSingleChemical(s, ds);
    }
    value = s.IsMultiChemical ? frame::Val(s.ChemicalArrays.ChemicalResultsAtPoint.back()) : s.ModelData.ValueAtPoint;
    return done;
  }
};

TEST_F(PhreaSamples, EachOpensCalculatesAndGivesTheResultOfItsWorkedExample) {
  const std::string out = helptest::SampleOutputFolder();
  if (!out.empty()) {
    for (const Sample& sample : kSamples) {
      ProgramState s = sample.build();
      double value = 0;
      ASSERT_TRUE(Calculate(s, value)) << sample.name;
      const std::filesystem::path path = std::filesystem::path(out) / sample.name;
      std::filesystem::create_directories(path.parent_path());
      phrea::StoreDataFile(s, path.string());
      std::printf("%s: %.10g\n", sample.name, value);
    }
  }
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    ProgramState& s = phrea::State();
    s = ProgramState{};
    phrea::montecarlo::InstallMonteCarloSupport(s);
    s.GaussLegendrePath = kGlq;
    ASSERT_NO_THROW(phrea::LoadDataFile(s, helptest::SamplePath(sample.name)));
    const std::string saved = s.ModelData.ResultKind;
    double value = 0;
    ASSERT_TRUE(Calculate(s, value));
    const std::optional<std::string> quoted = helptest::QuotedResult(help, sample.name);
    ASSERT_TRUE(quoted.has_value()) << "the help quotes no result for it";
    EXPECT_TRUE(helptest::MatchesQuoted(value, *quoted)) << "computed " << value << ", help says " << *quoted;
    EXPECT_GT(value, 0.0);
  }
}

// Each shipped sample is what the program's own save code writes for its model: the same lines, the
// inputs byte for byte, and the saved results but for the last digits a later build of the kernels
// may move (C/C0 to 1e-10).
TEST_F(PhreaSamples, EachIsWrittenByTheProgramsSaveCode) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("phrea_samples_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto lines = [](const std::string& bytes) {
    std::vector<std::string> split;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      split.push_back(bytes.substr(start, end - start));
    split.push_back(bytes.substr(start));
    return split;
  };
  // The items of a line, split at commas and blanks.
  auto items = [](const std::string& line) {
    std::vector<std::string> split(1);
    for (char c : line) {
      if (c != ',' && c != ' ') split.back() += c;
      else if (!split.back().empty()) split.emplace_back();
    }
    return split;
  };
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    ProgramState& s = phrea::State();
    s = sample.build();
    phrea::montecarlo::InstallMonteCarloSupport(s);
    double value = 0;
    ASSERT_TRUE(Calculate(s, value));
    const std::string written = (folder / std::filesystem::path(sample.name).filename()).string();
    phrea::StoreDataFile(s, written);
    const std::string shipped = frame::ReadFileBytes(helptest::SamplePath(sample.name));
    const std::string saved = frame::ReadFileBytes(written);
    const size_t outputs = saved.find("[Begin Output Data]");
    ASSERT_NE(outputs, std::string::npos);
    EXPECT_EQ(shipped.substr(0, outputs), saved.substr(0, outputs));
    const std::vector<std::string> a = lines(shipped), b = lines(saved);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      const std::vector<std::string> x = items(a[i]), y = items(b[i]);
      ASSERT_EQ(x.size(), y.size()) << "line " << i + 1;
      for (size_t k = 0; k < x.size(); ++k) {
        if (x[k] == y[k]) continue;
        ASSERT_TRUE(frame::IsNumeric(x[k]) && frame::IsNumeric(y[k])) << "line " << i + 1 << ": " << x[k] << " / " << y[k];
        const double u = frame::Val(x[k]), v = frame::Val(y[k]);
        EXPECT_NEAR(u, v, 1e-10 * std::max({1.0, std::fabs(u), std::fabs(v)})) << "line " << i + 1;
      }
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The model of a shipped sample as the program reads it.
ProgramState Read(const char* sample) {
  ProgramState s;
  s.GaussLegendrePath = kGlq;
  phrea::ReadDataFile(s, helptest::SamplePath(sample));
  phrea::SetRangeCounts(s);
  return s;
}

double Input(const std::string& text) { return frame::Val(text); }

// The stated solutions, written here as the help prints them, at the worked examples' inputs give the
// numbers the examples show.
TEST_F(PhreaSamples, TheStatedSolutionsGiveTheWorkedExamples) {
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  const std::map<std::string, std::string> topics = helptest::TopicTexts(help);

  // One dimension (topics 3110 and 3116): decay on the dissolved phase, the Ogata-Banks form.
  EXPECT_NE(topics.at("3110").find("&minus; v &part;C/&part;x &minus; &lambda;C,"), std::string::npos);
  const std::string stated =
      "C/C0 = &frac12; exp[(v&minus;u)x/2D] erfc[(Rx&minus;ut)/(2&radic;(DRt))] + &frac12; exp[(v+u)x/2D] "
      "erfc[(Rx+ut)/(2&radic;(DRt))], u = v&radic;(1+4&lambda;D/v&sup2;)";
  ASSERT_NE(topics.at("3116").find(stated), std::string::npos) << topics.at("3116");
  {
    const ProgramState s = Read("phrea/tce1d.one");
    const phrea::ModelData& m = s.ModelData;
    const double v = Input(m.Velocity) / Input(m.Porosity), d = Input(m.DispersionX), r = Input(m.Retardation);
    const double lambda = std::log(2.0) / Input(m.HalfLife), x = m.XConstant, t = m.TConstant;
    const double u = v * std::sqrt(1 + 4 * lambda * d / (v * v));
    const double c = 0.5 * std::exp((v - u) * x / (2 * d)) * std::erfc((r * x - u * t) / (2 * std::sqrt(d * r * t))) +
                     0.5 * std::exp((v + u) * x / (2 * d)) * std::erfc((r * x + u * t) / (2 * std::sqrt(d * r * t)));
    const auto quoted = helptest::QuotedResult(help, "phrea/tce1d.one");
    ASSERT_TRUE(quoted.has_value());
    EXPECT_TRUE(helptest::MatchesQuoted(c, *quoted)) << "stated form gives " << c << ", help shows " << *quoted;
  }

  // Unsaturated zone (topic 3300): pore-water velocity Q/(n Sw), R = 1 + rho Kd/(n Sw); the example
  // quotes R = 1.57 and a front of 0.018 m/day.
  const std::string& unsat = topics.at("3300");
  ASSERT_NE(unsat.find("velocity is Q/(n Sw) and the retardation R = 1 + &rho; b K d /(n Sw)"),
            std::string::npos)
      << unsat;
  {
    const ProgramState s = Read("phrea/lagoon.u1d");
    const phrea::ModelData& m = s.ModelData;
    const double wet = Input(m.Porosity) * Input(m.MolecularDiffusion);
    const double r = 1 + Input(m.MaxDispersivity) * Input(m.MeanTravelTime) / wet;
    EXPECT_NE(unsat.find("(R = " + frame::Format(r, "0.00") + ", so the front travels " +
                         frame::Format(Input(m.Velocity) / wet / r, "0.000") + " m/day)"),
              std::string::npos)
        << r;
  }
}

// Xc moves the point source and nothing else: the strip and patch sources lie in the plane x = 0.
TEST_F(PhreaSamples, XcMovesThePointSourceOnly) {
  auto valueAt = [](ProgramState s, const char* xc, double x, const char* source = nullptr) {
    phrea::ModelData& m = s.ModelData;
    if (source) {
      m.SourceKind = source;
      m.InjectionRate = "1";
    }
    m.SourceX = xc;
    // The point is the X range's constant.
    m.XRange = m.XRange.substr(0, m.XRange.rfind(':') + 1) + frame::ShortestText(x);
    m.MonteCarloX = frame::ShortestText(x);
    double value = 0;
    EXPECT_TRUE(Calculate(s, value));
    return value;
  };
  for (const char* sample : {"phrea/trench2d.two", "phrea/tankfarm3d.tri"}) {
    SCOPED_TRACE(sample);
    const ProgramState s = Read(sample);
    // The strip or patch: the same value wherever Xc says it is.
    EXPECT_EQ(valueAt(s, "50", 100), valueAt(s, "0", 100));
    // The point source: moved with Xc, the whole field moves along x.
    const double here = valueAt(s, "0", 100, "Continuous / Point");
    EXPECT_GT(here, 0.0);
    EXPECT_NE(valueAt(s, "50", 100, "Continuous / Point"), here);
    EXPECT_NEAR(valueAt(s, "50", 150, "Continuous / Point"), here, 1e-12 * here);
  }
}

}  // namespace
