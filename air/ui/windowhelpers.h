// Colouring and centring of the air program's windows.
#pragma once

class QWidget;

namespace air::ui {

// Buttons get the button-face colour, labels a transparent background.
void SetControlColors(QWidget* window);
// Centres a window in its normal state on the screen; a minimised or maximised one stays.
void CenterForm(QWidget* window);

}  // namespace air::ui
