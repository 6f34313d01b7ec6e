#include <optional>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/indoor/indoor.h"
#include "air/core/montecarlo/internal.h"
#include "air/core/registry.h"
#include "air/core/helpers.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air {
namespace {

// Blank runs of the marker by target.
struct MarkerBlanks {
  int before;
  int after;
};
constexpr MarkerBlanks kBoxMarker{0, 12};
constexpr MarkerBlanks kSoilLayerMarker{0, 10};
constexpr MarkerBlanks kGridMarker{6, 10};
constexpr MarkerBlanks kAcceptanceMarker{15, 10};

// One statistics row of the store with the mean of its input row.
struct Row {
  int number;
  frame::MonteCarloStatistics statistics;
  frame::MonteCarloInput input;
};

std::vector<Row> RowsWithResults(const MonteCarloStore& store, int chemical) {
  std::vector<Row> rows;
  for (int r = 1; r <= store.Counts[1]; ++r)
    if (store.StatisticsRows(r, chemical).HasResults)
      rows.push_back({r, store.StatisticsRows(r, chemical), store.InputRows(r, chemical)});
  return rows;
}

bool IsMarkerChoice(const Row& row) {
  const std::string choice = frame::LCase(row.statistics.Choice);
  return choice == "variant" || choice == "variants";
}

// The text a row's choice puts into an input; none for a choice outside the list.
std::optional<std::string> ChoiceText(const Row& row, MarkerBlanks blanks) {
  const std::string choice = frame::LCase(row.statistics.Choice);
  const frame::MonteCarloStatistics& s = row.statistics;
  if (choice == "minimum") return frame::FormatByMagnitude(s.Minimum);
  if (choice == "maximum") return frame::FormatByMagnitude(s.Maximum);
  if (choice == "standard deviation") return frame::FormatByMagnitude(s.StandardDeviation);
  if (choice == "arithematic mean") return frame::FormatByMagnitude(s.ArithmeticMean);
  if (choice == "geometric mean") return frame::FormatByMagnitude(s.GeometricMean);
  if (choice == "median") return frame::FormatByMagnitude(s.Median);
  if (IsMarkerChoice(row))
    return MonteCarloMarker(blanks.before, blanks.after, row.input.Mean, row.number);
  if (choice == "nothing") return frame::FormatByMagnitude(row.input.Mean);
  return std::nullopt;
}

// ---- Record-bound family: box, Gaussian, volatilization ----

struct Candidate {
  const char* group;
  int k;
  std::string* field;
  bool tried = true;
};

// The row goes to the panel whose caption contains its name: the record text takes the choice's
// text and the box shows the record text.
bool ApplyStatisticToInput(const Row& row, const Candidate& c, MonteCarloAirWindow& window) {
  if (window.PanelCaption(c.group, c.k).find(frame::Trim(row.statistics.VariableName)) == std::string::npos)
    return false;
  if (std::optional<std::string> text = ChoiceText(row, kBoxMarker)) *c.field = *text;
  window.SetBoxText(c.group, c.k, *c.field);
  return true;
}

void ApplyToCandidates(const MonteCarloStore& store, int chemical, const std::vector<Candidate>& candidates,
                       MonteCarloAirWindow& window) {
  for (const Row& row : RowsWithResults(store, chemical))
    for (const Candidate& c : candidates)
      if (c.tried && ApplyStatisticToInput(row, c, window)) break;
}

template <typename Copy>
void CopyToOtherChemicals(int chemical, MonteCarloAirWindow& window, Copy copyParameters) {
  const bool copy = window.UseSameModelParameters();
  if (!copy) return;
  bool refused = false;
  for (int i = 1; i <= Air().ChemicalCount; ++i) {
    if (i == chemical) continue;
    try {
      copyParameters(chemical, i);
    } catch (const NoFreeMonteCarloVariable&) {
      // No free variable number for chemical i: it keeps its own parameters.
      refused = true;
    }
  }
  if (refused) window.Tell(CarryoverRefusedMessage());
}

const MonteCarloStore& StoreOf(Model model) { return Air().Stores[Index(model)]; }

void ApplyBoxStatistics(int chemical, MonteCarloAirWindow& window) {
  boxgas::Box().BoxSamplesChanged = frame::MonteCarlo().MonteCarloGenerated;
  boxgas::BoxRecord& r = boxgas::BoxRecordOf(chemical);
  ApplyToCandidates(StoreOf(Model::Box), chemical,
                    {{"EmissionPanel", 0, &r.EmissionRate},
                     {"ModelPanel", 0, &r.WindSpeed},
                     {"ModelPanel", 1, &r.BoxWidth},
                     {"ModelPanel", 2, &r.MixingHeight}},
                    window);
  CopyToOtherChemicals(chemical, window, boxgas::CopyBoxParameters);
}

void ApplyGaussianStatistics(int chemical, MonteCarloAirWindow& window) {
  const MonteCarloStore& store = StoreOf(Model::Gaussian);
  gaussian::GaussianRecord& r = gaussian::RecordOf(chemical);
  const std::vector<Row> rows = RowsWithResults(store, chemical);
  if (rows.empty() && r.Source.UseEmissionModel != 0) r.EmissionRate = r.Source.EmissionText;
  const int t = r.SourceType;
  const bool stack = t == gaussian::kPointSource || t == gaussian::kPuffSource;
  const bool fluctuations = r.TurbulenceMode != gaussian::kEstimatedTurbulence;
  ApplyToCandidates(store, chemical,
                    {{"EmissionPanel", 0, &r.EmissionRate},
                     {"WindPanel", 0, &r.WindSpeed},
                     {"WindPanel", 1, &r.SigmaTheta, fluctuations},
                     {"WindPanel", 2, &r.SigmaPhi, fluctuations},
                     {"StackPanel", 0, &r.ExitVelocity, stack},
                     {"StackPanel", 1, &r.GasTemperature, stack},
                     {"StackPanel", 2, &r.StackHeight, stack},
                     {"StackPanel", 3, &r.StackDiameter, stack},
                     {"AirPanel", 0, &r.AirTemperature, stack},
                     {"AirPanel", 1, &r.AirTemperatureGradient, stack},
                     {"AirPanel", 2, &r.MixingHeight, stack},
                     {"AirPanel", 3, &r.DecayRate, t == gaussian::kPointSource},
                     {"AirPanel", 4, &r.EmissionPeriod, t == gaussian::kPuffSource},
                     {"LinePanel", 0, &r.ReleaseHeight, !stack},
                     {"LinePanel", 2, &r.LineAngle, !stack},
                     {"LinePanel", 1, &r.LineLength, t == gaussian::kFiniteLineSource},
                     {"LinePanel", 3, &r.LineCenter, t == gaussian::kFiniteLineSource},
                     {"AirPanel", 3, &r.DecayRate, !stack}},
                    window);
  CopyToOtherChemicals(chemical, window, gaussian::CopyGaussianParameters);
}

void ApplyVolatilizationStatistics(int chemical, MonteCarloAirWindow& window) {
  boxgas::VolatilRecord& r = boxgas::VolatilRecordOf(chemical);
  ApplyToCandidates(StoreOf(Model::Volatilization), chemical,
                    {{"panelParams", 0, &r.GasConcentration},
                     {"panelParams", 1, &r.LiquidConcentration},
                     {"panelParams", 2, &r.AirTemperature},
                     {"panelParams", 3, &r.WindSpeed}},
                    window);
  CopyToOtherChemicals(chemical, window, boxgas::CopyVolatilParameters);
}

// ---- Window-only family ----

// Every row with results against every box k of the range whose caption equals its name (both
// trimmed); a later row overwrites an earlier one.
template <typename Skip, typename Name>
void ApplyToBoxes(const MonteCarloStore& store, int chemical, const std::string& group, int first, int last,
                  MonteCarloAirWindow& window, Skip skip, Name captionName) {
  const std::vector<Row> rows = RowsWithResults(store, chemical);
  for (int k = first; k <= last; ++k) {
    if (skip(k)) continue;
    for (const Row& row : rows) {
      if (captionName(window.PanelCaption(group, k)) != frame::Trim(row.statistics.VariableName)) continue;
      if (std::optional<std::string> text = ChoiceText(row, kBoxMarker)) window.SetBoxText(group, k, *text);
    }
  }
}

std::string TrimmedCaption(const std::string& caption) { return frame::Trim(caption); }
bool NoSkip(int) { return false; }

void ApplySoilStatistics(Model model, int chemical, MonteCarloAirWindow& window) {
  const char* group = "Text1Panel";
  int last = 9;
  if (model == Model::T_Wang) last = 11;
  if (model == Model::Cowherd) group = "Text2Panel", last = 6;
  if (model == Model::Jury) group = "Text3Panel", last = 15;
  ApplyToBoxes(StoreOf(model), chemical, group, 0, last, window, NoSkip, TrimmedCaption);
}

void ApplyAcceptanceRateStatistics(MonteCarloAirWindow& window) {
  boxgas::LandGemInputs& d = boxgas::LandGem().LandGemData;
  const int years = montecarlo_detail::AcceptanceYears();
  if (years > 32767 || years < -32768) throw frame::RuntimeError(frame::ErrOverflow);
  bool markerPlaced = false;
  for (const Row& row : RowsWithResults(StoreOf(Model::LandGem), 1)) {
    if (row.statistics.VariableName.find("Acceptance Rate") == std::string::npos) continue;
    for (int i = 1; i <= years; ++i) {
      if (row.statistics.VariableName.find(montecarlo_detail::AcceptanceYear(i)) == std::string::npos) continue;
      if (std::optional<std::string> text = ChoiceText(row, kAcceptanceMarker)) {
        if (d.AcceptanceRates.size() <= static_cast<size_t>(i)) d.AcceptanceRates.resize(static_cast<size_t>(i) + 1);
        d.AcceptanceRates[static_cast<size_t>(i)] = *text;
        if (IsMarkerChoice(row)) markerPlaced = true;
      }
      break;
    }
  }
  window.SetYearBoxesEnabled(!markerPlaced);
  window.RefreshGrid("AccptRateGrid");
}

void ApplyLandGemStatistics(MonteCarloAirWindow& window) {
  const bool known = boxgas::LandGem().LandGemData.KnownRate;
  ApplyToBoxes(StoreOf(Model::LandGem), 1, "Text3Panel", known ? 6 : 0, known ? 8 : 5, window, NoSkip,
               TrimmedCaption);
  if (known) ApplyAcceptanceRateStatistics(window);
}

bool IsIndoorInputSkipped(const indoor::IndoorRecord& r, int k) {
  switch (k) {
    case 0:
    case 1: return r.SourceType == 2;
    case 5: return r.IntrusionType == 0;
    case 6:
    case 7: return r.SourceType == 0 || r.SourceType == 2 || r.HasCapillaryZone == 0;
    case 8:
    case 9: return true;
    case 14: return r.IntrusionType != 0;
    case 19:
    case 20:
    case 21: return r.SourceSolution == 0;
    case 22:
    case 23: return r.SourceType != 2;
    default: return false;
  }
}

// Writes the rows whose names a cell of a grid carries into that cell of the record.
template <typename Cells>
void ApplyToGrid(const MonteCarloStore& store, int chemical, MarkerBlanks blanks, Cells cellOf) {
  for (const Row& row : RowsWithResults(store, chemical)) {
    std::string* cell = cellOf(frame::Trim(row.statistics.VariableName));
    if (!cell) continue;
    if (std::optional<std::string> text = ChoiceText(row, blanks)) *cell = *text;
  }
}

void ApplySoilLayerStatistics(indoor::IndoorRecord& r, const MonteCarloStore& store, int chemical) {
  ApplyToGrid(store, chemical, kSoilLayerMarker, [&r](const std::string& name) -> std::string* {
    for (int n = 1; n <= r.SoilLayerCount; ++n) {
      indoor::SoilLayer& l = r.SoilLayers.at(static_cast<size_t>(n));
      const std::pair<const char*, std::string*> cells[] = {
          {"Soil Porosity in Layer ", &l.TotalPorosity},         {"Water-Filled Porosity in Layer ", &l.WaterFilledPorosity},
          {"Dry Bulk Density in Layer ", &l.DryBulkDensity},     {"Vapor Permeability in Layer ", &l.VaporPermeability},
          {"Organic Carbon Fraction in Layer ", &l.OrganicCarbonFraction}, {"Thickness of Layer ", &l.Thickness}};
      for (const auto& [text, cell] : cells)
        if (frame::Trim(text + frame::Str(n)) == name) return cell;
    }
    return nullptr;
  });
}

void ApplyWallLayerStatistics(indoor::IndoorRecord& r, const MonteCarloStore& store, int chemical) {
  ApplyToGrid(store, chemical, kGridMarker, [&r](const std::string& name) -> std::string* {
    for (int n = 1; n <= r.WallLayerCount; ++n) {
      indoor::WallLayer& l = r.WallLayers.at(static_cast<size_t>(n));
      const std::pair<const char*, std::string*> cells[] = {{"Wall Porosity in Layer ", &l.Porosity},
                                                            {"Wall Moisture Content in Layer ", &l.MoistureContent},
                                                            {"Wall Bulk Soil Density in Layer ", &l.BulkDensity},
                                                            {"Wall Layer Thickness in Layer ", &l.Thickness}};
      for (const auto& [text, cell] : cells)
        if (frame::Trim(text + frame::Str(n)) == name) return cell;
    }
    return nullptr;
  });
}

void ApplyMixtureStatistics(indoor::IndoorRecord& r, const MonteCarloStore& store, int chemical) {
  ApplyToGrid(store, chemical, kGridMarker, [&r](const std::string& name) -> std::string* {
    for (size_t i = 1; i <= static_cast<size_t>(Air().ChemicalCount); ++i)
      if (i < r.MixtureNames.size() && i < r.MixtureInitialConcentrations.size() &&
          frame::Trim("Initial Concentration of " + r.MixtureNames[i]) == name)
        return &r.MixtureInitialConcentrations[i];
    return nullptr;
  });
}

void ApplyIndoorStatistics(int chemical, MonteCarloAirWindow& window) {
  const MonteCarloStore& store = StoreOf(Model::Indoor);
  indoor::IndoorRecord& r = indoor::IndoorRecords().at(static_cast<size_t>(chemical));
  ApplyToBoxes(
      store, chemical, "panelParams", 0, 23, window, [&r](int k) { return IsIndoorInputSkipped(r, k); },
      [](const std::string& caption) { return frame::Trim(indoor::TextBeforeMarker(caption, ":")); });
  ApplySoilLayerStatistics(r, store, chemical);
  window.RefreshGrid("grdSoilLayers");
  if (r.IntrusionType == 1) {
    ApplyWallLayerStatistics(r, store, chemical);
    window.RefreshGrid("grdWallLayers");
  }
  if (r.SourceType == 2) {
    ApplyMixtureStatistics(r, store, chemical);
    window.RefreshGrid("grdChemicals");
  }
  CopyToOtherChemicals(chemical, window, indoor::CopyIndoorParameters);
}

}  // namespace

void ApplyMonteCarloStatistics(const std::string& modelKey, int chemical, MonteCarloAirWindow& window) {
  montecarlo_detail::PutBackChemical() = chemical;
  SaveMonteCarloStore(modelKey);
  montecarlo_detail::PutBackChemical() = 0;
  const AirModelName* model = FindModelByKey(modelKey);
  if (!model) return;
  switch (model->model) {
    case Model::Box: return ApplyBoxStatistics(chemical, window);
    case Model::Gaussian: return ApplyGaussianStatistics(chemical, window);
    case Model::Indoor: return ApplyIndoorStatistics(chemical, window);
    case Model::Farmers:
    case Model::Cowherd:
    case Model::T_Wang:
    case Model::Jury: return ApplySoilStatistics(model->model, chemical, window);
    case Model::LandGem: return ApplyLandGemStatistics(window);
    case Model::Volatilization: return ApplyVolatilizationStatistics(chemical, window);
  }
}

}  // namespace air
