// The new-model dialog of the unsaturated family. Placeholder until its own dialog arrives: the
// chemicals and contaminant choices; OK stores ModelName "Unsaturated One Dimensional".
#pragma once

#include <array>

#include "phrea/ui/placeholders.h"

class QRadioButton;

namespace phrea::ui {

class unsaturatedNewFile : public PlaceholderNewModelDialog {
  Q_OBJECT
 public:
  explicit unsaturatedNewFile(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> optChemicals{};
  std::array<QRadioButton*, 2> Contaminant{};

 protected:
  void StoreChoice() override;
};

}  // namespace phrea::ui
