#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/unsat/unsat.h"

namespace phrea {
namespace {

std::string Unit(const std::string& caption) { return frame::ReplaceFirst("&", "", caption); }
std::string F(double value) { return frame::FormatByMagnitude(value); }
std::string Base(const std::string& text) { return frame::MonteCarloBaseValue(text); }

const std::string& Chemical(const std::vector<std::string>& table, int i) {
  static const std::string empty;
  return i >= 1 && static_cast<size_t>(i) <= table.size() ? table[static_cast<size_t>(i - 1)] : empty;
}

std::string FirstConcentration(const ProgramState& state) {
  return state.SuperpositionTable.empty() ? std::string() : state.SuperpositionTable.front().Concentration;
}

std::string DataFileLine(const ModelData& m) {
  return frame::DataFileLine(m.DataFilePath);
}

}  // namespace

void WriteUnsatPlot(frame::TextFileWriter& f, const ProgramState& state, const DriverState& ds,
                    const UnsatPlotOptions& o) {
  const ModelData& m = state.ModelData;
  const ChemicalArrays& chem = state.ChemicalArrays;
  f.WriteLine("Ground Water");
  f.WriteLine("Model: " + m.ModelName +
              (state.IsMultiChemical ? " - Chemical " + Chemical(chem.ChemicalNames, o.SelectedChemical) : ""));
  f.WriteLine("Aquifer: " + m.AquiferKind);
  f.WriteLine("Contaminant:" + m.SourceKind);
  f.WriteLine("Length Units: " + Unit(m.LengthUnit));
  f.WriteLine("Time Units: " + Unit(m.TimeUnit));
  f.WriteLine("Concentration Units: " + Unit(m.ConcentrationUnit));
  f.WriteLine("Number of X Terms: " + frame::PrintForm(m.XCount));
  f.WriteLine("Number of Time Terms: " + frame::PrintForm(m.TCount));
  f.WriteLine("Initial Concentration: " + FirstConcentration(state));
  f.WriteLine("Groundwater Steady-State Percolation Rate: " + m.Velocity);
  f.WriteLine("Dispersion Coefficient: " + m.DispersionX);
  if (state.IsMultiChemical)
    f.WriteLine("Contaminant Decay Coefficent: " + Chemical(chem.ChemicalDecayRates, o.SelectedChemical));
  else
    f.WriteLine("Contaminant Halflife: " + m.HalfLife);
  f.WriteLine("Bulk Density: " + m.MaxDispersivity);
  f.WriteLine("Contaminant Distribution Coefficient: " + m.MeanTravelTime);
  f.WriteLine("Aquifer Porosity: " + m.Porosity);
  f.WriteLine("Saturation: " + m.MolecularDiffusion);
  if (m.SourceKind != "Dirichlet") f.WriteLine("Source Concentration Decay Rate: " + m.DecayCoefficient);
  f.WriteLine(DataFileLine(m));
  f.WriteLine();
  f.WriteLine();
  f.Write("Time:");
  for (int i = 1; i <= m.TCount; ++i) f.Write(", " + F(ds.GridT.At(i)));
  for (int j = 1; j <= m.XCount; ++j) {
    f.Write(frame::CRLF);
    f.Write(F(ds.GridX.At(j)));
    for (int i = 1; i <= m.TCount; ++i) f.Write(", " + F(ds.ResultsUnsat.At(j, i)));
  }
}

void WriteUnsatMonteCarloPlot(frame::TextFileWriter& f, const ProgramState& state, const UnsatState& us,
                              const UnsatPlotOptions& o) {
  const ModelData& m = state.ModelData;
  const ChemicalArrays& chem = state.ChemicalArrays;
  const int32_t n = drivers::StoredIterations(state, ModelKind::Unsaturated);
  f.WriteLine("Monte Carlo");
  f.WriteLine("Type: Concentrations");
  f.WriteLine("Number of Terms: " + frame::Str(n - 1));
  f.WriteLine("Aquifer: " + m.AquiferKind + ", Contaminant: " + m.SourceKind);
  f.WriteLine("Chemical Name: Unsaturated One Dimensional Model");
  if (state.IsMultiChemical) f.WriteLine("Chemical: " + frame::Trim(Chemical(chem.ChemicalNames, o.SelectedChemical)));
  const std::string concentrationUnit = " " + Unit(m.ConcentrationUnit);
  if (state.IsMultiChemical)
    f.WriteLine("Contaminant Conc. at Inflow Boundary: " +
                Base(Chemical(chem.ChemicalSourceConcentrations, o.SelectedChemical)) + concentrationUnit);
  else
    f.WriteLine((state.SourceIsStochastic ? "Contaminant Conc. at Inflow Boundary: " : "Initial Concentration (Co): ") +
                Base(FirstConcentration(state)) + concentrationUnit);
  f.WriteLine("Steady-State Percolation Rate: " + Base(m.Velocity));
  f.WriteLine("Dispersion Coefficient: " + Base(m.DispersionX));
  if (state.IsMultiChemical) {
    f.WriteLine("Decay Rate: " + Base(Chemical(chem.ChemicalDecayRates, o.SelectedChemical)));
    f.WriteLine("Yield Factor: " + Base(Chemical(chem.ChemicalYieldFactors, o.SelectedChemical)));
  } else {
    f.WriteLine("Contaminant Halflife: " + Base(m.HalfLife));
  }
  f.WriteLine("Bulk Density: " + Base(m.MaxDispersivity));
  f.WriteLine("Contaminant Distribution Coefficient: " + Base(m.MeanTravelTime));
  f.WriteLine("Aquifer Porosity: " + Base(m.Porosity));
  f.WriteLine("Saturation: " + Base(m.MolecularDiffusion));
  if (m.SourceKind != "Dirichlet") f.WriteLine("Source Concentration Decay Rate: " + Base(m.DecayCoefficient));
  f.WriteLine("Length Units: " + Unit(m.LengthUnit));
  f.WriteLine("Time Units: " + Unit(m.TimeUnit));
  f.WriteLine("Concentration Units: " + Unit(m.ConcentrationUnit));
  f.WriteLine(DataFileLine(m));
  f.WriteLine();
  for (int32_t d = 1; d <= n - 1; ++d)
    f.WriteLine(F(static_cast<size_t>(d) < us.MonteCarloResults.size() ? us.MonteCarloResults[static_cast<size_t>(d)] : 0.0));
}

}  // namespace phrea
