// The drivers' progress drawn on the model windows.
#pragma once

#include "phrea/core/drivers/driver_state.h"

class QWidget;

namespace phrea {

// A callback that draws the frame's percentage bar on the single- or the multi-chemical window.
ProgressCallback WindowProgress(QWidget* singleChemicalWindow, QWidget* multiChemicalWindow);

}  // namespace phrea
