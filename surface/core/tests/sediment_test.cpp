// The sediment core: the mixing-tank solution against hand evaluation, the runs against direct
// lakriv calls and against independent evaluations of each model,
// stops, the fills, the data-file block round trip and a failed read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/testing/thrown.h"
#include "base/textfile.h"
#include "frame/threads_for_test.h"
#include "base/text_utilities.h"
#include "kernels/lakriv/lakriv.h"
#include "platform/library.h"
#include "platform/msgbox.h"
#include "platform/testing/scripted.h"
#include "surface/core/datafile.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment.h"

namespace surface {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFletcherInputs{"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"};
const std::vector<std::string> kOnishiInputs{"2", "1", "0.5", "0:10:2:5", "3", "0.2", "3", "0.01"};
const std::vector<std::string> kEstuaryInputs{"1000", "500", "0.3", "0.01", "1e-4", "1e-3", "0.5",
                                              "20",   "0.1", "5",   "0.2",  "0:100:50:50", "1:3:1:2"};
const std::vector<std::string> kLakeInputs{"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"};

class SedimentCore : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    RegisterSedimentFamily();
    dir_ = fs::temp_directory_path() / ("sediment_core_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (int m = 0; m < 4; ++m) {
      const SedimentModel model = static_cast<SedimentModel>(m);
      ResetSedimentModel(SedimentModelKey(model));
      Sediment(model).Results = {};
    }
    SedimentArrays() = {{0, 100, 40}, {0, 2, 5}, {0, 8, 6, 4}, {0, 100, 200, 300}};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    Sediment(SedimentModel::Fletcher).Inputs = kFletcherInputs;
    Sediment(SedimentModel::Onishi).Inputs = kOnishiInputs;
    Sediment(SedimentModel::Estuaries).Inputs = kEstuaryInputs;
    Sediment(SedimentModel::Lakes).Inputs = kLakeInputs;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
  platform::testing::ScriptedMessages messages_;
};

// Working set of `variables` variables and `terms` terms, samples 10*v + t; copied into the store.
void FillStore(const std::string& key, int variables, int terms) {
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
  copyMCtoSediment(key, true);
}

