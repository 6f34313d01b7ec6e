// The groundwater plot writers' files read back by the graphing utility's reader: header, grid,
// times and every concentration as the drivers computed them, to the precision the files carry.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "base/basic.h"
#include "base/textfile.h"
#include "graphs/core/plot_reader.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/tests/test_support.h"
#include "support.h"

namespace crossmodule {
namespace {

using phrea::DriverState;
using phrea::ProgramState;

std::string At(int i, int j = 0, int k = 0, int l = 0) {
  std::string text = "(" + std::to_string(i);
  for (int n : {j, k, l})
    if (n > 0) text += ", " + std::to_string(n);
  return text + ")";
}

// The header values every "Ground Water" file carries.
void ExpectGroundWaterHeader(const ReadBack& read, const ProgramState& s, int dimension) {
  const charvo1::PlotData& p = read.State.Plot;
  const phrea::ModelData& m = s.ModelData;
  EXPECT_EQ(frame::Trim(p.ModelFamily), "Ground Water");
  EXPECT_EQ(p.DataDimension, dimension);
  EXPECT_EQ(p.XTermCount, m.XCount);
  EXPECT_EQ(p.YTermCount, dimension >= 2 ? m.YCount : 1);
  EXPECT_EQ(p.ZTermCount, dimension == 3 ? m.ZCount : 1);
  EXPECT_EQ(p.TimeTermCount, m.TCount);
  EXPECT_EQ(p.LengthUnit, "m");  // "&Meters" written as Meters, abbreviated by the reader
  EXPECT_EQ(p.TimeUnit, "Days");
  EXPECT_EQ(p.ConcentrationUnit, "mg/l");
  EXPECT_EQ(p.InitialConcentration, frame::Val(s.SuperpositionTable[0].Concentration));
  const std::string saved = frame::Trim(m.DataFilePath);
  EXPECT_EQ(p.DataFileName, saved.empty() ? "Input Data Not Saved" : saved);
  EXPECT_TRUE(p.ConcentrationsRead);
  EXPECT_TRUE(Faults(read).empty()) << Faults(read)[0];
}

void ExpectGrid(const ReadBack& read, const DriverState& ds, int dimension) {
  const charvo1::PlotData& p = read.State.Plot;
  for (int i = 1; i <= p.XTermCount; ++i) ExpectReadBack(p.XCoordinates(i), ds.GridX(i), "x" + At(i));
  if (dimension >= 2)
    for (int j = 1; j <= p.YTermCount; ++j) ExpectReadBack(p.YCoordinates(j), ds.GridY(j), "y" + At(j));
  if (dimension == 3)
    for (int l = 1; l <= p.ZTermCount; ++l) ExpectReadBack(p.ZCoordinates(l), ds.GridZ(l), "z" + At(l));
  for (int k = 1; k <= p.TimeTermCount; ++k) ExpectReadBack(p.TimeValues(k), ds.GridT(k), "t" + At(k));
}

// The extremes of the written values, as the reader keeps them.
void ExpectExtremes(const ReadBack& read, const std::vector<double>& computed) {
  std::vector<double> written;
  for (double c : computed) written.push_back(Written(c));
  EXPECT_EQ(read.State.Plot.MaxConcentration, *std::max_element(written.begin(), written.end()));
  EXPECT_EQ(read.State.Plot.MinConcentration, *std::min_element(written.begin(), written.end()));
}

// The grid's concentrations differ enough to show a value read from the wrong place.
void ExpectVaried(const std::vector<double>& computed) {
  std::vector<double> distinct;
  for (double c : computed)
    if (std::find(distinct.begin(), distinct.end(), Written(c)) == distinct.end()) distinct.push_back(Written(c));
  EXPECT_GT(distinct.size(), computed.size() / 4);
}

// Writes and reads back a one-dimensional file; a chain's file is the one of its chemical 2.
void CheckOneDimensional(const ProgramState& s, const DriverState& ds, const std::string& path) {
  phrea::PlotOptions options;
  options.SelectedChemical = 2;
  phrea::Write1DPlot(path, s, ds, options);
  const ReadBack read = ReadPlot(path);
  ExpectGroundWaterHeader(read, s, 1);
  ExpectGrid(read, ds, 1);
  const charvo1::PlotData& p = read.State.Plot;
  std::vector<double> computed;
  for (int i = 1; i <= p.XTermCount; ++i)
    for (int k = 1; k <= p.TimeTermCount; ++k) {
      ExpectReadBack(p.Concentrations(i, 1, 1, k), ds.Results1D(i, k), "c" + At(i, k));
      computed.push_back(ds.Results1D(i, k));
    }
  ExpectExtremes(read, computed);
  ExpectVaried(computed);
}

TEST(PlotFileReadBack, OneDimensional) {
  ProgramState s = phrea::testing::OneDimensionalModel();
  s.ModelData.XRange = "0:150:5";
  s.ModelData.TimeRange = "2.5:40:7.5";
  phrea::testing::SetRanges(s);
  DriverState ds;
  ASSERT_TRUE(phrea::CalculateSingleChemical(s, ds));
  ASSERT_EQ(s.ModelData.XCount, 31);
  ASSERT_EQ(s.ModelData.TCount, 6);
  const std::string path = Folder() + "/one.plt";
  s.ModelData.DataFilePath = " /data/plume.one ";
  CheckOneDimensional(s, ds, path);
}

TEST(PlotFileReadBack, OneDimensionalChainMember) {
  ProgramState s = phrea::testing::OneDimensionalModel();
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  s.ChemicalArrays.ChemicalNames = {"PCE", "TCE"};
  s.ChemicalArrays.ChemicalDecayRates = {"0.1", "0.05"};
  s.ChemicalArrays.ChemicalYieldFactors = {"1", "0.8"};
  s.ChemicalArrays.ChemicalSourceTimes = {"0", "0"};
  s.ChemicalArrays.ChemicalSourceConcentrations = {"10", "0"};
  s.ChemicalArrays.ChemicalSuperpositionIndex = {1, 1};
  DriverState ds;
  ASSERT_TRUE(phrea::CalculateChain(s, ds, false));
  phrea::CopyChemicalResults(s, ds, 2, false);  // what the window does before Results > Graph
  const std::string path = Folder() + "/chain.plt";
  CheckOneDimensional(s, ds, path);
  const ReadBack read = ReadPlot(path);
  EXPECT_EQ(read.State.Graph.Texts.Title, "One Dimensional - Chemical TCE Ground Water Model");
  EXPECT_EQ(read.State.Plot.DataFileName, "Input Data Not Saved");
  // The daughter: zero at the inflow boundary, positive downstream.
  EXPECT_EQ(read.State.Plot.Concentrations(1, 1, 1, 1), 0);
  EXPECT_GT(read.State.Plot.MaxConcentration, 0);
}

struct TwoDimensionalCase {
  const char* aquifer;
  const char* source;
};

TEST(PlotFileReadBack, TwoDimensional) {
  for (const TwoDimensionalCase& c : {TwoDimensionalCase{"Infinite", "Gaussian"},
                                      TwoDimensionalCase{"Infinite", "Finite / Line"},
                                      TwoDimensionalCase{"Finite", "Gaussian"}}) {
    SCOPED_TRACE(std::string(c.aquifer) + " / " + c.source);
    ProgramState s = phrea::testing::TwoDimensionalModel(c.aquifer, c.source);
    s.ModelData.XRange = "5:95:15";
    s.ModelData.YRange = "-30:30:7.5";
    s.ModelData.TimeRange = "20:200:45";
    phrea::testing::SetRanges(s);
    DriverState ds;
    ASSERT_TRUE(phrea::CalculateSingleChemical(s, ds));
    ASSERT_EQ(s.ModelData.XCount * s.ModelData.YCount * s.ModelData.TCount, 7 * 9 * 5);
    const std::string path = Folder() + "/two.plt";
    phrea::Write2DPlot(path, s, ds);
    const ReadBack read = ReadPlot(path);
    ExpectGroundWaterHeader(read, s, 2);
    ExpectGrid(read, ds, 2);
    const charvo1::PlotData& p = read.State.Plot;
    std::vector<double> computed;
    for (int i = 1; i <= p.XTermCount; ++i)
      for (int j = 1; j <= p.YTermCount; ++j)
        for (int k = 1; k <= p.TimeTermCount; ++k) {
          ExpectReadBack(p.Concentrations(i, j, 1, k), ds.Results2D(i, j, k), "c" + At(i, j, k));
          computed.push_back(ds.Results2D(i, j, k));
        }
    ExpectExtremes(read, computed);
    ExpectVaried(computed);
  }
}

TEST(PlotFileReadBack, ThreeDimensional) {
  for (const char* source : {"Continuous / Point", "Finite / Patch"}) {
    SCOPED_TRACE(source);
    ProgramState s = phrea::testing::ThreeDimensionalModel("Infinite", source);
    s.ModelData.XRange = "10:70:20";
    s.ModelData.YRange = "-10:10:5";
    s.ModelData.ZRange = "0:10:2.5";
    s.ModelData.TimeRange = "25:100:25";
    phrea::testing::SetRanges(s);
    DriverState ds;
    ASSERT_TRUE(phrea::CalculateSingleChemical(s, ds));
    ASSERT_EQ(s.ModelData.XCount * s.ModelData.YCount * s.ModelData.ZCount * s.ModelData.TCount, 4 * 5 * 5 * 4);
    const std::string path = Folder() + "/three.plt";
    phrea::Write3DPlot(path, s, ds);
    const ReadBack read = ReadPlot(path);
    ExpectGroundWaterHeader(read, s, 3);
    ExpectGrid(read, ds, 3);
    const charvo1::PlotData& p = read.State.Plot;
    std::vector<double> computed;
    for (int i = 1; i <= p.XTermCount; ++i)
      for (int j = 1; j <= p.YTermCount; ++j)
        for (int l = 1; l <= p.ZTermCount; ++l)
          for (int k = 1; k <= p.TimeTermCount; ++k) {
            ExpectReadBack(p.Concentrations(i, j, l, k), ds.Results3D(i, j, l, k), "c" + At(i, j, l, k));
            computed.push_back(ds.Results3D(i, j, l, k));
          }
    ExpectExtremes(read, computed);
    ExpectVaried(computed);
  }
}

TEST(PlotFileReadBack, MonteCarloConcentrations) {
  ProgramState s = phrea::testing::OneDimensionalModel();
  s.ModelData.DataFilePath = "/data/sampled.one";
  SampleVelocity(s, {0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.2});
  DriverState ds;
  ASSERT_TRUE(phrea::CalculateSingleChemical(s, ds));
  ASSERT_EQ(s.ModelData.ResultKind, "Monte Carlo");
  const std::string path = Folder() + "/montecarlo.plt";
  frame::TextFileWriter file(path);
  phrea::Write1DMonteCarloPlot(file, s, ds);
  file.Commit();

  const ReadBack read = ReadPlot(path);
  EXPECT_TRUE(Faults(read).empty()) << Faults(read)[0];
  const charvo1::MonteCarloData& mc = read.State.MonteCarlo;
  EXPECT_EQ(frame::Trim(read.State.Plot.ModelFamily), "Monte Carlo");
  EXPECT_EQ(mc.MonteCarloTypeLine, "Type: Concentrations");
  ASSERT_EQ(mc.MonteCarloTermCount, 7);
  std::vector<double> written;
  for (int d = 1; d <= 7; ++d) {
    ExpectReadBack(mc.MonteCarloValues(1, d), ds.MonteCarloResults1D[static_cast<size_t>(d)], "draw " + At(d));
    written.push_back(Written(ds.MonteCarloResults1D[static_cast<size_t>(d)]));
  }
  // A faster flow brings more of the source to the point.
  EXPECT_LT(ds.MonteCarloResults1D[1], ds.MonteCarloResults1D[7]);
  const charvo1::StatisticsBox& box = mc.StatisticsBoxValues;
  EXPECT_EQ(box.TermCount, 7);
  EXPECT_EQ(box.Minimum, *std::min_element(written.begin(), written.end()));
  EXPECT_EQ(box.Maximum, *std::max_element(written.begin(), written.end()));
  double sum = 0;
  for (double w : written) sum += w;
  EXPECT_DOUBLE_EQ(box.Mean, sum / 7);
  EXPECT_EQ(read.State.Plot.DataFileName, "/data/sampled.one");
  EXPECT_EQ(charvo1::GetConcentrationUnit(read.State.Plot), "mg/l");
  EXPECT_EQ(read.State.Graph.Texts.Title, "One Dimensional Model Concentrations");
  EXPECT_EQ(read.State.Graph.Texts.XAxisLabel, "Range of Concentration Values (C/Co)");
}

}  // namespace
}  // namespace crossmodule
