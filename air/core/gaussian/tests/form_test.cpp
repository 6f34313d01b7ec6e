#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/gaussian/form.h"
#include "air/core/gaussian/tests/gaussian_fixture.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace air::gaussian::testing {
namespace {

// A continuous point source that passes every check.
GaussianForm ValidPoint() {
  GaussianForm f;
  f.Source = kPointSource;
  f.Turbulence = 1;
  f.Insolation = 1;
  f.Location = 1;
  f.Emission = "100";
  f.X = {"100", "1000", "100"};
  f.Y = {"0", "0", "0"};
  f.Z = {"0", "0", "0"};
  f.Time = {"0", "0", "0"};
  f.Text1 = {"100", "0", "0", "0"};
  f.Wind = {"3", "10", "10"};
  f.Stack = {"5", "400", "20", "1"};
  f.Line = {"2", "100", "90", "0"};
  f.AirBox = {"293", ".01", "800", "0", "30"};
  f.AveragingTime = "60";
  return f;
}

struct Case {
  const char* name;
  void (*change)(GaussianForm&);
  const char* message;  // prefix of the expected message; nullptr: passes
  const char* focus;
  int index;
};

TEST(GaussianValidation, FirstBadInputIsReportedWithItsMessageAndFocus) {
  const std::vector<Case> cases = {
      {"valid", [](GaussianForm&) {}, nullptr, "", 0},
      {"empty emission", [](GaussianForm& f) { f.Emission = " "; }, "Missing input data! ", "Emission_TextBox", 0},
      {"zero emission", [](GaussianForm& f) { f.Emission = "0"; }, "Zero input data! ", "Emission_TextBox", 0},
      {"marked emission skips its checks, grid still tested",
       [](GaussianForm& f) { f.Emission = "Monte Carlo | 5:1"; f.Text1 = {"0", "0", "0", "0"}; },
       "Please input proper coordinates for Monte Carlo analysis!", "Text1", 0},
      {"MC X of 0.0 fails by its bound",
       [](GaussianForm& f) { f.Wind[0] = "Monte Carlo | 3:1"; f.Text1 = {"0.0", "0", "0", "0"}; },
       "Minimum value of X", "Text1", 0},
      {"X minimum 10", [](GaussianForm& f) { f.X[0] = "10"; }, "Minimum value of X", "Xcoor", 0},
      {"X minimum 10.01 passes", [](GaussianForm& f) { f.X[0] = "10.01"; }, nullptr, "", 0},
      {"X maximum 50000", [](GaussianForm& f) { f.X[1] = "50000"; }, "Maximum value of X", "Xcoor", 1},
      {"X single value", [](GaussianForm& f) { f.X = {"100", "100", "0"}; }, "Please input proper X coordinates!", "Xcoor", 1},
      {"Y range without interval", [](GaussianForm& f) { f.Y = {"0", "10", "0"}; }, "Please input proper Y coordinates!", "Ycoor", 0},
      {"empty Z box", [](GaussianForm& f) { f.Z[2] = ""; }, "Please input proper Z coordinates!", "Zcoor", 2},
      {"wind 0", [](GaussianForm& f) { f.Wind[0] = "0"; }, "Please input a positive value for the wind", "Wind_TextBox", 0},
      {"wind 1e-12", [](GaussianForm& f) { f.Wind[0] = "1e-12"; }, "Please input a wind velocity at a height of 10 m of at least 0.01 m/s!", "Wind_TextBox", 0},
      {"wind 0.01 passes", [](GaussianForm& f) { f.Wind[0] = "0.01"; }, nullptr, "", 0},
      {"mixing height 1e-7", [](GaussianForm& f) { f.AirBox[2] = "1e-7"; }, "Please input 0 (no lid) or a value of at least 1 m for Mixing Height.", "Air_TextBox", 2},
      {"mixing height 0.999", [](GaussianForm& f) { f.AirBox[2] = "0.999"; }, "Please input 0 (no lid) or a value of at least 1 m for Mixing Height.", "Air_TextBox", 2},
      {"mixing height 0 (no lid) passes", [](GaussianForm& f) { f.AirBox[2] = "0"; }, nullptr, "", 0},
      {"mixing height 1 passes", [](GaussianForm& f) { f.AirBox[2] = "1"; }, nullptr, "", 0},
      {"fluctuation 90", [](GaussianForm& f) { f.Turbulence = 0; f.Wind[2] = "90"; }, "The maximum allowable value", "Wind_TextBox", 2},
      {"fluctuations 0.001 and 89.9 pass", [](GaussianForm& f) { f.Turbulence = 0; f.Wind[1] = "0.001"; f.Wind[2] = "89.9"; }, nullptr, "", 0},
      {"horizontal fluctuation -5", [](GaussianForm& f) { f.Turbulence = 0; f.Wind[1] = "-5"; }, "Please input a value above 0\xC2\xB0 and below 90\xC2\xB0 for the Measured Angular Horizontal Wind Fluctuation.", "Wind_TextBox", 1},
      {"vertical fluctuation 0", [](GaussianForm& f) { f.Turbulence = 0; f.Wind[2] = "0"; }, "Please input a value above 0\xC2\xB0 and below 90\xC2\xB0 for the Measured Angular Vertical Wind Fluctuation.", "Wind_TextBox", 2},
      {"vertical fluctuation not a number", [](GaussianForm& f) { f.Turbulence = 0; f.Wind[2] = "abc"; }, "Please input a value above 0\xC2\xB0 and below 90\xC2\xB0 for the Measured Angular Vertical Wind Fluctuation.", "Wind_TextBox", 2},
      {"estimated turbulence ignores the angle boxes", [](GaussianForm& f) { f.Wind[1] = "-5"; f.Wind[2] = "abc"; }, nullptr, "", 0},
      {"no location", [](GaussianForm& f) { f.Location = -1; }, "Please select an appropriate locations.", "Loc_Opt", 0},
      {"no insolation", [](GaussianForm& f) { f.Insolation = -1; }, "Please select an appropriate insolation option.", "Day_Opt", 0},
      {"negative stack", [](GaussianForm& f) { f.Stack[2] = "-1"; }, "Please input a non-negative value for Exhaust Stack Height.", "Stack_TextBox", 2},
      {"gradient 0", [](GaussianForm& f) { f.AirBox[1] = "0"; }, "Please input a positive value for Ambient Air Temp. Gradient.", "Air_TextBox", 1},
      {"hidden emission period not tested", [](GaussianForm& f) { f.AirBox[4] = ""; }, nullptr, "", 0},
      {"puff period 0", [](GaussianForm& f) { f.Source = kPuffSource; f.AirBox[4] = "0"; }, "Please input a positive value for Instant. Emission Period.", "Air_TextBox", 4},
      {"line angle 44.9", [](GaussianForm& f) { f.Source = kInfiniteLineSource; f.Line[2] = "44.9"; }, "The valid range for the angle", "Line_TextBox", 2},
      {"line angle 135 and hidden length pass", [](GaussianForm& f) { f.Source = kInfiniteLineSource; f.Line[2] = "135"; f.Line[1] = "x"; }, nullptr, "", 0},
      {"finite line length", [](GaussianForm& f) { f.Source = kFiniteLineSource; f.Line[1] = "x"; }, "Please input a numeric value for Length of Line Source.", "Line_TextBox", 1},
      {"marked line angle skips the range", [](GaussianForm& f) { f.Source = kFiniteLineSource; f.Line[2] = "Monte Carlo | 10:1"; }, nullptr, "", 0},
      {"averaging 1440 passes", [](GaussianForm& f) { f.AveragingTime = "1440"; }, nullptr, "", 0},
      {"averaging 1441", [](GaussianForm& f) { f.AveragingTime = "1441"; }, "Please input a positive value of 1440 min", "txtAvgTime", 0},
      {"averaging empty", [](GaussianForm& f) { f.AveragingTime = ""; }, "Please input a numeric value for the Averaging Time.", "txtAvgTime", 0},
      {"only the first of several", [](GaussianForm& f) { f.Wind[0] = ""; f.AveragingTime = ""; }, "Please input the wind velocity", "Wind_TextBox", 0},
  };
  for (const Case& c : cases) {
    GaussianForm f = ValidPoint();
    c.change(f);
    const ValidationResult r = ValidateGaussianInputs(f);
    if (!c.message) {
      EXPECT_TRUE(r.Passed) << c.name << ": " << r.Failure.prompt;
      continue;
    }
    ASSERT_FALSE(r.Passed) << c.name;
    EXPECT_EQ(r.Failure.prompt.rfind(c.message, 0), 0u) << c.name << ": " << r.Failure.prompt;
    EXPECT_EQ(r.Failure.FocusArray, c.focus) << c.name;
    EXPECT_EQ(r.Failure.focus, c.index) << c.name;
  }
}

TEST(GaussianValidation, TitlesIconsAndTabsByGroup) {
  GaussianForm f = ValidPoint();
  f.Emission = "x";
  ValidationResult r = ValidateGaussianInputs(f);
  EXPECT_EQ(r.Failure.title, "Input Data Error");
  EXPECT_EQ(r.Failure.style, platform::vbCritical);
  EXPECT_EQ(r.Failure.Tab, 0);
  f = ValidPoint();
  f.X[0] = "5";
  r = ValidateGaussianInputs(f);
  EXPECT_EQ(r.Failure.title, "Data Input Error");
  EXPECT_EQ(r.Failure.style, platform::vbExclamation);
  EXPECT_EQ(r.Failure.prompt, "Minimum value of X coordinates must be larger than 10 and less than 50,000 meter.\n\r"
                               "Please input proper X coordinates!");
  f = ValidPoint();
  f.Stack[0] = "";
  r = ValidateGaussianInputs(f);
  EXPECT_EQ(r.Failure.Tab, 1);
  EXPECT_EQ(r.Failure.prompt, "Please input a numeric value for Exhaust Stack Exit Velocity.");
}

class GaussianTransferTest : public GaussianTest {
 protected:
  void SetUp() override {
    GaussianTest::SetUp();
    Air() = AirProgramState{};
    Air().ChemicalCount = 2;
  }
};

TEST_F(GaussianTransferTest, StoreThenDisplayGivesTheWindowBack) {
  GaussianForm f = ValidPoint();
  f.ChemicalCaption = " Benzene ";
  f.Emission = " 100 ";
  StoreGaussianRecord(1, f);
  EXPECT_EQ(R(1).ChemicalName, "Benzene");
  EXPECT_EQ(R(1).EmissionRate, "100");
  EXPECT_EQ(R(1).TurbulenceMode, 200);
  EXPECT_EQ(R(1).InsolationCaption, "Mo&derate");
  EXPECT_EQ(R(1).InsolationCategory, 1);
  EXPECT_EQ(R(1).Location, kRural);
  EXPECT_NE(R(1).StabilityClass, 0);
  EXPECT_FLOAT_EQ(R(1).XMax, 1000);
  GaussianForm shown;
  DisplayGaussianRecord(1, shown);
  EXPECT_EQ(shown.WindowCaption, "Gaussian Air Model ");
  EXPECT_EQ(shown.ChemicalCaption, "Benzene");
  EXPECT_EQ(shown.Insolation, 1);
  EXPECT_EQ(shown.Location, 1);
  EXPECT_EQ(shown.Stack, f.Stack);
  EXPECT_EQ(shown.X, f.X);
  EXPECT_EQ(shown.HeightLabel, "Not calculated");
}

TEST_F(GaussianTransferTest, MonteCarloInputsCollapseTheRangesAndModelEmissionIsKept) {
  R(1).Source = {-1, "12", 0, 1, "site.frm", "Farmers"};
  R(1).EmissionRate = "12";
  GaussianForm f = ValidPoint();
  f.Emission = "999";
  f.Wind[0] = "Monte Carlo            | 4:1";
  f.Text1 = {"150", "5", "1", "0"};
  StoreGaussianRecord(1, f);
  EXPECT_EQ(R(1).EmissionRate, "12");
  EXPECT_FLOAT_EQ(R(1).XMin, 150);
  EXPECT_FLOAT_EQ(R(1).XMax, 150);
  EXPECT_FLOAT_EQ(R(1).XInterval, 0);
  EXPECT_TRUE(GaussianRecordUsesMonteCarlo(1));
  GaussianForm shown;
  DisplayGaussianRecord(1, shown);
  EXPECT_TRUE(shown.MonteCarloCoordinates);
  EXPECT_EQ(shown.EmissionSourceCaption, "Farmers");
  EXPECT_EQ(shown.EmissionFileLabel, "site.frm");

  ResetMonteCarloInputs(f, 1);
  EXPECT_EQ(f.Wind[0], " 4");
  EXPECT_FALSE(GaussianInputsUseMonteCarlo(f));
}

TEST_F(GaussianTransferTest, PrintedReportOfAPuffSourceFollowsTheWindow) {
  namespace fs = std::filesystem;
  const fs::path pdf = fs::temp_directory_path() / ("gaussian_report_" + std::to_string(::getpid()) + ".pdf");
  GaussianForm f = ValidPoint();
  f.Source = kPuffSource;
  f.ChemicalCaption = "Benzene";
  f.Wind[0] = "Monte Carlo            | 4:1";
  R(1).WindSpeed = f.Wind[0];
  platform::Printer printer;
  printer.SetOutputFile(pdf.string());
  PrintGaussianReport(1, f, printer);
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + pdf.string() + ".txt'").c_str()), 0);
  std::ifstream in(pdf.string() + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string t = text.str();
  fs::remove(pdf);
  fs::remove(pdf.string() + ".txt");
  for (const char* line : {"Gaussian Air Transport Model", "Instantaneous (Pu", "Chemical Being Modeled: Benzene",
                           "Instant. Emission Period: 30 sec", "X Coordinate: 100", "Time Value: 0",
                           "Wind Velocity at a Height of 10 m: 0 m/s", "Insolation - Day Time: Moderate",
                           "Location: Rural", "Exhaust Stack Height: 20 m"})
    EXPECT_NE(t.find(line), std::string::npos) << line;
  EXPECT_EQ(t.find("Chemical Properties"), std::string::npos);
  EXPECT_EQ(t.find("Computed Result"), std::string::npos);
  // A sampled wind runs at the constant point, which the Coordinates block gives instead of the ranges.
  EXPECT_EQ(t.find("Tmin, Tmax, Interval"), std::string::npos);
  // The class comes from the marker's base value, 4 m/s.
  EXPECT_EQ(R(1).StabilityClass, StabilityClassFromInsolation(1, 4));
  // (The PDF text has ligatures: the line is found by its end.)
  EXPECT_NE(t.find("ord Stability Class: " + StabilityClassLetter(R(1).StabilityClass)), std::string::npos);
}

TEST(GaussianReportHelpers, CaptionsAndClassLetters) {
  EXPECT_EQ(JoinAroundSeparator("Co&ntinuous Point Source", "&"), "Continuous Point Source");
  EXPECT_EQ(JoinAroundSeparator("> 3/8 C&loud Cover", "&"), "> 3/8 Cloud Cover");
  EXPECT_EQ(JoinAroundSeparator(" Urban ", "&"), "Urban");
  EXPECT_EQ(StabilityClassLetter(23), "B-C");
  EXPECT_EQ(StabilityClassLetter(7), "Error");
  EXPECT_EQ(StabilityClassLetter(0), "Error");
}

}  // namespace
}  // namespace air::gaussian::testing
