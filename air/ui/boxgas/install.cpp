#include "air/ui/boxgas/install.h"

#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/LandGemForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/modelwindows.h"

namespace air::ui {

void InstallBoxGasWindows() {
  RegisterModelWindow(Model::Box, [](QWidget* parent) { return std::make_unique<boxgas::BoxForm>(parent); });
  RegisterModelWindow(Model::LandGem, [](QWidget* parent) { return std::make_unique<boxgas::LandGemForm>(parent); });
  RegisterModelWindow(Model::Volatilization,
                      [](QWidget* parent) { return std::make_unique<boxgas::VolatilForm>(parent); });
}

}  // namespace air::ui
