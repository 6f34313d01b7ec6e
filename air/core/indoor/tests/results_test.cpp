// Indoor results: the plot file read back by the graphing program, the views and the report lines
// that depend on the source and intrusion options.
#include "air/core/indoor/indoor.h"
#include "air/core/tests/air_test.h"
#include "graphs/core/plot_dump.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::indoor {
namespace {

class IndoorResultsTest : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    Indoor() = IndoorModelData{};
    air::testing::Select({air::testing::Chemical("Benzene"), air::testing::Chemical("Toluene", 3)});
    IndoorRecords().resize(3);
    IndoorStore().Iterations = 4;
    DimIndoorArrays(2, 4, 1, 1);
    for (int t = 1; t <= 3; ++t) {
      Indoor().IndoorTermResults(t, 1) = 1e-9 * t;
      Indoor().IndoorTermResults(t, 2) = 2e-9 * t;
    }
    for (int n = 1; n <= 2; ++n) {
      IndoorRecord& r = IndoorRecords()[static_cast<size_t>(n)];
      r.ChemicalName = n == 1 ? "Benzene" : "Toluene";
      r.SourceType = 3;
      r.InitialConcentration = "0.001";
      r.SystemTemperature = "293.15";
      r.SoilLayerCount = 1;
      r.SoilLayers.resize(2);
      r.SoilLayers[1] = {1, "Sand", ".375", ".054", "1.66", "9.9E-08", ".002", "300"};
      r.PressureDifferential = "40";
      r.AirViscosity = "1.81E-04";
      r.CrackDiffusionCoefficient = ".005";
      r.CrackArea = "500";
      r.FoundationThickness = "10";
      r.CrackPerimeter = "4000";
      r.CrackDepth = "15";
      r.BuildingLength = "1000";
      r.BuildingWidth = "1000";
      r.BuildingHeight = "244";
      r.AirExchangeRate = ".25";
      r.BuildingConcentration = "Monte Carlo";
    }
  }
  void TearDown() override {
    Indoor() = IndoorModelData{};
    AirTest::TearDown();
  }
  std::string Save(const std::function<bool(frame::TextFileWriter&)>& write, bool expected = true) {
    const std::string path = (data / "air.plt").string();
    frame::TextFileWriter file(path);
    EXPECT_EQ(write(file), expected);
    file.Commit();
    return path;
  }
  static std::string Marker(const std::string& base, int v) {
    return "Monte Carlo" + std::string(12, ' ') + "|" + base + ": " + std::to_string(v);
  }
  static std::vector<std::string> Lines(const std::string& path) { return frame::TextFileReader(path).Lines(); }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(IndoorResultsTest, PlotFileReadsBackInTheGraphingProgram) {
  const std::string path = Save([](frame::TextFileWriter& f) { return WriteIndoorPlotFile(2, f, 2); });
  const std::vector<std::string> lines = Lines(path);
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[2], "Number of Terms:  3");
  // A soil-gas source: its own source line but the groundwater wording elsewhere.
  EXPECT_EQ(lines[3], "Indoor Air Model for Groundwater Contamination");
  EXPECT_EQ(lines[4], "Chemical Name: Toluene");
  EXPECT_EQ(lines[5], "Indoor Air Model - Foundation Crack/Openning Intrusion");
  EXPECT_EQ(lines[6], "Source Type: Soil Gas Contamination");
  EXPECT_EQ(lines[8], "Initial Concentration in Groundwater: " + frame::FormatByMagnitude(std::string("0.001")) +
                          " g/cm\u00b3-w");
  EXPECT_TRUE(Has(lines, "Soil Texure in Layer  1: Sand"));
  EXPECT_TRUE(Has(lines, "Data File Name: Input Data Not Saved"));
  EXPECT_NE(frame::ReadFileBytes(path).find("g/cm\xb3\r\n"), std::string::npos);

  charvo1::Charvo1State state;
  state.Plot.PlotFileArgument = path;
  charvo1::RecordingHost host;
  charvo1::ReadPlotFile(state, host);
  EXPECT_EQ(state.MonteCarlo.MonteCarloTermCount, 3);
  EXPECT_NEAR(state.MonteCarlo.MonteCarloValues(1, 3), 6e-9, 1e-12);
  for (const std::string& e : host.Events) EXPECT_EQ(e.find("ReportError"), std::string::npos) << e;
}

TEST_F(IndoorResultsTest, MixturePlotAndViews) {
  IndoorRecord& m = IndoorRecords()[1];
  m.SourceType = 2;
  SizeMixtureArrays(2, m);
  m.MixtureNames = {"", "Benzene", "Toluene"};
  m.MixtureInitialConcentrations = {"", "10", "20"};
  m.MixtureBuildingConcentrations = {"", "Monte Carlo", "Monte Carlo"};
  m.ContaminatedSoilVolume = "1E+06";
  std::vector<std::string> lines = Lines(Save([](frame::TextFileWriter& f) { return WriteIndoorPlotFile(1, f, 2); }));
  EXPECT_EQ(lines[3], "Indoor Air Model for Soil Contamination with Residual Phase");
  EXPECT_EQ(lines[4], "Chemical Name: Toluene");
  EXPECT_TRUE(Has(lines, "Initial Concentration of Toluenein the Mixture: 20 mg/kg"));
  EXPECT_FALSE(Has(lines, "Initial Concentration of Chemicals in the Mixture"));
  EXPECT_EQ(lines.back(), frame::FormatByMagnitude(6e-9));

  lines = Lines(Save([](frame::TextFileWriter& f) { return WriteIndoorMonteCarloView(1, f); }));
  EXPECT_TRUE(Has(lines, "Initial Concentration of Chemicals in the Mixture"));
  EXPECT_TRUE(Has(lines, "Concentration of Toluene in the Building"));
  EXPECT_TRUE(Has(lines, "Index    Concetration"));
  EXPECT_TRUE(Has(lines, " 3       " + frame::FormatByMagnitude(6e-9)));
  EXPECT_EQ(lines.back(), "");

  lines = Lines(Save([](frame::TextFileWriter& f) { return WriteIndoorRegularView(1, f); }));
  EXPECT_EQ(lines[0], "Regular Calculation");
  EXPECT_TRUE(Has(lines, "    Toluene: Monte Carlo g/cm\u00b3"));
}

