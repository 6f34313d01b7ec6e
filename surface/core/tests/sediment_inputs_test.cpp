// The sediment window's headless rules: the input check, the count rule and the Monte Carlo
// set-up lists.
#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "base/basic.h"
#include "platform/msgbox.h"
#include "surface/core/input_checks.h"
#include "surface/core/sediment_inputs.h"

namespace surface {
namespace {

// The rows of a model's layout holding texts; rows beyond the layout are hidden.
class Rows : public InputRowAccess {
 public:
  Rows(SedimentModel model, std::vector<std::string> texts) : layout_(SedimentLayout(model)), texts_(std::move(texts)) {
    texts_.resize(14);
  }
  std::string Caption(int k) const override {
    return k < static_cast<int>(layout_.rows.size()) ? layout_.rows[static_cast<size_t>(k)].caption : "hidden";
  }
  std::string Text(int k) const override { return texts_[static_cast<size_t>(k)]; }
  void SetText(int k, const std::string& text) override { texts_[static_cast<size_t>(k)] = text; }
  bool Visible(int k) const override { return k < static_cast<int>(layout_.rows.size()); }

 private:
  SedimentModelLayout layout_;
  std::vector<std::string> texts_;
};

// The one message of a refused range text.
std::string Refused(const std::string& name, const std::string& text, const std::string& reason) {
  return "The input data given for " + name + " = " + text + " is not a proper range: " + reason +
         ".\r\rPlease use a number or one of the following two formats: \r    Minimum:Maximum:Interval, "
         "Minimum:Maximum:Interval:Constant,\rwith Maximum not less than Minimum, a positive Interval and at most "
         "32767 points.";
}

TEST(SedimentInputs, FirstProblemOfEachModel) {
  const std::vector<std::string> fletcher{"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "2"};
  const std::vector<std::string> onishi{"2", "1", "0.5", "0:10:2:5", "3", "0.2", "3", "0.01"};
  const std::string marker = MonteCarloMarker("50", 1);
  auto with = [](std::vector<std::string> rows, size_t k, const std::string& text) {
    rows[k] = text;
    return rows;
  };
  struct Case {
    SedimentModel model;
    std::vector<std::string> rows;
    std::vector<double> volumes;
    std::string message;  // empty: passes
    std::string title;
    int row;
  } cases[] = {
      {SedimentModel::Fletcher, fletcher, {}, "", "", -1},
      {SedimentModel::Fletcher, with(fletcher, 3, "  "), {},
       "No input value has been given for Decay (Lambda).\r\rPlease give an appropriate input value.", "No Input Data", 3},
      {SedimentModel::Fletcher, with(fletcher, 0, "-2"), {},
       "The value of 'River Flow Rate (Qriver)' cannot be less than or equal to zero.", "Input Data Error", 0},
      {SedimentModel::Fletcher, with(fletcher, 0, marker), {}, "", "", -1},
      {SedimentModel::Fletcher, with(fletcher, 4, "-2"), {}, "The value of 'River Velocity (V)' cannot be less than zero.",
       "Input Data Error", 4},
      {SedimentModel::Fletcher, with(fletcher, 4, "0"), {}, "The value of 'River Velocity (V)' cannot be zero.",
       "Input Data Error", 4},
      {SedimentModel::Onishi, onishi, {0, 10, 20, 30}, "", "", -1},
      {SedimentModel::Onishi, onishi, {0, 10, 20, 0},
       "No Tank can have zero water volume. The value of Water Volume of Tank  3 is equal to zero.", "Input Data Error", -1},
      // Tanks before the last with equal rates Q/V, which the solution divides by the difference of.
      {SedimentModel::Onishi, onishi, {0, 10, 20, 30}, "", "", -1},
      {SedimentModel::Onishi, onishi, {0, 10, 10, 30},
       "Tanks 1 and 2 have the same ratio of flow discharge to water volume: every tank but the last needs a rate "
       "of its own.",
       "Input Data Error", -1},
      {SedimentModel::Onishi, onishi, {0, 30, 20, 30}, "", "", -1},  // the last tank may share its rate
      // A tank beyond the count is not looked at.
      {SedimentModel::Onishi, with(onishi, 6, "2"), {0, 10, 20, 0}, "", "", -1},
      {SedimentModel::Onishi, with(with(onishi, 2, "0.5"), 5, "-2"), {0, 1, 1, 1},
       "The value of 'Equil. Distribution Coeff. (Kd)' cannot be less than zero.", "Input Data Error", 5},
      {SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", ""}, {},
       "No input value has been given for Time Range (Min:Max:Step:Cons).\r\rPlease give an appropriate input value.",
       "No Input Data", 9},
      // A comma in any input; a count the lists do not hold.
      {SedimentModel::Fletcher, with(fletcher, 1, "1,5e6"), {},
       "The input of 'Radionuclide Flow Rate (Qxdxtdt)' holds a comma: 1,5e6\r\rPlease give the value without "
       "commas (decimals are written with a point).",
       "Input Data Error", 1},
      {SedimentModel::Fletcher, with(fletcher, 7, "3"), {},
       "The value of 'Number of Tributries (n)' is 3, but the list holds 2 tributaries.\r\rPlease leave the row "
       "with Tab or Enter to resize the list and give its values.",
       "Input Data Error", 7},
      {SedimentModel::Onishi, with(onishi, 6, "4"), {0, 10, 20, 30},
       "The value of 'Number of Tanks (n)' is 4, but the list holds 3 tanks.\r\rPlease leave the row with Tab or "
       "Enter to resize the list and give its values.",
       "Input Data Error", 6},
      // Range texts: reversed, an empty constant, not a number, one colon, a zero step, and a grid too large.
      {SedimentModel::Onishi, with(onishi, 3, "10:0:2:5"), {}, Refused("Time Range (Min:Max:Step:Cons)", "10:0:2:5",
       "the maximum is less than the minimum"), "Input Error", 3},
      {SedimentModel::Onishi, with(onishi, 3, "0:10:2:"), {}, Refused("Time Range (Min:Max:Step:Cons)", "0:10:2:",
       "a part is missing"), "Input Error", 3},
      {SedimentModel::Onishi, with(onishi, 3, "abc"), {}, Refused("Time Range (Min:Max:Step:Cons)", "abc",
       "\"abc\" is not a number"), "Input Error", 3},
      {SedimentModel::Onishi, with(onishi, 3, "0:10"), {}, Refused("Time Range (Min:Max:Step:Cons)", "0:10",
       "it needs two or three colons"), "Input Error", 3},
      {SedimentModel::Onishi, with(onishi, 3, "0:10:0"), {}, Refused("Time Range (Min:Max:Step:Cons)", "0:10:0",
       "the interval is zero"), "Input Error", 3},
      {SedimentModel::Onishi, with(onishi, 3, "0:10:-2"), {}, Refused("Time Range (Min:Max:Step:Cons)", "0:10:-2",
       "the interval is negative"), "Input Error", 3},
      {SedimentModel::Onishi, with(onishi, 3, "0:40000:1"), {}, Refused("Time Range (Min:Max:Step:Cons)", "0:40000:1",
       "it gives too many points"), "Input Error", 3},
      {SedimentModel::Estuaries, {"1", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0:20000:1", "0:20000:1"}, {},
       "The ranges X Coordinates (Min:Max:Step:Cons) = 0:20000:1 and Time Range (Min:Max:Step:Cons) = 0:20000:1 give "
       "400040001 points together.\r\rPlease choose larger intervals: at most 4000000 points can be computed at once.",
       "Input Error", 12},
      // The domain of each solution: a time range reaching before the release, at its minimum or
      // at its constant, and values outside the solution's domain, each refused naming its row.
      {SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "-10:10:5"}, {},
       "The minimum value of 'Time Range (Min:Max:Step:Cons)' cannot be less than zero.", "Input Data Error", 9},
      {SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:-5"}, {},
       "The constant value of 'Time Range (Min:Max:Step:Cons)' cannot be less than zero.", "Input Data Error", 9},
      {SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "-5"}, {},
       "The value of 'Time Range (Min:Max:Step:Cons)' cannot be less than zero.", "Input Data Error", 9},
      {SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:0"}, {}, "", "",
       -1},
      {SedimentModel::Lakes, {"-1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2"}, {},
       "The value of 'Instantaneous Release of\r  Radionuclide (M1)' cannot be less than or equal to zero.",
       "Input Data Error", 0},
      {SedimentModel::Lakes, {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0", "0.5", "0:10:2"}, {},
       "The value of 'Depth of Sediment Layer (d2)' cannot be less than or equal to zero.", "Input Data Error", 7},
      {SedimentModel::Lakes, {"1000", "1e6", "0", "0", "0.001", "0", "5", "0.1", "0.5", "0:10:2"}, {},
       "The value of 'Freshwater Flow Rate (q)' cannot be zero while the sedimentation velocity (V) and the transfer "
       "coefficient (Kf) are zero.",
       "Input Data Error", 2},
      {SedimentModel::Lakes, {"1000", "1e6", "abc", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2"}, {},
       "The value of 'Freshwater Flow Rate (q)' is not a number: abc.\r\rPlease give an appropriate input value.",
       "Input Data Error", 2},
      // Counts the one count rule refuses, named by their row; a tank model needs two tanks.
      {SedimentModel::Fletcher, with(fletcher, 7, "-2"), {},
       "The value of 'Number of Tributries (n)' is not a count from 1 to 32767: -2.", "Input Data Error", 7},
      {SedimentModel::Fletcher, with(fletcher, 7, "0.3"), {},
       "The value of 'Number of Tributries (n)' is not a count from 1 to 32767: 0.3.", "Input Data Error", 7},
      {SedimentModel::Fletcher, with(fletcher, 7, "abc"), {},
       "The value of 'Number of Tributries (n)' is not a count from 1 to 32767: abc.", "Input Data Error", 7},
      {SedimentModel::Fletcher, with(fletcher, 7, "1e400"), {}, "Number of Tributries (n) cannot be larger than 32767.",
       "Overflow", 7},
      {SedimentModel::Onishi, with(onishi, 6, "1"), {0, 10, 20, 30},
       "The value of 'Number of Tanks (n)' is not a count from 2 to 32767: 1.\r\rThe model gives the concentration in "
       "the last tank, fed through the tanks before it, so it needs at least 2 tanks.",
       "Input Data Error", 6},
      // A value beyond the doubles is refused naming its row before anything reads it.
      {SedimentModel::Lakes, {"1e400", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"}, {},
       "The value of 'Instantaneous Release of\r  Radionuclide (M1)' is beyond the range of numbers: 1e400.\r\rPlease "
       "give an appropriate input value.",
       "Input Data Error", 0},
      {SedimentModel::Onishi, with(onishi, 3, "0:10:2:-1"), {},
       "The constant value of 'Time Range (Min:Max:Step:Cons)' cannot be less than zero.", "Input Data Error", 3},
      {SedimentModel::Onishi, with(onishi, 0, "-2"), {},
       "The value of 'Influx of Dissolved Radio-\r  nuclide in First Tank (CL1)' cannot be less than zero.",
       "Input Data Error", 0},
      {SedimentModel::Estuaries, {"-1", "-5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0:100:50", "1"}, {},
       "The value of 'Instantaneous Release of\r  Radionuclide (M1)' cannot be less than zero.", "Input Data Error", 0},
      {SedimentModel::Estuaries, {"1", "5", "0", "0", "0", "0", "0", "1", "0", "1", "1", "-100:100:50", "0:3:1"}, {},
       "The minimum value of 'Time Range (Min:Max:Step:Cons)' cannot be less than or equal to zero.",
       "Input Data Error", 12},
      {SedimentModel::Estuaries, {"1", "5", "0", "0", "0", "0", "0", "1", "0", "1", "1", "-100:100:50", "1:3:1"}, {}, "",
       "", -1},
      {SedimentModel::Estuaries, {"1", "5", "0", "0", "0", "0", "0", "0", "0", "1", "1", "-100:100:50", "1:3:1"}, {},
       "The value of 'Long. Diff. Coeff. in Water. (Ddx)' cannot be less than or equal to zero.", "Input Data Error", 7},
  };
  for (const Case& c : cases) {
    SedimentArraySet arrays;
    arrays.TributaryFlows = arrays.TributaryConcentrations = {0, 1, 1};
    arrays.TankWaterVolumes = c.volumes.empty() ? std::vector<double>{0, 1, 1, 1} : c.volumes;
    arrays.TankFlowDischarges.assign(arrays.TankWaterVolumes.size(), 1.0);
    const auto problem = CheckSedimentInputs(c.model, Rows(c.model, c.rows), arrays);
    if (c.message.empty()) {
      EXPECT_FALSE(problem) << problem->prompt;
      continue;
    }
    ASSERT_TRUE(problem) << c.message;
    EXPECT_EQ(problem->prompt, c.message);
    EXPECT_EQ(problem->title, c.title);
    EXPECT_EQ(problem->focus, c.row) << c.message;
    const bool exclamation = c.title == "No Input Data" || c.title == "Input Error" || frame::Contains(c.message, "comma") ||
                             frame::Contains(c.message, "not a number") || frame::Contains(c.message, "beyond the range");
    EXPECT_EQ(problem->style, exclamation ? platform::vbExclamation : platform::vbCritical);
  }
}

// The count a count row holds: a number from the least count to 32767, rounded half to even;
// anything else is no count (and the row's refusal names it).
TEST(SedimentInputs, CountRule) {
  const struct {
    const char* text;
    int least, count;  // 0: no count
  } cases[] = {{"3", 1, 3},     {" 3 ", 1, 3},   {"2.5", 1, 2},  {"3.5", 1, 4},  {"1", 1, 1},     {"32767", 1, 32767},
               {"32767.4", 1, 32767}, {"0.3", 1, 0}, {"0.5", 1, 0}, {"0.99", 1, 0}, {"0", 1, 0},  {"-4", 1, 0},
               {"", 1, 0},      {"abc", 1, 0},   {"2:3", 1, 0},  {"1e400", 1, 0}, {"-1e400", 1, 0}, {"32767.5", 1, 0},
               {"40000", 1, 0}, {"1", 2, 0},     {"2", 2, 2}};
  for (const auto& c : cases) {
    const std::optional<int> count = RowCount(c.text, c.least);
    EXPECT_EQ(count.value_or(0), c.count) << c.text << " from " << c.least;
    const Rows rows(SedimentModel::Fletcher, {"", "", "", "", "", "", "", c.text});
    EXPECT_EQ(CountRowRefusal(rows, 7, c.least).has_value(), c.count == 0) << c.text;
  }
}

TEST(SedimentInputs, MonteCarloSetupOffersValueRowsOnly) {
  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  Sediment(SedimentModel::Lakes).Inputs = {"1000", "1e6", "10", "0.0123456789", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"};
  const Rows rows(SedimentModel::Lakes, {});
  frame::MonteCarloWindowSetup setup = SedimentMonteCarloSetup(SedimentModel::Lakes, rows);
  EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (Sediment)");
  EXPECT_EQ(setup.Header, "Lakes");
  EXPECT_EQ(setup.Variables,
            (std::vector<std::string>{"Instantaneous Release of\r  Radionuclide (M1)", "Freshwater Flow Rate (q)",
                                      "Sedimentation Velocity (V)", "Decay (Lambda)",
                                      "Coefficient of Direct\r  Radionuclide Transfer (Kf)",
                                      "Equil. Distribution Coeff. (Kd)", "Depth of Water Layer (d1)",
                                      "Depth of Sediment Layer (d2)"}));
  EXPECT_EQ(setup.Means[2], "0.01235");  // shortened as the window shows values
  EXPECT_EQ(setup.Means[5], "0.5");
  // A working set of another size is re-sized and cleared; one of this size is kept.
  EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 9);
  EXPECT_FALSE(frame::MonteCarlo().MonteCarloDataLoaded);
  SedimentMonteCarloSetup(SedimentModel::Lakes, rows);
  EXPECT_TRUE(frame::MonteCarlo().MonteCarloDataLoaded);

  for (auto [model, offered] : {std::pair{SedimentModel::Fletcher, std::vector<int>{0, 1, 2, 3, 4, 6}},
                                {SedimentModel::Onishi, std::vector<int>{0, 1, 2, 5, 7}},
                                {SedimentModel::Estuaries, std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
    EXPECT_EQ(SedimentMonteCarloRows(model), offered);
    for (int k : offered) EXPECT_FALSE(SedimentLayout(model).rows[static_cast<size_t>(k)].range);
  }
}

}  // namespace
}  // namespace surface
