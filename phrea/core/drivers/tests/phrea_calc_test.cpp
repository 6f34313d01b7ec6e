// phrea-calc against the program's own calculate, save and Results > Graph path.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "column_reference.h"
#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "kernels/testsupport/quadrature.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "test_support.h"

namespace phrea {
namespace {

std::filesystem::path Folder() { return testing::ScratchFolder("phrea_calc_test"); }

// Runs phrea-calc; its stderr goes to errors when given.
int RunCalc(const std::vector<std::string>& args, const std::string& errors = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(PHREA_CALC));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("ORVANE_SUITE", ORVANE_SUITE_DIR, 1);
    execv(PHREA_CALC, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PhreaCalc, SavedTwoDimensionalModelGivesTheProgramsPlotFile) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string data = (dir / "plume.two").string();
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
  s.ModelData.TimeRange = "0:30:10";
  testing::SetSource(s, {{"10", "0"}, {"4", "15"}});
  DriverState& ds = Drivers();
  ds = DriverState{};
  ASSERT_TRUE(CalculateSingleChemical(s, ds));
  StoreDataFile(s, data);  // the program saves, then graphs: the plot names the saved file
  const std::string expected = (dir / "expected.plt").string();
  Write2DPlot(expected, s, ds);

  const std::string produced = (dir / "phrea.plt").string();
  ASSERT_EQ(RunCalc({data, produced}), 0);
  EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));

  // The saved file carries the results: reading it back gives the same plot without calculating.
  ProgramState back;
  ReadDataFile(back, data);
  const std::string reread = (dir / "reread.plt").string();
  Write2DPlot(reread, back, Drivers());
  EXPECT_EQ(frame::ReadFileBytes(reread), frame::ReadFileBytes(expected));
}

// The data rows of a plot file (after its "Time:" line), split at ", ".
std::vector<std::vector<std::string>> PlotRows(const std::string& path) {
  std::istringstream in(frame::ReadFileBytes(path));
  std::vector<std::vector<std::string>> rows;
  bool data = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!data) {
      data = line.rfind("Time:", 0) == 0;
      continue;
    }
    std::vector<std::string> cells;
    for (size_t at = 0;;) {
      const size_t next = line.find(", ", at);
      cells.push_back(line.substr(at, next - at));
      if (next == std::string::npos) break;
      at = next + 2;
    }
    rows.push_back(cells);
  }
  return rows;
}

// A shown value agrees with the true one to its displayed digits; a true value below 1e-12 shows as a
// number within 1e-12 of it.
void ExpectShown(const std::string& cell, double expected) {
  if (std::fabs(expected) >= 1e-12) {
    EXPECT_EQ(cell, frame::FormatByMagnitude(expected));
  } else {
    EXPECT_NEAR(frame::Val(cell), expected, 1e-12) << cell;
  }
}

std::string SaveAndCalculate(ProgramState& s, const std::string& name) {
  const auto dir = Folder();
  const std::string data = (dir / name).string();
  DriverState& ds = Drivers();
  ds = DriverState{};
  EXPECT_TRUE(CalculateSingleChemical(s, ds));
  StoreDataFile(s, data);
  const std::string plot = (dir / (name + ".plt")).string();
  EXPECT_EQ(RunCalc({data, plot}), 0);
  return plot;
}

