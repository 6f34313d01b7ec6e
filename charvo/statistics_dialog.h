// "Monte Carlo Statitistics" (MCStatistics): title, table font, border and location of the
// statistics box of the Monte Carlo bar chart. Location and border reach the chart at once (through
// showNow, which shows the box and rebuilds the image), as a preview that Cancel takes back; title
// and font on OK. Returns the LegendAttributesChanged flag: -1 after OK, 0 after Cancel.
#pragma once

#include <functional>

#include "charvo/chart_attributes.h"

class QWidget;

namespace charvo {

// Location options 0..17 with their StatisticsLocation codes.
inline constexpr std::pair<const char*, int> kStatisticsLocations[18] = {
    {"Inside Top Center", 8},     {"Inside Top Left", 9},     {"Inside Top Right", 15},   {"Inside Bottom Center", 12},
    {"Inside Bottom Left", 11},   {"Inside Bottom Right", 13}, {"Inside Left Center", 10}, {"Inside Right Center", 14},
    {"Top Center", 0},            {"Top Left", 1},            {"Top Right", 7},           {"Inside Axis", 100},
    {"Bottom Center", 4},         {"Bottom Left", 3},         {"Bottom Right", 5},        {"Right Center", 6},
    {"Left Center", 2},           {"Outside Axis", 200}};

int ShowStatisticsForm(QWidget* parent, CharvoState& s, const std::function<void()>& showNow);

}  // namespace charvo
