#include "phrea/ui/tedisform.h"

namespace phrea::ui {

namespace {
const std::vector<MenuItem> kFileItems = {
    {10, "&Open..."}, {20, "&Save"}, {30, "Save &As..."}, {40, "&Print"}, {50, "P&rinter Setup"}, {60, "E&xit"},
};
}  // namespace

tedisform::tedisform(QWidget* parent)
    : PlaceholderWindow(parent, "tedisform", "Ground Water Model (Variable Dispersion Coefficients)", kFileItems,
                        {20, 30}, 60) {}

}  // namespace phrea::ui
