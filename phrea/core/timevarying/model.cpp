#include <cfenv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "base/basic.h"
#include "frame/parallel.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/ranges.h"
#include "phrea/core/timevarying/timevarying.h"
#include "platform/library.h"

namespace phrea::timevarying {
namespace {

struct PulsolFunctions {
  decltype(&::initialize_t_x_y) Initialize = nullptr;
  decltype(&::alpha_t) Alpha = nullptr;
  decltype(&::point_instan_injection) PointInstantaneous = nullptr;
  decltype(&::point_contin_injection) PointContinuous = nullptr;
  decltype(&::point_initial_concentration) PointInitial = nullptr;
  decltype(&::line_instan_injection) LineInstantaneous = nullptr;
  decltype(&::line_contin_injection) LineContinuous = nullptr;
  decltype(&::line_initial_concentration) LineInitial = nullptr;
};

const PulsolFunctions& Pulsol() {
  static platform::Library library("pulsol");
  static PulsolFunctions functions;
  if (!functions.Initialize) {
    PulsolFunctions f;
    f.Alpha = library.Function<float(const TimeVaryingParams*, float)>("alpha_t");
    f.PointInstantaneous = library.Function<std::remove_pointer_t<decltype(f.PointInstantaneous)>>("point_instan_injection");
    f.PointContinuous = library.Function<std::remove_pointer_t<decltype(f.PointContinuous)>>("point_contin_injection");
    f.PointInitial = library.Function<std::remove_pointer_t<decltype(f.PointInitial)>>("point_initial_concentration");
    f.LineInstantaneous = library.Function<std::remove_pointer_t<decltype(f.LineInstantaneous)>>("line_instan_injection");
    f.LineContinuous = library.Function<std::remove_pointer_t<decltype(f.LineContinuous)>>("line_contin_injection");
    f.LineInitial = library.Function<std::remove_pointer_t<decltype(f.LineInitial)>>("line_initial_concentration");
    f.Initialize = library.Function<std::remove_pointer_t<decltype(f.Initialize)>>("initialize_t_x_y");
    functions = f;
  }
  return functions;
}

constexpr float kFourPi = 12.566372f;

int16_t ToInt16(double value) {
  if (!(value >= -32768.0 && value <= 32767.0)) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int16_t>(value);
}

// Points of an axis: whole part of (end - start) / step from the single-precision slots, plus 1.
int16_t AxisCount(float start, float end, float step) {
  if (step == 0.0f) return 1;
  return ToInt16(std::trunc((static_cast<double>(end) - static_cast<double>(start)) / static_cast<double>(step)) + 1.0);
}

float AsSingle(double value) { return static_cast<float>(value); }

}  // namespace

NonFiniteValue::NonFiniteValue(int number, float x, float y, float t, bool pointSource)
    : frame::RuntimeError(number, "The Time Varying model gives no finite value at x = " + frame::FormatByMagnitude(x) +
                                      (pointSource ? ", y = " + frame::FormatByMagnitude(y) : std::string()) +
                                      ", t = " + frame::FormatByMagnitude(t) + ".") {}

TimeVaryingArrays& Results() {
  static TimeVaryingArrays arrays;
  return arrays;
}

int32_t TimeVaryingIterations(const ProgramState& state) {
  return state.MonteCarloStores[static_cast<int>(ModelKind::TimeVarying)].Iterations;
}

int16_t SourceKindCode(const std::string& s) {
  if (s == "Point (instantaneous)") return 1;
  if (s == "Point (continuous)") return 2;
  if (s == "Point (initial)" || s == "Point (with initial distribution)") return 3;
  if (s == "Line (instantaneous)") return 4;
  if (s == "Line (continuous)") return 5;
  if (s == "Line (initial)" || s == "Line (with initial distribution)") return 6;
  return 0;
}

int16_t DispersionLawCode(const std::string& a) {
  if (a == "Constant") return 1;
  if (a == "Linear") return 2;
  if (a == "Asymptotic") return 3;
  if (a == "Exponential") return 4;
  return 0;
}

bool IsLineSource(const std::string& sourceKind) { return frame::Contains(sourceKind, "Line"); }

double InputValue(const ProgramState& state, const std::string& text, int draw) {
  if (!frame::Contains(text, "Monte")) return frame::Val(text);
  const long long variable = frame::RoundHalfEven(frame::Val(frame::TextAfter(text, ":")));
  const MonteCarloStore& store = state.MonteCarloStores[static_cast<int>(ModelKind::TimeVarying)];
  if (variable < -32768 || variable > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return store.Samples(static_cast<int>(variable), draw, 1);
}

void copyToDLLStructure(ProgramState& state, TimeVaryingParams& p, bool monteCarloMode, int32_t draw) {
  ModelData& m = state.ModelData;
  if (const int16_t code = SourceKindCode(m.SourceKind))
    p.SourceType = code;
  else
    throw frame::RuntimeError(frame::ErrInvalidArgument, "Contaminant Source not identified, copyToDLLStructure");
  if (const int16_t code = DispersionLawCode(m.AquiferKind))
    p.DispersionLaw = code;
  else
    throw frame::RuntimeError(frame::ErrInvalidArgument, "Dispersion Coefficient not identified, copyToDLLStructure");

  double minimum = 0, maximum = 0, interval = 0, constant = 0;
  if (ParseRange(m.XRange, minimum, maximum, interval, constant) == 1 && IsSingleValue(m.XRange)) minimum = 1e-5;
  p.XStart = AsSingle(minimum), p.XEnd = AsSingle(maximum), p.XStep = AsSingle(interval);
  minimum = maximum = interval = constant = 0;
  if (ParseRange(m.TimeRange, minimum, maximum, interval, constant) == 1 && IsSingleValue(m.TimeRange)) minimum = 1e-5;
  p.TStart = AsSingle(minimum), p.TEnd = AsSingle(maximum), p.TStep = AsSingle(interval);
  if (m.YRange != "Not Used") {
    minimum = maximum = interval = constant = 0;
    if (ParseRange(m.YRange, minimum, maximum, interval, constant) == 1 && IsSingleValue(m.YRange)) minimum = 0;
    p.YStart = AsSingle(minimum), p.YEnd = AsSingle(maximum), p.YStep = AsSingle(interval);
  }

  p.TCount = AxisCount(p.TStart, p.TEnd, p.TStep);
  p.XCount = AxisCount(p.XStart, p.XEnd, p.XStep);
  p.YCount = AxisCount(p.YStart, p.YEnd, p.YStep);
  if (monteCarloMode) {
    p.TCount = p.XCount = p.YCount = 1;
    p.XStart = AsSingle(frame::Val(m.MonteCarloX));
    p.YStart = AsSingle(frame::Val(m.MonteCarloY));
    p.TStart = AsSingle(frame::Val(m.MonteCarloT));
  }
  m.TCount = static_cast<int16_t>(p.TCount);
  m.XCount = static_cast<int16_t>(p.XCount);
  m.YCount = static_cast<int16_t>(p.YCount);

  p.SourceMagnitude = AsSingle(InputValue(state, m.SourceMagnitude, draw));
  p.Retardation = AsSingle(InputValue(state, m.Retardation, draw));
  p.DecayCoefficient = AsSingle(InputValue(state, m.DecayCoefficient, draw));
  p.MaximumDispersivity = AsSingle(InputValue(state, m.MaxDispersivity, draw));
  p.MolecularDiffusion = AsSingle(InputValue(state, m.MolecularDiffusion, draw));
  const double porosity = InputValue(state, m.Porosity, draw);
  p.VelocityY = AsSingle(InputValue(state, m.VelocityY, draw));
  p.VelocityX = AsSingle(InputValue(state, m.VelocityX, draw));
  if (porosity == 0) throw frame::RuntimeError(frame::ErrDivisionByZero);
  p.VelocityY = AsSingle(static_cast<double>(p.VelocityY) / porosity);
  p.VelocityX = AsSingle(static_cast<double>(p.VelocityX) / porosity);
  p.DispersionRatio = AsSingle(InputValue(state, m.DispersionRatio, draw));
  p.MeanTravelTime = AsSingle(InputValue(state, m.MeanTravelTime, draw));
}

float SourceFactor(const TimeVaryingParams& p) {
  const double fourPi = kFourPi;
  switch (p.SourceType) {
    case 1:
    case 2: return AsSingle(static_cast<double>(p.DispersionRatio) * p.SourceMagnitude / (p.Retardation * fourPi));
    case 3: return AsSingle(static_cast<double>(p.DispersionRatio) * p.SourceMagnitude / fourPi);
    case 4:
    case 5: return AsSingle(static_cast<double>(p.SourceMagnitude) / (std::sqrt(fourPi) * p.Retardation));
    case 6: return AsSingle(static_cast<double>(p.SourceMagnitude) / std::sqrt(fourPi));
    default: return 0.0f;
  }
}

namespace {

// One evaluation of the solution of the record's source kind. Until the plume has spread (alpha
// not above 0: a time of 0, or a law the library does not know) there is no concentration off the
// source to give, and the solutions would divide by zero: the value is 0. A value that is not finite
// is an error of the inputs: the overflow when a quantity grew beyond the single range on the way
// (an infinity, or the NaN of an infinity met by a 0), else the illegal function call (a square
// root of a negative spread).
float Evaluate(const TimeVaryingParams& p, float t, float x, float y, float alpha, float factor) {
  const PulsolFunctions& f = Pulsol();
  if (!(alpha > 0.0f) || !(t > 0.0f)) return 0.0f;
  const float step = t / 100.0f;
  float value = 0.0f;
  std::feclearexcept(FE_OVERFLOW);
  switch (p.SourceType) {
    case 1: value = f.PointInstantaneous(&p, t, x, y, alpha, factor); break;
    case 2: value = f.PointContinuous(&p, t, x, y, alpha, factor, step, 100); break;
    case 3: value = f.PointInitial(&p, t, x, y, alpha, factor); break;
    case 4: value = f.LineInstantaneous(&p, t, x, alpha, factor); break;
    case 5: value = f.LineContinuous(&p, t, x, alpha, factor, step, 100); break;
    case 6: value = f.LineInitial(&p, t, x, alpha, factor); break;
    default: break;
  }
  if (std::isfinite(value)) return value;
  const bool overflow = std::isinf(value) || !std::isfinite(factor) || !std::isfinite(alpha) ||
                        std::fetestexcept(FE_OVERFLOW) != 0;
  throw NonFiniteValue(overflow ? frame::ErrOverflow : frame::ErrInvalidArgument, x, y, t,
                       p.SourceType >= 1 && p.SourceType <= 3);
}

// The request stays raised until the window has ended the run.
bool StopSeen() { return frame::App().StopRequested; }

// The solver of the record's kind over the grid (or at the Monte Carlo point); the last value stored.
float Solve(ProgramState& state, const TimeVaryingParams& p, TimeVaryingArrays& a, bool monteCarloMode,
            const Progress& progress) {
  ModelData& m = state.ModelData;
  const bool point = p.SourceType >= 1 && p.SourceType <= 3;
  const float factor = SourceFactor(p);
  if (monteCarloMode) {
    a.TimeVaryingX[1] = AsSingle(frame::Val(m.MonteCarloX));
    if (point) a.TimeVaryingY[1] = AsSingle(frame::Val(m.MonteCarloY));
    a.TimeVaryingT[1] = AsSingle(frame::Val(m.MonteCarloT));
  } else {
    if (p.XCount == 1) a.TimeVaryingX[1] = AsSingle(m.XConstant);
    if (point && p.YCount == 1) a.TimeVaryingY[1] = AsSingle(m.YConstant);
    if (p.TCount == 1) a.TimeVaryingT[1] = AsSingle(m.TConstant);
  }
  const int32_t nx = p.XCount, ny = point ? p.YCount : 1, nt = p.TCount;
  const int32_t total = (point || p.SourceType == 5) ? nx * p.YCount * nt : nx * nt;
  std::vector<float> alphas(static_cast<size_t>(nt) + 1, 0.0f);
  for (int32_t k = 1; k <= nt; ++k) alphas[static_cast<size_t>(k)] = Pulsol().Alpha(&p, a.TimeVaryingT[static_cast<size_t>(k)]);
  auto element = [&](int32_t i, int32_t j, int32_t k) {
    return point ? static_cast<size_t>(1 + (j - 1) + ny * (i - 1) + ny * nx * (k - 1))
                 : static_cast<size_t>(i + nx * (k - 1));
  };
  // Points side by side (frame::ParallelFor), in the order t, x, y of the classic loop.
  const bool completed = frame::ParallelFor(
      static_cast<int64_t>(nx) * ny * nt,
      [&](int64_t index) {
        const auto k = static_cast<int32_t>(index / (static_cast<int64_t>(nx) * ny)) + 1;
        const auto i = static_cast<int32_t>(index / ny % nx) + 1;
        const auto j = static_cast<int32_t>(index % ny) + 1;
        const float t = a.TimeVaryingT[static_cast<size_t>(k)];
        const float y = point ? a.TimeVaryingY[static_cast<size_t>(j)] : 0.0f;
        a.TimeVaryingResults[element(i, j, k)] =
            Evaluate(p, t, a.TimeVaryingX[static_cast<size_t>(i)], y, alphas[static_cast<size_t>(k)], factor);
      },
      StopSeen,
      [&](int64_t done) {
        if (!monteCarloMode && progress) progress(total, static_cast<int32_t>(done));
      });
  if (!completed) return 0.0f;
  const float last = a.TimeVaryingResults[element(nx, ny, nt)];
  if (nx == 1 && ny == 1 && nt == 1) {
    m.ValueAtPoint = a.TimeVaryingResults[1];
    if (!frame::Contains(m.ResultKind, "Monte Carlo")) m.ResultKind = frame::FormatByMagnitude(m.ValueAtPoint);
  } else {
    const float t = AsSingle(m.TConstant);
    const float alpha = Pulsol().Alpha(&p, t);
    m.ValueAtPoint = Evaluate(p, t, AsSingle(m.XConstant), point ? AsSingle(m.YConstant) : 0.0f, alpha, factor);
    m.ResultKind = frame::FormatByMagnitude(m.ValueAtPoint);
  }
  return last;
}

}  // namespace

void RunTimeVaryingModel(ProgramState& state, bool monteCarloMode, const Progress& progress) {
  TimeVaryingParams p;
  std::memset(&p, 0, sizeof p);
  copyToDLLStructure(state, p, monteCarloMode, 1);
  if (p.TCount < 1 || p.XCount < 1 || p.YCount < 1) throw frame::RuntimeError(frame::ErrSubscript);
  TimeVaryingArrays a;
  a.TimeVaryingT.assign(static_cast<size_t>(p.TCount) + 1, 0.0f);
  a.TimeVaryingX.assign(static_cast<size_t>(p.XCount) + 1, 0.0f);
  a.TimeVaryingY.assign(static_cast<size_t>(p.YCount) + 1, 0.0f);
  Pulsol().Initialize(&p, &a.TimeVaryingT[1], &a.TimeVaryingX[1], &a.TimeVaryingY[1]);
  const int32_t n = monteCarloMode ? TimeVaryingIterations(state) : 2;
  if (n < 1) throw frame::RuntimeError(frame::ErrSubscript);
  a.TimeVaryingMonteCarloResults.assign(static_cast<size_t>(n), 0.0f);
  a.TimeVaryingResults.assign(static_cast<size_t>(p.XCount) * static_cast<size_t>(p.YCount) * static_cast<size_t>(p.TCount) + 1,
                              0.0f);
  TimeVaryingArrays& results = Results();
  results = std::move(a);
  for (int32_t d = 1; d <= n - 1; ++d) {
    if (StopSeen()) break;
    if (monteCarloMode) copyToDLLStructure(state, p, true, d);
    if (p.SourceType >= 1 && p.SourceType <= 6)
      results.TimeVaryingMonteCarloResults[static_cast<size_t>(d)] = Solve(state, p, results, monteCarloMode, progress);
    if (monteCarloMode && progress) progress(n, d);
  }
}

}  // namespace phrea::timevarying
