// The chart kit's customisation dialog (action kActionCustomize): colours, grid lines and point marks
// of the chart shown.
#pragma once

#include <cstdint>

class QWidget;

namespace charvo {

// What the dialog edits. Colours are the kit's (red in the low byte); Grid is GridLineControl
// (0 both, 1 Y, 2 X, 3 none).
struct ChartLook {
  std::uint32_t GraphBackColor = 16777215;
  std::uint32_t DeskColor = 16777215;
  std::uint32_t TextColor = 0;
  int Grid = 0;
  bool MarkDataPoints = false;
};

// Shows the modal dialog "Customize Graph" loaded with look. OK stores the choices in look and
// answers true; Cancel or the close box leave look as it was and answer false. The surface has no
// point marks and only grid lines on or off.
bool CustomizeChart(QWidget* parent, ChartLook& look, bool surface);

}  // namespace charvo
