// What the far-field and sediment calculations share: the parsed range, 16-bit counts, the lakriv
// entry points bound by name, the run loops over Monte Carlo terms and over the points of one or
// two ranges, and the result block of the data file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "surface/core/farfield.h"
#include "surface/core/items.h"

namespace surface {

struct Range {
  int points = 1;
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
};

// ParseRange into a Range (same errors).
Range ParseRangeText(const std::string& text);
// A range field: the range constant when the text holds ":", else its leading number.
double RangeValue(const std::string& text);
// Rounded halves to even; outside 16 bits RuntimeError(6).
std::int16_t Count16(double value);

// The entry of the lakriv library by its export name (bound at first use).
void* LakrivSymbol(const char* name);
template <typename Record>
double CallLakriv(const char* name, const Record& record) {
  using Fn = double(const Record*);
  return reinterpret_cast<Fn*>(LakrivSymbol(name))(&record);
}

// stop(total, done) after every evaluation; true ends the run.
using RunStop = std::function<bool(int total, int done)>;
// Evaluates the current point into its element.
using RunPoint = std::function<void(double& element)>;

// Terms 1..iterations-1 into results (re-dimensioned to them); term(k, element) evaluates one.
// False when stopped.
bool RunMonteCarloTerms(FarFieldResultArray& results, int iterations,
                        const std::function<void(int k, double& element)>& term, const RunStop& stop);
// The points of one range: at runs from its minimum by its interval. False when stopped.
bool RunRangePoints(FarFieldResultArray& results, double& at, const Range& range, const RunPoint& point,
                    const RunStop& stop);
// The points of two ranges, outer by inner (results outer x inner). False when stopped.
bool RunRangeGrid(FarFieldResultArray& results, double& outer, const Range& a, double& inner, const Range& b,
                  const RunPoint& point, const RunStop& stop);

// The output block after a model's result text: the Monte Carlo values when resultKind holds
// "Monte", else the regular results when regular is given and they have that layout (true: two
// dimensions); absent or misfitting results are left out.
void WriteResultBlock(frame::TextFileWriter& file, const std::string& resultKind, std::int32_t iterations,
                      const FarFieldResultArray& results, std::optional<bool> regular);
// Reads what WriteResultBlock wrote; a Monte Carlo block sets iterations. A regular block is read
// only when regular is given; a following Monte Carlo data block is left unread. Malformed blocks
// throw RuntimeError(62).
void ReadResultBlock(ItemReader& file, const std::string& resultKind, std::int32_t& iterations,
                     FarFieldResultArray& results, std::optional<bool> regular);

}  // namespace surface
