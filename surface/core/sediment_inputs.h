// The sediment window's headless side: the input rows of each model (captions, units, ranges),
// the tributary and tank count rule, the input check and the Monte Carlo set-up lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/input_refusal.h"
#include "frame/montecarlo_workingset.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment.h"

namespace surface {

struct SedimentRowLayout {
  std::string caption;  // a two-line caption holds a carriage return
  std::string unit;
  bool range = false;
};

struct SedimentModelLayout {
  std::string windowCaption;  // "Sediment Mixing (Rivers)" ...
  std::string frameCaption;   // "Fletcher-Dotson Model" ...
  std::vector<SedimentRowLayout> rows;  // rows 0.. of the model
  int countRow = -1;                    // the tributary or tank count row, -1 without grid
  int leastCount = 1;                   // the least count the model computes
  std::string countReason;              // why, when it is more than 1
  std::vector<int> rangeRows;           // in result-box order
  int helpContext = 4300;
};

// Layout of a model; None gives an empty layout with help context 4300.
SedimentModelLayout SedimentLayout(SedimentModel model);

// The grid's captions of the river models (empty texts for the others).
std::vector<std::string> SedimentGridCaptions(SedimentModel model);

// Rows offered to the Monte Carlo window, in list order.
std::vector<int> SedimentMonteCarloRows(SedimentModel model);

// The count row's refusal under the count rule (CountRowRefusal) with the model's least count;
// nothing for a model without a count row or a drawn count.
std::optional<frame::InputRefusal> SedimentCountRefusal(SedimentModel model, const InputRowAccess& rows);

// The first refusal of the rows of the model (visible rows 0..13 of rows), with the tributary and
// tank lists of arrays (from element 1); nothing when the inputs may be calculated.
std::optional<frame::InputRefusal> CheckSedimentInputs(SedimentModel model, const InputRowAccess& rows,
                                                        const SedimentArraySet& arrays);

// The Monte Carlo window's set-up for the model: names are the trimmed captions of the offered
// rows, values their stored inputs through FormatByMagnitude. Marks the working set as belonging
// to these variables when its input count fits, else re-sizes its counts and marks it not loaded.
frame::MonteCarloWindowSetup SedimentMonteCarloSetup(SedimentModel model, const InputRowAccess& rows);

}  // namespace surface
