#include "phrea/core/drivers/onedim.h"

#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/kernels.h"

namespace phrea {

using drivers::Divide;

namespace {

constexpr double kLn2 = 0.69314718055994530942;
constexpr int kMaxTerms = 500;

}  // namespace

namespace {

int16_t Setup(const ProgramState& state, OneDimParams& p, bool monteCarlo, int32_t draw, bool multi) {
  const ModelData& m = state.ModelData;
  const ModelKind kind = multi ? ModelKind::Multi1D : ModelKind::OneDimensional;
  p.BoundaryType = frame::UCase(frame::Left(m.SourceKind, 9)) == "DIRICHLET" ? 1 : 3;
  p.AquiferKind = drivers::Fit(m.AquiferKind, 20);
  drivers::ReadRange(m.XRange, p.XMinimum, p.XMaximum, p.XInterval);
  drivers::ReadRange(m.TimeRange, p.TMinimum, p.TMaximum, p.TInterval);

  auto value = [&](const std::string& text) { return drivers::InputValue(state, text, monteCarlo, draw, kind); };
  double halfLife = value(m.HalfLife);
  if (multi && monteCarlo && frame::Contains(m.HalfLife, "Monte")) {
    const float rate = static_cast<float>(halfLife);
    halfLife = Divide(kLn2, static_cast<double>(rate));
  }
  const double dispersion = value(m.DispersionX);
  const double velocity = value(m.Velocity);
  const double porosity = value(m.Porosity);
  const double retardation = value(m.Retardation);
  p.Velocity = Divide(velocity, porosity);
  p.DispersionX = Divide(dispersion, retardation);
  p.Velocity = Divide(p.Velocity, retardation);
  p.HalfLife = drivers::Checked(retardation * halfLife);
  return 0;
}

}  // namespace

int16_t Setup1D(const ProgramState& state, OneDimParams& p, bool monteCarlo, int32_t draw) {
  return Setup(state, p, monteCarlo, draw, false);
}

int16_t Setup1DMulti(const ProgramState& state, OneDimParams& p, bool monteCarlo, int32_t draw) {
  return Setup(state, p, monteCarlo, draw, true);
}

double Compute1D(ProgramState& state, DriverState& ds, const OneDimParams& p, bool monteCarlo,
                 const ProgressCallback& progress) {
  ModelData& m = state.ModelData;
  EigenvalueArray roots(kMaxTerms + 1, 0.0);

  int16_t nx = 1;
  int16_t nt = 1;
  if (!monteCarlo) {
    nx = drivers::PointCount(p.XMinimum, p.XMaximum, p.XInterval);
    nt = drivers::PointCount(p.TMinimum, p.TMaximum, p.TInterval);
  }
  ds.GridX.Redim(nx);
  ds.GridT.Redim(nt);
  ds.Results1D.Redim(nx, nt);
  m.XCount = nx;
  m.TCount = nt;

  if (monteCarlo) {
    ds.GridX(1) = frame::Val(m.MonteCarloX);
    ds.GridT(1) = frame::Val(m.MonteCarloT);
  } else {
    drivers::FillGrid(ds.GridX, nx, m.XConstant, p.XMinimum, p.XInterval);
    drivers::FillGrid(ds.GridT, nt, m.TConstant, p.TMinimum, p.TInterval);
  }

  const bool finite = frame::UCase(frame::Left(p.AquiferKind, 6)) == "FINITE";
  const double length = p.XMaximum - p.XMinimum;
  if (finite) {
    const OneDimFunctions& f = UnisolFunctions();
    if (p.BoundaryType == 1) {
      if (!f.Root1(Divide(p.Velocity * length, 2.0 * p.DispersionX), roots.data())) return 0.0;
    } else if (!f.Root3(Divide(p.Velocity * length, 4.0 * p.DispersionX),
                        Divide(p.DispersionX, p.Velocity * length), roots.data())) {
      return 0.0;
    }
  }

  auto solution = [&](double x, double t) {
    if (finite) {
      return p.BoundaryType == 1 ? Conc1DFiniteDirichlet(p, length, x, t, roots)
                                 : Conc1DFiniteCauchy(p, length, x, t, roots);
    }
    return p.BoundaryType == 1 ? Conc1DSemiInfiniteDirichlet(p, x, t) : Conc1DSemiInfiniteCauchy(p, x, t);
  };
  // The superposed concentration; steps count from tau > 0 on the grid, tau >= 0 at the point.
  auto superposed = [&](double x, double t, bool includeZero) {
    return drivers::Superposed(state, t, includeZero,
                               [&](double tau) { return drivers::RelativeValue(solution(x, tau)); });
  };

  const bool completed = drivers::RunGrid(state, static_cast<int32_t>(nx) * nt, monteCarlo, progress,
                                          [&](int64_t index) {
                                            const int i = static_cast<int>(index / nx) + 1;
                                            const int j = static_cast<int>(index % nx) + 1;
                                            ds.Results1D(j, i) = superposed(ds.GridX(j), ds.GridT(i), false);
                                          });
  if (!completed) return 0.0;

  drivers::StoreValueAtPoint(m, nx == 1 && nt == 1, ds.Results1D(1, 1),
                             [&] { return superposed(m.XConstant, m.TConstant, true); });
  return ds.Results1D(nx, nt);
}

}  // namespace phrea
