#include "graphs/core/plot_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_input.h"

namespace charvo1 {
namespace {

// Writes text with CRLF line ends to a temporary plot file and reads it.
struct Read {
  explicit Read(const std::string& text) {
    // Tests run side by side in their own processes: each file has a name of its own.
    static int count = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("charvo1_reader_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count) + ".plt");
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(path, std::ios::binary) << crlf;
    state.Plot.PlotFileArgument = path.string();
    ReadPlotFile(state, host);
    std::filesystem::remove(path);
  }
  Charvo1State state;
  RecordingHost host;
};

std::string GroundWater1D(const std::string& counts, const std::string& data) {
  return "Ground Water\nModel: One Dimensional\nAquifer: A\nContaminant:C\nLength Units: Feet\nTime Units: days\n"
         "Concentration Units: mg/l\n" +
         counts + "Data File Name: x\n\n\n" + data;
}

TEST(PlotInput, ItemsAcrossCommasBlanksAndLines) {
  PlotInput in({"Time:, 1, 2.5E+1 ,", "  3 unit,,-4", "", "Z Coordinate =>, 7"});
  EXPECT_EQ("Time:", in.ReadTextItem());
  EXPECT_DOUBLE_EQ(1, in.ReadNumber());
  EXPECT_DOUBLE_EQ(25, in.ReadNumber());
  EXPECT_DOUBLE_EQ(3, in.ReadNumber());  // a number ends at a blank
  EXPECT_EQ("unit", in.ReadTextItem());
  EXPECT_DOUBLE_EQ(0, in.ReadNumber());  // empty item
  EXPECT_DOUBLE_EQ(-4, in.ReadNumber());
  EXPECT_EQ("Z Coordinate =>", in.ReadTextItem());
  EXPECT_EQ(" 7", in.ReadLine());
  EXPECT_THROW(in.ReadNumber(), frame::RuntimeError);
  PlotInput text({"abc"});
  try {
    text.ReadNumber();
    FAIL();
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(13, e.number());
  }
}

TEST(ReadPlotFile, FamilyLineIsTrimmedAndCaseSensitive) {
  Read padded("   Ground Water   \nModel: One Dimensional\n");
  EXPECT_EQ(1, padded.state.Plot.DataDimension);
  EXPECT_EQ(40u, padded.state.Plot.ModelFamily.size());
  // A family in the wrong case is no family: the file is refused as not a plot file.
  Read lower("ground water\nModel: One Dimensional\n");
  EXPECT_EQ(0, lower.state.Plot.DataDimension);
  ASSERT_EQ(1u, lower.host.Events.size());
  EXPECT_EQ(0u, lower.host.Events[0].rfind("ReportError 62: box \"Improper File Name\"", 0)) << lower.host.Events[0];
}

// Bytes that are no plot file at all are refused the same way, and nothing is read from them.
TEST(ReadPlotFile, AFileOfNoFamilyIsRefused) {
  Read garbage(std::string("\0\1garbage\377\n1,2,3\n", 17));
  ASSERT_EQ(1u, garbage.host.Events.size());
  EXPECT_EQ(0u, garbage.host.Events[0].rfind("ReportError 62: box \"Improper File Name\"", 0)) << garbage.host.Events[0];
  EXPECT_EQ(0, garbage.state.Plot.DataDimension);
  EXPECT_EQ(0, garbage.state.Plot.XTermCount);
}

TEST(ReadPlotFile, CountsRoundHalfToEven) {
  Read r(GroundWater1D("Number of X Terms:  2.5\nNumber of Time Terms: 3.5\n",
                       "Time:, 1, 2, 3, 4\n 0, 1, 2, 3, 4\n 1, 5, 6, 7, 8\n"));
  EXPECT_EQ(2, r.state.Plot.XTermCount);
  EXPECT_EQ(4, r.state.Plot.TimeTermCount);
  EXPECT_EQ("ft", r.state.Plot.LengthUnit);
  EXPECT_DOUBLE_EQ(8, r.state.Plot.Concentrations(2, 1, 1, 4));
  EXPECT_TRUE(r.host.Events.empty());
}

TEST(ReadPlotFile, ShortRowTakesValuesFromTheNextRow) {
  Read r(GroundWater1D("Number of X Terms: 2\nNumber of Time Terms: 3\n", "Time:, 1, 2, 3\n 0, 1, 2\n 5, 3, 4, 6\n"));
  EXPECT_DOUBLE_EQ(5, r.state.Plot.Concentrations(1, 1, 1, 3));
  EXPECT_DOUBLE_EQ(3, r.state.Plot.XCoordinates(2));
  ASSERT_EQ(1u, r.host.Events.size());
  EXPECT_EQ(0u, r.host.Events[0].find("ReportError 62"));
}

TEST(ReadPlotFile, TextWhereANumberBelongsStopsTheReading) {
  Read r(GroundWater1D("Number of X Terms: 2\nNumber of Time Terms: 1\n", "Time:, 1\n 0, 7\n 5, n/a\n"));
  EXPECT_DOUBLE_EQ(7, r.state.Plot.Concentrations(1, 1, 1, 1));
  EXPECT_DOUBLE_EQ(5, r.state.Plot.XCoordinates(2));
  ASSERT_EQ(1u, r.host.Events.size());
  EXPECT_EQ(0u, r.host.Events[0].find("ReportError 13: box \"Type Mismatch Error\""));
}

TEST(ReadPlotFile, CountsBeyondWhatTheFileHoldsAreNotAllocated) {
  Read r("Ground Water\nModel: Three Dimensional\nAquifer: A\nContaminant:C\nLength Units: m\nTime Units: d\n"
         "Concentration Units: c\nNumber of X Terms: 32000\nNumber of Y Terms: 32000\nNumber of Z Terms: 32000\n"
         "Number of Time Terms: 32000\n\n\nTime is 1 d\n");
  EXPECT_EQ(32000, r.state.Plot.XTermCount);
  EXPECT_EQ(0, r.state.Plot.Concentrations.Count(0));
  ASSERT_EQ(1u, r.host.Events.size());
  EXPECT_EQ(0u, r.host.Events[0].find("ReportError 62"));
}

TEST(ReadPlotFile, ThreeDimensionalTimeItems) {
  Read r("Ground Water\nModel: Unsaturated Three Dimensional\nAquifer: A\nContaminant:C\nLength Units: m\n"
         "Time Units: d\nConcentration Units: c\nNumber of X Terms: 1\nNumber of Y Terms: 1\nNumber of Z Terms: 1\n"
         "Number of Time Terms: 2\n\n\nTime is days\nZ Coordinate =>, 4\n 1, 2, 9\n\n"
         "Time is   7.5 2 days\nZ Coordinate =>, 4\n 1, 2, 10\n");
  EXPECT_DOUBLE_EQ(0, r.state.Plot.TimeValues(1));
  EXPECT_DOUBLE_EQ(7.5, r.state.Plot.TimeValues(2));
  EXPECT_DOUBLE_EQ(10, r.state.Plot.Concentrations(1, 1, 1, 2));
  EXPECT_EQ("Unsaturated Marino Ground Water Model", r.state.Graph.Texts.Title);
}

TEST(ReadPlotFile, HeaderLinesAreCutTo80Characters) {
  const std::string longLine = "Note: " + std::string(100, 'x');
  Read r(GroundWater1D("Number of X Terms: 1\nNumber of Time Terms: 1\n" + longLine + "\n", "Time:, 1\n 0, 1\n"));
  EXPECT_EQ(longLine.substr(0, 80), r.state.Plot.HeaderLines[3]);
}

TEST(ReadPlotFile, ModelLineOfAChainChemicalIsKeptWhole) {
  Read r("Ground Water\nModel:  One Dimensional - Chemical Toluene \n");
  EXPECT_EQ(1, r.state.Plot.DataDimension);
  EXPECT_EQ("One Dimensional - Chemical Toluene", r.state.Plot.ModelKind);
}

TEST(ReadPlotFile, CountTextThatIsNoNumberReadsAsZero) {
  Read r(GroundWater1D("Number of X Terms: abc\nNumber of Time Terms: 1\n", "Time:, 1\n"));
  EXPECT_EQ(0, r.state.Plot.XTermCount);
  EXPECT_EQ(1, r.state.Plot.TimeTermCount);
}

TEST(ReadPlotFile, FaultsNameThePlotFile) {
  Read r(GroundWater1D("Number of X Terms: 3\nNumber of Time Terms: 2\n", "Time:, 1, 2\n"));
  ASSERT_EQ(1u, r.host.Events.size());
  EXPECT_NE(std::string::npos, r.host.Events[0].find("box \"Improper File Name\" \"charvo1_reader_test_"))
      << r.host.Events[0];
}

TEST(ReadPlotFile, MissingFileIsReported) {
  Charvo1State state;
  state.Plot.PlotFileArgument = "/nonexistent/charvo1/none.plt";
  RecordingHost host;
  ReadPlotFile(state, host);
  ASSERT_EQ(1u, host.Events.size());
  EXPECT_EQ(0u, host.Events[0].find("ReportError 53"));
  EXPECT_EQ(MousePointer::Normal, state.Graph.Pointer);
}

TEST(ReadPlotFile, ExtremesStartFromTheFirstValue) {
  Read r(GroundWater1D("Number of X Terms: 1\nNumber of Time Terms: 2\n", "Time:, 1, 2\n 0, -1E+12, -2E+12\n"));
  EXPECT_DOUBLE_EQ(-1e12, r.state.Plot.MaxConcentration);
  EXPECT_DOUBLE_EQ(-2e12, r.state.Plot.MinConcentration);
}

TEST(ReadPlotFile, MonteCarloTitleAndUnitLookups) {
  Read r("Monte Carlo\nType: Concentrations\nNumber of Terms: 2\nAir Box Model\nChemical Name: Xylene\n"
         "Initial Concentration (Co): 5 mg/l\nConcentration Unit: ug/m3\nRun Title: Box run\n\n 1\n 3\n");
  EXPECT_EQ("Box run", r.state.Graph.Texts.Title);
  EXPECT_EQ("Range of Concentration Values (ug/m3)", r.state.Graph.Texts.XAxisLabel);
  EXPECT_EQ("Air Box Model\r\nInitial Concentration (Co): 5 mg/l\r\nNumber of Monte Carlo Terms: 2",
            r.state.Graph.Texts.LeftFootnote);
  EXPECT_EQ("Mean = 2\r\nMaximum = 3, Minimum = 1", r.state.Graph.Texts.CenterFootnote);

  Read gw("Monte Carlo\nType: Concentrations\nNumber of Terms: 1\nAquifer: A\nChemical Name: One Dimensional Model\n"
          "Initial Concentration (Co): 5 mg/l\nConcentration Units: mg/l\n\n .5\n");
  EXPECT_EQ("Range of Concentration Values (C/Co)", gw.state.Graph.Texts.XAxisLabel);

  Read unknown("Monte Carlo\nType: generated\nTotal variants: 1\n");
  EXPECT_EQ(kGraphMonteCarlo, unknown.state.Graph.GraphType);
  EXPECT_TRUE(unknown.host.Events.empty());
}

TEST(ReadPlotFile, NumbersBeyondTheDoubleRangeStopTheReading) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"data item", GroundWater1D("Number of X Terms: 2\nNumber of Time Terms: 1\n", "Time:, 1\n 0, 7\n 5, 1E400\n")},
      {"initial concentration",
       GroundWater1D("Number of X Terms: 1\nNumber of Time Terms: 1\nInitial Concentration: 1E999 mg/l\n",
                     "Time:, 1\n 0, 7\n")},
      {"statistic", "Monte Carlo\nType: Generated\nTotal variants: 1\nNumber of Monte Carlo Iterations: 1\n"
                    "Variant: K\nMaximum: -1E400\nSimulation Output:\n 1\n[End File]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Read r(c.text);
    ASSERT_EQ(1u, r.host.Events.size());
    EXPECT_EQ(0u, r.host.Events[0].find("ReportError 6:"));
    EXPECT_EQ(MousePointer::Normal, r.state.Graph.Pointer);
  }
  Read data(cases[0].text);
  EXPECT_DOUBLE_EQ(7, data.state.Plot.MaxConcentration);
}

// Damaged files of the air, surface-water and Monte Carlo families: the fault is reported and what
// was read before it stays.
TEST(ReadPlotFile, DamagedFilesOfEveryFamily) {
  const std::string gaussianHead =
      "Gaussian Air Model\nNum of X terms:  1\nNum of Y terms:  1\nNum of Z terms:  1\nNum of Time terms:  2\n"
      "Maximum Concentration: 1E-3\nGaussian Model-Puff\n\n\n";
  const std::string surfaceHead =
      "Surface Water\nModel: Estuaries\nGraph Type: 2\nCaption in X direction: X\nCaption in Y direction: C\n"
      "Legend: L\nLeft Footnote: F\nMiddle Footnote:\nRight Footnote:\nLength Units: m\nTime Units: d\n"
      "Concentration Units: mg/l\n";
  const struct {
    const char* name;
    std::string text;
    int error;
    double kept;  // Concentrations(1, 1, 1, 1), or the first Monte Carlo value
  } cases[] = {
      {"gaussian second time block missing", gaussianHead + "Time is 60 s\nZ Coordinate =>, 0\n 10, 0, 4\n", 62, 4},
      {"gaussian text for a concentration", gaussianHead + "Time is 60 s\nZ Coordinate =>, 0\n 10, 0, high\n", 13, 0},
      {"surface count lines missing", surfaceHead + "Number of X Terms: 2\n", 62, 0},
      {"surface rows fewer than the count",
       surfaceHead + "Number of X Terms: 3\nNumber of Y Terms: 1\nNumber of Time Terms: 1\n\n\nTime:, 0\n 0, 9\n", 62, 9},
      {"jury depth rows missing",
       "Jury Unsaturated Model\nModel: Jury\nAquifer: Nil\nChemical: C\nLength Units: cm\nTime Units: years\n"
       "Concentration Units: c\nNumber of Z Terms: 2\nNumber of Time Terms: 1\n\n\nTime: , 1\n 0, 3\n",
       62, 3},
      {"generated values fewer than the count",
       "Monte Carlo\nType: Generated\nTotal variants: 2\nNumber of Monte Carlo Iterations: 2\nVariant: K\n"
       "Simulation Output:\n 5\n 6\nVariant: L\nSimulation Output:\n 7\n",
       62, 5},
      {"generated block without values line",
       "Monte Carlo\nType: Generated\nTotal variants: 1\nNumber of Monte Carlo Iterations: 1\nVariant: K\nMinimum: 1\n", 62,
       0},
      {"3-D grid without times",
       "Ground Water\nModel: Three Dimensional\nAquifer: A\nContaminant:C\nLength Units: m\nTime Units: d\n"
       "Concentration Units: c\nNumber of X Terms: 32000\nNumber of Y Terms: 320\nNumber of Z Terms: 32000\n"
       "Number of Time Terms: 0\n\n\nTime is 1 d\n",
       62, 0},
      {"1-D grid without positions", GroundWater1D("Number of X Terms: 0\nNumber of Time Terms: 3\n", "Time:, 1, 2, 3\n"),
       62, 0},
      {"gaussian grid without heights",
       "Gaussian Air Model\nNum of X terms:  5\nNum of Y terms:  5\nNum of Z terms:  0\nNum of Time terms:  2\n", 62,
       0},
      {"negative X count", GroundWater1D("Number of X Terms: -3\nNumber of Time Terms: 1\n", "Time:, 1\n 0, 1\n"), 62, 0},
      {"negative time count", GroundWater1D("Number of X Terms: 1\nNumber of Time Terms: -1\n", "Time:, 1\n 0, 1\n"), 62, 0},
      {"negative gaussian count",
       "Gaussian Air Model\nNum of X terms:  1\nNum of Y terms:  -2\nNum of Z terms:  1\nNum of Time terms:  2\n", 62,
       0},
      {"negative Monte Carlo term count", "Monte Carlo\nType: Concentrations\nNumber of Terms: -4\nD\n\n 1\n", 62, 0},
      {"negative variant count",
       "Monte Carlo\nType: Generated\nTotal variants: -1\nNumber of Monte Carlo Iterations: 1\nVariant: K\n", 62, 0},
      {"emission text for a value",
       "Monte Carlo\nType: Emissions\nNumber of Terms: 2\nD\nChemical Name: C\nP: 1\n\n 5\n many\n", 13, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Read r(c.text);
    ASSERT_EQ(1u, r.host.Events.size()) << (r.host.Events.empty() ? "" : r.host.Events.back());
    EXPECT_EQ(0u, r.host.Events[0].find("ReportError " + std::to_string(c.error) + ":")) << r.host.Events[0];
    const PlotData& p = r.state.Plot;
    const MonteCarloData& mc = r.state.MonteCarlo;
    const double kept = mc.MonteCarloValues.Rows() > 0 ? mc.MonteCarloValues(1, 1)
                        : p.Concentrations.Count(0) > 0 ? p.Concentrations(1, 1, 1, 1)
                                                        : 0;
    EXPECT_DOUBLE_EQ(c.kept, kept);
  }
}

}  // namespace
}  // namespace charvo1
