#include "phrea/core/drivers/driver_common.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>

#include "base/basic.h"
#include "base/numbers.h"
#include "frame/parallel.h"
#include "frame/state.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/ranges.h"


namespace phrea::drivers {

using frame::RuntimeError;

double InputValue(const ProgramState& state, const std::string& text, bool monteCarlo, int draw, ModelKind kind) {
  if (monteCarlo && frame::Contains(text, "Monte")) {
    const long long variable = frame::RoundHalfEven(frame::Val(frame::TextAfter(text, ":")));
    return MonteCarloSample(state, kind, static_cast<int>(variable), draw);
  }
  // A plain number is read as Val reads it, without its copies (a Monte Carlo run reads every input per draw).
  double value;
  if (frame::PlainNumber(text, value)) return value;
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

void ReadRange(const std::string& text, double& minimum, double& maximum, double& interval) {
  // The last ranges read on this thread: a Monte Carlo run sets its record up again for every draw from
  // the same texts. A text that is refused is not kept and raises its error each time.
  struct Read {
    bool kept = false;
    std::string text;
    double minimum = 0, maximum = 0, interval = 0;
  };
  thread_local std::array<Read, 4> last;
  thread_local size_t next = 0;
  for (const Read& r : last)
    if (r.kept && r.text == text) {
      minimum = r.minimum, maximum = r.maximum, interval = r.interval;
      return;
    }
  double constant = 0;
  if (ParseRange(text, minimum, maximum, interval, constant) == 1 && IsSingleValue(text)) minimum = 0;
  last[next] = {true, text, minimum, maximum, interval};
  next = (next + 1) % last.size();
}

void FillGrid(DoubleVector& grid, int n, double constant, double minimum, double interval) {
  if (n == 1) {
    grid(1) = constant;
  } else {
    for (int i = 1; i <= n; ++i) grid(i) = (i - 1) * interval + minimum;
  }
}

double KernelValue(double c, bool relative) {
  if (relative) return RelativeValue(c);
  Checked(c);
  if (c < -kRoundingMargin) throw RuntimeError(frame::ErrInvalidArgument);
  return std::max(c, 0.0);
}

double RelativeValue(double c) {
  Checked(c);
  if (c < -kRoundingMargin || c > 1.0 + kRoundingMargin) throw RuntimeError(frame::ErrInvalidArgument);
  return std::min(std::max(c, 0.0), 1.0);
}

bool Stopped(const bool& flag) { return flag; }

bool RunGrid(const ProgramState& state, int32_t total, bool monteCarlo, const ProgressCallback& progress,
             const std::function<void(int64_t)>& point) {
  const bool multi = state.IsMultiChemical;
  // One point (a Monte Carlo draw) runs on the calling thread whatever the setting: the setting is not
  // read again for every draw.
  return frame::ParallelFor(
      total, point, [] { return Stopped(frame::App().StopRequested); },
      [&](int64_t done) {
        if (!monteCarlo && progress) progress(multi, total, static_cast<int32_t>(done));
      },
      total <= 1 ? 1 : frame::CalculationThreads());
}

std::vector<GridUnit> GridUnits(int nx, int ny, int nz, int nt, int64_t maxPoints, int minRows) {
  const int threads = frame::CalculationThreads();
  const int64_t layer = static_cast<int64_t>(nx) * ny;
  const int64_t total = layer * nz * nt;
  int64_t target = threads <= 1 ? 8192 : total / (4 * static_cast<int64_t>(threads));
  target = std::min(std::max<int64_t>(target, static_cast<int64_t>(minRows) * ny), maxPoints);
  std::vector<GridUnit> units;
  if (layer <= target) {
    const int layers = static_cast<int>(std::min<int64_t>(nz, std::max<int64_t>(1, target / layer)));
    for (int k = 0; k < nt; ++k)
      for (int l = 0; l < nz; l += layers) units.push_back({k, l, std::min(nz, l + layers), 0, nx});
  } else {
    const int rows = static_cast<int>(std::max<int64_t>(1, target / ny));
    for (int k = 0; k < nt; ++k)
      for (int l = 0; l < nz; ++l)
        for (int i = 0; i < nx; i += rows) units.push_back({k, l, l + 1, i, std::min(nx, i + rows)});
  }
  return units;
}

namespace {

// A unit runs as pieces in its order, each one kernel call that no stop request interrupts. A piece is
// sized by the time the pieces before it took: about kPieceTime whatever the kernel's cost a point, from a
// row or kFirstPiece points, at most four times the last one and never more than the unit.
constexpr std::chrono::milliseconds kPieceTime{30};
constexpr int64_t kFirstPiece = 256;

class Pieces {
 public:
  Pieces(const GridUnit& u, int ny) : u_(u), ny_(ny), l_(u.l0), i_(u.i0) {}

  // The next piece of about `points` points: rows of one layer, or whole layers where the unit holds them.
  bool Next(int64_t points, GridUnit& piece) {
    if (l_ >= u_.l1) return false;
    const int64_t rows = std::max<int64_t>(1, points / ny_);
    const int nx = u_.i1 - u_.i0;
    if (u_.l1 - u_.l0 > 1 && i_ == u_.i0 && rows >= nx) {
      const int layers = static_cast<int>(std::min<int64_t>(u_.l1 - l_, rows / nx));
      piece = {u_.k, l_, l_ + layers, u_.i0, u_.i1};
      l_ += layers;
      return true;
    }
    const int last = static_cast<int>(std::min<int64_t>(u_.i1, i_ + rows));
    piece = {u_.k, l_, l_ + 1, i_, last};
    i_ = last;
    if (i_ >= u_.i1) i_ = u_.i0, ++l_;
    return true;
  }

 private:
  const GridUnit u_;
  const int ny_;
  int l_, i_;
};

// The points of the next piece after one of `points` points that took `elapsed`.
int64_t NextPiece(int64_t points, std::chrono::steady_clock::duration elapsed) {
  const double seconds = std::chrono::duration<double>(elapsed).count();
  const double wanted = std::chrono::duration<double>(kPieceTime).count();
  const double grown = 4.0 * static_cast<double>(points);
  const double sized = seconds > 0.0 ? static_cast<double>(points) * wanted / seconds : grown;
  return static_cast<int64_t>(std::max(1.0, std::min(sized, grown)));
}

}  // namespace

bool RunGridUnits(const ProgramState& state, int32_t total, const ProgressCallback& progress,
                  const std::vector<GridUnit>& units, int ny,
                  const std::function<UnitPoints(const GridUnit&)>& prepare) {
  using Clock = std::chrono::steady_clock;
  const bool multi = state.IsMultiChemical;
  auto points = [&](const GridUnit& u) { return static_cast<int64_t>(u.l1 - u.l0) * (u.i1 - u.i0) * ny; };
  // Read on the calling thread only; the workers see its answer through halt.
  std::atomic<bool> halt{false};
  auto stopped = [&] {
    if (!Stopped(frame::App().StopRequested)) return false;
    halt = true;
    return true;
  };
  // The piece size the run has learnt, shared by its units.
  std::atomic<int64_t> size{std::max<int64_t>(kFirstPiece, ny)};
  auto timed = [&](const GridUnit& piece, const std::function<void(const UnitPoints&)>& run) {
    const int64_t count = points(piece);
    const Clock::time_point start = Clock::now();
    run(prepare(piece));
    size = NextPiece(count, Clock::now() - start);
  };
  const int threads = frame::CalculationThreads();
  if (threads <= 1 || units.size() <= 1) {
    int32_t done = 0;
    for (const GridUnit& u : units) {
      Pieces pieces(u, ny);
      GridUnit piece;
      while (pieces.Next(size, piece)) {
        if (stopped()) return false;
        bool ended = false;
        timed(piece, [&](const UnitPoints& finish) {
          for (int64_t p = 0, count = points(piece); p < count; ++p) {
            if (p > 0 && stopped()) {
              ended = true;
              return;
            }
            finish(p, p + 1);
            ++done;
            if (progress) progress(multi, total, done);
          }
        });
        if (ended) return false;
      }
    }
    return true;
  }
  std::atomic<int64_t> done{0};
  return frame::ParallelFor(
      static_cast<int64_t>(units.size()),
      [&](int64_t index) {
        Pieces pieces(units[static_cast<size_t>(index)], ny);
        GridUnit piece;
        while (!halt && pieces.Next(size, piece)) {
          timed(piece, [&](const UnitPoints& finish) { finish(0, points(piece)); });
          done += points(piece);
        }
      },
      stopped,
      [&](int64_t) {
        if (progress) progress(multi, total, static_cast<int32_t>(done.load()));
      },
      threads);
}

std::vector<double> SourceStepTimes(const ProgramState& state, double t) {
  std::vector<double> times{t};
  try {
    for (int r = 2; r <= state.ModelData.SuperpositionCount; ++r) {
      const double tau = t - RowTime(state, r);
      if (tau > 0.0 || tau == 0.0) times.push_back(tau);
    }
  } catch (...) {
  }
  return times;
}

void StoreValueAtPoint(ModelData& m, bool onePoint, double gridValue, const std::function<double()>& atConstants) {
  if (onePoint) {
    m.ValueAtPoint = gridValue;
    if (!frame::Contains(m.ResultKind, "Monte Carlo")) m.ResultKind = ValueText(m.ValueAtPoint);
  } else {
    m.ValueAtPoint = atConstants();
    m.ResultKind = ValueText(m.ValueAtPoint);
  }
}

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
  return state.MonteCarloStores[static_cast<size_t>(index)].Iterations;
}

}  // namespace phrea::drivers
