#include "air/ui/gaussian/install.h"

#include "air/ui/gaussian/DataForm.h"
#include "air/ui/modelwindows.h"

namespace air::ui {

void InstallGaussianWindows() {
  RegisterModelWindow(Model::Gaussian, [](QWidget* parent) { return std::make_unique<DataForm>(parent); });
}

}  // namespace air::ui
