// The Gaussian model window's inputs without widgets: the state of its boxes and options, the
// arrangement of its panels by source type, the transfer between the window and a chemical's
// record, the Monte Carlo tests, the input validation and the printed report.
#pragma once

#include <array>
#include <string>

#include "base/input_refusal.h"

namespace platform {
class Printer;
}

namespace air::gaussian {

// Insolation options, by the record's insolation code: Day_Opt 0..3 give 0..3, Night_Opt 0 and 1
// give 4 and 5.
inline constexpr std::array<const char*, 6> kInsolationCaptions = {"&Strong",   "Mo&derate",          "S&light",
                                                                  "&Overcast", "> 3/8 C&loud Cover", "< 3/8 Cl&oud Cover"};

// What the window shows. Texts are the boxes' texts as they stand; an index of -1 is a group with
// no option selected.
struct GaussianForm {
  std::string WindowCaption;
  std::string ChemicalCaption;  // mainPanel
  int Source = -1;              // SourceOpt
  int Turbulence = -1;          // Turb_Opt: 0 measured, 1 estimated
  int Insolation = -1;          // code 0..5 (see kInsolationCaptions)
  int Location = -1;            // Loc_Opt: 0 urban, 1 rural
  std::string Emission;         // Emission_TextBox(0)
  std::string EmissionSourceCaption = " User Defined";  // emissionOptionPanel
  std::string EmissionFileLabel = "Not Defined";        // File_Name
  std::array<std::string, 3> Wind;
  std::array<std::string, 4> Stack;
  std::array<std::string, 4> Line;
  std::array<std::string, 5> AirBox;  // Air_TextBox
  std::string AveragingTime;          // txtAvgTime
  std::array<std::string, 3> X, Y, Z, Time;  // Xcoor, Ycoor, Zcoor, TimeBox: minimum, maximum, interval
  std::array<std::string, 4> Text1;          // Monte Carlo point: X, Y, Z, time since release
  bool MonteCarloCoordinates = false;        // MCCoordinatesFrame shown instead of CoordinatesFrame
  std::string HeightLabel, RiseLabel, WindLabel;  // lblHt, lblXf, lblU
};

// Panel captions and units of the window (leading and trailing blanks as shown).
extern const std::array<const char*, 3> kWindCaptions;
extern const std::array<const char*, 3> kWindUnits;
extern const std::array<const char*, 4> kStackCaptions;
extern const std::array<const char*, 4> kStackUnits;
extern const std::array<const char*, 4> kLineCaptions;
extern const std::array<const char*, 4> kLineUnits;
extern const std::array<const char*, 5> kAirCaptions;
extern const std::array<const char*, 5> kAirUnits;
extern const std::array<const char*, 4> kText1Captions;
extern const std::array<const char*, 4> kText1Units;

// The panels and captions that a source type shows.
struct SourceLayout {
  bool StackFrame = true;
  bool LineFrame = false;
  std::array<bool, 4> LinePanels{true, true, true, true};
  int LineFirstRowTop = 360;  // top of LinePanel 0 and 2 in their frame, twips
  std::array<bool, 5> AirPanels{true, true, true, true, false};
  std::string AirFrameCaption = " Air / Chemical Properties ";
  int DecayLeft = 3660, DecayTop = 705;  // AirPanel(3)
  std::string EmissionCaption = " Emission Rate";
  std::string EmissionUnits = "kg/yr";
  bool ForceEstimated = false;  // the puff selects "&Estimated" and disables "&Measured"
  bool TimeColumn = false;      // Time_Frame, Text1Panel(3)
};
// The arrangement of source type 0..3; any other value gives the continuous point source's.
SourceLayout LayoutFor(int source);

// Any Monte Carlo-capable box of the selected source type holds "Monte" (the window's mode).
bool GaussianInputsUseMonteCarlo(const GaussianForm& form);
// The stored record of chemical n holds a Monte Carlo input.
bool GaussianRecordUsesMonteCarlo(int n);

// Window to record n, and record n to window. Display leaves an option group unchanged where the
// record names none of its options.
void StoreGaussianRecord(int n, const GaussianForm& form);
void StoreInsolationCode(int n, const GaussianForm& form);
void StoreCoordinateRanges(int n, const GaussianForm& form);
void StoreChemicalNames();
void DisplayGaussianRecord(int n, GaussianForm& form);
// The coordinate boxes of record n: the range grid or the Monte Carlo point.
void DisplayCoordinates(int n, GaussianForm& form);
// Result labels of record n as Calculate! leaves them.
void DisplayCalculatedResults(int n, GaussianForm& form);
// Before Monte Carlo > Generate: every marked box of the selected source type gets its base value
// back (the emission too, unless chemical n's emission model supplied sampled emissions).
void ResetMonteCarloInputs(GaussianForm& form, int n);

// The first bad input: its message box (style frame::vbCritical or vbExclamation) and the
// control to focus, box focus of the array FocusArray on the page Tab.
struct ValidationFailure : frame::InputRefusal {
  int Tab = 0;               // GaussianTab page in front
  std::string FocusArray;    // "Emission_TextBox", "Text1", "Xcoor", ..., "txtAvgTime"
};
struct ValidationResult {
  bool Passed = false;
  bool MonteCarloCoordinates = false;  // MCCoordinatesFrame shown instead of CoordinatesFrame
  ValidationFailure Failure;           // when not passed
};
ValidationResult ValidateGaussianInputs(const GaussianForm& form);

// The option caption without its "&" ("Co&ntinuous Point Source" -> "Continuous Point Source").
std::string JoinAroundSeparator(const std::string& text, const std::string& separator);
// "A" .. "F", "A-B", "B-C", "C-D"; "Error" for any other code.
std::string StabilityClassLetter(int code);
// The printed report of chemical n as the window shows it; stores the estimated turbulence's
// insolation code and stability class into the record first, as the window's store does.
void PrintGaussianReport(int n, const GaussianForm& form, platform::Printer& printer);

}  // namespace air::gaussian
