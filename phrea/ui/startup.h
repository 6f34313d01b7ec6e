// Start-up of the groundwater program: the family of models chosen by the command line, the
// program folders and preferences, and the checks of the files and folders the program needs.
#pragma once

#include <string>

#include "phrea/core/modeldata.h"

namespace phrea::ui {

enum class Family { Constant, TimeVarying, Unsaturated };

// The family of the whole argument text (exact, case-sensitive, not trimmed).
Family FamilyOf(const std::string& argumentText);
// The main window's title of a family, by which the launcher finds a running copy.
const char* FamilyTitle(Family family);
// ModelName of a family: "Time Varying", "Unsaturated One Dimensional" or "".
const char* FamilyModelName(Family family);

// The splash picture in the program folder.
inline constexpr const char* kSplashFileName = "brelin_gw.bmp";

// Sets the program folders (programFolder, or the program's own folder when empty), loads the
// preferences, fills in the editor, data and temporary folders the preferences leave empty, and
// shows one "Missing ..." message for each file or folder that is not there, always going on.
// Sets GaussLegendrePath of state and the help file. Returns the path of the splash picture.
std::string StartupChecks(ProgramState& state, const std::string& programFolder = {});

}  // namespace phrea::ui
