#include "phrea/ui/timeVaryingNewForm.h"

namespace phrea::ui {

timeVaryingNewForm::timeVaryingNewForm(QWidget* parent)
    : PlaceholderNewModelDialog(parent, "timeVaryingNewForm", "New Ground Water Model (Variable Dispersion Coefficients)") {}

}  // namespace phrea::ui
