#include "air/core/boxgas/box.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/internal.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/text_utilities.h"

namespace air {
namespace {

using montecarlo_detail::CaptionOf;
using montecarlo_detail::DesignCaption;
using montecarlo_detail::Element;

const char* const kLandfillHeader = "Nonmethane Organic Compounds";

MonteCarloWindowLists& Lists() {
  static MonteCarloWindowLists lists;
  return lists;
}

// Appends the variables of one model and chemical to a set-up.
class ListBuilder {
 public:
  ListBuilder(Model model, const MonteCarloAirWindow* window, frame::MonteCarloWindowSetup& setup)
      : model_(model), window_(window), setup_(setup) {}

  void Add(const std::string& name, const std::string& value) {
    setup_.Variables.push_back(name);
    setup_.Means.push_back(value);
  }
  std::string Caption(const std::string& group, int k, const std::string& design = {}) const {
    return CaptionOf(window_, group, k, design.empty() ? DesignCaption(model_, group, k) : design);
  }
  // Named by the caption trimmed (box, Gaussian, volatilization, landfill).
  void Trimmed(const std::string& group, int k, const std::string& value, const std::string& design = {}) {
    Add(frame::Trim(Caption(group, k, design)), value);
  }
  // Named by the caption as it stands (soil emission models).
  void Untrimmed(const std::string& group, int k, const std::string& value) { Add(Caption(group, k), value); }
  // Named by the caption's part before its first ":" (indoor); design is that part.
  void BeforeColon(int k, const std::string& design, const std::string& value) {
    Add(frame::Trim(indoor::TextBeforeMarker(CaptionOf(window_, "panelParams", k, design), ":")), value);
  }

