#include <algorithm>
#include <cmath>

#include "base/basic.h"
#include "base/message.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "frame/state.h"
#include "phrea/core/drivers/chain.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/unsat/unsat.h"

namespace phrea {
namespace {

const std::string& At(const std::vector<std::string>& table, int i) {
  static const std::string empty;
  return i >= 1 && static_cast<size_t>(i) <= table.size() ? table[static_cast<size_t>(i - 1)] : empty;
}

// The chain's "read as a number": strict.
double Number(const std::string& text) {
  const std::string t = frame::Trim(text);
  if (!frame::IsNumeric(t)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  return frame::Val(t);
}

}  // namespace

bool UnsatUsesMonteCarlo(const ProgramState& state, bool chain) {
  const ModelData& m = state.ModelData;
  for (const std::string* text : {&m.Velocity, &m.DispersionX, &m.MaxDispersivity, &m.MeanTravelTime, &m.Porosity,
                                  &m.MolecularDiffusion})
    if (frame::Contains(*text, "Monte")) return true;
  // A Dirichlet source has no decay: its box is not shown and not read.
  if (m.SourceKind != "Dirichlet" && frame::Contains(m.DecayCoefficient, "Monte")) return true;
  // The chain has no half-life box: a run sets HalfLife from each chemical's rate.
  if (!chain && frame::Contains(m.HalfLife, "Monte")) return true;
  if (!chain) return state.SourceIsStochastic;
  return state.SourceIsStochastic || state.ChainSourceIsStochastic || RatesUseMonteCarlo(state) ||
         SourcesUseMonteCarlo(state);
}

bool RunUnsatSolution(ProgramState& state, DriverState& ds, UnsatState& us, const UnsatRunOptions& o) {
  ModelData& m = state.ModelData;
  const ModelKind kind = o.chain ? ModelKind::MultiUnsaturated : ModelKind::Unsaturated;
  m.ResultKind = o.monteCarlo ? "Monte Carlo" : (o.chain ? "" : "Regular");
  if (o.rootFailed) *o.rootFailed = false;
  const int32_t n = o.monteCarlo ? drivers::StoredIterations(state, kind) : 2;
  us.MonteCarloResults.assign(static_cast<size_t>(std::max(n, 1)), 0.0);
  UnsatParams params;
  auto convert = [&](bool mc, int d) {
    if (o.chain)
      ConvertUnsatChemicalInputs(state, params, mc, d);
    else
      ConvertUnsatInputs(state, params, mc, d);
  };
  if (m.SourceKind != "Dirichlet" && o.monteCarlo) {
    for (int32_t d = 1; d <= n - 1; ++d) {
      convert(true, d);
      if (CheckRootExpression(params.PercolationRate, params.Dispersion, params.HalfLife, params.BulkDensity,
                              params.DistributionCoefficient, params.Porosity, params.Saturation,
                              params.SourceDecayRate)) {
        if (o.rootFailed) *o.rootFailed = true;
        return false;
      }
    }
  }
  for (int32_t d = 1; d <= n - 1; ++d) {
    if (drivers::Stopped(frame::App().StopRequested)) return false;
    convert(o.monteCarlo, d);
    us.MonteCarloResults[static_cast<size_t>(d)] = SolveUnsat1D(state, ds, params, o.monteCarlo, o.progress);
    if (o.monteCarlo && o.drawProgress) o.drawProgress(n, d);
  }
  if (!o.chain && state.SourceIsStochastic && !state.SuperpositionTable.empty()) {
    const std::string& marker = state.SuperpositionTable.front().Concentration;
    const int variable = static_cast<int>(frame::MarkerVariable(marker));
    for (int32_t d = 1; d <= n - 1; ++d)
      us.MonteCarloResults[static_cast<size_t>(d)] *= MonteCarloSample(state, kind, variable, d);
  }
  return true;
}

bool PrepareUnsatChain(ProgramState& state, DriverState& ds) {
  if (RatesUseMonteCarlo(state) || SourcesUseMonteCarlo(state)) return true;
  const int n = state.ChemicalCount;
  auto fail = [&](const char* message) {
    frame::RunMessages::Tell({message, kChainErrorTitle, frame::vbCritical});
    ds.EigenvectorMatrix = FlatMatrix{};
    ds.InverseEigenvectorMatrix = FlatMatrix{};
    state.ChemicalArrays.TransformedSources.clear();
    return false;
  };
  BuildChainMatrix(state, ds.ChainMatrix);
  if (!EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix)) return fail(kComplexEigenvaluesMessage);
  if (!InvertEigenvectors(n, ds.EigenvectorMatrix, ds.InverseEigenvectorMatrix)) return fail(kNoInverseMessage);
  TransformSources(state, n, ds.InverseEigenvectorMatrix);
  return true;
}

bool CalculateUnsatChain(ProgramState& state, DriverState& ds, UnsatState& us, bool monteCarlo,
                         const std::function<void()>& runChemical) {
  ModelData& m = state.ModelData;
  ChemicalArrays& chem = state.ChemicalArrays;
  const int n = state.ChemicalCount;
  if (n < 1) return false;
  // Without a decomposition for every chemical (a failed preparation) there is nothing to map back.
  if (!monteCarlo && static_cast<int>(chem.TransformedSources.size()) < n) return false;
  state.ChainStopRequested = false;
  const double ln2 = std::log(2.0);
  const int32_t draws = drivers::StoredIterations(state, ModelKind::MultiUnsaturated);
  chem.ChemicalResultsAtPoint.resize(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const std::string& rate = At(chem.ChemicalDecayRates, k);
    m.HalfLife = monteCarlo && frame::Contains(rate, "Monte") ? rate : frame::ShortestText(ln2 / Number(rate));
    const int16_t index = static_cast<size_t>(k - 1) < chem.ChemicalSuperpositionIndex.size()
                              ? chem.ChemicalSuperpositionIndex[static_cast<size_t>(k - 1)]
                              : 0;
    m.SuperpositionCount = index == 0 ? 1 : index;
    state.SuperpositionTable.assign(
        static_cast<size_t>(m.SuperpositionCount),
        SuperpositionStep{monteCarlo ? std::string("1") : At(chem.TransformedSources, k), At(chem.ChemicalSourceTimes, k)});
    if (runChemical) {
      runChemical();
    } else {
      UnsatRunOptions options;
      options.monteCarlo = monteCarlo;
      options.chain = true;
      RunUnsatSolution(state, ds, us, options);
    }
    if (drivers::Stopped(state.ChainStopRequested)) return false;
    if (k == 1) {
      ds.ChainResultsUnsat.Redim(n, m.XCount, m.TCount);
      if (frame::Contains(m.ResultKind, "Monte Carlo")) ds.ChainMonteCarloResultsUnsat.Redim(n, std::max(draws - 1, 1));
    }
    for (SuperpositionStep& row : state.SuperpositionTable) row.Concentration = At(chem.ChemicalSourceConcentrations, k);
    if (monteCarlo) {
      for (int32_t d = 1; d <= draws - 1 && static_cast<size_t>(d) < us.MonteCarloResults.size(); ++d)
        ds.ChainMonteCarloResultsUnsat(k, d) = us.MonteCarloResults[static_cast<size_t>(d)];
      chem.ChemicalResultsAtPoint[static_cast<size_t>(k - 1)] = m.ResultKind;
    } else {
      const double factor = Number(At(chem.TransformedSources, k));
      for (int t = 1; t <= m.TCount; ++t)
        for (int x = 1; x <= m.XCount; ++x) ds.ChainResultsUnsat(k, x, t) = factor * ds.ResultsUnsat.At(x, t);
      chem.ChemicalResultsAtPoint[static_cast<size_t>(k - 1)] =
          frame::IsNumeric(frame::Trim(m.ResultKind)) ? frame::ShortestText(frame::Val(m.ResultKind) * factor)
                                                      : m.ResultKind;
    }
  }
  for (int s = 1; s <= static_cast<int>(state.SuperpositionTable.size()); ++s)
    state.SuperpositionTable[static_cast<size_t>(s - 1)].Concentration = At(chem.ChemicalSourceConcentrations, s);
  if (monteCarlo) return ComputeChainMonteCarlo(state, ds);
  MapBackResults(state, ds);
  return true;
}

void LoadUnsatChemicalResults(ProgramState& state, DriverState& ds, UnsatState& us, int k, bool monteCarlo) {
  ModelData& m = state.ModelData;
  if (monteCarlo) {
    const int32_t n = drivers::StoredIterations(state, ModelKind::MultiUnsaturated);
    state.MonteCarloStoreOf(ModelKind::Unsaturated).Iterations = n;
    us.MonteCarloResults.assign(static_cast<size_t>(std::max(n, 1)), 0.0);
    for (int32_t d = 1; d <= n - 1; ++d) us.MonteCarloResults[static_cast<size_t>(d)] = ds.ChainMonteCarloResultsUnsat.At(k, d);
  } else {
    ds.ResultsUnsat.Redim(m.XCount, m.TCount);
    for (int x = 1; x <= m.XCount; ++x)
      for (int t = 1; t <= m.TCount; ++t) ds.ResultsUnsat(x, t) = ds.ChainResultsUnsat.At(k, x, t);
  }
  for (SuperpositionStep& row : state.SuperpositionTable) row.Concentration = At(state.ChemicalArrays.ChemicalSourceConcentrations, k);
}

}  // namespace phrea
