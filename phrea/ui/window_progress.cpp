#include "phrea/ui/window_progress.h"

#include "frame/progress.h"

namespace phrea {

ProgressCallback WindowProgress(QWidget* singleChemicalWindow, QWidget* multiChemicalWindow) {
  return [singleChemicalWindow, multiChemicalWindow](bool multiChemical, int32_t total, int32_t current) {
    frame::DrawProgress(multiChemical ? multiChemicalWindow : singleChemicalWindow, total, current);
  };
}

}  // namespace phrea