int Number(const std::function<void()>& f) {
  try {
    f();
  } catch (const frame::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST_F(SedimentCore, OnishiAgainstHandEvaluation) {
  OnishiParams p;
  p.Sn = 0.5;
  p.CL1 = 2;
  p.CpL1 = 1;
  p.Kd = 0.2;
  p.n = 3;
  p.t = 4;
  p.dt = 3;
  p.Lambda = 0.01;
  const std::vector<double> q{0, 8, 6, 4}, v{0, 100, 200, 300};
  const double k1 = 0.08 + 0.01, k2 = 0.03 + 0.01;
  const double a = (3.0 * 3 / 1.1) * 0.08 * 0.03 / 300;
  const double expected = a * (-k1 * std::exp(-k1 * 4) / (-k1 * (k2 - k1)) + -k2 * std::exp(-k2 * 4) / (-k2 * (k1 - k2)));
  EXPECT_NEAR(OnishiModel(p, q, v), expected, 1e-15);

  p.n = 1;
  EXPECT_EQ(OnishiModel(p, q, v), 0.0);
  p.n = 3;
  EXPECT_EQ(Number([&] { OnishiModel(p, {0, 8, 16, 4}, v); }), frame::ErrDivisionByZero);  // equal rates
  EXPECT_EQ(Number([&] { OnishiModel(p, q, {0, 100, 200, 0}); }), frame::ErrDivisionByZero);
  p.n = 4;
  EXPECT_EQ(Number([&] { OnishiModel(p, q, v); }), frame::ErrSubscript);
}

// The wiring of each regular run: progress, point order and the result text at the range constants.
// The values themselves are checked against independent evaluations below.
TEST_F(SedimentCore, RegularRunsPutEachPointInItsPlace) {
  // Progress and stop after every point: the serial run.
  const frame::ThreadsForTest serial("1");
  std::vector<std::pair<int, int>> seen;
  auto record = [&](int total, int done) {
    seen.emplace_back(total, done);
    return false;
  };

  ASSERT_TRUE(CalculateSediment(SedimentModel::Fletcher, false, record));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}}));
  FletcherParams f{50, 0.2, 3, 1e-4, 0.5, 2000, 0.1, 2};
  const double flows[] = {100, 40}, concs[] = {2, 5};
  const double fv = s_Fletcher(&f, flows, concs);
  EXPECT_TRUE(std::isfinite(fv));
  EXPECT_EQ(Sediment(SedimentModel::Fletcher).Results.Upper1, 1);
  EXPECT_EQ(Sediment(SedimentModel::Fletcher).Results(1), fv);
  EXPECT_EQ(Sediment(SedimentModel::Fletcher).ResultKind, frame::Str(fv));

  seen.clear();
  ASSERT_TRUE(CalculateSediment(SedimentModel::Lakes, false, record));
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.back(), (std::pair<int, int>{6, 6}));
  SedimentLakeParams l{1000, 5, 0.1, 0.1, 10, 0.01, 0.001, 0.5, 1e6, 0};  // Kf row 5 at 24, V row 3 at 40
  const SedimentData& lakes = Sediment(SedimentModel::Lakes);
  ASSERT_EQ(lakes.Results.Upper1, 6);
  for (int j = 1; j <= 6; ++j) {
    l.Time = 2.0 * (j - 1);
    EXPECT_EQ(lakes.Results(j), s_Lakes(&l)) << j;
  }
  l.Time = 5;
  EXPECT_EQ(lakes.ResultKind, frame::Str(s_Lakes(&l)));

  seen.clear();
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false, record));
  EXPECT_EQ(seen.back(), (std::pair<int, int>{9, 9}));
  SedimentEstuaryParams e{1000, 0.5, 5, 0.2, 20, 0.1, 0, 0, 0.3, 0.01, 1e-3, 1e-4, 500};
  const SedimentData& est = Sediment(SedimentModel::Estuaries);
  ASSERT_EQ(est.Results.Upper1, 3);
  ASSERT_EQ(est.Results.Upper2, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      e.XCoordinate = 50.0 * (i - 1);
      e.Time = 1.0 * j;
      EXPECT_EQ(est.Results(i, j), s_Estuaries(&e)) << i << "," << j;
    }
  e.XCoordinate = 50;
  e.Time = 2;
  EXPECT_EQ(est.ResultKind, frame::Str(s_Estuaries(&e)));

  ASSERT_TRUE(CalculateSediment(SedimentModel::Onishi, false));
  OnishiParams o;
  FillOnishiRecord(Sediment(SedimentModel::Onishi), o, SedimentStore(SedimentModel::Onishi).Samples, 0);
  EXPECT_EQ(o.t, 5);
  EXPECT_EQ(o.n, 3);
  const SedimentArraySet& a = SedimentArrays();
  o.t = 6;
  EXPECT_EQ(Sediment(SedimentModel::Onishi).Results(4), OnishiModel(o, a.TankFlowDischarges, a.TankWaterVolumes));
}

