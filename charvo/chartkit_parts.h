// Pieces the two chart controls share: colours, fonts, the bottom titles, band colours and the
// segments of one contour level through a grid.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace charvo::kit {

// The most characters of one label text (a title, axis label, table cell, bottom title, series or
// point label) the chart lays out: a plot file may hold a text line of hundreds of thousands of
// characters, and every redraw would lay all of it out again.
inline constexpr int kLabelCharacters = 400;
// A label text cut to kLabelCharacters, its last one an ellipsis where it was cut.
QString LabelText(const std::string& text);
QString LabelText(const QString& text);

// A colour of the properties (red in the low byte).
QColor Colour(std::uint32_t rgb);
// The font of a text of the chart: its face, size factor of the base size, weight and slant.
QFont KitFont(const std::string& name, double factor, bool bold, bool italic, double basePoints = 12);
// The bottom titles (left | centre | right per line, the third line on top) as a table; empty
// when every title is blank.
QString BottomHtml(const std::array<std::string, 3>& titles, const QFont& font);  // titles cut
// Segments of one level through a grid (x p, y s, values z(p + s * nx)).
void ContourSegments(const std::vector<float>& gx, const std::vector<float>& gy, const std::vector<float>& gz,
                     int nx, int ny, double level, std::vector<std::array<QPointF, 2>>& out);
// Colour of band b of 0..bands-1, blue (low) to red (high).
QColor BandColour(int b, int bands);

}  // namespace charvo::kit
