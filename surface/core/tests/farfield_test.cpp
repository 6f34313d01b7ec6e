// The far-field core: the box model and transverse mixing against hand evaluation, the runs
// against direct lakriv calls, the fills, the data-file block round trip and a failed read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/basic.h"
#include "base/message.h"
#include "base/runtime_error.h"
#include "base/testing/golden_file.h"
#include "base/testing/thrown.h"
#include "base/textfile.h"
#include "frame/threads_for_test.h"
#include "base/text_utilities.h"
#include "kernels/lakriv/lakriv.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/modelrun.h"
#include "surface/core/farfield_plot.h"
#include "surface/core/montecarlo.h"

namespace surface {
namespace {

namespace fs = std::filesystem;

class FarFieldCore : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    RegisterFarFieldFamily();
    dir_ = fs::temp_directory_path() / ("farfield_core_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (int m = 0; m < 6; ++m) {
      const FarModel model = static_cast<FarModel>(m);
      ResetFarFieldModel(FarModelKey(model));
      FarField(model).Results = {};
      FarField(model).Option = 0;
    }
    BoxModelArrays() = {};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
  platform::testing::ScriptedMessages messages_;
};

// Working set of `variables` variables and `terms` terms, samples 10*v + t.
void FillWorkingSet(int variables, int terms) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set.MonteCarloCounts = {variables, variables};
  set.MonteCarloIterations = terms + 1;
  set.MonteCarloInputRows.ReDim(variables, 1);
  set.MonteCarloStatisticsRows.ReDim(variables, 1);
  set.MonteCarloSamples.ReDim(variables, terms, 1);
  for (int v = 1; v <= variables; ++v) {
    set.MonteCarloInputRows(v, 1) = {"Var " + std::to_string(v), "2.5", "1", "4", "", std::to_string(terms), "Uniform", true};
    set.MonteCarloStatisticsRows(v, 1) = {"Var " + std::to_string(v), "2.4", "1.1", "3.9", "2.5", "2.3", ".8", true, "Variants"};
    for (int t = 1; t <= terms; ++t) set.MonteCarloSamples(v, t, 1) = 10.0 * v + t;
  }
}

void SetBox(std::vector<double> inRates, std::vector<double> inConc, std::vector<double> out, std::vector<double> ext) {
  BoxModelArraySet& a = BoxModelArrays();
  a.InflowRates = {0};
  a.InflowConcentrations = {0};
  a.OutflowRates = {0};
  a.ExternalLoads = {0};
  a.InflowRates.insert(a.InflowRates.end(), inRates.begin(), inRates.end());
  a.InflowConcentrations.insert(a.InflowConcentrations.end(), inConc.begin(), inConc.end());
  a.OutflowRates.insert(a.OutflowRates.end(), out.begin(), out.end());
  a.ExternalLoads.insert(a.ExternalLoads.end(), ext.begin(), ext.end());
}

BoxModelParams Box(int type, double c0, double t, double v, double k, int nIn, int nOut, int nExt) {
  BoxModelParams p;
  p.ReactionType = static_cast<std::int16_t>(type);
  p.InitialConcentration = c0;
  p.Time = t;
  p.Volume = v;
  p.LossRate = k;
  p.InflowCount = static_cast<std::int16_t>(nIn);
  p.OutflowCount = static_cast<std::int16_t>(nOut);
  p.ExternalSourceCount = static_cast<std::int16_t>(nExt);
  return p;
}

