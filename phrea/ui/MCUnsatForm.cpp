#include "phrea/ui/MCUnsatForm.h"

namespace phrea::ui {

MCUnsatForm::MCUnsatForm(QWidget* parent) : UnsatWindow(parent, true) {}

}  // namespace phrea::ui