 private:
  Model model_;
  const MonteCarloAirWindow* window_;
  frame::MonteCarloWindowSetup& setup_;
};

bool IsTrue(int flag) { return flag != 0; }

// An emission taken from an emission model under Monte Carlo comes term by term and is not offered.
void AddEmission(ListBuilder& b, const EmissionSource& source, const std::string& rate, const std::string& design) {
  if (IsTrue(source.UseEmissionModel) && source.EmissionText.find('M') != std::string::npos) return;
  b.Trimmed("EmissionPanel", 0, IsTrue(source.UseEmissionModel) ? source.EmissionText : rate, design);
}

void AddBoxItems(ListBuilder& b, int chemical) {
  const boxgas::BoxRecord& r = boxgas::BoxRecordOf(chemical);
  AddEmission(b, r.Source, r.EmissionRate, {});
  b.Trimmed("ModelPanel", 0, r.WindSpeed);
  b.Trimmed("ModelPanel", 1, r.BoxWidth);
  b.Trimmed("ModelPanel", 2, r.MixingHeight);
}

// The measured fluctuations are inputs unless the window chose estimated ones.
bool OffersFluctuations(const gaussian::GaussianRecord& r) { return r.TurbulenceMode != gaussian::kEstimatedTurbulence; }

void AddGaussianItems(ListBuilder& b, int chemical) {
  const gaussian::GaussianRecord& r = gaussian::RecordOf(chemical);
  const int t = r.SourceType;
  const bool stack = t == gaussian::kPointSource || t == gaussian::kPuffSource;
  AddEmission(b, r.Source, r.EmissionRate, t == gaussian::kInfiniteLineSource ? " Emission Rate/Length" : " Emission Rate");
  b.Trimmed("WindPanel", 0, r.WindSpeed);
  if (OffersFluctuations(r)) {
    b.Trimmed("WindPanel", 1, r.SigmaTheta);
    b.Trimmed("WindPanel", 2, r.SigmaPhi);
  }
  if (stack) {
    b.Trimmed("StackPanel", 0, r.ExitVelocity);
    b.Trimmed("StackPanel", 1, r.GasTemperature);
    b.Trimmed("StackPanel", 2, r.StackHeight);
    b.Trimmed("StackPanel", 3, r.StackDiameter);
    b.Trimmed("AirPanel", 0, r.AirTemperature);
    b.Trimmed("AirPanel", 1, r.AirTemperatureGradient);
    b.Trimmed("AirPanel", 2, r.MixingHeight);
  }
  if (t == gaussian::kPointSource) b.Trimmed("AirPanel", 3, r.DecayRate);
  if (t == gaussian::kPuffSource) b.Trimmed("AirPanel", 4, r.EmissionPeriod);
  if (!stack) {
    b.Trimmed("LinePanel", 0, r.ReleaseHeight);
    b.Trimmed("LinePanel", 2, r.LineAngle);
  }
  if (t == gaussian::kFiniteLineSource) {
    b.Trimmed("LinePanel", 1, r.LineLength);
    b.Trimmed("LinePanel", 3, r.LineCenter);
  }
  if (!stack) b.Trimmed("AirPanel", 3, r.DecayRate);
}

void AddFarmersItems(ListBuilder& b, int chemical) {
  const soil::FarmersRecord& r = soil::FarmersOf(chemical);
  b.Untrimmed("Text1Panel", 8, r.AirDiffusionText);
  b.Untrimmed("Text1Panel", 7, r.CarbonContentText);
  b.Untrimmed("Text1Panel", 5, r.PorosityText);
  b.Untrimmed("Text1Panel", 3, r.TotalSoilConcentrationText);
  b.Untrimmed("Text1Panel", 6, r.WaterContentText);
}

// The record's fixed-length texts of 40 characters.
std::string Fixed40(const std::string& text) { return frame::Left(text + std::string(40, ' '), 40); }

void AddThibodeauxItems(ListBuilder& b, int chemical) {
  const soil::ThibodeauxRecord& r = soil::ThibodeauxOf(chemical);
  b.Untrimmed("Text1Panel", 8, Fixed40(r.AirDiffusionText));
  b.Untrimmed("Text1Panel", 7, Fixed40(r.CarbonContentText));
  b.Untrimmed("Text1Panel", 5, Fixed40(r.PorosityText));
  b.Untrimmed("Text1Panel", 3, Fixed40(r.TotalSoilConcentrationText));
  b.Untrimmed("Text1Panel", 6, Fixed40(r.WaterContentText));
}

void AddCowherdItems(ListBuilder& b, int chemical) {
  const soil::CowherdRecord& r = soil::CowherdOf(chemical);
  const std::string* values[] = {&r.ContaminatedAreaText, &r.DisturbanceFrequencyText, &r.FastestMileWindSpeedText,
                                 &r.ThresholdWindSpeedText, &r.VegetationCoverText, &r.EvaporationIndexText,
                                 &r.SurfaceConcentrationText};
  for (int k = 0; k < 7; ++k) b.Untrimmed("Text2Panel", k, *values[k]);
}

void AddJuryItems(ListBuilder& b, int chemical) {
  const soil::JuryRecord& r = soil::JuryOf(chemical);
  const std::pair<int, const std::string*> rows[] = {
      {1, &r.InfiltrationRateText},  {2, &r.InitialConcentrationText}, {11, &r.AirDiffusionText},
      {10, &r.CarbonContentText},    {8, &r.PorosityText},             {4, &r.DecayRateText},
      {12, &r.WaterDiffusionText},   {3, &r.IncorporationDepthText},   {15, &r.SourceLengthText},
      {14, &r.SourceWidthText},      {0, &r.CleanSoilThicknessText}};
  for (const auto& [k, value] : rows) b.Untrimmed("Text3Panel", k, *value);
}

void AddLandGemItems(ListBuilder& b) {
  const boxgas::LandGemInputs& d = boxgas::LandGem().LandGemData;
  if (d.KnownRate) {
    b.Trimmed("Text3Panel", 6, d.Lo);
    b.Trimmed("Text3Panel", 7, d.k);
    b.Trimmed("Text3Panel", 8, d.CNMOC);
    const int years = montecarlo_detail::AcceptanceYears();
    for (int i = 1; i <= years; ++i)
      b.Add("Acceptance Rate (" + montecarlo_detail::AcceptanceYear(i) + ")",
            frame::MonteCarloBaseValue(Element(d.AcceptanceRates, i)));
  } else {
    b.Trimmed("Text3Panel", 0, d.Lo);
    b.Trimmed("Text3Panel", 1, d.k);
    b.Trimmed("Text3Panel", 2, d.CNMOC);
    b.Trimmed("Text3Panel", 3, d.R);
    b.Trimmed("Text3Panel", 5, d.t);
  }
}

void AddVolatilizationItems(ListBuilder& b, int chemical) {
  const boxgas::VolatilRecord& r = boxgas::VolatilRecordOf(chemical);
  b.Trimmed("panelParams", 0, r.GasConcentration);
  b.Trimmed("panelParams", 1, r.LiquidConcentration);
  b.Trimmed("panelParams", 2, r.AirTemperature);
  b.Trimmed("panelParams", 3, r.WindSpeed);
}

void AddIndoorItems(ListBuilder& b, int chemical) {
  const indoor::IndoorRecord& r = indoor::IndoorRecords().at(static_cast<size_t>(chemical));
  auto base = [](const std::string& text) { return frame::MonteCarloBaseValue(text); };
  if (r.SourceType == 2) {
    for (int i = 1; i <= Air().ChemicalCount; ++i)
      b.Add("Initial Concentration of " + Element(r.MixtureNames, i), base(Element(r.MixtureInitialConcentrations, i)));
    b.BeforeColon(22, "Volume of Contaminated Soil", r.ContaminatedSoilVolume);
    b.BeforeColon(23, "System Tempreture (Ts)", r.SystemTemperature);
  } else {
    const char* source = r.SourceType == 0   ? "Initial Soil Concentration (Cr)"
                         : r.SourceType == 1 ? "Groundwater Concentration (Cw)"
                                             : "Initial Soil Gas Concentration (Cg)";
    b.BeforeColon(0, source, r.InitialConcentration);
    b.BeforeColon(1, "System Tempreture (Ts)", r.SystemTemperature);
  }
  for (int l = 1; l <= r.SoilLayerCount; ++l) {
    const indoor::SoilLayer& layer = r.SoilLayers.at(static_cast<size_t>(l));
    const std::string n = frame::Str(l);
    b.Add("Soil Porosity in Layer " + n, base(layer.TotalPorosity));
    b.Add("Water-Filled Porosity in Layer " + n, base(layer.WaterFilledPorosity));
    b.Add("Dry Bulk Density in Layer " + n, base(layer.DryBulkDensity));
    b.Add("Vapor Permeability in Layer " + n, base(layer.VaporPermeability));
    b.Add("Organic Carbon Fraction in Layer " + n, base(layer.OrganicCarbonFraction));
    b.Add("Thickness of Layer " + n, base(layer.Thickness));
  }
  if (r.IntrusionType != 0) {
    b.BeforeColon(5, "Volumetric Flow Rate of Soil Gas Into Building (Qs)", r.SoilGasFlowRate);
  } else {
    b.BeforeColon(3, "Pressure Differential between Soil Surface and Enclosed Space", r.PressureDifferential);
    b.BeforeColon(4, "Viscosity of Air (Mu)", r.AirViscosity);
  }
  if (r.SourceType == 1 && r.HasCapillaryZone != 0) {
    b.BeforeColon(6, "Height of Capillary Zone", r.CapillaryZoneHeight);
    b.BeforeColon(7, "Soil Total Porosity in Capillary Zone", r.CapillaryTotalPorosity);
  }
  if (r.IntrusionType != 0) {
    for (int l = 1; l <= r.WallLayerCount; ++l) {
      const indoor::WallLayer& layer = r.WallLayers.at(static_cast<size_t>(l));
      const std::string n = frame::Str(l);
      b.Add("Wall Porosity in Layer " + n, base(layer.Porosity));
      b.Add("Wall Moisture Content in Layer " + n, base(layer.MoistureContent));
      b.Add("Wall Bulk Soil Density in Layer " + n, base(layer.BulkDensity));
      b.Add("Wall Layer Thickness in Layer " + n, base(layer.Thickness));
    }
  } else {
    b.BeforeColon(10, "Effective Vapor-Pressure Diffusion Coefficient through Crack (Dc)", r.CrackDiffusionCoefficient);
    b.BeforeColon(11, "Area of Cracks/Openings through Which Vapors Enter Building (Ac)", r.CrackArea);
    b.BeforeColon(12, "Thickness of Foundation in Building (Lc)", r.FoundationThickness);
    b.BeforeColon(13, "Floor-Wall Seam Perimeter (Xcrack)", r.CrackPerimeter);
    b.BeforeColon(14, "Crack Depth below Grade (Zcrack)", r.CrackDepth);
  }
  b.BeforeColon(15, "Length of the Buidling (Lb)", r.BuildingLength);
  b.BeforeColon(16, "Width of the Building (Wb)", r.BuildingWidth);
  b.BeforeColon(17, "Height of the Building (Hb)", r.BuildingHeight);
  b.BeforeColon(18, "Air Exchange Rate (ER)", r.AirExchangeRate);
  if (r.SourceSolution == 1) {
    b.BeforeColon(19, "Exposure Interval (tao)", r.ExposureInterval);
    b.BeforeColon(20, "Initial Thickness of Contamination", r.InitialContaminationThickness);
    b.BeforeColon(21, "Source-Building Separation at time = 0", r.InitialSourceSeparation);
  }
}

void AddItems(Model model, int chemical, ListBuilder& b) {
  switch (model) {
    case Model::Box: return AddBoxItems(b, chemical);
    case Model::Gaussian: return AddGaussianItems(b, chemical);
    case Model::Indoor: return AddIndoorItems(b, chemical);
    case Model::Farmers: return AddFarmersItems(b, chemical);
    case Model::Cowherd: return AddCowherdItems(b, chemical);
    case Model::T_Wang: return AddThibodeauxItems(b, chemical);
    case Model::Jury: return AddJuryItems(b, chemical);
    case Model::LandGem: return AddLandGemItems(b);
    case Model::Volatilization: return AddVolatilizationItems(b, chemical);
  }
}

// The chemical's name as SelectedChemicals holds it (the landfill's pseudo-chemical apart).
std::string ChemicalHeader(const AirModelName* model, int chemical) {
  if (model && model->model == Model::LandGem) return kLandfillHeader;
  const auto& chemicals = Air().SelectedChemicals;
  if (chemical < 1 || static_cast<size_t>(chemical) > chemicals.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return chemicals[static_cast<size_t>(chemical - 1)].ChemicalName;
}

}  // namespace

const MonteCarloWindowLists& LoadedMonteCarloWindow() { return Lists(); }
void UnloadMonteCarloWindow() { Lists() = MonteCarloWindowLists{}; }

frame::MonteCarloWindowSetup SetupMonteCarloForm(const std::string& modelKey, int chemical) {
  return SetupMonteCarloForm(modelKey, chemical, nullptr);
}

frame::MonteCarloWindowSetup SetupMonteCarloForm(const std::string& modelKey, int chemical,
                                                 const MonteCarloAirWindow* window) {
  LoadMonteCarloStore(modelKey);
  const AirModelName* model = FindModelByKey(modelKey);
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  // The term count an emission model's Monte Carlo result imposes on box and Gaussian chemicals
  // (GetEmissionMonteCarloTerms) is handed to the window here; other models impose none.
  const bool fed = model && (model->model == Model::Box || model->model == Model::Gaussian);
  w.PresetTermCount = fed ? Air().PresetTermCount : -1;
  // The window re-creates the rows of every chemical the working set has.
  w.LastChemicalSlot = model && model->model == Model::LandGem ? 1 : std::max(1, Air().ChemicalCount);

  MonteCarloWindowLists& lists = Lists();
  const std::string header = ChemicalHeader(model, chemical);
  const bool shown = lists.Loaded && frame::Trim(lists.Setup.Header) == frame::Trim(header) &&
                     lists.Setup.Caption.find(modelKey) != std::string::npos;
  if (!shown) {
    frame::MonteCarloWindowSetup setup;
    setup.Caption = "Monte Carlo Simulation (" + modelKey + ")";
    setup.Header = header;
    if (model) {
      ListBuilder builder(model->model, window, setup);
      AddItems(model->model, chemical, builder);
    }
    lists.Loaded = true;
    lists.Setup = std::move(setup);
  }
  // The lists end with "--REMOVE--", which the window adds.
  const std::int32_t n = static_cast<std::int32_t>(lists.Setup.Means.size()) + 1;
  if (n == w.MonteCarloCounts[0]) {
    w.MonteCarloDataLoaded = true;
  } else {
    w.MonteCarloCounts = {n, n};
    w.MonteCarloDataLoaded = false;
  }
  return lists.Setup;
}

}  // namespace air
