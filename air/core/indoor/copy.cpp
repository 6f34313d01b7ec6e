#include "air/core/boxgas/box.h"
#include "air/core/indoor/indoor.h"
#include "base/basic.h"
#include "base/runtime_error.h"

namespace air::indoor {

namespace {

bool HasMonte(const std::string& text) { return text.find("Monte") != std::string::npos; }

// The site inputs of a record that the copy carries, under the record's own options.
std::vector<const std::string*> CarriedInputs(const IndoorRecord& s) {
  std::vector<const std::string*> texts = {&s.SystemTemperature};
  for (int j = 1; j <= s.SoilLayerCount; ++j) {
    const SoilLayer& l = s.SoilLayers.at(static_cast<size_t>(j));
    texts.insert(texts.end(), {&l.TotalPorosity, &l.WaterFilledPorosity, &l.DryBulkDensity, &l.VaporPermeability,
                               &l.OrganicCarbonFraction, &l.Thickness});
  }
  if (s.IntrusionType == 0)
    texts.insert(texts.end(), {&s.PressureDifferential, &s.AirViscosity});
  else
    texts.push_back(&s.SoilGasFlowRate);
  if (s.SourceType == 1 && s.HasCapillaryZone != 0)
    texts.insert(texts.end(), {&s.CapillaryZoneHeight, &s.CapillaryTotalPorosity});
  if (s.IntrusionType == 0) {
    texts.insert(texts.end(), {&s.CrackDiffusionCoefficient, &s.CrackArea, &s.FoundationThickness, &s.CrackPerimeter,
                               &s.CrackDepth});
  } else {
    for (int j = 1; j <= s.WallLayerCount; ++j) {
      const WallLayer& l = s.WallLayers.at(static_cast<size_t>(j));
      texts.insert(texts.end(), {&l.Porosity, &l.MoistureContent, &l.BulkDensity, &l.Thickness});
    }
  }
  texts.insert(texts.end(), {&s.BuildingLength, &s.BuildingWidth, &s.BuildingHeight, &s.AirExchangeRate});
  if (s.SourceSolution == 1)
    texts.insert(texts.end(), {&s.ExposureInterval, &s.InitialContaminationThickness, &s.InitialSourceSeparation});
  return texts;
}

int ConcentrationVariable(const IndoorRecord& r) {
  return r.InitialConcentration.find('M') != std::string::npos ? MarkerVariable(r.InitialConcentration) : -1;
}

void CopyRecordInputs(const IndoorRecord& s, IndoorRecord& t) {
  t.SourceType = s.SourceType;
  t.HasCapillaryZone = s.HasCapillaryZone;
  t.IntrusionType = s.IntrusionType;
  t.SourceSolution = s.SourceSolution;
  t.SystemTemperature = s.SystemTemperature;
  t.SoilLayerCount = s.SoilLayerCount;
  if (s.SoilLayerCount >= 1) {
    std::vector<SoilLayer> layers(static_cast<size_t>(s.SoilLayerCount) + 1);
    for (int j = 1; j <= s.SoilLayerCount; ++j) layers[static_cast<size_t>(j)] = s.SoilLayers.at(static_cast<size_t>(j));
    t.SoilLayers = std::move(layers);
  }
  if (s.IntrusionType == 0) {
    t.PressureDifferential = s.PressureDifferential;
    t.AirViscosity = s.AirViscosity;
  } else {
    t.SoilGasFlowRate = s.SoilGasFlowRate;
  }
  if (s.SourceType == 1 && s.HasCapillaryZone != 0) {
    t.CapillaryTexture = s.CapillaryTexture;
    t.CapillaryZoneHeight = s.CapillaryZoneHeight;
    t.CapillaryTotalPorosity = s.CapillaryTotalPorosity;
  }
  if (s.IntrusionType == 0) {
    t.CrackDiffusionCoefficient = s.CrackDiffusionCoefficient;
    t.CrackArea = s.CrackArea;
    t.FoundationThickness = s.FoundationThickness;
    t.CrackPerimeter = s.CrackPerimeter;
    t.CrackDepth = s.CrackDepth;
  } else {
    t.WallLayerCount = s.WallLayerCount;
    if (s.WallLayerCount >= 1) {
      std::vector<WallLayer> layers(static_cast<size_t>(s.WallLayerCount) + 1);
      for (int j = 1; j <= s.WallLayerCount; ++j) layers[static_cast<size_t>(j)] = s.WallLayers.at(static_cast<size_t>(j));
      t.WallLayers = std::move(layers);
    }
  }
  t.BuildingLength = s.BuildingLength;
  t.BuildingWidth = s.BuildingWidth;
  t.BuildingHeight = s.BuildingHeight;
  t.AirExchangeRate = s.AirExchangeRate;
  if (s.SourceSolution == 1) {
    t.ExposureInterval = s.ExposureInterval;
    t.InitialContaminationThickness = s.InitialContaminationThickness;
    t.InitialSourceSeparation = s.InitialSourceSeparation;
  }
}

void CopyParameters(int source, int target) {
  IndoorRecord& s = IndoorRecords().at(static_cast<size_t>(source));
  IndoorRecord& t = IndoorRecords().at(static_cast<size_t>(target));

  MonteCarloStore& store = IndoorStore();
  const int inputs = store.Counts[0], statistics = store.Counts[1], terms = store.Iterations - 1;
  std::vector<bool> carried(static_cast<size_t>(statistics < 0 ? 0 : statistics) + 1, false);
  const int sourceVariable = ConcentrationVariable(s);
  const int targetVariable = ConcentrationVariable(t);
  for (const std::string* text : CarriedInputs(s)) {
    if (!HasMonte(*text)) continue;
    const int v = MarkerVariable(*text);
    if (v >= 0 && v < static_cast<int>(carried.size())) carried[static_cast<size_t>(v)] = true;
  }

  int kept = targetVariable < 0 ? 0 : targetVariable;
  if (targetVariable >= 0 && targetVariable < static_cast<int>(carried.size()) &&
      carried[static_cast<size_t>(targetVariable)]) {
    int free = 0;
    for (int i = 1; i <= statistics && free == 0; ++i)
      if (!carried[static_cast<size_t>(i)]) free = i;
    // With every number taken the carried input would read the target's samples: refused
    // before anything changes.
    if (free == 0) throw NoFreeMonteCarloVariable();
    {
      kept = free;
      SetMonteCarloIndex(t.InitialConcentration, kept);
      store.InputRows.Set(kept, target, store.InputRows.Get(targetVariable, target));
      store.StatisticsRows.Set(kept, target, store.StatisticsRows.Get(targetVariable, target));
      store.InputRows.Set(targetVariable, target, {});
      store.StatisticsRows.Set(targetVariable, target, {});
      for (int k = 1; k <= terms; ++k) {
        store.Samples(kept, k, target) = store.Samples(targetVariable, k, target);
        store.Samples(targetVariable, k, target) = 0;
      }
    }
  }
  CopyRecordInputs(s, t);
  for (int i = 1; i <= inputs; ++i)
    if (i != kept && i != sourceVariable) store.InputRows.Set(i, target, store.InputRows.Get(i, source));
  for (int i = 1; i <= statistics; ++i) {
    if (i == kept || i == sourceVariable) continue;
    store.StatisticsRows.Set(i, target, store.StatisticsRows.Get(i, source));
    for (int k = 1; k <= terms; ++k) store.Samples(i, k, target) = store.Samples(i, k, source);
  }
}

}  // namespace

void CopyIndoorParameters(int source, int target) { CopyParameters(source, target); }

std::string TextBeforeMarker(const std::string& text, const std::string& marker) {
  const size_t at = text.find(marker);
  return at == std::string::npos ? text : text.substr(0, at);
}

}  // namespace air::indoor
