#include "surface/core/modelrun.h"

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "base/basic.h"
#include "base/message.h"
#include "frame/montecarlo_workingset.h"
#include "frame/parallel.h"
#include "base/runtime_error.h"
#include "platform/library.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

using frame::RuntimeError;

void ExpectItem(ItemReader& file, const char* text) {
  if (file.ReadText() != text) throw RuntimeError(frame::ErrInputPastEnd);
}

int ReadBound(ItemReader& file) {
  const long long n = frame::RoundHalfEven(file.ReadNumber());
  if (n < 0 || n > 32767) throw RuntimeError(frame::ErrInputPastEnd);
  return static_cast<int>(n);
}

}  // namespace

void ExpectItemsFit(const ItemReader& file, long long count) {
  if (count < 0 || static_cast<unsigned long long>(count) > file.RemainingCharacters() / 2)
    throw RuntimeError(frame::ErrInputPastEnd);
}

double FiniteResult(double value) {
  if (std::isnan(value)) throw RuntimeError(frame::ErrInvalidArgument);
  if (std::isinf(value)) throw RuntimeError(frame::ErrOverflow);
  return value;
}

bool RunNamingDomainErrors(const std::function<bool()>& run) {
  try {
    return run();
  } catch (const DomainError& e) {
    frame::RunMessages::Tell(frame::Message{e.Refusal().prompt, e.Refusal().title, e.Refusal().style});
    return false;
  }
}

std::int16_t Count16(double value) {
  const long long rounded = frame::RoundHalfEven(value);
  if (rounded < -32768 || rounded > 32767) throw RuntimeError(frame::ErrOverflow);
  return static_cast<std::int16_t>(rounded);
}

void* LakrivSymbol(const char* name) {
  // Bound once per name; points computed side by side look their symbols up at the same time.
  static std::mutex mutex;
  static platform::Library library("lakriv");
  static std::map<std::string, void*> bound;
  std::lock_guard<std::mutex> lock(mutex);
  void*& symbol = bound[name];
  if (!symbol) symbol = library.Symbol(name);
  return symbol;
}

namespace {

// Computes element(i) for i in [0, count) side by side (frame::ParallelFor); stop(count, done) is
// asked after points and ends the run when it answers true. False when stopped.
bool RunSideBySide(int count, const std::function<void(int)>& element, const RunStop& stop) {
  bool ended = false;
  const bool completed = frame::ParallelFor(
      count, [&](int64_t i) { element(static_cast<int>(i)); }, [&] { return ended; },
      [&](int64_t done) {
        if (stop && !ended) ended = stop(count, static_cast<int>(done));
      });
  return completed && !ended;
}

// The coordinates of a range as the classic loop steps them: minimum, then + interval each point.
std::vector<double> Coordinates(const Range& range) {
  std::vector<double> at(static_cast<size_t>(range.points) + 1, 0.0);
  double value = range.minimum;
  for (int i = 1; i <= range.points; ++i) {
    at[static_cast<size_t>(i)] = value;
    value += range.interval;
  }
  return at;
}

}  // namespace

bool RunMonteCarloTerms(FarFieldResultArray& results, int iterations,
                        const std::function<void(int, double&)>& term, const RunStop& stop) {
  results.ReDim(iterations - 1 < 0 ? 0 : iterations - 1);
  return RunSideBySide(iterations - 1, [&](int i) { term(i + 1, results(i + 1)); },
                       [&](int, int done) { return stop && stop(iterations, done); });
}

bool RunRangePoints(FarFieldResultArray& results, const Range& range, const RunPoint& value, const RunStop& stop) {
  if (range.points < 1) throw RuntimeError(frame::ErrInvalidArgument);
  results.ReDim(range.points);
  const std::vector<double> at = Coordinates(range);
  return RunSideBySide(range.points, [&](int i) { results(i + 1) = value(at[static_cast<size_t>(i + 1)]); }, stop);
}

