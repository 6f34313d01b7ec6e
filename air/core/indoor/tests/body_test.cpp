// The indoor body of the ".ind" data file: round trip to the same bytes, its layout by options,
// and reads that fail leaving the model as it was.
#include <algorithm>

#include "air/core/indoor/indoor.h"
#include "air/core/registry.h"
#include "air/core/tests/air_test.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::indoor {
namespace {

class IndoorBodyTest : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    Indoor() = IndoorModelData{};
    air::testing::Select({air::testing::Chemical("Benzene, 1,2-dichloro"), air::testing::Chemical("Toluene", 3)});
  }
  void TearDown() override {
    Indoor() = IndoorModelData{};
    AirTest::TearDown();
  }

  // Chemical 1 a residual-phase mixture on walls; chemical 2 groundwater with a capillary zone,
  // crack intrusion and a finite source; three iterations.
  void Fill() {
    Indoor().UseSameModelParameters = true;
    IndoorRecords().resize(3);
    MonteCarloStore& s = IndoorStore();
    s.Counts = {1, 1};
    s.Iterations = 3;
    DimIndoorArrays(2, 3, 1, 1);
    IndoorRecord& m = IndoorRecords()[1];
    m.SourceType = 2;
    m.IntrusionType = 1;
    SizeMixtureArrays(2, m);
    m.MixtureNames = {"", "Benzene, 1,2-dichloro", "Toluene"};
    m.MixtureInitialConcentrations = {"", "10", "Monte Carlo            |20: 1"};
    m.MixtureBuildingConcentrations = {"", "Monte Carlo", "Monte Carlo"};
    m.ContaminatedSoilVolume = "1E+06";
    m.SystemTemperature = "293.15";
    m.SoilLayerCount = 2;
    m.SoilLayers.resize(3);
    m.SoilLayers[1] = {1, "Sand, coarse", ".375", ".054", "1.66", "9.9E-08", ".002", "100"};
    m.SoilLayers[2] = {2, "Clay", ".459", ".215", "1.43", "1.8E-09", ".01", "200"};
    m.SoilGasFlowRate = "83.3";
    m.WallLayerCount = 1;
    m.WallLayers.resize(2);
    m.WallLayers[1] = {1, ".3", ".05", "2", "15"};
    m.BuildingLength = "1000";
    m.BuildingWidth = "1000";
    m.BuildingHeight = "244";
    m.AirExchangeRate = ".25";
    m.BuildingConcentration = "Monte Carlo";
    IndoorRecord& g = IndoorRecords()[2];
    g.ChemicalName = "Toluene";
    g.SourceType = 1;
    g.HasCapillaryZone = -1;
    g.SourceSolution = 1;
    g.InitialConcentration = ".001";
    g.SystemTemperature = "288";
    g.PressureDifferential = "40";
    g.AirViscosity = "1.81E-04";
    g.CapillaryTexture.Name = "Loam";
    g.CapillaryZoneHeight = "37.5";
    g.CapillaryTotalPorosity = ".399";
    g.CrackDiffusionCoefficient = ".005";
    g.CrackArea = "500";
    g.FoundationThickness = "10";
    g.CrackPerimeter = "4000";
    g.CrackDepth = "15";
    g.BuildingLength = "1200";
    g.BuildingWidth = "900";
    g.BuildingHeight = "250";
    g.AirExchangeRate = ".5";
    g.ExposureInterval = "9.46E+08";
    g.InitialContaminationThickness = "50";
    g.InitialSourceSeparation = "300";
    g.BuildingConcentration = "1.25341234523E-09";
    for (int t = 1; t <= 2; ++t) {
      Indoor().IndoorTermResults(t, 1) = 1.0 / 3.0 * t;
      Indoor().IndoorTermResults(t, 2) = -2.5e-9 * t;
      s.Samples(1, t, 1) = 15.0 + t;
    }
    s.InputRows(1, 1) = {"Initial Concentration", "20", "10", "30", "", "2", "Uniform", true};
    s.StatisticsRows(1, 1).VariableName = "Initial Concentration";
    s.StatisticsRows(1, 1).HasResults = true;
    s.StatisticsRows(1, 1).Choice = "Variants";
  }

  static std::string Write() {
    frame::TextFileWriter file("unused");
    WriteIndoorSection(file);
    return file.Text();
  }
  static void Read(const std::string& text) {
    frame::TextFileReader file = frame::TextFileReader::FromText(text);
    ReadIndoorSection(file);
  }
  static std::vector<std::string> Lines(const std::string& text) { return frame::TextFileReader::FromText(text).Lines(); }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
  }
};