TEST_F(IndoorResultsTest, RegularViewOfGroundwaterThroughWallsLineByLine) {
  IndoorRecord& r = IndoorRecords()[1];
  r.SourceType = 1;
  r.HasCapillaryZone = -1;
  r.IntrusionType = 1;
  r.SourceSolution = 1;
  r.SoilGasFlowRate = "83.3";
  r.CapillaryTexture.Name = "Loam";
  r.CapillaryZoneHeight = "37.5";
  r.CapillaryTotalPorosity = Marker(".399", 2);
  r.WallLayerCount = 1;
  r.WallLayers.resize(2);
  r.WallLayers[1] = {1, ".3", ".05", "2", "15"};
  r.ExposureInterval = "3.15E+07";
  r.InitialContaminationThickness = "50";
  r.InitialSourceSeparation = "300";
  r.BuildingConcentration = "4.38232117954331E-09";
  Air().ModelFileName[Index(Model::Indoor)] = " /data/site.ind ";
  const auto f = [](const char* text) { return frame::FormatByMagnitude(std::string(text)); };
  const std::vector<std::string> expected = {
      "Regular Calculation",
      "Type: Concentrations",
      "Indoor Air Model - Foundation Wall Intrusion",
      "Source Type: Groundwater Contamination with Capillary Zone",
      "Source Solution Type: Finite Source Solution",
      "Chemical Name: Benzene",
      "Initial Concentration in Groundwater: " + f("0.001") + " g/cm\u00b3-w",
      "System Temperature: " + f("293.15") + " \u00b0K",
      "Number of Soil Layers: 1",
      "Soil Texure in Layer  1: Sand",
      "Soil Porosity in Layer  1: .375",
      "Water-Filled Porosity in Layer  1: .054",
      "Dry Bulk Density in Layer  1: 1.66",
      "Vapor Permeability in Layer  1: 9.9E-08",
      "Organic Carbon Fraction in Layer  1: .002",
      "Thickness of Layer  1: 300",
      "Volumetric Flow Rate of Soil Gas Into Building: " + f("83.3") + " cm\u00b3/s",
      "Soil Texture in Capillary Zone: Loam",
      "Height of Capillary Zone: " + f("37.5") + " cm",
      "Soil Total Porosity: " + Marker(".399", 2),
      "Number of Wall Layers: 1",
      "Soil Porosity in Layer  1: .3",
      "Moisture Content in Layer  1: .05",
      "Bulk Soil Density in Layer  1: 2",
      "Thickness of Layer  1: 15",
      "Length of the Building: " + f("1000") + " cm",
      "Width of the Building: " + f("1000") + " cm",
      "Height of the Building: " + f("244") + " cm",
      "Air Exchange Rate (ER): " + f(".25") + " 1/h",
      "Exposure Interval: " + f("3.15E+07") + " s",
      "Initial Thickness of Contamination: " + f("50") + " cm",
      "Source-Building Separation at Time = 0: " + f("300") + " cm",
      "Concentration Unit: g/cm\u00b3",
      "Data File Name: /data/site.ind",
      "",
      "Concentration in the Building: " + f("4.38232117954331E-09") + " g/cm\u00b3",
      ""};
  EXPECT_EQ(Lines(Save([](frame::TextFileWriter& file) { return WriteIndoorRegularView(1, file); })), expected);
}

TEST_F(IndoorResultsTest, RegularViewAndFailures) {
  std::vector<std::string> lines =
      Lines(Save([](frame::TextFileWriter& f) { return WriteIndoorRegularView(1, f); }));
  EXPECT_TRUE(Has(lines, "Chemical Name: Benzene"));
  EXPECT_EQ(lines[lines.size() - 2], "Concentration in the Building: Monte Carlo g/cm\u00b3");
  IndoorRecords()[1].BuildingConcentration = " ";
  lines = Lines(Save([](frame::TextFileWriter& f) { return WriteIndoorRegularView(1, f); }));
  EXPECT_FALSE(Has(lines, "Concentration in the Building:  g/cm\u00b3"));
  EXPECT_EQ(lines.back(), "");

  // Wall intrusion with fewer wall layers than its count: the view stops, answering false.
  IndoorRecords()[1].IntrusionType = 1;
  IndoorRecords()[1].WallLayerCount = 2;
  lines = Lines(Save([](frame::TextFileWriter& f) { return WriteIndoorRegularView(1, f); }, false));
  EXPECT_EQ(lines.back(), "Number of Wall Layers: " + frame::FormatByMagnitude(2.0));
}

}  // namespace
}  // namespace air::indoor