// Classic fourth-order Runge-Kutta for y' = f(y) from 0 to t in steps of h.
template <size_t N, typename F>
std::array<double, N> Integrate(std::array<double, N> y, double t, double h, F f) {
  auto add = [](const std::array<double, N>& a, const std::array<double, N>& b, double s) {
    std::array<double, N> r;
    for (size_t i = 0; i < N; ++i) r[i] = a[i] + s * b[i];
    return r;
  };
  const int steps = static_cast<int>(std::lround(t / h));
  for (int i = 0; i < steps; ++i) {
    const auto k1 = f(y), k2 = f(add(y, k1, h / 2)), k3 = f(add(y, k2, h / 2)), k4 = f(add(y, k3, h));
    for (size_t j = 0; j < N; ++j) y[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
  }
  return y;
}

// Each model run from window-ordered inputs against an evaluation that does not go through the
// record fills: a hand formula or the model's balance equations integrated numerically.
TEST_F(SedimentCore, EachModelAgainstAnIndependentEvaluation) {
  // River with two tributaries.
  Sediment(SedimentModel::Fletcher).Inputs = {"300", "0.5", "2e-3", "1e-6", "0.8", "12000", "5", "2"};
  SedimentArrays().TributaryFlows = {0, 40, 25};
  SedimentArrays().TributaryConcentrations = {0, 1e-4, 3e-4};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Fletcher, false));
  const double river = (std::exp(-1e-6 * 12000 / 0.8) * 2e-3 * 0.5 + 40 * 1e-4 + 25 * 3e-4) / 300;
  EXPECT_NEAR(river, 4.161703979867687e-05, 1e-18);
  EXPECT_NEAR(Sediment(SedimentModel::Fletcher).Results(1), river, 1e-12 * river);

  // Four tanks: a pulse into the first is carried down tanks 1..3; the result is the inflow into
  // the last per unit of its volume.
  Sediment(SedimentModel::Onishi).Inputs = {"5", "2", "0.04", "0:12:3:6", "0.5", "25", "4", "0.0231"};
  SedimentArrays().TankFlowDischarges = {0, 30, 45, 50, 60};
  SedimentArrays().TankWaterVolumes = {0, 100, 300, 250, 400};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Onishi, false));
  const double rate[] = {0, 0.3, 0.15, 0.2};
  auto chain = [&](const std::array<double, 3>& x) {
    std::array<double, 3> dx;
    for (int i = 0; i < 3; ++i) dx[i] = (i ? rate[i] * x[i - 1] : 0.0) - (rate[i + 1] + 0.0231) * x[i];
    return dx;
  };
  const std::array<double, 3> pulse{(5.0 + 2.0) * 0.5 / (25 * 0.04 + 1), 0, 0};
  const SedimentData& onishi = Sediment(SedimentModel::Onishi);
  ASSERT_EQ(onishi.Results.Upper1, 5);
  for (int j = 2; j <= 5; ++j) {
    const double expected = rate[3] * Integrate(pulse, 3.0 * (j - 1), 1e-3, chain)[2] / 400;
    EXPECT_NEAR(onishi.Results(j), expected, 1e-9 * expected) << j;
  }
  const double atSix = rate[3] * Integrate(pulse, 6, 1e-3, chain)[2] / 400;
  EXPECT_NEAR(frame::Val(onishi.ResultKind), atSix, 1e-9 * atSix);

  // Estuary puff over a two-layer bed.
  Sediment(SedimentModel::Estuaries).Inputs = {"50", "2000", "0.05", "0.001", "1e-6", "1e-7", "20", "30", "0.5",
                                               "6",  "0.1",  "0:4000:2000:2000", "86400:259200:86400:172800"};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false));
  const SedimentData& estuary = Sediment(SedimentModel::Estuaries);
  ASSERT_EQ(estuary.Results.Upper1, 3);
  ASSERT_EQ(estuary.Results.Upper2, 3);
  EXPECT_NEAR(estuary.Results(1, 1), 7.881438383675399e-07, 1e-9 * 7.9e-07);
  EXPECT_NEAR(estuary.Results(3, 3), 2.7178899488527154e-07, 1e-9 * 2.7e-07);
  EXPECT_NEAR(frame::Val(estuary.ResultKind), 4.6904232343149836e-07, 1e-9 * 4.7e-07);

  // Lake water w and bed s: exchange Kf (w - s/Kd) across the bed, deposition V Kd w, burial V s,
  // outflow q/Vol and decay in both.
  Sediment(SedimentModel::Lakes).Inputs = {"100", "5e7", "2e7", "0.02", "0.0231", "0.3", "8", "0.05", "10", "0:20:5:10"};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Lakes, false));
  const double q = 2e7, vol = 5e7, v = 0.02, lambda = 0.0231, kf = 0.3, d1 = 8, d2 = 0.05, kd = 10;
  auto lake = [&](const std::array<double, 2>& y) {
    const double exchange = kf * (y[0] - y[1] / kd), deposit = v * kd * y[0], burial = v * y[1];
    return std::array<double, 2>{-(q / vol + lambda) * y[0] - (exchange + deposit) / d1,
                                 (exchange + deposit - burial) / d2 - lambda * y[1]};
  };
  const SedimentData& lakes = Sediment(SedimentModel::Lakes);
  ASSERT_EQ(lakes.Results.Upper1, 5);
  EXPECT_NEAR(lakes.Results(1), 100 / vol, 1e-15 * 100 / vol);
  for (int j = 2; j <= 5; ++j) {
    const double expected = Integrate(std::array<double, 2>{100 / vol, 0}, 5.0 * (j - 1), 1e-3, lake)[0];
    EXPECT_NEAR(lakes.Results(j), expected, 1e-9 * expected) << j;
  }
  const double atTen = Integrate(std::array<double, 2>{100 / vol, 0}, 10, 1e-3, lake)[0];
  EXPECT_NEAR(frame::Val(lakes.ResultKind), atTen, 1e-9 * atTen);
}

