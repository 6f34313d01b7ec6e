#include "phrea/ui/unsatForm.h"

namespace phrea::ui {

unsatForm::unsatForm(QWidget* parent) : UnsatWindow(parent, false) {}

}  // namespace phrea::ui
