// Shared by the source files of inputForm.
#pragma once

namespace phrea::ui {

// The outdated-results flag of the window's dimension d (1..3).
bool& ResultsOutdated(int d);

}  // namespace phrea::ui
