// Start-up of the air program: the mode chosen by the command line, the program folders and
// preferences, the defaults of empty preferences and the checks of what the program needs.
#pragma once

#include <string>

#include "base/message.h"

namespace air {

// True for the exact argument text "Unsaturated" (the blanks that separate it from the program
// name already removed).
bool IsJuryGroundwaterArgument(const std::string& argumentText);

inline constexpr const char* kAirTitle = "Air/Soil Contaminant Transport Models";
inline constexpr const char* kJuryTitle = "Unsaturated Ground Water Contaminant Transport - Jury Model";

// Sets the frame's folders (programFolder, or the program's own when empty), loads the
// preferences, fills the defaults of the empty ones and tells one message for each missing item
// through tell, always going on. Sets the help file. An error in the checks runs them again with the built-in
// defaults; an error in that second pass is reported, and the program starts with the defaults.
// Returns the path of the start picture.
std::string StartupChecks(const frame::Ask& tell, const std::string& programFolder = {});

}  // namespace air
