// "Graph Options" of charvo1: the user chooses the graph style and its points, times, planes and
// levels; OK builds the series into the state. The dialog is a child of the graph window, hidden
// (not destroyed) by OK and Cancel, and keeps its controls between showings.
#pragma once

#include "graphs/core/plot_data.h"

class QWidget;

namespace charvo1 {

// Shows the dialog modally over parent. Returns -1 after an OK that built the series (the window
// redraws), 0 after Cancel or close.
int ShowGraphOptions(QWidget* parent, Charvo1State& state);

}  // namespace charvo1