// Without decay (and, for the estuary, without settling): the river is a plain mixing of its
// loads, the lake and the tanks their balances integrated, and the estuary puff keeps its whole
// activity M1/(m·A) along x (quadrature), also for a wide puff far downstream.
TEST_F(SedimentCore, ZeroDecayAgainstIndependentEvaluations) {
  Sediment(SedimentModel::Fletcher).Inputs = {"300", "0.5", "2e-3", "0", "0.8", "12000", "5", "1"};
  SedimentArrays().TributaryFlows = {0, 40};
  SedimentArrays().TributaryConcentrations = {0, 1e-4};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Fletcher, false));
  EXPECT_NEAR(Sediment(SedimentModel::Fletcher).Results(1), (2e-3 * 0.5 + 40 * 1e-4) / 300, 1e-18);

  Sediment(SedimentModel::Lakes).Inputs = {"100", "5e7", "2e7", "0.02", "0", "0.3", "8", "0.05", "10", "0:20:10"};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Lakes, false));
  const double q = 2e7, vol = 5e7, v = 0.02, kf = 0.3, d1 = 8, d2 = 0.05, kd = 10;
  auto lake = [&](const std::array<double, 2>& y) {
    const double exchange = kf * (y[0] - y[1] / kd), deposit = v * kd * y[0], burial = v * y[1];
    return std::array<double, 2>{-(q / vol) * y[0] - (exchange + deposit) / d1, (exchange + deposit - burial) / d2};
  };
  for (int j = 1; j <= 3; ++j) {
    const double expected = Integrate(std::array<double, 2>{100 / vol, 0}, 10.0 * (j - 1), 1e-3, lake)[0];
    EXPECT_NEAR(Sediment(SedimentModel::Lakes).Results(j), expected, 1e-9 * expected) << j;
  }

  Sediment(SedimentModel::Onishi).Inputs = {"5", "2", "0.04", "0:12:6", "0.5", "25", "3", "0"};
  SedimentArrays().TankFlowDischarges = {0, 30, 45, 50};
  SedimentArrays().TankWaterVolumes = {0, 100, 300, 250};
  ASSERT_TRUE(CalculateSediment(SedimentModel::Onishi, false));
  const double rate[] = {0.3, 0.15};
  auto chain = [&](const std::array<double, 2>& x) {
    return std::array<double, 2>{-rate[0] * x[0], rate[0] * x[0] - rate[1] * x[1]};
  };
  const std::array<double, 2> pulse{(5.0 + 2.0) * 0.5 / (25 * 0.04 + 1), 0};
  for (int j = 2; j <= 3; ++j) {
    const double expected = rate[1] * Integrate(pulse, 6.0 * (j - 1), 1e-3, chain)[1] / 250;
    EXPECT_NEAR(Sediment(SedimentModel::Onishi).Results(j), expected, 1e-9 * expected) << j;
  }

  // Estuary: M1 1000, A 500, Kd 0.5, d1 5, d2 0.2 -> m = p + r·κ with p = 5/5.2.
  const double p = 5 / 5.2, m = p + (1 - p) * 0.5;
  for (const char* time : {"3600", "864000"}) {
    Sediment(SedimentModel::Estuaries).Inputs = {"1000", "500", "0.3", "0.01", "0", "0", "0.5", "20", "0.1", "5",
                                                 "0.2",  "-200000:800000:50", time};
    ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false)) << time;
    const FarFieldResultArray& r = Sediment(SedimentModel::Estuaries).Results;
    double integral = 0;  // trapezoid rule over the x points
    for (int i = 1; i <= r.Upper1; ++i) integral += r(i, 1) * (i == 1 || i == r.Upper1 ? 25.0 : 50.0);
    EXPECT_NEAR(integral, 1000 / (m * 500), 1e-6 * 1000 / (m * 500)) << time;
  }
}

