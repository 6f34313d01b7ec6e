// "Ground Water Model (Unsaturated)": the model window of one chemical in the unsaturated zone.
#pragma once

#include "phrea/ui/unsatWindow_shared.h"

namespace phrea::ui {

class unsatForm : public UnsatWindow {
  Q_OBJECT
 public:
  explicit unsatForm(QWidget* parent = nullptr);
};

}  // namespace phrea::ui
