// The sediment plot files: header lines by model and graph type, and the files read back by the
// graphing utility's reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphs/core/plot_reader.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/library.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment_plot.h"

namespace surface {
namespace {

namespace fs = std::filesystem;

struct Host : charvo1::ReaderHost {
  int errors = 0;
  int ReportError(const frame::RuntimeError&, const std::string&) override { return ++errors, -1; }
  void ShowMessage(const std::string&, int, const std::string&) override {}
  void BuildHistograms(charvo1::Charvo1State&) override {}
  void SaveRawFrequencies(charvo1::Charvo1State&) override {}
  void SetFrequencyAxis(charvo1::Charvo1State&) override {}
  void ShowVariantChooser(charvo1::Charvo1State&) override {}
};

class SedimentPlot : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    dir_ = fs::temp_directory_path() / ("sediment_plot_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (int m = 0; m < 4; ++m) {
      ResetSedimentModel(SedimentModelKey(static_cast<SedimentModel>(m)));
      Sediment(static_cast<SedimentModel>(m)).Results = {};
    }
    SedimentArrays() = {{0, 100, 40}, {0, 2, 5}, {0, 8, 6, 4}, {0, 100, 200, 300}};
    Sediment(SedimentModel::Fletcher).Inputs = {"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"};
    Sediment(SedimentModel::Onishi).Inputs = {"2", "1", "0.5", "0:10:5:5", "3", "0.2", "3", "0.01"};
    Sediment(SedimentModel::Estuaries).Inputs = {"1000", "500", "0.3", "0.01", "1e-4", "1e-3", "0.5",
                                                 "20",   "0.1", "5",   "0.2",  "50",   "1:3:1:2"};
    Sediment(SedimentModel::Lakes).Inputs = {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:5:5"};
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Rows as the window shows them: caption "Row k", unit "cur", the model's texts.
  static std::vector<PlotRow> Rows(SedimentModel model) {
    std::vector<PlotRow> rows;
    const SedimentData& d = Sediment(model);
    for (size_t k = 0; k < d.Inputs.size(); ++k) rows.push_back({"Row " + std::to_string(k), d.Inputs[k], " cur "});
    return rows;
  }
  std::string Write(SedimentModel model, bool monte, charvo1::Charvo1State& graph, Host& host) {
    int type = -1;
    EXPECT_TRUE(SedimentResultsFit(model, monte, type));
    const std::string path = (dir_ / "surface.plt").string();
    frame::TextFileWriter file(path);
    WriteSedimentPlotData(file, model, Rows(model), "kg/m\xC2\xB3", type);
    file.Commit();
    graph.Plot.PlotFileArgument = path;
    charvo1::ReadPlotFile(graph, host);
    return file.Text();
  }
  fs::path dir_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST_F(SedimentPlot, LakesRegularReadsBack) {
  ASSERT_TRUE(CalculateSediment(SedimentModel::Lakes, false));
  Host host;
  charvo1::Charvo1State graph;
  const std::vector<std::string> lines = Lines(Write(SedimentModel::Lakes, false, graph, host));
  EXPECT_EQ(host.errors, 0);
  EXPECT_EQ(lines[2], "Graph Type:  9");
  EXPECT_EQ(lines[13], "Number of X Terms:  1");
  EXPECT_EQ(lines[14], "Number of Y Terms:  1 ");
  EXPECT_EQ(lines[15], "Number of Time Terms:  3");
  EXPECT_EQ(lines[7], "Left Footnote: Instantaneous Release of Radionuclide, M1 = " + frame::FormatByMagnitude(1000.0) +
                          "; kg/m\xC2\xB3");
  EXPECT_EQ(lines[16], "Row 0: " + frame::FormatByMagnitude(1000.0) + " cur");
  EXPECT_EQ(lines[lines.size() - 2], "Time:, 0, 5, 10");
  const SedimentData& d = Sediment(SedimentModel::Lakes);
  EXPECT_EQ(lines.back(), "1, " + frame::FormatByMagnitude(d.Results(1)) + ", " + frame::FormatByMagnitude(d.Results(2)) +
                              ", " + frame::FormatByMagnitude(d.Results(3)));
  EXPECT_EQ(graph.Plot.TimeTermCount, 3);
  EXPECT_EQ(graph.Plot.TimeValues(3), 10);
  EXPECT_EQ(graph.Plot.Concentrations(1, 1, 1, 2), frame::Val(frame::FormatByMagnitude(d.Results(2))));
}

TEST_F(SedimentPlot, OnishiDividesBySnAndEstuaryCaptions) {
  ASSERT_TRUE(CalculateSediment(SedimentModel::Onishi, false));
  Host host;
  charvo1::Charvo1State graph;
  std::vector<std::string> lines = Lines(Write(SedimentModel::Onishi, false, graph, host));
  EXPECT_EQ(host.errors, 0);
  EXPECT_EQ(lines[4], "Caption in X direction: Time ( s )");
  EXPECT_EQ(lines[5], "Caption in Y direction: Concentration (C/Co)");
  EXPECT_EQ(lines.back().substr(0, 3 + frame::FormatByMagnitude(Sediment(SedimentModel::Onishi).Results(1) / 0.5).size()),
            "1, " + frame::FormatByMagnitude(Sediment(SedimentModel::Onishi).Results(1) / 0.5));

  // One x point, three times: graph type 8.
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false));
  Host host2;
  charvo1::Charvo1State graph2;
  lines = Lines(Write(SedimentModel::Estuaries, false, graph2, host2));
  EXPECT_EQ(host2.errors, 0);
  EXPECT_EQ(lines[2], "Graph Type:  8");
  EXPECT_EQ(lines[4], "Caption in X direction: Time (s) at X =  50(m)");
  EXPECT_EQ(lines[7], "Left Footnote: Instantaneous Release of Radionuclide, M1 = " + frame::FormatByMagnitude(1000.0) + "cur");
  EXPECT_EQ(graph2.Plot.TimeTermCount, 3);