bool RunRangeGrid(FarFieldResultArray& results, const Range& a, const Range& b, const RunGridPoint& value,
                  const RunStop& stop) {
  if (a.points < 1 || b.points < 1) throw RuntimeError(frame::ErrInvalidArgument);
  const long long total = static_cast<long long>(a.points) * b.points;
  if (total > kMaxGridPoints) throw RuntimeError(frame::ErrOverflow);
  results.ReDim(a.points, b.points);
  const std::vector<double> x = Coordinates(a), y = Coordinates(b);
  return RunSideBySide(static_cast<int>(total),
                       [&](int index) {
                         const int i = index / b.points + 1, j = index % b.points + 1;
                         results(i, j) = value(x[static_cast<size_t>(i)], y[static_cast<size_t>(j)]);
                       },
                       stop);
}

void WriteResultBlock(frame::TextFileWriter& file, const std::string& resultKind, std::int32_t iterations,
                      const FarFieldResultArray& r, std::optional<bool> regular) {
  if (frame::Contains(resultKind, "Monte")) {
    file.WriteLine("[Begin Monte Carlo Output]");
    file.WriteLine(frame::PrintForm(iterations));
    std::string values;
    for (std::int32_t k = 1; k <= iterations - 1; ++k) {
      const bool held = r.Exists && !r.TwoDimensional() && k <= r.Upper1;
      values += frame::PrintForm(held ? r(k) : 0.0) + ",";
    }
    file.WriteLine(values + "[End Monte Carlo Output]");
    return;
  }
  if (!regular || !r.Exists || r.TwoDimensional() != *regular) return;
  file.WriteLine("[Begin Regular Output]");
  file.WriteLine(" " + frame::IntText(r.Upper1));
  std::string values;
  if (r.TwoDimensional()) {
    file.WriteLine(" " + frame::IntText(r.Upper2));
    for (int i = 1; i <= r.Upper1; ++i)
      for (int j = 1; j <= r.Upper2; ++j) values += frame::PrintForm(r(i, j)) + ",";
  } else {
    for (int i = 1; i <= r.Upper1; ++i) values += frame::PrintForm(r(i)) + ",";
  }
  file.WriteLine(values + "[End Regular Output]");
}

void ReadResultBlock(ItemReader& file, const std::string& resultKind, std::int32_t& iterations,
                     FarFieldResultArray& r, std::optional<bool> regular) {
  if (frame::Contains(resultKind, "Monte")) {
    ExpectItem(file, "[Begin Monte Carlo Output]");
    const long long n = frame::RoundHalfEven(file.ReadNumber());
    if (n < 1 || n - 1 > frame::kMaxMonteCarloTerms + 1) throw RuntimeError(frame::ErrInputPastEnd);
    ExpectItemsFit(file, n - 1);
    iterations = static_cast<std::int32_t>(n);
    r.ReDim(static_cast<int>(n) - 1);
    for (int k = 1; k <= n - 1; ++k) r(k) = file.ReadNumber();
    ExpectItem(file, "[End Monte Carlo Output]");
    return;
  }
  if (!regular) return;
  const ItemReader::Mark mark = file.Position();
  const std::string line = file.ReadLine();
  if (line == "[Begin Monte Carlo Data]") {
    file.Seek(mark);
  } else if (line == "[Begin Regular Output]") {
    const int n = ReadBound(file);
    if (*regular) {
      const int m = ReadBound(file);
      ExpectItemsFit(file, static_cast<long long>(n) * m);
      r.ReDim(n, m);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) r(i, j) = file.ReadNumber();
    } else {
      ExpectItemsFit(file, n);
      r.ReDim(n);
      for (int i = 1; i <= n; ++i) r(i) = file.ReadNumber();
    }
    ExpectItem(file, "[End Regular Output]");
  } else {
    throw RuntimeError(frame::ErrInputPastEnd);
  }
}

}  // namespace surface