TEST_F(SedimentCore, MonteCarloRunsAndStops) {
  // Progress and stop after every point: the serial run.
  const frame::ThreadsForTest serial("1");
  FillStore(kSedimentLakes, 1, 10);
  Sediment(SedimentModel::Lakes).Inputs[sk::M1] = MonteCarloMarker("2.5", 1);
  ASSERT_TRUE(CalculateSediment(SedimentModel::Lakes, true));
  const SedimentData& lakes = Sediment(SedimentModel::Lakes);
  EXPECT_EQ(lakes.ResultKind, "Monte Carlo");
  ASSERT_EQ(lakes.Results.Upper1, 10);
  SedimentLakeParams l{0, 5, 0.1, 0.1, 10, 0.01, 0.001, 0.5, 1e6, 5};
  for (int k = 1; k <= 10; ++k) {
    l.ReleasedActivity = 10.0 + k;
    EXPECT_EQ(lakes.Results(k), s_Lakes(&l)) << k;
  }

  auto stopAt3 = [](int, int done) { return done == 3; };
  // A stopped run is abandoned, Monte Carlo or regular: the previous results and text stay.
  const std::vector<double> before = lakes.Results.Values;
  Sediment(SedimentModel::Lakes).ResultKind = " 1";
  Sediment(SedimentModel::Lakes).Inputs[sk::M1] = MonteCarloMarker("7", 1);
  EXPECT_FALSE(CalculateSediment(SedimentModel::Lakes, true, stopAt3));
  EXPECT_EQ(lakes.ResultKind, " 1");
  EXPECT_EQ(lakes.Results.Values, before);
  Sediment(SedimentModel::Lakes).Inputs[sk::M1] = "1000";
  Sediment(SedimentModel::Lakes).ResultKind = " 1";
  Sediment(SedimentModel::Lakes).ResultStale = true;
  EXPECT_FALSE(CalculateSediment(SedimentModel::Lakes, false, stopAt3));
  EXPECT_EQ(lakes.ResultKind, " 1");
  EXPECT_TRUE(lakes.ResultStale);
  FillStore(kSedimentEstuaries, 1, 10);
  Sediment(SedimentModel::Estuaries).ResultKind = " 2";
  Sediment(SedimentModel::Estuaries).Inputs[se::M1] = MonteCarloMarker("2.5", 1);
  EXPECT_FALSE(CalculateSediment(SedimentModel::Estuaries, true, stopAt3));
  EXPECT_EQ(Sediment(SedimentModel::Estuaries).ResultKind, " 2");
}

TEST_F(SedimentCore, TributaryCountBeyondArraysIsRefused) {
  // A count beyond the grid is an error of the run (subscript out of range), never zeros shown as a
  // result: the results and their text stay as they were.
  Sediment(SedimentModel::Fletcher).Inputs[fd::n] = "5";  // two tributaries held
  Sediment(SedimentModel::Fletcher).ResultKind = " 4";
  try {
    CalculateSediment(SedimentModel::Fletcher, false);
    ADD_FAILURE();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrSubscript);
  }
  EXPECT_EQ(Sediment(SedimentModel::Fletcher).ResultKind, " 4");
  Sediment(SedimentModel::Onishi).Inputs[on::n] = "7";
  Sediment(SedimentModel::Onishi).ResultKind = " 3";
  Sediment(SedimentModel::Onishi).ResultStale = true;
  EXPECT_THROW(CalculateSediment(SedimentModel::Onishi, false), frame::RuntimeError);
  EXPECT_EQ(Sediment(SedimentModel::Onishi).ResultKind, " 3");
  EXPECT_TRUE(Sediment(SedimentModel::Onishi).ResultStale);
}

TEST_F(SedimentCore, ResultsThatAreNotNumbersAreErrors) {
  // Lakes with Kd = 0 and Estuaries with d2 = 0 or a time of 0 evaluate to NaN: an error, not a result.
  Sediment(SedimentModel::Lakes).Inputs = {"100", "5e7", "2e7", "0.02", "0.0231", "0.3", "8", "0.05", "0", "0:20:5:10"};
  Sediment(SedimentModel::Lakes).ResultKind = " 5";
  EXPECT_THROW(CalculateSediment(SedimentModel::Lakes, false), frame::RuntimeError);
  EXPECT_EQ(Sediment(SedimentModel::Lakes).ResultKind, " 5");
  for (const char* d2 : {"0", "0.1"}) {
    Sediment(SedimentModel::Estuaries).Inputs = {"50", "2000", "0.05", "0.001", "1e-6", "1e-7", "20", "30", "0.5",
                                                 "6",  d2,     "0:4000:2000:2000", std::string(d2) == "0" ? "86400" : "0"};
    EXPECT_THROW(CalculateSediment(SedimentModel::Estuaries, false), frame::RuntimeError) << d2;
  }
}

