// The soil emission models' window in the air program's model-window registry.
#pragma once

namespace air::ui {

// Registers the emission models window for the Farmers, Thibodeaux-Hwang, Cowherd and Jury models.
void InstallSoilWindows();

}  // namespace air::ui
