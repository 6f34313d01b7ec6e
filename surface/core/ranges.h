// Range texts of the surface program ("5", "Minimum:Maximum:Interval[:Constant]"): the one parser
// and the checks the surface windows make before they use a range (base/ranges.h), and the
// plot-file path.
#pragma once

#include <string>

#include "base/ranges.h"

namespace surface {

using frame::GridMessage;
using frame::kMaxGridPoints;
using frame::kMaxRangePoints;
using frame::ParseRange;
using frame::ParseRangeText;
using frame::Range;
using frame::RangeMessage;
using frame::RangeValue;
using frame::ZeroInterval;

// "surface.plt" in folder.
std::string PlotFilePath(const std::string& folder);

}  // namespace surface
