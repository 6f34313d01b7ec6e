// Face names of the graph fonts on this system. The graph model and its templates keep the face
// names the suite was made with; drawing maps each to an installed font of the same kind.
#pragma once

#include <QFont>
#include <string>

#include "graphs/core/plot_data.h"

namespace charvo1 {

// The installed family that draws a face name: "Times New Roman" and other serif faces a serif
// font (Liberation Serif, else DejaVu Serif), "Arial" and the sans faces a sans font (Liberation
// Sans, else DejaVu Sans), "Courier New" a monospaced one (Liberation Mono, else DejaVu Sans Mono).
// A face that is installed draws as itself. A trailing NUL of the name is ignored.
QString InstalledFamily(const std::string& faceName);

// A screen font of a graph font record (points).
QFont ScreenFont(const GraphFont& font);

}  // namespace charvo1
