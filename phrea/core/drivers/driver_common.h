// Helpers shared by the set-up routines and drivers.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "phrea/core/drivers/arrays.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/modeldata.h"

namespace phrea::drivers {

// The value of an input text: its leading number, or in Monte Carlo mode, for a text holding
// "Monte", the sample of the variable named after the text's first ":" for the draw.
double InputValue(const ProgramState& state, const std::string& text, bool monteCarlo, int draw, ModelKind kind);

// Classic arithmetic: division by zero, overflow and invalid operations raise run-time errors
// 11, 6 and 5 instead of storing an infinity or not-a-number.
double Divide(double a, double b);
double CheckedExp(double x);
double CheckedSqrt(double x);
double Checked(double value);  // 6 for an infinity, 5 for not-a-number

// Point count of a range from the record's fields: 1 for a zero interval, else
// (max - min) / interval + 1 rounded half to even (error 6 beyond 16 bits); below 1 gives 1.
int16_t PointCount(double minimum, double maximum, double interval);

// The text of a value at the point: FormatByMagnitude, read back, in Str form.
std::string ValueText(double value);

// text fitted to width characters: cut, or padded on the right with blanks.
std::string Fit(const std::string& text, size_t width);

// Copies text into a fixed blank-padded field of width bytes.
void PutFixed(char* field, size_t width, const std::string& text);
std::string GetFixed(const char* field, size_t width);

// Numeric value of a superposition row's concentration and time texts.
double RowConcentration(const ProgramState& state, int row);
double RowTime(const ProgramState& state, int row);

// A range text into the record's minimum, maximum and interval; a single value (no colon) starts at 0.
void ReadRange(const std::string& text, double& minimum, double& maximum, double& interval);

// grid(1..n): minimum, minimum + interval, ...; constant alone when n is 1.
void FillGrid(DoubleVector& grid, int n, double constant, double minimum, double interval);

// A kernel value: a relative solution as RelativeValue; a scaled one (a point source) is checked the
// same way below 0 and not limited above. An infinity or not-a-number raises error 6 or 5.
double KernelValue(double c, bool relative);
// KernelValue without a call for a value that needs none: one within 0..1 (relative) or 0..the largest
// double is itself.
inline double CheckedKernelValue(double c, bool relative) {
  return c >= 0.0 && c <= (relative ? 1.0 : std::numeric_limits<double>::max()) ? c : KernelValue(c, relative);
}

// A relative solution evaluated to rounding: within kRoundingMargin of 0..1 it is taken into 0..1;
// beyond that (a value the evaluation could not resolve) and for a non-finite value it raises error 5
// (error 6 for an infinity).
constexpr double kRoundingMargin = 1e-9;
double RelativeValue(double c);

// Whether flag was raised. The flag stays raised: every loop of the run sees it, and the run's owner
// forgets it once the run has ended.
bool Stopped(const bool& flag);

// Computes point(0) … point(total − 1) of a grid on the calculation threads (frame::ParallelFor):
// the stop request is checked and, outside Monte Carlo runs, progress drawn between points or
// about every 20 ms. false when stopped (StopRequested stays raised).
bool RunGrid(const ProgramState& state, int32_t total, bool monteCarlo, const ProgressCallback& progress,
             const std::function<void(int64_t)>& point);

// ---- Regular runs over a grid by the kernels' grid exports. ----

// A block of a run's grid in the drivers' order (time k, layer l, row i, column j, columns fastest), all
// 0-based: rows i0..i1 − 1 of one layer (l1 = l0 + 1), or whole layers l0..l1 − 1 of time k. Its points
// run in that order, and the units of a run follow each other in it.
struct GridUnit {
  int k, l0, l1, i0, i1;
};

// The units of an nx·ny·nz·nt grid (nz = 1 in two dimensions) for the calculation threads: about four per
// thread, and at least minRows rows where a layer is cut (a kernel grid shares its factors across the rows
// and columns of a unit), but at most maxPoints points, fewer on one thread. RunGridUnits cuts a unit
// further into pieces of a bounded time.
std::vector<GridUnit> GridUnits(int nx, int ny, int nz, int nt, int64_t maxPoints, int minRows);

// What finishes the points first .. last − 1 of a unit, in order (a point's place in its unit).
using UnitPoints = std::function<void(int64_t first, int64_t last)>;

// Runs the units on the calculation threads. A unit runs as pieces in its order (rows of a layer, or whole
// layers of it) sized by the time the pieces before took, so that each takes some tens of milliseconds
// whatever the kernel: prepare(piece) takes the piece's kernel grids and returns what finishes its points
// (finish(first, last)). The stop request is checked between pieces; on one thread also before each point,
// with progress drawn after it, as in the point-by-point loop; on more the units run side by side
// (frame::ParallelFor) and progress counts the points of finished pieces. false when stopped
// (StopRequested stays raised). The first failing point in the drivers' order is the error raised.
bool RunGridUnits(const ProgramState& state, int32_t total, const ProgressCallback& progress,
                  const std::vector<GridUnit>& units, int ny,
                  const std::function<UnitPoints(const GridUnit&)>& prepare);

// The times at which Superposed(state, t, true, …) takes the solution, in its order: t, then t − T_r for
// each later row that has started. A row whose time cannot be read ends the list (the point raises it).
std::vector<double> SourceStepTimes(const ProgramState& state, double t);

// The concentration at time t with the superposition rows' source steps: solution(t) plus, for each
// later row r that has started (tau = t − T_r > 0, or tau = 0 with includeZero), solution(tau)
// weighted by the row's concentration step relative to the first row; negative counts as 0.
template <typename Solution>
double Superposed(const ProgramState& state, double t, bool includeZero, const Solution& solution) {
  double c = solution(t);
  for (int r = 2; r <= state.ModelData.SuperpositionCount; ++r) {
    const double tau = t - RowTime(state, r);
    if (tau > 0.0 || (includeZero && tau == 0.0)) {
      const double cr = solution(tau);
      const double w = Divide(RowConcentration(state, r) - RowConcentration(state, r - 1), RowConcentration(state, 1));
      c += w * cr;
    }
  }
  return c >= 0.0 ? c : 0.0;
}

// ValueAtPoint and ResultKind after a run: a single grid point gives its value (a "Monte Carlo"
// result kind stays), a grid the value atConstants() at the model's constant coordinates.
void StoreValueAtPoint(ModelData& m, bool onePoint, double gridValue, const std::function<double()>& atConstants);

// Iteration count of the saved Monte Carlo set of a kind (0 for ModelKind::None).
int32_t StoredIterations(const ProgramState& state, ModelKind kind);

}  // namespace phrea::drivers
