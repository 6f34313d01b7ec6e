#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/montecarlo/montecarlo.h"

namespace phrea::montecarlo {
namespace {

class ListBuilder {
 public:
  ListBuilder(const MonteCarloModelWindow& window, frame::MonteCarloWindowSetup& setup)
      : window_(window), setup_(setup) {}
  // Panel variable: the trimmed caption as shown, the model-data text unchanged.
  void Panel(int array, int index, const std::string& mean) {
    setup_.Variables.push_back(frame::Trim(window_.PanelCaption(array, index)));
    setup_.Means.push_back(mean);
  }
  std::string Caption(int array, int index) const { return window_.PanelCaption(array, index); }

 private:
  const MonteCarloModelWindow& window_;
  frame::MonteCarloWindowSetup& setup_;
};

void AddPanelVariables(const ModelData& m, const std::string& modelName, bool multi, ListBuilder& add) {
  if (modelName == "One Dimensional") {
    add.Panel(1, 0, m.Velocity);
    add.Panel(1, 1, m.DispersionX);
    if (!multi) add.Panel(1, 2, m.HalfLife);
    add.Panel(1, 8, m.Porosity);
    add.Panel(1, 10, m.Retardation);
  } else if (modelName == "Two Dimensional") {
    add.Panel(2, 4, m.Velocity);
    add.Panel(2, 5, m.DispersionX);
    add.Panel(2, 8, m.DispersionY);
    if (!multi) add.Panel(2, 6, m.HalfLife);
    add.Panel(2, 9, m.Porosity);
    add.Panel(2, 15, m.NetRecharge);
    add.Panel(2, 16, m.AquiferThickness);
    add.Panel(2, 11, m.SourceY);
    const std::string source = frame::UCase(add.Caption(2, 2));
    add.Panel(2, 2, frame::Contains(source, "WIDTH")   ? m.SourceWidth
                    : frame::Contains(source, "STAND") ? m.SourceStdDev
                                                       : m.InjectionRate);
    if (m.AquiferKind == "Infinite" && (m.SourceKind == "Continuous Point" || m.SourceKind == "Continuous / Point"))
      add.Panel(2, 10, m.SourceX);
    add.Panel(2, 18, m.Retardation);
  } else if (modelName == "Three Dimensional") {
    const bool patch = frame::Contains(m.SourceKind, "Finite");
    add.Panel(3, 8, m.Velocity);
    add.Panel(3, 10, m.DispersionX);
    add.Panel(3, 11, m.DispersionY);
    add.Panel(3, 12, m.DispersionZ);
    if (!multi) add.Panel(3, 13, m.HalfLife);
    add.Panel(3, 14, m.Porosity);
    add.Panel(3, 19, m.NetRecharge);
    add.Panel(3, 20, m.AquiferThickness);
    add.Panel(3, 5, m.SourceY);
    add.Panel(3, 6, m.SourceZ);
    add.Panel(3, 4, patch ? m.SourceWidth : m.SourceX);
    add.Panel(3, 7, patch ? m.SourceHeight : m.InjectionRate);
    add.Panel(3, 22, m.Retardation);
  } else if (modelName == "Unsaturated One Dimensional") {
    add.Panel(1, 0, m.Velocity);
    add.Panel(1, 1, m.DispersionX);
    if (!multi) add.Panel(1, 2, m.HalfLife);
    add.Panel(1, 8, m.MaxDispersivity);
    add.Panel(1, 9, m.MeanTravelTime);
    add.Panel(1, 10, m.Porosity);
    add.Panel(1, 11, m.MolecularDiffusion);
  } else if (modelName == "Time Varying") {
    add.Panel(2, 2, m.VelocityX);
    if (frame::Contains(frame::LCase(m.SourceKind), "point")) add.Panel(2, 4, m.VelocityY);
    add.Panel(2, 5, m.MolecularDiffusion);
    add.Panel(2, 6, m.Retardation);
    add.Panel(2, 7, m.DispersionRatio);
    add.Panel(2, 8, m.MaxDispersivity);
    add.Panel(2, 9, m.DecayCoefficient);
    if (!frame::Contains(frame::LCase(m.AquiferKind), "constant")) add.Panel(2, 10, m.MeanTravelTime);
    add.Panel(2, 11, m.SourceMagnitude);
    add.Panel(2, 16, m.Porosity);
  }
}

// A chemical text as a number: its base value, which must be a number as a whole.
double ChemicalNumber(const std::string& text) {
  const std::string base = frame::MonteCarloBaseValue(text);
  if (!frame::IsNumeric(base)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  return frame::Val(base);
}

std::string Element(const std::vector<std::string>& texts, int i) {
  return static_cast<size_t>(i) <= texts.size() ? texts[static_cast<size_t>(i) - 1] : std::string();
}

frame::MonteCarloWindowSetup Setup(ProgramState& state, const MonteCarloModelWindow& window,
                                   const std::string& modelName, bool multi) {
  LoadMonteCarloStore(state, modelName);
  const ModelData& m = state.ModelData;
  frame::MonteCarloWindowSetup setup;
  setup.Header = modelName == "Time Varying"
                     ? "CONTAMINANT SOURCE: " + m.SourceKind + "  DISPERSION COEFFICIENT: " + m.AquiferKind
                     : "AQUIFER: " + m.AquiferKind + "  CONTAMINANT: " + m.SourceKind;
  setup.Caption = frame::Contains(modelName, "Time Varying") ? std::string("Monte Carlo Simulation (Variable Dispersion)")
                                                             : "Monte Carlo Simulation (" + modelName + ")";
  ListBuilder add(window, setup);
  AddPanelVariables(m, modelName, multi, add);
  if (!frame::Contains(modelName, "Time Varying") && m.SuperpositionCount == 1) {
    if (multi) {
      AddChemicalMonteCarloItems(state, modelName, setup);
    } else {
      const std::string concentration =
          state.SuperpositionTable.empty() ? std::string() : state.SuperpositionTable.front().Concentration;
      setup.Variables.push_back("Contaminant Conc. at Inflow Boundary");
      setup.Means.push_back(frame::MonteCarloBaseValue(concentration));
    }
  }
  frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
  const std::int32_t entries = static_cast<std::int32_t>(setup.Means.size()) + 1;  // with "--REMOVE--"
  if (entries == ws.MonteCarloCounts[0]) {
    ws.MonteCarloDataLoaded = true;
  } else {
    ws.MonteCarloCounts = {entries, entries};
    ws.MonteCarloDataLoaded = false;
  }
  return setup;
}

}  // namespace

bool CheckMonteCarloModel() { return true; }

frame::MonteCarloWindowSetup SetupMonteCarloForm(ProgramState& state, const MonteCarloModelWindow& window,
                                                 const std::string& modelName) {
  return Setup(state, window, modelName, false);
}

frame::MonteCarloWindowSetup SetupMonteCarloFormMulti(ProgramState& state, const MonteCarloModelWindow& window,
                                                      const std::string& modelName) {
  return Setup(state, window, modelName, true);
}

void AddChemicalMonteCarloItems(const ProgramState& state, const std::string& modelName,
                                frame::MonteCarloWindowSetup& setup) {
  if (modelName == "Time Varying") return;
  const ChemicalArrays& c = state.ChemicalArrays;
  const int n = state.ChemicalCount;
  auto add = [&setup](const std::string& name, double value) {
    setup.Variables.push_back(name);
    setup.Means.push_back(frame::ShortestText(value));
  };
  for (int i = 1; i <= n; ++i) {
    const double concentration = ChemicalNumber(Element(c.ChemicalSourceConcentrations, i));
    if (concentration != 0) add(Element(c.ChemicalNames, i) + "'s Concentration", concentration);
  }
  for (int i = 1; i <= n; ++i)
    add(Element(c.ChemicalNames, i) + "'s Decay Rate", ChemicalNumber(Element(c.ChemicalDecayRates, i)));
  for (int i = 2; i <= n; ++i)
    add(Element(c.ChemicalNames, i) + "'s Yield Factor", ChemicalNumber(Element(c.ChemicalYieldFactors, i)));
}

std::optional<frame::Message> NotNormalizedNote(const ProgramState& state) {
  if (!state.SourceIsStochastic) return std::nullopt;
  return frame::Message{std::string("Initial Concentration (Co) is selected for Monte Carlo simulation analysis") +
                            frame::CR + "in this case. Please pay attention that the computed concentration at the" +
                            frame::CR + "specified point is not normalized.",
                        "Information", frame::vbInformation + frame::vbOKOnly};
}

}  // namespace phrea::montecarlo
