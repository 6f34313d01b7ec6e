// Weak stand-in while "Graph Options" is not defined by the build: nothing is chosen.
#include "charvo1/window/dialog_calls.h"

namespace charvo1 {
__attribute__((weak)) int ShowGraphOptions(QWidget*, Charvo1State&) { return 0; }
}  // namespace charvo1