TEST_F(FarFieldCore, BoxModelAgainstHandEvaluation) {
  // Inflows 100*2 + 50*4 = 400 g/day, external 100 - 20: W = 480; outflows Q = 150; V = 1000.
  SetBox({100, 50}, {2, 4}, {100, 50}, {100, -20});
  const double w = 480, q = 150, v = 1000;
  struct Case {
    int type;
    double k, t, t0, expected;
  } cases[] = {
      {0, 0.01, 7, 0, (w + 0.01 * v) / q},
      {1, 0.05, 7, 0, w / (q + 0.05 * v)},
      {2, 0.01, 10, 2, [] {
         const double d = 150.0 / 1000, c = (480 + 10.0) / 1000;
         return c / d + (1.5 - c / d) * std::exp(-d * 10) * std::exp(d * 2);
       }()},
      {3, 0.05, 10, 2, [] {
         const double d = 150.0 / 1000 + 0.05, c = 480.0 / 1000;
         return c / d + (1.5 - c / d) * std::exp(-d * 10) * std::exp(d * 2);
       }()},
      {7, 0.05, 10, 2, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(BoxModel(c.t0, Box(c.type, 1.5, c.t, v, c.k, 2, 2, 2)), c.expected) << c.type;
  // At t = t0 the transient value is the initial one.
  EXPECT_DOUBLE_EQ(BoxModel(4, Box(3, 1.5, 4, v, 0.05, 2, 2, 2)), 1.5);

  // One inflow of 100 at 2, one outflow of 100, V 1000: 2(1 - 1/e) at t = 10.
  SetBox({100}, {2}, {100}, {});
  EXPECT_NEAR(BoxModel(0, Box(2, 0, 10, 1000, 0, 1, 1, 0)), 2 * (1 - std::exp(-1.0)), 1e-12);
  // d = 0 takes the linear branch: type 3 with k = -Q/V.
  EXPECT_DOUBLE_EQ(BoxModel(1, Box(3, 0.5, 11, 1000, -0.1, 1, 1, 0)), 0.5 + 0.2 * 10);
  // No flows at all.
  SetBox({}, {}, {}, {});
  EXPECT_DOUBLE_EQ(BoxModel(0, Box(2, 3, 5, 100, 0.5, 0, 0, 0)), 3 + 0.5 * 5);
  EXPECT_DOUBLE_EQ(BoxModel(0, Box(3, 3, 5, 100, 0, 0, 0, 0)), 3);
  for (int type : {0, 1}) {
    try {
      BoxModel(0, Box(type, 3, 5, 100, 0, 0, 0, 0));
      ADD_FAILURE() << "0/0 gave a value";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), frame::ErrDivisionByZero);
    }
  }
  // A count beyond its array.
  try {
    BoxModel(0, Box(0, 0, 0, 100, 0, 0, 2, 0));
    ADD_FAILURE();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrSubscript);
  }
}

TEST_F(FarFieldCore, TransverseMixingBothSourceKinds) {
  FarTransverseParams p;
  p.InitialConcentration = 2;
  p.EffluentFlowRate = 0.5;
  p.Decay = 1e-5;
  p.AmbientVelocity = 0.4;
  p.TransverseDiffusion = 0.02;
  p.X = 300;
  p.RiverDepth = 1.5;
  p.Y = 3;
  const double point = 2 * 0.5 / 1.5 / std::sqrt(0.02 * 12.566370616 * 0.4 * 300) *
                       std::exp(-3.0 * 3 * 0.4 / (4 * 0.02 * 300) - 1e-5 * 300 / 0.4);
  EXPECT_DOUBLE_EQ(TransverseMixing(p), point);

  // The significant source is checked against the method of images (farfield_reference_test).
  p.SignificantSource = 1;
  p.RiverWidth = 0;
  p.LateralDistance = 10;
  EXPECT_THROW(TransverseMixing(p), frame::RuntimeError);
  p.SignificantSource = 0;
  p.X = -1;
  EXPECT_THROW(TransverseMixing(p), frame::RuntimeError);
}

TEST_F(FarFieldCore, FillsTakeRangeConstantsCountsAndSamples) {
  FillWorkingSet(2, 3);
  copyMCtoFarField(kBoxModel, true);
  FarFieldData& box = FarField(FarModel::Box);
  box.Inputs = {"1", "1000", MonteCarloMarker("2.5", 2), "2.5", "3.5", MonteCarloMarker("2.5", 1), "0:100:10:50"};
  box.Option = 3;
  BoxModelParams r;
  FillBoxModelRecord(box, r, FarFieldStore(FarModel::Box).Samples, 3);
  EXPECT_EQ(r.Time, 50);
  EXPECT_EQ(r.LossRate, 23);
  EXPECT_EQ(r.InflowCount, 2);
  EXPECT_EQ(r.OutflowCount, 4);
  EXPECT_EQ(r.ExternalSourceCount, 13);
  EXPECT_EQ(r.ReactionType, 3);
  for (auto [text, value] : {std::pair{"0:100:10", 100.0}, {"25", 25.0}}) {
    box.Inputs[bx::TimeRange] = text;
    FillBoxModelRecord(box, r, FarFieldStore(FarModel::Box).Samples, 0);
    EXPECT_EQ(r.Time, value) << text;
  }
  // The width and lateral distance are read whatever the source option.
  FarFieldData& tr = FarField(FarModel::Transverse);
  tr.Inputs = {"1", "2", "3", "4", "5", "0:10:1", "7", "40", "0:6:2:4", ""};
  FarTransverseParams t;
  FillTransverseRecord(tr, t, {}, 0);
  EXPECT_EQ(t.RiverWidth, 40);
  EXPECT_EQ(t.LateralDistance, 0);
  EXPECT_EQ(t.X, 10);
  EXPECT_EQ(t.Y, 4);
}

