// Registers the indoor air model's window with the air program's main window.
#pragma once

namespace air::ui {

void InstallIndoorWindows();

}  // namespace air::ui
