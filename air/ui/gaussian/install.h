// The Gaussian model's window in the air program's model-window registry.
#pragma once

namespace air::ui {

// Registers DataForm for the Gaussian model.
void InstallGaussianWindows();

}  // namespace air::ui
