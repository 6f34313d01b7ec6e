#include "phrea/core/drivers/twodim.h"

#include <algorithm>
#include <functional>
#include <vector>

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
  // itself the point source is unbounded; the value there is 1 by convention. Fixed gives those values
  // that need no kernel.
  bool Fixed(double x, double y, double& value) const {
    const int16_t code = gauss.KindCode;
    value = code == kKind2DPoint ? 1.0 : 0.0;
    if (code == kKind2DPoint) return x == 0.0 && y == 0.0;
    if (x < 0.0) return true;
    return code != kKind2DFinite && code != kKind2DFiniteLine && code != kKind2DGaussian;
  }

  // Whether the points of a row at x need the kernel (all but the well, for the point source).
  bool RowNeedsKernel(double x) const {
    double value;
    return gauss.KindCode == kKind2DPoint || !Fixed(x, 0.0, value);
  }

  double Kernel(double tau, double x, double y) const {
    double c = 0.0;
    if (Fixed(x, y, c)) return c;
    const double* w = gauss.GaussWeights.data();
    const double* a = gauss.GaussAbscissas.data();
    switch (gauss.KindCode) {
      case kKind2DFinite: bisol.FL(&p, tau, x, y, &c); break;
      case kKind2DPoint: bisol.IC(&p, tau, x, y, &c, w, a); break;
      case kKind2DFiniteLine: bisol.IL(&p, tau, x, y, &c, w, a); break;
      default: bisol.IG(&p, tau, x, y, &c, w, a); break;
    }
    return drivers::KernelValue(c, gauss.KindCode != kKind2DPoint);
  }

  // The kernel over xs × ys at time tau into out (x fastest), by the kernel's grid export: the value at
  // each point is the point export's.
  void KernelGrid(double tau, const std::vector<double>& xs, const std::vector<double>& ys, double* out) const {
    const int32_t nx = static_cast<int32_t>(xs.size()), ny = static_cast<int32_t>(ys.size());
    const double* w = gauss.GaussWeights.data();
    const double* a = gauss.GaussAbscissas.data();
    switch (gauss.KindCode) {
      case kKind2DFinite: bisol.FLGrid(&p, tau, xs.data(), nx, ys.data(), ny, out); break;
      case kKind2DPoint: bisol.ICGrid(&p, tau, xs.data(), nx, ys.data(), ny, out, w, a); break;
      case kKind2DFiniteLine: bisol.ILGrid(&p, tau, xs.data(), nx, ys.data(), ny, out, w, a); break;
      case kKind2DGaussian: bisol.IGGrid(&p, tau, xs.data(), nx, ys.data(), ny, out, w, a); break;
      default: std::fill(out, out + static_cast<size_t>(nx) * ny, 0.0); break;
    }
  }

  // The evaluation point of grid coordinates: the point source sits at the origin of the library.
  double X(double gx) const { return gauss.KindCode == kKind2DPoint ? gx - p.SourceX : gx; }
  double Y(double gy) const { return gauss.KindCode == kKind2DPoint ? gy - p.SourceY : gy; }

  double operator()(double gx, double gy, double t) const {
    const double x = X(gx), y = Y(gy);
    return drivers::Superposed(state, t, true, [&](double tau) { return Kernel(tau, x, y); });
  }

  // A regular run: per unit of rows, one kernel grid per source step over the unit's rows (those that need
  // the kernel) and every column, then each point superposed from them in order as operator() does.
  bool Grid(DriverState& ds, int nx, int ny, int nt, int32_t total, const ProgressCallback& progress) const {
    std::vector<double> ys(static_cast<size_t>(ny));
    for (int j = 0; j < ny; ++j) ys[static_cast<size_t>(j)] = Y(ds.GridY(j + 1));
    auto prepare = [&](const drivers::GridUnit& u) -> drivers::UnitPoints {
      const double t = ds.GridT(u.k + 1);
      const int rows = u.i1 - u.i0;
      std::vector<double> x(static_cast<size_t>(rows)), xs;
      std::vector<int> column(static_cast<size_t>(rows), -1);
      for (int r = 0; r < rows; ++r) {
        x[static_cast<size_t>(r)] = X(ds.GridX(u.i0 + r + 1));
        if (!RowNeedsKernel(x[static_cast<size_t>(r)])) continue;
        column[static_cast<size_t>(r)] = static_cast<int>(xs.size());
        xs.push_back(x[static_cast<size_t>(r)]);
      }
      const std::vector<double> steps = drivers::SourceStepTimes(state, t);
      const size_t plane = xs.size() * ys.size();
      std::vector<double> values(steps.size() * plane);
      if (plane > 0)
        for (size_t s = 0; s < steps.size(); ++s) KernelGrid(steps[s], xs, ys, values.data() + s * plane);
      return [this, &ds, &ys, u, t, ny, x = std::move(x), column = std::move(column), steps,
              values = std::move(values), columns = xs.size(), plane](int64_t first, int64_t last) {
        size_t r = static_cast<size_t>(first / ny);
        int j = static_cast<int>(first % ny);
        // The unit's results by their places where its first and last lie within the array.
        const long origin = ds.Results2D.Place(u.i0 + 1, 1, u.k + 1);
        const bool inside = origin >= 0 && ds.Results2D.Place(u.i1, ny, u.k + 1) >= 0;
        double* const results = ds.Results2D.Data() + (inside ? origin : 0);
        const size_t across = ds.Results2D.Stride(2);
        for (int64_t q = first; q < last; ++q) {
          const double y = ys[static_cast<size_t>(j)];
          size_t next = 0;
          (inside ? results[r + across * static_cast<size_t>(j)]
                  : ds.Results2D(u.i0 + static_cast<int>(r) + 1, j + 1, u.k + 1)) =
              drivers::Superposed(state, t, true, [&](double tau) {
                const size_t s = next++;
                double c;
                if (Fixed(x[r], y, c)) return c;
                if (s >= steps.size() || column[r] < 0) return Kernel(tau, x[r], y);
                c = values[s * plane + static_cast<size_t>(column[r]) + columns * static_cast<size_t>(j)];
                return drivers::CheckedKernelValue(c, gauss.KindCode != kKind2DPoint);
              });
          if (++j == ny) j = 0, ++r;
        }
      };
    };
    // Units (cut into pieces of a bounded time as they run) for a balanced load: the plane sources take about a microsecond a point in a grid,
    // the finite aquifer up to tens of microseconds (a point near the source plane), the point source,
    // whose points share their factors along the rows and columns, a fraction of one. Each unit takes the
    // factors across the flow (erfs, the walls' images and series) of all its columns again, as many as
    // its rows could share: a plane-source unit holds at least 128 rows, or the whole layer, so that they
    // do not outweigh its points (with 16 or 32 rows they were most of a small grid's work). A finite-aquifer
    // unit stays within 2048 points.
    const int16_t code = gauss.KindCode;
    const std::vector<drivers::GridUnit> units =
        code == kKind2DFiniteLine || code == kKind2DGaussian ? drivers::GridUnits(nx, ny, 1, nt, 65536, 128)
        : code == kKind2DFinite                              ? drivers::GridUnits(nx, ny, 1, nt, 2048, 128)
                                                             : drivers::GridUnits(nx, ny, 1, nt, 65536, 32);
    return drivers::RunGridUnits(state, total, progress, units, ny, prepare);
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
  // A Monte Carlo run is the one point, by the point export.
  const bool completed =
      monteCarlo ? drivers::RunGrid(state, total, monteCarlo, progress,
                                    [&](int64_t) {
                                      ds.Results2D(1, 1, 1) = value(ds.GridX(1), ds.GridY(1), ds.GridT(1));
                                    })
                 : value.Grid(ds, nx, ny, nt, total, progress);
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
