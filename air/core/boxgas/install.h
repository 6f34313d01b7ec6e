// Plugs the box, landfill gas and volatilization models into the air program's frame.
#pragma once

namespace air::boxgas {

// Registers the three data-file bodies and the landfill and volatilization emission terms.
void InstallBoxGasModels();

}  // namespace air::boxgas
