#include "air/core/boxgas/validation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/msgbox.h"

namespace air::boxgas {
namespace {

const std::string CR2 = "\r\r";
const std::array<std::string, 3> kBoxCaptions = {" Mean Annual Wind Speed",
                                                 " Width of Box Perpendicular to Wind Direction  ",
                                                 " Height of Mixing Zone (Top of the Box)"};

TEST(BoxValidation, FirstBadInputIsReported) {
  struct Case {
    std::string emission;
    std::array<std::string, 3> params;
    int field;  // -1: accepted
    std::string prompt;
  };
  const std::string marker = "Monte Carlo            | 5: 1";
  const Case cases[] = {
      {"100", {"2", "50", "10"}, -1, ""},
      {" ", {"2", "50", "10"}, 0, "Emission Rate is empty!" + CR2 + "Please input a proper value for Emission Rate."},
      {"abc", {"2", "50", "10"}, 0, "Emission Rate input is not a numeric value!" + CR2 +
                                        "Please input a proper value for Emission Rate."},
      {"0", {"", "", ""}, 0, "Emission Rate must be larger than zero!" + CR2 +
                                 "Please input a proper value for Emission Rate."},
      {marker, {"", "50", "10"}, 1, "Mean Annual Wind Speed is empty!" + CR2 +
                                        "Please input a proper value for Mean Annual Wind Speed."},
      {"1", {"2", "-2", "abc"}, 2, "Width of Box Perpendicular to Wind Direction must be larger than zero!" + CR2 +
                                       "Please input a proper value for Width of Box Perpendicular to Wind Direction."},
      {"1", {"2", "3", "abc"}, 3, "Height of Mixing Zone (Top of the Box) input is not a numeric value!" + CR2 +
                                      "Please input a proper value for Height of Mixing Zone (Top of the Box)."},
      {marker, {marker, marker, marker}, -1, ""},
  };
  for (const Case& c : cases) {
    const auto problem = ValidateBoxTexts(c.emission, c.params, kBoxCaptions);
    if (c.field < 0) {
      EXPECT_FALSE(problem) << c.emission;
      continue;
    }
    ASSERT_TRUE(problem) << c.emission;
    EXPECT_EQ(problem->focus, c.field);
    EXPECT_EQ(problem->prompt, c.prompt);
    EXPECT_EQ(problem->title, "Input Data Error");
    EXPECT_EQ(problem->style, platform::vbCritical);
  }
}

std::array<std::string, 12> Known(const std::string& opened, const std::string& current) {
  std::array<std::string, 12> b;
  b[6] = "170";
  b[7] = ".05";
  b[8] = "4000";
  b[9] = "1e6";
  b[10] = opened;
  b[11] = current;
  return b;
}

TEST(LandGemValidation, KnownRateChecksBoxesYearsAndEveryGridRow) {
  const std::string empty = "No input data has been given. Please type in a valid input data.";
  const std::string notNumeric = "Input data is not a numeric data. Please type in a valid input data.";
  auto rows = [](std::vector<std::string> cells) {
    return [cells](int row) { return row <= static_cast<int>(cells.size()) ? cells[row - 1] : std::string(); };
  };
  EXPECT_FALSE(ValidateLandGemTexts(true, Known("1990", "1992"), rows({"1", "Monte Carlo | 2: 4", "3"})));
  auto capacity = Known("1990", "1992");
  capacity[9] = "";  // not used by the equation, still required
  EXPECT_EQ(ValidateLandGemTexts(true, capacity, rows({"1", "2", "3"}))->focus, 9);
  auto letters = Known("1990", "1992");
  letters[7] = "x";
  EXPECT_EQ(ValidateLandGemTexts(true, letters, rows({"1", "2", "3"}))->prompt, notNumeric);
  const auto backwards = ValidateLandGemTexts(true, Known("1990", "1989"), rows({"1"}));
  EXPECT_EQ(backwards->focus, 10);
  EXPECT_EQ(backwards->prompt, "Input current year is less than year opened. Please type in a valid input data.");
  // A row the grid does not hold counts as empty.
  const auto missing = ValidateLandGemTexts(true, Known("1990", "1992"), rows({"1", "2"}));
  EXPECT_EQ(missing->focus, kAcceptanceGridField);
  EXPECT_EQ(missing->prompt, empty);
  EXPECT_EQ(ValidateLandGemTexts(true, Known("1990", "1992"), rows({"1", "z", "3"}))->prompt, notNumeric);
  EXPECT_EQ(missing->title, "Improper Data Input");
}

TEST(LandGemValidation, AverageRateComparesAgeWithTimeSinceClosure) {
  std::array<std::string, 12> b{"170", ".05", "4000", "1e6", "10", "5"};
  const auto age = ValidateLandGemTexts(false, b, {});
  ASSERT_TRUE(age);
  EXPECT_EQ(age->focus, 5);
  EXPECT_EQ(age->prompt, "Age of Landfill (t) is less than Time Since Closure (c)  10 years!" + CR2 +
                             "Please type in a valid age of landfill (t) or time since closure (c).");
  b[5] = "10";
  EXPECT_FALSE(ValidateLandGemTexts(false, b, {}));
  b[5] = "Monte Carlo            | 3: 1";
  EXPECT_FALSE(ValidateLandGemTexts(false, b, {}));
}

TEST(LandGemValidation, YearCheckGivesRowsOrTheFirstProblem) {
  int rows = -1;
  EXPECT_FALSE(CheckLandfillYears("1990", "1999", &rows));
  EXPECT_EQ(rows, 10);
  EXPECT_FALSE(CheckLandfillYears("1990", "1990", &rows));
  EXPECT_EQ(rows, 1);
  EXPECT_FALSE(CheckLandfillYears("1990", " ", &rows));
  EXPECT_EQ(rows, 0);
  struct Case {
    const char *opened, *current;
    int field;
    const char* first;
  } cases[] = {{"19x0", "1999", 10, "Input Year Opened is not a numeric data!"},
               {"1990", "abc", 11, "Input Current Year is not a numeric data!"},
               {"1990", "1989", 11, "Input Current Year is less than Year Opened!"},
               {"1990", "01999", 11, "Format of Year Opened/Current Year is inconsistent!"}};
  for (const Case& c : cases) {
    const auto problem = CheckLandfillYears(c.opened, c.current, &rows);
    ASSERT_TRUE(problem) << c.current;
    EXPECT_EQ(problem->focus, c.field);
    EXPECT_EQ(problem->prompt, std::string(c.first) + "\rPlease input a proper data.");
    EXPECT_EQ(problem->title, "Improper Input Data");
    EXPECT_EQ(problem->style, platform::vbInformation);
  }
}

TEST(LandGemValidation, YearsBeyondSixteenBitsOfRowsAreRefused) {
  int rows = -1;
  const auto problem = CheckLandfillYears("1990", "1E12", &rows);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->focus, 11);
  EXPECT_EQ(problem->prompt, "Input Current Year is too far from Year Opened!\rPlease input a proper data.");
  EXPECT_EQ(rows, 0);
}

TEST(VolatilValidation, PropertiesTheRateDividesByAreChecked) {
  ChemicalProperties c;
  c.ChemicalName = "Benzene";
  c.MolecularWeight = 78, c.AirDiffusion = .088, c.WaterDiffusion = 9.8e-6;
  EXPECT_FALSE(CheckVolatilChemical(c, "300"));
  c.WaterDiffusion = 0;
  EXPECT_FALSE(CheckVolatilChemical(c, "0"));  // still air: the film coefficients take MW alone
  const auto water = CheckVolatilChemical(c, "300");
  ASSERT_TRUE(water);
  EXPECT_EQ(water->prompt.rfind("Water Diffusion Coefficient of Benzene is equal to or less than zero.", 0), 0u);
  c.MolecularWeight = 0;
  const auto mw = CheckVolatilChemical(c, "0");
  ASSERT_TRUE(mw);
  EXPECT_EQ(mw->title, "Chemical Property Error");
  EXPECT_EQ(mw->prompt.rfind("Molecular Weight of Benzene", 0), 0u);
}

TEST(VolatilValidation, ZeroNegativeAndWindSpeedBound) {
  const double bound = VolatilWindSpeedBound();
  EXPECT_NEAR(bound, 100 * std::exp(std::log(1 / 0.0359) / 0.93), 1e-9);
  auto wind = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", v);
    return std::string(text);
  };
  struct Case {
    std::array<std::string, 4> boxes;
    int field;
    std::string first;
  } cases[] = {
      {{"1e-6", "2e-6", "298", "0"}, -1, ""},
      {{"1e-6", "2e-6", "298", wind(bound - 0.01)}, -1, ""},
      {{"1e-6", "2e-6", "298", wind(bound + 0.01)}, 3, "Too large wind speed you input! "},
      {{"1e-6", "2e-6", "298", "-1"}, 3, "Negative input data! "},
      {{"1e-6", "0", "298", "1"}, 1, "Zero input data! "},
      {{"", "0", "298", "1"}, 0, "Missing input data! "},
      {{"1e-6", "2e-6", "K", "1"}, 2, "Error input data! "},
      {{"Monte Carlo | 1: 1", "2e-6", "298", "Monte Carlo | 9: 2"}, -1, ""},
  };
  for (const Case& c : cases) {
    const auto problem = ValidateVolatilTexts(c.boxes);
    if (c.field < 0) {
      EXPECT_FALSE(problem) << c.boxes[3];
      continue;
    }
    ASSERT_TRUE(problem) << c.boxes[3];
    EXPECT_EQ(problem->focus, c.field);
    EXPECT_EQ(problem->prompt.substr(0, c.first.size()), c.first);
    EXPECT_EQ(problem->style, platform::vbExclamation);
  }
}

}  // namespace
}  // namespace air::boxgas