void SetInputs(FarModel model, std::vector<std::string> inputs, int option = 0) {
  FarField(model).Inputs = std::move(inputs);
  FarField(model).Option = static_cast<std::int16_t>(option);
}

// Each model's grid run puts each point's value into its place (the wiring; the values are
// checked against independent evaluations in farfield_reference_test).
TEST_F(FarFieldCore, RegularRunsPutEachPointInItsPlace) {
  SetInputs(FarModel::Estuary, {"2", "0.5", "0", "0.1", "30", "1000:2000:250", "20", "1000"});
  ASSERT_TRUE(CalculateFarField(FarModel::Estuary, false));
  const FarFieldResultArray& er = FarField(FarModel::Estuary).Results;
  ASSERT_EQ(er.Upper1, 5);
  // Without decay the estuary is flat below its outfall: Co·Qo/QR·(1 - exp(-Vf·L/DT)).
  const double flat = 2 * 0.5 / 20 * (1 - std::exp(-0.1 * 1000 / 30));
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(er(i), flat, 1e-15) << i;
  EXPECT_NEAR(frame::Val(FarField(FarModel::Estuary).ResultKind), flat, 1e-14);

  SetInputs(FarModel::Oceans, {"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"});
  ASSERT_TRUE(CalculateFarField(FarModel::Oceans, false));
  const FarFieldResultArray& orr = FarField(FarModel::Oceans).Results;
  ASSERT_EQ(orr.Upper1, 3);
  ASSERT_EQ(orr.Upper2, 3);
  OceanParams o{3, 0.5, 0, 0.2, 10, 50, 0, 0};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      o.XCoordinate = 100.0 * i;
      o.YCoordinate = -20 + 20.0 * (j - 1);
      EXPECT_EQ(orr(i, j), rOceans(&o));
    }
  o.XCoordinate = 300;
  o.YCoordinate = 0;
  EXPECT_EQ(FarField(FarModel::Oceans).ResultKind, frame::Str(rOceans(&o)));

  SetInputs(FarModel::SmallLakes, {"5", "100", "0.01", "80", "1e5", "0:30:10"});
  ASSERT_TRUE(CalculateFarField(FarModel::SmallLakes, false));
  SmallLakeParams l{5, 100, 0.01, 80, 1e5, 0};
  for (int i = 1; i <= 4; ++i) {
    l.Time = 10.0 * (i - 1);
    EXPECT_EQ(FarField(FarModel::SmallLakes).Results(i), rSmallLakes(&l));
  }
  // By hand: Co qo / (q + V lambda) (1 - exp(-(q/V + lambda) t)) at t = 30.
  EXPECT_NEAR(FarField(FarModel::SmallLakes).Results(4),
              5.0 * 100 / (80 + 1e5 * 0.01) * (1 - std::exp(-(80 / 1e5 + 0.01) * 30)), 1e-12);

  // Longitudinal: steady one-dimensional, instantaneous x by t.
  SetInputs(FarModel::Longitudinal, {"2", "0.3", "50", "100:300:100", "1e-5", "0.5", "20", "0:1000:500", "2", "30"}, 0);
  ASSERT_TRUE(CalculateFarField(FarModel::Longitudinal, false));
  RiverMixingParams rm{2, 0.3, 50, 300, 1e-5, 0.5, 20, 0, 2, 30, 0};
  EXPECT_FALSE(FarField(FarModel::Longitudinal).Results.TwoDimensional());
  for (int i = 1; i <= 3; ++i) {
    rm.XCoordinate = 500.0 * (i - 1);
    EXPECT_EQ(FarField(FarModel::Longitudinal).Results(i), std::max(0.0, rLongitudinalAdvection(&rm)));
  }
  FarField(FarModel::Longitudinal).Option = 1;
  rm.ReleaseType = 1;
  ASSERT_TRUE(CalculateFarField(FarModel::Longitudinal, false));
  const FarFieldResultArray& lr = FarField(FarModel::Longitudinal).Results;
  ASSERT_TRUE(lr.TwoDimensional());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      rm.XCoordinate = 500.0 * (i - 1);
      rm.Time = 100.0 * j;
      EXPECT_EQ(lr(i, j), std::max(0.0, rLongitudinalAdvection(&rm)));
    }

  // Transverse and box model against their own functions.
  SetInputs(FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:200:100", "1.5", "", "0:4:2", ""});
  ASSERT_TRUE(CalculateFarField(FarModel::Transverse, false));
  FarTransverseParams tp;
  tp.InitialConcentration = 2, tp.EffluentFlowRate = 0.5, tp.AmbientVelocity = 0.4, tp.TransverseDiffusion = 0.02;
  tp.RiverDepth = 1.5, tp.X = 200, tp.Y = 2;
  EXPECT_EQ(FarField(FarModel::Transverse).Results(2, 2), TransverseMixing(tp));

  SetBox({100}, {2}, {100}, {});
  SetInputs(FarModel::Box, {"0", "1000", "0", "1", "1", "0", "5:15:5"}, 2);
  ASSERT_TRUE(CalculateFarField(FarModel::Box, false));
  const FarFieldResultArray& br = FarField(FarModel::Box).Results;
  ASSERT_EQ(br.Upper1, 3);
  EXPECT_DOUBLE_EQ(br(1), 0.0);  // t = t0 = 5
  EXPECT_NEAR(br(3), 2 * (1 - std::exp(-1.0)), 1e-12);
  // Steady: one point, the time range ignored.
  FarField(FarModel::Box).Option = 0;
  FarField(FarModel::Box).Inputs[bx::TimeRange] = "junk";
  ASSERT_TRUE(CalculateFarField(FarModel::Box, false));
  EXPECT_EQ(FarField(FarModel::Box).Results.Upper1, 1);
  EXPECT_DOUBLE_EQ(FarField(FarModel::Box).Results(1), 2.0);
}

