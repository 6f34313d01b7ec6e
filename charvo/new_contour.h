// NewContour: the contour engine of charvo. Cuts the chosen plane out of the concentration array,
// finds the crossings of every level in every grid cell (marching squares, saddle cells split
// without a centre value), chains the segments of each level into polylines kept apart by a
// separator entry, and resamples a plane grid onto evenly spaced coordinates for the surface
// chart. Nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/message.h"
#include "graphs/core/arrays.h"
#include "graphs/core/plot_data.h"

namespace charvo {

struct CharvoState;

// X = Y = -9999 separates two polylines of a level (and marks an entry taken while chaining).
inline constexpr double kContourSeparator = -9999;
inline constexpr double kContourTolerance = 1e-20;
// Contour modes: several levels on one plane at one time, or one level at several times.
inline constexpr int kContourConstantTime = 1;
inline constexpr int kContourConstantConcentration = 2;

struct ContourTables {
  charvo1::Array1<double> PlaneXValues;  // 1..nx, the plane's first axis
  charvo1::Array1<double> PlaneYValues;  // 1..ny, its second axis
  // (second-axis index, first-axis index): slot 1 in constant-time mode, slots 1..CurveCount (one
  // per chosen time) in constant-concentration mode.
  std::vector<charvo1::Array2<double>> PlaneGrid;
  // (entry, level). After the cell scan entries 2m-1 and 2m are the ends of segment m; after
  // chaining entries 1..LevelSegmentCounts(level) are the polylines in drawing order.
  charvo1::Array2<charvo1::ContourPoint> ContourPoints;
  std::array<std::int16_t, 16> LevelSegmentCounts{};  // slots 1..CurveCount
};

// Fills the plane tables, the points and their counts of every level from the contour selection
// (Base.Selection), CurveCount and ContourMode. A run-time error (an index past a table, a table
// too large, a level of more than 32767 entries) comes back as the message for the window to show,
// naming the error's number, source and description; the tables keep what was computed up to it.
std::optional<frame::Message> ComputeContourPolylines(CharvoState& s);

// The plane tables of the selection; nx and ny are the counts of its first and second axis. An
// unknown pair of axes leaves the plane values at zero.
void ExtractPlaneGrid(const charvo1::Charvo1State& b, int contourMode, ContourTables& t, int& nx, int& ny);

// Case 0..15 of a cell: 1 c1, 8 c2, 4 c3 and 2 c4 above the level (a corner equal to it is below).
int ContourCellCase(double level, double c1, double c2, double c3, double c4);

// Crossing points of the cell whose lower-left corner is (j, i) of the plane; c1 lower left, c2
// lower right, c3 upper right, c4 upper left. Writes xs(1..n), ys(1..n) and returns n (0, 2, 4).
using CellPoints = std::array<double, 5>;
int ContourCellPoints(const ContourTables& t, int j, int i, double level, double c1, double c2, double c3, double c4,
                      CellPoints& xs, CellPoints& ys);
int CellSegmentPoints(const ContourTables& t, int cellCase, int j, int i, double level, double c1, double c2,
                      double c3, double c4, CellPoints& xs, CellPoints& ys);
int SaddleSegmentPoints(const ContourTables& t, int cellCase, int j, int i, double level, double c1, double c2,
                        double c3, double c4, CellPoints& xs, CellPoints& ys);

// Rewrites the segments of levels 1..curveCount as polylines and updates their counts.
void ChainContourSegments(ContourTables& t, int curveCount);

double PointDistance(double x1, double y1, double x2, double y2);

// Removes, in xs(1..count), ys(1..count), a point that repeats the one before it (within the
// tolerance); separators are never compared. Of three equal points in a row two remain.
void DropRepeatedPoints(std::int32_t& count, double tolerance, std::vector<double>& xs, std::vector<double>& ys);

// Resamples values(1..ny, 1..nx) over xs, ys onto nx2 x ny2 evenly spaced coordinates from the
// first to the last of each axis, by bilinear interpolation in each cell, bounded by the cell's
// corner values. The outputs are sized here. A cell of zero width raises division by zero.
void ResampleToEvenGrid(int nx, int ny, const charvo1::Array1<float>& xs, const charvo1::Array1<float>& ys,
                        const charvo1::Array2<float>& values, int nx2, int ny2, charvo1::Array1<float>& xs2,
                        charvo1::Array1<float>& ys2, charvo1::Array2<float>& values2);

}  // namespace charvo
