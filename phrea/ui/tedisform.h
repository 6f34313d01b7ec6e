// The time-varying dispersion model window. Placeholder until its own window arrives: its name,
// File menu and close question.
#pragma once

#include "phrea/ui/placeholders.h"

namespace phrea::ui {

class tedisform : public PlaceholderWindow {
  Q_OBJECT
 public:
  explicit tedisform(QWidget* parent = nullptr);
};

}  // namespace phrea::ui
