#include "phrea/core/drivers/chain.h"

#include <cmath>

#include "base/basic.h"
#include "base/message.h"
#include "phrea/core/drivers/driver_common.h"

namespace phrea {
namespace {

int ChainCount(const ProgramState& state) { return state.ChemicalCount; }

const std::string& Entry(const std::vector<std::string>& table, int i) {
  static const std::string empty;
  return static_cast<size_t>(i - 1) < table.size() ? table[static_cast<size_t>(i - 1)] : empty;
}

bool AnyMonte(const std::vector<std::string>& table, int n) {
  for (int i = 1; i <= n; ++i)
    if (frame::Contains(Entry(table, i), "Monte")) return true;
  return false;
}

// The Monte Carlo chain array and multi-chemical kind of the current model, nullptr for others.
DoubleArray2* MonteCarloArray(const ProgramState& state, DriverState& ds, ModelKind* kind = nullptr) {
  const std::string& name = state.ModelData.ModelName;
  ModelKind k = ModelKind::None;
  DoubleArray2* array = nullptr;
  if (name == "One Dimensional") {
    k = ModelKind::Multi1D;
    array = &ds.ChainMonteCarloResults1D;
  } else if (name == "Two Dimensional") {
    k = ModelKind::Multi2D;
    array = &ds.ChainMonteCarloResults2D;
  } else if (name == "Three Dimensional") {
    k = ModelKind::Multi3D;
    array = &ds.ChainMonteCarloResults3D;
  } else if (name == "Unsaturated One Dimensional") {
    k = ModelKind::MultiUnsaturated;
    array = &ds.ChainMonteCarloResultsUnsat;
  }
  if (kind) *kind = k;
  return array;
}

double ValueOrSample(const ProgramState& state, const std::string& text, int draw) {
  if (!frame::Contains(text, "Monte")) return frame::Val(text);
  const ModelKind kind = KindOf(state.ModelData.ModelName, true);
  if (kind == ModelKind::None || kind == ModelKind::TimeVarying) return 0.0;
  return drivers::InputValue(state, text, true, draw, kind);
}

void FillChainMatrix(int n, const std::vector<double>& k, const std::vector<double>& y, SquareMatrix& matrix) {
  matrix.Resize(n);
  for (int i = 1; i <= n; ++i) {
    matrix(i, i) = -k[static_cast<size_t>(i)];
    if (i >= 2) matrix(i, i - 1) = y[static_cast<size_t>(i)] * k[static_cast<size_t>(i - 1)];
  }
}

void TellChainError(const char* message) {
  frame::RunMessages::Tell({message, kChainErrorTitle, frame::vbCritical + frame::vbOKOnly});
}

}  // namespace

bool RatesUseMonteCarlo(const ProgramState& state) {
  const int n = ChainCount(state);
  return AnyMonte(state.ChemicalArrays.ChemicalDecayRates, n) || AnyMonte(state.ChemicalArrays.ChemicalYieldFactors, n);
}

bool SourcesUseMonteCarlo(const ProgramState& state) {
  return AnyMonte(state.ChemicalArrays.ChemicalSourceConcentrations, ChainCount(state));
}

void BuildChainMatrix(const ProgramState& state, SquareMatrix& matrix) {
  const int n = ChainCount(state);
  std::vector<double> k(n + 1), y(n + 1);
  for (int i = 1; i <= n; ++i) {
    k[i] = frame::Val(Entry(state.ChemicalArrays.ChemicalDecayRates, i));
    y[i] = frame::Val(Entry(state.ChemicalArrays.ChemicalYieldFactors, i));
  }
  FillChainMatrix(n, k, y, matrix);
}

void BuildChainMatrixForIteration(const ProgramState& state, int draw, SquareMatrix& matrix) {
  const int n = ChainCount(state);
  std::vector<double> k(n + 1), y(n + 1);
  for (int i = 1; i <= n; ++i) {
    k[i] = ValueOrSample(state, Entry(state.ChemicalArrays.ChemicalDecayRates, i), draw);
    y[i] = ValueOrSample(state, Entry(state.ChemicalArrays.ChemicalYieldFactors, i), draw);
  }
  FillChainMatrix(n, k, y, matrix);
}

bool EigenDecompose(const SquareMatrix& matrix, std::vector<double>& eigenvalues, FlatMatrix& vectors) {
  const int n = matrix.Order();
  SquareMatrix work = matrix;
  SquareMatrix z(n);
  std::vector<double> wr(n + 1), wi(n + 1), scale(n + 1), ort(n + 1);
  int error = 0;
  const bool ok = SolveEigenproblem(true, n, work, wr, wi, z, scale, ort, error);

  // Column j of V must be the eigenvector of -k_j: the decoupled run of chemical j uses the chemical's
  // own rate. The solver returns a coupled chain's eigenvalues last chemical first, but a chain with a
  // zero yield falls apart into blocks that it returns in another order; so each chemical takes the
  // solver's column whose eigenvalue is nearest its diagonal entry, reversed order first on a tie.
  std::vector<int> column(n + 1, 0);
  std::vector<bool> taken(n + 1, false);
  for (int j = 1; j <= n; ++j) {
    int best = 0;
    double bestDistance = 0.0;
    for (int step = 0; step < n; ++step) {
      const int c = (n - j + step) % n + 1;  // n + 1 - j first, then on
      if (taken[c]) continue;
      const double distance = std::fabs(wr[c] - matrix(j, j));
      if (best == 0 || distance < bestDistance) {
        best = c;
        bestDistance = distance;
      }
    }
    column[j] = best;
    taken[best] = true;
  }
  SquareMatrix v(n);
  eigenvalues.assign(n + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) v(i, j) = z(i, column[j]);
    eigenvalues[j] = wr[column[j]];
  }
  for (int j = 1; j <= n; ++j) {
    const double d = v(j, j);
    if (d != 0.0)
      for (int i = 1; i <= n; ++i) v(i, j) /= d;
  }
  vectors.assign(static_cast<size_t>(n) * n + 1, 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) vectors[(i - 1) * n + j] = v(i, j);
  return ok;
}

