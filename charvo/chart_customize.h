// The chart kit's customisation dialog (action kActionCustomize): colours, grid lines, point marks
// and the colour of each subset of the chart shown.
#pragma once

#include <cstdint>
#include <vector>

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
  std::vector<std::uint32_t> SubsetColors;  // one a subset
  // The pages the chart allows (AllowStylePage: the point marks; AllowSubsetsPage: the subsets).
  bool StylePage = true;
  bool SubsetsPage = true;
};

// Shows the modal dialog "Customize Graph" loaded with look. OK stores the choices in look and
// answers true; Cancel or the close box leave look as it was and answer false. The surface has no
// point marks and only grid lines on or off; a chart without subsets shows no subset colours.
bool CustomizeChart(QWidget* parent, ChartLook& look, bool surface);

}  // namespace charvo
