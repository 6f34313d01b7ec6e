// The one rule of every air model for a change of the number of Monte Carlo terms.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace air {

// A model's per-chemical Monte Carlo results, as the term-count rule sees them.
struct HeldTermResults {
  // Chemical c holds Monte Carlo results (a calculated result over its terms).
  std::function<bool(int c)> held;
  // Chemical c's results are gone: its result texts, its complete flag and its term values, so
  // that it is not calculated in memory, in the file and after Open.
  std::function<void(int c)> clear;
};

// Chemical n's Monte Carlo run needs termHigh terms where the model's term results hold
// heldTermHigh (-1 when none are held). When the two differ, every other chemical holding Monte
// Carlo results loses them (model.clear) and one message names them. Returns the chemicals cleared.
std::vector<int> ClearResultsOfAnotherTermCount(int n, int heldTermHigh, int termHigh, const HeldTermResults& model);

// The same without the comparison: every chemical but n holding Monte Carlo results loses them,
// named in one message (for a model that found the change itself).
std::vector<int> ClearOtherTermResults(int n, const HeldTermResults& model);

// The message naming the chemicals whose Monte Carlo results were cleared ("" for none).
std::string ClearedTermResultsMessage(const std::vector<int>& chemicals);

}  // namespace air