bool InvertEigenvectors(int n, const FlatMatrix& vectors, FlatMatrix& inverse) {
  FlatMatrix work = vectors;
  work.resize(static_cast<size_t>(n) * n + 1, 0.0);
  const bool ok = InvertMatrix(n, work);
  inverse = work;
  return ok;
}

bool TransformSources(ProgramState& state, int n, const FlatMatrix& inverse) {
  FlatMatrix c0(n + 1), transformed(n + 1);
  for (int i = 1; i <= n; ++i) c0[i] = frame::Val(Entry(state.ChemicalArrays.ChemicalSourceConcentrations, i));
  MatrixProduct(n, n, 1, inverse, c0, transformed);
  std::vector<std::string>& out = state.ChemicalArrays.TransformedSources;
  out.assign(static_cast<size_t>(n), std::string());
  for (int i = 1; i <= n; ++i) out[static_cast<size_t>(i - 1)] = frame::ShortestText(transformed[i]);
  return true;
}

bool TransformSourcesForIteration(const ProgramState& state, int draw, const FlatMatrix& inverse,
                                  std::vector<double>& transformed) {
  const int n = ChainCount(state);
  FlatMatrix c0(n + 1);
  for (int i = 1; i <= n; ++i)
    c0[i] = ValueOrSample(state, Entry(state.ChemicalArrays.ChemicalSourceConcentrations, i), draw);
  transformed.assign(n + 1, 0.0);
  MatrixProduct(n, n, 1, inverse, c0, transformed);
  return true;
}

