// Breakthrough curves, profiles and contour segments taken from the plot data. Each routine
// replaces its output arrays in state.Series and records what the axes now show. Indexes outside
// the plot data or the selection arrays throw RuntimeError(9) to the caller.
#pragma once

#include <string>
#include <vector>

#include "graphs/core/plot_data.h"

namespace charvo1 {

// BreakthroughCurveValues(i, j) = Concentrations at BreakThruPoint(i) and time j, for curves
// 1..CurveCount. XAxisQuantity "T", YAxisQuantity "C".
void ExtractBreakthroughCurves(Charvo1State& state);

// ProfileCurveValues(j, i) = curve i at position j along ProfileAxis (1 X, 2 Y, 3 Z); sets both
// axes' major intervals to a tenth of their ranges and the minor ones to a fifth of that.
void ExtractProfiles(Charvo1State& state);

// Contours of one plane slice (ContourAxisH/ContourAxisV, ContourFixedIndex): one curve per level
// ContourLevels(i) at ContourTimeIndex. For curve i, ContourPoints(i, 1..ContourSegmentCount[i]-1)
// are triples (first crossing, interior point, second crossing), one per crossed cell. Cells of
// zero width or height are skipped. Axis steps are recomputed when 0 or when the axes change.
void ComputeConstantTimeContours(Charvo1State& state);
// The constant-time contours with the chosen levels that have no line in the plane left out: the
// curves kept close up in their order, each with its whole entry (level, level row, legend text,
// colour, symbol and pen) and its computed line; the entries left out follow them. A contour
// legend lists only these. Returns the number of curves left (0: nothing to draw).
int KeepLevelsWithALine(Charvo1State& state);
// Why a constant-time contour of the plane shown has no line, for its message: every value of the
// plane is the same, no level was chosen (chosen < 1), or none of them lies within the plane's range.
std::string NoContourLineReason(const Charvo1State& state, int chosen);
// Constant-concentration contours: the one level ContourLevels(1), curve i at time
// ContourTimeIndexes(i).
void ComputeConstantConcentrationContours(Charvo1State& state);
// A contour with no line left draws nothing at all: no axes, texts or legend either.
bool ContourDrawsNothing(const GraphModel& graph);

// The crossing of `level` on the edge (x1, y1)-(x2, y2) with end values c1, c2; an end equal to
// the level gives that end (the second when both are).
void InterpolateCrossing(double x1, double y1, double x2, double y2, double c1, double c2, double level,
                         double& outX, double& outY);
void MinMaxOfFour(double a, double b, double c, double d, double& outMin, double& outMax);

// The chosen contour levels that occur in a plane holding values from minimum to maximum: the
// finite ones strictly between the two, low to high, each once. A contour legend lists only these.
std::vector<double> LevelsInPlane(const std::vector<double>& chosen, double minimum, double maximum);

}  // namespace charvo1
