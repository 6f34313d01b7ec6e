// Shared by the cross-module tests: models with a Monte Carlo set, plot files read back by the
// graphing utility's reader, and the precision of the groundwater writers' number format.
#pragma once

#include <string>
#include <vector>

#include "graphs/core/plot_data.h"
#include "phrea/core/modeldata.h"

namespace crossmodule {

// A folder of this test process under the temporary folder.
std::string Folder();

// What the graphing utility's reader made of a plot file, and the reader host's events.
struct ReadBack {
  charvo1::Charvo1State State;
  std::vector<std::string> Events;
};
ReadBack ReadPlot(const std::string& path);
// The events that report a fault or show a box.
std::vector<std::string> Faults(const ReadBack& read);

// The value a plot file carries for v: the writers' number format read back.
double Written(double v);
// The largest difference between v and Written(v) that the number format allows.
double WrittenPrecision(double v);

// Puts a Monte Carlo marker for variable 1 into the velocity of the model and saves a one-input
// set whose draws are the given velocities into the store of the model's kind.
void SampleVelocity(phrea::ProgramState& state, const std::vector<double>& draws);
// The same for any input: saves a one-input set named name with the draws into the store of the
// model's kind (ModelName, IsMultiChemical) and answers the marker of variable 1 with its base value.
std::string SampleInput(phrea::ProgramState& state, const std::string& name, const std::string& base,
                        const std::vector<double>& draws);

// Expects the value read back to be the written form of the value computed, and within the
// format's precision of it.
void ExpectReadBack(double read, double computed, const std::string& what);

// Runs phrea-calc with the arguments; its exit status (-1 when it did not exit). Its stderr goes to
// the file errors when one is named.
int RunCalc(const std::vector<std::string>& args, const std::string& errors = {});

}  // namespace crossmodule
