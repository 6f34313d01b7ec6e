// The surface program's side of the Monte Carlo window: the value of an input for one term, the
// put-back of the chosen statistics into a window's input rows, the test for marked inputs and the
// copy between a model's store and the working set.
#pragma once

#include <string>
#include <vector>

#include "surface/core/surfacestate.h"
#include "base/text_utilities.h"

namespace surface {

// The input rows k = 0.. of a model window, as the Monte Carlo support sees them.
class InputRowAccess {
 public:
  virtual ~InputRowAccess() = default;
  virtual std::string Caption(int k) const = 0;
  virtual std::string Text(int k) const = 0;
  virtual void SetText(int k, const std::string& text) = 0;
  virtual bool Visible(int k) const = 0;
};

// "Monte Carlo            |" + trimmed mean + ": " + number (variable numbers start at 1): the
// fixed blanks the stored files hold. Read with or without the blank before the number.
inline std::string MonteCarloMarker(const std::string& mean, int variable) {
  return frame::MonteCarloMarker(0, 12, mean, variable);
}

// True when a visible row among 0..last holds "Monte" (exact case).
bool AnyMonteCarloInput(const InputRowAccess& rows, int last);

// The sample of term k of the variable named in a marker, else the text's leading number.
double GetMCValue(const std::string& text, const frame::MonteCarloSampleArray& samples, int k);

// Writes the chosen statistic, the base value or the marker of every result row with results into
// the rows 0..last whose trimmed caption is the row's variable name.
void ApplyMonteCarloStatistics(InputRowAccess& rows, int last);

// The working set for a window's variables and "--REMOVE--": kept, with the loaded data, when its
// counts fit and the names it holds are these variables; else set to their count and the data
// marked not loaded (a set of another model with as many variables is rebuilt).
void MatchWorkingSet(const std::vector<std::string>& variables);

// Direction true: the working set into store; false: store into the working set. Slot 1 only;
// terms from 1.
void CopyWorkingSetToStore(MonteCarloStore& store);
void CopyStoreToWorkingSet(MonteCarloStore& store);

}  // namespace surface
