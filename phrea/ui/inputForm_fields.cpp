#include "phrea/ui/inputForm_fields.h"

namespace phrea::ui {

const char* const kRangeHint =
    " You can input data by 2 formats: Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.";
const char* const kSuperpositionHint =
    " Choosing superposition index > 1 allows superposing new concentration at given instances.";

namespace {

using platform::FieldKind;
using platform::FormField;

FormField Box(const char* array, int index, int page, const char* caption, const char* units,
              const char* hint = "", const char* frame = "") {
  return FormField{array, index, page, caption, units, hint, frame, FieldKind::TextBox};
}

FormField Result(const char* array, int index, const char* caption, const char* frame) {
  return FormField{array, index, kCoordinatesPage, caption, "", "", frame, FieldKind::Display};
}

const std::vector<FormField> kOneDim = {
    Box("Text1", 3, kCoordinatesPage, " X Coordinates (x)", "inch"),
    Box("Text1", 4, kCoordinatesPage, " Time Range (t)", "hr"),
    Box("Text1", 6, kCoordinatesPage, " X Coordinate", "inch", "", "MCOneDimElastic"),
    Box("Text1", 7, kCoordinatesPage, " Time Value", "hr", "", "MCOneDimElastic"),
    Result("Text1", 9, " Concentration (C/Co):", "MCOneDimElastic"),
    Box("Text1", 5, kBoundaryPage, " Superposition Index", ""),
    Box("Text1", 0, kConstantsPage, " Ground Water Darcy Velocity (V)", "inch/hr"),
    Box("Text1", 1, kConstantsPage, " Longitudinal Dispersion Coefficient (D)", "inch²/hr"),
    Box("Text1", 2, kConstantsPage, "Contaminant Half-Life", "hr"),
    Box("Text1", 8, kConstantsPage, " Aquifer Porosity (n)", ""),
    Box("Text1", 10, kConstantsPage, " Retardation Coefficient (R)", ""),
};

const std::vector<FormField> kTwoDim = {
    Box("Text2", 0, kCoordinatesPage, " X Coordinates (x)", "inch"),
    Box("Text2", 1, kCoordinatesPage, " Y Coordinates (y)", "inch"),
    Box("Text2", 3, kCoordinatesPage, " Time Range (t)", "hr"),
    Box("Text2", 13, kCoordinatesPage, " X Coordinate", "inch", "", "MCTwoDimElastic"),
    Box("Text2", 12, kCoordinatesPage, " Y Coordinate", "inch", "", "MCTwoDimElastic"),
    Box("Text2", 14, kCoordinatesPage, " Time Value", "hr", "", "MCTwoDimElastic"),
    Result("Text2", 17, " Concentration (C/Co): ", "MCTwoDimElastic"),
    Box("Text2", 10, kBoundaryPage, " Center of Contaminant Source in X Direction (Xc)", "inch"),
    Box("Text2", 11, kBoundaryPage, " Center of Contaminant Source in Y Direction (Yc)", "inch"),
    Box("Text2", 2, kBoundaryPage, " Fluid Injection Rate Per Unit Aquifer Thickness (Q')", "inch²/hr"),
    Box("Text2", 7, kBoundaryPage, " Superposition Index", ""),
    Box("Text2", 4, kConstantsPage, " Ground Water Darcy Velocity (V)", "inch/hr"),
    Box("Text2", 5, kConstantsPage, " Longitudinal Dispersion Coefficient (Dx)", "inch²/hr"),
    Box("Text2", 8, kConstantsPage, " Lateral Dispersion Coefficient (Dy)", "inch²/hr"),
    Box("Text2", 6, kConstantsPage, " Contaminant Half-Life", "hr"),
    Box("Text2", 9, kConstantsPage, " Aquifer Porosity (n)", ""),
    Box("Text2", 15, kConstantsPage, " Net Recharge (q)", "inch/hr"),
    Box("Text2", 16, kConstantsPage, " Effective Aquifer Thickness (B)", "inch"),
    Box("Text2", 18, kConstantsPage, " Retardation Coefficient (R)", ""),
};

const std::vector<FormField> kThreeDim = {
    Box("Text3", 0, kCoordinatesPage, " X Coordinates (x)", "inch"),
    Box("Text3", 1, kCoordinatesPage, " Y Coordinates (y)", "inch"),
    Box("Text3", 2, kCoordinatesPage, " Z Coordinates (z)", "inch"),
    Box("Text3", 3, kCoordinatesPage, " Time Range (t)", "hr"),
    Box("Text3", 16, kCoordinatesPage, " X Coordinate", "inch", "", "MCThreeDimElastic"),
    Box("Text3", 17, kCoordinatesPage, " Y Coordinate", "inch", "", "MCThreeDimElastic"),
    Box("Text3", 18, kCoordinatesPage, " Z Coordinate", "inch", "", "MCThreeDimElastic"),
    Box("Text3", 15, kCoordinatesPage, " Time Value", "hr", "", "MCThreeDimElastic"),
    Result("Text3", 21, "                          Concentration (C/Co):", "MCThreeDimElastic"),
    Box("Text3", 4, kBoundaryPage, " Center of Contaminant Source in X Direction (Xc)", "inch"),
    Box("Text3", 5, kBoundaryPage, " Center of Contaminant Source in Y Direction (Yc)", "inch"),
    Box("Text3", 6, kBoundaryPage, " Center of Contaminant Source in Z Direction (Zc)", "inch"),
    Box("Text3", 7, kBoundaryPage, " Contaminant Injection Rate (Q)", "inch²/hr"),
    Box("Text3", 9, kBoundaryPage, " Superposition Index", ""),
    Box("Text3", 8, kConstantsPage, " Ground Water Darcy Velocity (V)", "inch/hr"),
    Box("Text3", 10, kConstantsPage, " Longitudinal Dispersion Coefficient (Dx)", "inch²/hr"),
    Box("Text3", 11, kConstantsPage, " Lateral Dispersion Coefficient (Dy)", "inch²/hr"),
    Box("Text3", 12, kConstantsPage, " Vertical Dispersion Coefficient (Dz)", "inch²/hr"),
    Box("Text3", 13, kConstantsPage, " Contaminant Half-Life", "hr"),
    Box("Text3", 14, kConstantsPage, " Aquifer Porosity (n)", ""),
    Box("Text3", 19, kConstantsPage, " Net Recharge (q)", "inch/hr"),
    Box("Text3", 20, kConstantsPage, " Effective Aquifer Thickness (B)", "inch"),
    Box("Text3", 22, kConstantsPage, " Retardation Coefficient (R)", ""),
};

}  // namespace

const std::vector<std::string>& InputPageCaptions() {
  static const std::vector<std::string> pages = {"Coor&dinates", "&Boundary Conditions",
                                                 "Fi&eld and Chemical Constants"};
  return pages;
}

const std::vector<FormField>& InputFields(int dimension) {
  if (dimension == 1) return kOneDim;
  if (dimension == 2) return kTwoDim;
  return kThreeDim;
}

namespace {

// What the code names of each dimension's tab set.
struct AxisBoxes {
  int axis;  // 0 x, 1 y, 2 z, 3 t
  int point, range;
};
struct DimensionNames {
  const char* tabSet;
  const char* pointFrame;
  const char* array;
  const char* inflowPanel;
  int superposition, resultPanel, rangeHintLabel;
  std::vector<AxisBoxes> axes;  // x, y, z, t order
};

const DimensionNames kDimensions[] = {
    {"OneDimTab", "MCOneDimElastic", "Text1", "input1TGPanel", 5, 9, 0, {{0, 6, 3}, {3, 7, 4}}},
    {"TwoDimTab", "MCTwoDimElastic", "Text2", "Input2TGPanel", 7, 17, 6, {{0, 13, 0}, {1, 12, 1}, {3, 14, 3}}},
    {"ThreeDimTab", "MCThreeDimElastic", "Text3", "input3TGPanel", 9, 21, 4,
     {{0, 16, 0}, {1, 17, 1}, {2, 18, 2}, {3, 15, 3}}},
};

const DimensionNames& Names(int dimension) { return kDimensions[dimension == 1 ? 0 : dimension == 2 ? 1 : 2]; }

}  // namespace

const char* TabSetName(int dimension) { return Names(dimension).tabSet; }
const char* PointFrameName(int dimension) { return Names(dimension).pointFrame; }
const char* ArrayName(int dimension) { return Names(dimension).array; }
const char* InflowPanelName(int dimension) { return Names(dimension).inflowPanel; }

int SuperpositionBox(int dimension) { return Names(dimension).superposition; }
int ResultPanel(int dimension) { return Names(dimension).resultPanel; }
int TimeRangeBox(int dimension) { return Names(dimension).axes.back().range; }
int RangeHintLabel(int dimension) { return Names(dimension).rangeHintLabel; }

std::vector<std::pair<int, int>> PointBoxes(int dimension) {
  std::vector<std::pair<int, int>> boxes;
  for (const AxisBoxes& a : Names(dimension).axes) boxes.emplace_back(a.point, a.range);
  return boxes;
}

std::vector<int> RangeBoxes(int dimension) {
  std::vector<int> boxes;
  for (const AxisBoxes& a : Names(dimension).axes) boxes.push_back(a.range);
  return boxes;
}

std::vector<int> PointAxes(int dimension) {
  std::vector<int> axes;
  for (const AxisBoxes& a : Names(dimension).axes) axes.push_back(a.axis);
  return axes;
}

bool IsRangeBox(int dimension, int index) {
  for (const AxisBoxes& a : Names(dimension).axes)
    if (a.range == index) return true;
  return false;
}

}  // namespace phrea::ui
