#include "phrea/core/drivers/calculation.h"

#include <cmath>

#include "base/basic.h"
#include "base/message.h"
#include "frame/parallel.h"
#include "frame/state.h"
#include "phrea/core/drivers/chain.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/onedim.h"
#include "phrea/core/drivers/threedim.h"
#include "phrea/core/drivers/twodim.h"
#include "phrea/core/validation.h"
#include "phrea/core/ranges.h"

namespace phrea {
namespace {

constexpr double kLn2 = 0.69314718055994530942;

ModelKind KindOfDimension(int dimension, bool multi) {
  switch (dimension) {
    case 1: return multi ? ModelKind::Multi1D : ModelKind::OneDimensional;
    case 2: return multi ? ModelKind::Multi2D : ModelKind::TwoDimensional;
    case 3: return multi ? ModelKind::Multi3D : ModelKind::ThreeDimensional;
    default: return ModelKind::None;
  }
}

// The Monte Carlo rule of the saturated kinds over the drawn values, before any draw runs: a drawn
// half-life (a chain's drawn decay rate) that is not above 0 is refused, naming the input and its term.
bool DrawRefused(const ProgramState& state, bool multi, const std::string& input) {
  const ModelData& m = state.ModelData;
  if (!frame::Contains(m.HalfLife, "Monte")) return false;
  const ModelKind kind = KindOfDimension(ModelDimension(m.ModelName), multi);
  const int32_t iterations = drivers::StoredIterations(state, kind);
  for (int32_t d = 1; d <= iterations - 1; ++d) {
    const double value = drivers::InputValue(state, m.HalfLife, true, d, kind);
    if (value > 0) continue;
    frame::RunMessages::Tell({"The sampled " + input + " " + frame::Format(value, "General Number") + " of term " +
                                  frame::IntText(d) + " is not greater than zero." + frame::CR + frame::CR +
                                  "Please generate " + input + " within this bound.",
                              "Error Information", frame::vbOKOnly + frame::vbCritical});
    return true;
  }
  return false;
}

// The single-chemical value of the current grid point of chemical i's decoupled run, scaled.
void StoreChemicalResults(const ProgramState& state, DriverState& ds, int dimension, int chemical, double factor) {
  const ModelData& m = state.ModelData;
  for (int x = 1; x <= m.XCount; ++x)
    for (int t = 1; t <= m.TCount; ++t) {
      if (dimension == 1) {
        ds.ChainResults1D(chemical, x, t) = factor * ds.Results1D(x, t);
        continue;
      }
      for (int y = 1; y <= m.YCount; ++y) {
        if (dimension == 2) {
          ds.ChainResults2D(chemical, x, y, t) = factor * ds.Results2D(x, y, t);
          continue;
        }
        for (int z = 1; z <= m.ZCount; ++z)
          ds.ChainResults3D(chemical, x, y, z, t) = factor * ds.Results3D(x, y, z, t);
      }
    }
}

void DimensionChainResults(const ProgramState& state, DriverState& ds, int dimension) {
  const ModelData& m = state.ModelData;
  const int n = state.ChemicalCount;
  const int draws = std::max(1, drivers::StoredIterations(state, KindOfDimension(dimension, true)) - 1);
  if (dimension == 1) {
    ds.ChainResults1D.Redim(n, m.XCount, m.TCount);
    ds.ChainMonteCarloResults1D.Redim(n, draws);
  } else if (dimension == 2) {
    ds.ChainResults2D.Redim(n, m.XCount, m.YCount, m.TCount);
    ds.ChainMonteCarloResults2D.Redim(n, draws);
  } else {
    ds.ChainResults3D.Redim(n, m.XCount, m.YCount, m.ZCount, m.TCount);
    ds.ChainMonteCarloResults3D.Redim(n, draws);
  }
}

DoubleArray2& ChainMonteCarloOf(DriverState& ds, int dimension) {
  if (dimension == 1) return ds.ChainMonteCarloResults1D;
  if (dimension == 2) return ds.ChainMonteCarloResults2D;
  return ds.ChainMonteCarloResults3D;
}

// Runs the draws of the dimension into its MonteCarloResults; false when stopped. Draw 1 runs on
// the classic path (it chooses the solution and fills the one-point grids); the further draws of a
// two- or three-dimensional Monte Carlo run are then computed side by side from the stored samples.
bool RunDraws(ProgramState& state, DriverState& ds, bool multi, bool monteCarlo, const ProgressCallback& progress) {
  const int dimension = ModelDimension(state.ModelData.ModelName);
  const int iterations = monteCarlo ? drivers::StoredIterations(state, KindOfDimension(dimension, multi)) : 2;
  std::vector<double>& results = MonteCarloResultsOf(ds, dimension);
  results.assign(static_cast<size_t>(std::max(iterations, 1)), 0.0);
  const int last = iterations - 1;
  const bool sideBySide = monteCarlo && (dimension == 2 || dimension == 3) && last > 2;
  for (int d = 1; d <= (sideBySide ? 1 : last); ++d) {
    if (drivers::Stopped(frame::App().StopRequested)) return false;
    results[static_cast<size_t>(d)] = RunDraw(state, ds, multi, monteCarlo, d, progress);
    // A draw that a stop ended holds no value; a Stop answered in its last progress ends the run too.
    if (drivers::Stopped(frame::App().StopRequested)) return false;
    if (monteCarlo && progress) progress(multi, iterations, d);
  }
  if (!sideBySide) return !drivers::Stopped(frame::App().StopRequested);

  const bool completed = frame::ParallelFor(
      last - 1,
      [&](int64_t index) {
        const auto draw = static_cast<int32_t>(index + 2);
        results[static_cast<size_t>(draw)] =
            dimension == 2 ? Draw2D(state, ds, multi, draw) : Draw3D(state, ds, multi, draw);
      },
      [] { return drivers::Stopped(frame::App().StopRequested); },
      [&](int64_t done) {
        if (progress) progress(multi, iterations, static_cast<int32_t>(done + 1));
      });
  if (!completed) return false;
  // What the classic run of the last draw leaves behind.
  const double value = results[static_cast<size_t>(last)];
  if (dimension == 2) {
    ds.Results2D(1, 1, 1) = value;
  } else {
    ds.Results3D(1, 1, 1, 1) = value;
  }
  drivers::StoreValueAtPoint(state.ModelData, true, value, [] { return 0.0; });
  return true;
}

const std::string& At(const std::vector<std::string>& table, int i) {
  static const std::string empty;
  return static_cast<size_t>(i - 1) < table.size() ? table[static_cast<size_t>(i - 1)] : empty;
}

}  // namespace

std::vector<double>& MonteCarloResultsOf(DriverState& ds, int dimension) {
  if (dimension == 1) return ds.MonteCarloResults1D;
  if (dimension == 2) return ds.MonteCarloResults2D;
  return ds.MonteCarloResults3D;
}

int ModelDimension(const std::string& modelName) {
  if (modelName == "One Dimensional") return 1;
  if (modelName == "Two Dimensional") return 2;
  if (modelName == "Three Dimensional") return 3;
  return 0;
}

std::vector<const std::string*> LayoutInputs(const ModelData& m) {
  const int dimension = ModelDimension(m.ModelName);
  if (dimension == 0) return {};
  std::vector<const std::string*> inputs = {&m.Velocity, &m.HalfLife, &m.DispersionX, &m.Porosity, &m.Retardation};
  if (dimension == 1) return inputs;
  for (const std::string* s : {&m.DispersionY, &m.SourceY, &m.NetRecharge, &m.AquiferThickness}) inputs.push_back(s);
  if (dimension == 2) {
    // The source box stands for the width, the standard deviation or the injection rate, and the
    // source x box shows only for a finite aquifer and the continuous point source.
    if (m.AquiferKind == "Finite") {
      inputs.insert(inputs.end(), {&m.SourceX, &m.SourceWidth});
    } else if (m.AquiferKind == "Infinite") {
      if (m.SourceKind == "Finite Line" || m.SourceKind == "Finite / Line") inputs.push_back(&m.SourceWidth);
      else if (m.SourceKind == "Gaussian") inputs.push_back(&m.SourceStdDev);
      else inputs.insert(inputs.end(), {&m.SourceX, &m.InjectionRate});
    }
    return inputs;
  }
  inputs.insert(inputs.end(), {&m.DispersionZ, &m.SourceZ});
  if (frame::Contains(m.SourceKind, "Finite")) inputs.insert(inputs.end(), {&m.SourceWidth, &m.SourceHeight});
  else inputs.insert(inputs.end(), {&m.SourceX, &m.InjectionRate});
  return inputs;
}

bool UsesMonteCarlo(const ProgramState& state) {
  if (state.SourceIsStochastic) return true;
  for (const std::string* s : LayoutInputs(state.ModelData))
    if (frame::Contains(*s, "Monte")) return true;
  return !state.SuperpositionTable.empty() && frame::Contains(state.SuperpositionTable[0].Concentration, "Monte");
}

bool ChainUsesMonteCarlo(const ProgramState& state) {
  if (state.SourceIsStochastic || state.ChainSourceIsStochastic) return true;
  if (RatesUseMonteCarlo(state) || SourcesUseMonteCarlo(state)) return true;
  for (const std::string* s : LayoutInputs(state.ModelData))
    if (frame::Contains(*s, "Monte")) return true;
  return false;
}

bool SaturatedUsesMonteCarlo(const ProgramState& state) {
  return state.IsMultiChemical ? ChainUsesMonteCarlo(state) : UsesMonteCarlo(state);
}

std::string MonteCarloMarkedInput(const ProgramState& state) {
  const ModelData& m = state.ModelData;
  const int dimension = ModelDimension(m.ModelName);
  for (const auto& [index, text] : SaturatedInputsOf(state).Boxes)
    if (frame::Contains(text, "Monte") && SaturatedBoxShown(m, state.IsMultiChemical, dimension, index))
      return SaturatedCaption(m, state.IsMultiChemical, dimension, index);
  if (!state.IsMultiChemical) {
    const bool marked = !state.SuperpositionTable.empty() && frame::Contains(state.SuperpositionTable[0].Concentration, "Monte");
    return marked || state.SourceIsStochastic ? "Contaminant Conc. at Inflow Boundary in row number 1" : "";
  }
  const ChemicalArrays& chem = state.ChemicalArrays;
  const std::pair<const std::vector<std::string>*, const char*> columns[] = {
      {&chem.ChemicalDecayRates, "Decay rate"},
      {&chem.ChemicalYieldFactors, "Effective yield factor"},
      {&chem.ChemicalSourceConcentrations, "Contaminant Conc. at Inflow Boundary"}};
  for (const auto& [cells, column] : columns)
    for (int i = 1; i <= state.ChemicalCount; ++i)
      if (frame::Contains(At(*cells, i), "Monte")) return std::string(column) + " of chemical " + std::to_string(i);
  return "";
}

double RunDraw(ProgramState& state, DriverState& ds, bool multi, bool monteCarlo, int32_t draw,
               const ProgressCallback& progress) {
  switch (ModelDimension(state.ModelData.ModelName)) {
    case 1: {
      OneDimParams p;
      multi ? Setup1DMulti(state, p, monteCarlo, draw) : Setup1D(state, p, monteCarlo, draw);
      return Compute1D(state, ds, p, monteCarlo, progress);
    }
    case 2: {
      TwoDimParams p{};
      multi ? Setup2DMulti(state, p, monteCarlo, draw) : Setup2D(state, p, monteCarlo, draw);
      return Compute2D(state, ds, p, monteCarlo, draw, progress);
    }
    case 3: {
      ThreeDimParams p{};
      multi ? Setup3DMulti(state, p, monteCarlo, draw) : Setup3D(state, p, monteCarlo, draw);
      return Compute3D(state, ds, p, monteCarlo, draw, progress);
    }
    default: return 0.0;
  }
}

bool CalculateSingleChemical(ProgramState& state, DriverState& ds, const ProgressCallback& progress) {
  const bool monteCarlo = UsesMonteCarlo(state);
  state.ModelData.ResultKind = monteCarlo ? "Monte Carlo" : "Regular";
  const int dimension = ModelDimension(state.ModelData.ModelName);
  const std::string halfLife = SaturatedCaption(state.ModelData, false, dimension, SaturatedHalfLifeBox(dimension));
  if (monteCarlo && DrawRefused(state, false, halfLife)) return false;
  return RunDraws(state, ds, false, monteCarlo, progress);
}

bool CalculateChain(ProgramState& state, DriverState& ds, bool monteCarlo, const ProgressCallback& progress) {
  ModelData& m = state.ModelData;
  const int n = state.ChemicalCount;
  const int dimension = ModelDimension(m.ModelName);
  if (dimension == 0 || n < 1) return false;
  ChemicalArrays& chem = state.ChemicalArrays;
  state.ChainStopRequested = false;
  std::vector<double> transformed(n + 1, 1.0);
  if (!monteCarlo) {
    BuildChainMatrix(state, ds.ChainMatrix);
    if (!EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix)) {
      frame::RunMessages::Tell({kComplexEigenvaluesMessage, kChainErrorTitle, frame::vbCritical});
      return false;
    }
    if (!InvertEigenvectors(n, ds.EigenvectorMatrix, ds.InverseEigenvectorMatrix)) {
      frame::RunMessages::Tell({kNoInverseMessage, kChainErrorTitle, frame::vbCritical});
      return false;
    }
    TransformSources(state, n, ds.InverseEigenvectorMatrix);
    for (int i = 1; i <= n; ++i) transformed[static_cast<size_t>(i)] = frame::Val(At(chem.TransformedSources, i));
  }
  chem.ChemicalResultsAtPoint.resize(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const std::string& rate = At(chem.ChemicalDecayRates, i);
    m.HalfLife = monteCarlo && frame::Contains(rate, "Monte") ? rate : frame::ShortestText(kLn2 / frame::Val(rate));
    const int16_t index = static_cast<size_t>(i - 1) < chem.ChemicalSuperpositionIndex.size()
                              ? chem.ChemicalSuperpositionIndex[static_cast<size_t>(i - 1)]
                              : 0;
    m.SuperpositionCount = index == 0 ? 1 : index;
    state.SuperpositionTable.assign(static_cast<size_t>(m.SuperpositionCount),
                                    SuperpositionStep{monteCarlo ? std::string("1") : At(chem.TransformedSources, i),
                                                      At(chem.ChemicalSourceTimes, i)});
    m.ResultKind = monteCarlo ? "Monte Carlo" : "Regular";
    const bool completed = RunDraws(state, ds, true, monteCarlo, progress);
    if (!completed || drivers::Stopped(state.ChainStopRequested)) return false;
    if (i == 1) DimensionChainResults(state, ds, dimension);
    for (SuperpositionStep& row : state.SuperpositionTable) row.Concentration = At(chem.ChemicalSourceConcentrations, i);
    if (monteCarlo) {
      DoubleArray2& chainDraws = ChainMonteCarloOf(ds, dimension);
      const std::vector<double>& draws = MonteCarloResultsOf(ds, dimension);
      for (int d = 1; d < static_cast<int>(draws.size()) && d <= chainDraws.UBound(2); ++d)
        chainDraws(i, d) = draws[static_cast<size_t>(d)];
      chem.ChemicalResultsAtPoint[static_cast<size_t>(i - 1)] = m.ResultKind;
    } else {
      StoreChemicalResults(state, ds, dimension, i, transformed[static_cast<size_t>(i)]);
      chem.ChemicalResultsAtPoint[static_cast<size_t>(i - 1)] =
          frame::ShortestText(frame::Val(m.ResultKind) * transformed[static_cast<size_t>(i)]);
    }
  }
  // A draw whose chain cannot be decoupled fails the run.
  if (monteCarlo) return ComputeChainMonteCarlo(state, ds);
  for (int r = 1; r <= static_cast<int>(state.SuperpositionTable.size()); ++r)
    state.SuperpositionTable[static_cast<size_t>(r - 1)].Concentration = At(chem.ChemicalSourceConcentrations, r);
  MapBackResults(state, ds);
  return true;
}

