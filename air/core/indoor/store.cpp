#include "air/core/indoor/indoor.h"
#include "base/basic.h"

namespace air::indoor {

namespace {

// A layer count or number; a text that is not a number raises type mismatch.
int WholeNumber(const std::string& text) { return static_cast<int>(frame::RoundHalfEven(StrictNumber(text))); }

const std::string& Box(const IndoorInputValues& v, size_t i) { return v.Boxes.at(i); }

}  // namespace

void StoreIndoorInputs(const IndoorInputValues& v, int chemical) {
  const bool mixture = v.Contamination == 2;
  IndoorRecord& r = IndoorRecords().at(static_cast<size_t>(mixture ? 1 : chemical));
  r.ChemicalName = frame::Trim(v.ChemicalCaption);
  r.SourceType = v.Contamination >= 0 && v.Contamination <= 2 ? v.Contamination : 3;
  r.HasCapillaryZone = v.CapillaryZone && v.Contamination == 1 ? -1 : 0;
  r.IntrusionType = v.Intrusion == 0 ? 0 : 1;
  r.SourceSolution = v.SourceSolution == 0 ? 0 : 1;
  if (mixture) {
    SizeMixtureArrays(Air().ChemicalCount, r);
    for (int i = 1; i <= Air().ChemicalCount; ++i)
      r.MixtureInitialConcentrations[static_cast<size_t>(i)] = v.MixtureConcentrations.at(static_cast<size_t>(i));
    r.ContaminatedSoilVolume = Box(v, 22);
    r.SystemTemperature = Box(v, 23);
  } else {
    r.InitialConcentration = Box(v, 0);
    r.SystemTemperature = Box(v, 1);
  }
  const int soil = WholeNumber(Box(v, 2));
  r.SoilLayerCount = soil;
  r.SoilLayers.assign(static_cast<size_t>(soil < 0 ? 0 : soil) + 1, SoilLayer{});
  for (int i = 1; i <= soil; ++i) {
    const auto& row = v.SoilLayerRows.at(static_cast<size_t>(i));
    SoilLayer& l = r.SoilLayers[static_cast<size_t>(i)];
    l.LayerNumber = WholeNumber(row[0]);
    l.Texture = row[1];
    l.TotalPorosity = row[2];
    l.WaterFilledPorosity = row[3];
    l.DryBulkDensity = row[4];
    l.VaporPermeability = row[5];
    l.OrganicCarbonFraction = row[6];
    l.Thickness = row[7];
  }
  if (v.Intrusion == 0) {
    r.PressureDifferential = Box(v, 3);
    r.AirViscosity = Box(v, 4);
  } else {
    r.SoilGasFlowRate = Box(v, 5);
  }
  if (v.CapillaryZone && v.Contamination == 1) {
    LookupSoilTexture(v.CapillaryTextureName, r.CapillaryTexture);
    r.CapillaryZoneHeight = Box(v, 6);
    r.CapillaryTotalPorosity = Box(v, 7);
  }
  if (v.Intrusion == 0) {
    r.CrackDiffusionCoefficient = Box(v, 10);
    r.CrackArea = Box(v, 11);
    r.FoundationThickness = Box(v, 12);
    r.CrackPerimeter = Box(v, 13);
    r.CrackDepth = Box(v, 14);
  } else {
    const int walls = WholeNumber(Box(v, 9));
    r.WallLayerCount = walls;
    r.WallLayers.assign(static_cast<size_t>(walls < 0 ? 0 : walls) + 1, WallLayer{});
    for (int i = 1; i <= walls; ++i) {
      const auto& row = v.WallLayerRows.at(static_cast<size_t>(i));
      WallLayer& l = r.WallLayers[static_cast<size_t>(i)];
      l.LayerNumber = WholeNumber(row[0]);
      l.Porosity = row[1];
      l.MoistureContent = row[2];
      l.BulkDensity = row[3];
      l.Thickness = row[4];
    }
  }
  r.BuildingLength = Box(v, 15);
  r.BuildingWidth = Box(v, 16);
  r.BuildingHeight = Box(v, 17);
  r.AirExchangeRate = Box(v, 18);
  if (mixture) return;
  if (v.SourceSolution != 0) {
    r.ExposureInterval = Box(v, 19);
    r.InitialContaminationThickness = Box(v, 20);
    r.InitialSourceSeparation = Box(v, 21);
  }
}

}  // namespace air::indoor
