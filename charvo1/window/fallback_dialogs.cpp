// Weak stand-ins for attribute dialogs the build does not (yet) define: nothing changes.
#include "charvo1/window/dialog_calls.h"

namespace charvo1 {
__attribute__((weak)) int ShowBarOptions(QWidget*, Charvo1State&) { return 0; }
__attribute__((weak)) int ShowVariantChooser(QWidget*, Charvo1State&, bool) { return 0; }
__attribute__((weak)) int ShowAxisAttributes(QWidget*, Charvo1State&, const std::string&) { return 0; }
__attribute__((weak)) int ShowTitleAttributes(QWidget*, Charvo1State&) { return 0; }
__attribute__((weak)) int ShowLegendAttributes(QWidget*, Charvo1State&) { return 0; }
__attribute__((weak)) int ShowFootnoteAttributes(QWidget*, Charvo1State&) { return 0; }
__attribute__((weak)) int ShowLineProperties(QWidget*, Charvo1State&) { return 0; }
__attribute__((weak)) int ShowStatisticsFont(QWidget*, Charvo1State&) { return 0; }
}  // namespace charvo1
