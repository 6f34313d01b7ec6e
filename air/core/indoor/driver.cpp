#include <cmath>
#include "air/core/helpers.h"
#include "air/core/indoor/indoor.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "frame/state.h"

namespace air::indoor {

namespace {

bool Marked(const std::string& text) { return text.find('M') != std::string::npos; }

IndoorRecord& Record(int chemical) {
  auto& records = IndoorRecords();
  if (chemical < 0 || chemical >= static_cast<int>(records.size())) throw frame::RuntimeError(frame::ErrSubscript);
  return records[static_cast<size_t>(chemical)];
}

// A marked text becomes the sample of its variable for the term; sampleChemical picks the column.
std::string Carried(const std::string& text, int term, int sampleChemical) {
  if (!Marked(text)) return text;
  const int variable = static_cast<int>(frame::MarkerVariable(text));
  return DoubleText(IndoorStore().Samples(variable, term, sampleChemical));
}

std::string Normalised(const std::string& text, int term, int chemical) {
  if (Marked(text)) return Carried(text, term, chemical);
  return DoubleText(LenientNumber(text));
}

// The soil-gas flow takes ln(2 Zcrack / rcrack), rcrack = Ac / Xcrack: a term whose sampled crack
// inputs give a crack radius at or above twice the crack depth is refused, naming the sampled
// input and the term. True when the term's cracks hold.
bool SampledCracksHold(const IndoorRecord& s, const IndoorRecord& w, int term) {
  if (s.IntrusionType != 0) return true;
  const bool ac = Marked(s.CrackArea), x = Marked(s.CrackPerimeter), z = Marked(s.CrackDepth);
  if (!ac && !x && !z) return true;
  const double area = StrictNumber(w.CrackArea), perimeter = StrictNumber(w.CrackPerimeter),
               depth = StrictNumber(w.CrackDepth);
  auto refuse = [term](const std::string& input, double value, const std::string& bound) {
    ReportSampledValueRefused(input, value, "cm", term, bound, "the crack inputs");
    return false;
  };
  if (z && depth <= 0) return refuse("Crack Depth below Grade (Zcrack)", depth, "not above zero");
  if (x && perimeter <= 0) return refuse("Floor-Wall Seam Perimeter (Xcrack)", perimeter, "not above zero");
  if (ac && area <= 0) return refuse("Area of Cracks (Ac)", area, "not above zero");
  const double radius = area / perimeter;
  if (radius < 2 * depth) return true;
  const std::string against = "the crack radius (Ac / Xcrack = " + SampledValueText(radius) + " cm)";
  if (z)
    return refuse("Crack Depth below Grade (Zcrack)", depth,
                  "not above half " + against + ", " + SampledValueText(radius / 2) + " cm");
  return refuse(ac ? "Area of Cracks (Ac)" : "Floor-Wall Seam Perimeter (Xcrack)", ac ? area : perimeter,
                "giving " + against + ", not below twice the Crack Depth below Grade (Zcrack), " +
                    SampledValueText(2 * depth) + " cm");
}

}  // namespace

void BuildIndoorWorkingRecord(int chemical, int term, IndoorRecord& w) {
  const IndoorRecord& s = Record(chemical);
  const int count = Air().ChemicalCount;
  w.SourceType = s.SourceType;
  w.HasCapillaryZone = s.HasCapillaryZone;
  w.IntrusionType = s.IntrusionType;
  w.SourceSolution = s.SourceSolution;
  if (s.SourceType == 2) {
    SizeMixtureArrays(count, w);
    for (int i = 0; i <= count; ++i) {
      const size_t k = static_cast<size_t>(i);
      w.MixtureNames[k] = k < s.MixtureNames.size() ? s.MixtureNames[k] : std::string();
      w.MixtureInitialConcentrations[k] =
          k < s.MixtureInitialConcentrations.size() ? Carried(s.MixtureInitialConcentrations[k], term, 1) : std::string();
    }
    w.ContaminatedSoilVolume = Carried(s.ContaminatedSoilVolume, term, 1);
  } else {
    w.InitialConcentration = Carried(s.InitialConcentration, term, chemical);
  }
  w.SystemTemperature = Carried(s.SystemTemperature, term, chemical);
  w.SoilLayerCount = s.SoilLayerCount;
  w.SoilLayers.assign(static_cast<size_t>(s.SoilLayerCount < 0 ? 0 : s.SoilLayerCount) + 1, SoilLayer{});
  for (int i = 1; i <= s.SoilLayerCount; ++i) {
    if (i >= static_cast<int>(s.SoilLayers.size())) throw frame::RuntimeError(frame::ErrSubscript);
    const SoilLayer& from = s.SoilLayers[static_cast<size_t>(i)];
    SoilLayer& to = w.SoilLayers[static_cast<size_t>(i)];
    to.TotalPorosity = Carried(from.TotalPorosity, term, chemical);
    to.WaterFilledPorosity = Carried(from.WaterFilledPorosity, term, chemical);
    to.DryBulkDensity = Carried(from.DryBulkDensity, term, chemical);
    to.VaporPermeability = Carried(from.VaporPermeability, term, chemical);
    to.OrganicCarbonFraction = Carried(from.OrganicCarbonFraction, term, chemical);
    to.Thickness = Carried(from.Thickness, term, chemical);
  }
  if (s.IntrusionType != 0) {
    w.SoilGasFlowRate = Carried(s.SoilGasFlowRate, term, chemical);
  } else {
    w.PressureDifferential = Carried(s.PressureDifferential, term, chemical);
    w.AirViscosity = Carried(s.AirViscosity, term, chemical);
  }
  if (s.SourceType == 1 && s.HasCapillaryZone != 0) {
    w.CapillaryTexture = s.CapillaryTexture;
    w.CapillaryZoneHeight = Carried(s.CapillaryZoneHeight, term, chemical);
    w.CapillaryTotalPorosity = Carried(s.CapillaryTotalPorosity, term, chemical);
  }
  if (s.IntrusionType != 0) {
    w.WallLayerCount = s.WallLayerCount;
    w.WallLayers.assign(static_cast<size_t>(s.WallLayerCount < 0 ? 0 : s.WallLayerCount) + 1, WallLayer{});
    for (int i = 1; i <= s.WallLayerCount; ++i) {
      if (i >= static_cast<int>(s.WallLayers.size())) throw frame::RuntimeError(frame::ErrSubscript);
      const WallLayer& from = s.WallLayers[static_cast<size_t>(i)];
      WallLayer& to = w.WallLayers[static_cast<size_t>(i)];
      to.Porosity = Carried(from.Porosity, term, chemical);
      to.MoistureContent = Carried(from.MoistureContent, term, chemical);
      to.BulkDensity = Carried(from.BulkDensity, term, chemical);
      to.Thickness = Carried(from.Thickness, term, chemical);
    }
  } else {
    w.CrackDiffusionCoefficient = Carried(s.CrackDiffusionCoefficient, term, chemical);
    w.CrackArea = Carried(s.CrackArea, term, chemical);
    w.FoundationThickness = Carried(s.FoundationThickness, term, chemical);
    w.CrackPerimeter = Carried(s.CrackPerimeter, term, chemical);
    w.CrackDepth = Carried(s.CrackDepth, term, chemical);
  }
  w.BuildingLength = Normalised(s.BuildingLength, term, chemical);
  w.BuildingWidth = Normalised(s.BuildingWidth, term, chemical);
  w.BuildingHeight = Normalised(s.BuildingHeight, term, chemical);
  w.AirExchangeRate = Normalised(s.AirExchangeRate, term, chemical);
  if (s.SourceType != 2 && s.SourceSolution == 1) {
    w.ExposureInterval = Normalised(s.ExposureInterval, term, chemical);
    w.InitialContaminationThickness = Normalised(s.InitialContaminationThickness, term, chemical);
    w.InitialSourceSeparation = Normalised(s.InitialSourceSeparation, term, chemical);
  }
}

bool HasSoilLayerMonteCarloInput(int chemical) {
  const IndoorRecord& r = Record(chemical);
  if (r.SoilLayerCount < 1) return false;
  for (int i = 1; i <= r.SoilLayerCount && i < static_cast<int>(r.SoilLayers.size()); ++i) {
    const SoilLayer& l = r.SoilLayers[static_cast<size_t>(i)];
    for (const std::string* t : {&l.WaterFilledPorosity, &l.TotalPorosity, &l.DryBulkDensity, &l.VaporPermeability,
                                 &l.OrganicCarbonFraction, &l.Thickness})
      if (Marked(*t)) return true;
  }
  return false;
}

bool HasWallLayerMonteCarloInput(int chemical) {
  const IndoorRecord& r = Record(chemical);
  if (r.IntrusionType == 0 || r.WallLayerCount < 1) return false;
  for (int i = 1; i <= r.WallLayerCount && i < static_cast<int>(r.WallLayers.size()); ++i) {
    const WallLayer& l = r.WallLayers[static_cast<size_t>(i)];
    for (const std::string* t : {&l.Porosity, &l.MoistureContent, &l.BulkDensity, &l.Thickness})
      if (Marked(*t)) return true;
  }
  return false;
}

bool HasIndoorMonteCarloInput(int chemical) {
  const IndoorRecord& r = Record(chemical);
  auto any = [](std::initializer_list<const std::string*> texts) {
    for (const std::string* t : texts)
      if (Marked(*t)) return true;
    return false;
  };
  if (r.SourceType == 2) {
    for (int k = 1; k <= Air().ChemicalCount && k < static_cast<int>(r.MixtureInitialConcentrations.size()); ++k)
      if (Marked(r.MixtureInitialConcentrations[static_cast<size_t>(k)])) return true;
    if (Marked(r.ContaminatedSoilVolume)) return true;
  } else if (Marked(r.InitialConcentration)) {
    return true;
  }
  if (Marked(r.SystemTemperature) || HasSoilLayerMonteCarloInput(chemical)) return true;
  if (r.IntrusionType != 0) {
    if (Marked(r.SoilGasFlowRate) || HasWallLayerMonteCarloInput(chemical)) return true;
  } else if (any({&r.AirViscosity, &r.PressureDifferential, &r.CrackArea, &r.CrackDiffusionCoefficient,
                  &r.FoundationThickness, &r.CrackPerimeter, &r.CrackDepth})) {
    return true;
  }
  if (r.SourceType == 1 && r.HasCapillaryZone != 0 && any({&r.CapillaryZoneHeight, &r.CapillaryTotalPorosity}))
    return true;
  if (any({&r.BuildingLength, &r.BuildingWidth, &r.BuildingHeight, &r.AirExchangeRate})) return true;
  if (r.SourceType != 2 && r.SourceSolution == 1 &&
      any({&r.ExposureInterval, &r.InitialContaminationThickness, &r.InitialSourceSeparation}))
    return true;
  return false;
}

void ClearIndoorResults(int chemical) {
  IndoorRecord& r = Record(chemical);
  r.BuildingConcentration.clear();
  for (std::string& text : r.MixtureBuildingConcentrations) text.clear();
  TermArray& terms = Indoor().IndoorTermResults;
  if (chemical >= 0 && chemical <= terms.ChemicalHigh())
    for (int t = 0; t <= terms.TermHigh(); ++t) terms(t, chemical) = 0;
}

HeldTermResults IndoorHeldTermResults() {
  return {[](int c) {
            const IndoorRecord& r = Record(c);
            if (frame::Trim(r.BuildingConcentration) == "Monte Carlo") return true;
            for (const std::string& text : r.MixtureBuildingConcentrations)
              if (frame::Trim(text) == "Monte Carlo") return true;
            return false;
          },
          ClearIndoorResults};
}

bool ComputeIndoor(int chemical, int residualPasses) {
  struct Pointer {
    ~Pointer() { frame::SetMousePointer(frame::MousePointer::Default); }
  } pointer;
  const int sourceType = Record(chemical).SourceType;
  const bool monteCarlo = HasIndoorMonteCarloInput(chemical);
  // Until every term ran, the chemical has no results: a refused, failed or stopped run leaves it
  // not calculated.
  ClearIndoorResults(chemical);
  struct Uncalculated {
    int chemical;
    bool complete = false;
    ~Uncalculated() {
      try {
        if (!complete) ClearIndoorResults(chemical);
      } catch (...) {
      }
    }
  } uncalculated{chemical};
  int n = 1;
  if (monteCarlo) {
    const int iterations = IndoorStore().Iterations;
    n = iterations - 1;
    if (!MonteCarloTermsGenerated(IndoorStore(), chemical)) return false;
    SizeTermResults(Indoor().IndoorTermResults, chemical, iterations - 1, Air().ChemicalCount, IndoorHeldTermResults());
  }
  // A concentration that is not a number is an overflow, never a result.
  auto finite = [](double c) {
    if (!std::isfinite(c)) throw frame::RuntimeError(frame::ErrOverflow);
    return c;
  };
  IndoorRecord working;
  AttenuationInputs inputs;
  std::vector<int> unconverged;  // terms whose mixture residual phase did not converge
  const int count = Air().ChemicalCount;
  for (int term = 1; term <= n; ++term) {
    BuildIndoorWorkingRecord(chemical, term, working);
    if (monteCarlo && !SampledCracksHold(Record(chemical), working, term)) {
      ReportMixtureNotConverged(unconverged, monteCarlo, residualPasses);
      return false;
    }
    if (sourceType != 2) {
      ComputeSingleSourceTerms(chemical, working, inputs);
      const double c = finite(ComputeIndoorConcentration(inputs));
      if (monteCarlo) {
        Indoor().IndoorTermResults(term, chemical) = c;
      } else {
        Record(chemical).BuildingConcentration = DoubleText(c);
      }
    } else {
      if (!ComputeMixtureSourceConcentrations(working, residualPasses)) unconverged.push_back(term);
      ComputeBuildingVentilation(working);
      ComputeSoilGasFlowRate(working);
      for (int k = 1; k <= count; ++k) {
        PrepareMixtureMemberAttenuation(k, working, inputs);
        const double c = finite(ComputeIndoorConcentration(inputs));
        IndoorRecord& mixture = Record(chemical);
        SizeMixtureArrays(count, mixture);
        if (monteCarlo) {
          Indoor().IndoorTermResults(term, k) = c;
          mixture.MixtureBuildingConcentrations[static_cast<size_t>(k)] = "Monte Carlo";
        } else {
          mixture.MixtureBuildingConcentrations[static_cast<size_t>(k)] = DoubleText(c);
        }
      }
    }
    if (Indoor().Progress) Indoor().Progress(n, term);
    if (frame::App().StopRequested) {
      frame::App().StopRequested = false;
      ReportMixtureNotConverged(unconverged, monteCarlo, residualPasses);
      return false;
    }
  }
  if (monteCarlo) Record(chemical).BuildingConcentration = "Monte Carlo";
  uncalculated.complete = true;
  ReportMixtureNotConverged(unconverged, monteCarlo, residualPasses);
  return true;
}

}  // namespace air::indoor
