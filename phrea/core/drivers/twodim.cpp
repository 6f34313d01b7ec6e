#include "phrea/core/drivers/twodim.h"

#include "base/basic.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/kernels.h"
#include "base/text_utilities.h"

namespace phrea {

using drivers::Divide;

namespace {

constexpr double kLn2 = 0.69314718055994530942;

int16_t Setup(const ProgramState& state, TwoDimParams& p, bool monteCarlo, int32_t draw, bool multi) {
  const ModelData& m = state.ModelData;
  const ModelKind kind = multi ? ModelKind::Multi2D : ModelKind::TwoDimensional;
  drivers::PutFixed(p.AquiferKind, sizeof p.AquiferKind, m.AquiferKind);
  drivers::PutFixed(p.SourceKind, sizeof p.SourceKind, m.SourceKind);
  drivers::ReadRange(m.XRange, p.XMinimum, p.XMaximum, p.XInterval);
  drivers::ReadRange(m.YRange, p.YMinimum, p.YMaximum, p.YInterval);
  drivers::ReadRange(m.TimeRange, p.TMinimum, p.TMaximum, p.TInterval);

  auto value = [&](const std::string& text) { return drivers::InputValue(state, text, monteCarlo, draw, kind); };
  p.SourceX = value(m.SourceX);
  p.SourceY = value(m.SourceY);
  p.SourceWidth = value(m.SourceWidth);
  p.SourceStdDev = value(m.SourceStdDev);
  p.InjectionRate = value(m.InjectionRate);
  p.HalfLife = value(m.HalfLife);
  if (multi && monteCarlo && frame::Contains(m.HalfLife, "Monte")) p.HalfLife = Divide(kLn2, p.HalfLife);
  p.Velocity = value(m.Velocity);
  p.Porosity = value(m.Porosity);
  p.DispersionX = value(m.DispersionX);
  p.DispersionY = value(m.DispersionY);
  p.NetRecharge = value(m.NetRecharge);
  p.AquiferThickness = value(m.AquiferThickness);

  p.Velocity = Divide(p.Velocity, p.Porosity);
  const double r = value(m.Retardation);
  p.DispersionX = Divide(p.DispersionX, r);
  p.DispersionY = Divide(p.DispersionY, r);
  p.Velocity = Divide(p.Velocity, r);
  p.HalfLife = drivers::Checked(r * p.HalfLife);
  return 0;
}

void ChooseSolution(ProgramState& state, TwoDimParams& p, GaussLegendreData& gauss) {
  gauss.KindCode = 0;
  std::string source = frame::ReplaceFirst("/ ", "", drivers::GetFixed(p.SourceKind, sizeof p.SourceKind));
  drivers::PutFixed(p.SourceKind, sizeof p.SourceKind, source);
  const std::string aquifer = frame::LTrim(drivers::GetFixed(p.AquiferKind, sizeof p.AquiferKind));
  drivers::PutFixed(p.AquiferKind, sizeof p.AquiferKind, aquifer);
  if (frame::LCase(frame::Left(aquifer, 6)) == "finite") {
    gauss.KindCode = kKind2DFinite;
  } else {
    source = frame::LTrim(drivers::GetFixed(p.SourceKind, sizeof p.SourceKind));
    drivers::PutFixed(p.SourceKind, sizeof p.SourceKind, source);
    const std::string lower = frame::LCase(source);
    if (frame::Left(lower, 8) == "gaussian") {
      gauss.KindCode = kKind2DGaussian;
    } else if (frame::Left(lower, 11) == "finite line") {
      gauss.KindCode = kKind2DFiniteLine;
    } else {
      gauss.KindCode = kKind2DPoint;
    }
  }
  if (gauss.KindCode != kKind2DFinite)
    ReadGaussLegendrePoints(state.GaussLegendrePath, gauss.GaussWeights, gauss.GaussAbscissas);
}

// The concentration at a grid point with the superposed source steps. Reads the model, the record
// and the Gauss-Legendre points only, so points may be computed side by side.
struct PointValue2D {
  const ProgramState& state;
  const TwoDimParams& p;
  const GaussLegendreData& gauss;
  const BisolFunctions& bisol;

