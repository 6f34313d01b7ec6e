#include "phrea/ui/uistate.h"

#include "platform/arraystore.h"

namespace phrea::ui {

WindowState& Windows() {
  static WindowState state;
  return state;
}

platform::ArrayStore& SourceTDBData() {
  static platform::ArrayStore store(1, 0, 1, 2);
  return store;
}

platform::ArrayStore& MCSourceTDBData() {
  static platform::ArrayStore store(1, 0, 1, 3);
  return store;
}

platform::ArrayStore& ChemicalTDBData() {
  static platform::ArrayStore store(1, 0, 1, 4);
  return store;
}

}  // namespace phrea::ui