// Saved one-dimensional models of the reported cases: a third-type inflow with a half-life of 1E+20
// days, and a column of vL/D = 120 with either inflow at early times. phrea-calc shows the true values.
TEST(PhreaCalc, SavedOneDimensionalModelsShowTheTrueValues) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  {
    ProgramState s = testing::OneDimensionalModel("Semi-Infinite", "Cauchy");
    ModelData& m = s.ModelData;
    m.XRange = "0:10:5";
    m.TimeRange = "0:20:10";
    m.Velocity = "0.3";
    m.Porosity = "0.3";
    m.DispersionX = "1";
    m.Retardation = "1";
    m.HalfLife = "1E+20";
    testing::SetRanges(s);
    const auto rows = PlotRows(SaveAndCalculate(s, "conservative.one"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "5");
    EXPECT_EQ(rows[1][2], "0.87783");
    const testing::QuadColumn c{1, 1, testing::Quad(0.69314718055994530942 / 1e20)};
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t k = 2; k <= 3; ++k)
        ExpectShown(rows[i][k], static_cast<double>(testing::ThirdTypeSemiInfinite(c, 5.0 * i, 10.0 * (k - 1))));
  }
  for (const char* source : {"Cauchy", "Dirichlet"}) {
    SCOPED_TRACE(source);
    ProgramState s = testing::OneDimensionalModel("Finite", source);
    ModelData& m = s.ModelData;
    m.XRange = "0:30:5";
    m.TimeRange = "0:14:2";
    m.Velocity = "1.2";
    m.Porosity = "1";
    m.DispersionX = "0.3";
    m.Retardation = "1";
    m.HalfLife = "13.8629436111989";
    testing::SetRanges(s);
    const bool third = std::string(source) == "Cauchy";
    const auto rows = PlotRows(SaveAndCalculate(s, std::string("column_") + source + ".one"));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[5][8], third ? "0.001139" : "0.001448");
    EXPECT_EQ(rows[3][8], third ? "0.41141" : "0.42968");
    const testing::QuadColumn c{testing::Quad(1.2), testing::Quad(0.3), testing::Quad(0.69314718055994530942 / 13.8629436111989)};
    for (size_t i = 0; i < rows.size(); ++i) {
      for (size_t k : {2u, 8u}) {
        const double x = 5.0 * i, t = 2.0 * (k - 1);
        const double expected = x == 0 && !third ? 1.0 : static_cast<double>(testing::FiniteColumnLine(c, 30, x, t, third));
        SCOPED_TRACE(::testing::Message() << "x " << x << " t " << t);
        ExpectShown(rows[i][k], expected);
      }
    }
    EXPECT_LT(frame::Val(rows[6][2]), 1e-139);  // at the outlet at t = 2: about 1e-140, not 1
  }
}

// A saved two-dimensional point-source model: the values near the well, 0.01 m from it and 1 and 2 m
// downstream, agree with the time integral of the point source to their displayed digits.
TEST(PhreaCalc, SavedPointSourceModelShowsTheTrueValuesNearTheWell) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Continuous / Point");
  ModelData& m = s.ModelData;
  m.XRange = "0:2:1";
  m.YRange = "0.01:0.11:0.1";
  m.TimeRange = "0:30:10";
  testing::SetRanges(s);
  const auto rows = PlotRows(SaveAndCalculate(s, "well.two"));
  ASSERT_EQ(rows.size(), 6u);
  const double v = 0.3 / 0.3, dx = 5, dy = 1, lambda = 0.69314718055994530942 / 50, rate = 0.5;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    const double x = frame::Val(row[0]), y = frame::Val(row[1]);
    for (size_t k : {3u, 5u}) {
      const double t = 10.0 * (k - 2);
      const double integral = kernel_testing::integrate(
          [&](double tau) {
            return std::exp(-lambda * tau - (x - v * tau) * (x - v * tau) / (4 * dx * tau) - y * y / (4 * dy * tau)) /
                   tau;
          },
          0.0, t);
      SCOPED_TRACE(::testing::Message() << "x " << x << " y " << y << " t " << t);
      ExpectShown(row[k], rate / (4 * 3.14159265358979 * std::sqrt(dx * dy)) * integral);
    }
  }
}

