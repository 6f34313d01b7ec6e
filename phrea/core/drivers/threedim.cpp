#include "phrea/core/drivers/threedim.h"

#include "base/basic.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/kernels.h"

namespace phrea {

using drivers::Divide;

namespace {

constexpr double kLn2 = 0.69314718055994530942;

int16_t Setup(const ProgramState& state, ThreeDimParams& p, bool monteCarlo, int32_t draw, bool multi) {
  const ModelData& m = state.ModelData;
  const ModelKind kind = multi ? ModelKind::Multi3D : ModelKind::ThreeDimensional;
  drivers::PutFixed(p.AquiferKind, sizeof p.AquiferKind, m.AquiferKind);
  drivers::PutFixed(p.SourceKind, sizeof p.SourceKind, m.SourceKind);
  drivers::ReadRange(m.XRange, p.XMinimum, p.XMaximum, p.XInterval);
  drivers::ReadRange(m.YRange, p.YMinimum, p.YMaximum, p.YInterval);
  drivers::ReadRange(m.ZRange, p.ZMinimum, p.ZMaximum, p.ZInterval);
  drivers::ReadRange(m.TimeRange, p.TMinimum, p.TMaximum, p.TInterval);

  auto value = [&](const std::string& text) { return drivers::InputValue(state, text, monteCarlo, draw, kind); };
  p.SourceX = value(m.SourceX);
  p.SourceY = value(m.SourceY);
  p.SourceZ = value(m.SourceZ);
  p.SourceWidth = value(m.SourceWidth);
  p.SourceHeight = value(m.SourceHeight);
  p.InjectionRate = value(m.InjectionRate);
  p.HalfLife = value(m.HalfLife);
  if (multi && monteCarlo && frame::Contains(m.HalfLife, "Monte")) p.HalfLife = Divide(kLn2, p.HalfLife);
  p.Velocity = value(m.Velocity);
  p.Porosity = value(m.Porosity);
  p.DispersionX = value(m.DispersionX);
  p.DispersionY = value(m.DispersionY);
  p.DispersionZ = value(m.DispersionZ);
  p.NetRecharge = value(m.NetRecharge);
  p.AquiferThickness = value(m.AquiferThickness);

  p.Velocity = Divide(p.Velocity, p.Porosity);
  const double r = value(m.Retardation);
  p.DispersionX = Divide(p.DispersionX, r);
  p.DispersionY = Divide(p.DispersionY, r);
  p.DispersionZ = Divide(p.DispersionZ, r);
  p.Velocity = Divide(p.Velocity, r);
  p.HalfLife = drivers::Checked(r * p.HalfLife);
  return 0;
}

void ChooseSolution(ProgramState& state, ThreeDimParams& p, GaussLegendreData& gauss) {
  gauss.KindCode = 0;
  const std::string aquifer = frame::LTrim(drivers::GetFixed(p.AquiferKind, sizeof p.AquiferKind));
  drivers::PutFixed(p.AquiferKind, sizeof p.AquiferKind, aquifer);
  if (frame::LCase(frame::Left(aquifer, 6)) == "finite") {
    gauss.KindCode = kKind3DFinite;
  } else {
    const std::string source = frame::LTrim(drivers::GetFixed(p.SourceKind, sizeof p.SourceKind));
    drivers::PutFixed(p.SourceKind, sizeof p.SourceKind, source);
    gauss.KindCode = frame::LCase(frame::Left(source, 6)) == "finite" ? kKind3DPatch : kKind3DPoint;
  }
  if (gauss.KindCode == kKind3DPatch)
    ReadGaussLegendrePoints(state.GaussLegendrePath, gauss.GaussWeights, gauss.GaussAbscissas);
}

// The concentration at a grid point with the superposed source steps. Reads the model, the record
// and the Gauss-Legendre points only, so points may be computed side by side.
struct PointValue3D {
  const ProgramState& state;
  const ThreeDimParams& p;
  const GaussLegendreData& gauss;
  const TrisolFunctions& trisol;

  // The patch solutions lie in 0..1, the point source (scaled by its injection rate) is not limited
  // above; a value beyond rounding outside that is an error (KernelValue). The patch solutions hold
  // downstream of the source plane: upstream of it (x < 0) the model gives no concentration.
  double Kernel(double tau, double x, double y, double z) const {
    const int16_t code = gauss.KindCode;
    double c = 0.0;
    if (code != kKind3DPoint && x < 0.0) return 0.0;
    switch (code) {
      case kKind3DFinite: trisol.FL(&p, tau, x, y, z, &c); break;
      case kKind3DPoint: trisol.IC(&p, tau, x - p.SourceX, y - p.SourceY, z - p.SourceZ, &c); break;
      case kKind3DPatch:
        trisol.IL(&p, tau, x, y, z, &c, gauss.GaussWeights.data(), gauss.GaussAbscissas.data());
        break;
      default: return 0.0;
    }
    return drivers::KernelValue(c, code != kKind3DPoint);
  }

