// The unsaturated-zone model window of a decay chain of several chemicals ("Ground Water Model
// (Unsaturated)" with the chemical grid and the per-chemical result grid).
#pragma once

#include "phrea/ui/unsatWindow_shared.h"

namespace phrea::ui {

class MCUnsatForm : public UnsatWindow {
  Q_OBJECT
 public:
  explicit MCUnsatForm(QWidget* parent = nullptr);
};

}  // namespace phrea::ui