// The estuary's domain holds for drawn values too: a drawn L above the x of the result (here the
// draws 13 and 14 against x = 12.5) ends the run with an error and keeps the previous results.
TEST_F(FarFieldCore, EstuaryDrawsOutsideTheDomainAreErrors) {
  const frame::ThreadsForTest serial("1");
  FillWorkingSet(1, 4);
  copyMCtoFarField(kEstuary, true);
  SetInputs(FarModel::Estuary, {"2", "0.5", "1e-4", "0.1", "30", "12.5", "20", MonteCarloMarker("12", 1)});
  FarField(FarModel::Estuary).ResultKind = "kept";
  try {
    CalculateFarField(FarModel::Estuary, true);
    ADD_FAILURE() << "a drawn L above x was computed";
  } catch (const DomainError& e) {
    EXPECT_EQ(e.number(), frame::ErrInvalidArgument);
    // The message names the drawn row, its draw and the rule it breaks.
    EXPECT_EQ(std::string(e.what()).rfind("The value of 'Upstream Distance (L)' 13 in Monte Carlo draw 3 is outside the "
                                          "model's domain: it cannot be larger than the X coordinate 12.5.", 0),
              0u)
        << e.what();
  }
  EXPECT_EQ(FarField(FarModel::Estuary).ResultKind, "kept");
  EXPECT_FALSE(FarField(FarModel::Estuary).Results.Exists);
  // A drawn velocity below zero: named too.
  SetInputs(FarModel::Estuary, {"2", "0.5", "1e-4", MonteCarloMarker("0.1", 1), "30", "15", "20", "10"});
  frame::MonteCarloSampleArray& samples = FarFieldStore(FarModel::Estuary).Samples;
  samples(1, 2, 1) = -0.05;
  {
    // The run ends incomplete, its message told for the window to show after the run.
    frame::RunMessages told;
    EXPECT_FALSE(RunNamingDomainErrors([] { return CalculateFarField(FarModel::Estuary, true); }));
    ASSERT_EQ(told.Kept().size(), 1u);
    EXPECT_EQ(told.Kept()[0].title, "Input Data Error");
    EXPECT_EQ(told.Kept()[0].prompt.rfind("The value of 'Avg. Fresh Water Vel. (Vf)' -.05 in Monte Carlo draw 2 is "
                                          "outside the model's domain: it must be greater than zero.", 0),
              0u)
        << told.Kept()[0].prompt;
  }
  samples(1, 2, 1) = 12;
  // Draws inside the domain compute.
  SetInputs(FarModel::Estuary, {"2", "0.5", "1e-4", "0.1", "30", "15", "20", MonteCarloMarker("12", 1)});
  EXPECT_TRUE(CalculateFarField(FarModel::Estuary, true));
}

