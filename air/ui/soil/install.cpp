#include "air/ui/soil/install.h"

#include "air/ui/modelwindows.h"
#include "air/ui/soil/models.h"

namespace air::ui {

void InstallSoilWindows() {
  for (Model m : {Model::Farmers, Model::T_Wang, Model::Cowherd, Model::Jury})
    RegisterModelWindow(m, [](QWidget* parent) { return std::make_unique<models>(parent); });
}

}  // namespace air::ui
