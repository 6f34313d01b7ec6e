#include "phrea/core/drivers/driver_common.h"

#include <cmath>
#include <cstring>

#include "frame/basic.h"
#include "frame/runtime_error.h"
#include "frame/utilities.h"
#include "phrea/core/drivers/driver_state.h"


namespace phrea::drivers {

using frame::RuntimeError;

double InputValue(const ProgramState& state, const std::string& text, bool monteCarlo, int draw, ModelKind kind) {
  if (monteCarlo && frame::Contains(text, "Monte")) {
    const long long variable = frame::RoundHalfEven(frame::Val(frame::TextAfter(text, ":")));
    return MonteCarloSample(state, kind, static_cast<int>(variable), draw);
  }
  return frame::Val(text);
}

double Checked(double value) {
  if (std::isnan(value)) throw RuntimeError(frame::ErrInvalidArgument);
  if (std::isinf(value)) throw RuntimeError(frame::ErrOverflow);
  return value;
}

double Divide(double a, double b) {
  if (b == 0.0) throw RuntimeError(frame::ErrDivisionByZero);
  return Checked(a / b);
}

double CheckedExp(double x) { return Checked(std::exp(Checked(x))); }

double CheckedSqrt(double x) {
  if (x < 0.0 || std::isnan(x)) throw RuntimeError(frame::ErrInvalidArgument);
  return std::sqrt(x);
}

int16_t PointCount(double minimum, double maximum, double interval) {
  if (interval == 0.0) return 1;
  const double raw = Checked((maximum - minimum) / interval + 1.0);
  if (raw < -32768.5 || raw > 32767.5) throw RuntimeError(frame::ErrOverflow);
  const long long count = frame::RoundHalfEven(raw);
  if (count < -32768 || count > 32767) throw RuntimeError(frame::ErrOverflow);
  return count < 1 ? 1 : static_cast<int16_t>(count);
}

std::string ValueText(double value) { return frame::Str(frame::Val(frame::FormatByMagnitude(value))); }

std::string Fit(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

void PutFixed(char* field, size_t width, const std::string& text) {
  const std::string fitted = Fit(text, width);
  std::memcpy(field, fitted.data(), width);
}

std::string GetFixed(const char* field, size_t width) { return std::string(field, width); }

namespace {
const SuperpositionStep& Row(const ProgramState& state, int row) {
  if (row < 1 || static_cast<size_t>(row) > state.SuperpositionTable.size()) throw RuntimeError(frame::ErrSubscript);
  return state.SuperpositionTable[static_cast<size_t>(row - 1)];
}
}  // namespace

double RowConcentration(const ProgramState& state, int row) { return frame::Val(Row(state, row).Concentration); }

double RowTime(const ProgramState& state, int row) { return frame::Val(Row(state, row).Time); }

int32_t StoredIterations(const ProgramState& state, ModelKind kind) {
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kModelKindCount) return 0;
  return state.MonteCarloStores[static_cast<size_t>(index)].IterationCount;
}

}  // namespace phrea::drivers