TEST_F(IndoorBodyTest, WriteReadWriteGivesTheSameBytes) {
  Fill();
  const std::string first = Write();
  Indoor() = IndoorModelData{};
  IndoorRecords().resize(3);
  IndoorStore() = MonteCarloStore{};
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  Read(first);
  EXPECT_TRUE(Indoor().UseSameModelParameters);
  const IndoorRecord& m = IndoorRecords()[1];
  EXPECT_EQ(m.MixtureNames[1], "Benzene, 1,2-dichloro");
  EXPECT_EQ(m.MixtureInitialConcentrations[2], "Monte Carlo            |20: 1");
  EXPECT_EQ(m.WallLayers[1].Thickness, "15");
  EXPECT_EQ(m.SoilLayers[1].Texture, "Sand, coarse");  // a comma does not shift the lines after it
  EXPECT_EQ(m.SoilLayers[1].TotalPorosity, ".375");
  EXPECT_EQ(IndoorRecords()[2].HasCapillaryZone, -1);
  EXPECT_EQ(IndoorRecords()[2].CapillaryTexture.Name, "Loam");
  EXPECT_EQ(IndoorRecords()[2].InitialSourceSeparation, "300");
  EXPECT_EQ(Indoor().IndoorTermResults(2, 2), -5e-9);
  EXPECT_EQ(IndoorStore().Samples(1, 2, 1), 17);
  EXPECT_EQ(IndoorStore().InputRows(1, 1).DistributionName, "Uniform");
  EXPECT_EQ(Write(), first);
}

TEST_F(IndoorBodyTest, LayoutFollowsTheOptions) {
  Fill();
  const std::vector<std::string> lines = Lines(Write());
  const std::vector<std::string> head = {"True", " 1 ", " 1 ", " 3 ", "[Begin Chemical  1 ]", " 2 ", "False", " 1 ",
                                         " 0 ", "Benzene, 1,2-dichloro", "Toluene", "10"};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  auto after = [&](const std::string& line) {
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == line) return lines[i + 1];
    return std::string("<none>");
  };
  EXPECT_EQ(after("[Begin Monte Carlo Result Values : 2 ]"), "-2.5E-09 ");
  EXPECT_EQ(after("[End Chemical  2 ]"), "[Begin User Monte Carlo Emission]");
  EXPECT_EQ(lines.back(), "[End User Monte Carlo Emission]");
  // The groundwater block: capillary zone after the crack inputs' first two lines, finite source last.
  EXPECT_EQ(after("1.81E-04"), "Loam");
  EXPECT_EQ(after(".5"), "9.46E+08");

  // No Monte Carlo data: one iteration, no result lines.
  IndoorStore().Iterations = 1;
  const std::vector<std::string> plain = Lines(Write());
  EXPECT_EQ(after("[Begin Monte Carlo Result Values : 1 ]"), " .333333333333333 ");
  for (size_t i = 0; i + 1 < plain.size(); ++i)
    if (plain[i].rfind("[Begin Monte Carlo Result Values", 0) == 0) {
      EXPECT_EQ(plain[i + 1].rfind("[End Chemical", 0), 0u);
    }
}

