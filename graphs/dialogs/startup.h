// Start-up of the two graphing programs, before their window is made, and the help topics of their
// windows: the shared graphing layer's, not either program's.
#pragma once

#include <string>

namespace graphs {

// The program's name for its error boxes, the graphing error table, the program and suite folders
// (the suite folder found from the program's own place in it), the suite preferences and the suite
// help file that F1, the Help menu and the Help button of every box open.
void StartGraphingProgram(const std::string& programName);

// Help topics of the graph windows: charvo's 2-D graphs and surface plots, and charvo1's window.
inline constexpr int kHelpGraph = 130;
inline constexpr int kHelpSurface = 400;
inline constexpr int kHelpCharvo1 = 140;

}  // namespace graphs
