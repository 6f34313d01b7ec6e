// The Monte Carlo statistics shown beside the bar chart (the window's list) and on the printed page.
#pragma once

#include <array>
#include <string>

#include "charvo1/core/plot_data.h"

namespace charvo1 {

// Labels of the six statistics lines: heading, maximum, minimum, mean, variance, deviation.
extern const std::array<const char*, 6> kStatisticsLabels;

// The six value texts (the heading's empty). forPrintedBox: a file of generated samples gives the
// statistics of the variant shown; otherwise (and always for the list) the summary of the file.
std::array<std::string, 6> StatisticsValues(const Charvo1State& s, bool forPrintedBox);

}  // namespace charvo1
