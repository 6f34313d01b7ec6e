#include "phrea/core/drivers/onedim.h"

#include <cmath>

#include "frame/basic.h"
#include "frame/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/kernels.h"

namespace phrea {

using drivers::CheckedExp;
using drivers::CheckedSqrt;
using drivers::Divide;

namespace {

constexpr double kLn2 = 0.69314718055994530942;
constexpr int kMaxTerms = 500;

struct Terms {
  double v, D, lambda, a, u, Q;
};

Terms TermsOf(const OneDimParams& p) {
  Terms k{};
  k.v = p.Velocity;
  k.D = p.DispersionX;
  k.lambda = Divide(kLn2, p.HalfLife);
  k.a = Divide(k.v, 2.0 * k.D);
  k.u = CheckedSqrt(k.v * k.v + 4.0 * k.lambda * k.D);
  k.Q = Divide(k.u - k.v, k.u + k.v);
  return k;
}

// t = 0: 1 at the inflow, 0 elsewhere.
bool AtTimeZero(double x, double t, double& c) {
  if (t != 0.0) return false;
  c = x == 0.0 ? 1.0 : 0.0;
  return true;
}

double E(double a, double b) { return UnisolFunctions().Exerfc(a, b); }

// The steady part of the finite-column solutions: exp((v-u)x/2D) + Q exp(((v+u)x - 2uL)/2D).
double FiniteSteadyNumerator(const Terms& k, double length, double x) {
  return CheckedExp(Divide((k.v - k.u) * x, 2.0 * k.D)) +
         k.Q * CheckedExp(Divide((k.v + k.u) * x - 2.0 * k.u * length, 2.0 * k.D));
}

}  // namespace

double Conc1DSemiInfiniteDirichlet(const OneDimParams& p, double x, double t) {
  double c;
  if (AtTimeZero(x, t, c)) return c;
  const Terms k = TermsOf(p);
  const double s = 2.0 * CheckedSqrt(k.D * t);
  return 0.5 * (E(Divide((k.v - k.u) * x, 2.0 * k.D), Divide(x - k.u * t, s)) +
                E(Divide((k.v + k.u) * x, 2.0 * k.D), Divide(x + k.u * t, s)));
}

double Conc1DSemiInfiniteCauchy(const OneDimParams& p, double x, double t) {
  double c;
  if (AtTimeZero(x, t, c)) return c;
  const Terms k = TermsOf(p);
  const double s = 2.0 * CheckedSqrt(k.D * t);
  const double r = Divide(k.u, k.v);
  const double sum = (r - 1.0) * E(Divide((k.v - k.u) * x, 2.0 * k.D), Divide(x - k.u * t, s)) +
                     2.0 * E(Divide(k.v * x, k.D) - k.lambda * t, Divide(x + k.v * t, s)) -
                     (r + 1.0) * E(Divide((k.v + k.u) * x, 2.0 * k.D), Divide(x + k.u * t, s));
  return drivers::Checked(Divide(k.v * k.v, 4.0 * k.lambda * k.D) * sum);
}

double Conc1DFiniteDirichlet(const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots) {
  double c;
  if (AtTimeZero(x, t, c)) return c;
  const Terms k = TermsOf(p);
  const double aL = k.a * length;
  const double L2 = Divide(1.0, length * length);
  const double decayL = Divide(k.lambda * length * length, k.D);
  double sum = 0.0;
  double previous = 1.0;
  for (int m = 1; std::fabs(previous) > 1e-30 && m <= kMaxTerms; ++m) {
    const double b = roots[static_cast<size_t>(m)];
    const double b2 = b * b + aL * aL;
    const double term = b * std::sin(b * x / length) * b2 * std::exp(-b * b * k.D * t * L2) /
                        ((b2 + aL) * (b2 + decayL));
    sum += term;
    previous = term;
  }
  const double steady = FiniteSteadyNumerator(k, length, x) /
                        (1.0 + k.Q * CheckedExp(Divide(-k.u * length, k.D)));
  const double transient = 2.0 * CheckedExp(k.a * x - Divide(k.v * k.v * t, 4.0 * k.D) - k.lambda * t) * sum;
  return drivers::Checked(steady - transient);
}

double Conc1DFiniteCauchy(const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots) {
  if (x == length / 2.0) x *= 1.001;
  double c;
  if (AtTimeZero(x, t, c)) return c;
  const Terms k = TermsOf(p);
  const double aL = k.a * length;
  const double L2 = Divide(1.0, length * length);
  const double vL = Divide(k.v * length, k.D);
  const double decayL = Divide(k.lambda * length * length, k.D);
  double sum = 0.0;
  double previous = 1.0;
  for (int m = 1; std::fabs(previous) > 1e-20 && m <= kMaxTerms; ++m) {
    const double b = roots[static_cast<size_t>(m)];
    const double b2 = b * b + aL * aL;
    const double term = b * (b * std::cos(b * x / length) + aL * std::sin(b * x / length)) *
                        std::exp(-b * b * k.D * t * L2) / ((b2 + vL) * (b2 + decayL));
    sum += term;
    previous = term;
  }
  const double steady = Divide(2.0 * k.v * FiniteSteadyNumerator(k, length, x),
                               (k.u + k.v) + k.Q * (k.v - k.u) * CheckedExp(Divide(-k.u * length, k.D)));
  const double transient =
      2.0 * vL * CheckedExp(k.a * x - Divide(k.v * k.v * t, 4.0 * k.D) - k.lambda * t) * sum;
  return drivers::Checked(steady - transient);
}

namespace {

int16_t Setup(const ProgramState& state, OneDimParams& p, bool monteCarlo, int16_t draw, bool multi) {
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

int16_t Setup1D(const ProgramState& state, OneDimParams& p, bool monteCarlo, int16_t draw) {
  return Setup(state, p, monteCarlo, draw, false);
}

int16_t Setup1DMulti(const ProgramState& state, OneDimParams& p, bool monteCarlo, int16_t draw) {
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
    // Relative solutions: above 1 is rounding.
    return drivers::Superposed(state, t, includeZero,
                               [&](double tau) { return drivers::KernelValue(solution(x, tau), true); });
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