TEST(PhreaCalc, ChainFileAndBadArguments) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string data = (dir / "chain.mc1").string();
  ProgramState s = testing::OneDimensionalModel();
  s.ModelData.TimeRange = "0:20:5";
  testing::SetRanges(s);
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  s.ChemicalArrays.ChemicalNames = {"PCE", "TCE"};
  s.ChemicalArrays.ChemicalDecayRates = {"0.1", "0.05"};
  s.ChemicalArrays.ChemicalYieldFactors = {"1", "1"};
  s.ChemicalArrays.ChemicalSourceTimes = {"0", "0"};
  s.ChemicalArrays.ChemicalSourceConcentrations = {"10", "0"};
  s.ChemicalArrays.ChemicalSuperpositionIndex = {1, 1};
  DriverState& ds = Drivers();
  ds = DriverState{};
  ASSERT_TRUE(CalculateChain(s, ds, false));
  StoreDataFile(s, data);
  CopyChemicalResults(s, ds, 2, false);
  const std::string expected = (dir / "chain_expected.plt").string();
  PlotOptions options;
  options.SelectedChemical = 2;
  Write1DPlot(expected, s, ds, options);

  const std::string produced = (dir / "chain.plt").string();
  ASSERT_EQ(RunCalc({data, produced, "2"}), 0);
  EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));
  EXPECT_NE(frame::ReadFileBytes(produced).find("Model: One Dimensional - Chemical TCE\r\n"), std::string::npos);

  EXPECT_EQ(RunCalc({data}), 2);
  EXPECT_EQ(RunCalc({data, produced, "3"}), 2);
  EXPECT_EQ(RunCalc({data, produced, "1e999"}), 2);
  EXPECT_EQ(RunCalc({data, produced, "1.5"}), 2);
  EXPECT_EQ(RunCalc({(dir / "missing.two").string(), produced}), 1);
}

