#include "phrea/core/drivers/threedim.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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
  // downstream of the source plane: upstream of it (x < 0) the model gives no concentration. Fixed
  // gives those values that need no kernel.
  bool Fixed(double x, double& value) const {
    const int16_t code = gauss.KindCode;
    value = 0.0;
    if (code == kKind3DPoint) return false;
    return x < 0.0 || (code != kKind3DFinite && code != kKind3DPatch);
  }

  double Kernel(double tau, double x, double y, double z) const {
    double c = 0.0;
    if (Fixed(x, c)) return c;
    switch (gauss.KindCode) {
      case kKind3DFinite: trisol.FL(&p, tau, x, y, z, &c); break;
      case kKind3DPoint: trisol.IC(&p, tau, x - p.SourceX, y - p.SourceY, z - p.SourceZ, &c); break;
      default: trisol.IL(&p, tau, x, y, z, &c, gauss.GaussWeights.data(), gauss.GaussAbscissas.data()); break;
    }
    return Value(c, x, y, z);
  }

  // A kernel value at (x, y, z): at the well itself the point source is unbounded (the kernel's
  // +infinity); the value there is 1 by convention, as in two dimensions.
  double Value(double c, double x, double y, double z) const {
    if (gauss.KindCode == kKind3DPoint && c == HUGE_VAL && x == p.SourceX && y == p.SourceY && z == p.SourceZ)
      return 1.0;
    return drivers::CheckedKernelValue(c, gauss.KindCode != kKind3DPoint);
  }

  // The kernel over xs × ys × zs at time tau into out (x fastest, then y), by the kernel's grid export: the
  // value at each point is the point export's. Coordinates as the point export takes them.
  void KernelGrid(double tau, const std::vector<double>& xs, const std::vector<double>& ys, const double* zs, int nz,
                  double* out) const {
    const int32_t nx = static_cast<int32_t>(xs.size()), ny = static_cast<int32_t>(ys.size());
    switch (gauss.KindCode) {
      case kKind3DFinite: trisol.FLGrid(&p, tau, xs.data(), nx, ys.data(), ny, zs, nz, out); break;
      case kKind3DPoint: trisol.ICGrid(&p, tau, xs.data(), nx, ys.data(), ny, zs, nz, out); break;
      case kKind3DPatch:
        trisol.ILGrid(&p, tau, xs.data(), nx, ys.data(), ny, zs, nz, out, gauss.GaussWeights.data(),
                      gauss.GaussAbscissas.data());
        break;
      default: std::fill(out, out + static_cast<size_t>(nx) * ny * nz, 0.0); break;
    }
  }

  double operator()(double x, double y, double z, double t) const {
    return drivers::Superposed(state, t, true, [&](double tau) { return Kernel(tau, x, y, z); });
  }

  // A regular run: per unit (rows of a layer, or whole layers), one kernel grid per source step over the
  // unit's rows (those that need the kernel), every column and its layers, then each point superposed from
  // them in order as operator() does.
  bool Grid(DriverState& ds, int nx, int ny, int nz, int nt, int32_t total, const ProgressCallback& progress) const {
    const bool point = gauss.KindCode == kKind3DPoint;
    std::vector<double> ys(static_cast<size_t>(ny)), zs(static_cast<size_t>(nz));
    for (int j = 0; j < ny; ++j) ys[static_cast<size_t>(j)] = ds.GridY(j + 1) - (point ? p.SourceY : 0.0);
    for (int l = 0; l < nz; ++l) zs[static_cast<size_t>(l)] = ds.GridZ(l + 1) - (point ? p.SourceZ : 0.0);
    std::vector<double> gridY(static_cast<size_t>(ny)), gridZ(static_cast<size_t>(nz));
    for (int j = 0; j < ny; ++j) gridY[static_cast<size_t>(j)] = ds.GridY(j + 1);
    for (int l = 0; l < nz; ++l) gridZ[static_cast<size_t>(l)] = ds.GridZ(l + 1);
    auto prepare = [&](const drivers::GridUnit& u) -> drivers::UnitPoints {
      const double t = ds.GridT(u.k + 1);
      const int rows = u.i1 - u.i0, layers = u.l1 - u.l0;
      std::vector<double> x(static_cast<size_t>(rows)), xs;
      std::vector<int> column(static_cast<size_t>(rows), -1);
      for (int r = 0; r < rows; ++r) {
        double fixed;
        x[static_cast<size_t>(r)] = ds.GridX(u.i0 + r + 1);
        if (Fixed(x[static_cast<size_t>(r)], fixed)) continue;  // no point of the row needs the kernel
        column[static_cast<size_t>(r)] = static_cast<int>(xs.size());
        xs.push_back(x[static_cast<size_t>(r)] - (point ? p.SourceX : 0.0));
      }
      const std::vector<double> steps = drivers::SourceStepTimes(state, t);
      const size_t block = xs.size() * ys.size() * static_cast<size_t>(layers);
      std::vector<double> values(steps.size() * block);
      if (block > 0)
        for (size_t s = 0; s < steps.size(); ++s)
          KernelGrid(steps[s], xs, ys, zs.data() + u.l0, layers, values.data() + s * block);
      return [this, &ds, &gridY, &gridZ, u, t, ny, rows, x = std::move(x), column = std::move(column), steps,
              values = std::move(values), columns = xs.size(), block](int64_t first, int64_t last) {
        int l = static_cast<int>(first / (static_cast<int64_t>(rows) * ny));
        size_t r = static_cast<size_t>(first / ny % rows);
        int j = static_cast<int>(first % ny);
        // The unit's results by their places where its first and last lie within the array.
        const long origin = ds.Results3D.Place(u.i0 + 1, 1, u.l0 + 1, u.k + 1);
        const bool inside = origin >= 0 && ds.Results3D.Place(u.i1, ny, u.l1, u.k + 1) >= 0;
        double* const results = ds.Results3D.Data() + (inside ? origin : 0);
        const size_t across = ds.Results3D.Stride(2), up = ds.Results3D.Stride(3);
        for (int64_t q = first; q < last; ++q) {
          const int i = u.i0 + static_cast<int>(r);
          const double y = gridY[static_cast<size_t>(j)], z = gridZ[static_cast<size_t>(u.l0 + l)];
          size_t next = 0;
          (inside ? results[r + across * static_cast<size_t>(j) + up * static_cast<size_t>(l)]
                  : ds.Results3D(i + 1, j + 1, u.l0 + l + 1, u.k + 1)) =
              drivers::Superposed(state, t, true, [&](double tau) {
                const size_t s = next++;
                double c;
                if (Fixed(x[r], c)) return c;
                if (s >= steps.size() || column[r] < 0) return Kernel(tau, x[r], y, z);
                const size_t at =
                    static_cast<size_t>(column[r]) + columns * (static_cast<size_t>(j) + static_cast<size_t>(ny) * l);
                return Value(values[s * block + at], x[r], y, z);
              });
          if (++j == ny) {
            j = 0;
            if (++r == static_cast<size_t>(rows)) r = 0, ++l;
          }
        }
      };
    };
    // Units (cut into pieces of a bounded time as they run) for a balanced load: the patch of an infinite aquifer takes about a microsecond a point
    // in a grid, the finite aquifer up to some tens of microseconds (the walls' time integral), the point
    // source's closed form, which shares nothing between points, a fraction of a microsecond. A patch unit
    // takes the factors of all its columns and layers again: it holds at least 128 rows' worth of points
    // so that they do not outweigh its own (with 8 or 32 rows they were most of a small grid's work), a
    // finite-aquifer unit within 1024 points.
    const std::vector<drivers::GridUnit> units =
        gauss.KindCode == kKind3DPatch   ? drivers::GridUnits(nx, ny, nz, nt, 65536, 128)
        : gauss.KindCode == kKind3DPoint ? drivers::GridUnits(nx, ny, nz, nt, 4096, 1)
                                         : drivers::GridUnits(nx, ny, nz, nt, 1024, 128);
    return drivers::RunGridUnits(state, total, progress, units, ny, prepare);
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
  // A Monte Carlo run is the one point, by the point export.
  const bool completed =
      monteCarlo ? drivers::RunGrid(state, total, monteCarlo, progress,
                                    [&](int64_t) {
                                      ds.Results3D(1, 1, 1, 1) =
                                          value(ds.GridX(1), ds.GridY(1), ds.GridZ(1), ds.GridT(1));
                                    })
                 : value.Grid(ds, nx, ny, nz, nt, total, progress);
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
