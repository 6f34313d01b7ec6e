// The Monte Carlo statistics shown beside the bar chart (the window's list) and on the printed page.
#pragma once

#include <array>
#include <string>

#include "graphs/core/plot_data.h"

namespace charvo1 {

// Labels of the six statistics lines: heading, maximum, minimum, mean, variance, deviation.
extern const std::array<const char*, 6> kStatisticsLabels;

// The statistics of what the bar chart shows: the variant shown (CurveCount) for a file of
// generated samples, else the summary of the file (its first variant). TermCount is the file's.
StatisticsBox StatisticsShown(const Charvo1State& s);

// The six value texts of StatisticsShown (the heading's empty), each through FormatGraphNumber.
std::array<std::string, 6> StatisticsValues(const Charvo1State& s);

}  // namespace charvo1
