// Every validation message of the window: its text, title, the focused input and the page in front.
#include <QTabWidget>

#include "phrea/ui/tests/inputform_support.h"
#include "platform/datagrid.h"

namespace phrea::ui::testing {
namespace {

struct Kind {
  const char* model;
  const char* aquifer;
  const char* source;
};
const Kind k1D{"One Dimensional", "Semi-Infinite", "Dirichlet"};
const Kind k2D{"Two Dimensional", "Infinite", "Continuous / Point"};
const Kind k2DGauss{"Two Dimensional", "Infinite", "Gaussian"};
const Kind k3D{"Three Dimensional", "Finite", "Finite / Patch"};

constexpr int kGrid = -1;

struct Case {
  const char* name;
  Kind kind;
  std::vector<std::pair<int, std::string>> boxes;
  std::vector<std::pair<std::string, std::string>> rows;  // time, concentration from row 1; empty: keep
  std::string message;
  std::string title;
  int focus;  // box index, or kGrid
  int page;
};

const std::string kProper = "\r\rPlease give a proper input value.";

const std::vector<Case> kCases = {
    {"1 empty", k1D, {{0, ""}}, {},
     "No input value has been given for Ground Water Darcy Velocity (V)." + kProper, "No input data", 0, 2},
    {"1 empty retardation", k1D, {{10, "  "}}, {},
     "No input value has been given for Retardation Coefficient (R)." + kProper, "No input data", 10, 2},
    {"2 retardation below one", k1D, {{10, "0.99"}}, {},
     "Retardation Coefficient (R) must be larger than or equal to one." + kProper, "Improper input data", 10, 2},
    {"3 retardation not a number", k1D, {{10, "1.5x"}}, {},
     "The input data give for Retardation Coefficient (R) = 1.5x is not correct." + kProper + "\r",
     "Invalid input format", 10, 2},
    {"4 single value range", k1D, {{3, "25"}}, {},
     "The input data give for X Coordinates (x) = 25 is not in the proper format.\r\rPlease use the two format: \r"
     "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).",
     "Invalid input format", 3, 0},
    // The rule of a range box left holds at Calculate! too: a part left empty is no range.
    {"4 trailing colon", k1D, {{3, "0:100:10:"}}, {},
     "The input data give for X Coordinates (x) = 0:100:10: is not in the proper format.\r\rPlease use the two format: \r"
     "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).",
     "Invalid input format", 3, 0},
    {"4 four colons", k1D, {{4, "0:1:1:1:1"}}, {},
     "The input data give for Time Range (t) = 0:1:1:1:1 is not in the proper format.\r\rPlease use the two format: \r"
     "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).",
     "Invalid input format", 4, 0},
    {"5 count below one", k1D, {{4, "0:-50:10"}}, {},
     "The input data give for X Coordinates (x) = 0:100:10 is not in the proper format.\r\r"
     "Please use the following two formats: \r    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.",
     "Invalid input format", 3, 0},
    {"6 time start", k1D, {{4, "5:50:5"}}, {{"5", "1"}},
     "Time Range (t) should start zero.\r\rPlease set Tmin as zero!\r", "Invalid input format", 4, 0},
    {"overflowing number", k1D, {{3, "0:1e999:1"}}, {},
     "The input data give for X Coordinates (x) = 0:1e999:1 holds a number beyond the range of numbers the program "
     "computes with." + kProper, "Overflow", 3, 0},
    {"more points than a grid", k2DGauss, {{1, "0:100:0.001"}}, {},
     "The input data give for Y Coordinates (y) = 0:100:0.001 gives more than 32767 points, more than a grid holds." +
         kProper, "Overflow", 1, 0},
    {"overflowing constant", k3D, {{3, "0:360:20:1e400"}}, {},
     "The input data give for Time Range (t) = 0:360:20:1e400 holds a number beyond the range of numbers the program "
     "computes with." + kProper, "Overflow", 3, 0},
    {"overflowing value", k2DGauss, {{4, "1e999"}}, {},
     "The input data give for Ground Water Darcy Velocity (V) = 1e999 holds a number beyond the range of numbers the "
     "program computes with." + kProper, "Overflow", 4, 2},
    {"7 constant outside", k1D, {{3, "0:100:10:150"}}, {},
     "Input constant value given for X Coordinates (x) must be between  0 and 100" + kProper, "Improper input data", 3, 0},
    {"9 zero porosity", k1D, {{8, ""}}, {},
     "Zero input value has been given for Aquifer Porosity (n)." + kProper, "Improper input data", 8, 2},
    // A porosity is a fraction: above one or below zero it is refused, naming its box.
    {"porosity above one", k1D, {{8, "1.5"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", 8, 2},
    {"negative porosity", k1D, {{8, "-0.3"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", 8, 2},
    {"porosity above one, two dimensions", k2D, {{9, "1.5"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", 9, 2},
    {"zero porosity, two dimensions", k2DGauss, {{9, "0"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", 9, 2},
    {"porosity above one, three dimensions", k3D, {{14, "1.0001"}}, {},
     "Input value given for Aquifer Porosity (n) must be greater than zero and not greater than one." + kProper,
     "Improper input data", 14, 2},
    {"12 empty time", k1D, {}, {{"", "1"}},
     "Not all values have been given for Time (day).\r\rPlease give a proper value in row number  1.", "No input data",
     kGrid, 1},
    {"12 missing row", k1D, {{5, "2"}}, {},
     "Not all values have been given for Time (day).\r\rPlease give a proper value in row number  2.", "No input data",
     kGrid, 1},
    {"13 time before the first", k1D, {{5, "2"}}, {{"0", "1"}, {"-5", "2"}},
     "All time values must be greater than 0, which is the  initial time value.\r\r"
     "Please give a proper value in row number  2.",
     "Improper input data", kGrid, 1},
    {"14 time beyond the range", k1D, {{5, "2"}}, {{"0", "1"}, {"60", "2"}},
     "Input value given for Time (day) must be between  0 and 50\r\rPlease give a proper input value in row number  2.",
     "Improper input data", kGrid, 1},
    {"15 initial concentration zero", k1D, {}, {{"0", "0"}},
     "The value of initial concentration must be greater than zero.\r\rPlease give a proper value in first row.",
     "Improper input data", kGrid, 1},
    {"16 empty first concentration", k1D, {}, {{"0", ""}},
     "Not all values have been given for Contaminant Conc. at Inflow Boundary (mg/l).\r\r"
     "Please give a proper value in row number  1.",
     "No input data", kGrid, 1},
    {"16 empty later concentration", k1D, {{5, "2"}}, {{"0", "1"}, {"10", ""}},
     "Not all values have been given for Contaminant Conc. at Inflow Boundary (mg/l).\r\r"
     "Please give a proper value in row number  2.",
     "No input data", kGrid, 1},
    {"17 first concentration not numeric", k1D, {}, {{"0", "abc"}},
     "Contaminant Conc. at Inflow Boundary (mg/l) given is not a numeric value.\r\r"
     "Please give a proper value in row number  1.",
     "No input data", kGrid, 1},
    // A time cell is checked as a box is, naming its column and row: not wholly a number, or a number
    // beyond the range (a decimal comma would be read as its leading digits).
    {"time with a decimal comma", k1D, {{5, "2"}}, {{"0", "1"}, {"2,5", "2"}},
     "Time (day) given is not a numeric value.\r\rPlease give a proper value in row number  2.", "No input data",
     kGrid, 1},
    {"time with letters", k1D, {{5, "2"}}, {{"0", "1"}, {"20abc", "2"}},
     "Time (day) given is not a numeric value.\r\rPlease give a proper value in row number  2.", "No input data",
     kGrid, 1},
    {"first time with a letter", k1D, {}, {{"0x", "1"}},
     "Time (day) given is not a numeric value.\r\rPlease give a proper value in row number  1.", "No input data",
     kGrid, 1},
    {"first time with a decimal comma", k1D, {}, {{"0,0", "1"}},
     "Time (day) given is not a numeric value.\r\rPlease give a proper value in row number  1.", "No input data",
     kGrid, 1},
    {"time beyond the range", k1D, {{5, "2"}}, {{"0", "1"}, {"1e999", "2"}},
     "The input data give for Time (day) in row number  2 = 1e999 holds a number beyond the range of numbers the "
     "program computes with." + kProper, "Overflow", kGrid, 1},
    {"concentration beyond the range", k1D, {{5, "2"}}, {{"0", "1"}, {"20", "1e999"}},
     "The input data give for Contaminant Conc. at Inflow Boundary (mg/l) in row number  2 = 1e999 holds a number "
     "beyond the range of numbers the program computes with." + kProper, "Overflow", kGrid, 1},
    {"later concentration not numeric", k1D, {{5, "2"}}, {{"0", "1"}, {"20", "2x"}},
     "Contaminant Conc. at Inflow Boundary (mg/l) given is not a numeric value.\r\r"
     "Please give a proper value in row number  2.",
     "No input data", kGrid, 1},
    {"18 first time not the start", k1D, {}, {{"10", "1"}},
     "The first row indicates the initial conditions. The time choosen in there must be the same as first element in "
     "the Time Range ( 0).\r\rPlease give a proper value.",
     "Improper input data", kGrid, 1},
    {"4 two-dimensional time range", k2D, {{3, "0:100"}}, {},
     "The input data give for Time Range (t) = 0:100 is not in the proper format.\r\rPlease use the format: \r"
     "     Minimum:Maximum:Interval (e.g. 0:100:1).",
     "Invalid input format", 3, 0},
    {"5 two-dimensional y count", k2D, {{1, "20:-20:20"}}, {},
     "The input data give for X Coordinates (x) = 0:100:50:50 is not in the proper format.\r\r"
     "Please use the following two formats: \r  Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.",
     "Invalid input format", 0, 0},
    {"8 point outside (disabled point box: its range box)", k2D, {{0, "0:100:50:150"}}, {},
     "Input value given for X Coordinate must be between  0 and 100" + kProper, "Improper input data", 0, 0},
    {"10 negative recharge", k2D, {{15, "-1"}}, {},
     "Input value given for Net Recharge (q) must be equal to or greater than zero." + kProper, "Improper input data",
     15, 2},
    {"11 zero thickness", k2D, {{16, "0"}}, {},
     "Input value given for Effective Aquifer Thickness (B) must be greater than zero." + kProper,
     "Improper input data", 16, 2},
    {"1 two-dimensional source", k2D, {{10, ""}}, {},
     "No input value has been given for Center of Contaminant Source in X Direction (Xc)." + kProper, "No input data",
     10, 1},
    {"1 three-dimensional width", k3D, {{4, ""}}, {},
     "No input value has been given for Width of Contaminant Source (Ws)." + kProper, "No input data", 4, 1},
    {"4 three-dimensional z range", k3D, {{2, "5"}}, {},
     "The input data give for Z Coordinates (z) = 5 is not in the proper format.\r\rPlease use the two format: \r"
     "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1).",
     "Invalid input format", 2, 0},
    {"8 three-dimensional z point", k3D, {{2, "0:10:5:20"}}, {},
     "Input value given for Z Coordinate must be between  0 and 10" + kProper, "Improper input data", 2, 0},
    // A half-life of 0 is refused in every dimension (once run to zeros in two and three, taking seconds).
    {"zero half-life, two dimensions", k2D, {{6, "0"}}, {},
     "Zero input value has been given for Contaminant Half-Life." + kProper, "Improper input data", 6, 2},
    {"zero half-life, three dimensions", k3D, {{13, "0"}}, {},
     "Zero input value has been given for Contaminant Half-Life." + kProper, "Improper input data", 13, 2},
    // A negative half-life (growth, not decay) is refused in every dimension as well.
    {"negative half-life, one dimension", k1D, {{2, "-5"}}, {},
     "Input value given for Contaminant Half-Life must be greater than zero." + kProper, "Improper input data", 2, 2},
    {"negative half-life, two dimensions", k2D, {{6, "-5"}}, {},
     "Input value given for Contaminant Half-Life must be greater than zero." + kProper, "Improper input data", 6, 2},
    {"negative half-life, three dimensions", k3D, {{13, "-1e-3"}}, {},
     "Input value given for Contaminant Half-Life must be greater than zero." + kProper, "Improper input data", 13, 2},
    {"half-life not a number, two dimensions", k2D, {{6, "5d"}}, {},
     "The input data give for Contaminant Half-Life = 5d is not correct." + kProper + "\r", "Invalid input format",
     6, 2},
    {"12 three-dimensional grid", k3D, {}, {{" ", "1"}},
     "Not all values have been given for Time (day).\r\rPlease give a proper value in row number  1.", "No input data",
     kGrid, 1},
};

int DimensionOf(const Kind& kind) {
  const std::string name = kind.model;
  return name == "One Dimensional" ? 1 : name == "Two Dimensional" ? 2 : 3;
}

TEST_F(InputFormTest, EveryValidationMessage) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    State() = ProgramState{};
    messages_.Clear();
    Open(c.kind.model, c.kind.aquifer, c.kind.source);
    const int d = DimensionOf(c.kind);
    d == 1 ? FillOneDim() : d == 2 ? FillTwoDim() : FillThreeDim();
    if (c.rows.size() > 1) {
      State().ModelData.SuperpositionCount = static_cast<int16_t>(c.rows.size());
      State().SuperpositionTable.resize(c.rows.size());
      W().SendGWDataToTGData();
    }
    for (size_t r = 0; r < c.rows.size(); ++r) SetRow(static_cast<int>(r) + 1, c.rows[r].first, c.rows[r].second);
    for (const auto& [index, text] : c.boxes) Set(d, index, text);
    W().Tab(d)->setCurrentIndex(c.page == 2 ? 0 : 2);
    messages_.Answer(platform::vbOK);
    EXPECT_FALSE(W().ValidateInput());
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().prompt, c.message);
    EXPECT_EQ(messages_.Last().title, c.title);
    EXPECT_EQ(messages_.Last().style, platform::vbOKOnly + platform::vbExclamation);
    QWidget* expected = c.focus == kGrid ? static_cast<QWidget*>(W().InputTG(d)) : W().Text(d, c.focus);
    EXPECT_EQ(W().focusWidget(), expected);
    EXPECT_EQ(W().Tab(d)->currentIndex(), c.page);
  }
}

TEST_F(InputFormTest, ValidInputsPassAndFillThePointBoxes) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:40", "0:50:10");
  Set(1, 6, "typed");
  Set(1, 2, "Monte Carlo" + std::string(500, ' ') + "|5:1");  // a marker is never judged for its value
  EXPECT_TRUE(W().ValidateInput());
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(Get(1, 6), "40");
  EXPECT_EQ(Get(1, 7), "50");
  EXPECT_EQ(State().ModelData.XCount, 11);
  EXPECT_EQ(State().ModelData.TCount, 6);

  // Boxes of a hidden panel are skipped.
  State() = ProgramState{};
  Open(k2DGauss.model, k2DGauss.aquifer, k2DGauss.source);
  FillTwoDim();
  Set(2, 10, "");
  EXPECT_TRUE(W().ValidateInput());
  EXPECT_TRUE(messages_.Boxes().empty());
}

}  // namespace
}  // namespace phrea::ui::testing
