#include "phrea/ui/unsatForm.h"

namespace phrea::ui {

unsatForm::unsatForm(QWidget* parent)
    : PlaceholderWindow(parent, "unsatForm", "Ground Water Model (Unsaturated)", ModelWindowFileItems(), {30, 40},
                        70) {}

}  // namespace phrea::ui