TEST(PhreaCalc, RefusalsGiveTheReportersMessageAndNoPlotFile) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string errors = (dir / "errors.txt").string();

  // A range beyond the double range: refused naming its box, nothing plotted.
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
  s.ModelData.TimeRange = "0:30:10";
  s.ModelData.YRange = "1e999";
  const std::string huge = (dir / "huge.two").string();
  StoreDataFile(s, huge);
  const std::string plot = (dir / "huge.plt").string();
  EXPECT_EQ(RunCalc({huge, plot}, errors), 1);
  EXPECT_FALSE(std::filesystem::exists(plot));
  std::string text = frame::ReadFileBytes(errors);
  EXPECT_EQ(text,
            "phrea-calc: Overflow\nThe input data give for Y Coordinates (y) = 1e999 holds a number beyond the range "
            "of numbers the program computes with.\n\nPlease give a proper input value.\n");
  EXPECT_EQ(text.find("stopped at line"), std::string::npos) << "the file itself was read whole";

  // A damaged file: the recognised-formats message and the line where reading stopped.
  ProgramState good = testing::TwoDimensionalModel("Infinite", "Gaussian");
  const std::string whole = (dir / "whole.two").string();
  StoreDataFile(good, whole);
  const std::string bytes = frame::ReadFileBytes(whole);
  size_t cut = 0;
  for (int line = 0; line < 6; ++line) cut = bytes.find("\r\n", cut) + 2;
  const std::string damaged = (dir / "Damaged Run.two").string();
  frame::WriteFileAtomically(damaged, bytes.substr(0, cut));
  EXPECT_EQ(RunCalc({damaged, plot}, errors), 1);
  EXPECT_FALSE(std::filesystem::exists(plot));
  text = frame::ReadFileBytes(errors);
  EXPECT_NE(text.find("phrea-calc: error 62: Improper File Name\n" + damaged +
                      " is not in one of the recognized formats. \n Please open another file.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("phrea-calc: reading of " + damaged + " stopped at line 6\n"), std::string::npos) << text;

  EXPECT_EQ(RunCalc({(dir / "missing.two").string(), plot}, errors), 1);
  EXPECT_NE(frame::ReadFileBytes(errors).find("error 53: File not found."), std::string::npos);

  // A sample with two value lines exchanged, or a count it cannot hold: the line and the label
  // expected are named, nothing is computed with the values exchanged.
  const struct {
    const char* sample;
    int swapped;  // the first of the two lines exchanged (0: none)
    const char* from;
    const char* to;
    const char* named;
  } samples[] = {
      {"tce1d.one", 30, "", "", "line 30: \"HalfLife:\" expected."},
      {"trench2d.two", 35, "", "", "line 35: \"Dispersion_X:\" expected."},
      {"tce1d.one", 0, "Superposition Index: 1", "Superposition Index: 40000",
       "line 35: Superposition Index = 40000 is more than the program can hold."},
  };
  for (const auto& c : samples) {
    SCOPED_TRACE(c.named);
    std::string bytes = frame::ReadFileBytes(std::string(ORVANE_SOURCE_DIR) + "/samples/phrea/" + c.sample);
    if (c.swapped) {
      std::vector<std::string> lines;
      for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at + 2));
      std::swap(lines[static_cast<size_t>(c.swapped - 1)], lines[static_cast<size_t>(c.swapped)]);
      bytes.clear();
      for (const std::string& line : lines) bytes += line;
    } else {
      bytes.replace(bytes.find(c.from), std::string(c.from).size(), c.to);
    }
    const std::string file = (dir / (std::string("exchanged") + std::filesystem::path(c.sample).extension().string())).string();
    frame::WriteFileAtomically(file, bytes);
    EXPECT_EQ(RunCalc({file, plot}, errors), 1);
    EXPECT_FALSE(std::filesystem::exists(plot));
    text = frame::ReadFileBytes(errors);
    EXPECT_NE(text.find("phrea-calc: error 62: Improper File Name\n" + file + " is not in one of the recognized formats. \n" +
                        c.named + "\n Please open another file.\n"),
              std::string::npos)
        << text;
  }

  // A table cell is checked as the window checks it: a time that is not a number is refused naming
  // its column and row, not read as the number it begins with.
  ProgramState one = testing::OneDimensionalModel();
  one.ModelData.TimeRange = "0:20:5";
  testing::SetRanges(one);
  const std::string saved = (dir / "inflow.one").string();
  StoreDataFile(one, saved);
  std::string inflow = frame::ReadFileBytes(saved);
  const struct {
    const char* time;
    std::string message;
  } cells[] = {
      {"0x", "phrea-calc: No input data\nTime (day) given is not a numeric value.\n\nPlease give a proper value in "
             "row number  1.\n"},
      {"0,0", "phrea-calc: No input data\nTime (day) given is not a numeric value.\n\nPlease give a proper value in "
              "row number  1.\n"},
      {"1e999", "phrea-calc: Overflow\nThe input data give for Time (day) in row number  1 = 1e999 holds a number "
                "beyond the range of numbers the program computes with.\n\nPlease give a proper input value.\n"},
  };
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.time);
    std::string bytes = inflow;
    bytes.replace(bytes.find("T 1: 0\r\n"), 8, std::string("T 1: ") + cell.time + "\r\n");
    const std::string damaged = (dir / "cell.one").string();
    frame::WriteFileAtomically(damaged, bytes);
    EXPECT_EQ(RunCalc({damaged, plot}, errors), 1);
    EXPECT_FALSE(std::filesystem::exists(plot));
    EXPECT_EQ(frame::ReadFileBytes(errors), cell.message);
  }
}

