// Every groundwater plot file and saved data file, byte for byte against the stored files: the
// writers on grids of values of every magnitude, phrea-calc on the sample models and on saved models
// of each kind. ORVANE_WRITE_GOLDENS=1 writes the stored files instead (from a known good build).
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/golden_file.h"
#include "base/textfile.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "test_support.h"

namespace phrea {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldens = fs::path(ORVANE_TEST_DATA) / "tests/fixtures/goldens";

fs::path Folder() { return testing::ScratchFolder("phrea_goldens"); }

// The bytes with the test's own folder named "DIR", so that a file naming its path compares.
std::string Portable(std::string bytes, const std::string& dir) {
  for (size_t at = 0; (at = bytes.find(dir, at)) != std::string::npos;) bytes.replace(at, dir.size(), "DIR");
  return bytes;
}

void Check(const std::string& name, const std::string& bytes) { frame::testing::ExpectGoldenFile(kGoldens / name, bytes); }

// A value of every kind the number formats treat apart: zero, whole numbers below and above 1E+05,
// each pattern's magnitude and the edges where rounding carries into the next one, tiny and huge
// values, both signs.
double Spread(int n) {
  static const double edges[] = {0,         1,           7,          99999,       100000,     123456789,
                                 9.99995,   9.999949999, 99.99995,   999.9995,    9999.9995,  0.0999995,
                                 0.00999995, 0.000999995, 0.001,     0.1,         1000.5,     2.5,
                                 1e-300,    1e300,       4.94e-324,  1e15,        999999999999999, 0.5};
  constexpr int kEdges = sizeof edges / sizeof edges[0];
  const double sign = n % 7 == 3 ? -1 : 1;
  if (n % 5 == 0) return sign * edges[(n / 5) % kEdges];
  const double mantissa = 1 + 9 * std::fmod(n * 0.6180339887498949, 1.0);
  const int exponent = static_cast<int>(std::fmod(n * 0.4142135623730951, 1.0) * 40) - 28;
  return sign * mantissa * std::pow(10.0, exponent);
}

void Grid(DoubleVector& grid, int count, double first, double step) {
  grid.Redim(count);
  for (int i = 1; i <= count; ++i) grid(i) = first + step * (i - 1);
}

std::string Written(const std::function<void(const std::string&)>& write) {
  const std::string path = (Folder() / "writer.plt").string();
  write(path);
  return frame::ReadFileBytes(path);
}

std::string Appended(const std::function<void(frame::TextFileWriter&)>& write) {
  frame::TextFileWriter file("/nonexistent/unused");
  write(file);
  return file.Text();
}

ProgramState Chain(ProgramState s) {
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  s.ChemicalArrays.ChemicalNames = {"PCE", " T C E "};
  s.ChemicalArrays.ChemicalDecayRates = {"0.02", "Monte Carlo |0.01:3"};
  s.ChemicalArrays.ChemicalYieldFactors = {"1", "0.79"};
  s.ChemicalArrays.ChemicalSourceConcentrations = {"5", "Monte Carlo |7:4"};
  return s;
}

ProgramState WithMarkers(ProgramState s) {
  s.ModelData.Velocity = "Monte Carlo |0.3:1";
  s.ModelData.DispersionX = "Monte Carlo   |5:2";
  s.ModelData.Porosity = "Monte Carlo |0.25:3";
  s.ModelData.DataFilePath = "/data/run";
  return s;
}

TEST(PlotFileGoldens, WritersOnValuesOfEveryMagnitude) {
  struct Case {
    const char* name;
    std::function<std::string()> text;
  };
  const auto grid2D = [](DriverState& ds) {
    Grid(ds.GridX, 9, -2.5, 12.25);
    Grid(ds.GridY, 7, -30, 10.0001);
    Grid(ds.GridT, 5, 0.001, 37.5);
    ds.Results2D.Redim(9, 7, 5);
    int n = 0;
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 7; ++j)
        for (int k = 1; k <= 5; ++k) ds.Results2D(i, j, k) = Spread(++n);
  };
  const auto grid3D = [](DriverState& ds) {
    Grid(ds.GridX, 5, 1e-5, 250000);
    Grid(ds.GridY, 4, -1.5, 1);
    Grid(ds.GridZ, 3, 0, 0.33333333333);
    Grid(ds.GridT, 3, 10, 1e5);
    ds.Results3D.Redim(5, 4, 3, 3);
    int n = 1000;
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 4; ++j)
        for (int l = 1; l <= 3; ++l)
          for (int k = 1; k <= 3; ++k) ds.Results3D(i, j, l, k) = Spread(++n);
  };
  const auto plot2D = [&](ProgramState s, PlotOptions o = {}) {
    DriverState ds;
    grid2D(ds);
    s.ModelData.XCount = 9;
    s.ModelData.YCount = 7;
    s.ModelData.TCount = 5;
    return Written([&](const std::string& path) { Write2DPlot(path, s, ds, o); });
  };
  const auto plot3D = [&](ProgramState s) {
    DriverState ds;
    grid3D(ds);
    s.ModelData.XCount = 5;
    s.ModelData.YCount = 4;
    s.ModelData.ZCount = 3;
    s.ModelData.TCount = 3;
    return Written([&](const std::string& path) { Write3DPlot(path, s, ds); });
  };
  const auto draws = [](int count) {
    std::vector<double> results(static_cast<size_t>(count) + 1, 0.0);
    for (int d = 1; d <= count; ++d) results[static_cast<size_t>(d)] = Spread(2000 + d);
    return results;
  };
  PlotOptions second;
  second.SelectedChemical = 2;
  const Case cases[] = {
      {"writer_1d.plt",
       [] {
         ProgramState s = testing::OneDimensionalModel("Finite", "Cauchy");
         s.ModelData.DataFilePath = " /data/column.one ";
         DriverState ds;
         Grid(ds.GridX, 11, 0, 0.75);
         Grid(ds.GridT, 6, 0.5, 99999.5);
         ds.Results1D.Redim(11, 6);
         int n = 500;
         for (int i = 1; i <= 11; ++i)
           for (int k = 1; k <= 6; ++k) ds.Results1D(i, k) = Spread(++n);
         s.ModelData.XCount = 11;
         s.ModelData.TCount = 6;
         return Written([&](const std::string& path) { Write1DPlot(path, s, ds); });
       }},
      {"writer_2d_gaussian.plt", [&] { return plot2D(testing::TwoDimensionalModel("Infinite", "Gaussian")); }},
      {"writer_2d_point.plt", [&] { return plot2D(testing::TwoDimensionalModel("Infinite", "Continuous / Point")); }},
      {"writer_2d_strip.plt", [&] { return plot2D(testing::TwoDimensionalModel("Finite", "Finite / Line")); }},
      {"writer_2d_chain.plt",
       [&] { return plot2D(Chain(testing::TwoDimensionalModel("Infinite", "Finite / Line")), second); }},
      {"writer_3d_point.plt", [&] { return plot3D(testing::ThreeDimensionalModel("Infinite", "Continuous / Point")); }},
      {"writer_3d_patch.plt", [&] { return plot3D(testing::ThreeDimensionalModel("Finite", "Finite / Patch")); }},
      {"writer_mc1.plt",
       [&] {
         ProgramState s = WithMarkers(testing::OneDimensionalModel());
         s.MonteCarloStoreOf(ModelKind::OneDimensional).Iterations = 301;
         DriverState ds;
         ds.MonteCarloResults1D = draws(300);
         return Appended([&](frame::TextFileWriter& f) { Write1DMonteCarloPlot(f, s, ds); });
       }},
      {"writer_mc2.plt",
       [&] {
         ProgramState s = WithMarkers(testing::TwoDimensionalModel("Infinite", "Gaussian"));
         s.SourceIsStochastic = true;
         s.MonteCarloStoreOf(ModelKind::TwoDimensional).Iterations = 201;
         DriverState ds;
         ds.MonteCarloResults2D = draws(200);
         return Appended([&](frame::TextFileWriter& f) { Write2DMonteCarloPlot(f, s, ds); });
       }},
      {"writer_mc2_chain.plt",
       [&] {
         ProgramState s = Chain(WithMarkers(testing::TwoDimensionalModel("Finite", "Finite / Line")));
         s.MonteCarloStoreOf(ModelKind::TwoDimensional).Iterations = 51;
         DriverState ds;
         ds.MonteCarloResults2D = draws(50);
         return Appended([&](frame::TextFileWriter& f) { Write2DMonteCarloPlot(f, s, ds, second); });
       }},
      {"writer_mc3.plt",
       [&] {
         ProgramState s = WithMarkers(testing::ThreeDimensionalModel("Infinite", "Finite / Patch"));
         s.MonteCarloStoreOf(ModelKind::ThreeDimensional).Iterations = 121;
         DriverState ds;
         ds.MonteCarloResults3D = draws(120);
         return Appended([&](frame::TextFileWriter& f) { Write3DMonteCarloPlot(f, s, ds); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c.name, c.text());
  }
}

// Runs phrea-calc on data, writing plot.
int RunCalc(const std::string& data, const std::string& plot) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ORVANE_SUITE", ORVANE_SUITE_DIR, 1);
    execl(PHREA_CALC, PHREA_CALC, data.c_str(), plot.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlotFileGoldens, PhreaCalcOnSamplesAndSavedModels) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const fs::path dir = Folder();
  const std::string portable = dir.string();
  // The samples as shipped.
  for (const char* sample : {"tce1d.one", "trench2d.two", "tankfarm3d.tri"}) {
    SCOPED_TRACE(sample);
    const std::string data = (dir / sample).string();
    fs::copy_file(fs::path(ORVANE_SOURCE_DIR) / "samples/phrea" / sample, data, fs::copy_options::overwrite_existing);
    const std::string plot = (dir / (std::string(sample) + ".plt")).string();
    ASSERT_EQ(RunCalc(data, plot), 0);
    Check(std::string("calc_") + sample + ".plt", Portable(frame::ReadFileBytes(plot), portable));
  }
  // Saved models of each kind: the data file the program saves, then phrea-calc's plot of it.
  struct Saved {
    const char* name;
    std::function<ProgramState()> model;
  };
  const Saved saved[] = {
      {"semi.one",
       [] {
         ProgramState s = testing::OneDimensionalModel("Semi-Infinite", "Cauchy");
         s.ModelData.XRange = "0:60:2.5";
         s.ModelData.TimeRange = "0:40:8";
         testing::SetRanges(s);
         return s;
       }},
      {"strip.two",
       [] {
         ProgramState s = testing::TwoDimensionalModel("Finite", "Finite / Line");
         s.ModelData.XRange = "0:100:4";
         s.ModelData.YRange = "-30:30:3";
         s.ModelData.TimeRange = "0:250:50";
         testing::SetRanges(s);
         return s;
       }},
      {"gauss.two",
       [] {
         ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
         s.ModelData.TimeRange = "0:30:10";
         testing::SetSource(s, {{"10", "0"}, {"4", "15"}});
         return s;
       }},
      {"point.tri",
       [] {
         ProgramState s = testing::ThreeDimensionalModel("Infinite", "Continuous / Point");
         s.ModelData.XRange = "5:60:5";
         s.ModelData.YRange = "-10:10:5";
         s.ModelData.ZRange = "0:10:2.5";
         s.ModelData.TimeRange = "0:100:50";
         testing::SetRanges(s);
         return s;
       }},
  };
  for (const Saved& c : saved) {
    SCOPED_TRACE(c.name);
    ProgramState s = c.model();
    // Saved after its calculation, as the program saves a calculated model.
    DriverState ds;
    ASSERT_TRUE(CalculateSingleChemical(s, ds));
    const std::string data = (dir / c.name).string();
    StoreDataFile(s, data);
    Check(std::string("data_") + c.name, Portable(frame::ReadFileBytes(data), portable));
    const std::string plot = data + ".plt";
    ASSERT_EQ(RunCalc(data, plot), 0);
    Check(std::string("calc_") + c.name + ".plt", Portable(frame::ReadFileBytes(plot), portable));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace phrea
