// The input boxes of the saturated-zone window, one table per tab set: control array, index, page,
// panel caption, unit label and hint, laid out by the platform form builder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/formbuilder.h"

namespace phrea::ui {

// Pages of every tab set.
enum InputPage { kCoordinatesPage = 0, kBoundaryPage = 1, kConstantsPage = 2 };

const std::vector<std::string>& InputPageCaptions();

// The boxes of the one-, two- or three-dimensional tab set (dimension 1..3) in focus order.
const std::vector<platform::FormField>& InputFields(int dimension);

// Names of the tab set, the point frame, the box array and the inflow grid's panel of a dimension.
const char* TabSetName(int dimension);        // "OneDimTab", "TwoDimTab", "ThreeDimTab"
const char* PointFrameName(int dimension);    // "MCOneDimElastic", ...
const char* ArrayName(int dimension);         // "Text1", "Text2", "Text3"
const char* InflowPanelName(int dimension);   // "input1TGPanel", "Input2TGPanel", "input3TGPanel"

// Indexes of the boxes that the code of the single- and multi-chemical windows names, by dimension
// (1..3); the two windows number these boxes alike.
int SuperpositionBox(int dimension);  // " Superposition Index"
int ResultPanel(int dimension);       // the panel of the point result (a label, no box)
int TimeRangeBox(int dimension);
// (point box, its range box) in x, y, z, t order.
std::vector<std::pair<int, int>> PointBoxes(int dimension);
// The range boxes in x, y, z, t order, and the axis (0 x, 1 y, 2 z, 3 t) of each.
std::vector<int> RangeBoxes(int dimension);
std::vector<int> PointAxes(int dimension);
bool IsRangeBox(int dimension, int index);

// Index of the single-chemical window's range hint label ("Label5") above the range boxes.
int RangeHintLabel(int dimension);

// Hints of the boxes.
extern const char* const kRangeHint;
extern const char* const kSuperpositionHint;

}  // namespace phrea::ui
