// Range texts of the surface program ("5", "Minimum:Maximum:Interval[:Constant]").
#pragma once

#include <cstdint>
#include <string>

namespace surface {

// Number of points (Maximum - Minimum) / Interval + 1, halves to even; 1 for a single value or a
// zero interval. A text with exactly one colon is refused with RuntimeError(5), a count outside 16
// bits with RuntimeError(6).
std::int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                        double& constant);

// "surface.plt" in folder.
std::string PlotFilePath(const std::string& folder);

}  // namespace surface
