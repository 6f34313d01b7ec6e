// The device context of the graph painters: the plot-symbol calls of DeviceContext plus fonts, text
// output and text metrics. The window implements it on QPainter (window image, printer page,
// clipboard picture); tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

#include "graphs/core/device_context.h"

namespace charvo1 {

// The logical-font record a device font is made from.
struct DcLogFont {
  std::int32_t Height = 0;       // negative: character height in device units
  std::int32_t Width = 0;
  std::int32_t Escapement = 0;   // tenths of a degree; 900 runs the text upwards
  std::int32_t Orientation = 0;
  std::int32_t Weight = 0;       // 400 normal, 700 bold
  std::uint8_t Italic = 0;
  std::uint8_t Underline = 0;
  std::uint8_t StrikeOut = 0;
  std::uint8_t CharSet = 0;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;
  std::uint8_t PitchAndFamily = 0;
  std::string FaceName;          // at most 32 characters
};

class GraphDC : public DeviceContext {
 public:
  // SelectObject of DeviceContext also selects fonts and returns the font it replaces.
  virtual DcObject CreateFontIndirect(const DcLogFont& font) = 0;
  // Writes text with its reference point (x, y) at the top-left corner of the text; a font with
  // escapement 900 writes upwards from the reference point.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Character height (ascent + descent) of the selected font, device units.
  virtual int TextHeight() = 0;
  // Advance width of the text along its base line in the selected font, device units.
  virtual int TextWidth(const std::string& text) = 0;
};

}  // namespace charvo1
