// "Axis Attributes" (AxisForm): grid lines, scale, range, ticks, label and label font of one axis
// ("X Axis", "Y Axis" or, on the surface plot, "Z Axis") of the 2-D chart or the surface plot.
// Nothing reaches the records before OK; OK also sets the range properties of the chart shown.
// Returns the AxisAttributesChanged flag: -1 after OK, 0 after Cancel.
#pragma once

#include <string>
#include <utility>

#include "charvo/chart_attributes.h"
#include "charvo/chartkit.h"

class QButtonGroup;
class QComboBox;
class QLayout;
class QWidget;

namespace charvo {

// Value tables shared by the axis and bar-options dialogs (caption, stored code).
inline constexpr std::pair<const char*, int> kGridLineOptions[4] = {{"Both", 0}, {"X Axis", 2}, {"Y Axis", 1}, {"None", 3}};
inline constexpr std::pair<const char*, int> kGridLineStyles[5] = {
    {"Dash Line", 3}, {"Dot Line", 2}, {"One Pixel Line", 4}, {"Thick Line", 1}, {"Thin Line", 0}};
inline constexpr std::pair<const char*, int> kScaleOptions[2] = {{"Linear", 1}, {"Log", 2}};
inline constexpr std::pair<const char*, int> kRangeOptions[4] = {{"Auto", 0}, {"Min", 1}, {"Max", 2}, {"Min/Max", 3}};

// Option buttons "name(i)" of a table, added to layout, in one exclusive group (none checked).
QButtonGroup* OptionGroup(QWidget* parent, QLayout* layout, const char* name, const std::pair<const char*, int>* table,
                          int count);
// A list "name" of a table's captions with their codes as item data.
QComboBox* CodeList(QWidget* parent, const char* name, const std::pair<const char*, int>* table, int count);

// The option of a group whose code is value is checked; a value no option holds checks none.
void SelectByCode(QButtonGroup* group, const std::pair<const char*, int>* table, int count, int value);
// The code of the checked option, or keep when none is checked.
int CheckedCode(QButtonGroup* group, const std::pair<const char*, int>* table, int keep);
// The list item whose code is value is selected (none when no item holds it).
void SelectListByCode(QComboBox* list, int value);
// The selected item's code, or keep when none is selected.
int ListCode(QComboBox* list, int keep);

int ShowAxisForm(QWidget* parent, CharvoState& s, const std::string& axisName, SciGraphProperties& picture1,
                 SurfaceGraphProperties& picture2);

}  // namespace charvo
