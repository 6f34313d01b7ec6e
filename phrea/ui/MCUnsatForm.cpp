#include "phrea/ui/MCUnsatForm.h"

namespace phrea::ui {

MCUnsatForm::MCUnsatForm(QWidget* parent)
    : PlaceholderWindow(parent, "MCUnsatForm", "Ground Water Model (Unsaturated, Multiple Species)",
                        ModelWindowFileItems(), {30, 40}, 70) {}

}  // namespace phrea::ui
