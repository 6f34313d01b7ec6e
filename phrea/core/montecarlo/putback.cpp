#include <optional>
#include <set>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/text_utilities.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "platform/arraystore.h"

namespace phrea::montecarlo {
namespace {

constexpr int kSlot = 1;
constexpr int kBoxBlanksAfter = 500;

struct BoxRange {
  const char* modelName;
  int array;
  int last;
  std::set<int> leftOut;
};

const BoxRange kSingleBoxes[] = {
    {"One Dimensional", 1, 10, {9}},         {"Two Dimensional", 2, 18, {17}},
    {"Three Dimensional", 3, 22, {21}},      {"Time Varying", 2, 16, {15}},
    {"Unsaturated One Dimensional", 1, 12, {}},
};
const BoxRange kMultiBoxes[] = {
    {"One Dimensional", 1, 10, {2, 9}},
    {"Two Dimensional", 2, 18, {6, 17}},
    {"Three Dimensional", 3, 22, {13, 21}},
    {"Unsaturated One Dimensional", 1, 12, {}},
};

template <size_t N>
const BoxRange* Find(const BoxRange (&table)[N], const std::string& modelName) {
  for (const BoxRange& row : table)
    if (modelName == row.modelName) return &row;
  return nullptr;
}

struct Blanks {
  int before;
  int after;
};

// The value written for row r by its choice; marker tells a Monte Carlo marker was chosen.
std::optional<std::string> ChosenValue(const MonteCarloStore& store, int r, Blanks blanks, bool& marker) {
  const frame::MonteCarloStatistics& s = store.StatisticsRows(r, kSlot);
  const std::string choice = frame::LCase(s.Choice);
  marker = false;
  if (choice == "minimum") return frame::FormatByMagnitude(s.Minimum);
  if (choice == "maximum") return frame::FormatByMagnitude(s.Maximum);
  if (choice == "standard deviation") return frame::FormatByMagnitude(s.StandardDeviation);
  if (choice == "arithematic mean") return frame::FormatByMagnitude(s.ArithmeticMean);
  if (choice == "geometric mean") return frame::FormatByMagnitude(s.GeometricMean);
  if (choice == "median") return frame::FormatByMagnitude(s.Median);
  const std::string& mean = store.InputRows.Has(r, kSlot) ? store.InputRows(r, kSlot).Mean : std::string();
  if (choice == "variants" || choice == "variant") {
    marker = true;
    return MonteCarloMarker(blanks.before, blanks.after, mean, r);
  }
  if (choice == "nothing") return frame::FormatByMagnitude(mean);
  return std::nullopt;
}

// Writes the chosen values into the boxes of range; true when a marker was written.
bool BoxStep(const ProgramState& state, ModelKind kind, const BoxRange& range, MonteCarloModelWindow& window) {
  const MonteCarloStore& store = StoreArrays(state, kind);
  const int count = store.Counts[1];
  bool wroteMarker = false;
  for (int i = 0; i <= range.last; ++i) {
    if (range.leftOut.count(i)) continue;
    const std::string caption = frame::LCase(frame::Trim(window.PanelCaption(range.array, i)));
    for (int r = 1; r <= count; ++r) {
      const frame::MonteCarloStatistics& s = store.StatisticsRows(r, kSlot);
      if (!s.HasResults || frame::LCase(frame::Trim(s.VariableName)) != caption) continue;
      bool marker = false;
      if (std::optional<std::string> value = ChosenValue(store, r, {0, kBoxBlanksAfter}, marker)) {
        window.SetBoxText(range.array, i, *value);
        wroteMarker = wroteMarker || marker;
      }
    }
  }
  return wroteMarker;
}

// The chemical (1..ChemicalCount) whose variable of this suffix is the row's whole name; 0 for none.
int ChemicalOf(const ProgramState& state, const std::string& variableName, const std::string& suffix) {
  const std::vector<std::string>& names = state.ChemicalArrays.ChemicalNames;
  for (int i = 1; i <= state.ChemicalCount && static_cast<size_t>(i) <= names.size(); ++i)
    if (names[static_cast<size_t>(i) - 1] + suffix == variableName) return i;
  return 0;
}

void ApplyConcentrationStatistic(ProgramState& state, MonteCarloModelWindow& window, const std::string& modelName) {
  ModelKind kind = ModelKind::None;
  Blanks blanks{};
  if (modelName == "One Dimensional") kind = ModelKind::OneDimensional, blanks = {30, 30};
  else if (modelName == "Two Dimensional") kind = ModelKind::TwoDimensional, blanks = {20, 20};
  else if (modelName == "Three Dimensional") kind = ModelKind::ThreeDimensional, blanks = {20, 20};
  else if (modelName == "Unsaturated One Dimensional") kind = ModelKind::Unsaturated, blanks = {30, 30};
  state.SourceIsStochastic = false;
  if (kind == ModelKind::None) return;
  const MonteCarloStore& store = StoreArrays(state, kind);
  const int count = store.Counts[1];
  for (int r = 1; r <= count; ++r) {
    const frame::MonteCarloStatistics& s = store.StatisticsRows(r, kSlot);
    if (!s.HasResults || !frame::Contains(s.VariableName, "Contaminant Conc")) continue;
    bool marker = false;
    if (std::optional<std::string> value = ChosenValue(store, r, blanks, marker)) window.SourceData().Set(1, 2, *value);
    state.SourceIsStochastic = marker;
    return;
  }
}

ModelKind MultiKind(const std::string& modelName) {
  if (modelName == "One Dimensional") return ModelKind::Multi1D;
  if (modelName == "Two Dimensional") return ModelKind::Multi2D;
  if (modelName == "Three Dimensional") return ModelKind::Multi3D;
  if (modelName == "Unsaturated One Dimensional") return ModelKind::MultiUnsaturated;
  return ModelKind::None;
}

void ApplyChemicalConcentrationStatistic(ProgramState& state, MonteCarloModelWindow& window,
                                         const std::string& modelName) {
  const ModelKind kind = MultiKind(modelName);
  state.SourceIsStochastic = false;
  if (kind == ModelKind::None) return;
  const Blanks blanks = kind == ModelKind::Multi1D || kind == ModelKind::MultiUnsaturated ? Blanks{15, 50} : Blanks{10, 50};
  const MonteCarloStore& store = StoreArrays(state, kind);
  const int count = store.Counts[1];
  bool anyMarker = false;
  for (int r = 1; r <= count; ++r) {
    const frame::MonteCarloStatistics& s = store.StatisticsRows(r, kSlot);
    if (!s.HasResults || !frame::Contains(s.VariableName, "'s Concentration")) continue;
    const int chemical = ChemicalOf(state, s.VariableName, "'s Concentration");
    if (chemical == 0) continue;
    bool marker = false;
    if (std::optional<std::string> value = ChosenValue(store, r, blanks, marker)) {
      window.SourceData().Set(chemical, 3, *value);
      anyMarker = anyMarker || marker;
    }
  }
  state.SourceIsStochastic = anyMarker;
}

void ApplyChemicalRateStatistics(ProgramState& state, MonteCarloModelWindow& window, const std::string& modelName) {
  const ModelKind kind = MultiKind(modelName);
  state.ChainSourceIsStochastic = false;
  if (kind == ModelKind::None) return;
  const Blanks blanks = kind == ModelKind::Multi1D ? Blanks{40, 30} : Blanks{60, 50};
  const MonteCarloStore& store = StoreArrays(state, kind);
  const int count = store.Counts[1];
  bool anyMarker = false;
  for (int r = 1; r <= count; ++r) {
    const frame::MonteCarloStatistics& s = store.StatisticsRows(r, kSlot);
    if (!s.HasResults) continue;
    const bool rate = frame::Contains(s.VariableName, "'s Decay Rate");
    if (!rate && !frame::Contains(s.VariableName, "'s Yield Factor")) continue;
    const int chemical = ChemicalOf(state, s.VariableName, rate ? "'s Decay Rate" : "'s Yield Factor");
    if (chemical == 0) continue;
    bool marker = false;
    if (std::optional<std::string> value = ChosenValue(store, r, blanks, marker)) {
      window.ChemicalData().Set(chemical, rate ? 3 : 4, *value);
      anyMarker = anyMarker || marker;
    }
  }
  state.ChainSourceIsStochastic = anyMarker;
}

}  // namespace

void ApplyMonteCarloStatistics(ProgramState& state, MonteCarloModelWindow& window, const std::string& modelName) {
  if (state.IsMultiChemical) return ApplyMonteCarloStatisticsMulti(state, window, modelName);
  SaveMonteCarloStore(state, modelName);
  const BoxRange* range = Find(kSingleBoxes, modelName);
  bool marked = false;
  if (range) {
    SetModelChanged(state, modelName, frame::MonteCarlo().MonteCarloGenerated);
    marked = BoxStep(state, KindOf(modelName, false), *range, window);
  }
  if (modelName == "Time Varying") {
    window.ShowMonteCarloPointPage();
    window.SetMonteCarloPointEnabled(13, marked);
    if (frame::Contains(frame::LCase(state.ModelData.SourceKind), "point")) window.SetMonteCarloPointEnabled(12, marked);
    window.SetMonteCarloPointEnabled(14, marked);
  }
  if (state.ModelData.SuperpositionCount == 1) {
    ApplyConcentrationStatistic(state, window, modelName);
    marked = marked || state.SourceIsStochastic;
  }
  if (range) window.SetMonteCarloIndicator(marked ? "Monte Carlo" : "Regular");
}

void ApplyMonteCarloStatisticsMulti(ProgramState& state, MonteCarloModelWindow& window,
                                    const std::string& modelName) {
  SaveMonteCarloStore(state, modelName);
  const BoxRange* range = Find(kMultiBoxes, modelName);
  bool marked = false;
  if (range) {
    SetModelChanged(state, modelName, frame::MonteCarlo().MonteCarloGenerated);
    marked = BoxStep(state, MultiKind(modelName), *range, window);
  }
  if (state.ModelData.SuperpositionCount == 1) {
    ApplyChemicalConcentrationStatistic(state, window, modelName);
    ApplyChemicalRateStatistics(state, window, modelName);
    marked = marked || state.SourceIsStochastic || state.ChainSourceIsStochastic;
  }
  if (range) window.SetMonteCarloIndicator(marked ? "Monte Carlo" : "Regular");
}

frame::MonteCarloWindowSetup SetupMonteCarloWindow(ProgramState& state, const MonteCarloModelWindow& window) {
  const std::string modelName = state.ModelData.ModelName;
  return state.IsMultiChemical ? SetupMonteCarloFormMulti(state, window, modelName)
                               : SetupMonteCarloForm(state, window, modelName);
}

void GenerateMonteCarlo(ProgramState& state, MonteCarloModelWindow& window,
                        const std::function<void(const frame::MonteCarloWindowSetup&)>& show) {
  const std::string modelName = state.ModelData.ModelName;
  frame::MonteCarloWindowSetup setup;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] {
        setup = state.IsMultiChemical ? SetupMonteCarloFormMulti(state, window, modelName)
                                      : SetupMonteCarloForm(state, window, modelName);
      }))
    return;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { show(setup); }))
    return;
  frame::GuardedStep(frame::SilentResume::Report, [&] { ApplyMonteCarloStatistics(state, window, modelName); });
}

}  // namespace phrea::montecarlo