void CopyChemicalResults(ProgramState& state, DriverState& ds, int chemical, bool monteCarlo) {
  ModelData& m = state.ModelData;
  const int dimension = ModelDimension(m.ModelName);
  if (dimension == 0) return;
  if (monteCarlo) {
    const int32_t iterations = drivers::StoredIterations(state, KindOfDimension(dimension, true));
    state.MonteCarloStoreOf(KindOfDimension(dimension, false)).Iterations = iterations;
    std::vector<double>& draws = MonteCarloResultsOf(ds, dimension);
    const DoubleArray2& chain = ChainMonteCarloOf(ds, dimension);
    draws.assign(static_cast<size_t>(std::max(iterations, 1)), 0.0);
    for (int d = 1; d <= iterations - 1; ++d) draws[static_cast<size_t>(d)] = chain.At(chemical, d);
    return;
  }
  if (dimension == 1) {
    ds.Results1D.Redim(m.XCount, m.TCount);
    for (int x = 1; x <= m.XCount; ++x)
      for (int t = 1; t <= m.TCount; ++t) ds.Results1D(x, t) = ds.ChainResults1D.At(chemical, x, t);
  } else if (dimension == 2) {
    ds.Results2D.Redim(m.XCount, m.YCount, m.TCount);
    for (int x = 1; x <= m.XCount; ++x)
      for (int y = 1; y <= m.YCount; ++y)
        for (int t = 1; t <= m.TCount; ++t) ds.Results2D(x, y, t) = ds.ChainResults2D.At(chemical, x, y, t);
  } else {
    ds.Results3D.Redim(m.XCount, m.YCount, m.ZCount, m.TCount);
    for (int x = 1; x <= m.XCount; ++x)
      for (int y = 1; y <= m.YCount; ++y)
        for (int z = 1; z <= m.ZCount; ++z)
          for (int t = 1; t <= m.TCount; ++t)
            ds.Results3D(x, y, z, t) = ds.ChainResults3D.At(chemical, x, y, z, t);
  }
}

void SetRangeCounts(ProgramState& state) {
  ModelData& m = state.ModelData;
  const int dimension = ModelDimension(m.ModelName);
  double minimum, maximum, interval;
  m.XCount = ParseRange(m.XRange, minimum, maximum, interval, m.XConstant);
  if (dimension >= 2) m.YCount = ParseRange(m.YRange, minimum, maximum, interval, m.YConstant);
  if (dimension == 3) m.ZCount = ParseRange(m.ZRange, minimum, maximum, interval, m.ZConstant);
  m.TCount = ParseRange(m.TimeRange, minimum, maximum, interval, m.TConstant);
  m.ValueAtPoint = 0;
}

}  // namespace phrea
