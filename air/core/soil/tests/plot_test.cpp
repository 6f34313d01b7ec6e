// Monte Carlo plot files of the Farmers and Cowherd models, read back by the graphing program.
#include <filesystem>

#include "air/core/soil/tests/soil_fixture.h"
#include "graphs/core/plot_dump.h"
#include "graphs/core/plot_reader.h"
#include "base/textfile.h"

namespace air::soil::testing {
namespace {

charvo1::Charvo1State ReadBack(const frame::TextFileWriter& file) {
  const auto path = std::filesystem::temp_directory_path() / ("air_soil_plot_" + std::to_string(::getpid()) + ".plt");
  frame::TextFileWriter out(path.string());
  out.Write(file.Text());
  out.Commit();
  charvo1::Charvo1State state;
  charvo1::RecordingHost host;
  state.Plot.PlotFileArgument = path.string();
  charvo1::ReadPlotFile(state, host);
  std::filesystem::remove(path);
  for (const auto& e : host.Events)
    EXPECT_TRUE(e.find("Error") == std::string::npos && e.find("MsgBox") == std::string::npos) << e;
  return state;
}

using SoilPlots = SoilTest;

TEST_F(SoilPlots, FarmersPlotReadsBackWithItsTermsAndMarkerText) {
  FillStore(Model::Farmers, 4, 5, 0);
  FarmersOf(1).CarbonContentText = "Monte Carlo            |1:4";
  ASSERT_EQ(CalculateFarmers(1, true), CalcOutcome::Done);
  frame::TextFileWriter file("unused");
  WriteFarmersMonteCarloPlot(file, 1, "Benzene");
  const std::string& text = file.Text();
  EXPECT_EQ(text.substr(0, text.find("Farmers")),
            "Monte Carlo\r\nType: Emissions\r\nNumber of Terms:  3 \r\n");
  EXPECT_NE(text.find("Carbon Content: Monte Carlo            |1:4% cm\u00B3/cm\u00B3\r\n"), std::string::npos);
  EXPECT_NE(text.find("TITLE: Benzene Emissions\r\nEmission Unit: kg/yr\r\nData File Name: Input Data Not Saved\r\n\r\n"),
            std::string::npos);
  const charvo1::Charvo1State state = ReadBack(file);
  EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 3);
  EXPECT_EQ(state.Graph.Texts.Title, "Benzene Emissions");
}

TEST_F(SoilPlots, CowherdPlotShowsBaseValuesFromTheBoxes) {
  FillStore(Model::Cowherd, 3, 7, 9);
  CowherdOf(1).ThresholdWindSpeedText = "Monte Carlo            |5:4";
  ASSERT_EQ(CalculateCowherd(1, true), CalcOutcome::Done);
  const std::array<std::string, 7> captions = {" Area of Contaminated Soil (A)",
                                               " Frequency of Disturbance per month (f)",
                                               " Fastest Mile Wind Speed (u+)",
                                               " Erosion Threshold Wind Speed (ut)",
                                               " Fraction of Vegetation Cover (V)",
                                               " Thornwaite's Precipitation Evaporation Index",
                                               " Surface Concentration"};
  const std::array<std::string, 7> boxes = {"100", "10", "10", CowherdOf(1).ThresholdWindSpeedText, "0", "50",
                                            "1000000"};
  const std::array<std::string, 7> units = {"m\u00B2", "days/month", "m/sec", "m/sec", "%", "", "mg/kg"};
  Air().ModelFileName[Index(Model::Cowherd)] = " /data/dust.cwh ";
  frame::TextFileWriter file("unused");
  WriteCowherdMonteCarloPlot(file, 1, "Benzene", captions, boxes, units);
  const std::string& text = file.Text();
  EXPECT_NE(text.find("\r\nErosion Threshold Wind Speed (ut): 5 m/sec\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nThornwaite's Precipitation Evaporation Index: 50 \r\n"), std::string::npos);
  EXPECT_NE(text.find("Data File Name: /data/dust.cwh\r\n"), std::string::npos);
  const charvo1::Charvo1State state = ReadBack(file);
  EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 2);
}

}  // namespace
}  // namespace air::soil::testing
