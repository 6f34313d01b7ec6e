// The landfill gas calculation: LandGemData's texts evaluated once, or once per Monte Carlo term of
// the landfill's store, into EmissionText and LandGemTermResults.
#pragma once

#include <functional>

namespace air::boxgas {

// A regular run sets EmissionText to the emission (Str layout), or empties it after telling the
// user of a negative result; a complete Monte Carlo run sets it to "Monte Carlo". A stop
// (frame::App().StopRequested, tested before each term and then cleared) leaves EmissionText and
// the later terms as they were. progress(total, current) runs after each evaluation. A text that
// is not a number throws RuntimeError(13).
// True when the run completed; false when Stop ended it or the parameters gave no valid emission.
bool ComputeLandGemResults(const std::function<void(int total, int current)>& progress = {});

// The run is a Monte Carlo run: a text of the selected case (Lo, k, CNMOC and the acceptance
// rates 1..n when the rate is known; Lo, k, CNMOC, R, c, t otherwise) holds "Monte".
bool IsLandGemMonteCarlo();

}  // namespace air::boxgas