TEST_F(FarFieldCore, MonteCarloRunPerDrawAndStop) {
  // Progress and stop after every point: the serial run.
  const frame::ThreadsForTest serial("1");
  FillWorkingSet(2, 4);
  copyMCtoFarField(kEstuary, true);
  SetInputs(FarModel::Estuary, {MonteCarloMarker("2.5", 1), "0.5", "1e-4", "0.1", MonteCarloMarker("2.5", 2),
                                "0:2000:100:1500", "20", "1000"});
  ASSERT_TRUE(CalculateFarField(FarModel::Estuary, true));
  const FarFieldResultArray& r = FarField(FarModel::Estuary).Results;
  ASSERT_EQ(r.Upper1, 4);
  for (int k = 1; k <= 4; ++k) {
    EstuaryParams e{10.0 + k, 0.5, 1e-4, 0.1, 20.0 + k, 1500, 20, 1000};
    EXPECT_GT(r(k), 0);
    EXPECT_EQ(r(k), std::max(0.0, rEstuary(&e))) << k;
  }
  EXPECT_EQ(FarField(FarModel::Estuary).ResultKind, "Monte Carlo");
  int graphType = -1;
  EXPECT_TRUE(FarFieldOutputFits(FarModel::Estuary, true, graphType));
  EXPECT_EQ(graphType, 10);
  EXPECT_FALSE(FarFieldOutputFits(FarModel::Estuary, false, graphType));

  // A stopped run, Monte Carlo or regular, is no run: the results and their text stay as they were.
  const std::vector<double> before = FarField(FarModel::Estuary).Results.Values;
  FarField(FarModel::Estuary).ResultKind = "kept";
  EXPECT_FALSE(CalculateFarField(FarModel::Estuary, true, [](int, int k) { return k == 2; }));
  EXPECT_EQ(FarField(FarModel::Estuary).Results.Values, before);
  EXPECT_EQ(FarField(FarModel::Estuary).ResultKind, "kept");
  FarField(FarModel::Estuary).Inputs = {"1", "0.5", "1e-4", "0.1", "30", "1000:2000:100:1500", "20", "1000"};
  EXPECT_FALSE(CalculateFarField(FarModel::Estuary, false, [](int, int i) { return i == 3; }));
  EXPECT_EQ(FarField(FarModel::Estuary).ResultKind, "kept");
  EXPECT_EQ(FarField(FarModel::Estuary).Results.Values, before);
}

