// Graph templates: the look of a graph (title, fonts, curve line style, grid and tick switches,
// bar options) kept in one binary record, ".lin" for line charts and ".bar" for the bar chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphs/core/plot_data.h"

namespace charvo1 {

// A font item as the file holds it: names with their trailing NUL.
struct TemplateFont {
  std::string Name;
  double Size = 0;
  std::int16_t Italic = 0;  // -1 italic
  std::int16_t Weight = 0;
  std::string BaseName;
  double BaseSize = 0;
};

inline constexpr const char* kLineChartKind = "LINE CHART";
inline constexpr const char* kBarChartKind = "BAR CHART";
inline constexpr const char* kNothingChosen = "Don't Do Anything";

// The 24 items of a template file, in file order.
struct GraphTemplate {
  std::string Title;
  std::string Kind;
  std::array<TemplateFont, 7> Fonts;  // title, X label, Y label, axis numbers, legend, footnotes, statistics
  std::int16_t PenStyle = 0;
  std::int16_t PenWidth = 0;
  std::int16_t BarCount = 0;
  std::int32_t BarColor = 0;
  std::int16_t BarFillStyle = 0;
  // ShowXMinorGrid, ShowYMinorGrid, ShowXMajorGrid, ShowYMajorGrid, ShowXMinorTicks,
  // ShowYMinorTicks, ShowLine, ShowBars, ShowStatistics, ShowPercentages: -1 or 0.
  std::array<std::int16_t, 10> Flags{};
};

// The record as bytes (strings: 16-bit length and one byte per character, Windows-1252).
std::string EncodeTemplate(const GraphTemplate& t);
// The record at the start of bytes; anything after it is ignored. A record that runs past the end
// throws RuntimeError(62); one whose values no template holds (a foreign file) RuntimeError(64).
GraphTemplate DecodeTemplate(const std::string& bytes);

GraphTemplate ReadTemplateFile(const std::string& path);
// Writes the record over the start of the file; a longer file keeps its surplus bytes.
void WriteTemplateFile(const std::string& path, const GraphTemplate& t);

// Graph model -> template; BaseSize of each font item stays what the template held.
void CaptureTemplate(const GraphModel& m, GraphTemplate& t);
// Template -> graph model when its kind fits the graph; otherwise tells the user and changes
// nothing. Returns true when applied.
bool ApplyTemplate(const GraphTemplate& t, GraphModel& m);

}  // namespace charvo1
