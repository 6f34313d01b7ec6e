// Validation of a saturated-zone model before a calculation, one function per model kind. The
// windows and phrea-calc call the same functions: the first input refused gives the message the
// window shows and the box (or table) that the window focuses.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/input_refusal.h"
#include "phrea/core/modeldata.h"

namespace phrea {

// Titles and texts of the refusals (caption: the box's panel caption trimmed).
inline constexpr const char* kNoInputData = "No input data";
inline constexpr const char* kImproperInputData = "Improper input data";
inline constexpr const char* kInvalidInputFormat = "Invalid input format";
inline constexpr const char* kOverflowTitle = "Overflow";
extern const char* const kProperInputValue;  // "Please give a proper input value."
std::string MissingValueMessage(const std::string& caption);
std::string RetardationBelowOneMessage();
std::string NotCorrectMessage(const std::string& caption, const std::string& shown);
std::string RangeFormatMessage(const std::string& caption, const std::string& shown, const std::string& lead,
                               const std::string& formats);
std::string TimeStartMessage();
// " must be between  min and max" + two breaks + the proper-value line.
std::string BetweenMessage(double minimum, double maximum);
std::string ZeroValueMessage(const std::string& caption);
std::string NegativeValueMessage(const std::string& caption);
std::string NotPositiveMessage(const std::string& caption);
std::string PorosityRangeMessage(const std::string& caption);

// The refusal of a box whose text holds a number beyond the double range.
std::string NumberOverflowMessage(const std::string& caption, const std::string& text);
// The check of a table cell (inflow rows, chain cells) beside the box check: a text that is not
// wholly a number, or holds a number beyond the double range, is refused with a message naming
// its column and row. lead is the sentence of a text that is not a number (by default the
// column's "given is not a numeric value."), title its title. An empty cell and a Monte Carlo marker pass: the
// tables have their own rules for them.
struct CellRefusal {
  std::string Message;
  std::string Title;
};
std::optional<CellRefusal> CheckTableCell(const std::string& column, long long row, const std::string& text,
                                          const std::string& lead = "", const std::string& title = kNoInputData);

// The refusal of a range box whose text cannot become a grid: a number beyond the double range,
// or more points than a grid holds. Nothing when the text gives a grid (or another fault).
std::optional<std::string> RangeOverflowMessage(const std::string& caption, const std::string& text);

// What a refused input gives: the message box (prompt, style, title) and the input to focus.
inline constexpr int kInflowTableFocus = -1;    // the inflow (source time) table
inline constexpr int kChemicalTableFocus = -2;  // a chain's chemical table
inline constexpr int kSourceTableFocus = -3;    // a chain's source table
using frame::InputRefusal;

// The boxes of a window whose layout the window decides (unsaturated and time-varying windows): the
// text of each box by index, its panel caption trimmed, and whether the checks look at it (shown,
// or enabled, as the window's rule is).
struct WindowBox {
  std::string Text;
  std::string Caption;
  bool Shown = true;
};
using WindowBoxes = std::map<int, WindowBox>;

// The outcome of such a window's checks: the refusal, if any, the texts its point boxes take, as
// far as the ranges were read, and whether the checks came to the inflow table.
struct WindowCheck {
  std::optional<InputRefusal> Refusal;
  std::vector<std::pair<int, std::string>> Points;
  bool ReachedTable = false;
};

// The first of the boxes (those the checks look at, marked and "Not Used" ones aside) whose text
// is not wholly a number ("Invalid input format") or holds a number beyond the double range
// ("Overflow"), focused on its box; nothing when all are numbers.
std::optional<InputRefusal> NonNumericBox(const WindowBoxes& boxes, std::initializer_list<int> indexes);
// The same for a range box: a part that is not wholly a number, a number beyond the double range
// or more points than a grid holds. Nothing for a range that reads (or a box without a range).
std::optional<InputRefusal> NonNumericRange(const WindowBoxes& boxes, int index);

// The first of the range boxes whose text holds a number beyond the double range, which no report
// can print ("Overflow", naming the box); nothing when every part reads.
std::optional<InputRefusal> RangeNumberOverflow(const WindowBoxes& boxes, std::initializer_list<int> indexes);

// The inputs of a saturated-zone window: the text of each box by index (the window's numbering)
// and the column captions of the inflow table.
struct SaturatedInputs {
  std::map<int, std::string> Boxes;
  std::string TimeHeading;
  std::string ConcentrationHeading;
};

// What the boxes of the window show for a model: the inputs from the saved model (phrea-calc).
SaturatedInputs SaturatedInputsOf(const ProgramState& state);

// The panel caption of a box (trimmed) and whether the window shows it, by the model's kinds.
std::string SaturatedCaption(const ModelData& model, bool multiChemical, int dimension, int index);
bool SaturatedBoxShown(const ModelData& model, bool multiChemical, int dimension, int index);
// The index of the half-life box of the single-chemical window of a dimension (1, 2 or 3).
int SaturatedHalfLifeBox(int dimension);

// The outcome of a validation: the refusal, if any, and the point boxes with the constants of
// their ranges, as far as the ranges were read (the window writes them into its point boxes).
// The counts of the ranges read are set in state.ModelData.
struct SaturatedCheck {
  std::optional<InputRefusal> Refusal;
  std::vector<std::pair<int, double>> Points;
  bool ReachedChainTables = false;  // a chain's chemical table was checked
};

SaturatedCheck ValidateOneDimensional(ProgramState& state, const SaturatedInputs& inputs);
SaturatedCheck ValidateTwoDimensional(ProgramState& state, const SaturatedInputs& inputs);
SaturatedCheck ValidateThreeDimensional(ProgramState& state, const SaturatedInputs& inputs);
SaturatedCheck ValidateChainOneDimensional(ProgramState& state, const SaturatedInputs& inputs);
SaturatedCheck ValidateChainTwoDimensional(ProgramState& state, const SaturatedInputs& inputs);
SaturatedCheck ValidateChainThreeDimensional(ProgramState& state, const SaturatedInputs& inputs);

// The function of the model's kind (ModelName and IsMultiChemical); no refusal for another kind.
SaturatedCheck ValidateSaturatedModel(ProgramState& state, const SaturatedInputs& inputs);

}  // namespace phrea