// The plot file without a window: the estuary's regular results over x, relative to Co.
TEST_F(FarFieldCore, PlotFileWithoutAWindow) {
  SetInputs(FarModel::Estuary, {"2", "0.5", "0", "0.1", "30", "1000:2000:500", "20", "1000"});
  ASSERT_TRUE(CalculateFarField(FarModel::Estuary, false));
  FarFieldPlotView view;
  view.graphType = 4;
  view.initialConcentration = 2;
  view.concentrationUnit = "kg/m\xC2\xB3";
  view.rows = {{" Initial Concentration (Co)", "2", "kg/m\xC2\xB3"}, {" X Coordinates (Min:Max:Step:Cons)", "1000:2000:500", "m"}};
  frame::TextFileWriter file(Path("e.plt"));
  WriteFarFieldPlot(file, FarModel::Estuary, view);
  file.Commit();
  const std::string bytes = frame::ReadFileBytes(Path("e.plt"));
  EXPECT_NE(bytes.find("Initial Concentration (Co): 2 kg/m\xB3\r\n"), std::string::npos) << bytes;
  const double flat = (1 - std::exp(-0.1 * 1000 / 30)) * 0.5 / 20;  // C/Co below the outfall
  EXPECT_NE(bytes.find("\r\n2000, " + frame::FormatByMagnitude(flat)), std::string::npos) << bytes;
  EXPECT_NE(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(FarFieldCore, OutputFitsByGraphType) {
  struct Case {
    FarModel model;
    std::vector<std::string> inputs;
    int option, type;
  } cases[] = {
      {FarModel::Transverse, {"1", "1", "0", "1", "1", "1:3:1", "1", "", "0:2:1", ""}, 0, 1},
      {FarModel::Transverse, {"1", "1", "0", "1", "1", "1:3:1", "1", "", "2", ""}, 0, 2},
      {FarModel::Oceans, {"1", "1", "0", "1", "1", "1", "5", "0:2:1"}, 0, 3},
      {FarModel::Oceans, {"1", "1", "0", "1", "1", "1", "5", "2"}, 0, 0},
      {FarModel::Longitudinal, {"1", "1", "1", "1:3:1", "0", "1", "1", "5:7:1", "1", "1"}, 1, 6},
      {FarModel::Longitudinal, {"1", "1", "1", "1", "0", "1", "1", "5:7:1", "1", "1"}, 0, 4},
      {FarModel::Estuary, {"1", "1", "0", "1", "1", "1:3:1", "1", "1"}, 0, 4},
      {FarModel::SmallLakes, {"1", "1", "0", "1", "1", "1:3:1"}, 0, 9},
  };
  for (const Case& c : cases) {
    SetInputs(c.model, c.inputs, c.option);
    FarField(c.model).Results = {};
    int type = -1;
    EXPECT_EQ(FarFieldOutputFits(c.model, false, type), c.type == 0) << FarModelKey(c.model);
    EXPECT_EQ(type, c.type) << FarModelKey(c.model);
    ASSERT_TRUE(CalculateFarField(c.model, false));
    EXPECT_TRUE(FarFieldOutputFits(c.model, false, type)) << FarModelKey(c.model);
  }
}

// The plot file and the data file of each model kind, regular and Monte Carlo, byte for byte
// against the stored files.
TEST_F(FarFieldCore, PlotAndDataFilesAreTheStoredOnes) {
  struct Case {
    const char* name;
    FarModel model;
    std::vector<std::string> inputs;
    int option;
    bool monte;
  } cases[] = {
      {"transverse.rvr", FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:2000:100", "1.5", "40", "0:40:2", "10"}, 1, false},
      {"longitudinal.rvr", FarModel::Longitudinal, {"2", "0.3", "50", "100:3000:100", "1e-5", "0.5", "20", "0:1000:50", "2", "30"}, 0, false},
      {"longitudinal.riv", FarModel::Longitudinal, {"2", "0.3", "50", "100:300:100", "1e-5", "0.5", "20", "0:1000:500", "2", "30"}, 2, true},
      {"estuary.est", FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:20000:250", "20", "1000"}, 0, false},
      {"estuary.etr", FarModel::Estuary, {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:250", "20", "1000"}, 0, true},
      {"lake.lak", FarModel::SmallLakes, {"5", "100", "0.01", "80", "1e5", "0:300:1"}, 0, false},
      {"box.lak", FarModel::Box, {"1", "1000", "0.01", "2", "1", "0", "0:100:0.5"}, 2, false},
      {"oceans.oce", FarModel::Oceans, {"3", "0.5", "0", "0.2", "10", "50", "100:3000:100", "-200:200:20"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string key = FarModelKey(c.model);
    SetBox({100, 50}, {2, 3}, {120}, {});
    SetInputs(c.model, c.inputs, c.option);
    if (c.monte) {
      FillWorkingSet(2, 40);
      FarField(c.model).Inputs[0] = MonteCarloMarker("2.5", 1);
      copyMCtoFarField(key, true);
    }
    ASSERT_TRUE(CalculateFarField(c.model, c.monte));
    FarFieldPlotView view;
    ASSERT_TRUE(FarFieldOutputFits(c.model, c.monte, view.graphType));
    view.initialConcentration = 2;
    view.optionCaption = "Option " + std::to_string(c.option);
    view.concentrationUnit = "kg/m\xC2\xB3";
    view.rows = {{" Initial Concentration (Co)", "2", "kg/m\xC2\xB3"}, {" X Coordinates (Min:Max:Step:Cons)", c.inputs[5], "m"}};
    view.resultPoint = "100";
    frame::TextFileWriter plot(Path("plot.plt"));
    WriteFarFieldPlot(plot, c.model, view);
    plot.Commit();
    const fs::path goldens = fs::path(ORVANE_TEST_DATA) / "tests/fixtures/goldens";
    frame::testing::ExpectGoldenFile(goldens / (std::string(c.name) + ".plt"), frame::ReadFileBytes(Path("plot.plt")));
    saveSurfacefile(Path(c.name), kFarFieldFamily, key);
    frame::testing::ExpectGoldenFile(goldens / c.name, frame::ReadFileBytes(Path(c.name)));
  }
}

// Writes the model's file, reads it back and writes it again: byte-identical, same data.
TEST_F(FarFieldCore, DataFileBlocksRoundTrip) {
  struct Case {
    FarModel model;
    const char* ext;
    std::vector<std::string> inputs;
    int option;
    bool monte;
  } cases[] = {
      {FarModel::Transverse, "rvr", {"2", "0.5", "0", "0.4", "0.02", "100:200:100", "1.5", "40", "0:4:2", "10"}, 1, false},
      {FarModel::Longitudinal, "rvr", {"2", "0.3", "50", "100:300:100", "1e-5", "0.5", "20", "0:1000:500", "2", "30"}, 0, false},
      {FarModel::Longitudinal, "riv", {"2", "0.3", "50", "100:300:100", "1e-5", "0.5", "20", "0:1000:500", "2", "30"}, 2, true},
      {FarModel::Estuary, "est", {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:250", "20", "1000"}, 0, false},
      {FarModel::Estuary, "etr", {"2", "0.5", "1e-6", "0.1", "30", "1000:2000:250", "20", "1000"}, 0, true},
      {FarModel::SmallLakes, "lak", {"5", "100", "0.01", "80", "1e5", "0:30:10"}, 0, false},
      {FarModel::Box, "lak", {"1", "1000", "0.01", "2", "1", "0", "0:10:5"}, 2, false},
      {FarModel::Box, "lke", {"1", "1000", "0.01", "2", "1", "0", "0:10:5"}, 3, true},
      {FarModel::Oceans, "oce", {"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"}, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    const std::string key = FarModelKey(c.model);
    SetBox({100, 50}, {2, 3}, {120}, {});
    SetInputs(c.model, c.inputs, c.option);
    if (c.monte) {
      FillWorkingSet(2, 3);
      FarField(c.model).Inputs[0] = MonteCarloMarker("2.5", 1);
      copyMCtoFarField(key, true);
    }
    ASSERT_TRUE(CalculateFarField(c.model, c.monte)) << key;
    const std::string first = Path(std::string("a.") + c.ext), second = Path(std::string("b.") + c.ext);
    saveSurfacefile(first, kFarFieldFamily, key);
    const FarFieldData before = FarField(c.model);
    ResetFarFieldModel(key);
    FarField(c.model).Results = {};
    FarField(c.model).Option = 9;
    BoxModelArrays() = {};
    std::string family, model;
    readSurfacefile(first, family, model);
    EXPECT_EQ(model, key);
    const FarFieldData& after = FarField(c.model);
    EXPECT_EQ(after.Inputs, before.Inputs) << key;
    if (c.model == FarModel::Transverse || c.model == FarModel::Longitudinal || c.model == FarModel::Box) {
      EXPECT_EQ(after.Option, c.option);
    }
    EXPECT_EQ(after.Results.Upper1, before.Results.Upper1);
    EXPECT_EQ(after.Results.Upper2, before.Results.Upper2);
    for (size_t v = 0; v < before.Results.Values.size(); ++v)
      EXPECT_NEAR(after.Results.Values[v], before.Results.Values[v], 1e-13 * std::fabs(before.Results.Values[v])) << key;
    saveSurfacefile(second, kFarFieldFamily, key);
    EXPECT_EQ(frame::ReadFileBytes(first), frame::ReadFileBytes(second)) << c.ext;
    if (c.model == FarModel::Box) {
      EXPECT_EQ(BoxModelArrays().InflowConcentrations, (std::vector<double>{0, 2, 3}));
      EXPECT_EQ(BoxModelArrays().OutflowRates, (std::vector<double>{0, 120}));
    }
  }
  // Layouts: the ocean result ends the input line; the box model's tributary lines.
  const std::string oce = frame::ReadFileBytes(Path("a.oce"));
  EXPECT_NE(oce.find("Oceans\r\n3,0.5,0,0.2,10,50,100:300:100,-20:20:20:0,"), std::string::npos);
  EXPECT_NE(oce.find("\r\n[Begin Regular Output]\r\n 3\r\n 3\r\n"), std::string::npos);
  const std::string lke = frame::ReadFileBytes(Path("a.lke"));
  EXPECT_NE(lke.find("Small Lakes (Box Model)\r\nMonte Carlo            |2.5: 1,1000,0.01,2,1,0\r\n 3 \r\n0:10:5\r\n"
                     "Monte Carlo\r\n 2 , 100 \r\n 3 , 50 \r\n 120 \r\n[Begin Monte Carlo Output]\r\n 4 \r\n"),
            std::string::npos);
}

TEST_F(FarFieldCore, BlockWithoutOutputAndFailedRead) {
  // Never calculated: no output section; the reader stops before the Monte Carlo section.
  SetInputs(FarModel::Estuary, {"2", "0.5", "0", "0.1", "30", "1000:1010:5", "20", "1000"});
  saveSurfacefile(Path("n.est"), kFarFieldFamily, kEstuary);
  std::string family, model;
  readSurfacefile(Path("n.est"), family, model);
  EXPECT_EQ(FarField(FarModel::Estuary).Inputs[es::L], "1000");
  EXPECT_FALSE(FarField(FarModel::Estuary).Results.Exists);

  ASSERT_TRUE(CalculateFarField(FarModel::Estuary, false));
  saveSurfacefile(Path("good.est"), kFarFieldFamily, kEstuary);
  const std::string good = frame::ReadFileBytes(Path("good.est"));
  FarField(FarModel::Estuary).Inputs[es::L] = "777";
  const FarFieldResultArray results = FarField(FarModel::Estuary).Results;
  for (const std::string& bytes : std::vector<std::string>{frame::ReplaceFirst("[End Regular Output]", "[End Output]", good),
                                   frame::ReplaceFirst("[Begin Regular Output]", "[Begin Output]", good),
                                   good.substr(0, good.find("[End Regular"))}) {
    frame::WriteFileAtomically(Path("bad.est"), bytes);
    try {
      readSurfacefile(Path("bad.est"), family, model);
      ADD_FAILURE() << "read succeeded";
    } catch (const frame::RuntimeError& e) {
      EXPECT_EQ(e.number(), 62);
    }
    EXPECT_EQ(FarField(FarModel::Estuary).Inputs[es::L], "777");
    EXPECT_EQ(FarField(FarModel::Estuary).Results.Values, results.Values);
  }
}

TEST_F(FarFieldCore, ResetAndStoreCopy) {
  copyMCtoFarField(kOceans, false);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 0);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 1);
  FillWorkingSet(1, 2);
  copyMCtoFarField(kOceans, true);
  EXPECT_EQ(FarFieldStore(FarModel::Oceans).Iterations, 3);
  FarField(FarModel::Oceans).DataFilePath = "/x/sea.oce";
  FarField(FarModel::Oceans).Inputs[oc::Co] = "3";
  EXPECT_EQ(GetFarFieldFileName(kOceans), "/x/sea.oce");
  ResetFarFieldModel(kOceans);
  EXPECT_EQ(GetFarFieldFileName(kOceans), "");
  EXPECT_EQ(FarField(FarModel::Oceans).Inputs[oc::Co], "");
  EXPECT_EQ(FarFieldStore(FarModel::Oceans).Iterations, 0);
  // An unknown model is an internal error, thrown for the window to report.
  EXPECT_EQ(frame::testing::ThrownText([&] { copyMCtoFarField("Ponds", true); }),
      "There is an error due to Ponds.(Inside copyMCtoFarField)");
  EXPECT_TRUE(messages_.Boxes().empty());
}

}  // namespace
}  // namespace surface