void MapBackResults(ProgramState& state, DriverState& ds) {
  const int n = ChainCount(state);
  const FlatMatrix& v = ds.EigenvectorMatrix;
  FlatMatrix u(n + 1), w(n + 1);
  auto combine = [&](auto get, auto put) {
    for (int k = 1; k <= n; ++k) u[k] = get(k);
    MatrixProduct(n, n, 1, v, u, w);
    for (int k = 1; k <= n; ++k) put(k, w[k] >= 0.0 ? w[k] : 0.0);
  };
  const ModelData& m = state.ModelData;
  const std::string& name = m.ModelName;
  if (name == "One Dimensional") {
    for (int j = 1; j <= m.XCount; ++j)
      for (int i = 1; i <= m.TCount; ++i)
        combine([&](int k) { return ds.ChainResults1D(k, j, i); },
                [&](int k, double value) { ds.ChainResults1D(k, j, i) = value; });
  } else if (name == "Two Dimensional") {
    for (int j = 1; j <= m.XCount; ++j)
      for (int l = 1; l <= m.YCount; ++l)
        for (int i = 1; i <= m.TCount; ++i)
          combine([&](int k) { return ds.ChainResults2D(k, j, l, i); },
                  [&](int k, double value) { ds.ChainResults2D(k, j, l, i) = value; });
  } else if (name == "Three Dimensional") {
    for (int j = 1; j <= m.XCount; ++j)
      for (int l = 1; l <= m.YCount; ++l)
        for (int q = 1; q <= m.ZCount; ++q)
          for (int i = 1; i <= m.TCount; ++i)
            combine([&](int k) { return ds.ChainResults3D(k, j, l, q, i); },
                    [&](int k, double value) { ds.ChainResults3D(k, j, l, q, i) = value; });
  } else if (name == "Unsaturated One Dimensional") {
    for (int i = 1; i <= m.TCount; ++i)
      for (int j = 1; j <= m.XCount; ++j)
        combine([&](int k) { return ds.ChainResultsUnsat(k, j, i); },
                [&](int k, double value) { ds.ChainResultsUnsat(k, j, i) = value; });
  }
  std::vector<std::string>& atPoint = state.ChemicalArrays.ChemicalResultsAtPoint;
  if (atPoint.size() < static_cast<size_t>(n)) atPoint.resize(static_cast<size_t>(n));
  combine(
      [&](int k) {
        const std::string& text = atPoint[static_cast<size_t>(k - 1)];
        return frame::IsNumeric(text) ? frame::Val(text) : 0.0;
      },
      [&](int k, double value) { atPoint[static_cast<size_t>(k - 1)] = frame::ShortestText(value); });
}

void MapBackIteration(const ProgramState& state, DriverState& ds, int n, int draw) {
  DoubleArray2* results = MonteCarloArray(state, ds);
  if (!results) return;
  FlatMatrix u(n + 1), w(n + 1);
  for (int k = 1; k <= n; ++k) u[k] = (*results)(k, draw);
  MatrixProduct(n, n, 1, ds.EigenvectorMatrix, u, w);
  for (int k = 1; k <= n; ++k) (*results)(k, draw) = w[k];
}

bool ComputeChainMonteCarlo(ProgramState& state, DriverState& ds) {
  const int n = ChainCount(state);
  ModelKind kind = ModelKind::None;
  DoubleArray2* results = MonteCarloArray(state, ds, &kind);
  const int draws = results ? drivers::StoredIterations(state, kind) - 1 : 0;
  std::vector<double> transformed;

  auto decompose = [&]() {
    if (!EigenDecompose(ds.ChainMatrix, ds.ChainEigenvalues, ds.EigenvectorMatrix)) {
      TellChainError(kComplexEigenvaluesMessage);
      return false;
    }
    if (!InvertEigenvectors(n, ds.EigenvectorMatrix, ds.InverseEigenvectorMatrix)) {
      TellChainError(kNoInverseMessage);
      return false;
    }
    return true;
  };
  auto scale = [&](int d, const std::vector<double>& c) {
    for (int k = 1; k <= n; ++k) (*results)(k, d) = c[static_cast<size_t>(k)] * (*results)(k, d);
  };

  if (RatesUseMonteCarlo(state)) {
    for (int d = 1; d <= draws; ++d) {
      BuildChainMatrixForIteration(state, d, ds.ChainMatrix);
      if (!decompose()) return false;
      TransformSourcesForIteration(state, d, ds.InverseEigenvectorMatrix, transformed);
      scale(d, transformed);
      MapBackIteration(state, ds, n, d);
    }
    return true;
  }
  BuildChainMatrix(state, ds.ChainMatrix);
  if (!decompose()) return false;
  if (SourcesUseMonteCarlo(state)) {
    for (int d = 1; d <= draws; ++d) {
      TransformSourcesForIteration(state, d, ds.InverseEigenvectorMatrix, transformed);
      scale(d, transformed);
    }
  } else {
    TransformSources(state, n, ds.InverseEigenvectorMatrix);
    TransformSourcesForIteration(state, 1, ds.InverseEigenvectorMatrix, transformed);
    for (int d = 1; d <= draws; ++d) scale(d, transformed);
  }
  for (int d = 1; d <= draws; ++d) MapBackIteration(state, ds, n, d);
  return true;
}

}  // namespace phrea
