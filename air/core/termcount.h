// The one rule of every air model for a change of the number of Monte Carlo terms.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/arrays.h"

namespace air {

// A model's per-chemical Monte Carlo results, as the term-count rule sees them.
struct HeldTermResults {
  // Chemical c holds Monte Carlo results (a calculated result over its terms).
  std::function<bool(int c)> held;
  // Chemical c's results are gone: its result texts, its complete flag and its term values, so
  // that it is not calculated in memory, in the file and after Open.
  std::function<void(int c)> clear;
};

// The model's term results sized for chemical n's Monte Carlo run of terms 0..termHigh over
// chemicals 0..chemicals. With the term count unchanged every value stays; with another one every
// other chemical holding Monte Carlo results loses them (model.clear), one message names them, and
// the values start from zero. Returns the chemicals cleared.
std::vector<int> SizeTermResults(frame::TermArray& results, int n, int termHigh, int chemicals,
                                 const HeldTermResults& model);

// The same without the comparison: every chemical but n holding Monte Carlo results loses them,
// named in one message (for a model that found the change itself).
std::vector<int> ClearOtherTermResults(int n, const HeldTermResults& model);

// The message naming the chemicals whose Monte Carlo results were cleared ("" for none).
std::string ClearedTermResultsMessage(const std::vector<int>& chemicals);

}  // namespace air
