// The input boxes of the multi-chemical saturated-zone window, one table per tab set.
#include "phrea/ui/MCInputForm_fields.h"

#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/inputForm_fields.h"

namespace phrea::ui {
namespace {

using platform::FieldKind;
using platform::FormField;

FormField Box(const char* array, int index, int page, const char* caption, const char* units,
              const char* hint = "", const char* frame = "") {
  return FormField{array, index, page, caption, units, hint, frame, FieldKind::TextBox};
}
FormField Result(const char* array, int index, const char* caption, const char* units, const char* frame) {
  return FormField{array, index, kMCCoordinatesPage, caption, units, "", frame, FieldKind::Display};
}

const std::vector<FormField> kOneDim = {
    Box("Text1", 3, kMCCoordinatesPage, " X Coordinates (x)", "inch", kRangeHint),
    Box("Text1", 4, kMCCoordinatesPage, " Time Range (t)", "hr", kRangeHint),
    Box("Text1", 6, kMCCoordinatesPage, " X Coordinate", "inch", "", "MCOneDimElastic"),
    Box("Text1", 7, kMCCoordinatesPage, " Time Value", "hr", "", "MCOneDimElastic"),
    Result("Text1", 9, " Concentration (mg/l):", "", "MCOneDimElastic"),
    Box("Text1", 11, kMCChemicalPage, " Number of Chemicals", "  "),
    Box("Text1", 5, kMCBoundaryPage, " Superposition Index", ""),
    Box("Text1", 0, kMCFieldPage, " Ground Water Darcy Velocity (V)", "inch/hr"),
    Box("Text1", 1, kMCFieldPage, " Longitudinal Dispersion Coefficient (D)", "inch²/hr"),
    Box("Text1", 2, kMCFieldPage, "Contaminant Half-Life", "hr"),
    Box("Text1", 8, kMCFieldPage, " Aquifer Porosity (n)", ""),
    Box("Text1", 10, kMCFieldPage, " Retardation Coefficient (R)", ""),
};

const std::vector<FormField> kTwoDim = {
    Box("Text2", 0, kMCCoordinatesPage, " X Coordinates (x)", "inch", kRangeHint),
    Box("Text2", 1, kMCCoordinatesPage, " Y Coordinates (y)", "inch", kRangeHint),
    Box("Text2", 3, kMCCoordinatesPage, " Time Range (t)", "hr", kRangeHint),
    Box("Text2", 13, kMCCoordinatesPage, " X Coordinate", "inch", "", "MCTwoDimElastic"),
    Box("Text2", 12, kMCCoordinatesPage, " Y Coordinate", "inch", "", "MCTwoDimElastic"),
    Box("Text2", 14, kMCCoordinatesPage, " Time Value", "hr", "", "MCTwoDimElastic"),
    Result("Text2", 17, " Concentration (mg/l): ", "", "MCTwoDimElastic"),
    Box("Text2", 19, kMCChemicalPage, " Number of Chemicals", "  "),
    Box("Text2", 10, kMCBoundaryPage, " Center of Contaminant Source in X Direction (Xc)", "inch"),
    Box("Text2", 11, kMCBoundaryPage, " Center of Contaminant Source in Y Direction (Yc)", "inch"),
    Box("Text2", 2, kMCBoundaryPage, " Fluid Injection Rate Per Unit Aquifer Thickness (Q')", "inch²/hr"),
    Box("Text2", 7, kMCBoundaryPage, " Superposition Index", ""),
    Box("Text2", 4, kMCFieldPage, " Ground Water Darcy Velocity (V)", "inch/hr"),
    Box("Text2", 5, kMCFieldPage, " Longitudinal Dispersion Coefficient (Dx)", "inch²/hr"),
    Box("Text2", 8, kMCFieldPage, " Lateral Dispersion Coefficient (Dy)", "inch²/hr"),
    Box("Text2", 6, kMCFieldPage, " Contaminant Half-Life", "hr"),
    Box("Text2", 9, kMCFieldPage, " Aquifer Porosity (n)", ""),
    Box("Text2", 15, kMCFieldPage, " Net Recharge (q)", "inch/hr"),
    Box("Text2", 16, kMCFieldPage, " Effective Aquifer Thickness (B)", "inch"),
    Box("Text2", 18, kMCFieldPage, " Retardation Coefficient (R)", ""),
};

const std::vector<FormField> kThreeDim = {
    Box("Text3", 0, kMCCoordinatesPage, " X Coordinates (x)", "inch", kRangeHint),
    Box("Text3", 1, kMCCoordinatesPage, " Y Coordinates (y)", "inch", kRangeHint),
    Box("Text3", 2, kMCCoordinatesPage, " Z Coordinates (z)", "inch", kRangeHint),
    Box("Text3", 3, kMCCoordinatesPage, " Time Range (t)", "hr", kRangeHint),
    Box("Text3", 16, kMCCoordinatesPage, " X Coordinate", "inch", "", "MCThreeDimElastic"),
    Box("Text3", 17, kMCCoordinatesPage, " Y Coordinate", "inch", "", "MCThreeDimElastic"),
    Box("Text3", 18, kMCCoordinatesPage, " Z Coordinate", "inch", "", "MCThreeDimElastic"),
    Box("Text3", 15, kMCCoordinatesPage, " Time Value", "hr", "", "MCThreeDimElastic"),
    Result("Text3", 21, "      Chemical Concentration (mg/l):", "", "MCThreeDimElastic"),
    Box("Text3", 23, kMCChemicalPage, " Number of Chemicals", "  "),
    Box("Text3", 4, kMCBoundaryPage, " Center of Contaminant Source in X Direction (Xc)", "inch"),
    Box("Text3", 5, kMCBoundaryPage, " Center of Contaminant Source in Y Direction (Yc)", "inch"),
    Box("Text3", 6, kMCBoundaryPage, " Center of Contaminant Source in Z Direction (Zc)", "inch"),
    Box("Text3", 7, kMCBoundaryPage, " Contaminant Injection Rate (Q)", "inch²/hr"),
    Box("Text3", 9, kMCBoundaryPage, " Superposition Index", "  "),
    Box("Text3", 8, kMCFieldPage, " Ground Water Darcy Velocity (V)", "inch/hr"),
    Box("Text3", 10, kMCFieldPage, " Longitudinal Dispersion Coefficient (Dx)", "inch²/hr"),
    Box("Text3", 11, kMCFieldPage, " Lateral Dispersion Coefficient (Dy)", "inch²/hr"),
    Box("Text3", 12, kMCFieldPage, " Vertical Dispersion Coefficient (Dz)", "inch²/hr"),
    Box("Text3", 13, kMCFieldPage, " Contaminant Half-Life", "hr"),
    Box("Text3", 14, kMCFieldPage, " Aquifer Porosity (n)", "  "),
    Box("Text3", 19, kMCFieldPage, " Net Recharge (q)", "inch/hr"),
    Box("Text3", 20, kMCFieldPage, " Effective Aquifer Thickness (B)", "inch"),
    Box("Text3", 22, kMCFieldPage, " Retardation Coefficient (R)", "  "),
};

}  // namespace

const std::vector<std::string>& MCInputPageCaptions() {
  static const std::vector<std::string> pages = {"Coor&dinates", "&Chemical Properties", "&Boundary Conditions",
                                                 "Fi&eld Parameters"};
  return pages;
}

const std::vector<FormField>& MCInputFields(int dimension) {
  if (dimension == 1) return kOneDim;
  if (dimension == 2) return kTwoDim;
  return kThreeDim;
}

int ChemicalCountBox(int dimension) { return dimension == 1 ? 11 : dimension == 2 ? 19 : 23; }
int HalfLifeBox(int dimension) { return dimension == 1 ? 2 : dimension == 2 ? 6 : 13; }


}  // namespace phrea::ui
