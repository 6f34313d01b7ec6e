// Registers the box model, landfill gas and volatilization windows with the air program's main window.
#pragma once

namespace air::ui {

void InstallBoxGasWindows();

}  // namespace air::ui
