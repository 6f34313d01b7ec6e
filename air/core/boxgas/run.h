// The computation of Calculate! in the box model window: one chemical, a regular evaluation or one
// evaluation per Monte Carlo term, with the record's inputs restored afterwards.
#pragma once

#include <functional>

namespace air::boxgas {

// Runs chemical t, whose record already holds the window's texts. monteCarlo: the window's answer
// to whether any input is sampled. progress(total, current) runs after each term (it may set
// frame::App().StopRequested, which ends the loop at the next term). t's Concentration ends as the
// regular result or "Monte Carlo"; the four inputs get their texts back and BoxSamplesChanged is
// cleared. A failing evaluation throws after the inputs were restored.
// True when every term ran; false when Stop ended the run.
bool RunBoxChemical(int t, bool monteCarlo, const std::function<void(int total, int current)>& progress = {});

}  // namespace air::boxgas
