// Carrying indoor site inputs and their Monte Carlo variables between chemicals.
#include "air/core/boxgas/box.h"
#include "air/core/indoor/indoor.h"
#include "air/core/tests/air_test.h"
#include "base/runtime_error.h"

namespace air::indoor {
namespace {

class IndoorCopyTest : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    Indoor() = IndoorModelData{};
    air::testing::Select({air::testing::Chemical("A"), air::testing::Chemical("B", 3)});
    IndoorRecords().resize(3);
    MonteCarloStore& s = IndoorStore();
    s.Counts = {4, 4};
    s.Iterations = 3;
    DimIndoorArrays(2, 3, 4, 4);
    for (int v = 1; v <= 4; ++v)
      for (int c = 1; c <= 2; ++c) {
        s.InputRows(v, c).VariableName = std::string(1, static_cast<char>('A' + c - 1)) + std::to_string(v);
        s.StatisticsRows(v, c).VariableName = s.InputRows(v, c).VariableName;
        for (int k = 1; k <= 2; ++k) s.Samples(v, k, c) = 100 * c + 10 * v + k;
      }
    IndoorRecord& a = IndoorRecords()[1];
    a.ChemicalName = "A";
    a.IntrusionType = 0;
    a.SystemTemperature = "293";
    a.InitialConcentration = Marker("5", 1);
    a.SoilLayerCount = 1;
    a.SoilLayers.resize(2);
    a.SoilLayers[1] = {1, "Sand", Marker(".375", 3), ".05", "1.6", "1E-08", ".002", "100"};
    a.BuildingLength = Marker("1000", 2);
    a.CrackArea = "500";
    IndoorRecord& b = IndoorRecords()[2];
    b.ChemicalName = "B";
    b.InitialConcentration = Marker("7", 3);
    b.WallLayerCount = 1;
    b.WallLayers.resize(2);
    b.WallLayers[1] = {1, ".3", ".05", "2", "15"};
    b.ExposureInterval = "kept";
  }
  void TearDown() override {
    Indoor() = IndoorModelData{};
    AirTest::TearDown();
  }
  static std::string Marker(const std::string& base, int v) {
    std::string text = base;
    SetMonteCarloIndex(text, v);
    return text;
  }
};

TEST_F(IndoorCopyTest, CollidingConcentrationVariableMovesToAFreeNumber) {
  CopyIndoorParameters(1, 2);
  const IndoorRecord& b = IndoorRecords()[2];
  const MonteCarloStore& s = IndoorStore();
  // Variables 2 and 3 are carried; the lowest number no carried input uses is 1.
  EXPECT_EQ(MarkerVariable(b.InitialConcentration), 1);
  EXPECT_NE(b.InitialConcentration.find("|7:"), std::string::npos);
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "B3");
  EXPECT_EQ(s.StatisticsRows(1, 2).VariableName, "B3");
  EXPECT_EQ(s.Samples(1, 2, 2), 232);
  // Row 3 then receives the source's, and so does every row but the two excluded numbers.
  EXPECT_EQ(s.InputRows(3, 2).VariableName, "A3");
  EXPECT_EQ(s.Samples(3, 1, 2), 131);
  EXPECT_EQ(s.InputRows(2, 2).VariableName, "A2");
  EXPECT_EQ(s.Samples(4, 2, 2), 142);
  // Site inputs carried, chemical inputs and other routes kept.
  EXPECT_EQ(b.ChemicalName, "B");
  EXPECT_EQ(b.SoilLayers[1].Texture, "Sand");
  EXPECT_EQ(b.CrackArea, "500");
  EXPECT_EQ(b.WallLayers[1].Thickness, "15");
  EXPECT_EQ(b.ExposureInterval, "kept");
}

TEST_F(IndoorCopyTest, SameConcentrationVariableAndNoLayers) {
  IndoorRecords()[2].InitialConcentration = Marker("7", 1);
  IndoorRecords()[1].SoilLayerCount = 0;
  IndoorRecords()[2].SoilLayerCount = 1;
  IndoorRecords()[2].SoilLayers.resize(2);
  IndoorRecords()[2].SoilLayers[1].Texture = "Clay";
  CopyIndoorParameters(1, 2);
  const MonteCarloStore& s = IndoorStore();
  EXPECT_EQ(MarkerVariable(IndoorRecords()[2].InitialConcentration), 1);
  EXPECT_EQ(s.InputRows(1, 2).VariableName, "B1");
  EXPECT_EQ(s.Samples(1, 2, 2), 212);
  for (int v = 2; v <= 4; ++v) EXPECT_EQ(s.StatisticsRows(v, 2).VariableName, "A" + std::to_string(v));
  EXPECT_EQ(IndoorRecords()[2].SoilLayerCount, 0);
  EXPECT_EQ(IndoorRecords()[2].SoilLayers[1].Texture, "Clay");
}

// Carried inputs take numbers 1 to 4, the target's concentration uses 3: no number is free, and
// the carried input would read the target's samples, so the copy is refused with nothing changed.
TEST_F(IndoorCopyTest, NoFreeVariableNumberRefusesTheCopy) {
  IndoorRecord& a = IndoorRecords()[1];
  a.SystemTemperature = Marker("293", 1);
  a.BuildingWidth = Marker("1000", 4);
  const IndoorRecord before = IndoorRecords()[2];
  const MonteCarloStore store = IndoorStore();
  try {
    CopyIndoorParameters(1, 2);
    ADD_FAILURE() << "copied";
  } catch (const frame::RuntimeError& e) {
    EXPECT_EQ(e.number(), frame::ErrSubscript);
  }
  const IndoorRecord& b = IndoorRecords()[2];
  EXPECT_EQ(b.InitialConcentration, before.InitialConcentration);
  EXPECT_EQ(b.SystemTemperature, before.SystemTemperature);
  EXPECT_EQ(b.BuildingLength, before.BuildingLength);
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(IndoorStore().InputRows(v, 2).VariableName, store.InputRows(v, 2).VariableName) << v;
    EXPECT_EQ(IndoorStore().Samples(v, 1, 2), store.Samples(v, 1, 2)) << v;
  }
}

TEST(IndoorTextBeforeMarker, Cases) {
  EXPECT_EQ(TextBeforeMarker(" Height of Capillary Zone: ", ":"), " Height of Capillary Zone");
  EXPECT_EQ(TextBeforeMarker("no marker", ":"), "no marker");
  EXPECT_EQ(TextBeforeMarker(":x", ":"), "");
  EXPECT_EQ(TextBeforeMarker("abc", ""), "");
}

}  // namespace
}  // namespace air::indoor
