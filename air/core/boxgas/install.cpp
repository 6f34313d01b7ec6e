#include "air/core/boxgas/install.h"

#include "air/core/boxgas/body.h"
#include "air/core/boxgas/landgem.h"
#include "air/core/boxgas/volatil.h"

namespace air::boxgas {

void InstallBoxGasModels() {
  RegisterBoxModelBody();
  RegisterLandGemModelBody();
  RegisterVolatilModelBody();
}

}  // namespace air::boxgas
