#include "phrea/core/drivers/plotfiles.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "test_support.h"

namespace phrea {
namespace {

std::string Fixture(const std::string& name) {
  return frame::ReadFileBytes(std::string(ORVANE_TEST_DATA) + "/tests/fixtures/" + name);
}

std::string TempPlot() {
  return (testing::ScratchFolder("phrea_drivers_plot") / "phrea.plt").string();
}

void Grid(DoubleVector& grid, std::initializer_list<double> values) {
  grid.Redim(static_cast<int>(values.size()));
  int i = 0;
  for (double v : values) grid(++i) = v;
}

TEST(PlotFiles, OneDimensionalFileEndsWithoutLineBreak) {
  ProgramState s = testing::OneDimensionalModel();
  s.ModelData.DataFilePath = "   ";
  testing::SetSource(s, {{"10", "0"}});
  s.ModelData.XCount = 2;
  s.ModelData.TCount = 2;
  DriverState ds;
  Grid(ds.GridX, {0, 50});
  Grid(ds.GridT, {10, 20});
  ds.Results1D.Redim(2, 2);
  ds.Results1D(1, 1) = 1;
  ds.Results1D(1, 2) = 1;
  ds.Results1D(2, 1) = 0.25;
  ds.Results1D(2, 2) = 0.5;
  const std::string path = TempPlot();
  Write1DPlot(path, s, ds);
  EXPECT_EQ(frame::ReadFileBytes(path), Fixture("plot_1d.plt"));
}

TEST(PlotFiles, TwoDimensionalChainHasSixRowsForTwoByThreeByFour) {
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
  s.ModelData.LengthUnit = "&Feet";
  s.ModelData.TimeUnit = "&Years";
  s.ModelData.ConcentrationUnit = "ppb";
  s.ModelData.DataFilePath = " /data/chain.mc2 ";
  s.IsMultiChemical = true;
  s.ChemicalArrays.ChemicalNames = {"PCE", "T C E"};
  s.ChemicalArrays.ChemicalDecayRates = {"0.02", "0.01"};
  testing::SetSource(s, {{"5", "0"}});
  s.ModelData.XCount = 2;
  s.ModelData.YCount = 3;
  s.ModelData.TCount = 4;
  DriverState ds;
  Grid(ds.GridX, {10, 30});
  Grid(ds.GridY, {-5, 0, 5});
  Grid(ds.GridT, {1, 2, 3, 4});
  ds.Results2D.Redim(2, 3, 4);
  const double values[] = {1, 0.5, 0.25, 0.125};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 4; ++k) ds.Results2D(i, j, k) = values[(i - 1 + j - 1 + k - 1) % 4];
  const std::string path = TempPlot();
  PlotOptions options;
  options.SelectedChemical = 2;
  Write2DPlot(path, s, ds, options);
  EXPECT_EQ(frame::ReadFileBytes(path), Fixture("plot_2d_chain.plt"));
}

TEST(PlotFiles, ThreeDimensionalPointSourceWritesCentreAndInjectionRate) {
  ProgramState s = testing::ThreeDimensionalModel("Infinite", "Continuous / Point");
  s.ModelData.XCount = 1;
  s.ModelData.YCount = 2;
  s.ModelData.ZCount = 2;
  s.ModelData.TCount = 1;
  DriverState ds;
  Grid(ds.GridX, {30});
  Grid(ds.GridY, {-5, 5});
  Grid(ds.GridZ, {0, 5});
  Grid(ds.GridT, {20});
  ds.Results3D.Redim(1, 2, 2, 1);
  ds.Results3D(1, 1, 1, 1) = 0.125;
  ds.Results3D(1, 1, 2, 1) = 0.25;
  ds.Results3D(1, 2, 1, 1) = 0.5;
  ds.Results3D(1, 2, 2, 1) = 1;
  const std::string path = TempPlot();
  Write3DPlot(path, s, ds);
  EXPECT_EQ(frame::ReadFileBytes(path), Fixture("plot_3d_point.plt"));
}

TEST(PlotFiles, MonteCarloFileWritesBaseValuesAndTheRetardationMarker) {
  ProgramState s = testing::OneDimensionalModel();
  s.ModelData.Velocity = "Monte Carlo" + std::string(3, ' ') + "|0.6:1";
  s.ModelData.Retardation = "Monte Carlo |1.25:3";
  s.ModelData.DataFilePath = "/data/run.one";
  testing::SetSource(s, {{"10", "0"}});
  s.MonteCarloStoreOf(ModelKind::OneDimensional).Iterations = 4;
  DriverState ds;
  ds.MonteCarloResults1D = {0, 0.5, 0.001234, 2.5e-7};
  frame::TextFileWriter file("/nonexistent/unused");
  Write1DMonteCarloPlot(file, s, ds);
  EXPECT_EQ(file.Text(), Fixture("plot_mc1.plt"));
}

TEST(PlotFiles, MonteCarloHeadOfAChainAndTooManyDraws) {
  ProgramState s = testing::TwoDimensionalModel("Finite", "Finite / Line");
  s.IsMultiChemical = true;
  s.ChemicalArrays.ChemicalNames = {" PCE "};
  s.ChemicalArrays.ChemicalDecayRates = {"0.02"};
  s.ChemicalArrays.ChemicalYieldFactors = {"1"};
  s.ChemicalArrays.ChemicalSourceConcentrations = {"Monte Carlo |7:2"};
  s.MonteCarloStoreOf(ModelKind::TwoDimensional).Iterations = 2;
  DriverState ds;
  ds.MonteCarloResults2D = {0, 0.5};
  frame::TextFileWriter file("/nonexistent/unused");
  Write2DMonteCarloPlot(file, s, ds);
  const std::string text = file.Text();
  EXPECT_NE(text.find("Aquifer: Finite, Contaminant: Finite / Line\r\nChemical Name: Two Dimensional Model\r\n"
                      "Chemical: PCE\r\nContaminant Conc. at Inflow Boundary: 7 mg/l\r\n"
                      "Ground Water Darcy Velocity: 0.3\r\nDecay Rate: 0.02\r\nYield Factor: 1\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Width of Contaminant Source: 20\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 7), "\r\n0.5\r\n");

  s.MonteCarloStoreOf(ModelKind::TwoDimensional).Iterations = 40000;
  frame::TextFileWriter big("/nonexistent/unused");
  EXPECT_THROW(Write2DMonteCarloPlot(big, s, ds), frame::RuntimeError);
  EXPECT_NE(big.Text().find("Data File Name: "), std::string::npos);
}

}  // namespace
}  // namespace phrea
