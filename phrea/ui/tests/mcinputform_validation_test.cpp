// Every validation message of the multi-chemical window: text, title, icon, focused box and the
// page in front; the chain and source tables after the boxes.
#include <QTabWidget>

#include "phrea/ui/tests/mcinputform_support.h"

namespace phrea::ui::testing {
namespace {

constexpr int kNoFocus = -1;
const std::string kProper = "\r\rPlease give a proper input value.";

struct Case {
  const char* name;
  int dimension;
  std::vector<std::pair<int, std::string>> boxes;
  std::vector<ChainRow> chain;  // empty: the valid chain of two
  std::string message;
  std::string title;
  int icon;
  int focus;  // box index or kNoFocus (table messages move no focus)
  int page;
};

const int kWarn = platform::vbExclamation;
const int kStop = platform::vbCritical;

const std::vector<Case> kCases = {
    {"missing velocity", 1, {{0, ""}}, {},
     "No input value has been given for Ground Water Darcy Velocity (V)." + kProper, "No input data", kWarn, 0, 3},
    {"retardation below one", 1, {{10, "abc"}}, {},
     "Retardation Coefficient (R) must be larger than or equal to one." + kProper, "Improper input data", kWarn, 10, 3},
    {"retardation not numeric", 1, {{10, "1.5x"}}, {},
     "The input data give for Retardation Coefficient (R) = 1.5x is not correct." + kProper + "\r",
     "Invalid input format", kWarn, 10, 3},
    {"count not numeric", 1, {{11, "x"}}, {},
     "The input value for Number of Chemicalsis not a integer." + kProper, "No input data", kWarn, 11, 1},
    {"count below one", 1, {{11, "0"}}, {},
     "The input value for Number of Chemicalsis less than one." + kProper, "No input data", kWarn, 11, 1},
    {"range format", 1, {{3, "0:100"}}, {},
     "The input data give for X Coordinates (x) = 0:100 is not in the proper format.\r\rPlease use the two format: \r"
     "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).",
     "Invalid input format", kWarn, 3, 0},
    {"time count below one names the x range", 1, {{4, "0:-100:10"}}, {},
     "The input data give for X Coordinates (x) = 0:100:10:40 is not in the proper format.\r\r"
     "Please use the following two formats: \r    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.",
     "Invalid input format", kWarn, 3, 0},
    {"time start", 1, {{4, "100:0:-10"}}, {},
     "Time Range (t) should start zero.\r\rPlease set Tmin as zero!\r", "Invalid input format", kWarn, 4, 0},
    {"constant outside the x range", 1, {{3, "0:100:10:150"}}, {},
     "Input constant value given for X Coordinates (x) must be between  0 and 100" + kProper, "Improper input data",
     kWarn, 3, 0},
    {"zero porosity", 1, {{8, "0"}}, {},
     "Zero input value has been given for Aquifer Porosity (n)." + kProper, "Improper input data", kWarn, 8, 3},
    {"porosity above one", 1, {{8, "1.5"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", kWarn, 8, 3},
    {"porosity above one, two dimensions", 2, {{9, "1.5"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", kWarn, 9, 3},
    {"negative porosity, three dimensions", 3, {{14, "-0.1"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", kWarn, 14, 3},
    {"2-D point outside", 2, {{0, "0:100:10:150"}}, {},
     "Input value given for X Coordinate must be between  0 and 100" + kProper, "Improper input data", kWarn, 0, 0},
    {"2-D time format", 2, {{3, "0:100"}}, {},
     "The input data give for Time Range (t) = 0:100 is not in the proper format.\r\rPlease use the format: \r"
     "     Minimum:Maximum:Interval (e.g. 0:100:1).",
     "Invalid input format", kWarn, 3, 0},
    {"2-D negative recharge", 2, {{15, "-1"}}, {},
     "Input value given for Net Recharge (q) must be equal to or greater than zero." + kProper, "Improper input data",
     kWarn, 15, 3},
    {"3-D thickness not positive", 3, {{20, "0"}}, {},
     "Input value given for Effective Aquifer Thickness (B) must be greater than zero." + kProper,
     "Improper input data", kWarn, 20, 3},
    {"3-D count below one", 3, {{23, "0"}}, {},
     "The input value for Number of Chemicalsis less than one." + kProper, "No input data", kWarn, 23, 1},
    // The chain table: stop icon, the Coordinates page afterwards.
    {"name missing", 1, {}, {{"A", "0.1", "1", "0", "1"}, {" ", "0.2", "1", "0", "1"}},
     "Not all values have been given for chemical names.\r\rPlease give proper chemical names.", "No input data", kStop,
     kNoFocus, 0},
    {"zero decay rate", 1, {}, {{"A", "0", "1", "0", "1"}, {"B", "0.2", "1", "0", "1"}},
     "The value of destruction rates must be greater than zero.\r\rPlease give a proper values for destruction rates.",
     "Improper input data", kStop, kNoFocus, 0},
    {"yield not numeric", 1, {}, {{"A", "0.1", "y", "0", "1"}, {"B", "0.2", "1", "0", "1"}},
     "The yield facotrs must be numeric values.\r\rPlease give a proper value in row number  1.", "Improper input data",
     kStop, kNoFocus, 0},
    // A cell is checked as a box is: a text that is not wholly a number, or a number beyond the range,
    // is refused naming its column and row.
    {"decay rate with a decimal comma", 1, {}, {{"A", "0.1", "1", "0", "1"}, {"B", "0,2", "1", "0", "1"}},
     "The destruction rates must be numeric values.\r\rPlease give a proper value in row number  2.",
     "Improper input data", kStop, kNoFocus, 0},
    {"decay rate beyond the range", 1, {}, {{"A", "1e999", "1", "0", "1"}, {"B", "0.2", "1", "0", "1"}},
     "The input data give for Decay rate in row number  1 = 1e999 holds a number beyond the range of numbers the "
     "program computes with.\r\rPlease give a proper input value.",
     "Overflow", kStop, kNoFocus, 0},
    {"yield beyond the range", 1, {}, {{"A", "0.1", "1", "0", "1"}, {"B", "0.2", "1e999", "0", "1"}},
     "The input data give for Effective yield factor in row number  2 = 1e999 holds a number beyond the range of "
     "numbers the program computes with.\r\rPlease give a proper input value.",
     "Overflow", kStop, kNoFocus, 0},
    {"source time beyond the range", 2, {}, {{"A", "0.1", "1", "1e999", "1"}, {"B", "0.2", "1", "0", "1"}},
     "The input data give for Time in row number  1 = 1e999 holds a number beyond the range of numbers the program "
     "computes with.\r\rPlease give a proper input value.",
     "Overflow", kStop, kNoFocus, 2},
    {"source concentration beyond the range", 3, {}, {{"A", "0.1", "1", "0", "1"}, {"B", "0.2", "1", "0", "1e999"}},
     "The input data give for Contaminant Conc. at Inflow Boundary in row number  2 = 1e999 holds a number beyond the "
     "range of numbers the program computes with.\r\rPlease give a proper input value.",
     "Overflow", kStop, kNoFocus, 2},
    {"source time not a number", 1, {}, {{"A", "0.1", "1", "0", "1"}, {"B", "0.2", "1", "20abc", "1"}},
     "The times must be numeric values.\r\rPlease give a proper value in row number  2.", "Improper input data", kStop,
     kNoFocus, 2},
    {"equal decay rates", 1, {}, {{"A", "0.1", "1", "0", "1"}, {"B", "0.2", "0", "0", "1"}, {"C", "0.10", "1", "0", "1"}},
     "The decay rate of chemical  1 is the same as that of chemical  3.\rThis will result in incorrect solution. "
     "Please give the proper values\rfor the decay rates.\r\r",
     "Improper input data", kStop, kNoFocus, 0},
    {"count beyond the grid rows", 1, {{11, "3"}}, {},
     "Not all values have been given for chemical names.\r\rPlease give proper chemical names.", "No input data", kStop,
     kNoFocus, 0},
    // The source table: the source page afterwards.
    {"blank source time", 1, {}, {{"A", "0.1", "1", "", "1"}, {"B", "0.2", "1", "0", "1"}},
     "The times must be numeric values.\r\rPlease give a proper value for it.", "Improper input data", kStop, kNoFocus, 2},
    {"source time outside", 1, {}, {{"A", "0.1", "1", "0", "1"}, {"B", "0.2", "1", "50.5", "1"}},
     "Input value given for the time must be between  0 and 50\r\rPlease give a proper input value for it.",
     "Improper input data", kStop, kNoFocus, 2},
    {"negative concentration", 1, {}, {{"A", "0.1", "1", "0", "-1"}, {"B", "0.2", "1", "0", "1"}},
     "The value of concetration must be greater than zero.\r\rPlease give a proper values for it.", "Improper input data",
     kStop, kNoFocus, 2},
};

TEST_F(MCInputFormTest, EveryValidationMessage) {
  const char* models[] = {"", "One Dimensional", "Two Dimensional", "Three Dimensional"};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    messages_.Clear();
    const int d = c.dimension;
    Open(models[d], d == 3 ? "Finite" : "Infinite", d == 2 ? "Continuous / Point" : d == 3 ? "Finite / Patch" : "Dirichlet");
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    if (!c.chain.empty()) SetChain(d, c.chain);
    for (const auto& [index, text] : c.boxes) Set(d, index, text);
    W().Tab(d)->setCurrentIndex(c.page == 3 ? 0 : 3);
    QWidget* before = W().focusWidget();
    messages_.Answer(platform::vbOK);
    EXPECT_FALSE(W().ValidateInput());
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().prompt, c.message);
    EXPECT_EQ(messages_.Last().title, c.title);
    EXPECT_EQ(messages_.Last().style, platform::vbOKOnly + c.icon);
    EXPECT_EQ(W().focusWidget(), c.focus == kNoFocus ? before : W().Text(d, c.focus));
    EXPECT_EQ(W().Tab(d)->currentIndex(), c.page);
  }
}

TEST_F(MCInputFormTest, ValidChainPassesWithMarkedCellsSkipped) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  // A marked decay rate is not judged for its value, and in the equality test takes its base value.
  SetChain(1, {{"A", "Monte Carlo" + std::string(20, ' ') + "|0.3:1", "1", "0", "1"}, {"B", "0.2", "0", "50", "0"}});
  EXPECT_TRUE(W().ValidateInput());
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(Get(1, 6), "40");
  EXPECT_EQ(Get(1, 7), "50");
  EXPECT_EQ(State().ModelData.XCount, 11);
  EXPECT_EQ(State().ModelData.TCount, 6);
}

}  // namespace
}  // namespace phrea::ui::testing
