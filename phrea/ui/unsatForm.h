// The single-chemical unsaturated-zone model window. Placeholder until its own window arrives: its
// name, File menu and close question.
#pragma once

#include "phrea/ui/placeholders.h"

namespace phrea::ui {

class unsatForm : public PlaceholderWindow {
  Q_OBJECT
 public:
  explicit unsatForm(QWidget* parent = nullptr);
};

}  // namespace phrea::ui
