// Storing the window's values into a record, and a groundwater run through the capillary zone.
#include <cmath>

#include "air/core/indoor/indoor.h"
#include "air/core/tests/air_test.h"

namespace air::indoor {
namespace {

class IndoorStoreTest : public air::testing::AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    Indoor() = IndoorModelData{};
    BuildSoilTextureTable();
    ChemicalProperties c = air::testing::Chemical("Benzene");
    c.AirDiffusion = 0.088;
    c.WaterDiffusion = 9.8e-6;
    c.HenryConstantRef = 0.00555;
    c.HenryReferenceTemperature = 298.15;
    c.NormalBoilingPoint = 353.24;
    c.CriticalTemperature = 562.16;
    c.VaporizationEnthalpy = 7342;
    air::testing::Select({c});
    IndoorRecords().resize(2);
  }
  void TearDown() override {
    Indoor() = IndoorModelData{};
    AirTest::TearDown();
  }
  static IndoorInputValues Groundwater() {
    IndoorInputValues v;
    v.Contamination = 1;
    v.CapillaryZone = true;
    v.ChemicalCaption = " Benzene ";
    v.Boxes = {"0.001", "293.15", "1", "40", "1.81e-4", "83", "37.5", "0.399", "", "2",
               "0.005", "500", "10", "4000", "15", "1000", "1000", "244", "0.25", "9e8", "50", "300", "", ""};
    v.CapillaryTextureName = "loam";
    v.SoilLayerRows = {{}, {"1", "Sand", "0.375", "0.054", "1.66", "9.9e-8", "0.002", "300"}};
    v.WallLayerRows = {{}, {"1", ".3", ".05", "2", "15"}, {"2", ".3", ".05", "2", "15"}};
    return v;
  }
};

TEST_F(IndoorStoreTest, StoresTheChosenOptionsOnly) {
  IndoorRecords()[1].WallLayerCount = 7;
  IndoorRecords()[1].ExposureInterval = "old";
  StoreIndoorInputs(Groundwater(), 1);
  const IndoorRecord& r = IndoorRecords()[1];
  EXPECT_EQ(r.ChemicalName, "Benzene");
  EXPECT_EQ(r.HasCapillaryZone, -1);
  EXPECT_EQ(r.CapillaryTexture.Name, "Loam");
  EXPECT_FLOAT_EQ(r.CapillaryTexture.DryBulkDensity, 1.59f);
  EXPECT_EQ(r.SoilLayers[1].Texture, "Sand");
  EXPECT_EQ(r.PressureDifferential, "40");
  EXPECT_EQ(r.WallLayerCount, 7);  // crack intrusion: the wall inputs are not stored
  EXPECT_EQ(r.ExposureInterval, "old");

  // The capillary flag counts only for a groundwater source.
  IndoorInputValues soil = Groundwater();
  soil.Contamination = 0;
  soil.Intrusion = 1;
  StoreIndoorInputs(soil, 1);
  EXPECT_EQ(IndoorRecords()[1].HasCapillaryZone, 0);
  EXPECT_EQ(IndoorRecords()[1].WallLayerCount, 2);
  EXPECT_EQ(IndoorRecords()[1].WallLayers[2].Thickness, "15");
}

TEST_F(IndoorStoreTest, CapillaryZoneEntersTheRun) {
  StoreIndoorInputs(Groundwater(), 1);
  IndoorRecord w;
  BuildIndoorWorkingRecord(1, 1, w);
  w.HenryAtSystemTemperature = " .2";
  ComputeCapillaryZone(1, w);
  const double tr = 0.061, ts = 0.399, alpha = 0.01112, n = 1.472, m = 0.3207;
  double water = tr + (ts - tr) / std::pow(1 + std::pow(alpha * 37.5, n), m);
  water = std::min(water, 0.399);
  const double air = 0.399 - water;
  EXPECT_NEAR(StrictNumber(w.CapillaryWaterPorosity), water, 1e-6);
  EXPECT_NEAR(StrictNumber(w.CapillaryDiffusivity),
              (0.088 * std::pow(air, 3.33) + 9.8e-6 / 0.2 * std::pow(water, 3.33)) / (0.399 * 0.399), 1e-7);
  EXPECT_NEAR(StrictNumber(w.CapillaryZoneThickness), 0.15 / (0.2 * 0.02), 1e-4);

  ComputeIndoor(1);
  const IndoorRecord& r = IndoorRecords()[1];
  EXPECT_NEAR(StrictNumber(r.SourceDepth), 300 + 37.5, 1e-3);
  EXPECT_NEAR(StrictNumber(r.AverageBulkDensity), (300 * 1.66 + 37.5 * 1.59) / 337.5, 1e-6);
  EXPECT_GT(StrictNumber(r.BuildingConcentration), 0);
}

}  // namespace
}  // namespace air::indoor