TEST_F(IndoorBodyTest, SoilSourceBodyLineByLine) {
  air::testing::Select({air::testing::Chemical("Benzene")});
  IndoorRecords().resize(2);
  IndoorStore().Iterations = 2;
  DimIndoorArrays(1, 2, 0, 0);
  Indoor().IndoorTermResults(1, 1) = 1.5e-10;
  IndoorRecord& r = IndoorRecords()[1];
  r.ChemicalName = "Benzene";
  r.InitialConcentration = "1E-05";
  r.SystemTemperature = "288";
  r.SoilLayerCount = 1;
  r.SoilLayers.resize(2);
  r.SoilLayers[1] = {1, "Loam", ".399", ".148", "1.59", "1.582E-09", ".006", "300"};
  r.PressureDifferential = "40";
  r.AirViscosity = "1.81E-04";
  r.CrackDiffusionCoefficient = ".005";
  r.CrackArea = "500";
  r.FoundationThickness = "15";
  r.CrackPerimeter = "4000";
  r.CrackDepth = "15";
  r.BuildingLength = "1000";
  r.BuildingWidth = "1000";
  r.BuildingHeight = "244";
  r.AirExchangeRate = ".25";
  r.BuildingConcentration = " 9.9088890195568E-10";
  r.ExposureInterval = "not written for an infinite source";
  const std::vector<std::string> expected = {
      "False", " 0 ", " 0 ", " 2 ", "[Begin Chemical  1 ]", " 0 ", "False", " 0 ", " 0 ", "Benzene", "1E-05", "288",
      " 1 ", " 1 ", "Loam", ".399", ".148", "1.59", "1.582E-09", ".006", "300", "40", "1.81E-04", ".005", "500", "15",
      "4000", "15", "1000", "1000", "244", ".25", " 9.9088890195568E-10", "[Begin Monte Carlo Result Values : 1 ]",
      " 1.5E-10 ", "[End Chemical  1 ]", "[Begin User Monte Carlo Emission]"};
  const std::string text = Write();
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GT(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(lines[expected.size()], "[Begin Monte Carlo Data]");
  EXPECT_EQ(lines.back(), "[End User Monte Carlo Emission]");
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // CRLF line ends
}

TEST_F(IndoorBodyTest, TermsWithoutResultsAreSavedAsZero) {
  // Draws generated (more terms than the last run computed) and saved before the next calculation.
  Fill();
  IndoorStore().Iterations = 5;
  std::string text;
  ASSERT_NO_THROW(text = Write());
  const std::vector<std::string> lines = Lines(text);
  const auto at = std::find(lines.begin(), lines.end(), "[Begin Monte Carlo Result Values : 2 ]");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 6),
            (std::vector<std::string>{"-2.5E-09 ", "-5E-09 ", " 0 ", " 0 ", "[End Chemical  2 ]"}));
  Indoor() = IndoorModelData{};
  IndoorRecords().resize(3);
  Read(text);
  EXPECT_EQ(Indoor().IndoorTermResults(2, 2), -5e-9);
  EXPECT_EQ(Indoor().IndoorTermResults(4, 2), 0);
  EXPECT_EQ(Write(), text);
}

TEST_F(IndoorBodyTest, FailedReadThroughTheFrameKeepsTheModel) {
  Fill();
  RegisterIndoorModelBody();
  const std::string good = Write();
  const auto restore = BodyOf(Model::Indoor).Snapshot();
  std::vector<std::string> shifted = Lines(good);
  shifted.erase(shifted.begin() + 9);  // a text now stands where a count is read
  std::vector<std::string> early = Lines(good);
  early.resize(early.size() - 3);
  // Counts beyond 16 bits are overflows, not allocations of that many terms or layers.
  std::vector<std::string> terms = Lines(good);
  terms[3] = " 2000000000 ";
  std::vector<std::string> layers = Lines(good);
  ASSERT_EQ(layers[15], " 2 ");  // the mixture block's soil-layer count
  layers[15] = " 100000000 ";
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"shifted", shifted}, {"early end", early}, {"terms", terms}, {"layers", layers}};
  for (const auto& [what, lines] : cases) {
    EXPECT_THROW(Read(Join(lines)), frame::RuntimeError) << what;
    restore();
    EXPECT_EQ(Write(), good) << what;
  }
}

}  // namespace
}  // namespace air::indoor
