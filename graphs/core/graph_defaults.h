// Start values of the graph model, the plot symbols, the rounding of a Monte Carlo range and the
// small helpers of the level dialogs.
#pragma once

#include <cstdint>

#include "graphs/core/device_context.h"
#include "graphs/core/plot_data.h"

namespace charvo1 {

// The 16-colour palette ColorTable(0..15).
void InitColorTable(GraphModel& graph);

// Fonts of the seven text kinds, DefaultCurveColors(1..16), and colour, symbol and solid line of
// curves 1..10. LegendText and the other curve slots are left alone.
void SetDefaultGraphAttributes(GraphModel& graph);

// Draws one plot marker of the given kind (1..11; others draw nothing) centred on (x, y), with a
// solid pen of penWidth and a solid brush, both in the curve's Colour. Its half size is
// 45 twips: 45 / twipsPerPixelY device units. The previously selected pen and brush are restored.
void DrawPlotSymbol(DeviceContext& dc, std::int32_t x, std::int32_t y, int kind, std::int32_t penWidth,
                    const CurveAttribute& attributes, double twipsPerPixelY);

// Rounds Minimum and Maximum of variant 1 of the variant set outward to half steps of their
// leading digit.
void RoundVariantRange(VariantSet& set);

// Key filter of the level boxes: digits, ".", "-" and backspace pass (true); any other key is
// replaced by 0 and the result is false (the caller beeps).
bool FilterLevelKey(int& keyCode);

// Position (twips) of a level dialog: centred on the screen, then 600 twips higher.
struct FormPosition {
  double Left = 0;
  double Top = 0;
};
FormPosition CenterFormHigh(double screenWidth, double screenHeight, double formWidth, double formHeight);

// Hook the graph window calls before it closes; it does nothing.
void CleanUpOnExit();

}  // namespace charvo1
