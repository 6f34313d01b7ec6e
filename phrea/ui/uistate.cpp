#include "phrea/ui/uistate.h"

namespace phrea::ui {

WindowState& Windows() {
  static WindowState state;
  return state;
}

}  // namespace phrea::ui
