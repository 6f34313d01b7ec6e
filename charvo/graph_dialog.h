// "Bar Chart Options" (BarOpts): every setting of the Monte Carlo bar chart on six pages. The show
// boxes, number of bars, plot styles, colours, hatch, line type and quick styles act at once through
// the window's operations, as a preview; the rest waits for Apply or OK. Apply and OK keep what is
// shown; Cancel, Escape, the close box, Export and Maximize give the records and the chart back as
// the last Apply (or the opening) left them. Returns the BarOptionsChanged flag: -1 after OK, else 0.
#pragma once

#include <functional>

#include "charvo/chart_attributes.h"
#include "charvo/chartkit.h"

class QWidget;

namespace charvo {

// The main window's operations the dialog calls.
struct BarOptionsActions {
  std::function<void()> ReSetCharvoPictureAttributes;
  std::function<void()> DrawBarChart;
  std::function<void()> RecalculateMonteCarloData;
  std::function<void()> ShowMonteCarloStatistics;
  std::function<void()> ShowStatisticsPercentages;
  std::function<void()> SetInitialBarChartAttributes;
};

// Plotting-method codes of the two plot-style lists, in list order.
inline constexpr std::pair<const char*, int> kBarPlotStyles[10] = {
    {"Area", 9}, {"Bar", 10}, {"Line", 0}, {"Points", 1}, {"Points + Best Fit Curve", 4}, {"Points + Best Fit Line", 3},
    {"Points + Line", 8}, {"Points + Spline", 5}, {"Ribbon", 13}, {"Spline", 6}};
inline constexpr std::pair<const char*, int> kLinePlotStyles[8] = {
    {"Line", 0}, {"Points", 1}, {"Points + Best Fit Curve", 3}, {"Points + Best Fit Line", 2}, {"Points + Line", 6},
    {"Points + Spline", 4}, {"Ribbon", 8}, {"Spline", 5}};

// Empty when text is a valid number of bars (numeric, 5 to 100), else the first line of the refusal.
std::string BarCountProblem(const std::string& text);

int ShowBarOptions(QWidget* parent, CharvoState& s, SciGraph& chart, const BarOptionsActions& act);

}  // namespace charvo
