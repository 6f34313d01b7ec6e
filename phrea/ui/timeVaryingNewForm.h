// The new-model dialog of the time-varying family. Placeholder until its own dialog arrives: OK
// accepts the model with the kinds it holds; ModelName stays "Time Varying".
#pragma once

#include "phrea/ui/placeholders.h"

namespace phrea::ui {

class timeVaryingNewForm : public PlaceholderNewModelDialog {
  Q_OBJECT
 public:
  explicit timeVaryingNewForm(QWidget* parent = nullptr);
};

}  // namespace phrea::ui