  // The relative solutions lie in 0..1, the point source (scaled by its injection rate) is not limited
  // above; a value beyond rounding outside that is an error (KernelValue). The source-plane solutions
  // hold downstream of their plane: upstream of it (x < 0) the model gives no concentration. At the well
  // itself the point source is unbounded; the value there is 1 by convention.
  double Kernel(double tau, double x, double y) const {
    const int16_t code = gauss.KindCode;
    double c = 0.0;
    if (code == kKind2DPoint && x == 0.0 && y == 0.0) return 1.0;
    if (code != kKind2DPoint && x < 0.0) return 0.0;
    const double* w = gauss.GaussWeights.data();
    const double* a = gauss.GaussAbscissas.data();
    switch (code) {
      case kKind2DFinite: bisol.FL(&p, tau, x, y, &c); break;
      case kKind2DPoint: bisol.IC(&p, tau, x, y, &c, w, a); break;
      case kKind2DFiniteLine: bisol.IL(&p, tau, x, y, &c, w, a); break;
      case kKind2DGaussian: bisol.IG(&p, tau, x, y, &c, w, a); break;
      default: return 0.0;
    }
    return drivers::KernelValue(c, code != kKind2DPoint);
  }

  double operator()(double gx, double gy, double t) const {
    double x = gx, y = gy;
    if (gauss.KindCode == kKind2DPoint) {
      x = gx - p.SourceX;
      y = gy - p.SourceY;
    }
    return drivers::Superposed(state, t, true, [&](double tau) { return Kernel(tau, x, y); });
  }
};

}  // namespace

int16_t Setup2D(const ProgramState& state, TwoDimParams& p, bool monteCarlo, int32_t draw) {
  return Setup(state, p, monteCarlo, draw, false);
}

int16_t Setup2DMulti(const ProgramState& state, TwoDimParams& p, bool monteCarlo, int32_t draw) {
  return Setup(state, p, monteCarlo, draw, true);
}

double Compute2D(ProgramState& state, DriverState& ds, TwoDimParams& p, bool monteCarlo, int32_t draw,
                 const ProgressCallback& progress) {
  ModelData& m = state.ModelData;
  GaussLegendreData& gauss = ds.GaussLegendre2D;
  if (draw == 1) ChooseSolution(state, p, gauss);
  const BisolFunctions& bisol = Bisol();

  int16_t nx = 1, ny = 1, nt = 1;
  if (!monteCarlo) {
    nx = drivers::PointCount(p.XMinimum, p.XMaximum, p.XInterval);
    ny = drivers::PointCount(p.YMinimum, p.YMaximum, p.YInterval);
    nt = drivers::PointCount(p.TMinimum, p.TMaximum, p.TInterval);
  }
  m.XCount = nx;
  m.YCount = ny;
  m.TCount = nt;
  ds.Results2D.Redim(nx, ny, nt);
  ds.GridX.Redim(nx);
  ds.GridY.Redim(ny);
  ds.GridT.Redim(nt);
  const int32_t total = static_cast<int32_t>(nx) * ny * nt;

  if (monteCarlo) {
    ds.GridX(1) = frame::Val(m.MonteCarloX);
    ds.GridY(1) = frame::Val(m.MonteCarloY);
    ds.GridT(1) = frame::Val(m.MonteCarloT);
  } else {
    drivers::FillGrid(ds.GridX, nx, m.XConstant, p.XMinimum, p.XInterval);
    drivers::FillGrid(ds.GridY, ny, m.YConstant, p.YMinimum, p.YInterval);
    drivers::FillGrid(ds.GridT, nt, m.TConstant, p.TMinimum, p.TInterval);
  }

  const PointValue2D value{state, p, gauss, bisol};
  const int64_t perT = static_cast<int64_t>(nx) * ny;
  const bool completed = drivers::RunGrid(state, total, monteCarlo, progress, [&](int64_t index) {
    const int k = static_cast<int>(index / perT) + 1;
    const int i = static_cast<int>(index % perT / ny) + 1;
    const int j = static_cast<int>(index % ny) + 1;
    ds.Results2D(i, j, k) = value(ds.GridX(i), ds.GridY(j), ds.GridT(k));
  });
  if (!completed) return 0.0;
  const double c = ds.Results2D(nx, ny, nt);

  drivers::StoreValueAtPoint(m, nx == 1 && ny == 1 && nt == 1, ds.Results2D(1, 1, 1),
                             [&] { return value(m.XConstant, m.YConstant, m.TConstant); });
  return c;
}

double Draw2D(const ProgramState& state, const DriverState& ds, bool multi, int32_t draw) {
  TwoDimParams p{};
  Setup(state, p, true, draw, multi);
  const PointValue2D value{state, p, ds.GaussLegendre2D, Bisol()};
  return value(ds.GridX(1), ds.GridY(1), ds.GridT(1));
}

}  // namespace phrea