// A half-life of 0 or below is refused as the window refuses it, in every dimension, nothing plotted.
TEST(PhreaCalc, AHalfLifeOfZeroOrBelowIsRefusedNamingItsBox) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder();
  const std::string errors = (dir / "errors.txt").string();
  const std::string plot = (dir / "halflife.plt").string();
  const std::string below = "phrea-calc: Improper input data\nInput value given for Contaminant Half-Life must be "
                            "greater than zero.\n\nPlease give a proper input value.\n";
  const std::string zero = "phrea-calc: Improper input data\nZero input value has been given for Contaminant "
                           "Half-Life.\n\nPlease give a proper input value.\n";
  const struct {
    int dimension;
    const char* halfLife;
    std::string message;
  } cases[] = {{1, "-5", below}, {2, "-5", below}, {3, "-0.001", below}, {2, "0", zero}, {3, "0", zero}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dimension) + "-D, half-life " + c.halfLife);
    ProgramState s = c.dimension == 1   ? testing::OneDimensionalModel()
                     : c.dimension == 2 ? testing::TwoDimensionalModel("Infinite", "Gaussian")
                                        : testing::ThreeDimensionalModel("Finite", "Finite / Patch");
    s.ModelData.TimeRange = "0:30:10";
    s.ModelData.HalfLife = c.halfLife;
    testing::SetRanges(s);
    const std::string data = (dir / "halflife.dat").string();
    StoreDataFile(s, data);
    EXPECT_EQ(RunCalc({data, plot}, errors), 1);
    EXPECT_FALSE(std::filesystem::exists(plot));
    EXPECT_EQ(frame::ReadFileBytes(errors), c.message);
  }
  std::filesystem::remove_all(dir);
}

// The tool shows no window: it loads none of the window system's libraries.
TEST(PhreaCalc, LoadsNoWindowLibraries) {
  FILE* pipe = popen((std::string("ldd ") + PHREA_CALC).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string libraries;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) libraries += line;
  pclose(pipe);
  ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  for (const char* gui : {"Qt6Widgets", "Qt6Gui", "Qt6PrintSupport", "Qt6DBus", "Qt6Network", "libX11", "libGL"})
    EXPECT_EQ(libraries.find(gui), std::string::npos) << gui << " in\n" << libraries;
}

// A plot file that names the data file, by any path, is refused and the model stays as saved.
TEST(PhreaCalc, APlotFileThatIsTheDataFileIsRefusedAndTheModelKept) {
  RegisterDriverSections();
  montecarlo::InstallMonteCarloSupport(State());
  const auto dir = Folder() / "same";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ProgramState s = testing::TwoDimensionalModel("Infinite", "Gaussian");
  s.ModelData.TimeRange = "0:30:10";
  const std::string data = (dir / "m.two").string();
  StoreDataFile(s, data);
  const std::string saved = frame::ReadFileBytes(data);
  std::filesystem::create_symlink(data, dir / "link.two");
  std::filesystem::create_hard_link(data, dir / "hard.two");
  const std::string errors = (dir / "errors.txt").string();

  const std::string cwd = std::filesystem::current_path().string();
  std::filesystem::current_path(dir);
  const std::vector<std::string> plots = {"m.two",  "./m.two", data, (dir / "link.two").string(),
                                          "hard.two", dir.string() + "/../same/m.two"};
  for (const std::string& plot : plots) {
    SCOPED_TRACE(plot);
    EXPECT_EQ(RunCalc({"m.two", plot}, errors), 1);
    EXPECT_EQ(frame::ReadFileBytes(errors), "phrea-calc: PLOTFILE " + plot + " is the data file\n");
    EXPECT_EQ(frame::ReadFileBytes(data), saved);
  }
  // An empty name is refused in one line that names the argument, and nothing is written.
  for (const auto& [arguments, line] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{{{"", "e.plt"}, "phrea-calc: DATAFILE is empty\n"},
                                                                     {{"m.two", " "}, "phrea-calc: PLOTFILE is empty\n"}}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(RunCalc(arguments, errors), 1);
    EXPECT_EQ(frame::ReadFileBytes(errors), line);
    EXPECT_FALSE(std::filesystem::exists(dir / "e.plt"));
  }
  // Another name in the folder is written as usual.
  EXPECT_EQ(RunCalc({"m.two", "m.plt"}, errors), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "m.plt"));
  EXPECT_EQ(frame::ReadFileBytes(data), saved);
  std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace phrea
