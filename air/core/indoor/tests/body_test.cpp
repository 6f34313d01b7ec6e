// The indoor body of the ".ind" data file: round trip to the same bytes, its layout by options,
// and reads that fail leaving the model as it was.
#include "air/core/indoor/indoor.h"
#include "air/core/registry.h"
#include "air/core/tests/air_test.h"
#include "frame/montecarlo_workingset.h"
#include "frame/runtime_error.h"
#include "frame/textfile.h"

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
    m.SoilLayers[1] = {1, "Sand", ".375", ".054", "1.66", "9.9E-08", ".002", "100"};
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

TEST_F(IndoorBodyTest, FailedReadThroughTheFrameKeepsTheModel) {
  Fill();
  RegisterIndoorModelBody();
  const std::string good = Write();
  const auto restore = BodyOf(Model::Indoor).Snapshot();
  std::vector<std::string> shifted = Lines(good);
  shifted.erase(shifted.begin() + 9);  // a text now stands where a count is read
  std::vector<std::string> early = Lines(good);
  early.resize(early.size() - 3);
  const std::pair<const char*, std::vector<std::string>> cases[] = {{"shifted", shifted}, {"early end", early}};
  for (const auto& [what, lines] : cases) {
    EXPECT_THROW(Read(Join(lines)), frame::RuntimeError) << what;
    restore();
    EXPECT_EQ(Write(), good) << what;
  }
}

}  // namespace
}  // namespace air::indoor
