// The messages a model window shows about its inputs and results, one text each. The texts and
// the variants some windows show are kept as they stand.
#pragma once

#include <string>

namespace frame {

// The titles of the messages below, for the windows that show the same text in their own way.
inline constexpr const char* kReadOnlyTitle = "Read Only";
inline constexpr const char* kNoMonteCarloTitle = "No Monte Carlo Simulation";
inline constexpr const char* kNoOutputDataTitle = "No output data";

// "To unselect a monte carlo option please use Generate from the Monte Carlo menu.", the way out of a
// read-only Monte Carlo input.
std::string UnselectMonteCarloText();
// "Read Only" of a box holding a Monte Carlo marker: "Monte Carlo selected values for <subject>
// are read only." and the Generate hint.
std::string ReadOnlyForText(const std::string& subject);
void ShowReadOnlyFor(const std::string& subject);
// The multi-chemical windows' form: "... values in the <box> are read only." with Generate or
// Select chemical/model as the way out (box: "input box", "emission input box", ...).
std::string ReadOnlyInBoxText(const std::string& box);
void ShowReadOnlyInBox(const std::string& box);

// How the "No Monte Carlo Output Data!" text ends and breaks its lines.
struct MonteCarloOutputText {
  // " before choosing this option." after "Please select Calculate from the menu" (else ".").
  bool beforeChoosing = true;
  // Two CR (else two CR LF) between the heading and the explanation.
  bool crBreaks = true;
};
std::string NoMonteCarloOutputText(MonteCarloOutputText form = {});
// Graph or View of a model none of whose inputs is sampled: "No Monte Carlo Input Data!" and the
// way to generate.
std::string NoMonteCarloInputText();
// Monte Carlo > Graph or View without Monte Carlo results ("No Monte Carlo Simulation").
void ShowNoMonteCarloOutput(MonteCarloOutputText form = {});

// Results > Graph or View before a calculation: "Output data has not been generated." ("No output
// data").
std::string NoOutputDataText();
void ShowNoOutputData();

// Calculate! of a Monte Carlo run: true when the store holds draws (an iteration count of at least
// 2); else the "No Monte Carlo Simulation" message asks for Generate first and the answer is false.
bool HasMonteCarloDraws(int iterationCount);

// False, with "<modelName> parameters have been changed. Please select Calculate first!", while
// the inputs changed after the last calculation (modelState 1).
bool CalculatedSinceChange(int modelState, const std::string& modelName);

}  // namespace frame