  // Graph type 0 (Results > View of one point) keeps the X caption line, empty, so the header
  // keeps its lines and the graphing program's reader reads the file back.
  Sediment(SedimentModel::Estuaries).Inputs[se::XRange] = "50";
  Sediment(SedimentModel::Estuaries).Inputs[se::TimeRange] = "2";
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false));
  int type = -1;
  ASSERT_TRUE(SedimentResultsFit(SedimentModel::Estuaries, false, type));
  EXPECT_EQ(type, 0);
  Host host3;
  charvo1::Charvo1State graph3;
  lines = Lines(Write(SedimentModel::Estuaries, false, graph3, host3));
  EXPECT_EQ(lines[4], "Caption in X direction: ");
  EXPECT_EQ(lines[5], "Caption in Y direction: Concentration (kg/m\xC2\xB3)");
  EXPECT_EQ(lines[10], "Length Units: m");
  EXPECT_EQ(lines[11], "Time Units: yrs");
  EXPECT_EQ(host3.errors, 0);
  EXPECT_EQ(graph3.Plot.TimeTermCount, 1);
}

TEST_F(SedimentPlot, EstuaryGridReadsBack) {
  Sediment(SedimentModel::Estuaries).Inputs[se::XRange] = "0:100:50:50";
  ASSERT_TRUE(CalculateSediment(SedimentModel::Estuaries, false));
  Host host;
  charvo1::Charvo1State graph;
  const std::vector<std::string> lines = Lines(Write(SedimentModel::Estuaries, false, graph, host));
  EXPECT_EQ(host.errors, 0);
  EXPECT_EQ(lines[2], "Graph Type:  6");
  EXPECT_EQ(lines[4], "Caption in X direction: Time (s)");
  EXPECT_EQ(lines[13], "Number of X Terms:  3");
  EXPECT_EQ(lines[15], "Number of Time Terms:  3");
  EXPECT_EQ(lines[lines.size() - 4], "Time:, 1, 2, 3");
  const SedimentData& d = Sediment(SedimentModel::Estuaries);
  ASSERT_EQ(graph.Plot.XTermCount, 3);
  ASSERT_EQ(graph.Plot.TimeTermCount, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(graph.Plot.XCoordinates(i), 50.0 * (i - 1));
    EXPECT_EQ(graph.Plot.TimeValues(i), i);
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(graph.Plot.Concentrations(i, 1, 1, j), frame::Val(frame::FormatByMagnitude(d.Results(i, j)))) << i << j;
  }

  // Onishi results are written over Sn: an Sn of 0 is a division by zero, not an infinite value.
  ASSERT_TRUE(CalculateSediment(SedimentModel::Onishi, false));
  std::vector<PlotRow> rows = Rows(SedimentModel::Onishi);
  rows[on::Sn].text = "0";
  frame::TextFileWriter file((dir_ / "o.plt").string());
  try {
    WriteSedimentPlotData(file, SedimentModel::Onishi, rows, "kg", 9);
    ADD_FAILURE() << "no error";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrDivisionByZero);
  }
}

