// The multi-chemical (decay chain) saturated-zone model window. Placeholder until its own window
// arrives: its name, File menu and close question.
#pragma once

#include "phrea/ui/placeholders.h"

namespace phrea::ui {

class MCInputForm : public PlaceholderWindow {
  Q_OBJECT
 public:
  explicit MCInputForm(QWidget* parent = nullptr);
};

}  // namespace phrea::ui
