#include "air/ui/indoor/install.h"

#include "air/ui/indoor/IndoorModelForm.h"
#include "air/ui/modelwindows.h"

namespace air::ui {

void InstallIndoorWindows() {
  RegisterModelWindow(Model::Indoor, [](QWidget* parent) { return std::make_unique<IndoorModelForm>(parent); });
}

}  // namespace air::ui
