#include "phrea/ui/MCInputForm.h"

namespace phrea::ui {

MCInputForm::MCInputForm(QWidget* parent)
    : PlaceholderWindow(parent, "MCInputForm", "Ground Water Model (Saturated, Multiple Species)",
                        ModelWindowFileItems(), {30, 40}, 70) {}

}  // namespace phrea::ui
