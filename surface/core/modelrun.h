// What the far-field and sediment calculations share: the parsed range, 16-bit counts, the lakriv
// entry points bound by name, the run loops over Monte Carlo terms and over the points of one or
// two ranges, and the result block of the data file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/input_refusal.h"
#include "base/runtime_error.h"
#include "surface/core/farfield.h"
#include "surface/core/items.h"
#include "surface/core/ranges.h"

namespace surface {

// A value outside a model's domain met while the model is computed (a typed one, or a Monte
// Carlo draw): error 5 carrying the message that names the input, the draw and the rule it
// breaks. The window shows that message (RunNamingDomainErrors), never the error's general text.
class DomainError : public frame::RuntimeError {
 public:
  explicit DomainError(frame::InputRefusal refusal)
      : RuntimeError(frame::ErrInvalidArgument, refusal.prompt), refusal_(std::move(refusal)) {}
  const frame::InputRefusal& Refusal() const { return refusal_; }

 private:
  frame::InputRefusal refusal_;
};

// run() (true: complete); a DomainError it ends with ends it incomplete (false) with the error's
// message told for the window to show after the run.
bool RunNamingDomainErrors(const std::function<bool()>& run);

// Rounded halves to even; outside 16 bits RuntimeError(6).
std::int16_t Count16(double value);

// The entry of the lakriv library by its export name (bound at first use).
void* LakrivSymbol(const char* name);
// The records are packed: they are handed over whole, and their fields are never bound to double
// references or pointers (those would be misaligned).
template <typename Record>
double CallLakriv(const char* name, const Record& record) {
  using Fn = double(const Record*);
  return reinterpret_cast<Fn*>(LakrivSymbol(name))(&record);
}

// A computed value that is a number: NaN throws RuntimeError(5), an infinity RuntimeError(6).
double FiniteResult(double value);

// stop(total, done) after evaluations (every one when the run has one thread); true ends the run.
using RunStop = std::function<bool(int total, int done)>;
// The value at a coordinate or time of a range, and at a point of two ranges (outer, inner).
// Points are computed side by side (the Threads= preference): each call works on records of its own.
using RunPoint = std::function<double(double at)>;
using RunGridPoint = std::function<double(double outer, double inner)>;

// Terms 1..iterations-1 into results (re-dimensioned to them); term(k, element) evaluates one,
// side by side with others on records of its own. False when stopped.
bool RunMonteCarloTerms(FarFieldResultArray& results, int iterations,
                        const std::function<void(int k, double& element)>& term, const RunStop& stop);
// The points of one range: its minimum, then stepped by its interval. False when stopped.
// The range must have been checked (RangeMessage): a count below 1 throws RuntimeError(5).
bool RunRangePoints(FarFieldResultArray& results, const Range& range, const RunPoint& value, const RunStop& stop);
// The points of two ranges, outer by inner (results outer x inner). False when stopped. A grid
// beyond kMaxGridPoints throws RuntimeError(6) before anything is allocated.
bool RunRangeGrid(FarFieldResultArray& results, const Range& a, const Range& b, const RunGridPoint& value,
                  const RunStop& stop);

// The output block after a model's result text: the Monte Carlo values when resultKind holds
// "Monte", else the regular results when regular is given and they have that layout (true: two
// dimensions); absent or misfitting results are left out.
void WriteResultBlock(frame::TextFileWriter& file, const std::string& resultKind, std::int32_t iterations,
                      const FarFieldResultArray& results, std::optional<bool> regular);
// RuntimeError(62) unless the rest of the file can hold count number items, each at least a digit
// and its comma or line end: checked before anything is sized by a count read from the file.
void ExpectItemsFit(const ItemReader& file, long long count);
// Reads what WriteResultBlock wrote; a Monte Carlo block sets iterations. A regular block is read
// only when regular is given; a following Monte Carlo data block is left unread. Malformed blocks
// throw RuntimeError(62).
void ReadResultBlock(ItemReader& file, const std::string& resultKind, std::int32_t& iterations,
                     FarFieldResultArray& results, std::optional<bool> regular);

}  // namespace surface
