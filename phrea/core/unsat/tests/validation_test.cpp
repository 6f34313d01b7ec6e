// The decay chain's grid checks: every message in the order the chemicals and cells are checked.
#include <gtest/gtest.h>

#include <functional>

#include "base/basic.h"
#include "phrea/core/unsat/unsat.h"

namespace {

using phrea::ChemicalArrays;

// Two valid chemicals, inflow at times 0 and 1 of the range 0:10:1.
ChemicalArrays Chain() {
  ChemicalArrays c;
  c.ChemicalNames = {"Parent", "Daughter"};
  c.ChemicalDecayRates = {"0.1", "0.02"};
  c.ChemicalYieldFactors = {"0", "0.8"};
  c.ChemicalSourceTimes = {"0", "1"};
  c.ChemicalSourceConcentrations = {"10", "0"};
  return c;
}

const std::string kMarker = "Monte Carlo   |0.1:2";

struct Case {
  const char* name;
  std::function<void(ChemicalArrays&)> change;
  std::string message;  // empty: passes
  const char* title;
};

TEST(UnsatChemicalGrid, FirstFailingCellGivesItsMessage) {
  const std::vector<Case> cases = {
      {"valid", [](ChemicalArrays&) {}, "", ""},
      {"blank name", [](ChemicalArrays& c) { c.ChemicalNames[1] = "  "; },
       "Not all values have been given for chemical names.\r\rPlease give proper chemical names.", "No input data"},
      {"name before rate", [](ChemicalArrays& c) { c.ChemicalNames[1] = ""; c.ChemicalDecayRates[0] = "x"; },
       "The destruction rates must be numeric values.\r\rPlease give a proper value in row number  1.", "Improper input data"},
      {"rate with a decimal comma", [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = "0,2"; },
       "The destruction rates must be numeric values.\r\rPlease give a proper value in row number  2.", "Improper input data"},
      {"rate beyond the range", [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = "1e999"; },
       "The input data give for Decay rate in row number  2 = 1e999 holds a number beyond the range of numbers the "
       "program computes with.\r\rPlease give a proper input value.",
       "Overflow"},
      {"rate 0", [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = "0"; },
       "The value of destruction rates must be greater than zero.\r\rPlease give a proper values for destruction rates.",
       "Improper input data"},
      {"yield text", [](ChemicalArrays& c) { c.ChemicalYieldFactors[0] = "abc"; },
       "The yield facotrs must be numeric values.\r\rPlease give a proper value in row number  1.", "Improper input data"},
      {"yield beyond the range", [](ChemicalArrays& c) { c.ChemicalYieldFactors[1] = "-1e999"; },
       "The input data give for Effective yield factor in row number  2 = -1e999 holds a number beyond the range of "
       "numbers the program computes with.\r\rPlease give a proper input value.",
       "Overflow"},
      {"yield below 0", [](ChemicalArrays& c) { c.ChemicalYieldFactors[1] = "-0.5"; },
       "The value of yield facotrs must be greater than zero.\r\rPlease give a proper values for destruction rates.",
       "Improper input data"},
      {"marked rate and yield skip the value checks",
       [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = "Monte Carlo   |0.05:1"; c.ChemicalYieldFactors[1] = kMarker; },
       "", ""},
      {"equal rates after every chemical passed", [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = "0.1"; },
       "The decay rate of chemical  1 is the same as that of chemical  2.\rThis will result in incorrect solution. "
       "Please give the proper values\rfor the decay rates.\r\r",
       "Improper input data"},
      {"equal in single precision", [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = "0.1000000001"; },
       "The decay rate of chemical  1 is the same as that of chemical  2.\rThis will result in incorrect solution. "
       "Please give the proper values\rfor the decay rates.\r\r",
       "Improper input data"},
      {"marked rate compared by its base value", [](ChemicalArrays& c) { c.ChemicalDecayRates[1] = kMarker; },
       "The decay rate of chemical  1 is the same as that of chemical  2.\rThis will result in incorrect solution. "
       "Please give the proper values\rfor the decay rates.\r\r",
       "Improper input data"},
  };
  for (const Case& k : cases) {
    ChemicalArrays c = Chain();
    k.change(c);
    const auto problem = phrea::CheckUnsatChemicalGrid(c, 2);
    if (k.message.empty()) {
      EXPECT_FALSE(problem.has_value()) << k.name << ": " << problem->Message;
      continue;
    }
    ASSERT_TRUE(problem.has_value()) << k.name;
    EXPECT_EQ(problem->Message, k.message) << k.name;
    EXPECT_EQ(problem->Title, k.title) << k.name;
  }
}

TEST(UnsatChemicalGrid, CountsOnlyTheChemicalsAskedForAndFindsNoValuesPastTheArrays) {
  ChemicalArrays c = Chain();
  c.ChemicalDecayRates[1] = "0";
  EXPECT_FALSE(phrea::CheckUnsatChemicalGrid(c, 1).has_value());
  EXPECT_TRUE(phrea::CheckUnsatChemicalGrid(c, 2).has_value());
  // A count typed beyond the chemicals held: the chemicals past them have no names.
  c = Chain();
  const auto grid = phrea::CheckUnsatChemicalGrid(c, 5);
  ASSERT_TRUE(grid.has_value());
  EXPECT_EQ(grid->Message, "Not all values have been given for chemical names.\r\rPlease give proper chemical names.");
  EXPECT_EQ(grid->Title, "No input data");
  const auto source = phrea::CheckUnsatSourceTable(c, 5, "0:10:1");
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(source->Message, "The times must be numeric values.\r\rPlease give a proper value for it.");
}

TEST(UnsatSourceTable, FirstFailingCellGivesItsMessage) {
  const std::vector<Case> cases = {
      {"valid", [](ChemicalArrays&) {}, "", ""},
      {"time at the range maximum", [](ChemicalArrays& c) { c.ChemicalSourceTimes[1] = "10"; }, "", ""},
      {"time text", [](ChemicalArrays& c) { c.ChemicalSourceTimes[1] = "1a"; },
       "The times must be numeric values.\r\rPlease give a proper value in row number  2.", ""},
      {"time with a decimal comma", [](ChemicalArrays& c) { c.ChemicalSourceTimes[0] = "2,5"; },
       "The times must be numeric values.\r\rPlease give a proper value in row number  1.", ""},
      {"time beyond the range", [](ChemicalArrays& c) { c.ChemicalSourceTimes[1] = "1e999"; },
       "The input data give for Time in row number  2 = 1e999 holds a number beyond the range of numbers the program "
       "computes with.\r\rPlease give a proper input value.",
       "Overflow"},
      {"time below 0", [](ChemicalArrays& c) { c.ChemicalSourceTimes[0] = "-1"; },
       "The values of time must be greater than zero.\r\rPlease give a proper values for time.", ""},
      {"time past the range", [](ChemicalArrays& c) { c.ChemicalSourceTimes[1] = "10.5"; },
       "Input value given for the time must be between  0 and 10\r\rPlease give a proper input value for it.", ""},
      {"time before concentration", [](ChemicalArrays& c) { c.ChemicalSourceTimes[1] = "11"; c.ChemicalSourceConcentrations[0] = "x"; },
       "The concentration must be numeric values.\r\rPlease give a proper value in row number  1.", ""},
      {"concentration beyond the range", [](ChemicalArrays& c) { c.ChemicalSourceConcentrations[1] = "1E+999"; },
       "The input data give for Contaminant Conc. at Inflow Boundary in row number  2 = 1E+999 holds a number beyond "
       "the range of numbers the program computes with.\r\rPlease give a proper input value.",
       "Overflow"},
      {"concentration below 0", [](ChemicalArrays& c) { c.ChemicalSourceConcentrations[1] = "-2"; },
       "The value of concetration must be greater than zero.\r\rPlease give a proper values for it.", ""},
      {"marked time and concentration", [](ChemicalArrays& c) { c.ChemicalSourceTimes[1] = kMarker; c.ChemicalSourceConcentrations[1] = kMarker; },
       "", ""},
  };
  for (const Case& k : cases) {
    ChemicalArrays c = Chain();
    k.change(c);
    const auto problem = phrea::CheckUnsatSourceTable(c, 2, "0:10:1");
    if (k.message.empty()) {
      EXPECT_FALSE(problem.has_value()) << k.name << ": " << problem->Message;
      continue;
    }
    ASSERT_TRUE(problem.has_value()) << k.name;
    EXPECT_EQ(problem->Message, k.message) << k.name;
    EXPECT_EQ(problem->Title, frame::Contains(k.message, "beyond the range") ? "Overflow" : "Improper input data") << k.name;
  }
  // The limits are written in the format of their magnitude.
  ChemicalArrays c = Chain();
  c.ChemicalSourceTimes[1] = "1";
  EXPECT_EQ(phrea::CheckUnsatSourceTable(c, 2, "0:0.5:0.1")->Message,
            "Input value given for the time must be between  0 and 0.5\r\rPlease give a proper input value for it.");
}

}  // namespace