TEST_F(SedimentCore, DataFileBlocksRoundTrip) {
  struct Case {
    SedimentModel model;
    const char* ext;
    bool monte;
  } cases[] = {{SedimentModel::Fletcher, "riv", false}, {SedimentModel::Fletcher, "riv", true},
               {SedimentModel::Onishi, "riv", false},   {SedimentModel::Onishi, "riv", true},
               {SedimentModel::Estuaries, "etr", false}, {SedimentModel::Estuaries, "etr", true},
               {SedimentModel::Lakes, "lke", false},    {SedimentModel::Lakes, "lke", true}};
  int n = 0;
  for (const Case& c : cases) {
    SetUp();
    const std::string key = SedimentModelKey(c.model);
    if (c.monte) {
      FillStore(key, 1, 3);
      Sediment(c.model).Inputs[0] = MonteCarloMarker("2.5", 1);
    }
    ASSERT_TRUE(CalculateSediment(c.model, c.monte)) << key;
    const std::string first = Path(std::to_string(n) + "a." + c.ext), second = Path(std::to_string(n) + "b." + c.ext);
    ++n;
    saveSurfacefile(first, kSedimentFamily, key);
    const SedimentData before = Sediment(c.model);
    const SedimentArraySet arrays = SedimentArrays();
    ResetSedimentModel(key);
    Sediment(c.model).Results = {};
    SedimentArrays() = {};
    std::string family, model;
    readSurfacefile(first, family, model);
    EXPECT_EQ(family, kSedimentFamily);
    EXPECT_EQ(model, key);
    const SedimentData& after = Sediment(c.model);
    EXPECT_EQ(after.Inputs, before.Inputs) << key;
    EXPECT_EQ(after.ResultKind, before.ResultKind) << key;
    if (c.model == SedimentModel::Fletcher && !c.monte) {
      EXPECT_FALSE(after.Results.Exists);
    } else {
      EXPECT_EQ(after.Results.Upper1, before.Results.Upper1) << key;
      EXPECT_EQ(after.Results.Upper2, before.Results.Upper2) << key;
      for (size_t v = 0; v < before.Results.Values.size(); ++v)
        EXPECT_NEAR(after.Results.Values[v], before.Results.Values[v], 1e-13 * std::fabs(before.Results.Values[v])) << key;
    }
    if (c.model == SedimentModel::Fletcher) { EXPECT_EQ(SedimentArrays().TributaryFlows, arrays.TributaryFlows); }
    if (c.model == SedimentModel::Onishi) { EXPECT_EQ(SedimentArrays().TankWaterVolumes, arrays.TankWaterVolumes); }
    if (c.monte) { EXPECT_EQ(SedimentStore(c.model).Iterations, 4); }
    saveSurfacefile(second, kSedimentFamily, key);
    const std::string resultLine = "\r\n" + before.ResultKind + "\r\n";
    EXPECT_NE(frame::ReadFileBytes(first).find(resultLine), std::string::npos) << key << c.monte;
    EXPECT_EQ(frame::ReadFileBytes(first), frame::ReadFileBytes(second)) << key << c.monte;
  }
  // Layouts: tank lines after the inputs; the Fletcher regular block ends with its result line;
  // the Lakes regular output section.
  const std::string riv = frame::ReadFileBytes(Path("2a.riv"));
  EXPECT_NE(riv.find("Onishi Model\r\n2,1,0.5,0:10:2:5,3,0.2,3,0.01\r\n 8 , 100 \r\n 6 , 200 \r\n 4 , 300 \r\n"),
            std::string::npos);
  const std::string fl = frame::ReadFileBytes(Path("0a.riv"));
  const std::string tributaryLines = "50,0.2,3,1e-4,0.5,2000,0.1,2\r\n 100 , 2 \r\n 40 , 5 \r\n";
  const size_t tributaries = fl.find(tributaryLines);
  ASSERT_NE(tributaries, std::string::npos);
  const size_t result = fl.find("\r\n", tributaries + tributaryLines.size());
  EXPECT_EQ(fl.compare(result, 28, "\r\n[Begin Monte Carlo Data]\r\n"), 0);
  EXPECT_EQ(fl.find("Output]"), std::string::npos);
  const std::string lke = frame::ReadFileBytes(Path("6a.lke"));
  const size_t at = lke.find("[Begin Regular Output]\r\n 6\r\n");
  ASSERT_NE(at, std::string::npos);
  const size_t end = lke.find("[End Regular Output]\r\n", at);
  ASSERT_NE(end, std::string::npos);
  const std::string values = lke.substr(at + 28, end - at - 28);
  EXPECT_EQ(std::count(values.begin(), values.end(), ','), 6);
  EXPECT_EQ(values.find('\n'), std::string::npos);
}

