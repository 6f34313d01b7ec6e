// Shared by the source files of inputForm.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace phrea::ui {

class inputForm;

// The outdated-results flag of the window's dimension d (1..3).
bool& ResultsOutdated(int d);

// Caption of the main window's file-name panel.
void SetFilenamePanel(QWidget* window, const std::string& text);

}  // namespace phrea::ui