  double operator()(double x, double y, double z, double t) const {
    return drivers::Superposed(state, t, true, [&](double tau) { return Kernel(tau, x, y, z); });
  }
};

}  // namespace

int16_t Setup3D(const ProgramState& state, ThreeDimParams& p, bool monteCarlo, int32_t draw) {
  return Setup(state, p, monteCarlo, draw, false);
}

int16_t Setup3DMulti(const ProgramState& state, ThreeDimParams& p, bool monteCarlo, int32_t draw) {
  return Setup(state, p, monteCarlo, draw, true);
}

double Compute3D(ProgramState& state, DriverState& ds, ThreeDimParams& p, bool monteCarlo, int32_t draw,
                 const ProgressCallback& progress) {
  ModelData& m = state.ModelData;
  GaussLegendreData& gauss = ds.GaussLegendre3D;
  if (draw == 1) ChooseSolution(state, p, gauss);
  const TrisolFunctions& trisol = Trisol();

  int16_t nx = 1, ny = 1, nz = 1, nt = 1;
  if (!monteCarlo) {
    nx = drivers::PointCount(p.XMinimum, p.XMaximum, p.XInterval);
    ny = drivers::PointCount(p.YMinimum, p.YMaximum, p.YInterval);
    nz = drivers::PointCount(p.ZMinimum, p.ZMaximum, p.ZInterval);
    nt = drivers::PointCount(p.TMinimum, p.TMaximum, p.TInterval);
  }
  m.XCount = nx;
  m.YCount = ny;
  m.ZCount = nz;
  m.TCount = nt;
  ds.Results3D.Redim(nx, ny, nz, nt);
  ds.GridX.Redim(nx);
  ds.GridY.Redim(ny);
  ds.GridZ.Redim(nz);
  ds.GridT.Redim(nt);
  const int32_t total = static_cast<int32_t>(nx) * ny * nz * nt;

  if (monteCarlo) {
    ds.GridX(1) = frame::Val(m.MonteCarloX);
    ds.GridY(1) = frame::Val(m.MonteCarloY);
    ds.GridZ(1) = frame::Val(m.MonteCarloZ);
    ds.GridT(1) = frame::Val(m.MonteCarloT);
  } else {
    drivers::FillGrid(ds.GridX, nx, m.XConstant, p.XMinimum, p.XInterval);
    drivers::FillGrid(ds.GridY, ny, m.YConstant, p.YMinimum, p.YInterval);
    drivers::FillGrid(ds.GridZ, nz, m.ZConstant, p.ZMinimum, p.ZInterval);
    drivers::FillGrid(ds.GridT, nt, m.TConstant, p.TMinimum, p.TInterval);
  }

  const PointValue3D value{state, p, gauss, trisol};
  const int64_t perZ = static_cast<int64_t>(nx) * ny;
  const int64_t perT = perZ * nz;
  const bool completed = drivers::RunGrid(state, total, monteCarlo, progress, [&](int64_t index) {
    const int k = static_cast<int>(index / perT) + 1;
    const int l = static_cast<int>(index % perT / perZ) + 1;
    const int i = static_cast<int>(index % perZ / ny) + 1;
    const int j = static_cast<int>(index % ny) + 1;
    ds.Results3D(i, j, l, k) = value(ds.GridX(i), ds.GridY(j), ds.GridZ(l), ds.GridT(k));
  });
  if (!completed) return 0.0;
  const double c = ds.Results3D(nx, ny, nz, nt);

  drivers::StoreValueAtPoint(m, nx == 1 && ny == 1 && nz == 1 && nt == 1, ds.Results3D(1, 1, 1, 1),
                             [&] { return value(m.XConstant, m.YConstant, m.ZConstant, m.TConstant); });
  return c;
}

double Draw3D(const ProgramState& state, const DriverState& ds, bool multi, int32_t draw) {
  ThreeDimParams p{};
  Setup(state, p, true, draw, multi);
  const PointValue3D value{state, p, ds.GaussLegendre3D, Trisol()};
  return value(ds.GridX(1), ds.GridY(1), ds.GridZ(1), ds.GridT(1));
}

}  // namespace phrea