TEST_F(SedimentPlot, FletcherAlwaysMonteCarloFamily) {
  ASSERT_TRUE(CalculateSediment(SedimentModel::Fletcher, false));
  SedimentStore(SedimentModel::Fletcher).Iterations = 4;  // only element 1 exists
  frame::TextFileWriter file((dir_ / "f.plt").string());
  int type = -1;
  SedimentResultsFit(SedimentModel::Fletcher, false, type);
  EXPECT_EQ(type, 0);
  WriteSedimentPlotData(file, SedimentModel::Fletcher, Rows(SedimentModel::Fletcher), "kg", type);
  const std::vector<std::string> lines = Lines(file.Text());
  EXPECT_EQ(lines[0], "Monte Carlo");
  EXPECT_EQ(lines[2], "Number of Terms:  1");  // the count of the values that follow
  EXPECT_EQ(lines[3], "Sediment Transport Fletch-Dotson Model");
  EXPECT_EQ(lines[5 + 8 + 1], "Data File Name: Input Data Not Saved");
  EXPECT_EQ(lines[5 + 8 + 3], frame::FormatByMagnitude(Sediment(SedimentModel::Fletcher).Results(1)));
  EXPECT_EQ(lines.size(), 5u + 8 + 3 + 1 + 1);  // one value, then the empty text after the last line end

  // Monte Carlo Lakes read back as the Monte Carlo family; a result of the wrong size does not fit.
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  set = {};
  set.MonteCarloCounts = {1, 1};
  set.MonteCarloIterations = 6;
  set.MonteCarloInputRows.ReDim(1, 1);
  set.MonteCarloStatisticsRows.ReDim(1, 1);
  set.MonteCarloSamples.ReDim(1, 5, 1);
  for (int t = 1; t <= 5; ++t) set.MonteCarloSamples(1, t, 1) = 900.0 + t;
  copyMCtoSediment(kSedimentLakes, true);
  Sediment(SedimentModel::Lakes).Inputs[sk::M1] = MonteCarloMarker("1000", 1);
  ASSERT_TRUE(CalculateSediment(SedimentModel::Lakes, true));
  Host host;
  charvo1::Charvo1State graph;
  Write(SedimentModel::Lakes, true, graph, host);
  EXPECT_EQ(host.errors, 0);
  EXPECT_EQ(graph.MonteCarlo.MonteCarloTermCount, 5);
  SedimentStore(SedimentModel::Lakes).Iterations = 7;
  EXPECT_FALSE(SedimentResultsFit(SedimentModel::Lakes, true, type));
  EXPECT_EQ(type, 10);
}

TEST(SedimentPlotCaption, TwoLineCaptionsJoin) {
  EXPECT_EQ(JoinPlotCaption("Instantaneous Release of Radionuclide (M1)"), "Instantaneous Release of Radionuclide (M1)");
  EXPECT_EQ(JoinPlotCaption(" Influx of Dissolved Radio-\r  nuclide in First Tank (CL1)"),
            "Influx of Dissolved Radionuclide in First Tank (CL1)");
  EXPECT_EQ(JoinPlotCaption(" Sediment Concentration\n  in nth Tank (Sn)"), "Sediment Concentration in nth Tank (Sn)");
}

}  // namespace
}  // namespace surface
