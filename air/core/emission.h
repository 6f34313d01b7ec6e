// What the box and Gaussian windows ask before they act on a chemical whose emission comes from an
// emission model: is that model's file loaded, and how many Monte Carlo terms does it impose.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "air/core/datafile.h"

namespace air {

// False when the user cancels the warning (put through ask) that the source's emission file is not
// the one loaded.
bool CheckEmissionFileLoaded(const std::string& chemicalName, const EmissionSource& source, const frame::Ask& ask);

// Sets PresetTermCount for chemical n of the "Box Model" or "Gaussian Model" whose records' sources
// are given (sources[k] is chemical k+1); useSameParameters: the window's "&Use Same Model Parameters".
void GetEmissionMonteCarloTerms(int chemical, const std::string& modelName, const std::vector<EmissionSource>& sources,
                                bool useSameParameters);

// The iteration count of the emission model's store ("farmers", "t_wang", "cowherd", "jury",
// "landgem", any case, trimmed); -1 for any other key.
int EmissionModelTermCount(const std::string& key);

// What an emission model offers the concentration models: the result text of a kind for a chemical
// (a Monte Carlo result holds a capital "M") and the value of (kind, term, chemical) of its Monte
// Carlo run. Kinds count from 1.
struct EmissionModelAccess {
  std::function<std::string(int chemical, int kind)> Emission;
  std::function<double(int kind, int term, int chemical)> TermValue;
};
// Keys "Farmers", "T_Wang", "Cowherd", "Jury", "LandGem", "Volatilization"; an access with an empty
// member removes the key.
void RegisterEmissionModelAccess(const std::string& key, EmissionModelAccess access);
// nullptr for a key without access (exact comparison).
const EmissionModelAccess* FindEmissionModelAccess(const std::string& key);

}  // namespace air