TEST_F(SedimentCore, CountHalvesToEvenAndBlockWithoutOutput) {
  Sediment(SedimentModel::Onishi).Inputs[on::n] = "2.5";
  saveSurfacefile(Path("h.riv"), kSedimentFamily, kOnishi);
  const std::string h = frame::ReadFileBytes(Path("h.riv"));
  EXPECT_NE(h.find(",0.01\r\n 8 , 100 \r\n 6 , 200 \r\n\r\n[Begin Monte Carlo Data]"), std::string::npos);
  std::string family, model;
  readSurfacefile(Path("h.riv"), family, model);
  EXPECT_EQ(SedimentArrays().TankWaterVolumes, (std::vector<double>{0, 100, 200}));
  EXPECT_FALSE(Sediment(SedimentModel::Onishi).Results.Exists);

  // A leading blank of a regular result is written and kept on reading.
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false));
  Sediment(SedimentModel::Estuaries).Results = {};
  Sediment(SedimentModel::Estuaries).ResultKind = " 2.5";
  saveSurfacefile(Path("e.etr"), kSedimentFamily, kSedimentEstuaries);
  EXPECT_NE(frame::ReadFileBytes(Path("e.etr")).find(",1:3:1:2\r\n 2.5\r\n[Begin Monte Carlo Data]"), std::string::npos);
  readSurfacefile(Path("e.etr"), family, model);
  EXPECT_EQ(Sediment(SedimentModel::Estuaries).ResultKind, " 2.5");
}

TEST_F(SedimentCore, FailedReadKeepsTheModel) {
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false));
  saveSurfacefile(Path("good.etr"), kSedimentFamily, kSedimentEstuaries);
  const std::string good = frame::ReadFileBytes(Path("good.etr"));
  Sediment(SedimentModel::Estuaries).Inputs[se::d2] = "777";
  const FarFieldResultArray results = Sediment(SedimentModel::Estuaries).Results;
  std::string family, model;
  for (const std::string& bytes : std::vector<std::string>{frame::ReplaceFirst("[End Regular Output]", "[End Output]", good),
                                   frame::ReplaceFirst("[Begin Regular Output]", "[Begin Output]", good),
                                   good.substr(0, good.find("[End Regular"))}) {
    frame::WriteFileAtomically(Path("bad.etr"), bytes);
    EXPECT_EQ(Number([&] { readSurfacefile(Path("bad.etr"), family, model); }), frame::ErrInputPastEnd);
    EXPECT_EQ(Sediment(SedimentModel::Estuaries).Inputs[se::d2], "777");
    EXPECT_EQ(Sediment(SedimentModel::Estuaries).Results.Values, results.Values);
  }
}

TEST_F(SedimentCore, ResetAndStoreCopy) {
  FillStore(kOnishi, 2, 3);
  Sediment(SedimentModel::Onishi).DataFilePath = "x.riv";
  Sediment(SedimentModel::Onishi).ResultStale = true;
  EXPECT_EQ(GetSedimentFileName(kOnishi), "x.riv");
  EXPECT_EQ(GetSedimentFileName("Oceans"), "");
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  copyMCtoSediment(kOnishi, false);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 4);
  EXPECT_EQ(frame::MonteCarlo().MonteCarloSamples(2, 3, 1), 23.0);
  ResetSedimentModel(kOnishi);
  EXPECT_EQ(SedimentStore(SedimentModel::Onishi).Iterations, 0);
  EXPECT_FALSE(Sediment(SedimentModel::Onishi).ResultStale);
  EXPECT_EQ(Sediment(SedimentModel::Lakes).Inputs[sk::M1], "");
  EXPECT_EQ(SedimentArrays().TankFlowDischarges.size(), 4u);  // arrays keep their contents
  // An unknown model is an internal error, thrown for the window to report.
  EXPECT_EQ(frame::testing::ThrownText([&] { copyMCtoSediment("Rivers", true); }),
      "There is an error due to Rivers.(Inside copyMCtoNearField)");
  EXPECT_TRUE(messages_.Boxes().empty());
}

}  // namespace
}  // namespace surface
