// Start-up of the surface program: program folders, preferences, the checks of the editor, the data
// and temporary folders, the graphing program and the help file.
#pragma once

#include <string>

namespace surface::ui {

inline constexpr const char* kSplashFileName = "surface.bmp";

// One "Missing ..." message per failed check, in order, always going on. programFolder: the
// program's folder (empty: where the program runs). Returns the start picture's path.
std::string InitProgramPaths(const std::string& programFolder = {});

}  // namespace surface::ui
