// The groundwater program's model window: the skeleton with the program's options, its unit
// labels, help contexts and Monte Carlo window interface, and File > Open of a groundwater model on
// the skeleton's all-or-nothing route.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/modelwindow/modelwindow.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/ranges.h"

namespace phrea::ui {

// The skeleton's options every groundwater window shares: the program's calculation state, the
// Calculate hint, F7 whatever shift keys are held, every edit marks the model (also while a file
// loads), a close waits for a run's end, and no focus move after a refusal its check showed.
// helpContextId 0 leaves the window to set its own.
frame::ModelWindow::Options GroundwaterWindowOptions(int helpContextId = 0);

class GroundwaterWindow : public frame::ModelWindow,
                          public UnitLabels,
                          public HelpContextTarget,
                          public montecarlo::MonteCarloModelWindow {
  Q_OBJECT
 public:
  explicit GroundwaterWindow(Options options, QWidget* parent = nullptr);

 protected:
  // File > Open of a file the chooser offers (0 every kind of the family, 1 single chemical, 2
  // chain); with requiredModel a file of another model is refused before it is read.
  bool OpenModelFile(int chooser, const std::string& requiredModel = {});
  // The window's boxes and grids into the model before it is kept for a failed open.
  virtual void HoldShownModel() { HoldData(); }

  bool OpenAllowed() override;
  std::function<void()> KeepModel() override;
  std::optional<frame::InputRefusal> OpenRefusal() override;
};

// A saturated model's box holding a number beyond the double range, which no box can show,
// refused naming its box; nothing for other models.
std::optional<frame::InputRefusal> UnshowableSaturatedValue(const ProgramState& state);

}  // namespace phrea::ui
